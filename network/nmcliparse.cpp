/*
 * Turns the text nmcli prints into a JSON scan list, the names of active connections and a
 * connection's address settings. The functions that take raw bytes cut them at newlines and pass
 * each line, or the part behind its first colon, through terseFields, which undoes nmcli's
 * backslash escapes; DHCP options are picked out by pattern instead. Nothing here runs a process
 * or keeps results between calls, and a line that does not fit is skipped without an error.
 */
#include "nmcliparse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace NmcliParse {

// Walks the characters instead of using split(), because an escaped colon must not end a field:
// "a\:b:c" gives "a:b" and "c". An empty line gives one empty field, so callers have to check the
// count or the content.
QStringList terseFields(const QString &line, QChar escapedColon)
{
    QStringList fields;
    QString cur;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // A backslash that ends the line has nothing to escape and is kept as it is by the last
        // branch.
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            const QChar n = line.at(++i);
            cur += n == QLatin1Char(':') ? escapedColon : n;
        } else if (c == QLatin1Char(':')) {
            fields << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    fields << cur;
    return fields;
}

QString scanList(const QByteArray &out)
{
    QJsonArray list;
    int count = 0;
    for (const QString &line : QString::fromUtf8(out).split(QLatin1Char('\n'))) {
        const QStringList f = terseFields(line, QLatin1Char('.'));
        // The colons of the address arrive escaped and were read as dots, so they are put back
        // here. A blank line has an empty first field and is dropped by the next test.
        const QString bssid = f.value(0).replace(QLatin1Char('.'), QLatin1Char(':'));
        if (bssid.isEmpty())
            continue;
        const QString ssid = f.value(1);
        const QString signal = f.value(2);
        QString freqText = f.value(3);
        freqText.remove(QLatin1String(" MHz"));
        // MHz to GHz with at most six significant digits and no trailing zeros: "2437 MHz" gives
        // "2.437", "5180 MHz" gives "5.18". Text that is no number gives "0".
        const QString freq = QString::number(freqText.toInt() / 1000.0, 'g', 6);
        QJsonObject o{{QStringLiteral("cell"), count},
                      {QStringLiteral("macAddr"), bssid},
                      {QStringLiteral("ssid"), ssid},
                      {QStringLiteral("signalLevel"), signal + QStringLiteral("/100")},
                      {QStringLiteral("freq"), freq},
                      {QStringLiteral("chan"), f.value(4)},
                      {QStringLiteral("inUse"), f.value(5).contains(QLatin1Char('*')) ? QStringLiteral("y")
                                                                                        : QStringLiteral("n")}};
        // Looks for an entry with the same network name, since several access points can share
        // one. Entries with an empty name count as the same network too.
        int at = -1;
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).toObject().value(QStringLiteral("ssid")).toString() == ssid) {
                at = i;
                break;
            }
        }
        if (at < 0) {
            list.append(o);
            ++count;
        } else {
            const QString old = list.at(at).toObject().value(QStringLiteral("signalLevel")).toString();
            // The stored level reads like "72/100", so only the part before the slash is compared.
            // At equal strength the earlier entry stays.
            if (signal.toInt() > old.section(QLatin1Char('/'), 0, 0).toInt())
                list.replace(at, o); // the strongest access point of a name, in the first one's place
        }
    }
    if (count == 0)
        return QStringLiteral("false");
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
}

ActiveConnections activeConnections(const QByteArray &out)
{
    ActiveConnections a;
    for (const QString &line : QString::fromUtf8(out).split(QLatin1Char('\n'))) {
        const QStringList f = terseFields(line);
        // Blank lines yield a single field and end here, which makes f.at(1) valid below. If
        // several devices share a prefix, the last line wins.
        if (f.size() < 2)
            continue;
        if (f.at(1).startsWith(QLatin1String("wlan"))) {
            a.wifiName = f.at(0);
            a.wifiDevice = f.at(1);
            a.wifiFound = true;
        } else if (f.at(1).startsWith(QLatin1String("eth"))) {
            a.ethName = f.at(0);
            a.ethDevice = f.at(1);
            a.ethFound = true;
        }
    }
    return a;
}

namespace {
// Everything after the first ":" of a "field:value" line, unescaped.
QString lineValue(const QString &line)
{
    const int c = line.indexOf(QLatin1Char(':'));
    if (c < 0)
        return QString();
    // The value may itself hold unescaped colons, so the fields are joined again and nothing after
    // the first colon is lost.
    return terseFields(line.mid(c + 1)).join(QLatin1Char(':'));
}

QString option(const QString &line, const char *name)
{
    static const QString form = QStringLiteral("%1 = (.+)");
    const QRegularExpression re(form.arg(QLatin1String(name)));
    const QRegularExpressionMatch m = re.match(line);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

quint32 ipv4(const QString &text, bool *ok)
{
    const QStringList b = text.split(QLatin1Char('.'));
    *ok = b.size() == 4;
    quint32 v = 0;
    for (const QString &part : b) {
        bool num = false;
        const uint x = part.toUInt(&num);
        if (!num || x > 255)
            *ok = false;
        v = (v << 8) | (x & 0xff);
    }
    return v;
}

QString dotted(quint32 v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v >> 24).arg((v >> 16) & 0xff).arg((v >> 8) & 0xff).arg(v & 0xff);
}
} // namespace

bool addressBlock(const QString &value, QString *address, QString *netmask, QString *broadcast)
{
    const QString first = value.section(QLatin1Char(','), 0, 0).trimmed(); // several: the first
    const int slash = first.indexOf(QLatin1Char('/'));
    bool okAddr = false;
    const quint32 a = ipv4(first.left(slash), &okAddr);
    bool okPrefix = false;
    const int prefix = first.mid(slash + 1).toInt(&okPrefix);
    if (slash < 0 || !okAddr || !okPrefix || prefix < 0 || prefix > 32)
        return false; // NetworkManager writes no such block
    // Shifting a 32-bit value by 32 is undefined in C++, so prefix 0 gets its mask directly.
    const quint32 mask = prefix == 0 ? 0u : ~quint32(0) << (32 - prefix);
    *address = first.left(slash);
    *netmask = dotted(mask);
    *broadcast = dotted(a | ~mask);
    return true;
}

ConnectionData connectionData(const QByteArray &out, bool dhcpOnly)
{
    ConnectionData d;
    const QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'));
    if (!dhcpOnly) {
        // The mode is settled in a pass of its own, because it decides which lines the second pass
        // reads, wherever ipv4.method stands in the output.
        for (const QString &l : lines) {
            if (l.startsWith(QLatin1String("ipv4.method:")) && lineValue(l) == QLatin1String("manual"))
                d.staticMode = true;
        }
    }
    for (const QString &l : lines) {
        if (l.startsWith(QLatin1String("GENERAL.DEVICES:")))
            continue;
        if (dhcpOnly ? l.contains(QLatin1String("GENERAL.NAME")) : l.startsWith(QLatin1String("GENERAL.NAME:"))) {
            if (!lineValue(l).isEmpty())
                d.name = lineValue(l);
        } else if (!d.staticMode) {
            // The colon in these tests ties them to the start of the option name, so a line such
            // as "requested_routers = 1" is not taken for the router.
            if (l.contains(QLatin1String(":subnet_mask")))
                d.netmask = option(l, "subnet_mask");
            else if (l.contains(QLatin1String(":routers")))
                d.gateway = option(l, "routers");
            else if (l.contains(QLatin1String(":broadcast_address")))
                d.broadcast = option(l, "broadcast_address");
            else if (l.contains(QLatin1String(":ip_address")))
                d.address = option(l, "ip_address");
        } else if (l.contains(QLatin1String("ipv4.gateway"))) {
            d.gateway = lineValue(l);
        } else if (l.contains(QLatin1String("ipv4.addresses"))) {
            QString a, m, b;
            // A value that is no address block leaves address, netmask and broadcast empty.
            if (addressBlock(lineValue(l), &a, &m, &b)) {
                d.address = a;
                d.netmask = m;
                d.broadcast = b;
            }
        }
    }
    return d;
}

} // namespace NmcliParse
