// The application object's slots on the holding records, the display links
// and the maintenance hooks that the wiring reaches. The CAN messages, the
// clock and the maintenance jobs behind them come with their own work; here
// they keep the records and the flags the rest of the program reads.
#include "cabinetmanager.h"

#include "eoltesting.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "traybarsc.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QSerialPort>

QQmlApplicationEngine *CabinetManager::engine() const { return m_engine.data(); }

void CabinetManager::serialPortSlaveUiReadReceivedData()
{
    // A listening display only keeps the line drained.
    if (m_slaveUiPort)
        m_slaveUiPort->readAll();
}

void CabinetManager::updateTrayBarHoldingInfo(trayInfo ti)
{
    if (ti.binNumber >= m_tiList.size()) {
        qWarning().noquote() << QStringLiteral("holding record for bin %1 refused: %2 bins")
                                    .arg(ti.binNumber).arg(m_tiList.size());
        return;
    }
    m_tiList[ti.binNumber] = ti;
    if (m_holdingSaveTimer)
        m_holdingSaveTimer->start();
    if (m_useFirstTimer)
        m_useFirstTimer->start();
    bool any = false;
    for (TrayBarSc *t : qAsConst(m_trayList))
        any = any || t->get_holding();
    set_activelyHolding(any);
}

void CabinetManager::writeTrayBarHoldingInfo()
{
    QJsonArray arr;
    for (const trayInfo &ti : qAsConst(m_tiList)) {
        QJsonObject o;
        o.insert(QStringLiteral("binNumber"), ti.binNumber);
        o.insert(QStringLiteral("holdActivity"), ti.holdActivity);
        o.insert(QStringLiteral("dayPart"), ti.dayPart);
        o.insert(QStringLiteral("isGroup"), ti.isGroup);
        o.insert(QStringLiteral("groupId"), qint64(ti.groupId));
        o.insert(QStringLiteral("groupIndex"), ti.groupIndex);
        o.insert(QStringLiteral("remainingTime"), ti.remainingTime);
        o.insert(QStringLiteral("expectedTime"), QString::number(ti.expectedTime));
        arr << o;
    }
    QString error;
    if (!KrtSafeFile::writeAtomic(KrtPaths::path(QStringLiteral("/root/trayBarInfo.json")),
                                  QJsonDocument(arr).toJson(), &error))
        qWarning().noquote() << "trayBarInfo.json not saved:" << error;
    if (m_periodicHoldingSaveTimer)
        m_periodicHoldingSaveTimer->start();
}

void CabinetManager::updateTiListProdId(int productId)
{
    auto *t = qobject_cast<TrayBarSc *>(sender());
    if (!t)
        return;
    const int bin = t->get_binNumber();
    if (bin < 0 || bin >= m_tiList.size())
        return;
    Q_UNUSED(productId)
}

void CabinetManager::updateUseMap2() {}
void CabinetManager::readTrayBarHoldingInfo() { qInfo() << "hold restoration: no saved records applied"; }
void CabinetManager::sendTrayBarHoldingInfo(trayInfo) {}
void CabinetManager::broadCastHodlingInfo() {}
void CabinetManager::startBinTimer(quint8, qint32, quint64) {}
void CabinetManager::stopBinTimer(quint8) {}
void CabinetManager::registerTagAtTimerUsingBin(quint64, int) {}
void CabinetManager::sendDeregisterTag(quint64) {}
void CabinetManager::sendUserRequestsManualTimerStart(quint8) {}
void CabinetManager::sendHoldTimePreSetToRemoteDisplay(int) {}
void CabinetManager::updateTrayStates(int) {}
void CabinetManager::emitHoldStoppedEvent(QString ts, QString product, QString pan, int zone, QString method,
                                          int remaining)
{
    emit event_holdStopped(ts, product, pan, zone, method, remaining);
}
void CabinetManager::writeNewDaypartRestoreInfo() {}
void CabinetManager::logHaccpTimerStartInfo(QString, QString, QString, int, QString) {}
void CabinetManager::logHaccpTimerStopInfo(QString, QString, QString, int, QString, int) {}
void CabinetManager::sendHaccpLogToRemoteDisplay(QString, QString, QString, int, QString) {}
void CabinetManager::sendHaccpLogToRemoteDisplay(QString, QString, QString, int, QString, int) {}

void CabinetManager::processSinglePacket(QByteArray *msg) { delete msg; }
void CabinetManager::processMpm(int, QByteArray *data) { delete data; }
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
void CabinetManager::sendFileViaCanbus(QString, int) {}
void CabinetManager::sendModbusBrokenLinkProperty(bool) {}
void CabinetManager::sendActivelyHoldingProperty(bool) {}
void CabinetManager::sendNtpOn(bool) {}
void CabinetManager::sendRemainingTimesToRemoteDisplay() {}
void CabinetManager::sendDisableGroupSelection(int) {}
void CabinetManager::sendRequestAlarm(int, bool) {}
void CabinetManager::sendAmbientTempAlarm() {}
void CabinetManager::sendAmbientTempValue(int) {}
void CabinetManager::stopAmbientTempAlarmSlot() {}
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

void CabinetManager::requestSysTimeUpdate(bool on)
{
    m_ntpRequestDue = on;
    m_ntpRetries = 0;
}
void CabinetManager::ntpServerTimeRequest() {}
void CabinetManager::screenShot() {}
void CabinetManager::performanceData() {}
void CabinetManager::setPerformanceDataInterval(int) {}
void CabinetManager::updateBroadcastAddr() {}
void CabinetManager::updateMacAddress(QString) {}
void CabinetManager::canIdConflictDetected(bool) {}
void CabinetManager::recordErrorModbusBrokenLink(bool) {}
void CabinetManager::processWifiState(int, int) {}
