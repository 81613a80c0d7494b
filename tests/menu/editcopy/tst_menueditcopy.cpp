// The menu editor's copies: products and groups of the live menu in two
// models of their own, named in the language in use, the empty product left out.
#include "menumanager.h"
#include "menutestutil.h"

#include <QtTest>

using namespace MenuTest;

// Writes a menu file with an empty product, two products and one group, loads it as the live menu,
// fills the edit models from it and compares them with the live rows role by role. The single test
// runs once per data row, which gives a language index and the names expected for it. The order
// matters: the file must exist before the load, and the language must be set before
// initializeEditDataModels, whose rows are then read by name.
class TstMenuEditCopy : public QObject
{
    Q_OBJECT
private slots:
    void copiesProductsAndGroups_data();
    void copiesProductsAndGroups();
};

void TstMenuEditCopy::copiesProductsAndGroups_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("productNames");
    QTest::newRow("English") << 0 << QStringList{"Fries", "Nuggets"};
    QTest::newRow("Spanish") << 1 << QStringList{"Patatas", "Pepitas"};
    // A language without a name of its own: the plain name, not an empty one.
    QTest::newRow("beyond the list") << 14 << QStringList{"Fries", "Nuggets"};
}

void TstMenuEditCopy::copiesProductsAndGroups()
{
    QFETCH(int, language);
    QFETCH(QStringList, productNames);
    KrtTest::TempRoot root;
    // Id 0 with fifteen empty names is the empty product; it gets a row in the live model but must
    // not reach the edit model.
    QJsonObject empty = product(0, QVector<QString>(15).toList(), 0);
    // The ids fall (12, 7) while the expected names rise, so a copy ordered by id would put
    // Nuggets first and fail.
    const QJsonArray products{empty, product(12, {"Fries", "Patatas"}, 420), product(7, {"Nuggets", "Pepitas"}, 900)};
    const QJsonArray groups{QJsonObject{{"groupId", 0x40000002},
                                        {"groupName", names({"Sides", "Guarniciones"})},
                                        {"lowerTemp", 150},
                                        {"upperTemp", 170},
                                        {"fanSpeed", 80},
                                        {"lidType", "Solid"},
                                        {"zoneSplits", "1/2"},
                                        {"defaultProd", 1},
                                        {"products", QJsonArray{QJsonObject{{"productId", 12}},
                                                                QJsonObject{{"productId", 7}}}}}};
    QVERIFY(root.write("/root/menu.json", menuJson(products, groups)));
    MenuManager m;
    QVERIFY(m.menuLoadJsonDocFile());
    // One empty product, two products and one group make four live rows.
    QCOMPARE(m.getRowCount(), 4);
    m.set_currentLanguage(language);

    // Stale rows of an earlier edit go.
    m.productsEditModel()->appendRow(new QStandardItem(QStringLiteral("stale")));
    m.initializeEditDataModels();
    QCOMPARE(m.productsEditModel()->rowCount(), 2);
    QCOMPARE(m.groupsEditModel()->rowCount(), 1);
    for (int r = 0; r < 2; ++r) {
        const QVariantMap row = RoleItemModel::getModelData(m.productsEditModel(), r);
        // Live row 0 is the empty product, so edit row 0 pairs with live row 1 and edit row 1 with
        // live row 2.
        const QVariantMap live = RoleItemModel::getModelData(m.productsModel(), r + 1);
        QCOMPARE(row.value("name").toString(), productNames.at(r));
        for (const char *role : {"id", "groupID", "holdTime", "warningTime", "lowerTemp", "upperTemp", "lidType",
                                 "bottomType", "panSize", "panSizeX", "targetFanSpeed", "resetTime", "namesList",
                                 "timerColor", "flexEligible"})
            QCOMPARE(row.value(role), live.value(role));
        // Not carried by the copy.
        QVERIFY(!row.value("abreviation").isValid());
        QVERIFY(!row.value("productImage").isValid());
    }
    const QVariantMap group = RoleItemModel::getModelData(m.groupsEditModel(), 0);
    QCOMPARE(group.value("id").toInt(), 0x40000002);
    QVERIFY(group.value("groupID").toInt() >= 1);
    // Members are product ids as text, in the order of the file.
    QCOMPARE(group.value("productList").toStringList(), QStringList({"12", "7"}));
    QCOMPARE(group.value("name").toString(), language == 1 ? QStringLiteral("Guarniciones") : QStringLiteral("Sides"));
}

QTEST_GUILESS_MAIN(TstMenuEditCopy)
#include "tst_menueditcopy.moc"
