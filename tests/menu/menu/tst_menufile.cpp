// "menu.json": reading, writing, the default menu, the legacy migration and
// the power-safe save with the notice to the other display.
#include "menumanager.h"
#include "menutestutil.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

using namespace MenuTest;

namespace {
// Names that broke older import paths: commas, quotes, scripts beyond Latin-1.
QStringList trickyNames()
{
    // Fifteen entries, one per language, matched by position to the language keys. The fourth is
    // empty, so a round trip also has to keep an empty name in its place instead of closing the
    // gap.
    QStringList n;
    n << "Fries, large \"salted\"" << QString::fromUtf8("Patatas, grandes") << QString::fromUtf8("Frites « maison »")
      << "" << "Frites, grandes" << QString::fromUtf8("Pommes\\Frites") << "Patatine" << "Friet" << "Frytki"
      << "Batatas" << QString::fromUtf8("Картофель фри") << QString::fromUtf8("بطاطس مقلية")
      << QString::fromUtf8("감자튀김") << QString::fromUtf8("薯条，大份") << QString::fromUtf8("フライドポテト");
    return n;
}

// Members are listed as 7, 3, 12, out of numeric order, so sorting them would show. Temperatures
// run from 160 to 180; valuesThatDisagree raises the lower one to 181 to cross them.
QJsonObject fullGroup()
{
    QStringList n = trickyNames();
    n[0] = "Sides, \"hot\"";
    return QJsonObject{{"groupId", 0x40000002}, {"groupName", names(n)}, {"lowerTemp", 160}, {"upperTemp", 180},
                       {"fanSpeed", 70},        {"lidType", "Vented"},    {"zoneSplits", "1/1"}, {"defaultProd", 2},
                       {"products", QJsonArray{QJsonObject{{"productId", 7}}, QJsonObject{{"productId", 3}},
                                               QJsonObject{{"productId", 12}}}}};
}

// Warning time 7220 stays within hold time 7260 and 140 is below 185, so the row passes the checks
// on pairs of values. flexEligible is false where a missing key reads as true, so losing it on the
// way would be noticed.
QJsonObject fullProduct(int id)
{
    QJsonObject p = product(id, trickyNames(), 7260, "1/1");
    p["warningTime"] = 7220;
    p["resetTime"] = 900;
    p["lowerTemp"] = 140;
    p["upperTemp"] = 185;
    p["fanSpeed"] = 55;
    p["timerColor"] = "#a05000";
    p["flexEligible"] = false;
    p["lidType"] = "Vented";
    p["bottomType"] = "False";
    return p;
}

// Id 0 is the empty product that the tests expect in row 0. Its warning time of 60 stays above its
// hold time of 0, and the row is still expected to load, so the pair check must not catch it.
QJsonObject emptyProduct()
{
    QJsonObject p = product(0, QVector<QString>(15).toList(), 0, "1/2");
    p["lowerTemp"] = 0;
    p["upperTemp"] = 0;
    p["flexEligible"] = true;
    p["timerColor"] = "#fffffd";
    return p;
}

// Compares by content: key order and spacing vanish. Text that is not a JSON object gives an empty
// object, so two broken inputs would count as equal.
QJsonObject parse(const QByteArray &b) { return QJsonDocument::fromJson(b).object(); }
} // namespace

// Qt Test runs a slot ending in _data first and calls the slot of the same name once per row it
// adds. Tests that save put their own sync and mv scripts in a ToolDir, and wait for
// menuSaveFinished because a save ends after saveProductsMenuJson() has returned.
class TstMenuFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTripEveryField();
    void readerRules_data();
    void readerRules();
    void defaultMenu_data();
    void defaultMenu();
    void refusedFiles_data();
    void refusedFiles();
    void valuesThatDisagree_data();
    void valuesThatDisagree();
    void legacyMigratesOnce();
    void legacyRowsChecked_data();
    void legacyRowsChecked();
    void migrationKeepsListWhenSaveFails();
    void failedSaveStep_data();
    void failedSaveStep();
    void savesCloseTogether();
    void leftoverNewIsBackedUp();
    void productsHash();
};

// Loads a menu, saves it and loads the result into a second store. The JSON comparison finds keys
// lost or altered in the file; the snapshot comparison finds roles that load differently.
void TstMenuFile::roundTripEveryField()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    const QJsonArray products{emptyProduct(), fullProduct(12), fullProduct(7)};
    const QJsonArray groups{fullGroup()};
    const QByteArray original = menuJson(products, groups);
    root.write("/root/menu.json", original);

    MenuManager m;
    QVERIFY(m.menuLoadJsonDocFile());
    // Products keep their file order and groups follow: rows 0 to 2 are ids 0, 12 and 7, row 3 is
    // the group.
    QCOMPARE(m.getRowCount(), 4);
    const QList<QVariantMap> before = snapshot(m);
    QCOMPARE(before.at(1).value("namesList").toStringList(), trickyNames());
    QCOMPARE(before.at(3).value("productList").toStringList(), QStringList({"7", "3", "12"}));

    // The spy has to exist before the save starts, or an early signal would be missed.
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    QVERIFY(m.saveProductsMenuJson());
    QVERIFY(saved.wait(10000));
    QCOMPARE(saved.at(0).at(0).toBool(), true);
    // Every key written back as it was read.
    QCOMPARE(parse(root.read("/root/menu.json")), parse(original));

    MenuManager again;
    QVERIFY(again.menuLoadJsonDocFile());
    QCOMPARE(snapshot(again), before);
}

void TstMenuFile::readerRules_data()
{
    // trays is the number of trays per zone, which the pan fractions are worked out from. In
    // expect, an invalid QVariant means the role must have no value.
    QTest::addColumn<QJsonObject>("entry");
    QTest::addColumn<bool>("isGroup");
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("trays");
    QTest::addColumn<QVariantMap>("expect");

    QJsonObject zero = product(0, {"x"});
    QTest::newRow("empty product temps") << zero << false << 0 << 2
                                         << QVariantMap{{"lowerTemp", 0}, {"upperTemp", 0}};
    // For customer 3 a zero temperature pair on product 0 loads as 185.
    QTest::newRow("empty product temps zor") << zero << false << 3 << 2
                                             << QVariantMap{{"lowerTemp", 185}, {"upperTemp", 185}};
    QTest::newRow("bare product") << QJsonObject{{"productId", 5}} << false << 2 << 2
                                  << QVariantMap{{"timerColor", "#fffffd"}, {"flexEligible", true},
                                                 {"holdTime", 0}, {"lidType", ""}, {"bottomType", ""},
                                                 {"panSize", 1}, {"panSizeX", "1/2"}, {"groupID", "0"},
                                                 {"default", -1}, {"name", ""}};
    // Numbers and booleans given as text are not converted: "600" reads as a missing hold time and
    // becomes 0, and "false" becomes the default, true.
    QTest::newRow("wrong types count as missing")
        << QJsonObject{{"productId", 5}, {"holdingTime", "600"}, {"lowerTemp", "150"}, {"flexEligible", "false"},
                       {"lidType", 3}}
        << false << 0 << 2
        << QVariantMap{{"holdTime", 0}, {"lowerTemp", 0}, {"flexEligible", true}, {"lidType", ""}};
    QTest::newRow("fraction kept") << QJsonObject{{"productId", 5}, {"zoneSplits", "2/3"}} << false << 0 << 3
                                   << QVariantMap{{"panSize", 2}, {"panSizeX", "2/3"}};
    QTest::newRow("missing fraction") << QJsonObject{{"productId", 5}} << false << 0 << 3
                                      << QVariantMap{{"panSize", 1}, {"panSizeX", "1/3"}};
    // A number in zoneSplits is a pan size in slots, unlike the text form: 3 of 4 trays becomes
    // "3/4". The next row's 9 does not fit and falls back to one slot, "1/4".
    QTest::newRow("pan size in slots") << QJsonObject{{"productId", 5}, {"zoneSplits", 3}} << false << 0 << 4
                                       << QVariantMap{{"panSize", 3}, {"panSizeX", "3/4"}};
    QTest::newRow("pan size out of range") << QJsonObject{{"productId", 5}, {"zoneSplits", 9}} << false << 0 << 4
                                           << QVariantMap{{"panSize", 1}, {"panSizeX", "1/4"}};
    // A group without values gets default member 0, where a bare product gets -1, and has no
    // flexEligible or timerColor at all.
    QTest::newRow("bare group") << QJsonObject{{"groupId", 0x40000003}} << true << 0 << 2
                                << QVariantMap{{"default", 0}, {"holdTime", 0}, {"bottomType", "0"},
                                               {"productList", QStringList()}, {"flexEligible", QVariant()},
                                               {"timerColor", QVariant()}};
}

void TstMenuFile::readerRules()
{
    QFETCH(QJsonObject, entry);
    QFETCH(bool, isGroup);
    QFETCH(int, customer);
    QFETCH(int, trays);
    QFETCH(QVariantMap, expect);
    KrtTest::TempRoot root;
    // The group goes in behind one product, so it lands in row 1; a product under test is the sole
    // entry, row 0.
    root.write("/root/menu.json", isGroup ? menuJson({emptyProduct()}, {entry}) : menuJson({entry}));
    MenuManager m;
    m.set_customerId(customer);
    m.set_traysPerZone(trays);
    QVERIFY(m.menuLoadJsonDocFile());
    const QVariantMap got = RoleItemModel::getModelData(m.productsModel(), isGroup ? 1 : 0);
    // Checks just the roles named in expect, so a data row can leave out those it does not test.
    for (auto it = expect.constBegin(); it != expect.constEnd(); ++it) {
        if (!it.value().isValid())
            QVERIFY2(!got.value(it.key()).isValid(), qPrintable(it.key()));
        else
            QVERIFY2(got.value(it.key()) == it.value(), qPrintable(it.key() + ": " + got.value(it.key()).toString()));
    }
    // Names are padded to fifteen even when the entry has no name key.
    QCOMPARE(got.value("namesList").toStringList().size(), 15);
}

void TstMenuFile::defaultMenu_data()
{
    // Fractions are in lowest terms: 2 of 4 trays is "1/2", 2 of 2 is "1/1". A pan of 3 slots does
    // not fit 2 trays and gets the fraction of one slot.
    QTest::addColumn<int>("trays");
    QTest::addColumn<QStringList>("fractions"); // of pan sizes 1, 2, 3
    QTest::newRow("2 trays") << 2 << QStringList{"1/2", "1/1", "1/2"};
    QTest::newRow("3 trays") << 3 << QStringList{"1/3", "2/3", "1/1"};
    QTest::newRow("4 trays") << 4 << QStringList{"1/4", "1/2", "3/4"};
}

// With no menu.json and no legacy list under the root, the load succeeds from the built-in menu:
// the empty product in row 0 plus ids 1 to 40.
void TstMenuFile::defaultMenu()
{
    QFETCH(int, trays);
    QFETCH(QStringList, fractions);
    KrtTest::TempRoot root;
    MenuManager m;
    m.set_traysPerZone(trays);
    QVERIFY(m.menuLoadJsonDocFile());
    QCOMPARE(m.getRowCount(), 41);
    QCOMPARE(m.getProductName(0, 1).toString(), QString("Prod s1"));
    QCOMPARE(m.getProductHoldTime(1).toInt(), 7260);
    QCOMPARE(m.getProductName(0, 30).toString(), QString("Prod m30"));
    QCOMPARE(m.getProductLowerTemp(0).toInt(), 0);
    // Both ends of each size range: ids 1 to 20 take one slot, 21 to 30 two and 31 to 40 three.
    // fractions starts with size 1, hence size - 1.
    const QList<int> probes{1, 20, 21, 30, 31, 40};
    for (int id : probes) {
        const int size = id <= 20 ? 1 : id <= 30 ? 2 : 3;
        const int r = m.getProductIndex(id);
        QCOMPARE(m.getProductPanSize(r).toInt(), size);
        QCOMPARE(m.getProductPanSizeX(r).toString(), fractions.at(size - 1));
    }
    QVERIFY(!QFile::exists(root.path("/root/menu.json"))); // only read, never written
}

// Each row must be refused with the loaded menu untouched. "version 2" is a well-formed menu, so
// the version number alone decides; "cannot open" puts a folder where the file should be.
void TstMenuFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("not json") << QByteArray("{\"menuVersion\": 1, \"products\": [") << false;
    QTest::newRow("array") << QByteArray("[1, 2]") << false;
    QTest::newRow("version 2") << menuJson({product(3, {"Other"})}, {}, 2) << false;
    QTest::newRow("no version") << QByteArray("{\"products\": []}") << false;
    QTest::newRow("cannot open") << QByteArray() << true;
}

void TstMenuFile::refusedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    KrtTest::TempRoot root;
    root.write("/root/menu.json", menuJson({emptyProduct(), fullProduct(12)}));
    MenuManager m;
    QVERIFY(m.menuLoadJsonDocFile());
    const QList<QVariantMap> before = snapshot(m);
    // The good file has to go first, since mkpath() cannot create a folder where a file has that
    // name.
    QFile::remove(root.path("/root/menu.json"));
    if (asFolder)
        QVERIFY(QDir().mkpath(root.path("/root/menu.json")));
    else
        root.write("/root/menu.json", content);
    // ignoreMessage() also makes the test fail when the warning does not come, and it has to be
    // set up before the call that logs.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(asFolder ? "Unable to Open File" : "menu kept as it was"));
    QVERIFY(!m.menuLoadJsonDocFile());
    QCOMPARE(snapshot(m), before);
    if (!asFolder)
        QCOMPARE(root.read("/root/menu.json"), content);
}

// Each value alone in range, the product still not holdable: the whole file
// is refused from outside (the other display, a JSON import from a stick),
// and the row alone where a stored menu is read.
void TstMenuFile::valuesThatDisagree_data()
{
    QTest::addColumn<QJsonObject>("row");
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("problem"); // empty: taken
    QJsonObject p = product(7, {"Pie"});
    p["lowerTemp"] = 275;
    p["upperTemp"] = 0;
    QTest::newRow("lower above upper") << p << false << "lower temperature 275 above upper 0";
    p = product(7, {"Pie"}, 600);
    p["warningTime"] = 601;
    QTest::newRow("warning after the hold") << p << false << "warning time 601 above hold time 600";
    // Equality is allowed: warning time 86400 equals the hold time and both temperatures are 170.
    // An empty problem marks the row as accepted.
    p = product(7, {"Pie"}, 86400);
    p["warningTime"] = 86400;
    p["lowerTemp"] = 170;
    QTest::newRow("warning at the hold's end, one set-point") << p << false << QString();
    QJsonObject g = fullGroup();
    g["lowerTemp"] = 181;
    QTest::newRow("group lower above upper") << g << true << "lower temperature 181 above upper 180";
}

void TstMenuFile::valuesThatDisagree()
{
    QFETCH(QJsonObject, row);
    QFETCH(bool, group);
    QFETCH(QString, problem);
    KrtTest::TempRoot root;
    const QJsonArray products{emptyProduct(), product(5, {"Kept"})};
    // A group goes into productGroups, a product becomes the third entry of products; product 5
    // stands before both and must survive.
    const QByteArray file = group ? menuJson(products, QJsonArray{row})
                                  : menuJson(QJsonArray{emptyProduct(), product(5, {"Kept"}), row});
    MenuManager m;
    QCOMPARE(m.checkMenuFile(file, "menu.json from the other display"), problem.isEmpty());
    const QJsonObject menu = parse(file);
    // The import form nests the same menu under "menu" and takes the version from "header".
    const QByteArray imported = QJsonDocument(QJsonObject{{"header", QJsonObject{{"menuVersion", 1}}},
                                                          {"menu", menu}}).toJson();
    QString why;
    QCOMPARE(MenuManager::checkJsonMenuDocument(imported, &why), problem.isEmpty());
    // An accepted row has an empty problem, which any text contains, so this check bites on
    // refused rows.
    QVERIFY2(why.contains(problem), qPrintable(why));

    root.write("/root/menu.json", file);
    if (!problem.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Menu row refused: .*" + QRegularExpression::escape(problem)));
    QVERIFY(m.menuLoadJsonDocFile());
    QCOMPARE(m.getRowCount(), problem.isEmpty() ? 3 : 2);
    QCOMPARE(m.getProductIndex(5), 1);
}

// A legacy list is turned into menu.json at load: the load starts a save, and the list is gone
// once that save has succeeded. The other display is told once.
void TstMenuFile::legacyMigratesOnce()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    root.write("/root/productsList.txt", "p,0,,0,0,0,0,None,Normal,1,100,True\np,12,Fries,600,60,170,150,Solid,"
                                         "Normal,2,90,True\ng,1073741825,Sides,175,1,Solid,0,12\n");
    MenuManager m;
    QSignalSpy file(&m, &MenuManager::sendProductsFileViaCanbus);
    QSignalSpy changed(&m, &MenuManager::sendCvUpdateProducts);
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    QVERIFY(m.menuLoadJsonDocFile());
    QCOMPARE(m.getRowCount(), 3);
    QVERIFY(m.menuLoadJsonDocFile()); // again while the save runs: no second migration
    QVERIFY(saved.wait(10000));
    QCOMPARE(saved.count(), 1);
    QVERIFY(saved.at(0).at(0).toBool());
    QVERIFY(!QFile::exists(root.path("/root/productsList.txt")));
    QCOMPARE(file.count(), 1);
    QCOMPARE(file.at(0).at(0).toString(), root.path("/root/menu.json"));
    QCOMPARE(file.at(0).at(1).toInt(), 11);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tools.calls("mv").size(), 1);

    // A fresh store finds just menu.json, so what it shows came through the migration; an idle
    // saver means it started no migration of its own.
    MenuManager later;
    QVERIFY(later.menuLoadJsonDocFile());
    QCOMPARE(snapshot(later).at(1).value("name").toString(), QString("Fries"));
    QCOMPARE(later.getProductPanSize(1).toInt(), 2);
    QCOMPARE(later.getProductGroupPList(1073741825).toStringList(), QStringList({"12"}));
    QVERIFY(later.fileSaver()->isIdle());

    // Both files present: the list goes unread.
    root.write("/root/productsList.txt", "p,99,Ghost\n");
    // The stale list is deleted too. Product 99 is unknown, and getProductIndex() answers 0, the
    // empty product's row, for an unknown id.
    QVERIFY(later.menuLoadJsonDocFile());
    QVERIFY(!QFile::exists(root.path("/root/productsList.txt")));
    QCOMPARE(later.getProductIndex(99), 0);
}

// The legacy list's rows pass the JSON loader's checks before they are
// migrated; a list with nothing usable stays, and the default menu runs.
void TstMenuFile::legacyRowsChecked_data()
{
    // In a product line the upper temperature comes before the lower: "600,60,150,170" is hold
    // 600, warning 60, upper 150, lower 170, and so crosses. A group line has a single
    // temperature, reported under lowerTemp.
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<QString>("problem");
    QTest::newRow("negative hold time") << QByteArray("p,13,Pie,-5,0,170,150") << "holdingTime -5 outside";
    QTest::newRow("set-point of 60000") << QByteArray("p,13,Pie,600,60,60000,150") << "upperTemp 60000 outside";
    QTest::newRow("lower above upper") << QByteArray("p,13,Pie,600,60,150,170") << "lower temperature 170 above upper 150";
    QTest::newRow("warning after the hold") << QByteArray("p,13,Pie,600,601,170,150") << "warning time 601 above hold";
    QTest::newRow("hold time not a number") << QByteArray("p,13,Pie,ten,60,170,150") << "holdingTime is not a number";
    QTest::newRow("pan of 7 slots") << QByteArray("p,13,Pie,600,60,170,150,Solid,Normal,7") << "pan size 7 outside";
    QTest::newRow("group at 300 degrees") << QByteArray("g,1073741825,Sides,300,1,Solid,0,12") << "lowerTemp 300 outside";
}

void TstMenuFile::legacyRowsChecked()
{
    QFETCH(QByteArray, bad);
    QFETCH(QString, problem);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    const QByteArray good = "p,0,,0,0,0,0,None,Normal,1,100,True\np,12,Fries,600,60,170,150,Solid,Normal,2,90,True\n";
    root.write("/root/productsList.txt", good + bad + "\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("productsList.txt line 3 refused: .*" + QRegularExpression::escape(problem)));
    MenuManager m;
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    QVERIFY(m.menuLoadJsonDocFile());
    QVERIFY(saved.wait(10000));
    QVERIFY(saved.at(0).at(0).toBool());
    QVERIFY(!QFile::exists(root.path("/root/productsList.txt")));
    MenuManager later;
    QVERIFY(later.menuLoadJsonDocFile());
    QCOMPARE(later.getRowCount(), 2);
    QCOMPARE(later.getProductHoldTime(later.getProductIndex(12)).toInt(), 600);
    QCOMPARE(later.getProductIndex(13), 0);

    // Only bad rows: nothing is migrated, the list stays for service.
    QVERIFY(QFile::remove(root.path("/root/menu.json")));
    root.write("/root/productsList.txt", "p,0,,0,0,0,0\n" + bad + "\n");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("productsList.txt line 2 refused"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no usable product"));
    MenuManager nothing;
    QVERIFY(nothing.menuLoadJsonDocFile());
    QVERIFY(nothing.fileSaver()->isIdle());
    QVERIFY(QFile::exists(root.path("/root/productsList.txt")));
    QVERIFY(!QFile::exists(root.path("/root/menu.json")));
    QVERIFY(nothing.getRowCount() > 2); // the default menu
}

// The failing mv stops the save before menu.json exists, so the legacy list is still the sole copy
// of the menu and has to stay.
void TstMenuFile::migrationKeepsListWhenSaveFails()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    tools.addTool("mv", "exit 1");
    root.write("/root/productsList.txt", "p,12,Fries\n");
    MenuManager m;
    QSignalSpy file(&m, &MenuManager::sendProductsFileViaCanbus);
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    QVERIFY(m.menuLoadJsonDocFile());
    QVERIFY(saved.wait(10000));
    QCOMPARE(saved.at(0).at(0).toBool(), false);
    QVERIFY(QFile::exists(root.path("/root/productsList.txt")));
    QVERIFY(!QFile::exists(root.path("/root/menu.json")));
    QCOMPARE(file.count(), 0);
}

void TstMenuFile::failedSaveStep_data()
{
    // The save runs sync, mv and sync again. In the last row the first sync finds no marker beside
    // its script, creates it and succeeds; the second finds it and exits with 5. kill -9 $$ makes
    // mv end by a signal instead of an exit code.
    QTest::addColumn<QString>("syncBody");
    QTest::addColumn<QString>("mvBody");
    QTest::addColumn<QString>("failedTool");
    QTest::newRow("move fails") << "exit 0" << "exit 1" << "mv";
    QTest::newRow("first sync fails") << "exit 3" << "exec /bin/mv \"$@\"" << "sync";
    QTest::newRow("move killed") << "exit 0" << "kill -9 $$" << "mv";
    // The sync after the move fails: the new file is in place but not known
    // to be on storage, so nobody is told.
    QTest::newRow("last sync fails") << "[ -f \"$0.once\" ] && exit 5; touch \"$0.once\"" << "exec /bin/mv \"$@\""
                                     << "sync";
}

void TstMenuFile::failedSaveStep()
{
    QFETCH(QString, syncBody);
    QFETCH(QString, mvBody);
    QFETCH(QString, failedTool);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync", syncBody);
    tools.addTool("mv", mvBody);
    const QByteArray old = menuJson({emptyProduct(), fullProduct(12)});
    root.write("/root/menu.json", old);
    MenuManager m;
    QVERIFY(m.menuLoadJsonDocFile());
    QSignalSpy file(&m, &MenuManager::sendProductsFileViaCanbus);
    QSignalSpy changed(&m, &MenuManager::sendCvUpdateProducts);
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    m.set_traysPerZone(4); // something to write
    m.productsModel()->item(1)->setData(1234, MenuManager::HoldTimeRole);
    QVERIFY(m.saveProductsMenuJson());
    QVERIFY(saved.wait(10000));
    QCOMPARE(saved.at(0).at(0).toBool(), false);
    // The second argument is the error text, which names the tool that failed.
    QVERIFY(saved.at(0).at(1).toString().contains(failedTool));
    QCOMPARE(file.count(), 0);
    QCOMPARE(changed.count(), 0);
    // When the last sync fails the move has already happened, so the old content is expected just
    // for the other rows.
    if (failedTool == "mv" || syncBody == "exit 3")
        QCOMPARE(root.read("/root/menu.json"), old);
}

void TstMenuFile::savesCloseTogether()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    // The move checks that the file it moves is complete JSON of one save.
    tools.addTool("mv", "grep -q '\"menuVersion\": 1' \"$1\" || exit 9; exec /bin/mv \"$@\"");
    root.write("/root/menu.json", menuJson({emptyProduct(), fullProduct(12)}));
    MenuManager m;
    QVERIFY(m.menuLoadJsonDocFile());
    QSignalSpy file(&m, &MenuManager::sendProductsFileViaCanbus);
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    m.productsModel()->item(1)->setData(60, MenuManager::WarningTimeRole); // within the holds below
    // The loop asks for five saves without returning to the event loop. The last value, 104, has
    // to reach the file even though its save was folded.
    for (int hold = 100; hold <= 104; ++hold) {
        m.productsModel()->item(1)->setData(hold, MenuManager::HoldTimeRole);
        QVERIFY(m.saveProductsMenuJson());
    }
    QTRY_VERIFY_WITH_TIMEOUT(m.fileSaver()->isIdle(), 10000);
    // One save in flight, the rest folded into one follow-up write.
    QCOMPARE(saved.count(), 2);
    QVERIFY(saved.at(0).at(0).toBool() && saved.at(1).at(0).toBool());
    QCOMPARE(tools.calls("mv").size(), 2);
    QCOMPARE(file.count(), 2);
    // A backup here would mean that the follow-up write had found the first save's .New file still
    // lying around.
    QVERIFY(!QFile::exists(root.path("/root/menu.json.New.backup")));
    MenuManager again;
    QVERIFY(again.menuLoadJsonDocFile());
    QCOMPARE(again.getProductHoldTime(1).toInt(), 104);
}

void TstMenuFile::leftoverNewIsBackedUp()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    root.write("/root/menu.json", menuJson({emptyProduct()}));
    // A .New file at the start stands for a save that was cut short; the next save must set it
    // aside before writing its own.
    root.write("/root/menu.json.New", "half a save");
    MenuManager m;
    QVERIFY(m.menuLoadJsonDocFile());
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    QVERIFY(m.saveProductsMenuJson());
    QVERIFY(saved.wait(10000));
    QCOMPARE(root.read("/root/menu.json.New.backup"), QByteArray("half a save"));
    // A later leftover never replaces the first backup.
    root.write("/root/menu.json.New", "another half");
    QVERIFY(m.saveProductsMenuJson());
    QVERIFY(saved.wait(10000));
    QCOMPARE(root.read("/root/menu.json.New.backup"), QByteArray("half a save"));
    QVERIFY(saved.at(1).at(0).toBool());
}


// Each product list the store takes is announced by its digest, once; the
// digest is that of the file as the store writes it, in any language.
void TstMenuFile::productsHash()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    root.write("/root/menu.json", menuJson({emptyProduct(), fullProduct(12)}));
    MenuManager m;
    // Made before the load, because the digest is sent during it.
    QSignalSpy hashes(&m, &MenuManager::productsMD5);
    QVERIFY(m.menuLoadJsonDocFile());
    QCOMPARE(hashes.count(), 1);
    const QString first = hashes.at(0).at(0).toString();
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch(), qPrintable(first));

    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    QVERIFY(m.saveProductsMenuJson());
    QVERIFY(saved.wait(10000));
    // The digest announced at load equals the MD5 of the bytes saved afterwards, so a receiver can
    // compare it with the file itself.
    QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(root.read("/root/menu.json"), QCryptographicHash::Md5).toHex()),
             first);

    // Changes the names shown, but the file holds the names in all languages, so the digest stays.
    m.set_currentLanguage(13);
    QVERIFY(m.menuLoadJsonDocFile());
    QCOMPARE(hashes.count(), 1); // the same products: nothing new to tell

    root.write("/root/menu.json", menuJson({emptyProduct(), fullProduct(12), fullProduct(7)}));
    QVERIFY(m.menuLoadJsonDocFile());
    QCOMPARE(hashes.count(), 2);
    QVERIFY(hashes.at(1).at(0).toString() != first);

    // A refused file changes neither the products nor their digest.
    root.write("/root/menu.json", "{ not json");
    QVERIFY(!m.menuLoadJsonDocFile());
    QCOMPARE(hashes.count(), 2);
}

QTEST_GUILESS_MAIN(TstMenuFile)
#include "tst_menufile.moc"
