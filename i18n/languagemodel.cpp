#include "languagemodel.h"

#include "translator.h"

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
    if (!m_items.isEmpty())
        destroyItems();
    // Every language is listed as available for now; the per-customer offer
    // comes with the languages page.
    for (int i = 0; i < m_translator->getNumOfAllLanguages(); ++i)
        m_items.append(new LanguageItem(i, m_translator->getLanguageName(i), true));
    emit changed();
}

void LanguageModel::destroyItems()
{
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
