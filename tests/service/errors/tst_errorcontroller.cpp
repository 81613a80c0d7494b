#include "krterrorcontroller.h"
#include "krterrorcontrollert.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// The proxy reaches its worker on its own thread, in call order.
class TstErrorController : public QObject
{
    Q_OBJECT
private slots:
    void forwardsToTheWorkerThread()
    {
        KrtErrorControllerT proxy(nullptr);
        QCOMPARE(proxy.objectName(), QStringLiteral("krtErrorController"));
        QCOMPARE(proxy.workerThread()->objectName(), QStringLiteral("krtErrorControllerThread"));
        QVERIFY(proxy.workerThread()->isRunning());
        KrtErrorController *worker = proxy.worker();
        QCOMPARE(worker->thread(), proxy.workerThread());

        QStringList seen;
        QThread *ranOn = nullptr;
        connect(worker, &KrtErrorController::errorRaised, worker, [&](int a, int b, int c, int d) {
            ranOn = QThread::currentThread();
            seen << QStringLiteral("raise %1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
        }, Qt::DirectConnection);
        connect(worker, &KrtErrorController::errorCleared, worker, [&](int a, int b, int c, int d) {
            seen << QStringLiteral("clear %1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
        }, Qt::DirectConnection);
        QSignalSpy cleared(worker, &KrtErrorController::errorCleared);

        proxy.errorCodesDataProcess(4, 1, 0, 0);
        proxy.errorCodesDataProcess(5, 2, 3, 0);
        proxy.errorCodesClearDataProcess(4, 1, 0, 0);
        // The worker may answer before a wait() would begin: poll the count.
        QTRY_COMPARE_WITH_TIMEOUT(cleared.count(), 1, 5000);
        QCOMPARE(seen, (QStringList{"raise 4.1.0.0", "raise 5.2.3.0", "clear 4.1.0.0"}));
        QCOMPARE(ranOn, proxy.workerThread());

        QSignalSpy running(worker, &Qz7StateMachine::isRunningChanged);
        emit proxy.call_startSm();
        QTRY_VERIFY_WITH_TIMEOUT(running.count() >= 1, 5000);
        QVERIFY(worker->isRunning());
    }

    void sibLinkBrokenNotifiesOnChange()
    {
        KrtErrorControllerT proxy(nullptr);
        QSignalSpy spy(&proxy, &KrtErrorControllerT::sibLinkBrokenChanged);
        proxy.set_sibLinkBroken(true);
        proxy.set_sibLinkBroken(true);
        proxy.set_sibLinkBroken(false);
        QCOMPARE(spy.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TstErrorController)
#include "tst_errorcontroller.moc"
