// The whole program without "-simulation" on one end of a pty pair, the
// other end served by an independent Modbus RTU server (pymodbus) holding
// slave 1's registers. Real time: the server stamps each request; the checks
// compare periods with tolerances and wait on signals, never sleep.
#include "appfixture.h"
#include "inprocess.h"
#include "krtboard.h"
#include "krterrorcontrollert.h"
#include "masteriomanager.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "tempprobestatemanager.h"
#include "testsupport.h"
#include "trayinfo.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {
struct Request
{
    QChar op;
    int start = 0;
    int count = 0;
    qint64 ms = 0;
    QList<int> values;
};
} // namespace

class TstIoBoardLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pollPlan();
    void errorRegisters();
    void deadBoard();
    void cleanupTestCase();

private:
    QList<Request> requests(int start, int count, QChar op = 'R') const;
    static QList<qint64> gaps(const QList<Request> &rs);
    bool serverSays(const QByteArray &word, int ms);

    AppFixture::InProcessCabinet m_app;
    std::unique_ptr<AppFixture::PtyPair> m_pty;
    QProcess m_server;
    QByteArray m_partial;
    QList<Request> m_requests;
    QStringList m_serverLines;
    MasterIoManager *m_io = nullptr;
    QModbusMaster *m_master = nullptr;
};

void TstIoBoardLine::initTestCase()
{
    QVERIFY(m_app.prepare());
    KrtClock::setInstance(nullptr); // a real peer runs on real time
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    m_pty.reset(new AppFixture::PtyPair(m_app.root->root()));
    QVERIFY(m_pty->ready());

    connect(&m_server, &QProcess::readyReadStandardOutput, this, [this] {
        m_partial += m_server.readAllStandardOutput();
        int nl;
        while ((nl = m_partial.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_partial.left(nl));
            m_partial.remove(0, nl + 1);
            m_serverLines << line;
            const QStringList f = line.split(' ');
            if (f.size() >= 4 && (f[0] == "R" || f[0] == "W")) {
                Request r{f[0].at(0), f[1].toInt(), f[2].toInt(), f[3].toLongLong(), {}};
                if (f.size() > 4)
                    for (const QString &v : f[4].split(','))
                        r.values << v.toInt();
                m_requests << r;
            }
        }
    });
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KRT_SERVER_SCRIPT), m_pty->peer()});
    QVERIFY(m_server.waitForStarted(10000));
    QVERIFY2(serverSays("ready", 20000), "pymodbus server did not start");

    qputenv("KRT_SERIAL_DEVICE", m_pty->device().toLocal8Bit());
    m_app.cabinet.reset(new CabinetManager(0, 0, {"krtlfb", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    m_io = m_app.cabinet->findChild<MasterIoManager *>("masterIoManager");
    m_master = m_app.cabinet->findChild<QModbusMaster *>("mbm");
    QVERIFY(m_io && m_master);
}

void TstIoBoardLine::cleanupTestCase()
{
    m_app.end();
    m_server.closeWriteChannel();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool TstIoBoardLine::serverSays(const QByteArray &word, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!m_serverLines.contains(QString::fromLatin1(word)) && t.elapsed() < ms)
        m_server.waitForReadyRead(200);
    return m_serverLines.contains(QString::fromLatin1(word));
}

QList<Request> TstIoBoardLine::requests(int start, int count, QChar op) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.op == op && r.start == start && r.count == count)
            out << r;
    return out;
}

QList<qint64> TstIoBoardLine::gaps(const QList<Request> &rs)
{
    QList<qint64> g;
    for (int i = 1; i < rs.size(); ++i)
        g << rs[i].ms - rs[i - 1].ms;
    return g;
}

void TstIoBoardLine::pollPlan()
{
    // The zone monitor: up to the last error register, or (where the error
    // controller reads those itself) up to the temperatures.
    const int monitorCount = KrtBoard::Older ? 21 : 51;
    QTRY_VERIFY_WITH_TIMEOUT(requests(13, monitorCount).size() >= 6, 60000);
    QVERIFY(requests(13, KrtBoard::Older ? 51 : 21).isEmpty());

    // The system configuration goes first, once.
    QVERIFY(!m_requests.isEmpty());
    QCOMPARE(m_requests.first().op, QChar('W'));
    QCOMPARE(m_requests.first().start, 1);
    QCOMPARE(m_requests.first().values, QList<int>{4});
    // The cabinet set-up writes it as well.
    QVERIFY(requests(1, 1, 'W').size() <= 2);

    // The board reported preheat (mode 2): the manager asks it to leave,
    // and the state follows the mode forward.
    const QList<Request> exit = requests(12, 1, 'W');
    QCOMPARE(exit.size(), 1);
    QCOMPARE(exit.first().values, QList<int>{3});
    QTRY_COMPARE_WITH_TIMEOUT(m_io->get_operatingMode(), 3, 60000);

    // Each block at its period: never a shorter gap; the median within a
    // tolerance that covers the exchange, the event loop and the readers'
    // high-priority requests ahead of it (a single gap may run late on a
    // loaded machine, a wrong period moves the median).
    struct Block { int start, count, period; };
    QList<Block> blocks{Block{13, monitorCount, 2000}, Block{75, 5, 1500}, Block{112, 5, 1000}, Block{90, 10, 1000}};
    // The error controller's read of registers 34-63, 1500 ms after each outcome.
    if (KrtBoard::Older)
        blocks << Block{34, 30, 1500};
    else
        QVERIFY(requests(34, 30).isEmpty());
    for (const Block &b : qAsConst(blocks)) {
        const QList<Request> rs = requests(b.start, b.count);
        const QList<qint64> g = gaps(rs);
        QVERIFY2(g.size() >= 3, qPrintable(QString("block %1: %2 requests").arg(b.start).arg(g.size() + 1)));
        for (int i = 0; i < g.size(); ++i) {
            // On failure: what the line carried in that gap.
            QStringList between;
            for (const Request &r : qAsConst(m_requests))
                if (r.ms >= rs[i].ms && r.ms <= rs[i + 1].ms)
                    between << QStringLiteral("%1 %2/%3 at %4").arg(r.op).arg(r.start).arg(r.count).arg(r.ms - rs[i].ms);
            QVERIFY2(g[i] >= b.period - 5,
                     qPrintable(QString("block %1 gap %2 ms: %3").arg(b.start).arg(g[i]).arg(between.join(", "))));
        }
        QList<qint64> sorted = g;
        std::sort(sorted.begin(), sorted.end());
        const qint64 median = sorted.at(sorted.size() / 2);
        QVERIFY2(median <= b.period + 250, qPrintable(QString("block %1: median gap %2 ms").arg(b.start).arg(median)));
    }
    // The reader: scan request (function 16, registers 51-64, count, channels,
    // 1 in register 64) then the tag read from 0, over and over: ten channels,
    // or the header and the cabinet's eight.
    const MasterIoCabinet &plan = m_io->cabinet();
    QCOMPARE(plan.traysPerZone * plan.numberOfZones, 8);
    const QString tagRead = QStringLiteral("R 0 %1").arg(KrtBoard::Older ? 35 : 43);
    QStringList reader;
    for (const QString &l : qAsConst(m_serverLines))
        if (l.startsWith(QLatin1String("N2 ")))
            reader << l.section(' ', 1, 3);
    QVERIFY2(reader.size() >= 6, qPrintable(reader.join("; ")));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(reader.at(i), i % 2 ? tagRead : QStringLiteral("W 51 14"));
    QVERIFY(!m_serverLines.filter(QRegularExpression("^N3 ")).size());
    QTRY_COMPARE_WITH_TIMEOUT(m_app.cabinet->findChild<QObject *>("configManager")
                                  ->property("readerFirmwareVersion1").toString(),
                              QStringLiteral("2.10.5"), 60000);
    for (const Request &r : qAsConst(m_requests))
        QVERIFY2(!(r.start <= 74 && 74 < r.start + r.count) && !(r.start <= 100 && 100 < r.start + r.count),
                 qPrintable(QString("request from %1 for %2").arg(r.start).arg(r.count)));

    // The bins show the board's channels.
    const MasterIoCabinet &cab = m_io->cabinet();
    for (int b = 0; b < cab.traysPerZone * cab.numberOfZones; ++b) {
        auto *bi = qobject_cast<BinInfo *>(m_io->get_binInfoList().at(b));
        QCOMPARE(bi->get_actualTemp(), 100 + cab.mio2uitMap.at(b));
    }

    // Products on the trays give set-points and fan targets; each burst of
    // changes is one write of both blocks.
    QTRY_VERIFY_WITH_TIMEOUT(!requests(2, 10, 'W').isEmpty() && !requests(80, 10, 'W').isEmpty(), 60000);
    const QList<Request> sp = requests(2, 10, 'W');
    bool someOn = false;
    for (const Request &r : sp)
        for (int v : r.values)
            someOn = someOn || v > 0;
    QVERIFY(someOn);
    for (qint64 d : gaps(sp))
        QVERIFY2(d >= 450, qPrintable(QString("set-point writes %1 ms apart").arg(d)));
    QCOMPARE(requests(102, 10, 'W').size(), sp.size());
}

// Register 36 (probe 2's status) shorted, open, good: each change reaches
// the error log once, a fault straight to another clears the old one first,
// and probe 2's machine follows (its error state itself comes after the
// probe's own delay of minutes).
void TstIoBoardLine::errorRegisters()
{
    auto *errors = m_app.cabinet->findChild<KrtErrorControllerT *>("krtErrorController");
    auto *probe = m_app.cabinet->findChild<TempProbeStateManager *>("tpsm_2");
    QVERIFY(errors && probe);
    QStringList codes;
    connect(errors, &KrtErrorControllerT::notifyError, this,
            [&](const QString &, const QString &code) { codes << "+" + code; });
    connect(errors, &KrtErrorControllerT::notifyErrorClear, this,
            [&](const QString &, const QString &code) { codes << "-" + code; });
    const int logged = errors->get_errorsLogListCount();
    auto set = [this](int value) {
        m_server.write(QStringLiteral("set 1 36 %1\n").arg(value).toLatin1());
        m_serverLines.removeAll("set");
        return serverSays("set", 5000);
    };
    QVERIFY(set(1));
    QTRY_COMPARE_WITH_TIMEOUT(codes, QStringList{"+2.0.2.0"}, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(probe->get_tps(), int(TempProbeStateManager::TPS_TOO_LOW), 60000);
    QVERIFY(set(2));
    QTRY_COMPARE_WITH_TIMEOUT(codes, (QStringList{"+2.0.2.0", "-2.0.2.0", "+2.1.2.0"}), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(probe->get_tps(), int(TempProbeStateManager::TPS_TOO_HIGH), 60000);
    QVERIFY(set(0));
    QTRY_COMPARE_WITH_TIMEOUT(codes, (QStringList{"+2.0.2.0", "-2.0.2.0", "+2.1.2.0", "-2.1.2.0"}), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(probe->get_tps(), int(TempProbeStateManager::TPS_VALID), 60000);
    // Two more reads of the good value change nothing.
    QModbusPollInfo *block = KrtBoard::Older ? nullptr : m_io->pollInfo("allZonesMonitorInfo");
    if (block) {
        QSignalSpy good(block, &QModbusPollInfo::pollReplyGood);
        QTRY_VERIFY_WITH_TIMEOUT(good.count() >= 2, 60000);
    } else {
        const int before = int(requests(34, 30).size());
        QTRY_VERIFY_WITH_TIMEOUT(requests(34, 30).size() >= before + 2, 60000);
    }
    QCOMPARE(codes.size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(errors->get_errorsLogListCount(), logged + 2, 60000);
    disconnect(errors, nullptr, this, nullptr);
}

void TstIoBoardLine::deadBoard()
{
    auto *errors = m_app.cabinet->findChild<KrtErrorControllerT *>("krtErrorController");
    QVERIFY(errors);
    QModbusPollInfo *monitor = m_io->pollInfo("allZonesMonitorInfo");
    // What reaches the error controller, on the main thread.
    QSignalSpy raised(errors, &KrtErrorControllerT::call_errorCodesDataProcess);
    QSignalSpy cleared(errors, &KrtErrorControllerT::call_errorCodesClearDataProcess);
    auto count = [](const QSignalSpy &spy) {
        int n = 0;
        for (const QList<QVariant> &a : spy)
            n += a == QList<QVariant>{1, 0, 0, 0};
        return n;
    };

    // Every silent poll of slave 1 takes its attempts at the board's reply
    // time-out (200 ms here, 1000 ms on the older board): the bounds follow it.
    const int scale = KrtBoard::PollTimeoutMs / 200;
    m_server.write("mute\n");
    QVERIFY(serverSays("muted", 5000));
    QTRY_VERIFY_WITH_TIMEOUT(errors->get_sibLinkBroken(), 60000 * scale);
    QObject *dialog = m_app.shellObject("messageDialog");
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 60000);
    QCOMPARE(dialog->property("theText").toString(), QString("<b>System Error:</b><br>Modbus Link Broken."));

    // A reader request queued behind the dead board gets the line within
    // one reply time-out of the board's poll. The reader's own time-out is
    // 200 ms, as the manager sets on its tag reads.
    QModbusPollInfo read(43);
    read.setHighPriority(true);
    read.set_timeoutMs(200);
    QList<qint64> waits;
    for (int i = 0; i < 5; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(m_master->currentRequest() && m_master->currentRequest()->slaveId == 1, 60000);
        QElapsedTimer queued;
        qint64 wait = -1;
        auto c = connect(&read, &QModbusPollInfo::pollRequestIssued, this, [&] {
            if (wait < 0)
                wait = queued.elapsed();
        });
        QSignalSpy done(&read, &QModbusPollInfo::pollReplyTimedOut);
        queued.start();
        m_master->holdingRegistersRead(2, 0, 43, 1, &read, true);
        QVERIFY(done.wait(KrtBoard::PollTimeoutMs + 1800));
        disconnect(c);
        waits << wait;
    }
    qInfo() << "reader request waits (ms):" << waits;
    for (qint64 w : waits)
        QVERIFY2(w >= 0 && w <= KrtBoard::PollTimeoutMs, qPrintable(QString("waited %1 ms").arg(w)));

    // Three more monitor periods: still one raise of (1,0,0,0).
    QSignalSpy monitorTimeouts(monitor, &QModbusPollInfo::pollReplyTimedOut);
    QTRY_VERIFY_WITH_TIMEOUT(monitorTimeouts.count() >= 3, 20000 * scale);
    QCOMPARE(count(raised), 1);

    m_server.write("unmute\n");
    QVERIFY(serverSays("unmuted", 5000));
    QTRY_VERIFY_WITH_TIMEOUT(!errors->get_sibLinkBroken(), 60000);
    QCOMPARE(count(cleared), 1);
    QCOMPARE(count(raised), 1);
    QSignalSpy good(monitor, &QModbusPollInfo::pollReplyGood);
    QVERIFY(good.wait(5000));
    // The message stays as the user left it.
    QVERIFY(dialog->property("visible").toBool());
}

QTEST_MAIN(TstIoBoardLine)
#include "tst_ioboardline.moc"
