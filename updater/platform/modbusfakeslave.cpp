/*
 * Stores a request frame, waits a moment in the state machine and then checks it and hands it to
 * the handler for its function code. The handlers build their answers in the shared buffer
 * m_reply, and finishReply passes them through the pending faults before pollResponse carries them
 * out. Writes from requests and from the editor window both go through setHoldingRegister, whose
 * signal keeps the window current. Frames for another slave, with a wrong CRC or with an
 * unsupported function get no answer.
 */
#include "modbusfakeslave.h"
#include "etcCrc.h"
#include "fakemodbuswidget.h"
#include "krtclock.h"
#include "modbusframes.h"

#include <QDebug>

ModbusFakeSlave::ModbusFakeSlave(int slaveId, QObject *parent)
    : Qz7StateMachine(parent), m_slaveId(slaveId), m_registers(kRegisters, 0), m_reply(ModbusFrames::MaxAdu, '\0')
{
    scTimer = new KrtTimer(this);
    scTimer->setSingleShot(true);
    scTimer->setInterval(kReplyDelayMs);
    m_updateTimer = new KrtTimer(this);
    m_updateTimer->setInterval(kUpdateMs);
    connect(m_updateTimer, &KrtTimer::timeout, this, &ModbusFakeSlave::simulationUpdate);
    m_updateTimer->start();

    QState *disabledState = newState("disabledState", this, Quoted);
    QState *idleState = newState("idleState", this, Quoted);
    QState *receivedState = newState("receivedState", this, Quoted);
    setInitialState(idleState);
    newTransition(disabledState, idleState, "t_enable", "this", this, SIGNAL(enable()));
    newTransition(idleState, disabledState, "t_disable", "this", this, SIGNAL(disable()));
    newTransition(idleState, receivedState, "t_msgRcv", "this", this, SIGNAL(serialFrameReceived()));
    // The answer is made on the way back to idleState, so one wait gives at most one reply.
    auto *t = newTransition(receivedState, idleState, "t_respondTimer", "scTimer", scTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(processSerialFrame()));
}

// m_view has no parent widget and has to be deleted here. The QPointer is null if the window is
// already gone, and deleting null does nothing.
ModbusFakeSlave::~ModbusFakeSlave() { delete m_view; }

void ModbusFakeSlave::set_slaveId(int v) { m_slaveId = v; emit slaveIdChanged(v); }
void ModbusFakeSlave::set_startAddr(int v) { m_startAddr = v; emit startAddrChanged(v); }
void ModbusFakeSlave::set_numOfRegs(int v) { m_numOfRegs = v; emit numOfRegsChanged(v); }
void ModbusFakeSlave::set_mbOperation(int v) { m_mbOperation = v; emit mbOperationChanged(v); }

// The frame is stored before the signal because processSerialFrame takes no argument and reads
// these members later. A frame that arrives during the wait replaces the stored one.
void ModbusFakeSlave::receiveSerialFrame(QByteArray frame)
{
    m_frame = frame;
    m_frameLength = int(frame.size());
    emit serialFrameReceived();
}

void ModbusFakeSlave::receivedState_onEntry() { scTimer->start(kReplyDelayMs); }

void ModbusFakeSlave::enableSm(bool on)
{
    if (on)
        emit enable();
    else
        emit disable();
}

void ModbusFakeSlave::processSerialFrame()
{
    if (m_frameLength < 5) {
        qDebug() << "Message too short! Only " << m_frameLength << " bytes.";
        return;
    }
    const auto *f = reinterpret_cast<const uint8_t *>(m_frame.constData());
    // Checked before the CRC, so frames for other slaves are dropped without a log entry.
    if (f[0] != uint8_t(m_slaveId))
        return;
    if (!ModbusFrames::crcMatches(f, m_frameLength)) {
        logFailedCrc(f, m_frameLength);
        return;
    }
    // Drops the address in front and the two CRC bytes behind. An 8-byte read request leaves 5
    // bytes: function, start and count.
    const QByteArray pdu = m_frame.mid(1, m_frameLength - 3);
    switch (f[1]) {
    case 3:
        processReadHoldingRegisters(pdu);
        break;
    case 6:
        processWriteHoldingRegister(pdu);
        break;
    case 16:
        processMultiWriteHoldingRegisters(pdu);
        break;
    default:
        break;
    }
}

// Joins two bytes, high byte first: 0x01, 0x2C gives 300. There is no bounds check, so callers
// test the size beforehand.
static int be16(const QByteArray &d, int i) { return (quint8(d.at(i)) << 8) | quint8(d.at(i + 1)); }

void ModbusFakeSlave::processReadHoldingRegisters(QByteArray data)
{
    if (data.size() < 5)
        return;
    const int start = be16(data, 1);
    const int count = be16(data, 3);
    // Set before the range check because exceptionReply logs these values.
    set_startAddr(start);
    set_numOfRegs(count);
    set_mbOperation(0);
    if (!inTable(start, count)) {
        exceptionReply(3, 2);
        return;
    }
    m_reply[0] = char(m_slaveId);
    m_reply[1] = 3;
    // inTable has limited count to 100, so the byte count is at most 200 and fits.
    m_reply[2] = char((count * 2) & 0xFF);
    for (int i = 0; i < count; ++i) {
        m_reply[3 + 2 * i] = char(m_registers.at(start + i) >> 8);
        m_reply[4 + 2 * i] = char(m_registers.at(start + i) & 0xFF);
    }
    // Header of 3 bytes plus the registers: 2 registers give a length of 7.
    finishReply(3 + 2 * count);
}

void ModbusFakeSlave::processWriteHoldingRegister(QByteArray data)
{
    if (data.size() < 5)
        return;
    const int reg = be16(data, 1);
    const uint16_t value = uint16_t(be16(data, 3));
    if (!inTable(reg, 1)) {
        set_startAddr(reg);
        set_numOfRegs(1);
        set_mbOperation(1);
        exceptionReply(6, 2);
        return;
    }
    // Also updates an open register window through holdingRegisterUpdated.
    setHoldingRegister(reg, value);
    set_startAddr(reg);
    set_numOfRegs(1);
    set_mbOperation(1);
    m_reply[0] = char(m_slaveId);
    // The reply repeats the function, register and value of the request.
    for (int i = 0; i < 5; ++i)
        m_reply[1 + i] = data.at(i);
    finishReply(6);
}

void ModbusFakeSlave::processMultiWriteHoldingRegisters(QByteArray data)
{
    if (data.size() < 6)
        return;
    const int start = be16(data, 1);
    const int count = be16(data, 3);
    set_startAddr(start);
    set_numOfRegs(count);
    set_mbOperation(1);
    // The values start at offset 6, so 3 registers need at least 12 bytes. A request that fails
    // either test is refused before a register changes.
    if (!inTable(start, count) || data.size() < 6 + 2 * count) {
        exceptionReply(16, 2);
        return;
    }
    for (int i = 0; i < count; ++i)
        setHoldingRegister(start + i, uint16_t(be16(data, 6 + 2 * i)));
    m_reply[0] = char(m_slaveId);
    // Repeats function, start and count, but not the values.
    for (int i = 0; i < 5; ++i)
        m_reply[1 + i] = data.at(i);
    finishReply(6);
}

void ModbusFakeSlave::exceptionReply(uint8_t fc, uint8_t code)
{
    qDebug() << "Fake slave" << m_slaveId << ": registers" << m_startAddr << "+" << m_numOfRegs
             << "outside the table, exception" << code;
    m_reply[0] = char(m_slaveId);
    // The high bit marks an exception: function 3 becomes 0x83.
    m_reply[1] = char(fc | 0x80);
    m_reply[2] = char(code);
    m_faults.nack = false; // the reply is an exception already
    finishReply(3);
}

void ModbusFakeSlave::finishReply(int len)
{
    // finishSlaveReply returns the final length, and 0 means that nothing is sent. m_reply keeps
    // its full size, so only the first len bytes are copied out.
    len = ModbusFrames::finishSlaveReply(reinterpret_cast<uint8_t *>(m_reply.data()), len, m_faults);
    if (len == 0)
        return;
    emit pollResponse(QByteArray(m_reply.constData(), len));
    emit frameAcked();
}

void ModbusFakeSlave::setHoldingRegister(int reg, uint16_t value)
{
    if (!inTable(reg, 1))
        return;
    m_registers[reg] = value;
    emit holdingRegisterUpdated(reg, value);
}

// Stores without emitting holdingRegisterUpdated, so an open window does not show the change.
void ModbusFakeSlave::userSetHoldingRegister(int reg, uint16_t value)
{
    if (inTable(reg, 1))
        m_registers[reg] = value;
}

// Returns 0 outside the table, which a caller cannot tell from a stored 0.
uint16_t ModbusFakeSlave::getHoldingRegister(int reg) { return inTable(reg, 1) ? m_registers.at(reg) : 0; }

void ModbusFakeSlave::showView()
{
    auto *w = new FakeModbusWidget(nullptr);
    w->setWindowTitle(QStringLiteral("Fake Modbus registers"));
    connect(w, &FakeModbusWidget::newRegisterValue, this, &ModbusFakeSlave::setHoldingRegister);
    // An edit comes back to the window through this connection, but updateRegister blocks the
    // table's signals, so the loop ends there.
    connect(this, &ModbusFakeSlave::holdingRegisterUpdated, w, &FakeModbusWidget::updateRegister);
    connect(w, &FakeModbusWidget::requestBadCrc, this, &ModbusFakeSlave::fakeCrcErrorSetTrue);
    connect(w, &FakeModbusWidget::requestNack, this, &ModbusFakeSlave::fakeNackErrorSetTrue);
    connect(w, &FakeModbusWidget::requestWrongNode, this, &ModbusFakeSlave::fakeWrongNodeErrorSetTrue);
    connect(w, &FakeModbusWidget::requestTimeout, this, &ModbusFakeSlave::fakeTimeoutErrorSetTrue);
    delete m_view; // one window at a time, none left behind
    m_view = w;
    w->show();
}
