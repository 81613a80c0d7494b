// The menu editor works on copies of the live menu: products and groups in
// two models of their own, saved back only when the editor is accepted.
#include "menumanager.h"
#include "roleitemmodel.h"

#include <QStandardItem>

void MenuManager::initializeEditDataModels()
{
    m_productsEdit->removeRows(0, m_productsEdit->rowCount());
    m_groupsEdit->removeRows(0, m_groupsEdit->rowCount());
    static const int copied[] = {IdRole,        GroupIdRole,    HoldTimeRole,       WarningTimeRole, LowerTempRole,
                                 UpperTempRole, LidTypeRole,    BottomTypeRole,     PanSizeRole,     PanSizeXRole,
                                 ProductListRole, DefaultRole, TargetFanSpeedRole, ResetTimeRole,   NamesListRole,
                                 TimerColorRole, FlexEligibleRole};
    for (int r = 0; r < m_products->rowCount(); ++r) {
        const QStandardItem *src = m_products->item(r);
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
        if (row->data(GroupIdRole).toInt() < 1)
            m_productsEdit->appendRow(row);
        else
            m_groupsEdit->appendRow(row);
    }
}
