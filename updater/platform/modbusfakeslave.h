/*
 * Declares a slave that is driven by signals and slots alone: a frame enters through
 * receiveSerialFrame, and the reply leaves through pollResponse. The fault slots only set flags in
 * m_faults, which take effect when a later reply is finished. The properties describe the latest
 * read or write request and are not needed to answer the next one.
 */
#pragma once
// The updater's simulated Modbus RTU slave: 100 holding registers answered
// for functions 3, 6 and 16 five milliseconds after a request, with one-shot
// faults (bad CRC, Nack, wrong node, time-out). Registers beyond 99 get
// exception 02.
#include "modbusframes.h"
#include "qz7statemachine.h"

#include <QByteArray>
#include <QPointer>
#include <QVector>
#include <cstdint>

#include "fakemodbuswidget.h"
class KrtTimer;

class ModbusFakeSlave : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int slaveId READ get_slaveId WRITE set_slaveId NOTIFY slaveIdChanged)
    Q_PROPERTY(int startAddr READ get_startAddr WRITE set_startAddr NOTIFY startAddrChanged)
    Q_PROPERTY(int numOfRegs READ get_numOfRegs WRITE set_numOfRegs NOTIFY numOfRegsChanged)
    Q_PROPERTY(int mbOperation READ get_mbOperation WRITE set_mbOperation NOTIFY mbOperationChanged)
public:
    // The register window has 1410 rows, more than there are registers; inTable makes edits from
    // row 100 on have no effect.
    static constexpr int kRegisters = 100;
    static constexpr int kReplyDelayMs = 5;
    static constexpr int kUpdateMs = 2000;

    explicit ModbusFakeSlave(int slaveId, QObject *parent = nullptr);
    ~ModbusFakeSlave() override;
    // Null until showView has run, and again once the window is destroyed.
    FakeModbusWidget *registerView() const { return m_view; }

    int get_slaveId() const { return m_slaveId; }
    int get_startAddr() const { return m_startAddr; }
    int get_numOfRegs() const { return m_numOfRegs; }
    int get_mbOperation() const { return m_mbOperation; }

public slots:
    void receiveSerialFrame(QByteArray frame);
    void processSerialFrame();
    void processReadHoldingRegisters(QByteArray data);
    void processWriteHoldingRegister(QByteArray data);
    void processMultiWriteHoldingRegisters(QByteArray data);
    void setHoldingRegister(int reg, uint16_t value);
    void userSetHoldingRegister(int reg, uint16_t value);
    uint16_t getHoldingRegister(int reg);
    void enableSm(bool on);
    void fakeCrcErrorSetTrue() { m_faults.badCrc = true; }
    void fakeNackErrorSetTrue() { m_faults.nack = true; }
    void fakeWrongNodeErrorSetTrue() { m_faults.wrongNode = true; }
    void fakeTimeoutErrorSetTrue() { m_faults.timeout = true; }
    void showView();
    void simulationUpdate() {}

    void set_slaveId(int v);
    void set_startAddr(int v);
    void set_numOfRegs(int v);
    void set_mbOperation(int v);

    void disabledState_onEntry() {}
    void disabledState_onExit() {}
    void idleState_onEntry() {}
    void idleState_onExit() {}
    void receivedState_onEntry();
    void receivedState_onExit() {}

signals:
    void pollResponse(QByteArray reply);
    void serialFrameReceived();
    void frameAcked();
    void disable();
    void enable();
    void holdingRegisterUpdated(int reg, uint16_t value);
    void slaveIdChanged(int value);
    void startAddrChanged(int value);
    void numOfRegsChanged(int value);
    void mbOperationChanged(int value);

private:
    // A request for this slave whose CRC is wrong (modbusfakeslavelog.cpp).
    static void logFailedCrc(const uint8_t *frame, int length);
    // Start 98 with count 2 ends at 100 and passes; start 99 with count 2 does not. Requests bring
    // 16-bit numbers, so the sum cannot overflow.
    static bool inTable(int start, int count) { return start >= 0 && count >= 0 && start + count <= kRegisters; }
    void exceptionReply(uint8_t fc, uint8_t code);
    void finishReply(int len);

    int m_slaveId;
    QVector<uint16_t> m_registers;
    // Allocated once at ModbusFrames::MaxAdu bytes and reused, so bytes behind the current reply
    // may be left from an earlier one.
    QByteArray m_reply;
    QByteArray m_frame;
    int m_frameLength = 0;
    int m_startAddr = 0;
    int m_numOfRegs = 0;
    // 0 after a read request, 1 after a write request.
    int m_mbOperation = 0;
    ModbusFrames::ReplyFaults m_faults; // each one-shot
    KrtTimer *scTimer;
    KrtTimer *m_updateTimer;
    // A QPointer turns null by itself when the window is destroyed, so registerView does not
    // return a dangling pointer.
    QPointer<FakeModbusWidget> m_view;
};
