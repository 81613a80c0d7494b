/*
 * Stands in for the cabinet behind KrtVeskSource with values held in memory, so a test decides
 * what the bridge reads. The overrides either return constants or read the public fields at call
 * time, so a field changed after setSource still shows up in the next document. Lookups by bin,
 * zone or tag answer unknown keys with false or an empty value. Apart from the firmware check
 * counter, no override changes state.
 */
#pragma once
#include "krtvesksource.h"

#include <QMap>
#include <QVector>

// A small cabinet: two trays, one day part, one product, one group, twenty
// bin records (record i: measured 170 + i, set-point 175).
class FakeSource : public KrtVeskSource
{
public:
    // Selects the dialect of the documents: the tests switch between this value and the DRSAWS
    // routes.
    QString route = QStringLiteral("ZOR_VESK");
    QString menu = QStringLiteral("Breakfast.KRT");
    int customer = 3;
    // Sits exactly on the rounding edge: 90 minutes are reported as 2 hours, 89 as 1.
    int minutes = 90;
    int firmwareChecks = 0;
    // Independent of binCount, which stays at 20. A test may raise this to 20 but no further,
    // since the vectors below hold 20 entries.
    int trays = 2;
    // Turns a zone and tray into a bin: zone 2, tray 1 is bin 2 * 2 + 1 = 5, reported as number 6.
    int perZone = 2;
    double wifiPercent = 60, wifiDbm = -70;
    QString dayPartNow = QStringLiteral("Breakfast");
    // Per bin: tray record and state; tags by bin and the registry's batch ids.
    QVector<trayInfo> trayRecords = QVector<trayInfo>(20);
    QVector<int> trayStates = QVector<int>(20, 0);
    // A bin without an entry reads as 0, which is the same as having no tag.
    QMap<int, quint64> tags;
    QMap<quint64, QString> batchIds;
    QMap<int, QPair<QList<int>, QList<int>>> zoneLists; // zone -> targets, actuals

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
    int traysPerZone() const override { return perZone; }
    int trayCount() const override { return trays; }
    int poweredOnMinutes() const override { return minutes; }
    int errorLogCount() const override { return 4; }

    int binCount() const override { return 20; }
    // The outputs are written only on success. Bin 19 gives 189 measured against 175, the figures
    // behind "TC20 = 189°F".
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
        // The position is the language number used by the bridge calls, so the order matters, and
        // the bound of 15 below must follow the length of this list.
        static const char *ids[] = {"eng_USA", "spa", "fra", "spa_mx", "fra_ca", "deu", "ita", "nld",
                                    "pol", "por", "rus", "ara", "kor", "zh_cn", "jpn"};
        return language >= 0 && language < 15 ? QString::fromLatin1(ids[language]) : QString();
    }

    int dayPartsCount() const override { return 1; }
    QString dayPartName(int language, int) const override
    {
        // Only languages 0 to 2 have a name; QStringList::value gives an empty string for the
        // others.
        return QStringList{QStringLiteral("Breakfast"), QStringLiteral("Desayuno"), QStringLiteral("Matin")}.value(language);
    }
    int productOnBin(int dayPart, int bin) const override { return dayPart == 0 && bin == 0 ? 11 : 0; }

    int menuRowCount() const override { return 3; }
    MenuRow menuRow(int row) const override
    {
        // Row 0 keeps this default row; productRow also answers 0 for an unknown product.
        MenuRow r;
        if (row == 1) {
            // The 1800 is the hold time in seconds that the tagless event ids subtract from the
            // expected end.
            r = {11, 0, 180, 150, 1, QStringLiteral("1/3"), 1800, 300, QStringLiteral("L1"), QStringLiteral("B1")};
        } else if (row == 2) {
            r = {50, 1, 185, 160, 2, QStringLiteral("2/3"), 0, 0, QStringLiteral("L2"), QStringLiteral("B2")};
        }
        return r;
    }
    QString productName(int language, int productId) const override
    {
        // The English name has 40 characters, so that a cut to 32 shows. Languages from 3 up fall
        // back to "Chicken", which is what the test finds under "jpn".
        if (productId == 11)
            return QStringList{QStringLiteral("Chicken Tenders Extra Crispy Spicy Large"), QStringLiteral("Pollo"),
                               QStringLiteral("Poulet")}
                .value(language, QStringLiteral("Chicken"));
        return QStringList{QStringLiteral("Meats"), QStringLiteral("Carnes"), QStringLiteral("Viandes")}.value(
            language, QStringLiteral("Meats"));
    }
    QList<int> groupProducts(int productId) const override { return productId == 50 ? QList<int>{11} : QList<int>{}; }
    int productRow(int productId) const override { return productId == 11 ? 1 : productId == 50 ? 2 : 0; }
    QString productNameNow(int productId) const override { return productName(0, productId); }
    QString dayPartNameNow(int dayPart) const override
    {
        // Day part 1 has a name although dayPartsCount is 1, so that a change from 0 to 1 has both
        // names.
        return dayPart == 0 ? dayPartNow : dayPart == 1 ? QStringLiteral("Lunch") : QString();
    }
    int partOfDay() const override { return 0; }
    QString prevLanguageId() const override { return QStringLiteral("spa"); }
    trayInfo trayRecord(int bin) const override { return trayRecords.value(bin); }
    int trayState(int bin) const override { return trayStates.value(bin); }
    // Product 11 on every bin whose record names a group.
    int productOnTray(int bin) const override { return trayRecords.value(bin).groupId ? 11 : 0; }
    bool zoneTemps(int zone, QList<int> *targets, QList<int> *actuals) const override
    {
        // An unknown zone is reported as false and leaves both lists untouched, which differs from
        // a zone with short lists.
        if (!zoneLists.contains(zone))
            return false;
        *targets = zoneLists.value(zone).first;
        *actuals = zoneLists.value(zone).second;
        return true;
    }
    quint64 tagUidInBin(int bin) const override { return tags.value(bin); }
    bool tagBatchId(quint64 uid, QString *batchId) const override
    {
        // A tag on a bin can be missing here, as 0x77 is in the tests; the bridge then has to
        // build the id without the registry.
        if (!batchIds.contains(uid))
            return false;
        *batchId = batchIds.value(uid);
        return true;
    }
    double wifiSignalPercent() const override { return wifiPercent; }
    double wifiSignalDbm() const override { return wifiDbm; }
};
