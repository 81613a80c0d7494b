// The application object's side of the I/O board: the cabinet values the
// board manager needs, the Modbus link and probe error hooks, the zones by
// number and the restatement of the trays' hold temperatures.
#include "cabinetmanager.h"

#include "krterrorcontrollert.h"
#include "masteriomanager.h"
#include "soundmanager.h"
#include "tempprobestatemanager.h"
#include "traybarsc.h"
#include "zonemanager.h"

// Builds the snapshot of cabinet values handed to the I/O board side, and turns board, probe and
// ambient alarms into error codes and sounds. The snapshot is a plain value: later changes to the
// members do not reach it, so it has to be taken again after they change. The NFC part is filled
// only from a polling plan whose reader count lies within its limits; otherwise the reader list
// gets no entries here. The probe hooks learn which probe is meant from sender(), so they work
// only as connected slots.
MasterIoCabinet CabinetManager::masterIoCabinet() const
{
    MasterIoCabinet c;
    c.iAmMaster = m_iAmMaster;
    c.traysPerZone = m_traysPerZone;
    c.numberOfZones = m_numberOfZones;
    c.cabinetConfiguration = m_cabinetConfiguration;
    c.tempHandling = m_tempHandling;
    c.numIOBoards = m_numIOBoards;
    c.hasFan = m_hasFan;
    c.hasMirrorDisplay = m_hasMirrorDisplay;
    c.hasSecondaryDisplay = m_hasSecondaryDisplay;
    c.zoneNumberingOrder = m_zoneNumberingOrder;
    // Either of the two lowest mask bits is enough: a mask of 2 or 6 gives true, a mask of 4 gives
    // false.
    c.allRequestsSimulated = (m_simulationMask & 3) != 0;
    c.mio2uitMap = mio2uitMap;
    c.ui2mioZoneMap = ui2mioZoneMap;
    c.zoneMap = zoneMap;
    c.binTestTemps = binTestTemps;
    c.nfcMap = nfcMap;
    fillTagDetection(c);
    const FileID::NfcPollInfo *plan = m_nfcEnabled && m_fileId ? m_fileId->get_nfcPollingInfo() : nullptr;
    if (plan && plan->readerCount >= 1 && plan->readerCount <= FileID::kMaxReaders) {
        c.nfcPolls = qBound(0, plan->pollOrderCount, FileID::kMaxPollOrders);
        for (int r = 0; r < plan->readerCount; ++r) {
            MasterIoCabinet::NfcReader reader;
            for (int p = 0; p < c.nfcPolls; ++p) {
                const FileID::NfcPollSlot &slot = plan->pollSlots[r][p];
                // The first non-zero slot address becomes the reader's address; later polls add
                // channels but no longer change it.
                if (!reader.address)
                    reader.address = slot.address;
                for (int i = 0; i < qBound(0, slot.binCount, FileID::kMaxBinsPerSlot); ++i)
                    reader.channels[p] << slot.bins[i].channel;
            }
            c.nfcReaders << reader;
        }
    }
    return c;
}

ZoneManager *CabinetManager::getZonePtr(quint8 zone) const
{
    // The first match wins, and an unknown number gives a null pointer that the caller must check.
    for (ZoneManager *z : m_zoneList)
        if (z->get_zoneNumber() == zone)
            return z;
    return nullptr;
}

void CabinetManager::reStateTraysHoldTemps()
{
    for (TrayBarSc *t : qAsConst(m_trayList))
        t->holdTempEmit();
    if (m_hasSecondaryDisplay)
        queueCan(CanLinkRules::fullFrame(QByteArray(1, char(36)))); // the same on the secondary display
}

void CabinetManager::recordErrorModbusBrokenLink(bool broken)
{
    if (!m_errorController)
        return;
    // A lost board is heard once, as it goes: the zones it heats are covered,
    // and a crew away from the screen must know.
    if (broken && !m_errorController->get_sibLinkBroken() && m_soundManager)
        m_soundManager->playDiscardAlarm();
    if (broken)
        m_errorController->errorCodesDataProcess(1, 0, 0, 0);
    else
        m_errorController->errorCodesClearDataProcess(1, 0, 0, 0);
    m_errorController->set_sibLinkBroken(broken);
}

void CabinetManager::recordErrorTpOpen()
{
    // Called outside a signal from a probe, the cast yields null and nothing is recorded. Subcode
    // 1 marks an open probe, 0 a shorted one.
    if (auto *p = qobject_cast<TempProbeStateManager *>(sender()); p && m_errorController)
        m_errorController->errorCodesDataProcess(2, 1, p->get_tpNumber(), 0);
}

void CabinetManager::recordErrorTpShorted()
{
    if (auto *p = qobject_cast<TempProbeStateManager *>(sender()); p && m_errorController)
        m_errorController->errorCodesDataProcess(2, 0, p->get_tpNumber(), 0);
}

void CabinetManager::stopAmbientTempAlarmSlot()
{
    if (m_masterIoManager)
        m_masterIoManager->resetAmbientTempAlarm();
    if (m_soundManager)
        emit m_soundManager->prodChangeAlarmStop();
}

int CabinetManager::nfcReaderCount() const
{
    const FileID::NfcPollInfo *plan = m_nfcEnabled && m_fileId ? m_fileId->get_nfcPollingInfo() : nullptr;
    // Without a plan, or with NFC off, the count is 0.
    return plan ? qBound(0, plan->readerCount, int(FileID::kMaxReaders)) : 0;
}
