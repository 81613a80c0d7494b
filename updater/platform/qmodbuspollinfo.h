#pragma once
// One poll shared by the caller and the updater's Modbus master: the
// register values and the outcome of the last request. No time-out and no
// priority of its own (the master has one time-out for every poll).
#include <QObject>
#include <QVector>
#include <cstdint>

class QModbusPollInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ get_state WRITE set_state NOTIFY stateChanged)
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

    QVector<uint16_t> registers;

    int get_state() const { return m_state; }
    bool isCanceled() const { return m_state == QMBS_REQUEST_CANCELED; }

public slots:
    void set_state(int value); // emits on every call
    void pollResolved(QModbusPollInfo::QModbusPollStateEnum newState);

signals:
    void stateChanged(int value);
    void pollRequestIssued();
    void pollReplyTimedOut();
    void pollReplyError();
    void pollReplyGood();
    void pollRequestCanceled();

private:
    int m_state = QMBS_INITIAL_STATE;
};
