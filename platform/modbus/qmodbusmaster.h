#pragma once
#include "modbusframes.h"
#include "qmodbuspollinfo.h"
#include "krtboard.h"
#include "krtproperty.h"
#include "qz7statemachine.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QQueue>
#include <QVariant>
#include <cstdint>

class KrtTimer;
class QIODevice;
class QSocketNotifier;

// A single-shot timer whose start carries a generation: an expiry of an
// earlier start (or one after stop()) is dropped, never taken for the
// current attempt. A precise one runs on the kernel's monotonic clock (a
// timerfd): it ends when due, not at the event loop's next whole millisecond
// and timer slack. On the test clock both kinds are KrtTimers.
class QModbusTimer : public QObject
{
    Q_OBJECT
public:
    explicit QModbusTimer(const QString &name, QObject *parent = nullptr, bool precise = false);
    ~QModbusTimer() override;
    void start(int ms);
    // Runs out `us` microseconds after `originNs`, an earlier reading of now().
    void startFrom(qint64 originNs, qint64 us);
    qint64 now() const; // nanoseconds on this timer's clock
    void stop();
    bool isActive() const { return m_active; }
    int interval() const { return m_interval; }
    quint64 generation() const { return m_generation; }
    bool isPrecise() const { return m_fd >= 0; }
    void emitTimeout() { emit timeout(); }

signals:
    void expired(quint64 generation); // the current start ran out
    void timeout();                   // what the state machine listens to

private:
    void onFired();
    void onTimerFd();
    KrtTimer *m_timer;
    QSocketNotifier *m_fdNotifier = nullptr;
    int m_fd = -1;
    bool m_fdArmed = false;
    qint64 m_deadlineNs = 0; // of the armed timerfd
    bool m_testClock;
    quint64 m_generation = 0;
    int m_interval = 1000;
    bool m_active = false;
};

struct ModbusSlaveStatus_struct
{
    int failures = 0;
    int limit = 30;
    bool armed = true;
    bool report = false;
};

// The Modbus RTU master of the RS-485 line: two request queues, one request
// in flight, per-request reply time-out and retries, a pause after each
// reply and per-slave link supervision. Works on any QIODevice (a serial
// port on the board, a pty in tests).
class QModbusMaster : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int timeoutsCount READ get_timeoutsCount WRITE set_timeoutsCount NOTIFY timeoutsCountChanged)
    Q_PROPERTY(int errorsCount READ get_errorsCount WRITE set_errorsCount NOTIFY errorsCountChanged)
    Q_PROPERTY(bool brokenLink READ get_brokenLink WRITE set_brokenLink NOTIFY brokenLinkChanged)
    Q_PROPERTY(int brokenPolls READ get_brokenPolls WRITE set_brokenPolls NOTIFY brokenPollsChanged)
    Q_PROPERTY(bool fakeModeOn READ get_fakeModeOn WRITE set_fakeModeOn NOTIFY fakeModeOnChanged)
    Q_PROPERTY(QString lastErrorInfo READ get_lastErrorInfo WRITE set_lastErrorInfo NOTIFY lastErrorInfoChanged)
    Q_PROPERTY(int queueDepth READ get_queueDepth WRITE set_queueDepth NOTIFY queueDepthChanged)
public:
#if KRT_BOARD_OLDER
    // Sets flow control off, one stop bit and no parity on the port; the
    // opener has set the rest.
    explicit QModbusMaster(QextSerialPort *port, QObject *parent = nullptr);
#else
    explicit QModbusMaster(QIODevice *port, QObject *parent = nullptr);
#endif
    ~QModbusMaster() override;

    static constexpr int LowQueueWaitLimitMs = 1100;

    // Line timing, from the baud rate (a serial port's own, else set here).
    void setBaudRate(int baud) { m_baud = baud > 0 ? baud : 115200; }
    int baudRate() const;
    static int charTimeUs(int baud) { return int((11LL * 1000000 + baud - 1) / baud); }
    static int interFrameDelayUs(int baud) { return (charTimeUs(baud) * 7 + 1) / 2; }
    int interFrameDelayMs() const;
    // Silence allowed between two bytes of a reply: 1.5 characters plus what a
    // busy event loop may add before the bytes are seen.
    int interByteTimeoutMs() const;
    // Reply time-out of an attempt: the poll info's value, never shorter than
    // the request and its reply need on the wire.
    int responseTimeoutMs(const QModbusPollDesc_struct &d, int requested) const;

    // Introspection for tests and the bench.
    int receivedCount() const { return m_received; }
    quint64 rxByteCount() const { return m_rxBytes; }
    QModbusPollDesc_struct *currentRequest() const { return m_current; }
    int highQueueLength() const { return m_high.size(); }
    int lowQueueLength() const { return m_low.size(); }
    ModbusSlaveStatus_struct slaveStatus(int node) const { return m_slaves.value(node); }
    int pollDelay() const { return m_pollDelay; }
    QModbusTimer *replyTimer() const { return m_replyTimer; }
    QModbusTimer *finalDelayTimer() const { return m_finalDelayTimer; }

    int get_timeoutsCount() const { return m_timeoutsCount; }
    int get_errorsCount() const { return m_errorsCount; }
    bool get_brokenLink() const { return m_brokenLink; }
    int get_brokenPolls() const { return m_brokenPolls; }
    bool get_fakeModeOn() const { return m_fakeModeOn; }
    QString get_lastErrorInfo() const { return m_lastErrorInfo; }
    int get_queueDepth() const { return m_queueDepth; }

    uint8_t packetResponseComplete();

signals:
    void modbusErrorInfoStr(QString infoStr);
    void logData(QString data);
    void sigProcessResponse();
    void sigResponseNoHope();
    void dequeuePollRequest();
#if KRT_BOARD_OLDER
    void inThreadDequeuePollRequest(); // dequeuePollRequest(), queued
#endif
    void timeoutsCountChanged(int value);
    void errorsCountChanged(int value);
    void brokenLinkChanged(bool value);
    void brokenPollsChanged(int value);
    void fakeModeOnChanged(bool value);
    void lastErrorInfoChanged(QString value);
    void queueDepthChanged(int value);
    void logModbusEvent(int eventType, int eventAction, QVariant eventDetail);
    void linkIsBroken(int node);
    void moveOnSig();
    void pollRequestMessage(QByteArray msg);
    void fakeResponseReceivedSignal();
    void pollRequestWasCancelled();
    void pollRequestSent();
    void startStateMachineSignal();

public slots:
    int8_t holdingRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                                QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode = false);
    int8_t holdingRegistersWrite(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                                 QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode = false);
    int8_t inputRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                              QModbusPollInfo *retInfoPtr);
    int8_t discreteInputsRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                              QModbusPollInfo *retInfoPtr);
    int8_t coilsRead(uint8_t nodeId, uint16_t startingCoil, uint16_t quantity, uint8_t retryCount,
                     QModbusPollInfo *retInfoPtr);
    int8_t coilsWrite(uint8_t nodeId, uint16_t start, uint16_t num, uint8_t retryCount, QModbusPollInfo *retInfoPtr);
    int8_t fileRecordWrite(uint8_t nodeId, uint16_t fileNumber, uint8_t dataLength, uint16_t recordNumber,
                           uint16_t recordLength, uint8_t retryCount, QModbusPollInfo *retInfoPtr);

    void slaveStatusDataInit(int node, bool errorReportEnable = false);
    void setPollDelay(uint16_t msec);
    void setPollTimeOut(uint16_t msec);
    int init();
    void logDataEnable() { m_logOn = true; }
    void logDataDisable() { m_logOn = false; }
    bool isLogDataEnabled() const { return m_logOn; }
    void logDataToggle() {}
    void startModbusStateMachine() { emit startStateMachineSignal(); }
    void fakeResponseReceive(QByteArray msg);
    void selfLog(QString msg);

    KRT_CHANGE_SETTER(int, timeoutsCount)
    KRT_ALWAYS_SETTER(int, errorsCount)
    KRT_CHANGE_SETTER(bool, brokenLink)
    KRT_ALWAYS_SETTER(int, brokenPolls)
    KRT_ALWAYS_SETTER(bool, fakeModeOn)
    KRT_ALWAYS_SETTER(QString, lastErrorInfo)
    KRT_CHANGE_SETTER(int, queueDepth)

    // Guards and actions of the state machine.
    bool queuesNotEmpty();
    bool requestInQueue();
    bool attemptsRemainingNotZero();
    bool attemptsRemainingIsZero();
    bool highRequestWaiting();
    void requeueCurrent();
    void pollRequestProcessNext();
    void pollRequestSend();
    void pollResponseCompleteness();
    void pollProcessResponse();
    void pollStatusSetToTimedOut();
    void pollStatusSetToError();
    void incBrokenPolls();
    void decBrokenPolls();
    bool pollResponseComplete();
    bool pollResponseNoHope();

    void initialState_onEntry();
    void initialState_onExit();
    void idleState_onEntry();
    void idleState_onExit();
    void pollRequestProcess_onEntry();
    void pollRequestProcess_onExit();
    void finalDelayState_onEntry();
    void finalDelayState_onExit();

private:
    enum class Phase { Waiting, Receiving, Discarding };

    void buildMachine();
    // The low queue's stopwatch: the first reading starts it (and reads 0).
    qint64 lowWaitElapsedMs();
    void restartLowWait();
    int8_t enqueue(QModbusPollDesc_struct *d, bool high);
    void yieldSilentAttempt();
    // Which queue the next choice takes from (the high one when true).
    bool nextFromHigh();
    // The pause's end: the next request's frame goes out before the machine
    // steps through idleState into pollRequestProcess, which then finds it sent.
    void onFinalDelayExpired();
    void pollRequestSend(bool alreadySent);
    QModbusPollDesc_struct *newDesc(uint8_t node, uint8_t fc, uint16_t start, uint16_t count, uint8_t retries,
                                    QModbusPollInfo *info) const;
    bool usesPort(const QModbusPollDesc_struct *d) const; // its frame goes on the line
    bool currentUsesPort() const;
    // Discards what the port holds; `lineRead`: the event loop has read the
    // line up to now, so the driver's queue needs no flush.
    void drainPort(bool lineRead = false);
    void writeFrame(const char *data, int length); // the board's way onto the line
    void onReplyTimerExpired(quint64 generation);
    void reportHopeless(ModbusFrames::Verdict v);
    QString requestText() const;
    QString replyHex() const;
    static QString now();

    QIODevice *m_port;
    KrtSerialPort *m_serial;
    bool m_closedPortLogged = false;
    QByteArray m_request;
    QByteArray m_reply;
    int m_requestLength = 0;
    int m_received = 0;
    uint8_t m_expectedSlave = 0;
    int m_pollDelay = 20;
    int m_generalTimeout = 1000;
    int m_baud = 115200;
    QModbusPollDesc_struct *m_current = nullptr;
    QQueue<QModbusPollDesc_struct *> m_high;
    QQueue<QModbusPollDesc_struct *> m_low;
#if KRT_BOARD_OLDER
    int m_lowWaitTod = -1; // time of day (ms) of the last restart, -1: not started
#else
    qint64 m_lowWaitStart = -1; // monotonic ms of the last restart, -1: not started
#endif
    bool m_logOn = false;
    QModbusTimer *m_replyTimer;
    QModbusTimer *m_finalDelayTimer;
    int m_timeoutsCount = 0;
    int m_errorsCount = 0;
    int m_brokenPolls = 0;
    int m_queueDepth = 0;
    bool m_brokenLink = false;
    bool m_fakeModeOn = false;
    QString m_lastErrorInfo;
    QHash<int, ModbusSlaveStatus_struct> m_slaves;

    qint64 m_replyEndNs = -1; // when the reply in hand came in, on the final delay timer's clock
    qint64 m_readyReadNs = -1; // the port's last readyRead() of this attempt, same clock
    bool m_pausing = false;    // in finalDelayState
    QModbusPollDesc_struct *m_sentAhead = nullptr; // queue head whose frame went out at the pause's end
    bool m_sentAheadFromHigh = false;
    bool m_pauseDone = false; // the next send follows a final delay
    Phase m_phase = Phase::Waiting;
    ModbusFrames::Verdict m_lastVerdict = ModbusFrames::Verdict::Incomplete;
    int m_checkedUpTo = 0;
    quint64 m_rxBytes = 0;

    QState *m_initialState;
    QState *m_idleState;
    QState *m_pollRequestProcess;
    QState *m_finalDelayState;
};
