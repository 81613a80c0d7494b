// A third member on the bus of a running two-display cabinet sends random
// and malformed frames for a bounded count: from nodes that are no display
// nothing may change; with any node id neither program may crash, and what
// they store stays well formed.
#include "displaypair.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using DisplayPair::DisplayProgram;

namespace {
constexpr int FramesPerPhase = 10000;
constexpr int Burst = 100;
// A single 50 from node 13, which no display takes: once both displays have
// logged dropping it, they have handled every frame sent before it.
constexpr quint32 MarkerNode = 13;
constexpr int MarkerId = 50;
const char *const MarkerLine = "CAN single 50 dropped: not from node 13";

class Fuzzer
{
public:
    ~Fuzzer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool join(const QString &path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray p = path.toLocal8Bit();
        if (m_fd < 0 || size_t(p.size()) >= sizeof a.sun_path)
            return false;
        memcpy(a.sun_path, p.constData(), size_t(p.size()));
        return ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    }
    // One frame: a random type and the given node, random flags now and
    // then, a random length code (also above 8) and random bytes; now and
    // then a packet that is no frame at all.
    void sendOne(QRandomGenerator &rng, quint32 node)
    {
        unsigned char b[24] = {};
        const quint32 type = rng.bounded(16u);
        quint32 id = (type << 4) | node;
        const quint32 roll = rng.bounded(100u);
        if (roll < 3)
            id |= 0x80000000u; // extended
        else if (roll < 5)
            id |= 0x40000000u; // remote request
        else if (roll < 7)
            id |= 0x20000000u; // error frame
        memcpy(b, &id, 4);
        b[4] = quint8(rng.bounded(roll < 10 ? 256u : 9u));
        for (int i = 8; i < 16; ++i)
            b[i] = quint8(rng.bounded(256u));
        if (type == 0 && node == MarkerNode && b[8] == MarkerId)
            b[8] = MarkerId + 1; // the marker is never random
        // Multi-packet starts with small sizes, so that messages do complete.
        if (type == 4) {
            b[8] = quint8(rng.bounded(34u));
            b[12] = b[13] = 0;
            b[14] = quint8(rng.bounded(4u));
        }
        // An empty packet reads as the end of the member at the hub: 1 to 23 bytes.
        const size_t len = roll == 99 ? size_t(1 + rng.bounded(23u)) : 16;
        // A full socket waits for the hub (and the displays) to catch up.
        for (int tries = 0; tries < 10000; ++tries) {
            if (::send(m_fd, b, len, MSG_DONTWAIT) >= 0) {
                ++sent;
                return;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                qWarning() << "fuzz send failed:" << strerror(errno) << len;
                return;
            }
            drain();
            QTest::qWait(1);
        }
    }
    // What the displays send comes to this member too.
    void drain()
    {
        unsigned char b[16];
        while (::recv(m_fd, b, sizeof b, MSG_DONTWAIT) > 0) {
        }
    }
    void sendMarker()
    {
        unsigned char b[16] = {};
        memcpy(b, &MarkerNode, 4);
        b[4] = 1;
        b[8] = MarkerId;
        while (::send(m_fd, b, sizeof b, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            QTest::qWait(1);
    }
    int sent = 0;

private:
    int m_fd = -1;
};

QMap<QString, QByteArray> snapshot(const DisplayProgram &d)
{
    QMap<QString, QByteArray> m;
    for (const char *f : {"config.txt", "menu.json", "dayParts.json"})
        m.insert(QString::fromLatin1(f), d.root.read(QStringLiteral("/root/") + f));
    return m;
}

// What a display stores after the storm is still of its own making.
void checkStored(const DisplayProgram &d)
{
    const QStringList known{"CFG_4x2.hcc", "config.txt", "menu.json", "dayParts.json", "serialModelNums.txt",
                            "trayBarInfo.json", "iotConfig_vesk"};
    for (const QString &f : QDir(d.root.root() + "/root").entryList(QDir::Files)) {
        if (f.endsWith(QLatin1String(".txt")) || f.endsWith(QLatin1String(".json")) || f.endsWith(QLatin1String(".dat")))
            continue; // the program's own record files
        if (f.endsWith(QLatin1String(".New")) && known.contains(f.chopped(4)))
            continue; // a save of its own still in flight
        QVERIFY2(known.contains(f), qPrintable(f));
    }
    const QJsonObject state = QJsonDocument::fromJson(d.root.read("/root/trayBarInfo.json")).object();
    for (const QJsonValue &v : state.value("trayBarInfo").toArray()) {
        const QJsonObject r = v.toObject();
        QVERIFY(r.value("binNumber").toInt() < 8);
        QVERIFY(r.value("holdActivity").toInt() <= 6);
        QVERIFY(r.value("dayPart").toInt() <= 9);
    }
}
} // namespace

class TstDisplayFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomFrames();
};

void TstDisplayFuzz::randomFrames()
{
    QTemporaryDir dir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(dir.path() + "/can.sock"));
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    QVERIFY(primary.start(hub.path()));
    QVERIFY(secondary.start(hub.path()));
    QVERIFY(primary.waitFor(QRegularExpression::escape(DisplayPair::primaryFinished())).hasMatch());
    QVERIFY(secondary.waitFor("file from the other display stored: dayParts.json").hasMatch());
    QVERIFY(secondary.waitFor(QRegularExpression::escape(DisplayPair::secondaryFinished())).hasMatch());
    // The settings the secondary took from the primary are saved.
    QTRY_VERIFY_WITH_TIMEOUT(!secondary.root.read("/root/config.txt").isEmpty(), 30000);

    Fuzzer fuzz;
    QVERIFY(fuzz.join(hub.path()));
    QRandomGenerator rng(20261217);
    const QMap<QString, QByteArray> primaryBefore = snapshot(primary), secondaryBefore = snapshot(secondary);
    const int mark0 = secondary.mark();
    const QList<quint32> strangers{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < FramesPerPhase; ++i) {
        fuzz.sendOne(rng, strangers.at(int(rng.bounded(quint32(strangers.size())))));
        if (i % Burst == 0) {
            fuzz.drain();
            QTest::qWait(1);
        }
    }
    // Handled to the last one; the two displays still talk to each other, and nothing changed.
    int mark = primary.mark();
    fuzz.sendMarker();
    QVERIFY(primary.waitFor(MarkerLine, 400000, mark).hasMatch());
    QVERIFY(secondary.waitFor(MarkerLine, 400000, mark0).hasMatch());
    QCOMPARE(snapshot(primary), primaryBefore);
    QCOMPARE(snapshot(secondary), secondaryBefore);
    QVERIFY(!primary.out.mid(mark).contains("display link broken"));

    // Any node id: valid messages may act, nothing may break.
    for (int i = 0; i < FramesPerPhase; ++i) {
        fuzz.sendOne(rng, rng.bounded(16u));
        if (i % Burst == 0) {
            fuzz.drain();
            QTest::qWait(1);
        }
    }
    const int markP = primary.mark(), markS = secondary.mark();
    fuzz.sendMarker();
    QVERIFY(primary.waitFor(MarkerLine, 400000, markP).hasMatch());
    QVERIFY(secondary.waitFor(MarkerLine, 400000, markS).hasMatch());
    for (DisplayProgram *d : {&primary, &secondary}) {
        QVERIFY2(d->proc.state() == QProcess::Running, d->out.right(6000).constData());
        QVERIFY2(!d->out.contains("runtime error"),
                 d->out.mid(qMax(0, int(d->out.indexOf("runtime error")) - 300), 1500).constData());
        QVERIFY(!d->out.contains("AddressSanitizer"));
        checkStored(*d);
    }
    QCOMPARE(fuzz.sent, 2 * FramesPerPhase);
    primary.stop();
    secondary.stop();
    for (DisplayProgram *d : {&primary, &secondary})
        QVERIFY2(!d->out.contains("AddressSanitizer") && !d->out.contains("runtime error"),
                 d->out.right(3000).constData());
}

QTEST_GUILESS_MAIN(TstDisplayFuzz)
#include "tst_displayfuzz.moc"
