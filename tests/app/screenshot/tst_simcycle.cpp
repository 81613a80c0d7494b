// One hold cycle of the simulated cabinet, on the test clock: the seed
// cabinet heats up (preheating), its trays become ready, a touch starts a
// hold, the last five minutes warn and the end asks for discard, each with
// its colour on the screen and its sound requested. KRT_SHOTS_DIR keeps a
// picture of each step.
#include "appfixture.h"
#include "inprocess.h"
#include "krtquick.h"
#include "traybarsc.h"

#include <QApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

class TstSimCycle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void holdCycle();
    void cleanupTestCase();

private:
    QImage shot(const QString &name);
    QQuickItem *trayItem(TrayBarSc *tray) const;

    AppFixture::InProcessCabinet m_app;
};

QImage TstSimCycle::shot(const QString &name)
{
    auto *window = qobject_cast<QQuickWindow *>(m_app.cabinet->engine()->rootObjects().first());
    const QImage image = window ? KrtQuick::grab(window) : QImage();
    const QByteArray dir = qgetenv("KRT_SHOTS_DIR");
    if (!dir.isEmpty() && !image.isNull())
        image.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    return image;
}

QQuickItem *TstSimCycle::trayItem(TrayBarSc *tray) const
{
    auto *window = qobject_cast<QQuickWindow *>(m_app.cabinet->engine()->rootObjects().first());
    return AppFixture::findItem(window->contentItem(), [tray](QQuickItem *item) {
        return item->isVisible() && item->property("trayObject").value<QObject *>() == tray;
    });
}

void TstSimCycle::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
}

void TstSimCycle::cleanupTestCase()
{
    m_app.end();
}

void TstSimCycle::holdCycle()
{
    TrayBarSc *tray = m_app.cabinet->trays().value(0);
    QVERIFY(tray);
    QSignalSpy alarms(tray, &TrayBarSc::requestAlarm);

    // Cold cabinet: the tray waits for its zone to reach the product's range.
    QVERIFY(m_app.runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_PREHEATING; }, 10000));
    QVERIFY(m_app.runUntil([&] { return trayItem(tray) != nullptr; }, 5000));
    // The start-up sync lets go of the screen while the cabinet still heats.
    QObject *sync = m_app.cabinet->findChild<QObject *>("syncMgr");
    QVERIFY(sync);
    QVERIFY(m_app.runUntil([&] { return sync->property("syncStatus").toString().isEmpty(); }, 120000, 100));
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_PREHEATING));
    const QImage preheating = shot("cycle-1-preheating");

    QVERIFY2(m_app.runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD; }, 3600000, 1000),
             qPrintable(QStringLiteral("state %1, temperature %2").arg(tray->get_trayState()).arg(tray->get_actualTemperature())));
    const QImage ready = shot("cycle-2-ready");

    // A crew member puts the pan in and touches the tray.
    QQuickItem *item = trayItem(tray);
    QVERIFY(item);
    auto *window = qobject_cast<QQuickWindow *>(m_app.cabinet->engine()->rootObjects().first());
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QSignalSpy clicked(tray, &TrayBarSc::userClicked);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    QVERIFY2(m_app.runUntil([&] { return clicked.count() == 1; }, 1000), "the touch did not reach the tray");
    // The touch opens the two-second window for a shorter hold; left alone,
    // the full hold starts.
    QVERIFY2(m_app.runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; }, 5000),
             qPrintable(QStringLiteral("state %1").arg(tray->get_trayState())));
    const int hold = tray->get_remainingTime();
    QVERIFY2(hold > 1790 && hold <= 1800, qPrintable(QString::number(hold)));
    const QImage holding = shot("cycle-3-holding");

    QVERIFY(m_app.runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_WARNING; }, 1800000, 1000));
    QVERIFY(qAbs(tray->get_remainingTime() - 300) <= 1);
    const QImage warning = shot("cycle-4-warning");
    const int alarmsAtWarning = alarms.count();

    QVERIFY(m_app.runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_DISCARD; }, 400000, 1000));
    const QImage discard = shot("cycle-5-discard");

    // Every step looks different, and warning and discard ask for a sound.
    const QList<QImage> steps = {preheating, ready, holding, warning, discard};
    for (int i = 0; i < steps.size(); ++i) {
        QVERIFY(!steps.at(i).isNull());
        for (int j = i + 1; j < steps.size(); ++j)
            QVERIFY2(steps.at(i) != steps.at(j), qPrintable(QStringLiteral("steps %1 and %2 look alike").arg(i).arg(j)));
    }
    QVERIFY2(alarmsAtWarning >= 1, "no sound asked for at the warning");
    QVERIFY2(alarms.count() > alarmsAtWarning, "no sound asked for at the discard");
}

QTEST_MAIN(TstSimCycle)
#include "tst_simcycle.moc"
