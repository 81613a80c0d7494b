#include "masteriosimuilator.h"

#include "fakemodbuswidget.h"
#include "krtclock.h"

MasterIOSimuilator::MasterIOSimuilator(int slaveAddress, int registerCount, QObject *parent)
    : ModbusFakeSlave(slaveAddress, registerCount, parent), m_simTimer(new KrtTimer(this))
{
    setObjectName(QStringLiteral("MasterIO_simulator"));
    for (bool &h : m_heating)
        h = true;
    setHoldingRegister(RegOpMode, 2); // preheat
    for (int r = RegTemp; r < RegTemp + 2 * NumZones; ++r)
        setHoldingRegister(r, MinTemp);
    connect(m_simTimer, &KrtTimer::timeout, this, &MasterIOSimuilator::simulationUpdate);
    m_simTimer->setInterval(UpdateMs);
    m_simTimer->start();
}

MasterIOSimuilator::~MasterIOSimuilator() = default;

void MasterIOSimuilator::set_perChanelTemps(bool value)
{
    if (value == m_perChanelTemps)
        return;
    m_perChanelTemps = value;
    emit perChanelTempsChanged(value);
}

// One step of a temperature inside its control band: a fast rise below it,
// a turn down above it, a drift in the current direction inside it.
int MasterIOSimuilator::stepTemp(int t, int sp, int upperMargin, int drift, int i)
{
    if (t < sp - 4) {
        m_heating[i] = true;
        t += 5;
    } else if (t > sp + upperMargin) {
        m_heating[i] = false;
        t -= 2;
    } else {
        t += m_heating[i] ? drift : -drift;
    }
    return t < MinTemp ? MinTemp : t;
}

void MasterIOSimuilator::simulationUpdate()
{
    if (!get_simulationOnOff())
        return;
    if (getHoldingRegister(RegOpModeCommand) == 3)
        setHoldingRegister(RegOpMode, 3);
    const int mode = getHoldingRegister(RegOpMode);
    if (mode == 2 || mode == 3) {
        if (!m_perChanelTemps) {
            for (int i = 0; i < NumZones; ++i) {
                const int ra = RegTemp + 2 * i;
                int a = getHoldingRegister(ra);
                int b = getHoldingRegister(ra + 1);
                const int sp = getHoldingRegister(RegSetPoint + i);
                const int avg = (a + b) / 2;
                int delta;
                if (avg < sp - 4) {
                    m_heating[i] = true;
                    delta = 5;
                } else if (avg > sp + 5) {
                    m_heating[i] = false;
                    delta = -2;
                } else {
                    delta = m_heating[i] ? 2 : -2;
                }
                a = qMax(a + delta, int(MinTemp));
                b = qMax(b + delta, int(MinTemp));
                setHoldingRegister(ra, uint16_t(a));
                setHoldingRegister(ra + 1, uint16_t(b));
            }
        } else {
            for (int j = 0; j < NumZones; ++j) {
                const int t = stepTemp(getHoldingRegister(RegTemp + j), getHoldingRegister(RegSetPoint + j), 5, 1, j);
                setHoldingRegister(RegTemp + j, uint16_t(t));
            }
            for (int j = 0; j < NumZones; ++j) {
                const int r = RegTemp + NumZones + j;
                const int t = stepTemp(getHoldingRegister(r), getHoldingRegister(RegUpperSetPoint + j), 4, 1, j);
                setHoldingRegister(r, uint16_t(t));
            }
        }
    }
    for (int i = 0; i < NumZones; ++i)
        setHoldingRegister(RegFanActual + i, getHoldingRegister(RegFanTarget + i));
}

void MasterIOSimuilator::showView()
{
    FakeModbusWidget *view = openView(ioBoardRegisterNames());
    // The I/O board's window switches the time-out fault on and off.
    disconnect(view, &FakeModbusWidget::requestTimeout, this, &ModbusFakeSlave::fakeTimeoutErrorSetTrue);
    connect(view, &FakeModbusWidget::requestTimeout, this, &ModbusFakeSlave::fakeTimeoutErrorToggle);
}
