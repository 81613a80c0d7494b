#include "ifupdownconfig.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QStringList>

namespace KrtIfupdown {

namespace {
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

QByteArray lines(const QStringList &l) { return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(); }
} // namespace

QByteArray pskHex(const QString &passphrase, const QString &ssid)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha1, passphrase.toUtf8(), ssid.toUtf8(), 4096, 32)
        .toHex();
}

QByteArray supplicantConfig(const WifiCredentials &c, QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (c.ssid.isEmpty())
        return refuse(QStringLiteral("no SSID"));
    const QString ssid = QStringLiteral("  ssid=") + QString::fromLatin1(c.ssid.toUtf8().toHex());
    if (c.wpaEnabled) {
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
    if (isHexKey(c.password))
        psk = c.password.toLatin1().toLower();
    else if (isPassphrase(c.password))
        psk = pskHex(c.password, c.ssid);
    else
        return refuse(QStringLiteral("passphrase must be 8 to 63 printable ASCII characters or 64 hex digits"));
    return lines(head << QStringLiteral("  psk=") + QString::fromLatin1(psk)
                      << QStringLiteral("  proto=%3").arg(QStringLiteral("RSN"))
                      << QStringLiteral("  key_mgmt=%4").arg(QStringLiteral("WPA-PSK")) << QStringLiteral("}"));
}

namespace {
int signalNumber(const QString &s)
{
    const int slash = s.indexOf(QLatin1Char('/'));
    return slash < 0 ? 0 : s.left(slash).toInt();
}
} // namespace

QString parseIwlistScan(const QByteArray &output)
{
    static const QRegularExpression cellRe(
        QStringLiteral("Cell (\\d{2}) - Address: (\\w{2}:\\w{2}:\\w{2}:\\w{2}:\\w{2}:\\w{2})"));
    static const QRegularExpression essidRe(QStringLiteral("ESSID:\"([\\w+\\s\\S]+)\""));
    static const QRegularExpression freqRe(QStringLiteral("Frequency:(\\d+\\.\\d+) GHz.*Channel (\\d+)"));
    static const QRegularExpression levelRe(QStringLiteral("Signal level=(\\-+\\d+|\\d+\\/\\d+)"));
    static const QRegularExpression fractionRe(QStringLiteral("^\\d+\\/\\d+$"));

    QString text = QString::fromUtf8(output) + QStringLiteral("}\n");
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch m = cellRe.match(text, from);
        if (!m.hasMatch())
            break;
        const int at = m.capturedStart();
        text.insert(at, QStringLiteral("}\n{\n"));
        from = at + 4 + 2;
    }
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
        if (!lm.hasMatch())
            continue;
        QString level = lm.captured(1);
        if (!fractionRe.match(level).hasMatch()) {
            const int dbm = level.toInt();
            const int pct = dbm > -50 ? 100 : dbm < -95 ? 0 : 2 * (dbm + 100);
            level = QString::number(pct) + QStringLiteral("/100");
        }
        if (ssid.isEmpty())
            ssid = QStringLiteral("--hidden--");
        const QJsonObject entry{{QStringLiteral("cell"), cell},       {QStringLiteral("macAddr"), mac},
                                {QStringLiteral("ssid"), ssid},       {QStringLiteral("signalLevel"), level},
                                {QStringLiteral("freq"), freq},       {QStringLiteral("chan"), chan}};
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
    if (list.isEmpty())
        return QStringLiteral("false");
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
}

} // namespace KrtIfupdown
