/*
 * Lets a test station on the network drive the cabinet's tests with JSON requests over TCP. The
 * state machine goes from idle, directly or through a timed UDP announcement, to a connected
 * state, whose inner state is entered once the station starts a test run. Incoming bytes gather in
 * m_rxData until they parse as one JSON object; a signal then calls the request slot of the
 * current state, which empties the buffer and answers through send(). Timers bound how long an
 * announcement, a partial request or a silent station may last.
 */
#include "eoltesting.h"

#include "krtclock.h"
#include "krtboard.h"
#include "krttools.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {
const QString kEvent = QStringLiteral("event");
const QString kResponse = QStringLiteral("response");
const QString kCommand = QStringLiteral("command");
const QString kPass = QStringLiteral("pass");
const QString kFail = QStringLiteral("fail");
const QString kStart = QStringLiteral("Start");

// Members count only as JSON strings; anything else is an empty text.
QString text(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}

QJsonObject endOfLineFail()
{
    return QJsonObject{{kEvent, QStringLiteral("EndOfLineTestResponse")}, {kResponse, kFail}};
}

// An identity number the identity file can hold: one line of printable text.
bool acceptableNumber(const QJsonValue &v)
{
    if (!v.isString())
        return false;
    const QString s = v.toString();
    if (s.isEmpty() || s.size() > EolTesting::MaxNumberLength)
        return false;
    for (const QChar c : s)
        if (!c.isPrint())
            return false;
    return true;
}

// A decimal number text of reasonable length (the zone and heater fields).
bool decimal(const QString &s, int *value)
{
    // Nine digits at most keep the value within an int: 999999999 fits, while ten digits might
    // not. On this early return *value is left as it was.
    if (s.isEmpty() || s.size() > 9)
        return false;
    bool ok = false;
    *value = s.toInt(&ok, 10);
    return ok;
}
} // namespace

EolTesting::EolTesting(EolCabinet *cabinet, QObject *parent)
    : Qz7StateMachine(parent), m_cab(cabinet), m_udpSocket(new QUdpSocket(this)), m_tcpServer(new QTcpServer(this)),
      m_timerUdpBroadcast(new KrtTimer(this)), m_timerTcpReqTimeout(new KrtTimer(this)),
      m_timerNfcTest(new KrtTimer(this)), m_timerErrorStatus(new KrtTimer(this)),
      m_timerAnnounceWindow(new KrtTimer(this)), m_timerStationRequest(new KrtTimer(this))
{
    setObjectName(QStringLiteral("eolTest"));
    m_timerNfcTest->setInterval(1000);
    m_timerErrorStatus->setInterval(1000);
    m_timerAnnounceWindow->setSingleShot(true);
    m_timerAnnounceWindow->setInterval(AnnounceWindowMs);
    m_timerStationRequest->setSingleShot(true);
    m_timerStationRequest->setInterval(StationRequestMs);
    connect(m_timerStationRequest, &KrtTimer::timeout, this, &EolTesting::stationOverdue);

    connect(m_tcpServer, &QTcpServer::newConnection, this, &EolTesting::acceptIncomingConnection);
    connect(m_tcpServer, &QTcpServer::acceptError, this, &EolTesting::networkErrorHandler);
    connect(m_udpSocket, &QUdpSocket::errorOccurred, this, &EolTesting::networkErrorHandler);

    QState *idle = newState("idle", nullptr, Quoted);
    QState *udpBroadCast = newState("udpBroadCast", nullptr, Quoted);
    QState *connected = newState("tcpClientConnected", nullptr, Quoted);
    QState *eolDisconnected = newState("eolDisconnected", connected, Quoted);
    QState *eolConnected = newState("eolClientConnected", connected, Quoted);
    setInitialState(idle);
    connected->setInitialState(eolDisconnected);

    newTransition(idle, udpBroadCast, "t_udpBroadCastStart", "this", this, SIGNAL(udpBroadCastStartReq()));
    newTransition(idle, connected, "t_tcpClientConnected", "this", this, SIGNAL(tcpClientConnected()));
    // A transition without a target runs its slot and stays in the state, so the entry and exit
    // handlers do not run and the announcement timers go on.
    addSlotAction(newTransition(udpBroadCast, nullptr, "t_udpBroadCastTimeOut", "&m_timerUdpBroadcast",
                                m_timerUdpBroadcast, SIGNAL(timeout())),
                  "this", this, SLOT(sendUdpbroadcast()));
    newTransition(udpBroadCast, connected, "t_tcpClientConnected2", "this", this, SIGNAL(tcpClientConnected()));
    newTransition(udpBroadCast, idle, "t_udpBroadCastWindowClosed", "&m_timerAnnounceWindow", m_timerAnnounceWindow,
                  SIGNAL(timeout()));
    // Set on the outer state, so a lost connection ends a test run too: the inner state is left as
    // well, and its exit handler stops its timers and calls restoreTargets().
    newTransition(connected, idle, "t_tcpClientDisconnected", "this", this, SIGNAL(tcpClientDisconnected()));
    newTransition(connected, eolConnected, "t_eolClientConnected", "this", this, SIGNAL(eolClientConnected()));
    addSlotAction(newTransition(connected, nullptr, "t_tcpDataReceived", "this", this, SIGNAL(tcpClientDataReceived())),
                  "this", this, SLOT(getRceivedData()));
    addSlotAction(newTransition(connected, nullptr, "t_tcpRequestTimeOut", "&m_timerTcpReqTimeout",
                                m_timerTcpReqTimeout, SIGNAL(timeout())),
                  "this", this, SLOT(tcpRequestIsIncomplete()));
    addSlotAction(newTransition(connected, nullptr, "t_tcpClientRequestReceived", "this", this,
                                SIGNAL(eolClientRequestReceived())),
                  "this", this, SLOT(tcpClientProcessRequest()));
    addSlotAction(newTransition(eolConnected, nullptr, "t_nfcTestTimeOut", "&m_timerNfcTest", m_timerNfcTest,
                                SIGNAL(timeout())),
                  "this", this, SLOT(nfcTestResponse()));
    // The outer state listens to the same signal. During a test run the inner state's transition
    // takes precedence, so tcpClientProcessRequest() does not run as well; it would find the
    // buffer already emptied.
    addSlotAction(newTransition(eolConnected, nullptr, "t_eolClientRequestReceived", "this", this,
                                SIGNAL(eolClientRequestReceived())),
                  "this", this, SLOT(eolClientProcessRequest()));
    newTransition(eolConnected, connected, "t_eolClientDisconnected", "this", this, SIGNAL(eolClientDisconnected()));
    addSlotAction(newTransition(eolConnected, nullptr, "t_commErrorsStatus", "&m_timerErrorStatus",
                                m_timerErrorStatus, SIGNAL(timeout())),
                  "this", this, SLOT(sendStatusResponse()));

    // A configured cabinet opens the port only after the local gesture.
    if (!m_cab || !m_cab->isConfigured())
        listen();
}

EolTesting::~EolTesting()
{
    // The socket belongs to the server, which is deleted only after this destructor body; its
    // signals must then no longer reach slots of this object.
    if (m_tcpClient)
        m_tcpClient->disconnect(this);
}

bool EolTesting::isListening() const { return m_tcpServer->isListening(); }

void EolTesting::listen()
{
    if (m_tcpServer->isListening())
        return;
    if (!m_tcpServer->listen(QHostAddress::Any, ServerPort))
        qDebug().noquote() << "EOL test server: cannot listen on port" << ServerPort << m_tcpServer->errorString();
}

void EolTesting::setEolTestStarted(bool value)
{
    if (value == m_eolTestStarted)
        return;
    m_eolTestStarted = value;
    emit eolTestStartedChanged(value);
}

void EolTesting::setEolTestActive(bool value)
{
    if (value == m_eolTestActive)
        return;
    m_eolTestActive = value;
    emit eolTestActiveChanged(value);
}

// ---- states ------------------------------------------------------------------

void EolTesting::idle_onEntry()
{
    m_clientConnected = false;
    // eolTestStarted is cleared here and not when the test run stops, so it stays true after a
    // "Stop" until the station has gone.
    setEolTestStarted(false);
    setEolTestActive(false);
    // The window a gesture opened closes with the station's departure.
    if (m_cab && m_cab->isConfigured())
        m_tcpServer->close();
}

// eolTestActive covers every state but idle, the announcement included.
void EolTesting::idle_onExit() { setEolTestActive(true); }

void EolTesting::udpBroadCast_onEntry()
{
    // A configured cabinet closes its port on entering idle, so the port has to be opened before
    // the announcement invites a station to connect.
    listen();
    m_timerUdpBroadcast->setSingleShot(false);
    m_timerUdpBroadcast->start(500);
    m_timerAnnounceWindow->start(AnnounceWindowMs);
    emit udpBroadcastStarted();
}

void EolTesting::udpBroadCast_onExit()
{
    m_timerUdpBroadcast->stop();
    // The window timer is single-shot: still active means a station connected in time, inactive
    // means its time-out is what ends this state.
    if (m_timerAnnounceWindow->isActive()) {
        m_timerAnnounceWindow->stop();
    } else {
        qInfo().noquote() << "EOL test: no station within" << AnnounceWindowMs / 1000 << "s; the window closed";
    }
}

void EolTesting::tcpClientConnected_onEntry()
{
    // Only prepared here; getRceivedData() starts it when a request has arrived in part.
    m_timerTcpReqTimeout->setSingleShot(true);
    m_timerTcpReqTimeout->setInterval(2500);
    m_timerStationRequest->start(StationRequestMs);
    // Bytes that came in before the machine got here are not lost.
    if (m_tcpClient && m_tcpClient->bytesAvailable() > 0)
        emit tcpClientDataReceived();
}

void EolTesting::tcpClientConnected_onExit()
{
    if (m_timerTcpReqTimeout->isActive())
        m_timerTcpReqTimeout->stop();
    m_timerStationRequest->stop();
}

void EolTesting::stationOverdue()
{
    if (!m_tcpClient)
        return;
    qInfo().noquote() << "EOL test: station" << m_tcpClient->peerAddress().toString()
                      << "completed no request for" << StationRequestMs / 1000 << "s; dropped";
    // abort() closes at once and brings the disconnected signal, so tcpSocketDisconnected() takes
    // the machine back to idle.
    m_tcpClient->abort();
}

void EolTesting::eolClientConnected_onEntry()
{
    // On a configured cabinet the run starts with the heaters off and a status report every 1000
    // ms; an unconfigured one gets neither.
    if (m_cab && m_cab->isConfigured()) {
        m_cab->allHeaters(false);
        m_timerErrorStatus->start();
    }
    setEolTestStarted(true);
}

void EolTesting::eolClientConnected_onExit()
{
    if (m_timerNfcTest->isActive())
        m_timerNfcTest->stop();
    m_timerErrorStatus->stop();
    // Reached on "Stop" and on a lost connection alike, so it also follows a heater test whose
    // station vanished halfway.
    if (m_cab)
        m_cab->restoreTargets();
}

// ---- announcement ------------------------------------------------------------

QByteArray EolTesting::announcement(const QString &ipAddr, int rows, int traysPerRow)
{
    // Four address bytes, then one byte each for rows and trays per row: 4 rows of 10 trays end in
    // the bytes 4 and 10. Text that does not split into four parts adds no address bytes, and the
    // result is two bytes long.
    QByteArray d;
    const QStringList parts = ipAddr.split(QLatin1Char('.'));
    if (!ipAddr.isEmpty() && parts.size() == 4)
        for (const QString &p : parts)
            d.append(char(quint8(p.toInt() & 0xff)));
    d.append(char(quint8(rows & 0xff)));
    d.append(char(quint8(traysPerRow & 0xff)));
    return d;
}

void EolTesting::sendUdpbroadcast()
{
    if (!m_cab)
        return;
    const QString broadcast = m_cab->wifiBroadcast();
    const QString ip = m_cab->wifiIpAddr();
    if (!m_cab->wifiEnabled())
        return;
    const int zpr = m_cab->zonesPerRow();
    const int tpz = m_cab->traysPerZone();
    // With 2 zones per row of 5 trays each, a row has 10 trays. With one zone per row, 5 trays per
    // zone give 5 on a single-column unit and 10 on others.
    const int traysPerRow = zpr != 1 ? zpr * tpz : (m_cab->singleColumnUnit() ? tpz : tpz * 2);
    const QHostAddress to(broadcast);
    if (to.isNull() || to.protocol() != QAbstractSocket::IPv4Protocol) {
        if (broadcast != m_badBroadcast) // once per address, not every tick
            qDebug().noquote() << "EOL announcement: no valid broadcast address:" << broadcast;
        m_badBroadcast = broadcast;
        return;
    }
    m_badBroadcast.clear();
    m_udpSocket->writeDatagram(announcement(ip, m_cab->numberOfRows(), traysPerRow), to, AnnouncePort);
}

// ---- connection ----------------------------------------------------------------

void EolTesting::acceptIncomingConnection()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied
    // here.
    while (QTcpSocket *s = m_tcpServer->nextPendingConnection()) {
        // m_clientConnected is set below in the same pass, so a second socket in the queue is
        // refused even before the machine has changed state.
        if (m_clientConnected) {
            // One station at a time; the connected one is not disturbed.
            s->abort();
            delete s;
            continue;
        }
        m_tcpClient = s;
        // Bytes left from an earlier station must not become the start of this one's request.
        m_rxData.clear();
        connect(s, &QTcpSocket::readyRead, this, &EolTesting::tcpClientConnectionHandler);
        connect(s, &QTcpSocket::disconnected, this, &EolTesting::tcpSocketDisconnected);
        connect(s, &QTcpSocket::errorOccurred, this, &EolTesting::networkErrorHandler);
        m_clientConnected = true;
        emit tcpClientConnected();
    }
}

void EolTesting::tcpSocketDisconnected()
{
    m_clientConnected = false;
    m_rxData.clear();
    emit tcpClientDisconnected();
    // deleteLater() because the socket is still emitting the signal that led here.
    if (QObject *s = sender())
        s->deleteLater();
}

QString EolTesting::socketErrorName(int error)
{
    // The order must stay that of QAbstractSocket::SocketError counted from 0, so that 5 gives
    // "SocketTimeoutError"; UnknownSocketError is -1 and takes the last return.
    static const char *const names[] = {
        "ConnectionRefusedError", "RemoteHostClosedError", "HostNotFoundError", "SocketAccessError",
        "SocketResourceError", "SocketTimeoutError", "DatagramTooLargeError", "NetworkError",
        "AddressInUseError", "SocketAddressNotAvailableError", "UnsupportedSocketOperationError",
        "UnfinishedSocketOperationError", "ProxyAuthenticationRequiredError", "SslHandshakeFailedError",
        "ProxyConnectionRefusedError", "ProxyConnectionClosedError", "ProxyConnectionTimeoutError",
        "ProxyNotFoundError", "ProxyProtocolError", "OperationError", "SslInternalError",
        "SslInvalidUserDataError", "TemporaryError"};
    if (error >= 0 && error < int(sizeof names / sizeof names[0]))
        return QString::fromLatin1(names[error]);
    return QStringLiteral("UnknownSocketError");
}

void EolTesting::networkErrorHandler(QAbstractSocket::SocketError error)
{
    qDebug().noquote() << "EOL test network error:" << socketErrorName(int(error));
    // The server, the UDP socket and the station's socket all report here; the connection is
    // dropped only for a time-out of the station's own socket.
    if (error == QAbstractSocket::SocketTimeoutError && m_tcpClient && sender() == m_tcpClient)
        m_tcpClient->abort();
}

// ---- framing ---------------------------------------------------------------------

void EolTesting::tcpClientConnectionHandler()
{
    if (m_tcpClient && m_tcpClient->bytesAvailable() > 0)
        emit tcpClientDataReceived();
}

void EolTesting::getRceivedData()
{
    if (!m_tcpClient || m_tcpClient->bytesAvailable() <= 0)
        return;
    // Stopped for each new piece and started again below while the request is still partial, so
    // the 2500 ms count from the latest bytes, not the first.
    if (m_timerTcpReqTimeout->isActive())
        m_timerTcpReqTimeout->stop();
    m_rxData.append(m_tcpClient->readAll());
    if (m_rxData.size() > MaxRequestBytes) {
        qDebug().noquote() << "EOL request over" << MaxRequestBytes << "bytes dropped";
        m_rxData.clear();
        send(endOfLineFail());
        return;
    }
    QJsonParseError err;
    // Parsing is the framing: no length or end mark is expected. With half an object in the buffer
    // the parse fails and the wait goes on; once the closing brace has come, it succeeds.
    const QJsonDocument doc = QJsonDocument::fromJson(m_rxData, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        // Only a whole request restarts the count: bytes alone do not.
        m_timerStationRequest->start(StationRequestMs);
        emit eolClientRequestReceived();
        return;
    }
    // Text that can never become valid JSON takes this way too and is refused after the time-out.
    m_timerTcpReqTimeout->start();
}

void EolTesting::tcpRequestIsIncomplete()
{
    qDebug().noquote() << "Request is incomplete. Data received = " + QString::fromUtf8(m_rxData);
    m_rxData.clear();
    send(endOfLineFail());
}

QJsonObject EolTesting::takeRequest()
{
    const QJsonObject o = QJsonDocument::fromJson(m_rxData).object();
    // Emptying the buffer is what separates requests: without it the next one would be appended,
    // and the two would not parse as one object.
    m_rxData.clear();
    return o;
}

QByteArray EolTesting::responseText(const QJsonObject &response)
{
    return QJsonDocument(response).toJson(QJsonDocument::Indented);
}

void EolTesting::send(const QJsonObject &response)
{
    if (m_tcpClient && m_tcpClient->state() == QAbstractSocket::ConnectedState)
        m_tcpClient->write(responseText(response));
}

void EolTesting::stopAgents()
{
    // Exact process names only; a missing agent is no error.
    for (const char *name : {"krt_iotselect", "krt_vesk"})
        KrtProcess::startDetached(QStringLiteral("pkill"), {QStringLiteral("-x"), QString::fromLatin1(name)});
}

void EolTesting::tcpClientProcessRequest()
{
    const QJsonObject request = takeRequest();
    // Before a run only "EndOfLineTest" with the command "Start" is accepted; other commands of
    // that event get "fail" under the same name.
    if (text(request, kEvent) != QLatin1String("EndOfLineTest")) {
        send(endOfLineFail());
        return;
    }
    const bool start = text(request, kCommand) == kStart;
    send(QJsonObject{{kEvent, QStringLiteral("EndOfLineTestResponse")}, {kResponse, start ? kPass : kFail}});
    if (start) {
        stopAgents();
        emit eolClientConnected();
    }
}

// ---- requests of a test run --------------------------------------------------------

void EolTesting::configureSerialAndModel(const QJsonObject &request)
{
    const QString event = QStringLiteral("ConfigureSerialAndModelResponse");
    const QJsonValue serial = request.value(QStringLiteral("serial number"));
    const QJsonValue model = request.value(QStringLiteral("model number"));
    // Both numbers are checked before either is stored, so one bad number does not leave the other
    // changed.
    if (text(request, kCommand) != kStart || !acceptableNumber(serial) || !acceptableNumber(model) || !m_cab) {
        // A malformed request stores nothing.
        send(QJsonObject{{kEvent, event}, {kResponse, kFail}});
        return;
    }
    m_cab->setSerialNumber(serial.toString());
    m_cab->setModelNumber(model.toString());
    // Answered once the file is on the storage, so a failed save says "fail".
    QPointer<QTcpSocket> client = m_tcpClient;
    // The save may end after the station has left or this object is gone. The answer goes out only
    // when both are there and the same socket is still current, so a later station does not
    // receive it.
    QPointer<EolTesting> self = this;
    m_cab->saveIdentity([self, client, event](bool ok) {
        if (!ok)
            qWarning().noquote() << "EOL: identity numbers not saved";
        if (self && client && client == self->m_tcpClient)
            self->send(QJsonObject{{kEvent, event}, {kResponse, ok ? kPass : kFail}});
    });
    m_cab->sendSystemInfoTestStart();
    emit systemInfoTestStart();
}

void EolTesting::eolClientProcessRequest()
{
    const QJsonObject request = takeRequest();
    const QString event = text(request, kEvent);
    const QString command = text(request, kCommand);
    const bool start = command == kStart;
    // Stays empty where nothing is to be sent at the end: configureSerialAndModel() sends its own
    // answer, "TagReadTest" is answered by its timer, and a speaker or screen test gets none.
    QJsonObject response;
    if (event == QLatin1String("EndOfLineTest")) {
        const bool stop = command == QLatin1String("Stop");
        // A run is already going on, so "Stop" is the command that passes; a second "Start" gets
        // "fail".
        response = QJsonObject{{kEvent, QStringLiteral("EndOfLineTestResponse")}, {kResponse, stop ? kPass : kFail}};
        if (stop)
            emit eolClientDisconnected();
    } else if (event == QLatin1String("ConfigureSerialAndModel")) {
        configureSerialAndModel(request);
    } else if (event == QLatin1String("SoftwareVersionTest")) {
        response = QJsonObject{{kEvent, QStringLiteral("SoftwareVersionTestResponse")}, {kResponse, getSoftwareVersions()}};
        if (m_cab)
            m_cab->sendSystemInfoTestStart();
        emit systemInfoTestStart();
    } else if (event == QLatin1String("SpeakerTest")) {
        if (start) {
            emit soundTestStart();
            if (m_cab) {
                m_cab->playWarningAlarm();
                m_cab->sendScreenTestStop();
            }
        }
    } else if (event == QLatin1String("ScreenTest")) {
        if (start) {
            emit displayTestStart();
            if (m_cab)
                m_cab->sendScreenTestStart();
        }
    } else if (event == QLatin1String("TurnOffAllZones") || event == QLatin1String("HeaterTest")
               || event == QLatin1String("TurnOnAllZones")) {
        response = zonesHeatingTest(request);
    } else if (event == QLatin1String("TagReadTest")) {
        if (start) {
            emit nfcTestStart();
            m_timerNfcTest->start();
            if (m_cab)
                m_cab->sendRfIdTestStart();
        }
    } else if (event == QLatin1String("StopTagTest")) {
        if (start) {
            // Read before the timer is stopped: a stop without a running tag test is a "fail".
            const bool running = m_timerNfcTest->isActive();
            m_timerNfcTest->stop();
            response = QJsonObject{{kEvent, QStringLiteral("StopTagTestResponse")}, {kResponse, running ? kPass : kFail}};
        }
    } else {
        response = endOfLineFail();
    }
    if (response.contains(kEvent))
        send(response);
}

QString EolTesting::getSoftwareVersions()
{
    QStringList v{QStringLiteral("UI1-") + QString::fromLatin1(KrtBoard::UiPartNumber)};
    if (!m_cab)
        return v.join(QLatin1Char(','));
    if (m_cab->hasOtherDisplay())
        v << QStringLiteral("UI2-") + m_cab->settingText("theOtherUiFwVersion");
    v << QStringLiteral("IoT-") + m_cab->settingText("iotSoftwareVersion");
    int ioBoards = 0;
    int nfcBoards = 0;
    // The four listed orientation ids fix the board counts; other ids ask the cabinet. Id 32 has 3
    // I/O boards and 1 NFC board, so the list holds IO1 to IO3 and, with NFC enabled, NFC1.
    switch (m_cab->orientationId()) {
    case 1: ioBoards = 5; nfcBoards = 2; break;
    case 9: ioBoards = 2; nfcBoards = 1; break;
    case 17: ioBoards = 1; nfcBoards = 1; break;
    case 32: ioBoards = 3; nfcBoards = 1; break;
    default:
        ioBoards = m_cab->numIOBoards();
        nfcBoards = m_cab->numOfNfcBoards();
        break;
    }
    v << QStringLiteral("IO1-") + m_cab->settingText("ioBoardFirmwareVersion0");
    // Labels count from 1 and the I/O settings from 0, so IO2 reads ioBoardFirmwareVersion1. IO1
    // is listed above whatever the count.
    for (int n = 2; n <= 5 && n <= ioBoards; ++n)
        v << QStringLiteral("IO%1-").arg(n)
                 + m_cab->settingText(QStringLiteral("ioBoardFirmwareVersion%1").arg(n - 1).toLatin1().constData());
    if (m_cab->nfcEnabled()) {
        v << QStringLiteral("NFC1-") + m_cab->settingText("readerFirmwareVersion1");
        if (nfcBoards >= 2)
            v << QStringLiteral("NFC2-") + m_cab->settingText("readerFirmwareVersion2");
    }
    return v.join(QLatin1Char(','));
}

void EolTesting::nfcTestResponse()
{
    QStringList bins;
    const int n = m_cab ? m_cab->traysPerCabinet() : 0;
    // One digit per tray in bin order: of three trays with a tag only at bin 1 the response is
    // "0,1,0". Without a cabinet it is empty.
    for (int b = 0; b < n; ++b)
        bins << (m_cab->tagUidAtBin(b) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    send(QJsonObject{{kEvent, QStringLiteral("TagReadTestResponse")}, {kResponse, bins.join(QLatin1Char(','))}});
}

QString EolTesting::getActualTemps()
{
    QStringList t;
    const int zones = m_cab ? m_cab->numberOfZones() : 0;
    // Zones are numbered from 1 and the two readings of a zone from 0: zone 1 gives "Z01-I0-" and
    // "Z01-I1-", each followed by its temperature.
    for (int z = 0; z < zones; ++z)
        for (int h = 0; h < 2; ++h)
            t << QStringLiteral("Z%1-I%2-%3").arg(z + 1, 2, 10, QLatin1Char('0')).arg(h).arg(m_cab->actualTemp(z, h));
    return t.join(QLatin1Char(','));
}

void EolTesting::sendStatusResponse()
{
    if (!m_cab)
        return;
    // The I/O link comes first and the CAN link second, so "pass,fail" means that only the CAN
    // link is broken.
    const QString links = QStringLiteral("%1,%2").arg(m_cab->ioLinkFailed() ? kFail : kPass,
                                                      m_cab->canLinkBroken() ? kFail : kPass);
    send(QJsonObject{{QStringLiteral("communicationResponse"), links},
                     {kEvent, QStringLiteral("StatusResponse")},
                     {QStringLiteral("temperature"), getActualTemps()}});
}

QJsonObject EolTesting::zonesHeatingTest(QJsonObject requestObject)
{
    const QString event = text(requestObject, kEvent);
    const bool start = text(requestObject, kCommand) == kStart;
    QJsonObject r;
    if (event == QLatin1String("TurnOffAllZones") || event == QLatin1String("TurnOnAllZones")) {
        const bool on = event == QLatin1String("TurnOnAllZones");
        r[kEvent] = on ? QStringLiteral("TurnOnAllZonesResponse") : QStringLiteral("TurnOffAllZonesResponse");
        if (start && m_cab)
            m_cab->allHeaters(on);
        r[kResponse] = start && m_cab ? kPass : kFail;
    } else if (event == QLatin1String("HeaterTest")) {
        r[kEvent] = QStringLiteral("HeaterTestResponse");
        // Starts as "fail", and the zone, heater and probe fields are added only as far as the
        // checks get. An answer with the zone but no heaterIndex stopped at the heater number or
        // at the zone count.
        r[kResponse] = kFail;
        const QString zoneText = text(requestObject, QStringLiteral("zone"));
        const QString heaterText = text(requestObject, QStringLiteral("heaterIndex"));
        int zone = 0;
        int heater = 0;
        if (start && m_cab && decimal(zoneText, &zone)) {
            r[QStringLiteral("zone")] = zoneText;
            // The station counts zones from 1, the cabinet from 0: "3" becomes 2. The heater index
            // is passed on as received.
            const int zoneIndex = zone - 1;
            if (decimal(heaterText, &heater) && zoneIndex < m_cab->numberOfZones()) {
                r[QStringLiteral("heaterIndex")] = heaterText;
                const QString probe = m_cab->tempErrorDescription(zoneIndex, heater);
                r[QStringLiteral("error")] = probe;
                // A heater whose probe reads open or shorted would heat with
                // nothing to stop it: it stays off and the test fails.
                if (probe == QLatin1String("TC OPEN") || probe == QLatin1String("TC SHORTED"))
                    qInfo().noquote() << "EOL heater test: zone" << zone << "heater" << heater << "not switched on:"
                                      << probe;
                else
                    r[kResponse] = m_cab->singleHeater(zoneIndex, heater) ? kPass : kFail;
            }
        }
    } else {
        return r;
    }
    if (r.value(kResponse).toString() == kPass)
        emit heatingTestCommand();
    return r;
}
