// The simulated I/O board heats a cabinet so that its trays leave preheat by
// temperature, well before the trays' 15-minute limit, on the test clock:
// a product held between a lower and an upper temperature (customer 1), one
// held at its upper temperature (customer 3), and bins with set-points of
// their own.
#include "appfixture.h"
#include "inprocess.h"
#include "traybarsc.h"

#include <QApplication>
#include <QJsonDocument>
#include <QTest>

namespace {
constexpr int BeefPatty = 1; // 150 to 180 °F in the seed menu
constexpr int PreheatLimitMs = 15 * 60 * 1000;
} // namespace

class TstSimHeating : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { m_app.end(); }
    void traysLeavePreheatAtTheirHoldTemperature_data();
    void traysLeavePreheatAtTheirHoldTemperature();

private:
    AppFixture::InProcessCabinet m_app;
};

void TstSimHeating::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
}

void TstSimHeating::cleanup()
{
    AppFixture::endCabinet(m_app.cabinet);
    QDir(m_app.root->path("/root")).removeRecursively();
}

void TstSimHeating::traysLeavePreheatAtTheirHoldTemperature_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("holdTemperature");
    QTest::newRow("customer 1, lower and upper heater") << QStringList{"customerId=1"} << 165;
    QTest::newRow("customer 3, held at the upper temperature") << QStringList{"customerId=3"} << 180;
    QTest::newRow("customer 1, a set-point per bin") << QStringList{"customerId=1", "tempHandling=1"} << 165;
}

void TstSimHeating::traysLeavePreheatAtTheirHoldTemperature()
{
    QFETCH(QStringList, edits);
    QFETCH(int, holdTemperature);
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    const QJsonObject seed = QJsonDocument::fromJson(m_app.root->read("/root/CFG_4x2.hcc")).object();
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", HccFixture::text(HccFixture::edited(seed, edits))));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7}, BeefPatty)));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));

    const QList<TrayBarSc *> trays = m_app.cabinet->trays();
    QCOMPARE(trays.size(), 8);
    QVERIFY(m_app.runUntil([&] { return trays.first()->get_trayState() == TrayBarSc::TRAY_STATE_PREHEATING; }, 10000));
    QCOMPARE(trays.first()->get_holdTemperature(), holdTemperature);
    auto allReady = [&] {
        for (TrayBarSc *t : trays)
            if (t->get_trayState() != TrayBarSc::TRAY_STATE_READY2HOLD)
                return false;
        return true;
    };
    // Ready by temperature: the 15-minute limit would end preheat too.
    QVERIFY2(m_app.runUntil(allReady, PreheatLimitMs / 2, 1000),
             qPrintable(QStringLiteral("tray 0 state %1 at %2 °F").arg(trays.first()->get_trayState())
                            .arg(trays.first()->get_actualTemperature())));
    // The zones stay at the hold temperature.
    m_app.runFor(5 * 60 * 1000, 1000);
    for (TrayBarSc *t : trays) {
        QVERIFY2(qAbs(t->get_actualTemperature() - holdTemperature) <= 8,
                 qPrintable(QStringLiteral("%1 at %2 °F").arg(t->objectName()).arg(t->get_actualTemperature())));
        QCOMPARE(t->get_trayState(), int(TrayBarSc::TRAY_STATE_READY2HOLD));
    }
}

QTEST_MAIN(TstSimHeating)
#include "tst_simheating.moc"
