#pragma once
#include "qz7statemachine.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class KrtTimer;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// What the factory test reads from and drives in the rest of the cabinet.
// The application object supplies it; tests give a small fake.
class EolCabinet
{
public:
    virtual ~EolCabinet() = default;

    virtual bool isConfigured() const = 0;
    virtual int numberOfRows() const = 0;
    virtual int zonesPerRow() const = 0;
    virtual int traysPerZone() const = 0;
    virtual bool singleColumnUnit() const = 0;
    virtual int numberOfZones() const = 0;
    virtual int traysPerCabinet() const = 0;
    virtual bool hasOtherDisplay() const = 0; // a secondary or a mirror display
    virtual bool nfcEnabled() const = 0;
    virtual int orientationId() const = 0;
    virtual int numIOBoards() const = 0;
    virtual int numOfNfcBoards() const = 0;

    virtual bool wifiEnabled() const = 0;
    virtual QString wifiIpAddr() const = 0;
    virtual QString wifiBroadcast() const = 0;
    // A text setting by its property name ("iotSoftwareVersion", ...).
    virtual QString settingText(const char *name) const = 0;
    virtual void setSerialNumber(const QString &value) = 0;
    virtual void setModelNumber(const QString &value) = 0;
    // Writes the identity file; `done` gets whether it reached the storage.
    virtual void saveIdentity(std::function<void(bool ok)> done) = 0;

    virtual void allHeaters(bool on) = 0;
    virtual bool singleHeater(int zoneIndex, int heaterIndex) = 0;
    virtual QString tempErrorDescription(int zoneIndex, int heaterIndex) = 0;
    virtual int actualTemp(int zoneIndex, int heaterIndex) = 0;
    // Set-points, fan targets and tray holding temperatures back to the products held.
    virtual void restoreTargets() = 0;
    virtual quint64 tagUidAtBin(int bin) const = 0;
    virtual bool ioLinkFailed() const = 0;  // board link, board status or NFC reader
    virtual bool canLinkBroken() const = 0; // link to the other display

    // Single messages 45 to 48 to the other display.
    virtual void sendScreenTestStart() = 0;
    virtual void sendScreenTestStop() = 0;
    virtual void sendRfIdTestStart() = 0;
    virtual void sendSystemInfoTestStart() = 0;
    virtual void playWarningAlarm() = 0;
};

// Factory end-of-line test server ("eolTest"): the UDP address announcement,
// the TCP test server and the requests of a test run.
class EolTesting : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool eolTestStarted READ getEolTestStarted WRITE setEolTestStarted NOTIFY eolTestStartedChanged)
    Q_PROPERTY(bool eolTestActive READ getEolTestActive WRITE setEolTestActive NOTIFY eolTestActiveChanged)
public:
    enum : quint16 { AnnouncePort = 10003, ServerPort = 10000 };
    // A station's request is a few hundred bytes; more without a whole
    // JSON object is dropped.
    enum : int { MaxRequestBytes = 16384, MaxNumberLength = 64 };
    // The window the gesture opens closes by itself when no station comes.
    enum : int { AnnounceWindowMs = 3 * 60 * 1000 };
    // A station that completes no request for this long is dropped, so that
    // neither a silent client nor one trickling bytes can keep the only
    // session: longer than any exchange of a test run (a heater's warm-up is
    // watched through the status reports, which ask nothing of the station).
    enum : int { StationRequestMs = 5 * 60 * 1000 };

    // Takes `cabinet`; without one nothing is driven (the server still frames).
    explicit EolTesting(EolCabinet *cabinet = nullptr, QObject *parent = nullptr);
    ~EolTesting() override;

    bool isListening() const;
    static QByteArray announcement(const QString &ipAddr, int rows, int traysPerRow);
    static QByteArray responseText(const QJsonObject &response);
    static QString socketErrorName(int error);

public slots:
    bool getEolTestStarted() const { return m_eolTestStarted; }
    void setEolTestStarted(bool value);
    bool getEolTestActive() const { return m_eolTestActive; }
    void setEolTestActive(bool value);
    void startUdpbroadcast() { emit udpBroadCastStartReq(); }

    void sendUdpbroadcast();
    void acceptIncomingConnection();
    void tcpSocketDisconnected();
    void networkErrorHandler(QAbstractSocket::SocketError error);
    void tcpClientConnectionHandler();
    void getRceivedData();
    void tcpRequestIsIncomplete();
    void tcpClientProcessRequest();
    void stationOverdue();

    void eolClientProcessRequest();
    QString getSoftwareVersions();
    QJsonObject zonesHeatingTest(QJsonObject requestObject);
    void nfcTestResponse();
    void sendStatusResponse();
    QString getActualTemps();

    void idle_onEntry();
    void idle_onExit();
    void udpBroadCast_onEntry();
    void udpBroadCast_onExit();
    void tcpClientConnected_onEntry();
    void tcpClientConnected_onExit();
    void eolDisconnected_onEntry() {}
    void eolDisconnected_onExit() {}
    void eolClientConnected_onEntry();
    void eolClientConnected_onExit();

signals:
    void udpBroadCastStartReq();
    void udpBroadcastStarted();
    void tcpClientConnected();
    void tcpClientDisconnected();
    void eolClientConnected();
    void eolClientDisconnected();
    void tcpClientDataReceived();
    void eolClientRequestReceived();
    void systemInfoTestStart();
    void displayTestStart();
    void soundTestStart();
    void heatingTestCommand();
    void nfcTestStart();
    void eolTestStartedChanged(bool value);
    void eolTestActiveChanged(bool value);

private:
    void listen();
    void send(const QJsonObject &response);
    QJsonObject takeRequest();
    void configureSerialAndModel(const QJsonObject &request);
    void stopAgents();

    std::unique_ptr<EolCabinet> m_cab;
    QUdpSocket *m_udpSocket = nullptr;
    QTcpServer *m_tcpServer = nullptr;
    QPointer<QTcpSocket> m_tcpClient;
    QByteArray m_rxData;
    QString m_badBroadcast; // last unusable broadcast address, logged once
    KrtTimer *m_timerUdpBroadcast = nullptr;
    KrtTimer *m_timerTcpReqTimeout = nullptr;
    KrtTimer *m_timerNfcTest = nullptr;
    KrtTimer *m_timerErrorStatus = nullptr;
    KrtTimer *m_timerAnnounceWindow = nullptr;
    KrtTimer *m_timerStationRequest = nullptr;
    bool m_clientConnected = false;
    bool m_eolTestStarted = false;
    bool m_eolTestActive = false;
};
