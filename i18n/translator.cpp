/*
 * Switches the language by swapping Qt translation tables: a built-in one from the resources and,
 * on top of it, an optional one read from disk. A fixed table indexed by language id supplies
 * names, file bases and id strings to all lookups. loadInstalledTables() only checks and stores
 * bytes; setLanguage() puts them to use, and it returns early for the language already active.
 * Installed tables should therefore be loaded before the first switch.
 */
#include "translator.h"
#include "translatorresources.h"

#include "krtsafefile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

// Runs during static initialisation, before main, so the resource paths exist by the time a table
// is loaded.
Q_CONSTRUCTOR_FUNCTION(krtInitTranslationResources)

namespace {
struct LanguageInfo
{
    // One literal below is split in two after its escape because the next letter, a, is a hex
    // digit and would otherwise be read as part of it.
    const char *name; // the language's own name, UTF-8
    const char *fileBase;
    const char *idString;
};

// Index = Translator::LanguageId_enum. The Russian name starts with a Latin
// "P" on purpose: that is the text the screens have always shown.
const LanguageInfo gLanguageFiles[Translator::NumLanguages] = {
    {"English(US)", "krttr_eng_USA", "eng_USA"},
    {"Espa\xc3\xb1ol", "krttr_spa", "spa"},
    {"Fran\xc3\xa7" "ais", "krttr_fra", "fra"},
    {"Espa\xc3\xb1ol(MX)", "krttr_spa_mx", "spa_mx"},
    {"Fran\xc3\xa7" "ais(CA)", "krttr_fra_ca", "fra_ca"},
    {"Deutsch", "krttr_deu", "deu"},
    {"Italiano", "krttr_ita", "ita"},
    {"Nederlands", "krttr_nld", "nld"},
    {"Polski", "krttr_pol", "pol"},
    {"Portugu\xc3\xaas", "krttr_por", "por"},
    {"P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9", "krttr_rus", "rus"},
    {"\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a", "krttr_ara", "ara"},
    {"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", "krttr_kor", "kor"},
    {"\xe4\xb8\xad\xe6\x96\x87", "krttr_zh_cn", "zh_cn"},
    {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "krttr_jpn", "jpn"},
};

const QString gLanguageFilePath = QStringLiteral(":/");

// Guards each index into the table that comes from a caller; the start id -1 is rejected too.
bool validId(int id) { return id >= 0 && id < Translator::NumLanguages; }

// A compiled table of the 15 languages is far below this.
constexpr qint64 kMaxTableBytes = 4 * 1024 * 1024;
} // namespace

Translator::Translator(QObject *parent) : QObject(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(&m_translator);
}

Translator::~Translator()
{
    // The application object may be gone already at shutdown, and then there is nothing to remove
    // the tables from.
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&m_update);
        QCoreApplication::removeTranslator(&m_translator);
    }
}

void Translator::loadInstalledTables(const QString &dir)
{
    for (int id = 0; id < NumLanguages; ++id) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(gLanguageFiles[id].fileBase) + QStringLiteral(".qm");
        if (!QFileInfo::exists(path))
            continue;
        QByteArray data;
        QString error;
        QTranslator probe;
        // A directory with the right name exists as well, so it is refused before any reading.
        if (!QFileInfo(path).isFile())
            error = QStringLiteral("not a plain file");
        else if (KrtSafeFile::readLimited(path, kMaxTableBytes, &data, &error)
                 && (!probe.load(reinterpret_cast<const uchar *>(data.constData()), int(data.size())) || probe.isEmpty()))
            error = QStringLiteral("not a translation table");
        if (!error.isEmpty()) {
            qWarning().noquote() << "Language file refused:" << path << error << "; the built-in table stays";
            continue;
        }
        qInfo().noquote() << "Language table installed by an update:" << path;
        // These bytes must outlive the switch, because loading from memory makes no copy; the
        // probe above is only a test and is dropped.
        m_installed[id] = data;
        m_installedPath[id] = path;
    }
}

void Translator::setLanguage(int languageID)
{
    // The start id is -1, so the first call with 0, English, still gets through.
    if (!validId(languageID) || languageID == m_languageId)
        return;
    // Both tables come out first, so the new pair is installed in a known order; removing one that
    // was not installed does no harm.
    QCoreApplication::removeTranslator(&m_update);
    QCoreApplication::removeTranslator(&m_translator);
    const QString base = QString::fromLatin1(gLanguageFiles[languageID].fileBase);
    // Qt appends .qm itself and also tries names shortened at an underscore, so krttr_spa_mx can
    // fall back on krttr_spa before the load fails.
    if (!m_translator.load(gLanguageFilePath + base))
        qDebug() << "Failed to load TS file:" << gLanguageFilePath + QStringLiteral("/") + base;
    // A failed load leaves the table empty: the source texts (English) show.
    QCoreApplication::installTranslator(&m_translator);
    // The application asks the table installed last first: an update's table
    // goes on top, so the texts it lacks still come from the built-in one.
    const QByteArray &installed = m_installed[languageID];
    if (!installed.isEmpty()
        && m_update.load(reinterpret_cast<const uchar *>(installed.constData()), int(installed.size()))) {
        QCoreApplication::installTranslator(&m_update);
        qInfo().noquote() << "Language table in use:" << m_installedPath[languageID] << "(over the built-in one)";
    }
    // The id is stored before the signals, so their receivers read the new one; the id string
    // follows last and is still the old one during them.
    set_languageId(languageID);
    emit languageChanged(languageID);
    emit retranslate();
    set_languageIdString(getLanguageIdString(languageID));
}

void Translator::setLanguageByString(QString languageString)
{
    // The match is exact and case-sensitive; an unknown string leaves the current language in
    // place.
    for (int i = 0; i < NumLanguages; ++i) {
        if (languageString == QLatin1String(gLanguageFiles[i].idString)) {
            setLanguage(i);
            return;
        }
    }
}

int Translator::getLanguageId(QString name) const
{
    for (int i = 0; i < NumLanguages; ++i)
        if (name == QLatin1String(gLanguageFiles[i].idString))
            return i;
    // Here an unknown name gives English, so the result is always a valid index.
    return LANGUAGE_ID_ENG;
}

QString Translator::getLanguageIdString(int languageID) const
{
    return validId(languageID) ? QString::fromLatin1(gLanguageFiles[languageID].idString) : QString();
}

QString Translator::getLanguageName(int languageID) const
{
    return validId(languageID) ? QString::fromUtf8(gLanguageFiles[languageID].name) : QString();
}

QString Translator::getLanguageFile(int languageID) const
{
    return validId(languageID) ? gLanguageFilePath + QString::fromLatin1(gLanguageFiles[languageID].fileBase)
                               : QString();
}

void Translator::set_languageId(int value)
{
    if (value == m_languageId)
        return;
    // Only records the id and loads no table; a real switch goes through setLanguage().
    m_languageId = value;
    emit languageIdChanged(value);
}

void Translator::set_languageIdString(QString value)
{
    // Emits on every store: the settings follow this signal.
    m_languageIdString = value;
    emit languageIdStringChanged(value);
}
