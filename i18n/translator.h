#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTranslator>

// Owns the one installed translation table and switches the user interface
// among the 15 languages at run time.
class Translator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyStr READ getEmptyString NOTIFY languageChanged)
    Q_PROPERTY(QString languageIdString READ get_languageIdString WRITE set_languageIdString NOTIFY languageIdStringChanged)
    Q_PROPERTY(int languageId READ languageId WRITE set_languageId NOTIFY languageIdChanged)
public:
    enum LanguageId_enum {
        LANGUAGE_ID_ENG = 0,
        LANGUAGE_ID_SPA,
        LANGUAGE_ID_FRA,
        LANGUAGE_ID_SPA_MX,
        LANGUAGE_ID_FRA_CA,
        LANGUAGE_ID_DEU,
        LANGUAGE_ID_ITA,
        LANGUAGE_ID_NDL,
        LANGUAGE_ID_POL,
        LANGUAGE_ID_POR,
        LANGUAGE_ID_RUS,
        LANGUAGE_ID_ARA,
        LANGUAGE_ID_KOR,
        LANGUAGE_ID_ZH_CN,
        LANGUAGE_ID_JPN,
    };
    Q_ENUM(LanguageId_enum)
    static constexpr int NumLanguages = 15;

    explicit Translator(QObject *parent = nullptr);
    ~Translator() override;

    // Tables an update installed in `dir` (file base + ".qm") are layered
    // over the built-in ones from the next switch on: a text such a table
    // lacks still comes from the built-in table. A file that is no table is
    // refused with a log line.
    void loadInstalledTables(const QString &dir);

public slots:
    void setLanguage(int languageID);
    void setLanguageByString(QString languageString);
    int getLanguageId(QString name) const;
    QString getLanguageIdString(int languageID) const;
    QString getLanguageName(int languageID) const;
    QString getLanguageFile(int languageID) const;
    int getNumOfAllLanguages() const { return NumLanguages; }
    int getNumOfUsedLanguages() const { return NumLanguages; }
    int getLanguage() const { return m_languageId; }
    int languageId() const { return m_languageId; }
    void set_languageId(int value);
    QString get_languageIdString() const { return m_languageIdString; }
    void set_languageIdString(QString value);
    QString getEmptyString() const { return QString(); }

signals:
    void languageChanged(int lang);
    void retranslate();
    void languageIdStringChanged(QString value);
    void languageIdChanged(int value);

private:
    QTranslator m_translator;
    QTranslator m_update; // an update's table of the language, searched before m_translator
    QByteArray m_installed[NumLanguages]; // checked tables of an update; QTranslator reads them in place
    QString m_installedPath[NumLanguages];
    int m_languageId = -1;
    QString m_languageIdString;
};
