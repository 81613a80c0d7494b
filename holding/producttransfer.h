#pragma once
// Moving a running holding timer to another bin: within this cabinet at once,
// from another cabinet only after that cabinet stopped its bin and confirmed.
#include "krtclock.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class HoldingRecords;
class UseFirst;

struct TimerTransferInfo
{
    QString MAC;
    quint8 bin = 0;
    int productId = 0;
    int remaining = 0;       // s, when the list was built
    qint64 expectedTime = 0; // ms since the epoch
    qint64 listedMs = 0;     // monotonic ms when the list was built (not sent)
};
Q_DECLARE_METATYPE(TimerTransferInfo)

// The request to the cabinet that holds the pan (0xDEAD) and its answer
// (0xED 0xAC): big-endian, the MAC as a byte length and UTF-16 code units.
namespace TransferRequest {
enum : quint16 { Marker = 0xDEAD };
enum { MaxMacBytes = 256, FixedBytes = 2 + 4 + 1 + 4 + 4 + 8 };
QByteArray confirmation(); // 0xED 0xAC
QByteArray encode(const TimerTransferInfo &t);
bool decode(const QByteArray &msg, TimerTransferInfo *out, QString *error = nullptr);
// Bytes of the whole request once its head is in, 0 while unknown, -1 when the head is bad.
int expectedSize(const QByteArray &head);
} // namespace TransferRequest

class ProductTransfer : public QObject
{
    Q_OBJECT
public:
    enum { PendingTimeoutMs = 15000 };
    // A request names the pan's expected end from our own list; it must be
    // ours within this much (the list is at most one broadcast old).
    enum { MatchToleranceMs = 5000 };
    // How far another cabinet's clock may differ from ours before its
    // expected ends are no longer believed.
    enum { SkewSecs = 5 };
    struct ProductInfo
    {
        std::function<QString(int)> name;     // getProductName in the current language
        std::function<int(int)> holdTime;     // s
        std::function<int(int)> warningTime;  // s
    };

    ProductTransfer(const HoldingRecords *records, const UseFirst *useFirst, QObject *parent = nullptr);

    void setProductOfBin(std::function<int(int)> f) { m_productOfBin = std::move(f); }
    void setProductInfo(const ProductInfo &info) { m_info = info; }
    // getProductPanSizeFromBinNumber of the cabinet.
    void setPanSizeOfBin(std::function<int(int)> f) { m_panSizeOfBin = std::move(f); }
    void set_haccpEnabled(bool on) { m_haccpEnabled = on; }
    // The cabinet's rule for stops from outside (false keeps the hold); unset: no tags to check.
    void setOutsideStopRule(std::function<bool(int, const QString &, const QString &)> f)
    {
        m_outsideStopAllowed = std::move(f);
    }

    int transferTargetBin() const { return m_targetBin; }
    bool hasPendingTransfer() const { return m_hasPending; }
    TimerTransferInfo pendingTransfer() const { return m_pending; }
    QVector<TimerTransferInfo> transferList() const { return m_list; }

    static bool transferTimersLessThan(const TimerTransferInfo &t1, const TimerTransferInfo &t2)
    {
        return t1.expectedTime < t2.expectedTime;
    }

public slots:
    void showProductTransferWindow(int binNumber, int groupIndex, int productId);
    int getTransferTimersCount() const { return m_list.size(); }
    QVariant getTransferTimerValue(int index, int valueId) const;
    void doProductTransfer(int index);
    // The other cabinet answered the pending request with 0xED 0xAC.
    void productTransferConfirmed();
    // No confirmation will come (refused, unreachable, closed): the pan stays there.
    void productTransferNotConfirmed();
    // A request from another cabinet; true only when this cabinet really held
    // the pan and stopped it, so the answer may confirm.
    // Only a cabinet whose holding list was accepted lately (`sender`) may ask.
    bool handleTimerResetRequest(const QByteArray &requestMsg, const QHostAddress &sender = QHostAddress());
    // A tagged pan left this cabinet's bin for another cabinet.
    void handleHaccpTimerNfcTransfer(int binNumber);

signals:
    // A request took the pan of this bin (before the answer confirms it).
    void transferredAway(int bin);
    void showProductTransferList();
    void startBinTimer(int bin, int remainingSeconds, qulonglong panId);
    void stopBinTimer(int bin);
    void removeHaccpLogTimerStartInfo(int binNumber, int productId, qlonglong expectedTime);
    void tcpConnectToOtherCabinet(const QByteArray &message, const QHostAddress &address);
    void stoppedFromOutside(int bin, QString sender);

private:
    int productOf(int bin) const { return m_productOfBin ? m_productOfBin(bin) : 0; }
    void dropPending(const char *why);
    // Seconds a pan from another cabinet may be given: what its expected end
    // leaves on our clock, never more than it listed, nor than the product's
    // hold time here.
    qint64 boundedRemaining(qint64 byEnd, qint64 listed, int productId) const;

    const HoldingRecords *m_records;
    const UseFirst *m_useFirst;
    std::function<int(int)> m_productOfBin;
    std::function<int(int)> m_panSizeOfBin;
    std::function<bool(int, const QString &, const QString &)> m_outsideStopAllowed;
    ProductInfo m_info;
    bool m_haccpEnabled = false;
    QVector<TimerTransferInfo> m_list;
    int m_targetBin = 0;
    TimerTransferInfo m_pending;
    int m_pendingTargetBin = -1;
    bool m_hasPending = false;
    KrtTimer m_pendingTimer;
};
