// Three cabinets as real programs, each in a network namespace of its own,
// joined by a bridge (veth pairs whose cabinet end is "wlan0"): they find
// each other and show each other's names, exchange their holding lists, a
// pan is transferred and a tagged pan handed over, and a cabinet that stops
// ages out of the others' lists. The namespaces are made and removed here.
#include "displaypair.h"
#include "etcCrc.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {
// A tag as a reader reports it: its CRC-16 over the lower 48 bits on top,
// the product code in bits 47-40 (101: a universal tag), the tray id below.
const int UniversalTag = 101;
quint64 tagUid(int product, quint32 tray)
{
    const quint64 low = (quint64(product) << 40) | tray;
    unsigned char bytes[6];
    for (int i = 0; i < 6; ++i)
        bytes[i] = uchar(low >> (8 * (5 - i)));
    return (quint64(etcCrc(bytes, 6)) << 48) | low;
}
const quint32 TagTray = 0x42, OtherTagTray = 0x17;
const quint64 TagUid = tagUid(UniversalTag, TagTray);
const quint64 OtherTagUid = tagUid(UniversalTag, OtherTagTray);
QString simPan(int bin, quint32 tray) { return QStringLiteral("-simPan=%1:%2:%3").arg(bin).arg(UniversalTag).arg(tray); }

QString ipTool()
{
    for (const char *p : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"})
        if (::access(p, X_OK) == 0)
            return QString::fromLatin1(p);
    return QString();
}

bool ip(const QStringList &args, bool quiet = false)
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
        return m_hub.start(busPath()) && DisplayProgram::start(busPath());
    }
    QString busPath() const { return m_dir.path() + "/can.sock"; }

private:
    QTemporaryDir m_dir;
    DisplayPair::Hub m_hub;
};

// A run of the peer script inside a namespace; its output.
QByteArray peer(const QString &ns, const QStringList &args)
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
QByteArray registry(const QList<Tag> &tags)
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

QByteArray holdingOnBin(int bin, int seconds)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonArray recs;
    for (int b = 0; b < 8; ++b)
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", b == bin ? 2 : 0}, {"dayPart", 0}, {"isGroup", 0},
                                {"groupId", b == bin ? 1 : 0}, {"groupIndex", 0},
                                {"remainingTime", b == bin ? seconds : 0},
                                {"expectedTime", b == bin ? now + seconds * 1000LL : 0}});
    return QJsonDocument(QJsonObject{{"timeStamp", now}, {"trayBarInfo", recs}, {"nextDayPart", 0}}).toJson();
}
} // namespace

class TstThreeCabinets : public QObject
{
    Q_OBJECT
private slots:
    void threeCabinets();
};

void TstThreeCabinets::threeCabinets()
{
    if (::getuid() != 0)
        QSKIP("needs root to make network namespaces (ip netns)");
    if (ipTool().isEmpty() || ::access("/usr/bin/python3", X_OK) != 0)
        QSKIP("needs ip from iproute2 and /usr/bin/python3");
    Network net(3);
    QVERIFY(net.make());
    // B is a primary display with a second display, which this test plays on its CAN bus.
    Cabinet a("A", 0), c("C", 2);
    Cabinet b("B", 1, "iotType=ZOR_DRSAWS\n",
              {"uiRole=1", "hasMirrorDisplay=false", "hasSecondaryDisplay=true", "syncNeeded=false", "zones2handle=2",
               "zones2handleStart=0"});
    // A holds a pan on bin 0 and a tagged pan on bin 2 from its last run.
    QVERIFY(a.root.write("/root/trayBarInfo.json", holdingOnBin(0, 1800)));
    // B holds the same tagged pan, put there 50 s later, and one more.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(a.root.write("/root/SavedHash2.dat", registry({{TagUid, 2, now - 60000}})));
    QVERIFY(b.root.write("/root/SavedHash2.dat", registry({{TagUid, 5, now - 10000}, {OtherTagUid, 6, now - 5000}})));
    // The tagged pans lie in the cabinets' simulated readers where the
    // registries have them, so neither cabinet ends their holds as pans gone
    // missing. (Their records name product 11, which those bins do not hold:
    // the cabinets show a mismatch and leave the records, activation times
    // included, as the files have them.)
    a.arguments = QStringList{simPan(2, TagTray)};
    b.arguments = QStringList{simPan(5, TagTray), simPan(6, OtherTagTray)};
    QVERIFY(a.start(net.ns(0)));
    QVERIFY(b.start(net.ns(1)));
    QVERIFY(c.start(net.ns(2)));

    // Each hears all three (itself included) and lists the names of the others.
    for (Cabinet *x : {&a, &b, &c}) {
        QVERIFY(x->waitFor("cabinet on the network: .* cabinets: 3").hasMatch());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(x->waitFor(QStringLiteral("cabinet on the network: \\S+ \"Reserve Cabinet #%1\"").arg(i), 30000)
                        .hasMatch());
    }
    const QString macA =
        a.waitFor("cabinet on the network: (\\S+) \"Reserve Cabinet #1\"").captured(1);
    QVERIFY(!macA.isEmpty());

    // Linked use-first: B and C get A's holding list with its one pan.
    for (Cabinet *x : {&b, &c})
        QVERIFY(x->waitFor(QStringLiteral("holding list of cabinet %1 from 10.231.0.1 : 1 pans")
                               .arg(QRegularExpression::escape(macA)))
                    .hasMatch());

    // Transfer: from B's address (a cabinet A hears), the pan of A's list is
    // asked for; A stops its bin and confirms with 0xED 0xAC.
    const QByteArray answer = peer(net.ns(1), {"transfer", Network::address(0)});
    QVERIFY2(answer.contains("answer edac"), answer.constData());
    QVERIFY(b.waitFor(QStringLiteral("holding list of cabinet %1 from 10.231.0.1 : 0 pans")
                          .arg(QRegularExpression::escape(macA)))
                .hasMatch());

    // Tag hand-over: B shares its tag registry (its cloud route sends it
    // after every tag read), in which B activated A's tagged pan 50 s later
    // than A: A gives the pan up, whenever B's list came.
    QVERIFY(a.waitFor(QStringLiteral("tag exchange: pan %1 of bin 2 taken over by 10.231.0.2.\\d+")
                          .arg(TagUid, 16, 16, QLatin1Char('0')),
                      60000)
                .hasMatch());
    QVERIFY(!b.out.contains("taken over")); // B keeps it

    // C stops: after 6 s of silence A and B drop it.
    const int markA = a.mark(), markB = b.mark();
    c.stop();
    QVERIFY(a.waitFor("cabinet gone from the network: \\S+ \"Reserve Cabinet #3\" cabinets: 2", 60000, markA).hasMatch());
    QVERIFY(b.waitFor("cabinet gone from the network: \\S+ \"Reserve Cabinet #3\" cabinets: 2", 60000, markB).hasMatch());
    QVERIFY(a.proc.state() == QProcess::Running && b.proc.state() == QProcess::Running);
}

QTEST_GUILESS_MAIN(TstThreeCabinets)
#include "tst_threecabinets.moc"
