// The board manager: construction, the parallel machine, zone monitoring,
// board status and the system-configuration write. Set-points and fans are
// in masteriosetpoints.cpp, the control temperature and the factory
// operations in masteriocontrol.cpp.
#include "masteriomanager.h"
#include "krtboard.h"

#include "canbusmanager.h"
#include "krtclock.h"
#include "mbhrinfo.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "tempprobestatemanager.h"
#include "trayinfo.h"
#include "zonemanager.h"

#include <QDataStream>
#include <QIODevice>
#include <QDebug>

// The order in the body matters: the timers and polls must exist before they are connected and
// before buildMachine(), whose transitions take them as signal senders.
MasterIoManager::MasterIoManager(NFCmanager *nfcManager, QModbusMaster *modbusMaster, CanbusManager *canbusManager,
                                 int idConnector, QList<ZoneManager *> zones, QList<TrayBarSc *> trays,
                                 int tempHandling, QObject *parent)
    : Qz7StateMachine(parent),
      m_nfcManager(nfcManager),
      m_modbusMaster(modbusMaster),
      m_canbusManager(canbusManager),
      m_zones(zones),
      m_orientationId(idConnector),
      m_allZonesMonitorTimer(new KrtTimer(this)),
      ioBoardsStatusQueryTimer(new KrtTimer(this)),
      m_allSetpointsTimer(new KrtTimer(this)),
      m_fanTargetTimer(new KrtTimer(this)),
      m_fanActualTimer(new KrtTimer(this)),
      m_ambientTimer(new KrtTimer(this))
{
    Q_UNUSED(trays)
    setObjectName(QStringLiteral("masterIoManager"));
    lastHoldingListChangeMs = KrtClock::instance()->wallMs();
    m_cab.tempHandling = tempHandling;
    // A bin's place in the list is its bin number, which bin() relies on. The bins are children of
    // this object and are deleted with it.
    for (int i = 0; i < kBinInfoCount; ++i) {
        auto *b = new BinInfo(this);
        b->set_binNumber(i);
        connect(b, qOverload<int, int>(&BinInfo::targetTempChanged), this, &MasterIoManager::binTargetTempChanged);
        connect(b, qOverload<int, int>(&BinInfo::actualFanSpeedChanged), this,
                &MasterIoManager::binActualFanSpeedChanged);
        connect(b, qOverload<int, int>(&BinInfo::targetFanSpeedChanged), this,
                &MasterIoManager::binTargetFanSpeedChanged);
        m_binInfoList << b;
    }

    // The error decoder reports through these callbacks, so its errors take the same raise and
    // clear path as those of this class.
    m_ioBoardErrors.raise = [this](int a, int b, int c, int d) { raise(a, b, c, d); };
    m_ioBoardErrors.clear = [this](int a, int b, int c, int d) { clear(a, b, c, d); };
    m_ioBoardErrors.tcUpdate = [this](quint16 k, quint16 tc) { emit zoneErrorStatusTcUpdate(k, tc); };
    m_allZonesMonitorInfo = newPoll("allZonesMonitorInfo", KrtBoard::ZoneMonitorRegisters);
    // Needs m_allZonesMonitorInfo, whose register count decides whether the list is built.
    defineAllZonesRawInfoList();
    m_tempSetpointsInfo = newPoll("tempSetpointsInfo", 10);
    m_tempSetpoints2Info = newPoll("tempSetpoints2Info", 10);
    m_operatingModeInfo = newPoll("operatingModeInfo", 1);
    m_fanActualsInfo = newPoll("fanActualsInfo", 10);
    m_fanSpeedTargetsInfo = newPoll("fanSpeedTargetsInfo", 10);
    m_ambientTemperatureInfo = newPoll("m_ambientTemperatureInfo", 5);
    m_ioBoardsStatusPollInfo = newPoll("ioBoardsStatusPollInfo", 5);
    m_ioSysConfigPollInfo = newPoll("ioSysConfigPollInfo", 1);
    tagInfo1 = newPoll("tagInfo1", 83);
    tagInfo2 = newPoll("tagInfo2", 83);
    for (QModbusPollInfo *p : {tagInfo1, tagInfo2}) {
        p->set_timeoutMs(200);
        p->setHighPriority(true);
    }

    m_allZonesMonitorTimer->setInterval(MonitorMs);
    // Single shot: the next status request waits until the reply, error or time-out of the last
    // one has started the timer again.
    ioBoardsStatusQueryTimer->setSingleShot(true);
    ioBoardsStatusQueryTimer->setInterval(StatusMs);
    // A burst of set-point changes within the interval ends in one write instead of one per
    // change; the fan targets below work the same way.
    m_allSetpointsTimer->setSingleShot(true);
    m_allSetpointsTimer->setInterval(DebounceMs);
    m_fanTargetTimer->setSingleShot(true);
    m_fanTargetTimer->setInterval(DebounceMs);
    m_fanActualTimer->setSingleShot(true);
    m_fanActualTimer->setInterval(CycleMs);
    m_ambientTimer->setSingleShot(true);
    m_ambientTimer->setInterval(CycleMs);

    for (ZoneManager *z : qAsConst(m_zones)) {
        connect(z, &ZoneManager::targetTempsListChanged, this, &MasterIoManager::updateBinInfoTargetsForZone);
        connect(z, &ZoneManager::targetFansListChanged, m_fanTargetTimer, qOverload<>(&KrtTimer::start));
    }
    connect(m_fanTargetTimer, &KrtTimer::timeout, this, &MasterIoManager::sendAllFanTargetsRequest);

    // Fan-actual and control-temperature cycles: a time-out waits for the
    // next period like an error, so a dead board does not hold the line.
    connect(m_fanActualTimer, &KrtTimer::timeout, this, &MasterIoManager::requestFanSpeedActualInfo);
    // Connected ahead of the timer restart, so the reply is processed before the next cycle
    // begins.
    connect(m_fanActualsInfo, &QModbusPollInfo::pollReplyGood, this, &MasterIoManager::processFanSpeedActualInfo);
    connect(m_fanActualsInfo, &QModbusPollInfo::pollReplyGood, m_fanActualTimer, qOverload<>(&KrtTimer::start));
    connect(m_fanActualsInfo, &QModbusPollInfo::pollReplyError, m_fanActualTimer, qOverload<>(&KrtTimer::start));
    connect(m_fanActualsInfo, &QModbusPollInfo::pollReplyTimedOut, m_fanActualTimer, qOverload<>(&KrtTimer::start));
    connect(m_ambientTimer, &KrtTimer::timeout, this, &MasterIoManager::requestAmbienTemperatureInfo);
    connect(m_ambientTemperatureInfo, &QModbusPollInfo::pollReplyGood, this,
            &MasterIoManager::processAmbientTempertureInfo);
    connect(m_ambientTemperatureInfo, &QModbusPollInfo::pollReplyGood, m_ambientTimer, qOverload<>(&KrtTimer::start));
    connect(m_ambientTemperatureInfo, &QModbusPollInfo::pollReplyError, m_ambientTimer,
            qOverload<>(&KrtTimer::start));
    connect(m_ambientTemperatureInfo, &QModbusPollInfo::pollReplyTimedOut, m_ambientTimer,
            qOverload<>(&KrtTimer::start));
    // Must stay a direct connection. processAmbientTempertureInfo() emits this signal and then
    // checks whether the heater latch can be released; the cut-off has to be in force, with the
    // earlier reset forgotten, by the time the emit returns.
    connect(this, &MasterIoManager::ambientTemperatureAlarm, this, &MasterIoManager::turnAllHeatersOff);

    buildMachine();
    // Queued, so that processIosGenStatus() has stored the status of all the boards it covers
    // before the first error is raised or cleared.
    connect(this, &MasterIoManager::iobGenStatusChanged, this, &MasterIoManager::processIosGenStatusForError,
            Qt::QueuedConnection);
}

// The raw register entries are created without a parent and so are deleted here; bins, polls and
// timers are children and go with the object.
MasterIoManager::~MasterIoManager() { qDeleteAll(m_mbioRawInfoList); }

// The object name given here is the key by which pollInfo() finds the poll, so names have to be
// unique.
QModbusPollInfo *MasterIoManager::newPoll(const char *name, int count)
{
    auto *p = new QModbusPollInfo(count, this);
    p->setObjectName(QString::fromLatin1(name));
    m_polls << p;
    return p;
}

// Linear search by object name; the first match wins, and an unknown name gives nullptr.
QModbusPollInfo *MasterIoManager::pollInfo(const QString &name) const
{
    for (QModbusPollInfo *p : m_polls)
        if (p->objectName() == name)
            return p;
    return nullptr;
}

// Takes over the cabinet description and, on the master, sets off the fan and control-temperature
// cycles. Starting a timer once is enough, since the reply, error and time-out connections made in
// the constructor keep the cycle going. Call it before the machine starts if the cabinet has
// readers, as the reading region is not added to a running machine.
void MasterIoManager::set_cabinet(const MasterIoCabinet &cabinet)
{
    m_cab = cabinet;
    // The reading region joins the machine once, before it starts.
    if (!m_cab.nfcReaders.isEmpty() && !m_tagScan_Timer && !isRunning())
        buildNfcRegion(m_s1);
    if (!m_cab.iAmMaster)
        return;
    // A timer that is already running is left alone, so calling this again does not put off the
    // next poll.
    if (m_cab.hasFan && !m_fanActualTimer->isActive())
        m_fanActualTimer->start();
    if (!m_ambientTimer->isActive())
        m_ambientTimer->start();
}

// Builds one parallel state whose regions run side by side: board configuration with zone
// monitoring, board status, and set-point sending. A transition with a nullptr target runs its
// actions without leaving the state, so entry handlers are not run again. Signals, slots and
// guards are given as strings, so a wrong name is not caught at compile time.
void MasterIoManager::buildMachine()
{
    QState *s1 = newParallelState("s1");
    setInitialState(s1);
    m_s1 = s1;

    QState *mphu = newState("mphu", s1, Quoted);
    QState *setCfg = newState("mphuSetSystemConfig", mphu);
    QState *unknown = newState("mphuModeUnknown", mphu, Quoted);
    QState *preheat = newState("mphuModePreheat", mphu, Quoted);
    QState *normal = newState("mphuModeNormal", mphu, Quoted);
    mphu->setInitialState(setCfg);

    // The monitoring transitions sit on mphu itself and therefore work in whichever of its child
    // states is current. Polling still begins only with mphuModeUnknown_onEntry(), which starts
    // the timer.
    auto *t = newTransition(mphu, nullptr, "t_monitorZones", "m_allZonesMonitorTimer", m_allZonesMonitorTimer,
                            SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(requestAllZonesMonitorInfo()));
    t = newTransition(mphu, nullptr, "t_monitorZonesGood", "m_allZonesMonitorInfo", m_allZonesMonitorInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processAllZonesMonitorInfo()));
    // Restarting here counts the next period from the reply and not from the request.
    addSlotAction(t, "m_allZonesMonitorTimer", m_allZonesMonitorTimer, SLOT(start()));
    // A time-out waits for the next period: asking again at once would keep
    // a dead board on the line.
    t = newTransition(mphu, nullptr, "t_monitorZonesTO", "m_allZonesMonitorInfo", m_allZonesMonitorInfo,
                      SIGNAL(pollReplyTimedOut()));
    addSlotAction(t, "m_allZonesMonitorTimer", m_allZonesMonitorTimer, SLOT(start()));
    // Marks the last temperatures as out of date; the next complete reply in
    // processAllZonesMonitorInfo() takes the mark away.
    addSlotAction(t, "this", this, SLOT(markZoneReadingsStale()));
    t = newTransition(mphu, nullptr, "t_monitorZonesErr", "m_allZonesMonitorInfo", m_allZonesMonitorInfo,
                      SIGNAL(pollReplyError()));
    addSlotAction(t, "m_allZonesMonitorTimer", m_allZonesMonitorTimer, SLOT(start()));
    addSlotAction(t, "this", this, SLOT(markZoneReadingsStale()));
    // Success, time-out and error all lead on to mphuModeUnknown, so a failed configuration write
    // is reported but does not keep zone monitoring from starting.
    newTransition(setCfg, unknown, "t_mphuIoSysCfgOK", "m_ioSysConfigPollInfo", m_ioSysConfigPollInfo,
                  SIGNAL(pollReplyGood()));
    t = newTransition(setCfg, unknown, "t_mphuIoSysCfgTO", "m_ioSysConfigPollInfo", m_ioSysConfigPollInfo,
                      SIGNAL(pollReplyTimedOut()));
    addSlotAction(t, "this", this, SLOT(reportIoSysCfgSetTimeout()));
    t = newTransition(setCfg, unknown, "t_mphuIoSysCfgErr", "m_ioSysConfigPollInfo", m_ioSysConfigPollInfo,
                      SIGNAL(pollReplyError()));
    addSlotAction(t, "this", this, SLOT(reportIoSysCfgSetError()));
    newTransition(unknown, preheat, "t_mphuInPreheat", "this", this, SIGNAL(operatingModeChanged(int)),
                  "isOperatingModePreheat");
    // Writing the new mode to the board does not change the state by itself; that waits until a
    // monitor reading shows a mode other than preheat.
    newTransition(preheat, normal, "t_mphuNotInPreheat", "this", this, SIGNAL(operatingModeChanged(int)),
                  "isOperatingModeNotPreheat");

    QState *ios = newState("ioBoardsStatus", s1, Quoted);
    QState *getIos = newState("getIoBoardsStatus", ios, Quoted);
    ios->setInitialState(getIos);
    t = newTransition(getIos, nullptr, "t_askIoGenStatus", "&ioBoardsStatusQueryTimer", ioBoardsStatusQueryTimer,
                      SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(requestIosGenStatus()));
    t = newTransition(getIos, nullptr, "t_iosGenStatReq_good", "m_ioBoardsStatusPollInfo", m_ioBoardsStatusPollInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processIosGenStatus()));
    // The interval is set ahead of start(), so the wait that begins next already uses it. A good
    // reply restores the normal interval after a slow spell.
    addSlotAction(t, "this", this, SLOT(normalIntervalIosGenStatus()));
    addSlotAction(t, "&ioBoardsStatusQueryTimer", ioBoardsStatusQueryTimer, SLOT(start()));
    t = newTransition(getIos, nullptr, "t_iosGenStatReq_to", "m_ioBoardsStatusPollInfo", m_ioBoardsStatusPollInfo,
                      SIGNAL(pollReplyTimedOut()));
    // After a time-out or an error the board is asked again at the slow interval, until it gives a
    // good reply.
    addSlotAction(t, "this", this, SLOT(slowIntervalIosGenStatus()));
    addSlotAction(t, "&ioBoardsStatusQueryTimer", ioBoardsStatusQueryTimer, SLOT(start()));
    t = newTransition(getIos, nullptr, "t_iosGenStatReq_err", "m_ioBoardsStatusPollInfo", m_ioBoardsStatusPollInfo,
                      SIGNAL(pollReplyError()));
    addSlotAction(t, "this", this, SLOT(slowIntervalIosGenStatus()));
    addSlotAction(t, "&ioBoardsStatusQueryTimer", ioBoardsStatusQueryTimer, SLOT(start()));

    // Set-point sending: a request in ttIdle starts the debounce timer, its time-out enters
    // ttSending, and the outcome of the write leads back to ttIdle.
    QState *tt = newState("targetTemps", s1);
    QState *ttIdle = newState("ttIdle", tt);
    QState *ttSending = newState("ttSending", tt);
    tt->setInitialState(ttIdle);
    t = newTransition(ttIdle, nullptr, "t_ttsr", "this", this, SIGNAL(ttSendRequestSignal()));
    addSlotAction(t, "m_allSetpointsTimer", m_allSetpointsTimer, SLOT(start()));
    newTransition(ttIdle, ttSending, "t_ttsr_tto", "m_allSetpointsTimer", m_allSetpointsTimer, SIGNAL(timeout()));
    newTransition(ttSending, ttIdle, "t_ttsrGood", "m_tempSetpointsInfo", m_tempSetpointsInfo,
                  SIGNAL(pollReplyGood()));
    // A failed write also returns to ttIdle; otherwise later requests would only ever be marked as
    // pending.
    newTransition(ttSending, ttIdle, "t_ttsrTO", "m_tempSetpointsInfo", m_tempSetpointsInfo,
                  SIGNAL(pollReplyTimedOut()));
    newTransition(ttSending, ttIdle, "t_ttsrErr", "m_tempSetpointsInfo", m_tempSetpointsInfo,
                  SIGNAL(pollReplyError()));
    // A request that arrives during a write does not start the timer; it is remembered as pending.
    t = newTransition(ttSending, nullptr, "t_ttsrPend", "this", this, SIGNAL(ttSendRequestSignal()));
    addSlotAction(t, "this", this, SLOT(setPendingTTS()));
    // The NFC reading region joins s1 here when the cabinet has readers.
}

// --- properties --------------------------------------------------------------

void MasterIoManager::set_operatingMode(int value)
{
    // Emits even when the value is unchanged, unlike the other setters. The machine checks its
    // preheat guards on this signal, so a state entered after the last change still gets to see
    // the current mode with the next reading.
    m_operatingMode = value;
    emit operatingModeChanged(value);
}

void MasterIoManager::set_orientationId(int value)
{
    if (value == m_orientationId)
        return;
    m_orientationId = value;
    emit orientationIdChanged(value);
}

void MasterIoManager::set_iosyscfg(int value)
{
    // Nothing is written to the board here; mphuSetSystemConfig_onEntry() picks the value up when
    // that state is entered.
    if (value == m_iosyscfg)
        return;
    m_iosyscfg = value;
    emit iosyscfgChanged(value);
}

// The board number must be 1 to 5, as it is used as an index without a check. An unchanged status
// emits nothing; a new one emits the board's own signal first and then the general one that drives
// the error handling.
void MasterIoManager::setGenStatus(int board, int value)
{
    int &v = m_iobGenStatus[board - 1];
    if (v == value)
        return;
    v = value;
    switch (board) {
    case 1: emit iobGenStatus1Changed(value); break;
    case 2: emit iobGenStatus2Changed(value); break;
    case 3: emit iobGenStatus3Changed(value); break;
    case 4: emit iobGenStatus4Changed(value); break;
    default: emit iobGenStatus5Changed(value); break;
    }
    emit iobGenStatusChanged(board, value);
}

void MasterIoManager::set_pendingTTSF(bool value)
{
    if (value == m_pendingTTSF)
        return;
    m_pendingTTSF = value;
    emit pendingTTSFChanged(value);
}

void MasterIoManager::set_ambientTemperature(int value)
{
    if (value == m_ambientTemperature)
        return;
    m_ambientTemperature = value;
    emit ambientTemperatureChanged(value);
}

void MasterIoManager::setZoneReadingsStale(bool value)
{
    if (value == m_zoneReadingsStale)
        return;
    m_zoneReadingsStale = value;
    emit zoneReadingsStaleChanged(value);
}

void MasterIoManager::set_nfcAccsTestEnabled(bool value)
{
    if (value == m_nfcAccsTestEnabled)
        return;
    m_nfcAccsTestEnabled = value;
    emit nfcAccsTestEnabledChanged(value);
}

void MasterIoManager::invokeSimpleDialogSignalEmiter(QString msg, bool showClose)
{
    emit invokeSimpleDialog(msg, showClose);
}

// --- helpers -----------------------------------------------------------------

BinInfo *MasterIoManager::bin(int b) const
{
    // The cast relies on the constructor putting nothing but BinInfo objects into this list.
    // Numbers out of range give nullptr, which callers use as their bounds check.
    return b >= 0 && b < m_binInfoList.size() ? static_cast<BinInfo *>(m_binInfoList.at(b)) : nullptr;
}

// Looks for the zone number and not the list position, so the zones may come in any order; a
// missing number gives nullptr.
ZoneManager *MasterIoManager::zone(int zoneNumber) const
{
    for (ZoneManager *z : m_zones)
        if (z->get_zoneNumber() == zoneNumber)
            return z;
    return nullptr;
}

// An index outside the map gives the fallback, so maps shorter than the cabinet are allowed.
int MasterIoManager::mapAt(const QList<int> &map, int i, int fallback) const
{
    return i >= 0 && i < map.size() ? map.at(i) : fallback;
}

void MasterIoManager::setBinInfoListItem(int n, int value)
{
    if (BinInfo *b = bin(n))
        b->set_actualTemp(value);
}

// Describes the mode register and the 20 temperature registers of the monitor block. Entry k
// stands for register 13 + k, the same order as the reply, and processAllZonesMonitorInfo() copies
// values by that index. Example: i = 3 gives registers 20 and 21.
void MasterIoManager::defineAllZonesRawInfoList()
{
    // Runs once, and only when the block holds at least the 21 registers described.
    if (!m_mbioRawInfoList.isEmpty() || m_allZonesMonitorInfo->registers.size() <= 20)
        return;
    m_mbioRawInfoList << new MbHrInfo(13, QStringLiteral("operationMode"), 0, false, MbHrInfo::MBHR_FORMAT_DECIMAL);
    for (int i = 0; i < 10; ++i) {
        m_mbioRawInfoList << new MbHrInfo(14 + 2 * i, QStringLiteral("actualTemp[%1][0]").arg(i), 0, false,
                                          MbHrInfo::MBHR_FORMAT_DECIMAL);
        m_mbioRawInfoList << new MbHrInfo(15 + 2 * i, QStringLiteral("actualTemp[%1][1]").arg(i), 0, false,
                                          MbHrInfo::MBHR_FORMAT_DECIMAL);
    }
    emit mbioRawInfoListChanged();
}

void MasterIoManager::sendCanMulti(int multiId, const QByteArray &payload)
{
    // Without a CAN bus manager the message is dropped silently.
    if (!m_canbusManager)
        return;
    m_canbusManager->queueMessage(m_cab.iAmMaster ? 1 : 2, payload, multiId);
}

// Packs the mode and then the bin temperatures in bin order, 16 bits each with the high byte
// first. The length is fixed at 2 + 2 * kBinInfoCount bytes, whatever the number of zones.
QByteArray MasterIoManager::zoneMonitorPayload() const
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << quint16(m_operatingMode);
    for (QObject *o : m_binInfoList)
        s << quint16(static_cast<BinInfo *>(o)->get_actualTemp());
    return out;
}

// --- zone monitoring ---------------------------------------------------------

void MasterIoManager::requestAllZonesMonitorInfo()
{
    m_modbusMaster->holdingRegistersRead(SlaveId, 13, KrtBoard::ZoneMonitorRegisters, 3, m_allZonesMonitorInfo);
}

void MasterIoManager::startAllZonesMonitorTimer()
{
    // Repeating, unlike the other poll timers, so it goes on ticking even when no reply comes to
    // restart it.
    m_allZonesMonitorTimer->setSingleShot(false);
    m_allZonesMonitorTimer->setInterval(MonitorMs);
    m_allZonesMonitorTimer->start();
}

// Spreads one monitor reply in steps that build on each other: raw entries and mode, then bins,
// then errors, then the zones, and last the copy for the other displays.
void MasterIoManager::processAllZonesMonitorInfo()
{
    const QVector<uint16_t> &buf = m_allZonesMonitorInfo->registers;
    // A short reply is dropped before anything is touched, so a stale mark stays in place too.
    if (buf.size() < KrtBoard::ZoneMonitorRegisters)
        return;
    setZoneReadingsStale(false);
    for (int i = 0; i < m_mbioRawInfoList.size() && i < buf.size(); ++i)
        static_cast<MbHrInfo *>(m_mbioRawInfoList.at(i))->set_value(buf.at(i));
    set_operatingMode(buf.at(0));

    const int n = m_cab.traysPerZone * m_cab.numberOfZones;
    for (int b = 0; b < n && b < m_cab.mio2uitMap.size() && b < kBinInfoCount; ++b) {
        // The map turns a bin number into a position among the temperature registers. buf[0] is
        // the mode, hence the 1 +: if the map gives 3 for bin 0, that bin takes buf[4], which is
        // register 17. An entry out of range leaves the bin's old temperature.
        const int k = m_cab.mio2uitMap.at(b);
        if (k >= 0 && k < n && k < kBinInfoCount)
            bin(b)->set_actualTemp(buf.at(1 + k));
    }

    // Probe, heater, reference and cold-junction status; where the error
    // controller reads those registers itself, the block ends with the
    // temperatures.
    if (!KrtBoard::ErrorControllerPollsIoBoard)
        decodeZoneMonitorErrors(buf);

    // The bins must hold the new temperatures by now, since both the zones and the CAN payload
    // read from them.
    updateZonesFromBinInfoList();
    if (m_cab.hasMirrorDisplay || m_cab.hasSecondaryDisplay)
        sendCanMulti(1, zoneMonitorPayload());
}

void MasterIoManager::decodeZoneMonitorErrors(const QVector<uint16_t> &buf)
{
    // The error registers follow the mode and the 20 temperatures, so they start at index 21,
    // register 34. A block too short to hold them in full is not decoded.
    if (buf.size() >= 21 + IoBoardErrors::Registers)
        m_ioBoardErrors.decode(buf.constData() + 21, m_cab.numberOfZones);
}

void MasterIoManager::updateZonesFromBinInfoList()
{
    // The probe managers get their values first, because the status bits at the end of this method
    // are made from the states they report.
    for (int p = 0; p < m_tpsmList.size(); ++p)
        if (BinInfo *b = bin(p))
            m_tpsmList.at(p)->set_tpvalue(b->get_actualTemp());

    const int t = m_cab.traysPerZone;
    // With no trays per zone the loop over the bins below would step by 0 and divide by 0.
    if (t >= 1) {
        // Here a zone shows the first two of its bins. Example: with 4 trays per zone, zone 2
        // takes bins 8 and 9. Checking the higher bin covers the lower one as well.
        if (m_cab.tempHandling == 0) {
            for (int z = 0; z < m_cab.numberOfZones; ++z) {
                ZoneManager *zm = zone(z);
                if (!zm || !bin(t * z + 1))
                    continue;
                zm->set_actualTempN(z, 0, bin(t * z)->get_actualTemp());
                zm->set_actualTempN(z, 1, bin(t * z + 1)->get_actualTemp());
            }
        } else if (m_cab.tempHandling == 1) {
            // Here a zone shows one value per tray. The loop walks the whole bin list and skips
            // groups without a zone manager; with 2 trays per zone, b = 6 fills zone 3 from bins 6
            // and 7.
            for (int b = 0; b < kBinInfoCount; b += t) {
                ZoneManager *zm = zone(b / t);
                if (!zm)
                    continue;
                for (int i = 0; i < t && b + i < kBinInfoCount; ++i)
                    zm->set_actualTempN(b / t, i, bin(b + i)->get_actualTemp());
            }
        }
    }

    // Two neighbouring probes make up one zone; a last probe without a partner is left out.
    for (int p = 0; p + 1 < m_tpsmList.size(); p += 2) {
        ZoneManager *zm = zone(p / 2);
        if (!zm)
            continue;
        const int s0 = m_tpsmList.at(p)->get_tps();
        const int s1 = m_tpsmList.at(p + 1)->get_tps();
        // Bits 0 and 1 stand for the first probe shorted and open, bits 2 and 3 for the second.
        // First open and second shorted gives 2 + 4 = 6; no fault gives 0, which removes an
        // earlier status.
        uint bits = 0;
        if (s0 == TempProbeStateManager::TPS_SHORTED_ERROR)
            bits |= 1;
        if (s0 == TempProbeStateManager::TPS_OPEN_ERROR)
            bits |= 2;
        if (s1 == TempProbeStateManager::TPS_SHORTED_ERROR)
            bits |= 4;
        if (s1 == TempProbeStateManager::TPS_OPEN_ERROR)
            bits |= 8;
        zm->set_tpStatus(bits);
    }
}

bool MasterIoManager::isOperatingModePreheat() { return m_operatingMode == PHU_MODE_PREHEAT; }
bool MasterIoManager::isOperatingModeNotPreheat() { return m_operatingMode != PHU_MODE_PREHEAT; }

void MasterIoManager::mphuSetSystemConfig_onEntry()
{
    // The register is unsigned: -1 would go out as 65535, so it is sent as 255 instead.
    m_ioSysConfigPollInfo->registers[0] = uint16_t(m_iosyscfg == -1 ? 255 : m_iosyscfg);
    m_modbusMaster->holdingRegistersWrite(SlaveId, 1, 1, 5, m_ioSysConfigPollInfo);
}

void MasterIoManager::mphuModeUnknown_onEntry() { startAllZonesMonitorTimer(); }
// On a unit that is not the master this writes nothing, and the state just waits for the mode to
// change.
void MasterIoManager::mphuModePreheat_onEntry() { requestExitPreheat(); }

void MasterIoManager::mphuModeNormal_onEntry()
{
    // The timer is kept after it has fired, and its existence marks the event as done, so entering
    // this state again does not announce it a second time.
    if (m_preheatEventTimer)
        return;
    m_preheatEventTimer = new KrtTimer(this);
    m_preheatEventTimer->setSingleShot(true);
    m_preheatEventTimer->setInterval(PreheatEventMs);
    connect(m_preheatEventTimer, &KrtTimer::timeout, this, &MasterIoManager::emitPreheatEvent);
    m_preheatEventTimer->start();
}

// Runs on the way to mphuModeUnknown, so the error and the dialog do not hold up monitoring. The
// second code tells a time-out (1) from an error reply (2).
void MasterIoManager::reportIoSysCfgSetTimeout()
{
    raise(1, 1, 0, 0);
    emit invokeSimpleDialog(tr("I/O Configuration set timed out"), true);
}

void MasterIoManager::reportIoSysCfgSetError()
{
    raise(1, 2, 0, 0);
    emit invokeSimpleDialog(tr("I/O Configuration set error"), true);
}

// --- board status ------------------------------------------------------------

void MasterIoManager::getIoBoardsStatus_onEntry()
{
    // Restores the normal interval, as the slow one may still be set; the first request goes out
    // one interval after entry.
    ioBoardsStatusQueryTimer->setSingleShot(true);
    ioBoardsStatusQueryTimer->setInterval(StatusMs);
    ioBoardsStatusQueryTimer->start();
}

void MasterIoManager::requestIosGenStatus()
{
    // Reads five registers from 75 on, one for each board, whatever number of boards the cabinet
    // has.
    m_modbusMaster->holdingRegistersRead(SlaveId, 75, 5, KrtBoard::IosGenStatusRetries, m_ioBoardsStatusPollInfo);
}

void MasterIoManager::processIosGenStatus()
{
    const QVector<uint16_t> &r = m_ioBoardsStatusPollInfo->registers;
    // A board count outside 1 to 4 is taken as five boards, so 0 and 7 both update all five.
    int n = m_cab.numIOBoards;
    if (n < 1 || n > 4)
        n = 5;
    for (int b = n; b >= 1; --b)
        setGenStatus(b, r.value(b - 1));
}

void MasterIoManager::processIosGenStatusForError(int board, int value)
{
    // A change between two values other than 2 has nothing to clear.
    static constexpr int Lost = 2;
    if (board < 1 || board > 5)
        return;
    // The flag for each board pairs a raise with one clear. Example: 0 to 2 raises, 2 to 1 clears,
    // and 1 to 0 does nothing.
    bool &raised = m_genLostRaised[board - 1];
    if (value == Lost && !raised) {
        raised = true;
        raise(4, 2, board, 0);
    } else if (value != Lost && raised) {
        raised = false;
        clear(4, 2, board, 0);
    }
}

// Sets only the length of the wait; the transitions that call this start the timer afterwards.
void MasterIoManager::slowIntervalIosGenStatus() { ioBoardsStatusQueryTimer->setInterval(StatusSlowMs); }
void MasterIoManager::normalIntervalIosGenStatus() { ioBoardsStatusQueryTimer->setInterval(StatusMs); }

