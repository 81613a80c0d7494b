#pragma once
#include "modbusframes.h"
#include "qz7statemachine.h"

#include <QByteArray>
#include <QPointer>
#include <QVector>
#include <cstdint>

class FakeModbusWidget;
class KrtTimer;

// A simulated Modbus RTU slave: holding registers answered for functions 3,
// 6 and 16, 5 ms after the last request, with faults that spoil the next
// reply (bad CRC, exception bit, wrong address) or silence it (time-out).
class ModbusFakeSlave : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int slaveId READ get_slaveId WRITE set_slaveId NOTIFY slaveIdChanged)
    Q_PROPERTY(int startAddr READ get_startAddr WRITE set_startAddr NOTIFY startAddrChanged)
    Q_PROPERTY(int numOfRegs READ get_numOfRegs WRITE set_numOfRegs NOTIFY numOfRegsChanged)
    Q_PROPERTY(int mbOperation READ get_mbOperation WRITE set_mbOperation NOTIFY mbOperationChanged)
public:
    static constexpr int ReplyDelayMs = 5;

    ModbusFakeSlave(int slaveAddress, int registerCount, QObject *parent = nullptr);
    ~ModbusFakeSlave() override;

    int registerCount() const { return int(m_registers.size()); }
    FakeModbusWidget *registerView() const { return m_view; }
    static QStringList ioBoardRegisterNames();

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
    void fakeCrcErrorSetTrue();
    void fakeNackErrorSetTrue();
    void fakeWrongNodeErrorSetTrue();
    void fakeTimeoutErrorSetTrue();
    void fakeTimeoutErrorToggle();
    void setSimulationOnOff(bool on);
    bool get_simulationOnOff() { return m_simulationOnOff; }
    void showView();

    int get_slaveId() const { return m_slaveId; }
    void set_slaveId(int v) { m_slaveId = v; emit slaveIdChanged(v); }
    int get_startAddr() const { return m_startAddr; }
    void set_startAddr(int v) { m_startAddr = v; emit startAddrChanged(v); }
    int get_numOfRegs() const { return m_numOfRegs; }
    void set_numOfRegs(int v) { m_numOfRegs = v; emit numOfRegsChanged(v); }
    int get_mbOperation() const { return m_mbOperation; }
    void set_mbOperation(int v) { m_mbOperation = v; emit mbOperationChanged(v); }

    void disabledState_onEntry() {}
    void disabledState_onExit() {}
    void idleState_onEntry() {}
    void idleState_onExit() {}
    void receivedState_onEntry();
    void receivedState_onExit() {}

signals:
    void pollResponse(QByteArray reply);
    void frameAcked();
    void serialFrameReceived();
    void enable();
    void disable();
    void holdingRegisterUpdated(int reg, uint16_t value);
    // Which faults wait for the next reply (the time-out until toggled off).
    void faultsChanged(bool badCrc, bool nack, bool wrongNode, bool timeout);
    // What a fault did, in words for the register view ("Bad CRC: reply spoilt").
    void faultNote(QString text);
    void simulationOnOffChanged(bool on);
    void slaveIdChanged(int value);
    void startAddrChanged(int value);
    void numOfRegsChanged(int value);
    void mbOperationChanged(int value);

protected:
    // Opens a register view with the given names (the board simulators pass their own).
    FakeModbusWidget *openView(const QStringList &names);

private:
    void exceptionReply(uint8_t fc, uint8_t code);
    void finishReply(int len);
    void setFaults(const ModbusFrames::ReplyFaults &faults);
    // The stored request is long enough to answer, and for this board.
    bool requestForThisBoard() const
    {
        return m_requestLength >= 5 && uint8_t(m_requestFrame.at(0)) == uint8_t(m_slaveId & 0xFF);
    }
    bool inArray(int start, int count) const { return start >= 0 && count >= 0 && start + count <= m_registers.size(); }

    QVector<uint16_t> m_registers;
    QPointer<FakeModbusWidget> m_view;
    int m_slaveId;
    bool m_simulationOnOff = true;
    int m_startAddr = 0;
    int m_numOfRegs = 0;
    int m_mbOperation = 0;
    QByteArray m_reply;
    QByteArray m_requestFrame;
    QByteArray m_requestData;
    int m_requestLength = 0;
    KrtTimer *m_scTimer;
    ModbusFrames::ReplyFaults m_faults{false, false, false, false, false}; // the time-out stays until toggled
};
