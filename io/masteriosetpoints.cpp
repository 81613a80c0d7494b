// Set-points and fan targets of the I/O board, from the zones, the service
// screen and the temperature test.
#include "masteriomanager.h"

#include "krtclock.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "trayinfo.h"
#include "zonemanager.h"

#include <QDataStream>
#include <QIODevice>
#include <QDebug>

namespace {
constexpr int Linear20 = 10; // SYSTEM_CONFIG_LINEAR20
constexpr int Averaged = 0;  // KRT_ZONE_TEMP_HANDLING_AVERAGED
constexpr int Individual = 1;
} // namespace

// Gives the place, 0 or 1, that a slot's tray has within its pair: a map entry of 5 gives 1.
// Callers add it to the zone's first bin to find the tray whose target belongs in that slot.
int MasterIoManager::parity(int b) const { return mapAt(m_cab.mio2uitMap, b, 0) % 2; }

// Spreads one slot number over two register blocks: slot 3 lands in the first, slot 13 at index 3
// of the second, which writeSetpoints sends to board register 105. A slot outside 0 to 19 is
// dropped silently, so an odd map entry cannot write past a block. Nothing is sent from here.
void MasterIoManager::setSp(int s, int value)
{
    if (s >= 0 && s < 10)
        m_tempSetpointsInfo->registers[s] = uint16_t(value);
    else if (s >= 10 && s < 20)
        m_tempSetpoints2Info->registers[s - 10] = uint16_t(value);
}

void MasterIoManager::writeSetpoints(int retries)
{
    if (!m_cab.iAmMaster)
        return;
    // The over-temperature cut-off holds until the cabinet has cooled and
    // the alarm was reset: every send meanwhile writes heaters off.
    if (m_heatersLatchedOff) {
        // The zeros replace the stored targets themselves, so after the latch is released the
        // set-points return only once a sender has filled the blocks again.
        m_tempSetpointsInfo->registers.fill(0);
        m_tempSetpoints2Info->registers.fill(0);
    }
    m_modbusMaster->holdingRegistersWrite(SlaveId, 2, 10, uint8_t(retries), m_tempSetpointsInfo);
    m_modbusMaster->holdingRegistersWrite(SlaveId, 102, 10, uint8_t(retries), m_tempSetpoints2Info);
}

void MasterIoManager::writeFanTargets()
{
    if (!m_cab.iAmMaster)
        return;
    m_modbusMaster->holdingRegistersWrite(SlaveId, 80, 10, 1, m_fanSpeedTargetsInfo, realLine(true));
}

void MasterIoManager::updateBinInfoTargetsForZone()
{
    // The zone comes from sender(), so this works only as a slot of a ZoneManager signal. With any
    // other sender no bin changes, though the master still asks for a send. With 2 trays per zone,
    // zone 3 fills bins 6 and 7.
    if (auto *z = qobject_cast<ZoneManager *>(sender())) {
        const int n = z->get_zoneNumber();
        const QList<int> list = z->get_targetTempsList();
        for (int i = 0; i < list.size(); ++i) {
            BinInfo *b = bin(m_cab.traysPerZone * n + i);
            if (!b)
                continue;
            // An equal target still raises the change signal, so listeners also hear of a setting
            // that was merely repeated.
            if (b->get_targetTemp() == list.at(i))
                b->forceTargetTempChangedSignal();
            else
                b->set_targetTemp(list.at(i));
        }
    }
    if (m_cab.iAmMaster)
        emit ttSendRequestSignal();
}

void MasterIoManager::setBinTargetTemp(int b, int value)
{
    BinInfo *bi = bin(b);
    if (!bi)
        return;
    bi->set_targetTemp(value);
    if (m_cab.iAmMaster)
        emit ttSendRequestSignal();
}

// Keeps a request until ttIdle_onEntry finds the flag. Several requests in between become one
// send, which reads the bin targets as they are by then.
void MasterIoManager::setPendingTTS() { set_pendingTTSF(true); }

void MasterIoManager::ttIdle_onEntry()
{
    // A request held in the flag is sent with a delay of 0 ms instead of waiting out the debounce
    // time.
    if (m_pendingTTSF)
        m_allSetpointsTimer->start(0);
}

void MasterIoManager::ttIdle_onExit()
{
    set_pendingTTSF(false);
    // The pending send went out at once; later requests wait 500 ms again.
    m_allSetpointsTimer->setInterval(DebounceMs);
}

void MasterIoManager::ttSending_onEntry() { sendAllSetpointsRequest(); }

// Refills the slots from the bins' targets in one of three layouts: one slot per tray, one per
// zone, or two per zone. A missing bin counts as target 0, and a zone without a mapping leaves its
// slots as they were.
void MasterIoManager::sendAllSetpointsRequest()
{
    const int t = m_cab.traysPerZone;
    auto target = [this](int b) { return bin(b) ? bin(b)->get_targetTemp() : 0; };
    for (int z = 0; z < m_cab.numberOfZones; ++z) {
        const int base = t * z;
        const int zm = mapAt(m_cab.zoneMap, z);
        if (zm < 0)
            continue;
        if (m_cab.tempHandling == Individual) {
            // With 2 trays per zone and a zone mapped to 3, the trays go to slots 6 and 7.
            for (int i = 0; i < t; ++i)
                setSp(i + t * zm, target(base + i));
        } else if (m_cab.cabinetConfiguration != Linear20) {
            // The limit is needed because setSp would accept 10 to 19 as slots of the second
            // block.
            if (zm < 10)
                setSp(zm, target(base));
        } else {
            // The tray order on the board may be swapped against the bins. For base 2 with map
            // entries 3 and 2, the even slot takes bin 3 and the odd slot bin 2.
            setSp(2 * zm, target(base + parity(base)));
            setSp(2 * zm + 1, target(base + parity(base + 1)));
        }
    }
    writeSetpoints(2);
}

// Differs from sendAllSetpointsRequest in its zone map, ui2mioZoneMap, and in passing 1 retry
// instead of 2. A slave leaves before it touches the registers.
void MasterIoManager::sendAllBinsSetpoints()
{
    if (!m_cab.iAmMaster)
        return;
    const int t = m_cab.traysPerZone;
    auto target = [this](int b) { return bin(b) ? bin(b)->get_targetTemp() : 0; };
    for (int z = 0; z < m_cab.numberOfZones; ++z) {
        const int base = t * z;
        const int u = mapAt(m_cab.ui2mioZoneMap, z);
        if (u < 0)
            continue;
        if (m_cab.tempHandling == Averaged) {
            const int a = target(base + parity(base));
            const int b = target(base + parity(base + 1));
            if (m_cab.cabinetConfiguration == Linear20) {
                setSp(2 * u, a);
                setSp(2 * u + 1, b);
            } else if (u < 10) {
                // A single set-point serves the zone here, taken from the tray that parity
                // selects, which need not be the zone's first.
                setSp(u, a);
            }
        } else if (m_cab.tempHandling == Individual) {
            for (int i = 0; i < t; ++i)
                setSp(i + t * u, target(base + i));
        }
    }
    writeSetpoints(1);
}

// Puts the test temperatures both into the slots and into the bins. With the slots alone, the next
// send built from the bins would bring the former targets back.
void MasterIoManager::loadBinTempTest()
{
    const QList<int> &tt = m_cab.binTestTemps;
    if (m_cab.iAmMaster) {
        const int t = m_cab.traysPerZone;
        for (int z = 0; z < m_cab.numberOfZones; ++z) {
            if (m_cab.tempHandling == Averaged) {
                const int base = t * z;
                // Both trays of the pair need a test value: with 2 trays per zone, zone 4 starts
                // at bin 8 and needs a list of at least 10.
                if (base + 1 >= tt.size() || !bin(base + 1))
                    continue;
                const int x = tt.at(base), y = tt.at(base + 1);
                if (m_cab.cabinetConfiguration == Linear20) {
                    // Doubling keeps a negative map entry negative, so the check below still
                    // catches an unmapped zone.
                    const int s = 2 * mapAt(m_cab.zoneMap, z);
                    if (s >= 0) {
                        setSp(s, x);
                        setSp(s + 1, y);
                    }
                } else {
                    const int u = mapAt(m_cab.ui2mioZoneMap, z);
                    if (u >= 0 && u < 10)
                        setSp(u, x);
                }
                bin(base)->set_targetTemp(x);
                bin(base + 1)->set_targetTemp(y);
            } else if (m_cab.tempHandling == Individual) {
                if (2 * z + 1 >= tt.size() || !bin(2 * z + 1))
                    continue;
                const int s = 2 * mapAt(m_cab.ui2mioZoneMap, z);
                if (s >= 0) {
                    setSp(s, tt.at(2 * z));
                    setSp(s + 1, tt.at(2 * z + 1));
                }
                bin(2 * z)->set_targetTemp(tt.at(2 * z));
                bin(2 * z + 1)->set_targetTemp(tt.at(2 * z + 1));
            }
        }
    }
    // Runs on a slave too, which then sends its present bin targets; the register write after it
    // does nothing there.
    sendBinsTargetTemps();
    writeSetpoints(1);
}

// One count byte, then each bin's target as two bytes with the high one first, in list order: 200
// becomes 00 C8. The count is the constant, so the list must hold exactly that many bins.
QByteArray MasterIoManager::binsTargetTempsPayload() const
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << quint8(kBinInfoCount);
    for (QObject *o : m_binInfoList)
        s << quint16(static_cast<BinInfo *>(o)->get_targetTemp());
    return out;
}

void MasterIoManager::sendBinsTargetTemps()
{
    if (m_cab.hasMirrorDisplay || m_cab.hasSecondaryDisplay)
        sendCanMulti(23, binsTargetTempsPayload());
}

void MasterIoManager::slaveEmitBinsTargetTemp()
{
    static constexpr int UIID_5x4_SECOND = 2;
    if (m_orientationId != UIID_5x4_SECOND)
        return;
    // Repeats the present targets of bins 10 and up without changing them.
    for (int i = 10; i < kBinInfoCount; ++i)
        emit binTargetTempChanged(i, bin(i)->get_targetTemp());
}

// --- fans --------------------------------------------------------------------

void MasterIoManager::sendAllFanTargetsRequest()
{
    const int t = m_cab.traysPerZone;
    for (ZoneManager *z : qAsConst(m_zones)) {
        const QList<int> fans = z->get_targetFansList();
        if (fans.isEmpty())
            continue;
        // The first entry stands for the whole zone and is copied to each of its bins, where
        // sendAllBinsFanSpeed later picks it up from the first one. A zone without a usable
        // mapping still updates its bins, but no register.
        const int v = fans.first();
        const int n = z->get_zoneNumber();
        const int zm = mapAt(m_cab.zoneMap, n);
        if (zm >= 0 && zm < 10)
            m_fanSpeedTargetsInfo->registers[zm] = uint16_t(v);
        for (int b = t * n; b < t * n + t; ++b)
            if (BinInfo *bi = bin(b))
                bi->set_targetFanSpeed(v);
    }
    writeFanTargets();
}

void MasterIoManager::sendAllBinsFanSpeed()
{
    // The zone's fan target is that of its first bin (the service screen
    // sets it there), t z with t trays per zone.
    for (int z = 0; z < m_cab.numberOfZones; ++z) {
        BinInfo *b = bin(m_cab.traysPerZone * z);
        const int zm = mapAt(m_cab.zoneMap, z);
        if (!b || zm < 0 || zm >= 10)
            continue;
        const int v = b->get_targetFanSpeed();
        m_fanSpeedTargetsInfo->registers[zm] = uint16_t(v);
        qDebug() << "Target speed = " << v;
    }
    writeFanTargets();
}

void MasterIoManager::requestFanSpeedActualInfo()
{
    m_modbusMaster->holdingRegistersRead(SlaveId, 90, 10, 0, m_fanActualsInfo, realLine(true));
}

void MasterIoManager::processFanSpeedActualInfo()
{
    const int t = m_cab.traysPerZone;
    // The board reports one speed per zone, which is given to all its trays: with 2 trays and zone
    // 3 mapped to 1, bins 6 and 7 both take board register 91. The loop follows the map's length,
    // so surplus entries end in the debug line.
    for (int z = 0; z < m_cab.zoneMap.size(); ++z) {
        const int zm = m_cab.zoneMap.at(z);
        for (int i = 0; i < t; ++i) {
            const int b = t * z + i;
            if (b < kBinInfoCount && zm >= 0 && zm <= 9)
                bin(b)->set_actualFanSpeed(m_fanActualsInfo->registers.at(zm));
            else
                qDebug() << "processFanSpeedActualInfo() ERROR: index out of range!";
        }
    }
}
