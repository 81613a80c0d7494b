#pragma once
#include "krtboard.h"
#include "cabinetwiring.h"
#include "canlinkrules.h"
#include "fileid.h"
#include "krtproperty.h"
#include "nfcmanager.h"
#include "trayinfo.h"

#include <QByteArray>
#include <functional>
#include <QDBusContext>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QHostAddress>
#include <QVariant>

// Holding coordination (cabinetholding.cpp).
class BinTimerRouter;
class HoldingLogger;
class HoldingNetLink;
class HoldingRecords;
class HoldingRestoreChoice;
class ProductTransfer;
class UseFirst;

class CanThread;
class CanbusManager;
class CartevaProxy;
class ConfigurationManager;
class DayPartManager;
class EolTesting;
class HaccpController;
class KRTnetwork;
class KrtDbusAdapter;
class KrtErrorControllerT;
class KrtIotAgentAdapter;
class KrtTimer;
class KrtVesk;
class LanguageModel;
class MasterIOSimuilator;
class MasterIoManager;
class MasterSync;
class MenuManager;
class NFCmanager;
class NfcReaderSimulator;
class PlatformInfo;
class QModbusMaster;
class QQmlApplicationEngine;
class ShellPreload;
class QQuickView;
class QTimer;
class QUdpSocket;
class QHostInfo;
class SoundManager;
class SystemNetworkManager;
class TempProbeStateManager;
class Translator;
class TrayBarSc;
class UsbDrive;
class KrtFileSaver;
class VirtualKeyInput;
class WifiMonitor;
class NetworkUpdater;
class ZoneManager;
struct HoldingConfig;
struct MasterIoCabinet;

// Cabinet configuration properties, X(type, name, start value): getter get_<name>,
// setter set_<name> (stores and emits only on a change), signal <name>Changed(value).
// The electrical and link values (linkedUseFirst, maxCurrent, the offsets and
// resistances) start at false/0, the personality's own "not given" values.
#define KRT_CABINET_PROPERTIES(X)                                                                  \
    X(bool, iAmMaster, false)                                                                      \
    X(int, uiRole, 0)                                                                              \
    X(bool, mirrorDisplay, false)                                                                  \
    X(bool, orientationPortrait, false)                                                            \
    X(bool, singleColumnUnit, false)                                                               \
    X(bool, verticalFlip, false)                                                                   \
    X(int, cabinetConfiguration, 10)                                                               \
    X(bool, hasMirrorDisplay, false)                                                               \
    X(bool, hasSecondaryDisplay, false)                                                            \
    X(int, numberOfZones, 5)                                                                       \
    X(int, zonesPerRow, 1)                                                                         \
    X(int, traysPerZone, 2)                                                                        \
    X(int, traysPerCabinet, 10)                                                                    \
    X(int, numOfTempProbes, 0)                                                                     \
    X(int, tempHandling, 0)                                                                        \
    X(int, tempLayout, 0)                                                                          \
    X(bool, isIndividualDpSelectable, true)                                                        \
    X(bool, hasFan, false)                                                                         \
    X(int, temperatureUnit, 0)                                                                     \
    X(bool, discardFlash, false)                                                                   \
    X(int, discardText, 0)                                                                         \
    X(bool, shelfNumbersEnable, true)                                                              \
    X(int, shelfNumberingOrder, 0)                                                                 \
    X(int, startingShelfNumber, 0)                                                                 \
    X(bool, haccpEnabled, false)                                                                   \
    X(bool, touchBasedTransfer, false)                                                             \
    X(bool, productIdDisplayEnable, false)                                                         \
    X(bool, advancedZoneOptionsEnable, false)                                                      \
    X(bool, viewZoneTemperatureEnable, false)                                                      \
    X(bool, cleaningModeEnable, false)                                                             \
    X(int, orientationId, 0)                                                                       \
    X(int, numberOfRows, 5)                                                                        \
    X(bool, nfcEnabled, true)                                                                      \
    X(int, zoneViewType, 0)                                                                        \
    X(bool, perBinTemps, false)                                                                    \
    X(bool, powerSourceChoice, false)                                                              \
    X(bool, uiDebug, false)                                                                        \
    X(int, zones2handle, 0)                                                                        \
    X(int, zones2handleStart, 0)                                                                   \
    X(bool, tempRangeErrorDisable, false)                                                          \
    X(bool, pressGoBannerEnable, false)                                                            \
    X(int, pressGoDockPosition, 0)                                                                 \
    X(bool, linkedUseFirst, false)                                                                 \
    X(int, maxCurrent, 0)                                                                          \
    X(int, controlBoardType, 0)                                                                    \
    X(int, numIOBoards, 1)                                                                         \
    X(int, topTempOffset, 0)                                                                       \
    X(int, topHeaterResistance, 0)                                                                 \
    X(int, bottomTempOffset, 0)                                                                    \
    X(int, bottomHeaterResistance, 0)                                                              \
    X(int, singleBinZone, 0)                                                                       \
    X(int, zoneNumberingOrder, 0)                                                                  \
    X(bool, timerDecrementEnable, false)                                                           \
    X(bool, preferencesPageLock, false)                                                            \
    X(int, customerId, 1)                                                                          \
    X(int, powerSource, 240)                                                                       \
    X(bool, restoreHoldingFlag, false)                                                             \
    X(bool, slaveUiFound, false)                                                                   \
    X(bool, slaveReadyForMaster, false)                                                            \
    X(bool, holdRestoreReady, false)                                                               \
    X(bool, activelyHolding, false)                                                                \
    X(int, pluggedInMinutes, 0)

// Properties whose change signal carries no value.
#define KRT_CABINET_SILENT_PROPERTIES(X)                                                           \
    X(bool, screenCleanModeEnable, false)                                                          \
    X(bool, timerColorEnable, false)

#define KRT_CM_PROPERTY(T, N, D) Q_PROPERTY(T N READ get_##N WRITE set_##N NOTIFY N##Changed)
#define KRT_CM_ACCESSORS(T, N, D)                                                                  \
    T get_##N() const { return m_##N; }                                                            \
    KRT_CHANGE_SETTER(T, N)
#define KRT_CM_SILENT_ACCESSORS(T, N, D)                                                           \
    T get_##N() const { return m_##N; }                                                            \
    void set_##N(T v)                                                                              \
    {                                                                                              \
        if (m_##N == v)                                                                            \
            return;                                                                                \
        m_##N = v;                                                                                 \
        emit N##Changed();                                                                         \
    }
#define KRT_CM_SIGNAL(T, N, D) void N##Changed(T value);
#define KRT_CM_SILENT_SIGNAL(T, N, D) void N##Changed();
#define KRT_CM_MEMBER(T, N, D) T m_##N = D;

// The application object: the cabinet configuration (properties, presets of
// the ID connector, the personality file, the map lists) and the composition
// root that creates, wires and publishes every manager of the program.
// The registered bus object: its bus context names the caller of a method.
class CabinetManager : public QObject, public QDBusContext
{
    Q_OBJECT
    friend class CabinetEol; // the factory test's view of the cabinet
    KRT_CABINET_PROPERTIES(KRT_CM_PROPERTY)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_PROPERTY)
    Q_PROPERTY(QList<QObject *> zonesModelList READ get_zonesModelList NOTIFY zonesModelListChanged)
    Q_PROPERTY(QList<QObject *> traysModelList READ get_traysModelList NOTIFY traysModelListChanged)
    // The screens where the older board behaves otherwise ask this.
    Q_PROPERTY(bool olderBoard READ get_olderBoard CONSTANT)

public:
    static constexpr bool get_olderBoard() { return KRT_BOARD_OLDER; }
    enum UiId_enum {
        UIID_5x4_PRIMARY = 1,
        UIID_5x4_SECOND = 2,
        UIID_5x2_PRIMARY = 32,
        UIID_4x2_PRIMARY = 33,
        UIID_4x2_MIRROR = 34,
        UIID_5x4QEB_PRIMARY = 36,
        UIID_5x4QEB_MIRROR = 40,
        UIID_2x4_PRIMARY = 9,
        UIID_2x4_MIRROR = 10,
        UIID_2x2_PRIMARY = 17,
        UIID_2x2_MIRROR = 18,
        UIID_3x2_PRIMARY = 20,
        UIID_3x2_MIRROR = 24,
        UIID_FILE_ID = 25,
        UIID_BAD_ID = -1
    };
    Q_ENUM(UiId_enum)

    enum SystemConfigurationsTag {
        SYSTEM_CONFIG_22 = 0,
        SYSTEM_CONFIG_23 = 1,
        SYSTEM_CONFIG_24 = 2,
        SYSTEM_CONFIG_34 = 3,
        SYSTEM_CONFIG_44 = 4,
        SYSTEM_CONFIG_52 = 5,
        SYSTEM_CONFIG_54 = 6,
        SYSTEM_CONFIG_42 = 7,
        SYSTEM_CONFIG_KRT_22 = 8,
        SYSTEM_CONFIG_KRT_24 = 9,
        SYSTEM_CONFIG_LINEAR20 = 10,
        SYSTEM_CONFIG_MAX = 11,
        SYSTEM_CONFIG_INVALID = 255
    };
    Q_ENUM(SystemConfigurationsTag)

    enum ZoneViewTypesTag {
        ZONE_VIEW_TYPE_NORMAL = 0,
        ZONE_VIEW_TYPE_VSTACK = 1,
        ZONE_VIEW_TYPE_TABBED = 2,
        ZONE_VIEW_TYPE_MAX = 3
    };
    Q_ENUM(ZoneViewTypesTag)

    enum ZoneViewQuadrantsTag {
        ZONE_VIEW_QUADRANT_UPLEFT = 0,
        ZONE_VIEW_QUADRANT_UPRIGHT = 1,
        ZONE_VIEW_QUADRANT_LOWLEFT = 2,
        ZONE_VIEW_QUADRANT_LOWRIGHT = 3,
        ZONE_VIEW_QUADRANT_MAX = 4
    };
    Q_ENUM(ZoneViewQuadrantsTag)

    enum PgDockPositionTag {
        PG_DOCK_POSITION_LEFT = 0,
        PG_DOCK_POSITION_BOTTOM = 1,
        PG_DOCK_POSITION_TOP = 2,
        PG_DOCK_POSITION_RIGHT = 3
    };
    Q_ENUM(PgDockPositionTag)

    enum ZoneHeatOffTempTag { ZONE_CLEANING_MODE_TEMP = 125, ZONE_ECO_MODE_TEMP = 125, ZONE_OFF_MODE_TEMP = 0 };
    Q_ENUM(ZoneHeatOffTempTag)

    enum ZoneEcoTempModeTag { ECO_TEMP_MODE_OFF = 0, ECO_TEMP_MODE_USER = 1 };
    Q_ENUM(ZoneEcoTempModeTag)
    enum ZoneEcoEnableModeTag { ECO_ENABLE_MODE_OFF = 0, ECO_ENABLE_MODE_AUTO = 1 };
    Q_ENUM(ZoneEcoEnableModeTag)
    enum ZoneCleanEnableModeTag { CLEAN_ENABLE_MODE_OFF = 0, CLEAN_ENABLE_MODE_AUTO = 1 };
    Q_ENUM(ZoneCleanEnableModeTag)

    static constexpr int kMaxTrays = FileID::kMaxTrays;
    static constexpr int kMaxZones = FileID::kMaxZones;
    static constexpr int kPersonalityVersionLimit = FileID::kMaxAcceptedVersion;

    static constexpr int kInactivityMs = 300000;
    static constexpr const char *kApplicationVersion = KrtBoard::UiPartNumber;
    static constexpr const char *kMainQml = "qrc:///qml/main.qml";

    // Configuration only (no managers): what the configuration tests use.
    explicit CabinetManager(int simulationMask = 0, int idConnectorValue = 0, QObject *parent = nullptr);
    // The whole program: configuration, every manager, wiring, D-Bus, QML.
    CabinetManager(int simulationMask, int idConnectorValue, const QStringList &arguments,
                   QObject *parent = nullptr);
    ~CabinetManager() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // What the construction left behind, for the tests and the bench.
    bool qmlLoaded() const { return m_qmlLoaded; }
    bool dbusRegistered() const { return m_dbusRegistered; }
    KrtSerialPort *openedPort() const { return m_openedPort; }
    QQmlApplicationEngine *engine() const;
    const QList<CabinetWiring::Result> &wiringResults() const { return m_wiring; }
    CabinetWiring::Facts wiringFacts() const;
    QStringList contextPropertyNames() const { return m_contextNames; }
    QStringList startedMachines() const { return m_startedMachines; }
    QList<ZoneManager *> zones() const { return m_zoneList; }
    QList<TrayBarSc *> trays() const { return m_trayList; }
    QList<TempProbeStateManager *> probes() const { return m_probeList; }
    const QList<trayInfo> &holdingRecords() const { return m_tiList; }
    QObject *wiringObject(const QString &key) const;
    KrtTimer *inactivityTimer() const { return m_userInteractionTimer; }
    // Products and day-part layouts for the trays, from the menu and the day parts.
    void refreshHoldingMenu();

    // The cabinet set-up: the first "*.hcc" of "/root/" by name when it is
    // accepted, else the preset of the ID-connector value; then the NFC map,
    // the options of `arguments` (index 1 on) and the derived counts. Runs once.
    void configureCabinet(int idConnectorValue, const QStringList &arguments);

    FileID *fileId() const { return m_fileId; }
    bool syncNeeded() const { return m_syncNeeded; }
    int traysOnThisUI() const { return m_traysOnThisUI; }
    double uiScalingX() const { return m_uiScalingX; }
    double uiScalingY() const { return m_uiScalingY; }
    // Entries of productLocationMap that hold a position (0 when it is null).
    int productLocationMapSize() const { return m_productLocationMapSize; }

    Q_INVOKABLE bool uiidIsValid() const;
    Q_INVOKABLE int convertToCelsius(int valueF) const;
    Q_INVOKABLE int convertToFahrenheit(int valueC) const;
    // The NFC readers the personality polls (0 without NFC).
    Q_INVOKABLE int nfcReaderCount() const;
    // What the I/O-board manager needs of the set-up (cabinetio.cpp).
    MasterIoCabinet masterIoCabinet() const;

    // Map lists between the numberings (filled once by configureCabinet).
    QList<int> mio2uitMap;
    QList<int> ui2mioZoneMap;
    QList<int> zoneMap;
    QList<int> nfcMap;
    QList<int> binTestTemps;
    QList<ioBoardToZone_struct> ioBoardToZoneMap;
    const int *productLocationMap = nullptr;

    static const int productLocationMap5x4[20];
    static const int productLocationMap5x4Qeb[20];
    static const int productLocationMap5x2[10];
    static const int productLocationMap4x2[8];
    static const int productLocationMap2x4[8];
    static const int productLocationMap2x2[8];
    static const int productLocationMap3x2[6];

public slots:
    KRT_CABINET_PROPERTIES(KRT_CM_ACCESSORS)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_SILENT_ACCESSORS)

    void set_holdRestoreReadyTrue() { set_holdRestoreReady(true); }
    QString get_idErrorMsg() const { return m_idErrorMsg; }
    bool get_isConfigured() const { return m_isConfigured; }
    int get_numberOfTraysOnThisUI() const;
    FileID::NfcPollInfo *get_nfcPollingInfo() { return m_fileId->get_nfcPollingInfo(); }
    // NFC simulator: places a simulated tag (product id, tray id; 0, 0 empties
    // the bin) on the simulated reader boards "nfcSim1" and "nfcSim2".
    void setBinToTray(int binNum, int pid, int tid);
    static quint64 simulatedTagUid(int pid, int tid);

    QList<QObject *> get_zonesModelList() const;
    QList<QObject *> get_traysModelList() const;

    void userInteractionTimerTO();
    void cleanBeforeExit();
    void serialPortSlaveUiReadReceivedData();

    // Holding coordination.
    void writeTrayBarHoldingInfo();
    void readTrayBarHoldingInfo();
    void updateTrayBarHoldingInfo(trayInfo ti);
    void sendTrayBarHoldingInfo(trayInfo ti);
    void updateUseMap2();
    void broadCastHodlingInfo();
    void startBinTimer(quint8 bin, qint32 remainingSecs, quint64 tagId);
    void stopBinTimer(quint8 bin);
    // A hold ended by a message from outside: logged with its sender, shown on the tray.
    void noteStoppedFromOutside(int bin, QString sender);
    void registerTagAtTimerUsingBin(quint64 tagId, int bin);
    void sendDeregisterTag(quint64 tagId);
    void sendUserRequestsManualTimerStart(quint8 bin);
    void sendHoldTimePreSetToRemoteDisplay(int value);
    void updateTiListProdId(int productId);
    void updateTrayStates(int state);
    void emitHoldStoppedEvent(QString timeStamp, QString productType, QString panId, int zone, QString method,
                              int remaining);
    void writeNewDaypartRestoreInfo();
    void logHaccpTimerStartInfo(QString timeStamp, QString productType, QString panId, int zone, QString method);
    void logHaccpTimerStopInfo(QString timeStamp, QString productType, QString panId, int zone, QString method,
                               int remaining);
    void sendHaccpLogToRemoteDisplay(QString timeStamp, QString productType, QString panId, int zone,
                                     QString method);
    void sendHaccpLogToRemoteDisplay(QString timeStamp, QString productType, QString panId, int zone,
                                     QString method, int remaining);

    // Display and cabinet links.
    void processSinglePacket(QByteArray *msg);
    void processMpm(int id, QByteArray *data);
    void processFileMpm(int id);
    void processDayPartChange(int dayPart);
    void processSlaveUIDayPartRequest(int dayPart);
    void processIobStatusChange(int board, int status);
    void notifyZonesOfBrokenLinkStatus(bool broken);
    void notifyZonesOfBrokenCanLinkStatus(bool broken);
    void canRestoreActions();
    void refreshMirror();
    void sendRequestRollCallMsg();
    void sendResyncRequest();
    void sendMenuFilesUpdate();
    void sendFileViaCanbus(QString filePath, int fileId);
    void sendModbusBrokenLinkProperty(bool broken);
    void sendActivelyHoldingProperty(bool holding);
    void sendNtpOn(bool on);
    void sendRemainingTimesToRemoteDisplay();
    void sendDisableGroupSelection(int bin);
    void sendRequestAlarm(int alarm, bool on);
    void sendAmbientTempAlarm();
    void sendAmbientTempValue(int value);
    void stopAmbientTempAlarmSlot();
    void sendBinTargetTemp(int bin, int value);
    void sendBinActualFanSpeed(int bin, int value);
    void sendBinTargetFanSpeed(int bin, int value);
    void sendZoneDayPartInfo(int dayPart);
    void sendZoneDaypartChanged(int dayPart);
    void sendZoneEnterPreheatInfo();
    void sendZoneExitPreheatInfo();
    void sendZoneState(int state);
    void sendZoneCurrentDayPartToMirror(int dayPart);
    void sendDisabledFlagToRemoteDisplay(bool value);
    void sendTempStatusToRemoteDisplay(int value);
    void sendTempErrorToRemoteDisplay(bool value);
    void sendErrorFlagsToRemoteDisplay(uint value);
    void sendProductIdToRemoteDisplay(int value);
    void sendHoldingToRemoteDisplay(bool value);
    void sendHoldTimeToRemoteDisplay(int value);
    void sendUseBinToRemoteDisplay(bool value);
    void sendGroupIndexToRemoteDisplay(int value);
    void sendGroupIdToMirror(int value);
    void sendTrayStateToRemoteDisplay(int value);
    void sendHoldTempToRemoteDisplay(int value);
    void sendUpperTempToRemoteDisplay(int value);
    void sendLowerTempToRemoteDisplay(int value);
    void sendCloseCancelPanel();
    void sendActionTrayLoadProduct(int productId, bool load);
    void sendTargetFanSpeedRemoteDisplay(int value);
    void sendPanIdToRemoteDisplay(quint64 value);
    void sendMirrorClick();
    void sendMirrorCancelHolding();
    void sendMirrorSelectSubProduct(int index);
    // Roll call, link status, errors and test starts to the other display.
    void processRollCallRequest();
    void processSlaveReporting(int id);
    void sendZoneDisabledInfo(bool lost, uchar zone, uchar reason);
    void sendErrorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void sendErrorClearInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void sendClearAllErrorInfo();
    void sendScreenTestStart();
    void sendScreenTestStop();
    void sendRfIdTestStart();
    void sendSystemInfoTestStart();
    // Day part, settings, identity and menu files to the other display.
    void sendDayPartInfo(int dayPart);
    void sendLanguageSettingsData();
    void sendCurrentDateTimeDataChangeRequest(ushort year, uchar month, uchar day, uchar hour, uchar min, uchar sec);
    void sendNetworkConfiguration();
    void sendCvUpdate();
    void sendCvUpdateProducts();
    void sendCvUpdateDayparts();

    // Zone modes and day parts for the other display (cabinetzones.cpp).
    void sendZoneEcoModeToRemoteDisplay(int zone, bool on);
    void sendZoneOffModeToRemoteDisplay(int zone, bool on);
    void sendSuggestEcoModeToRemoteDisplay(int zone, bool on);
    void sendZoneDayPartRequest(int zone, int dayPart);

    // Clock, files, maintenance, network identity.
    void sysTimeUpdate();
    void requestSysTimeUpdate(bool on);
    void ntpServerTimeRequest();
    void screenShot();
    void autoScreenCleanScan();
    void cancelSuggetCleanMode();
    void performanceData();
    void setPerformanceDataInterval(int seconds);
    bool getSystemBackupInProgress() const { return false; } // this display runs no system backup
    int getSystemBackupPercentComplete() const { return 0; }
    void updateBroadcastAddr();
    void updateMacAddress(QString mac);
    void canIdConflictDetected(bool conflict);
    void recordErrorModbusBrokenLink(bool broken);
    void recordErrorTpOpen();
    void recordErrorTpShorted();
    ZoneManager *getZonePtr(quint8 zone) const;
    void reStateTraysHoldTemps();
    void processWifiState(int link, int level);

    // USB drive, screenshots and files for the other display (cabinetusb.cpp).
    // The mount check answers later through flashDriveMounted; the call only
    // returns what is known now.
    bool isFlashDriveMounted();
    bool get_flashDriveMounted() const { return m_flashDriveMounted; }
    void set_flashDriveMounted(bool value); // logs each change
    QString readFlashDrivePath() const;
    void exportMenuFiles();
    bool importMenuFiles();
    // Screenshots move to the drive; the kernel and IoT-agent logs are copied.
    void exportScreenShots();
    void exportKernelLog();
    void exportIotLog();

signals:
    KRT_CABINET_PROPERTIES(KRT_CM_SIGNAL)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_SILENT_SIGNAL)

    void zonesModelListChanged();
    void traysModelListChanged();
    void noUserInteraction();
    void powerOn();

    void restoreTrayInfoSignal(trayInfo ti);
    // A tray record from the other display, as stored here (the older board
    // announces them; nothing in the program listens).
    void appHoldingStartedSignal(trayInfo ti);
    void holdingUpdateSignal(trayInfo ti);
    void appHoldingStoppedSignal(trayInfo ti);
    void zoneRestoreDayPartSignal(int zone, int dayPart);
    void event_holdStarted(QString timeStamp, QString productType, QString panId, int zone, QString method);
    void event_holdStopped(QString timeStamp, QString productType, QString panId, int zone, QString method,
                           int remaining);
    void event_holdExpired(QString timeStamp, QString productType, QString panId, int zone);
    void notifyBinMismatchAlert(QString timeStamp, QString productType, QString panId, int bin,
                                QString binProductType);
    void notifyBinMismatchClear(QString timeStamp, QString productType, QString panId, int bin,
                                QString binProductType);
    void holdingListChanged(QString list);

    void masterUiWasFound();
    void slaveUiWasFound();
    void resyncSignal();
    void slaveUIRequestsDayPart(int dayPart);
    void ntpOnChanged(bool on);
    void timeZoneIndexChanged(int index);
    void dstEnabled(bool on);
    void timeFormatAMPM(bool on);
    void stopAmbientTempAlarm();
    void zoneDaypartChanged(QString timeStamp, int zone, int prevDayPart, int newDayPart);
    void zonePreheatEntered(QString timeStamp, int zone);
    void zonePreheatExited(QString timeStamp, int zone, int temperature);
    void cvUpdateReloadFiles();
    void systemInfoTestStart();
    void dateTimeUpdated();
    void ntpServerTimeRead();
    void userChangedDateTime(qint64 offsetMs);
    void dateTimeSetFailed(); // date refused the new clock; nothing moved
    void screenshotTaken();
    void screenshotsExported();
    void noScreenShotsToExport();
    // The end of a screenshot export, once the stick is synced: how many went
    // to the stick and how many stayed here (0 and 0: nothing to export).
    void screenShotsExportFinished(int moved, int kept);
    // What a log export of the files screen wrote: ok, and the files it copied.
    void kernelLogExportFinished(bool ok, int files);
    void iotLogExportFinished(bool ok, int files);
    // The USB screen shows what really happened, once the file thread is done.
    void menuFilesExportFinished(bool ok);
    void menuFilesImportFinished(bool ok);
    void flashDriveChecked(bool mounted);

private:
    bool scanPersonalityFile(int idConnectorValue);
    void applyPersonality();
    void applyPreset(int id);
    void deriveNfcMap(bool fromFile);
    void applyOptions(const QStringList &arguments);

    void buildSystem(const QStringList &arguments);
    // Display link (cabinetlinks.cpp): who may send what, and the handlers.
    CanLinkRules::Receiver linkReceiver() const;
    int linkNode() const;
    bool linkAccepts(bool multi, int id);
    bool processLinkSingle(const QByteArray &msg);
    QString linkSourceText(bool multi, int id) const; // who sent a message, for refusal lines
    bool processLinkMpm(int id, const QByteArray &data);
    void applyNetworkConfiguration(const QByteArray &data);
    void setZoneFlag(int zoneNumber, uint flag, bool on);
    void openRs485();
    // What only one board's start-up does (cabinetboard*.cpp).
    void setUpBoardErrorPolling();
    void publishBoardImportModel();
    void createNetworkUpdater(); // the older board's "numgr"; none on the new board
    bool simulationWithoutLine(const QString &device) const;
    int simulatorColumnX() const;
    void createZones(const HoldingConfig &config);
    void feedSimulatedHeaters();
    void connectZoneInputs(ZoneManager *zone);
    void wire(CabinetWiring::Group group);
    void publish(const QString &name, QObject *object);
    void publish(const QString &name, const QVariant &value);
    void startMachines(const QStringList &arguments);
    void placeSimulatedPans(const QStringList &arguments);
    void loadQml();
    // Runs `step` once the shell has shown its first frame (at once if it has,
    // or if there is no shell): the simulator windows wait for it.
    void afterFirstFrame(const std::function<void()> &step);
    void runAfterFirstFrame();
    void showNfcSimulatorView();
    void keepScreenActive();
    int binOfSender() const;

    KRT_CABINET_PROPERTIES(KRT_CM_MEMBER)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_MEMBER)

    FileID *m_fileId = nullptr;
    bool m_setUpDone = false;
    bool m_syncNeeded = false;
    QString m_idErrorMsg;
    bool m_isConfigured = true;
    int m_traysOnThisUI = 0;
    int m_simulationMask = 0;
    int m_idConnectorValue = 0;
    double m_uiScalingX = 1.0;
    double m_uiScalingY = 1.0;
    int m_ownProductLocationMap[kMaxTrays] = {};
    int m_productLocationMapSize = 0;

    // Holding records (index = bin) and the per-bin flags of up to kMaxTrays trays.
    QList<trayInfo> m_tiList;
    bool m_useFirstFlag[kMaxTrays] = {};
    bool m_mismatchAlert[kMaxTrays] = {};
    quint64 m_mismatchPanId[kMaxTrays] = {};
    QString m_mismatchIdText[kMaxTrays];

    QList<ZoneManager *> m_zoneList;
    QList<TrayBarSc *> m_trayList;
    QList<TempProbeStateManager *> m_probeList;

    QPointer<QQmlApplicationEngine> m_engine;
    ShellPreload *m_shellPreload = nullptr; // the shell compiling while the constructor goes on
    Translator *m_translator = nullptr;
    LanguageModel *m_languageModel = nullptr;
    QPointer<VirtualKeyInput> m_vki;
    CanThread *m_canThread = nullptr;
    CanbusManager *m_canbusManager = nullptr;
    SoundManager *m_soundManager = nullptr;
    KrtSerialPort *m_modbusPort = nullptr;
    KrtSerialPort *m_slaveUiPort = nullptr;
    KrtSerialPort *m_openedPort = nullptr;
    MasterIOSimuilator *m_mioSimulator = nullptr;
    NfcReaderSimulator *m_nfcSim1 = nullptr;
    NfcReaderSimulator *m_nfcSim2 = nullptr;
    QModbusMaster *m_modbusMaster = nullptr;
    KrtErrorControllerT *m_errorController = nullptr;
    HaccpController *m_haccpController = nullptr;
    ConfigurationManager *m_configManager = nullptr;
    QTimer *m_screenCleanScanTimer = nullptr;
    int m_screenCleanCountdown = -1;
    WifiMonitor *m_wifiMonitor = nullptr;
    SystemNetworkManager *m_networkManager = nullptr;
    MenuManager *m_menuManager = nullptr;
    DayPartManager *m_dayPartManager = nullptr;
    MasterSync *m_syncManager = nullptr;
    NFCmanager *m_nfcManager = nullptr;
    KRTnetwork *m_krtNetwork = nullptr;
    MasterIoManager *m_masterIoManager = nullptr;
    QUdpSocket *m_ntpSocket = nullptr;
    bool m_ntpRequestDue = false;
    int m_ntpRetries = 0;
    CartevaProxy *m_cartevaProxy = nullptr;
    UsbDrive *m_usbDrive = nullptr;
    KrtFileSaver *m_minutesSaver = nullptr;
    KrtTimer *m_performanceDataTimer = nullptr;
    PlatformInfo *m_platformInfo = nullptr;
    EolTesting *m_eolTesting = nullptr;
    NetworkUpdater *m_networkUpdater = nullptr;
    KrtDbusAdapter *m_dbusAdapter = nullptr;
    KrtVesk *m_vesk = nullptr;
    KrtIotAgentAdapter *m_iotAdapter = nullptr;
    QQuickView *m_nfcSimView = nullptr;

    KrtTimer *m_userInteractionTimer = nullptr;
    KrtTimer *m_linkRecoveryTimer = nullptr;
    KrtTimer *m_holdingBroadcastTimer = nullptr;
    KrtTimer *m_remainingTimesTimer = nullptr;
    KrtTimer *m_clockTimer = nullptr;

    QList<CabinetWiring::Result> m_wiring;
    QStringList m_contextNames;
    QStringList m_startedMachines;
    bool m_qmlLoaded = false;
    bool m_firstFrameShown = false;
    QList<std::function<void()>> m_afterFirstFrame;
    bool m_dbusRegistered = false;
    bool m_full = false;

    // ---- Holding coordination (cabinetholding.cpp) ----
public:
    HoldingRecords *holdingStore() const { return m_holdingRecords; }
    UseFirst *useFirst() const { return m_useFirst; }
    ProductTransfer *productTransfer() const { return m_productTransfer; }
    HoldingNetLink *holdingNetLink() const { return m_holdingNetLink; }
    BinTimerRouter *binTimerRouter() const { return m_binTimerRouter; }

public slots:
    // Transfer screen.
    void showProductTransferWindow(int binNumber, int groupIndex, int productId);
    int getTransferTimersCount() const;
    QVariant getTransferTimerValue(int index, int valueId) const;
    void doProductTransfer(int index);
    void productTransferConfirmed();
    bool handleTimerResetRequest(QByteArray requestMsg);
    void handleHaccpTimerNfcTransfer(int binNumber);
    void removeHaccpLogTimerStartInfo(int binNumber, int productId, qlonglong expectedTime);
    // Power-cut choice and resets.
    void cancelAllHolding();
    void sendCancelAllHolding();
    void restoreNewDaypartIfo();
    void sendRestorationDialogBlockEnable(bool on);
    void clearHoldingHistory();
    // The service screen's button: cancelAllHolding, clearHoldingHistory 500 ms
    // later, then allHoldingCanceled.
    void serviceCancelAllHolding();
    void sendRestoreTrayBarHoldingInfo(trayInfo ti);
    // Use-first between cabinets.
    bool processReceivedHoldingInfo(QByteArray datagram, QHostAddress ipAddress);
    void updateAllUseMap2();
    // Bins, trays and products.
    trayInfo getTrayInfo(int binIndex) const;
    int get_trayState(int binNum) const;
    qlonglong get_misMatchedPanId(int binIndex) const;
    void set_misMatchedPanId(int binIndex, qlonglong panId);
    bool nothingBeingHeld() const;
    qlonglong get_trayBarExpectedTime(int seconds) const;
    bool isBinOnThisUI(int bin) const;
    TrayBarSc *getTrayPtr(int bin) const;
    int getProductIDfromBinNumber(int bin) const;
    int getProductPanSizeFromBinNumber(int bin) const;
    int getProductHoldTime(int productId) const;
    bool doTheseBinsMatch(int bin1, int bin2) const;
    void setBinTimerExpired(quint8 bin);
    void setTagUidAtTrayTimer(quint8 bin, qulonglong uid);
    void indicateNfcTagDetected(quint8 bin, bool on);

signals:
    void showProductTransferList();
    void holdRestorationDialogBlockEnabled(bool on);
    void allHoldingCanceled(); // the service screen's cancel and clear are done

private:
    void buildHolding();
    void syncHoldingMirror();
    // Every message to the other display: single when multiId < 0; the
    // sender node is this display's unless given (the updater's 3, say).
    void queueCan(const QByteArray &data, int multiId = -1, int senderNode = 0);
    // Holding messages of the other display; true when the message was one of them.
    bool processHoldingSingle(const QByteArray &msg);
    bool processHoldingMpm(int id, const QByteArray &data);
    void announceLinkHolding(const QByteArray &data);

    HoldingRecords *m_holdingRecords = nullptr;
    HoldingRestoreChoice *m_holdRestoreChoice = nullptr;
    UseFirst *m_useFirst = nullptr;
    ProductTransfer *m_productTransfer = nullptr;
    HoldingNetLink *m_holdingNetLink = nullptr;
    BinTimerRouter *m_binTimerRouter = nullptr;
    HoldingLogger *m_holdingLogger = nullptr;

    // --- Clock, time server, powered minutes, performance data (cabinetclock.cpp).
    Q_PROPERTY(bool flashDriveMounted READ get_flashDriveMounted WRITE set_flashDriveMounted NOTIFY
                   flashDriveMountedChanged)
    Q_PROPERTY(QString ntpServerName READ get_ntpServerName WRITE set_ntpServerName NOTIFY ntpServerNameChanged)

public:
    // UDP port of the time server; tests use their own.
    void setNtpServerPort(quint16 port) { m_ntpServerPort = port; }

public slots:
    QString get_ntpServerName() const { return m_ntpServerName; }
    void set_ntpServerName(QString name);
    void loadNtpServerInfo();
    void lookedUpNtpHost(const QHostInfo &info);
    void ntpConnectSuccess();
    void ntpReadReceivedDatagrams();
    QDateTime adjustToLocalDateTime(QDateTime &dt) const;

signals:
    void flashDriveMountedChanged(bool value);
    void ntpServerNameChanged(QString name);
    void performanceDataSignal(QString timeStamp, int zone, int setPoint, int temperature, QString operatingMode);
    void wifiPerformanceData(QString timeStamp, int zone, int setPoint, int temperature, QString operatingMode);

private:
    void startNtpCycle();
    // Checks one reply; the UTC seconds since the epoch, or -1 when it is not ours.
    qint64 ntpReplySeconds(const QByteArray &reply) const;
    bool m_flashDriveMounted = false;
    QString m_ntpServerName;
    quint16 m_ntpServerPort = 123;
    bool m_ntpSocketWired = false;
    quint64 m_ntpTransmitStamp = 0; // our request's transmit time; 0: none awaited
    QHostAddress m_ntpAskedAddress;
    // The jobs remember the last period they handled, so a late, skipped or
    // doubled tick neither loses nor repeats one.
    qint64 m_lastTickSecs = -1; // wall clock, s
    qint64 m_lastTickMonoMs = 0;

    // --- Touch shell: clock, cleaning mode, screen events and the settings
    // messages the screens send (cabinetshell.cpp).
    Q_PROPERTY(QTime sysTime READ get_sysTime WRITE set_sysTime NOTIFY sysTimeChanged)

public slots:
    QTime get_sysTime() const { return m_sysTime; }
    void set_sysTime(QTime t);
    QString getSystemDateString() const;
    void setSysTimeFromString(QString time, QString tformat, QString date, QString dformat);
    void setSystemDateTime(QDateTime utc);
    void sendCurrentDateTimeData(bool ampm, bool dst, bool ntpOn, int zoneIndex);
    void sendTimeZoneChangeRequest(bool ntpOn, int zoneIndex);
    void startCleaningMode();
    void exitCleaningMode();
    bool isCoolingDownDone() const;
    int getCoolingDownTemp() const;
    void sendCleaningModeToRemoteDisplay(bool on);
    void sendConfigSettingsData();
    void sendDayPartRequest(int dayPart);
    void sendClearAmbientTempAlarm();
    // A display that is not the primary asks the primary to take these settings.
    void sendConfigSettingsChangeRequest(bool useFirst, bool advancedZoneOptions, bool groupDots, bool individualDp,
                                         int fontSize, bool demoMode, int soundLevel, int tempUnit,
                                         int cleanActiveMode, int cleanActiveTimout, bool timerColorStatus);
    void sendEcoModeConfigToRemoteDisplay();
    void sendFwInfoRequest();
    // Language number and used-languages mask to the other display.

signals:
    void sysTimeChanged(QTime theTime);
    void cleaningStarted();
    void cleaningStopped();
    void screenCleaningTimeOutChanged();
    void displayTestStart();
    void displayTestStop();
    void nfcTestStart();
    void configSettingsUpdated();
    void ecoModeSettingsUpdate();

private:
    // UTC offset of the local time: the zone's, plus an hour with daylight
    // saving. Every local time of this display comes from here.
    int localOffsetSecs() const;
    static bool isPlausibleClock(const QDateTime &utc);
    // Sets the clocks; done (may be empty) learns whether date took the value.
    void setClock(QDateTime utc, const std::function<void(bool)> &done);
    // Message 15's one builder; the second form takes a UTC time.
    void queueDateTimeMessage(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute, quint8 second,
                              bool ampm, bool dst);
    void queueDateTimeMessage(qint64 utcMs, bool ampm, bool dst);
    // Messages from the other display for the screens; false when not one of them.
    bool processShellSingle(const QByteArray &msg);
    void applyConfigSettings(const QByteArray &msg);
    void applyDateTime(const QByteArray &msg);
    QTime m_sysTime;
    int m_clockSetsRunning = 0;
    bool m_dateTimeMessageDue = false; // the date page's message waits for date
    bool m_dateTimeMessageAmPm = false;
    bool m_dateTimeMessageDst = false;

    // --- Tagged pans on the bins: tag lookups, mismatch alerts, hold events
    // and the tag messages of the other display (cabinettags.cpp).
public slots:
    qulonglong getTagUidAtBin(quint8 bin) const;
    bool getTrayAlertStatus(uchar bin) const;
    QString get_misMatchId(int binIndex) const;
    void showProductMismatch(quint8 bin, bool show, int reason);
    void soundNfcChime();
    void sendHoldStartedEventToDbus(quint8 bin, qulonglong panId, QString method);
    void sendHoldStoppedEventToDbus(quint8 bin, qulonglong panId, QString method, int remaining);
    void sendHoldExpiredEventToDbus(int bin, qulonglong panId);
    void sendShowReaderError();
    void sendShowProductMismatch(quint8 bin, bool show, int reason);
    void sendHoldStoppedEventToMaster(quint8 bin, qulonglong panId, QString method, int remaining);
    void sendHoldExpiredEventToMaster(quint8 bin, qulonglong panId);
    int getUiTrayHeight() const;

private:
    void fillTagDetection(MasterIoCabinet &c) const;
    NFCmanager::CabinetAccess nfcCabinetAccess();
    void processUserRequestsManualTimerStart(const QByteArray &msg);
    void processSendShowReaderError(const QByteArray &msg);
    void processShowProductMismatch(const QByteArray &msg);
    QString productNameOfBin(int bin) const;

    // --- Mirror display: object properties and actions (cabinetmirror.cpp);
    // received files, the program install, old backups and the CJK font
    // (cabinetfiles.cpp).
public slots:
    void processObjectPropertySetting(QByteArray *msg);
    void processObjectAction(QByteArray *msg);
    void processZoneDayPartInfo(QByteArray *msg);
    void processZoneDayPartRequest(QByteArray *msg);
    void install_applicationUpdate(QString newAppName);
    void sendNewAppInstallSucess(bool successFlag);
    void removeOldBackups();
    void checkNotoSansCjkFont();

private:
    // Mirror messages; false when not one of them.
    bool processMirrorSingle(const QByteArray &msg);
    bool processMirrorMpm(int id, const QByteArray &data);
    bool processFileLinkMpm(int id, const QByteArray &data);
    // Single 30 for the tray or zone `number` (-1: no sender, nothing sent).
    void queueMirrorProperty(int prop, int number, qint64 value);
    int binOfSendingTray() const;
    int numberOfSendingZone() const;
    // Runs `reload` once every received file taken so far is in place.
    void afterReceivedFiles(std::function<void()> reload);
    // Empty when a received file may replace the stored one of `name`; else why not.
    QString receivedFileProblem(const QString &name, const QByteArray &content) const;
    int m_receivedFilesPending = 0;
};
