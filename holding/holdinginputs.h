#pragma once
// The narrow inputs of the holding objects. The application object fills them
// from the cabinet set-up, the product menu and the day-part store, so the
// trays and zones need none of those objects themselves.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// Cabinet configuration read once when a zone and its trays are built.
struct HoldingConfig
{
    enum { CustomerTumex = 2, CustomerZor = 3 };

    int customerId = 1;
    bool timerDecrementEnable = false; // hold-time decrement on touches in ready-to-hold
    int tempHandling = 0;              // cabinet's: 0 averaged per zone, 1 individual per tray
    bool hasFan = true;
    bool iAmMaster = true;             // sole or primary display
    bool advancedZoneOptionsEnable = false;

    // Preheating gives up after this long.
    int preheatLimitMs() const { return customerId == CustomerZor ? 900000 : 3600000; }
};

// One row of the products model, as the tray reads it.
struct HoldingProduct
{
    int id = 0;
    int groupID = 0;         // above 0: the row is a product group
    QStringList productList; // a group's member product ids, decimal
    int defaultIndex = 0;    // "default" member of a group
    QStringList namesList;   // per language
    QString name = QStringLiteral("product name");
    QString abreviation;
    QString abreviation8;
    int holdTime = 0;
    int warningTime = 0;
    int panSize = 1;
    QString panSizeX;
    int lowerTemp = 0;
    int upperTemp = 0;
    int targetFanSpeed = -1;
    QString lidType;    // "Solid", "Vented", other
    QString bottomType; // "False", other
    QString timerColor = QStringLiteral("#fffffd");
    QString timerForeColor; // the menu's text colour for timerColor

    // From a products-model row read as a role-name map ("groupID", "holdTime", ...);
    // "timerForeColor" is not a model role, the caller adds it.
    static HoldingProduct fromRowMap(const QVariantMap &row);
};

// The menu and day-part layouts the trays of a zone load their products from.
struct HoldingMenu
{
    QVector<HoldingProduct> rows;   // row 0 is the empty product
    QVector<QVector<int>> dayParts; // [dayPart][cabinet bin] -> product id, 0 empty

    int rowOf(int id) const;              // menu row of a product id; 0 when unknown
    HoldingProduct row(int r) const;      // an empty product outside the rows
    int productOnBin(int dayPart, int bin) const; // 0 outside the layouts
};
