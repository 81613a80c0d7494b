// The "Power Interrupted" choice with the whole application object in this
// process, on the test clock: a sole display restores two holds from its
// file, the shell asks, and keeping, clearing or an hour without an answer
// decide what the trays do, also with the shell's late part broken, while a
// shell that fails as a whole never clears them; and the holding messages of
// the other display, whole or broken.
#include "appfixture.h"
#include "inprocess.h"
#include "cabinetmanager.h"
#include "filelogworker.h"
#include "haccpcontroller.h"
#include "krtclock.h"
#include "krtsafefile.h"
#include "testsupport.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDataStream>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
constexpr int Product = 1; // "Prod s1" of the default menu, hold time 7260 s
const QList<int> HeldBins = {0, 3};
constexpr qint64 CutMs = 600000;
constexpr qint64 LeftAtCutMs = 7000000; // outlasts the unanswered hour
} // namespace

class TstHoldChoice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void choice_data();
    void choice();
    void otherDisplayMessages_data();
    void otherDisplayMessages();
    void secondaryLinkBreakClearsItsBins();
    void serviceCancelAllHolding();
    void clockSetThenPowerCut_data();
    void clockSetThenPowerCut();
    void futureStamp_data();
    void futureStamp();
    void clockJumpKeepsLogAndHolds_data();
    void clockJumpKeepsLogAndHolds();
    void cleanup();

private:
    // Runs the program's events and moves the test clock in small steps.
    void writeFiles(const QJsonArray &records, qint64 stampMs, const QStringList &edits = AppFixture::soleDisplay());

    AppFixture::InProcessCabinet m_app;
};

void TstHoldChoice::writeFiles(const QJsonArray &recs, qint64 stampMs, const QStringList &edits)
{
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(edits)));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart(HeldBins, Product)));
    QVERIFY(m_app.root->write("/root/trayBarInfo.json",
                          QJsonDocument(QJsonObject{{"timeStamp", stampMs}, {"trayBarInfo", recs}, {"nextDayPart", 0}})
                              .toJson()));
}

void TstHoldChoice::initTestCase()
{
    QVERIFY(m_app.prepare());
    // Setting the clock runs these; never the host's own.
    m_app.tools->addTool("date");
    m_app.tools->addTool("hwclock");
}

void TstHoldChoice::cleanup()
{
    AppFixture::endCabinet(m_app.cabinet);
    m_app.toolsTakeNoTime = false;
    qunsetenv("QML_IMPORT_PATH");
    qunsetenv("QML2_IMPORT_PATH");
    qunsetenv("KRT_SHELL_QML");
}

void TstHoldChoice::choice_data()
{
    QTest::addColumn<QString>("button"); // empty: no answer
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("shell"); // "whole", "no late part", "broken" (fails as a whole)
    // First: once a shell of this process has loaded the real state-machine
    // module, a broken one on the import path is no longer looked at.
    QTest::newRow("no late part: keep") << "restoreKeepButton" << true << "no late part";
    QTest::newRow("no late part: clear") << "restoreClearButton" << false << "no late part";
    QTest::newRow("no late part: no answer for an hour") << "" << false << "no late part";
    QTest::newRow("keep active timers") << "restoreKeepButton" << true << "whole";
    QTest::newRow("clear active timers") << "restoreClearButton" << false << "whole";
    QTest::newRow("no answer for an hour") << "" << false << "whole";
    QTest::newRow("no shell: never asked, kept") << "" << true << "broken";
}

void TstHoldChoice::choice()
{
    QFETCH(QString, button);
    QFETCH(bool, kept);
    QFETCH(QString, shell);
    QTemporaryDir broken;
    if (shell == "no late part") {
        // Only the late part imports the state-machine module.
        QVERIFY(AppFixture::writeBrokenShellModule(broken.path()));
        qputenv("QML_IMPORT_PATH", broken.path().toLocal8Bit());
        qputenv("QML2_IMPORT_PATH", broken.path().toLocal8Bit()); // Qt 5's name of it
    } else if (shell == "broken") {
        QFile main(broken.filePath("main.qml"));
        QVERIFY(main.open(QIODevice::WriteOnly) && main.write("import QtQuick 2.15\nWindow { this is not qml\n") > 0);
        qputenv("KRT_SHELL_QML", main.fileName().toLocal8Bit());
    }

    // The file of a cabinet that held two pans until ten minutes ago.
    const qint64 now = m_app.clock->wallMs();
    const qint64 end = now + LeftAtCutMs - CutMs;
    QJsonArray recs;
    for (int b = 0; b < 8; ++b) {
        const bool held = HeldBins.contains(b);
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", held ? 2 : 0}, {"dayPart", 0}, {"isGroup", 0},
                                {"groupId", held ? Product : 0}, {"groupIndex", 0},
                                {"remainingTime", held ? int(LeftAtCutMs / 1000) : 0},
                                {"expectedTime", held ? end : 0}});
    }
    writeFiles(recs, now - CutMs);

    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QCOMPARE(m_app.cabinet->qmlLoaded(), shell != "broken");
    auto holdingBins = [this]() {
        QList<int> bins;
        for (TrayBarSc *t : m_app.cabinet->trays())
            if (t->get_trayState() >= TrayBarSc::TRAY_STATE_HOLDING
                && t->get_trayState() <= TrayBarSc::TRAY_STATE_DISCARD)
                bins << t->get_binNumber();
        return bins;
    };
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_restoreHoldingFlag() && holdingBins() == HeldBins; }, 30000));

    // The holds resume with what the wall clock leaves of them.
    for (int b : HeldBins) {
        const int left = int(end / 1000 - m_app.clock->wallMs() / 1000);
        QVERIFY(qAbs(m_app.cabinet->trays().at(b)->get_remainingTime() - left) <= 1);
    }
    if (shell == "broken") {
        // Nobody could be asked: the hour never starts, the restored holds run on.
        QVERIFY(!m_app.runUntil([&]() { return holdingBins() != HeldBins; }, 2 * 3600000 + 60000, 1000));
        return;
    }
    if (shell == "no late part")
        QVERIFY(m_app.window()->property("overlaysBroken").toBool());
    QObject *keep = m_app.shellObject("restoreKeepButton");
    QVERIFY(keep);
    QCOMPARE(keep->property("visible").toBool(), true); // the question is on the screen

    if (button.isEmpty()) {
        // An hour later than asked, the timers go.
        QVERIFY(!m_app.runUntil([&]() { return holdingBins().isEmpty(); }, 3600000 - 2000, 1000));
        QVERIFY(m_app.runUntil([&]() { return holdingBins().isEmpty(); }, 5000, 1000));
    } else {
        // A finger on the button's middle.
        auto *b = qobject_cast<QQuickItem *>(m_app.shellObject(button));
        QVERIFY(b && b->isVisible());
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                          b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint());
        QVERIFY(m_app.runUntil([&]() { return !keep->property("visible").toBool(); }, 1000));
        if (kept)
            QVERIFY(!m_app.runUntil([&]() { return holdingBins() != HeldBins; }, 5000, 1000));
        else
            QVERIFY(m_app.runUntil([&]() { return holdingBins().isEmpty(); }, 2000));
    }
    QCOMPARE(keep->property("visible").toBool(), false);
    QCOMPARE(holdingBins().isEmpty(), !kept);
}


static QByteArray stream(const std::function<void(QDataStream &)> &fill)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    fill(s);
    return b;
}

void TstHoldChoice::otherDisplayMessages_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("refusal"); // warning expected; empty: taken
    QTest::addColumn<bool>("stored"); // the record of bin 2 changed; else no record did
    QTest::addColumn<QString>("taken");     // info line of a message taken, or "haccpDataLog": a holding-log request

    trayInfo ti;
    ti.binNumber = 2;
    ti.holdActivity = 2;
    ti.groupId = Product;
    ti.remainingTime = 100;
    const QByteArray record = ti.toBytes();
    QTest::newRow("record") << true << 5 << record << QString() << true << QString();
    QTest::newRow("record cut short") << true << 5 << record.left(20) << "holding record from the other display refused" << false << QString();
    QByteArray farBin = record;
    farBin[0] = char(19);
    QTest::newRow("record of a bin the cabinet lacks") << true << 5 << farBin << "holding record for bin 19 refused" << false << QString();
    const QByteArray start = stream([](QDataStream &s) {
        s << QStringLiteral("1800000000") << QStringLiteral("Prod s1") << QStringLiteral("ab") << qint32(2)
          << QStringLiteral("auto");
    });
    QTest::newRow("log start cut short") << true << 30 << start.left(start.size() - 3)
                                         << "holding-log notice from the other display refused" << false << QString();
    QTest::newRow("log start, huge name") << true << 30 << stream([](QDataStream &s) {
        s << QStringLiteral("1") << quint32(0x7FFFFFF0);
    }) << "holding-log notice from the other display refused" << false << QString();
    QTest::newRow("log start, bin out of range") << true << 30 << stream([](QDataStream &s) {
        s << QStringLiteral("1") << QStringLiteral("Prod s1") << QStringLiteral("ab") << qint32(40)
          << QStringLiteral("auto");
    }) << "holding-log notice from the other display refused" << false << QString();
    QTest::newRow("log start") << true << 30 << start << QString() << false << "haccpDataLog";
    QTest::newRow("block flag cut short") << false << 40 << QByteArray(1, char(40))
                                          << "restoration dialog block message cut short" << false << QString();
    QTest::newRow("use-first mask cut short") << false << 35 << QByteArray::fromHex("2301")
                                              << "use-first mask message cut short" << false << QString();
}

void TstHoldChoice::otherDisplayMessages()
{
    QFETCH(bool, multi);
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QString, refusal);
    QFETCH(bool, stored);
    QFETCH(QString, taken);
    writeFiles(QJsonArray(), m_app.clock->wallMs());
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_holdRestoreReady(); }, 30000));
    m_app.runUntil([]() { return false; }, 200);
    auto records = [this]() {
        QByteArray all;
        for (int b = 0; b < 8; ++b)
            all += m_app.cabinet->getTrayInfo(b).toBytes();
        return all;
    };
    const QByteArray before = records();
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(refusal)));
    QSignalSpy logged(m_app.cabinet->findChild<HaccpController *>(QStringLiteral("haccpController")),
                      &HaccpController::haccpDataLog);
    if (!taken.isEmpty() && taken != QLatin1String("haccpDataLog"))
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QRegularExpression::escape(taken)));
    if (multi)
        m_app.cabinet->processMpm(id, new QByteArray(payload));
    else
        m_app.cabinet->processSinglePacket(new QByteArray(payload));
    QCoreApplication::processEvents();
    QCOMPARE(logged.size(), taken == QLatin1String("haccpDataLog") ? 1 : 0);
    if (stored) {
        QCOMPARE(int(m_app.cabinet->getTrayInfo(2).holdActivity), 2);
        QCOMPARE(int(m_app.cabinet->getTrayInfo(2).groupId), Product);
        QCOMPARE(m_app.cabinet->getTrayInfo(2).remainingTime, 100);
    } else {
        QCOMPARE(records(), before);
    }
}

void TstHoldChoice::secondaryLinkBreakClearsItsBins()
{
    // A primary display with a secondary one: bins 4 to 7 are the other display's.
    writeFiles(QJsonArray(), m_app.clock->wallMs(),
               {"uiRole=1", "hasMirrorDisplay=false", "hasSecondaryDisplay=true", "syncNeeded=false",
                "linkedUseFirst=false", "touchBasedTransfer=false"});
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_holdRestoreReady(); }, 30000));
    trayInfo own, other;
    own.binNumber = 1;
    other.binNumber = 6;
    own.holdActivity = other.holdActivity = 2;
    own.groupId = other.groupId = Product;
    own.remainingTime = other.remainingTime = 300;
    m_app.cabinet->updateTrayBarHoldingInfo(own);
    m_app.cabinet->processMpm(5, new QByteArray(other.toBytes()));
    QCOMPARE(int(m_app.cabinet->getTrayInfo(6).holdActivity), 2);
    QVERIFY(m_app.cabinet->findChild<QObject *>("syncMgr"));
    QMetaObject::invokeMethod(m_app.cabinet->findChild<QObject *>("syncMgr"), "canLinkBrokenChanged", Q_ARG(bool, true));
    QCoreApplication::processEvents();
    QCOMPARE(int(m_app.cabinet->getTrayInfo(6).holdActivity), 0);
    QCOMPARE(int(m_app.cabinet->getTrayInfo(1).holdActivity), 2);
}

// The service screen's "Cancel All Holding": the timers stop at once, the
// saved holding state and tag registry go half a second later, then the
// screen says so.
void TstHoldChoice::serviceCancelAllHolding()
{
    const qint64 now = m_app.clock->wallMs();
    QJsonArray recs;
    for (int b = 0; b < 8; ++b) {
        const bool held = HeldBins.contains(b);
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", held ? 2 : 0}, {"groupId", held ? Product : 0},
                                {"remainingTime", held ? 1800 : 0}, {"expectedTime", held ? now + 1800000 : 0}});
    }
    writeFiles(recs, now);
    QVERIFY(m_app.root->write("/root/SavedHash.dat", "tags"));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    auto holding = [this]() {
        int n = 0;
        for (TrayBarSc *t : m_app.cabinet->trays())
            n += t->get_trayState() >= TrayBarSc::TRAY_STATE_HOLDING && t->get_trayState() <= TrayBarSc::TRAY_STATE_DISCARD;
        return n;
    };
    QVERIFY(m_app.runUntil([&]() { return holding() == HeldBins.size(); }, 30000));
    QVERIFY(QMetaObject::invokeMethod(m_app.shellObject("restoreKeepButton"), "clicked"));
    m_app.runUntil([]() { return false; }, 1000);

    QSignalSpy done(m_app.cabinet.get(), &CabinetManager::allHoldingCanceled);
    m_app.cabinet->serviceCancelAllHolding();
    QCOMPARE(holding(), 0);
    m_app.clock->advance(499);
    QCOMPARE(done.count(), 0);
    QVERIFY(QFile::exists(m_app.root->path("/root/SavedHash.dat")));
    m_app.clock->advance(1);
    QCOMPARE(done.count(), 1);
    QVERIFY(!QFile::exists(m_app.root->path("/root/SavedHash.dat")));
    QObject *message = m_app.shellObject("messageDialog");
    QVERIFY(message);
    QVERIFY(message->property("visible").toBool());
    QCOMPARE(message->property("theText").toString(), QStringLiteral("All holding timers canceled!"));
    // Once the saves in flight are done, what is saved holds nothing to restore.
    auto nothingToRestore = [this]() {
        const QJsonArray saved = QJsonDocument::fromJson(m_app.root->read("/root/trayBarInfo.json")).object()
                                     .value("trayBarInfo").toArray();
        for (const QJsonValue &r : saved)
            if (r.toObject().value("holdActivity").toInt() >= 2)
                return false;
        for (KrtFileSaver *s : m_app.cabinet->findChildren<KrtFileSaver *>())
            if (!s->isIdle())
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(m_app.runUntil(nothingToRestore, 100), 30000);
}

void TstHoldChoice::clockSetThenPowerCut_data()
{
    QTest::addColumn<qint64>("jumpMs");
    QTest::addColumn<bool>("byUser"); // else the time server's path
    QTest::addColumn<bool>("dateOk"); // the date tool's answer
    QTest::newRow("back 1 h by the time server") << qint64(-3600000) << false << true;
    QTest::newRow("forward 1 h by the time server") << qint64(3600000) << false << true;
    QTest::newRow("back 1 h by the user") << qint64(-3600000) << true << true;
    QTest::newRow("forward 1 h by the user") << qint64(3600000) << true << true;
    QTest::newRow("forward 1 h by the user, date fails") << qint64(3600000) << true << false;
    QTest::newRow("back 1 h by the time server, date fails") << qint64(-3600000) << false << false;
}

// A 1800 s hold, the clock set, 60 s of holding and a save, a 60 s power cut:
// 1680 s are left whichever way the clock went, and also when date refused
// to set it (then nothing moved and the hardware clock was left alone).
void TstHoldChoice::clockSetThenPowerCut()
{
    QFETCH(qint64, jumpMs);
    QFETCH(bool, byUser);
    QFETCH(bool, dateOk);
    m_app.tools->addTool("date", dateOk ? "exit 0" : "echo 'date: cannot set date' >&2; exit 1");
    QFile::remove(m_app.tools->dir() + "/hwclock.calls");
    // "date" and "hwclock" end before the test clock moves on: on a loaded
    // machine their records could otherwise come after the minute waited out.
    m_app.toolsTakeNoTime = true;
    const qint64 start = m_app.clock->wallMs();
    QJsonArray recs;
    recs.append(QJsonObject{{"binNumber", 0}, {"holdActivity", 2}, {"dayPart", 0}, {"isGroup", 0},
                            {"groupId", Product}, {"groupIndex", 0}, {"remainingTime", 1800},
                            {"expectedTime", start + 1800000}});
    writeFiles(recs, start);
    auto trayHolding = [this]() {
        TrayBarSc *t = m_app.cabinet->trays().value(0);
        return t && t->get_trayState() >= TrayBarSc::TRAY_STATE_HOLDING
               && t->get_trayState() <= TrayBarSc::TRAY_STATE_DISCARD;
    };
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    // Settled: the tray's own resumed record is stored.
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_restoreHoldingFlag() && trayHolding()
                                          && m_app.cabinet->getTrayInfo(0).holdActivity == 3; }, 30000));
    m_app.runUntil([]() { return false; }, 1000);
    const qint64 setAt = m_app.clock->wallMs();
    const int leftAtSet = int((start + 1800000 - setAt) / 1000);

    // The new clock in whole seconds, as both ways of setting it give it.
    const qint64 target = (setAt + jumpMs) / 1000 * 1000;
    if (byUser) {
        // The user types local time: the offset of the date and time the screen shows now.
        const QDateTime shown(QDate::fromString(m_app.cabinet->getSystemDateString(), "yyyy-MM-dd"),
                              m_app.cabinet->get_sysTime(), Qt::UTC);
        const qint64 nowSecs = m_app.clock->wallMs() / 1000;
        const int off = int(qRound((shown.toSecsSinceEpoch() - nowSecs) / 900.0)) * 900;
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(target, Qt::UTC).addSecs(off);
        m_app.cabinet->setSysTimeFromString(local.time().toString("hh:mm:ss"), "hh:mm:ss",
                                            local.date().toString("ddMMyyyy"), "ddMMyyyy");
    } else {
        m_app.cabinet->setSystemDateTime(QDateTime::fromMSecsSinceEpoch(target, Qt::UTC));
    }
    const qint64 endBefore = m_app.cabinet->getTrayInfo(0).expectedTime;
    if (dateOk)
        m_app.clock->setWallMs(target); // what the "date" command does
    const qint64 clockAtSet = dateOk ? target : setAt;
    m_app.runUntil([]() { return false; }, 60000, 100);
    const qint64 moved = m_app.cabinet->getTrayInfo(0).expectedTime - endBefore;
    QVERIFY2(qAbs(moved - (dateOk ? target - setAt : 0)) <= 2000, qPrintable(QString::number(moved)));
    QCOMPARE(m_app.tools->calls("hwclock").size(), dateOk ? 1 : 0);
    m_app.cabinet->writeTrayBarHoldingInfo(); // the next save, whatever caused it
    m_app.runUntil([]() { return false; }, 500);
    AppFixture::endCabinet(m_app.cabinet); // the power cut
    m_app.clock->advance(60000);

    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_restoreHoldingFlag() && trayHolding(); }, 30000));
    const qint64 since = m_app.clock->wallMs() - clockAtSet;
    const int expected = leftAtSet - int(since / 1000);
    const int left = m_app.cabinet->trays().at(0)->get_remainingTime();
    QVERIFY2(qAbs(left - expected) <= 2, qPrintable(QStringLiteral("%1 s left, %2 s expected").arg(left).arg(expected)));
    QVERIFY(left <= 1800 - 120 + 2);
    m_app.tools->addTool("date");
}

void TstHoldChoice::futureStamp_data()
{
    QTest::addColumn<qint64>("aheadMs");  // the file's stamp ahead of the clock
    QTest::addColumn<int>("leftAtSave"); // s
    QTest::addColumn<int>("left");       // s the hold resumes with
    QTest::addColumn<bool>("ageUnknown");
    // The product holds 7260 s.
    QTest::newRow("2 h ahead, more than the hold time left") << qint64(7200000) << 9000 << 7260 << true;
    QTest::newRow("2 h ahead") << qint64(7200000) << 3000 << 3000 << true;
    QTest::newRow("a minute ahead (within a save period)") << qint64(60000) << 3000 << 3000 << false;
}

// A file stamped ahead of the clock (the clock went back while the power was
// off): never more than was left at the save nor the product's hold time,
// and the question says how long the power was off is not known.
void TstHoldChoice::futureStamp()
{
    QFETCH(qint64, aheadMs);
    QFETCH(int, leftAtSave);
    QFETCH(int, left);
    QFETCH(bool, ageUnknown);
    const qint64 stamp = m_app.clock->wallMs() + aheadMs;
    QJsonArray recs;
    recs.append(QJsonObject{{"binNumber", 0}, {"holdActivity", 2}, {"dayPart", 0}, {"isGroup", 0},
                            {"groupId", Product}, {"groupIndex", 0}, {"remainingTime", leftAtSave},
                            {"expectedTime", stamp + leftAtSave * 1000LL}});
    writeFiles(recs, stamp);
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    TrayBarSc *tray = m_app.cabinet->trays().value(0);
    QVERIFY(tray);
    auto holding = [tray]() {
        return tray->get_trayState() >= TrayBarSc::TRAY_STATE_HOLDING
               && tray->get_trayState() <= TrayBarSc::TRAY_STATE_DISCARD;
    };
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_restoreHoldingFlag() && holding(); }, 30000));
    QVERIFY2(qAbs(tray->get_remainingTime() - left) <= 2, qPrintable(QString::number(tray->get_remainingTime())));
    QObject *dialog = m_app.shellObject("restorHoldingDialog");
    QVERIFY(dialog && dialog->property("visible").toBool());
    const QString title = dialog->property("theTitle").toString();
    QVERIFY2(title.startsWith("Power Interrupted"), qPrintable(title));
    QCOMPARE(title.contains("Time without power unknown"), ageUnknown);
    // The choice stays the user's: keeping keeps the capped hold.
    QObject *keep = m_app.shellObject("restoreKeepButton");
    QVERIFY(keep && QMetaObject::invokeMethod(keep, "clicked"));
    QVERIFY(!m_app.runUntil([&]() { return !holding(); }, 3000, 500));
}

void TstHoldChoice::clockJumpKeepsLogAndHolds_data()
{
    QTest::addColumn<int>("days"); // of holding-log entries, one a day up to yesterday
    QTest::addColumn<bool>("jump");
    QTest::newRow("a year ahead, set back the next hour") << 60 << true;
    QTest::newRow("no jump, a year and more of entries") << 400 << false;
}

// Two pans held until a minute ago, 60 days of holding log: the other
// display's date moves the clock a year ahead at the start, two more holds
// run, the clock is set back the next hour. No entry is purged and the
// restored holds run on (the crew is asked, the time without power being
// unknown). Without a jump the day's purge still drops what is over a year old.
void TstHoldChoice::clockJumpKeepsLogAndHolds()
{
    QFETCH(int, days);
    QFETCH(bool, jump);
    const qint64 now = m_app.clock->wallMs();
    const qint64 year = 365LL * 86400000;
    const qint64 leftAtSave = 7000000;
    QJsonArray recs;
    for (int b : HeldBins)
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", 2}, {"dayPart", 0}, {"isGroup", 0},
                                {"groupId", Product}, {"groupIndex", 0}, {"remainingTime", int(leftAtSave / 1000)},
                                {"expectedTime", now - 60000 + leftAtSave}});
    writeFiles(recs, now - 60000);
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3}, Product)));
    const QDate today = QDateTime::fromMSecsSinceEpoch(now, Qt::UTC).date();
    QJsonArray old;
    for (int i = 1; i <= days; ++i)
        old.append(QJsonObject{{"b", 5}, {"d", today.addDays(-i).toString("yyyy/MM/dd")}, {"e", false},
                               {"h", "00:10:00"}, {"p", "Old"}, {"t", "12:00:00"}});
    QVERIFY(m_app.root->write("/root/haccpLogs/haccpLog.json",
                              QJsonDocument(QJsonObject{{"desc", "HACCP Data Log"}, {"haccpInfo", old}})
                                  .toJson(QJsonDocument::Compact)));
    QFile::remove(m_app.root->path("/root/haccpLogs/haccpLog.journal"));
    auto oldEntries = []() {
        int n = 0;
        for (const QJsonValue &e : FileLogWorker::storedEntries())
            n += e.toObject().value("p").toString() == QLatin1String("Old");
        return n;
    };

    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    if (jump)
        m_app.clock->setWallMs(now + year); // as the other display's date leaves it, before the restore
    auto holding = [this](int b) {
        TrayBarSc *t = m_app.cabinet->trays().value(b);
        return t && t->get_trayState() >= TrayBarSc::TRAY_STATE_HOLDING
               && t->get_trayState() <= TrayBarSc::TRAY_STATE_DISCARD;
    };
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_restoreHoldingFlag() && holding(0) && holding(3); },
                           30000));
    QObject *dialog = m_app.shellObject("restorHoldingDialog");
    QVERIFY(dialog && dialog->property("visible").toBool());
    QCOMPARE(dialog->property("theTitle").toString().contains("Time without power unknown"), jump);
    // Resumed from the save when the clock cannot tell the time since it.
    const int expected = int(leftAtSave / 1000) - (jump ? 0 : 60);
    for (int b : HeldBins)
        QVERIFY2(qAbs(m_app.cabinet->trays().at(b)->get_remainingTime() - expected) <= 3,
                 qPrintable(QString::number(m_app.cabinet->trays().at(b)->get_remainingTime())));
    QObject *keep = m_app.shellObject("restoreKeepButton");
    QVERIFY(keep && QMetaObject::invokeMethod(keep, "clicked"));

    if (!jump) {
        QDateTime utc = QDateTime::fromMSecsSinceEpoch(now, Qt::UTC);
        const QDate cutOff = m_app.cabinet->adjustToLocalDateTime(utc).date().addYears(-1);
        const int kept = int(today.addDays(-1).toJulianDay() - cutOff.toJulianDay()) + 1;
        QVERIFY(kept < days);
        QVERIFY2(m_app.runUntil([&]() { return oldEntries() == kept; }, 60000, 1000),
                 qPrintable(QStringLiteral("%1 of %2 kept, %3 expected").arg(oldEntries()).arg(days).arg(kept)));
        return;
    }
    // Two more holds run in the wrong year.
    for (int b : {1, 2})
        m_app.cabinet->startBinTimer(quint8(b), m_app.cabinet->trays().at(b)->get_holdTime(), 0);
    QVERIFY(m_app.runUntil([&]() { return holding(1) && holding(2); }, 10000));
    m_app.runFor(3600000 - (m_app.clock->wallMs() - now - year), 1000);
    QCOMPARE(oldEntries(), days);
    // Set right the next hour.
    const qint64 back = m_app.clock->wallMs() - year;
    m_app.cabinet->setSystemDateTime(QDateTime::fromMSecsSinceEpoch(back, Qt::UTC));
    m_app.clock->setWallMs(back);
    m_app.runFor(120000, 1000); // past the hourly purge check
    QCOMPARE(oldEntries(), days);
    for (int b : {0, 1, 2, 3})
        QVERIFY2(holding(b), qPrintable(QStringLiteral("bin %1 dropped").arg(b)));
    const int left = m_app.cabinet->trays().at(0)->get_remainingTime();
    QVERIFY2(left > expected - 3600 - 200 && left < expected - 3600 + 10, qPrintable(QString::number(left)));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstHoldChoice t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_holdchoice.moc"
