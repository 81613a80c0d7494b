#pragma once
#include "krtboard.h"
#include "trayinfo.h"

#include <QDBusConnection>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class KrtFileSaver;
class QFileSystemWatcher;
class KrtVeskSource;
class NfcTagItem2;

// The cloud event bridge: cabinet events in, cloud event documents out as
// `sendVeskInfo` (published by the D-Bus adaptor as `veskEvent`); cloud
// commands arrive through `handleReceivedVeskInfo`.
class KrtVesk : public QObject
{
    Q_OBJECT
public:
    explicit KrtVesk(QObject *parent = nullptr);
    ~KrtVesk() override;

    // Platform settings key naming the cloud agent's bus connection, the only
    // sender whose `veskCmd` is delivered.
    static constexpr const char *CloudBridgeBusNameKey = "dbus/cloudBridgeBusName";
    static constexpr const char *DefaultCloudBridgeBusName = "com.ostravel.DBus.KrtVesk";
    static QString cloudBridgeBusName();

    // Subscribes to `veskCmd` on the application's path and interface, from
    // the configured cloud agent only (the bus filters on the owner of that name).
    bool subscribeCloudCommands(QDBusConnection bus);

    // Where the documents take their values from; not owned.
    void setSource(KrtVeskSource *source) { m_source = source; }
    void adoptSource(std::unique_ptr<KrtVeskSource> source);

    // The UI software part number that documents report.
    static constexpr const char *UiPartNumber = KrtBoard::UiPartNumber;
    // Longest command document taken, in characters.
    static constexpr int MaxCommandChars = 1024 * 1024;
    // Commands from the bus wait in a list and are handled a few per pass of
    // the event loop, so a burst never holds the loop for long.
    static constexpr int CommandsPerPass = 16;
    static constexpr int MaxWaitingCommands = 4096;
    // One sdkError raise per error-table code within this time.
    static constexpr qint64 SdkErrorHoldOffMs = 60000;
    // Identity rules: serial numbers 1-32 of [A-Za-z0-9-]; other texts without control characters.
    static bool serialNumberAccepted(const QString &serial);
    static bool plainTextAccepted(const QString &text, int maxChars);
    // The error-table group and index of a cloud SDK error code.
    static void sdkErrorIndex(int errorCode, int *group, int *index);

    // Held-back documents kept until "powerOn" at most; the oldest go first.
    static constexpr int MaxPendingEvents = 256;
    // The one bound for the performance-data period, in seconds, at every entry.
    static constexpr int MaxPerformancePeriodSecs = 86400;

    // Indented JSON, members sorted, final line break.
    static QString serialise(const QJsonObject &doc);
    // "Breakfast.KRT" -> "Breakfast"; names without ".krt"/".json" unchanged.
    static QString menuName(const QString &importedMenu);

    // Asked before a document goes out: true when a save of the holding state
    // is under way, and `release` is called once it is on the storage, so the
    // cloud never hears of a hold change a power cut could still undo.
    using SaveGate = std::function<bool(std::function<void()> release)>;
    void setSaveGate(SaveGate gate) { m_saveGate = std::move(gate); }

    bool powerOnSent() const { return m_powerOnSent; }
    const QStringList &pendingEvents() const { return m_pendingEvents; }

    // Notes the sum of an announced update file in its info file as soon as
    // the file is in its update folder (now, and whenever the folder changes),
    // before an import can consume it. Started with the source.
    void watchUpdateArrivals();

public slots:
    void checkModelSerialUpdates();
    void handleReceivedVeskInfo(QString veskJson);
    // The bus subscription's slot: queues the document for handleReceivedVeskInfo.
    void receiveVeskCmd(QString veskJson);

    void handle_event_powerOn();
    void handle_event_holdStart(QString timeStamp, QString productType, QString panID, int zone, QString method);
    void handle_event_holdStop(QString timeStamp, QString productType, QString panID, int zone, QString method,
                               int timeRemaining);
    void handle_event_holdExpired(QString timeStamp, QString productType, QString panID, int zone);
    void handle_event_passcodeChange(QString value);
    void handle_event_passcodeEntered(QString screen, int userLevel, bool authenticated);
    void handle_event_programModeExit(QString screen, int userLevel);
    void handle_event_binMisMatchAlert(QString timeStamp, QString productType, QString panID, int bin,
                                       QString binProductType);
    void handle_event_binMisMatchClear(QString timeStamp, QString productType, QString panID, int bin,
                                       QString binProductType);
    void handle_event_holdingListChange(QString list);
    void handle_event_restaurantNumberUpdated(QString restaurantNumber, QString oldValue);
    void handle_event_panRemoved(qint64 timeStamp, int bin, quint64 panId, int remaining);
    void handle_event_panReturned(qint64 timeStamp, int bin, quint64 panId, int remaining);
    void handle_event_transfer(qint64 timeStamp, int bin, quint64 panId, int remaining);
    void handle_event_daypartChange(QString timeStamp, int zone, int prevDayPart, int newDayPart);
    void handle_event_languageChange(int language);
    void handle_event_zonePreheatStart(QString timeStamp, int binIndex);
    void handle_event_preheatStart(QString timeStamp);
    void handle_event_preheatComplete(QString timeStamp, int binIndex, int heatTime);
    void handle_event_menuUpdated(QString timeStamp, int method, bool result);
    void handle_event_firmwareUpdated(QString timeStamp, QString newVersion, QString prevVersion, int method,
                                      bool result);
    void handle_event_performanceDataInterval(int seconds);
    void handle_event_performanceData();
    void handle_event_error(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void handle_event_iotSettings(QString iotType);
    void handle_event_ecoModeSettings();

    // The cycle id of a hold without tag record: "0-" and its start in epoch seconds.
    QString getEventUuidNoNfcTag(trayInfo ti) const;

    // Hold-cycle commands (cloud/krtveskholdcycle.cpp).
    void handle_event_resetHoldCycle(QJsonObject veskObject);
    bool handle_event_resetZorHoldCycle(QString eventUuid, bool startNewCycle);
    void handle_event_holdingListReceived(QJsonObject veskObject);
    // The error answer of the hold-cycle commands (cloud/krtveskcommands.cpp).
    void handle_event_commandError(QString command, qlonglong cmdTimeStamp, QString batchId, QString description);

    // Service commands (cloud/krtveskcommands.cpp).
    void handle_event_sdkErrorReceived(QJsonObject veskObject);
    void handle_event_wifiSettingsReceived(QJsonObject veskObject);
    void handle_event_pingResponse(QJsonObject veskObject);
    // Pending identity files, applied at the next start (cloud/krtveskcommands.cpp).
    void writeTempSerialNumber(QString serialNumberValue);
    void writeTempModelNumber(QString modelNumberValue);

    // Software-update reporting (cloud/krtveskupdates.cpp).
    void handle_event_firmwareUpdateInfo(QJsonObject veskObject);
    void handle_event_menuUpdateInfo(QJsonObject veskObject);
    void checkMenuUpdateDone();

    QJsonArray getHoldingLayout();
    QJsonArray getProducts();
    QJsonArray getGroups();

signals:
    void sendVeskInfo(QString veskJson);
    void veskSdkErrorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    // A well-formed command document that reached the bridge.
    void cloudCommandReceived(QString event);
    void sendEcoModeSettings();

private:
    bool isVesk() const;
    // "event", "modelNumber", "serialNumber" and "location".
    QJsonObject identity(const char *event) const;
    // Vesk "settingChange"; DRSAWS identity with "timestamp" and "cabinetUuid".
    QJsonObject settingChange(const char *setting, qint64 timeStamp, int zoneNumber, const QString &value,
                              const QString &prev) const;
    QJsonObject drsawsEvent(const char *event, const QString &timeStamp) const;
    // Command handling (cloud/krtveskcommands.cpp).
    void handleCommandEvent(const QJsonObject &veskObject);
    void handlePerformanceDataIntervalCmd(const QJsonObject &veskObject);
    void handleLocationUpdate(const QJsonObject &veskObject);
    void handleConnectionStatus(const QJsonObject &veskObject);
    void handleIotSwVersion(const QJsonObject &veskObject);
    void writePendingIdentity(const char *file, const char *key, const QString &value);
    void handleWaitingCommands();
    void sendAfterSave(const QString &text);
    void releaseHeldForSave();
    // Update reporting (cloud/krtveskupdates.cpp).
    void noteUpdateArrivals();
    void writeUpdateInfo(const QJsonObject &veskObject, const char *folder, const char *file);
    void sendUpdateStatus(const QHash<QString, QString> &values, const char *updateType, const QString &status,
                          const QString &detail, bool numericTime);
    QJsonObject zoneElement(int bin, qint64 now) const;
    void addTrayElements(QJsonObject &heater, QJsonObject &timer, int bin, qint64 now) const;
    qint64 holdSecondsRemaining(const trayInfo &ti, int state, qint64 now) const;
    // Serialises and emits, or holds the text back while "powerOn" is not out.
    void send(const QJsonObject &doc, bool heldBack = false);
    void addNames(QJsonObject &element, const char *engKey, const char *spaKey, const char *objectKey,
                  const std::function<QString(int)> &nameOf) const;

    // Holding cycle, mismatches and pans (cloud/krtveskholding.cpp).
    enum PanEvent { PanRemoved, PanReturned, PanTransfer };
    // A double-size pan counts on the even bin of its pair while tags are in use.
    int holdingBin(int bin) const;
    QJsonObject holdHeader(const char *event, const QString &timeStamp, const QString &panId, int bin,
                           const QString &productType) const;
    QJsonObject holdRecordObject(const NfcTagItem2 &rec) const;
    void binMismatch(bool set, const QString &timeStamp, int binIndex);
    void panEvent(PanEvent event, qint64 timeStamp, int whichBin, quint64 panID, int timeRemaining);
    // Hold-cycle commands (cloud/krtveskholdcycle.cpp).
    // Ends the record's hold (its bin's timer, or the tag), logged with the cloud as sender.
    void stopHoldRecord(NfcTagItem2 *rec, bool restart, const QString &command);
    // Logs the refusal and answers it with "commandError".
    void commandRefused(const QString &command, qlonglong cmdTimeStamp, const QString &batchId,
                        const QString &description);

    KrtVeskSource *m_source = nullptr;
    QFileSystemWatcher *m_updateWatcher = nullptr;
    // The pending identity files: one write in flight each, the newest value wins.
    KrtFileSaver *m_pendingSaver = nullptr;
    std::unique_ptr<KrtVeskSource> m_ownedSource;
    bool m_powerOnSent = false;
    QStringList m_pendingEvents;
    QStringList m_waitingCommands;
    SaveGate m_saveGate;
    QStringList m_heldForSave;
    bool m_commandPassQueued = false;
    // Monotonic time of the last sdkError raise per error-table code.
    QHash<int, qint64> m_sdkErrorRaised;
};
