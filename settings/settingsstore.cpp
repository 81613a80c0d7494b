/*
 * Describes the settings in tables: a default for each name, computed from the cabinet profile,
 * and the form and limits of each key that has a file form. convertFileValue() turns text into a
 * checked value and fileText() turns a value into text; admitValue() chains the two, so typed
 * values and file text pass the same checks. The tables are built on first use and stay constant,
 * so pointers into them remain valid. Some names, such as passwdL2, have a default but no file
 * form.
 */
#include "settingsstore.h"
#include "configurationmanager.h"
#include "passcode.h"

#include <QColor>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <functional>

namespace KrtSettings {

namespace {
// Wildcard for a passcode row. It has to stay outside the real customer ids, which start at 0.
constexpr int kCustomerAny = -1;
constexpr int kCustomerZor = 3;   // CUSTOMER_ID_ZOR
constexpr int kCustomerTumex = 2; // CUSTOMER_ID_TUMEX
constexpr int kCustomerQeb = 1;   // CUSTOMER_ID_Qeb

// Built-in passcodes of the build, by customer and level. Service staff use
// them; a site changes them here (first matching row wins).
struct PasscodeRow
{
    int customer;
    int level;
    const char *code;
};
// A customer's own row must stand above the kCustomerAny row of the same level, otherwise the
// general row would be found first and the special one never reached.
const PasscodeRow kPasscodes[] = {
    {kCustomerQeb, LevelManager, "4618"},
    {kCustomerAny, LevelManager, "9273"},
    {kCustomerAny, LevelService2, "602814"},
    {kCustomerAny, LevelService3, "085262"},
    {kCustomerAny, LevelService4, "720584"},
    {kCustomerZor, LevelZorAccess, "954216"},
    {kCustomerZor, LevelZorVesk, "861579"},
};

// Yields the digest, the form that entries are compared in. Hashing an empty text would still give
// a well-formed digest, so a level without a code takes noPasscode() instead.
QVariant passcodeDefault(const CabinetProfile &c, int level)
{
    const QString code = defaultPasscode(c.customerId, level);
    return code.isEmpty() ? noPasscode() : KrtPasscode::digest(code);
}

using Rule = std::function<QVariant(const CabinetProfile &)>;
// The rule runs at every query, so a default follows the profile passed in and is not frozen when
// the table is built.
struct DefaultRow
{
    const char *name;
    Rule value;
};
// Wraps a constant as a rule: the lambda holds its own copy of the value and ignores the cabinet.
Rule fixed(const QVariant &v)
{
    return [v](const CabinetProfile &) { return v; };
}
const QString kUnknownVersion = QStringLiteral("?.?.?");

// Builds the table once, on the first call. The rows copy kUnknownVersion, which is set up during
// static initialisation, so this must not be called from a static initialiser in another source
// file.
const QVector<DefaultRow> &defaults()
{
    static const QVector<DefaultRow> rows = {
        {"serialNumber", fixed(QString())},
        {"modelNumber", fixed(QString())},
        {"storeNumber", fixed(QStringLiteral("N.A."))},
        {"uuidNumber", fixed(QString())},
        {"theOtherUiFwVersion", fixed(QString())},
        {"ioBoardFirmwareVersion0", fixed(kUnknownVersion)},
        {"ioBoardFirmwareVersion1", fixed(kUnknownVersion)},
        {"ioBoardFirmwareVersion2", fixed(kUnknownVersion)},
        {"ioBoardFirmwareVersion3", fixed(kUnknownVersion)},
        {"ioBoardFirmwareVersion4", fixed(kUnknownVersion)},
        {"readerFirmwareVersion1", fixed(QStringLiteral("0.0.0"))},
        {"readerFirmwareVersion2", fixed(QStringLiteral("0.0.0"))},
        {"cabinetConfiguration", fixed(-1)},
        {"iotSoftwareVersion", fixed(kUnknownVersion)},
        {"iotSdkVersion", fixed(kUnknownVersion)},
        {"productsEditEnabled", fixed(false)},
        {"iotType", [](const CabinetProfile &c) {
             // Both results have to be listed in cloudRoutes(), or the default itself would be
             // refused by textAccepted().
             return QVariant(c.customerId == kCustomerZor ? QStringLiteral("ZOR_VESK") : QStringLiteral("ZOR_DRSAWS"));
         }},
        {"iotConnected", fixed(false)},
        {"screenOrientation", fixed(0)},
        {"useFirstEnabled", fixed(true)},
        {"tempUnit", fixed(0)},
        {"splitViewEnabled", fixed(false)},
        {"groupDotsEnabled", fixed(true)},
        {"prodNameLength", fixed(8)},
        {"usbPath", fixed(QStringLiteral("/media/"))},
        {"localPath", fixed(QStringLiteral("/root/fwupdate/"))},
        {"labelFontSize", fixed(24)},
        {"individualDPEnabled", [](const CabinetProfile &c) {
             // Both conditions are needed: customer 3 without a secondary display gets false, as
             // does any other customer with one.
             return QVariant(c.customerId == kCustomerZor && c.hasSecondaryDisplay);
         }},
        {"passwdL1", [](const CabinetProfile &c) { return passcodeDefault(c, LevelManager); }},
        {"passwdL2", [](const CabinetProfile &c) { return passcodeDefault(c, LevelService2); }},
        {"passwdL3", [](const CabinetProfile &c) { return passcodeDefault(c, LevelService3); }},
        {"passwdL4", [](const CabinetProfile &c) { return passcodeDefault(c, LevelService4); }},
        {"passwdZorAccess", [](const CabinetProfile &c) { return passcodeDefault(c, LevelZorAccess); }},
        {"passwdZorVesk", [](const CabinetProfile &c) { return passcodeDefault(c, LevelZorVesk); }},
        {"languageId", fixed(QStringLiteral("eng_USA"))},
        {"demoModeFlag", fixed(false)},
        {"timeFormatAMPM", fixed(true)},
        {"dstEnabled", fixed(true)},
        {"ntpOn", fixed(true)},
        {"timeZoneIndex", fixed(0)},
        {"cabinetIndex", fixed(0)},
        {"cabinetNameIndex", fixed(0)},
        {"productsHashCode", fixed(QString())},
        {"productsHashCodeTs", fixed(QString())},
        {"importedMenu", fixed(QString())},
        {"soundLevel", fixed(100)},
        {"powerSource", [](const CabinetProfile &c) { return QVariant(c.powerSource > 0 ? c.powerSource : 240); }},
        {"menuBarColor", fixed(QStringLiteral("#003673"))},
        {"performanceDataInterval", fixed(0)},
        {"firmwareVersion", fixed(QString())},
        {"productDiscardFlash", fixed(false)},
        {"usedLanguages", fixed(7u)},
        {"ecoShelfHeatMode", fixed(0)},
        {"ecoShelfHeatTemp", fixed(125)},
        {"ecoActivateMode", [](const CabinetProfile &c) { return QVariant(c.customerId == kCustomerTumex ? 1 : 0); }},
        {"ecoActivateTimeout", fixed(60)},
        {"screenCleanActive", fixed(0)},
        {"screenCleanTimeout", fixed(30)},
        {"timerColorStatus", [](const CabinetProfile &c) {
             // For customer 2 the profile's timerDecrementEnable is ignored here and in the next
             // row, with opposite results: false for the colours, true for the zone options. Other
             // customers get the profile's flag in both.
             return QVariant(c.customerId == kCustomerTumex ? false : c.timerDecrementEnable);
         }},
        {"advancedZoneOptionsEnable", [](const CabinetProfile &c) {
             return QVariant(c.customerId == kCustomerTumex ? true : c.timerDecrementEnable);
         }},
        {"networkSettingsUpdated", fixed(false)},
        {"panMessagesEnable", fixed(true)},
        // network part
        {"staticIPEnabled", fixed(true)},
        {"networkMode", fixed(1)},
        {"ipAddress", fixed(QString())},
        {"netmask", fixed(QString())},
        {"gateway", fixed(QString())},
        {"wifiStaticIp", fixed(false)},
        {"wifiIpAddr", fixed(QString())},
        {"wifiNetmask", fixed(QString())},
        {"wifiGateway", fixed(QString())},
        {"macAddress", fixed(QString())},
        {"wifiEnabled", fixed(true)},
        {"ethEnabled", fixed(false)},
        {"wifiSSID", fixed(QString())},
        {"wifiPassword", fixed(QString())},
        {"wifiSSIDRestore", fixed(QString())},
        {"wifiPasswordRestore", fixed(QString())},
        {"wifiIdentity", fixed(QString())},
        {"wpaEnabled", fixed(false)},
        {"wifiScanString", fixed(QStringLiteral("No networks detected"))},
    };
    return rows;
}

// Text checks of particular keys (beyond length and line breaks).
bool textAccepted(const QString &key, const QString &v)
{
    static const QStringList addressKeys = {QStringLiteral("ipAddress"), QStringLiteral("netmask"),
                                            QStringLiteral("gateway"), QStringLiteral("wifiIpAddr"),
                                            QStringLiteral("wifiNetmask"), QStringLiteral("wifiGateway")};
    if (addressKeys.contains(key)) {
        // Empty stands for an address not set, which is also the default of these keys.
        if (v.isEmpty())
            return true;
        QHostAddress a;
        // QHostAddress parses IPv6 too, and a short one such as ::1 would pass the length limit of
        // 15, so the protocol is tested as well.
        return a.setAddress(v) && a.protocol() == QAbstractSocket::IPv4Protocol;
    }
    // Takes only the digest form, so a plain code or an empty text is refused.
    if (key == QLatin1String("passwdL1"))
        return KrtPasscode::isDigest(v);
    if (key == QLatin1String("menuBarColor"))
        return QColor::isValidColor(v);
    // Only listed ids pass, compared with case: "spa" is accepted, "SPA" is not.
    if (key == QLatin1String("languageId"))
        return languageIds().contains(v);
    if (key == QLatin1String("iotType"))
        return cloudRoutes().contains(v);
    if (key == QLatin1String("macAddress")) {
        // Six pairs and five colons make 17 characters, the length limit of the key's row. Dashes
        // as separators are refused.
        static const QRegularExpression mac(QStringLiteral("^([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}$"));
        return v.isEmpty() || mac.match(v).hasMatch();
    }
    // Keys without a rule of their own need only the general checks of convertFileValue().
    return true;
}
} // namespace

const QVector<FileKey> &fileKeys()
{
    static const QVector<FileKey> keys = {
        {"ioBoardFirmwareVersion0", Form::Text, 0, 0, 32},
        {"ioBoardFirmwareVersion1", Form::Text, 0, 0, 32},
        {"ioBoardFirmwareVersion2", Form::Text, 0, 0, 32},
        {"ioBoardFirmwareVersion3", Form::Text, 0, 0, 32},
        {"ioBoardFirmwareVersion4", Form::Text, 0, 0, 32},
        // -1 (none) and the personality's configuration, 0 to 10.
        {"cabinetConfiguration", Form::Int, -1, 10},
        {"screenOrientation", Form::Int, 0, 3},
        {"useFirstEnabled", Form::Switch},
        {"splitViewEnabled", Form::Switch},
        {"groupDotsEnabled", Form::Switch},
        {"prodNameLength", Form::Int, 1, 64},
        {"usbPath", Form::Text},
        {"localPath", Form::Text},
        {"labelFontSize", Form::Int, 0, 255},
        {"individualDPEnabled", Form::Switch},
        {"passwdL1", Form::Text, 0, 0, 32},
        {"languageId", Form::Text, 0, 0, 16},
        {"demoModeFlag", Form::Switch},
        {"staticIPEnabled", Form::Switch},
        {"tempUnit", Form::Int, 0, 1},
        {"ipAddress", Form::Text, 0, 0, 15},
        {"netmask", Form::Text, 0, 0, 15},
        {"gateway", Form::Text, 0, 0, 15},
        {"wifiStaticIp", Form::Switch},
        {"wifiIpAddr", Form::Text, 0, 0, 15},
        {"wifiNetmask", Form::Text, 0, 0, 15},
        {"wifiGateway", Form::Text, 0, 0, 15},
        {"macAddress", Form::Text, 0, 0, 17},
        {"wifiEnabled", Form::Switch},
        {"ethEnabled", Form::Switch},
        {"timeFormatAMPM", Form::Switch},
        {"dstEnabled", Form::Switch},
        {"ntpOn", Form::Switch},
        {"timeZoneIndex", Form::Int, 0, 33},
        {"networkMode", Form::Int, 0, 1},
        {"wifiSSID", Form::Text, 0, 0, 64},
        {"wifiPassword", Form::Text, 0, 0, 128},
        {"wifiSSIDRestore", Form::Text, 0, 0, 64},
        {"wifiPasswordRestore", Form::Text, 0, 0, 128},
        {"wifiIdentity", Form::Text, 0, 0, 128},
        {"wpaEnabled", Form::Switch},
        {"storeNumber", Form::Text, 0, 0, 64},
        {"productsHashCode", Form::Text, 0, 0, 64},
        {"soundLevel", Form::Int, 0, 100},
        {"powerSource", Form::Int, 0, 65535},
        {"cabinetIndex", Form::Int, 0, 9},
        {"cabinetNameIndex", Form::Int, 0, 1},
        {"menuBarColor", Form::Text, 0, 0, 32},
        {"productsHashCodeTs", Form::Text, 0, 0, 20},
        {"importedMenu", Form::Text},
        {"performanceDataInterval", Form::Int, 0, 86400},
        {"firmwareVersion", Form::Text, 0, 0, 64},
        {"iotType", Form::Text, 0, 0, 16},
        {"productDiscardFlash", Form::Switch},
        {"usedLanguages", Form::UInt, 0, 0x7fff},
        {"ecoShelfHeatMode", Form::Int, 0, 16},
        {"ecoShelfHeatTemp", Form::Int, 0, 500},
        {"ecoActivateMode", Form::Int, 0, 16},
        // minutes: the screens offer 5 to 240; a day at most
        {"ecoActivateTimeout", Form::Int, 0, 1440},
        {"screenCleanActive", Form::Int, 0, 16},
        {"screenCleanTimeout", Form::Int, 0, 1440},
        {"timerColorStatus", Form::Switch},
        {"advancedZoneOptionsEnable", Form::Switch},
        {"panMessagesEnable", Form::Switch},
    };
    return keys;
}

// Exact, case-sensitive search through the table. The result points into the static table, so the
// caller must not delete it; null means that the key has no file form.
const FileKey *findFileKey(const QString &key)
{
    for (const FileKey &k : fileKeys()) {
        if (key == QLatin1String(k.key))
            return &k;
    }
    return nullptr;
}

// The same look-up through a hash, for names at hand as C strings.
const FileKey *findFileKey(const char *key)
{
    static const QHash<QByteArray, const FileKey *> byName = [] {
        QHash<QByteArray, const FileKey *> h;
        // Keys must be unique: for a key listed twice, the hash would keep the last row while the
        // linear search returns the first.
        for (const FileKey &k : fileKeys())
            h.insert(QByteArray(k.key), &k);
        return h;
    }();
    // fromRawData() wraps the characters without copying them, which suits a key needed only
    // during the look-up. The text must end with a NUL, since its length is measured here.
    return byName.value(QByteArray::fromRawData(key, int(qstrlen(key))), nullptr);
}

// The values accepted for iotType. A new route must fit the 16 characters allowed by that key's
// row.
const QStringList &cloudRoutes()
{
    static const QStringList r = {QStringLiteral("ZOR_VESK"), QStringLiteral("ZOR_DRSAWS"), QStringLiteral("HV_DRSAWS")};
    return r;
}

// Sends the value through its file text, so whatever is admitted can also be read back. For
// soundLevel, 150 becomes "150" and fails the range 0..100. The converted value is dropped: the
// caller learns only the verdict and, on refusal, the reason.
bool admitValue(const FileKey &k, const QVariant &value, QString *why)
{
    QVariant typed;
    return convertFileValue(k, fileText(k, value), &typed, why);
}

// Writes `out` only on success and `why` only on refusal, so a caller's earlier value survives a
// bad text. Neither pointer is tested for null.
bool convertFileValue(const FileKey &k, const QString &text, QVariant *out, QString *why)
{
    bool ok = false;
    switch (k.form) {
    case Form::Switch: {
        // A switch is never refused: empty, "0" and "false" in any case mean off, and any other
        // text, such as "1" or "on", means on.
        const QString t = text.trimmed();
        *out = !(t.isEmpty() || t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
        return true;
    }
    case Form::Int: {
        // Parsed as 64 bits so that 3000000000, too large for an int, is reported as out of range
        // and not as no number. The narrowing below relies on the table's limits fitting an int.
        const qint64 v = text.trimmed().toLongLong(&ok);
        if (!ok) {
            *why = QStringLiteral("not a number");
            return false;
        }
        if (v < k.min || v > k.max) {
            *why = QStringLiteral("out of range %1..%2").arg(k.min).arg(k.max);
            return false;
        }
        *out = int(v);
        return true;
    }
    case Form::UInt: {
        const qulonglong v = text.trimmed().toULongLong(&ok);
        if (!ok) {
            *why = QStringLiteral("not a number");
            return false;
        }
        // The limits are signed. A number above the signed 64-bit maximum turns negative in the
        // cast and then fails the minimum of 0.
        if (qint64(v) < k.min || qint64(v) > k.max) {
            *why = QStringLiteral("out of range %1..%2").arg(k.min).arg(k.max);
            return false;
        }
        *out = uint(v);
        return true;
    }
    case Form::Text: {
        // A row with length 0, such as usbPath, is limited to 256. The length counts UTF-16 units,
        // so a character outside the basic plane takes two.
        const int maxLen = k.maxLength > 0 ? k.maxLength : 256;
        if (text.size() > maxLen) {
            *why = QStringLiteral("longer than %1 characters").arg(maxLen);
            return false;
        }
        for (const QChar c : text) {
            // Covers CR, LF, tab and NUL, so an accepted text always stays on a single line.
            if (c.category() == QChar::Other_Control) {
                *why = QStringLiteral("holds a control character");
                return false;
            }
        }
        // The check by key comes last, on a text already known to be short and free of control
        // characters.
        if (!textAccepted(QLatin1String(k.key), text)) {
            *why = QStringLiteral("not an accepted value");
            return false;
        }
        *out = text;
        // Text is kept exactly as given; unlike numbers and switches it is not trimmed, so blanks
        // at the ends of an SSID or a password survive.
        return true;
    }
    }
    // Reached only for a form outside the cases above; `why` is then left untouched.
    return false;
}

// The counterpart of convertFileValue(), without any check: limits are applied only when the text
// is converted back. A switch is written as "1" or "0", both of which that function reads back
// unchanged.
QString fileText(const FileKey &k, const QVariant &value)
{
    switch (k.form) {
    case Form::Switch:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Form::Int:
        return QString::number(value.toInt());
    case Form::UInt:
        return QString::number(value.toUInt());
    case Form::Text:
        return value.toString();
    }
    return {};
}

// The ids accepted for languageId. They include the three that ConfigurationTag::languageIdText()
// can return, so a language taken from an imported record passes the check.
const QStringList &languageIds()
{
    static const QStringList ids = {
        QStringLiteral("eng_USA"), QStringLiteral("spa"), QStringLiteral("fra"), QStringLiteral("spa_mx"),
        QStringLiteral("fra_ca"), QStringLiteral("deu"), QStringLiteral("ita"), QStringLiteral("nld"),
        QStringLiteral("pol"), QStringLiteral("por"), QStringLiteral("rus"), QStringLiteral("ara"),
        QStringLiteral("kor"), QStringLiteral("zh_cn"), QStringLiteral("jpn")};
    return ids;
}

// Returns the plain code, not its digest, or an empty string when no row fits. For LevelManager,
// customer 1 stops at its own row, while customer 0 passes it and takes the general one;
// LevelZorAccess and LevelZorVesk give a code to customer 3 alone.
QString defaultPasscode(int customerId, int level)
{
    for (const PasscodeRow &r : kPasscodes) {
        if (r.level == level && (r.customer == kCustomerAny || r.customer == customerId))
            return QString::fromLatin1(r.code);
    }
    return {};
}

// Computes the default for this cabinet at each call; an unknown name gives an invalid QVariant.
// For powerSource, a profile value of 208 is returned as it is, while 0 or a negative one gives
// 240.
QVariant defaultValue(const char *name, const CabinetProfile &cabinet)
{
    for (const DefaultRow &r : defaults()) {
        if (qstrcmp(r.name, name) == 0)
            return r.value(cabinet);
    }
    return {};
}

// Lists the names in table order, including those that findFileKey() does not know, so a caller
// must expect null when looking them up there.
QStringList defaultedSettings()
{
    QStringList names;
    for (const DefaultRow &r : defaults())
        names << QString::fromLatin1(r.name);
    return names;
}

} // namespace KrtSettings
