#include "masteriomanager.h"
#include "trayinfo.h"

MasterIoManager::MasterIoManager(NFCmanager *nfcManager, QModbusMaster *modbusMaster, CanbusManager *canbusManager,
                                 int idConnector, QList<ZoneManager *> zones, QList<TrayBarSc *> trays,
                                 int tempHandling, QObject *parent)
    : Qz7StateMachine(parent),
      m_nfcManager(nfcManager),
      m_modbusMaster(modbusMaster),
      m_canbusManager(canbusManager),
      m_idConnector(idConnector),
      m_zones(zones),
      m_trays(trays),
      m_tempHandling(tempHandling)
{
    setObjectName(QStringLiteral("masterIoManager"));
    for (int i = 0; i < kBinInfoCount; ++i) {
        auto *b = new BinInfo(this);
        b->set_binNumber(i);
        connect(b, qOverload<int, int>(&BinInfo::targetTempChanged), this, &MasterIoManager::binTargetTempChanged);
        connect(b, qOverload<int, int>(&BinInfo::actualFanSpeedChanged), this,
                &MasterIoManager::binActualFanSpeedChanged);
        connect(b, qOverload<int, int>(&BinInfo::targetFanSpeedChanged), this,
                &MasterIoManager::binTargetFanSpeedChanged);
        m_binInfoList << b;
    }
    // The poll plan (board values, set-points, NFC readers) comes with the
    // I/O-board polling; until then the machine idles.
    QState *idle = newState("idle");
    setInitialState(idle);
}

MasterIoManager::~MasterIoManager() = default;

void MasterIoManager::set_iosyscfg(int value)
{
    if (value == m_iosyscfg)
        return;
    m_iosyscfg = value;
    emit iosyscfgChanged(value);
}

void MasterIoManager::setBinInfoListItem(int n, int value)
{
    if (n < 0 || n >= m_binInfoList.size())
        return;
    static_cast<BinInfo *>(m_binInfoList.at(n))->set_actualTemp(value);
}

void MasterIoManager::requestExitPreheat() {}

void MasterIoManager::slaveEmitBinsTargetTemp() {}

void MasterIoManager::initPreviousUIDs() {}
