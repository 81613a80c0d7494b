// The NFC reader region of the board manager on a real serial line: one end
// of a pty pair, the other served by the independent Modbus RTU server
// (pymodbus) that holds slave 1 and the reader boards (slaves 2 and 3). Real
// time: the checks wait on the server's request lines and on signals.
#include "appfixture.h"
#include "etcCrc.h"
#include "masteriomanager.h"
#include "modbusserialport.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include "serialline.h"
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
quint64 tagUid(int product, int serial)
{
    const quint64 low = (quint64(product) << 40) | quint64(serial);
    unsigned char bytes[6];
    for (int i = 0; i < 6; ++i)
        bytes[i] = uchar(low >> (8 * (5 - i)));
    return quint64(etcCrc(bytes, 6)) << 48 | low;
}

// Two boards of 10 trays; with two polls the even channels go first. The
// plan names the boards' addresses for the scans (`firstAddress` first).
MasterIoCabinet twoBoards(int polls, int firstAddress = 2)
{
    MasterIoCabinet c;
    c.traysPerZone = 2;
    c.numberOfZones = 10;
    c.numIOBoards = 2;
    for (int b = 0; b < 20; ++b)
        c.mio2uitMap << b, c.nfcMap << b;
    for (int z = 0; z < 10; ++z)
        c.zoneMap << z, c.ui2mioZoneMap << z;
    c.nfcPolls = polls;
    for (int r = 0; r < 2; ++r) {
        MasterIoCabinet::NfcReader reader;
        reader.address = r ? 5 - firstAddress : firstAddress;
        for (int ch = 0; ch < 10; ++ch)
            reader.channels[polls == 2 ? ch % 2 : 0] << ch;
        c.nfcReaders << reader;
    }
    return c;
}

QString slotValues(const QList<quint64> &uids)
{
    QStringList v;
    for (quint64 u : uids)
        for (int w = 0; w < 4; ++w)
            v << QString::number(quint16(u >> (16 * (3 - w))));
    return v.join(QLatin1Char(','));
}
} // namespace

class TstNfcLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void requestSequences_data();
    void requestSequences();
    void tagImages();
    void readerTimeouts();

private:
    bool command(const QByteArray &line, const QString &answer);
    bool startManager(const MasterIoCabinet &c);
    QStringList readerLines(int from) const;

    KrtTest::TempRoot m_root;
    KrtTest::ToolDir m_tools;
    std::unique_ptr<AppFixture::PtyPair> m_pty;
    QProcess m_server;
    QByteArray m_partial;
    QStringList m_lines;
    std::unique_ptr<KrtSerialPort> m_port;
    std::unique_ptr<QModbusMaster> m_master;
    std::unique_ptr<MasterIoManager> m_io;
    QStringList m_codes;
};

void TstNfcLine::initTestCase()
{
    KrtClock::setInstance(nullptr); // a real peer runs on real time
    m_tools.addTool(QStringLiteral("sync"));
    m_pty.reset(new AppFixture::PtyPair(m_root.root()));
    QVERIFY(m_pty->ready());
    connect(&m_server, &QProcess::readyReadStandardOutput, this, [this] {
        m_partial += m_server.readAllStandardOutput();
        int nl;
        while ((nl = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_partial.left(nl));
            m_partial.remove(0, nl + 1);
        }
    });
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KRT_SERVER_SCRIPT), m_pty->peer()});
    QVERIFY(m_server.waitForStarted(10000));
    QVERIFY2(QTest::qWaitFor([this] { return m_lines.contains(QStringLiteral("ready")); }, 20000),
             "pymodbus server did not start");
}

void TstNfcLine::cleanupTestCase()
{
    m_server.closeWriteChannel();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

void TstNfcLine::cleanup()
{
    m_io.reset();
    m_master.reset();
    m_port.reset();
    m_codes.clear();
    QVERIFY(command("unmute", QStringLiteral("unmuted")));
    QString empty = QStringLiteral("0");
    for (int i = 1; i < 40; ++i)
        empty += QStringLiteral(",0");
    for (int n : {2, 3})
        QVERIFY(command(QStringLiteral("set %1 3 %2").arg(n).arg(empty).toLatin1(), QStringLiteral("set")));
}

bool TstNfcLine::command(const QByteArray &line, const QString &answer)
{
    const int before = int(m_lines.count(answer));
    m_server.write(line + '\n');
    return QTest::qWaitFor([&] { return m_lines.count(answer) > before; }, 5000);
}

bool TstNfcLine::startManager(const MasterIoCabinet &c)
{
    m_port.reset(new KrtSerialPort(m_pty->device()));
    if (!ModbusSerialPort::open(m_port.get(), m_pty->device()))
        return false;
    m_master.reset(new QModbusMaster(m_port.get()));
    for (int n = 1; n <= 3; ++n)
        m_master->slaveStatusDataInit(n, n == 1);
    m_io.reset(new MasterIoManager(nullptr, m_master.get(), nullptr, 33, {}, {}, 0));
    m_io->set_cabinet(c);
    connect(m_io.get(), &MasterIoManager::errorInfo, this,
            [this](int a, int b, int, int) { m_codes << QStringLiteral("+%1.%2").arg(a).arg(b); });
    connect(m_io.get(), &MasterIoManager::errorClearInfo, this,
            [this](int a, int b, int, int) { m_codes << QStringLiteral("-%1.%2").arg(a).arg(b); });
    m_master->start();
    m_io->start();
    // The region listens once the machine has entered its states.
    if (!QTest::qWaitFor([this] { return m_io->isRunning(); }, 5000))
        return false;
    emit m_io->nfcReadingStart();
    return true;
}

// The reader requests the server saw from line `from` on: "N2 W 51 14" ...
QStringList TstNfcLine::readerLines(int from) const
{
    QStringList out;
    for (int i = from; i < m_lines.size(); ++i)
        if (m_lines.at(i).startsWith(QLatin1Char('N')))
            out << m_lines.at(i);
    return out;
}

void TstNfcLine::requestSequences_data()
{
    QTest::addColumn<int>("polls");
    QTest::addColumn<int>("firstAddress");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("one poll") << 1 << 2 << QStringList{"N2 W 51 14", "N3 W 51 14", "N2 R 0 43", "N3 R 0 43"};
    // Scans go where the plan says; tag reads always to 2, then 3.
    QTest::newRow("plan addresses 3, 2") << 1 << 3
                                         << QStringList{"N3 W 51 14", "N2 W 51 14", "N2 R 0 43", "N3 R 0 43"};
    QTest::newRow("two polls") << 2 << 2
                               << QStringList{"N2 W 51 14", "N3 W 51 14", "N2 W 51 14", "N3 W 51 14", "N2 R 0 43",
                                              "N3 R 0 43"};
}
void TstNfcLine::requestSequences()
{
    QFETCH(int, polls);
    QFETCH(int, firstAddress);
    QFETCH(QStringList, cycle);
    const int from = m_lines.size();
    QVERIFY(startManager(twoBoards(polls, firstAddress)));
    // The scan wait as the program keeps it, from the queued scans on (the
    // server sees requests late when a slave-1 exchange holds the line).
    QElapsedTimer clock;
    clock.start();
    QList<QPair<QString, qint64>> events;
    auto note = [&](const char *what) { return [&events, &clock, what] { events.append({what, clock.elapsed()}); }; };
    connect(m_io.get(), &MasterIoManager::gotoScanWait, this, note("wait"));
    connect(m_io->pollInfo("m_TagScanInfo1"), &QModbusPollInfo::pollRequestIssued, this, note("scan"));
    connect(m_io->pollInfo("tagInfo1"), &QModbusPollInfo::pollRequestIssued, this, note("read"));
    QTRY_VERIFY_WITH_TIMEOUT(readerLines(from).size() >= 3 * cycle.size(), 20000);
    const QStringList lines = readerLines(from);
    for (int i = 0; i < 3 * cycle.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char(' '));
        QCOMPARE(f.mid(0, 4).join(QLatin1Char(' ')), cycle.at(i % cycle.size()));
        if (f.at(1) == QLatin1String("W")) {
            // Count, the poll's channels (places after the count as an
            // earlier request left them), 1 in register 64.
            const QStringList v = f.at(5).split(QLatin1Char(','));
            QCOMPARE(v.size(), 14);
            const int poll = polls == 2 && (i % cycle.size()) >= 2 ? 1 : 0;
            QStringList channels;
            for (int ch = 0; ch < 10; ++ch)
                if (polls == 1 || ch % 2 == poll)
                    channels << QString::number(ch);
            QCOMPARE(v.at(0), QString::number(channels.size()));
            QCOMPARE(v.mid(1, channels.size()), channels);
            QCOMPARE(v.at(13), QStringLiteral("1"));
        }
    }
    // Two boards wait 250 ms (one board 500 ms) after each scan before the
    // next poll's scans are queued or board 1 is read.
    QStringList next;
    for (int i = 0; i < events.size(); ++i) {
        if (events[i].first != QLatin1String("wait"))
            continue;
        int j = i + 1;
        while (j < events.size() && events[j].first == QLatin1String("scan"))
            ++j;
        if (j == events.size())
            break;
        const qint64 d = events[j].second - events[i].second;
        next << events[j].first;
        QVERIFY2(d >= 245 && d <= 450, qPrintable(QStringLiteral("%1 %2 ms after the scan").arg(events[j].first).arg(d)));
    }
    QVERIFY2(next.size() >= 2 * polls, qPrintable(next.join(",")));
    // Two polls: the first scan's wait ends in the second scan, that one's
    // in the read.
    for (int i = 0; i < next.size(); ++i)
        QVERIFY2(polls == 2 ? i == 0 || next[i] != next[i - 1] : next[i] == QLatin1String("read"),
                 qPrintable(next.join(QLatin1Char(','))));
    QVERIFY(m_codes.isEmpty());
}

// Tag images of both boards as the region decodes them: zero, bad-CRC,
// duplicate and out-of-range slots.
void TstNfcLine::tagImages()
{
    MasterIoCabinet c = twoBoards(1);
    c.nfcMap[3] = 25; // board 1 slot 3 feeds no bin
    const quint64 a = tagUid(7, 1), b = tagUid(8, 2), d = tagUid(101, 3), e = tagUid(9, 4);
    QVERIFY(command(QStringLiteral("set 2 3 %1").arg(slotValues({a, b ^ (1ULL << 20), a, e})).toLatin1(),
                    QStringLiteral("set")));
    QVERIFY(command(QStringLiteral("set 3 3 %1").arg(slotValues({d, 0, b})).toLatin1(), QStringLiteral("set")));
    QVERIFY(startManager(c));
    QTRY_VERIFY_WITH_TIMEOUT(m_io->get_currentUID(0) == a && m_io->get_currentUID(12) == b, 10000);
    QCOMPARE(m_io->get_currentUID(1), quint64(0)); // bad CRC
    QCOMPARE(m_io->get_currentUID(2), quint64(0)); // duplicate of bin 0
    QCOMPARE(m_io->get_currentUID(3), quint64(0)); // map entry 25: no bin
    QCOMPARE(m_io->get_currentUID(10), d);
    for (int bin = 0; bin < 20; ++bin)
        QVERIFY(m_io->get_currentUID(uchar(bin)) != e);

    // The pan leaves slot 0: bin 0 empties, and slot 2 (decoded after it in
    // the same read) now takes the tag.
    QVERIFY(command("set 2 3 0,0,0,0", QStringLiteral("set")));
    QTRY_VERIFY_WITH_TIMEOUT(m_io->get_currentUID(0) == 0, 10000);
    QCOMPARE(m_io->get_currentUID(2), a);
    QCOMPARE(m_io->get_currentUID(1), quint64(0));
    QVERIFY(m_codes.isEmpty());
}

// Board 1 stops answering: ten time-outs of its tag read leave no error, the
// 11th shows one dialog and raises (5,1,0,0) once; the next good read clears
// it. Board 2 answers all the while.
void TstNfcLine::readerTimeouts()
{
    QVERIFY(command("mute 2", QStringLiteral("muted")));
    QVERIFY(startManager(twoBoards(1)));
    QModbusPollInfo *read1 = m_io->pollInfo("tagInfo1");
    QVERIFY(read1);
    QSignalSpy dialogs(m_io.get(), &MasterIoManager::invokeSimpleDialog);
    QSignalSpy timeouts(read1, &QModbusPollInfo::pollReplyTimedOut);
    // Board 2's read follows board 1's outcome in each cycle: by then the
    // region has acted on every time-out so far.
    QList<QPair<int, int>> timeoutsAndErrors;
    connect(m_io->pollInfo("tagInfo2"), &QModbusPollInfo::pollReplyGood, this,
            [&] { timeoutsAndErrors.append({int(timeouts.count()), int(m_codes.size())}); });
    QTRY_VERIFY_WITH_TIMEOUT(timeoutsAndErrors.size() >= 13, 60000);
    for (const auto &te : qAsConst(timeoutsAndErrors))
        QVERIFY2(te.second == (te.first > 10 ? 1 : 0),
                 qPrintable(QStringLiteral("%1 errors after %2 time-outs").arg(te.second).arg(te.first)));
    QCOMPARE(timeoutsAndErrors.at(10).first, 11);
    QCOMPARE(m_codes, QStringList{QStringLiteral("+5.1")});
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("<b>NFC ERROR!</b><br>Auto tray detection disabled!"));
    QVERIFY(m_io->getNfcErrorDetected());

    QSignalSpy good1(read1, &QModbusPollInfo::pollReplyGood);
    QVERIFY(command("unmute", QStringLiteral("unmuted")));
    QVERIFY(good1.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!m_io->getNfcErrorDetected(), 2000);
    QCOMPARE(m_codes, (QStringList{QStringLiteral("+5.1"), QStringLiteral("-5.1")}));
    QCOMPARE(dialogs.count(), 1);
}

QTEST_GUILESS_MAIN(TstNfcLine)
#include "tst_nfcline.moc"
