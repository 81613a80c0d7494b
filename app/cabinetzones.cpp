// Zone eco mode, heat-off, the eco suggestion and zone day-part requests,
// sent to the other display of the cabinet as single CAN messages; and the
// zones' inputs from the settings and the cleaning mode.
#include "cabinetmanager.h"
#include "canbusmanager.h"
#include "configurationmanager.h"
#include "zonemanager.h"

#include <QDebug>

namespace {
enum : quint8 {
    ZoneEcoModeStatus = 53,  // zone, on
    ZoneOffModeStatus = 54,  // zone, on
    ZoneDayPartRequest = 56, // zone, day part
    SuggestEcoModeStart = 61 // zone, on
};

// Zone numbers and day parts travel as one byte each.
bool fitsByte(int v) { return v >= 0 && v <= 255; }
} // namespace

static void queueSingle(CanbusManager *cbm, quint8 id, int a, int b)
{
    if (!cbm)
        return;
    if (!fitsByte(a) || !fitsByte(b)) {
        qWarning() << "Zone message" << id << "not sent: value out of range" << a << b;
        return;
    }
    cbm->queueMessage(int(cbm->get_canId()), CanLinkRules::raw(id, {a, b}));
}

void CabinetManager::sendZoneEcoModeToRemoteDisplay(int zone, bool on)
{
    queueSingle(m_canbusManager, ZoneEcoModeStatus, zone, on ? 1 : 0);
}

void CabinetManager::sendZoneOffModeToRemoteDisplay(int zone, bool on)
{
    queueSingle(m_canbusManager, ZoneOffModeStatus, zone, on ? 1 : 0);
}

void CabinetManager::sendSuggestEcoModeToRemoteDisplay(int zone, bool on)
{
    queueSingle(m_canbusManager, SuggestEcoModeStart, zone, on ? 1 : 0);
}

// Only a display that is not the primary asks; the primary sets the zone itself.
void CabinetManager::sendZoneDayPartRequest(int zone, int dayPart)
{
    if (get_iAmMaster())
        return;
    if (dayPart > 9) {
        qWarning() << "Zone day-part request not sent: day part" << dayPart;
        return;
    }
    queueSingle(m_canbusManager, ZoneDayPartRequest, zone, dayPart);
}

// The eco settings and the cleaning state reach every zone as its own inputs;
// the zone's change signals then run updateZoneOperationMode and
// cancelSuggetEcoMode (queued, primary display only), as a settings change must.
void CabinetManager::connectZoneInputs(ZoneManager *z)
{
    if (ConfigurationManager *cm = m_configManager) {
        z->set_ecoShelfHeatMode(cm->get_ecoShelfHeatMode());
        z->set_ecoShelfHeatTemp(cm->get_ecoShelfHeatTemp());
        z->set_ecoActivateMode(cm->get_ecoActivateMode());
        z->set_ecoActivateTimeout(cm->get_ecoActivateTimeout());
        connect(cm, &ConfigurationManager::ecoShelfHeatModeChanged, z, &ZoneManager::set_ecoShelfHeatMode);
        connect(cm, &ConfigurationManager::ecoShelfHeatTempChanged, z, &ZoneManager::set_ecoShelfHeatTemp);
        connect(cm, &ConfigurationManager::ecoActivateModeChanged, z, &ZoneManager::set_ecoActivateMode);
        connect(cm, &ConfigurationManager::ecoActivateTimeoutChanged, z, &ZoneManager::set_ecoActivateTimeout);
    }
    // Temperature supervision rests from the start of cleaning to its end.
    connect(this, &CabinetManager::cleaningStarted, z, [z]() { z->set_cleaningMode(true); });
    connect(this, &CabinetManager::cleaningStopped, z, [z]() { z->set_cleaningMode(false); });
    connect(z, &ZoneManager::requestZoneEcoModeToRemoteDisplay, this, &CabinetManager::sendZoneEcoModeToRemoteDisplay);
    connect(z, &ZoneManager::requestSuggestEcoModeToRemoteDisplay, this,
            &CabinetManager::sendSuggestEcoModeToRemoteDisplay);
}
