/*
 * Plays the I/O board by keeping a table of holding registers in motion. The table is the shared
 * state: each timer step reads set-points, mode command and fan targets from it and writes
 * temperatures, mode and fan speeds back. The heating flags carry each zone's direction from one
 * step to the next, which makes the temperatures swing around the set-point instead of settling.
 * The constructor fills the table with a cold start before the timer runs, so kept temperatures
 * must be restored after construction.
 */
#include "masteriosimuilator.h"

#include "fakemodbuswidget.h"
#include "krtclock.h"
#include "krtsafefile.h"

#include <QDebug>
#include <QFile>

MasterIOSimuilator::MasterIOSimuilator(int slaveAddress, int registerCount, QObject *parent)
    : ModbusFakeSlave(slaveAddress, registerCount, parent), m_simTimer(new KrtTimer(this))
{
    setObjectName(QStringLiteral("MasterIO_simulator"));
    // These arrays have no initial value in the class, and the first step may read a flag before
    // it sets one. Starting with true makes a zone inside its band drift upwards.
    for (int i = 0; i < NumZones; ++i)
        m_heating[i] = m_topHeating[i] = true;
    setHoldingRegister(RegOpMode, 2); // preheat
    // Board 0 reports firmware "1.7.2" as a real board does (board words: 0x0001, 0x0702).
    setHoldingRegister(RegFirmwareVersion, 1);
    setHoldingRegister(RegFirmwareVersion + 1, 0x0702);
    for (int r = RegTemp; r < RegTemp + 2 * NumZones; ++r)
        setHoldingRegister(r, MinTemp);
    // A warm board, as in a running cabinet: the control temperature is never a bare 0.
    for (int r = RegBoardTemp; r < RegBoardTemp + 5; ++r)
        setHoldingRegister(r, BoardTemp);
    connect(m_simTimer, &KrtTimer::timeout, this, &MasterIOSimuilator::simulationUpdate);
    m_simTimer->setInterval(UpdateMs);
    // Nothing waits on its phase: the step shares the coarse second's wake-up.
    m_simTimer->setTimerType(Qt::VeryCoarseTimer);
    m_simTimer->start();
}

MasterIOSimuilator::~MasterIOSimuilator() = default;

// Accepts 0 to 200 degrees; anything else leaves the former offset in place. The offset acts only
// while perChanelTemps is off, as the other mode has set-points of its own for the upper channels.
void MasterIOSimuilator::setZoneTopOffset(int zone, int offset)
{
    if (zone < 0 || zone >= NumZones || offset < 0 || offset > 200) {
        qWarning().noquote() << QStringLiteral("simulated I/O board: no zone %1 or offset %2 out of range").arg(zone).arg(offset);
        return;
    }
    m_topOffset[zone] = offset;
}

bool MasterIOSimuilator::saveTemps(const QString &path) const
{
    QStringList temps;
    // Writes the 20 registers from 14 to 33 in order, the same order and count that restoreTemps
    // expects.
    for (int r = RegTemp; r < RegTemp + 2 * NumZones; ++r)
        temps << QString::number(const_cast<MasterIOSimuilator *>(this)->getHoldingRegister(r));
    QString why;
    if (KrtSafeFile::writeAtomic(path, temps.join(QLatin1Char(' ')).toLatin1() + '\n', &why))
        return true;
    qWarning().noquote() << QStringLiteral("simulated I/O board: temperatures not kept: %1").arg(why);
    return false;
}

// Takes all temperatures or none: the registers are touched only after the whole line has passed.
// A missing or unreadable file gives false without a warning.
bool MasterIOSimuilator::restoreTemps(const QString &path)
{
    QByteArray data;
    if (!QFile::exists(path) || !KrtSafeFile::readLimited(path, 1024, &data))
        return false;
    // simplified() also removes the final newline, which would otherwise spoil the last field.
    const QList<QByteArray> fields = data.simplified().split(' ');
    QVector<int> temps;
    for (const QByteArray &f : fields) {
        bool ok = false;
        const int t = f.toInt(&ok);
        // Stopping at the first bad field leaves the list short, and the count check then rejects
        // the file: 19 good values followed by 601 give 19 instead of 20.
        if (!ok || t < MinTemp || t > 600)
            break;
        temps << t;
    }
    if (temps.size() != 2 * NumZones) {
        qWarning().noquote() << QStringLiteral("simulated I/O board: %1 ignored (not %2 temperatures)").arg(path).arg(2 * NumZones);
        return false;
    }
    for (int i = 0; i < temps.size(); ++i)
        setHoldingRegister(RegTemp + i, uint16_t(temps.at(i)));
    qInfo().noquote() << QStringLiteral("simulated I/O board: zone temperatures as the program left them");
    return true;
}

void MasterIOSimuilator::set_perChanelTemps(bool value)
{
    if (value == m_perChanelTemps)
        return;
    m_perChanelTemps = value;
    emit perChanelTempsChanged(value);
}

// One step of a temperature inside its control band: a fast rise below it,
// a turn down above it, a drift in the current direction inside it.
int MasterIOSimuilator::stepTemp(int t, int sp, int upperMargin, int drift, bool &heating)
{
    // For set-point 180, upper margin 5 and drift 2: below 176 it climbs by 5, above 185 it falls
    // by 2, and in between it keeps its direction. From 184 while heating it goes to 186, turns,
    // sinks to 174, and jumps to 179 with heating on again.
    if (t < sp - 4) {
        heating = true;
        t += 5;
    } else if (t > sp + upperMargin) {
        heating = false;
        t -= 2;
    } else {
        t += heating ? drift : -drift;
    }
    return t < MinTemp ? MinTemp : t;
}

void MasterIOSimuilator::simulationUpdate()
{
    if (!get_simulationOnOff())
        return;
    // Command 3 moves the mode from preheat to 3. No other command is acted on, and this step
    // never goes back to 2.
    if (getHoldingRegister(RegOpModeCommand) == 3)
        setHoldingRegister(RegOpMode, 3);
    const int mode = getHoldingRegister(RegOpMode);
    if (mode == 2 || mode == 3) {
        if (!m_perChanelTemps) {
            for (int i = 0; i < NumZones; ++i) {
                // Here a zone's two probes lie side by side, zone 3 at registers 20 and 21. In the
                // per-channel layout below, the same zone uses 17 and 27.
                const int ra = RegTemp + 2 * i;
                int a = getHoldingRegister(ra);
                int b = getHoldingRegister(ra + 1);
                const int sp = getHoldingRegister(RegSetPoint + i);
                // A set-point of 0 must not reach the offset branch: with an offset of 150 the top
                // probe would be heated to about 150 in a zone that is off.
                if (m_topOffset[i] > 0 && sp > 0) {
                    // Bottom and top probe each follow their own heater.
                    a = stepTemp(a, sp, 5, 2, m_heating[i]);
                    b = stepTemp(b, sp + m_topOffset[i], 5, 2, m_topHeating[i]);
                } else {
                    // Both probes move by the same step, so their distance stays until one meets
                    // the minimum. Readings of 170 and 180 average 175, and with set-point 180
                    // they become 175 and 185.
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
                    // Keeps the top flag in line, so that an offset set later starts from the
                    // zone's present direction.
                    m_topHeating[i] = m_heating[i];
                    a = qMax(a + delta, int(MinTemp));
                    b = qMax(b + delta, int(MinTemp));
                }
                setHoldingRegister(ra, uint16_t(a));
                setHoldingRegister(ra + 1, uint16_t(b));
            }
        } else {
            for (int j = 0; j < NumZones; ++j) {
                const int t = stepTemp(getHoldingRegister(RegTemp + j), getHoldingRegister(RegSetPoint + j), 5, 1, m_heating[j]);
                setHoldingRegister(RegTemp + j, uint16_t(t));
            }
            for (int j = 0; j < NumZones; ++j) {
                const int r = RegTemp + NumZones + j;
                const int t = stepTemp(getHoldingRegister(r), getHoldingRegister(RegUpperSetPoint + j), 4, 1, m_heating[j]);
                setHoldingRegister(r, uint16_t(t));
            }
        }
    }
    // Fans follow in every mode, but not while the simulation is switched off.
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
