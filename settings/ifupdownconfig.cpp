/*
 * Turns network settings into the text of wpa_supplicant and ifupdown configuration files, and
 * reads back what the system's network tools leave behind. The builders check their input first
 * and return an empty byte array with an optional reason when they refuse it, so a caller has to
 * test for empty before passing the text to writeWithBackup(). The parsers work on plain text and
 * report nothing found through a special value: the word false for a scan, 0 for a process id.
 * Apart from writeWithBackup(), the functions touch no files and keep no state between calls.
 */
#include "ifupdownconfig.h"

#include "krtsafefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QStringList>

namespace KrtIfupdown {

namespace {
// For values written between double quotes: a quote would end the value early, and a line break
// would start a new configuration line.
bool quotable(const QString &v)
{
    for (QChar c : v) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}

bool isHexKey(const QString &v)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return re.match(v).hasMatch();
}

// The WPA rule for passphrases: 8 to 63 characters from space to tilde. As all of them are ASCII,
// the character count equals the byte count.
bool isPassphrase(const QString &v)
{
    if (v.size() < 8 || v.size() > 63)
        return false;
    for (QChar c : v) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Ends the last line with a line feed too; an empty string in the list becomes a blank line.
QByteArray lines(const QStringList &l) { return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(); }
} // namespace

// The standard WPA derivation: PBKDF2 with the SSID as salt, 4096 rounds and 32 bytes, giving 64
// hex digits. The result holds for this SSID only, so renaming the network needs a new key.
QByteArray pskHex(const QString &passphrase, const QString &ssid)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha1, passphrase.toUtf8(), ssid.toUtf8(), 4096, 32)
        .toHex();
}

// Picks one of three network blocks: enterprise login if wpaEnabled is set, an open network if the
// password is empty, else a pre-shared key. The error text is written only on refusal, and error
// may be null.
QByteArray supplicantConfig(const WifiCredentials &c, QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (c.ssid.isEmpty())
        return refuse(QStringLiteral("no SSID"));
    // An ssid without quotes is read as hex by wpa_supplicant, so any name can be written without
    // escaping: "Ab" becomes 4162.
    const QString ssid = QStringLiteral("  ssid=") + QString::fromLatin1(c.ssid.toUtf8().toHex());
    if (c.wpaEnabled) {
        // Only this branch writes the password as typed; the pre-shared key branch writes hex
        // digits instead.
        if (!quotable(c.identity) || !quotable(c.password))
            return refuse(QStringLiteral("identity or password holds a quote, backslash or line break"));
        return lines({QStringLiteral("ctrl_interface=/var/run/wpa_supplicant"), QStringLiteral("ctrl_interface_group=0"),
                      QStringLiteral("update_config=1"), QStringLiteral("ap_scan=1"), QStringLiteral("network={"), ssid,
                      QStringLiteral("  scan_ssid=1"), QStringLiteral("  key_mgmt=WPA-EAP"),
                      QStringLiteral("  identity=\"%1\"").arg(c.identity),
                      QStringLiteral("  password=\"%1\"").arg(c.password), QStringLiteral("  eap=PEAP"),
                      QStringLiteral("  phase1=\"peaplabel=0\""), QStringLiteral("  phase2=\"auth=MSCHAPV2\""),
                      QStringLiteral("  proto=RSN"), QStringLiteral("}")});
    }
    // Common start of the open and the pre-shared key variants; both still have to add key_mgmt
    // and the closing brace.
    QStringList head{QStringLiteral("ctrl_interface=/var/run/wpa_supplicant"),
                     QStringLiteral("ctrl_interface_group=0"),
                     QStringLiteral("eapol_version=1"),
                     QStringLiteral("ap_scan=1"),
                     QStringLiteral("fast_reauth=1"),
                     QString(),
                     QStringLiteral("country=US"),
                     QString(),
                     QStringLiteral("network={"),
                     ssid,
                     QStringLiteral("  scan_ssid=1")};
    if (c.password.isEmpty())
        return lines(head << QStringLiteral("  key_mgmt=NONE") << QStringLiteral("}"));
    QByteArray psk;
    // Hex digits are taken as a finished key and only brought to lower case. There is no overlap
    // with passphrases, which end at 63 characters.
    if (isHexKey(c.password))
        psk = c.password.toLatin1().toLower();
    else if (isPassphrase(c.password))
        psk = pskHex(c.password, c.ssid);
    else
        return refuse(QStringLiteral("passphrase must be 8 to 63 printable ASCII characters or 64 hex digits"));
    // arg() fills the lowest-numbered marker present, whatever its number, so %3 and %4 give
    // proto=RSN and key_mgmt=WPA-PSK.
    return lines(head << QStringLiteral("  psk=") + QString::fromLatin1(psk)
                      << QStringLiteral("  proto=%3").arg(QStringLiteral("RSN"))
                      << QStringLiteral("  key_mgmt=%4").arg(QStringLiteral("WPA-PSK")) << QStringLiteral("}"));
}

namespace {
// Gives the part before the slash, so "70/100" yields 70; text without a slash yields 0.
int signalNumber(const QString &s)
{
    const int slash = s.indexOf(QLatin1Char('/'));
    return slash < 0 ? 0 : s.left(slash).toInt();
}
} // namespace

// Cuts the output into one block per cell by inserting braces before each cell header, then picks
// the fields out of every block. Networks are merged by SSID into an indented JSON array.
QString parseIwlistScan(const QByteArray &output)
{
    static const QRegularExpression cellRe(
        QStringLiteral("Cell (\\d{2}) - Address: (\\w{2}:\\w{2}:\\w{2}:\\w{2}:\\w{2}:\\w{2})"));
    static const QRegularExpression essidRe(QStringLiteral("ESSID:\"([\\w+\\s\\S]+)\""));
    static const QRegularExpression freqRe(QStringLiteral("Frequency:(\\d+\\.\\d+) GHz.*Channel (\\d+)"));
    static const QRegularExpression levelRe(QStringLiteral("Signal level=(\\-+\\d+|\\d+\\/\\d+)"));
    static const QRegularExpression fractionRe(QStringLiteral("^\\d+\\/\\d+$"));

    // Closes the last cell, which has no following header to do it.
    QString text = QString::fromUtf8(output) + QStringLiteral("}\n");
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch m = cellRe.match(text, from);
        if (!m.hasMatch())
            break;
        const int at = m.capturedStart();
        text.insert(at, QStringLiteral("}\n{\n"));
        // Skips the four inserted characters and two letters of "Cell". Without that, the same
        // header would match again and the loop would never end.
        from = at + 4 + 2;
    }
    // The brace inserted before the first cell closes nothing, so it is taken out again.
    const int firstClose = text.indexOf(QLatin1Char('}'));
    if (firstClose >= 0)
        text.remove(firstClose, 1);

    QJsonArray list;
    int cell = -1;
    for (const QString &part : text.split(QStringLiteral("{\n"))) {
        const QString block = part.trimmed();
        QString mac;
        const QRegularExpressionMatch cm = cellRe.match(block);
        if (cm.hasMatch()) {
            cell = cm.captured(1).toInt();
            mac = cm.captured(2);
        }
        const QRegularExpressionMatch em = essidRe.match(block);
        QString ssid = em.hasMatch() ? em.captured(1) : QString();
        const QRegularExpressionMatch fm = freqRe.match(block);
        const QString freq = fm.hasMatch() ? fm.captured(1) : QString();
        const QString chan = fm.hasMatch() ? fm.captured(2) : QString();
        const QRegularExpressionMatch lm = levelRe.match(block);
        // Drops blocks without a signal level, among them the text ahead of the first cell.
        if (!lm.hasMatch())
            continue;
        QString level = lm.captured(1);
        // Levels given as a fraction stay as they are; dBm values become a percentage. For example
        // -70 gives 2 * 30 = 60, anything above -50 gives 100 and anything below -95 gives 0.
        if (!fractionRe.match(level).hasMatch()) {
            const int dbm = level.toInt();
            const int pct = dbm > -50 ? 100 : dbm < -95 ? 0 : 2 * (dbm + 100);
            level = QString::number(pct) + QStringLiteral("/100");
        }
        // All networks without a readable name get this same text, so the merge below leaves one
        // entry for them.
        if (ssid.isEmpty())
            ssid = QStringLiteral("--hidden--");
        const QJsonObject entry{{QStringLiteral("cell"), cell},       {QStringLiteral("macAddr"), mac},
                                {QStringLiteral("ssid"), ssid},       {QStringLiteral("signalLevel"), level},
                                {QStringLiteral("freq"), freq},       {QStringLiteral("chan"), chan}};
        // One entry per SSID: a stronger cell replaces the whole entry, including address and
        // channel, but keeps its place in the list. On a tie the earlier cell stays.
        bool same = false;
        for (int i = 0; i < list.size(); ++i) {
            const QJsonObject old = list.at(i).toObject();
            if (old.value(QStringLiteral("ssid")).toString() != ssid)
                continue;
            same = true;
            if (signalNumber(level) > signalNumber(old.value(QStringLiteral("signalLevel")).toString()))
                list[i] = entry;
        }
        if (!same)
            list.append(entry);
    }
    // The word false instead of an empty array; callers have to expect both forms.
    if (list.isEmpty())
        return QStringLiteral("false");
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
}

bool isDottedQuad(const QString &text, bool allowEmpty)
{
    if (text.isEmpty())
        return allowEmpty;
    static const QRegularExpression re(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (m.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

namespace {
// A disabled interface keeps its stanza with every line commented out, so its settings remain
// readable in the file. With DHCP the addresses are not written at all.
QString stanza(const QString &iface, const InterfaceSettings &s)
{
    const QString prefix = s.enabled ? QString() : QStringLiteral("#");
    if (!s.staticIp)
        return QStringLiteral("%2auto %1 \n%2iface %1 inet dhcp\n").arg(iface, prefix);
    // ifupdown refuses a whole file over one option without a value, and
    // with it every interface: such a line is commented out on its own.
    auto option = [&prefix](const char *key, const QString &value) {
        // With an empty gateway only the gateway line gets the mark, while address and netmask
        // stay active.
        return QStringLiteral("%1    %2 %3 \n")
            .arg(value.isEmpty() ? QStringLiteral("#") : prefix, QLatin1String(key), value);
    };
    return QStringLiteral("%2auto %1 \n%2iface %1 inet static \n").arg(iface, prefix) + option("address", s.address)
        + option("netmask", s.netmask) + option("gateway", s.gateway);
}

// Empty fields pass because stanza() comments out their lines.
bool addressesOk(const InterfaceSettings &s)
{
    // Checked whether or not the lines are active: a commented line still
    // ends at the first line feed of its value.
    return isDottedQuad(s.address, true) && isDottedQuad(s.netmask, true) && isDottedQuad(s.gateway, true);
}
} // namespace

// Both interfaces are checked before any text is built, so there is no partial result. Good text
// is never empty, as it starts with the loopback stanza; an empty array therefore means refusal.
QByteArray interfacesText(const InterfaceSettings &eth, const InterfaceSettings &wlan, QString *error)
{
    for (const auto &[name, s] : {std::pair<const char *, const InterfaceSettings &>{"eth0", eth},
                                  std::pair<const char *, const InterfaceSettings &>{"wlan0", wlan}}) {
        if (!addressesOk(s)) {
            if (error)
                *error = QStringLiteral("%1: an address is no dotted quad").arg(QLatin1String(name));
            return QByteArray();
        }
    }
    return (QStringLiteral("auto lo\niface lo inet loopback\n\n") + stanza(QStringLiteral("eth0"), eth)
            + QLatin1Char('\n') + stanza(QStringLiteral("wlan0"), wlan))
        .toUtf8();
}

// The order protects the old content: path is replaced only after its copy has been written to
// .bak. If there is no old file, the backup step is skipped. The copy gets the same mode as the
// new file.
bool writeWithBackup(const QString &path, const QByteArray &text, int mode, QString *error)
{
    constexpr qint64 kMaxOld = 64 * 1024;
    if (QFile::exists(path)) {
        QByteArray old;
        if (!KrtSafeFile::readLimited(path, kMaxOld, &old, error)
            || !KrtSafeFile::writeAtomic(path + QStringLiteral(".bak"), old, error, mode))
            return false; // without its backup the old file stays as it is
    }
    return KrtSafeFile::writeAtomic(path, text, error, mode);
}

// Accepts one plain decimal number, with white space around it and anything after a zero byte
// ignored: "1234\n" gives 1234. Everything else gives 0, which callers must not use as a process
// id.
qint64 parsePidFile(const QByteArray &content)
{
    const int nul = content.indexOf('\0');
    const QByteArray t = (nul < 0 ? content : content.left(nul)).trimmed();
    // Ten digits at most, so the conversion to 64 bits below cannot overflow.
    if (t.isEmpty() || t.size() > 10)
        return 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return 0; // no sign: "-1" would name every process
    }
    const qint64 pid = t.toLongLong();
    // Process 1 is init and must never be taken for a service of ours.
    return pid > 1 ? pid : 0;
}

// A leading dash or dot is refused, so a name does not look like a command-line option. One
// character plus up to 14 more matches the Linux limit of 15.
bool isInterfaceName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,14}$"));
    return re.match(name).hasMatch();
}

bool declaresInterface(const QByteArray &interfacesText, const QString &iface)
{
    // ifupdown owns an interface that has a stanza or is brought up by it;
    // NetworkManager then leaves it alone. A commented line names nothing.
    static const QStringList keywords{QStringLiteral("auto"), QStringLiteral("mapping")};
    for (const QByteArray &raw : interfacesText.split('\n')) {
        // simplified() turns tabs and runs of spaces into single spaces, so indented and aligned
        // lines split the same way.
        const QStringList words = QString::fromUtf8(raw).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2 || words.first().startsWith(QLatin1Char('#')))
            continue;
        const QString &key = words.first();
        // An iface line names one interface, in its second word; the words after it are family and
        // method. The other keywords can list several, so "auto lo eth0" declares eth0 as well,
        // and "allow-hotplug wlan0" declares wlan0.
        if (key == QLatin1String("iface") ? words.at(1) == iface
                                          : (keywords.contains(key) || key.startsWith(QLatin1String("allow-")))
                                                && words.mid(1).contains(iface))
            return true;
    }
    return false;
}

} // namespace KrtIfupdown
