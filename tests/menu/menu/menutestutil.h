/*
 * Builds menu documents and compares stores for the menu tests. names() feeds product(), whose
 * objects go into menuJson() to form a stored "menu.json". addSaveTools() sets up the two commands
 * of the save chain, and snapshot() captures a store's rows so that two states can be compared
 * with one check.
 */
#pragma once
#include "menumanager.h"
#include "krtsafefile.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>

namespace MenuTest {

inline QJsonObject names(const QStringList &perLanguage)
{
    QJsonObject o;
    const QStringList &keys = MenuManager::languageKeys();
    // Pairs names with language keys by position; the shorter list ends the loop, so {"x"} sets
    // the first language and leaves the other keys out.
    for (int i = 0; i < perLanguage.size() && i < keys.size(); ++i)
        o.insert(keys.at(i), perLanguage.at(i));
    return o;
}

inline QJsonObject product(int id, const QStringList &n, int hold = 600, const QString &zoneSplits = "1/2")
{
    return QJsonObject{{"productId", id},     {"productName", names(n)}, {"holdingTime", hold},
                       {"warningTime", 60},   {"resetTime", 300},        {"lowerTemp", 150},
                       {"upperTemp", 170},    {"fanSpeed", 80},          {"zoneSplits", zoneSplits},
                       {"timerColor", "#ff0000"}, {"flexEligible", false}, {"lidType", "Solid"},
                       {"bottomType", "False"}};
}

inline QByteArray menuJson(const QJsonArray &products, const QJsonArray &groups = {}, int version = 1)
{
    // menuVersion sits at the top level, unlike in an import document.
    return QJsonDocument(QJsonObject{{"menuVersion", version}, {"products", products}, {"productGroups", groups}})
        .toJson();
}

// Stand-ins for the save chain: a recording sync and a real move.
inline void addSaveTools(KrtTest::ToolDir &tools)
{
    tools.addTool("sync");
    tools.addTool("mv", "exec /bin/mv \"$@\"");
}

// Every role of every row, for comparing two models.
inline QList<QVariantMap> snapshot(const MenuManager &m)
{
    QList<QVariantMap> rows;
    for (int r = 0; r < m.getRowCount(); ++r)
        rows << RoleItemModel::getModelData(m.productsModel(), r);
    return rows;
}

} // namespace MenuTest
