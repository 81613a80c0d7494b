// The simulated cabinet as it runs, grabbed offscreen: the seed personality,
// saved holds brought back after a power cut ("Keep active timers"), and the
// holding screen with its trays' products and timers counting down; a touch
// counts as use of the screen.
// KRT_SHOTS_DIR keeps the pictures for a look.
#include "appfixture.h"
#include "holdingstatefile.h"
#include "inprocess.h"
#include "krtquick.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

class TstSimShot : public QObject
{
    Q_OBJECT
private slots:
    void holdingScreenWithCountingTimers();
};

static QQuickWindow *mainWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->objectName() == QLatin1String("krtDisplay"))
            return qobject_cast<QQuickWindow *>(w);
    return nullptr;
}

static int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

void TstSimShot::holdingScreenWithCountingTimers()
{
    AppFixture::PrivateBus bus;
    QVERIFY(!bus.address().isEmpty());
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    QVERIFY(AppFixture::copySeed(root, QStringLiteral(KRT_SEED_DIR)));

    // Every bin held a pan until a moment ago, with 25 minutes left.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QVector<trayInfo> records;
    for (int bin = 0; bin < 8; ++bin) {
        trayInfo t;
        t.binNumber = quint8(bin);
        t.holdActivity = 3;
        t.remainingTime = 1500;
        t.expectedTime = now + 1500 * 1000;
        records << t;
    }
    QVERIFY(root.write("/root/trayBarInfo.json", HoldingStateFile::toJson(now, records, 0, {})));

    AppFixture::useSeams(root.root(), tools.dir(), bus.address());

    const QStringList args = {"krtlfb", "-simulation", "-singledisplay"};
    CabinetManager cabinet(7, 0, args);
    QTRY_VERIFY_WITH_TIMEOUT(mainWindow() && mainWindow()->isVisible(), 30000);
    QQuickWindow *window = mainWindow();

    // The power-cut question comes once the start-up sync reaches the restore.
    QObject *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = window->findChild<QObject *>("restorHoldingDialog"))
                                 && dialog->property("visible").toBool(),
                             30000);
    QObject *keep = dialog->findChild<QObject *>("restoreKeepButton");
    QVERIFY(keep);
    QVERIFY(QMetaObject::invokeMethod(keep, "clicked"));

    const QList<TrayBarSc *> trays = cabinet.findChildren<TrayBarSc *>();
    QCOMPARE(trays.size(), 8);
    QTRY_VERIFY_WITH_TIMEOUT(trays.first()->get_remainingTime() > 0 && trays.first()->get_remainingTime() <= 1500,
                             30000);
    const int before = trays.first()->get_remainingTime();
    const QImage first = KrtQuick::grab(window);
    QTRY_VERIFY_WITH_TIMEOUT(trays.first()->get_remainingTime() < before, 10000);
    const QImage second = KrtQuick::grab(window);

    for (TrayBarSc *t : trays)
        QVERIFY2(t->get_remainingTime() > 1400 && t->get_remainingTime() <= 1500, qPrintable(t->objectName()));
    QVERIFY(!first.isNull());
    QVERIFY((first.width() == 800 && first.height() == 480) || (first.width() == 480 && first.height() == 800));
    QVERIFY2(colourCount(first) > 8, "the screen is nearly blank");
    QVERIFY2(first != second, "the timers on the screen did not move");

    // A touch panel delivers touches, not mouse presses: they count as use too.
    auto *inactivity = cabinet.findChild<KrtTimer *>("userInteractionTimer");
    QVERIFY(inactivity);
    inactivity->start();
    QTRY_VERIFY(inactivity->remainingTime() < CabinetManager::kInactivityMs - 300);
    auto *touch = QTest::createTouchDevice();
    QTouchEvent begin(QEvent::TouchBegin, touch);
    cabinet.eventFilter(window, &begin);
    QVERIFY(inactivity->isActive());
    QVERIFY(inactivity->remainingTime() > CabinetManager::kInactivityMs - 200);

    const QByteArray shots = qgetenv("KRT_SHOTS_DIR");
    if (!shots.isEmpty()) {
        first.save(QString::fromLocal8Bit(shots) + "/simulation-1.png");
        second.save(QString::fromLocal8Bit(shots) + "/simulation-2.png");
    }
}

QTEST_MAIN(TstSimShot)
#include "tst_simshot.moc"
