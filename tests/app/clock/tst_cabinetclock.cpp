// The display's clock in this process on the test clock: the server file,
// SNTP exchanges with a scripted peer on loopback port 123 of a network
// namespace of the test's own, the hourly and ten-minute jobs under late,
// skipped and doubled ticks, and the periodic status records.
#include "linkedcabinet.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "krtboard.h"
#include "testsupport.h"
#include "traybarsc.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Set once in main() before the tests run. The tests that bind port 123 skip themselves when it is
// false, which is the usual result without the privilege to create a namespace.
bool g_ownNetwork = false;

// A network namespace with only loopback, so port 123 is the test's own.
bool enterOwnNetwork()
{
    if (::unshare(CLONE_NEWNET) != 0)
        return false;
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq ifr{};
    ::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
    // A new namespace starts with loopback down. The current flags are read first so that IFF_UP
    // is added to them instead of replacing them, and each step runs only if the one before it
    // worked.
    bool up = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &ifr) == 0;
    ifr.ifr_flags |= IFF_UP;
    up = up && ::ioctl(fd, SIOCSIFFLAGS, &ifr) == 0;
    if (fd >= 0)
        ::close(fd);
    return up;
}

// Builds wall times in UTC, so the scenarios do not depend on the time zone of the machine running
// the tests.
qint64 utcMs(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC).toMSecsSinceEpoch();
}
} // namespace

// Qt Test runs these slots in declaration order on one shared cabinet. Settings, the test clock
// and a running time cycle therefore carry over from one test to the next, and each test sets up
// or ends what it depends on.
class TstCabinetClock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void serverFile_data();
    void serverFile();
    void serverReplies_data();
    void serverReplies();
    void realServer();
    void jobsUnderUnevenTicks_data();
    void jobsUnderUnevenTicks();
    void switchOffLeavesTheCycle();
    void silentServerSlots_data();
    void silentServerSlots();
    void performanceData();
    void wifiRecordAndBackupAnswers();

private:
    ConfigurationManager *settings() const
    {
        return qobject_cast<ConfigurationManager *>(m_app.contextObject("configManager"));
    }
    // No cycle left running: one of four tries and its give-up pass.
    void endAnyCycle()
    {
        // 08:30 is well away from the top of the hour, so no hourly cycle starts here. The 200
        // one-second ticks run to 08:33:20, longer than four tries at the slowest slots (0, 30, 60
        // and 90 seconds) and the pass after them.
        m_app.clock->setWallMs(utcMs(2027, 3, 1, 8, 30, 0, 500));
        for (int i = 0; i < 200; ++i) {
            m_app.cabinet->sysTimeUpdate();
            m_app.clock->setWallMs(m_app.clock->wallMs() + 1000);
        }
    }
    AppFixture::LinkedCabinet m_app;
};

void TstCabinetClock::initTestCase()
{
    QVERIFY(m_app.prepare(QStringLiteral(KRT_CANHUB_BIN)));
    m_app.tools->addTool("date");
    m_app.tools->addTool("hwclock");
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"uiRole=0", "hasMirrorDisplay=true", "hasSecondaryDisplay=false",
                                                       "syncNeeded=false", "screenCleanModeEnable=false"})));
    QVERIFY(m_app.start());
    // settings() casts a context object and yields null if it is absent or of another type;
    // checking it once here lets the later tests use the pointer directly.
    QVERIFY(settings());
}

void TstCabinetClock::cleanupTestCase()
{
    m_app.end();
}

void TstCabinetClock::serverFile_data()
{
    QTest::addColumn<QByteArray>("file"); // "-": no file
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("missing") << QByteArray("-") << "pool.ntp.org" << "NTP server info file not found!";
    QTest::newRow("no key") << QByteArray("server=a\n") << "pool.ntp.org" << "NTP server name not found";
    QTest::newRow("blanks do not match") << QByteArray("ntpServerName = a\n") << "pool.ntp.org"
                                         << "NTP server name not found";
    QTest::newRow("key") << QByteArray("x=1\nntpServerName=time.example\n") << "time.example"
                         << "NTP server name = \"time.example\"";
    // The value stops at the second equals sign, so "b.example=x" yields "b.example". This row
    // also has no final newline.
    QTest::newRow("second sign") << QByteArray("ntpServerName=b.example=x") << "b.example"
                                 << "NTP server name = \"b.example\"";
    QTest::newRow("later wins") << QByteArray("ntpServerName=a\nntpServerName=c\n") << "c"
                                << "NTP server name = \"c\"";
}

void TstCabinetClock::serverFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, line);
    QFile::remove(m_app.root->path("/root/ntpServerInfo.txt"));
    if (file != "-")
        QVERIFY(m_app.root->write("/root/ntpServerInfo.txt", file));
    // Puts the default name back before each row, since an earlier row may have left
    // "time.example" or another name on the shared cabinet.
    m_app.cabinet->set_ntpServerName("pool.ntp.org");
    KrtTest::LogCapture log;
    m_app.cabinet->loadNtpServerInfo();
    QCOMPARE(m_app.cabinet->property("ntpServerName").toString(), name);
    QVERIFY2(log.lines().join('\n').contains(line), qPrintable(log.lines().join('\n')));
}

void TstCabinetClock::serverReplies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qlonglong>("txSeconds"); // since 1900
    QTest::addColumn<QString>("stamp");       // what "date" gets; empty: nothing is set
    // 3900000000 seconds since 1900 less 2208988800 is 1691011200 in Unix time, which is
    // 2023-08-02 21:20:00 UTC. The stamp is written as month, day, hour, minute, year and seconds.
    QTest::newRow("good") << "good" << 3900000000LL << "080221202023.00";
    QTest::newRow("longer, cut to 48") << "long" << 3900000000LL << "080221202023.00";
    // The 32-bit seconds field wraps on 2036-02-07 at 06:28:16 UTC. A small value such as 100 is
    // read as 100 seconds after that, 06:29:56, and not as a time in 1900.
    QTest::newRow("era from 2036") << "good" << 100LL << "020706292036.56";
    QTest::newRow("twice: once") << "twice" << 3900000000LL << "080221202023.00";
    QTest::newRow("mode 3") << "mode3" << 3900000000LL << "";
    QTest::newRow("stratum 0") << "stratum0" << 3900000000LL << "";
    QTest::newRow("stratum 16") << "stratum16" << 3900000000LL << "";
    QTest::newRow("leap 3") << "leap3" << 3900000000LL << "";
    QTest::newRow("no originate") << "origin" << 3900000000LL << "";
    QTest::newRow("other originate") << "stale" << 3900000000LL << "";
    QTest::newRow("47 bytes") << "short" << 3900000000LL << "";
    QTest::newRow("another port first") << "stranger" << 3900000000LL << "080221202023.00";
    // 2840140800 is the start of 1990 in UTC. The reply is well formed in every other way, so only
    // the date can cause the refusal.
    QTest::newRow("1990: no cabinet's clock") << "good" << 2840140800LL << "";
}

void TstCabinetClock::serverReplies()
{
    if (!g_ownNetwork)
        QSKIP("needs a network namespace of its own (root)");
    QFETCH(QString, kind);
    QFETCH(qlonglong, txSeconds);
    QFETCH(QString, stamp);
    QProcess peer;
    peer.start("/usr/bin/python3", {KRT_SNTP_RESPONDER, "123", kind, QString::number(txSeconds)});
    QVERIFY(peer.waitForStarted());
    QByteArray out;
    // Output may arrive in pieces, so it is gathered until the word is complete. Waiting for
    // "ready" keeps the query from being sent before the peer listens.
    QTRY_VERIFY2_WITH_TIMEOUT((out += peer.readAllStandardOutput()).contains("ready"),
                              (out + peer.readAllStandardError()).constData(), 10000);
    out.clear();
    // The recorded calls outlive a row; without removing them the exact counts below would include
    // those of the row before.
    QFile::remove(m_app.tools->dir() + "/date.calls");
    QFile::remove(m_app.tools->dir() + "/hwclock.calls");
    m_app.canBus.frames.clear();
    QSignalSpy updated(m_app.cabinet.get(), &CabinetManager::dateTimeUpdated);
    // A zone other than UTC with daylight saving on shows that "date" still gets plain UTC: the
    // expected stamps are not shifted by these settings.
    settings()->set_timeZoneIndex(7); // UTC-05:00
    settings()->set_dstEnabled(true);
    settings()->set_timeFormatAMPM(false);
    m_app.cabinet->set_ntpServerName("127.0.0.1");
    KrtTest::LogCapture log;
    m_app.cabinet->requestSysTimeUpdate(true);
    // Emitting the try signal directly sends the query at once, without moving the test clock to a
    // slot.
    emit m_app.cabinet->ntpServerTimeRead();
    QTRY_VERIFY_WITH_TIMEOUT((out += peer.readAllStandardOutput()).contains("sent"), 10000);
    if (stamp.isEmpty()) {
        // A refused reply leaves nothing to count, so the log line is the sign that it has been
        // handled. Only after it does the absence of an update and of a "date" call mean anything.
        QTRY_VERIFY_WITH_TIMEOUT(log.lines().join('\n').contains(QRegularExpression("NTP reply (ignored|refused)|not complete")),
                                 10000);
        QCoreApplication::processEvents();
        QCOMPARE(updated.count(), 0);
        QVERIFY(m_app.tools->calls("date").isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_app.tools->calls("hwclock").size(), 1, 10000);
        // Exactly one call is allowed, which is what the "twice" row tests: the second copy of the
        // reply must not set the time again.
        QCOMPARE(m_app.tools->calls("date"), QStringList{stamp});
        QCOMPARE(updated.count(), 1);
        // The other display gets the same time in UTC, with the DST flag.
        // A configured cabinet may be sending its files meanwhile: the date message is picked out.
        auto dateMessage = [&] {
            for (const auto &f : m_app.canBus.frames)
                if (f.id == 1 && f.data.startsWith(char(15)))
                    return f.data;
            return QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(m_app.sent() && !dateMessage().isEmpty(), 60000);
        const QDateTime t = QDateTime::fromString(stamp, "MMddHHmmyyyy.ss");
        QByteArray msg;
        QDataStream s(&msg, QIODevice::WriteOnly);
        // Eight bytes, with the year in big-endian order as QDataStream writes it. Hour 21 is 0x15
        // and becomes 0x55 with the daylight saving bit 0x40, so the first stamp gives
        // 0f07e70802551400.
        s << quint8(15) << quint16(t.date().year()) << quint8(t.date().month()) << quint8(t.date().day())
          << quint8(t.time().hour() | 0x40) << quint8(t.time().minute()) << quint8(t.time().second());
        QCOMPARE(dateMessage().toHex(), msg.toHex());
    }
    // The port must be free before the next row starts its own peer, so the process is waited for
    // as well as killed.
    peer.kill();
    peer.waitForFinished();
}

// Debian's chronyd serving its own clock (never setting it) on loopback port
// 123: the hourly tick's try reaches it and "date" gets its time.
void TstCabinetClock::realServer()
{
    if (!g_ownNetwork)
        QSKIP("needs a network namespace of its own (root)");
    if (!QFile::exists("/usr/sbin/chronyd"))
        QSKIP("chrony is not installed");
    QTemporaryDir dir;
    QFile conf(dir.filePath("chrony.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // Both loopback addresses are served because "localhost" may resolve to either. The local
    // stratum line lets chronyd answer from its own clock with no upstream server, and command
    // port 0 keeps its control socket closed.
    conf.write(QStringLiteral("port 123\nbindaddress 127.0.0.1\nbindaddress ::1\nallow 127.0.0.1\nallow ::1\nlocal stratum 3\ncmdport 0\n"
                              "pidfile %1/chronyd.pid\n")
                   .arg(dir.path())
                   .toUtf8());
    conf.close();
    QProcess chrony;
    chrony.setProcessChannelMode(QProcess::MergedChannels);
    // Option -d keeps chronyd in the foreground, so that this QProcess owns it and collects its
    // log; -x stops it from adjusting the system clock.
    chrony.start("/usr/sbin/chronyd", {"-d", "-x", "-u", "root", "-f", conf.fileName()});
    QVERIFY(chrony.waitForStarted());
    QFile::remove(m_app.tools->dir() + "/date.calls");
    QFile::remove(m_app.tools->dir() + "/hwclock.calls");
    settings()->set_timeZoneIndex(14);
    settings()->set_ntpOn(true);
    QCoreApplication::processEvents();
    endAnyCycle();
    m_app.cabinet->set_ntpServerName("localhost");
    QSignalSpy updated(m_app.cabinet.get(), &CabinetManager::dateTimeUpdated);
    // The hour's first tick tries; chronyd answers "unsynchronised" (leap 3)
    // until its local reference is chosen, so the cycle's tries go on.
    qint64 t = utcMs(2027, 3, 1, 10, 0, 0, 100);
    // Each round moves the test clock by 30 seconds but waits at most one real second. Forty
    // rounds end at 10:19:30, so the top of an hour is passed only once; the loop stops at the
    // first update.
    for (int i = 0; i < 40 && updated.isEmpty(); ++i) {
        m_app.clock->setWallMs(t);
        m_app.cabinet->sysTimeUpdate();
        updated.wait(1000);
        if (i % 4 == 3)
            m_app.cabinet->requestSysTimeUpdate(true); // a fresh cycle of four tries
        t += 30000;
    }
    const QByteArray log = chrony.readAll();
    chrony.terminate();
    chrony.waitForFinished();
    QVERIFY2(updated.count() == 1, log.constData());
    QTRY_COMPARE_WITH_TIMEOUT(m_app.tools->calls("hwclock").size(), 1, 10000);
    const QStringList dates = m_app.tools->calls("date");
    QCOMPARE(dates.size(), 1);
    QDateTime got = QDateTime::fromString(dates.constFirst(), "MMddHHmmyyyy.ss");
    // setTimeZone() keeps the parsed date and time and only relabels them as UTC. The comparison
    // is with the real clock, which chronyd serves, while the test clock stands in 2027; 120
    // seconds allow for the waits.
    got.setTimeZone(QTimeZone::utc());
    QVERIFY2(qAbs(got.secsTo(QDateTime::currentDateTimeUtc())) < 120, qPrintable(dates.constFirst()));
    settings()->set_ntpOn(false);
}

void TstCabinetClock::jobsUnderUnevenTicks_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("every second") << "even";
    QTest::newRow("late by 999 ms") << "late";
    QTest::newRow("each tick twice") << "doubled";
    QTest::newRow(":00 and :30 missed") << "skipped";
    QTest::newRow("every 1.7 s") << "uneven";
}

// From 09:59:50 to 10:12:00: one hourly cycle (four tries, one give-up) and
// twenty powered minutes (at 10:00 and 10:10), whatever the ticks do.
void TstCabinetClock::jobsUnderUnevenTicks()
{
    QFETCH(QString, pattern);
    settings()->set_ntpOn(true);
    QCoreApplication::processEvents();
    endAnyCycle();
    int tries = 0;
    // The lambda refers to a local variable, so the connection has to be dropped before this
    // function returns; the disconnect below comes ahead of the comparisons that may return early.
    connect(m_app.cabinet.get(), &CabinetManager::ntpServerTimeRead, this, [&]() { ++tries; });
    qint64 t = utcMs(2027, 3, 1, 9, 59, 50) + (pattern == "late" ? 999 : 0);
    m_app.clock->setWallMs(t - 1000);
    m_app.cabinet->sysTimeUpdate(); // the jump there counts once
    // Read after the settling tick, since the jump from 08:33 to 09:59 may itself add minutes.
    // What follows is then measured from a known count.
    const int before = m_app.cabinet->get_pluggedInMinutes();
    KrtTest::LogCapture log;
    const qint64 end = utcMs(2027, 3, 1, 10, 12, 0);
    while (t < end) {
        const int second = QDateTime::fromMSecsSinceEpoch(t, Qt::UTC).time().second();
        // Skipping seconds 0 and 30 makes 10:00:01 the first tick of the hour, so a job that waits
        // for an exact second would be missed. The doubled pattern repeats a tick at the same
        // time, where such a job would run twice.
        if (!(pattern == "skipped" && second % 30 == 0)) {
            m_app.clock->setWallMs(t);
            m_app.cabinet->sysTimeUpdate();
            if (pattern == "doubled")
                m_app.cabinet->sysTimeUpdate();
        }
        // With 1700 ms steps the ticks fall at 10:00:00.2, 10:00:01.9 and 10:00:03.6, so second 2
        // is never seen.
        t += pattern == "uneven" ? 1700 : 1000;
    }
    disconnect(m_app.cabinet.get(), &CabinetManager::ntpServerTimeRead, this, nullptr);
    settings()->set_ntpOn(false);
    QCOMPARE(tries, 4);
    QCOMPARE(log.lines().filter("Max tries reached").size(), KrtBoard::NtpGiveUpLogged ? 1 : 0);
    // Ten minutes are added at 10:00 and ten at 10:10. The run stops at 10:12, before a third step
    // could fall due.
    QCOMPARE(m_app.cabinet->get_pluggedInMinutes(), before + 20);
    // Written on the file thread.
    QTRY_COMPARE(m_app.root->read("/root/pluggedInMinutes.txt"), QByteArray::number(before + 20));
}

// Switching time synchronisation off does not end a running cycle.
void TstCabinetClock::switchOffLeavesTheCycle()
{
    endAnyCycle();
    QSignalSpy tries(m_app.cabinet.get(), &CabinetManager::ntpServerTimeRead);
    m_app.cabinet->requestSysTimeUpdate(true);
    m_app.cabinet->requestSysTimeUpdate(false);
    // endAnyCycle() left the clock just past 08:33, so by 08:40 the first try is due. One tick
    // gives one try although the request before it passed false.
    m_app.clock->setWallMs(utcMs(2027, 3, 1, 8, 40, 0));
    m_app.cabinet->sysTimeUpdate();
    QCOMPARE(tries.count(), 1);
    endAnyCycle();
}

void TstCabinetClock::silentServerSlots_data()
{
    // Seconds after the top of the hour at which a query reaches the server.
    QTest::addColumn<QList<int>>("newBoard");
    QTest::addColumn<QList<int>>("olderBoard");
    QTest::newRow("server never answers") << QList<int>{0, 30, 60, 90} << QList<int>{0, 10, 20, 30};
}

// The hour's window against a loopback server that never answers: four
// queries on the board's slots, then the window closes.
void TstCabinetClock::silentServerSlots()
{
    if (!g_ownNetwork)
        QSKIP("needs a network namespace of its own (root)");
    QFETCH(QList<int>, newBoard);
    QFETCH(QList<int>, olderBoard);
    // One row carries the slots of both board kinds; the build decides which list applies.
    const QList<int> expected = KrtBoard::Older ? olderBoard : newBoard;
    QProcess peer;
    peer.start("/usr/bin/python3", {KRT_SNTP_RESPONDER, "123", "silent", "0"});
    QVERIFY(peer.waitForStarted());
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += peer.readAllStandardOutput()).contains("ready"), 10000);
    settings()->set_ntpOn(true);
    QCoreApplication::processEvents();
    m_app.cabinet->set_ntpServerName("127.0.0.1");
    QSignalSpy tries(m_app.cabinet.get(), &CabinetManager::ntpServerTimeRead);
    // Each query reaches the server before the clock moves on.
    auto tick = [&](qint64 wallMs) {
        // Returns true only when this tick started a try and the peer has reported it. The peer's
        // output is kept for the whole test, so its count of "request" is compared with the total
        // number of tries, not with one.
        const int before = int(tries.count());
        m_app.clock->setWallMs(wallMs);
        m_app.cabinet->sysTimeUpdate();
        if (tries.count() == before)
            return false;
        return QTest::qWaitFor([&] { return (out += peer.readAllStandardOutput()).count("request") == tries.count(); },
                               10000);
    };
    // The jump to just before the hour opens a window of its own: let it end.
    const qint64 top = utcMs(2027, 3, 1, 11, 0, 0);
    // Ticks from 10:55:00 to 10:59:56 with the results ignored. The log capture and the list of
    // seconds start afterwards, so this earlier window adds nothing to them.
    for (int s = -300; s < -3; ++s)
        tick(top + s * 1000);
    KrtTest::LogCapture log;
    QList<int> seen;
    for (int s = -3; s <= 180; ++s) {
        // Records the offset from the hour, so the comparison checks when the queries went out and
        // also that none followed up to 180 seconds.
        if (tick(top + s * 1000))
            seen << s;
    }
    peer.kill();
    peer.waitForFinished();
    settings()->set_ntpOn(false);
    QCOMPARE(seen, expected);
    QCOMPARE(log.lines().filter("Max tries reached").size(), KrtBoard::NtpGiveUpLogged ? 1 : 0);
}

// The period on the test clock; 0 stops; a change restarts the count.
void TstCabinetClock::performanceData()
{
    QSignalSpy records(m_app.cabinet.get(), &CabinetManager::performanceDataSignal);
    const int trays = m_app.cabinet->property("traysPerCabinet").toInt();
    QVERIFY(trays > 0);
    // Moves the test clock in half-second steps and handles events after each one, so work that
    // falls due on the way is delivered at its own time and not after one large jump.
    auto run = [&](qint64 ms) {
        for (qint64 done = 0; done < ms; done += 500) {
            m_app.clock->advance(500);
            QCoreApplication::processEvents();
        }
    };
    settings()->set_performanceDataInterval(60);
    QCoreApplication::processEvents();
    records.clear();
    // Half a second short of the period there must be nothing; the next step completes 60 seconds
    // and brings one record for each tray.
    run(59500);
    QCOMPARE(records.count(), 0);
    run(500);
    QCOMPARE(records.count(), trays);
    const QList<QVariant> first = records.constFirst();
    QCOMPARE(first.at(0).toString(), QString::number(m_app.clock->wallSecs()));
    QCOMPARE(first.at(4).toString(), QString());
    QList<int> bins;
    for (const QList<QVariant> &r : std::as_const(records))
        bins << r.at(1).toInt();
    QCOMPARE(bins.size(), trays);

    run(30000); // half a period, then a new interval restarts the count
    records.clear();
    settings()->set_performanceDataInterval(40);
    QCoreApplication::processEvents();
    // If the 30 seconds already run still counted, the 40-second period would be complete after 10
    // more. Silence for 39.5 seconds shows that the count began anew.
    run(39500);
    QCOMPARE(records.count(), 0);
    run(500);
    QCOMPARE(records.count(), trays);

    records.clear();
    settings()->set_performanceDataInterval(0);
    QCoreApplication::processEvents();
    // Five times the last interval, so a timer left running would be noticed.
    run(200000);
    QCOMPARE(records.count(), 0);
}

void TstCabinetClock::wifiRecordAndBackupAnswers()
{
    QSignalSpy wifi(m_app.cabinet.get(), &CabinetManager::wifiPerformanceData);
    m_app.cabinet->processWifiState(55, -60);
    QCOMPARE(wifi.count(), 1);
    const QList<QVariant> r = wifi.constFirst();
    QCOMPARE(r.at(0).toString(), QString::number(m_app.clock->wallSecs()));
    QCOMPARE(r.at(1).toInt(), 100);
    QCOMPARE(r.at(2).toInt(), 55);
    QCOMPARE(r.at(3).toInt(), -60);
    QCOMPARE(r.at(4).toString(), QString("0"));
    // Both start with values opposite to the expected ones, so a call that returned without
    // filling them would fail the checks.
    bool inProgress = true;
    int percent = -1;
    QVERIFY(QMetaObject::invokeMethod(m_app.cabinet.get(), "getSystemBackupInProgress", Q_RETURN_ARG(bool, inProgress)));
    QVERIFY(QMetaObject::invokeMethod(m_app.cabinet.get(), "getSystemBackupPercentComplete", Q_RETURN_ARG(int, percent)));
    QVERIFY(!inProgress);
    QCOMPARE(percent, 0);

    // Holding-log times: UTC-05:00 with daylight saving shows 12:00 UTC as 08:00.
    settings()->set_timeZoneIndex(7);
    settings()->set_dstEnabled(true);
    QDateTime noon(QDate(2027, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime local = m_app.cabinet->adjustToLocalDateTime(noon);
    // Daylight saving moves the clock reading by an hour but not the reported offset: 12:00 less 5
    // hours plus 1 is 08:00, while offsetFromUtc() stays at -18000. The value passed in must
    // remain 12:00.
    QCOMPARE(local.time(), QTime(8, 0));
    QCOMPARE(local.offsetFromUtc(), -5 * 3600);
    QCOMPARE(noon.time(), QTime(12, 0));
    settings()->set_dstEnabled(false);
}

int main(int argc, char **argv)
{
    // Before any thread exists: the namespace belongs to the calling thread.
    g_ownNetwork = enterOwnNetwork();
    // The platform is chosen when QApplication is constructed, so this has to come first. Threads
    // and child processes started later inherit the new namespace, which is how the scripted peer
    // and chronyd share its port 123.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstCabinetClock t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_cabinetclock.moc"
