// What the touch screens ask of the whole application object, in this
// process on the test clock: the local clock and its setting through the
// date and hwclock tools, cleaning mode on the trays, the screen-clean
// suggestion, and the messages to the other display as frames on the local
// CAN bus (krt_canhub, with this test as a member).
#include "krtboard.h"
#include "linkedcabinet.h"
#include "cabinetmanager.h"
#include "canbusmanager.h"
#include "configurationmanager.h"
#include "krtclock.h"
#include "krtsafefile.h"
#include "masteriosimuilator.h"
#include "testsupport.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>


namespace {
QStringList g_qmlReports;
bool g_collecting = false;
QtMessageHandler g_previous = nullptr;
void collect(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    static const QRegularExpression qml(
        QStringLiteral("qrc:/|\\bQML \\w+:|Could not convert argument|TypeError|ReferenceError|is not a function"));
    if (g_collecting && type >= QtWarningMsg && qml.match(msg).hasMatch())
        g_qmlReports << msg;
    if (g_previous)
        g_previous(type, ctx, msg);
}

using Frame = AppFixture::BusMember::Frame;
} // namespace

class TstCabinetShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void localClock_data();
    void localClock();
    void timeServerTriesAndPoweredMinutes();
    void userEntrySetsTheClock_data();
    void userEntrySetsTheClock();
    void coolingDown_data();
    void coolingDown();
    void cleaningModeOnTheTrays();
    void screenCleanSuggestion_data();
    void screenCleanSuggestion();
    void messagesToTheOtherDisplay_data();
    void messagesToTheOtherDisplay();
    void cleaningFromTheScreen();
    void dateTimePageSetsTheClock_data();
    void dateTimePageSetsTheClock();
    void messagesFromTheOtherDisplay();
    void screensOnTheRealObjects_data();
    void screensOnTheRealObjects();
    void everyFileOnTheRealObjects_data();
    void everyFileOnTheRealObjects();
    void menuInTheScreenLanguage_data();
    void menuInTheScreenLanguage();
    void ioLinkMessageInTheScreenLanguage_data();
    void ioLinkMessageInTheScreenLanguage();

private:
    // The shown one of the items of that name (each dock has its own keys).
    // (Items of a repeater hang in the item tree only.)
    static QQuickItem *shownIn(QQuickItem *in, const QString &name)
    {
        if (!in->isVisible())
            return nullptr;
        if (in->objectName() == name)
            return in;
        for (QQuickItem *c : in->childItems())
            if (QQuickItem *found = shownIn(c, name))
                return found;
        return nullptr;
    }
    QObject *shown(const QString &name) const { return shownIn(m_app.window()->contentItem(), name); }
    // A finger's tap on the middle of a screen item.
    void tap(QObject *o)
    {
        auto *item = qobject_cast<QQuickItem *>(o);
        QVERIFY(item && item->isVisible());
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, c.toPoint());
        m_app.runAWhile();
    }
    // A single message from node 2, as the other display sends it.
    void sendFromOther(const QByteArray &data) { QVERIFY(m_app.canBus.send(2, data)); }
    // KRT_SHOTS_DIR keeps a picture of each screen for a look.
    void keepShot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("KRT_SHOTS_DIR");
        QQuickWindow *win = m_app.window();
        if (!dir.isEmpty() && win)
            win->grabWindow().save(dir + "/real-" + name + ".png");
    }
    ConfigurationManager *settings() const
    {
        return qobject_cast<ConfigurationManager *>(m_app.contextObject("configManager"));
    }

    AppFixture::LinkedCabinet m_app;
};

void TstCabinetShell::initTestCase()
{
    QVERIFY(m_app.prepare(QStringLiteral(KRT_CANHUB_BIN)));
    m_app.tools->addTool("date");
    m_app.tools->addTool("hwclock");
    g_previous = qInstallMessageHandler(collect);
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false", "hasSecondaryDisplay=false",
                                                       "syncNeeded=false", "screenCleanModeEnable=false"})));
    QVERIFY(m_app.start());
    QVERIFY(settings());
}

void TstCabinetShell::cleanupTestCase()
{
    m_app.end();
}

void TstCabinetShell::localClock_data()
{
    QTest::addColumn<int>("zoneIndex");
    QTest::addColumn<bool>("dst");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::newRow("UTC-05:00 with DST") << 7 << true << "2027-01-15T12:00:00" << "08:00:00" << "2027-01-15";
    QTest::newRow("UTC-05:00, back past midnight") << 7 << false << "2027-01-15T03:30:00" << "22:30:00"
                                                   << "2027-01-14";
    QTest::newRow("UTC+05:30, into the next day") << 22 << false << "2027-12-31T20:00:05" << "01:30:05"
                                                  << "2028-01-01";
    QTest::newRow("UTC") << 14 << false << "2027-06-01T00:00:00" << "00:00:00" << "2027-06-01";
}

void TstCabinetShell::localClock()
{
    QFETCH(int, zoneIndex);
    QFETCH(bool, dst);
    QFETCH(QString, utc);
    QFETCH(QString, time);
    QFETCH(QString, date);
    settings()->set_timeZoneIndex(zoneIndex);
    settings()->set_dstEnabled(dst);
    m_app.clock->setWallMs(QDateTime(QDate::fromString(utc.left(10), Qt::ISODate),
                                 QTime::fromString(utc.mid(11), Qt::ISODate), Qt::UTC)
                           .toMSecsSinceEpoch());
    QSignalSpy changed(m_app.cabinet.get(), &CabinetManager::sysTimeChanged);
    m_app.cabinet->sysTimeUpdate();
    QCOMPARE(m_app.cabinet->get_sysTime().toString("HH:mm:ss"), time);
    QCOMPARE(m_app.cabinet->property("sysTime").toTime().toString("HH:mm:ss"), time);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_app.cabinet->getSystemDateString(), date);
    m_app.cabinet->sysTimeUpdate();
    QCOMPARE(changed.count(), 1); // the same second again changes nothing
}

// The clock tick on the primary display: from hh:00:00 with time
// synchronisation on, four tries on the board's slots (30 s, older board 10 s),
// then the give-up; ten powered minutes more at each tenth minute, kept in the file.
void TstCabinetShell::timeServerTriesAndPoweredMinutes()
{
    ConfigurationManager *c = settings();
    c->set_timeZoneIndex(14);
    c->set_ntpOn(true);
    QCoreApplication::processEvents();
    // The cycle the switch-on started ends first.
    m_app.clock->setWallMs(QDateTime(QDate(2027, 3, 1), QTime(9, 50, 0), Qt::UTC).toMSecsSinceEpoch() + 500);
    for (int i = 0; i < 200; ++i) {
        m_app.cabinet->sysTimeUpdate();
        m_app.clock->setWallMs(m_app.clock->wallMs() + 1000);
    }
    const int minutesBefore = m_app.cabinet->get_pluggedInMinutes();
    QStringList at;
    QObject listening; // goes with the locals, also when a check fails
    connect(m_app.cabinet.get(), &CabinetManager::ntpServerTimeRead, &listening, [&]() {
        at << QDateTime::fromMSecsSinceEpoch(m_app.clock->wallMs(), Qt::UTC).time().toString("HH:mm:ss");
    });
    // From 09:59:00 to 10:10:59, one tick a second (the program's own timer
    // does not tick: the monotonic clock stands still here).
    m_app.clock->setWallMs(QDateTime(QDate(2027, 3, 1), QTime(9, 59, 0), Qt::UTC).toMSecsSinceEpoch() + 500);
    for (int i = 0; i < 12 * 60; ++i) {
        m_app.cabinet->sysTimeUpdate();
        m_app.clock->setWallMs(m_app.clock->wallMs() + 1000);
    }
    // The board's query slots: every 30 s, or every 10 s on the older board.
    const QStringList tries = KrtBoard::Older ? QStringList{"10:00:00", "10:00:10", "10:00:20", "10:00:30"}
                                              : QStringList{"10:00:00", "10:00:30", "10:01:00", "10:01:30"};
    QCOMPARE(at, tries);
    QCOMPARE(m_app.cabinet->get_pluggedInMinutes(), minutesBefore + 20); // at 10:00 and 10:10
    // Written on the file thread.
    QTRY_COMPARE(m_app.root->read("/root/pluggedInMinutes.txt"), QByteArray::number(minutesBefore + 20));
    c->set_ntpOn(false);
}

void TstCabinetShell::userEntrySetsTheClock_data()
{
    QTest::addColumn<int>("zoneIndex");
    QTest::addColumn<bool>("dst");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("tformat");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("stamp"); // what "date" gets: MMddhhmmyyyy.ss in UTC
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<bool>("dateOk"); // the date tool's answer
    QTest::newRow("24 h, UTC-05:00 with DST") << 7 << true << "08:00:00" << "hh:mm:ss" << "15012027"
                                               << "011512002027.00" << false << true;
    QTest::newRow("12 h PM") << 7 << false << "PM 01:02:03" << "AP hh:mm:ss" << "28022027" << "022818022027.03"
                             << true << true;
    QTest::newRow("12 h, 12 AM is midnight") << 14 << false << "AM 12:00:09" << "AP hh:mm:ss" << "01032027"
                                             << "030100002027.09" << true << true;
    QTest::newRow("UTC+05:30 back into the day before") << 22 << false << "03:00:00" << "hh:mm:ss" << "01012028"
                                                        << "123121302027.00" << false << true;
    QTest::newRow("date fails: nothing moves") << 7 << true << "08:00:00" << "hh:mm:ss" << "15012027"
                                               << "011512002027.00" << false << false;
    // Refused before any tool runs.
    QTest::newRow("year 2150") << 14 << false << "08:00:00" << "hh:mm:ss" << "15012150" << "" << false << false;
}

void TstCabinetShell::userEntrySetsTheClock()
{
    QFETCH(int, zoneIndex);
    QFETCH(bool, dst);
    QFETCH(QString, time);
    QFETCH(QString, tformat);
    QFETCH(QString, date);
    QFETCH(QString, stamp);
    QFETCH(bool, ampm);
    QFETCH(bool, dateOk);
    settings()->set_timeZoneIndex(zoneIndex);
    settings()->set_dstEnabled(dst);
    QFile::remove(m_app.tools->dir() + "/date.calls");
    QFile::remove(m_app.tools->dir() + "/hwclock.calls");
    m_app.tools->addTool("date", dateOk ? "exit 0" : "echo 'date: cannot set date' >&2; exit 1");
    QSignalSpy format(m_app.cabinet.get(), &CabinetManager::timeFormatAMPM);
    QSignalSpy shifted(m_app.cabinet.get(), &CabinetManager::userChangedDateTime);
    QSignalSpy failed(m_app.cabinet.get(), &CabinetManager::dateTimeSetFailed);
    const qint64 before = m_app.clock->wallMs();
    m_app.cabinet->setSysTimeFromString(time, tformat, date, "ddMMyyyy");
    QCOMPARE(format.count(), 1);
    QCOMPARE(format.at(0).at(0).toBool(), ampm);
    if (!dateOk) {
        // Nothing moves and the hardware clock keeps what it had.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QCOMPARE(m_app.tools->calls("date"), stamp.isEmpty() ? QStringList() : QStringList{stamp});
        QCoreApplication::processEvents();
        QCOMPARE(shifted.count(), 0);
        QCOMPARE(m_app.tools->calls("hwclock"), QStringList());
        m_app.tools->addTool("date");
        return;
    }
    // The hold ends and tag expiries move once date has set the clock, and
    // hwclock copies the system time only then.
    QTRY_COMPARE_WITH_TIMEOUT(m_app.tools->calls("hwclock"), QStringList{"--utc --systohc"}, 10000);
    QCOMPARE(m_app.tools->calls("date"), QStringList{stamp});
    QCOMPARE(shifted.count(), 1);
    QCOMPARE(failed.count(), 0);
    const QDateTime target = QDateTime::fromString(stamp, "MMddHHmmyyyy.ss");
    QDateTime utcTarget(target.date(), target.time(), Qt::UTC);
    QCOMPARE(shifted.at(0).at(0).toLongLong(), utcTarget.toMSecsSinceEpoch() - before);
}

void TstCabinetShell::coolingDown_data()
{
    QTest::addColumn<QList<int>>("temps"); // one probe of each zone
    QTest::addColumn<int>("highest");
    QTest::addColumn<bool>("done");
    QTest::newRow("130 and 118") << QList<int>{130, 118, 0, 0} << 130 << false;
    QTest::newRow("125 and 118") << QList<int>{125, 118, 0, 0} << 125 << true;
    QTest::newRow("126 is still cooling") << QList<int>{0, 0, 126, 0} << 126 << false;
    QTest::newRow("all below zero") << QList<int>{-5, -20, -1, -3} << 0 << true;
}

void TstCabinetShell::coolingDown()
{
    QFETCH(QList<int>, temps);
    QFETCH(int, highest);
    QFETCH(bool, done);
    const QList<ZoneManager *> zones = m_app.cabinet->zones();
    QCOMPARE(zones.size(), temps.size());
    for (int z = 0; z < zones.size(); ++z)
        for (int i = 0; i < zones.at(z)->get_actualTempsList().size(); ++i)
            zones.at(z)->set_actualTempN(zones.at(z)->get_zoneNumber(), i, i == 0 ? temps.at(z) : -40);
    QCOMPARE(m_app.cabinet->getCoolingDownTemp(), highest);
    QCOMPARE(m_app.cabinet->isCoolingDownDone(), done);
}

void TstCabinetShell::cleaningModeOnTheTrays()
{
    const QList<ZoneManager *> zones = m_app.cabinet->zones();
    QCOMPARE(zones.size(), 4);
    QSignalSpy started(m_app.cabinet.get(), &CabinetManager::cleaningStarted);
    QSignalSpy stopped(m_app.cabinet.get(), &CabinetManager::cleaningStopped);
    QList<QSignalSpy *> heatOff, leave;
    for (TrayBarSc *t : m_app.cabinet->trays()) {
        heatOff << new QSignalSpy(t, &TrayBarSc::goToHeatOff);
        leave << new QSignalSpy(t, &TrayBarSc::exitHeatOff);
    }
    m_app.cabinet->startCleaningMode();
    QCOMPARE(started.count(), 1);
    for (int i = 0; i < m_app.cabinet->trays().size(); ++i) {
        QCOMPARE(m_app.cabinet->trays().at(i)->get_holdOffTemperature(), 120);
        QCOMPARE(heatOff.at(i)->count(), 1);
    }
    // Leaving: eco wins over heat-off; a zone with neither heats again.
    const bool eco[4] = {true, false, true, false};
    const bool off[4] = {false, true, true, false};
    const int expected[4] = {125, 0, 125, 120};
    for (int z = 0; z < 4; ++z) {
        zones.at(z)->set_ecoModeEnabled(eco[z]);
        zones.at(z)->set_heatOffEnabled(off[z]);
    }
    m_app.cabinet->exitCleaningMode();
    QCOMPARE(stopped.count(), 1);
    for (int z = 0; z < 4; ++z) {
        for (TrayBarSc *t : zones.at(z)->get_traysList()) {
            const int i = int(m_app.cabinet->trays().indexOf(t));
            QVERIFY(i >= 0);
            QCOMPARE(t->get_holdOffTemperature(), expected[z]);
            QCOMPARE(heatOff.at(i)->count(), eco[z] || off[z] ? 2 : 1);
            QCOMPARE(leave.at(i)->count(), eco[z] || off[z] ? 0 : 1);
        }
    }
    for (int z = 0; z < 4; ++z) {
        zones.at(z)->set_ecoModeEnabled(false);
        zones.at(z)->set_heatOffEnabled(false);
    }
    qDeleteAll(heatOff);
    qDeleteAll(leave);
}

void TstCabinetShell::screenCleanSuggestion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("asks");
    QTest::newRow("automatic, 5 min") << 1 << 5 << true;
    QTest::newRow("automatic, 1439 min") << 1 << 1439 << true;
    QTest::newRow("off") << 0 << 5 << false;
    QTest::newRow("4 min is no time-out") << 1 << 4 << false;
    QTest::newRow("1440 min is no time-out") << 1 << 1440 << false;
}

void TstCabinetShell::screenCleanSuggestion()
{
    QFETCH(int, mode);
    QFETCH(int, minutes);
    QFETCH(bool, asks);
    settings()->set_screenCleanActive(mode);
    settings()->set_screenCleanTimeout(minutes);
    QCoreApplication::processEvents(); // the setting's change restarts the count (queued)
    QSignalSpy asked(m_app.cabinet.get(), &CabinetManager::screenCleaningTimeOutChanged);
    m_app.cabinet->cancelSuggetCleanMode();
    const int secs = 60 * minutes;
    for (int i = 0; i < secs; ++i)
        m_app.cabinet->autoScreenCleanScan();
    QCOMPARE(asked.count(), 0);
    m_app.cabinet->autoScreenCleanScan();
    QCOMPARE(asked.count(), asks ? 1 : 0);
    m_app.cabinet->autoScreenCleanScan(); // unanswered, it asks every second
    QCOMPARE(asked.count(), asks ? 2 : 0);
    m_app.cabinet->cancelSuggetCleanMode();
    m_app.cabinet->autoScreenCleanScan();
    QCOMPARE(asked.count(), asks ? 2 : 0);
}

void TstCabinetShell::messagesToTheOtherDisplay_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("frames"); // data bytes in hex; all from node 1
    QTest::newRow("cleaning on") << "cleaningOn" << QStringList{"3401000000000000"};
    QTest::newRow("cleaning off") << "cleaningOff" << QStringList{"3400000000000000"};
    QTest::newRow("day part") << "dayPart4" << QStringList{"0304000000000000"};
    QTest::newRow("day part out of range") << "dayPart12" << QStringList{"0300000000000000"};
    QTest::newRow("clear ambient alarm") << "clearAlarm" << QStringList{"1f08000000000000"};
    // Zone 7 with NTP first, then 2027-01-15 12:08:09 in UTC with the 12-hour and DST flags
    // (the other display applies zone and DST itself).
    QTest::newRow("date and time") << "dateTime" << QStringList{"1087000000000000", "0f07eb010fcc0809"};
    // Flags: use first, group dots, screen clean, timer colours; font 24, English, sound 80, Celsius, 30 min.
    QTest::newRow("settings") << "settings" << QStringList{"0ec518005001001e"};
    // From a display that is not the primary: font 60 becomes 16, sound 150 becomes 100, the
    // discard flash is the current one (off for this customer).
    QTest::newRow("settings request") << "settingsRequest" << QStringList{"0d5510006400002d"};
    // A new eco time-out also withdraws every zone's eco suggestion (single 61).
    QTest::newRow("eco-mode settings") << "eco" << QStringList{"3c01012c02009600", "3d0000", "3d0100",
                                                               "3d0200", "3d0300"};
    QTest::newRow("firmware versions request") << "fwInfo" << QStringList{"1100000000000000"};
    // Korean (12) and the used-languages mask, most significant byte first.
    QTest::newRow("language settings") << "languages" << QStringList{"3b0c00001007"};
}

void TstCabinetShell::messagesToTheOtherDisplay()
{
    QFETCH(QString, call);
    QFETCH(QStringList, frames);
    // Whatever the start-up queued goes out first.
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent(), 60000);
    m_app.canBus.frames.clear();
    if (call == "cleaningOn" || call == "cleaningOff")
        m_app.cabinet->sendCleaningModeToRemoteDisplay(call == "cleaningOn");
    else if (call.startsWith("dayPart"))
        m_app.cabinet->sendDayPartRequest(call.mid(7).toInt());
    else if (call == "clearAlarm")
        m_app.cabinet->sendClearAmbientTempAlarm();
    else if (call == "dateTime") {
        settings()->set_timeZoneIndex(7);
        settings()->set_dstEnabled(false);
        m_app.clock->setWallMs(QDateTime(QDate(2027, 1, 15), QTime(12, 8, 9), Qt::UTC).toMSecsSinceEpoch());
        m_app.cabinet->sendCurrentDateTimeData(true, true, true, 7);
    } else if (call == "settings") {
        ConfigurationManager *c = settings();
        c->set_useFirstEnabled(true);
        c->set_advancedZoneOptionsEnable(false);
        c->set_groupDotsEnabled(true);
        c->set_individualDPEnabled(false);
        c->set_demoModeFlag(false);
        c->set_productDiscardFlash(false);
        c->set_screenCleanActive(1);
        c->set_timerColorStatus(true);
        c->set_labelFontSize(24);
        c->set_soundLevel(80);
        c->set_tempUnit(1);
        c->set_screenCleanTimeout(30);
        m_app.cabinet->sendConfigSettingsData();
    } else if (call == "settingsRequest") {
        m_app.cabinet->sendConfigSettingsChangeRequest(true, false, true, false, 60, true, 150, 0, 1, 45, false);
    } else if (call == "eco") {
        settings()->set_ecoActivateMode(1);
        settings()->set_ecoActivateTimeout(300);
        settings()->set_ecoShelfHeatMode(2);
        settings()->set_ecoShelfHeatTemp(150);
        m_app.cabinet->sendEcoModeConfigToRemoteDisplay();
    } else if (call == "fwInfo") {
        m_app.cabinet->sendFwInfoRequest();
    } else if (call == "languages") {
        settings()->set_languageId(QStringLiteral("kor"));
        settings()->set_usedLanguages(0x1007);
        m_app.cabinet->sendLanguageSettingsData();
        // Back to English for the screens of the later tests.
        settings()->set_languageId(QStringLiteral("eng_USA"));
        settings()->set_usedLanguages(7);
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent() && m_app.canBus.frames.size() >= frames.size(), 60000);
    QStringList hex;
    for (const Frame &f : std::as_const(m_app.canBus.frames)) {
        QCOMPARE(f.id, 1u);
        hex << QString::fromLatin1(f.data.toHex());
    }
    QCOMPARE(hex, frames);
}

// The cleaning question and the cleaning screen's exit, answered on the
// screen, drive the trays and tell the other display.
void TstCabinetShell::cleaningFromTheScreen()
{
    QObject *root = m_app.cabinet->engine()->rootObjects().value(0);
    QObject *question = m_app.shellObject("acceptCancelDialog");
    QObject *panel = m_app.shellObject("cleaningPanel");
    QVERIFY(root && question && panel);
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent(), 60000);
    m_app.canBus.frames.clear();
    QVERIFY(QMetaObject::invokeMethod(root, "confirmCleaningStart"));
    QCOMPARE(question->property("theText").toString(), QStringLiteral("Enter Cleaning Mode?"));
    QVERIFY(question->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(question, "accepted"));
    QVERIFY(panel->property("visible").toBool());
    for (TrayBarSc *t : m_app.cabinet->trays())
        QCOMPARE(t->get_holdOffTemperature(), 120);
    QVERIFY(QMetaObject::invokeMethod(panel, "confirmUserExit"));
    QCOMPARE(question->property("theText").toString(), QStringLiteral("Exit Cleaning Mode?"));
    QVERIFY(QMetaObject::invokeMethod(question, "accepted"));
    QVERIFY(!panel->property("visible").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent() && m_app.canBus.frames.size() >= 2, 60000);
    QCOMPARE(m_app.canBus.frames.at(0).data.toHex(), QByteArray("3401000000000000"));
    QCOMPARE(m_app.canBus.frames.at(1).data.toHex(), QByteArray("3400000000000000"));
}

// A time typed on the date-and-time page, accepted: the clock is set in UTC
// through the tools and the other display gets the date, time and zone.
void TstCabinetShell::dateTimePageSetsTheClock_data()
{
    QTest::addColumn<bool>("dateOk");
    QTest::newRow("date sets the clock") << true;
    QTest::newRow("date fails") << false;
}

void TstCabinetShell::dateTimePageSetsTheClock()
{
    ConfigurationManager *c = settings();
    c->set_timeZoneIndex(7); // UTC-05:00
    c->set_dstEnabled(false);
    c->set_ntpOn(false);
    c->set_timeFormatAMPM(false);
    m_app.clock->setWallMs(QDateTime(QDate(2027, 1, 15), QTime(12, 0, 0), Qt::UTC).toMSecsSinceEpoch());
    m_app.cabinet->sysTimeUpdate();
    // The service pages are made when first asked for.
    QObject *service = m_app.shellObject("settingsPanel");
    QVERIFY(service);
    QVariant idx;
    QVERIFY(QMetaObject::invokeMethod(service, "pageIndex", Q_RETURN_ARG(QVariant, idx),
                                      Q_ARG(QVariant, QStringLiteral("DateTimePanel"))));
    QVERIFY(idx.toInt() > 0);
    QObject *page = m_app.shellObject("dateTimeItem");
    QObject *keypad = m_app.shellObject("numericInputPanel");
    QVERIFY(page && keypad);
    QObject *calendar = page->findChild<QObject *>("calendar");
    QVERIFY(calendar);
    QVERIFY(QMetaObject::invokeMethod(calendar, "setToCurrentDate"));
    QVERIFY(QMetaObject::invokeMethod(page, "setFormat", Q_ARG(QVariant, true)));
    QVERIFY(QMetaObject::invokeMethod(page, "editTime"));
    QVERIFY(keypad->property("visible").toBool());
    keypad->setProperty("ampm24hr", 1); // PM
    keypad->setProperty("input_text", "01:02:03");
    QVERIFY(QMetaObject::invokeMethod(keypad, "accepted"));
    QCOMPARE(page->property("clockText").toString(), QStringLiteral("PM 01:02:03"));
    QFile::remove(m_app.tools->dir() + "/date.calls");
    QFile::remove(m_app.tools->dir() + "/hwclock.calls");
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent(), 60000);
    m_app.canBus.frames.clear();
    QFETCH(bool, dateOk);
    m_app.tools->addTool("date", dateOk ? "exit 0" : "exit 1");
    QObject *message = m_app.shellObject("messageDialog");
    QVERIFY(message);
    message->setProperty("visible", false);
    QVERIFY(QMetaObject::invokeMethod(page, "accept"));
    // 13:02:03 at UTC-05:00 is 18:02:03 UTC.
    QTRY_COMPARE_WITH_TIMEOUT(m_app.tools->calls("date"), QStringList{"011518022027.03"}, 10000);
    // The zone first, then the date and time in UTC once date has answered:
    // the new time, or the clock as it stayed.
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent() && m_app.canBus.frames.size() >= 2, 60000);
    QCOMPARE(m_app.canBus.frames.at(0).data.toHex(), QByteArray("1007000000000000"));  // zone 7, no NTP
    const QByteArray dt = m_app.canBus.frames.at(1).data;
    QCOMPARE(dt.left(5).toHex(), QByteArray("0f07eb010f")); // 2027-01-15
    QCOMPARE(int(quint8(dt.at(5))), 0x80 | (dateOk ? 18 : 12)); // 12-hour, no DST
    QCOMPARE(int(quint8(dt.at(6))), dateOk ? 2 : 0);
    if (dateOk) {
        QTRY_COMPARE_WITH_TIMEOUT(m_app.tools->calls("hwclock"), QStringList{"--utc --systohc"}, 10000);
        QVERIFY(!message->property("visible").toBool());
    } else {
        // The page says so; the hardware clock is left alone.
        QTRY_VERIFY_WITH_TIMEOUT(message->property("visible").toBool(), 10000);
        QVERIFY2(message->property("theText").toString().startsWith("The clock could not be set"),
                 qPrintable(message->property("theText").toString()));
        QCOMPARE(m_app.tools->calls("hwclock"), QStringList());
        message->setProperty("visible", false);
        m_app.tools->addTool("date");
    }
    QTRY_VERIFY_WITH_TIMEOUT(c->get_timeFormatAMPM(), 5000);
}

// What the other display's messages do here: the screen tests, cleaning
// mode, the day-part request and the end of the temperature alarm.
void TstCabinetShell::messagesFromTheOtherDisplay()
{
    // Only a display with a partner takes them: from here on a primary with a mirror.
    AppFixture::endCabinet(m_app.cabinet);
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"syncNeeded=false", "screenCleanModeEnable=false"})));
    QVERIFY(m_app.start());
    QObject *colours = m_app.shellObject("screenColorTestPanel");
    QObject *home = m_app.shellObject("homeScreen");
    QObject *cleaning = m_app.shellObject("cleaningPanel");
    QObject *alarm = m_app.shellObject("ambientTempAlarmDialog");
    QVERIFY(colours && home && cleaning && alarm);
    auto pump = [this]() { m_app.clock->advance(10); return true; };

    sendFromOther(QByteArray::fromHex("2d"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && colours->property("visible").toBool(), 10000);
    sendFromOther(QByteArray::fromHex("2e"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !colours->property("visible").toBool(), 10000);

    home->setProperty("visible", true);
    sendFromOther(QByteArray::fromHex("2f"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !home->property("visible").toBool(), 10000);

    sendFromOther(QByteArray::fromHex("3401"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && cleaning->property("visible").toBool(), 10000);
    for (TrayBarSc *t : m_app.cabinet->trays())
        QCOMPARE(t->get_holdOffTemperature(), 120);
    sendFromOther(QByteArray::fromHex("3400"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !cleaning->property("visible").toBool(), 10000);

    QSignalSpy dayPart(m_app.cabinet.get(), &CabinetManager::slaveUIRequestsDayPart);
    sendFromOther(QByteArray::fromHex("0302"));
    sendFromOther(QByteArray::fromHex("030c"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && dayPart.count() == 2, 10000);
    QCOMPARE(dayPart.at(0).at(0).toInt(), 2);
    QCOMPARE(dayPart.at(1).at(0).toInt(), 0); // out of range: the first day part

    alarm->setProperty("visible", true);
    sendFromOther(QByteArray::fromHex("1f08"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !alarm->property("visible").toBool(), 10000);

    // Settings asked for by the other display: taken, saved, confirmed with 14.
    ConfigurationManager *c = settings();
    QSignalSpy updated(m_app.cabinet.get(), &CabinetManager::configSettingsUpdated);
    // No wait for an empty send queue: a primary streams its heating zones'
    // readings to the mirror, which this test never acknowledges.
    m_app.canBus.frames.clear();
    // Flags: advanced zones, group dots, timer colours; font 70 (becomes 16),
    // Spanish, sound 5 (becomes the quietest, 10), Fahrenheit, 20 min.
    sendFromOther(QByteArray::fromHex("0d864601050000" "14"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && updated.count() == 1, 10000);
    QCOMPARE(c->get_useFirstEnabled(), false);
    QCOMPARE(c->get_advancedZoneOptionsEnable(), true);
    QCOMPARE(c->get_groupDotsEnabled(), true);
    QCOMPARE(c->get_screenCleanActive(), 0);
    QCOMPARE(c->get_timerColorStatus(), true);
    QCOMPARE(c->get_labelFontSize(), 16);
    QCOMPARE(c->get_soundLevel(), 10);
    QCOMPARE(c->get_tempUnit(), 0);
    QCOMPARE(c->get_screenCleanTimeout(), 20);
    QCOMPARE(c->get_languageId(), QStringLiteral("spa"));
    // The confirmation (the language, Spanish) among what a primary sends its
    // mirror anyway (its settings after start-up too).
    auto confirmed = [this]() {
        for (const auto &f : qAsConst(m_app.canBus.frames))
            if (f.data.startsWith('\x0e') && f.data.size() > 3 && quint8(f.data.at(3)) == 1)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pump() && confirmed(), 60000);

    // Zone and time synchronisation, then the date and time in that zone.
    sendFromOther(QByteArray::fromHex("1087"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && c->get_timeZoneIndex() == 7 && c->get_ntpOn(), 10000);
    c->set_ntpOn(false);
    c->set_dstEnabled(false);
    QFile::remove(m_app.tools->dir() + "/date.calls");
    QCoreApplication::processEvents(); // the NTP switch goes to the mirror (and saves) first
    QSignalSpy dateTime(m_app.cabinet.get(), &CabinetManager::dateTimeUpdated);
    // 2027-03-01 08:30:00 UTC, 12-hour, DST: set as it comes, whatever this display's zone.
    sendFromOther(QByteArray::fromHex("0f07eb0301c81e00"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && dateTime.count() == 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.tools->calls("date"), QStringList{"030108302027.00"}, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(c->get_timeFormatAMPM() && c->get_dstEnabled(), 10000);
    // A date that is none, or one no cabinet's clock reads, changes nothing.
    sendFromOther(QByteArray::fromHex("0f07eb0d01081e00"));
    sendFromOther(QByteArray::fromHex("0fffff0301081e00")); // year 65535
    sendFromOther(QByteArray::fromHex("0f07d00301081e00")); // year 2000
    sendFromOther(QByteArray::fromHex("2e"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && m_app.tools->calls("date").size() == 1, 10000);
    QCOMPARE(dateTime.count(), 1);

    // Language and used-languages mask: taken and saved; an unknown language changes nothing.
    sendFromOther(QByteArray::fromHex("3b0c00001007"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && c->get_languageId() == QStringLiteral("kor"), 10000);
    QCOMPARE(c->get_usedLanguages(), 0x1007u);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^language message refused: language 15")));
    sendFromOther(QByteArray::fromHex("3b0f00000001"));
    sendFromOther(QByteArray::fromHex("3b0000000007"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && c->get_languageId() == QStringLiteral("eng_USA"), 10000);
    QCOMPARE(c->get_usedLanguages(), 7u);
}

// The shell's screens and the service pages, shown in turn on the program's
// own objects: a member a screen reaches that the objects lack fails here.
void TstCabinetShell::screensOnTheRealObjects_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("page");
    for (const char *s : {"homeScreen", "cleaningPanel", "uiSkinPanel", "messageDialog", "acceptCancelDialog",
                          "lockScreen", "numericInputPanel", "startUpOrientationDialog", "serialModelNumbersDialog",
                          "configConfirmation", "progressDialog", "systemBackupProgressDialog", "bwi",
                          "productsListPanel", "updatesListView", "dayPartItem", "cleaningSubMenuPanel",
                          "dayPartItemPortrait", "cleaningSubMenuPanelPortrait", "screenColorTestPanel",
                          "ambientTempAlarmDialog", "alphakb", "wifiNetworkConfig", "rowManagementPanel",
                          "tagsNotInCabinet"})
        QTest::newRow(s) << QString::fromLatin1(s) << QString();
    for (const char *p : {"Preferences", "DateTimePanel", "LanguagePanel", "DaypartsToUsePanel", "NetworkingPanel",
                          "ZoneDiagnosticsPanel", "ErrorsLogPanel", "HaccpLogPanel", "PasswordPanel",
                          "SystemInformationPanel", "UtilitiesPanel", "files", "chooser"})
        QTest::newRow(p) << QStringLiteral("settingsPanel") << QString::fromLatin1(p);
}

void TstCabinetShell::screensOnTheRealObjects()
{
    QFETCH(QString, screen);
    QFETCH(QString, page);
    QObject *item = m_app.shellObject(screen);
    QVERIFY2(item, qPrintable(screen));
    // Questions the earlier tests raised (the screen-clean one) are answered first.
    if (QObject *q = m_app.shellObject("acceptCancelDialog"); q && q->property("visible").toBool())
        QMetaObject::invokeMethod(q, "cancelled");
    for (const char *d : {"messageDialog", "serialModelNumbersDialog"}) // missing numbers are asked for at start
        if (QObject *m = m_app.shellObject(d); m && screen != d)
            m->setProperty("visible", false);
    g_qmlReports.clear();
    g_collecting = true;
    const char *flag = item->property("active").isValid() ? "active" : "visible";
    item->setProperty(flag, true);
    if (!page.isEmpty()) {
        const QString name = page == "files" ? QStringLiteral("UtilitiesPanel")
                             : page == "chooser" ? QStringLiteral("DateTimePanel") : page;
        QVariant idx, p;
        QVERIFY(QMetaObject::invokeMethod(item, "pageIndex", Q_RETURN_ARG(QVariant, idx), Q_ARG(QVariant, name)));
        if (idx.toInt() < 0 && name == "DaypartsToUsePanel") // customer ZOR has the cabinet names instead
            QVERIFY(QMetaObject::invokeMethod(item, "pageIndex", Q_RETURN_ARG(QVariant, idx),
                                              Q_ARG(QVariant, QStringLiteral("CabinetNamesPanel"))));
        QVERIFY2(idx.toInt() > 0, qPrintable(name));
        QVERIFY(QMetaObject::invokeMethod(item, "showPage", Q_ARG(QVariant, idx)));
        QVERIFY(QMetaObject::invokeMethod(item, "pageAt", Q_RETURN_ARG(QVariant, p), Q_ARG(QVariant, idx)));
        QObject *pageItem = p.value<QObject *>();
        QVERIFY(pageItem);
        // Opened as a service level would, so its controls take part.
        pageItem->setProperty("itemLocked", false);
        pageItem->setProperty("unlockedLevel", 2);
        if (page == "chooser")
            item->findChild<QObject *>("pageChooser")->setProperty("visible", true);
        if (page == "files")
            QVERIFY(QMetaObject::invokeMethod(pageItem, "openFiles"));
        m_app.runAWhile();
        keepShot(page);
        if (page == "chooser")
            item->findChild<QObject *>("pageChooser")->setProperty("visible", false);
        if (page == "files") {
            QObject *close = item->findChild<QObject *>("filesCloseButton");
            QVERIFY(close);
            QVERIFY(QMetaObject::invokeMethod(close, "clicked"));
            m_app.runAWhile();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!item->findChild<QObject *>("filesCloseButton"));
        }
        pageItem->setProperty("itemLocked", true);
        pageItem->setProperty("unlockedLevel", 0);
    } else {
        m_app.runAWhile();
        keepShot(screen);
    }
    item->setProperty(flag, false);
    if (QObject *busy = m_app.shellObject("bwi")) // the log pages leave it running up to 2 min
        QMetaObject::invokeMethod(busy, "stop");
    m_app.runAWhile();
    g_collecting = false;
    QVERIFY2(g_qmlReports.isEmpty(), qPrintable(g_qmlReports.join('\n')));
}

// Each QML file of the program, created inside the main view's panel with
// the program's objects around it.
void TstCabinetShell::everyFileOnTheRealObjects_data()
{
    QTest::addColumn<QString>("url");
    const QStringList files = KrtTest::qmlResourceFiles();
    QVERIFY(files.size() > 30);
    // A screen's body file ("...Body.qml") needs its screen around it: it is
    // made, and so checked, when its screen is shown here; the shell's late
    // part is made with the shell.
    for (const QString &f : std::as_const(files))
        if (!f.endsWith("/main.qml") && !f.endsWith("/ShellOverlays.qml") && !f.contains("/simulation/")
            && !f.endsWith("Body.qml"))
            QTest::newRow(qPrintable(f.mid(6))) << QString("qrc" + f);
}

void TstCabinetShell::everyFileOnTheRealObjects()
{
    QFETCH(QString, url);
    auto *panel = qobject_cast<QQuickItem *>(m_app.shellObject("mainPanel"));
    QVERIFY(panel);
    g_qmlReports.clear();
    g_collecting = true;
    // In the context of the shell's late part, which sees every name of the shell.
    QObject *late = m_app.shellObject("homeScreen");
    QVERIFY(late);
    QQmlComponent c(m_app.cabinet->engine(), QUrl(url));
    QObject *obj = c.beginCreate(qmlContext(late));
    QVERIFY2(obj, qPrintable(c.errorString()));
    if (auto *item = qobject_cast<QQuickItem *>(obj))
        item->setParentItem(panel);
    c.completeCreate();
    obj->setProperty("visible", true);
    m_app.runAWhile();
    delete obj;
    QCoreApplication::processEvents();
    g_collecting = false;
    QVERIFY2(g_qmlReports.isEmpty(), qPrintable(g_qmlReports.join('\n')));
}

// The menu editor lists the products by their names in the screen's
// language, and System Information shows the digest of the products.
void TstCabinetShell::menuInTheScreenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("Chinese") << "zh_cn" << QString::fromUtf8("牛肉饼");
    QTest::newRow("Korean") << "kor" << QString::fromUtf8("소고기 패티");
}

void TstCabinetShell::menuInTheScreenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QJsonObject names{{"eng_USA", "Beef Patty"}, {"kor", QString::fromUtf8("소고기 패티")},
                      {"zh_cn", QString::fromUtf8("牛肉饼")}};
    const QJsonObject beef{{"productId", 1}, {"productName", names}, {"holdingTime", 1800}, {"warningTime", 300},
                           {"lowerTemp", 150}, {"upperTemp", 180}, {"lidType", "Solid"}, {"bottomType", "Normal"},
                           {"resetTime", 300}, {"zoneSplits", 1}, {"fanSpeed", 100}};
    QVERIFY(m_app.root->write("/root/menu.json", QJsonDocument(QJsonObject{{"menuVersion", 1},
        {"products", QJsonArray{beef}}, {"productGroups", QJsonArray{}}}).toJson()));
    QObject *menu = m_app.contextObject("menuManager");
    QVERIFY(menu && QMetaObject::invokeMethod(menu, "menuLoadJsonDocFile"));
    ConfigurationManager *c = settings();
    c->set_languageId(language);
    m_app.runAWhile();
    for (const char *d : {"messageDialog", "acceptCancelDialog", "serialModelNumbersDialog", "settingsPanel"})
        if (QObject *m = m_app.shellObject(d))
            m->setProperty("visible", false);

    tap(shown("homeButton"));
    tap(shown("cookbookTile"));
    QObject *editor = m_app.shellObject("productsListPanel");
    QVERIFY(editor && editor->property("visible").toBool());
    QObject *row = shown("menuRowName");
    QVERIFY(row);
    QCOMPARE(row->property("text").toString(), "1. " + name);
    keepShot("menu-editor-" + language);
    tap(shown("menuEditReturn"));
    QVERIFY(!editor->property("visible").toBool());

    const QString hash = c->get_productsHashCode();
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(hash).hasMatch(), qPrintable(hash));
    QObject *service = m_app.shellObject("settingsPanel");
    QVariant idx, page;
    QVERIFY(QMetaObject::invokeMethod(service, "pageIndex", Q_RETURN_ARG(QVariant, idx),
                                      Q_ARG(QVariant, QStringLiteral("SystemInformationPanel"))));
    service->setProperty("visible", true);
    QVERIFY(QMetaObject::invokeMethod(service, "showPage", Q_ARG(QVariant, idx)));
    QVERIFY(QMetaObject::invokeMethod(service, "pageAt", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, idx)));
    m_app.runAWhile();
    QStringList values;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *i) {
        if (i->objectName() == QLatin1String("versionValue"))
            values << i->property("text").toString();
        for (QQuickItem *c : i->childItems())
            collect(c);
    };
    collect(qobject_cast<QQuickItem *>(page.value<QObject *>()));
    QVERIFY2(values.contains(hash), qPrintable(values.join(' ')));
    keepShot("sysinfo-" + language);
    service->setProperty("visible", false);
    c->set_languageId("eng_USA");
    m_app.runAWhile();
}

// The simulated I/O board falls silent: the link's loss is told on the
// screen in the screen's language, as a picture shows it.
void TstCabinetShell::ioLinkMessageInTheScreenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << "deu" << QString::fromUtf8("<b>Systemfehler:</b><br>Modbus-Verbindung unterbrochen.");
    QTest::newRow("Russian") << "rus" << QString::fromUtf8("<b>Системная ошибка:</b><br>Связь Modbus прервана.");
}

void TstCabinetShell::ioLinkMessageInTheScreenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    ConfigurationManager *c = settings();
    c->set_languageId(language);
    m_app.runAWhile();
    auto *board = m_app.cabinet->findChild<MasterIOSimuilator *>();
    QVERIFY(board);
    board->fakeTimeoutErrorToggle(); // silent until toggled again
    QObject *errors = m_app.contextObject("krtErrorController");
    QVERIFY(errors);
    QVERIFY(m_app.runUntil([&] { return errors->property("sibLinkBroken").toBool(); }, 120000, 100));
    m_app.runAWhile();
    auto *message = qobject_cast<QQuickItem *>(m_app.shellObject("messageDialog"));
    QVERIFY(message && message->isVisible());
    auto *shown = message->findChild<QQuickItem *>("messageText");
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->property("text").toString(), text);
    keepShot("io-link-lost-" + language); // KRT_SHOTS_DIR: the picture of it
    board->fakeTimeoutErrorToggle();
    QVERIFY(m_app.runUntil([&] { return !errors->property("sibLinkBroken").toBool(); }, 120000, 100));
    tap(message->findChild<QObject *>("messageCloseButton"));
    QVERIFY(!message->isVisible());
    c->set_languageId("eng_USA");
    m_app.runAWhile();
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstCabinetShell t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_cabinetshell.moc"
