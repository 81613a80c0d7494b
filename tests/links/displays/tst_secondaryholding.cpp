// A hold on the secondary display announced by the primary: this test holds
// the primary (the application object in this process, on the test clock)
// and a real krtlfb process is the secondary, both on the local CAN bus. The
// primary starts the bin timer of one of the secondary's bins; the
// secondary's tray holds and sends its holding record back; the primary
// stores it with an end of its own clock and, on the older board, announces
// it with `appHoldingStartedSignal`.
#include "displaypair.h"
#include "inprocess.h"

#include "holdingrecords.h"
#include "cabinetmanager.h"
#include "krtpaths.h"
#include "trayinfo.h"

#include <QApplication>
#include <QElapsedTimer>

using DisplayPair::DisplayProgram;

class TstSecondaryHolding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_here.prepare()); }
    void cleanupTestCase() { m_here.end(); }
    void startedOnTheSecondary_data();
    void startedOnTheSecondary();

private:
    // Events run and the test clock follows real time: the secondary counts
    // its link's silence on the machine's clock.
    bool pump()
    {
        QCoreApplication::processEvents();
        m_here.clock->advance(m_real.restart());
        return true;
    }

    AppFixture::InProcessCabinet m_here;
    QElapsedTimer m_real;
};

void TstSecondaryHolding::startedOnTheSecondary_data()
{
    QTest::addColumn<QString>("forBoard");
    QTest::addColumn<int>("announced"); // appHoldingStartedSignal emitted
    QTest::newRow("older: announced") << "older" << 1;
    QTest::newRow("new: stored only") << "new" << 0;
}

void TstSecondaryHolding::startedOnTheSecondary()
{
    QFETCH(QString, forBoard);
    if (!KrtTest::rowForThisBoard(forBoard))
        QSKIP("a row of the other board");
    QFETCH(int, announced);

    QTemporaryDir busDir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busDir.path() + "/can.sock"));
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    KrtPaths::setRoot(m_here.root->root());
    // Neither display runs a tool of the host's.
    for (KrtTest::ToolDir *tools : {m_here.tools.get(), &secondary.tools()})
        for (const char *tool : {"date", "hwclock", "sync", "nmcli", "amixer", "aplay"})
            tools->addTool(QString::fromLatin1(tool));
    QVERIFY(AppFixture::copySeed(*m_here.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_here.root->write("/root/CFG_4x2.hcc", AppFixture::personality(DisplayPair::primaryEdits())));
    qputenv("KRT_CAN", ("unix:" + hub.path()).toLocal8Bit());
    QVERIFY(secondary.start(hub.path()));
    QVERIFY(secondary.waitFor("machines started:").hasMatch());
    KrtTest::LogCapture log;
    m_here.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    m_real.start();
    CabinetManager *primary = m_here.cabinet.get();
    const int bin = 6;
    // The primary's start-up is over once it has found its partner.
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !log.lines().filter(DisplayPair::primaryFinished()).isEmpty(), 120000);
    log.stop();

    struct Seen
    {
        trayInfo record;
        qint64 wallMs; // the primary's clock when it was announced
    };
    QList<Seen> started;
    connect(primary, &CabinetManager::appHoldingStartedSignal, this,
            [&](trayInfo ti) { started << Seen{ti, m_here.clock->wallMs()}; });
    const auto stored = [&] {
        const QVector<trayInfo> &records = primary->holdingStore()->records();
        return records.size() > bin ? records.at(bin) : trayInfo();
    };

    // Bin 6 is the secondary's: its timer starts there, and the record of
    // the started hold comes back.
    const int mark = secondary.mark();
    primary->startBinTimer(bin, 600, 0);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && stored().holdActivity != 0 && stored().remainingTime > 0, 60000);
    disconnect(primary, nullptr, this, nullptr);
    QVERIFY(!secondary.out.mid(mark).contains("dropped:"));
    // Stored with an end of the primary's own clock, not the secondary's
    // (the machine's, a year before the test clock).
    const qint64 left = stored().expectedTime - m_here.clock->wallMs();
    QVERIFY2(left > 590000 && left <= 600000, qPrintable(QString::number(left)));

    QCOMPARE(started.size(), announced);
    if (announced) {
        const trayInfo &ti = started.first().record;
        QCOMPARE(int(ti.binNumber), bin);
        QCOMPARE(int(ti.holdActivity), 2);
        QVERIFY2(ti.remainingTime > 590 && ti.remainingTime <= 600, qPrintable(QString::number(ti.remainingTime)));
        QCOMPARE(ti.expectedTime, started.first().wallMs + qint64(ti.remainingTime) * 1000);
    }
    secondary.stop();
    AppFixture::endCabinet(m_here.cabinet);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstSecondaryHolding t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_secondaryholding.moc"
