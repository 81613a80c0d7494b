/*
 * Works out once how the cabinet is laid out and answers later questions from that result.
 * configureCabinet looks for a personality file, falls back to a preset picked by the ID connector
 * value, derives the NFC bin order and finally lets command line options override single values.
 * The steps share the FileID record and the member settings, so their order matters: the NFC step
 * reads the tray count before the options step replaces it. Once set up, setBinToTray uses the NFC
 * order in reverse to place a simulated tag where the readers will find it. The temperature
 * conversions depend on none of this state.
 */
#include "cabinetmanager.h"
#include "krtdetails.h"
#include "etcCrc.h"
#include "krtpaths.h"
#include "masteriomanager.h"
#include "programoptions.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {

// Halves away from zero; results beyond the int range are clamped.
int roundHalfAway(float v)
{
    // Adding or subtracting a half and then truncating rounds to the nearest integer on both sides
    // of zero: 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
    const double r = v >= 0.0f ? double(v + 0.5f) : double(v - 0.5f);
    // Both limits are tested before the cast because converting an out-of-range floating point
    // value to int is undefined in C++.
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r); // truncates toward zero
}

QString listText(const QList<int> &l)
{
    QStringList parts;
    for (int v : l)
        parts << QString::number(v);
    return parts.join(QLatin1String(", "));
}

double scaleOption(const QStringList &args, const QString &name)
{
    // The whole argument must be the name directly followed by one digit, a point and at least one
    // more digit. With name -sx, "-sx1.25" gives 1.25, while "-sx2" and "-sx10.5" do not match and
    // leave the scale at 1.0. The name is escaped so that its characters are taken literally.
    const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("(%1)(\\d{1}\\.\\d+)").arg(QRegularExpression::escape(name))));
    // Index 0 is skipped because it holds the program name. The first matching argument wins, and
    // later ones are not looked at.
    for (int i = 1; i < args.size(); ++i) {
        const QRegularExpressionMatch m = re.match(args.at(i));
        if (m.hasMatch())
            return m.captured(2).toDouble();
    }
    return 1.0;
}

} // namespace

CabinetManager::CabinetManager(int simulationMask, int idConnectorValue, QObject *parent)
    : QObject(parent), m_simulationMask(simulationMask), m_idConnectorValue(idConnectorValue)
{
    // The record is a QObject child of this manager and is deleted with it. Construction reads no
    // file; the settings are filled in by configureCabinet.
    m_fileId = new FileID(this);
    setObjectName(QStringLiteral("cabinetManager"));
}

void CabinetManager::configureCabinet(int idConnectorValue, const QStringList &arguments)
{
    // Set-up runs at most once per object. A second call changes nothing, not even the stored
    // connector value.
    if (m_setUpDone) {
        qWarning().noquote() << "cabinet set-up already ran; ignored";
        return;
    }
    m_setUpDone = true;
    m_idConnectorValue = idConnectorValue;

    const bool fromFile = scanPersonalityFile(idConnectorValue);
    // A preset is chosen by the value alone; 25 without an accepted file is
    // no personality and takes the default branch.
    if (fromFile)
        applyPersonality();
    else
        applyPreset(m_orientationId == UIID_FILE_ID ? 0 : m_orientationId);

    // Must run after the personality or preset is in place, since it reads the resulting zones,
    // trays and display settings, and before applyOptions, which recomputes the tray count.
    deriveNfcMap(fromFile);
    applyOptions(arguments);
}

bool CabinetManager::scanPersonalityFile(int idConnectorValue)
{
    const QString dirPath = KrtPaths::path(QStringLiteral("/root/"));
    // Hidden and system entries are listed too, so a file whose name starts with a dot is also
    // considered.
    QStringList entries = QDir(dirPath).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    // Sorted by name, so the same folder always gives the same personality.
    std::sort(entries.begin(), entries.end());
    // The wildcard is anchored at both ends and ignores case: "unit.HCC" matches, "unit.hcc.bak"
    // does not.
    const QRegularExpression hcc(QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.hcc")),
                                 QRegularExpression::CaseInsensitiveOption);
    QStringList matches;
    for (const QString &name : entries) {
        qDebug().noquote() << QStringLiteral("File id : a file name is: %1").arg(name);
        if (hcc.match(name).hasMatch())
            matches << name;
    }

    bool accepted = false;
    // Only the first match is tried. If it is refused, the remaining matches are not used as a
    // substitute and the cabinet falls back to the preset.
    if (!matches.isEmpty()) {
        const QString name = matches.first();
        if (matches.size() > 1)
            qInfo().noquote() << QStringLiteral("File id : %1 personality files (%2), taking the first by name")
                                     .arg(matches.size()).arg(matches.join(QLatin1String(", ")));
        qInfo().noquote() << QStringLiteral("File id : file name is: %1").arg(name);
        if (!m_fileId->readFileID(name)) {
            qWarning().noquote() << QStringLiteral("File id : %1 is incomplete or unreadable").arg(name);
            m_idErrorMsg = tr("The configuration file is invalid:\n%1").arg(name);
        } else if (m_fileId->get_importedFileVersion() > kPersonalityVersionLimit) {
            qWarning().noquote() << QStringLiteral("File id : %1 has version %2, above %3")
                                        .arg(name).arg(m_fileId->get_importedFileVersion()).arg(kPersonalityVersionLimit);
            m_idErrorMsg = tr("The configuration file must be version %1 or lower\n%2").arg(kPersonalityVersionLimit).arg(name);
        } else {
            // The last of three gates after readability and version; a version equal to the limit
            // passes. applyPersonality relies on this check for the lengths and entries of the
            // lists it copies.
            const QString problem = m_fileId->validate();
            if (!problem.isEmpty()) {
                qWarning().noquote() << QStringLiteral("File id : %1 refused: %2").arg(name, problem);
                m_idErrorMsg = tr("The configuration file is invalid:\n%1").arg(name);
            } else {
                accepted = true;
            }
        }
        // A refused file leaves no half-read values behind for the NFC plan.
        if (!accepted)
            m_fileId->setDefaultData();
    }

    if (accepted) {
        // This ID is temporary: configureCabinet calls applyPersonality next, which sets the
        // orientation ID held in the record.
        m_orientationId = UIID_FILE_ID; // stored without a signal
        return true;
    }
    qDebug().noquote() << "FileID not found";
    // Reached both when no file matched and when the chosen one was refused. From here the
    // connector value selects the preset.
    set_orientationId(idConnectorValue);
    m_isConfigured = false;
    // The connector message is set only when there was no candidate, so the more specific message
    // about a refused file survives.
    if (matches.isEmpty())
        m_idErrorMsg = tr("Invalid ID connector!\n%1").arg(idConnectorValue);
    return false;
}

void CabinetManager::applyPersonality()
{
    // The macros paste one name into the setter, the getter and the member, so they fit only
    // settings named alike in both classes. Settings whose names differ, or whose value changes on
    // the way, are written out after the macro block.
    FileID *f = m_fileId;
#define KRT_COPY(N) set_##N(f->get_##N());
#define KRT_COPY_LOG(N)                                                                            \
    set_##N(f->get_##N());                                                                         \
    qCDebug(krtDetails).noquote() << "get_" #N << m_##N;
    KRT_COPY_LOG(orientationId)
    KRT_COPY_LOG(cabinetConfiguration)
    KRT_COPY_LOG(uiRole)
    KRT_COPY_LOG(numberOfZones)
    KRT_COPY_LOG(zonesPerRow)
    KRT_COPY_LOG(numberOfRows)
    KRT_COPY_LOG(numOfTempProbes)
    KRT_COPY_LOG(hasMirrorDisplay)
    KRT_COPY_LOG(hasSecondaryDisplay)
    KRT_COPY_LOG(tempHandling)
    KRT_COPY_LOG(tempLayout)
    KRT_COPY_LOG(isIndividualDpSelectable)
    KRT_COPY_LOG(singleColumnUnit)
    KRT_COPY_LOG(nfcEnabled)
    KRT_COPY_LOG(iAmMaster)
    KRT_COPY_LOG(mirrorDisplay)
    KRT_COPY_LOG(orientationPortrait)
    KRT_COPY_LOG(pressGoDockPosition)
    KRT_COPY_LOG(zones2handle)
    KRT_COPY_LOG(zones2handleStart)
    KRT_COPY_LOG(powerSourceChoice)
    KRT_COPY_LOG(hasFan)
    KRT_COPY_LOG(temperatureUnit)
    KRT_COPY_LOG(shelfNumbersEnable)
    KRT_COPY_LOG(shelfNumberingOrder)
    KRT_COPY_LOG(touchBasedTransfer)
    KRT_COPY_LOG(verticalFlip)
    KRT_COPY_LOG(traysPerCabinet)
    KRT_COPY_LOG(zoneViewType)
    KRT_COPY_LOG(perBinTemps)
    KRT_COPY_LOG(pressGoBannerEnable)
    KRT_COPY_LOG(traysPerZone)
    KRT_COPY_LOG(cleaningModeEnable)
    KRT_COPY_LOG(advancedZoneOptionsEnable)
    KRT_COPY_LOG(viewZoneTemperatureEnable)
    KRT_COPY_LOG(linkedUseFirst)
    KRT_COPY_LOG(singleBinZone)
    KRT_COPY_LOG(zoneNumberingOrder)
    KRT_COPY_LOG(screenCleanModeEnable)
    KRT_COPY_LOG(timerDecrementEnable)
    KRT_COPY_LOG(preferencesPageLock)
    KRT_COPY_LOG(customerId)
    KRT_COPY(timerColorEnable)
    KRT_COPY(maxCurrent)
    KRT_COPY(controlBoardType)
    KRT_COPY(numIOBoards)
    KRT_COPY(topTempOffset)
    KRT_COPY(topHeaterResistance)
    KRT_COPY(bottomTempOffset)
    KRT_COPY(bottomHeaterResistance)
    KRT_COPY(powerSource)
#undef KRT_COPY
#undef KRT_COPY_LOG
    set_startingShelfNumber(f->get_startingShelfNumber() - 1);
    set_discardFlash(f->get_discardOption());
    set_discardText(f->get_discardOptionType());
    set_haccpEnabled(f->get_haccpDataCollection());
    set_productIdDisplayEnable(f->get_productIDDisplayEnable());
    // Taken from the file here, but applyOptions clears it again for a single display.
    m_syncNeeded = f->get_syncNeeded();
    // Logs the stored value, which is one less than the file's: a file value of 1 appears as 0.
    qCDebug(krtDetails).noquote() << "get_startingShelfNumber" << m_startingShelfNumber;
    qCDebug(krtDetails).noquote() << "get_discardOption" << m_discardFlash;
    qCDebug(krtDetails).noquote() << "get_discardOptionType" << m_discardText;
    qCDebug(krtDetails).noquote() << "get_haccp" << m_haccpEnabled;
    qCDebug(krtDetails).noquote() << "get_productIdDisplayEnable" << m_productIdDisplayEnable;

    // Map lists. The record was validated: lengths and entries fit the cabinet.
    const QList<int> &positions = *f->get_productLocationMap();
    // A list that is empty or longer than kMaxTrays is not used; the pointer then becomes null and
    // the size 0, so readers of the map must check for that. For a list {2, 0, 1} the entries 0 to
    // 2 become 2, 0, 1 and entry 3 onwards holds its own index.
    const int n = int(positions.size());
    qDebug().noquote() << "productLocationMap" << n;
    if (n >= 1 && n <= kMaxTrays) {
        // Trays the file does not place keep their own position, so every
        // tray of the cabinet reads a defined entry.
        for (int i = 0; i < kMaxTrays; ++i)
            m_ownProductLocationMap[i] = i < n ? positions.at(i) : i;
        productLocationMap = m_ownProductLocationMap;
        // The size is the number of entries the file supplied, not the number filled in, which is
        // kMaxTrays.
        m_productLocationMapSize = n;
    } else {
        productLocationMap = nullptr;
        m_productLocationMapSize = 0;
    }
    ui2mioZoneMap = *f->get_ui2mioZoneMap();
    ioBoardToZoneMap.clear();
    const QList<ioBoardToZone_struct> &boards = *f->get_ioBoardToZoneMap();
    for (int i = 0; i < boards.size(); ++i) {
        ioBoardToZoneMap.append(boards.at(i));
        qDebug().noquote() << QStringLiteral("ioBoardToZoneMap[%1] = {%2,%3}")
                                  .arg(i).arg(boards.at(i).firstZone).arg(boards.at(i).secondZone);
    }
    mio2uitMap = *f->get_mio2uitMap();
    zoneMap = *f->get_zoneMap();
    binTestTemps = *f->get_binTestTemps();
}

void CabinetManager::deriveNfcMap(bool fromFile)
{
    // The record's flag follows the cabinet, so the readers get no plan on a
    // cabinet without NFC.
    m_fileId->set_nfcEnabled(m_nfcEnabled);
    // Leaves nfcMap as it was and builds no polling plan.
    if (!m_nfcEnabled)
        return;
    int schemeId = m_fileId->get_orientationId();
    if (!fromFile) {
        // Without a personality the record holds defaults: give it the
        // preset's zones and ID so the preset's readers get a plan (an
        // all-zero map would leave NFC on with no tray mapped).
        m_fileId->set_numberOfZones(m_numberOfZones);
        schemeId = m_orientationId;
    }
    // The plan is built from the record, so the NFC flag and, for a preset, the zone count have to
    // be stored there first.
    m_fileId->initNfcMap(schemeId);
    const FileID::NfcPollInfo *plan = m_fileId->get_nfcPollingInfo();

    nfcMap.clear();
    // This layout ignores the polling plan and maps each slot to the bin of the same number. The
    // tray count is doubled when the cabinet is split over two displays, so 6 trays give bins 0 to
    // 11, within the kMaxTrays bound.
    if (m_cabinetConfiguration == SYSTEM_CONFIG_LINEAR20) {
        int n = m_traysPerCabinet; // before the final tray count below
        if (m_hasSecondaryDisplay || m_uiRole == 2)
            n *= 2;
        n = qBound(0, n, int(kMaxTrays));
        for (int i = 0; i < n; ++i)
            nfcMap.append(i);
    } else if (plan) {
        // The poll position is the outer loop, so the readers alternate. With two readers, two
        // positions and one bin each, the order is reader 0 position 0, reader 1 position 0,
        // reader 0 position 1, reader 1 position 1. Swapping the loops would change which bin each
        // nfcMap index stands for.
        for (int s = 0; s < plan->pollOrderCount; ++s)
            for (int r = 0; r < plan->readerCount; ++r) {
                const FileID::NfcPollSlot &slot = plan->pollSlots[r][s];
                for (int b = 0; b < slot.binCount; ++b)
                    nfcMap.append(slot.bins[b].binIndex);
            }
    }
    qDebug().noquote() << "nfcMap" << listText(nfcMap);
}

void CabinetManager::applyOptions(const QStringList &arguments)
{
    // Handled before the trays on this UI are counted, because that count depends on the secondary
    // display flag. The NFC order is already built and does not change.
    if (ProgramOptions::hasFlag(arguments, QStringLiteral("-singledisplay"))) {
        set_hasMirrorDisplay(false);
        set_hasSecondaryDisplay(false);
        m_syncNeeded = false;
    }
    // Replaces the count from the file or preset: 4 zones of 3 trays give 12. The next count is
    // derived from this one, so it has to follow.
    set_traysPerCabinet(m_numberOfZones * m_traysPerZone);
    // flashDriveMounted is set by the USB mount check, which runs asynchronously.
    m_traysOnThisUI = get_numberOfTraysOnThisUI();
    if (ProgramOptions::hasFlag(arguments, QStringLiteral("-uiDebug")))
        set_uiDebug(true);
    m_uiScalingX = scaleOption(arguments, QStringLiteral("-sx"));
    m_uiScalingY = scaleOption(arguments, QStringLiteral("-sy"));
}

quint64 CabinetManager::simulatedTagUid(int pid, int tid)
{
    // The tag as the readers report it: product id from bit 40, tray id below,
    // the CRC-16 of those 48 bits on top; 0 for no tag.
    const quint64 tag = ((quint64(qint64(pid)) << 40) | quint64(qint64(tid))) & Q_UINT64_C(0xffffffffffff);
    if (tag == 0)
        return 0;
    unsigned char bytes[6];
    // The CRC depends on byte order, so the bytes are laid out explicitly instead of copied from
    // memory. The example above yields 05 00 00 00 00 07.
    for (int i = 0; i < 6; ++i)
        bytes[i] = uchar(tag >> (8 * (5 - i))); // bits 47 down to 0, most significant first
    return (quint64(etcCrc(bytes, 6)) << 48) | tag;
}

void CabinetManager::setBinToTray(int binNum, int pid, int tid)
{
    const int perReader = MasterIoManager::traysPerReader(m_traysPerCabinet);
    if (binNum < 0 || binNum >= m_traysPerCabinet)
        return;
    // The board manager reads reader slot k as bin nfcMap[k]: the pan goes
    // to the slot that is read as this bin.
    const int slot = nfcMap.isEmpty() ? binNum : int(nfcMap.indexOf(binNum));
    QString reader;
    int position = 0;
    // The slots are split in two runs, the first perReader for one reader and the rest for the
    // other. With perReader 6, slot 8 is position 2 of nfcSim2.
    if (slot >= 0 && slot < perReader) {
        reader = QStringLiteral("nfcSim1");
        position = slot;
    } else if (slot >= perReader && slot < m_traysPerCabinet) {
        reader = QStringLiteral("nfcSim2");
        position = slot - perReader;
    } else {
        qDebug().noquote() << "setBinToTray: no reader slot is read as bin" << binNum;
        return;
    }
    constexpr int kReaderRegisters = 70;
    // Each position takes four registers, starting at register 3: position 2 uses 11 to 14.
    // Position 15 ends at 66 and fits; position 16 would need register 70 and is dropped.
    const int first = 4 * position + 3;
    if (first + 3 >= kReaderRegisters)
        return;
    // The simulated readers are looked up by object name among this manager's children, so they
    // must be parented below it and carry exactly these names.
    QObject *sim = findChild<QObject *>(reader);
    if (!sim) {
        qDebug().noquote() << "setBinToTray: no simulated reader" << reader;
        return;
    }
    const quint64 uid = simulatedTagUid(pid, tid);
    // Most significant word first, so the CRC lands in the lowest register. Product 5 with tray 7
    // gives the CRC, 0x0500, 0x0000, 0x0007. With both IDs 0 all four words are 0, which removes
    // the tag.
    const uint16_t words[4] = {uint16_t(uid >> 48), uint16_t(uid >> 32), uint16_t(uid >> 16), uint16_t(uid)};
    // The method is called by name through the meta-object system, so it must be invokable with an
    // int and a uint16_t. The direct connection runs it in the calling thread, and all four words
    // are written before this returns.
    for (int i = 0; i < 4; ++i)
        QMetaObject::invokeMethod(sim, "setHoldingRegister", Qt::DirectConnection, Q_ARG(int, first + i),
                                  Q_ARG(uint16_t, words[i]));
}

bool CabinetManager::uiidIsValid() const
{
    switch (m_orientationId) {
    case 1: case 2: case 9: case 10: case 17: case 18: case 20: case 24:
    case 25: case 32: case 33: case 34: case 36: case 40:
        return true;
    default:
        return false;
    }
}

int CabinetManager::get_numberOfTraysOnThisUI() const
{
    if (!m_hasSecondaryDisplay && m_uiRole != 2)
        return m_traysPerCabinet;
    // The halving uses the same condition under which deriveNfcMap doubles its count. Integer
    // division drops a remainder: 15 trays give 7.
    return m_traysPerCabinet / 2;
}

int CabinetManager::convertToCelsius(int valueF) const
{
    const float f = float(valueF);
    const float c = (f - 32.0f) * 5.0f / 9.0f;
    // Rounds to the nearest degree: 100 gives 37.8 and returns 38, 20 gives -6.7 and returns -7.
    return roundHalfAway(c);
}

int CabinetManager::convertToFahrenheit(int valueC) const
{
    const float c = float(valueC);
    const float f = c * 9.0f / 5.0f;
    // The offset is added after rounding and in 64 bits, because a result already clamped to the
    // int maximum would overflow with 32 more. For example -18 gives -32.4, rounds to -32 and
    // returns 0. Only the upper end needs a second clamp, since adding 32 moves away from the
    // lower one.
    const qint64 r = qint64(roundHalfAway(f)) + 32;
    return int(qMin<qint64>(r, std::numeric_limits<int>::max()));
}
