/*
 * Keeps the display's settings and identity: it loads them from text files, checks them against
 * the settings table and writes them back through asynchronous savers. A state machine reads the
 * files, then exchanges registers with the I/O board until the cabinet is configured or disabled.
 * On a master with a second display, change signals of the setters become reports to it. The
 * passcode checks share one lock-out record with a file of its own. m_configFileKnown holds the
 * content last read or handed to the saver; reloading relies on it to tell a replaced file from
 * the program's own.
 */
#include "configurationmanager.h"
#include "fileid.h"
#include "configfile.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtrefusallog.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "networkinterfaces.h"
#include "passcode.h"
#include "settingsstore.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QUuid>

#include <memory>

namespace {
const QString kConfigFile = QStringLiteral("/root/config.txt");
const QString kIdentityFile = QStringLiteral("/root/serialModelNums.txt");
const QString kVeskMarker = QStringLiteral("/root/convert_to_vesk.txt");
const QString kFirmwareUpdateMarker = QStringLiteral("/root/updates/firmwareUpdateInfo.txt");
const QString kPreloaded = QStringLiteral("/root/preloadedConfigs/");
const QString kLockoutFile = QStringLiteral("/root/passcodeLockout.txt");
constexpr int kCustomerZor = 3;
constexpr quint8 kIoBoardSlave = 1;
constexpr int kLanguageCount = 15;
constexpr int kLogoTapGapMs = 500;
constexpr int kLogoTapsToArm = 10;

// Accepts text of at most maxLen UTF-16 units without control characters or "=". An empty string
// passes, so a caller that needs a value has to test for that separately.
bool plainText(const QString &v, int maxLen)
{
    if (v.size() > maxLen)
        return false;
    for (const QChar c : v) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('='))
            return false;
    }
    return true;
}

// The lists that share one refusal count.
int lockoutGroup(int list)
{
    // Service utilities count with the service list and product editing with the menu-edit list,
    // so refusals on either one of a pair add up. Other lists are a group of their own.
    if (list == KrtPasscode::ServiceUtilities)
        return KrtPasscode::ServiceList;
    if (list == KrtPasscode::MenuEditProducts)
        return KrtPasscode::MenuEdit;
    return list;
}
} // namespace

// Creates the poll objects and savers before the defaults, the stored lock-out and the state
// machine. The order matters: applyDefaults reads m_cabinet, and buildStateMachine connects to the
// poll objects, so these must exist by then.
ConfigurationManager::ConfigurationManager(ConfigurationManagerBus *bus, bool iAmMaster, int orientationId,
                                           const CabinetProfile &cabinet, QObject *parent)
    : Qz7StateMachine(parent), m_bus(bus), m_iAmMaster(iAmMaster), m_orientationId(orientationId), m_cabinet(cabinet)
{
    setObjectName(QStringLiteral("configManager"));
    // The profile's copy must agree with the argument, because the default values are computed
    // from the profile and not from m_iAmMaster.
    m_cabinet.iAmMaster = iAmMaster;
    // Ten registers hold five firmware versions, two registers each, as configured_onEntry unpacks
    // them.
    m_iobfwvInfo = new QModbusPollInfo(10, this);
    m_iobfwvInfo->setObjectName(QStringLiteral("iobfwvInfo"));
    m_cabinetConfInfo = new QModbusPollInfo(1, this);
    m_cabinetConfInfo->setObjectName(QStringLiteral("cabinetConfInfo"));
    m_powerSourceInfo = new QModbusPollInfo(1, this);
    m_powerControlInfo = new QModbusPollInfo(5, this);
    m_timeZones = new TimeZoneModel(this);
    // Wi-Fi passphrases and passcode digests: owner only, from the first byte.
    m_configSaver = new KrtFileSaver(KrtFileSaver::InProcess, KrtSafeFile::OwnerOnly, this);
    // Serves the identity file and also the lock-out record.
    m_identitySaver = new KrtFileSaver(KrtFileSaver::InProcess, KrtSafeFile::DefaultMode, this);
    m_cabinetName = QStringLiteral("Name Not Set");

    applyDefaults();
    restoreLockout();
    buildStateMachine();

    m_networkTimer = new KrtTimer(this);
    m_networkTimer->setInterval(20000);
    m_networkTimer->setSingleShot(false);
    // A read-back of the addresses, on the seconds counts' wake-up.
    m_networkTimer->setTimerType(Qt::VeryCoarseTimer);
    connect(m_networkTimer, &KrtTimer::timeout, this, &ConfigurationManager::reLoadNetworkDeviceConfig);
    m_networkTimer->start();

    makeReportingConnections();
}

ConfigurationManager::~ConfigurationManager() = default;

// Defaults are stored without the setters' signals (nobody listens yet).
void ConfigurationManager::applyDefaults()
{
    // The earlier blocking state is put back at the end, so a caller that had already blocked the
    // signals finds them still blocked.
    const bool wasBlocked = blockSignals(true);
    for (const QString &name : KrtSettings::defaultedSettings()) {
        const QByteArray n = name.toLatin1();
        const QVariant v = KrtSettings::defaultValue(n.constData(), m_cabinet);
        // Passcodes go straight into m_passwd, past the setters, which check the form and for
        // level 1 also keep the replaced digest. The position in the list plus one is the level:
        // "passwdL3" at index 2 fills m_passwd[3]. A new passcode setting must be added to the
        // list, since an unknown name has index -1 and would land in slot 0.
        if (name.startsWith(QLatin1String("passwd"))) {
            static const QStringList order = {QStringLiteral("passwdL1"), QStringLiteral("passwdL2"),
                                              QStringLiteral("passwdL3"), QStringLiteral("passwdL4"),
                                              QStringLiteral("passwdZorAccess"), QStringLiteral("passwdZorVesk")};
            m_passwd[order.indexOf(name) + 1] = v.toString();
        } else if (name == QLatin1String("individualDPEnabled")) {
            // Stored directly, because the setter would force false on a cabinet that does not
            // offer this choice.
            m_individualDPEnabled = v.toBool();
        } else if (!setProperty(n.constData(), v)) {
            qWarning().noquote() << "no setting" << name;
        }
    }
    // A default that went through set_languageId left the value it replaced here; clearing it
    // means that no previous language exists at the start.
    m_prevLanguageId.clear();
    blockSignals(wasBlocked);
}

// ---- setters with rules of their own ----

void ConfigurationManager::set_serialNumber(QString value)
{
    if (m_serialNumber == value)
        return;
    m_serialNumber = value;
    // Stored only when it differs: every start loads the same number, and a
    // store locks and syncs the settings file before the first frame.
    QSettings store;
    if (store.value(QStringLiteral("sysInfo/serialNumber")).toString() != value)
        store.setValue(QStringLiteral("sysInfo/serialNumber"), value);
    emit serialNumberChanged(m_serialNumber);
}

// Checks a value against the rule of its key in the settings table; a key that the table does not
// have passes unchecked. On false the refusal is already logged, with m_source as its origin, and
// the calling setter must return without storing or emitting.
bool ConfigurationManager::admitSetting(const char *key, const QVariant &value)
{
    const KrtSettings::FileKey *k = KrtSettings::findFileKey(key);
    if (!k)
        return true;
    QString why;
    if (KrtSettings::admitValue(*k, value, &why))
        return true;
    // The value itself is not logged: it may be a passphrase or hold control bytes.
    KrtRefusalLog::warn(QByteArray("setting " + QByteArray(key)).constData(),
                        QStringLiteral("Setting %1 from %2 refused (%3); the old value is kept")
                            .arg(QLatin1String(key), m_source.isEmpty() ? QStringLiteral("a screen") : m_source, why));
    return false;
}

void ConfigurationManager::set_storeNumber(QString value)
{
    // Equality is tested first, so setting the same value again is neither checked nor reported.
    if (m_storeNumber == value || !admitSetting("storeNumber", value))
        return;
    const QString old = m_storeNumber;
    m_storeNumber = value;
    emit storeNumberChanged(m_storeNumber, old);
}

void ConfigurationManager::set_uuidNumber(QString value)
{
    // Emits nothing and writes nothing. A caller that needs the new id on disk saves the identity
    // file itself, as loadCabinetSerialModelNumbers does.
    if (m_uuidNumber != value)
        m_uuidNumber = value;
}

void ConfigurationManager::set_screenOrientation(int value)
{
    // There is no equality test here, so the signal goes out for an unchanged value as well. It
    // carries only whether the value is non-zero, while the member keeps the number itself.
    if (!admitSetting("screenOrientation", value))
        return;
    m_screenOrientation = value;
    emit screenOrientationChanged(value != 0);
}

bool ConfigurationManager::get_productDiscardFlash() const
{
    // For this customer the answer is false whatever is stored; the stored flag stays as it was
    // set, and the setter still reports its changes.
    return m_cabinet.customerId == kCustomerZor ? false : m_productDiscardFlash;
}

void ConfigurationManager::set_productDiscardFlash(bool value)
{
    if (m_productDiscardFlash == value)
        return;
    m_productDiscardFlash = value;
    emit productDiscardFlashChanged(value);
}

void ConfigurationManager::set_iotType(QString value)
{
    // An unknown route keeps the one in use (it used to become another route).
    if (!admitSetting("iotType", value))
        return;
    m_iotType = value;
    emit iotTypeChanged(m_iotType);
}

void ConfigurationManager::set_tempUnit(int value)
{
    // Non-zero input is folded to 1 before the comparison, so a 5 that arrives while 1 is stored
    // counts as no change.
    const int stored = value != 0 ? 1 : 0;
    if (stored == m_tempUnit)
        return;
    m_tempUnit = stored;
    emit tempUnitChanged(value);
}

void ConfigurationManager::set_individualDPEnabled(bool value)
{
    // A cabinet without this choice is held at false, and no signal is emitted for it.
    if (!m_cabinet.isIndividualDpSelectable) {
        m_individualDPEnabled = false;
        return;
    }
    m_individualDPEnabled = value;
    emit individualDPEnabledChanged(value);
}

void ConfigurationManager::set_languageId(QString value)
{
    if (m_languageId == value || !admitSetting("languageId", value))
        return;
    // The outgoing language has to be copied before the next line overwrites it.
    m_prevLanguageId = m_languageId;
    m_languageId = value;
    emit languageIdChanged(m_languageId);
}

void ConfigurationManager::set_demoModeFlag(bool value)
{
    if (m_demoModeFlag == value)
        return;
    m_demoModeFlag = value;
    // The general signal goes out before the specific one, so directly connected handlers of
    // demoModeFlagChanged run before those of demoModeEnabled or demoModeDisabled.
    emit demoModeFlagChanged(value);
    if (value)
        emit demoModeEnabled();
    else
        emit demoModeDisabled();
}

// Takes a digest and not a typed code, so callers pass their input through encryptString first.
// The replaced digest is kept in m_prevPasswdL1, and the signal is emitted even when the digest is
// the same as before.
void ConfigurationManager::set_passwdL1(const QString &digest)
{
    if (!KrtPasscode::isDigest(digest)) {
        qInfo() << "level-1 passcode refused: not a digest";
        return;
    }
    m_prevPasswdL1 = m_passwd[1];
    m_passwd[1] = digest;
    emit passwdL1Changed(digest);
}

// Serves levels 2 to 6, where the "no passcode" marker is allowed besides a digest. With
// changeRule set, an unchanged digest ends without a signal; without it the signal is repeated.
// The level indexes m_passwd directly, so it must be a valid slot.
void ConfigurationManager::setPasscodeDigest(int level, const QString &digest, bool changeRule)
{
    if (!KrtPasscode::isDigest(digest) && digest != KrtSettings::noPasscode()) {
        qInfo() << "passcode of level" << level << "refused: not a digest";
        return;
    }
    if (changeRule && m_passwd[level] == digest)
        return;
    m_passwd[level] = digest;
    switch (level) {
    case 2: emit passwdL2Changed(digest); break;
    case 3: emit passwdL3Changed(digest); break;
    case 4: emit passwdL4Changed(digest); break;
    case 5: emit passwdZorAccessChanged(digest); break;
    case 6: emit passwdZorVeskChanged(digest); break;
    default: break;
    }
}

KrtPasscode::Codes ConfigurationManager::codes() const
{
    KrtPasscode::Codes c;
    // Slots are indexed by the level itself, from 1 to 6, and slot 0 is not copied.
    for (int i = 1; i <= 6; ++i)
        c.byLevel[i] = m_passwd[i];
    return c;
}

// ---- "config.txt" ----

bool ConfigurationManager::applySetting(const QString &key, const QString &text, const QString &fileName)
{
    // Takes one line through four steps: known key, passcode form, conversion to the setting's
    // type, setter. A failed step is logged and returns false with the setting untouched, so the
    // caller can go on with the next line. True means that the value was handed to a setter, which
    // may still keep the old one.
    const KrtSettings::FileKey *k = KrtSettings::findFileKey(key);
    if (!k) {
        qInfo().noquote() << "Unable to set KRT config property: " + key << "(not a key of" << fileName + ")";
        return false;
    }
    QString value = text;
    // The form decides: text that already is a digest passes unchanged, so the digest which
    // configFileContent wrote is not digested a second time when it is read back.
    if (key == QLatin1String("passwdL1") && !KrtPasscode::isDigest(value)) {
        if (value.isEmpty()) {
            qInfo().noquote() << "Unable to set KRT config property: " + key << "(empty passcode)";
            return false;
        }
        value = encryptString(value); // a passcode kept in the clear
    }
    QVariant typed;
    QString why;
    if (!KrtSettings::convertFileValue(*k, value, &typed, &why)) {
        qInfo().noquote() << "Unable to set KRT config property: " + key << "(" + why + ")";
        return false;
    }
    // The level-1 digest lives in m_passwd and is reached through its own setter here, just as
    // configFileContent reads it from there and not through property().
    if (key == QLatin1String("passwdL1")) {
        set_passwdL1(typed.toString());
        return true;
    }
    if (!setProperty(k->key, typed)) {
        qInfo().noquote() << "Unable to set KRT config property: " + key;
        return false;
    }
    return true;
}

// Judges a whole file without applying anything. Lines with content must parse, no key may repeat,
// known keys must convert, and the table's keys must all be present. This is stricter than
// applySetting, which also takes a level-1 passcode in the clear. The first problem found is put
// into why, which may be null.
bool ConfigurationManager::checkConfigFile(const QByteArray &content, QString *why)
{
    auto refuse = [why](const QString &w) {
        if (why)
            *why = w;
        return false;
    };
    int lines = 0;
    // Lines with content are counted apart from parse, which only logs what it drops. With 10 such
    // lines of which 8 parse, the refusal reads "2 of 10 lines are not key=value". A line of
    // blanks is in neither count.
    for (const QByteArray &l : content.split('\n'))
        lines += l.trimmed().isEmpty() ? 0 : 1;
    const auto parsed = KrtConfigFile::parse(content, QStringLiteral("config.txt"));
    if (parsed.size() != lines)
        return refuse(QStringLiteral("%1 of %2 lines are not key=value").arg(lines - parsed.size()).arg(lines));
    QSet<QString> seen;
    for (const KrtConfigFile::Line &l : parsed) {
        // readConfigFile applies lines in order, so the later of two equal keys would win there
        // without notice; here the repetition is refused.
        if (seen.contains(l.key))
            return refuse(QStringLiteral("line %1: %2 given twice").arg(l.number).arg(l.key));
        seen.insert(l.key);
        // A key of a newer program is left to the reader, which skips it.
        const KrtSettings::FileKey *k = KrtSettings::findFileKey(l.key);
        if (!k)
            continue;
        QVariant typed;
        QString problem;
        if (!KrtSettings::convertFileValue(*k, l.value, &typed, &problem))
            return refuse(QStringLiteral("line %1: %2: %3").arg(l.number).arg(l.key, problem));
        if (l.key == QLatin1String("passwdL1") && !KrtPasscode::isDigest(l.value))
            return refuse(QStringLiteral("line %1: passwdL1 is not a passcode digest").arg(l.number));
    }
    // Completeness is tested from the table's side, so a file written before a key was added to
    // the table is refused as incomplete.
    for (const KrtSettings::FileKey &k : KrtSettings::fileKeys())
        if (!seen.contains(QLatin1String(k.key)))
            return refuse(QStringLiteral("%1 missing").arg(QLatin1String(k.key)));
    return true;
}

// Applies config.txt line by line and then emits configFileRead, even if single lines were
// refused. If the file cannot be opened, the settings and m_configFileKnown stay unchanged and no
// signal is emitted.
void ConfigurationManager::readConfigFile()
{
    const QString path = KrtPaths::path(kConfigFile);
    QByteArray content;
    if (m_configSaver->isBusy(path)) {
        // Our own save is still on its way: the file is what it writes, not
        // the older copy on disk (taking that would undo the save and later
        // read as a replaced file, undoing what changed since).
        content = m_configFileKnown;
    } else if (!KrtConfigFile::readAll(path, &content)) {
        qInfo().noquote() << "Unable to Open File !!!" << path;
        return;
    }
    // The raw bytes are remembered, not what the settings would write back, because
    // reloadConfigFile compares them with the bytes on disk.
    m_configFileKnown = content;
    const auto lines = KrtConfigFile::parse(content, QStringLiteral("config.txt"));
    // Has to live through the whole loop, so that a refusal logged by a setter names the file as
    // its origin.
    const Source from(this, QStringLiteral("config.txt"));
    for (const KrtConfigFile::Line &l : lines)
        applySetting(l.key, l.value, QStringLiteral("config.txt"));
    emit configFileRead();
}

// Reads the file again only when its bytes differ from m_configFileKnown, so settings changed in
// memory but not yet saved survive a call that finds the same file. An unreadable file falls
// through to readConfigFile, which logs it.
void ConfigurationManager::reloadConfigFile()
{
    const QString path = KrtPaths::path(kConfigFile);
    if (m_configSaver->isBusy(path)) {
        // The disk still has an older copy of this program's own: judge it once the save is in.
        m_reloadAfterSave = true;
        return;
    }
    QByteArray content;
    if (KrtConfigFile::readAll(path, &content) && content == m_configFileKnown) {
        qDebug() << "config.txt not replaced: the settings stay as they are";
        return;
    }
    readConfigFile();
}

// Builds the file from the live values in the order of the settings table. Equal settings thus
// give equal bytes, which saveConfigFileThen needs in order to find out that nothing changed.
QByteArray ConfigurationManager::configFileContent() const
{
    QByteArray out;
    for (const KrtSettings::FileKey &k : KrtSettings::fileKeys()) {
        const QVariant v = qstrcmp(k.key, "passwdL1") == 0 ? QVariant(m_passwd[1]) : property(k.key);
        // A value with a line break leaves out its whole line while the other keys are still
        // written; checkConfigFile would report that key as missing.
        if (!KrtConfigFile::appendLine(&out, QLatin1String(k.key), KrtSettings::fileText(k, v)))
            qInfo().noquote() << "config.txt:" << k.key << "not saved: its value holds a line break";
    }
    return out;
}

bool ConfigurationManager::saveConfigFile() { return saveConfigFileThen({}); }

// True means that the content is already on disk or was handed to the saver; the outcome comes
// through then and configFileSaved. On false neither of them is called, so a caller that relies on
// then must deal with false itself, as processCartevaConfigData does. If nothing has to be
// written, then runs before this method returns.
bool ConfigurationManager::saveConfigFileThen(std::function<void(bool ok)> then)
{
    QSettings platformSettings;
    if (!m_cabinet.isConfigured)
        return false; // no personality accepted: settings run on their defaults
    platformSettings.sync();
    const QString path = KrtPaths::path(kConfigFile);
    const QByteArray content = configFileContent();
    QByteArray onDisk;
    // It holds the Wi-Fi passphrase and is asked for every 20 s: write only a change.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A save still in flight may write other content: then this one must follow it.
    if (!m_configSaver->isBusy(path) && KrtConfigFile::readAll(path, &onDisk) && onDisk == content
        && !(QFile::permissions(path) & others)) {
        // Equal content alone does not lead here: a file that group or others may access is
        // written again, so that the saver's owner-only mode applies. Mode 0644 forces a write,
        // 0600 does not.
        m_configFileKnown = content;
        emit configFileSaved(true, QString());
        if (then)
            then(true);
        return true;
    }
    // The values of this moment; the fsyncs run on the file thread.
    m_configFileKnown = content;
    // m_configFileKnown is already updated at this point, since readConfigFile takes it in place
    // of the disk copy for as long as the saver is busy.
    m_configSaver->save(path, content, [this, then](bool ok, const QString &err) {
        if (!ok)
            qWarning().noquote() << "Unable to Open File for writing !!! No config saved." << err;
        emit configFileSaved(ok, err);
        if (then)
            then(ok);
        // A reload asked for during the save was only noted. It is made up for now, whether the
        // save succeeded or not.
        if (m_reloadAfterSave) {
            m_reloadAfterSave = false;
            // After the saver has let go of the file (a save queued behind runs first).
            QMetaObject::invokeMethod(this, &ConfigurationManager::reloadConfigFile, Qt::QueuedConnection);
        }
    });
    return true;
}

// The route selects the file, so m_iotType must be settled before this call. Only the two version
// keys are used, and other keys are passed over without a log line.
void ConfigurationManager::readIotConfigFile()
{
    const QString path = KrtPaths::path(m_iotType == QLatin1String("ZOR_VESK") ? QStringLiteral("/root/iotConfig_vesk")
                                                                              : QStringLiteral("/root/iotConfig"));
    QByteArray content;
    if (!KrtConfigFile::readAll(path, &content)) {
        qInfo().noquote() << "Unable to Open File !!!" << path;
        return;
    }
    for (const KrtConfigFile::Line &l : KrtConfigFile::parse(content, QFileInfo(path).fileName())) {
        // Each UTF-8 byte becomes one character, so an accented letter counts as two and the limit
        // of 64 below is a limit in bytes.
        const QString v = QString::fromLatin1(l.value.toUtf8());
        if (l.key != QLatin1String("iotSoftwareVersion") && l.key != QLatin1String("veskSdkVersion"))
            continue;
        if (!plainText(v, 64)) {
            qInfo().noquote() << "cloud configuration:" << l.key << "ignored: not a version text";
            continue;
        }
        if (l.key == QLatin1String("iotSoftwareVersion"))
            set_iotSoftwareVersion(v);
        else
            set_iotSdkVersion(v);
    }
}

// ---- identity ----

void ConfigurationManager::loadCabinetSerialModelNumbers()
{
    // After reading, the values in memory are checked whether or not the file could be opened: a
    // missing serial or model number asks for the dialog, and a missing id is created and saved.
    const QString path = KrtPaths::path(kIdentityFile);
    QByteArray content;
    if (!KrtConfigFile::readAll(path, &content)) {
        qInfo().noquote() << "Unable to Open File: " + path;
    } else {
        static const QRegularExpression uuidForm(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        for (const KrtConfigFile::Line &l : KrtConfigFile::parse(content, QStringLiteral("serialModelNums.txt"))) {
            const bool known = l.key == QLatin1String("serialNumber") || l.key == QLatin1String("modelNumber")
                || l.key == QLatin1String("uuidNumber");
            bool ok = known && plainText(l.value, 64);
            // An empty id is accepted because the end of the method replaces it. Any other must be
            // lower-case hex in groups of 8-4-4-4-12.
            if (ok && l.key == QLatin1String("uuidNumber"))
                ok = l.value.isEmpty() || uuidForm.match(l.value).hasMatch();
            if (!ok) {
                qInfo().noquote() << "Unable to set KRT config property: " + l.key;
                continue;
            }
            // The key comes from the file and is used as a property name; the test against the
            // three known names keeps other properties out of the file's reach.
            setProperty(l.key.toLatin1().constData(), l.value);
        }
    }
    if (m_serialNumber.isEmpty() || m_modelNumber.isEmpty())
        emit showSerialModelNumbersDialog();
    if (m_uuidNumber.isEmpty()) {
        // Without braces and in Qt's lower-case hex the new id has the form of uuidForm, so the
        // next load accepts it. Saving it at once lets the next start find the same id.
        set_uuidNumber(QUuid::createUuid().toString(QUuid::WithoutBraces));
        saveCabinetSerialModelNumbers();
    }
}

// Writes all three values or nothing: the text is complete before the saver gets it, and a line
// break in any value ends in done(false). A return of true means only that the save was handed
// over; done brings its result.
bool ConfigurationManager::saveCabinetSerialModelNumbers(std::function<void(bool ok)> done)
{
    const QString path = KrtPaths::path(kIdentityFile);
    QByteArray out;
    bool ok = KrtConfigFile::appendLine(&out, QStringLiteral("serialNumber"), m_serialNumber);
    ok = KrtConfigFile::appendLine(&out, QStringLiteral("modelNumber"), m_modelNumber) && ok;
    ok = KrtConfigFile::appendLine(&out, QStringLiteral("uuidNumber"), m_uuidNumber) && ok;
    if (!ok) {
        qWarning().noquote() << "Unable to Open File for writing:" << path << "a value holds a line break";
        if (done)
            done(false);
        return false;
    }
    m_identitySaver->save(path, out, [path, done](bool saved, const QString &err) {
        if (!saved)
            qWarning().noquote() << "Unable to Open File for writing:" << path << err;
        if (done)
            done(saved);
    });
    return true;
}

void ConfigurationManager::watchForIotSerialModelNumberFile()
{
    qInfo() << "iotSerialNumberWatcher... install";
    // Later calls reuse the watcher, so directoryChanged stays connected once and one change is
    // processed once.
    if (!m_iotWatcher) {
        m_iotWatcher = new QFileSystemWatcher(this);
        connect(m_iotWatcher, &QFileSystemWatcher::directoryChanged, this,
                &ConfigurationManager::processIotSerialModelNumber);
    }
    const QString folder = KrtPaths::path(QStringLiteral("/root/krt_iot/"));
    // QFileSystemWatcher cannot watch a path that does not exist, so the folder is created first.
    QDir().mkpath(folder);
    m_iotWatcher->addPath(folder);
}

// Takes over an identity file delivered in the watched folder. It acts only if the candidate
// exists and is newer than the present file, or if there is no present file; the new content is
// then saved, loaded and shown. The work after the save sits in the saver's callback, as the file
// is not in place before that.
void ConfigurationManager::processIotSerialModelNumber(const QString &folder)
{
    qInfo().noquote() << "iotSerialNumber processing :" << folder;
    const QString candidate = QDir(folder).filePath(QStringLiteral("YourCert/serialModelNums.txt"));
    qInfo().noquote() << "iotSerialNumber looking for :" << candidate;
    if (!QFileInfo::exists(candidate))
        return;
    qInfo().noquote() << "iotSerialNumber found " << candidate;
    const QString target = KrtPaths::path(kIdentityFile);
    if (QFileInfo::exists(target)) {
        qInfo() << "previous serialModelNums.txt exists";
        const QDateTime iotTs = QFileInfo(candidate).lastModified();
        const QDateTime prevTs = QFileInfo(target).lastModified();
        const QString form = QStringLiteral("yyyy/MM/dd-hh:mm:ss");
        qInfo().noquote() << QStringLiteral("iot ts: %1 vs. prev sn ts: %2").arg(iotTs.toString(form), prevTs.toString(form));
        // Equal times count as old. This also ends the matter after a copy, because the target
        // written below is then normally the newer file and further changes in the folder lead to
        // nothing.
        if (iotTs <= prevTs)
            return;
        qInfo() << "iotSerialNumber found previous file... removing";
    }
    // Replaced in one step: the old file stays until the new one is complete.
    QByteArray data;
    if (!KrtConfigFile::readAll(candidate, &data)) {
        qWarning().noquote() << "iotSerialNumber copy failed: cannot read" << candidate;
        return;
    }
    m_identitySaver->save(target, data, [this](bool ok, const QString &err) {
        if (!ok) {
            qWarning().noquote() << "iotSerialNumber copy failed" << err;
            return;
        }
        qInfo() << "iotSerialNumber copied serialNums file";
        // The reload comes before the message, which shows the members that it fills.
        loadCabinetSerialModelNumbers();
        emit hideSerialModelNumbersDialog();
        emit invokeSimpleDialog(tr("Serial & Model Numbers configured. \n\nSerial#: %1\nModel#: %2")
                                    .arg(m_serialNumber, m_modelNumber),
                                true);
    });
}

QString ConfigurationManager::getCabinetName() const
{
    // The text is built from the two indices and not from m_cabinetName, which setCabinetName
    // changes. The cabinet index counts from 0 and is shown from 1: index 2 with name index 0
    // reads "Reserve Cabinet #3".
    if (m_cabinetNameIndex == 0)
        return tr("Reserve Cabinet #%1").arg(m_cabinetIndex + 1);
    if (m_cabinetNameIndex == 1)
        return tr("Point-of-Use Cabinet #%1").arg(m_cabinetIndex + 1);
    return QStringLiteral("Name Not Set");
}

void ConfigurationManager::setCabinetName(const QString &name)
{
    if (m_cabinetName == name)
        return;
    m_cabinetName = name;
    emit cabinetNameChanged(name);
}

// The ending depends on the length: ten characters need 1T or 2T, nine need SP or TP. "FQR54SNT1T"
// has ten and ends in 1T, so it passes; a number of nine characters that ends in 1T does not.
// Whether a matching file exists is the business of validateModelNumber.
bool ConfigurationManager::modelNumberFormOk(const QString &m)
{
    if (m.size() == 10)
        return m.mid(8, 2) == QLatin1String("1T") || m.mid(8, 2) == QLatin1String("2T");
    if (m.size() == 9)
        return m.mid(7, 2) == QLatin1String("SP") || m.mid(7, 2) == QLatin1String("TP");
    return false;
}

namespace {
// The model becomes part of a file name and of a wildcard pattern, where "/", "*" or "." would
// change what is meant. An empty model and one of more than 32 characters are refused too.
bool safeModel(const QString &model)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]{1,32}$"));
    return re.match(model).hasMatch();
}
} // namespace

// True when a personality file for the model is preloaded, either plain or with one of the three
// suffixes. The wildcard listing is only a first sieve and the full name decides: for model "ABC"
// the listing also returns CFG_ABC1.hcc, but that file does not count.
bool ConfigurationManager::validateModelNumber(const QString &model) const
{
    if (!safeModel(model))
        return false;
    const QDir dir(KrtPaths::path(kPreloaded));
    const QStringList files = dir.entryList({QLatin1Char('*') + model + QLatin1Char('*')}, QDir::Files);
    for (const char *suffix : {"", "_PRIMARY", "_MIRROR", "_SECONDARY"}) {
        if (files.contains(QStringLiteral("CFG_") + model + QLatin1String(suffix) + QStringLiteral(".hcc")))
            return true;
    }
    return false;
}

// ---- languages ----

bool ConfigurationManager::getIsLanguageUsed(int languageId) const
{
    // Each language is one bit, and shifting a 32-bit value by 32 or more is undefined, hence the
    // limit of 32 and not kLanguageCount.
    if (languageId < 0 || languageId >= 32)
        return false;
    return (m_usedLanguages >> languageId) & 1u;
}

void ConfigurationManager::setLanguageIsUsed(int languageId, bool isUsed)
{
    if (languageId < 0 || languageId >= 32)
        return;
    // Language 3 has the mask 8: it is or-ed in to mark the language as used, and its complement
    // is and-ed to clear only that bit.
    if (isUsed)
        m_usedLanguages |= (1u << languageId);
    else
        m_usedLanguages &= ~(1u << languageId);
}

int ConfigurationManager::getNextLanguageId() const
{
    // A current language that is not in the list has index -1 and is taken as 0, so the search
    // then begins at 1.
    return getNextLanguageId(qMax(0, KrtSettings::languageIds().indexOf(m_languageId)));
}

// Steps upward from languageId, wraps from 14 to 0 and returns the first used language. From 13
// with only 2 in use it visits 14, 0, 1 and 2. The starting language is tried last, so it comes
// back if it is the only one in use, and also if none is.
int ConfigurationManager::getNextLanguageId(int languageId) const
{
    int id = languageId;
    for (int i = 0; i < kLanguageCount; ++i) {
        id = (id + 1 > kLanguageCount - 1 || id + 1 < 0) ? 0 : id + 1;
        if (getIsLanguageUsed(id))
            return id;
    }
    return id;
}

// ---- passcodes ----

QString ConfigurationManager::encryptString(const QString &text) const { return KrtPasscode::digest(text); }

// Returns the level that the code opened, 0 for a refusal or an unknown list, and -1 while the
// group is locked. The lock is tested before the code, so the right code does not open a locked
// list either. Signals carry the same outcome to the screen; an unknown list emits none.
int ConfigurationManager::enterPasscode(const QString &screen, int list, int lockLevel, const QString &typed)
{
    if (list < 0 || list >= KrtPasscode::PanelListCount)
        return 0;
    const int group = lockoutGroup(list);
    const qint64 now = KrtClock::instance()->monotonicMs();
    if (m_lockout.isLocked(group, now)) {
        // Rounds up to whole seconds: 1 ms left is shown as 1 and 1001 ms as 2, so the last part
        // of a second does not appear as 0.
        const int secs = int((m_lockout.lockedUntil(group) - now + 999) / 1000);
        emit passcodeLockedOut(screen, secs);
        emit invokeSimpleDialog(tr("Too many failed attempts.\nCall service."), true);
        return -1;
    }
    // The typed text is compared as a digest, since m_passwd holds no codes in the clear for it to
    // be compared with.
    const KrtPasscode::Decision d =
        KrtPasscode::decide(KrtPasscode::PanelList(list), lockLevel, encryptString(typed), codes());
    if (d.opens) {
        m_lockout.accepted(group);
        saveLockout();
        emit passcodeEntered(screen, d.level, true);
        if (d.unlocksAll)
            emit invokeSimpleDialog(list == KrtPasscode::UpdatesList ? tr("All update panels unlocked!")
                                                                     : tr("All service panels unlocked!"),
                                    true);
        return d.level;
    }
    emit passcodeEntered(screen, d.level, false);
    // Returns true when this refusal brings on the lock. The record is saved after each refusal,
    // locked or not, so the count reached so far is kept for the next start.
    const bool locked = m_lockout.refused(group, now);
    saveLockout();
    if (locked) {
        emit passcodeLockedOut(screen, int(PasscodeLockout::kFirstBackoffMs / 1000));
        emit invokeSimpleDialog(tr("Too many failed attempts.\nCall service."), true);
        return -1;
    }
    return 0;
}

// Wants 4 to 8 digits and otherwise changes nothing. True means that the new digest is in force in
// memory; the save runs on its own, and its outcome is not part of the return value.
bool ConfigurationManager::changeManagerPasscode(const QString &typed)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,8}$"));
    if (!digits.match(typed).hasMatch())
        return false;
    const QString d = encryptString(typed);
    set_passwdL1(d);
    saveConfigFile();
    emit passcodeChanged(d);
    return true;
}

// Counts taps that follow each other within 500 ms; a longer pause starts again at 1. The
// comparison is "more than 10", so the eleventh quick tap arms the reset and sets the count back
// to 0. resetManagerPasscode uses the arming up.
void ConfigurationManager::logoTapped()
{
    const qint64 now = KrtClock::instance()->monotonicMs();
    if (m_logoTaps > 0 && now - m_lastLogoTapMs <= kLogoTapGapMs)
        ++m_logoTaps;
    else
        m_logoTaps = 1;
    m_lastLogoTapMs = now;
    if (m_logoTaps > kLogoTapsToArm) {
        m_logoTaps = 0;
        m_managerResetArmed = true;
        emit managerPasscodeResetArmed();
    }
}

// The lock-out outlives a restart: a pad that just closed must not open
// again by pulling the plug.
void ConfigurationManager::restoreLockout()
{
    QByteArray text;
    if (!KrtConfigFile::readAll(KrtPaths::path(kLockoutFile), &text))
        return;
    const KrtClock *clock = KrtClock::instance();
    // A monotonic clock does not continue across a restart, so the wall time is passed along to
    // relate the saved times to the new run. At most 4096 bytes are interpreted, while
    // m_savedLockout keeps the whole text for the comparison in saveLockout.
    m_lockout.fromText(text.left(4096), clock->monotonicMs(), clock->wallMs());
    m_savedLockout = text;
}

void ConfigurationManager::saveLockout()
{
    const KrtClock *clock = KrtClock::instance();
    const QByteArray text = m_lockout.toText(clock->monotonicMs(), clock->wallMs());
    if (text == m_savedLockout)
        return; // an accepted code with no refusal before it writes nothing
    m_savedLockout = text;
    m_identitySaver->save(KrtPaths::path(kLockoutFile), text, [](bool ok, const QString &err) {
        if (!ok)
            qWarning().noquote() << "passcode lock-out not saved:" << err;
    });
}

// A service level (2 or 3) confirms a reset; refusals count like the
// service list's.
bool ConfigurationManager::serviceCodeAccepted(const QString &typed)
{
    const int group = KrtPasscode::ServiceList;
    const qint64 now = KrtClock::instance()->monotonicMs();
    if (m_lockout.isLocked(group, now)) {
        emit invokeSimpleDialog(tr("Too many failed attempts.\nCall service."), true);
        return false;
    }
    // Asks for the service level on the service list, so the codes that count here follow the same
    // decision table as in enterPasscode.
    const KrtPasscode::Decision d =
        KrtPasscode::decide(KrtPasscode::ServiceList, KrtSettings::LevelService2, encryptString(typed), codes());
    if (!d.opens) {
        const bool locked = m_lockout.refused(group, now);
        saveLockout();
        if (locked)
            emit invokeSimpleDialog(tr("Too many failed attempts.\nCall service."), true);
        return false;
    }
    m_lockout.accepted(group);
    saveLockout();
    return true;
}

// Works once per arming: the flag is cleared before the code is checked, so after a refused
// service code the logo taps are needed again. On success the customer's default code is digested,
// set as level 1 and saved.
bool ConfigurationManager::resetManagerPasscode(const QString &servicePasscode)
{
    if (!m_managerResetArmed)
        return false;
    m_managerResetArmed = false;
    if (!serviceCodeAccepted(servicePasscode))
        return false;
    const QString code = KrtSettings::defaultPasscode(m_cabinet.customerId, KrtSettings::LevelManager);
    set_passwdL1(encryptString(code));
    saveConfigFile();
    emit passcodeChanged(m_passwd[1]);
    emit invokeSimpleDialog(tr("Manager's PIN# was reset."), true);
    return true;
}

// A refused code is reported through the same failure signal as a file that cannot be removed, so
// a screen needs to listen to one signal only.
bool ConfigurationManager::confirmResetConfiguration(const QString &servicePasscode)
{
    if (!serviceCodeAccepted(servicePasscode)) {
        emit resetConfigurationFileFailed(QStringLiteral("service passcode refused"));
        return false;
    }
    return resetConfiguration();
}

int ConfigurationManager::menuToolUpdateLockLevel() const
{
    if (!m_iAmMaster)
        return -1;
    return m_cabinet.customerId == kCustomerZor ? 1 : 2;
}

// ---- colours and platform settings ----

double ConfigurationManager::colorGetHueF(const QString &color) const { return QColor(color).hsvHueF(); }
double ConfigurationManager::colorGetSatF(const QString &color) const { return QColor(color).hsvSaturationF(); }
// The result is the V of HSV, not an HSL lightness, and so belongs with colorFromHsv.
double ConfigurationManager::colorGetLumF(const QString &color) const { return QColor(color).valueF(); }

QString ConfigurationManager::colorFromHsv(double h, double s, double v) const
{
    // Values outside 0 to 1 would give an invalid QColor, hence the limits. A grey has hue -1 in
    // Qt, which becomes 0 here. The result has the form "#rrggbb".
    return QColor::fromHsvF(qBound(0.0, h, 1.0), qBound(0.0, s, 1.0), qBound(0.0, v, 1.0), 1.0).name();
}

// Goes to the platform's QSettings store, which is separate from config.txt; the settings table
// and its checks play no part here.
void ConfigurationManager::setValue(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
    qInfo().noquote() << QStringLiteral("Set %1 to %2").arg(key, value.toString());
}

QVariant ConfigurationManager::value(const QString &key, const QVariant &defaultValue) const
{
    return QSettings().value(key, defaultValue);
}

QVariant ConfigurationManager::value(const QString &key) const { return QSettings().value(key); }

// ---- time zones ----

QString ConfigurationManager::getTimeZoneName(int index) const { return m_timeZones->name(index); }
QString ConfigurationManager::getCurrentTimeZoneId() const { return m_timeZones->timeZoneId(m_timeZoneIndex); }
void ConfigurationManager::loadTimeZonesInfo() { m_timeZones->load(); }

// ---- personality file choice and reset ----

QString ConfigurationManager::getConfigFileName(const QString &model) const
{
    // Yields only the suffix that setConfigurationFile puts between the model and ".hcc", not a
    // full name. The suffix is empty for a malformed model, for any m_doubleSided other than 2,
    // and when no branch below matches.
    qInfo().noquote() << "Get File Name selected" << m_selectedDisplaySide << "    display Type :" << m_doubleSided;
    QString result;
    if (!safeModel(model) || m_doubleSided != 2)
        return result;
    const QDir dir(KrtPaths::path(kPreloaded));
    const QStringList files =
        dir.entryList({QLatin1Char('*') + model + QLatin1Char('*')}, QDir::Files, QDir::Unsorted);
    for (const QString &f : files) {
        if (f == QStringLiteral("CFG_") + model + QStringLiteral("_PRIMARY.hcc") && m_selectedDisplaySide == 0) {
            qInfo().noquote() << "File Name :" << f;
            result = QStringLiteral("_PRIMARY");
        } else if (f == QStringLiteral("CFG_") + model + QStringLiteral("_MIRROR.hcc") && m_selectedDisplaySide == 1) {
            result = QStringLiteral("_MIRROR");
        } else if (model == QLatin1String("FQR54SNT1T") && m_selectedDisplaySide == 1) {
            result = QStringLiteral("_SECONDARY");
        }
    }
    return result;
}

// Removes the ".hcc" entries directly in rootDir, apart from keep; an empty keep spares none. A
// failure does not stop the loop: the remaining entries are still tried, and the names left over
// are joined in failed as "a.hcc, b.hcc".
bool ConfigurationManager::removePersonalityFiles(const QString &rootDir, const QString &keep, QString *failed)
{
    QDir root(rootDir);
    bool ok = true;
    // Folders too: the start-up walk takes the first entry of that name.
    for (const QString &f : root.entryList({QStringLiteral("*.hcc")}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        if (f == keep)
            continue;
        // QDir::remove deletes files, not folders, so a folder with this ending stays and is
        // listed as a failure.
        if (!root.remove(f)) {
            ok = false;
            if (failed)
                *failed += (failed->isEmpty() ? QString() : QStringLiteral(", ")) + f;
        }
    }
    return ok;
}

// The check, the copy with its fsyncs and the removal of the other
// personality files run on the file thread; the answer comes as
// copyConfigurationFileCompleted or copyConfigurationFileFailed.
bool ConfigurationManager::setConfigurationFile()
{
    // Copied, like the names and paths below, because the job on the file thread works on these
    // values and not on members that may change meanwhile.
    const QString model = m_modelNumber;
    if (!safeModel(model)) {
        qInfo() << "Configuration file is not found in preloadedConfigs";
        emit copyConfigurationFileFailed(QStringLiteral("no model number"));
        return false;
    }
    // For model X, two sides and side 0 this is CFG_X_PRIMARY.hcc if that file is preloaded,
    // otherwise CFG_X.hcc.
    const QString name = QStringLiteral("CFG_") + model + getConfigFileName(model) + QStringLiteral(".hcc");
    const QString source = KrtPaths::path(kPreloaded + name);
    const QString root = KrtPaths::rootDir();
    const QString target = root + QLatin1Char('/') + name;
    if (!QFileInfo(source).isFile()) {
        qInfo() << "Configuration file is not found in preloadedConfigs";
        emit copyConfigurationFileFailed(QStringLiteral("%1 is not preloaded").arg(name));
        return false;
    }
    // Shared by the two functions below: the job fills it with the names it could not remove, and
    // the answer reads it once the job is done.
    auto left = std::make_shared<QString>();
    KrtFileJobs::post(
        this,
        [name, source, root, target, left]() {
            // The new file is in place (temporary name, then rename) before
            // any other personality file goes, so the display is never left
            // without one.
            KrtFileResult r;
            QByteArray data;
            QString err;
            QString problem;
            if (!FileID::checkPersonalityFile(source, &problem)) {
                // A bad preloaded file must not replace a good one.
                r.error = QStringLiteral("%1 refused: %2").arg(name, problem);
            } else if (!KrtConfigFile::readAll(source, &data)) {
                r.error = QStringLiteral("cannot read %1").arg(source);
            } else if (!KrtSafeFile::writeAtomic(target, data, &err)) {
                r.error = QStringLiteral("cannot copy %1: %2").arg(name, err);
            } else {
                r.ok = true;
                // The return value is not needed, as left stays empty exactly when the removals
                // all succeeded.
                removePersonalityFiles(root, name, left.get());
            }
            return r;
        },
        [this, name, target, left](const KrtFileResult &r) {
            if (!r.ok) {
                qWarning().noquote() << "personality file choice failed:" << r.error;
                emit copyConfigurationFileFailed(r.error);
                return;
            }
            // Set without the setter, which would turn it back to false on a cabinet that does not
            // offer the choice.
            m_individualDPEnabled = true;
            saveConfigFile();
            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
            if (!left->isEmpty()) {
                // Another personality file could still be taken first at the next start.
                qWarning().noquote() << "personality file choice: cannot remove" << *left;
                emit copyConfigurationFileFailed(QStringLiteral("cannot remove %1").arg(*left));
                return;
            }
            if (!QFileInfo(target).isFile()) {
                emit copyConfigurationFileFailed(QStringLiteral("%1 missing after the copy").arg(name));
                return;
            }
            emit copyConfigurationFileCompleted();
        });
    return true;
}

// Removes the personality files on the calling thread, unlike setConfigurationFile. The flag, the
// request to send the settings and the save follow even when a file could not be removed; that
// failure is reported only afterwards, and the result is false.
bool ConfigurationManager::resetConfiguration()
{
    QString left;
    const bool ok = removePersonalityFiles(KrtPaths::rootDir(), QString(), &left);
    m_individualDPEnabled = true;
    emit requestSendConfigSettings();
    saveConfigFile();
    KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
    if (!ok) {
        qWarning().noquote() << "configuration reset: cannot remove" << left;
        emit resetConfigurationFileFailed(QStringLiteral("cannot remove %1").arg(left));
        return false;
    }
    emit resetConfigurationFileCompleted();
    return true;
}

// ---- menu-tool record, products hash, update check ----

void ConfigurationManager::processCartevaConfigData(ConfigurationTag config)
{
    const Source from(this, QStringLiteral("the menu tool's configuration"));
    // Values pass through their setters with their checks. A refused language keeps the old one
    // and does not stop the values that follow.
    set_languageId(config.languageIdText());
    set_useFirstEnabled(config.useFirst != 0);
    set_groupDotsEnabled(config.groupDots != 0);
    set_splitViewEnabled(config.splitView != 0);
    set_individualDPEnabled(config.individualDp != 0);
    set_labelFontSize(config.labelFontSize);
    set_productsHashCode(config.productsHashText());
    qInfo().noquote() << "products hash" << m_productsHashCode;
    // The other display gets the file once the new one is in place.
    const bool saving = saveConfigFileThen([this](bool ok) {
        if (ok)
            emit sendConfigurationFileViaCanbus(KrtPaths::path(kConfigFile), KRT_MULTI_FILE_TRASFER_CONFIG);
    });
    emit newConfigImported();
    // Nothing was handed to the saver, so the callback above will not run, and the file is sent as
    // it stands on disk. The file therefore leaves at most once per import.
    if (!saving)
        emit sendConfigurationFileViaCanbus(KrtPaths::path(kConfigFile), KRT_MULTI_FILE_TRASFER_CONFIG);
}

// The argument is ignored; the stamp is the wall clock in seconds at this moment.
void ConfigurationManager::saveProductsHashCodeTs(const QString &)
{
    set_productsHashCodeTs(QString::number(KrtClock::instance()->wallSecs()));
    saveConfigFile();
}

void ConfigurationManager::processImportedMenu(const QString &menu)
{
    if (menu == m_importedMenu)
        return;
    set_importedMenu(menu);
    saveConfigFile();
}

// On the ZOR_VESK route a marker file tells of an update; otherwise a stored version that differs
// from the running part number does. The signal carries both versions, so it must be emitted
// before the stored one is overwritten. The present version is stored and saved even when there
// was no update.
void ConfigurationManager::checkFirmwareUpdateDone()
{
    const QString part = softwarePartNumber();
    const bool updated = m_iotType == QLatin1String("ZOR_VESK")
        ? QFileInfo::exists(KrtPaths::path(kFirmwareUpdateMarker))
        : m_firmwareVersion != part;
    if (updated)
        emit notifyFirmwareUpdateDone(QString::number(KrtClock::instance()->wallSecs()), part, m_firmwareVersion, 0, true);
    set_firmwareVersion(part);
    saveConfigFile();
}

// ---- network part ----

namespace {
// Gateway of the first default route ("0.0.0.0" line of "route -n") whose
// interface column is `iface`, or of the first one at all when `iface` is null.
QString defaultGateway(const QByteArray &routeOut, const QString &iface, bool *found)
{
    *found = false;
    for (const QString &line : QString::fromUtf8(routeOut).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("0.0.0.0")))
            continue;
        // "route -n" prints eight columns, with the gateway second and the interface last, hence
        // the indices 1 and 7. The columns are padded with blanks; without SkipEmptyParts these
        // would shift the indices.
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Only a null name means "any interface". An empty name that is not null is compared like
        // any other and matches no route line.
        if (iface.isNull()) {
            if (f.size() > 1) {
                *found = true;
                return f.at(1);
            }
            continue;
        }
        if (f.size() >= 8 && f.at(7) == iface) {
            *found = true;
            return f.at(1);
        }
    }
    return QString();
}
} // namespace

// Takes the first interface whose name contains the pattern and its first IPv4 address, then asks
// "route" for the gateway and stores everything when that answer is in. The function then, if
// given, is called in each case, at once when no interface fits. The method sets m_readBackRunning
// but does not test it; that is up to the caller.
void ConfigurationManager::readBackDevice(int netMode, std::function<void()> then, bool setMac)
{
    const QString pattern = netMode == NETWORK_MODE_WIFI  ? QStringLiteral("wlan")
                            : netMode == NETWORK_MODE_ETH ? QStringLiteral("eth")
                                                          : QString();
    KrtNetInterface found;
    bool any = false;
    for (const KrtNetInterface &i : KrtNetInterfaces::list()) {
        if (i.name.contains(pattern)) {
            found = i;
            any = true;
            break;
        }
    }
    if (!any) {
        if (then)
            then();
        return;
    }
    if (setMac)
        set_macAddress(found.hardwareAddress);
    KrtNetAddress v4;
    // Stays false if the interface has no IPv4 address. The address fields are then set to empty
    // strings, so the values of an earlier connection do not linger.
    v4.ipv4 = false;
    for (const KrtNetAddress &a : found.addresses) {
        if (a.ipv4) {
            v4 = a;
            break;
        }
    }
    m_readBackRunning = true;
    // Asynchronous: the GUI thread never waits for "route".
    KrtProcess::run(
        QStringLiteral("/sbin/route"), {QStringLiteral("-n")}, this,
        [this, netMode, found, v4, then](const KrtProcessResult &r) {
            // Cleared before then is called, so that a continuation can start the next read-back
            // without being turned away.
            m_readBackRunning = false;
            // A failed run is only logged. The addresses are stored all the same, and the gateway
            // becomes empty if the output has no matching route.
            if (!r.ok())
                qInfo().noquote() << "network read-back: route" << r.describe();
            bool matched = false;
            const QString gw = defaultGateway(r.out, found.name, &matched);
            const QString ip = v4.ipv4 ? v4.ip : QString();
            const QString mask = v4.ipv4 ? v4.netmask : QString();
            const QString bcast = v4.ipv4 ? v4.broadcast : QString();
            if (netMode == NETWORK_MODE_WIFI) {
                set_wifiIpAddr(ip);
                set_wifiNetmask(mask);
                set_wifiGateway(gw);
                set_wifiInterfaceName(found.name);
                set_wifiBroadcast(bcast);
            } else if (netMode == NETWORK_MODE_ETH) {
                set_ipAddress(ip);
                set_netmask(mask);
                set_gateway(gw);
                set_interfaceName(found.name);
                set_ethBroadcast(bcast);
            }
            emit networkInfoRefreshed();
            if (then)
                then();
        },
        60000);
}

void ConfigurationManager::loadNetworkDeviceConfig(int netMode)
{
    if (m_readBackRunning)
        return; // the running one reports
    readBackDevice(netMode, nullptr);
}

// Fills the wired settings from the first interface with "eth" in its name: name and addresses at
// once, the gateway when "route" has answered. Unlike readBackDevice, it takes the first default
// route of any interface and keeps the old gateway when there is none.
void ConfigurationManager::loadSystemNetworkConfig()
{
    if (m_readBackRunning)
        return;
    QString name;
    for (const KrtNetInterface &i : KrtNetInterfaces::list()) {
        if (i.name.contains(QLatin1String("eth"))) {
            name = i.name;
            break;
        }
    }
    set_interfaceName(name);
    set_macAddress(KrtNetInterfaces::hardwareAddress(name));
    for (const KrtNetInterface &i : KrtNetInterfaces::list()) {
        if (i.name != name)
            continue;
        for (const KrtNetAddress &a : i.addresses) {
            if (a.ipv4) {
                set_ipAddress(a.ip);
                set_netmask(a.netmask);
            }
        }
        break;
    }
    m_readBackRunning = true;
    KrtProcess::run(
        QStringLiteral("/sbin/route"), {QStringLiteral("-n")}, this,
        [this](const KrtProcessResult &r) {
            m_readBackRunning = false;
            bool found = false;
            const QString gw = defaultGateway(r.out, QString(), &found);
            if (found)
                set_gateway(gw);
        },
        60000);
}

// Moves the Wi-Fi credentials from the provisioning file into the settings and switches from the
// wired to the wireless connection with a dynamic address. Without that file the present settings
// are saved and applied as they are.
void ConfigurationManager::initializeVeskWifiConnection()
{
    const QString creds = KrtPaths::path(QStringLiteral("/creds.cfg"));
    if (QFileInfo::exists(creds))
        QFile::remove(creds);
    const QString provisioning = KrtPaths::path(QStringLiteral("/root/updates/wpa_supplicant.conf"));
    QByteArray content;
    if (KrtConfigFile::readAll(provisioning, &content)) {
        for (const QByteArray &raw : content.split('\n')) {
            const QByteArray line = raw.trimmed();
            const int eq = line.indexOf('=');
            // Lines without a key and value, such as a closing brace, are skipped here.
            // "network={" does get through with the key "network", which neither comparison below
            // accepts.
            if (eq <= 0)
                continue;
            const QByteArray key = line.left(eq).trimmed();
            // The size test below matters for a value that is a single quote character: it both
            // starts and ends with a quote, yet there is no pair to take off.
            QString v = QString::fromUtf8(line.mid(eq + 1).trimmed());
            // Quotes only when they enclose the value: a bare 64-hex psk stays whole.
            if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                v = v.mid(1, v.size() - 2);
            if (key == "ssid")
                set_wifiSSID(v);
            else if (key == "psk")
                set_wifiPassword(v);
        }
        // The credentials now live in the settings; none stay behind in the clear.
        if (!QFile::remove(provisioning))
            qWarning().noquote() << "cloud-mode Wi-Fi: could not remove the provisioning file";
        set_wifiStaticIp(false);
        set_wifiEnabled(true);
        set_ethEnabled(false);
        emit networkInfoRefreshed();
    }
    saveConfigFile();
    reconfigureNetworkDevices();
}

// ---- set-up machine ----

void ConfigurationManager::buildStateMachine()
{
    // The way through: readConfiguration asks for a register, and its good reply leads to
    // detectConfiguration, which writes the configuration. The good reply to that starts the read
    // of the firmware versions, whose good reply leads to configured. Timeouts emit disable(),
    // which moves the machine from any state inside enabled to disabled. No transition built here
    // leaves disabled.
    QState *disabled = newState("disabled", nullptr, Quoted);
    QState *enabled = newState("enabled", nullptr, Quoted);
    QState *unconfigured = newState("unconfigured", enabled, Quoted);
    QState *readConfiguration = newState("readConfiguration", unconfigured, Quoted);
    QState *detectConfiguration = newState("detectConfiguration", unconfigured, Quoted);
    QState *configured = newState("configured", enabled, Quoted);
    setInitialState(enabled);
    enabled->setInitialState(unconfigured);
    unconfigured->setInitialState(readConfiguration);

    newTransition(enabled, disabled, "t_enabled_disabled", "this", this, SIGNAL(disable()));
    // Has no target state, so the machine stays where it is and only emits disable(); the
    // transition above, which listens to that signal, makes the move.
    QSignalTransition *t = newTransition(unconfigured, nullptr, "t_cabinetConfInfo_reply_timeout", "m_cabinetConfInfo",
                                         m_cabinetConfInfo, SIGNAL(pollReplyTimedOut()));
    addSignalAction(t, "this", this, SIGNAL(disable()));
    newTransition(readConfiguration, detectConfiguration, "t_detect_configuration", "m_cabinetConfInfo",
                  m_cabinetConfInfo, SIGNAL(pollReplyGood()));
    // The same signal as in the transition before, told apart by the active state: in
    // readConfiguration it answers the read, here it answers the write of the configuration.
    t = newTransition(detectConfiguration, nullptr, "t_set_configuration", "m_cabinetConfInfo", m_cabinetConfInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(readIoBoardsFirmwareVersions()));
    newTransition(detectConfiguration, configured, "t_configuration_detected", "m_iobfwvInfo", m_iobfwvInfo,
                  SIGNAL(pollReplyGood()));
    t = newTransition(detectConfiguration, nullptr, "t_iobfwvInfo_reply_timeout", "m_iobfwvInfo", m_iobfwvInfo,
                      SIGNAL(pollReplyTimedOut()));
    addSignalAction(t, "this", this, SIGNAL(disable()));
}

namespace {
// A request that could not be queued counts as a board that does not answer.
void queued(int8_t result, QModbusPollInfo *poll, const char *what)
{
    if (result >= 0)
        return;
    qInfo() << "set-up request not queued:" << what << result;
    // Raised through the event loop, so the entry method that made the request has returned before
    // the machine sees the timeout.
    QMetaObject::invokeMethod(poll, "pollReplyTimedOut", Qt::QueuedConnection);
}
} // namespace

// Converts the route once if the marker file is present, loads the files and then asks the board
// for its first register, whose reply moves the machine on. The order of the loads matters:
// config.txt may set the route, and the route selects the file that readIotConfigFile opens.
void ConfigurationManager::readConfiguration_onEntry()
{
    const QString marker = KrtPaths::path(kVeskMarker);
    if (QFileInfo::exists(marker)) {
        set_iotType(QStringLiteral("ZOR_VESK"));
        // Kept for a later return, before initializeVeskWifiConnection may replace both with the
        // provisioned values.
        set_wifiSSIDRestore(m_wifiSSID);
        set_wifiPasswordRestore(m_wifiPassword);
        qInfo() << "Convert to Vesk detected !!!!";
        initializeVeskWifiConnection();
        saveConfigFile();
        // Removed only after the conversion has run and its save was requested; a stop before this
        // point leaves the marker, and the next start converts again.
        QFile::remove(marker);
        KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
        emit notifyIotTypeChanged(m_iotType);
    }
    // Only a replaced file is read again: a setting changed since the last
    // save (the route just converted above among them) stays as it is.
    reloadConfigFile();
    set_productsEditEnabled(false);
    readIotConfigFile();
    loadCabinetSerialModelNumbers();
    // Without a bus no reply can come, so a timeout is raised in its place and the machine ends in
    // disabled.
    if (!m_bus) {
        queued(-1, m_cabinetConfInfo, "no Modbus master");
        return;
    }
    queued(m_bus->holdingRegistersRead(kIoBoardSlave, 0, 1, 4, m_cabinetConfInfo, false), m_cabinetConfInfo,
           "read of register 0");
}

void ConfigurationManager::detectConfiguration_onEntry()
{
    if (!m_iAmMaster) // no board of its own to ask
        QMetaObject::invokeMethod(m_cabinetConfInfo, "pollReplyGood", Qt::QueuedConnection);
    set_cabinetConfiguration(m_cabinet.cabinetConfiguration);
    // Element 0 is the first of this poll's own buffer and not a board address; the write below
    // sends it to register 1.
    m_cabinetConfInfo->registers[0] = uint16_t(m_cabinetConfiguration);
    if (m_bus)
        queued(m_bus->holdingRegistersWrite(kIoBoardSlave, 1, 1, 1, m_cabinetConfInfo, !m_cabinet.allRequestsSimulated),
               m_cabinetConfInfo,
               "write of register 1");
}

// The versions are stored and the save is requested before systemConfigured is set, so listeners
// to that change already find them. The power settings go to the board after that.
void ConfigurationManager::configured_onEntry()
{
    for (int i = 0; i < 5; ++i) {
        const Source from(this, QStringLiteral("the I/O board"));
        // The high word comes first: registers 0x0001 and 0x0203 combine to 0x00010203, which
        // getVersionString turns into "1.2.3".
        const uint v = (uint(m_iobfwvInfo->registers[2 * i]) << 16) + m_iobfwvInfo->registers[2 * i + 1];
        const QString text = getVersionString(v);
        switch (i) {
        case 0: set_ioBoardFirmwareVersion0(text); break;
        case 1: set_ioBoardFirmwareVersion1(text); break;
        case 2: set_ioBoardFirmwareVersion2(text); break;
        case 3: set_ioBoardFirmwareVersion3(text); break;
        case 4: set_ioBoardFirmwareVersion4(text); break;
        }
    }
    saveConfigFile();
    set_systemConfigured(true);
    qInfo().noquote() << QStringLiteral("cabinet set-up: configured (configuration %1, I/O board firmware %2)")
                             .arg(m_cabinetConfiguration)
                             .arg(m_ioBoardFirmwareVersion0);
    if (m_cabinet.hasMirrorDisplay || m_cabinet.hasSecondaryDisplay)
        sendFwInfoViaCanbus();
    sendPowerSource();
    sendPowerControlInfo();
}

void ConfigurationManager::disabled_onEntry()
{
    qInfo() << "Configuration is disabled";
    set_systemConfigured(false);
    set_cabinetConfiguration(-1);
}

// Runs on the good reply to the configuration write. The size of the buffer sets how many
// registers are read from 64 on, so it must fit the unpacking in configured_onEntry.
void ConfigurationManager::readIoBoardsFirmwareVersions()
{
    if (m_bus)
        queued(m_bus->holdingRegistersRead(kIoBoardSlave, 64, uint8_t(m_iobfwvInfo->registers.size()), 1, m_iobfwvInfo,
                                           false),
               m_iobfwvInfo, "read of the firmware versions");
}

// Bits 24 to 31 do not appear in the text: 0xff010203 and 0x00010203 both give "1.2.3".
QString ConfigurationManager::getVersionString(uint version)
{
    return QStringLiteral("%1.%2.%3").arg((version >> 16) & 0xff).arg((version >> 8) & 0xff).arg(version & 0xff);
}

// Sends the configuration and power values again outside the set-up. Once the machine is
// configured, the reply moves nothing, since the transitions on this poll start in the
// unconfigured states. A request that cannot be queued is not turned into a timeout here.
void ConfigurationManager::writeIoBoardConfiguration()
{
    m_cabinetConfInfo->registers[0] = uint16_t(m_cabinetConfiguration);
    if (m_bus)
        m_bus->holdingRegistersWrite(kIoBoardSlave, 1, 1, 1, m_cabinetConfInfo, false);
    sendPowerSource();
    sendPowerControlInfo();
}

void ConfigurationManager::sendPowerSource()
{
    // The stored setting counts only if the cabinet offers a choice; otherwise the profile's fixed
    // value is sent.
    const int v = m_cabinet.powerSourceChoice ? m_powerSource : m_cabinet.powerSource;
    m_powerSourceInfo->registers[0] = uint16_t(v);
    if (m_bus)
        m_bus->holdingRegistersWrite(kIoBoardSlave, 101, 1, 1, m_powerSourceInfo, false);
}

void ConfigurationManager::sendPowerControlInfo()
{
    // The order is part of the exchange with the board: the five values go to consecutive
    // registers from 117 to 121, so an element must not be moved.
    QVector<uint16_t> &r = m_powerControlInfo->registers;
    r[0] = uint16_t(m_cabinet.maxCurrent);
    r[1] = uint16_t(m_cabinet.bottomHeaterResistance);
    r[2] = uint16_t(m_cabinet.topHeaterResistance);
    r[3] = uint16_t(m_cabinet.bottomTempOffset);
    r[4] = uint16_t(m_cabinet.topTempOffset);
    if (m_bus)
        m_bus->holdingRegistersWrite(kIoBoardSlave, 117, 5, 1, m_powerControlInfo, false);
}

// ---- reports to the other display ----

void ConfigurationManager::sendReport(int multiId, const QString &payload)
{
    // The first argument depends on the sender: 1 when the master sends, 2 when the other display
    // does.
    emit sendMultiPacketViaCanbus(m_iAmMaster ? 1 : 2, multiId, payload.toUtf8());
}

void ConfigurationManager::sendFwInfoViaCanbus()
{
    // The payload carries no names, so a value is known only by its position among the nine lines.
    // An empty version still gives an empty line, which keeps the later ones in place.
    const QStringList lines = {m_ioBoardFirmwareVersion0, m_ioBoardFirmwareVersion1, m_ioBoardFirmwareVersion2,
                               m_ioBoardFirmwareVersion3, m_ioBoardFirmwareVersion4, m_readerFirmwareVersion1,
                               m_readerFirmwareVersion2,  m_iotSoftwareVersion,      m_iotSdkVersion};
    QString payload;
    for (const QString &l : lines)
        payload += l + QLatin1Char('\n');
    sendReport(KRT_MULTI_FW_INFO, payload);
}

void ConfigurationManager::sendFwInfoToSlaves(const QString &) { sendFwInfoViaCanbus(); }

void ConfigurationManager::sendSerialModelNumbersViaCanbus(const QString &)
{
    // Both numbers are sent whichever of them changed, serial first, each ended by a line feed.
    sendReport(KRT_MULTI_SERIAL_MODEL_INFO, m_serialNumber + QLatin1Char('\n') + m_modelNumber + QLatin1Char('\n'));
}

void ConfigurationManager::sendStoreNumberViaCanbus(const QString &, const QString &)
{
    sendReport(KRT_MULTI_STORE_NUMBER_INFO, m_storeNumber);
}

void ConfigurationManager::sendSerialModelNumbersToSlave()
{
    sendSerialModelNumbersViaCanbus();
    sendStoreNumberViaCanbus();
}

void ConfigurationManager::sendFirmwareVersionViaCanbus()
{
    if (m_firmwareVersionSent)
        return; // once per start
    m_firmwareVersionSent = true;
    sendReport(KRT_MULTI_UI_FW_INFO, softwarePartNumber());
}

// The identity values are sent when the other display appears; its disappearance needs no action.
void ConfigurationManager::slaveUiFoundChanged(bool found)
{
    if (found && m_iAmMaster && (m_cabinet.hasMirrorDisplay || m_cabinet.hasSecondaryDisplay))
        sendSerialModelNumbersToSlave();
}

// The opposite direction: a display that is not the master reports its own program version to the
// master.
void ConfigurationManager::masterUiWasFound()
{
    if (!m_iAmMaster)
        sendFirmwareVersionViaCanbus();
}

// Changes that arrive together (serial and model read from one file, both
// reader versions) leave as one report.
void ConfigurationManager::scheduleFwInfo()
{
    if (m_fwInfoPending)
        return;
    // Set until the queued call runs, so three changes within one pass of the event loop give one
    // report with the values of that later moment. The flag is cleared before sending, so a change
    // during the send can queue another.
    m_fwInfoPending = true;
    QMetaObject::invokeMethod(this, [this]() {
        m_fwInfoPending = false;
        sendFwInfoToSlaves();
    }, Qt::QueuedConnection);
}

void ConfigurationManager::scheduleSerialModel()
{
    if (m_serialModelPending)
        return;
    // Works like scheduleFwInfo: a file that sets both numbers causes one report that holds the
    // two new values.
    m_serialModelPending = true;
    QMetaObject::invokeMethod(this, [this]() {
        m_serialModelPending = false;
        sendSerialModelNumbersViaCanbus();
    }, Qt::QueuedConnection);
}

void ConfigurationManager::makeReportingConnections()
{
    // A display that is not the master, or has no second display, connects nothing, so its setters
    // cause no reports.
    if (!m_iAmMaster || !(m_cabinet.hasMirrorDisplay || m_cabinet.hasSecondaryDisplay))
        return;
    connect(this, &ConfigurationManager::readerFirmwareVersion1Changed, this, &ConfigurationManager::scheduleFwInfo);
    connect(this, &ConfigurationManager::readerFirmwareVersion2Changed, this, &ConfigurationManager::scheduleFwInfo);
    connect(this, &ConfigurationManager::iotSoftwareVersionChanged, this, &ConfigurationManager::scheduleFwInfo);
    connect(this, &ConfigurationManager::serialNumberChanged, this, &ConfigurationManager::scheduleSerialModel);
    connect(this, &ConfigurationManager::modelNumberChanged, this, &ConfigurationManager::scheduleSerialModel);
    // Queued but not merged: each change of the store number sends a report of its own, with the
    // number held when the queued call runs.
    connect(this, &ConfigurationManager::storeNumberChanged, this,
            [this](const QString &, const QString &) { sendStoreNumberViaCanbus(); }, Qt::QueuedConnection);
}
