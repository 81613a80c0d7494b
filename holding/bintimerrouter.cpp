/*
 * Turns hold and tag requests for a bin into actions on its tray or into outgoing messages. A
 * request such as startBinTimer checks the bin against the layout, folds the odd half of a double
 * pan onto its even bin, then drives the tray or emits sendSingle or sendMulti. The process
 * methods are the receiving end and unpack the same byte layouts. Products and pan sizes are
 * looked up afresh on each request, while the layout is copied once in the constructor.
 */
#include "bintimerrouter.h"
#include "holdingrecords.h"
#include "traybarsc.h"

#include <QDataStream>
#include <QDebug>
#include <QtEndian>

namespace {
QByteArray twoBytes(int a, int b)
{
    QByteArray m(2, '\0');
    m[0] = char(quint8(a));
    m[1] = char(quint8(b));
    return m;
}
// The first five are the leading byte of a single message. MultiBinPanId travels beside its
// payload as the multi id, so that payload starts with the bin.
enum { MsgStart = 24, MsgStop = 25, MsgExpired = 51, MsgTagOn = 38, MsgTagOff = 39, MultiBinPanId = 9 };
}

// records is dereferenced here and kept as a bare pointer, so it must not be null and must outlive
// the router.
BinTimerRouter::BinTimerRouter(const HoldingRecords *records, const Access &access, QObject *parent)
    : QObject(parent), m_records(records), m_layout(records->layout()), m_access(access)
{
}

int BinTimerRouter::productFromRecord(int bin) const
{
    if (!m_layout.validBin(bin))
        return 0;
    const trayInfo t = m_records->getTrayInfo(bin);
    // In a group record groupId and groupIndex pick the member product; otherwise groupId is
    // itself the product id.
    if (t.isGroup)
        return m_access.groupMember ? m_access.groupMember(int(t.groupId), t.groupIndex) : 0;
    return int(t.groupId);
}

int BinTimerRouter::getProductIDfromBinNumber(int bin) const
{
    int pid = productFromRecord(bin);
    // An empty odd bin may be the second half of a double pan, whose product is recorded on the
    // even bin before it. With product 12 of pan size 2 on bin 4, an empty bin 5 also gives 12;
    // with pan size 1 it gives 0.
    if (m_layout.nfcEnabled && pid == 0 && (bin & 1) && m_layout.validBin(bin)) {
        const int before = productFromRecord(bin - 1);
        if (before > 0)
            return (m_access.panSizeOf && m_access.panSizeOf(before) == 2) ? before : 0;
        return before;
    }
    return pid;
}

int BinTimerRouter::getProductPanSizeFromBinNumber(int bin) const
{
    const int pid = getProductIDfromBinNumber(bin);
    return m_access.panSizeOf ? m_access.panSizeOf(pid) : 1;
}

bool BinTimerRouter::doTheseBinsMatch(int bin1, int bin2) const
{
    // Shifting right by one gives the pair number: bins 4 and 5 both give 2, while 5 and 6 give 2
    // and 3 and so never match.
    if (!m_layout.nfcEnabled || (bin1 >> 1) != (bin2 >> 1) || bin1 < 0 || bin2 < 0)
        return false;
    return getProductPanSizeFromBinNumber(qMin(bin1, bin2)) == 2;
}

int BinTimerRouter::pairBin(int bin) const
{
    if (m_layout.nfcEnabled && getProductPanSizeFromBinNumber(bin) == 2)
        return bin & ~1;
    return bin;
}

QByteArray BinTimerRouter::startBinTimerMessage(int bin, int remaining)
{
    QByteArray m(6, '\0');
    m[0] = char(MsgStart);
    m[1] = char(quint8(bin));
    // Bin 7 with 300 seconds gives the bytes 24, 7, 0, 0, 1, 44. The number is signed, so a time
    // below zero keeps its sign.
    qToBigEndian<qint32>(remaining, reinterpret_cast<uchar *>(m.data()) + 2);
    return m;
}
QByteArray BinTimerRouter::stopBinTimerMessage(int bin) { return twoBytes(MsgStop, bin); }
QByteArray BinTimerRouter::binTimerExpiredMessage(int bin)
{
    return twoBytes(MsgExpired, bin);
}
QByteArray BinTimerRouter::tagIndicatorMessage(int bin, bool on)
{
    return twoBytes(on ? MsgTagOn : MsgTagOff, bin);
}
QByteArray BinTimerRouter::binPanIdMessage(int bin, qulonglong panId)
{
    QByteArray m(9, '\0');
    m[0] = char(quint8(bin));
    qToBigEndian<quint64>(panId, reinterpret_cast<uchar *>(m.data()) + 1);
    return m;
}

void BinTimerRouter::startBinTimer(int bin, int remainingSeconds, qulonglong panId)
{
    if (!m_layout.validBin(bin))
        return;
    bin = pairBin(bin);
    indicateNfcTagDetected(bin, false);
    // local() needs the master role as well as the bin being shown here, so a display that is not
    // master sends the request out even for its own bins.
    if (local(bin)) {
        if (TrayBarSc *tray = trayOf(bin)) {
            // Both values are set before the insert or discard is announced, so whatever reacts to
            // it finds them in place.
            tray->set_panId(panId);
            tray->set_remainingTime(remainingSeconds);
            if (remainingSeconds >= 1)
                tray->trayInserted();
            else
                emit tray->trayDiscard();
            tray->holdingActivityUpdate(TrayBarSc::HOLD_ACTIVITY_NFC_STARTED);
        }
        return;
    }
    emit sendSingle(startBinTimerMessage(bin, remainingSeconds), m_layout.senderNodeId());
    sendBinPanId(bin, panId);
}

void BinTimerRouter::sendBinPanId(int bin, qulonglong panId)
{
    qInfo().noquote() << "sending bin-panid: " << bin << ": " << QString::number(panId, 16);
    emit sendMulti(MultiBinPanId, binPanIdMessage(bin, panId), m_layout.senderNodeId());
}

void BinTimerRouter::stopBinTimer(int bin)
{
    if (!m_layout.validBin(bin))
        return;
    bin = pairBin(bin);
    if (local(bin)) {
        if (TrayBarSc *tray = trayOf(bin))
            emit tray->trayRemoved();
        return;
    }
    emit sendSingle(stopBinTimerMessage(bin), m_layout.senderNodeId());
}

void BinTimerRouter::markMovedOut(int bin)
{
    if (!m_layout.validBin(bin))
        return;
    bin = pairBin(bin);
    // Nothing is sent for a bin that is not local: the mark is set on a tray here or not at all.
    if (local(bin))
        if (TrayBarSc *tray = trayOf(bin))
            tray->set_movedOut(true);
}

void BinTimerRouter::setBinTimerExpired(int bin)
{
    if (!m_layout.validBin(bin))
        return;
    bin = pairBin(bin);
    if (local(bin)) {
        if (TrayBarSc *tray = trayOf(bin))
            emit tray->trayExpired();
        return;
    }
    emit sendSingle(binTimerExpiredMessage(bin), m_layout.senderNodeId());
}

void BinTimerRouter::registerTagAtTimerUsingBin(qulonglong tagUid, int bin)
{
    if (!m_layout.validBin(bin))
        return;
    bin = pairBin(bin);
    if (local(bin)) {
        if (TrayBarSc *tray = trayOf(bin))
            tray->set_panId(tagUid);
        return;
    }
    sendBinPanId(bin, tagUid);
}

// Unlike registerTagAtTimerUsingBin, this takes the bin as given, without pairing, and a display
// that is not master also sets its own tray directly.
void BinTimerRouter::setTagUidAtTrayTimer(int bin, qulonglong uid)
{
    if (!m_layout.validBin(bin))
        return;
    if (m_layout.isBinOnThisUI(bin)) {
        if (TrayBarSc *tray = trayOf(bin))
            tray->set_panId(uid);
        return;
    }
    sendBinPanId(bin, uid);
}

void BinTimerRouter::indicateNfcTagDetected(int bin, bool on)
{
    if (!m_layout.validBin(bin))
        return;
    if (getProductPanSizeFromBinNumber(bin) == 2)
        bin &= ~1;
    if (m_layout.isBinOnThisUI(bin)) {
        if (TrayBarSc *tray = trayOf(bin)) {
            if (on)
                emit tray->flashBackground();
            else
                emit tray->cancelFlashBackground();
        }
        return;
    }
    emit sendSingle(tagIndicatorMessage(bin, on), 3);
}

TrayBarSc *BinTimerRouter::receivedTray(const QByteArray &msg, int minSize, const char *what) const
{
    if (msg.size() < minSize) {
        qWarning() << what << "refused: message of" << msg.size() << "bytes";
        return nullptr;
    }
    // minSize must be at least 2, because the bin is read from the second byte. Longer messages
    // are accepted and their extra bytes ignored.
    const int bin = quint8(msg.at(1));
    if (!m_layout.validBin(bin) || !m_layout.isBinOnThisUI(bin)) {
        qInfo() << what << "for bin" << bin << "is not for this display";
        return nullptr;
    }
    return trayOf(bin);
}

bool BinTimerRouter::processStartBinTimer(const QByteArray &msg)
{
    // Six bytes are the type, the bin and four bytes of time. The pan id is left alone here, as it
    // arrives through processBinPanId.
    TrayBarSc *tray = receivedTray(msg, 6, "start bin timer");
    if (!tray)
        return false;
    const int remaining = qFromBigEndian<qint32>(reinterpret_cast<const uchar *>(msg.constData()) + 2);
    tray->set_remainingTime(remaining);
    if (remaining >= 1)
        tray->trayInserted();
    else
        emit tray->trayDiscard();
    tray->holdingActivityUpdate(TrayBarSc::HOLD_ACTIVITY_NFC_STARTED);
    return true;
}

bool BinTimerRouter::processStopBinTimer(const QByteArray &msg)
{
    TrayBarSc *tray = receivedTray(msg, 2, "stop bin timer");
    if (!tray)
        return false;
    emit tray->trayRemoved();
    return true;
}

bool BinTimerRouter::processBinTimerExpired(const QByteArray &msg)
{
    TrayBarSc *tray = receivedTray(msg, 2, "bin timer expired");
    if (!tray)
        return false;
    emit tray->trayExpired();
    return true;
}

bool BinTimerRouter::processBinPanId(const QByteArray &payload)
{
    if (payload.size() != 9) {
        qWarning() << "bin pan id refused: payload of" << payload.size() << "bytes";
        return false;
    }
    const int bin = quint8(payload.at(0));
    if (!m_layout.validBin(bin))
        return false;
    TrayBarSc *tray = m_layout.isBinOnThisUI(bin) ? trayOf(bin) : nullptr;
    if (!tray)
        return false;
    tray->set_panId(qFromBigEndian<quint64>(reinterpret_cast<const uchar *>(payload.constData()) + 1));
    return true;
}
