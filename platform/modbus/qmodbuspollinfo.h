#pragma once
#include "krtboard.h"

#include <QObject>
#include <QVector>
#include <cstdint>

// One kind of poll: the values written or read, the reply time-out, the
// priority and the outcome of the last request made with it. Shared by the
// user and the master; the master never deletes it.
class QModbusPollInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ get_state WRITE set_state NOTIFY stateChanged)
    Q_PROPERTY(int timeoutMs READ get_timeoutMs WRITE set_timeoutMs NOTIFY timeoutMsChanged)
    Q_PROPERTY(bool highPriority READ highPriority WRITE setHighPriority NOTIFY highPriorityChanged)
public:
    enum QModbusPollStateEnum {
        QMBS_INITIAL_STATE = 0,
        QMBS_UNUSED = 1,
        QMBS_QUEUE_FULL = 2,
        QMBS_WAITING_IN_QUEUE = 3,
        QMBS_REQUEST_ISSUED = 4,
        QMBS_REPLY_TIMEDOUT = 5,
        QMBS_ERROR_RETURNED = 6,
        QMBS_GOOD_REPLY_FOUND = 7,
        QMBS_REQUEST_CANCELED = 8,
    };
    Q_ENUM(QModbusPollStateEnum)

    explicit QModbusPollInfo(int registerCount, QObject *parent = nullptr);
    ~QModbusPollInfo() override;

    QVector<uint16_t> registers;

    int get_state() const { return m_state; }
    void set_state(int value);
    int get_timeoutMs() const { return m_timeoutMs; }
    void set_timeoutMs(int value);
    bool highPriority() const { return m_highPriority; }
    void setHighPriority(bool value);

    bool isCanceled() const { return m_state == QMBS_REQUEST_CANCELED; }

public slots:
    void pollResolved(QModbusPollInfo::QModbusPollStateEnum newState);

signals:
    void stateChanged(int value);
    void timeoutMsChanged(int value);
    void highPriorityChanged(bool value);
    void pollReplyTimedOut();
    void pollReplyError();
    void pollReplyGood();
    void pollRequestIssued();
    void pollRequestCanceled();

private:
    int m_state = QMBS_INITIAL_STATE;
    int m_timeoutMs = KrtBoard::PollTimeoutMs;
    bool m_highPriority = false;
};
