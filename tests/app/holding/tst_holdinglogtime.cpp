// The holding log in the cabinet's own local time (its zone and daylight
// saving, not this process's zone), with the whole application object in
// this process on the test clock: a hold started before local midnight and
// stopped after it, as the journal, "haccpLog.json" and the CSV export show
// it, and the year's purge by local date.
#include "appfixture.h"
#include "inprocess.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "filelogworker.h"
#include "haccpcontroller.h"
#include "testsupport.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
constexpr int Product = 1; // "Prod s1" of the default menu, hold time 7260 s
constexpr int Bin = 0;

qint64 utcMsOf(const QDate &d, const QTime &t, int offsetSecs)
{
    return QDateTime(d, t, Qt::OffsetFromUTC, offsetSecs).toMSecsSinceEpoch();
}

QByteArray logOf(const QList<QDate> &dates)
{
    QJsonArray entries;
    for (const QDate &d : dates)
        entries.append(QJsonObject{{"b", 5}, {"d", d.toString("yyyy/MM/dd")}, {"e", false}, {"h", "00:10:00"},
                                   {"p", "Old"}, {"t", "12:00:00"}});
    return QJsonDocument(QJsonObject{{"desc", "HACCP Data Log"}, {"haccpInfo", entries}}).toJson(QJsonDocument::Compact);
}
} // namespace

class TstHoldingLogTime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_app.end(); }
    void acrossLocalMidnight_data();
    void acrossLocalMidnight();

private:
    // The log as stored: the file's entries with the journal's changes, newest first.
    QJsonArray entries() const { return FileLogWorker::storedEntries(); }
    AppFixture::InProcessCabinet m_app;
};

void TstHoldingLogTime::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("date");
    m_app.tools->addTool("hwclock");
    m_app.tools->addTool("sync");
}

void TstHoldingLogTime::acrossLocalMidnight_data()
{
    QTest::addColumn<int>("zoneIndex");
    QTest::addColumn<bool>("dst");
    QTest::addColumn<int>("offset");   // s east of UTC, daylight saving included
    QTest::addColumn<QTime>("purgeAt"); // local time of the start-up's purge; its date below
    QTest::addColumn<QDate>("purgeDate");
    // West of UTC the UTC date is already the next one before local midnight,
    // east of it still the last one after.
    QTest::newRow("UTC-05:00 with DST") << 7 << true << -4 * 3600 << QTime(23, 45) << QDate(2027, 1, 14);
    QTest::newRow("UTC+09:00") << 28 << false << 9 * 3600 << QTime(0, 30) << QDate(2027, 1, 15);
}

void TstHoldingLogTime::acrossLocalMidnight()
{
    QFETCH(int, zoneIndex);
    QFETCH(bool, dst);
    QFETCH(int, offset);
    QFETCH(QTime, purgeAt);
    QFETCH(QDate, purgeDate);

    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({Bin}, Product)));
    QFile::remove(m_app.root->path("/root/trayBarInfo.json"));
    QFile::remove(m_app.root->path("/root/haccpLogs/haccpLog.journal"));
    // A year back from the local date of the purge: the day before goes, that day stays.
    const QDate cutOff = purgeDate.addYears(-1);
    QVERIFY(m_app.root->write("/root/haccpLogs/haccpLog.json",
                              logOf({cutOff.addDays(-1), cutOff, cutOff.addDays(1)})));
    QVERIFY(QDir().mkpath(m_app.root->path("/media/sda1")));
    // The zone and DST from the start: the purge may come with the first events.
    QVERIFY(m_app.root->write("/root/config.txt", QStringLiteral("timeZoneIndex=%1\ndstEnabled=%2\nntpOn=0\n")
                                                      .arg(zoneIndex)
                                                      .arg(dst ? 1 : 0)
                                                      .toUtf8()));

    m_app.clock->setWallMs(utcMsOf(purgeDate, purgeAt, offset));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    auto *settings = qobject_cast<ConfigurationManager *>(m_app.contextObject("configManager"));
    QVERIFY(settings);
    QCOMPARE(settings->get_timeZoneIndex(), zoneIndex);
    QCOMPARE(settings->get_dstEnabled(), dst);
    auto *log = m_app.cabinet->findChild<HaccpController *>(QStringLiteral("haccpController"));
    QVERIFY(log);

    auto dates = [this]() {
        QStringList d;
        for (const QJsonValue &e : entries())
            d << e.toObject().value("d").toString();
        return d;
    };
    const QStringList kept{cutOff.toString("yyyy/MM/dd"), cutOff.addDays(1).toString("yyyy/MM/dd")};
    TrayBarSc *tray = m_app.cabinet->getTrayPtr(Bin);
    QVERIFY(tray);
    QVERIFY2(m_app.runUntil([&]() { return dates() == kept && tray->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD; },
                            1800000, 200),
             qPrintable(dates().join(' ') + QStringLiteral(" tray state %1").arg(tray->get_trayState())));

    // Two minutes before local midnight of 2027-01-14 a pan goes in, two after it comes out.
    const qint64 startMs = utcMsOf(QDate(2027, 1, 14), QTime(23, 58, 0), offset);
    m_app.clock->setWallMs(startMs);
    m_app.cabinet->startBinTimer(Bin, tray->get_holdTime(), 0);
    auto journal = [this]() { return m_app.root->read("/root/haccpLogs/haccpLog.journal"); };
    // The log's own worker thread writes in real time; the program's events run meanwhile.
    auto now = [this](const std::function<bool()> &done) { return m_app.runUntil(done, 200); };
    QTRY_VERIFY_WITH_TIMEOUT(now([&]() { return journal().contains("\"d\":\"2027/01/14\""); }), 60000);
    QVERIFY2(journal().contains("\"t\":\"23:58:0"), journal().constData());
    m_app.runFor(240000, 1000);
    m_app.cabinet->cancelAllHolding(); // the service screen's "Cancel All Holding"

    auto closed = [this]() {
        for (const QJsonValue &v : entries())
            if (v.toObject().value("p").toString() != QLatin1String("Old"))
                return v.toObject();
        return QJsonObject();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(now([&]() { return closed().value("h").toString().startsWith("00:0"); }),
                              (m_app.root->read("/root/haccpLogs/haccpLog.json") + " " + journal()).constData(), 60000);
    const QJsonObject e = closed();
    QCOMPARE(entries().size(), 3); // the open entry replaced
    QCOMPARE(e.value("d").toString(), QStringLiteral("2027/01/14"));
    const QTime start = QTime::fromString(e.value("t").toString(), "HH:mm:ss");
    QVERIFY2(start.isValid() && qAbs(start.secsTo(QTime(23, 58, 0))) <= 2, qPrintable(e.value("t").toString()));
    const QTime held = QTime::fromString(e.value("h").toString(), "HH:mm:ss");
    QVERIFY2(held.isValid() && qAbs(QTime(0, 0).secsTo(held) - 240) <= 3, qPrintable(e.value("h").toString()));

    // The export names the file and shows the start in the same local time.
    QSignalSpy exported(log, &HaccpController::exportHaccpLogDone);
    log->exportHaccpLog();
    QTRY_VERIFY_WITH_TIMEOUT(now([&]() { return exported.count() == 1; }), 60000);
    const QStringList files = QDir(m_app.root->path("/media/sda1")).entryList({"holdingLog_*.csv"});
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().contains("_270115-0002"), qPrintable(files.first())); // 00:02 local on 2027-01-15
    QFile csv(m_app.root->path("/media/sda1/") + files.first());
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    QVERIFY2(text.contains(",01/14 23:58,No,"), text.constData());
    csv.remove();
    AppFixture::endCabinet(m_app.cabinet);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstHoldingLogTime t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_holdinglogtime.moc"
