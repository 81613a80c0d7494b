// The menu editor's models: products, groups and the day-part pick list of
// the edit copy, their limits, and saving the copy back as the live menu.
#include "configurationmanager.h"
#include "daypartmanager.h"
#include "menumanager.h"
#include "menutestutil.h"

#include <QtTest>

using namespace MenuTest;

namespace {
// Gives the same name for each language, so a test using it reads back that name whichever
// language the manager is in.
QStringList named(const QString &n)
{
    QStringList l;
    for (int i = 0; i < MenuManager::NumLanguages; ++i)
        l << n;
    return l;
}

// A product through the editor's own path; the values are valid ones.
int addProduct(MenuManager &m, const QString &name, int lower = 150, int upper = 170, const QString &lid = "Solid",
               const QString &pan = "1/2", int fan = 80)
{
    // Id 0 asks for a new product. The result is the id given to it, or 0 when the product is
    // refused, which the limit tests rely on.
    return m.saveProductEdit(0, named(name), 1800, 300, lower, upper, 300, lid, "Normal", pan, fan, "#fffffd", true);
}

// Looks the row up by id at each use, because deleting a group shifts the rows behind it and a
// remembered row number could then point to another group.
int groupRow(const MenuManager &m, int gid) { return m.getGroupEditIndex(gid).toInt(); }
// Product ids as text in the group's own order; a group's default is an index into this same list.
QStringList members(const MenuManager &m, int gid) { return m.getGroupEditGroupPList(groupRow(m, gid)).toStringList(); }
// An index into the member list, not a product id. It is -1 for a group that has not had a member
// yet, and it has to move when members before it come or go.
int defaultOf(const MenuManager &m, int gid) { return m.getGroupEditGroupsDefault(groupRow(m, gid)).toInt(); }

// One bin of a day-part zone as the zone functions take it. With only the id 0 given it is an
// empty bin; the recheck rows pass the values the bin was filled with, to be compared with the
// product's new ones.
QVariantMap bin(int pid, const QString &ps = QString(), int lt = 0, int ut = 0, int fs = 100)
{
    return {{"pid", pid}, {"ps", ps}, {"lt", lt}, {"ut", ut}, {"fs", fs}};
}
} // namespace

// Each test builds its own MenuManager, so ids start at 1 and no rows carry over. Most tests work
// on the edit copy in memory alone; only the last two write files, with mv replaced by a script so
// that a failed write can be provoked. Products go in through addProduct and groups through
// addNewEditGroup and groupEditAddProduct, and results are read back through the row getters.
class TstMenuEditModels : public QObject
{
    Q_OBJECT
private slots:
    void productChecks_data();
    void productChecks();
    void editTimes_data();
    void editTimes();
    void newIdsReuseTheSmallestFree();
    void changedProductLeavesGroups_data();
    void changedProductLeavesGroups();
    void deletedProductLeavesGroups();
    void groupMembers();
    void groupChecksAndLimits();
    void itemLimit();
    void pickFilter_data();
    void pickFilter();
    void sortsByCharacterCode();
    void dayPartPickList();
    void zoneSpace_data();
    void zoneSpace();
    void recheckDrops_data();
    void recheckDrops();
    void saveEditModelReportsAfterTheWrite_data();
    void saveEditModelReportsAfterTheWrite();
    void saveMenuEditsWaitsForBothFiles_data();
    void saveMenuEditsWaitsForBothFiles();
};

// Pins both ends of each numeric range: hold 360 to 15300 s, warning 60 s up to one second below
// the hold time, temperatures 90 to 275 F, reset 0 to 3599 s and fan 50 to 100. A row just outside
// an end expects the code of that field alone.
void TstMenuEditModels::productChecks_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("warning");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("reset");
    QTest::addColumn<int>("fan");
    QTest::addColumn<bool>("hasFan");
    QTest::addColumn<int>("expect");
    using M = MenuManager;
    const QStringList ok = named("Fries");
    QTest::newRow("valid") << ok << 1800 << 300 << 150 << 170 << 300 << 80 << true << int(M::ProductEditValid);
    QTest::newRow("lowest values") << ok << 360 << 60 << 90 << 90 << 0 << 50 << true << int(M::ProductEditValid);
    // The warning may come as close as one second before the hold time ends: 15299 against 15300.
    // Equal values are refused further down.
    QTest::newRow("highest values") << ok << 15300 << 15299 << 275 << 275 << 3599 << 100 << true << int(M::ProductEditValid);
    // Fan 0 lies below the range of 50 to 100 and passes only because the cabinet has no fans.
    QTest::newRow("no fans, fan 0") << ok << 1800 << 300 << 150 << 170 << 300 << 0 << false << int(M::ProductEditValid);
    QTest::newRow("hold 359 s") << ok << 359 << 60 << 150 << 170 << 300 << 80 << true << int(M::ProductEditBadHoldTime);
    QTest::newRow("hold 15301 s") << ok << 15301 << 60 << 150 << 170 << 300 << 80 << true << int(M::ProductEditBadHoldTime);
    QTest::newRow("warning 59 s") << ok << 1800 << 59 << 150 << 170 << 300 << 80 << true << int(M::ProductEditBadWarningTime);
    QTest::newRow("warning = hold") << ok << 1800 << 1800 << 150 << 170 << 300 << 80 << true << int(M::ProductEditBadWarningTime);
    QTest::newRow("blank name") << named(" \t") << 1800 << 300 << 150 << 170 << 300 << 80 << true << int(M::ProductEditBadName);
    QTest::newRow("no names") << QStringList() << 1800 << 300 << 150 << 170 << 300 << 80 << true << int(M::ProductEditBadName);
    QTest::newRow("33 characters") << named(QString(33, 'a')) << 1800 << 300 << 150 << 170 << 300 << 80 << true
                                   << int(M::ProductEditBadName);
    QTest::newRow("reset 3600 s") << ok << 1800 << 300 << 150 << 170 << 3600 << 80 << true << int(M::ProductEditBadResetTime);
    QTest::newRow("reset negative") << ok << 1800 << 300 << 150 << 170 << -1 << 80 << true << int(M::ProductEditBadResetTime);
    QTest::newRow("lower 89 F") << ok << 1800 << 300 << 89 << 170 << 300 << 80 << true << int(M::ProductEditBadTemp);
    QTest::newRow("upper 276 F") << ok << 1800 << 300 << 150 << 276 << 300 << 80 << true << int(M::ProductEditBadTemp);
    QTest::newRow("fan 49") << ok << 1800 << 300 << 150 << 170 << 300 << 49 << true << int(M::ProductEditBadFanSpeed);
    QTest::newRow("fan 101") << ok << 1800 << 300 << 150 << 170 << 300 << 101 << true << int(M::ProductEditBadFanSpeed);
    // Several faults: the first in the dialog's order is the one shown.
    QTest::newRow("hold and name") << named("") << 100 << 300 << 10 << 170 << 300 << 80 << true << int(M::ProductEditBadHoldTime);
}

void TstMenuEditModels::productChecks()
{
    QFETCH(QStringList, names);
    QFETCH(int, hold);
    QFETCH(int, warning);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, reset);
    QFETCH(int, fan);
    QFETCH(bool, hasFan);
    QFETCH(int, expect);
    MenuManager m;
    QCOMPARE(m.checkProductEdit(names, hold, warning, lower, upper, reset, fan, hasFan), expect);
    // The store refuses what the check refuses, so no caller can skip it.
    const int id = m.saveProductEdit(0, names, hold, warning, lower, upper, reset, "None", "Normal", "1/2", fan,
                                     "#fffffd", true);
    // The save takes no fan flag, so the second condition ties the row's flag to its fan value.
    // For "no fans, fan 0" both sides are false, they agree, and the save is expected to accept
    // the product.
    QCOMPARE(id != 0, expect == MenuManager::ProductEditValid && (fan != 0) == hasFan);
    // A refused save must leave the model as it was, without a half-filled row.
    QCOMPARE(m.getProductEditRowCount(), id != 0 ? 1 : 0);
}

void TstMenuEditModels::editTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("00:06:00") << "00:06:00" << 360;
    // 4 * 3600 + 15 * 60 = 15300, the longest hold time the product check accepts; the row above
    // gives 360, the shortest.
    QTest::newRow("04:15:00") << "04:15:00" << 15300;
    QTest::newRow("23:59:59") << "23:59:59" << 86399;
    // Each part needs two digits. Text that is incomplete or out of range gives -1, which cannot
    // be mistaken for a time because 0 seconds is a possible result.
    QTest::newRow("incomplete") << "00:6:00" << -1;
    QTest::newRow("mask blanks") << "00:  :00" << -1;
    QTest::newRow("hours 24") << "24:00:00" << -1;
    QTest::newRow("minutes 60") << "00:60:00" << -1;
    QTest::newRow("seconds 60") << "00:00:60" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TstMenuEditModels::editTimes()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    MenuManager m;
    QCOMPARE(m.editTimeSeconds(text), seconds);
}

// Follows the ids through deletions. With 1 to 4 given, 3 is freed and then taken by a group, so
// the next product gets 5; freeing 2 makes the next one 2, although 5 is in use.
void TstMenuEditModels::newIdsReuseTheSmallestFree()
{
    MenuManager m;
    QCOMPARE(addProduct(m, "A"), 1);
    QCOMPARE(addProduct(m, "B"), 2);
    QCOMPARE(addProduct(m, "C"), 3);
    QCOMPARE(addProduct(m, "D"), 4);
    // Id 3 taken by a group of the copy: products and groups share one id space.
    m.deleteProductFromEdit(m.getProductEditIndex(3));
    // Built by hand because addNewEditGroup gives ids above NewGroupIdBase and could not occupy 3.
    // The model owns the item once it is appended.
    auto *g = new QStandardItem;
    g->setData(3, MenuManager::IdRole);
    g->setData(3, MenuManager::GroupIdRole);
    m.groupsEditModel()->appendRow(g);
    QCOMPARE(addProduct(m, "E"), 5);
    m.deleteProductFromEdit(m.getProductEditIndex(2));
    QCOMPARE(addProduct(m, "F"), 2);
    // A new group's id lies above 0x40000000 and is reused the same way.
    const int g1 = m.addNewEditGroup();
    const int g2 = m.addNewEditGroup();
    QCOMPARE(g1, MenuManager::NewGroupIdBase + 1);
    QCOMPARE(g2, MenuManager::NewGroupIdBase + 2);
    // The second group still holds base + 2, so the freed base + 1 is the smallest one left and
    // must come back.
    m.deleteGroupFromEdit(groupRow(m, g1));
    QCOMPARE(m.addNewEditGroup(), g1);
    // Editing keeps the id and the row's place.
    const int row = m.getProductEditIndex(4);
    QCOMPARE(m.saveProductEdit(4, named("D2"), 900, 60, 160, 160, 0, "None", "False", "1/1", 100, "#ff0000", false), 4);
    QCOMPARE(m.getProductEditIndex(4), row);
    QCOMPARE(m.getProductEditName(row).toString(), QStringLiteral("D2"));
    // The pan size goes in as text and is kept as a number: "1/1" reads back as 2 while the trays
    // per zone are left at their initial setting.
    QCOMPARE(m.getProductEditPanSize(row).toInt(), 2);
    // An id that is no product of the copy is refused.
    QCOMPARE(m.saveProductEdit(77, named("X"), 900, 60, 160, 160, 0, "None", "False", "1/1", 100, "#ff0000", false), 0);
}

// The first row repeats the values addProduct gives, and each later row changes one of them. So
// each row shows that this value alone is enough to take the product out of its groups.
void TstMenuEditModels::changedProductLeavesGroups_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("lid");
    QTest::addColumn<QString>("pan");
    QTest::addColumn<int>("fan");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("unchanged") << 150 << 170 << "Solid" << "1/2" << 80 << false;
    QTest::newRow("lower temperature") << 151 << 170 << "Solid" << "1/2" << 80 << true;
    QTest::newRow("upper temperature") << 150 << 200 << "Solid" << "1/2" << 80 << true;
    QTest::newRow("lid") << 150 << 170 << "Vented" << "1/2" << 80 << true;
    QTest::newRow("pan size") << 150 << 170 << "Solid" << "1/1" << 80 << true;
    QTest::newRow("fan speed") << 150 << 170 << "Solid" << "1/2" << 100 << true;
}

void TstMenuEditModels::changedProductLeavesGroups()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, lid);
    QFETCH(QString, pan);
    QFETCH(int, fan);
    QFETCH(bool, leaves);
    MenuManager m;
    const int a = addProduct(m, "Apple"), b = addProduct(m, "Bacon"), c = addProduct(m, "Cake");
    const int g1 = m.addNewEditGroup(), g2 = m.addNewEditGroup();
    // Two groups with the same members, so that a save which updates only the first group it finds
    // would fail.
    for (int gid : {g1, g2})
        for (int id : {a, b, c})
            m.groupEditAddProduct(gid, m.getProductEditIndex(id));
    // Index 2 is Cake. When Bacon leaves, Cake moves to index 1 and the default must move with it,
    // or it would point past the end of a list of two.
    m.groupEditSetDefaultProd(g1, 2); // Cake, after Bacon
    // Asked before the save, the check foretells whether the save will take the product out of its
    // groups; the two must agree, since this answer is all a caller has to go by beforehand.
    QCOMPARE(m.checkProductInGroups(b, lower, upper, lid, pan, fan), leaves);
    QCOMPARE(m.saveProductEdit(b, named("Bacon"), 1800, 300, lower, upper, 300, lid, "Normal", pan, fan, "#fffffd", true), b);
    const QStringList left = leaves ? QStringList{QString::number(a), QString::number(c)}
                                    : QStringList{QString::number(a), QString::number(b), QString::number(c)};
    QCOMPARE(members(m, g1), left);
    QCOMPARE(members(m, g2), left);
    // The default stays on the same product.
    QCOMPARE(members(m, g1).at(defaultOf(m, g1)), QString::number(c));
    // Now false in each case: either the values were the stored ones all along, or Bacon is no
    // longer in a group it could leave.
    QCOMPARE(m.checkProductInGroups(b, lower, upper, lid, pan, fan), false);
}

void TstMenuEditModels::deletedProductLeavesGroups()
{
    MenuManager m;
    const int a = addProduct(m, "Apple"), b = addProduct(m, "Bacon");
    const int g = m.addNewEditGroup();
    m.groupEditAddProduct(g, m.getProductEditIndex(a));
    m.groupEditAddProduct(g, m.getProductEditIndex(b));
    // Apple, at index 0, is the default and is deleted next. Bacon then moves to index 0 and
    // becomes the default, so the index stays 0 but means another product.
    m.groupEditSetDefaultProd(g, 0);
    m.deleteProductFromEdit(m.getProductEditIndex(a));
    QCOMPARE(members(m, g), QStringList{QString::number(b)});
    QCOMPARE(defaultOf(m, g), 0);
    // Deleting the last member must empty the group without removing it, as its row is still
    // looked up below.
    m.deleteProductFromEdit(m.getProductEditIndex(b));
    QVERIFY(m.groupEditIsEmptyGroup(groupRow(m, g)));
    // The empty group keeps the values of its first member.
    QCOMPARE(m.getGroupEditLowerTemp(groupRow(m, g)).toInt(), 150);
    QCOMPARE(m.getProductEditRowCount(), 0);
    m.deleteProductFromEdit(5); // outside: nothing happens
}

// Follows one group as members come and go. The list is sorted by name, so a default kept as an
// index has to be adjusted on each insertion and removal.
void TstMenuEditModels::groupMembers()
{
    MenuManager m;
    const int pie = addProduct(m, "Pie"), apple = addProduct(m, "apple"), cake = addProduct(m, "Cake");
    const int g = m.addNewEditGroup();
    // With no member there is no default, hence -1, and the fan speed stays 0 until the first
    // member brings its own.
    QCOMPARE(defaultOf(m, g), -1);
    QCOMPARE(m.getGroupEditFanSpeed(groupRow(m, g)).toInt(), 0);
    for (int id : {pie, apple, cake})
        m.groupEditAddProduct(g, m.getProductEditIndex(id));
    m.groupEditAddProduct(g, m.getProductEditIndex(pie)); // already a member
    // Ordered by character code, where capitals come before small letters: Cake, Pie, apple.
    // Adding Pie a second time leaves three members, not four.
    QCOMPARE(members(m, g), (QStringList{QString::number(cake), QString::number(pie), QString::number(apple)}));
    // Pie was at index 0 when it became the default; Cake then sorted in before it and pushed it
    // to 1.
    QCOMPARE(defaultOf(m, g), 1); // Pie, the first added
    QCOMPARE(m.getGroupEditPanSizeX(groupRow(m, g)).toString(), QStringLiteral("1/2"));
    QCOMPARE(m.getGroupEditFanSpeed(groupRow(m, g)).toInt(), 80);
    m.groupEditSetDefaultProd(g, 2);
    // Removes Cake, which stands before the default, so apple slides from index 2 to 1.
    m.groupEditRemoveProduct(g, 0);
    QCOMPARE(defaultOf(m, g), 1); // still apple
    m.groupEditRemoveProduct(g, 1);
    QCOMPARE(defaultOf(m, g), 0); // the default went: index 0
    m.groupEditRemoveProduct(g, 5); // beyond the list: nothing
    QCOMPARE(members(m, g), QStringList{QString::number(pie)});
    // One member is left, so 0 is the only valid index. An index equal to the count is ignored and
    // the default stays as it was.
    m.groupEditSetDefaultProd(g, 1); // equal to the count
    QCOMPARE(defaultOf(m, g), 0);
    m.groupEditRemoveProduct(g, 0);
    QVERIFY(m.groupEditIsEmptyGroup(groupRow(m, g)));
    // Out-of-range rows give the defaults.
    QCOMPARE(m.getGroupEditFanSpeed(9).toInt(), 100);
    QCOMPARE(m.getGroupEditId(-1).toInt(), 0);
    QCOMPARE(m.getProductEditFlexEligible(9).toBool(), false);
    QCOMPARE(m.getProductEditName(-1).toString(), QString());
}

void TstMenuEditModels::groupChecksAndLimits()
{
    MenuManager m;
    QList<int> ids;
    for (int i = 0; i < 9; ++i)
        ids << addProduct(m, QStringLiteral("P%1").arg(i));
    const int g = m.addNewEditGroup();
    // The name is valid here, so the missing members are the only reason left for refusing the
    // group.
    QCOMPARE(m.checkGroupEdit(g, named("Sides")), int(MenuManager::GroupEditNoMembers));
    for (int id : ids)
        m.groupEditAddProduct(g, m.getProductEditIndex(id));
    // Nine products were offered; the group must hold exactly MaxGroupMembers, with anything
    // beyond that dropped silently, as the loop gets no result to look at.
    QCOMPARE(members(m, g).size(), MenuManager::MaxGroupMembers);
    QCOMPARE(m.checkGroupEdit(g, named("  ")), int(MenuManager::GroupEditBadName));
    // The save repeats the check itself: a blank name must leave the group unchanged even when the
    // caller did not ask first.
    m.saveGroupEdit(g, named("  "), 0);
    QCOMPARE(m.getGroupEditName(groupRow(m, g)).toString(), QString()); // refused
    QCOMPARE(m.checkGroupEdit(g, named("Sides")), int(MenuManager::GroupEditValid));
    m.saveGroupEdit(g, named("Sides"), 3);
    QCOMPARE(m.getGroupEditName(groupRow(m, g)).toString(), QStringLiteral("Sides"));
    QCOMPARE(defaultOf(m, g), 3);
    // An id that belongs to no group gives the same answer as an empty group, not a code of its
    // own.
    QCOMPARE(m.checkGroupEdit(12345, named("Sides")), int(MenuManager::GroupEditNoMembers));
}

// Products and groups count towards one limit of 100. The loops add 60 + 39 = 99, the next group
// fills the last place, and after that both kinds are refused with 0.
void TstMenuEditModels::itemLimit()
{
    MenuManager m;
    for (int i = 0; i < 60; ++i)
        QVERIFY(addProduct(m, QStringLiteral("P%1").arg(i)) > 0);
    for (int i = 0; i < 39; ++i)
        QVERIFY(m.addNewEditGroup() > 0);
    QVERIFY(m.canAddEditItem());
    QVERIFY(m.addNewEditGroup() > 0);
    QVERIFY(!m.canAddEditItem());
    QCOMPARE(m.addNewEditGroup(), 0);
    QCOMPARE(addProduct(m, "Over"), 0);
    // The two refused calls must not have added rows; the sum is still 61 groups' and products'
    // worth short of nothing: 60 products and 40 groups.
    QCOMPARE(m.getProductEditRowCount() + m.getGroupEditRowCount(), 100);
}

void TstMenuEditModels::pickFilter_data()
{
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("trays");
    QTest::addColumn<QVariantMap>("filter");
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<bool>("accepted");
    // The filter carries its temperatures as text and the row as numbers, so they have to be
    // converted before comparing. A panSize of 1 matches "1/2" because half of two trays is one
    // tray.
    const QVariantMap grp{{"lowerTemp", "180"}, {"upperTemp", "200"}, {"lidType", "Solid"}, {"panSize", 1},
                          {"fit", false}, {"fanSpeed", 80}, {"hasFan", true}};
    const QVariantMap same{{"id", 5}, {"lt", 180}, {"ut", 200}, {"ps", "1/2"}, {"lid", "Solid"}, {"fs", 80}};
    QVariantMap fan100 = same;
    fan100["fs"] = 100;
    QVariantMap noFans = grp;
    noFans["hasFan"] = false;
    QTest::newRow("same values") << 0 << 2 << grp << same << true;
    QTest::newRow("fan differs, fans") << 0 << 2 << grp << fan100 << false;
    // The fan speeds are 80 and 100, yet the row passes, because without fans the speed must not
    // count.
    QTest::newRow("fan differs, no fans") << 0 << 2 << noFans << fan100 << true;
    QVariantMap lower = same;
    lower["lt"] = 170;
    QTest::newRow("lower differs") << 0 << 2 << grp << lower << false;
    // For customer 3 a lower temperature of 170 passes against 180, while customer 0 is refused
    // the same row just above.
    QTest::newRow("lower differs, zor") << 3 << 2 << grp << lower << true;
    QVariantMap upper = same;
    upper["ut"] = 225;
    QVariantMap range = grp;
    // The range flag loosens the upper temperature: 225 against 200 passes only with it on, and
    // 231 is refused even then.
    range["tempRange"] = true;
    QTest::newRow("zor upper +25, range off") << 3 << 2 << grp << upper << false;
    QTest::newRow("zor upper +25, range on") << 3 << 2 << range << upper << true;
    upper["ut"] = 231;
    QTest::newRow("zor upper +31, range on") << 3 << 2 << range << upper << false;
    QVariantMap lid = same;
    lid["lid"] = "Vented";
    QTest::newRow("lid differs") << 0 << 2 << grp << lid << false;
    // A filter without temperatures, lid or pan size takes any real product but still refuses id
    // 0, the empty one.
    QVariantMap none{{"hasFan", true}};
    QVariantMap zero = same;
    zero["id"] = 0;
    QTest::newRow("empty product") << 0 << 2 << none << zero << false;
    QTest::newRow("no filter") << 0 << 2 << none << lid << true;
    // Fit matching on three trays: 1.5 is a half-size pan.
    auto fit = [](double space) { return QVariantMap{{"panSize", space}, {"fit", true}}; };
    auto pan = [&](const QString &ps) { QVariantMap r = same; r["ps"] = ps; return r; };
    // On three trays "2/3" takes 2, "1/1" takes 3, "1/2" takes 1.5 and "1/3" takes 1. A space of 2
    // therefore has room for "2/3" but not for "1/1".
    QTest::newRow("fit 2 takes 2/3") << 0 << 3 << fit(2) << pan("2/3") << true;
    QTest::newRow("fit 2 refuses 1/1") << 0 << 3 << fit(2) << pan("1/1") << false;
    // 1.5 trays would fit into 2 by size alone. It is refused because the rest of such a zone is
    // not free for a half-size pan; only a whole zone of 3 or a remaining 1.5 is.
    QTest::newRow("fit 2 refuses 1/2") << 0 << 3 << fit(2) << pan("1/2") << false;
    QTest::newRow("fit 3 takes 1/2") << 0 << 3 << fit(3) << pan("1/2") << true;
    QTest::newRow("fit 1.5 takes 1/2") << 0 << 3 << fit(1.5) << pan("1/2") << true;
    // Refused for the same reason seen from the other side: a third takes 1 tray, less than 1.5,
    // but may not stand beside a half.
    QTest::newRow("fit 1.5 refuses 1/3") << 0 << 3 << fit(1.5) << pan("1/3") << false;
    // Without the fit flag the sizes must be equal: half of four trays is 2 and matches, a quarter
    // is 1 and does not.
    QTest::newRow("exact 2 of 4 trays") << 0 << 4 << QVariantMap{{"panSize", 2}} << pan("1/2") << true;
    QTest::newRow("exact 2 refuses 1/4") << 0 << 4 << QVariantMap{{"panSize", 2}} << pan("1/4") << false;
}

void TstMenuEditModels::pickFilter()
{
    QFETCH(int, customer);
    QFETCH(int, trays);
    QFETCH(QVariantMap, filter);
    QFETCH(QVariantMap, row);
    QFETCH(bool, accepted);
    MenuManager m;
    // Customer and trays per zone are set before the filter is asked, since the same filter and
    // row give different answers under them.
    m.set_customerId(customer);
    m.set_traysPerZone(trays);
    QCOMPARE(m.editFilterAccepts(filter, row["id"].toInt(), row["lt"].toInt(), row["ut"].toInt(), row["ps"].toString(),
                                 row["lid"].toString(), row["fs"].toInt()),
             accepted);
}

void TstMenuEditModels::sortsByCharacterCode()
{
    MenuManager m;
    addProduct(m, "apple");
    addProduct(m, "Banana");
    addProduct(m, "Banana"); // equal names keep their order
    // The ids were given in order of adding: apple 1, the Bananas 2 and 3. A capital B comes
    // before a small a, so the sorted ids read 2, 3, 1.
    m.sortProductEditModel();
    QCOMPARE(m.getProductEditName(0).toString(), QStringLiteral("Banana"));
    QCOMPARE(m.getProductEditId(0).toInt(), 2);
    QCOMPARE(m.getProductEditId(1).toInt(), 3);
    QCOMPARE(m.getProductEditName(2).toString(), QStringLiteral("apple"));
}

// The pick list is one model of products and groups together, built from the edit copy. The
// dayPartModel getters take a row, while the dayPartEdit getters search by product or group id.
void TstMenuEditModels::dayPartPickList()
{
    MenuManager m;
    m.initializeDayPartEditModel();
    QCOMPARE(m.dayPartsEditModel()->rowCount(), 0);
    QCOMPARE(m.dayPartEditGetName(5).toString(), QString());
    const int p = addProduct(m, "Sides");
    const int g = m.addNewEditGroup();
    m.groupEditAddProduct(g, 0);
    m.saveGroupEdit(g, named("Sides"), 0);
    addProduct(m, "Apple", 160, 180, "None", "1/1", 100);
    // Filled again after the edits: two products and one group give three rows, with Apple first
    // although it was added last.
    m.initializeDayPartEditModel();
    QCOMPARE(m.dayPartsEditModel()->rowCount(), 3);
    QCOMPARE(m.dayPartModelGetName(0).toString(), QStringLiteral("Apple"));
    // Alike names: products before groups.
    QCOMPARE(m.dayPartModelGetId(1).toInt(), p);
    QCOMPARE(m.dayPartModelGetGroupId(2).toInt(), g);
    QCOMPARE(m.dayPartModelGetGroupPList(-1).toStringList(), QStringList());
    // The list carries a single name per row, not the names in the other languages.
    QVERIFY(!RoleItemModel::getModelData(m.dayPartsEditModel(), 0).value("namesList").isValid());
    // Lookups by id: found, the empty product, and an id not in the list.
    QCOMPARE(m.dayPartEditGetName(p).toString(), QStringLiteral("Sides"));
    QCOMPARE(m.dayPartEditGetPanSizeX(g).toString(), QStringLiteral("1/2"));
    QCOMPARE(m.dayPartEditGetUpperTemp(p).toInt(), 170);
    // The empty product is told apart from an unknown id: id 0 gives fan speed -1 and pan size 1,
    // while an id not in the list gives 0 for both.
    QCOMPARE(m.dayPartEditGetFanSpeed(0).toInt(), -1);
    QCOMPARE(m.dayPartEditGetPanSize(0).toInt(), 1);
    QCOMPARE(m.dayPartEditGetFanSpeed(99).toInt(), 0);
    QCOMPARE(m.dayPartEditGetPanSize(99).toInt(), 0);
    QCOMPARE(m.dayPartModelGetLidType(7).toString(), QString());
}

// The space is counted in trays from the given bin up to the next occupied bin or the end of the
// zone.
void TstMenuEditModels::zoneSpace_data()
{
    QTest::addColumn<int>("trays");
    QTest::addColumn<QVariantList>("zone");
    QTest::addColumn<int>("bin");
    QTest::addColumn<int>("zoneIndex");
    QTest::addColumn<bool>("singleBinZone");
    QTest::addColumn<double>("space");
    const QVariantList four{bin(0), bin(0), bin(7, "1/4"), bin(0)};
    // Bins 0 and 1 are free and bin 2 holds a product, so the space is 2.
    QTest::newRow("4 trays, bin 0 before an occupied bin 2") << 4 << four << 0 << 0 << false << 2.0;
    QTest::newRow("4 trays, bin 3 at the end") << 4 << four << 3 << 0 << false << 1.0;
    // The bin asked about does not block itself: bins 2 and 3 make 2 trays, so a product already
    // there can be exchanged for a larger one.
    QTest::newRow("occupied bin counts itself") << 4 << four << 2 << 0 << false << 2.0;
    const QVariantList half{bin(7, "1/2"), bin(0), bin(0)};
    // The half pan takes 1.5 of the 3 trays, so 1.5 are left although two whole bins are empty.
    QTest::newRow("3 trays, half pan first") << 3 << half << 1 << 0 << false << 1.5;
    QTest::newRow("empty zone of 3") << 3 << QVariantList{bin(0), bin(0), bin(0)} << 0 << 0 << false << 3.0;
    // In a single-bin zone the zone index decides: the same empty bins give 1 tray for zone 1 and
    // 2 trays for zone 2.
    QTest::newRow("single-bin odd zone") << 2 << QVariantList{bin(0), bin(0)} << 0 << 1 << true << 1.0;
    QTest::newRow("single-bin even zone") << 2 << QVariantList{bin(0), bin(0)} << 0 << 2 << true << 2.0;
}

void TstMenuEditModels::zoneSpace()
{
    QFETCH(int, trays);
    QFETCH(QVariantList, zone);
    QFETCH(int, bin);
    QFETCH(int, zoneIndex);
    QFETCH(bool, singleBinZone);
    QFETCH(double, space);
    MenuManager m;
    m.set_traysPerZone(trays);
    QCOMPARE(m.zoneSpaceAvailable(zone, bin, zoneIndex, singleBinZone, 2), space);
}

// Each bin keeps the values it was filled with, and the map gives what product 7 has now. A bin is
// dropped when the new values no longer suit its neighbours or the larger pan has no room.
void TstMenuEditModels::recheckDrops_data()
{
    QTest::addColumn<int>("trays");
    QTest::addColumn<QVariantList>("zone");
    QTest::addColumn<QVariantMap>("now"); // the product's new values
    QTest::addColumn<QVariantList>("dropped");
    const QVariantMap same{{"lt", 150}, {"ut", 170}, {"panSize", 1}, {"ps", "1/4"}, {"fs", 80}};
    QVariantMap hotter = same;
    hotter["ut"] = 190;
    QVariantMap bigger = same;
    bigger["panSize"] = 2;
    bigger["ps"] = "1/2";
    // Product 7 stands in bin 0 with product 8 right behind it in bin 1. A pan growing from one
    // tray to two would run into bin 1.
    const QVariantList shared{bin(7, "1/4", 150, 170, 80), bin(8, "1/4", 150, 170, 80), bin(0), bin(0)};
    const QVariantList alone{bin(7, "1/4", 150, 170, 80), bin(0), bin(0), bin(0)};
    QTest::newRow("unchanged") << 4 << shared << same << QVariantList();
    QTest::newRow("hotter beside another product") << 4 << shared << hotter << QVariantList{0};
    // The same change as in the row above, but without a neighbour whose values it could clash
    // with, so the bin keeps its product.
    QTest::newRow("hotter alone in its zone") << 4 << alone << hotter << QVariantList();
    QTest::newRow("bigger with no room") << 4 << shared << bigger << QVariantList{0};
    QTest::newRow("bigger with room") << 4 << alone << bigger << QVariantList();
    QVariantMap fanned = same;
    fanned["fs"] = 100;
    QTest::newRow("fan changed beside another") << 4 << shared << fanned << QVariantList{0};
    const QVariantList atEnd{bin(8, "1/4", 150, 170, 80), bin(0), bin(0), bin(7, "1/4", 150, 170, 80)};
    // Bin 3 is the last of four trays; a pan of two trays would reach beyond the zone, so it is
    // dropped though nothing stands behind it.
    QTest::newRow("bigger at the zone's end") << 4 << atEnd << bigger << QVariantList{3};
    // Three trays: a half-size pan shares only with half-size pans.
    QVariantMap half{{"lt", 150}, {"ut", 170}, {"panSize", 1}, {"ps", "1/2"}, {"fs", 80}};
    const QVariantList thirds{bin(8, "1/3", 150, 170, 80), bin(7, "1/3", 150, 170, 80), bin(0)};
    QTest::newRow("becomes half beside thirds") << 3 << thirds << half << QVariantList{1};
    const QVariantList twice{bin(7, "1/3", 150, 170, 80), bin(0), bin(7, "1/3", 150, 170, 80)};
    // Both bins hold the changed product itself and both go. The lists are compared in order, so
    // bin 2 has to be named before bin 0.
    QTest::newRow("hotter in two bins, last first") << 3 << twice << QVariantMap{{"lt", 150}, {"ut", 200}, {"panSize", 1}, {"ps", "1/3"}, {"fs", 80}}
                                                    << QVariantList{2, 0};
}

void TstMenuEditModels::recheckDrops()
{
    QFETCH(int, trays);
    QFETCH(QVariantList, zone);
    QFETCH(QVariantMap, now);
    QFETCH(QVariantList, dropped);
    MenuManager m;
    m.set_traysPerZone(trays);
    // Product 7 is the changed one in all rows; any other id in a zone is a neighbour that stays
    // as it is.
    QCOMPARE(m.dayPartBinsToDrop(zone, 7, now["lt"].toInt(), now["ut"].toInt(), now["panSize"].toInt(),
                                 now["ps"].toString(), now["fs"].toInt(), 0, false, 2, true),
             dropped);
}

// A failed move still gives one notice, which carries the failure. The last row expects none at
// all, although its file is written.
void TstMenuEditModels::saveEditModelReportsAfterTheWrite_data()
{
    QTest::addColumn<QString>("iotType");
    QTest::addColumn<bool>("moveWorks");
    QTest::addColumn<int>("notices");
    QTest::newRow("written") << "ZOR_DRSAWS" << true << 1;
    QTest::newRow("move fails") << "ZOR_DRSAWS" << false << 1;
    QTest::newRow("vesk") << "ZOR_VESK" << true << 0;
}

void TstMenuEditModels::saveEditModelReportsAfterTheWrite()
{
    QFETCH(QString, iotType);
    QFETCH(bool, moveWorks);
    QFETCH(int, notices);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    // The script either hands its arguments to the real mv or exits with 1, so the write can be
    // made to fail at its last step.
    tools.addTool("mv", moveWorks ? "exec /bin/mv \"$@\"" : "exit 1");
    const QByteArray before = menuJson({product(0, QVector<QString>(15).toList(), 0), product(12, {"Fries"}, 420)});
    QVERIFY(root.write("/root/menu.json", before));
    QObject app;
    CabinetProfile cab;
    auto *cm = new ConfigurationManager(nullptr, true, 0, cab, &app);
    cm->set_iotType(iotType);
    MenuManager m;
    m.setConfigurationManager(cm);
    QVERIFY(m.menuLoadJsonDocFile());
    m.initializeEditDataModels();
    addProduct(m, "Nuggets");
    // The spies are in place before the save, so a notice sent too early, during the call itself,
    // would be counted and fail the test.
    QSignalSpy notice(&m, &MenuManager::notifyMenuUpdated);
    QSignalSpy saved(&m, &MenuManager::menuSaveFinished);
    m.saveEditModel();
    // Fries and Nuggets of the copy plus the empty product, which the copy leaves out and the save
    // has to put back.
    QCOMPARE(m.getRowCount(), 3); // the live model at once ...
    QCOMPARE(notice.count(), 0);  // ... the notice only once the file is written
    // Runs the event loop until the save reports its end; until then the notice count must still
    // be 0.
    QVERIFY(saved.wait(10000));
    QCOMPARE(notice.count(), notices);
    if (notices) {
        QCOMPARE(notice.at(0).at(1).toInt(), 1);
        QCOMPARE(notice.at(0).at(2).toBool(), moveWorks);
    }
    // A failed move must leave the old file byte for byte, so the content equals the earlier one
    // exactly when the move failed.
    QCOMPARE(root.read("/root/menu.json") == before, !moveWorks);
}

// The scripts look at the first argument of mv, the file being moved, and refuse only the one
// whose name matches. That lets one of the two writes fail while the other goes through.
void TstMenuEditModels::saveMenuEditsWaitsForBothFiles_data()
{
    QTest::addColumn<QString>("mv");
    QTest::addColumn<bool>("ok");
    QTest::newRow("both written") << "exec /bin/mv \"$@\"" << true;
    QTest::newRow("day parts fail") << "case \"$1\" in *dayParts*) exit 1;; esac; exec /bin/mv \"$@\"" << false;
    QTest::newRow("menu fails") << "case \"$1\" in *menu.json*) exit 1;; esac; exec /bin/mv \"$@\"" << false;
}

void TstMenuEditModels::saveMenuEditsWaitsForBothFiles()
{
    QFETCH(QString, mv);
    QFETCH(bool, ok);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    tools.addTool("mv", mv);
    MenuManager m;
    DayPartManager dp(2, 2, &m);
    m.initializeEditDataModels();
    // The menu's edit models are filled first, then the day-part copy; the product added
    // afterwards is then placed in a bin of that copy.
    dp.dayPartEditInitialize();
    const int id = addProduct(m, "Fries");
    dp.dayPartEditSetProductId(0, 1, 1, id);
    QSignalSpy menuSaved(&m, &MenuManager::menuSaveFinished);
    QSignalSpy dpSaved(&dp, &DayPartManager::dayPartsSaveFinished);
    QSignalSpy done(&dp, &DayPartManager::menuEditsSaved);
    // What the application sends the other display once each file is written.
    QSignalSpy menuFile(&m, &MenuManager::sendProductsFileViaCanbus);
    QSignalSpy menuChanged(&m, &MenuManager::sendCvUpdateProducts);
    QSignalSpy dpFile(&dp, &DayPartManager::sendDayPartsFileViaCanbus);
    QSignalSpy dpChanged(&dp, &DayPartManager::sendCvUpdateDayparts);
    dp.saveMenuEdits();
    // The writes run on after the call returns, so no result may be reported yet.
    QCOMPARE(done.count(), 0);
    QVERIFY(done.wait(10000));
    // One report for both files together, and true only when both were written.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), ok);
    // Reported only after both writes finished.
    QCOMPARE(menuSaved.count(), 1);
    QCOMPARE(dpSaved.count(), 1);
    // Place 1 in zone 1 is bin 1 * 2 + 1 = 3 when counted through with two bins per zone. This is
    // checked for the failing rows too: the live day parts take the edit whether or not the files
    // were written.
    QCOMPARE(dp.getProdIdOnBin(0, 3), id);
    const bool menuOk = menuSaved.at(0).at(0).toBool(), dpOk = dpSaved.at(0).at(0).toBool();
    // What is sent to the other display follows each file's own result: if the day parts fail, the
    // menu is still sent, and the other way round.
    QCOMPARE(menuFile.count(), menuOk ? 1 : 0);
    QCOMPARE(menuChanged.count(), menuOk ? 1 : 0);
    if (menuOk)
        QCOMPARE(menuFile.at(0).at(1).toInt(), int(MenuManager::MenuFileTransferId));
    QCOMPARE(dpFile.count(), dpOk ? 1 : 0);
    QCOMPARE(dpChanged.count(), dpOk ? 1 : 0);
    if (ok) {
        // Only looked at when both writes succeeded. The product must be in both files under the
        // same id, or the bin would refer to a product the menu does not have.
        QVERIFY(root.read("/root/menu.json").contains("Fries"));
        QVERIFY(root.read("/root/dayParts.json").contains("\"productId\": " + QByteArray::number(id)));
    }
}

// Runs under a QCoreApplication without a display; its event loop is what the waits in the two
// save tests depend on.
QTEST_GUILESS_MAIN(TstMenuEditModels)
#include "tst_menueditmodels.moc"
