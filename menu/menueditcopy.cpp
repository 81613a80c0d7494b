// The menu editor works on copies of the live menu: products and groups in
// two models of their own, saved back only when the editor is accepted.
#include "menumanager.h"
#include "configurationmanager.h"
#include "krtclock.h"
#include "roleitemmodel.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStandardItem>
#include <algorithm>

// Refills both edit models from the live menu, discarding what they held, so edits not yet written
// back by saveEditModel are lost. Each row is a new item, and changing it leaves the live menu
// alone.
void MenuManager::initializeEditDataModels()
{
    m_productsEdit->removeRows(0, m_productsEdit->rowCount());
    m_groupsEdit->removeRows(0, m_groupsEdit->rowCount());
    // NameRole is left out of this list on purpose, because the name is worked out per row from
    // the current language and a plain copy would overwrite it.
    static const int copied[] = {IdRole,        GroupIdRole,    HoldTimeRole,       WarningTimeRole, LowerTempRole,
                                 UpperTempRole, LidTypeRole,    BottomTypeRole,     PanSizeRole,     PanSizeXRole,
                                 ProductListRole, DefaultRole, TargetFanSpeedRole, ResetTimeRole,   NamesListRole,
                                 TimerColorRole, FlexEligibleRole};
    for (int r = 0; r < m_products->rowCount(); ++r) {
        const QStandardItem *src = m_products->item(r);
        // Id 0 stands for an empty bin in the day-part code and for "add new" in saveProductEdit,
        // so a row with that id must not become an editable item.
        if (!src || src->data(IdRole).toInt() == 0)
            continue;
        auto *row = new QStandardItem;
        // A language the menu has no name for keeps the plain name rather than none.
        const QStringList names = src->data(NamesListRole).toStringList();
        const QString translated = m_currentLanguage >= 0 && m_currentLanguage < names.size()
                                       ? names.at(m_currentLanguage) : QString();
        row->setData(translated.isEmpty() ? src->data(NameRole) : QVariant(translated), NameRole);
        for (int role : copied)
            row->setData(src->data(role), role);
        // The group id alone decides the side: 1 or more makes the row a group. An unset group id
        // reads as 0 and lands among the products. From here the model owns the item.
        if (row->data(GroupIdRole).toInt() < 1)
            m_productsEdit->appendRow(row);
        else
            m_groupsEdit->appendRow(row);
    }
}

// ---- product side

namespace {
// Reads one role of a row and answers with the fallback when the row does not exist. That includes
// the -1 rowOfId returns for an unknown id, so the two can be chained without a check between
// them. A row that exists but has no value for the role gives an invalid QVariant, not the
// fallback.
QVariant editRole(const QStandardItemModel *m, int row, int role, const QVariant &fallback)
{
    if (row < 0 || row >= m->rowCount())
        return fallback;
    const QStandardItem *it = m->item(row, 0);
    return it ? it->data(role) : fallback;
}

// Ids compare by numeric value, whether held as numbers or decimal text.
int rowOfId(const QStandardItemModel *m, qlonglong id)
{
    for (int r = 0; r < m->rowCount(); ++r) {
        // The ok flag matters for id 0: text that is no number converts to 0 and would otherwise
        // match it.
        const QStandardItem *it = m->item(r, 0);
        bool ok = false;
        if (it && it->data(MenuManager::IdRole).toLongLong(&ok) == id && ok)
            return r;
    }
    return -1;
}

// Orders whole rows by NameRole in place. Row numbers held by a caller no longer point at the same
// items afterwards, while ids still do.
void sortByName(QStandardItemModel *m)
{
    // Stable, case-sensitive by character code: QStandardItemModel's own sort
    // compares locale-aware, so the rows are ordered here and put back.
    QList<QList<QStandardItem *>> rows;
    // takeRow hands the items over without deleting them, so the local list holds them until
    // appendRow gives them back to the model.
    while (m->rowCount() > 0)
        rows << m->takeRow(0);
    // QString's less-than compares character codes, so "Zebra" comes before "apple" (Z is 90, a is
    // 97). Rows with equal names keep their earlier order.
    std::stable_sort(rows.begin(), rows.end(), [](const QList<QStandardItem *> &a, const QList<QStandardItem *> &b) {
        return a.first()->data(MenuManager::NameRole).toString() < b.first()->data(MenuManager::NameRole).toString();
    });
    for (const auto &r : rows)
        m->appendRow(r);
    // This records the role for later sorts by the model and does not move the rows just placed.
    m->setSortRole(MenuManager::NameRole);
}

bool blank(const QString &s) { return s.trimmed().isEmpty(); }
} // namespace

// Products and groups draw their ids from one number space. Both end up in the same live model and
// in the same day-part list, where a lookup by id stops at the first match.
int MenuManager::editIdInUse(int id) const
{
    return rowOfId(m_productsEdit, id) >= 0 || rowOfId(m_groupsEdit, id) >= 0;
}

// Adds a product when pid is 0, otherwise replaces the one with that id. Returns the product's id,
// or 0 when refused; new ids start at 1, so the two cannot be confused. Nothing in the edit copy
// changes before all the refusals have been passed.
int MenuManager::saveProductEdit(int pid, QVariant name, int holdTime, int warningTime, int lowerTemp, int upperTemp,
                                 int resetTime, QString lidType, QString bottomType, QString panSizeX, int fanSpeed,
                                 QVariant timerColor, bool flexEligible)
{
    const int L = m_currentLanguage;
    QStringList names = name.toStringList();
    // The dialog checks first; a call that skipped it must not store a product
    // the trays and the menu file cannot hold.
    const int check = checkProductEdit(names, holdTime, warningTime, lowerTemp, upperTemp, resetTime, fanSpeed,
                                       fanSpeed != 0);
    if (check != ProductEditValid) {
        qWarning() << "saveProductEdit: refused product" << pid << "check" << check;
        return 0;
    }
    // A product that is no longer in the edit copy is refused rather than added again under its
    // old id.
    const int existing = pid != 0 ? rowOfId(m_productsEdit, pid) : -1;
    if (pid != 0 && existing < 0) {
        qWarning() << "saveProductEdit: no product" << pid << "in the edit copy";
        return 0;
    }
    // The limit applies to additions only, since replacing a product leaves the number of rows as
    // it was.
    if (pid == 0 && !canAddEditItem()) {
        qWarning() << "saveProductEdit: the menu already holds" << MaxEditItems << "products and groups";
        return 0;
    }
    // Names are padded so that the stored list has an entry for each language index, with an empty
    // string where no name was given.
    while (names.size() < NumLanguages)
        names << QString();
    auto *row = new QStandardItem;
    row->setData(pid, IdRole);
    row->setData(0, GroupIdRole);
    row->setData(L >= 0 && L < names.size() ? names.at(L) : names.value(0), NameRole);
    row->setData(names, NamesListRole);
    // Times and temperatures are stored as decimal text here, while a new group starts with plain
    // numbers. Comparisons therefore go through toInt() and do not compare the variants directly.
    row->setData(QString::number(holdTime), HoldTimeRole);
    row->setData(QString::number(warningTime), WarningTimeRole);
    row->setData(QString::number(lowerTemp), LowerTempRole);
    row->setData(QString::number(upperTemp), UpperTempRole);
    row->setData(QString::number(resetTime), ResetTimeRole);
    row->setData(lidType, LidTypeRole);
    row->setData(bottomType, BottomTypeRole);
    row->setData(panSizeX, PanSizeXRole);
    row->setData(timerColor.toString(), TimerColorRole);
    row->setData(flexEligible, FlexEligibleRole);
    row->setData(convertPanFractionToPanSize(panSizeX), PanSizeRole);
    row->setData(fanSpeed, TargetFanSpeedRole);
    // A product has no members, so it carries an empty list and a default of -1, the same pair a
    // new group starts with.
    row->setData(QStringList(), ProductListRole);
    row->setData(-1, DefaultRole);
    if (pid == 0) {
        // Takes the lowest free id: with 1, 2 and 4 in use by products or groups, the new product
        // becomes 3. An id freed by a deletion can be given out again.
        int id = 1;
        while (editIdInUse(id))
            ++id;
        row->setData(id, IdRole);
        m_productsEdit->appendRow(row);
        return id;
    }
    // setItem deletes the item it replaces and keeps the row position, so any pointer to the old
    // item is invalid after this.
    m_productsEdit->setItem(existing, 0, row);
    // Must follow setItem, because removeProductFromGroups takes the new fan speed from the
    // product's row and would otherwise compare the old one.
    removeProductFromGroups(pid, lowerTemp, upperTemp, lidType, panSizeX);
    return pid;
}

// Stores a member list that has already lost the entry at removedIndex, and moves the group's
// default along with it. With default 2, removing entry 0 gives 1, so the same product stays the
// default. Removing the default itself makes the first remaining member the default.
void MenuManager::storeGroupDefault(QStandardItem *g, QStringList list, int removedIndex)
{
    int d = g->data(DefaultRole).toInt();
    if (d > removedIndex)
        --d;
    else if (d == removedIndex)
        d = 0;
    // Covers a default that was already past the end, and the empty list, where it becomes 0.
    if (d >= list.size())
        d = 0;
    g->setData(list, ProductListRole);
    g->setData(d, DefaultRole);
}

// Takes the product out of the groups whose temperatures, lid, pan size or fan speed differ from
// the values given. Members of a group share these settings, so a product edited away from them
// cannot stay. A group that loses its last member remains in the model, and checkGroupEdit then
// reports it as having no members.
void MenuManager::removeProductFromGroups(int pid, int lowerTemp, int upperTemp, QString lidType, QString panSizeX)
{
    if (pid == 0)
        return;
    const int prow = rowOfId(m_productsEdit, pid);
    // The fan speed is not a parameter but comes from the product's row, so that row must be
    // present and up to date when this is called.
    const int fan = editRole(m_productsEdit, prow, TargetFanSpeedRole, 0).toInt();
    for (int r = 0; r < m_groupsEdit->rowCount(); ++r) {
        QStandardItem *g = m_groupsEdit->item(r, 0);
        QStringList list = g->data(ProductListRole).toStringList();
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).toInt() != pid)
                continue;
            const bool same = lowerTemp == g->data(LowerTempRole).toInt() && upperTemp == g->data(UpperTempRole).toInt()
                              && lidType == g->data(LidTypeRole).toString()
                              && panSizeX == g->data(PanSizeXRole).toString()
                              && fan == g->data(TargetFanSpeedRole).toInt();
            if (same)
                continue;
            list.removeAt(i);
            storeGroupDefault(g, list, i);
            // One entry per group is enough, as groupEditAddProduct never lists a product twice.
            // Leaving the loop also avoids going on with an index that the removal has shifted.
            break;
        }
    }
}

// Tells in advance whether saving these values would cost the product its place in a group, using
// the same five comparisons as removeProductFromGroups. It changes nothing. The fan speed is
// passed in because the product's row still holds the old one at this point.
bool MenuManager::checkProductInGroups(int pid, int lowerTemp, int upperTemp, QString lidType, QString panSizeX,
                                       int fanSpeed) const
{
    if (pid == 0)
        return false;
    for (int r = 0; r < m_groupsEdit->rowCount(); ++r) {
        const QStandardItem *g = m_groupsEdit->item(r, 0);
        const QStringList list = g->data(ProductListRole).toStringList();
        const bool listed = std::any_of(list.begin(), list.end(), [pid](const QString &e) { return e.toInt() == pid; });
        if (!listed)
            continue;
        if (lowerTemp != g->data(LowerTempRole).toInt() || upperTemp != g->data(UpperTempRole).toInt()
            || lidType != g->data(LidTypeRole).toString() || panSizeX != g->data(PanSizeXRole).toString()
            || fanSpeed != g->data(TargetFanSpeedRole).toInt())
            return true;
    }
    return false;
}

// Takes a row number, not a product id; a row outside the model is ignored.
void MenuManager::deleteProductFromEdit(int row)
{
    if (row < 0 || row >= m_productsEdit->rowCount())
        return;
    // Goes before removeRow, since both the id and the fan speed are read from the row about to
    // disappear. The zeros and empty strings differ from the settings of a group that has a real
    // temperature, lid or pan size.
    removeProductFromGroups(m_productsEdit->item(row, 0)->data(IdRole).toInt(), 0, 0, QString(), QString());
    m_productsEdit->removeRow(row);
}

void MenuManager::sortProductEditModel() { sortByName(m_productsEdit); }
int MenuManager::getProductEditRowCount() const { return m_productsEdit->rowCount(); }
// This getter and those below take a row number, not an id, and answer with zero, false or empty
// text for a row that does not exist.
QVariant MenuManager::getProductEditId(int r) const { return editRole(m_productsEdit, r, IdRole, 0); }
QVariant MenuManager::getProductEditName(int r) const { return editRole(m_productsEdit, r, NameRole, QString()); }
QVariant MenuManager::getProductEditNameList(int r) const { return editRole(m_productsEdit, r, NamesListRole, QString()); }
QVariant MenuManager::getProductEditHoldTime(int r) const { return editRole(m_productsEdit, r, HoldTimeRole, 0); }
QVariant MenuManager::getProductEditWarningTime(int r) const { return editRole(m_productsEdit, r, WarningTimeRole, 0); }
QVariant MenuManager::getProductEditLowerTemp(int r) const { return editRole(m_productsEdit, r, LowerTempRole, 0); }
QVariant MenuManager::getProductEditUpperTemp(int r) const { return editRole(m_productsEdit, r, UpperTempRole, 0); }
QVariant MenuManager::getProductEditFanSpeed(int r) const { return editRole(m_productsEdit, r, TargetFanSpeedRole, 0); }
QVariant MenuManager::getProductEditLidType(int r) const { return editRole(m_productsEdit, r, LidTypeRole, QString()); }
QVariant MenuManager::getProductEditBottomType(int r) const { return editRole(m_productsEdit, r, BottomTypeRole, QString()); }
QVariant MenuManager::getProductEditPanSize(int r) const { return editRole(m_productsEdit, r, PanSizeRole, QString()); }
QVariant MenuManager::getProductEditPanSizeX(int r) const { return editRole(m_productsEdit, r, PanSizeXRole, QString()); }
QVariant MenuManager::getProductEditResetTime(int r) const { return editRole(m_productsEdit, r, ResetTimeRole, 0); }
QVariant MenuManager::getProductEditTimerColor(int r) const { return editRole(m_productsEdit, r, TimerColorRole, QString()); }
QVariant MenuManager::getProductEditFlexEligible(int r) const { return editRole(m_productsEdit, r, FlexEligibleRole, false); }
QVariant MenuManager::getGroupEditProductIndex(int id) const { return getProductEditIndex(id); }

void MenuManager::saveEditModel() { saveEditModel(std::function<void(bool)>()); }

// Replaces the live menu with the edit copy, products first and groups after them, then starts the
// write to storage. The live model is already changed when the write begins, so a failed write is
// reported through done but does not bring the old rows back.
void MenuManager::saveEditModel(std::function<void(bool ok)> done)
{
    // Row 0 stays in place. The edit copy leaves out items with id 0, so such a row could not be
    // restored by the loops below.
    if (m_products->rowCount() > 1)
        m_products->removeRows(1, m_products->rowCount() - 1);
    static const int carried[] = {IdRole,        GroupIdRole,    NameRole,        HoldTimeRole,       WarningTimeRole,
                                  LowerTempRole, UpperTempRole,  LidTypeRole,     BottomTypeRole,     PanSizeRole,
                                  PanSizeXRole,  ProductListRole, DefaultRole,    TargetFanSpeedRole, ResetTimeRole,
                                  NamesListRole, TimerColorRole, FlexEligibleRole};
    for (const QStandardItemModel *m : {static_cast<QStandardItemModel *>(m_productsEdit),
                                         static_cast<QStandardItemModel *>(m_groupsEdit)}) {
        for (int r = 0; r < m->rowCount(); ++r) {
            auto *row = new QStandardItem;
            // Values are copied into new items because an item can belong to one model only; the
            // edit copy stays whole and can be edited further.
            for (int role : carried)
                row->setData(m->item(r, 0)->data(role), role);
            m_products->appendRow(row);
        }
    }
    // Sent before the write starts, so listeners work with the new rows whether or not the file is
    // written later.
    emit productsReplaced();
    // The cloud hears of the new menu once it is really on the storage, with
    // the save's own outcome.
    startSave(false, [this, done](bool ok, const QString &) {
        // Without a configuration the notice is sent as well; one IoT type is left out. A failed
        // write is also announced, with ok as false.
        if (!m_config || m_config->get_iotType() != QLatin1String("ZOR_VESK"))
            emit notifyMenuUpdated(QString::number(KrtClock::instance()->wallSecs()), 1, ok);
        if (done)
            done(ok);
    });
}

// Turns "hh:mm:ss" into seconds of the day: "01:30:15" gives 3600 + 1800 + 15 = 5415. Each part
// needs two digits, so "1:30:15" gives -1, as does "24:00:00". Midnight gives 0, so callers must
// test for a negative result, not for zero.
int MenuManager::editTimeSeconds(const QString &hhmmss) const
{
    static const QRegularExpression re(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch m = re.match(hhmmss);
    if (!m.hasMatch())
        return -1;
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt(), s = m.captured(3).toInt();
    if (h > 23 || mi > 59 || s > 59)
        return -1;
    return h * 3600 + mi * 60 + s;
}

// Returns the first problem found, so the order of the checks decides what is reported when
// several values are wrong. It stores nothing and can be called while the dialog is still open.
int MenuManager::checkProductEdit(QVariant name, int holdTime, int warningTime, int lowerTemp, int upperTemp,
                                  int resetTime, int fanSpeed, bool hasFan) const
{
    const QStringList names = name.toStringList();
    const int L = m_currentLanguage;
    // A language index outside the list gives an empty name, which the name check below turns into
    // a refusal.
    const QString current = L >= 0 && L < names.size() ? names.at(L) : QString();
    if (holdTime < MinHoldSeconds || holdTime > MaxHoldSeconds)
        return ProductEditBadHoldTime;
    // The warning must be shorter than the hold time; equal values are refused.
    if (warningTime < MinWarningSeconds || warningTime >= holdTime)
        return ProductEditBadWarningTime;
    // The length limit applies to the names in all languages, while only the current language must
    // have a name that is not blank.
    const bool longName = std::any_of(names.begin(), names.end(), [](const QString &n) { return n.size() > MaxNameLength; });
    if (blank(current) || longName)
        return ProductEditBadName;
    if (resetTime < 0 || resetTime > MaxResetSeconds)
        return ProductEditBadResetTime;
    if (lowerTemp < MinEditTempF || lowerTemp > MaxEditTempF || upperTemp < MinEditTempF || upperTemp > MaxEditTempF)
        return ProductEditBadTemp;
    // A cabinet without a fan must pass exactly 0; with a fan the speed has to lie within the
    // limits, both ends included.
    if (hasFan ? (fanSpeed < MinFanPercent || fanSpeed > MaxFanPercent) : fanSpeed != 0)
        return ProductEditBadFanSpeed;
    return ProductEditValid;
}

// Members are checked before the name, so an empty group reports missing members even if its name
// is bad too. An unknown group id gives the same answer.
int MenuManager::checkGroupEdit(int gid, QVariant name) const
{
    const int r = groupRowOf(gid);
    if (r < 0 || m_groupsEdit->item(r, 0)->data(ProductListRole).toStringList().isEmpty())
        return GroupEditNoMembers;
    const QStringList names = name.toStringList();
    const int L = m_currentLanguage;
    const QString current = L >= 0 && L < names.size() ? names.at(L) : QString();
    const bool longName = std::any_of(names.begin(), names.end(), [](const QString &n) { return n.size() > MaxNameLength; });
    if (blank(current) || longName)
        return GroupEditBadName;
    return GroupEditValid;
}

// Products and groups count against one shared limit, so adding a group leaves less room for
// products.
bool MenuManager::canAddEditItem() const
{
    return m_productsEdit->rowCount() + m_groupsEdit->rowCount() < MaxEditItems;
}

// ---- group side

int MenuManager::groupRowOf(int gid) const { return rowOfId(m_groupsEdit, gid); }

// Adds an empty, unnamed group and returns its id, or 0 when the menu is full. The group has no
// settings of its own until groupEditAddProduct puts in the first member.
int MenuManager::addNewEditGroup()
{
    if (!canAddEditItem()) {
        qWarning() << "addNewEditGroup: the menu already holds" << MaxEditItems << "products and groups";
        return 0;
    }
    // The loop steps before it tests, so the first id tried is NewGroupIdBase + 1.
    int id = NewGroupIdBase;
    do
        ++id;
    while (editIdInUse(id));
    auto *row = new QStandardItem;
    row->setData(id, IdRole);
    // The group id repeats the item's own id. Being 1 or more, it sends the row back to the group
    // side the next time initializeEditDataModels splits the menu.
    row->setData(id, GroupIdRole);
    row->setData(QString(), NameRole);
    for (int role : {HoldTimeRole, WarningTimeRole, LowerTempRole, UpperTempRole, TargetFanSpeedRole})
        row->setData(0, role);
    for (int role : {LidTypeRole, BottomTypeRole, PanSizeRole, PanSizeXRole})
        row->setData(QString(), role);
    row->setData(QStringList(), ProductListRole);
    row->setData(-1, DefaultRole);
    QStringList empty;
    for (int i = 0; i < NumLanguages; ++i)
        empty << QString();
    row->setData(empty, NamesListRole);
    m_groupsEdit->appendRow(row);
    return id;
}

// productId is a row number in the product edit model, despite its name; the real id is read from
// that row. An unknown group, a row out of range, a product already listed and a full group all
// leave the group unchanged.
void MenuManager::groupEditAddProduct(int gid, int productId)
{
    const int gr = groupRowOf(gid);
    if (gr < 0 || productId < 0 || productId >= m_productsEdit->rowCount())
        return;
    QStandardItem *g = m_groupsEdit->item(gr, 0);
    const QStandardItem *p = m_productsEdit->item(productId, 0);
    QStringList list = g->data(ProductListRole).toStringList();
    const int pid = p->data(IdRole).toInt();
    if (std::any_of(list.begin(), list.end(), [pid](const QString &e) { return e.toInt() == pid; }))
        return;
    if (list.size() >= MaxGroupMembers) {
        qWarning() << "groupEditAddProduct: group" << gid << "already has" << MaxGroupMembers << "members";
        return;
    }
    const bool wasEmpty = list.isEmpty();
    list << QString::number(pid);
    // The first member gives the group its temperatures, lid, pan size and fan speed, the values
    // removeProductFromGroups later compares against. Later members do not alter them.
    if (wasEmpty) {
        for (int role : {LowerTempRole, UpperTempRole, LidTypeRole, PanSizeRole, PanSizeXRole, TargetFanSpeedRole})
            g->setData(p->data(role), role);
        g->setData(0, DefaultRole);
    }
    // The default is stored as a position, which the sort below can shift, so the product id
    // behind it is remembered and looked up again. If "7" (Wings) is the default and "9" (Fries)
    // is added, the list becomes "9", "7" and the default moves from 0 to 1.
    const int d = g->data(DefaultRole).toInt();
    const QString keep = d >= 0 && d < list.size() ? list.at(d) : QString();
    auto nameOf = [this](const QString &id) {
        return getProductEditName(getProductEditIndex(id.toInt())).toString();
    };
    // A bubble sort of the ids by product name; as many passes as entries is enough for any
    // starting order. The strict comparison leaves equal names as they were.
    for (int pass = 0; pass < list.size(); ++pass)
        for (int i = 0; i + 1 < list.size(); ++i)
            if (nameOf(list.at(i)) > nameOf(list.at(i + 1)))
                list.swapItemsAt(i, i + 1);
    g->setData(qMax(0, list.indexOf(keep)), DefaultRole);
    g->setData(list, ProductListRole);
}

// index is a position in the group's member list, not a product id. After the last member goes,
// the group keeps its old settings until another first member overwrites them.
void MenuManager::groupEditRemoveProduct(int gid, int index)
{
    const int gr = groupRowOf(gid);
    if (gr < 0)
        return;
    QStandardItem *g = m_groupsEdit->item(gr, 0);
    QStringList list = g->data(ProductListRole).toStringList();
    if (index < 0 || index >= list.size())
        return;
    list.removeAt(index);
    storeGroupDefault(g, list, index);
}

void MenuManager::groupEditSetDefaultProd(int gid, int prodIndex)
{
    const int gr = groupRowOf(gid);
    if (gr < 0)
        return;
    QStandardItem *g = m_groupsEdit->item(gr, 0);
    const int n = g->data(ProductListRole).toStringList().size();
    // A position outside the list falls back to the first member; an empty group gets 0 as well.
    g->setData(prodIndex < 0 || prodIndex >= n ? 0 : prodIndex, DefaultRole);
}

void MenuManager::saveGroupEdit(int gid, QVariant name, int defaultIndex)
{
    const int gr = groupRowOf(gid);
    if (gr < 0)
        return;
    if (checkGroupEdit(gid, name) == GroupEditBadName) {
        qWarning() << "saveGroupEdit: refused the name of group" << gid;
        return;
    }
    QStringList names = name.toStringList();
    while (names.size() < NumLanguages)
        names << QString();
    QStandardItem *g = m_groupsEdit->item(gr, 0);
    // value() gives an empty string instead of failing if the current language has no entry in the
    // list.
    g->setData(names.value(m_currentLanguage), NameRole);
    g->setData(names, NamesListRole);
    g->setData(defaultIndex, DefaultRole);
}

// Removes the group's row only; its member products remain in the product model.
void MenuManager::deleteGroupFromEdit(int row)
{
    if (row >= 0 && row < m_groupsEdit->rowCount())
        m_groupsEdit->removeRow(row);
}

// Takes a row number. A row that does not exist counts as empty, because the fallback is an empty
// list.
bool MenuManager::groupEditIsEmptyGroup(int index) const
{
    return editRole(m_groupsEdit, index, ProductListRole, QStringList()).toStringList().isEmpty();
}

void MenuManager::sortGroupEditModel() { sortByName(m_groupsEdit); }
int MenuManager::getGroupEditRowCount() const { return m_groupsEdit->rowCount(); }
// An unknown id gives 0, the same answer as for the first row, so the result does not tell whether
// the group exists.
QVariant MenuManager::getGroupEditIndex(int id) const { return qMax(0, groupRowOf(id)); }
QVariant MenuManager::getGroupEditProductGroupId(int r) const { return editRole(m_groupsEdit, r, GroupIdRole, 0); }
QVariant MenuManager::getGroupEditId(int r) const { return editRole(m_groupsEdit, r, IdRole, 0).toInt(); }
QVariant MenuManager::getGroupEditName(int r) const { return editRole(m_groupsEdit, r, NameRole, QString()); }
QVariant MenuManager::getGroupEditNameList(int r) const { return editRole(m_groupsEdit, r, NamesListRole, QString()); }
QVariant MenuManager::getGroupEditLowerTemp(int r) const { return editRole(m_groupsEdit, r, LowerTempRole, 0); }
QVariant MenuManager::getGroupEditUpperTemp(int r) const { return editRole(m_groupsEdit, r, UpperTempRole, 0); }
QVariant MenuManager::getGroupEditLidType(int r) const { return editRole(m_groupsEdit, r, LidTypeRole, QString()); }
QVariant MenuManager::getGroupEditPanSize(int r) const { return editRole(m_groupsEdit, r, PanSizeRole, QString()); }
QVariant MenuManager::getGroupEditPanSizeX(int r) const { return editRole(m_groupsEdit, r, PanSizeXRole, QString()); }
// The fallback for a missing row is 100 here, unlike the 0 of the product getter.
QVariant MenuManager::getGroupEditFanSpeed(int r) const { return editRole(m_groupsEdit, r, TargetFanSpeedRole, 100); }
QVariant MenuManager::getGroupEditGroupPList(int r) const
{
    return editRole(m_groupsEdit, qMax(0, r), ProductListRole, QStringList());
}
QVariant MenuManager::getGroupEditGroupsDefault(int r) const { return editRole(m_groupsEdit, r, DefaultRole, 0); }

// Converts a pan fraction to the number of bins it takes, which depends on the trays per zone:
// "1/2" is 1 bin in a zone of two, 1.5 in a zone of three and 2 in a zone of four. Text that is
// not listed counts as 1. The value 1.5 is exact in binary, so callers can compare it with ==.
double MenuManager::panFractionBins(const QString &f) const
{
    switch (m_traysPerZone) {
    case 2:
        return f == QLatin1String("1/1") ? 2 : 1;
    case 3:
        return f == QLatin1String("1/2") ? 1.5 : f == QLatin1String("2/3") ? 2 : f == QLatin1String("1/1") ? 3 : 1;
    case 4:
        return f == QLatin1String("1/2") ? 2 : f == QLatin1String("3/4") ? 3 : f == QLatin1String("1/1") ? 4 : 1;
    default:
        return 1;
    }
}

// Each key of the filter adds a condition, and a missing or empty key drops it, so an empty map
// accepts any item with a positive id.
bool MenuManager::editFilterAccepts(const QVariantMap &filter, int id, int lowerTemp, int upperTemp,
                                    const QString &panSizeX, const QString &lidType, int fanSpeed) const
{
    if (id <= 0)
        return false;
    const QString lf = filter.value(QStringLiteral("lowerTemp")).toString();
    const QString uf = filter.value(QStringLiteral("upperTemp")).toString();
    // For this customer the lower temperature is not looked at. With tempRange set, the upper one
    // may be up to 30 off: a filter of 180 accepts 150 to 210. Other customers need an exact match
    // on whichever of the two limits is given.
    if (m_customerId == CustomerIdZor) {
        if (!uf.isEmpty()) {
            const int u = uf.toInt();
            if (filter.value(QStringLiteral("tempRange")).toBool() ? (upperTemp < u - 30 || upperTemp > u + 30)
                                                                    : upperTemp != u)
                return false;
        }
    } else if ((!lf.isEmpty() && lowerTemp != lf.toInt()) || (!uf.isEmpty() && upperTemp != uf.toInt())) {
        return false;
    }
    const double pan = filter.value(QStringLiteral("panSize")).toDouble();
    if (pan != 0) {
        const double size = panFractionBins(panSizeX);
        // Without "fit" the pan must match exactly. With it, smaller pans pass too, but a 1.5-bin
        // pan goes only with a filter of 1.5 or 3: a filter of 2 accepts sizes 1 and 2, a filter
        // of 3 accepts 1, 1.5, 2 and 3.
        if (!filter.value(QStringLiteral("fit")).toBool()) {
            if (size != pan)
                return false;
        } else if (pan == 1.5 ? size != 1.5 : (size > pan || (size == 1.5 && pan != 3))) {
            return false;
        }
    }
    const int fan = filter.value(QStringLiteral("fanSpeed")).toInt();
    // The fan speed counts only when the filter says there is a fan and names a speed other than
    // 0.
    if (filter.value(QStringLiteral("hasFan")).toBool() && fan != 0 && fanSpeed != fan)
        return false;
    const QString lid = filter.value(QStringLiteral("lidType")).toString();
    return lid.isEmpty() || lid == lidType;
}

// ---- day-part pick list

void MenuManager::initializeDayPartEditModel()
{
    // Builds one list of products and groups from the edit copy, not from the live menu, so
    // unsaved edits can already be placed in day parts. Later edits do not show here until it is
    // built again.
    m_dayPartsEdit->removeRows(0, m_dayPartsEdit->rowCount());
    // The list of names per language is not carried over; rows keep the single name they had when
    // the list was built.
    static const int carried[] = {IdRole,        GroupIdRole,   NameRole,        HoldTimeRole,    WarningTimeRole,
                                  LowerTempRole, UpperTempRole, LidTypeRole,     BottomTypeRole,  PanSizeRole,
                                  PanSizeXRole,  ProductListRole, DefaultRole,   TargetFanSpeedRole, ResetTimeRole,
                                  TimerColorRole, FlexEligibleRole};
    for (const QStandardItemModel *m : {static_cast<QStandardItemModel *>(m_productsEdit),
                                         static_cast<QStandardItemModel *>(m_groupsEdit)}) {
        for (int r = 0; r < m->rowCount(); ++r) {
            const QStandardItem *src = m->item(r, 0);
            if (src->data(IdRole).toInt() == 0)
                continue;
            auto *row = new QStandardItem;
            for (int role : carried)
                row->setData(src->data(role), role);
            m_dayPartsEdit->appendRow(row);
        }
    }
    sortByName(m_dayPartsEdit);
}

// This lookup and the five below take an item id, where 0 means an empty bin and has its own
// answer. An id that is not in the list gets the fallback instead.
QVariant MenuManager::dayPartEditGetName(int id) const
{
    return id == 0 ? QVariant(QString()) : editRole(m_dayPartsEdit, rowOfId(m_dayPartsEdit, id), NameRole, QString());
}
QVariant MenuManager::dayPartEditGetPanSize(int id) const
{
    // An empty bin still takes up one bin, hence 1; an unknown id gives 0.
    return id == 0 ? 1 : editRole(m_dayPartsEdit, rowOfId(m_dayPartsEdit, id), PanSizeRole, 0).toInt();
}
QVariant MenuManager::dayPartEditGetPanSizeX(int id) const
{
    return id == 0 ? QString() : editRole(m_dayPartsEdit, rowOfId(m_dayPartsEdit, id), PanSizeXRole, QString()).toString();
}
QVariant MenuManager::dayPartEditGetFanSpeed(int id) const
{
    // -1 marks an empty bin, which sets it apart from an item whose fan speed is 0.
    return id == 0 ? -1 : editRole(m_dayPartsEdit, rowOfId(m_dayPartsEdit, id), TargetFanSpeedRole, 0).toInt();
}
QVariant MenuManager::dayPartEditGetLowerTemp(int id) const
{
    return id == 0 ? 0 : editRole(m_dayPartsEdit, rowOfId(m_dayPartsEdit, id), LowerTempRole, 0).toInt();
}
QVariant MenuManager::dayPartEditGetUpperTemp(int id) const
{
    return id == 0 ? 0 : editRole(m_dayPartsEdit, rowOfId(m_dayPartsEdit, id), UpperTempRole, 0).toInt();
}
// From here on the getters take a row of the sorted list, not an id, so a row number is valid only
// until the list is rebuilt.
QVariant MenuManager::dayPartModelGetId(int r) const { return editRole(m_dayPartsEdit, r, IdRole, 0); }
QVariant MenuManager::dayPartModelGetGroupId(int r) const { return editRole(m_dayPartsEdit, r, GroupIdRole, 0); }
QVariant MenuManager::dayPartModelGetName(int r) const { return editRole(m_dayPartsEdit, r, NameRole, QString()); }
QVariant MenuManager::dayPartModelGetTimerColor(int r) const { return editRole(m_dayPartsEdit, r, TimerColorRole, QString()); }
QVariant MenuManager::dayPartModelGetFlexEligible(int r) const { return editRole(m_dayPartsEdit, r, FlexEligibleRole, false); }
QVariant MenuManager::dayPartModelGetHoldTime(int r) const { return editRole(m_dayPartsEdit, r, HoldTimeRole, 0); }
QVariant MenuManager::dayPartModelGetWarningTime(int r) const { return editRole(m_dayPartsEdit, r, WarningTimeRole, 0); }
QVariant MenuManager::dayPartModelGetLowerTemp(int r) const { return editRole(m_dayPartsEdit, r, LowerTempRole, 0); }
QVariant MenuManager::dayPartModelGetUpperTemp(int r) const { return editRole(m_dayPartsEdit, r, UpperTempRole, 0); }
QVariant MenuManager::dayPartModelGetFanSpeed(int r) const { return editRole(m_dayPartsEdit, r, TargetFanSpeedRole, 0); }
QVariant MenuManager::dayPartModelGetResetTime(int r) const { return editRole(m_dayPartsEdit, r, ResetTimeRole, 0); }
QVariant MenuManager::dayPartModelGetLidType(int r) const { return editRole(m_dayPartsEdit, r, LidTypeRole, QString()); }
QVariant MenuManager::dayPartModelGetBottomType(int r) const { return editRole(m_dayPartsEdit, r, BottomTypeRole, QString()); }
QVariant MenuManager::dayPartModelGetPanSize(int r) const { return editRole(m_dayPartsEdit, r, PanSizeRole, 0); }
QVariant MenuManager::dayPartModelGetPanSizeX(int r) const { return editRole(m_dayPartsEdit, r, PanSizeXRole, QString()); }
QVariant MenuManager::dayPartModelGetGroupPList(int r) const
{
    // A negative row is read as row 0, unlike in the getters that answer with their fallback.
    return editRole(m_dayPartsEdit, qMax(0, r), ProductListRole, QStringList());
}
QVariant MenuManager::dayPartModelGetGroupDefault(int r) const { return editRole(m_dayPartsEdit, r, DefaultRole, 0); }

// Tells how many bins a pan starting at the given bin may take. Each zone entry is a map with the
// item id under "pid" and the pan fraction under "ps"; an id of 0 or a missing one means an empty
// bin.
double MenuManager::zoneSpaceAvailable(const QVariantList &zone, int bin, int zoneIndex, bool singleBinZone,
                                       int zonesPerRow) const
{
    double sum = 0;
    for (const QVariant &e : zone) {
        const QVariantMap m = e.toMap();
        if (m.value(QStringLiteral("pid")).toInt() == 0)
            continue;
        sum += panFractionBins(m.value(QStringLiteral("ps")).toString());
        if (sum == 1.5)
            return 1.5;
        break; // only a half-size pan in the first occupied bin limits the zone
    }
    // With single-bin zones in two columns, a zone with an odd index has room for one bin,
    // whatever the list holds.
    if (singleBinZone && zonesPerRow == 2 && zoneIndex % 2 == 1)
        return 1;
    // The starting bin counts as 1 whether or not it is occupied, then the empty bins directly
    // after it are added. For ids 0, 0, 7 and bin 0 the result is 2.
    double space = 1;
    for (int b = bin + 1; b < zone.size() && zone.at(b).toMap().value(QStringLiteral("pid")).toInt() == 0; ++b)
        ++space;
    return space;
}

// Finds the bins of a zone that can no longer hold product pid once it has the given settings. The
// result lists bin positions from highest to lowest, and the zone passed in is not changed.
QVariantList MenuManager::dayPartBinsToDrop(const QVariantList &zone, int pid, int lowerTemp, int upperTemp,
                                            int panSize, const QString &panSizeX, int fanSpeed, int zoneIndex,
                                            bool singleBinZone, int zonesPerRow, bool hasFan) const
{
    QVariantList drop;
    const QVariantList &now = zone;
    const double size = panFractionBins(panSizeX);
    // Each bin is judged against the zone as it was passed in, so a bin already marked for
    // dropping still counts as occupied for the others.
    for (int b = now.size() - 1; b >= 0; --b) {
        const QVariantMap e = now.at(b).toMap();
        // Only bins holding the edited product are candidates, and pid 0 gives an empty result.
        if (pid == 0 || e.value(QStringLiteral("pid")).toInt() != pid)
            continue;
        bool other = false, half = false;
        for (int o = 0; o < now.size(); ++o) {
            const QVariantMap oe = now.at(o).toMap();
            if (o == b || oe.value(QStringLiteral("pid")).toInt() == 0)
                continue;
            other = true;
            half = half || panFractionBins(oe.value(QStringLiteral("ps")).toString()) == 1.5;
        }
        // Pans of 1.5 bins share a zone only with their own kind. If the product becomes "1/2" in
        // a three-tray zone where the other pan is "1/3", it is dropped, and the same holds the
        // other way round.
        bool remove = other && (half != (size == 1.5));
        if (!remove)
            remove = b + panSize > now.size()
                     || panSize > zoneSpaceAvailable(now, b, zoneIndex, singleBinZone, zonesPerRow);
        // Settings matter only when another pan shares the zone; alone, the product may bring new
        // temperatures and fan speed with it. The comparison is with the values stored in the
        // bin's own entry under "lt", "ut" and "fs".
        if (!remove && other)
            remove = lowerTemp != e.value(QStringLiteral("lt")).toInt() || upperTemp != e.value(QStringLiteral("ut")).toInt()
                     || (hasFan && fanSpeed != e.value(QStringLiteral("fs")).toInt());
        // The page's list keeps the old entries until it reloads.
        if (remove)
            drop << b;
    }
    return drop;
}
