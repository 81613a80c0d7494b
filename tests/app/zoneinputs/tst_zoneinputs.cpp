// The zones' inputs from the settings and the cleaning mode, with the whole
// application object in this process: the eco shelf temperature reaches the
// trays, and temperature supervision rests while the cabinet is cleaned.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "inprocess.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
constexpr int Product = 1; // "Prod s1" of the default menu, 150 F
}

class TstZoneInputs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_app.prepare()); }
    void init();
    void cleanup() { AppFixture::endCabinet(m_app.cabinet); }
    void ecoShelfTemperature_data();
    void ecoShelfTemperature();
    void supervisionRestsWhileCleaning();

private:
    ZoneManager *zone0() const { return m_app.cabinet->findChild<ZoneManager *>(QStringLiteral("zone0")); }
    ConfigurationManager *settings() const { return m_app.cabinet->findChild<ConfigurationManager *>(); }
    AppFixture::InProcessCabinet m_app;
};

void TstZoneInputs::init()
{
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7}, Product)));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.runUntil([&]() {
        return m_app.cabinet->get_holdRestoreReady() && m_app.cabinet->trays().value(0)
               && m_app.cabinet->trays().value(0)->get_productId() == Product;
    }, 30000));
    QVERIFY(zone0() && settings());
}

void TstZoneInputs::ecoShelfTemperature_data()
{
    QTest::addColumn<bool>("setBeforeEco"); // the settings changed before or while the zone is in eco mode
    QTest::newRow("set, then eco mode") << true;
    QTest::newRow("eco mode, then set") << false;
}

// "Turn shelf temperature to" 140 F: the trays of a zone in eco mode hold off at 140.
void TstZoneInputs::ecoShelfTemperature()
{
    QFETCH(bool, setBeforeEco);
    auto set = [this]() {
        settings()->set_ecoShelfHeatMode(1);
        settings()->set_ecoShelfHeatTemp(140);
    };
    if (setBeforeEco)
        set();
    zone0()->set_ecoModeEnabled(true);
    m_app.runUntil([]() { return false; }, 100);
    if (!setBeforeEco)
        set();
    auto holdOff = [this]() { return m_app.cabinet->trays().at(0)->get_holdOffTemperature(); };
    QVERIFY2(m_app.runUntil([&]() { return holdOff() == 140; }, 1000), qPrintable(QString::number(holdOff())));
    QCOMPARE(m_app.cabinet->trays().at(1)->get_holdOffTemperature(), 140);
    // Mode 0 is the heater completely off.
    settings()->set_ecoShelfHeatMode(0);
    QVERIFY(m_app.runUntil([&]() { return holdOff() == 0; }, 1000));
}

void TstZoneInputs::supervisionRestsWhileCleaning()
{
    ZoneManager *z = zone0();
    auto judgeLow = [z]() {
        // A reading far below the loaded trays' set-point at every position.
        for (int i = 0; i < z->get_actualTempsList().size(); ++i)
            z->set_actualTempN(z->get_zoneNumber(), i, 20);
        return z->isTempTooLow();
    };
    QVERIFY(judgeLow());
    m_app.cabinet->startCleaningMode();
    QVERIFY(!judgeLow());
    QVERIFY(!z->isTempOk()); // no judgement at all while the band rests
    m_app.cabinet->exitCleaningMode();
    QVERIFY(judgeLow());
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstZoneInputs t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_zoneinputs.moc"
