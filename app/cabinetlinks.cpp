// The application object's slots on the display links and the maintenance
// hooks that the wiring reaches. The CAN messages, the clock and the
// maintenance jobs behind them come with their own work; the holding
// messages of the other display go to the holding coordination
// (cabinetholding.cpp).
#include "cabinetmanager.h"

#include "configurationmanager.h"
#include "eoltesting.h"
#include "krtnetwork.h"
#include "nfcmanager.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "soundmanager.h"
#include "traybarsc.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QSerialPort>

QQmlApplicationEngine *CabinetManager::engine() const { return m_engine.data(); }

void CabinetManager::serialPortSlaveUiReadReceivedData()
{
    // A listening display only keeps the line drained.
    if (m_slaveUiPort)
        m_slaveUiPort->readAll();
}

void CabinetManager::processSinglePacket(QByteArray *msg)
{
    if (msg && !processHoldingSingle(*msg))
        processShellSingle(*msg);
    delete msg;
}
void CabinetManager::processMpm(int id, QByteArray *data)
{
    if (data)
        processHoldingMpm(id, *data);
    delete data;
}
void CabinetManager::processFileMpm(int) {}
void CabinetManager::processDayPartChange(int) {}
void CabinetManager::processSlaveUIDayPartRequest(int) {}
void CabinetManager::processIobStatusChange(int, int) {}
void CabinetManager::notifyZonesOfBrokenLinkStatus(bool) {}
void CabinetManager::notifyZonesOfBrokenCanLinkStatus(bool broken)
{
    if (!m_iAmMaster && m_linkRecoveryTimer && !broken)
        m_linkRecoveryTimer->start();
}
void CabinetManager::canRestoreActions() {}
void CabinetManager::refreshMirror() {}
void CabinetManager::sendRequestRollCallMsg() {}
void CabinetManager::sendResyncRequest() {}
void CabinetManager::sendMenuFilesUpdate() {}
void CabinetManager::sendModbusBrokenLinkProperty(bool) {}
void CabinetManager::sendActivelyHoldingProperty(bool) {}
void CabinetManager::sendNtpOn(bool) {}
void CabinetManager::sendRemainingTimesToRemoteDisplay() {}
void CabinetManager::sendDisableGroupSelection(int) {}
void CabinetManager::sendRequestAlarm(int, bool) {}
void CabinetManager::sendAmbientTempAlarm() {}
void CabinetManager::sendAmbientTempValue(int) {}
void CabinetManager::sendBinTargetTemp(int, int) {}
void CabinetManager::sendBinActualFanSpeed(int, int) {}
void CabinetManager::sendBinTargetFanSpeed(int, int) {}
void CabinetManager::sendZoneDayPartInfo(int) {}
void CabinetManager::sendZoneDaypartChanged(int) {}
void CabinetManager::sendZoneEnterPreheatInfo() {}
void CabinetManager::sendZoneExitPreheatInfo() {}
void CabinetManager::sendZoneState(int) {}
void CabinetManager::sendZoneCurrentDayPartToMirror(int) {}
void CabinetManager::sendDisabledFlagToRemoteDisplay(bool) {}
void CabinetManager::sendTempStatusToRemoteDisplay(int) {}
void CabinetManager::sendTempErrorToRemoteDisplay(bool) {}
void CabinetManager::sendErrorFlagsToRemoteDisplay(uint) {}
void CabinetManager::sendProductIdToRemoteDisplay(int) {}
void CabinetManager::sendHoldingToRemoteDisplay(bool) {}
void CabinetManager::sendHoldTimeToRemoteDisplay(int) {}
void CabinetManager::sendUseBinToRemoteDisplay(bool) {}
void CabinetManager::sendGroupIndexToRemoteDisplay(int) {}
void CabinetManager::sendGroupIdToMirror(int) {}
void CabinetManager::sendTrayStateToRemoteDisplay(int) {}
void CabinetManager::sendHoldTempToRemoteDisplay(int) {}
void CabinetManager::sendUpperTempToRemoteDisplay(int) {}
void CabinetManager::sendLowerTempToRemoteDisplay(int) {}
void CabinetManager::sendCloseCancelPanel() {}
void CabinetManager::sendActionTrayLoadProduct(int, bool) {}
void CabinetManager::sendTargetFanSpeedRemoteDisplay(int) {}
void CabinetManager::sendPanIdToRemoteDisplay(quint64) {}
void CabinetManager::sendMirrorClick() {}
void CabinetManager::sendMirrorCancelHolding() {}
void CabinetManager::sendMirrorSelectSubProduct(int) {}

void CabinetManager::updateBroadcastAddr()
{
    if (!m_iAmMaster || !m_configManager)
        return;
    QString broadcast, own;
    bool taken = true;
    if (m_configManager->get_ethEnabled()) {
        broadcast = m_configManager->get_ethBroadcast();
        own = m_configManager->get_ipAddress();
    } else if (m_configManager->get_wifiEnabled()) {
        broadcast = m_configManager->get_wifiBroadcast();
        own = m_configManager->get_wifiIpAddr();
    } else {
        taken = false;
    }
    if (taken) {
        if (m_krtNetwork)
            m_krtNetwork->set_broadcastAddr(broadcast);
        if (m_nfcEnabled && m_nfcManager) {
            m_nfcManager->set_broadcastAddr(broadcast);
            m_nfcManager->set_ipAddrToUse(own);
        }
    }
    m_configManager->saveConfigFile(); // writes only when something changed
}

void CabinetManager::updateMacAddress(QString mac)
{
    if (!m_configManager || mac == m_configManager->get_macAddress())
        return;
    m_configManager->set_macAddress(mac);
    m_configManager->saveConfigFile();
    if (m_isConfigured && uiidIsValid() && m_iAmMaster && m_configManager->get_wifiEnabled())
        m_configManager->reconfigureNetworkDevices();
}
void CabinetManager::canIdConflictDetected(bool) {}
