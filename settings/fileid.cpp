/*
 * Loads a cabinet's settings from a JSON personality file and judges whether they can be used.
 * readFileID() walks a table of keys in order, as far as the file's version reaches, and stores
 * each value in the object as it goes; the first missing required key stops further storing.
 * Reading does not check ranges; that is left to validate(). checkPersonalityFile() joins the two
 * on a temporary object, so a file can be judged before its values are read into the object in
 * use. The constructor sets defaults, which stay for keys a file does not give.
 */
#include "fileid.h"
#include "krtdetails.h"
#include "krtjson.h"
#include "krtpaths.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A whole JSON number that fits an int; everything else is 0.
int jsonInt(const QJsonValue &v)
{
    // A caller cannot tell a refused value from a real 0. A key that is present but holds text
    // therefore counts as read and stores 0; catching that is up to validate(), where 0 is out of
    // range.
    qint64 n = 0;
    return KrtJson::integer(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &n) ? int(n) : 0;
}

// Only JSON true is true (a number 1 is not).
bool jsonBool(const QJsonValue &v) { return v.isBool() && v.toBool(); }

// A key set to JSON null counts as absent, just like one that is not there at all.
bool present(const QJsonObject &o, const QString &key)
{
    const auto it = o.constFind(key);
    return it != o.constEnd() && !it.value().isNull() && !it.value().isUndefined();
}

// For the log only: 3 and 7 become "(3, 7)", an empty list "()".
QString listText(const QList<int> &l)
{
    QStringList parts;
    for (int v : l)
        parts << QString::number(v);
    return QLatin1Char('(') + parts.join(QLatin1String(", ")) + QLatin1Char(')');
}

} // namespace

FileID::FileID(QObject *parent) : QObject(parent) { setDefaultData(); }

// Brings the object back to its starting state. The plain values go through their setters, so
// listeners learn of a reset as of any other change.
void FileID::setDefaultData()
{
// Turns each entry N with default D of the two value lists into set_N(D); T and H are not used
// here. A value added to either list gets its default without a new line in this method.
#define KRT_FILEID_DEFAULT(T, N, D, H) set_##N(D);
    KRT_FILEID_VALUES(KRT_FILEID_DEFAULT)
    KRT_FILEID_HIDDEN_VALUES(KRT_FILEID_DEFAULT)
#undef KRT_FILEID_DEFAULT
    set_importedFileVersion(0);
    set_numIOBoards(1);
    set_startingShelfNumber(1);
    set_screenCleanModeEnable(false);
    set_timerColorEnable(false);
    set_traysPerZone(2);
    set_zonesPerRow(1);
    set_numberOfRows(5);
    // Agrees with the two values above: five rows of one zone each make five zones.
    set_numberOfZones(5);

    // Empty tables are a valid state: validate() limits their length and the entries they have,
    // but does not ask for any.
    m_mio2uitmap.clear();
    m_ui2mioZoneMap.clear();
    m_productLocationMap.clear();
    m_ioBoardToZoneMap.clear();
    m_zoneMap.clear();
    m_binTestTemps.clear();
    for (NfcMap &e : m_nfcMap)
        e = NfcMap();
    m_nfcPollInfo = NfcPollInfo();
}

// Derives the zone count from rows and columns, twice that if `doubled` is set: 5 rows of 2 give
// 10 zones, doubled 20.
void FileID::recomputeZones(bool doubled)
{
    // The first factor is widened before multiplying. In int, 100000 rows of 100000 zones would
    // overflow; here they give 10000000000, which is then cut to 2147483647.
    const qint64 zones = qint64(m_numberOfRows) * m_zonesPerRow * (doubled ? 2 : 1);
    // Rows and columns come from outside: keep the product an int.
    set_numberOfZones(int(qBound(qint64(std::numeric_limits<int>::min()), zones, qint64(std::numeric_limits<int>::max()))));
}

// Trays per zone and bins per zone are one value: the member and the signal use one name, the
// setter and the key in the file the other. Like the setters below, it returns whether the value
// was replaced and is silent if not.
bool FileID::set_traysPerZone(int v)
{
    if (m_binsPerZone == v)
        return false;
    m_binsPerZone = v;
    emit binsPerZoneChanged(v);
    return true;
}

bool FileID::set_importedFileVersion(int v)
{
    if (m_importedFileVersion == v)
        return false;
    m_importedFileVersion = v;
    emit versionChanged(v);
    return true;
}

bool FileID::set_numIOBoards(int v)
{
    if (m_numIOBoards == v)
        return false;
    m_numIOBoards = v;
    // The signal only tells whether there is a board at all. Going from 1 to 2 boards sends true
    // again, so a listener that needs the number has to read the property.
    emit numIOBoardsChanged(v != 0);
    return true;
}

bool FileID::set_startingShelfNumber(int v)
{
    if (m_startingShelfNumber == v)
        return false;
    // Shelves count from 1, so a 0 or a negative number is stored as 1. The signal carries the
    // stored number, not the argument.
    m_startingShelfNumber = v < 1 ? 1 : v;
    emit startingShelfNumberChanged(m_startingShelfNumber);
    return true;
}

bool FileID::set_screenCleanModeEnable(bool v)
{
    if (m_screenCleanModeEnable == v)
        return false;
    m_screenCleanModeEnable = v;
    emit screenCleanModeEnableChanged();
    return true;
}

bool FileID::set_timerColorEnable(bool v)
{
    if (m_timerColorEnable == v)
        return false;
    m_timerColorEnable = v;
    emit timerColorEnableChanged();
    return true;
}

// Reads a personality into this object; true only if each required key up to the file's version
// was there. It does not work as a transaction: values stored before a failure stay, so after
// false the object can hold a mix of old and new values. Use checkPersonalityFile() first where
// that matters.
bool FileID::readFileID(const QString &filename)
{
    // Selects how a value is read and which of the pointers in Key is used; the others are null
    // and must not be called.
    enum class Type { Int, Bool, IntList, IoBoards, Nfc };
    struct Key
    {
        // The lowest file version that has to carry the key. A version 3 file is read for blocks
        // 1, 2 and 3, and the keys of block 4 are not asked for.
        int block;
        const char *key;
        const char *logName; // the name of the "is undefined" line
        // An absent optional key keeps its present value and does not make the file incomplete.
        bool optional;
        Type type;
        bool (FileID::*setInt)(int);
        bool (FileID::*setBool)(bool);
        QList<int> FileID::*list;
        void (FileID::*listChanged)();
    };
// The macros build the JSON key and the setter's name from the same word, so both must be spelled
// alike. An entry where they differ, such as viewZoneTemperature, has to be written out in full.
#define KI(b, k, n) {b, #k, n, false, Type::Int, &FileID::set_##k, nullptr, nullptr, nullptr}
#define KB(b, k, n) {b, #k, n, false, Type::Bool, nullptr, &FileID::set_##k, nullptr, nullptr}
#define OI(b, k) {b, #k, #k, true, Type::Int, &FileID::set_##k, nullptr, nullptr, nullptr}
#define OB(b, k) {b, #k, #k, true, Type::Bool, nullptr, &FileID::set_##k, nullptr, nullptr}
#define KL(b, k, m, n) {b, #k, n, false, Type::IntList, nullptr, nullptr, &FileID::m, &FileID::k##Changed}
    // The order is part of the logic. Blocks must ascend, because the loop stops at the first one
    // above the version. nfcEnabled and numberOfZones must come before nfcMap, whose branch uses
    // the values just read.
    static const Key keys[] = {
        KB(1, hasFan, nullptr), KB(1, hasMirrorDisplay, nullptr), KB(1, hasSecondaryDisplay, nullptr),
        KB(1, iAmMaster, nullptr), KI(1, iosystemcfg, nullptr), KB(1, isIndividualDpSelectable, nullptr),
        KB(1, mirrorDisplay, nullptr), KB(1, nfcEnabled, nullptr), KI(1, numberOfRows, nullptr),
        KI(1, zonesPerRow, nullptr), KI(1, numOfTempProbes, nullptr), KB(1, orientationPortrait, nullptr),
        KI(1, powerSource, nullptr), KB(1, powerSourceChoice, nullptr), KI(1, pressGoDockPosition, nullptr),
        KB(1, singleColumnUnit, nullptr), KB(1, syncNeeded, nullptr), KI(1, tempHandling, nullptr),
        KI(1, tempLayout, nullptr), KI(1, traysPerZone, "binsPerZone"), KI(1, uiRole, nullptr),
        KI(1, zones2handle, nullptr), KI(1, zones2handleStart, nullptr), KI(1, orientationId, nullptr),
        KB(1, verticalFlip, nullptr), KI(1, numberOfZones, nullptr), KI(1, traysPerCabinet, nullptr),
        KI(1, zoneViewType, nullptr), KB(1, perBinTemps, nullptr), KB(1, pressGoBannerEnable, nullptr),
        KI(1, cabinetConfiguration, nullptr),
        KL(1, mio2uitmap, m_mio2uitmap, nullptr), KL(1, ui2mioZoneMap, m_ui2mioZoneMap, nullptr),
        KL(1, productLocationMap, m_productLocationMap, nullptr),
        {1, "ioBoardToZoneMap", nullptr, false, Type::IoBoards, nullptr, nullptr, nullptr, nullptr},
        KL(1, zoneMap, m_zoneMap, nullptr), KL(1, binTestTemps, m_binTestTemps, nullptr),
        {1, "nfcMap", nullptr, false, Type::Nfc, nullptr, nullptr, nullptr, nullptr},
        KB(2, linkedUseFirst, nullptr), KB(2, discardOption, nullptr), KI(2, numIOBoards, nullptr),
        KI(2, discardOptionType, nullptr), KB(2, veskEnabled, nullptr), KB(2, productIDDisplayEnable, nullptr),
        KI(2, topHeaterCurrent, nullptr), KI(2, bottomHeaterCurrent, nullptr), KB(2, shelfNumbersEnable, nullptr),
        KB(2, haccpDataCollection, nullptr), KI(2, temperatureUnit, nullptr), KB(2, touchBasedTransfer, nullptr),
        KI(2, shelfNumberingOrder, nullptr),
        OB(3, advancedZoneOptionsEnable),
        {3, "viewZoneTemperature", "viewZoneTemperatureEnable", false, Type::Bool, nullptr,
         &FileID::set_viewZoneTemperatureEnable, nullptr, nullptr},
        KB(3, cleaningModeEnable, nullptr),
        KI(4, topTempOffset, nullptr), KI(4, bottomTempOffset, nullptr), KI(4, topHeaterResistance, nullptr),
        KI(4, bottomHeaterResistance, nullptr), OI(4, maxCurrent), OI(4, controlBoardType),
        KI(5, startingShelfNumber, nullptr),
        KI(6, singleBinZone, nullptr),
        KI(7, zoneNumberingOrder, nullptr), OB(7, timerColorEnable), KB(7, screenCleanModeEnable, nullptr),
        KB(8, timerDecrementEnable, nullptr), KB(8, preferencesPageLock, nullptr),
        KI(9, customerId, nullptr),
    };
#undef KI
#undef KB
#undef OI
#undef OB
#undef KL

    // A relative name is looked up below the root directory of KrtPaths, whatever the current
    // directory of the process is.
    const QString path = QDir::isAbsolutePath(filename) ? filename : QDir(KrtPaths::rootDir()).filePath(filename);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << "Could not open file:" << filename;
        return false;
    }
    qDebug().noquote() << "Opened" << filename;
    // Personalities are a few kilobytes; a file from a stick may be anything.
    constexpr qint64 kMaxFileBytes = 1024 * 1024;
    // Checked before readAll(), so an oversized file is never loaded into memory. Exactly 1048576
    // bytes are still accepted.
    if (file.size() > kMaxFileBytes) {
        qDebug().noquote() << "Parse Error:" << QStringLiteral("file of %1 bytes is larger than %2").arg(file.size()).arg(kMaxFileBytes);
        return false;
    }
    const QByteArray text = file.readAll();
    file.close();

    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError) {
        qDebug().noquote() << "Parse Error:" << err.errorString();
        return false;
    }
    // Valid JSON of another shape, such as a top-level array or a file without a personality,
    // gives empty objects here and ends at the version test below.
    const QJsonObject top = doc.object();
    const QJsonObject header = top.value(QLatin1String("header")).toObject();
    const QJsonObject pers = top.value(QLatin1String("personality")).toObject();

    // The checksum is never checked (files in the field carry stale ones, the
    // seed's too): both values are for a developer who asks for details.
    qCDebug(krtDetails).noquote() << "headerChecksum" << header.value(QLatin1String("checksum")).toString();
    // The sum is taken over the personality as Qt writes it out again, not over the bytes of the
    // file, so spacing and key order in the file do not change it.
    const QByteArray buffer = QJsonDocument(pers).toJson(QJsonDocument::Indented);
    qCDebug(krtDetails).noquote() << "buffer" << QString::fromUtf8(buffer);
    qCDebug(krtDetails).noquote() << "calcChecksum"
                                  << QString::fromLatin1(QCryptographicHash::hash(buffer, QCryptographicHash::Md5).toHex());

    // Read ahead of the table, since the version decides how much of the table applies.
    if (!present(pers, QStringLiteral("version"))) {
        qDebug().noquote() << "version is undefined";
        return false;
    }
    set_importedFileVersion(jsonInt(pers.value(QLatin1String("version"))));
    const int version = m_importedFileVersion;
    // Also catches a version that is no whole number, which jsonInt() has turned into 0.
    if (version <= 0) {
        qDebug().noquote() << "Invalid version" << version;
        return false;
    }

    // Once set, it stays set: later required keys are logged as undefined and not stored, even if
    // the file has them. If numberOfRows is absent, zonesPerRow is reported too, so the first such
    // line in the log names the real gap.
    bool missing = false;
    for (const Key &k : keys) {
        // Ends the walk rather than skipping one key, which is right only while the table is
        // sorted by block. A version above the highest block reads the whole table.
        if (version < k.block)
            break;
        const QString key = QString::fromLatin1(k.key);
        const QString logName = QString::fromLatin1(k.logName ? k.logName : k.key);
        const bool has = present(pers, key);
        const QJsonValue v = pers.value(key);

        // Handled ahead of the general rules, because this map is required only when NFC is on.
        // With NFC off, its absence is no failure and the stored map is left alone.
        if (k.type == Type::Nfc) {
            if (!m_nfcEnabled || missing)
                continue; // not looked at
            if (!has) {
                missing = true;
                qDebug().noquote() << "nfcMap is undefined";
                continue;
            }
            // The loop below uses the zone number as an index into m_nfcMap, so a larger count
            // would write past its end.
            if (m_numberOfZones > kMaxNfcZones) {
                missing = true;
                qDebug().noquote() << "nfcMap: numberOfZones" << m_numberOfZones << "exceeds the" << kMaxNfcZones
                                   << "zones of the reader map";
                continue;
            }
            // Emptied as a whole, so that a file with fewer zones does not leave entries of the
            // previous one behind them.
            for (NfcMap &e : m_nfcMap)
                e = NfcMap();
            const QJsonObject map = v.toObject();
            static const char *const sides[2] = {"left", "right"};
            // With numberOfZones 2 the file must have zone0 and zone1, each with a left-bin and a
            // right-bin. After the first gap the rest is only logged, not stored.
            for (int z = 0; z < m_numberOfZones; ++z) {
                const QString zoneName = QStringLiteral("zone%1").arg(z);
                if (missing || !present(map, zoneName)) {
                    missing = true;
                    qDebug().noquote() << QStringLiteral("NFC %1 is undefined").arg(zoneName);
                    continue;
                }
                const QJsonObject zone = map.value(zoneName).toObject();
                for (int side = 0; side < 2; ++side) {
                    const QString trayName = QStringLiteral("%1-bin").arg(QLatin1String(sides[side]));
                    if (missing || !present(zone, trayName)) {
                        missing = true;
                        qDebug().noquote() << QStringLiteral("NFC %1 of %2 is undefined").arg(trayName, zoneName);
                        continue;
                    }
                    const QJsonObject tray = zone.value(trayName).toObject();
                    m_nfcMap[z].zone = jsonInt(zone.value(QLatin1String("zone")));
                    // Side 0 is left and side 1 is right, as in `sides`. A number absent from a
                    // tray is no gap: it is stored as 0.
                    NfcBinInfo &b = m_nfcMap[z].bins[side];
                    b.binIndex = jsonInt(tray.value(QLatin1String("binIndex")));
                    b.address = jsonInt(tray.value(QLatin1String("address")));
                    b.channel = jsonInt(tray.value(QLatin1String("channel")));
                    b.pollOrder = jsonInt(tray.value(QLatin1String("pollOrder")));
                }
            }
            // The plan is built from the map, so this waits until the map is complete. After a
            // gap, this method leaves the plan as it was.
            if (!missing)
                rebuildPollPlan();
            continue;
        }

        // Only Int and Bool entries are marked optional in the table, so two branches are enough.
        // After a gap, optional values are passed over without a log line.
        if (k.optional) {
            if (has && !missing) {
                if (k.type == Type::Int)
                    (this->*k.setInt)(jsonInt(v));
                else
                    (this->*k.setBool)(jsonBool(v));
            }
            continue;
        }
        if (!has || missing) {
            missing = true;
            qDebug().noquote() << logName + QStringLiteral(" is undefined");
            continue;
        }
        switch (k.type) {
        case Type::Int:
            (this->*k.setInt)(jsonInt(v));
            break;
        case Type::Bool:
            (this->*k.setBool)(jsonBool(v));
            break;
        case Type::IntList: {
            // The old list is gone from here on, whatever follows. From [4, 5, null, 7] the list
            // keeps 4 and 5, the file counts as incomplete and no signal is sent. A value that is
            // no array gives an empty list and no failure.
            QList<int> &list = this->*k.list;
            list.clear();
            const QJsonArray arr = v.toArray();
            bool failed = false;
            for (int i = 0; i < arr.size(); ++i) {
                if (arr.at(i).isNull()) {
                    missing = failed = true;
                    qDebug().noquote() << QStringLiteral("Failed reading %1 at index").arg(key) << i;
                    break;
                }
                list.append(jsonInt(arr.at(i)));
            }
            if (!failed) {
                // Sent after each complete read, even if the list is the same as before; the
                // hand-written setters above compare first.
                emit(this->*k.listChanged)();
                qDebug().noquote() << (k.list == &FileID::m_mio2uitmap ? QStringLiteral("m_mio2uitmap") : key)
                                   << listText(list);
            }
            break;
        }
        case Type::IoBoards: {
            m_ioBoardToZoneMap.clear();
            const QJsonObject boards = v.toObject();
            bool failed = false;
            // The boards are members of an object, named io[0], io[1] and so on, and their number
            // sets how many names are expected. With only io[0] and io[2] the size is 2, so io[1]
            // is looked for and reported missing after io[0] was stored.
            for (int i = 0; i < boards.size() && !missing; ++i) {
                const QString name = QStringLiteral("io[%1]").arg(i);
                if (!present(boards, name)) {
                    missing = failed = true;
                    qDebug().noquote() << QStringLiteral("ioBoardToZoneMap %1 is undefined").arg(name);
                    break;
                }
                const QJsonObject b = boards.value(name).toObject();
                ioBoardToZone_struct e;
                e.firstZone = jsonInt(b.value(QLatin1String("firstZone")));
                e.secondZone = jsonInt(b.value(QLatin1String("secondZone")));
                m_ioBoardToZoneMap.append(e);
                qDebug().noquote() << QStringLiteral("ioBoardToZoneMap[%1].firstZone = %2").arg(i).arg(e.firstZone);
                qDebug().noquote() << QStringLiteral("ioBoardToZoneMap[%1].secondZone = %2").arg(i).arg(e.secondZone);
            }
            if (!failed)
                emit ioBoardToZoneMapChanged();
            break;
        }
        // Never reached, as the branch above ends with continue; the case keeps the switch
        // complete for the enum.
        case Type::Nfc:
            break;
        }
    }
    return !missing;
}

// Tells whether a file may be used, without loading it into the caller's object. `problem` may be
// null; otherwise it receives the reason, or an empty text if the file passes.
bool FileID::checkPersonalityFile(const QString &path, QString *problem)
{
    FileID probe;
    QString why;
    // The order decides which reason is given: a complete file with too high a version is refused
    // for its version, before its values are looked at.
    if (!probe.readFileID(path))
        why = QStringLiteral("incomplete or unreadable");
    else if (probe.get_importedFileVersion() > kMaxAcceptedVersion)
        why = QStringLiteral("version %1 above %2").arg(probe.get_importedFileVersion()).arg(kMaxAcceptedVersion);
    else
        why = probe.validate();
    if (problem)
        *problem = why;
    return why.isEmpty();
}

// Returns the first problem found as text, or an empty text if the values pass. Later checks build
// on earlier ones, so the order matters.
QString FileID::validate() const
{
    auto outside = [](const char *what, int v, int lo, int hi) {
        return QStringLiteral("%1 %2 outside %3 to %4").arg(QLatin1String(what)).arg(v).arg(lo).arg(hi);
    };
// Contains a return that leaves validate() itself, so nothing after a failed range is evaluated. A
// uiRole of 4 gives "uiRole 4 outside 0 to 3".
#define KRT_RANGE(what, v, lo, hi)                                                                 \
    if ((v) < (lo) || (v) > (hi))                                                                  \
        return outside(what, v, lo, hi);
    // Each factor is held to its own limit before the two are multiplied, so wild numbers from a
    // file do not reach the product.
    KRT_RANGE("numberOfZones", m_numberOfZones, 1, kMaxZones)
    KRT_RANGE("traysPerZone", m_binsPerZone, 1, kMaxTrays)
    if (m_numberOfZones * m_binsPerZone > kMaxTrays)
        return QStringLiteral("%1 zones of %2 trays exceed %3 trays").arg(m_numberOfZones).arg(m_binsPerZone).arg(kMaxTrays);
    // The zones a display handles must lie inside the cabinet. With 5 zones and a start of 2,
    // zones2handle may be 1 to 3. A start of 5 passes its own check but leaves the range 1 to 0,
    // which no value meets.
    KRT_RANGE("traysPerCabinet", m_traysPerCabinet, 1, kMaxTrays)
    KRT_RANGE("numberOfRows", m_numberOfRows, 1, kMaxZones)
    KRT_RANGE("zonesPerRow", m_zonesPerRow, 1, kMaxZones)
    KRT_RANGE("zones2handleStart", m_zones2handleStart, 0, m_numberOfZones)
    // A display runs at least one zone: none would start a cabinet without trays.
    KRT_RANGE("zones2handle", m_zones2handle, 1, m_numberOfZones - m_zones2handleStart)
    KRT_RANGE("numOfTempProbes", m_numOfTempProbes, 0, kMaxTempProbes)
    KRT_RANGE("uiRole", m_uiRole, 0, 3)
    KRT_RANGE("cabinetConfiguration", m_cabinetConfiguration, 0, 10)
    KRT_RANGE("tempHandling", m_tempHandling, 0, 1)
    KRT_RANGE("tempLayout", m_tempLayout, 0, 2)
    KRT_RANGE("zoneViewType", m_zoneViewType, 0, 2)
    KRT_RANGE("pressGoDockPosition", m_pressGoDockPosition, 0, 3)
    KRT_RANGE("numIOBoards", m_numIOBoards, 0, kMaxIoBoards)
    // Values the I/O board takes as 16-bit registers (101, 117-121) and the
    // heater control works with: a cabinet draws at most 100 A, a heater is
    // at most 1000 ohm, an offset shifts a probe by at most 100 degrees.
    // 0 stands for "not given" (older files carry none).
    KRT_RANGE("maxCurrent", m_maxCurrent, 0, 100)
    KRT_RANGE("topHeaterResistance", m_topHeaterResistance, 0, 1000)
    KRT_RANGE("bottomHeaterResistance", m_bottomHeaterResistance, 0, 1000)
    KRT_RANGE("topHeaterCurrent", m_topHeaterCurrent, 0, 100)
    KRT_RANGE("bottomHeaterCurrent", m_bottomHeaterCurrent, 0, 100)
    KRT_RANGE("topTempOffset", m_topTempOffset, -100, 100)
    KRT_RANGE("bottomTempOffset", m_bottomTempOffset, -100, 100)
    if (m_powerSource != 120 && m_powerSource != 208 && m_powerSource != 240)
        return QStringLiteral("powerSource %1 is none of 120, 208 and 240").arg(m_powerSource);

    // Checks length first, then each entry, and names the first bad one with its index; an empty
    // list passes.
    auto checkList = [](const char *what, const QList<int> &l, int maxLen, int lo, int hi) -> QString {
        if (l.size() > maxLen)
            return QStringLiteral("%1 has %2 entries, more than %3").arg(QLatin1String(what)).arg(l.size()).arg(maxLen);
        for (int i = 0; i < l.size(); ++i) {
            if (l.at(i) < lo || l.at(i) > hi)
                return QStringLiteral("%1[%2] = %3 outside %4 to %5")
                    .arg(QLatin1String(what)).arg(i).arg(l.at(i)).arg(lo).arg(hi);
        }
        return {};
    };
    // The full int range means that for binTestTemps only the length is limited.
    const int intMin = std::numeric_limits<int>::min(), intMax = std::numeric_limits<int>::max();
    QString p;
    // Each call puts its result in p and the chain stops at the first text that is not empty, so p
    // holds exactly that problem. productLocationMap is cut to kMaxTrays first: a longer one is
    // not refused for its length, but its leading entries are still checked.
    if (!(p = checkList("mio2uitmap", m_mio2uitmap, kMaxTrays, 0, kMaxTrays - 1)).isEmpty()
        || !(p = checkList("ui2mioZoneMap", m_ui2mioZoneMap, kMaxZones, 0, kMaxZones - 1)).isEmpty()
        || !(p = checkList("zoneMap", m_zoneMap, kMaxZones, 0, kMaxZones - 1)).isEmpty()
        || !(p = checkList("binTestTemps", m_binTestTemps, kMaxTrays, intMin, intMax)).isEmpty()
        // more than 20 positions is taken as "no table" by the cabinet
        || !(p = checkList("productLocationMap", m_productLocationMap.mid(0, kMaxTrays), kMaxTrays, 0, kMaxTrays - 1))
                .isEmpty())
        return p;
    if (m_ioBoardToZoneMap.size() > kMaxIoBoards)
        return QStringLiteral("ioBoardToZoneMap has %1 boards, more than %2").arg(m_ioBoardToZoneMap.size()).arg(kMaxIoBoards);
    for (int i = 0; i < m_ioBoardToZoneMap.size(); ++i) {
        const ioBoardToZone_struct &b = m_ioBoardToZoneMap.at(i);
        // The limit is kMaxZones, not the number of zones of this cabinet. A zone the file left
        // out was read as 0 and passes.
        if (b.firstZone < 0 || b.firstZone >= kMaxZones || b.secondZone < 0 || b.secondZone >= kMaxZones)
            return QStringLiteral("ioBoardToZoneMap[%1] = {%2,%3} outside 0 to %4")
                .arg(i).arg(b.firstZone).arg(b.secondZone).arg(kMaxZones - 1);
    }

    if (m_nfcEnabled) {
        if (m_cabinetConfiguration == 10) {
            // A secondary display or role 2 doubles the trays to be covered: 12 per cabinet then
            // count as 24.
            const int n = m_traysPerCabinet * ((m_hasSecondaryDisplay || m_uiRole == 2) ? 2 : 1);
            if (n > kMaxTrays)
                return QStringLiteral("NFC trays %1 exceed %2").arg(n).arg(kMaxTrays);
        }
        // A positive count means the orientation has a scheme of its own, and only its number of
        // zones has to suffice. Without one, the map read from the file is what counts and has to
        // pass checkNfcMap().
        const int scheme = nfcSchemeZoneCount(m_orientationId);
        if (scheme > 0) {
            if (m_numberOfZones > scheme)
                return QStringLiteral("NFC scheme %1 covers %2 zones, not %3").arg(m_orientationId).arg(scheme).arg(m_numberOfZones);
        } else if (!(p = checkNfcMap()).isEmpty()) {
            return p;
        }
    }
#undef KRT_RANGE
    return {};
}
