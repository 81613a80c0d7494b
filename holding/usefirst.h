#pragma once
// Use-first: for every product held, the pan that ends first is marked; with
// linked use-first the cabinets of a network share their holding lists
// (the 0xFACE datagram) and a pan is marked only when no other cabinet holds
// the same product with an earlier end.
#include "holdinglayout.h"
#include "krtaddress.h"
#include "krtclock.h"
#include "trayinfo.h"

#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QVector>
#include <functional>

class HoldingRecords;

#pragma pack(push, 1)
struct binUsageInfo_struct
{
    quint8 bin = 0;
    qint32 productId = 0;
    qint32 remainingTime = 0; // s, as of the record's last update
    qint64 expectedTime = 0;  // ms since the epoch
};
#pragma pack(pop)
static_assert(sizeof(binUsageInfo_struct) == 17, "one held pan is 17 bytes on the wire");

// The holding list one cabinet broadcasts: big-endian, strings as a byte
// length (u32) and UTF-16 code units, then 17-byte entries to the end.
struct HoldingInfoDatagram
{
    enum : quint16 { Marker = 0xFACE };
    enum { EntryBytes = 17, MaxEntries = HoldingLayout::MaxBins, MaxStringBytes = 256 };

    QString mac;
    QString productsHash;
    QVector<binUsageInfo_struct> entries;

    QByteArray encode() const;
    // False (with the reason) for anything but a whole, well-formed list.
    static bool decode(const QByteArray &datagram, HoldingInfoDatagram *out, QString *error = nullptr);
};

class UseFirst : public QObject
{
    Q_OBJECT
public:
    enum { UpdateDelayMs = 30, BroadcastPeriodMs = 5000, PeerSilenceSecs = 21, MaxPeers = 64 };
    // How far another cabinet's clock may be trusted to differ from ours.
    enum { SkewMs = 5000 };

    UseFirst(const HoldingRecords *records, QObject *parent = nullptr);

    // getProductIDfromBinNumber of the cabinet.
    void setProductOfBin(std::function<int(int)> f) { m_productOfBin = std::move(f); }
    // Whether a cabinet of this MAC text is heard on the network by its
    // presence from this address; lists of anyone else are refused. Unset:
    // every list is refused.
    void setHeardRule(std::function<bool(const QString &, const QHostAddress &)> f) { m_heard = std::move(f); }

    void set_useFirstEnabled(bool on) { m_useFirstEnabled = on; }
    void set_linkedUseFirst(bool on) { m_linkedUseFirst = on; }
    void set_touchBasedTransfer(bool on) { m_touchBasedTransfer = on; }
    void set_macAddress(const QString &mac) { m_mac = mac; }
    void set_productsHash(const QString &hash) { m_productsHash = hash; }
    QString macAddress() const { return m_mac; }

    // Runs the 5 s broadcast when linked use-first or touch transfer is on now.
    void startBroadcastTimer();
    bool broadcastTimerActive() const { return m_broadcastTimer.isActive(); }

    const QMap<int, binUsageInfo_struct> &useMap() const { return m_useMap; }
    bool useFlag(int bin) const { return bin >= 0 && bin < m_useFlags.size() && m_useFlags.at(bin); }
    quint32 mask() const { return m_mask; }
    const QHash<QString, QVector<binUsageInfo_struct>> &peerHoldingLists() const { return m_peerLists; }
    // How long ago (monotonic ms) the cabinet's list came: its remaining times were counted then.
    qint64 peerListAgeMs(const QString &mac) const
    {
        const auto it = m_peerListMonoMs.constFind(mac);
        return it == m_peerListMonoMs.cend() ? 0 : qMax<qint64>(0, KrtClock::instance()->monotonicMs() - *it);
    }
    // The address of a peer's last list (kept after the peer ages out).
    QHostAddress peerAddress(const QString &mac) const { return m_peerAddresses.value(mac); }
    bool hasPeerAddress(const QString &mac) const { return m_peerAddresses.contains(mac); }
    // The MAC text of the cabinet whose list came from `address` in the last
    // 21 s; empty when none did. Only such a cabinet may ask for a pan.
    QString peerAt(const QHostAddress &address) const;

    // This cabinet's list as it is broadcast now.
    HoldingInfoDatagram holdingList() const;

public slots:
    void scheduleUpdate() { m_updateTimer.start(UpdateDelayMs); }
    void updateUseMap2();
    void updateAllUseMap2();
    void broadCastHodlingInfo();
    // True when the list was stored.
    bool processReceivedHoldingInfo(const QByteArray &datagram, const QHostAddress &ipAddress);

signals:
    void useBinMark(int bin, bool mark);  // to the bin's tray on this display
    void sendBinsToUse(uint binFlags);    // single 35 to the other display
    void broadcastMessage(const QByteArray &datagram);

private:
    int productOf(int bin) const { return m_productOfBin ? m_productOfBin(bin) : 0; }

    const HoldingRecords *m_records;
    std::function<int(int)> m_productOfBin;
    std::function<bool(const QString &, const QHostAddress &)> m_heard;
    bool m_useFirstEnabled = true;
    bool m_linkedUseFirst = false;
    bool m_touchBasedTransfer = false;
    QString m_mac;
    QString m_productsHash;
    QMap<int, binUsageInfo_struct> m_useMap;
    QVector<bool> m_useFlags;
    quint32 m_mask = 0;
    QHash<QString, QVector<binUsageInfo_struct>> m_peerLists;
    QHash<QString, qint64> m_peerLastSeen;
    QHash<QString, qint64> m_peerListMonoMs;
    QHash<QString, QHostAddress> m_peerAddresses;
    KrtTimer m_updateTimer;
    KrtTimer m_broadcastTimer;
};
