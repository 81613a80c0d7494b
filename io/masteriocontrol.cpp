// Control temperature with its over-temperature cut-off, preheat exit and
// the factory heater-test operations.
#include "masteriomanager.h"

#include "krtclock.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "trayinfo.h"

#include <algorithm>

namespace {
constexpr int Linear20 = 10; // SYSTEM_CONFIG_LINEAR20
constexpr int Averaged = 0;
constexpr int Individual = 1;
qint64 nowSecs() { return KrtClock::instance()->wallMs() / 1000; }
} // namespace

void MasterIoManager::requestAmbienTemperatureInfo()
{
    m_modbusMaster->holdingRegistersRead(SlaveId, 112, 5, 0, m_ambientTemperatureInfo);
}

void MasterIoManager::processAmbientTempertureInfo()
{
    int m = 0;
    for (uint16_t v : qAsConst(m_ambientTemperatureInfo->registers))
        m = std::max(m, int(v));
    set_ambientTemperature(m);
    if (m <= OverTempLimit) {
        m_overTempCountdown = OverTempReadings;
    } else {
        const bool onset = m_overTempCountdown == 1;
        if (m_overTempCountdown > 0)
            --m_overTempCountdown;
        // Each sustained over-temperature cuts the heaters, however soon
        // after a reset; only the alarm's repeat while the cabinet stays hot
        // waits for the re-arm time.
        if (m_overTempCountdown == 0 && !m_ambientAlarm
            && (onset || nowSecs() - m_lastAlarmResetSecs > OverTempRearmSecs)) {
            emit ambientTemperatureAlarm(); // cuts the heaters (direct connection)
            raise(2, 6, 0, 0);
            m_ambientAlarm = true;
        } else if (onset) {
            turnAllHeatersOff(); // the alarm of an earlier one is still open
        }
    }
    releaseOverTempLatchIfDue();
}

void MasterIoManager::turnAllHeatersOff()
{
    if (!m_cab.iAmMaster)
        return;
    m_heatersLatchedOff = true;
    m_resetSinceCutOff = false;
    writeSetpoints(2);
}

void MasterIoManager::resetAmbientTempAlarm()
{
    m_lastAlarmResetSecs = nowSecs();
    if (m_ambientAlarm) {
        m_ambientAlarm = false;
        clear(2, 6, 0, 0);
    }
    m_resetSinceCutOff = true;
    releaseOverTempLatchIfDue();
}

// The heaters come back only when the cabinet is at or below the limit and
// the alarm was reset since the cut-off; then the product set-points go out.
void MasterIoManager::releaseOverTempLatchIfDue()
{
    if (!m_heatersLatchedOff || !m_resetSinceCutOff || m_ambientTemperature > OverTempLimit)
        return;
    m_heatersLatchedOff = false;
    emit ttSendRequestSignal();
}

void MasterIoManager::requestExitPreheat()
{
    if (!m_cab.iAmMaster)
        return;
    m_operatingModeInfo->registers[0] = PHU_MODE_ACTIVE_HEATING;
    m_modbusMaster->holdingRegistersWrite(SlaveId, 12, 1, 1, m_operatingModeInfo);
}

void MasterIoManager::emitPreheatEvent() { emit systemEnteredPreheat(QString::number(nowSecs())); }

bool MasterIoManager::getIoCommErrorDetected() const
{
    return std::any_of(std::begin(m_iobGenStatus), std::end(m_iobGenStatus), [](int v) { return v == 2; });
}

// --- factory test ------------------------------------------------------------

QList<int> MasterIoManager::factoryZoneOrder() const
{
    switch (m_orientationId) {
    case 1: return {4, 9, 3, 8, 2, 7, 1, 6, 0, 5};
    case 9: return {2, 3, 0, 1};
    case 17: return {1, 0};
    case 32: return {4, 3, 2, 1, 0};
    default: return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
}

// The bin of probe (zoneIndex, heaterIndex), or -1 when out of range. The
// zone's bins start at t z (t trays per zone), not at 2 z. The zone
// numbering order applies as in the single-heater test, so a probe is read
// from the zone that test switches.
int MasterIoManager::factoryBin(int zoneIndex, int heaterIndex) const
{
    const int nz = m_cab.numberOfZones;
    if (zoneIndex < 0 || zoneIndex >= nz || heaterIndex < 0 || heaterIndex > 1)
        return -1;
    const int t = m_cab.traysPerZone;
    if (m_cab.zoneNumberingOrder == 1)
        zoneIndex = std::max(0, nz - zoneIndex - 1);
    if (m_iosyscfg == Linear20) {
        const int u = mapAt(m_cab.ui2mioZoneMap, zoneIndex);
        const int b = t * u + parity(t * zoneIndex + heaterIndex);
        return u < 0 || b < 0 || b >= kBinInfoCount ? -1 : b;
    }
    const int z = mapAt(factoryZoneOrder(), zoneIndex);
    const int b = t * z + heaterIndex;
    return z < 0 || b >= kBinInfoCount ? -1 : b;
}

void MasterIoManager::eolTempTestAllHeaters(bool heatOn)
{
    const int v = heatOn ? EolHeatF : 0;
    if (m_cab.iAmMaster) {
        const int t = m_cab.traysPerZone;
        const bool averaged = m_cab.tempHandling == Averaged && m_cab.cabinetConfiguration != Linear20;
        const bool all = m_cab.tempHandling == Individual || m_cab.cabinetConfiguration == Linear20;
        for (int z = 0; z < m_cab.numberOfZones; ++z) {
            const int n = averaged ? 2 : (all ? t : 0);
            for (int i = 0; i < n; ++i)
                if (BinInfo *b = bin(t * z + i))
                    b->set_targetTemp(v);
        }
    }
    sendBinsTargetTemps();
    sendAllBinsSetpoints();
}

bool MasterIoManager::eolTempTestSingleHeater(int zoneIndex, int heaterIndex)
{
    const int nz = m_cab.numberOfZones;
    if (zoneIndex < 0 || zoneIndex >= nz || heaterIndex < 0 || heaterIndex > 1)
        return false;
    if (m_cab.iAmMaster) {
        const int t = m_cab.traysPerZone;
        if (m_cab.zoneNumberingOrder == 1)
            zoneIndex = std::max(0, nz - zoneIndex - 1);
        const int z = mapAt(factoryZoneOrder(), zoneIndex);
        if (m_cab.tempHandling == Averaged && m_iosyscfg != Linear20) {
            for (int i = 0; i < 2 && z >= 0; ++i)
                if (BinInfo *b = bin(t * z + i))
                    b->set_targetTemp(EolHeatF);
        } else if (m_iosyscfg == Linear20) {
            const int u = mapAt(m_cab.ui2mioZoneMap, zoneIndex);
            if (BinInfo *b = u >= 0 ? bin(t * u + parity(t * zoneIndex + heaterIndex)) : nullptr)
                b->set_targetTemp(EolHeatF);
        } else if (m_cab.tempHandling == Individual && z >= 0) {
            if (BinInfo *b = bin(t * z + heaterIndex))
                b->set_targetTemp(EolHeatF);
        }
    }
    sendBinsTargetTemps();
    sendAllBinsSetpoints();
    return true;
}

QString MasterIoManager::eolGetTempErrorDescription(int zoneIndex, int heaterIndex)
{
    const int b = factoryBin(zoneIndex, heaterIndex);
    if (b < 0)
        return QStringLiteral("NO ERROR");
    const int t = bin(b)->get_actualTemp();
    if (t >= 3275)
        return QStringLiteral("TC OPEN");
    if (t <= 0)
        return QStringLiteral("TC SHORTED");
    return QStringLiteral("NO ERROR");
}

int MasterIoManager::eolGetActualTemp(int zoneIndex, int heaterIndex)
{
    // Out-of-range indexes answer -1 rather than reading past the bins.
    const int b = factoryBin(zoneIndex, heaterIndex);
    return b < 0 ? -1 : bin(b)->get_actualTemp();
}
