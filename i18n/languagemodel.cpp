/*
 * Builds one item for each language on offer, marks whether its built-in table exists, and
 * rebuilds the whole list when setup() runs again.
 */
#include "languagemodel.h"

#include "translator.h"

#include <QFile>
#include <QVariant>

LanguageItem::LanguageItem(int id, const QString &name, bool available, QObject *parent)
    : QObject(parent), m_name(name), m_id(id), m_available(available)
{
}

void LanguageItem::setAvailable(bool a)
{
    m_available = a;
    emit changed();
}

LanguageModel::LanguageModel(Translator *translator) : QObject(translator), m_translator(translator)
{
    setup();
}

LanguageModel::~LanguageModel()
{
    destroyItems();
}

void LanguageModel::setup()
{
    // Running setup() again replaces every item, so pointers taken from an earlier list are dead
    // afterwards.
    if (!m_items.isEmpty())
        destroyItems();
    // Customers 2 and 3 are offered English, Spanish and French only.
    QObject *app = m_translator->parent();
    for (int i = 0; i < m_translator->getNumOfAllLanguages(); ++i) {
        const int customer = app ? app->property("customerId").toInt() : 0;
        // LANGUAGE_ID_FRA is 2, so ids 0 to 2 pass and 3 to 14 are skipped.
        if ((customer == 2 || customer == 3) && i > Translator::LANGUAGE_ID_FRA)
            continue;
        const bool available = QFile::exists(m_translator->getLanguageFile(i) + QStringLiteral(".qm"));
        m_items.append(new LanguageItem(i, m_translator->getLanguageName(i), available));
    }
    emit changed();
}

void LanguageModel::destroyItems()
{
    // The items were created without a parent, so the model has to delete them itself.
    qDeleteAll(m_items);
    m_items.clear();
}

QList<QObject *> LanguageModel::getLanguageList() const
{
    QList<QObject *> list;
    for (LanguageItem *item : m_items)
        list.append(item);
    return list;
}
