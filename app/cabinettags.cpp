// The application object's side of the tagged pans: the bins' last tags,
// the product-mismatch alerts, the hold events for the cloud bridge, the
// services the tray detection and the tag registry ask of the cabinet, and
// the tag messages of the other display.
#include "cabinetmanager.h"

#include "bintimerrouter.h"
#include "canbusmanager.h"
#include "configurationmanager.h"
#include "krtclock.h"
#include "krtnetwork.h"
#include "masteriomanager.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "soundmanager.h"
#include "traybarsc.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>

namespace {
// The Single ids travel as byte 0 of the message itself, while the Multi ids are handed to
// queueCan beside a payload that does not contain them.
enum : int {
    SingleShowReaderError = 28,
    SingleShowProductMismatch = 29,
    MultiHoldStopEvent = 24,
    MultiHoldExpiredEvent = 32,
};
} // namespace

QString CabinetManager::productNameOfBin(int bin) const
{
    return m_menuManager ? m_menuManager->getProductName(getProductIDfromBinNumber(bin)).toString() : QString();
}

// Gives the tray detection its way back into this object. The lambdas keep a bare pointer, so the
// filled struct must not be called once this object is gone. They read the state at the time of
// the call, not of the filling.
void CabinetManager::fillTagDetection(MasterIoCabinet &c) const
{
    // The method is const, yet the callbacks start timers and raise alerts, so they need a
    // non-const pointer.
    auto *self = const_cast<CabinetManager *>(this);
    c.customerId = m_customerId;
    // Narrowed to one byte, so the bin must lie in 0 to 255; 256 would ask about bin 0.
    c.mismatchAlertOfBin = [self](int bin) { return self->getTrayAlertStatus(uchar(bin)); };
    c.showProductMismatch = [self](int bin, bool on, int reason) { self->showProductMismatch(quint8(bin), on, reason); };
    c.sendShowReaderError = [self]() { self->sendShowReaderError(); };
    c.productIdOfBin = [self](int bin) { return self->getProductIDfromBinNumber(bin); };
    c.panSizeOfBin = [self](int bin) { return self->getProductPanSizeFromBinNumber(bin); };
    c.trayStateOfBin = [self](int bin) { return self->get_trayState(bin); };
    c.productHoldTime = [self](int pid) { return self->getProductHoldTime(pid); };
    c.binsMatch = [self](int a, int b) { return self->doTheseBinsMatch(a, b); };
    c.setMisMatchedPanId = [self](int bin, quint64 uid) { self->set_misMatchedPanId(bin, qlonglong(uid)); };
    c.soundNfcChime = [self]() { self->soundNfcChime(); };
    c.startBinTimer = [self](int bin, int secs, quint64 uid) { self->startBinTimer(quint8(bin), secs, uid); };
    c.stopBinTimer = [self](int bin) { self->stopBinTimer(quint8(bin)); };
    c.setBinTimerExpired = [self](int bin) { self->setBinTimerExpired(quint8(bin)); };
    c.handleHaccpTimerNfcTransfer = [self](int bin) { self->handleHaccpTimerNfcTransfer(bin); };
    c.holdStarted = [self](int bin, quint64 uid, const QString &m) { self->sendHoldStartedEventToDbus(quint8(bin), uid, m); };
    c.holdStopped = [self](int bin, quint64 uid, const QString &m, int left) {
        self->sendHoldStoppedEventToDbus(quint8(bin), uid, m, left);
    };
    c.holdExpired = [self](int bin, quint64 uid) { self->sendHoldExpiredEventToDbus(bin, uid); };
    c.holdingListChanged = [self](const QString &t) { emit self->holdingListChanged(t); };
}

NFCmanager::CabinetAccess CabinetManager::nfcCabinetAccess()
{
    NFCmanager::CabinetAccess a;
    a.systemBackupInProgress = [this]() { return getSystemBackupInProgress(); };
    a.productIdOfBin = [this](int bin) { return getProductIDfromBinNumber(bin); };
    a.panSizeOfBin = [this](int bin) { return getProductPanSizeFromBinNumber(bin); };
    a.setTagUidAtTrayTimer = [this](int bin, quint64 uid) { setTagUidAtTrayTimer(quint8(bin), uid); };
    a.showProductMismatch = [this](int bin, bool on, int reason) { showProductMismatch(quint8(bin), on, reason); };
    a.traysPerCabinet = [this]() { return m_traysPerCabinet; };
    a.nfcEnabled = [this]() { return m_nfcEnabled; };
    // The range is checked before the narrowing, as -1 would become 255. A bin out of range reads
    // as tag 0, the answer getTagUidAtBin also gives without an I/O manager.
    a.tagUidAtBin = [this](int bin) { return bin >= 0 && bin < kMaxTrays ? getTagUidAtBin(quint8(bin)) : 0; };
    a.holdTimeOfBin = [this](int bin) {
        // The preset of a tray of the other display is not known here: the menu's time then.
        if (m_timerDecrementEnable)
            if (TrayBarSc *t = getTrayPtr(bin))
                return t->get_holdTimePreSet();
        return getProductHoldTime(getProductIDfromBinNumber(bin));
    };
    a.holdStarted = [this](int bin, quint64 uid, const QString &m) { sendHoldStartedEventToDbus(quint8(bin), uid, m); };
    a.productNameOfBin = [this](int bin) { return productNameOfBin(bin); };
    a.haccpTimerNfcTransfer = [this](int bin) { handleHaccpTimerNfcTransfer(bin); };
    a.knownCabinet = [this](const QString &mac, const QHostAddress &sender) {
        return m_krtNetwork && m_krtNetwork->heardAt(mac, sender);
    };
    return a;
}

qulonglong CabinetManager::getTagUidAtBin(quint8 bin) const
{
    return m_masterIoManager ? m_masterIoManager->get_previousUID(bin) : 0;
}

bool CabinetManager::getTrayAlertStatus(uchar bin) const
{
    return bin < m_traysPerCabinet && bin < kMaxTrays && m_mismatchAlert[bin];
}

// The text of the last alert raised on the bin. showProductMismatch leaves it in place when
// clearing, so a text does not mean that an alert is on; getTrayAlertStatus tells that.
QString CabinetManager::get_misMatchId(int binIndex) const
{
    return binIndex >= 0 && binIndex < kMaxTrays ? m_mismatchIdText[binIndex] : QString();
}

// Raises or clears the mismatch alert of a bin and acts only on a change. The flag is set first;
// then come the notify signals, the alarm of a tray on this display and the CAN message for the
// other one.
void CabinetManager::showProductMismatch(quint8 bin, bool show, int reason)
{
    // Read before the bin is swapped for its partner, so the notice names the product of the bin
    // the caller meant.
    const int product = getProductIDfromBinNumber(bin);
    if (bin >= m_traysPerCabinet || bin >= kMaxTrays || show == m_mismatchAlert[bin])
        return;
    if (m_binTimerRouter)
        bin = quint8(m_binTimerRouter->pairBin(bin));
    // The first test looked at the caller's bin. The bin from pairBin may already show an alert,
    // and raising it again would send the notice twice.
    if (show && m_mismatchAlert[bin])
        return;
    const QString stamp = QString::number(KrtClock::instance()->wallSecs());
    m_mismatchAlert[bin] = show;
    // Time, serial number and bin: 1000, AB and 5 give 1000:AB:5. Without a configuration manager
    // the middle part is empty, as in 1000::5.
    if (show)
        m_mismatchIdText[bin] = stamp + ':' + (m_configManager ? m_configManager->get_serialNumber() : QString()) + ':'
                                + QString::number(bin);
    if (show)
        indicateNfcTagDetected(bin, false);
    const QString binProduct = m_menuManager ? m_menuManager->getProductName(product).toString() : QString();
    qInfo().noquote() << QStringLiteral("product mismatch on bin %1 %2 (reason %3)")
                             .arg(bin).arg(show ? "shown" : "cleared").arg(reason);
    if (isBinOnThisUI(bin)) {
        TrayBarSc *tray = getTrayPtr(bin);
        if (!tray)
            return;
        tray->set_warningReason(show ? reason : 0);
        if (show)
            emit notifyBinMismatchAlert(stamp, tray->get_productName(), tray->get_panIdStr(), tray->get_binNumber(),
                                        binProduct);
        else
            emit notifyBinMismatchClear(stamp, tray->get_productName(), tray->get_panIdStr(), tray->get_binNumber(),
                                        binProduct);
        // The wiring table takes this to the sound manager on roles 0 and 1, and to
        // sendRequestAlarm on role 2.
        emit tray->requestAlarm(3, show);
        if (m_nfcEnabled && m_iAmMaster)
            sendShowProductMismatch(bin, show, reason);
        return;
    }
    // No tray here: the pan id is the tag the detection last saw on the bin.
    sendShowProductMismatch(bin, show, reason);
    // Lower-case hex without leading zeros: tag 255 reads ff, and no tag reads 0.
    const QString pan = QString::number(getTagUidAtBin(bin), 16);
    if (show)
        emit notifyBinMismatchAlert(stamp, binProduct, pan, bin, binProduct);
    else
        emit notifyBinMismatchClear(stamp, binProduct, pan, bin, binProduct);
}

// Four bytes: id, bin, shown flag, reason. Bin 5 raised for reason 2 goes out as 29, 5, 1, 2, and
// processShowProductMismatch reads the same places. The reason has one byte, so only 0 to 255
// arrive unchanged.
void CabinetManager::sendShowProductMismatch(quint8 bin, bool show, int reason)
{
    QByteArray m(4, '\0');
    m[0] = char(SingleShowProductMismatch);
    m[1] = char(bin);
    m[2] = char(show ? 1 : 0);
    m[3] = char(quint8(reason));
    queueCan(m);
}

void CabinetManager::sendShowReaderError() { queueCan(QByteArray(1, char(SingleShowReaderError))); }

void CabinetManager::soundNfcChime()
{
    if (m_soundManager)
        emit m_soundManager->nfcChimeSig();
}

void CabinetManager::sendHoldStartedEventToDbus(quint8 bin, qulonglong panId, QString method)
{
    if (bin >= m_traysPerCabinet)
        return;
    // Rounded to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
    const QString stamp = QString::number((KrtClock::instance()->wallMs() + 500) / 1000);
    emit event_holdStarted(stamp, productNameOfBin(bin), QString::number(panId, 16), bin, method);
}

void CabinetManager::sendHoldStoppedEventToDbus(quint8 bin, qulonglong panId, QString method, int remaining)
{
    if (bin >= m_traysPerCabinet)
        return;
    // The wiring table joins this event to the cloud bridge on the primary only, so another
    // display sends the parts over CAN instead. The time is cut to whole seconds here: 1999 ms
    // gives 1.
    if (m_iAmMaster) {
        emit event_holdStopped(QString::number(KrtClock::instance()->wallMs() / 1000), productNameOfBin(bin),
                               QString::number(panId, 16), bin, method, remaining);
        return;
    }
    sendHoldStoppedEventToMaster(bin, panId, method, remaining);
}

void CabinetManager::sendHoldExpiredEventToDbus(int bin, qulonglong panId)
{
    if (bin < 0 || bin >= m_traysPerCabinet)
        return;
    // Of the displays that are not master, only role 2 forwards the expiry; the others drop it.
    if (m_iAmMaster)
        emit event_holdExpired(QString::number(KrtClock::instance()->wallMs() / 1000), productNameOfBin(bin),
                               QString::number(panId, 16), bin);
    else if (m_uiRole == 2)
        sendHoldExpiredEventToMaster(quint8(bin), panId);
}

void CabinetManager::sendHoldStoppedEventToMaster(quint8 bin, qulonglong panId, QString method, int remaining)
{
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    // The reader must take the fields in this order and with these widths. QDataStream writes a
    // string as a four-byte length and UTF-16 text, so the method "abc" makes 1 + 8 + 10 + 4 = 23
    // bytes.
    s << quint8(bin) << quint64(panId) << method << qint32(remaining);
    queueCan(payload, MultiHoldStopEvent, linkNode());
}

void CabinetManager::sendHoldExpiredEventToMaster(quint8 bin, qulonglong panId)
{
    QByteArray payload;
    QDataStream s(&payload, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << quint8(bin) << quint64(panId);
    queueCan(payload, MultiHoldExpiredEvent, linkNode());
}

// Without the banner a fixed table decides, so 5 rows in landscape give 90. Pairs the table lacks,
// and each layout with the banner, are calculated: 3 rows in landscape give (480 - 15) / 3 = 155,
// and 4 rows in portrait with the banner give (700 - 120 - 20) / 4 = 140.
int CabinetManager::getUiTrayHeight() const
{
    const int rows = m_numberOfRows;
    if (!m_pressGoBannerEnable) {
        struct Row { int rows; bool portrait; int height; };
        static const Row table[] = {{5, false, 90}, {5, true, 135}, {4, false, 113}, {4, true, 140},
                                    {3, true, 153}, {2, false, 140}, {2, true, 150}};
        for (const Row &r : table)
            if (r.rows == rows && r.portrait == m_orientationPortrait)
                return r.height;
    }
    int h = m_orientationPortrait ? 700 : 480;
    if (m_pressGoBannerEnable)
        h -= 120;
    // One or two rows share only two thirds of the height: with the banner in landscape, 360
    // becomes 240 and two rows get 115 each.
    if (rows < 3)
        h = h * 2 / 3;
    // Must stay ahead of the division by rows.
    if (rows <= 0)
        return 0;
    return (h - 5 * rows) / rows;
}

// ---- tag messages of the other display ---------------------------------------

void CabinetManager::processUserRequestsManualTimerStart(const QByteArray &msg)
{
    // The cast keeps bytes above 127 positive, and -1 marks a message too short to hold a bin.
    const int bin = msg.size() >= 2 ? quint8(msg.at(1)) : -1;
    if (bin < 0 || bin >= m_traysPerCabinet) {
        qDebug() << "processUserRequestsManualTimerStart - Invalid bin index " << bin;
        return;
    }
    if (m_nfcManager)
        m_nfcManager->userRequestsManualTimerStart(quint8(bin));
}

void CabinetManager::processSendShowReaderError(const QByteArray &msg)
{
    // The message is its id alone, so a non-zero byte among bytes 1 to 7 means it is something
    // else and it is ignored.
    for (int i = 1; i < 8 && i < msg.size(); ++i)
        if (msg.at(i))
            return;
    if (m_uiRole != 2 || !m_masterIoManager)
        return;
    // The text is looked up under the context MasterIoManager; changing the context or the wording
    // would lose its translation.
    m_masterIoManager->invokeSimpleDialogSignalEmiter(
        QCoreApplication::translate("MasterIoManager", "<b>NFC ERROR!</b><br>Auto tray detection disabled!"), true);
}

void CabinetManager::processShowProductMismatch(const QByteArray &msg)
{
    if (msg.size() < 4) {
        qWarning() << "product mismatch message cut short";
        return;
    }
    const int bin = quint8(msg.at(1));
    const bool show = msg.at(2) != 0;
    // A bin that is out of range or belongs to the other display gives no tray, and the message is
    // dropped. Only the tray is touched: the alert flag stays as it was and nothing is sent back.
    TrayBarSc *tray = bin < m_traysPerCabinet && isBinOnThisUI(bin) ? getTrayPtr(bin) : nullptr;
    if (!tray)
        return;
    tray->set_warningReason(show ? quint8(msg.at(3)) : 0);
    emit tray->requestAlarm(3, show);
}
