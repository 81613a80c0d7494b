// A menu import with the whole application object in this process: the
// trays and zones run on the imported menu at once, and the cloud hears of
// each import once.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "cartevaproxy.h"
#include "inprocess.h"
#include "menumanager.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int OldProduct = 1; // "Prod s1" of the default menu
constexpr int NewProduct = 77;

// The tool's JSON menu: one product on every position of its one layout.
QByteArray jsonMenu()
{
    QJsonArray locations;
    for (int pos = 1; pos <= 20; ++pos)
        locations.append(QJsonObject{{"bin", pos}, {"productId", NewProduct}});
    const QJsonObject product{{"productId", NewProduct}, {"productName", QJsonObject{{"eng_USA", "Imported"}}},
                              {"holdingTime", 1800}, {"warningTime", 300}, {"resetTime", 0}, {"lowerTemp", 160},
                              {"upperTemp", 180}, {"fanSpeed", 90}, {"zoneSplits", "1/2"}};
    const QJsonObject menu{{"products", QJsonArray{product}},
                           {"productGroups", QJsonArray()},
                           {"layout", QJsonArray{QJsonObject{{"daypartName", QJsonObject{{"eng_USA", "All day"}}},
                                                             {"productLocations", locations}}}}};
    return QJsonDocument(QJsonObject{{"header", QJsonObject{{"menuVersion", 1}}}, {"menu", menu}}).toJson();
}
} // namespace

class TstAppMenuImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_app.prepare()); }
    void cleanup() { AppFixture::endCabinet(m_app.cabinet); }
    void jsonImportReachesTraysAndZones();

private:
    AppFixture::InProcessCabinet m_app;
};

void TstAppMenuImport::jsonImportReachesTraysAndZones()
{
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7}, OldProduct)));
    QVERIFY(m_app.root->write("/media/sda1/new.json", jsonMenu()));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.runUntil([&]() { return m_app.cabinet->get_holdRestoreReady(); }, 30000));
    TrayBarSc *tray = m_app.cabinet->trays().value(0);
    QVERIFY(tray);
    QVERIFY(m_app.runUntil([&]() { return tray->get_productId() == OldProduct; }, 5000));

    auto *menu = m_app.cabinet->findChild<MenuManager *>();
    auto *cvp = m_app.cabinet->findChild<CartevaProxy *>(QStringLiteral("cvp"));
    QVERIFY(menu && cvp);
    QSignalSpy reported(menu, &MenuManager::notifyMenuUpdated);
    QSignalSpy finished(cvp, &CartevaProxy::importFinished);
    cvp->set_cvImportFilename(QStringLiteral("new.json"));
    QVERIFY(cvp->importCartevaJsonFile(QStringLiteral("new.json")));

    ZoneManager *zone = m_app.cabinet->findChild<ZoneManager *>(QStringLiteral("zone0"));
    QVERIFY(zone);
    // Customer 3: a tray holds at the upper temperature, and so does its zone.
    QVERIFY2(m_app.runUntil([&]() {
                 return tray->get_productId() == NewProduct && tray->get_holdTime() == 1800
                        && tray->get_holdTemperature() == 180 && zone->get_targetTempsList().value(0) == 180;
             }, 5000),
             qPrintable(QStringLiteral("product %1, hold %2 s, %3 F, zone %4")
                            .arg(tray->get_productId()).arg(tray->get_holdTime()).arg(tray->get_holdTemperature())
                            .arg(zone->get_targetTempsList().value(0))));
    // The import ends once both stores have saved (real processes): a real-time bound.
    QTRY_VERIFY_WITH_TIMEOUT(m_app.runUntil([&]() { return finished.count() == 1; }, 100), 30000);
    m_app.runUntil([]() { return false; }, 1000);
    QCOMPARE(reported.count(), 1); // one report per import reaches the cloud bridge
    QCOMPARE(reported.at(0).at(2).toBool(), true);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstAppMenuImport t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_appmenuimport.moc"
