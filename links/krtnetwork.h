#pragma once
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

class ConfigurationManager;
class KrtTimer;
class RoleItemModel;

// Link between cabinets on the local network (presence, holding
// information, bin transfer) and the Wi-Fi figures of "wlan0".
class KRTnetwork : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int wifiLevel READ get_wifiLevel WRITE set_wifiLevel NOTIFY wifiLevelChanged)
    Q_PROPERTY(int wifiLink READ get_wifiLink WRITE set_wifiLink NOTIFY wifiLinkChanged)
    Q_PROPERTY(int wifiStatus READ get_wifiStatus WRITE set_wifiStatus NOTIFY wifiStatusChanged)
    Q_PROPERTY(int wifiNoise READ get_wifiNoise WRITE set_wifiNoise NOTIFY wifiNoiseChanged)
    Q_PROPERTY(QString wifiGateway READ get_wifiGateway WRITE set_wifiGateway NOTIFY wifiGatewayChanged)
    Q_PROPERTY(bool wifiApConnected READ get_wifiApConnected WRITE set_wifiApConnected NOTIFY wifiApConnectedChanged)
public:
    static constexpr quint16 Port = 25252;
    static constexpr int PresenceMs = 500;
    static constexpr int WarnAfterMs = 3000;
    static constexpr int DropAfterMs = 6000;
    // Cabinets listed at most; one store has far fewer, a flood of made-up ones no more.
    static constexpr int MaxCabinets = 64;
    // A cabinet counts as heard from its second presence datagram from one
    // address within this window (a real one sends every 500 ms); a single
    // datagram, forged or not, lists nothing. Newcomers waiting for their
    // second datagram are kept at most this many.
    static constexpr int HeardWindowMs = 3000;
    static constexpr int MaxCandidates = 256;

    // The presence datagram: 0xBE 0xAD, a zero-padded UTF-8 name and a
    // zero-padded MAC text, 66 bytes.
    struct CabinetInfo
    {
        quint8 marker[2];
        char name[32];
        char mac[32];
    };
    static_assert(sizeof(CabinetInfo) == 66, "presence datagram is 66 bytes");
    // The datagram of a cabinet name (UTF-8, cut to 31 bytes) and MAC text.
    static QByteArray presenceDatagram(const QByteArray &name, const QByteArray &mac);
    struct CabinetTracker
    {
        CabinetInfo info;
        qint64 lastSeenMs = 0;
        qint32 ageMs = 0;
        bool warn = false;
        QHostAddress address; // where its presence comes from
    };

    KRTnetwork(ConfigurationManager *configManager, QObject *parent = nullptr);
    ~KRTnetwork() override;

    // The peer-name list for QML; only the primary display has one.
    RoleItemModel *get_namesModel() const { return m_namesModel; }
    QString get_broadcastAddr() const { return m_broadcastAddr; }
    bool getIsConnected() const { return m_isConnected; }
    void setIsConnected(bool value) { m_isConnected = value; }
    // Finds the own MAC text once: "wlan0", else the interface that carries
    // the broadcast address.
    bool getMacAddress();
    QString macAddressText() const { return QString::fromLatin1(m_macAddress); }
    // A cabinet of this MAC text (any letter case) is listed: heard within the last 6 s.
    bool hasCabinet(const QString &mac) const;
    // The cabinet of this MAC text is listed and its presence comes from
    // `address`: only such a cabinet's lists are taken.
    bool heardAt(const QString &mac, const QHostAddress &address) const;

public slots:
    int get_wifiLevel() const { return m_wifiLevel; }
    void set_wifiLevel(int value);
    int get_wifiLink() const { return m_wifiLink; }
    void set_wifiLink(int value);
    int get_wifiStatus() const { return m_wifiStatus; }
    void set_wifiStatus(int value);
    int get_wifiNoise() const { return m_wifiNoise; }
    void set_wifiNoise(int value);
    QString get_wifiGateway() const { return m_wifiGateway.toString(); }
    void set_wifiGateway(QString value);
    bool get_wifiApConnected() const { return m_wifiApConnected; }
    void set_wifiApConnected(bool value);

    void set_broadcastAddr(QString value);
    int getNumCabsConnected() const { return m_peers.size(); }
    void updateHostOnNetwork(QString host);
    // The presence tick: sends this cabinet's datagram, ages the peers.
    void broadcastName();
    // One datagram of port 25252 whose first bytes are 0xBE 0xAD.
    void processUDPdatagram(const QByteArray &datagram, const QHostAddress &sender);
    void updateNameModel();
    void getSysWlan0Info();

signals:
    void wifiLevelChanged(int value);
    void wifiLinkChanged(int value);
    void wifiStatusChanged(int value);
    void wifiNoiseChanged(int value);
    void wifiGatewayChanged(QString value);
    void wifiApConnectedChanged(bool value);
    void broadcastAddrChanged(QString value);
    void wifiState(int link, int level);
    void newWifiStats();
    void logErrorSignal(int mainCode, int subCode1, int subCode2, int subCode3);
    void numCabinetsOnNetworkChanged(uchar numCabinets);
    void networkConnectionChanged(bool isConnected);
    // A presence datagram for the cabinet link's socket (to broadcastAddr, port 25252).
    void broadcastMessage(const QByteArray &datagram);

private:
    void processNameMessages(const CabinetInfo *info, const QHostAddress &sender = QHostAddress());
    // True on the second datagram of `mac` from `from` within the window.
    bool secondFromSameAddress(const QString &mac, const QHostAddress &from, qint64 nowMs);
    const CabinetTracker *findPeer(const QString &mac) const;
    void logCabinetAddRemove(bool add, const QString &macAddr, const QString &cabName);
    QString interfaceWithPresence() const;

    ConfigurationManager *m_configManager;
    RoleItemModel *m_namesModel = nullptr;
    QString m_broadcastAddr;
    int m_wifiLevel = 0;
    int m_wifiLink = 0;
    int m_wifiStatus = 0;
    int m_wifiNoise = 0;
    QHostAddress m_wifiGateway;
    bool m_wifiApConnected = false;
    KrtTimer *m_presenceTimer = nullptr;
    QHash<QString, CabinetTracker *> m_peers;
    char m_macAddress[32] = {};
    bool m_macAddressValid = false;
    bool m_isConnected = false;
    struct Candidate
    {
        QHostAddress address;
        qint64 firstMs = 0; // monotonic
    };
    QHash<QString, Candidate> m_candidates;
};
