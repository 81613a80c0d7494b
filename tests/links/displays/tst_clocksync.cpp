// The clock of a secondary display follows the primary's in UTC, whatever
// zone and daylight saving either display had: a real krtlfb secondary on the
// local CAN bus, and as the primary either this process's application object
// (its date page used as a finger does) or a second real krtlfb that asks a
// time server on loopback. Both displays' stand-in "date" tools record the
// clock they were given. The test runs in a network namespace of its own.
#include "displaypair.h"
#include "inprocess.h"
#include "netns.h"

#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "krtpaths.h"
#include "krttools.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>

using DisplayPair::DisplayProgram;

namespace {
// 2027-06-01 12:00:00 UTC in seconds since 1900, the time server's answer.
constexpr qint64 ServerSeconds = 4020840000LL;

QByteArray settingsFile(int zoneIndex, bool dst, bool ntpOn)
{
    return QStringLiteral("languageId=eng_USA\ntimeZoneIndex=%1\ndstEnabled=%2\nntpOn=%3\n")
        .arg(zoneIndex)
        .arg(dst ? 1 : 0)
        .arg(ntpOn ? 1 : 0)
        .toUtf8();
}

QDateTime stampTime(const QString &stamp)
{
    const QDateTime t = QDateTime::fromString(stamp, QStringLiteral("MMddHHmmyyyy.ss"));
    return QDateTime(t.date(), t.time(), Qt::UTC);
}
} // namespace

class TstClockSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_here.end(); }
    void datePage_data();
    void datePage();
    void timeServer_data();
    void timeServer();
    void failedDateThenPowerCut();

private:
    bool pump()
    {
        QCoreApplication::processEvents();
        m_here.clock->advance(m_real.restart());
        return true;
    }

    // One for the whole run: the process keeps its first system-bus connection.
    AppFixture::InProcessCabinet m_here;
    QElapsedTimer m_real;
};

void TstClockSync::initTestCase()
{
    if (!KrtTest::inOwnNetns())
        QSKIP("needs a network namespace of its own (root)");
    QProcess lo;
    lo.start(QStringLiteral("/usr/sbin/ip"), {"link", "set", "lo", "up"});
    QVERIFY(lo.waitForFinished(10000) && lo.exitCode() == 0);
    QVERIFY(m_here.prepare());
}

void TstClockSync::datePage_data()
{
    // The primary starts at UTC-05:00 with DST; the page's choices, then the secondary's own settings.
    QTest::addColumn<int>("pageZone");
    QTest::addColumn<bool>("pageDst");
    QTest::addColumn<int>("otherZone");
    QTest::addColumn<bool>("otherDst");
    QTest::addColumn<QString>("stamp"); // what the primary's date gets for 10:20:30 typed on 2027-01-15
    QTest::newRow("kept; secondary at UTC+09:00") << 7 << true << 28 << false << "011514202027.30";
    QTest::newRow("DST off; secondary at UTC-05:00 with DST") << 7 << false << 7 << true << "011515202027.30";
    QTest::newRow("to UTC+09:00; secondary at UTC-05:00") << 28 << false << 7 << false << "011501202027.30";
    QTest::newRow("to UTC with DST; secondary at UTC") << 14 << true << 14 << false << "011509202027.30";
}

// The user types 10:20:30 on the primary's date page and accepts.
void TstClockSync::datePage()
{
    QFETCH(int, pageZone);
    QFETCH(bool, pageDst);
    QFETCH(int, otherZone);
    QFETCH(bool, otherDst);
    QFETCH(QString, stamp);

    QTemporaryDir busDir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busDir.path() + "/can.sock"));
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    QVERIFY(secondary.root.write("/root/config.txt", settingsFile(otherZone, otherDst, false)));

    KrtPaths::setRoot(m_here.root->root());
    // The secondary's stand-ins became this process's when it was made: back to its own.
    KrtTools::setToolDir(m_here.tools->dir());
    m_here.tools->addTool("date");
    m_here.tools->addTool("hwclock");
    m_here.tools->addTool("sync");
    QFile::remove(m_here.tools->dir() + "/date.calls");
    QVERIFY(AppFixture::copySeed(*m_here.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_here.root->write("/root/CFG_4x2.hcc", AppFixture::personality(DisplayPair::primaryEdits())));
    QVERIFY(m_here.root->write("/root/config.txt", settingsFile(7, true, false)));
    qputenv("KRT_CAN", ("unix:" + hub.path()).toLocal8Bit());
    QVERIFY(secondary.start(hub.path()));
    QVERIFY(secondary.waitFor("machines started:").hasMatch());
    m_here.clock->setWallMs(QDateTime(QDate(2027, 1, 15), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch());
    m_here.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    m_real.start();
    QVERIFY(m_here.cabinet->qmlLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(pump() && secondary.out.contains(DisplayPair::secondaryFinished()), DisplayProgram::kWaitMs);
    auto *c = qobject_cast<ConfigurationManager *>(m_here.contextObject("configManager"));
    QVERIFY(c && c->get_timeZoneIndex() == 7 && c->get_dstEnabled() && !c->get_ntpOn());

    // The page as the finger leaves it: a time typed, the zone and DST chosen, accepted.
    QObject *service = m_here.shellObject("settingsPanel");
    QVERIFY(service);
    QVariant idx;
    QVERIFY(QMetaObject::invokeMethod(service, "pageIndex", Q_RETURN_ARG(QVariant, idx),
                                      Q_ARG(QVariant, QStringLiteral("DateTimePanel"))));
    QObject *page = m_here.shellObject("dateTimeItem");
    QObject *keypad = m_here.shellObject("numericInputPanel");
    QVERIFY(page && keypad);
    QObject *calendar = page->findChild<QObject *>("calendar");
    QVERIFY(calendar);
    QVERIFY(QMetaObject::invokeMethod(calendar, "setToCurrentDate"));
    QVERIFY(QMetaObject::invokeMethod(page, "setFormat", Q_ARG(QVariant, false)));
    QVERIFY(QMetaObject::invokeMethod(page, "editTime"));
    keypad->setProperty("ampm24hr", 2); // 24-hour
    keypad->setProperty("input_text", "10:20:30");
    QVERIFY(QMetaObject::invokeMethod(keypad, "accepted"));
    page->setProperty("showZone", pageZone);
    page->setProperty("zoneChanged", true);
    page->setProperty("showDst", pageDst);
    page->setProperty("dstChanged", true);
    const int mark = secondary.mark();
    QVERIFY(QMetaObject::invokeMethod(page, "accept"));

    QTRY_COMPARE_WITH_TIMEOUT(m_here.tools->calls("date"), QStringList{stamp}, DisplayProgram::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !secondary.tools().calls("date").isEmpty(), DisplayProgram::kWaitMs);
    // The same UTC time, give or take the moment it took to get there.
    const QStringList there = secondary.tools().calls("date");
    QCOMPARE(there.size(), 1);
    const qint64 apart = stampTime(stamp).secsTo(stampTime(there.first()));
    QVERIFY2(apart >= 0 && apart <= 3, qPrintable(there.first() + " for " + stamp));
    // And it took the page's zone and DST and keeps them.
    auto saved = [&](const QString &line) {
        return pump() && secondary.root.read("/root/config.txt").contains(line.toUtf8());
    };
    QTRY_VERIFY_WITH_TIMEOUT(saved(QStringLiteral("timeZoneIndex=%1\n").arg(pageZone)), DisplayProgram::kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(saved(QStringLiteral("dstEnabled=%1\n").arg(pageDst ? 1 : 0)), DisplayProgram::kWaitMs);
    QVERIFY(!secondary.out.mid(mark).contains("Date-time message refused"));
    secondary.stop();
    AppFixture::endCabinet(m_here.cabinet);
}

void TstClockSync::timeServer_data()
{
    QTest::addColumn<int>("otherZone");
    QTest::addColumn<bool>("otherDst");
    QTest::newRow("secondary at UTC+09:00") << 28 << false;
    QTest::newRow("secondary at UTC-05:00 with DST") << 7 << true;
    QTest::newRow("secondary at UTC") << 14 << false;
}

// Two real programs; the primary, at UTC-05:00 with DST, synchronises with a
// time server at start-up and passes the time on.
void TstClockSync::timeServer()
{
    QFETCH(int, otherZone);
    QFETCH(bool, otherDst);
    QProcess server;
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KRT_SNTP_RESPONDER), "123", "good", QString::number(ServerSeconds)});
    QVERIFY(server.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += server.readAllStandardOutput()).contains("ready"), 10000);

    QTemporaryDir busDir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busDir.path() + "/can.sock"));
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    QVERIFY(primary.root.write("/root/config.txt", settingsFile(7, true, true)));
    QVERIFY(primary.root.write("/root/ntpServerInfo.txt", "ntpServerName=127.0.0.1\n"));
    QVERIFY(secondary.root.write("/root/config.txt", settingsFile(otherZone, otherDst, false)));
    // The secondary listens before the primary's first try.
    QVERIFY(secondary.start(hub.path()));
    QVERIFY(secondary.waitFor("machines started:").hasMatch());
    QVERIFY(primary.start(hub.path()));

    const QString expected = QStringLiteral("060112002027.00");
    QTRY_COMPARE_WITH_TIMEOUT(primary.tools().calls("date"), QStringList{expected}, DisplayProgram::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(secondary.tools().calls("date"), QStringList{expected}, DisplayProgram::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(secondary.tools().calls("hwclock").size(), 1, DisplayProgram::kWaitMs);
    QVERIFY(!secondary.out.contains("Date-time message refused"));
    primary.stop();
    secondary.stop();
    server.kill();
    server.waitForFinished();
}

// A sole display whose date tool fails: the time server's hour ahead moves
// no hold end and runs no hwclock; killed and started again, the hold has
// what the real clock leaves of it.
void TstClockSync::failedDateThenPowerCut()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QProcess server;
    server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KRT_SNTP_RESPONDER), "123", "good",
                                                       QString::number(now / 1000 + 3600 + 2208988800LL)});
    QVERIFY(server.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += server.readAllStandardOutput()).contains("ready"), 10000);

    QTemporaryDir busDir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busDir.path() + "/can.sock"));
    DisplayProgram sole("sole", AppFixture::soleDisplay());
    sole.tools().addTool("date", "echo 'date: cannot set date' >&2; exit 1");
    QVERIFY(sole.root.write("/root/config.txt", settingsFile(7, true, true)));
    QVERIFY(sole.root.write("/root/ntpServerInfo.txt", "ntpServerName=127.0.0.1\n"));
    const int bin = 0, held = 1800;
    QJsonArray recs;
    for (int b = 0; b < 8; ++b)
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", b == bin ? 2 : 0}, {"dayPart", 0},
                                {"isGroup", 0}, {"groupId", b == bin ? 1 : 0}, {"groupIndex", 0},
                                {"remainingTime", b == bin ? held : 0},
                                {"expectedTime", b == bin ? now + held * 1000LL : 0}});
    QVERIFY(sole.root.write("/root/trayBarInfo.json",
                            QJsonDocument(QJsonObject{{"timeStamp", now}, {"trayBarInfo", recs}, {"nextDayPart", 0}})
                                .toJson()));
    QVERIFY(sole.start(hub.path()));
    const QString resumed = QStringLiteral("hold restoration: bin %1 resumes with (\\d+) s left").arg(bin);
    QVERIFY(sole.waitFor(resumed).hasMatch());
    QVERIFY(sole.waitFor("date: exit code 1 - the clock stays as it was").hasMatch());
    QCOMPARE(sole.tools().calls("date").size(), 1);
    QVERIFY(!sole.out.contains("clock set by"));
    QVERIFY(sole.tools().calls("hwclock").isEmpty());

    sole.kill9();
    QVERIFY(sole.start(hub.path()));
    const QRegularExpressionMatch m = sole.waitFor(resumed);
    QVERIFY(m.hasMatch());
    const qint64 left = (now + held * 1000LL - QDateTime::currentMSecsSinceEpoch()) / 1000;
    QVERIFY2(qAbs(m.captured(1).toInt() - left) <= 3, qPrintable(m.captured(0)));
    sole.stop();
    server.kill();
    server.waitForFinished();
}

int main(int argc, char **argv)
{
    KrtTest::reRunInOwnNetns(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstClockSync t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_clocksync.moc"
