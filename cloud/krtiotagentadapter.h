#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class ConfigurationManager;
class DayPartManager;
class MenuManager;
class NFCmanager;
class NfcTagItem2;
class Translator;
struct trayInfo;

// The application's side of the external IoT agent: the system-backup state
// the main view shows, the IoT-proxy documents (cabinet and holding events),
// the agent's commands and the menu and day-part arrays. The application
// connects nothing to it; a caller sets the five managers first. This library
// sits below the cabinet manager, so the cabinet is reached through its slots
// and properties by name.
class KrtIotAgentAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool systemBackupActive READ get_systemBackupActive WRITE set_systemBackupActive NOTIFY systemBackupActiveChanged)
    Q_PROPERTY(int systemBackupProgress READ get_systemBackupProgress WRITE set_systemBackupProgress NOTIFY systemBackupProgressChanged)
    Q_PROPERTY(bool forcedPackageActive READ get_forcedPackageActive WRITE set_forcedPackageActive NOTIFY forcedPackageActiveChanged)
public:
    // Agent package folder and its menu subfolder (board paths).
    static constexpr const char *UpdatesDir = "/home/brantov/updates/";
    // Unpacked menu packages larger than this are refused.
    static constexpr qint64 MenuPackageMaxBytes = 64LL * 1024 * 1024;
    static constexpr int UnzipTimeoutMs = 30000;
    // holdingList entries taken from one command.
    static constexpr int MaxHoldInfo = 256;

    explicit KrtIotAgentAdapter(QObject *parent = nullptr);
    ~KrtIotAgentAdapter() override;

    // The cabinet manager (a QObject here: see the class comment).
    void set_cabinetManager(QObject *cabinetManager);
    void set_configManager(ConfigurationManager *configManager);
    void set_dayPartManager(DayPartManager *dayPartManager);
    void set_menuManager(MenuManager *menuManager);
    void set_translator(Translator *translator);

    QJsonArray dayPartsInfoToJsonArray();
    QJsonArray productsInfoToJsonArray();
    QJsonArray productGroupsInfoToJsonArray();

    void writeDbusMessage(QString path, QString interface, QString member, const QString &data);

public slots:
    bool get_systemBackupActive() const { return m_systemBackupActive; }
    void set_systemBackupActive(bool value);
    int get_systemBackupProgress() const { return m_systemBackupProgress; }
    void set_systemBackupProgress(int value);
    bool get_forcedPackageActive() const { return m_forcedPackageActive; }
    void set_forcedPackageActive(bool value);

    // Cabinet events.
    void sendNetworkSettings();
    void sendPowerOn();
    void sendPreheatStarted(QString ts);
    void sendPreheatCompleted(QString ts, int bin, int heatTime);
    void sendDaypartChanged(QString timeStamp, int zoneIndex, int newDaypart, int prevDaypart);
    void sendLanguageChanged(int languageId);
    void sendPasscodeChanged(QString newPasscode);
    void sendPasscodeEntered(QString screen, int userLevel, bool authenticated);
    void sendBinMismatchAlert(QString timeStamp, QString productType, QString panID, int binIndex, QString binProductType);
    void sendBinMismatchClear(QString timeStamp, QString productType, QString panID, int binIndex, QString binProductType);
    void sendError(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void sendErrorClear(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void sendRestaurantNumberUpdated(QString restaurantNumber, QString oldValue);
    void sendMenuUpdated(QString timeStamp, int method, bool result);
    void sendSystemUpdated(QString timeStamp, bool result);
    void sendFirmwareUpdated(QString timeStamp, QString newVersion, QString prevVersion, int method, bool result);
    void sendPerformanceDataInterval(int value);
    void sendPerformanceData();

    // Holding events.
    void sendHoldingList(QString timeStamp);
    void sendHoldStart(QString timeStamp, QString productType, QString panID, int zone, QString method);
    void sendPanRemoved(qlonglong timeStamp, int whichBin, qulonglong panID);
    void sendPanReturned(qlonglong timeStamp, int whichBin, qulonglong panID);
    void sendTransfer(qlonglong timeStamp, int whichBin, qulonglong panID);
    void sendHoldStop(QString timeStamp, QString productType, QString panID, int zone, QString method, int timeRemaining);
    void sendHoldExpired(QString timeStamp, QString productType, QString panID, int bin);
    void sendCommandError(QString command, qlonglong cmdTimeStamp, QString batchId, QString description);

    // Agent commands.
    void handleReceivedIoTInfo(QString iotJsonInfo);
    void handleUnkownIoTCommand(QJsonObject iotJsonObj);
    void handleResetHoldCycleCommand(QJsonObject iotJsonObj);
    void handleSdkErrorReceivedCommand(QJsonObject iotJsonObj);
    void handleNetworkSettingsCommand(QJsonObject iotJsonObj);
    void handleHoldingListCommand(QJsonObject iotJsonObj);
    void handleMenuUpdateCommand(QJsonObject iotJsonObj);

    // Package states reported by the agent.
    void packageCheckResult(bool packageName, QString packageState);
    void forcedPackageChecked(QString packageName, bool packageState);
    void newPackageAvailable(QString packageName, QString packageState);
    void packageUpdateState(QString packageName, QString packageState);

signals:
    void systemBackupActiveChanged(bool value);
    void systemBackupProgressChanged(int value);
    void forcedPackageActiveChanged(bool value);
    void sendIoTAgentInfo(QString info);
    void iotSdkErrorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    // A menu package was handled: unpacked into "menu/" or refused (`why`).
    void menuPackageDone(QString zipName, bool unpacked, QString why);

private:
    enum Need { NeedCabinet = 1, NeedConfig = 2, NeedDayParts = 4, NeedMenu = 8, NeedTranslator = 16,
                NeedAll = 31 };
    // False (and one log line per operation) while a manager in `need` is unset.
    bool managersSet(const char *operation, int need = NeedAll);

    // Document helpers.
    void send(const QJsonObject &doc);
    void addIdentity(QJsonObject &doc, bool withLocation = true) const;
    QString menuStem() const;
    static QString cutSendTime();
    static QString nearestSendTime();
    static QString cut(const QString &text, int n) { return text.left(n); }
    static QString hexUid(quint64 uid) { return QString::number(uid, 16); }
    static quint64 parseHexUid(const QString &text);
    static qint64 roundedSecs(qint64 ms) { return (ms + 500) / 1000; }

    // Cabinet manager, by name.
    int cabinetInt(const char *property) const;
    bool cabinetBool(const char *property) const;
    int cabinetIntOfBin(const char *slot, int bin) const;
    trayInfo trayRecord(int bin) const;
    NFCmanager *nfc() const;
    int reportedBin(int bin, bool panSizeTest) const;

    // Language ids the name objects list.
    QList<int> offeredLanguages() const;
    QJsonObject productNames(int productId) const;

    void errorDocument(const QString &timeStamp, const QString &errorCode, const QString &errorDesc,
                       const QString &value, int status);
    void mismatchDocument(const char *event, const QString &timeStamp, int binIndex, const QString &binProductType);
    enum PanEvent { HoldStart, HoldStop, HoldExpired, PanRemoved, PanReturned, Transfer };
    void panDocument(PanEvent kind, const QString &timeStamp, const QString &productType, quint64 uid,
                     const QString &panIdText, int bin);

    void unpackMenuPackage();

    QPointer<QObject> m_cabinetManager;
    QPointer<MenuManager> m_menuManager;
    QPointer<ConfigurationManager> m_configManager;
    QPointer<DayPartManager> m_dayPartManager;
    QPointer<Translator> m_translator;
    bool m_systemBackupActive = false;
    int m_systemBackupProgress = 0;
    bool m_forcedPackageActive = false;

    QStringList m_loggedUnset; // operations that already logged missing managers
    bool m_menuPackageBusy = false;
};
