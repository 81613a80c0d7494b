/*
 * Declares a Qt state machine that turns queued read and write requests into single exchanges on
 * the line. Callers use the request slots and watch the QModbusPollInfo they passed in; the state
 * handlers and poll steps are slots so that the machine can call them. Signals carry control
 * between the steps, and also link this class to a simulated slave through pollRequestMessage and
 * fakeResponseReceive.
 */
#pragma once
// The updater's Modbus RTU master: one first-in-first-out queue (high-priority
// writes in front), one reply time-out for every poll and one failure
// counter for the whole line. Frames come from the shared ModbusFrames.
#include "krtboard.h"
#include "qz7statemachine.h"
#include "modbusframes.h"
#include "qmodbuspollinfo.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

class QIODevice;
class KrtTimer;

class QModbusMaster : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int timeoutsCount READ get_timeoutsCount WRITE set_timeoutsCount NOTIFY timeoutsCountChanged)
    Q_PROPERTY(int errorsCount READ get_errorsCount WRITE set_errorsCount NOTIFY errorsCountChanged)
    Q_PROPERTY(bool brokenLink READ get_brokenLink WRITE set_brokenLink NOTIFY brokenLinkChanged)
    Q_PROPERTY(int brokenPolls READ get_brokenPolls WRITE set_brokenPolls NOTIFY brokenPollsChanged)
    Q_PROPERTY(bool fakeModeOn READ get_fakeModeOn WRITE set_fakeModeOn NOTIFY fakeModeOnChanged)
    Q_PROPERTY(QString lastErrorInfo READ get_lastErrorInfo WRITE set_lastErrorInfo NOTIFY lastErrorInfoChanged)
public:
    // Caps the failure count, so that after a long outage at most 32 answered polls bring it back
    // to 0.
    static constexpr int kMaxBrokenPolls = 32;
    // Has to stay at or below kMaxBrokenPolls; the count would otherwise never reach it and the
    // link would never be reported broken.
    static constexpr int kBrokenAt = 30;

    // The port is the caller's, already open and configured.
    explicit QModbusMaster(KrtSerialPort *port, QObject *parent = nullptr);
    ~QModbusMaster() override;

    int get_timeoutsCount() const { return m_timeoutsCount; }
    int get_errorsCount() const { return m_errorsCount; }
    bool get_brokenLink() const { return m_brokenLink; }
    int get_brokenPolls() const { return m_brokenPolls; }
    bool get_fakeModeOn() const { return m_fakeModeOn; }
    QString get_lastErrorInfo() const { return m_lastErrorInfo; }
    // Leaves out the request in progress, which has already been taken from the queue.
    int queuedRequests() const { return int(m_queue.size()); }
    uint16_t pollTimeOut() const { return m_pollTimeOut; }
    uint16_t pollDelay() const { return m_pollDelay; }

    // 1 complete and good (or an exception reply), 2 incomplete, 3 hopeless.
    uint8_t packetResponseComplete();

public slots:
    // For all request slots the return value only tells whether the request was queued; the
    // outcome arrives through retInfoPtr. The caller keeps that object and must not delete it
    // before the poll has ended.
    int8_t holdingRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                                QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode = false);
    // The only request that can be placed ahead of the queue. The values come from
    // retInfoPtr->registers.
    int8_t holdingRegistersWrite(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                                 QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode = false,
                                 bool highPriority = false);
    int8_t inputRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                              QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode = false);
    int8_t discreteInputsRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                              QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode = false);
    // The count has 16 bits here because coils are packed eight to a byte, so one frame can carry
    // more than 255 of them.
    int8_t coilsRead(uint8_t nodeId, uint16_t startingCoil, uint16_t quantity, uint8_t retryCount,
                     QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode = false);
    // Has no override parameter: in fake mode this write always goes to pollRequestMessage.
    int8_t coilsWrite(uint8_t nodeId, uint16_t start, uint16_t num, uint8_t retryCount, QModbusPollInfo *retInfoPtr);
    int8_t fileRecordWrite(uint8_t nodeId, uint16_t fileNumber, uint8_t dataLength, uint16_t recordNumber,
                           uint16_t recordLength, uint8_t retryCount, QModbusPollInfo *retInfoPtr);

    int init();
    void setPollDelay(uint16_t msec);
    void setPollTimeOut(uint16_t msec);
    void logDataToggle() { m_logOn = !m_logOn; }
    void logDataEnable() { m_logOn = true; }
    void logDataDisable() { m_logOn = false; }
    bool isLogDataEnabled() const { return m_logOn; }
    void fakeResponseReceive(QByteArray msg);
    void selfLog(QString msg);
    // Goes through a signal that the constructor connects to start().
    void startModbusStateMachine() { emit startStateMachineSignal(); }

    void set_timeoutsCount(int v);
    void set_errorsCount(int v);
    void set_brokenLink(bool v);
    void set_brokenPolls(int v);
    void set_fakeModeOn(bool v);
    void set_lastErrorInfo(QString v);

    // buildMachine names these two guards in strings, so a new name must be changed there too.
    bool attemptsRemainingNotZero();
    bool attemptsRemainingIsZero();
    void pollRequestProcessNext();
    // This and the other transition actions are attached with SLOT(), which matches text at run
    // time: they must remain slots without parameters, and the compiler does not notice a wrong
    // name.
    void pollRequestSend();
    void pollResponseCompleteness();
    void pollProcessResponse();
    void pollStatusSetToTimedOut();
    void pollStatusSetToError();
    void incBrokenPolls();
    void decBrokenPolls();

    // Leaves the initial state at once, so idleState_onEntry also picks up requests queued before
    // the start.
    void initialState_onEntry() { emit moveOnSig(); }
    void initialState_onExit() {}
    void idleState_onEntry();
    void idleState_onExit() {}
    void pollRequestProcess_onEntry() { pollRequestProcessNext(); }
    void pollRequestProcess_onExit() {}
    void finalDelayState_onEntry();
    void finalDelayState_onExit() {}

signals:
    // Carries the full report of a rejected reply, with time and bytes; lastErrorInfo holds just
    // the reason.
    void modbusErrorInfoStr(QString infoStr);
    void logData(QString data);
    void sigProcessResponse();
    void sigResponseNoHope();
    // Means that there may be work; a signal with an empty queue is harmless, as the machine just
    // returns to idle.
    void dequeuePollRequest();
#if KRT_BOARD_OLDER
    // Each dequeuePollRequest() once more, from the owning thread's loop.
    void inThreadDequeuePollRequest();
#endif
    void timeoutsCountChanged(int value);
    void errorsCountChanged(int value);
    void brokenLinkChanged(bool value);
    void brokenPollsChanged(int value);
    void fakeModeOnChanged(bool value);
    void lastErrorInfoChanged(QString value);
    void logModbusEvent(int eventType, int eventAction, QVariant eventDetail);
    void linkIsBroken();
    void moveOnSig();
    // The complete request frame in fake mode; the answer is expected through fakeResponseReceive.
    void pollRequestMessage(QByteArray msg);
    void fakeResponseReceivedSignal();
    void pollRequestWasCancelled();
    void pollRequestSent();
    void startStateMachineSignal();

private:
    void buildMachine();
    // What the board's master does to the line and adds to its signals
    // (qmodbusmasterport.cpp).
    void lineSettings();
    void relaySignals();
    int8_t enqueue(uint8_t node, uint8_t fc, uint16_t start, uint16_t count, uint8_t retries,
                   QModbusPollInfo *info, bool override, bool front);
    bool currentUsesPort() const;
    void reportHopeless(ModbusFrames::Verdict v);
    QString now() const;
    QString hexOf(const QByteArray &b, int n) const;

    // The same object as m_serial, seen as a plain QIODevice for reading and writing. Both may be
    // null, so they are tested before use.
    QIODevice *m_port;
    KrtSerialPort *m_serial;
    // Both buffers are created at the largest frame size; m_requestLength and m_received tell how
    // much of them is in use.
    QByteArray m_request;
    QByteArray m_reply;
    int m_requestLength = 0;
    int m_received = 0;
    // The value of m_received at the last check, used to skip a check when nothing new has come.
    int m_checkedUpTo = 0;
    uint8_t m_expectedSlave = 0;
    uint16_t m_pollDelay = 20;
    uint16_t m_pollTimeOut = 1000;
    // Owned here from the moment it leaves m_queue until idle, the next request, init() or the
    // destructor deletes it.
    QModbusPollDesc_struct *m_current = nullptr;
    QList<QModbusPollDesc_struct *> m_queue;
    bool m_logOn = false;
    QByteArray m_fakeReply;

    // The two totals only grow by themselves; init() does not reset them, so a fresh count needs
    // the setters.
    int m_timeoutsCount = 0;
    int m_errorsCount = 0;
    bool m_brokenLink = false;
    int m_brokenPolls = 0;
    bool m_fakeModeOn = false;
    QString m_lastErrorInfo;

    // The timers are children of this object, which deletes them.
    KrtTimer *m_replyTimer;
    KrtTimer *m_finalDelayTimer;
    KrtTimer *m_startTimer;
    QState *m_pollRequestProcess = nullptr;
};
