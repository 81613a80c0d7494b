/*
 * Plays one Modbus slave: it takes request frames, waits a reply delay and answers from an array
 * of 16-bit registers. receiveSerialFrame stores the frame, and its signal moves the machine from
 * idleState to receivedState; when scTimer ends, processSerialFrame checks the frame and hands it
 * to the handler of its function code. The handlers build their answer in m_reply, and finishReply
 * applies the armed faults before sending it. Fault changes go through setFaults, which announces
 * them to an attached window.
 */
#include "modbusfakeslave.h"
#include "etcCrc.h"
#include "fakemodbuswidget.h"
#include "krtclock.h"
#include "modbusframes.h"

#include <QDebug>

namespace {
constexpr uint8_t IllegalDataAddress = 0x02;
constexpr uint8_t IllegalDataValue = 0x03;

// Modbus sends the high byte first: 0x01 0x2C gives 300. There is no length test here, so the
// handlers check the size before they call it.
uint16_t get16(const QByteArray &d, int i) { return uint16_t((uint8_t(d.at(i)) << 8) | uint8_t(d.at(i + 1))); }
} // namespace

// The two frame buffers get their full size once; later code writes into them by index and tracks
// the used length separately.
ModbusFakeSlave::ModbusFakeSlave(int slaveAddress, int registerCount, QObject *parent)
    : Qz7StateMachine(parent),
      m_registers(std::max(registerCount, 0), 0),
      m_slaveId(slaveAddress),
      m_reply(ModbusFrames::MaxAdu, '\0'),
      m_requestFrame(ModbusFrames::MaxAdu, '\0'),
      m_scTimer(new KrtTimer(this))
{
    m_scTimer->setObjectName(QStringLiteral("scTimer"));
    m_scTimer->setSingleShot(true);
    QState *disabledState = newState("disabledState", this, Quoted);
    QState *idleState = newState("idleState", this, Quoted);
    QState *receivedState = newState("receivedState", this, Quoted);
    setInitialState(idleState);
    newTransition(disabledState, idleState, "t_enable", "this", this, SIGNAL(enable()));
    newTransition(idleState, disabledState, "t_disable", "this", this, SIGNAL(disable()));
    // This transition starts from idleState alone, so a frame that comes while a reply is pending,
    // or while disabled, starts no second wait.
    newTransition(idleState, receivedState, "t_msgRcv", "this", this, SIGNAL(serialFrameReceived()));
    auto *t = newTransition(receivedState, idleState, "t_respondTimer", "scTimer", m_scTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(processSerialFrame()));
}

ModbusFakeSlave::~ModbusFakeSlave() = default;

void ModbusFakeSlave::receivedState_onEntry() { m_scTimer->start(ReplyDelayMs); }

void ModbusFakeSlave::receiveSerialFrame(QByteArray frame)
{
    // m_requestFrame holds MaxAdu bytes and the copy below does not grow it, so a longer frame
    // would run past its end.
    if (frame.size() > ModbusFrames::MaxAdu) {
        qWarning() << "Simulated slave" << m_slaveId << ": frame of" << frame.size() << "bytes dropped";
        return;
    }
    std::copy(frame.cbegin(), frame.cend(), m_requestFrame.begin());
    m_requestLength = int(frame.size());
    // Every simulated board hears every frame, as on the bus. One for another
    // board would only end in silence after the reply delay: it is kept (a
    // pending reply still answers the last frame) but runs no machine.
    if (m_requestLength >= 5 && !requestForThisBoard())
        return;
    emit serialFrameReceived();
}

void ModbusFakeSlave::processSerialFrame()
{
    const int len = m_requestLength;
    const auto *f = reinterpret_cast<const uint8_t *>(m_requestFrame.constData());
    if (requestForThisBoard()) {
        // A Modbus slave stays silent on a bad CRC; the master then runs into its time-out.
        if (!ModbusFrames::crcMatches(f, len))
            return;
        // Drops the address in front and the two CRC bytes behind: an 8-byte read request leaves 5
        // bytes, with the function code at 0, the start at 1 and the count at 3.
        m_requestData = m_requestFrame.mid(1, len - 3);
        switch (f[1]) {
        case 3: processReadHoldingRegisters(m_requestData); break;
        case 6: processWriteHoldingRegister(m_requestData); break;
        case 16: processMultiWriteHoldingRegisters(m_requestData); break;
        default: break;
        }
    } else if (len < 5) {
        qDebug() << "Message too short! Only " << len << " bytes.";
    }
}

void ModbusFakeSlave::exceptionReply(uint8_t fc, uint8_t code)
{
    m_reply[0] = char(m_slaveId & 0xFF);
    m_reply[1] = char(fc | 0x80);
    m_reply[2] = char(code);
    finishReply(3);
}

void ModbusFakeSlave::processReadHoldingRegisters(QByteArray data)
{
    if (data.size() != 5) {
        exceptionReply(3, IllegalDataValue);
        return;
    }
    const int start = get16(data, 1);
    const int count = get16(data, 3);
    // The count is judged before the range, so a request for 0 registers gets IllegalDataValue
    // whatever its start.
    if (count < 1 || count > ModbusFrames::maxCount(3)) {
        exceptionReply(3, IllegalDataValue);
        return;
    }
    if (!inArray(start, count)) {
        exceptionReply(3, IllegalDataAddress);
        return;
    }
    set_startAddr(start);
    set_numOfRegs(count);
    set_mbOperation(0);
    m_reply[0] = char(m_slaveId & 0xFF);
    m_reply[1] = 3;
    m_reply[2] = char((2 * count) & 0xFF);
    int pos = 3;
    // Each register takes two bytes after the three-byte head: count 2 ends with pos at 7.
    for (int i = 0; i < count; ++i) {
        const uint16_t v = m_registers.at(start + i);
        m_reply[pos++] = char(v >> 8);
        m_reply[pos++] = char(v & 0xFF);
    }
    finishReply(pos);
}

void ModbusFakeSlave::processWriteHoldingRegister(QByteArray data)
{
    if (data.size() != 5) {
        exceptionReply(6, IllegalDataValue);
        return;
    }
    const int reg = get16(data, 1);
    const uint16_t value = get16(data, 3);
    if (!inArray(reg, 1)) {
        exceptionReply(6, IllegalDataAddress);
        return;
    }
    // Stored before the signal, so a slot that reads the register back sees the new value.
    m_registers[reg] = value;
    emit holdingRegisterUpdated(reg, value);
    set_startAddr(reg);
    set_numOfRegs(1);
    set_mbOperation(1);
    m_reply[0] = char(m_slaveId & 0xFF);
    m_reply[1] = 6;
    // The answer repeats the register and value of the request: data bytes 1 to 4 become reply
    // bytes 2 to 5.
    for (int i = 0; i < 4; ++i)
        m_reply[2 + i] = data.at(1 + i);
    finishReply(6);
}

void ModbusFakeSlave::processMultiWriteHoldingRegisters(QByteArray data)
{
    if (data.size() < 6) {
        exceptionReply(16, IllegalDataValue);
        return;
    }
    const int start = get16(data, 1);
    const int count = get16(data, 3);
    // The register count, the byte count and the real size must agree: 2 registers need a byte
    // count of 4 and 10 bytes in all. That also keeps get16 in the loop below inside data; its
    // last read then starts at 8.
    if (count < 1 || count > ModbusFrames::maxCount(16) || uint8_t(data.at(5)) != 2 * count
        || data.size() != 6 + 2 * count) {
        exceptionReply(16, IllegalDataValue);
        return;
    }
    // Checked for the whole block before the first write, so a refused request changes no
    // register.
    if (!inArray(start, count)) {
        exceptionReply(16, IllegalDataAddress);
        return;
    }
    set_startAddr(start);
    set_numOfRegs(count);
    set_mbOperation(1);
    for (int i = 0; i < count; ++i) {
        const uint16_t v = get16(data, 6 + 2 * i);
        m_registers[start + i] = v;
        emit holdingRegisterUpdated(start + i, v);
    }
    m_reply[0] = char(m_slaveId & 0xFF);
    m_reply[1] = 16;
    for (int i = 0; i < 4; ++i)
        m_reply[2 + i] = data.at(1 + i);
    finishReply(6);
}

// Takes a full new set of faults, both when one is armed and when finishReply hands back what is
// left. It is stored before any signal; then comes one note per fault that changed and a single
// faultsChanged for them all.
void ModbusFakeSlave::setFaults(const ModbusFrames::ReplyFaults &f)
{
    const ModbusFrames::ReplyFaults old = m_faults;
    m_faults = f;
    if (old.badCrc == f.badCrc && old.nack == f.nack && old.wrongNode == f.wrongNode && old.timeout == f.timeout)
        return;
    // Said once per step: a developer arms a fault by hand and wants to see it work.
    const struct { bool was, is; const char *name, *armed, *used; } rows[] = {
        {old.badCrc, f.badCrc, "Bad CRC", "armed for the next reply", "one reply sent with a bad CRC"},
        {old.nack, f.nack, "Nack", "armed for the next reply", "one reply sent as an exception"},
        {old.wrongNode, f.wrongNode, "Wrong Node", "armed for the next reply", "one reply sent from another address"},
        {old.timeout, f.timeout, "Timeout", "on: requests go unanswered", "off: requests are answered again"}};
    for (const auto &r : rows) {
        if (r.was == r.is)
            continue;
        const QString note = QStringLiteral("%1: %2").arg(QLatin1String(r.name), QLatin1String(r.is ? r.armed : r.used));
        qInfo().noquote() << QStringLiteral("simulated slave %1: %2").arg(m_slaveId).arg(note);
        emit faultNote(note);
    }
    emit faultsChanged(f.badCrc, f.nack, f.wrongNode, f.timeout);
}

void ModbusFakeSlave::setSimulationOnOff(bool on)
{
    if (on == m_simulationOnOff)
        return;
    m_simulationOnOff = on;
    qInfo().noquote() << QStringLiteral("simulated slave %1: simulation %2").arg(m_slaveId).arg(on ? "on" : "off");
    emit simulationOnOffChanged(on);
}

// Works on a copy and goes through setFaults, as the other fault slots do, so that the change is
// noticed and announced. Arming a fault that is already armed does nothing.
void ModbusFakeSlave::fakeCrcErrorSetTrue()
{
    ModbusFrames::ReplyFaults f = m_faults;
    f.badCrc = true;
    setFaults(f);
}

void ModbusFakeSlave::fakeNackErrorSetTrue()
{
    ModbusFrames::ReplyFaults f = m_faults;
    f.nack = true;
    setFaults(f);
}

void ModbusFakeSlave::fakeWrongNodeErrorSetTrue()
{
    ModbusFrames::ReplyFaults f = m_faults;
    f.wrongNode = true;
    setFaults(f);
}

void ModbusFakeSlave::fakeTimeoutErrorSetTrue()
{
    ModbusFrames::ReplyFaults f = m_faults;
    f.timeout = true;
    setFaults(f);
}

void ModbusFakeSlave::fakeTimeoutErrorToggle()
{
    ModbusFrames::ReplyFaults f = m_faults;
    f.timeout = !f.timeout;
    setFaults(f);
}

void ModbusFakeSlave::finishReply(int len)
{
    // A copy is passed so that setFaults can compare it with m_faults and report the faults that
    // were used up.
    ModbusFrames::ReplyFaults f = m_faults;
    len = ModbusFrames::finishSlaveReply(reinterpret_cast<uint8_t *>(m_reply.data()), len, f);
    setFaults(f); // a one-shot fault is used up
    // Length 0 means that no reply goes out; setFaults has run by then, so the buttons are up to
    // date in this case too.
    if (len == 0)
        return;
    emit pollResponse(m_reply.left(len));
    emit frameAcked();
}

// Announces the write even when the value is unchanged, unlike userSetHoldingRegister, which
// stores without a signal.
void ModbusFakeSlave::setHoldingRegister(int reg, uint16_t value)
{
    if (!inArray(reg, 1)) {
        qWarning() << "Simulated slave" << m_slaveId << ": no register" << reg;
        return;
    }
    m_registers[reg] = value;
    emit holdingRegisterUpdated(reg, value);
}

void ModbusFakeSlave::userSetHoldingRegister(int reg, uint16_t value)
{
    if (inArray(reg, 1))
        m_registers[reg] = value;
}

// value() gives 0 for an index outside the array instead of failing.
uint16_t ModbusFakeSlave::getHoldingRegister(int reg) { return m_registers.value(reg); }

void ModbusFakeSlave::enableSm(bool on)
{
    if (on)
        emit enable();
    else
        emit disable();
}

// The position in the list is the register number, so a name added in the middle shifts all that
// follow.
QStringList ModbusFakeSlave::ioBoardRegisterNames()
{
    QStringList n{QStringLiteral("detectedconfiguration"), QStringLiteral("selectedConfiguration")};
    for (int i = 0; i < 10; ++i)
        n << QStringLiteral("zoneSetPoints[%1]").arg(i);
    n << QStringLiteral("operationModeCommand") << QStringLiteral("operationMode");
    // The inner index runs fastest: actualTemp[3][1] is register 14 + 2 * 3 + 1 = 21.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 2; ++j)
            n << QStringLiteral("actualTemp[%1][%2]").arg(i).arg(j);
    // These start at 34, and with the reference and cold-junction names they fill 34 to 63, the
    // block IoBoardErrors decodes.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 2; ++j)
            n << QStringLiteral("zoneErrStatus[%1][%2]").arg(i).arg(j);
    for (int i = 0; i < 5; ++i)
        n << QStringLiteral("tcRefErrorStatus[%1]").arg(i);
    for (int i = 0; i < 5; ++i)
        n << QStringLiteral("coldJunctionErrorStatus[%1]").arg(i);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 2; ++j)
            n << QStringLiteral("firmwareVersion[%1][%2]").arg(i).arg(j);
    n << QStringLiteral("firmwareUpdateStatus");
    for (int i = 0; i < 5; ++i)
        n << QStringLiteral("generalStatus[%1]").arg(i);
    for (int i = 0; i < 10; ++i)
        n << QStringLiteral("targetFan[%1]").arg(i);
    for (int i = 0; i < 10; ++i)
        n << QStringLiteral("actualFan[%1]").arg(i);
    n << QStringLiteral("maxFanRpm") << QStringLiteral("powerSource");
    for (int i = 0; i < 10; ++i)
        n << QStringLiteral("zoneSetPoints2[%1]").arg(i);
    for (int i = 0; i < 5; ++i)
        n << QStringLiteral("boardTemp[%1]").arg(i);
    n << QStringLiteral("maxCurrent") << QStringLiteral("heater1Resistance") << QStringLiteral("heater2Resistance")
      << QStringLiteral("temp1Offset") << QStringLiteral("temp2Offset");
    return n;
}

FakeModbusWidget *ModbusFakeSlave::openView(const QStringList &names)
{
    auto *view = new FakeModbusWidget(registerCount(), names, nullptr);
    m_view = view;
    view->setWindowTitle(objectName());
    connect(view, &FakeModbusWidget::newRegisterValue, this, &ModbusFakeSlave::setHoldingRegister);
    // An edit comes back this way after setHoldingRegister stored it, so the cell ends up showing
    // the stored 16-bit value.
    connect(this, &ModbusFakeSlave::holdingRegisterUpdated, view, &FakeModbusWidget::updateRegister);
    connect(view, &FakeModbusWidget::requestBadCrc, this, &ModbusFakeSlave::fakeCrcErrorSetTrue);
    connect(view, &FakeModbusWidget::requestNack, this, &ModbusFakeSlave::fakeNackErrorSetTrue);
    connect(view, &FakeModbusWidget::requestWrongNode, this, &ModbusFakeSlave::fakeWrongNodeErrorSetTrue);
    connect(view, &FakeModbusWidget::requestTimeout, this, &ModbusFakeSlave::fakeTimeoutErrorSetTrue);
    connect(view, &FakeModbusWidget::simulationOnOff, this, &ModbusFakeSlave::setSimulationOnOff);
    connect(this, &ModbusFakeSlave::faultsChanged, view, &FakeModbusWidget::showFaults);
    connect(this, &ModbusFakeSlave::faultNote, view, &FakeModbusWidget::showNote);
    connect(this, &ModbusFakeSlave::simulationOnOffChanged, view, &FakeModbusWidget::showSimulation);
    // faultsChanged and simulationOnOffChanged are sent on changes only, so a window opened later
    // has to be given the present state once.
    view->showFaults(m_faults.badCrc, m_faults.nack, m_faults.wrongNode, m_faults.timeout);
    view->showSimulation(m_simulationOnOff);
    view->show();
    return view;
}

void ModbusFakeSlave::showView() { openView(ioBoardRegisterNames()); }
