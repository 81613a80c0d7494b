#pragma once
#include "ioboarderrors.h"
#include "qz7statemachine.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>
#include <functional>

class BinInfo;
class ConfigurationManager;
class CanbusManager;
class KrtTimer;
class MbHrInfo;
class MenuManager;
class NFCmanager;
class QModbusMaster;
class QModbusPollInfo;
class TempProbeStateManager;
class TrayBarSc;
class ZoneManager;

// What the board manager needs of the cabinet set-up; the application
// object fills it right after construction.
struct MasterIoCabinet
{
    bool iAmMaster = true;
    int traysPerZone = 2;
    int numberOfZones = 5;
    int cabinetConfiguration = 10;
    int tempHandling = 0;
    int numIOBoards = 1;
    bool hasFan = false;
    bool hasMirrorDisplay = false;
    bool hasSecondaryDisplay = false;
    int zoneNumberingOrder = 0;
    // "-simulation": the real-line polls go to the simulated boards as well;
    // the real-line mark holds only in demo mode on a real cabinet.
    bool allRequestsSimulated = false;
    QList<int> mio2uitMap;
    QList<int> ui2mioZoneMap;
    QList<int> zoneMap;
    QList<int> binTestTemps;
    // NFC: the tray of each reader slot (board 1 slots first), the plan's
    // readers and polls, and what the reader error asks of the cabinet.
    QList<int> nfcMap;
    struct NfcReader
    {
        int address = 0;
        QList<int> channels[2]; // per poll
    };
    QList<NfcReader> nfcReaders; // empty: no NFC
    int nfcPolls = 0;
    std::function<bool(int)> mismatchAlertOfBin;            // getTrayAlertStatus: product mismatch shown
    std::function<void(int, bool, int)> showProductMismatch; // (bin, on, reason)
    std::function<void()> sendShowReaderError;                // board 2's notice to the secondary display
    // Tray detection: the application object's holding operations.
    int customerId = 1;
    std::function<int(int)> productIdOfBin;                     // getProductIDfromBinNumber
    std::function<int(int)> panSizeOfBin;                       // getProductPanSizeFromBinNumber
    std::function<int(int)> trayStateOfBin;                     // get_trayState
    std::function<int(int)> productHoldTime;                    // getProductHoldTime (product id)
    std::function<bool(int, int)> binsMatch;                    // doTheseBinsMatch
    std::function<void(int, quint64)> setMisMatchedPanId;
    std::function<void()> soundNfcChime;
    std::function<void(int, int, quint64)> startBinTimer;       // (bin, remaining s, pan id)
    std::function<void(int)> stopBinTimer;
    std::function<void(int)> setBinTimerExpired;
    std::function<void(int)> handleHaccpTimerNfcTransfer;
    std::function<void(int, quint64, QString)> holdStarted;      // sendHoldStartedEventToDbus
    std::function<void(int, quint64, QString, int)> holdStopped; // sendHoldStoppedEventToDbus
    std::function<void(int, quint64)> holdExpired;               // sendHoldExpiredEventToDbus
    std::function<void(QString)> holdingListChanged;
};

// Polls the I/O board (slave 1) on the primary display: zone monitoring and
// operating mode, board status, set-points and fans, control temperature.
// Holds the 20 bin records every display shows.
class MasterIoManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int operatingMode READ get_operatingMode WRITE set_operatingMode NOTIFY operatingModeChanged)
    Q_PROPERTY(int orientationId READ get_orientationId WRITE set_orientationId NOTIFY orientationIdChanged)
    Q_PROPERTY(int iosyscfg READ get_iosyscfg WRITE set_iosyscfg NOTIFY iosyscfgChanged)
    // Bins 0 to 19, bin i at position i; the list itself never changes.
    Q_PROPERTY(QList<QObject *> binInfoList READ get_binInfoList NOTIFY binInfoListChanged)
    Q_PROPERTY(int iobGenStatus1 READ get_iobGenStatus1 WRITE set_iobGenStatus1 NOTIFY iobGenStatus1Changed)
    Q_PROPERTY(int iobGenStatus2 READ get_iobGenStatus2 WRITE set_iobGenStatus2 NOTIFY iobGenStatus2Changed)
    Q_PROPERTY(int iobGenStatus3 READ get_iobGenStatus3 WRITE set_iobGenStatus3 NOTIFY iobGenStatus3Changed)
    Q_PROPERTY(int iobGenStatus4 READ get_iobGenStatus4 WRITE set_iobGenStatus4 NOTIFY iobGenStatus4Changed)
    Q_PROPERTY(int iobGenStatus5 READ get_iobGenStatus5 WRITE set_iobGenStatus5 NOTIFY iobGenStatus5Changed)
    Q_PROPERTY(QList<QObject *> mbioRawInfoList READ get_mbioRawInfoList NOTIFY mbioRawInfoListChanged)
    Q_PROPERTY(bool pendingTTSF READ get_pendingTTSF WRITE set_pendingTTSF NOTIFY pendingTTSFChanged)
    Q_PROPERTY(int ambientTemperature READ get_ambientTemperature WRITE set_ambientTemperature NOTIFY
                   ambientTemperatureChanged)
    Q_PROPERTY(bool nfcAccsTestEnabled READ get_nfcAccsTestEnabled WRITE set_nfcAccsTestEnabled NOTIFY
                   nfcAccsTestEnabledChanged)
    // The zone monitor's last cycle got no good reply: what the bins show is
    // the board's last reading, not a live one (the link alarm waits for its
    // own count of failures).
    Q_PROPERTY(bool zoneReadingsStale READ get_zoneReadingsStale NOTIFY zoneReadingsStaleChanged)
public:
    // Tray detection: analyses skipped after program start, and the last
    // UID the accessory test showed.
    static int numberOfScansToIgnore;
    static quint64 previousTestUid;
    // The scans after start-up are over: a pan read from now on is taken as placed.
    bool tagScansSettled() const { return numberOfScansToIgnore == 0 && startupSettleScans == 0; }
    static constexpr int kBinInfoCount = 20;
    static constexpr int SlaveId = 1;
    static constexpr int MonitorMs = 2000;
    static constexpr int StatusMs = 1500;
    static constexpr int StatusSlowMs = 6000;
    static constexpr int DebounceMs = 500;
    static constexpr int CycleMs = 1000;
    static constexpr int PreheatEventMs = 3000;
    static constexpr int OverTempLimit = 160;
    static constexpr int OverTempReadings = 900;
    static constexpr int OverTempRearmSecs = 3600;
    static constexpr int EolHeatF = 300;
    enum PHU_OperationModesTag {
        PHU_MODE_SYSTEM_START_UP = 0,
        PHU_MODE_POWER_UP = 1,
        PHU_MODE_PREHEAT = 2,
        PHU_MODE_ACTIVE_HEATING = 3,
        PHU_MODE_TEMP_VIEW = 4,
        PHU_MODE_SERVICE_TEMP_VIEW = 5,
        PHU_MODE_PROGRAMMING = 6,
        PHU_MODE_DIAGNOSTIC = 7,
        PHU_MAX_MODES = 8
    };
    Q_ENUM(PHU_OperationModesTag)

    MasterIoManager(NFCmanager *nfcManager, QModbusMaster *modbusMaster, CanbusManager *canbusManager,
                    int idConnector, QList<ZoneManager *> zones, QList<TrayBarSc *> trays, int tempHandling,
                    QObject *parent = nullptr);
    ~MasterIoManager() override;

    // Set by the application object after construction.
    MenuManager *menuManager = nullptr;
    ConfigurationManager *configManager = nullptr;

    static constexpr int NfcSlots = 10; // tag slots of the usual reader map (a 12-tray reader has two more)
    static constexpr int FirstTagRegister = 3;
    static constexpr int RegistersPerTag = 4;
    static constexpr int NfcFailLimit = 10;
    // Trays per reader board; two boards share an odd count with the extra on board 1.
    static int traysPerReader(int traysPerCabinet)
    {
        return traysPerCabinet > 12 ? (traysPerCabinet + 1) / 2 : traysPerCabinet;
    }
    static bool tagCrcOk(quint64 uid);
    // Registers of one tag read: the versions and every tray slot of a reader.
    int tagReadRegisters() const;

    // The cabinet set-up; on the primary display it starts the fan-actual
    // (with fans) and control-temperature cycles.
    void set_cabinet(const MasterIoCabinet &cabinet);
    const MasterIoCabinet &cabinet() const { return m_cab; }

    void set_tpsmList(QList<TempProbeStateManager *> list) { m_tpsmList = list; }
    QList<TempProbeStateManager *> get_tpsmList() const { return m_tpsmList; }

    // Poll objects, by their object names, for tests and the bench.
    QModbusPollInfo *pollInfo(const QString &name) const;
    bool heatersLatchedOff() const { return m_heatersLatchedOff; }

    // The zone-monitor (multi 1) and all-bin target (multi 23) payloads.
    QByteArray zoneMonitorPayload() const;
    QByteArray binsTargetTempsPayload() const;

public slots:
    int get_operatingMode() const { return m_operatingMode; }
    void set_operatingMode(int value); // emits on every call
    int get_orientationId() const { return m_orientationId; }
    void set_orientationId(int value);
    int get_iosyscfg() const { return m_iosyscfg; }
    void set_iosyscfg(int value);
    QList<QObject *> get_binInfoList() const { return m_binInfoList; }
    int get_iobGenStatus1() const { return m_iobGenStatus[0]; }
    int get_iobGenStatus2() const { return m_iobGenStatus[1]; }
    int get_iobGenStatus3() const { return m_iobGenStatus[2]; }
    int get_iobGenStatus4() const { return m_iobGenStatus[3]; }
    int get_iobGenStatus5() const { return m_iobGenStatus[4]; }
    void set_iobGenStatus1(int value) { setGenStatus(1, value); }
    void set_iobGenStatus2(int value) { setGenStatus(2, value); }
    void set_iobGenStatus3(int value) { setGenStatus(3, value); }
    void set_iobGenStatus4(int value) { setGenStatus(4, value); }
    void set_iobGenStatus5(int value) { setGenStatus(5, value); }
    QList<QObject *> get_mbioRawInfoList() const { return m_mbioRawInfoList; }
    bool get_pendingTTSF() const { return m_pendingTTSF; }
    void set_pendingTTSF(bool value);
    int get_ambientTemperature() const { return m_ambientTemperature; }
    void set_ambientTemperature(int value);
    bool get_nfcAccsTestEnabled() const { return m_nfcAccsTestEnabled; }
    void set_nfcAccsTestEnabled(bool value);
    bool get_zoneReadingsStale() const { return m_zoneReadingsStale; }
    void markZoneReadingsStale() { setZoneReadingsStale(true); }

    void invokeSimpleDialogSignalEmiter(QString msg, bool showClose);
    // The actual temperature of bin n (zone-monitor message on other displays).
    void setBinInfoListItem(int n, int value);
    void updateZonesFromBinInfoList();
    void defineAllZonesRawInfoList();

    // Zone monitoring, board status, system configuration.
    void requestAllZonesMonitorInfo();
    void processAllZonesMonitorInfo();
    void startAllZonesMonitorTimer();
    void requestIosGenStatus();
    void processIosGenStatus();
    void processIosGenStatusForError(int board, int value);
    void slowIntervalIosGenStatus();
    void normalIntervalIosGenStatus();
    void reportIoSysCfgSetTimeout();
    void reportIoSysCfgSetError();
    bool isOperatingModePreheat();
    bool isOperatingModeNotPreheat();

    // Set-points and fans.
    void setBinTargetTemp(int bin, int value);
    void updateBinInfoTargetsForZone();
    void setPendingTTS();
    void sendAllSetpointsRequest();
    Q_INVOKABLE void sendAllBinsSetpoints();
    Q_INVOKABLE void sendAllFanTargetsRequest();
    Q_INVOKABLE void sendAllBinsFanSpeed();
    void requestFanSpeedActualInfo();
    void processFanSpeedActualInfo();
    Q_INVOKABLE void loadBinTempTest();
    void slaveEmitBinsTargetTemp();

    // Control temperature, preheat exit, factory test.
    void requestAmbienTemperatureInfo();
    void processAmbientTempertureInfo();
    void turnAllHeatersOff();
    void resetAmbientTempAlarm();
    void requestExitPreheat();
    void emitPreheatEvent();
    void eolTempTestAllHeaters(bool heatOn);
    bool eolTempTestSingleHeater(int zoneIndex, int heaterIndex);
    QString eolGetTempErrorDescription(int zoneIndex, int heaterIndex);
    int eolGetActualTemp(int zoneIndex, int heaterIndex);
    bool getIoCommErrorDetected() const;

    // Bin tag memory ("previousUID.dat").
    void initPreviousUIDs();
    void savePreviousUIDs();

    // NFC readers.
    void nfcScanReader(int poll);
    void requestTagInfo1();
    void requestTagInfo2();
    void processRequestTagInfo1();
    void processRequestTagInfo2();
    void processTagInfo(int reader);
    void reportReaderCommError1();
    void reportReaderCommError2();
    void analyzeTagInfo2();
    bool isTagADuplicate(qulonglong uid) const;
    qulonglong get_currentUID(uchar whichBin) const { return whichBin < kBinInfoCount ? m_currentUID[whichBin] : 0; }
    void set_currentUID(uchar whichBin, qulonglong uid);
    int getFirstChannel() const { return int((m_currentUID[0] >> 40) & 0xff); }
    bool getNfcErrorDetected() const { return nfcReaderError1 || nfcReaderError2; }
    int get_numOfNfcBoards() const { return numOfNfcBoards; }
    bool isNumPollsEqualToOne() { return m_cab.nfcPolls == 1; }
    bool isNumPollsNotEqualToOne() { return m_cab.nfcPolls != 1; }
    void nfcTagReading_onEntry() {}
    void nfcTagReading_onExit() {}
    void nfcIdleState_onEntry() {}
    void nfcIdleState_onExit() {}
    void nfcScanReaderPoll0_onEntry() { nfcScanReader(0); }
    void nfcScanReaderPoll0_onExit() {}
    void nfcScanWaitPoll0_onEntry();
    void nfcScanWaitPoll0_onExit() {}
    void nfcScanReaderPoll1_onEntry() { nfcScanReader(1); }
    void nfcScanReaderPoll1_onExit() {}
    void nfcScanWaitPoll1_onEntry();
    void nfcScanWaitPoll1_onExit() {}
    void nfcPollReader1_onEntry() { requestTagInfo1(); }
    void nfcPollReader1_onExit() {}
    void nfcPollReader2_onEntry() { requestTagInfo2(); }
    void nfcPollReader2_onExit() {}
    quint64 get_previousUID(uchar whichBin) const { return whichBin < kBinInfoCount ? m_previousUID[whichBin] : 0; }
    void set_previousUID(uchar whichBin, quint64 uid)
    {
        if (whichBin < kBinInfoCount)
            m_previousUID[whichBin] = uid;
    }

    // State entry and exit slots.
    void mphu_onEntry() {}
    void mphu_onExit() {}
    void mphuSetSystemConfig_onEntry();
    void mphuSetSystemConfig_onExit() {}
    void mphuModeUnknown_onEntry();
    void mphuModeUnknown_onExit() {}
    void mphuModePreheat_onEntry();
    void mphuModePreheat_onExit() {}
    void mphuModeNormal_onEntry();
    void mphuModeNormal_onExit() {}
    void ioBoardsStatus_onEntry() {}
    void ioBoardsStatus_onExit() {}
    void getIoBoardsStatus_onEntry();
    void getIoBoardsStatus_onExit() {}
    void targetTemps_onEntry() {}
    void targetTemps_onExit() {}
    void ttIdle_onEntry();
    void ttIdle_onExit();
    void ttSending_onEntry();
    void ttSending_onExit() {}

signals:
    void operatingModeChanged(int value);
    void orientationIdChanged(int value);
    void iosyscfgChanged(int value);
    void binInfoListChanged();
    void iobGenStatus1Changed(int value);
    void iobGenStatus2Changed(int value);
    void iobGenStatus3Changed(int value);
    void iobGenStatus4Changed(int value);
    void iobGenStatus5Changed(int value);
    void mbioRawInfoListChanged();
    void pendingTTSFChanged(bool value);
    void nfcAccsTestEnabledChanged(bool value);
    void errorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void errorClearInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void iobGenStatusChanged(int board, int status);
    void zoneErrorStatusTcUpdate(quint16 probe, quint16 tcState);
    void binTargetTempChanged(int bin, int value);
    void binActualFanSpeedChanged(int bin, int value);
    void binTargetFanSpeedChanged(int bin, int value);
    void ambientTemperatureAlarm();
    void ambientTemperatureChanged(int value);
    void zoneReadingsStaleChanged(bool value);
    void systemEnteredPreheat(QString timeStamp);
    void invokeSimpleDialog(QString msg, bool showClose);
    // Inputs of the machine, also used as connection targets.
    void ttSendRequestSignal();
    void nfcReadingStart();
    void gotoScanWait();
    void currentUIDsChanged(uchar whichBin);
    void nfcAccsTestUpdate();
    // Once, at the first analysis after the start-up scans: from then on a
    // new tag is a pan placed in a bin.
    void tagReadsSettled();

private:
    // The zone monitor's probe, heater, reference and cold-junction registers.
    void decodeZoneMonitorErrors(const QVector<uint16_t> &buf);
    // Tray detection (masteriotags.cpp): one bin's removed or arrived pan.
    void tagRemoved(int bin, quint64 prev, qint64 now);
    bool tagArrived(int bin, quint64 cur, qint64 now, QMap<int, quint64> &vacatedBins, bool &registryChanged);
    void startNewHold(int bin, quint64 cur, qint64 now);
    void tagUpkeep(qint64 now, bool &registryChanged);
    void releaseVacatedBins(const QMap<int, quint64> &vacatedBins, bool &registryChanged);
    int productIndexOf(int productId) const;
    BinInfo *bin(int b) const;
    ZoneManager *zone(int zoneNumber) const;
    int mapAt(const QList<int> &map, int i, int fallback = -1) const;
    int parity(int b) const;
    void setSp(int s, int value);
    void writeSetpoints(int retries);
    void writeFanTargets();
    bool realLine(bool marked) const { return marked && !m_cab.allRequestsSimulated; }
    QList<int> factoryZoneOrder() const;
    int factoryBin(int zoneIndex, int heaterIndex) const;
    void sendCanMulti(int multiId, const QByteArray &payload);
    void sendBinsTargetTemps();
    void raise(int a, int b, int c, int d) { emit errorInfo(a, b, c, d); }
    void clear(int a, int b, int c, int d) { emit errorClearInfo(a, b, c, d); }
    void setGenStatus(int board, int value);
    void releaseOverTempLatchIfDue();
    void setZoneReadingsStale(bool value);
    QModbusPollInfo *newPoll(const char *name, int count);
    void buildMachine();
    void buildNfcRegion(QState *s1);
    void readerCommError(int reader);
    void goodTagRead(int reader);

    NFCmanager *m_nfcManager;
    QModbusMaster *m_modbusMaster;
    CanbusManager *m_canbusManager;
    QList<ZoneManager *> m_zones;
    QList<TempProbeStateManager *> m_tpsmList;
    MasterIoCabinet m_cab;

    int m_operatingMode = 0;
    int m_orientationId = 0;
    int m_iosyscfg = -1;
    int m_iobGenStatus[5] = {};
    bool m_pendingTTSF = false;
    int m_ambientTemperature = 0;
    bool m_nfcAccsTestEnabled = false;
    QList<QObject *> m_binInfoList;
    QList<QObject *> m_mbioRawInfoList;

    // Last status seen per I/O channel and per reference / cold-junction entry.
    IoBoardErrors m_ioBoardErrors;
    bool m_genLostRaised[5] = {};

    // Over-temperature: the alarm state plus the latch that keeps the
    // heaters off until the cabinet has cooled and the alarm was reset.
    bool m_ambientAlarm = false;
    int m_overTempCountdown = OverTempReadings;
    qint64 m_lastAlarmResetSecs = 0;
    bool m_heatersLatchedOff = false;
    bool m_zoneReadingsStale = false;
    bool m_resetSinceCutOff = false;

    QModbusPollInfo *m_allZonesMonitorInfo = nullptr;
    QModbusPollInfo *m_tempSetpointsInfo = nullptr;
    QModbusPollInfo *m_tempSetpoints2Info = nullptr;
    QModbusPollInfo *m_operatingModeInfo = nullptr;
    QModbusPollInfo *m_fanActualsInfo = nullptr;
    QModbusPollInfo *m_fanSpeedTargetsInfo = nullptr;
    QModbusPollInfo *m_ambientTemperatureInfo = nullptr;
    QModbusPollInfo *m_ioBoardsStatusPollInfo = nullptr;
    QModbusPollInfo *m_ioSysConfigPollInfo = nullptr;
    QList<QModbusPollInfo *> m_polls;

    KrtTimer *m_allZonesMonitorTimer;
    KrtTimer *ioBoardsStatusQueryTimer;
    KrtTimer *m_allSetpointsTimer;
    KrtTimer *m_fanTargetTimer;
    KrtTimer *m_fanActualTimer;
    KrtTimer *m_ambientTimer;
    KrtTimer *m_preheatEventTimer = nullptr;

    // NFC readers.
    quint64 m_previousUID[kBinInfoCount] = {};
    quint64 m_currentUID[kBinInfoCount] = {};
    int numOfNfcBoards = 0;
    bool nfcReaderError1 = false;
    bool nfcReaderError2 = false;
    int readerFailCount1 = 0;
    int readerFailCount2 = 0;
    QModbusPollInfo *tagInfo1 = nullptr;
    QModbusPollInfo *tagInfo2 = nullptr;
    QModbusPollInfo *m_TagScanInfo1 = nullptr;
    QModbusPollInfo *m_TagScanInfo2 = nullptr;
    KrtTimer *m_tagScan_Timer = nullptr;
    QState *m_s1 = nullptr;
    int startupSettleScans = 4;
    bool m_readsSettledAnnounced = false;
    qint64 lastHoldingListChangeMs = 0;
};
