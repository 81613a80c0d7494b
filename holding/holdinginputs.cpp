/*
 * Turns a products row into a HoldingProduct and answers lookups in the menu and day-part tables,
 * giving an empty product or 0 in place of an error.
 */
#include "holdinginputs.h"

HoldingProduct HoldingProduct::fromRowMap(const QVariantMap &row)
{
    HoldingProduct p;
    p.id = row.value(QStringLiteral("id")).toInt();
    p.groupID = row.value(QStringLiteral("groupID")).toInt();
    p.productList = row.value(QStringLiteral("productList")).toStringList();
    p.defaultIndex = row.value(QStringLiteral("default")).toInt();
    p.namesList = row.value(QStringLiteral("namesList")).toStringList();
    // When the key is absent the name becomes empty; the struct's own "product name" does not
    // survive.
    p.name = row.value(QStringLiteral("name")).toString();
    p.abreviation = row.value(QStringLiteral("abreviation")).toString();
    p.abreviation8 = row.value(QStringLiteral("abreviation8")).toString();
    p.holdTime = row.value(QStringLiteral("holdTime")).toInt();
    p.warningTime = row.value(QStringLiteral("warningTime")).toInt();
    // The second argument stands in only when the key is absent; a value that is present but not a
    // number gives 0.
    p.panSize = row.value(QStringLiteral("panSize"), 1).toInt();
    p.panSizeX = row.value(QStringLiteral("panSizeX")).toString();
    p.lowerTemp = row.value(QStringLiteral("lowerTemp")).toInt();
    p.upperTemp = row.value(QStringLiteral("upperTemp")).toInt();
    p.targetFanSpeed = row.value(QStringLiteral("targetFanSpeed"), -1).toInt();
    p.lidType = row.value(QStringLiteral("lidType")).toString();
    p.bottomType = row.value(QStringLiteral("bottomType")).toString();
    p.timerColor = row.value(QStringLiteral("timerColor"), QStringLiteral("#fffffd")).toString();
    p.timerForeColor = row.value(QStringLiteral("timerForeColor")).toString();
    return p;
}

int HoldingMenu::rowOf(int id) const
{
    for (int r = 0; r < rows.size(); ++r) {
        // The first match wins if an id occurs twice. A result of 0 can mean row 0 itself or no
        // match.
        if (rows.at(r).id == id)
            return r;
    }
    return 0;
}

HoldingProduct HoldingMenu::row(int r) const
{
    if (r >= 0 && r < rows.size())
        return rows.at(r);
    HoldingProduct empty;
    return empty;
}

int HoldingMenu::productOnBin(int dayPart, int bin) const
{
    if (dayPart < 0 || dayPart >= dayParts.size())
        return 0;
    const QVector<int> &bins = dayParts.at(dayPart);
    // Day parts may differ in length, so the bin is checked against this one's own list.
    return bin >= 0 && bin < bins.size() ? bins.at(bin) : 0;
}
