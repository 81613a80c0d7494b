#pragma once
#include "krtvesksource.h"

#include <QMap>

// A small cabinet: two trays, one day part, one product, one group, twenty
// bin records (record i: measured 170 + i, set-point 175).
class FakeSource : public KrtVeskSource
{
public:
    QString route = QStringLiteral("ZOR_VESK");
    QString menu = QStringLiteral("Breakfast.KRT");
    int customer = 3;
    int minutes = 90;
    int firmwareChecks = 0;

    QString iotType() const override { return route; }
    QString modelNumber() const override { return QStringLiteral("LFB-20"); }
    QString serialNumber() const override { return QStringLiteral("SN123"); }
    QString storeNumber() const override { return QStringLiteral("4711"); }
    QString uuidNumber() const override { return QStringLiteral("uuid-1"); }
    QString languageId() const override { return QStringLiteral("eng_USA"); }
    QString macAddress() const override { return QStringLiteral("00:11:22:33:44:55"); }
    QString importedMenu() const override { return menu; }
    QString ioBoardFirmwareVersion0() const override { return QStringLiteral("2.1"); }
    QString readerFirmwareVersion1() const override { return QStringLiteral("1.4"); }
    QString iotSoftwareVersion() const override { return QStringLiteral("3.0"); }
    QString iotSdkVersion() const override { return QStringLiteral("1.9"); }
    int tempUnit() const override { return 1; }
    int ecoShelfHeatMode() const override { return 1; }
    int ecoShelfHeatTemp() const override { return 150; }
    int ecoActivateMode() const override { return 0; }
    int ecoActivateTimeout() const override { return 30; }
    void checkFirmwareUpdateDone() override { ++firmwareChecks; }

    int customerId() const override { return customer; }
    int traysPerZone() const override { return 2; }
    int trayCount() const override { return 2; }
    int poweredOnMinutes() const override { return minutes; }
    int errorLogCount() const override { return 4; }

    int binCount() const override { return 20; }
    bool binRecord(int index, int *binNumber, int *actualTemp, int *targetTemp) const override
    {
        if (index < 0 || index >= 20)
            return false;
        *binNumber = index;
        *actualTemp = 170 + index;
        *targetTemp = 175;
        return true;
    }

    QString languageIdString(int language) const override
    {
        static const char *ids[] = {"eng_USA", "spa", "fra", "spa_mx", "fra_ca", "deu", "ita", "nld",
                                    "pol", "por", "rus", "ara", "kor", "zh_cn", "jpn"};
        return language >= 0 && language < 15 ? QString::fromLatin1(ids[language]) : QString();
    }

    int dayPartsCount() const override { return 1; }
    QString dayPartName(int language, int) const override
    {
        return QStringList{QStringLiteral("Breakfast"), QStringLiteral("Desayuno"), QStringLiteral("Matin")}.value(language);
    }
    int productOnBin(int dayPart, int bin) const override { return dayPart == 0 && bin == 0 ? 11 : 0; }

    int menuRowCount() const override { return 3; }
    MenuRow menuRow(int row) const override
    {
        MenuRow r;
        if (row == 1) {
            r = {11, 0, 180, 150, 1, QStringLiteral("1/3"), 1800, 300, QStringLiteral("L1"), QStringLiteral("B1")};
        } else if (row == 2) {
            r = {50, 1, 185, 160, 2, QStringLiteral("2/3"), 0, 0, QStringLiteral("L2"), QStringLiteral("B2")};
        }
        return r;
    }
    QString productName(int language, int productId) const override
    {
        if (productId == 11)
            return QStringList{QStringLiteral("Chicken Tenders Extra Crispy Spicy Large"), QStringLiteral("Pollo"),
                               QStringLiteral("Poulet")}
                .value(language, QStringLiteral("Chicken"));
        return QStringList{QStringLiteral("Meats"), QStringLiteral("Carnes"), QStringLiteral("Viandes")}.value(
            language, QStringLiteral("Meats"));
    }
    QList<int> groupProducts(int productId) const override { return productId == 50 ? QList<int>{11} : QList<int>{}; }
};
