// Lookups, palette, pan sizes, digests and the legacy list of the menu store.
#include "menumanager.h"
#include "menutestutil.h"
#include "timercolorsdata.h"

#include "crc32.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace MenuTest;

// Checks a menu store by loading small menus and comparing what its lookups, conversions and
// digests return. Qt Test runs the private slots in the order declared, and calls a slot whose
// name ends in _data to fill the table that its namesake reads with QFETCH, once per row. The
// tests share no state: managers, models and temporary roots are locals, so a slot can be run
// alone or moved. Where a test needs a menu file, it writes the file under the temporary root
// first and loads it afterwards, as loading is what fills the rows.
class TstMenuManager : public QObject
{
    Q_OBJECT
private slots:
    void roleTable();
    void modelData();
    void palette_data();
    void palette();
    void panFractions_data();
    void panFractions();
    void lookups();
    void digest();
    void legacyLines_data();
    void legacyLines();
    void legacyDefaultList();
};

void TstMenuManager::roleTable()
{
    // No menu is loaded here, so the role table and the structure check must already be right
    // straight after construction.
    MenuManager m;
    QVERIFY(m.structureProblems().isEmpty());
    const QHash<int, QByteArray> roles = m.productsModel()->roleNames();
    QCOMPARE(roles.value(257), QByteArray("id"));
    QCOMPARE(roles.value(268), QByteArray("panSize"));
    QCOMPARE(roles.value(270), QByteArray("groupID"));
    QCOMPARE(roles.value(275), QByteArray("namesList"));
    QCOMPARE(roles.value(278), QByteArray("flexEligible"));
    // Role numbers run without a gap from 257, which is Qt::UserRole + 1, to 278. A new role
    // should extend the range, since shifting existing numbers breaks the fixed pairs above.
    for (int r = 257; r <= 278; ++r)
        QVERIFY2(roles.contains(r), qPrintable(QString::number(r)));
    // The three edit models must expose the same number-to-name map as the product model, so a
    // field name means the same role in each of them.
    QCOMPARE(m.productsEditModel()->roleNames(), roles);
    QCOMPARE(m.groupsEditModel()->roleNames(), roles);
    QCOMPARE(m.dayPartsEditModel()->roleNames(), roles);
}

void TstMenuManager::modelData()
{
    RoleItemModel model({{257, "id"}, {258, "name"}});
    for (int i = 0; i < 3; ++i) {
        auto *it = new QStandardItem;
        it->setData(10 + i, 257);
        it->setData(QString::fromUtf8("Frîtes %1").arg(i), 258);
        model.appendRow(it);
    }
    QVariantMap row = RoleItemModel::getModelData(&model, 2);
    QCOMPARE(row.value("id").toInt(), 12);
    QCOMPARE(row.value("name").toString(), QString::fromUtf8("Frîtes 2"));
    // The model has rows 0 to 2, so row 5 does not exist. The map still carries every role name,
    // with invalid values, so callers can tell a missing row by its values but not by its keys.
    row = RoleItemModel::getModelData(&model, 5);
    QCOMPARE(row.keys(), QStringList({"id", "name"}));
    QVERIFY(!row.value("id").isValid());
    QVERIFY(!row.value("name").isValid());
}

void TstMenuManager::palette_data()
{
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("fore");
    QTest::newRow("no colour") << "#fffffd" << "#fffffd";
    QTest::newRow("red darkest") << "#700000" << "#000000";
    QTest::newRow("orange darkest") << "#402100" << "#a0a0a0";
    QTest::newRow("yellow") << "#ffff00" << "#000000";
    QTest::newRow("blue") << "#0000ff" << "#a0a0a0";
    QTest::newRow("blue light") << "#6060ff" << "#000000";
    QTest::newRow("violet") << "#5000a0" << "#a0a0a0";
    QTest::newRow("grey black") << "#000000" << "#a0a0a0";
    QTest::newRow("white") << "#ffffff" << "#000000";
    // Colour lookup is case-sensitive: "#ffff00" is in the palette but "#FFFF00" is not, and it
    // gets the same null answer as an unknown colour.
    QTest::newRow("upper case") << "#FFFF00" << QString();
    QTest::newRow("unknown") << "#123456" << QString();
}

void TstMenuManager::palette()
{
    QFETCH(QString, back);
    QFETCH(QString, fore);
    MenuManager m;
    QCOMPARE(m.timerColors().size(), 81);
    QCOMPARE(m.get_timerColorsDataList().size(), 81);
    // One family of nine per grid row after the no-colour cell and eight reds.
    QCOMPARE(m.timerColors().at(9)->getBackColor(), QString("#402100"));
    QCOMPARE(m.timerColors().at(72)->getBackColor(), QString("#000000"));
    QCOMPARE(m.timerColors().at(80)->getBackColor(), QString("#ffffff"));
    const QString got = m.getProductTimerForeColor(back);
    QCOMPARE(got, fore);
    // QString treats null and empty as equal, so the comparison above cannot separate them. This
    // one insists that an unknown colour gives a null string.
    QCOMPARE(got.isNull(), fore.isNull());
}

void TstMenuManager::panFractions_data()
{
    QTest::addColumn<int>("trays");
    QTest::addColumn<QStringList>("fractions"); // for pan sizes 0..5
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("sizes");
    // The inputs for the reverse conversion, in the order the sizes column follows. The last two
    // are an empty text and "1/1" with a trailing space; neither is recognised, so both give size
    // 1.
    const QStringList texts = {"1/4", "1/3", "1/2", "2/3", "3/4", "1/1", "", "1/1 "};
    QTest::newRow("2 trays") << 2 << QStringList{"1/2", "1/2", "1/1", "1/2", "1/2", "1/2"} << texts
                             << QList<int>{1, 1, 1, 1, 1, 2, 1, 1};
    // The two directions are not exact inverses. With 3 trays, size 1 gives "1/3", while "1/2" is
    // no pan of this layout and falls back to size 1. Sizes outside 1 to 3 fall back to "1/2".
    QTest::newRow("3 trays") << 3 << QStringList{"1/2", "1/3", "2/3", "1/1", "1/2", "1/2"} << texts
                             << QList<int>{1, 1, 1, 2, 1, 3, 1, 1};
    QTest::newRow("4 trays") << 4 << QStringList{"1/2", "1/4", "1/2", "3/4", "1/1", "1/2"} << texts
                             << QList<int>{1, 1, 2, 1, 3, 4, 1, 1};
    // A tray count without a layout of its own gives "1/2" for each size and 1 for each text, even
    // for "1/1".
    QTest::newRow("5 trays") << 5 << QStringList{"1/2", "1/2", "1/2", "1/2", "1/2", "1/2"} << texts
                             << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
}

void TstMenuManager::panFractions()
{
    QFETCH(int, trays);
    QFETCH(QStringList, fractions);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, sizes);
    MenuManager m;
    m.set_traysPerZone(trays);
    for (int size = 0; size <= 5; ++size)
        QCOMPARE(m.convertPanSizeToPanFraction(size), fractions.at(size));
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(m.convertPanFractionToPanSize(texts.at(i)), sizes.at(i));
}

void TstMenuManager::lookups()
{
    KrtTest::TempRoot root;
    // Fifteen null names, one per language index. Only indexes 0 and 2 are filled, which leaves
    // index 5 empty for the check on missing translations below.
    QStringList fr = QVector<QString>(15).toList();
    fr[0] = "Fries";
    fr[2] = "Frites";
    root.write("/root/menu.json",
               menuJson({product(0, {}), product(12, fr), product(7, {"Cookie"})},
                        {QJsonObject{{"groupId", 0x40000001}, {"groupName", names({"Sides"})},
                                     {"defaultProd", 1},
                                     {"products", QJsonArray{QJsonObject{{"productId", 12}},
                                                             QJsonObject{{"productId", 7}}}}}}));
    MenuManager m;
    QVERIFY(m.menuLoadJsonDocFile());
    // Three products and one group share one model, products first, so the group sits in row 3.
    QCOMPARE(m.getRowCount(), 4);
    QCOMPARE(m.getProductIndex(0), 0);
    // An unknown id answers row 0, the same as product 0. Callers cannot tell the two apart from
    // the index alone, which is why the empty product has to hold the first row.
    QCOMPARE(m.getProductIndex(999), 0);
    QCOMPARE(m.getProductIndex(7), 2);
    QCOMPARE(m.getProductIndex(0x40000001), 3);
    QCOMPARE(m.getProductGroupPList(0x40000001).toStringList(), QStringList({"12", "7"}));
    QCOMPARE(m.getProductGroupsDefault(0x40000001).toInt(), 1);
    QCOMPARE(m.getProductGroupPList(999).toStringList(), QStringList()); // row 0 answers
    QCOMPARE(m.getProductName(12).toString(), QString("Fries"));
    m.set_currentLanguage(2);
    QCOMPARE(m.getProductName(12).toString(), QString("Frites"));
    m.set_currentLanguage(5);
    QCOMPARE(m.getProductName(12).toString(), QString()); // no fall-back to English
    // With two arguments the first is the language and the second the product id. The explicit
    // language 0 wins over the current language, still 5 at this point.
    QCOMPARE(m.getProductName(0, 12).toString(), QString("Fries"));
    QCOMPARE(m.getProductName(99, 12).toString(), QString("Fries")); // beyond the list: `name`
    QCOMPARE(m.getProductHoldTime(m.getProductIndex(12)).toInt(), 600);
    QCOMPARE(m.getProductTimerColor(m.getProductIndex(12)).toString(), QString("#ff0000"));
    // Rows outside the model answer empty, never crash.
    QVERIFY(!m.getProductHoldTime(99).isValid());
    // Here -1 is a language index, not a row: a negative language must still produce a name value
    // for product 12.
    QVERIFY(!m.getProductName(-1, 12).isNull());
}

void TstMenuManager::digest()
{
    KrtTest::TempRoot root;
    QStringList n = QVector<QString>(15).toList();
    n[0] = "Fries";
    n[2] = "Frites";
    n[13] = QString::fromUtf8("薯条");
    root.write("/root/menu.json", menuJson({product(0, {}), product(12, n, 600, "1/1")}));
    MenuManager m;
    // The tray count is set before loading because it decides which pan size the text "1/1" stands
    // for.
    m.set_traysPerZone(2); // "1/1" is pan size 2
    QVERIFY(m.menuLoadJsonDocFile());
    // The input ends in the pan size, so the final 2 comes from "1/1" with two trays. The name
    // takes part as well, as the "cFrites2582" case below shows.
    QCOMPARE(m.productDigestInput(12), QByteArray("cFries2582"));
    QCOMPARE(m.getProductMd5(12), QCryptographicHash::hash("cFries2582", QCryptographicHash::Md5));
    QCOMPARE(m.getProductCrc32(12), Crc32::compute("cFries2582", 10));
    const quint32 english = m.getProductCrc32(12);
    // Whatever the screen shows, the product's own name is digested; the
    // older release's digest of the shown name is taken as well.
    m.set_currentLanguage(2);
    QCOMPARE(m.productDigestInput(12), QByteArray("cFries2582"));
    QCOMPARE(m.getProductCrc32(12), english);
    QCOMPARE(m.productDigestInput(12, true), QByteArray("cFrites2582"));
    QVERIFY(m.productDigestAccepted(12, english));
    QVERIFY(m.productDigestAccepted(12, Crc32::compute("cFrites2582", 11)));
    // The shown name matches but the pan size differs (4 instead of 2), so accepting the older
    // form does not loosen the rest of the check.
    QVERIFY(!m.productDigestAccepted(12, Crc32::compute("cFrites2584", 11)));
    m.set_currentLanguage(13);
    QCOMPARE(m.getProductCrc32(12), english);
    QCOMPARE(m.productDigestInput(12, true), QByteArray("c??2582")); // Latin-1 form
    // The French digest was accepted while language 2 was current. With language 13 the shown name
    // is a different one, so the same number is now refused.
    QVERIFY(!m.productDigestAccepted(12, Crc32::compute("cFrites2582", 11)));
    m.set_currentLanguage(0);
    m.set_traysPerZone(4); // now "1/1" is pan size 4: the digest follows
    QVERIFY(m.menuLoadJsonDocFile());
    QCOMPARE(m.productDigestInput(12), QByteArray("cFries2584"));
}

void TstMenuManager::legacyLines_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariantMap>("expect");

    // A product line needs only an id and a name; the other fields get defaults. The invalid
    // QVariant for holdTime means that the field must stay unset, not become 0.
    QTest::newRow("short product line")
        << "p,5,Cookie\n" << 0 << 0
        << QVariantMap{{"id", "5"}, {"name", "Cookie"}, {"targetFanSpeed", "100"}, {"flexEligible", true},
                       {"panSizeX", "1/2"}, {"resetTime", 300}, {"holdTime", QVariant()}, {"groupID", "0"},
                       {"default", -1}, {"timerColor", "#fffffd"}};
    // After the name come hold time, warning time, upper and lower temperature, lid, bottom, pan
    // size, fan speed and the flex flag. Pan size 2 shows as "1/1", which agrees with the two-tray
    // layout.
    QTest::newRow("full product line")
        << "p,12,Fries,600,120,170,150,Vented,False,2,90,False\n" << 0 << 0
        << QVariantMap{{"id", "12"}, {"holdTime", "600"}, {"warningTime", "120"}, {"upperTemp", "170"},
                       {"lowerTemp", "150"}, {"lidType", "Vented"}, {"bottomType", "False"}, {"panSize", "2"},
                       {"panSizeX", "1/1"}, {"targetFanSpeed", "90"}, {"flexEligible", false}};
    // For product 0 the temperatures in the line (150 and 140) are ignored. They become 0, or 185
    // with customer 3 in the next row.
    QTest::newRow("empty product") << "p,0,,0,0,150,140,None,Normal,1,0,True\n" << 0 << 0
                                   << QVariantMap{{"upperTemp", "0"}, {"lowerTemp", "0"}};
    QTest::newRow("empty product zor") << "p,0,,0,0,150,140,None,Normal,1,0,True\n" << 3 << 0
                                       << QVariantMap{{"upperTemp", "185"}, {"lowerTemp", "185"}, {"resetTime", 0}};
    // Skipped lines take up no row, so product 4 lands in row 0. "p,1" is dropped because it has
    // no name field.
    QTest::newRow("comment and junk skipped") << "// menu\nx,1,2,3\np,1\np,4,Tea\n" << 0 << 0
                                              << QVariantMap{{"id", "4"}};
    // The group asks for default 3 but lists only two members, so the default drops to 0 and the
    // name gains a leading "!". Its own line has no fan speed; the expected 70 is that of member
    // product 11. The single temperature 175 fills both upper and lower.
    QTest::newRow("group bad default")
        << "p,11,A,1,1,1,1,Solid,Normal,1,70\ng,1073741825,Sides,175,1,Solid,3,11,12\n" << 0 << 1
        << QVariantMap{{"default", "0"}, {"name", "!Sides"}, {"groupID", "1073741825"},
                       {"productList", QStringList{"11", "12"}}, {"upperTemp", "175"}, {"lowerTemp", "175"},
                       {"targetFanSpeed", 70}, {"holdTime", "0"}, {"bottomType", "0"}, {"resetTime", 0}};
    // The empty field between 11 and 12 is not counted as a member, and default 1 is valid for the
    // two that remain, so the name stays unmarked.
    QTest::newRow("group members skip empty")
        << "g,1073741826,Drinks,160,2,None,1,11,,12\n" << 0 << 0
        << QVariantMap{{"productList", QStringList{"11", "12"}}, {"default", "1"}, {"name", "Drinks"},
                       {"panSizeX", "1/1"}};
    QTest::newRow("group without pan size") << "g,1073741827,Bare\n" << 0 << 0
                                            << QVariantMap{{"panSizeX", "1/2"}, {"productList", QStringList()}};
}

void TstMenuManager::legacyLines()
{
    QFETCH(QString, list);
    QFETCH(int, customer);
    QFETCH(int, row);
    QFETCH(QVariantMap, expect);
    KrtTest::TempRoot root;
    root.write("/root/productsList.txt", list.toUtf8());
    MenuManager m;
    m.set_customerId(customer);
    QVERIFY(m.loadProductsMenu());
    const QVariantMap got = RoleItemModel::getModelData(m.productsModel(), row);
    // Only the fields named in the table row are compared, so a row can focus on the values its
    // line affects.
    for (auto it = expect.constBegin(); it != expect.constEnd(); ++it) {
        if (!it.value().isValid())
            QVERIFY2(!got.value(it.key()).isValid(), qPrintable(it.key()));
        else
            QVERIFY2(got.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + got.value(it.key()).toString()));
    }
    // A groupID of 0 marks a plain product, which must carry a name slot for each of the 15
    // languages even though the line holds a single name.
    if (got.value("groupID").toString() == "0")
        QCOMPARE(got.value("namesList").toStringList().size(), 15);
    // Ids held as text are found by value.
    const int id = got.value("id").toInt();
    // An unknown id also answers row 0, so the table row that expects row 1 is the one that proves
    // a real match.
    QCOMPARE(m.getProductIndex(id), row);
}

void TstMenuManager::legacyDefaultList()
{
    KrtTest::TempRoot root;
    MenuManager m;
    // No list file has been written yet, so this load falls back to the built-in list.
    QVERIFY(m.loadProductsMenu());
    QCOMPARE(m.getRowCount(), 41);
    QCOMPARE(m.getProductName(0, 40).toString(), QString("Prod l40"));
    QCOMPARE(m.getProductPanSize(m.getProductIndex(25)).toInt(), 2);
    root.write("/root/productsList.txt", ""); // empty file: the built-in list again
    QVERIFY(m.loadProductsMenu());
    // Still 41 and not 82: a second load on the same manager replaces the rows instead of adding
    // to them.
    QCOMPARE(m.getRowCount(), 41);
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc include after
// it is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstMenuManager)
#include "tst_menumanager.moc"
