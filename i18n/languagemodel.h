/*
 * Declares a list of language entries for QML and the model that owns them, with one shared
 * changed signal per class.
 */
#pragma once
#include <QList>
#include <QObject>
#include <QString>

class Translator;

// One offered language as the languages page lists it.
class LanguageItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName NOTIFY changed)
    Q_PROPERTY(int id READ getID NOTIFY changed)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY changed)
public:
    LanguageItem(int id, const QString &name, bool available, QObject *parent = nullptr);

    // Name and id have no setter and stay fixed; only availability can change.
    QString getName() const { return m_name; }
    int getID() const { return m_id; }
    bool isAvailable() const { return m_available; }

public slots:
    void setAvailable(bool a);

signals:
    void changed();

private:
    QString m_name;
    int m_id;
    bool m_available;
};

// The list of languages for the languages page; the translator is its parent.
class LanguageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> languageList READ getLanguageList NOTIFY changed)
public:
    explicit LanguageModel(Translator *translator);
    ~LanguageModel() override;

    // The model keeps ownership, and these pointers end with the next setup() or destroyItems().
    QList<LanguageItem *> getLanguageItems() const { return m_items; }

public slots:
    void setup();
    void destroyItems();
    QList<QObject *> getLanguageList() const;

signals:
    void changed();

private:
    // When the parent deletes this model, the Translator part is already destroyed, so the
    // destructor must not use this pointer.
    Translator *m_translator;
    QList<LanguageItem *> m_items;
};
