#pragma once
// Bin-timer requests (tag placed, removed, expired; transfers; cloud resets)
// name a bin: the router finds the tray on this display or sends the request
// over CAN to the display that shows the bin.
#include "holdinglayout.h"

#include <QByteArray>
#include <QObject>
#include <functional>

class HoldingRecords;
class TrayBarSc;

class BinTimerRouter : public QObject
{
    Q_OBJECT
public:
    struct Access
    {
        std::function<TrayBarSc *(int)> trayOfBin;   // getTrayPtr: this display's tray or null
        std::function<int(int, int)> groupMember;    // product id of member `index` of group `groupId`, 0 outside
        std::function<int(int)> panSizeOf;           // pan size of a product id
    };
    BinTimerRouter(const HoldingRecords *records, const Access &access, QObject *parent = nullptr);

    int getProductIDfromBinNumber(int bin) const;
    int getProductPanSizeFromBinNumber(int bin) const;
    bool doTheseBinsMatch(int bin1, int bin2) const;
    // The even bin of a double pan (NFC on, product of pan size 2), else the bin.
    int pairBin(int bin) const;

    // CAN single messages of these requests (big-endian numbers).
    static QByteArray startBinTimerMessage(int bin, int remaining); // 24, bin, i32
    static QByteArray stopBinTimerMessage(int bin);                 // 25, bin
    static QByteArray binTimerExpiredMessage(int bin);              // 51, bin
    static QByteArray tagIndicatorMessage(int bin, bool on);        // 38 / 39, bin (node 3)
    static QByteArray binPanIdMessage(int bin, qulonglong panId);   // multi 9: bin, u64

public slots:
    void startBinTimer(int bin, int remainingSeconds, qulonglong panId);
    void stopBinTimer(int bin);
    // The tray of a bin whose hold a message from outside ended says so.
    void markMovedOut(int bin);
    void setBinTimerExpired(int bin);
    void registerTagAtTimerUsingBin(qulonglong tagUid, int bin);
    void setTagUidAtTrayTimer(int bin, qulonglong uid);
    void indicateNfcTagDetected(int bin, bool on);
    // Multi 9 with its log line.
    void sendBinPanId(int bin, qulonglong panId);

    // Received from the other display; false (logged) when malformed or not for a tray here.
    bool processStartBinTimer(const QByteArray &msg);
    bool processStopBinTimer(const QByteArray &msg);
    bool processBinTimerExpired(const QByteArray &msg);
    bool processBinPanId(const QByteArray &payload);

signals:
    void sendSingle(const QByteArray &msg, int senderNodeId);
    void sendMulti(int multiId, const QByteArray &payload, int senderNodeId);

private:
    bool local(int bin) const { return m_layout.iAmMaster && m_layout.isBinOnThisUI(bin); }
    TrayBarSc *trayOf(int bin) const { return m_access.trayOfBin ? m_access.trayOfBin(bin) : nullptr; }
    int productFromRecord(int bin) const;
    TrayBarSc *receivedTray(const QByteArray &msg, int minSize, const char *what) const;

    const HoldingRecords *m_records;
    HoldingLayout m_layout;
    Access m_access;
};
