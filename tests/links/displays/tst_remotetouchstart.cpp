// A hold started by touch on the secondary display: this test holds the
// secondary (the application object in this process, touched on its screen)
// and a real krtlfb process is the primary, both on the local CAN bus. The
// touch goes to the primary as a manual start request; the primary starts
// the bin timer, which comes back to the secondary's tray, and the tray's
// holding record goes to the primary with the same remaining time.
#include "displaypair.h"
#include "inprocess.h"

#include "cabinetmanager.h"
#include "krtpaths.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

using DisplayPair::DisplayProgram;

class TstRemoteTouchStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_here.prepare()); }
    void cleanupTestCase() { m_here.end(); }
    void touchOnTheSecondary();

private:
    bool pump()
    {
        QCoreApplication::processEvents();
        m_here.clock->advance(m_real.restart());
        return true;
    }
    QQuickItem *trayItem(TrayBarSc *tray) const
    {
        return AppFixture::findItem(m_here.window()->contentItem(), [tray](QQuickItem *item) {
            return item->isVisible() && item->property("trayObject").value<QObject *>() == tray;
        });
    }

    AppFixture::InProcessCabinet m_here;
    QElapsedTimer m_real;
};

void TstRemoteTouchStart::touchOnTheSecondary()
{
    QTemporaryDir busDir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busDir.path() + "/can.sock"));
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    KrtPaths::setRoot(m_here.root->root());
    m_here.tools->addTool("date");
    m_here.tools->addTool("hwclock");
    m_here.tools->addTool("sync");
    QVERIFY(AppFixture::copySeed(*m_here.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_here.root->write("/root/CFG_4x2.hcc", AppFixture::personality(DisplayPair::secondaryEdits())));
    qputenv("KRT_CAN", ("unix:" + hub.path()).toLocal8Bit());
    QVERIFY(primary.start(hub.path()));
    QVERIFY(primary.waitFor("machines started:").hasMatch());
    m_here.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    m_real.start();
    QVERIFY(m_here.cabinet->qmlLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(pump() && primary.out.contains(DisplayPair::primaryFinished()), 60000);

    // Bin 6 is the secondary's; its tray waits for the zone to warm up.
    const int bin = 6;
    TrayBarSc *tray = m_here.cabinet->getTrayPtr(bin);
    QVERIFY(tray);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && tray->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD, 180000);
    QQuickItem *item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(pump() && (item = trayItem(tray)) != nullptr, 10000);
    const int mark = primary.mark();
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(m_here.window(), Qt::LeftButton, {}, centre);

    // The primary starts the timer of the secondary's bin (no tag here).
    // (The touch opens the tray's two-second window for a shorter hold first.)
    const QRegularExpression sent(QStringLiteral("sending bin-panid: +%1 *: +0").arg(bin));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && sent.match(QString::fromUtf8(primary.out.mid(mark))).hasMatch(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && tray->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD, 30000);
    const int hold = tray->get_holdTime();
    QVERIFY2(qAbs(tray->get_remainingTime() - hold) <= 5,
             qPrintable(QStringLiteral("%1 of %2").arg(tray->get_remainingTime()).arg(hold)));

    // And the primary holds the same: the record it saved, counted down from
    // the file's time stamp (the primary's clock is the machine's).
    auto file = [&]() { return QJsonDocument::fromJson(primary.root.read("/root/trayBarInfo.json")).object(); };
    auto record = [&]() {
        const QJsonArray recs = file().value("trayBarInfo").toArray();
        return recs.size() > bin ? recs.at(bin).toObject() : QJsonObject();
    };
    QTRY_VERIFY_WITH_TIMEOUT(pump() && record().value("holdActivity").toInt() >= 2, 60000);
    const QJsonObject saved = file();
    const QJsonArray savedRecs = saved.value("trayBarInfo").toArray();
    QVERIFY(savedRecs.size() > bin);
    const qint64 age = (QDateTime::currentMSecsSinceEpoch() - qint64(saved.value("timeStamp").toDouble())) / 1000;
    const int primaryLeft = savedRecs.at(bin).toObject().value("remainingTime").toInt() - int(age);
    QVERIFY2(qAbs(primaryLeft - tray->get_remainingTime()) <= 5,
             qPrintable(QStringLiteral("primary %1, secondary %2").arg(primaryLeft).arg(tray->get_remainingTime())));
    QVERIFY(!primary.out.contains("dropped:"));
    primary.stop();
    AppFixture::endCabinet(m_here.cabinet);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstRemoteTouchStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_remotetouchstart.moc"
