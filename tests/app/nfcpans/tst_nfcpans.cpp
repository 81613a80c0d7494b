// Tagged pans in the simulated cabinet, on the test clock: trays dragged in
// the NFC simulator window onto bins reach the trays through the simulated
// reader and the poll plan; a pan of another product shows the mismatch and
// sounds alarm 3; hold start and expiry reach the cloud bridge; a pan taken
// away shows in the hidden-tags view, which deregisters it; the accessory
// test shows bin 0's tag. KRT_SHOTS_DIR keeps a picture of each screen.
#include "appfixture.h"
#include "etcCrc.h"
#include "inprocess.h"
#include "masteriomanager.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "traybarsc.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {
// The tag the simulator writes for a tray: CRC-16 of the lower 48 bits on top.
quint64 simTag(int product, int tray)
{
    const quint64 low = (quint64(product) << 40) | quint64(tray);
    unsigned char b[6];
    for (int i = 0; i < 6; ++i)
        b[i] = uchar(low >> (8 * (5 - i)));
    return (quint64(etcCrc(b, 6)) << 48) | low;
}

// Counts the queued slot calls the cloud bridge receives.
class CallCounter : public QObject
{
public:
    int calls = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};
} // namespace

class TstNfcPans : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dragStartsTheTimer();
    void otherProductMismatch();
    void holdExpiresToTheCloud();
    void hiddenTagDeregistered();
    void accessoryTest();
    void mismatchAndEventStamps();
    void trayRowHeight_data();
    void trayRowHeight();
    void cleanupTestCase() { m_app.end(); }

private:
    QQuickWindow *mainWindow() const { return m_app.window(); }
    QQuickView *simView() const { return qobject_cast<QQuickView *>(m_app.cabinet->wiringObject("nfcSimView")); }
    QQuickItem *simItem(const QString &name) const
    {
        return AppFixture::findItem(simView()->contentItem(), [&](QQuickItem *i) { return i->objectName() == name; });
    }
    void drag(const QString &trayName, const QString &binName);
    quint64 readerTag(int position) const
    {
        quint64 uid = 0;
        QMetaObject::invokeMethod(m_app.cabinet->wiringObject("nfcSim1"), "tagAt", Qt::DirectConnection,
                                  Q_RETURN_ARG(quint64, uid), Q_ARG(int, position));
        return uid;
    }
    QImage shot(QQuickWindow *window, const QString &name);

    AppFixture::InProcessCabinet m_app;
    MasterIoManager *m_io = nullptr;
    NFCmanager *m_nfc = nullptr;
};

QImage TstNfcPans::shot(QQuickWindow *window, const QString &name)
{
    const QImage image = window->grabWindow();
    const QByteArray dir = qgetenv("KRT_SHOTS_DIR");
    if (!dir.isEmpty() && !image.isNull())
        image.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    return image;
}

// Press on the tray, move in steps past the drag threshold, release on the bin.
void TstNfcPans::drag(const QString &trayName, const QString &binName)
{
    QQuickView *view = simView();
    QQuickItem *tray = simItem(trayName);
    QVERIFY2(tray, qPrintable(trayName));
    const QPoint from = tray->mapToScene(QPointF(tray->width() / 2, tray->height() / 2)).toPoint();
    QPoint to(view->width() - 40, 20); // home column when no bin is named
    if (!binName.isEmpty()) {
        QQuickItem *bin = simItem(binName);
        QVERIFY2(bin, qPrintable(binName));
        to = bin->mapToScene(QPointF(bin->width() / 2, bin->height() / 2)).toPoint();
    } else {
        to = QPoint(int(view->width()) - 40, int(view->height()) - 20);
    }
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // Spaced moves: a drag needs a plausible pointer speed.
    for (int i = 1; i <= 20; ++i) {
        QTest::mouseMove(view, from + (to - from) * i / 20, 20);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();
}

void TstNfcPans::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    MasterIoManager::numberOfScansToIgnore = 2;
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    // The simulator's window comes after the cabinet's first frame.
    QVERIFY(m_app.runUntil([this] { return simView() != nullptr; }, 10000));
    m_io = qobject_cast<MasterIoManager *>(m_app.cabinet->wiringObject("masterIoManager"));
    m_nfc = qobject_cast<NFCmanager *>(m_app.cabinet->wiringObject("nfcManager"));
    QVERIFY(m_io && m_nfc);
    QObject *sync = m_app.cabinet->findChild<QObject *>("syncMgr");
    QVERIFY(m_app.runUntil([&] { return sync->property("syncStatus").toString().isEmpty(); }, 120000, 100));
    // The first scans after start-up only settle: a pan dragged before would not start a hold.
    QVERIFY(m_app.runUntil([this] { return m_io->tagScansSettled(); }, 10000, 100));
}

void TstNfcPans::dragStartsTheTimer()
{
    TrayBarSc *tray = m_app.cabinet->getTrayPtr(0);
    QVERIFY(tray);
    QSignalSpy started(m_app.cabinet.get(), &CabinetManager::event_holdStarted);
    CallCounter bridge;
    QObject *vesk = m_app.cabinet->wiringObject("krtVesk");
    QVERIFY(vesk);
    vesk->installEventFilter(&bridge);
    int callsAtEvent = -1;
    const QMetaObject::Connection atEvent =
        connect(m_app.cabinet.get(), &CabinetManager::event_holdStarted, this, [&] { callsAtEvent = bridge.calls; });
    drag("simTray1", "bin0"); // product 1 onto bin 0, which holds product 1
    const quint64 uid = simTag(1, 1);
    QVERIFY2(m_app.runUntil([&] { return tray->get_panId() == uid && tray->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; },
                            10000),
             qPrintable(QStringLiteral("pan %1 state %2; reader %3, current %4, previous %5")
                            .arg(tray->get_panId(), 0, 16).arg(tray->get_trayState()).arg(readerTag(0), 0, 16)
                            .arg(m_io->get_currentUID(0), 0, 16).arg(m_io->get_previousUID(0), 0, 16)));
    QVERIFY(qAbs(tray->get_remainingTime() - 1800) <= 2);
    QCOMPARE(m_io->get_previousUID(0), uid);
    QVERIFY(m_nfc->doWeOwnThisTag2(uid));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(2).toString(), QString::number(uid, 16));
    QCOMPARE(started.first().at(4).toString(), QStringLiteral("auto"));
    vesk->removeEventFilter(&bridge);
    disconnect(atEvent);
    // The queued call to the bridge's slot followed the event.
    QVERIFY2(callsAtEvent >= 0 && bridge.calls > callsAtEvent, "the hold start did not reach the cloud bridge");
    shot(simView(), "nfcsim-tray-on-bin0");
}

void TstNfcPans::otherProductMismatch()
{
    // Bin 7 (product 8): the simulated reader's slot 7 is bin 7 in this cabinet's reader map.
    TrayBarSc *tray = m_app.cabinet->getTrayPtr(7);
    QVERIFY(tray);
    QSignalSpy alarms(tray, &TrayBarSc::requestAlarm);
    QSignalSpy alerts(m_app.cabinet.get(), &CabinetManager::notifyBinMismatchAlert);
    drag("simTray4", "bin7"); // product 2
    QVERIFY(m_app.runUntil([&] { return tray->get_warningReason() == 1; }, 10000));
    QVERIFY(m_app.cabinet->getTrayAlertStatus(7));
    QVERIFY(alarms.count() >= 1);
    QCOMPARE(alarms.last().at(0).toInt(), 3);
    QVERIFY(alarms.last().at(1).toBool());
    QCOMPARE(alerts.count(), 1);
    QVERIFY(!m_app.cabinet->get_misMatchId(7).isEmpty());
    m_app.runFor(300); // the alert drawn
    shot(mainWindow(), "mismatch-alert");
    // Taken away: the alert and the alarm stop.
    drag("simTray4", QString());
    QVERIFY(m_app.runUntil([&] { return tray->get_warningReason() == 0; }, 10000));
    QVERIFY(!alarms.last().at(1).toBool());
    QVERIFY(!m_app.cabinet->getTrayAlertStatus(7));
}

void TstNfcPans::holdExpiresToTheCloud()
{
    QSignalSpy expired(m_app.cabinet.get(), &CabinetManager::event_holdExpired);
    CallCounter bridge;
    QObject *vesk = m_app.cabinet->wiringObject("krtVesk");
    vesk->installEventFilter(&bridge);
    int callsAtEvent = -1;
    const QMetaObject::Connection atEvent =
        connect(m_app.cabinet.get(), &CabinetManager::event_holdExpired, this, [&] { callsAtEvent = bridge.calls; });
    QVERIFY(m_app.runUntil([&] { return expired.count() >= 1; }, 1900000, 1000));
    QCoreApplication::processEvents();
    vesk->removeEventFilter(&bridge);
    disconnect(atEvent);
    QVERIFY2(callsAtEvent >= 0 && bridge.calls > callsAtEvent, "the hold expiry did not reach the cloud bridge");
    QCOMPARE(expired.first().at(2).toString(), QString::number(simTag(1, 1), 16));
    QCOMPARE(expired.first().at(3).toInt(), 0);
    QCOMPARE(int(m_nfc->viewTagInfo2(simTag(1, 1))->getHoldStatus()), 3);
}

void TstNfcPans::hiddenTagDeregistered()
{
    const quint64 uid = simTag(1, 1);
    drag("simTray1", QString()); // taken out: registered, in no bin
    QVERIFY(m_app.runUntil([&] { return m_io->get_previousUID(0) == 0; }, 10000));
    QObject *view = m_app.shellObject("tagsNotInCabinet");
    QVERIFY(view);
    m_nfc->rebuildTagsNotFoundInBins();
    view->setProperty("visible", true);
    QVERIFY(m_nfc->get_tagsNotFoundInBins().contains(QString::number(uid, 16) + " @ 0 : "));
    QQuickItem *row = nullptr;
    QVERIFY(m_app.runUntil([&] {
        row = AppFixture::findItem(mainWindow()->contentItem(),
                                   [](QQuickItem *i) { return i->objectName() == "hiddenTagRow0" && i->isVisible(); });
        return row != nullptr;
    }, 3000));
    shot(mainWindow(), "hidden-tags");
    const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    QTest::mouseClick(mainWindow(), Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    QCOMPARE(view->property("selectedTag").toString(), "0x" + QString::number(uid, 16));
    QQuickItem *button = AppFixture::findItem(mainWindow()->contentItem(), [](QQuickItem *i) {
        return i->objectName() == "deregisterTagButton" && i->isVisible();
    });
    QVERIFY(button);
    shot(mainWindow(), "hidden-tags-selected");
    QTest::mouseClick(mainWindow(), Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QVERIFY(m_app.runUntil([&] { return !m_nfc->doWeOwnThisTag2(uid); }, 3000));
    m_nfc->rebuildTagsNotFoundInBins(); // the view's own refresh runs on the real clock
    QVERIFY(m_nfc->get_tagsNotFoundInBins().isEmpty());
    view->setProperty("visible", false);
}

void TstNfcPans::accessoryTest()
{
    QQmlComponent component(m_app.cabinet->engine(), QUrl(QStringLiteral("qrc:/qml/RfidAccsTesting.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // Made in the main view's context, as the service page makes it.
    QObject *mainView = m_app.cabinet->engine()->rootObjects().first();
    auto *screen = qobject_cast<QQuickItem *>(component.create(qmlContext(mainView)));
    QVERIFY(screen);
    QQmlEngine::setObjectOwnership(screen, QQmlEngine::JavaScriptOwnership); // its Close destroys it
    screen->setParentItem(mainWindow()->contentItem());
    screen->setZ(10000);
    m_io->set_nfcAccsTestEnabled(true);
    drag("simTray10", "bin0"); // product 6 (Sausage)
    QQuickItem *text = nullptr;
    QVERIFY(m_app.runUntil([&] {
        text = AppFixture::findItem(screen, [](QQuickItem *i) { return i->objectName() == "rfidTagText"; });
        return text && !text->property("text").toString().isEmpty();
    }, 10000));
    QCOMPARE(text->property("text").toString(), QStringLiteral("Sausage"));
    shot(mainWindow(), "rfid-accessory-test");
    // Detection rested: the pan started nothing on bin 0.
    QVERIFY(m_app.cabinet->getTrayPtr(0)->get_panId() != simTag(6, 10));
    QQuickItem *close = AppFixture::findItem(screen, [](QQuickItem *i) { return i->objectName() == "rfidCloseButton"; });
    QVERIFY(close);
    QPointer<QQuickItem> guard(screen);
    QTest::mouseClick(mainWindow(), Qt::LeftButton, {},
                      close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    QVERIFY(m_app.runUntil([&] { return guard.isNull(); }, 2000));
    QVERIFY(!m_io->get_nfcAccsTestEnabled());
}

// Shown twice: the second does nothing; cleared: alarm 3 stops. The alert's
// id is the time, the serial number and the bin. Hold events round their time
// stamps as the cloud expects.
void TstNfcPans::mismatchAndEventStamps()
{
    CabinetManager *c = m_app.cabinet.get();
    TrayBarSc *tray = c->getTrayPtr(3);
    QVERIFY(tray);
    QSignalSpy alarms(tray, &TrayBarSc::requestAlarm);
    QSignalSpy alerts(c, &CabinetManager::notifyBinMismatchAlert);
    QSignalSpy clears(c, &CabinetManager::notifyBinMismatchClear);
    m_app.clock->setWallMs(5000000);
    c->showProductMismatch(3, true, 2);
    c->showProductMismatch(3, true, 1);
    QCOMPARE(alerts.count(), 1);
    QCOMPARE(tray->get_warningReason(), 2);
    QCOMPARE(alarms.count(), 1);
    QObject *settings = c->wiringObject("configManager");
    QCOMPARE(c->get_misMatchId(3), QStringLiteral("5000:%1:3").arg(settings->property("serialNumber").toString()));
    c->showProductMismatch(3, false, 0);
    QCOMPARE(clears.count(), 1);
    QCOMPARE(tray->get_warningReason(), 0);
    QCOMPARE(alarms.last().at(0).toInt(), 3);
    QVERIFY(!alarms.last().at(1).toBool());

    QSignalSpy started(c, &CabinetManager::event_holdStarted);
    QSignalSpy stopped(c, &CabinetManager::event_holdStopped);
    QSignalSpy expired(c, &CabinetManager::event_holdExpired);
    m_app.clock->setWallMs(999600);
    c->sendHoldStartedEventToDbus(3, 0xab, QStringLiteral("manual"));
    c->sendHoldStoppedEventToDbus(3, 0xab, QStringLiteral("auto"), 12);
    c->sendHoldExpiredEventToDbus(3, 0xab);
    c->sendHoldStartedEventToDbus(8, 0xab, QStringLiteral("manual")); // outside the cabinet
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("1000"));
    QCOMPARE(started.first().at(1).toString(), QStringLiteral("Bacon"));
    QCOMPARE(started.first().at(2).toString(), QStringLiteral("ab"));
    QCOMPARE(stopped.first().at(0).toString(), QStringLiteral("999"));
    QCOMPARE(stopped.first().at(5).toInt(), 12);
    QCOMPARE(expired.first().at(0).toString(), QStringLiteral("999"));
}

void TstNfcPans::trayRowHeight_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<int>("height");
    QTest::newRow("5 landscape") << 5 << false << false << 90;
    QTest::newRow("5 portrait") << 5 << true << false << 135;
    QTest::newRow("4 landscape") << 4 << false << false << 113;
    QTest::newRow("4 portrait") << 4 << true << false << 140;
    QTest::newRow("3 portrait") << 3 << true << false << 153;
    QTest::newRow("2 landscape") << 2 << false << false << 140;
    QTest::newRow("2 portrait") << 2 << true << false << 150;
    QTest::newRow("3 landscape") << 3 << false << false << 155;
    QTest::newRow("3 landscape, banner") << 3 << false << true << 115;
    QTest::newRow("1 portrait") << 1 << true << false << 461;
    QTest::newRow("5 landscape, banner") << 5 << false << true << 67;
    QTest::newRow("no rows") << 0 << false << false << 0;
}

void TstNfcPans::trayRowHeight()
{
    QFETCH(int, rows);
    QFETCH(bool, portrait);
    QFETCH(bool, banner);
    QFETCH(int, height);
    CabinetManager c; // the configuration alone
    c.set_numberOfRows(rows);
    c.set_orientationPortrait(portrait);
    c.set_pressGoBannerEnable(banner);
    QCOMPARE(c.getUiTrayHeight(), height);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstNfcPans t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_nfcpans.moc"
