// Two displays on the local bus, each in its own process: this test is node 1,
// can_testpeer is node 2, krt_canhub carries the frames and an independent
// Python decoder listens in as a third member.
#include "canbusmanager.h"
#include "canthread.h"
#include "crc32.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs the event loop until done() holds. Unlike QTRY_* (which sleeps 10 ms
// between turns) the loop never stops, so node 1 here answers at once.
bool spin(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(2);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

QString crcHex(const QByteArray &d)
{
    return QString::number(Crc32::compute(d.constData(), size_t(d.size())), 16).rightJustified(8, QLatin1Char('0'));
}

// A child process whose stdout lines (and stderr text) are collected.
struct Child {
    QProcess proc;
    QStringList lines;
    QString err;
    QByteArray partial;
    Child()
    {
        QObject::connect(&proc, &QProcess::readyReadStandardOutput, [this] {
            partial += proc.readAllStandardOutput();
            for (int nl = int(partial.indexOf('\n')); nl >= 0; nl = int(partial.indexOf('\n'))) {
                lines << QString::fromUtf8(partial.left(nl));
                partial.remove(0, nl + 1);
            }
        });
        QObject::connect(&proc, &QProcess::readyReadStandardError,
                         [this] { err += QString::fromUtf8(proc.readAllStandardError()); });
    }
    ~Child() { stop(); }
    void stop()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.terminate();
            if (!proc.waitForFinished(10000))
                proc.kill();
            proc.waitForFinished(2000);
        }
    }
    QStringList matching(const QString &prefix) const
    {
        QStringList out;
        for (const QString &l : lines)
            if (l.startsWith(prefix))
                out << l;
        return out;
    }
    int members() const
    {
        static const QRegularExpression re(QStringLiteral("\\((\\d+) members\\)"));
        int n = 0;
        for (auto it = re.globalMatch(err); it.hasNext();)
            n = it.next().captured(1).toInt();
        return n;
    }
};

// Node 1 in this process.
struct LocalNode {
    CanThread *thread = nullptr;
    CanbusManager *mgr = nullptr;
    QList<QByteArray> singles;
    QList<QPair<int, QByteArray>> mpms;
    int sent = 0, failed = 0;
    explicit LocalNode(const QString &busPath)
    {
        qputenv("KRT_CAN", "unix:" + busPath.toLocal8Bit());
        thread = new CanThread;
        qunsetenv("KRT_CAN");
        mgr = new CanbusManager(thread, 1);
        mgr->set_canId(1);
        QObject::connect(mgr, &CanbusManager::receivedSinglePacket, mgr, [this](QByteArray *m) {
            if (quint8(m->at(0)) == CanbusManager::KRTMSGSINGLE_FILE_RECORD_SUCCESS)
                emit mgr->canFileRecordSuccess();
            else
                singles << *m;
            delete m;
        });
        QObject::connect(mgr, &CanbusManager::receivedMpm, mgr, [this](int id, QByteArray *d) {
            mpms << qMakePair(id, *d);
            delete d;
        });
        QObject::connect(mgr, &CanbusManager::sendRequestSent, mgr, [this] { ++sent; });
        QObject::connect(mgr, &CanbusManager::sendRequestFailed, mgr, [this] { ++failed; });
        mgr->start();
    }
    ~LocalNode()
    {
        delete mgr;
        CanTransport *s = thread->socket();
        delete thread;
        delete s;
    }
    void send(const QByteArray &data, bool multi, int id)
    {
        auto *r = new CanSendRequest;
        r->set_frameId(1);
        r->set_multi(multi);
        r->set_multiId(id);
        r->set_data(data);
        mgr->enqueueSendRequest(r);
    }
};
} // namespace

class TstCanLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void messagesBothWays();
    void fileOfOneMegabyte();
    void lossyBus();
    void deadMemberAndDelay();
    void closedMemberWithUnreadFrames();

private:
    bool startBus(const QStringList &hubOptions, bool withDecoder);
    QList<QJsonObject> decoded() const;

    QTemporaryDir *m_dir = nullptr;
    QString m_path;
    Child *m_hub = nullptr, *m_peer = nullptr, *m_decoder = nullptr;
    LocalNode *m_node = nullptr;
};

void TstCanLink::init()
{
    m_dir = new QTemporaryDir;
    m_path = m_dir->filePath(QStringLiteral("bus"));
}

void TstCanLink::cleanup()
{
    delete m_node;
    m_node = nullptr;
    delete m_peer;
    delete m_decoder;
    delete m_hub;
    m_peer = m_decoder = m_hub = nullptr;
    delete m_dir;
}

bool TstCanLink::startBus(const QStringList &hubOptions, bool withDecoder)
{
    m_hub = new Child;
    m_hub->proc.start(QStringLiteral(KRT_CANHUB_BIN), QStringList{m_path} + hubOptions);
    QSignalSpy up(&m_hub->proc, &QProcess::readyReadStandardOutput);
    if (!up.wait(10000) && m_hub->lines.isEmpty())
        return false;
    m_peer = new Child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KRT_CAN"), QStringLiteral("unix:") + m_path);
    m_peer->proc.setProcessEnvironment(env);
    m_peer->proc.start(QStringLiteral(KRT_CANPEER_BIN), {QStringLiteral("2"), m_dir->path()});
    int members = 1;
    if (withDecoder) {
        m_decoder = new Child;
        m_decoder->proc.start(QStringLiteral("python3"), {QStringLiteral(KRT_CANDECODER), m_path});
        ++members;
    }
    m_node = new LocalNode(m_path);
    ++members;
    // Both the hub's join lines and the peer's "ready" may come in any order.
    return spin([&] { return m_hub->members() >= members && m_peer->lines.contains(QStringLiteral("ready")); }, 40000);
}

QList<QJsonObject> TstCanLink::decoded() const
{
    QList<QJsonObject> out;
    for (const QString &l : m_decoder->lines)
        out << QJsonDocument::fromJson(l.toUtf8()).object();
    return out;
}

void TstCanLink::messagesBothWays()
{
    QVERIFY(startBus({}, true));
    // Singles (never byte 44, the acknowledgement) and data messages of one
    // and of several records; the peer sends each one straight back.
    const QList<QByteArray> singles{QByteArray::fromHex("0f07e80c1f173b00"), QByteArray::fromHex("34"),
                                    QByteArray::fromHex("0b")};
    const QList<QPair<int, QByteArray>> msgs{{5, QByteArray("twenty bytes of data")},
                                             {20, QByteArray(512, 'r')},
                                             {7, QByteArray(1000, 's')},
                                             {8, QByteArray(4099, 't')}};
    for (const QByteArray &s : singles)
        m_node->send(s, false, 0);
    for (const auto &m : msgs)
        m_node->send(m.second, true, m.first);

    QVERIFY(spin([&] { return m_node->mpms.size() == msgs.size() && m_node->singles.size() == singles.size(); }, 60000));
    QCOMPARE(m_node->failed, 0);
    QCOMPARE(m_node->sent, singles.size() + msgs.size());
    for (int i = 0; i < singles.size(); ++i)
        QCOMPARE(m_node->singles[i], singles[i] + QByteArray(8 - singles[i].size(), '\0'));
    QCOMPARE(m_node->mpms, msgs);
    QCOMPARE(m_peer->matching(QStringLiteral("mpm ")).size(), msgs.size());
    QVERIFY(!m_node->mgr->get_canIdRecError()); // the hub never echoes a frame to its sender

    // The decoder agrees on identifiers, sizes, record and end CRCs and content.
    QVERIFY(spin([&] { return decoded().size() >= 2 * (msgs.size() + singles.size()); }, 20000));
    int seen = 0;
    QHash<int, int> seenBy; // messages of each sender come in the order sent
    for (const QJsonObject &o : decoded()) {
        if (o.contains(QLatin1String("single"))) {
            QVERIFY(o[QLatin1String("id")].toString() == QLatin1String("001")
                    || o[QLatin1String("id")].toString() == QLatin1String("002"));
            continue;
        }
        const int sender = o[QLatin1String("sender")].toInt();
        const auto &m = msgs.at(seenBy[sender]++);
        QCOMPARE(o[QLatin1String("id")].toInt(), m.first);
        QCOMPARE(o[QLatin1String("size")].toInt(), int(m.second.size()));
        QVERIFY(o[QLatin1String("complete")].toBool());
        QVERIFY(o[QLatin1String("endCrcOk")].toBool());
        QCOMPARE(o[QLatin1String("endCrc")].toString(), crcHex(m.second));
        QCOMPARE(o[QLatin1String("records")].toInt(), qMax(1, int((m.second.size() + 511) / 512)));
        QCOMPARE(o[QLatin1String("sha256")].toString(),
                 QString::fromLatin1(QCryptographicHash::hash(m.second, QCryptographicHash::Sha256).toHex()));
        const QString s = QString::number(sender);
        QCOMPARE(o[QLatin1String("ids")].toVariant().toStringList(),
                 (QStringList{"04" + s, "05" + s, "06" + s, "07" + s, "08" + s}));
        QVERIFY(o[QLatin1String("acks")].toInt() >= o[QLatin1String("records")].toInt());
        ++seen;
    }
    QCOMPARE(seen, 2 * msgs.size());
}

void TstCanLink::fileOfOneMegabyte()
{
    QVERIFY(startBus({}, true));
    QByteArray payload = QByteArray("bigfile.bin").leftJustified(64, '\0');
    QByteArray content(1 << 20, '\0');
    QRandomGenerator rng(12345);
    rng.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
    payload += content;
    m_node->send(payload, true, 12);
    QVERIFY(spin([&] { return !m_peer->matching(QStringLiteral("file ")).isEmpty(); }, 240000));
    QCOMPARE(m_peer->matching(QStringLiteral("file ")).first(),
             QStringLiteral("file 12 %1 %2").arg(payload.size()).arg(crcHex(payload)));
    QFile f(m_dir->filePath(QStringLiteral("file12.bin")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == payload);
    QVERIFY(spin([&] { return m_node->sent == 1; }, 10000));
    QCOMPARE(m_node->failed, 0);

    QVERIFY(spin([&] { return !decoded().isEmpty(); }, 20000));
    const QJsonObject o = decoded().first();
    QCOMPARE(o[QLatin1String("records")].toInt(), 2049);
    // A record whose acknowledgement came after the sender's wait (a busy
    // machine) goes again and is acknowledged again: at least one each.
    QVERIFY(o[QLatin1String("acks")].toInt() >= 2049);
    QVERIFY(o[QLatin1String("endCrcOk")].toBool());
    QCOMPARE(o[QLatin1String("sha256")].toString(),
             QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex()));
}

void TstCanLink::lossyBus()
{
    // 5 % of all frames lost, acknowledgements included. A record attempt of
    // k packets gets through with 0.95^(k+3) (0.95^(k+4) for the first record,
    // whose resends announce the message again); 21 attempts make records of
    // up to 15 packets near-certain, and the end frame goes out three times.
    // Single messages have one frame and no resend: most, not all, arrive.
    QVERIFY(startBus({QStringLiteral("--drop"), QStringLiteral("5"), QStringLiteral("--seed"), QStringLiteral("7")},
                     false));
    QSet<QString> expectedSingles;
    const int singles = 40;
    for (int i = 0; i < singles; ++i) {
        const QByteArray s = QByteArray::fromHex("0b") + char(i);
        expectedSingles << QStringLiteral("single ") + QString::fromLatin1((s + QByteArray(6, '\0')).toHex());
        m_node->send(s, false, 0);
    }
    QSet<QString> expected;
    const int count = 6;
    for (int i = 0; i < count; ++i) {
        QByteArray d(20 + 15 * i, char('a' + i)); // 3 to 12 packets
        d[0] = char(i);
        expected << QStringLiteral("mpm 5 %1 ").arg(d.size()) + crcHex(d);
        m_node->send(d, true, 5);
    }
    const QByteArray file = QByteArray("small.cfg").leftJustified(64, '\0') + QByteArray(56, 'c'); // 15 packets
    m_node->send(file, true, 11);
    QVERIFY(spin([&] { return m_node->sent + m_node->failed == singles + count + 1; }, 60000));
    QCOMPARE(m_node->failed, 0);
    const QString fileLine = QStringLiteral("file 11 %1 %2").arg(file.size()).arg(crcHex(file));
    QVERIFY(spin([&] { return m_peer->lines.contains(fileLine); }, 5000));

    // Every data message and the file arrive, exactly once and exact.
    const QStringList got = m_peer->matching(QStringLiteral("mpm "));
    QCOMPARE(QSet<QString>(got.begin(), got.end()), expected);
    QCOMPARE(got.size(), count);
    QCOMPARE(m_peer->matching(QStringLiteral("file ")), QStringList{fileLine});
    QFile f(m_dir->filePath(QStringLiteral("file11.bin")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == file);
    QVERIFY(m_peer->matching(QStringLiteral("failed ")).isEmpty());

    // Singles: each one that arrives is exact and arrives once; losing more
    // than 10 of 40 at 5 % has a chance of about 1e-5.
    const QStringList gotSingles = m_peer->matching(QStringLiteral("single "));
    QCOMPARE(QSet<QString>(gotSingles.begin(), gotSingles.end()).size(), gotSingles.size());
    for (const QString &l : gotSingles)
        QVERIFY2(expectedSingles.contains(l), qPrintable(l));
    QVERIFY2(gotSingles.size() >= singles - 10, qPrintable(QString::number(gotSingles.size())));
    m_hub->stop();
    QVERIFY2(m_hub->err.contains(QRegularExpression(QStringLiteral("dropped [1-9]"))), qPrintable(m_hub->err));
    qInfo() << "lossy bus:" << gotSingles.size() << "of" << singles << "singles," << got.size() << "of" << count
            << "data messages and the file delivered;" << m_hub->err.split(QLatin1Char('\n')).filter("frames in");
}

void TstCanLink::deadMemberAndDelay()
{
    QVERIFY(startBus({QStringLiteral("--delay-ms"), QStringLiteral("30")}, true));
    // A member that sends a packet that is no frame, and one that dies, do
    // not disturb the others.
    const int raw = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = m_path.toLocal8Bit();
    memcpy(a.sun_path, p.constData(), size_t(p.size()));
    QCOMPARE(::connect(raw, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    QCOMPARE(::send(raw, "0123456789", 10, 0), ssize_t(10));
    QVERIFY(spin([&] { return m_hub->err.contains(QLatin1String("dropped a packet of 10 bytes")); }, 10000));
    ::close(raw);
    m_decoder->proc.kill();
    QVERIFY(spin([&] { return m_hub->err.endsWith(QLatin1String("left (2 members)\n")); }, 10000));

    const QByteArray d(300, 'z');
    m_node->send(d, true, 9);
    m_node->send(QByteArray::fromHex("0a0b"), false, 0);
    QVERIFY(spin([&] { return m_node->mpms.size() == 1 && m_node->singles.size() == 1; }, 30000));
    QCOMPARE(m_node->mpms.first(), qMakePair(9, d));
    QCOMPARE(m_node->failed, 0);
}

// A member that closes its end with frames for it still unread makes the
// hub's next read of it fail once (ECONNRESET) before the frames it wrote
// last: those frames still reach the others. The hub is stopped while the
// member writes and closes, so it meets exactly that order.
void TstCanLink::closedMemberWithUnreadFrames()
{
    m_hub = new Child;
    m_hub->proc.start(QStringLiteral(KRT_CANHUB_BIN), QStringList{m_path});
    QVERIFY(spin([&] { return !m_hub->lines.isEmpty(); }, 10000));
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = m_path.toLocal8Bit();
    memcpy(a.sun_path, p.constData(), size_t(p.size()));
    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    const int sender = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    QCOMPARE(::connect(listener, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    QCOMPARE(::connect(sender, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    QVERIFY(spin([&] { return m_hub->members() == 2; }, 10000));
    auto frame = [](unsigned char tag) {
        QByteArray f(16, '\0');
        f[0] = char(tag); // the CAN id's low byte
        f[4] = 1;         // one data byte
        f[8] = char(tag);
        return f;
    };
    auto readable = [](int fd) {
        pollfd pfd{fd, POLLIN, 0};
        return ::poll(&pfd, 1, 10000) == 1;
    };
    // A frame for the sender that it never reads.
    QCOMPARE(::send(listener, frame(0x10).constData(), 16, 0), ssize_t(16));
    QVERIFY(readable(sender));

    const pid_t hub = pid_t(m_hub->proc.processId());
    QCOMPARE(::kill(hub, SIGSTOP), 0);
    siginfo_t info{};
    QCOMPARE(::waitid(P_PID, id_t(hub), &info, WSTOPPED | WNOWAIT), 0);
    for (unsigned char t = 1; t <= 3; ++t)
        QCOMPARE(::send(sender, frame(t).constData(), 16, 0), ssize_t(16));
    ::close(sender);
    QCOMPARE(::kill(hub, SIGCONT), 0);

    for (unsigned char t = 1; t <= 3; ++t) {
        QVERIFY2(readable(listener), qPrintable(QStringLiteral("frame %1 not delivered: %2").arg(t).arg(m_hub->err)));
        char got[64];
        QCOMPARE(::recv(listener, got, sizeof got, 0), ssize_t(16));
        QCOMPARE(QByteArray(got, 16), frame(t));
    }
    QVERIFY(spin([&] { return m_hub->members() == 1; }, 10000));
    ::close(listener);
}

QTEST_GUILESS_MAIN(TstCanLink)
#include "tst_canlink.moc"
