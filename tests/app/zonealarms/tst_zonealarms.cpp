// What the crew hears and sees when the food is no longer safe, in this
// process on the test clock with the simulated I/O board: a hold started in a
// cold zone, the supervision ending it, and the board's link lost. The player
// is the aplay stand-in, which records every file it is asked to play.
#include "appfixture.h"
#include "inprocess.h"
#include "krterrorcontrollert.h"
#include "masteriomanager.h"
#include "masteriosimuilator.h"
#include "qmodbuspollinfo.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int Patty = 1; // held 30 minutes
constexpr int Bin = 0;
} // namespace

class TstZoneAlarms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { m_app.end(); }
    void coldZoneWarnsAndCancelSounds();
    void runningHoldWarnedWhenZoneCools();
    void lostBoardSoundsAndGoesStale();

private:
    void start();
    bool synced();
    TrayBarSc *tray() const { return m_app.cabinet->getTrayPtr(Bin); }
    MasterIOSimuilator *board() const { return m_app.cabinet->findChild<MasterIOSimuilator *>(); }
    // The files the player was asked for since the last call, by name.
    QStringList played()
    {
        QStringList names;
        const QList<QStringList> all = m_app.tools->argv("aplay");
        for (int i = m_seen; i < all.size(); ++i)
            names << QFileInfo(all.at(i).value(1)).fileName();
        m_seen = all.size();
        return names;
    }
    static QQuickItem *item(QQuickItem *from, const QString &name)
    {
        if (!from)
            return nullptr;
        for (QQuickItem *c : from->childItems()) {
            if (c->objectName() == name)
                return c;
            if (QQuickItem *f = item(c, name))
                return f;
        }
        return nullptr;
    }
    QQuickItem *shellItem(const QString &name) const
    {
        return m_app.window() ? item(m_app.window()->contentItem(), name) : nullptr;
    }
    void tap(QQuickItem *it)
    {
        QVERIFY(it && it->isVisible());
        const QPoint p = it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
        QTest::mouseClick(m_app.window(), Qt::LeftButton, Qt::NoModifier, p);
    }

    // KRT_SHOTS_DIR keeps pictures of what the crew sees.
    void shot(const QString &name)
    {
        const QByteArray dir = qgetenv("KRT_SHOTS_DIR");
        if (!dir.isEmpty() && m_app.window())
            m_app.window()->grabWindow().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }

    AppFixture::InProcessCabinet m_app;
    int m_seen = 0;
};

void TstZoneAlarms::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    m_app.tools->addTool("amixer");
    m_app.tools->addTool("aplay");
    MasterIoManager::numberOfScansToIgnore = 2;
}

void TstZoneAlarms::cleanup()
{
    AppFixture::endCabinet(m_app.cabinet);
    m_app.toolsTakeNoTime = false;
    QDir(m_app.root->path("/root")).removeRecursively();
}

void TstZoneAlarms::start()
{
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({Bin}, Patty)));
    // Each alarm's aplay stand-in ends before the test clock moves on: on a
    // loaded machine it would otherwise outlive the wait for its record.
    m_app.toolsTakeNoTime = true;
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(m_app.window()));
}

bool TstZoneAlarms::synced()
{
    QObject *sync = m_app.cabinet->findChild<QObject *>("syncMgr");
    return sync && m_app.runUntil([&] { return sync->property("syncStatus").toString().isEmpty(); }, 120000, 100);
}

// The board's probes read far below the set-point: the hold is warned as it
// starts, and when the supervision ends it the discard alarm sounds and the
// zone says why.
void TstZoneAlarms::coldZoneWarnsAndCancelSounds()
{
    start();
    QVERIFY(synced());
    TrayBarSc *t = tray();
    QVERIFY(t);
    // Heated to its set-point first: ready to hold.
    QVERIFY2(m_app.runUntil([&] { return t->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD; }, 1200000, 1000),
             qPrintable(QString::number(t->get_trayState())));
    ZoneManager *zone = t->zone();
    QVERIFY(zone);
    // The empty bin beside it ends its preheat too (which restarts the zone's count).
    QVERIFY(m_app.runUntil([&] {
        for (QObject *o : zone->get_traysListProperty())
            if (qobject_cast<TrayBarSc *>(o)->get_trayState() == TrayBarSc::TRAY_STATE_PREHEATING)
                return false;
        return true;
    }, 1200000, 1000));
    // The heater fails: the board reports its lowest reading from now on.
    board()->setSimulationOnOff(false);
    for (int r = MasterIOSimuilator::RegTemp; r < MasterIOSimuilator::RegTemp + 2 * MasterIOSimuilator::NumZones; ++r)
        board()->setHoldingRegister(r, MasterIOSimuilator::MinTemp);
    QVERIFY(m_app.runUntil([&] { return zone->get_tempStatus() == ZoneManager::ZONE_TEMP_STATUS_TOO_LOW; }, 20000));
    m_app.runFor(5000);
    played();
    QQuickItem *view = shellItem("zoneView" + QString::number(zone->get_zoneNumber()));
    QVERIFY(view);
    tap(item(view, "trayTouch"));
    QVERIFY(m_app.runUntil([&] { return t->get_holding() || t->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; },
                           20000));
    QVERIFY(m_app.runUntil([&] { return played().contains("warning3.wav"); }, 5000));
    QQuickItem *warning = item(view, "trayTempWarning");
    QVERIFY(warning && warning->isVisible());
    QCOMPARE(item(warning, "trayTempWarningText")->property("text").toString(),
             QStringLiteral("Zone error: temperature too low."));
    shot("zone-cold-hold-warned");

    // 900 s out of band: the hold ends, heard and shown.
    QVERIFY2(m_app.runUntil([&] { return t->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD; }, 960000, 1000),
             qPrintable(QStringLiteral("tray %1 zone %2").arg(t->get_trayState()).arg(zone->get_tempStatus())));
    QVERIFY(zone->get_tempError());
    QVERIFY(m_app.runUntil([&] { return played().contains("discardAlarm2.wav"); }, 5000));
    QQuickItem *cover = item(view, "disabledCover");
    QVERIFY(cover && cover->isVisible());
    QCOMPARE(item(view, "disabledReason")->property("text").toString(), QStringLiteral("Zone error: temperature too low."));
    m_app.runFor(500, 50);
    shot("zone-cold-hold-cancelled");
}

// The board stops answering: Zone Diagnostics greys and strikes out what it
// last read as soon as the first poll cycle goes unanswered, the alarm
// sounds once the link counts as lost, and both end when the link returns.
void TstZoneAlarms::lostBoardSoundsAndGoesStale()
{
    start();
    QVERIFY(synced());
    auto *errors = m_app.cabinet->findChild<KrtErrorControllerT *>();
    auto *io = m_app.cabinet->findChild<MasterIoManager *>("masterIoManager");
    QVERIFY(errors && io);
    m_app.runFor(5000);
    played();

    // Zone Diagnostics, open while the board answers.
    QObject *service = m_app.shellObject("settingsPanel");
    QVERIFY(service);
    service->setProperty("visible", true);
    QVariant idx, page;
    QVERIFY(QMetaObject::invokeMethod(service, "pageIndex", Q_RETURN_ARG(QVariant, idx),
                                      Q_ARG(QVariant, QStringLiteral("ZoneDiagnosticsPanel"))));
    QVERIFY(QMetaObject::invokeMethod(service, "showPage", Q_ARG(QVariant, idx)));
    QVERIFY(QMetaObject::invokeMethod(service, "pageAt", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, idx)));
    auto *p = qobject_cast<QQuickItem *>(page.value<QObject *>());
    QVERIFY(p);
    m_app.runFor(500, 50);
    QQuickItem *box = item(p, "heaterBox0");
    QVERIFY(box);
    QQuickItem *actual = item(box, "frontActual");
    QVERIFY(actual);
    const auto looks = [&] {
        const QQuickItem *text = actual->childItems().value(0);
        return QStringLiteral("%1 %2").arg(actual->property("color").value<QColor>().name(),
                                           text && text->property("font").value<QFont>().strikeOut() ? "struck" : "plain");
    };
    const auto controlStruck = [&] { return item(p, "controlTempText")->property("font").value<QFont>().strikeOut(); };
    QVERIFY2(looks().endsWith(" plain") && !looks().startsWith("#808080"), qPrintable(looks()));
    QVERIFY(!controlStruck());

    QSignalSpy unanswered(io->pollInfo("allZonesMonitorInfo"), &QModbusPollInfo::pollReplyTimedOut);
    board()->fakeTimeoutErrorToggle();
    QVERIFY(m_app.runUntil([&] { return unanswered.count() >= 1; }, 20000, 10));
    m_app.runFor(50, 10);
    QCOMPARE(looks(), QStringLiteral("#808080 struck"));
    QVERIFY(controlStruck());
    // The link alarm keeps its own count of failures.
    QVERIFY(!errors->get_sibLinkBroken());
    QVERIFY(!played().contains("discardAlarm2.wav"));
    shot("zone-diagnostics-board-silent");

    QVERIFY(m_app.runUntil([&] { return errors->get_sibLinkBroken(); }, 120000, 100));
    QVERIFY(m_app.runUntil([&] { return played().contains("discardAlarm2.wav"); }, 5000));
    QCOMPARE(looks(), QStringLiteral("#808080 struck"));
    shot("zone-diagnostics-link-lost");

    board()->fakeTimeoutErrorToggle();
    QVERIFY(m_app.runUntil([&] { return !errors->get_sibLinkBroken(); }, 120000, 100));
    // Live again with the zone monitor's next answer.
    QVERIFY(m_app.runUntil([&] { return !io->get_zoneReadingsStale(); }, 20000, 50));
    m_app.runFor(50, 10);
    QVERIFY2(looks().endsWith(" plain") && !looks().startsWith("#808080"), qPrintable(looks()));
    QVERIFY(!controlStruck());
}

// A hold already running when the heater fails: the crew hears the warning
// as the zone leaves its band, not only the discard many minutes later.
void TstZoneAlarms::runningHoldWarnedWhenZoneCools()
{
    start();
    QVERIFY(synced());
    TrayBarSc *t = tray();
    QVERIFY(t);
    QVERIFY2(m_app.runUntil([&] { return t->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD; }, 1200000, 1000),
             qPrintable(QString::number(t->get_trayState())));
    ZoneManager *zone = t->zone();
    QVERIFY(zone);
    QCOMPARE(zone->get_tempStatus(), int(ZoneManager::ZONE_TEMP_STATUS_OK));
    QVERIFY(m_app.runUntil([&] {
        for (QObject *o : zone->get_traysListProperty())
            if (qobject_cast<TrayBarSc *>(o)->get_trayState() == TrayBarSc::TRAY_STATE_PREHEATING)
                return false;
        return true;
    }, 1200000, 1000));
    QQuickItem *view = shellItem("zoneView" + QString::number(zone->get_zoneNumber()));
    QVERIFY(view);
    m_app.runFor(5000);
    played(); // the preheats' ends
    tap(item(view, "trayTouch"));
    QVERIFY(m_app.runUntil([&] { return t->get_holding() || t->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; },
                           20000));
    m_app.runFor(5000);
    QVERIFY(!played().contains("warning3.wav")); // a warm zone: nothing to warn of
    QVERIFY(!item(view, "trayTempWarning")->isVisible());

    board()->setSimulationOnOff(false);
    for (int r = MasterIOSimuilator::RegTemp; r < MasterIOSimuilator::RegTemp + 2 * MasterIOSimuilator::NumZones; ++r)
        board()->setHoldingRegister(r, MasterIOSimuilator::MinTemp);
    QVERIFY(m_app.runUntil([&] { return zone->get_tempStatus() == ZoneManager::ZONE_TEMP_STATUS_TOO_LOW; }, 20000));
    QVERIFY(m_app.runUntil([&] { return played().contains("warning3.wav"); }, 5000));
    QCOMPARE(t->get_trayState(), int(TrayBarSc::TRAY_STATE_STANDARD)); // still holding
    QQuickItem *warning = item(view, "trayTempWarning");
    QVERIFY(warning && warning->isVisible());
    shot("zone-cools-under-running-hold");
}

QTEST_MAIN(TstZoneAlarms)
#include "tst_zonealarms.moc"
