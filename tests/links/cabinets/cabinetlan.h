#pragma once
// Cabinets as real programs on a LAN of network namespaces: a hub namespace
// with a bridge, one namespace per cabinet (its end of a veth pair is
// "wlan0"), krtlfb in simulation in each, and a test's hand (the peer
// script) run inside any of them. Needs root; the namespaces go with the
// Network object.
#include "displaypair.h"
#include "etcCrc.h"

#include <QDataStream>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

namespace CabinetLan {

// A tag as a reader reports it: its CRC-16 over the lower 48 bits on top,
// the product code in bits 47-40 (101: a universal tag), the tray id below.
const int UniversalTag = 101;
inline quint64 tagUid(int product, quint32 tray)
{
    const quint64 low = (quint64(product) << 40) | tray;
    unsigned char bytes[6];
    for (int i = 0; i < 6; ++i)
        bytes[i] = uchar(low >> (8 * (5 - i)));
    return (quint64(etcCrc(bytes, 6)) << 48) | low;
}
const quint32 TagTray = 0x42, OtherTagTray = 0x17, ThirdTagTray = 0x23;
const quint64 TagUid = tagUid(UniversalTag, TagTray);
const quint64 OtherTagUid = tagUid(UniversalTag, OtherTagTray);
const quint64 ThirdTagUid = tagUid(UniversalTag, ThirdTagTray);
inline QString simPan(int bin, quint32 tray) { return QStringLiteral("-simPan=%1:%2:%3").arg(bin).arg(UniversalTag).arg(tray); }

inline QString ipTool()
{
    for (const char *p : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"})
        if (::access(p, X_OK) == 0)
            return QString::fromLatin1(p);
    return QString();
}

inline bool ip(const QStringList &args, bool quiet = false)
{
    QProcess p;
    p.start(ipTool(), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (!quiet)
            qWarning().noquote() << "ip" << args.join(' ') << "failed:" << p.readAllStandardError();
        return false;
    }
    return true;
}

// Debian's libfaketime, to run one cabinet on a clock of its own; empty: not installed.
inline QString fakeTimeLibrary()
{
    for (const char *p : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/arm-linux-gnueabihf/faketime/libfaketime.so.1"})
        if (::access(p, R_OK) == 0)
            return QString::fromLatin1(p);
    return QString();
}

// Why a LAN of namespaces cannot be made here; empty when it can.
inline QString lanMissing()
{
    if (::getuid() != 0)
        return QStringLiteral("needs root to make network namespaces (ip netns)");
    if (ipTool().isEmpty() || ::access("/usr/bin/python3", X_OK) != 0)
        return QStringLiteral("needs ip from iproute2 and /usr/bin/python3");
    return QString();
}

// The network: a hub namespace with the bridge, one namespace per cabinet.
class Network
{
public:
    explicit Network(int cabinets)
    {
        const QString tag = QStringLiteral("krtc%1").arg(::getpid());
        m_hub = tag + "h";
        for (int i = 0; i < cabinets; ++i)
            m_names << tag + QChar('a' + i);
    }
    ~Network()
    {
        for (const QString &n : m_names + QStringList{m_hub})
            ip({"netns", "del", n}, true);
    }
    bool make()
    {
        if (!ip({"netns", "add", m_hub}) || !ip({"-n", m_hub, "link", "add", "br0", "type", "bridge"})
            || !ip({"-n", m_hub, "link", "set", "br0", "up"}))
            return false;
        for (int i = 0; i < m_names.size(); ++i) {
            const QString n = m_names.at(i), port = QStringLiteral("p%1").arg(i);
            if (!ip({"netns", "add", n})
                || !ip({"-n", m_hub, "link", "add", port, "type", "veth", "peer", "name", "wlan0", "netns", n})
                || !ip({"-n", m_hub, "link", "set", port, "master", "br0"}) || !ip({"-n", m_hub, "link", "set", port, "up"})
                || !ip({"-n", n, "addr", "add", address(i) + "/24", "broadcast", broadcast(), "dev", "wlan0"})
                || !ip({"-n", n, "link", "set", "wlan0", "up"}) || !ip({"-n", n, "link", "set", "lo", "up"}))
                return false;
        }
        return true;
    }
    QString ns(int i) const { return m_names.at(i); }
    QString hub() const { return m_hub; }
    static QString address(int i) { return QStringLiteral("10.231.0.%1").arg(i + 1); }
    static QString broadcast() { return QStringLiteral("10.231.0.255"); }

private:
    QString m_hub;
    QStringList m_names;
};

// One cabinet: krtlfb in simulation inside its namespace, with its own data
// root, stand-in tools and CAN bus; its log is gathered as it comes.
class Cabinet : public DisplayPair::DisplayProgram
{
public:
    Cabinet(const QString &name, int index, const QByteArray &moreSettings = QByteArray(),
            const QStringList &edits = {"uiRole=0", "hasMirrorDisplay=false", "hasSecondaryDisplay=false",
                                        "syncNeeded=false"})
        : DisplayProgram(name, edits)
    {
        root.write("/root/config.txt", QStringLiteral("wifiEnabled=1\nethEnabled=0\ncabinetIndex=%1\ncabinetNameIndex=0\n")
                                           .arg(index).toUtf8()
                                           + moreSettings);
    }
    bool start(const QString &ns)
    {
        launcher = QStringList{ipTool(), "netns", "exec", ns};
        if (!environment.isEmpty())
            launcher << "/usr/bin/env" << environment;
        return m_hub.start(busPath()) && DisplayProgram::start(busPath());
    }
    QString busPath() const { return m_dir.path() + "/can.sock"; }
    // Set for the program only, on top of the fixture's (VAR=VALUE).
    QStringList environment;

private:
    QTemporaryDir m_dir;
    DisplayPair::Hub m_hub;
};

// A run of the peer script inside a namespace; its output.
inline QByteArray peer(const QString &ns, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ipTool(), QStringList{"netns", "exec", ns, "/usr/bin/python3", QStringLiteral(KRT_PEER_SCRIPT)} + args);
    p.waitForFinished(90000);
    return p.readAll();
}

struct Tag
{
    quint64 uid;
    quint8 bin;
    qint64 activation;
};
inline QByteArray registry(const QList<Tag> &tags)
{
    QByteArray d;
    QDataStream s(&d, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << qint32(tags.size());
    for (const Tag &t : tags)
        s << t.uid << quint8(0) << t.bin << qint64(t.activation + 600000) << t.activation << quint32(0)
          << quint32(0xFFFFFFFFu) << quint8(11);
    for (int b = 0; b < 20; ++b) {
        quint64 u = 0;
        for (const Tag &t : tags)
            if (t.bin == b)
                u = t.uid;
        s << u;
    }
    return d;
}

// A saved holding state of 8 bins: the given bins hold product 1 with `seconds`
// left, on a clock `shiftMs` ahead of this one.
inline QByteArray holdingOnBins(const QList<int> &bins, int seconds, qint64 shiftMs = 0)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch() + shiftMs;
    QJsonArray recs;
    for (int b = 0; b < 8; ++b) {
        const bool held = bins.contains(b);
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", held ? 2 : 0}, {"dayPart", 0}, {"isGroup", 0},
                                {"groupId", held ? 1 : 0}, {"groupIndex", 0}, {"remainingTime", held ? seconds : 0},
                                {"expectedTime", held ? now + seconds * 1000LL : 0}});
    }
    return QJsonDocument(QJsonObject{{"timeStamp", now}, {"trayBarInfo", recs}, {"nextDayPart", 0}}).toJson();
}
inline QByteArray holdingOnBin(int bin, int seconds, qint64 shiftMs = 0) { return holdingOnBins({bin}, seconds, shiftMs); }
} // namespace CabinetLan
