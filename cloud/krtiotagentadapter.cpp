/*
 * Keeps the backup and package flags that the agent's state reports drive, and supplies the
 * helpers the document builders share. A builder first asks managersSet for the managers it will
 * dereference, then fills a JSON object from the identity, time and by-name cabinet helpers and
 * hands it to send, which passes the text to the proxy. The cabinet readers fall back to zero,
 * false or an empty record when no cabinet manager is set. addIdentity, menuStem and productNames
 * have no such fallback, so the managers must be set and checked before they run.
 */
#include "krtiotagentadapter.h"

#include "configurationmanager.h"
#include "daypartmanager.h"
#include "krtclock.h"
#include "krtiotproxy.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "translator.h"
#include "trayinfo.h"

#include <QDebug>
#include <QMetaObject>
#include <QRegularExpression>

KrtIotAgentAdapter::KrtIotAgentAdapter(QObject *parent) : QObject(parent) {}

KrtIotAgentAdapter::~KrtIotAgentAdapter() = default;

void KrtIotAgentAdapter::set_cabinetManager(QObject *cabinetManager) { m_cabinetManager = cabinetManager; }
void KrtIotAgentAdapter::set_configManager(ConfigurationManager *configManager) { m_configManager = configManager; }
void KrtIotAgentAdapter::set_dayPartManager(DayPartManager *dayPartManager) { m_dayPartManager = dayPartManager; }
void KrtIotAgentAdapter::set_menuManager(MenuManager *menuManager) { m_menuManager = menuManager; }
void KrtIotAgentAdapter::set_translator(Translator *translator) { m_translator = translator; }

void KrtIotAgentAdapter::set_systemBackupActive(bool value)
{
    // Progress reports above zero call this with true each time; the guard keeps the repeats from
    // emitting.
    if (value == m_systemBackupActive)
        return;
    m_systemBackupActive = value;
    emit systemBackupActiveChanged(value);
}

void KrtIotAgentAdapter::set_systemBackupProgress(int value)
{
    if (value == m_systemBackupProgress)
        return;
    m_systemBackupProgress = value;
    emit systemBackupProgressChanged(value);
}

void KrtIotAgentAdapter::set_forcedPackageActive(bool value)
{
    if (value == m_forcedPackageActive)
        return;
    m_forcedPackageActive = value;
    emit forcedPackageActiveChanged(value);
}

void KrtIotAgentAdapter::packageCheckResult(bool packageName, QString packageState)
{
    qDebug().noquote() << "packageCheckResults" << packageName << ":" << packageState;
}

void KrtIotAgentAdapter::forcedPackageChecked(QString packageName, bool packageState)
{
    qDebug().noquote() << "forcedPackageChecked" << packageName << ":" << packageState;
    set_forcedPackageActive(true);
}

void KrtIotAgentAdapter::newPackageAvailable(QString packageName, QString packageState)
{
    qDebug().noquote() << "newPackageAvailable" << packageName << ":" << packageState;
}

// Two exact phrases switch the backup flag; in other texts the first run of digits is the
// progress, so "copied 12 of 80" gives 12. A text without digits changes nothing.
void KrtIotAgentAdapter::packageUpdateState(QString packageName, QString packageState)
{
    Q_UNUSED(packageName)
    if (packageState == QLatin1String("System Backup Started")) {
        qDebug().noquote() << "System Backup Started !!!!!!!!!!!!!!";
        set_systemBackupActive(true);
        return;
    }
    if (packageState == QLatin1String("System Update Started")) {
        qDebug().noquote() << "System Update Started !!!!!!!!!!!!!!";
        set_systemBackupActive(false);
        return;
    }
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch m = digits.match(packageState);
    if (!m.hasMatch())
        return;
    bool ok = false;
    int value = m.captured(0).toInt(&ok, 10);
    // A digit run beyond the int range, such as 99999999999, counts as 0.
    if (!ok)
        value = 0;
    set_systemBackupProgress(value);
    // Zero leaves the flag as it was. The progress is stored first, so a slot on
    // systemBackupActiveChanged already reads the new value.
    if (value > 0)
        set_systemBackupActive(true);
}

void KrtIotAgentAdapter::writeDbusMessage(QString path, QString interface, QString member, const QString &data)
{
    // The outcome is not the caller's concern: a lost document is logged once
    // by the platform layer and the cabinet carries on.
    KrtIotProxy::writeDbusMessage(path, interface, member, data);
}

// ---- helpers shared by the builders and handlers ----

bool KrtIotAgentAdapter::managersSet(const char *operation, int need)
{
    // need is a bit mask: NeedConfig | NeedMenu is 2 | 8 = 10, and the default 31 asks for all
    // five. A QPointer turns null when its object is destroyed, so a manager deleted later counts
    // as missing too.
    QStringList missing;
    if ((need & NeedCabinet) && !m_cabinetManager)
        missing << QStringLiteral("cabinet manager");
    if ((need & NeedConfig) && !m_configManager)
        missing << QStringLiteral("settings");
    if ((need & NeedDayParts) && !m_dayPartManager)
        missing << QStringLiteral("day parts");
    if ((need & NeedMenu) && !m_menuManager)
        missing << QStringLiteral("menu");
    if ((need & NeedTranslator) && !m_translator)
        missing << QStringLiteral("translator");
    if (missing.isEmpty())
        return true;
    const QString op = QString::fromLatin1(operation);
    // The operation's name stays in the list, so it logs once even if a different manager is
    // missing next time.
    if (!m_loggedUnset.contains(op)) {
        m_loggedUnset << op;
        qWarning().noquote() << QStringLiteral("IoT agent adapter: %1 not done, managers not set: %2")
                                    .arg(op, missing.join(QStringLiteral(", ")));
    }
    return false;
}

void KrtIotAgentAdapter::send(const QJsonObject &doc)
{
    writeDbusMessage(KrtIotProxy::path(), KrtIotProxy::interface(), KrtIotProxy::member(),
                     QString::fromUtf8(KrtIotProxy::documentText(doc)));
}

void KrtIotAgentAdapter::addIdentity(QJsonObject &doc, bool withLocation) const
{
    doc.insert(QStringLiteral("modelNumber"), m_configManager->get_modelNumber());
    doc.insert(QStringLiteral("serialNumber"), m_configManager->get_serialNumber());
    if (withLocation)
        doc.insert(QStringLiteral("location"), m_configManager->get_storeNumber());
    doc.insert(QStringLiteral("cabinetUuid"), m_configManager->get_uuidNumber());
}

// Cuts at the last dot only: "lunch.v2.zip" gives "lunch.v2", and a name without a dot is returned
// whole.
QString KrtIotAgentAdapter::menuStem() const
{
    const QString name = m_configManager->get_importedMenu();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Drops the fraction: 1999 ms gives "1", where nearestSendTime gives "2".
QString KrtIotAgentAdapter::cutSendTime() { return QString::number(KrtClock::instance()->wallMs() / 1000); }

QString KrtIotAgentAdapter::nearestSendTime() { return QString::number(roundedSecs(KrtClock::instance()->wallMs())); }

// Text that is not hexadecimal or exceeds 64 bits gives 0, which looks the same as a real id of 0.
quint64 KrtIotAgentAdapter::parseHexUid(const QString &text)
{
    bool ok = false;
    const quint64 v = text.toULongLong(&ok, 16);
    return ok ? v : 0;
}

// An unknown property name reads as an invalid variant and so as 0, with no warning.
int KrtIotAgentAdapter::cabinetInt(const char *property) const
{
    return m_cabinetManager ? m_cabinetManager->property(property).toInt() : 0;
}

bool KrtIotAgentAdapter::cabinetBool(const char *property) const
{
    return m_cabinetManager && m_cabinetManager->property(property).toBool();
}

int KrtIotAgentAdapter::cabinetIntOfBin(const char *slot, int bin) const
{
    // Stays 0 if the slot cannot be invoked, as names are matched at run time. The direct
    // connection is needed for the return value: a queued call cannot deliver one.
    int value = 0;
    if (m_cabinetManager)
        QMetaObject::invokeMethod(m_cabinetManager, slot, Qt::DirectConnection, Q_RETURN_ARG(int, value),
                                  Q_ARG(int, bin));
    return value;
}

trayInfo KrtIotAgentAdapter::trayRecord(int bin) const
{
    trayInfo info;
    // The cabinet does not check the index; a record outside the cabinet reads empty.
    if (m_cabinetManager && bin >= 0 && bin < cabinetInt("traysPerCabinet"))
        QMetaObject::invokeMethod(m_cabinetManager, "getTrayInfo", Qt::DirectConnection,
                                  Q_RETURN_ARG(trayInfo, info), Q_ARG(int, bin));
    return info;
}

// Searches all descendants by type and may return null, so callers must check.
NFCmanager *KrtIotAgentAdapter::nfc() const
{
    return m_cabinetManager ? m_cabinetManager->findChild<NFCmanager *>() : nullptr;
}

int KrtIotAgentAdapter::reportedBin(int bin, bool panSizeTest) const
{
    // With pan size 2, clearing the lowest bit makes a pair of bins report as its even one: bins 4
    // and 5 both give 5. Without the test bin 5 gives 6.
    if (panSizeTest && cabinetIntOfBin("getProductPanSizeFromBinNumber", bin) == 2)
        bin &= ~1;
    return bin + 1;
}

QList<int> KrtIotAgentAdapter::offeredLanguages() const
{
    QList<int> ids;
    // Without a cabinet manager the customer reads 0, which selects the 15 ids 0 to 14.
    const int customer = cabinetInt("customerId");
    const int count = customer == 2 || customer == 3 ? 3 : 15; // TUMEX and ZOR: English, Spanish, French
    for (int i = 0; i < count; ++i)
        ids << i;
    return ids;
}

QJsonObject KrtIotAgentAdapter::productNames(int productId) const
{
    QJsonObject names;
    for (int lang : offeredLanguages())
        names.insert(m_translator->getLanguageIdString(lang), m_menuManager->getProductName(lang, productId).toString());
    return names;
}
