// The menu and day-part arrays of the powerOn and menuUpdated documents.
#include "krtiotagentadapter.h"

#include "daypartmanager.h"
#include "menumanager.h"
#include "translator.h"

namespace {
QString text(const char *s) { return QString::fromLatin1(s); }

// Separates a real 0 from a value that is missing or not a number: "0" gives 0, while an invalid
// QVariant or "abc" gives the fallback.
int intOr(const QVariant &v, int fallback)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : fallback;
}

// Accepts the ids either as comma-separated text or as a list of values. "3, 5,,7" gives 3, 5 and
// 7: the blank is trimmed and the empty part skipped. A part that is no number becomes 0.
QList<int> idList(const QVariant &list)
{
    QList<int> ids;
    if (list.userType() == QMetaType::QString) {
        for (const QString &part : list.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << part.trimmed().toInt();
        return ids;
    }
    for (const QVariant &v : list.toList())
        ids << v.toInt();
    return ids;
}
} // namespace

// Builds one object per day part, with its name in every offered language and the product of each
// bin. An empty array is returned when a needed manager is not set.
QJsonArray KrtIotAgentAdapter::dayPartsInfoToJsonArray()
{
    QJsonArray out;
    if (!managersSet("dayPartsInfoToJsonArray", NeedCabinet | NeedDayParts | NeedTranslator))
        return out;
    // The day-part table holds 10 day parts of 20 bins.
    const int count = qBound(0, m_dayPartManager->getDayPartsCount(), 10);
    // Both counts are clamped, which keeps dp and bin inside the table whatever the managers
    // report. A negative count gives 0 and so no entries.
    const int bins = qBound(0, cabinetInt("traysPerCabinet"), 20);
    for (int dp = 0; dp < count; ++dp) {
        QJsonObject names;
        for (int lang : offeredLanguages())
            names.insert(m_translator->getLanguageIdString(lang), m_dayPartManager->getDayPartName(lang, dp));
        QJsonArray locations;
        // Bins count from 0 inside the program and from 1 in the document, so index 0 is sent as
        // bin 1 and index 19 as bin 20.
        for (int bin = 0; bin < bins; ++bin)
            locations.append(QJsonObject{{text("bin"), bin + 1},
                                         {text("productId"), m_dayPartManager->getProdIdOnBin(dp, bin)}});
        out.append(QJsonObject{{text("daypartName"), names}, {text("productLocations"), locations}});
    }
    return out;
}

// Lists the plain products. The menu table holds products and groups together, and a group id
// other than 0 marks a group row, which productGroupsInfoToJsonArray() reports instead.
QJsonArray KrtIotAgentAdapter::productsInfoToJsonArray()
{
    QJsonArray out;
    if (!managersSet("productsInfoToJsonArray", NeedCabinet | NeedMenu | NeedTranslator))
        return out;
    MenuManager *m = m_menuManager;
    for (int row = 0; row < m->getRowCount(); ++row) {
        if (m->getProductGroupId(row).toInt() != 0)
            continue;
        const int id = m->getProductId(row).toInt();
        // The product id is sent as text here, but as a number in the day-part and group arrays.
        // Times and temperatures that cannot be read as a number are sent as -1.
        out.append(QJsonObject{{text("productId"), QString::number(id)},
                               {text("productName"), productNames(id)},
                               {text("holdTime"), intOr(m->getProductHoldTime(row), -1)},
                               {text("warningTime"), intOr(m->getProductWarningTime(row), -1)},
                               {text("holdTemp"), intOr(m->getProductLowerTemp(row), -1)},
                               {text("productTemp"), intOr(m->getProductUpperTemp(row), -1)},
                               {text("lidType"), m->getProductLidType(row).toString()},
                               {text("bottomType"), m->getProductBottomType(row).toString()},
                               {text("zoneSplits"), m->getProductPanSizeX(row).toString()}});
    }
    return out;
}

// The counterpart of productsInfoToJsonArray(): it takes just the rows skipped there, and the
// row's product id serves as the group's id.
QJsonArray KrtIotAgentAdapter::productGroupsInfoToJsonArray()
{
    QJsonArray out;
    if (!managersSet("productGroupsInfoToJsonArray", NeedCabinet | NeedMenu | NeedTranslator))
        return out;
    MenuManager *m = m_menuManager;
    for (int row = 0; row < m->getRowCount(); ++row) {
        if (m->getProductGroupId(row).toInt() == 0)
            continue;
        const int id = m->getProductId(row).toInt();
        // A row whose id is missing or unreadable converts to 0 and is left out, since its members
        // could not be looked up.
        if (id <= 0)
            continue;
        QJsonArray members;
        // The member list is asked for by group id, whereas the other getters here take the row. A
        // group with no members is still sent, with an empty "products" array.
        for (int p : idList(m->getProductGroupPList(id)))
            members.append(QJsonObject{{text("productId"), p}});
        // Unreadable temperatures fall back to 0 here, not to -1 as in the product array.
        out.append(QJsonObject{{text("groupId"), id},
                               {text("groupName"), productNames(id)},
                               {text("holdTemp"), intOr(m->getProductLowerTemp(row), 0)},
                               {text("productTemp"), intOr(m->getProductUpperTemp(row), 0)},
                               {text("lidType"), m->getProductLidType(row).toString()},
                               {text("zoneSplits"), m->getProductPanSizeX(row).toString()},
                               {text("products"), members}});
    }
    return out;
}
