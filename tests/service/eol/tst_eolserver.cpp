// The factory test server over real sockets (in a network namespace of its
// own) against a recording cabinet: announcement bytes, when the port is
// open, framing and its time-outs on the test clock, every request's answer
// and effect, and a bounded fuzz of malformed requests that must change nothing.
#include "eolnetns.h"
#include "eoltesting.h"
#include "krtboard.h"
#include "krttools.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

namespace {
// The first entry of the version list: this board's software part number.
const QString kUi1 = QStringLiteral("UI1-") + QLatin1String(KrtBoard::UiPartNumber);

// A cabinet made of plain fields. The queries answer from them, so a test sets up a case by
// assignment, and the calls that act are logged as text in "effects" or "messages", whose order
// the tests compare. The tests create it with new, hand it to the server and keep just a plain
// pointer for setting fields and reading the logs.
struct FakeCabinet : EolCabinet
{
    bool configured = true;
    // These defaults are not derived from each other, so a test that changes one must set the
    // others it relies on. Requests see two zones unless a test says otherwise.
    int rows = 4, zpr = 1, tpz = 2, zones = 2, trays = 4, orientation = 25, ioBoards = 1, nfcBoards = 1;
    bool single = false, otherDisplay = false, nfc = true, wifi = true, saveOk = true;
    bool ioFail = false, canBroken = false;
    QString ip = QString::fromLatin1(EolNetns::WifiIp), broadcast = QString::fromLatin1(EolNetns::WifiBroadcast);
    QString serial = "OLD-SN", model = "OLD-MN";
    // One entry per bin; 0 means no tag there. The tag report turns {5, 0, 0, 9} into "1,0,0,1".
    QList<quint64> uids = {0, 0, 0, 0};
    // Indexed by zone and then heater, both from 0.
    int temps[10][2] = {};
    QStringList effects; // every call that changes something, in order
    QStringList messages; // other-display messages and sounds

    bool isConfigured() const override { return configured; }
    int numberOfRows() const override { return rows; }
    int zonesPerRow() const override { return zpr; }
    int traysPerZone() const override { return tpz; }
    bool singleColumnUnit() const override { return single; }
    int numberOfZones() const override { return zones; }
    int traysPerCabinet() const override { return trays; }
    bool hasOtherDisplay() const override { return otherDisplay; }
    bool nfcEnabled() const override { return nfc; }
    int orientationId() const override { return orientation; }
    int numIOBoards() const override { return ioBoards; }
    int numOfNfcBoards() const override { return nfcBoards; }
    bool wifiEnabled() const override { return wifi; }
    QString wifiIpAddr() const override { return ip; }
    QString wifiBroadcast() const override { return broadcast; }
    // Builds a value that shows which setting was asked for: the first three letters of the name
    // and a "v". A name starting with "ioB" gives "ioBv", the text expected after "IO1-" in the
    // version lists.
    QString settingText(const char *name) const override { return QString::fromLatin1(name).left(3) + "v"; }
    void setSerialNumber(const QString &v) override { serial = v; effects << "serial " + v; }
    void setModelNumber(const QString &v) override { model = v; effects << "model " + v; }
    // Logs the save at once but reports its result later, as a real saver would, so an answer sent
    // before the result is known would show. The result is fixed when the save is asked for, so a
    // test must set saveOk before it sends the request.
    void saveIdentity(std::function<void(bool)> done) override
    {
        effects << "save";
        // The saver answers later, from the event loop.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, ok = saveOk]() { done(ok); }, Qt::QueuedConnection);
    }
    void allHeaters(bool on) override { effects << QStringLiteral("all %1").arg(on ? "on" : "off"); }
    // Takes indexes from 0 and refuses those out of range without logging them, so "effects" holds
    // only heaters that were really switched. With two zones, 0 and 1 are accepted for zone and
    // for heater.
    bool singleHeater(int z, int h) override
    {
        if (z < 0 || z >= zones || h < 0 || h > 1)
            return false;
        effects << QStringLiteral("heater %1 %2").arg(z).arg(h);
        return true;
    }
    // The second zone has bad probes: open on heater 1, shorted on heater 0. Everywhere else, even
    // for an index out of range, there is no error, which is why the row for zone "0" expects "NO
    // ERROR" beside its "fail".
    QString tempErrorDescription(int z, int h) override
    {
        if (z == 1)
            return h == 1 ? QStringLiteral("TC OPEN") : QStringLiteral("TC SHORTED");
        return QStringLiteral("NO ERROR");
    }
    // Outside the array the answer is -1, so a wrong index shows in a report instead of reading
    // past the end.
    int actualTemp(int z, int h) override { return z >= 0 && z < 10 && h >= 0 && h < 2 ? temps[z][h] : -1; }
    void restoreTargets() override { effects << "restore"; }
    quint64 tagUidAtBin(int bin) const override { return bin >= 0 && bin < uids.size() ? uids.at(bin) : 0; }
    bool ioLinkFailed() const override { return ioFail; }
    bool canLinkBroken() const override { return canBroken; }
    void sendScreenTestStart() override { messages << "45"; }
    void sendScreenTestStop() override { messages << "46"; }
    void sendRfIdTestStart() override { messages << "47"; }
    void sendSystemInfoTestStart() override { messages << "48"; }
    void playWarningAlarm() override { messages << "warning"; }
};

// Expected bytes of an answer built by Qt. QJsonObject keeps its members sorted by key, so the
// order in which a row lists them does not matter.
QByteArray golden(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Indented); }
// Written out by hand rather than built by Qt, so indentation, member order and the final newline
// are pinned byte for byte.
QByteArray eolResponse(const char *r)
{
    return QByteArray("{\n    \"event\": \"EndOfLineTestResponse\",\n    \"response\": \"") + r + "\"\n}\n";
}

// Handling one event can post another, from socket to server to a queued call and back, so one
// pass is not enough. It does not wait: bytes still under way need one of the timed waits.
void pump()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

// The test station: one TCP connection, everything it received kept.
struct Station
{
    QTcpSocket socket;
    QByteArray received;

    // The reader is connected before the socket, so no early byte is lost. Success means only that
    // the system completed the connection; the server, which runs in this thread, takes it during
    // pump().
    bool connectToDisplay()
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this]() { received += socket.readAll(); });
        socket.connectToHost(QStringLiteral("127.0.0.1"), EolTesting::ServerPort);
        if (!socket.waitForConnected(5000))
            return false;
        pump();
        return true;
    }
    // flush() hands the bytes to the system now instead of at the next turn of the event loop, and
    // pump() then gives the server a chance to read them.
    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
        pump();
    }
    // Every whole response received so far, taken out.
    QList<QByteArray> take()
    {
        QList<QByteArray> out;
        int end;
        // In indented JSON only the closing brace of the outermost object stands at the start of a
        // line, so these three bytes end a response. A part of a response stays in the buffer for
        // the next call.
        while ((end = received.indexOf("\n}\n")) >= 0) {
            out << received.left(end + 3);
            received.remove(0, end + 3);
        }
        return out;
    }
    // The next whole response (empty after 5 s without one); later ones stay.
    QByteArray waitOne()
    {
        // 1000 turns of 5 ms make the 5 s. This is real time for the sockets; the test clock
        // stands still, so waiting here triggers none of the server's time-outs.
        for (int i = 0; i < 1000 && !received.contains("\n}\n"); ++i) {
            pump();
            if (!received.contains("\n}\n"))
                QTest::qWait(5); // the server runs in this thread: let its events run
        }
        const int end = received.indexOf("\n}\n");
        if (end < 0)
            return {};
        const QByteArray r = received.left(end + 3);
        received.remove(0, end + 3);
        return r;
    }
};

} // namespace

// Runs the server and its test station in one thread over real sockets, while the server's timers
// follow the test clock. Two kinds of waiting therefore alternate: advance() moves the server's
// time, and pump() or a timed wait lets bytes travel. Each data row gets a new clock and tool
// folder from init(); most tests then call open() for cabinet, server and station, and cleanup()
// takes it all down in a fixed order.
class TstEolServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void announcement_data();
    void announcement();
    void portOpenOnlyAfterGestureWhenConfigured();
    void portOpenFromStartWhenNotConfigured();
    void secondStationIsTurnedAway();
    void windowClosesByItself();
    void silentStationIsDropped_data();
    void silentStationIsDropped();
    void framing_data();
    void framing();
    void testRunStartStopsAgentsOnlyWhenAccepted();
    void requests_data();
    void requests();
    void identityAnswerFollowsTheSave_data();
    void identityAnswerFollowsTheSave();
    void versionList_data();
    void versionList();
    void reports();
    void fuzzChangesNothing();

private:
    // A server on a fresh recording cabinet, a station connected (and a test run started).
    void open(bool startRun);
    bool m_netns = false;
    // Must be there before the server is made and stay until it is gone, since the server's timers
    // run on it.
    std::unique_ptr<KrtTest::ClockScope> m_clock;
    // Folder with a recording "pkill"; argv() tells how often it ran and with which arguments.
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    // Plain pointer to the cabinet handed to the server. It is valid only while m_eol lives and is
    // cleared after that.
    FakeCabinet *m_cab = nullptr;
    std::unique_ptr<EolTesting> m_eol;
    std::unique_ptr<Station> m_station;
};

// Loopback and "wlan0" must be up before any socket is opened. A skip here skips every test of the
// class, so the fixed ports are never opened on the host's own network.
void TstEolServer::initTestCase()
{
    m_netns = EolNetns::setUp();
    if (!m_netns)
        QSKIP("needs root and unshare -n for a network namespace of its own");
}

// Runs before each data row. The tool folder is set before a server exists, so an accepted start
// runs the recorder. The namespace separates only the network, not the processes, and a real pkill
// would reach those of the host.
void TstEolServer::init()
{
    m_clock.reset(new KrtTest::ClockScope);
    m_tools.reset(new KrtTest::ToolDir);
    m_tools->addTool("pkill");
    KrtTools::setToolDir(m_tools->dir());
}

// Takes things down from the outside in: the station, then the server it talks to, then whatever
// events both left behind. Tool folder and clock go last because the server uses them.
void TstEolServer::cleanup()
{
    m_station.reset();
    m_eol.reset();
    pump();
    m_cab = nullptr;
    m_tools.reset();
    m_clock.reset();
}

// Leaves a connected station and, with startRun, an accepted test run. The cabinet's log is still
// empty then, so a test can compare it with just the effects of its own requests.
void TstEolServer::open(bool startRun)
{
    m_cab = new FakeCabinet;
    // An unconfigured cabinet has its port open from start(), so no gesture is needed. It also
    // keeps the heaters untouched when a run starts.
    m_cab->configured = false;
    m_eol.reset(new EolTesting(m_cab));
    m_eol->start();
    pump();
    m_station.reset(new Station);
    QVERIFY(m_station->connectToDisplay());
    if (startRun) {
        m_station->send(R"({"event": "EndOfLineTest", "command": "Start"})");
        QCOMPARE(m_station->waitOne(), eolResponse("pass"));
        pump();
        QVERIFY(m_eol->getEolTestStarted());
        // The stand-ins run detached: their folder must outlive them.
        QTRY_COMPARE_WITH_TIMEOUT(m_tools->argv("pkill").size(), 2, 10000);
    }
}

// The datagram is the four address bytes, then the number of rows, then the trays in a row. The
// test sets two rows and five trays a zone.
void TstEolServer::announcement_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("zonesPerRow");
    QTest::addColumn<bool>("singleColumn");
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("two zones a row") << "192.168.1.40" << 2 << false << QByteArray::fromHex("c0a8012802" "0a");
    // One zone a row announces ten trays as well; only the single column below gives five.
    QTest::newRow("one zone a row") << "192.168.1.40" << 1 << false << QByteArray::fromHex("c0a8012802" "0a");
    QTest::newRow("single column") << "192.168.1.40" << 1 << true << QByteArray::fromHex("c0a8012802" "05");
    // Without exactly four parts the address is left out altogether, and just the two count bytes
    // are sent.
    QTest::newRow("no address") << "" << 2 << false << QByteArray::fromHex("020a");
    QTest::newRow("three parts") << "10.0.0" << 2 << false << QByteArray::fromHex("020a");
    QTest::newRow("five parts") << "10.0.0.1.2" << 2 << false << QByteArray::fromHex("020a");
    // Four parts are sent even when they are not valid numbers: 300 keeps its low byte, 300 - 256
    // = 44 or 2c, and the letter becomes 00.
    QTest::newRow("300 and a letter") << "300.x.1.2" << 2 << false << QByteArray::fromHex("2c00010202" "0a");
}

void TstEolServer::announcement()
{
    QFETCH(QString, ip);
    QFETCH(int, zonesPerRow);
    QFETCH(bool, singleColumn);
    QFETCH(QByteArray, datagram);
    QUdpSocket listener;
    // Bound before the server starts, so that the first datagram already finds a listener.
    QVERIFY(listener.bind(QHostAddress::AnyIPv4, EolTesting::AnnouncePort));
    m_cab = new FakeCabinet;
    m_cab->ip = ip;
    m_cab->rows = 2;
    m_cab->zpr = zonesPerRow;
    m_cab->tpz = 5;
    m_cab->single = singleColumn;
    m_eol.reset(new EolTesting(m_cab));
    QSignalSpy shown(m_eol.get(), &EolTesting::udpBroadcastStarted);
    m_eol->start();
    pump();
    m_eol->startUdpbroadcast();
    pump();
    QCOMPARE(shown.count(), 1);
    m_clock->clock()->advance(499);
    pump();
    QVERIFY(!listener.hasPendingDatagrams()); // the first one leaves 500 ms after the start
    m_clock->clock()->advance(1);
    // The clock has reached 500 ms; what remains is the real time the datagram needs to arrive.
    QTRY_VERIFY_WITH_TIMEOUT(listener.hasPendingDatagrams(), 5000);
    QCOMPARE(listener.receiveDatagram().data(), datagram);
    // Wi-Fi off: nothing, and the announcement waits on.
    m_cab->wifi = false;
    m_clock->clock()->advance(500);
    pump();
    QVERIFY(!listener.hasPendingDatagrams());
    m_cab->wifi = true;
    // The tick with Wi-Fi off sent nothing but did not end the announcement, so the next one, 500
    // ms later, sends again.
    m_clock->clock()->advance(500);
    QTRY_VERIFY_WITH_TIMEOUT(listener.hasPendingDatagrams(), 5000);
}

// Follows the port of a configured cabinet through its states: closed after start(), open after
// the gesture, closed again once the station has gone.
void TstEolServer::portOpenOnlyAfterGestureWhenConfigured()
{
    // A configured secondary or mirror display never starts the machine:
    // the gesture opens nothing there.
    {
        // start() is left out on purpose: this is the display that never starts the machine.
        EolTesting other(new FakeCabinet);
        other.startUdpbroadcast();
        pump();
        QVERIFY(!other.isListening());
    }
    m_cab = new FakeCabinet;
    m_eol.reset(new EolTesting(m_cab));
    m_eol->start();
    pump();
    QVERIFY(!m_eol->isListening());
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), EolTesting::ServerPort);
    QVERIFY(!probe.waitForConnected(5000));
    // A refusal proves that nobody listens on the port; a time-out would leave that open.
    QCOMPARE(probe.error(), QAbstractSocket::ConnectionRefusedError);
    QVERIFY(m_cab->effects.isEmpty());

    m_eol->startUdpbroadcast(); // the 5 s hold of the Wi-Fi icon
    pump();
    QVERIFY(m_eol->isListening());
    m_station.reset(new Station);
    QVERIFY(m_station->connectToDisplay());
    QTRY_VERIFY(m_eol->getEolTestActive());
    // Connecting alone stops no agent.
    QVERIFY(m_tools->argv("pkill").isEmpty());
    m_station->socket.disconnectFromHost();
    QTRY_VERIFY(!m_eol->getEolTestActive());
    QVERIFY(!m_eol->isListening()); // the window closes with the station
}

// The counterpart to the configured case: here the port outlives the station, and only the active
// state ends with it.
void TstEolServer::portOpenFromStartWhenNotConfigured()
{
    open(false);
    QVERIFY(m_eol->isListening());
    QTRY_VERIFY(m_eol->getEolTestActive());
    m_station->socket.disconnectFromHost();
    QTRY_VERIFY(!m_eol->getEolTestActive());
    QVERIFY(m_eol->isListening());
    // A new station may come, without an announcement.
    m_station.reset(new Station);
    QVERIFY(m_station->connectToDisplay());
    QTRY_VERIFY(m_eol->getEolTestActive());
}

// The system completes the second connection before the server can decide, so connecting succeeds
// and the refusal shows as a disconnect.
void TstEolServer::secondStationIsTurnedAway()
{
    open(true);
    Station second;
    // Watches from before the connection is made, so that a quick disconnect is not missed.
    QSignalSpy gone(&second.socket, &QTcpSocket::disconnected);
    QVERIFY(second.connectToDisplay());
    QTRY_VERIFY_WITH_TIMEOUT(gone.count() == 1 || second.socket.state() == QAbstractSocket::UnconnectedState, 5000);
    m_station->send(R"({"event": "EndOfLineTest", "command": "Start"})");
    // "fail" is the right answer to a start within a run. That it comes at all shows the first
    // station still has its connection, and the run goes on.
    QCOMPARE(m_station->waitOne(), eolResponse("fail")); // the first one is still served, in its run
    QVERIFY(m_eol->getEolTestStarted());
}

// Checks both sides of the limit: open one millisecond before the announcement window ends, closed
// at its end, with no station ever connected.
void TstEolServer::windowClosesByItself()
{
    m_cab = new FakeCabinet;
    m_eol.reset(new EolTesting(m_cab));
    m_eol->start();
    pump();
    m_eol->startUdpbroadcast();
    pump();
    QVERIFY(m_eol->isListening());
    // The gesture alone makes the test active, before a station connects.
    QVERIFY(m_eol->getEolTestActive());
    m_clock->clock()->advance(EolTesting::AnnounceWindowMs - 1);
    pump();
    QVERIFY(m_eol->isListening());
    m_clock->clock()->advance(1);
    QTRY_VERIFY(!m_eol->isListening());
    QVERIFY(!m_eol->getEolTestActive());
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), EolTesting::ServerPort);
    QVERIFY(!probe.waitForConnected(5000));
    QVERIFY(m_cab->effects.isEmpty());
    // The gesture opens it again.
    m_eol->startUdpbroadcast();
    pump();
    QVERIFY(m_eol->isListening());
}

void TstEolServer::silentStationIsDropped_data()
{
    QTest::addColumn<bool>("inRun");
    QTest::addColumn<bool>("trickle");
    QTest::newRow("before the test run") << false << false;
    QTest::newRow("during the test run") << true << false;
    // One byte every 2 s never makes a request: dropped like a silent one.
    QTest::newRow("trickling, before the test run") << false << true;
    QTest::newRow("trickling, during the test run") << true << true;
}

// The count runs from the last whole request, whatever its answer; bytes that never complete a
// request do not restart it.
void TstEolServer::silentStationIsDropped()
{
    QFETCH(bool, inRun);
    QFETCH(bool, trickle);
    open(inRun);
    QSignalSpy gone(&m_station->socket, &QTcpSocket::disconnected);
    // Counts arrivals at the server, so that the loop below can wait for each single byte before
    // it moves the clock.
    QSignalSpy arrived(m_eol.get(), &EolTesting::tcpClientDataReceived);
    // Each request restarts the count.
    m_clock->clock()->advance(EolTesting::StationRequestMs - 1);
    pump();
    // Sent one millisecond before the limit. An unknown event still is a whole request, so the
    // count starts again from here.
    m_station->send(R"({"event": "Nothing"})");
    QCOMPARE(m_station->waitOne(), eolResponse("fail"));
    // Shorter than the 2500 ms after which an incomplete request is answered, yet made of steps
    // that add up to the station's limit.
    const int step = 2000;
    int waited = 0;
    if (trickle) {
        // Each byte is in before the clock moves on, so the incomplete-request
        // time-out (2500 ms after the last byte) never comes.
        m_station->send("{");
        QTRY_COMPARE(arrived.count(), 2);
        pump(); // the machine takes the bytes in
        for (; waited + step < EolTesting::StationRequestMs; waited += step) {
            m_clock->clock()->advance(step);
            pump();
            m_station->send(" ");
            // The unknown request was arrival 1 and the brace arrival 2, so the first blank is
            // number 3, at waited 0, and the next number 4, at waited 2000.
            QTRY_COMPARE(arrived.count(), 3 + waited / step);
            pump();
        }
        QVERIFY(m_station->take().isEmpty());
    }
    // Brings the time since the last whole request to exactly one millisecond below the limit,
    // with or without the trickle. After a trickle at most 1999 ms remain, too few for the
    // incomplete-request time-out.
    m_clock->clock()->advance(EolTesting::StationRequestMs - 1 - waited);
    pump();
    QCOMPARE(gone.count(), 0);
    m_clock->clock()->advance(1);
    QVERIFY(gone.wait(5000));
    QTRY_VERIFY(!m_eol->getEolTestActive());
    // Losing the station in a run must bring the targets back, just as a stop request does.
    if (inRun)
        QVERIFY(m_cab->effects.contains("restore"));
    // The session is free for the next station.
    Station second;
    QVERIFY(second.connectToDisplay());
    second.send(R"({"event": "EndOfLineTest", "command": "Start"})");
    QCOMPARE(second.waitOne(), eolResponse("pass"));
}

// Each row gives the pieces sent, the gap between them and the clock time of each answer. An input
// that is not one whole object is answered 2500 ms after its last byte; a whole object is answered
// at once.
void TstEolServer::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<QList<int>>("answeredAfterMs"); // clock time of each answer, from the first piece
    QTest::addColumn<QList<QByteArray>>("answers");
    const QByteArray start = R"({"event": "EndOfLineTest", "command": "Start"})";
    // The pieces leave at 0, 1000 and 2000 ms. Each gap is below 2500 ms, so they join into one
    // request, complete at 2000.
    QTest::newRow("three pieces 1 s apart") << QList<QByteArray>{start.left(10), start.mid(10, 10), start.mid(20)}
                                            << 1000 << QList<int>{2000} << QList<QByteArray>{eolResponse("pass")};
    // The first piece expires at 2500 ms. The second, sent at 3000, is not joined to it and
    // expires by itself at 5500, which makes two failures.
    QTest::newRow("pieces 3 s apart") << QList<QByteArray>{start.left(10), start.mid(10)} << 3000
                                      << QList<int>{2500, 5500} << QList<QByteArray>{eolResponse("fail"), eolResponse("fail")};
    // Valid JSON, but not an object, so it is handled like an unfinished request and waits for the
    // time-out.
    QTest::newRow("array") << QList<QByteArray>{"[1, 2]"} << 0 << QList<int>{2500}
                           << QList<QByteArray>{eolResponse("fail")};
    QTest::newRow("empty object") << QList<QByteArray>{"{}"} << 0 << QList<int>{0} << QList<QByteArray>{eolResponse("fail")};
    QTest::newRow("white space around") << QList<QByteArray>{"\n  " + start + " \r\n"} << 0 << QList<int>{0}
                                        << QList<QByteArray>{eolResponse("pass")};
    QTest::newRow("byte after the brace") << QList<QByteArray>{start + "x"} << 0 << QList<int>{2500}
                                          << QList<QByteArray>{eolResponse("fail")};
    // Two objects in a row are not one JSON document. Neither is carried out, and the pair gets a
    // single failure at the time-out.
    QTest::newRow("two requests in one segment") << QList<QByteArray>{start + start} << 0 << QList<int>{2500}
                                                 << QList<QByteArray>{eolResponse("fail")};
    // Before a run only its start is accepted; this request is known but still fails.
    QTest::newRow("other request before the run") << QList<QByteArray>{R"({"event": "SoftwareVersionTest"})"} << 0
                                                  << QList<int>{0} << QList<QByteArray>{eolResponse("fail")};
    QTest::newRow("start with a number command") << QList<QByteArray>{R"({"event": "EndOfLineTest", "command": 1})"}
                                                 << 0 << QList<int>{0} << QList<QByteArray>{eolResponse("fail")};
    // Eleven bytes of opening text come on top of the limit. The answer is due at 0 ms: too much
    // data is refused without waiting for the time-out.
    QTest::newRow("over the size limit") << QList<QByteArray>{"{\"event\": \"" + QByteArray(EolTesting::MaxRequestBytes, 'a')}
                                         << 0 << QList<int>{0} << QList<QByteArray>{eolResponse("fail")};
}

void TstEolServer::framing()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, gapMs);
    QFETCH(QList<int>, answeredAfterMs);
    QFETCH(QList<QByteArray>, answers);
    open(false);
    TestClock *clock = m_clock->clock();
    // Taken before the first piece, the zero point of the expected times.
    const qint64 t0 = clock->monotonicMs();
    QList<QByteArray> got;
    QList<int> at;
    // Stamps each response with the test clock's time when it is picked up, so it has to run after
    // every step of the clock.
    auto collect = [&]() {
        for (const QByteArray &r : m_station->take()) {
            got << r;
            at << int(clock->monotonicMs() - t0);
        }
    };
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            for (int ms = 0; ms < gapMs; ms += 100) {
                // The clock moves in steps of 100 ms, which is also the tolerance allowed for the
                // answer times below.
                clock->advance(100);
                pump();
                collect();
            }
        m_station->send(pieces.at(i));
        // Let the bytes arrive before the clock moves on.
        QTRY_VERIFY_WITH_TIMEOUT(m_station->socket.bytesToWrite() == 0, 5000);
        pump();
        collect();
    }
    // Looks before it moves the clock, so an immediate answer is stamped 0 and not 100. The 6000
    // ms cover the latest answer in the table, at 5500.
    for (int ms = 0; ms < 6000 && got.size() < answers.size(); ms += 100) {
        collect();
        if (got.size() >= answers.size())
            break;
        clock->advance(100);
        pump();
    }
    // Collects anew on each try, because an answer may already be sent and still be on its way.
    QTRY_VERIFY_WITH_TIMEOUT((collect(), got.size() >= answers.size()), 5000);
    QCOMPARE(got, answers);
    for (int i = 0; i < at.size(); ++i)
        QVERIFY2(qAbs(at.at(i) - answeredAfterMs.at(i)) <= 100,
                 qPrintable(QStringLiteral("answer %1 at %2 ms").arg(i).arg(at.at(i))));
    // Nothing else follows.
    clock->advance(3000);
    // The clock has moved 3000 ms, more than the 2500 ms time-out, so leftover bytes would have
    // been answered by now.
    pump();
    QVERIFY(m_station->take().isEmpty());
}

// A stop without a run is refused and must have no effect; only the accepted start may end the two
// agents.
void TstEolServer::testRunStartStopsAgentsOnlyWhenAccepted()
{
    open(false);
    m_station->send(R"({"event": "EndOfLineTest", "command": "Stop"})");
    QCOMPARE(m_station->waitOne(), eolResponse("fail"));
    pump();
    QVERIFY(!m_eol->getEolTestStarted());
    QVERIFY(m_tools->argv("pkill").isEmpty());
    m_station->send(R"({"event": "EndOfLineTest", "command": "Start"})");
    QCOMPARE(m_station->waitOne(), eolResponse("pass"));
    // The tools run as processes of their own and need real time to leave their records.
    QTRY_COMPARE_WITH_TIMEOUT(m_tools->argv("pkill").size(), 2, 10000);
    QList<QStringList> argv = m_tools->argv("pkill");
    // The two processes may record in either order, so the list is sorted before it is compared.
    std::sort(argv.begin(), argv.end());
    // With "-x" pkill matches the whole process name, so names that merely contain these are
    // spared.
    QCOMPARE(argv, (QList<QStringList>{{"-x", "krt_iotselect"}, {"-x", "krt_vesk"}}));
    QTRY_VERIFY(m_eol->getEolTestStarted());
    QVERIFY(m_cab->effects.isEmpty()); // not configured: the heaters stay as they are
}

// Each row is one request sent within a run, with the exact answer, the cabinet calls in order and
// the messages in order. The request's outcome shows in all three, so a refused one must leave
// both lists empty.
void TstEolServer::requests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer"); // empty: none
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<QStringList>("messages");
    auto o = [](std::initializer_list<QPair<QString, QJsonValue>> m) { return golden(QJsonObject(m)); };
    // The short form of the heater answer, without the zone: used when the request is refused
    // before its zone is looked at.
    auto heater = [&](const char *r) { return o({{"event", "HeaterTestResponse"}, {"response", r}}); };
    QTest::newRow("start again") << QByteArray(R"({"event": "EndOfLineTest", "command": "Start"})") << eolResponse("fail")
                                 << QStringList{} << QStringList{};
    QTest::newRow("stop") << QByteArray(R"({"event": "EndOfLineTest", "command": "Stop"})") << eolResponse("pass")
                          << QStringList{"restore"} << QStringList{};
    // Both values are set before the single save, and the message to the other display goes out as
    // well.
    QTest::newRow("identity") << QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": "SN-1", "model number": "MN-2"})")
                              << o({{"event", "ConfigureSerialAndModelResponse"}, {"response", "pass"}})
                              << QStringList{"serial SN-1", "model MN-2", "save"} << QStringList{"48"};
    QTest::newRow("identity, command stop") << QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Stop", "serial number": "SN-1", "model number": "MN-2"})")
                                            << o({{"event", "ConfigureSerialAndModelResponse"}, {"response", "fail"}})
                                            << QStringList{} << QStringList{};
    // The default orientation takes its boards from the cabinet's counts, one of each kind, hence
    // IO1 and NFC1 alone.
    QTest::newRow("versions") << QByteArray(R"({"event": "SoftwareVersionTest"})")
                              << o({{"event", "SoftwareVersionTestResponse"}, {"response", kUi1 + ",IoT-iotv,IO1-ioBv,NFC1-reav"}})
                              << QStringList{} << QStringList{"48"};
    QTest::newRow("speaker") << QByteArray(R"({"event": "SpeakerTest", "command": "Start"})") << QByteArray()
                             << QStringList{} << QStringList{"warning", "46"};
    QTest::newRow("speaker, stop") << QByteArray(R"({"event": "SpeakerTest", "command": "Stop"})") << QByteArray()
                                   << QStringList{} << QStringList{};
    QTest::newRow("screen") << QByteArray(R"({"event": "ScreenTest", "command": "Start"})") << QByteArray()
                            << QStringList{} << QStringList{"45"};
    QTest::newRow("tag read") << QByteArray(R"({"event": "TagReadTest", "command": "Start"})") << QByteArray()
                              << QStringList{} << QStringList{"47"};
    // The event asks to stop the tag test, so "Start" here carries the stop out; it fails because
    // no tag test runs. With "Stop" there is no answer at all.
    QTest::newRow("stop tag test, not running") << QByteArray(R"({"event": "StopTagTest", "command": "Start"})")
                                                << o({{"event", "StopTagTestResponse"}, {"response", "fail"}})
                                                << QStringList{} << QStringList{};
    QTest::newRow("stop tag test with stop") << QByteArray(R"({"event": "StopTagTest", "command": "Stop"})") << QByteArray()
                                             << QStringList{} << QStringList{};
    QTest::newRow("all off") << QByteArray(R"({"event": "TurnOffAllZones", "command": "Start"})")
                             << o({{"event", "TurnOffAllZonesResponse"}, {"response", "pass"}}) << QStringList{"all off"}
                             << QStringList{};
    QTest::newRow("all on") << QByteArray(R"({"event": "TurnOnAllZones", "command": "Start"})")
                            << o({{"event", "TurnOnAllZonesResponse"}, {"response", "pass"}}) << QStringList{"all on"}
                            << QStringList{};
    QTest::newRow("all on, stop") << QByteArray(R"({"event": "TurnOnAllZones", "command": "Stop"})")
                                  << o({{"event", "TurnOnAllZonesResponse"}, {"response", "fail"}}) << QStringList{}
                                  << QStringList{};
    // Requests count zones from 1 and the cabinet from 0, so zone "1" becomes "heater 0 0". The
    // heater index is passed on unchanged.
    QTest::newRow("heater 1/0") << QByteArray(R"({"event": "HeaterTest", "command": "Start", "zone": "1", "heaterIndex": "0"})")
                                << o({{"error", "NO ERROR"}, {"event", "HeaterTestResponse"}, {"heaterIndex", "0"},
                                      {"response", "pass"}, {"zone", "1"}})
                                << QStringList{"heater 0 0"} << QStringList{};
    // A heater whose probe cannot tell its temperature is not switched on.
    QTest::newRow("heater on an open probe") << QByteArray(R"({"event": "HeaterTest", "command": "Start", "zone": "2", "heaterIndex": "1"})")
                                             << o({{"error", "TC OPEN"}, {"event", "HeaterTestResponse"},
                                                   {"heaterIndex", "1"}, {"response", "fail"}, {"zone", "2"}})
                                             << QStringList{} << QStringList{};
    QTest::newRow("heater on a shorted probe") << QByteArray(R"({"event": "HeaterTest", "command": "Start", "zone": "2", "heaterIndex": "0"})")
                                               << o({{"error", "TC SHORTED"}, {"event", "HeaterTestResponse"},
                                                     {"heaterIndex", "0"}, {"response", "fail"}, {"zone", "2"}})
                                               << QStringList{} << QStringList{};
    // Above the number of zones the answer is cut short: it names the zone but has neither an
    // error text nor a heater index.
    QTest::newRow("zone 3 of 2") << QByteArray(R"({"event": "HeaterTest", "command": "Start", "zone": "3", "heaterIndex": "0"})")
                                 << o({{"event", "HeaterTestResponse"}, {"response", "fail"}, {"zone", "3"}})
                                 << QStringList{} << QStringList{};
    // Zone "0" is not caught by the upper limit. It reaches the cabinet as -1, which refuses it,
    // so the answer has all its members and still fails.
    QTest::newRow("zone 0") << QByteArray(R"({"event": "HeaterTest", "command": "Start", "zone": "0", "heaterIndex": "0"})")
                            << o({{"error", "NO ERROR"}, {"event", "HeaterTestResponse"}, {"heaterIndex", "0"},
                                  {"response", "fail"}, {"zone", "0"}})
                            << QStringList{} << QStringList{};
    QTest::newRow("heater 2") << QByteArray(R"({"event": "HeaterTest", "command": "Start", "zone": "1", "heaterIndex": "2"})")
                              << o({{"error", "NO ERROR"}, {"event", "HeaterTestResponse"}, {"heaterIndex", "2"},
                                    {"response", "fail"}, {"zone", "1"}})
                              << QStringList{} << QStringList{};
    QTest::newRow("zone as a number") << QByteArray(R"({"event": "HeaterTest", "command": "Start", "zone": 1, "heaterIndex": "0"})")
                                      << heater("fail") << QStringList{} << QStringList{};
    QTest::newRow("heater, stop") << QByteArray(R"({"event": "HeaterTest", "command": "Stop", "zone": "1", "heaterIndex": "0"})")
                                  << heater("fail") << QStringList{} << QStringList{};
    QTest::newRow("unknown") << QByteArray(R"({"event": "SelfDestruct", "command": "Start"})") << eolResponse("fail")
                             << QStringList{} << QStringList{};
    QTest::newRow("event as a number") << QByteArray(R"({"event": 7})") << eolResponse("fail") << QStringList{}
                                       << QStringList{};
    QTest::newRow("names are case-sensitive") << QByteArray(R"({"event": "turnOnAllZones", "command": "Start"})")
                                              << eolResponse("fail") << QStringList{} << QStringList{};
}

// Sends one request and then an unknown one as a marker, so that silence can be told from a late
// answer without waiting for a time-out.
void TstEolServer::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, effects);
    QFETCH(QStringList, messages);
    open(true);
    QSignalSpy heating(m_eol.get(), &EolTesting::heatingTestCommand);
    m_station->send(request);
    pump();
    // A request that answers nothing is followed by the probe's answer alone.
    m_station->send(R"({"event": "Probe"})");
    QByteArray first = m_station->waitOne();
    // When an answer is expected, it comes first and the marker's answer second; otherwise the
    // marker's answer is the very first one.
    if (!answer.isEmpty()) {
        QCOMPARE(first, answer);
        first = m_station->waitOne();
    }
    QCOMPARE(first, eolResponse("fail"));
    QCOMPARE(m_cab->effects, effects);
    QCOMPARE(m_cab->messages, messages);
    // The signal is expected once for an accepted heater or all-zones request and not at all for
    // others. "heater 1/0" passes and gives 1; "all on, stop" names the zones but fails, so 0.
    QCOMPARE(heating.count(), answer.contains("Zones") || answer.contains("Heater") ? int(answer.contains("pass")) : 0);
}

// The answer must report the outcome of the save, not merely that the request was well formed.
void TstEolServer::identityAnswerFollowsTheSave_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("saveOk");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("effects");
    // The same calls are expected whether the save works or not, since the values are set before
    // its outcome is known.
    const QStringList stored{"serial SN-1", "model MN-2", "save"};
    QTest::newRow("saved") << QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": "SN-1", "model number": "MN-2"})")
                           << true << "pass" << stored;
    QTest::newRow("save failed") << QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": "SN-1", "model number": "MN-2"})")
                                 << false << "fail" << stored;
    // Empty, a number, null, a line break and a NUL character. The serial number beside them is
    // good, so the rows also show that one bad member keeps both from being set.
    const char *bad[] = {R"("model number": "")", R"("model number": 42)", R"("model number": null)",
                         R"("model number": "A\nB")", R"("model number": "A\u0000B")"};
    for (const char *m : bad)
        QTest::newRow(m) << (QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": "SN-1", )") + m + "}")
                         << true << "fail" << QStringList{};
    // 64 characters is the longest value accepted: this row is one over it, the next exactly on
    // it.
    QTest::newRow("65 characters") << QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": ")"
                                                 + QByteArray(65, '7') + R"(", "model number": "MN"})")
                                   << true << "fail" << QStringList{};
    QTest::newRow("64 characters") << QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": ")"
                                                 + QByteArray(64, '7') + R"(", "model number": "MN"})")
                                   << true << "pass"
                                   << QStringList{"serial " + QString(64, '7'), "model MN", "save"};
    QTest::newRow("no serial") << QByteArray(R"({"event": "ConfigureSerialAndModel", "command": "Start", "model number": "MN"})")
                               << true << "fail" << QStringList{};
}

void TstEolServer::identityAnswerFollowsTheSave()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, saveOk);
    QFETCH(QString, answer);
    QFETCH(QStringList, effects);
    open(true);
    // Set after open() and before the request, as the cabinet reads it when the save is asked for.
    m_cab->saveOk = saveOk;
    m_station->send(request);
    QCOMPARE(m_station->waitOne(),
             golden(QJsonObject{{"event", "ConfigureSerialAndModelResponse"}, {"response", answer}}));
    QCOMPARE(m_cab->effects, effects);
    // A refused request must leave both old values, even when only one of the new ones was bad.
    if (effects.isEmpty()) {
        QCOMPARE(m_cab->serial, QString("OLD-SN"));
        QCOMPARE(m_cab->model, QString("OLD-MN"));
    }
}

void TstEolServer::versionList_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("other");
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QString>("list");
    // This orientation lists five IO boards although the test sets a count of three, so the number
    // comes from the orientation. "UI2" appears only when there is another display.
    QTest::newRow("5x4 primary") << 1 << true << true
                                 << kUi1 + ",UI2-thev,IoT-iotv,IO1-ioBv,IO2-ioBv,IO3-ioBv,IO4-ioBv,IO5-ioBv,NFC1-reav,NFC2-reav";
    QTest::newRow("2x4 primary") << 9 << false << true << kUi1 + ",IoT-iotv,IO1-ioBv,IO2-ioBv,NFC1-reav";
    QTest::newRow("5x2 primary, no NFC") << 32 << false << false << kUi1 + ",IoT-iotv,IO1-ioBv,IO2-ioBv,IO3-ioBv";
    // Here the list follows the counts set in the test, three IO boards and two NFC boards.
    QTest::newRow("from the counts") << 25 << false << true << kUi1 + ",IoT-iotv,IO1-ioBv,IO2-ioBv,IO3-ioBv,NFC1-reav,NFC2-reav";
}

// Needs neither start() nor a station: the list is built from the cabinet's answers alone.
void TstEolServer::versionList()
{
    QFETCH(int, orientation);
    QFETCH(bool, other);
    QFETCH(bool, nfc);
    QFETCH(QString, list);
    auto *cab = new FakeCabinet;
    cab->orientation = orientation;
    cab->otherDisplay = other;
    cab->nfc = nfc;
    cab->ioBoards = 3;
    cab->nfcBoards = 2;
    EolTesting eol(cab);
    QCOMPARE(eol.getSoftwareVersions(), list);
}

// Takes a run through its timed reports. The cabinet is opened unconfigured, which opens the port,
// and becomes configured only before the run starts.
void TstEolServer::reports()
{
    open(false);
    m_cab->configured = true; // status reports run only on a configured cabinet
    m_cab->zones = 2;
    m_cab->temps[0][0] = 175;
    // A negative value, to show that the minus sign is kept after the separator: "Z02-I1--3".
    m_cab->temps[1][1] = -3;
    m_cab->uids = {5, 0, 0, 9};
    // Breaks just the second of the two links, so the report must read "pass,fail"; a swap would
    // show.
    m_cab->canBroken = true;
    m_station->send(R"({"event": "EndOfLineTest", "command": "Start"})");
    QCOMPARE(m_station->waitOne(), eolResponse("pass"));
    pump();
    // On a configured cabinet the accepted start switches all heaters off, unlike on the
    // unconfigured one of the other tests.
    QCOMPARE(m_cab->effects, QStringList{"all off"});
    m_clock->clock()->advance(1000);
    QCOMPARE(m_station->waitOne(),
             QByteArray("{\n    \"communicationResponse\": \"pass,fail\",\n    \"event\": \"StatusResponse\",\n"
                        "    \"temperature\": \"Z01-I0-175,Z01-I1-0,Z02-I0-0,Z02-I1--3\"\n}\n"));
    m_station->send(R"({"event": "TagReadTest", "command": "Start"})");
    pump();
    m_clock->clock()->advance(1000);
    // The status and the tag report fall due at the same tick, so this waits until two whole
    // responses are in; their order is left open below.
    QTRY_VERIFY_WITH_TIMEOUT(m_station->received.count("\n}\n") >= 2, 5000);
    const QList<QByteArray> both = m_station->take();
    QVERIFY(both.contains(golden(QJsonObject{{"event", "TagReadTestResponse"}, {"response", "1,0,0,1"}})));
    // The stop ends both reports and brings the products' targets back.
    m_station->send(R"({"event": "EndOfLineTest", "command": "Stop"})");
    QCOMPARE(m_station->waitOne(), eolResponse("pass"));
    pump();
    QCOMPARE(m_cab->effects, (QStringList{"all off", "restore"}));
    // Several report periods of 1000 ms pass, so a report that was still running would have sent
    // something.
    m_clock->clock()->advance(5000);
    pump();
    QVERIFY(m_station->take().isEmpty());
    QVERIFY(m_eol->getEolTestStarted()); // still connected: the flag stays
    m_station->socket.disconnectFromHost();
    QTRY_VERIFY(!m_eol->getEolTestStarted());
}

// Random bytes, truncated requests and requests with one member of a wrong
// type or out of range, during a test run: each is answered or ignored, the
// connection stays, and nothing is stored or switched.
void TstEolServer::fuzzChangesNothing()
{
    open(true);
    const quint32 seed = qEnvironmentVariableIsSet("KRT_FUZZ_SEED") ? quint32(qEnvironmentVariableIntValue("KRT_FUZZ_SEED"))
                                                                     : QRandomGenerator::global()->generate();
    qInfo() << "fuzz seed" << seed;
    // Every random choice below is drawn from this generator, so the same seed gives the same
    // inputs.
    QRandomGenerator rng(seed);
    // Well-formed requests to be damaged below. Left whole, most of them would switch or store
    // something or end the run's effects, which is what makes a mistake in refusing them visible.
    const QList<QJsonObject> valid = {
        {{"event", "ConfigureSerialAndModel"}, {"command", "Start"}, {"serial number", "SN"}, {"model number", "MN"}},
        {{"event", "HeaterTest"}, {"command", "Start"}, {"zone", "1"}, {"heaterIndex", "0"}},
        {{"event", "TurnOnAllZones"}, {"command", "Start"}},
        {{"event", "TurnOffAllZones"}, {"command", "Start"}},
        {{"event", "EndOfLineTest"}, {"command", "Stop"}},
        {{"event", "TagReadTest"}, {"command", "Start"}},
    };
    // Values that make each member malformed or out of range.
    const QList<QJsonValue> notText = {QJsonValue(), QJsonValue(true), QJsonValue(1), QJsonValue(-1.5),
                                       QJsonValue(QJsonArray{1}), QJsonValue(QJsonObject{})};
    // Texts that are refused as a serial or model number: empty, with control characters, or 65
    // characters long, one over the limit.
    const QList<QJsonValue> badNumber = {QJsonValue(""), QJsonValue("a\nb"), QJsonValue("a\x01" "b"),
                                         QJsonValue(QString(65, 'x'))};
    // Differ from "Start" in case or by one blank, so only an exact comparison refuses them all.
    const QList<QJsonValue> badCommand = {QJsonValue(""), QJsonValue("start"), QJsonValue("Start "), QJsonValue("START")};
    // Bad as a zone number, counted from 1. "2147483648" is one more than a 32-bit int can hold.
    const QList<QJsonValue> badIndex = {QJsonValue(""), QJsonValue("0"), QJsonValue("-1"), QJsonValue("9"),
                                        QJsonValue("2147483648"), QJsonValue("0x1"), QJsonValue("one")};
    // Draws one position over both lists as if they were joined. With six and four entries, 0 to 5
    // come from the first and 6 to 9 from the second.
    auto pick = [&rng](const QList<QJsonValue> &a, const QList<QJsonValue> &b) {
        const int i = rng.bounded(int(a.size() + b.size()));
        return i < a.size() ? a.at(i) : b.at(i - a.size());
    };
    const QByteArray alphabet = "{}[]\":,.-0123456789 \n\\etruflsnaEvScomdz\x00\xff\xc3";
    const int rounds = 600;
    int answers = 0;
    for (int i = 0; i < rounds; ++i) {
        QByteArray input;
        const QJsonObject base = valid.at(rng.bounded(int(valid.size())));
        switch (rng.bounded(3)) {
        case 0: { // truncated
            const QByteArray whole = QJsonDocument(base).toJson(QJsonDocument::Compact);
            // Keeps at least one byte and drops at least one, so the closing brace is always
            // missing.
            input = whole.left(1 + rng.bounded(whole.size() - 1));
            break;
        }
        case 1: { // one member wrong; the heater test's zone only by range or type
            QJsonObject o = base;
            const QStringList keys = o.keys();
            QString key = keys.at(rng.bounded(int(keys.size())));
            // The event name stays correct, so that the request gets past it and the wrong member
            // itself is tested.
            if (key == "event")
                key = "command";
            if (key == "command")
                o[key] = pick(notText, badCommand);
            else if (key == "zone" || key == "heaterIndex")
                o[key] = pick(notText, badIndex);
            else
                o[key] = pick(notText, badNumber);
            // "0" is a bad zone but a good heater index, and with zone "1" it would switch a
            // heater on. "2" is out of range.
            if (key == "heaterIndex" && o[key].toString() == "0")
                o[key] = QJsonValue("2");
            input = QJsonDocument(o).toJson(QJsonDocument::Compact);
            break;
        }
        default: { // noise
            const int n = 1 + rng.bounded(120);
            for (int k = 0; k < n; ++k)
                input.append(alphabet.at(rng.bounded(int(alphabet.size()))));
            break;
        }
        }
        m_station->send(input);
        m_clock->clock()->advance(2600); // an incomplete one is answered now
        pump();
        // A whole request with a known answer closes each round. It fails as long as no tag test
        // runs, and it restarts the count that would drop a silent station.
        m_station->send(R"({"event": "StopTagTest", "command": "Start"})");
        QTRY_VERIFY2_WITH_TIMEOUT(m_station->received.contains("StopTagTestResponse"), qPrintable(input.toHex()), 5000);
        const QList<QByteArray> got = m_station->take();
        for (const QByteArray &r : got) {
            const QJsonObject o = QJsonDocument::fromJson(r).object();
            // Text that is not JSON parses to an empty object, so this also checks that the
            // response itself is well formed.
            QVERIFY2(o.value("event").isString(), r.constData());
        }
        answers += got.size();
        // The last response belongs to the closing request. A "pass" would mean that the damaged
        // input had started the tag test.
        QVERIFY2(got.last().contains("\"fail\""), qPrintable(input.toHex())); // no tag report was started
        QVERIFY2(m_cab->effects.isEmpty(), qPrintable(m_cab->effects.join('|') + " after " + input.toHex()));
        QCOMPARE(m_cab->serial, QString("OLD-SN"));
        QVERIFY(m_eol->getEolTestStarted());
        QCOMPARE(m_station->socket.state(), QAbstractSocket::ConnectedState);
    }
    // Each round brings at least the answer to its closing request, so 600 rounds give 600 answers
    // or more.
    QVERIFY(answers >= rounds);
}

// enter() comes first because it replaces the process by a new run of itself inside the namespace.
// The application object must exist before qExec(), since the set-up there starts processes
// through QProcess.
int main(int argc, char **argv)
{
    EolNetns::enter(argc, argv);
    QCoreApplication app(argc, argv);
    TstEolServer t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_eolserver.moc"
