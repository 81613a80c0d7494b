#pragma once
#include "tagbinmodel.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class ConfigurationManager;
class DayPartManager;
class MenuManager;
class NfcTagItem2;
class QUdpSocket;
#if KRT_BOARD_OLDER
class QNetworkSession;
#endif
class ZoneManager;

// Keeper of the tagged pans: the tag registry, the tag of each bin, and the
// exchange of holding lists with other cabinets (UDP and TCP port 55555).
class NFCmanager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString broadcastAddr READ get_broadcastAddr WRITE set_broadcastAddr NOTIFY broadcastAddrChanged)
    Q_PROPERTY(QString ipAddrToUse READ get_ipAddrToUse WRITE set_ipAddrToUse NOTIFY ipAddrToUseChanged)
    Q_PROPERTY(QString tagsNotFoundInBins READ get_tagsNotFoundInBins NOTIFY tagsNotFoundInBinsChanged)
    Q_PROPERTY(QObject *tagBinModel READ get_tagBinModel CONSTANT)
public:
    static constexpr int NumBins = 20;
    static constexpr quint16 Port = 55555;
    static constexpr quint8 HoldReleased = 4;

    NFCmanager(DayPartManager *dayPartManager, QList<ZoneManager *> zones, MenuManager *menuManager,
               QObject *parent = nullptr);
    ~NFCmanager() override;

    // Set by the application object right after construction.
    ConfigurationManager *configManager = nullptr;

    // What the registry asks of the cabinet; unset entries read as "no".
    struct CabinetAccess
    {
        std::function<bool()> systemBackupInProgress;             // getSystemBackupInProgress
        std::function<int(int)> productIdOfBin;                   // getProductIDfromBinNumber
        std::function<int(int)> panSizeOfBin;                     // getProductPanSizeFromBinNumber
        std::function<void(int, quint64)> setTagUidAtTrayTimer;   // the tray of a bin gets the pan id
        std::function<void(int, bool, int)> showProductMismatch;  // (bin, on, reason)
        // Manual starts and hidden tags.
        std::function<int()> traysPerCabinet;
        std::function<bool()> nfcEnabled;
        std::function<quint64(int)> tagUidAtBin;                  // getTagUidAtBin
        std::function<int(int)> holdTimeOfBin;                    // preset or menu hold time, seconds
        std::function<void(int, quint64, QString)> holdStarted;   // sendHoldStartedEventToDbus
        std::function<QString(int)> productNameOfBin;
        std::function<void(int)> haccpTimerNfcTransfer;            // handleHaccpTimerNfcTransfer
        // A cabinet of this MAC text is heard on the network by its presence from this address.
        std::function<bool(QString, QHostAddress)> knownCabinet;
    };
    void set_cabinetAccess(const CabinetAccess &access) { m_access = access; }

    bool doWeOwnThisTag2(quint64 uid) const { return m_tagRegistry.contains(uid); }
    NfcTagItem2 *viewTagInfo2(quint64 uid) const { return m_tagRegistry.value(uid, nullptr); }
    void registerTag2(NfcTagItem2 *tag);
    void removeTag2(quint64 uid);
    quint64 getUidInBin(quint8 bin) const { return bin < NumBins ? m_binTagUid[bin] : 0; }
    int registrySize() const { return m_tagRegistry.size(); }
    void setUidInBin(quint8 bin, quint64 uid);
    int getProductID(quint8 bin) const;
    // The peer record of the UID with the latest activation; valid until that peer's next list.
    NfcTagItem2 *getTagFromOthers(quint64 uid) const;
    void removeTagFromOthers(quint64 uid);
    QList<quint64> registeredUids() const { return m_tagRegistry.keys(); }
    // The holding-list sockets (made by the constructor on the primary display).
    bool openTagExchange(const QHostAddress &bindAddress, quint16 port = Port);
    quint16 tagExchangePort() const;
    // On the older board's primary display, where the platform's bearer
    // management needs a session to bring the network up, one is opened on
    // the saved or the default configuration. The cabinet calls it after its
    // first frame: the bearer plugins cost the start several milliseconds.
#if KRT_BOARD_OLDER
    void openNetworkSessionIfRequired();
#else
    void openNetworkSessionIfRequired() {}
#endif
    void setTagExchangeSendPort(quint16 port) { m_sendPort = port; }
    int peerListCount() const { return m_peerHoldingLists.size(); }
    // Takes `list` as the holding list of the cabinet named `key`; the
    // records of the list it replaces are deleted.
    void replacePeerHoldingList(const QString &key, const QList<NfcTagItem2 *> &list);
    // The same from values (the cloud's list); copies are kept.
    void setOthersHoldingList(const QString &key, const QList<NfcTagItem2> &records);
    QList<NfcTagItem2> othersHoldingList(const QString &key) const;

    // Stops asked from outside (another cabinet, the cloud) all pass this
    // rule: a pan this cabinet's own readers still read keeps its hold.
    bool panReadInCabinet(quint64 uid) const;
    // False, with a log line naming the sender, while the bin's pan is read.
    bool outsideStopAllowed(int bin, const QString &sender, const QString &what) const;
    // A claim that a pan of ours was put into another cabinet at
    // `claimActivationMs` (our clock). The pan is given up only when it is
    // no longer read here, the claim is newer than our own activation by
    // more than 500 ms, not from the future, and from a known sender.
    enum class Claim { Taken, NotOurs, NotNewer, AheadOfClock, UnknownSender, ReadsNotSettled, PanStillRead };
    // Until the readers have settled after start-up nobody knows what lies in the bins.
    void setReadsSettled(bool settled) { m_readsSettled = settled; }
    bool readsSettled() const { return m_readsSettled; }
    Claim takeOverClaim(quint64 uid, qint64 claimActivationMs, const QString &sender, bool senderKnown);
    // How far a claimed activation may lie ahead of our clock (transit, rounding).
    static constexpr qint64 MaxClaimAheadMs = 5000;
    // Other cabinets' lists: at most this many, each dropped after this long without a new one.
    static constexpr int MaxPeerLists = 64;
    static constexpr qint64 PeerListMaxAgeMs = 120000;

public slots:
    QString get_broadcastAddr() const { return m_broadcastAddr; }
    void set_broadcastAddr(QString value);
    QString get_ipAddrToUse() const { return m_ipAddrToUse; }
    void set_ipAddrToUse(QString value);
    QString get_tagsNotFoundInBins() const { return m_tagsNotFoundInBins; }

    quint64 getBinTagUid(int bin) const { return bin >= 0 && bin < NumBins ? m_binTagUid[bin] : 0; }
    void adjustTagExpirations(qint64 offsetMs);
    bool deregisterTag2(quint64 uid);
    void removeTagAndStopTimer(quint64 uid);
    void setAllTagExpirationsToInvalid();
    void clearAllSeenInCabinet();
    void setTagSeenInCabinet(quint64 uid);
    void userRequestsManualTimerStart(quint8 bin);
    void binTimerStartedByUser(quint8 bin);
    QObject *get_tagBinModel();
    void removeHiddenTag(QVariant tagNumber);
    void saveNFC2();
    void restoreNFC2();
    void resetNFC2();
    void rebuildTagsNotFoundInBins();
    void broadcastHoldingList();
    void processUdpDatagrams();
    void networkErrorHandler(QAbstractSocket::SocketError socketError);
    void logNetworkRcvdMsg(QString msg);

signals:
    void broadcastAddrChanged(QString value);
    void ipAddrToUseChanged(QString value);
    void tagsNotFoundInBinsChanged(QString value);

    void startBinTimer(quint8 bin, qint32 remainingSecs, quint64 tagId);
    void stopBinTimer(quint8 bin);
    void registerTagAtTimerUsingBin(quint64 taguid, int whichBin);
    void logErrorSignal(int mainCode, int subCode1, int subCode2, int subCode3);
    void requestingTagInfo(int bin);
    void notifyHoldListUpdateReceived(QString peer);
    void panRemoved(qint64 timeStamp, int bin, quint64 panId, int remaining);
    void panTransfered(qint64 timeStamp, int bin, quint64 panId, int remaining);
    void panReturned(qint64 timeStamp, int bin, quint64 panId, int remaining);
    // A hold of this cabinet ended by a message from outside.
    void stoppedFromOutside(int bin, QString sender);

private:
#if KRT_BOARD_OLDER
    QNetworkSession *networkSession = nullptr;
#endif
    void processHoldingList(const QByteArray &datagram, const QHostAddress &sender);
    void clearPeerHoldingLists();
    void agePeerHoldingLists();
    bool storePeerList(const QString &key, const QList<NfcTagItem2 *> &list);

    CabinetAccess m_access;
    DayPartManager *m_dayPartManager;
    QList<ZoneManager *> m_zones;
    MenuManager *m_menuManager;
    QMap<quint64, NfcTagItem2 *> m_tagRegistry;
    quint64 m_binTagUid[NumBins] = {};
    QString m_broadcastAddr = QStringLiteral("255.255.255.255");
    QString m_ipAddrToUse;
    QString m_tagsNotFoundInBins;
    TagBinModel m_tagBinModel;
    QUdpSocket *m_holdListSocket = nullptr;
    QUdpSocket *m_holdListReceiver = nullptr;
    quint16 m_sendPort = Port;
    int m_lastLeftOut = 0;
    QMap<QString, QList<NfcTagItem2 *>> m_peerHoldingLists; // "ip.orientation" -> owned records
    QHash<QString, qint64> m_peerListMs;                    // key -> monotonic ms of its last list
    bool m_readsSettled = false;
    QHash<quint64, int> m_refusedClaims;                    // pan -> reason of the take-over last refused
};
