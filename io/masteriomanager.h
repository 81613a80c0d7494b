#pragma once
#include "qz7statemachine.h"

#include <QList>
#include <QString>

class BinInfo;
class CanbusManager;
class MenuManager;
class NFCmanager;
class QModbusMaster;
class TempProbeStateManager;
class TrayBarSc;
class ZoneManager;

// Polls the I/O board and the NFC reader boards over Modbus (primary
// display only) and reports board values, preheat and errors.
class MasterIoManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int iosyscfg READ get_iosyscfg WRITE set_iosyscfg NOTIFY iosyscfgChanged)
    // Bins 0 to 19, bin i at position i; the list itself never changes.
    Q_PROPERTY(QList<QObject *> binInfoList READ get_binInfoList NOTIFY binInfoListChanged)
public:
    static constexpr int kBinInfoCount = 20;

    MasterIoManager(NFCmanager *nfcManager, QModbusMaster *modbusMaster, CanbusManager *canbusManager,
                    int idConnector, QList<ZoneManager *> zones, QList<TrayBarSc *> trays, int tempHandling,
                    QObject *parent = nullptr);
    ~MasterIoManager() override;

    // Set by the application object after construction.
    MenuManager *menuManager = nullptr;

    void set_tpsmList(QList<TempProbeStateManager *> list) { m_tpsmList = list; }
    QList<TempProbeStateManager *> get_tpsmList() const { return m_tpsmList; }

public slots:
    int get_iosyscfg() const { return m_iosyscfg; }
    void set_iosyscfg(int value);
    QList<QObject *> get_binInfoList() const { return m_binInfoList; }
    // The actual temperature of bin n (zone-monitor message on other displays).
    void setBinInfoListItem(int n, int value);
    void requestExitPreheat();
    void slaveEmitBinsTargetTemp();
    void initPreviousUIDs();

    void idle_onEntry() {}
    void idle_onExit() {}

signals:
    void iosyscfgChanged(int value);
    void binInfoListChanged();
    void errorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void errorClearInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void iobGenStatusChanged(int board, int status);
    void zoneErrorStatusTcUpdate(quint16 probe, quint16 tcState);
    void binTargetTempChanged(int bin, int value);
    void binActualFanSpeedChanged(int bin, int value);
    void binTargetFanSpeedChanged(int bin, int value);
    void ambientTemperatureAlarm();
    void ambientTemperatureChanged(int value);
    void systemEnteredPreheat(QString timeStamp);
    void invokeSimpleDialog(QString msg, bool showClose);
    // Inputs of the machine, also used as connection targets.
    void ttSendRequestSignal();
    void nfcReadingStart();

private:
    NFCmanager *m_nfcManager;
    QModbusMaster *m_modbusMaster;
    CanbusManager *m_canbusManager;
    int m_idConnector;
    QList<ZoneManager *> m_zones;
    QList<TrayBarSc *> m_trays;
    int m_tempHandling;
    QList<TempProbeStateManager *> m_tpsmList;
    int m_iosyscfg = -1;
    QList<QObject *> m_binInfoList;
};
