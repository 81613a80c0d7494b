// The holding coordination of the application object: the holding records
// and their state file, use-first with the linked cabinets, product transfer,
// the bin-timer routing and the holding-log records, created and connected
// here; the application object's holding slots hand their work to them.
#include "cabinetmanager.h"

#include "bintimerrouter.h"
#include "canbusmanager.h"
#include "configurationmanager.h"
#include "daypartmanager.h"
#include "haccpcontroller.h"
#include "holdinglogrecords.h"
#include "holdingnetlink.h"
#include "holdingrecords.h"
#include "holdingrestorechoice.h"
#include "krtboard.h"
#include "krtclock.h"
#include "krtnetwork.h"
#include "mastersync.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "producttransfer.h"
#include "traybarsc.h"
#include "usefirst.h"
#include "zonemanager.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QMetaMethod>
#include <QtEndian>

namespace {
// Two separate number spaces that overlap: 24 is both SingleStartBinTimer and MultiHoldStopEvent,
// 30 both SingleObjProp and MultiHaccpTimerStart. A Single value is the first byte of the message
// itself and is queued with multiId -1; a Multi value travels beside a payload that does not
// contain it. PropHoldTimePreSet is the second byte of a SingleObjProp message. The two displays
// must agree on these numbers.
enum : int {
    SingleUpdateProcess = 11,
    SingleCancelAllHolding = 12,
    SingleStartBinTimer = 24,
    SingleStopBinTimer = 25,
    SingleUserRequestsManualTimerStart = 27,
    SingleObjProp = 30,
    SingleBinsToUse = 35,
    SingleRestorationDialogBlock = 40,
    SingleBinTimerExpired = 51,
    MultiTrayInfo = 5,
    MultiRestoreTrayInfo = 6,
    MultiBinPanId = 9,
    MultiDeregisterTag = 21,
    MultiHoldStopEvent = 24,
    MultiHaccpTimerStop = 29,
    MultiHaccpTimerStart = 30,
    PropHoldTimePreSet = 21,
};

// Calls a slot without arguments when the object has it; the managers grow
// their interfaces piece by piece, and a missing one is only logged.
void callIfPresent(QObject *o, const char *slot)
{
    // The lookup needs the normalized signature with its parentheses, while invokeMethod takes the
    // bare name. A null object fails the first test and is logged as "-". The direct connection
    // runs the slot before this returns, in the caller's thread.
    if (o && o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(slot) + "()")) >= 0)
        QMetaObject::invokeMethod(o, slot, Qt::DirectConnection);
    else
        qInfo().noquote() << "holding:" << slot << "not available on" << (o ? o->objectName() : QStringLiteral("-"));
}

} // namespace

// Builds the holding objects in order of need: records, bin-timer router, use-first, logger,
// product transfer, then the network link on a primary and the restore choice. A tray's report
// enters through the slots below, goes to the records, and comes back as signals connected here to
// trays, screens and link. The tray list, the zone settings and the managers tested with a plain
// `if` must be there before the call, since a connection skipped here is not made later. The
// objects are children of this one, which their lambdas capture.
void CabinetManager::buildHolding()
{
    HoldingLayout layout;
    // The bin count is the size of m_tiList at this moment, so the list must have its final size
    // before buildHolding() runs. syncHoldingMirror() later copies the records back into the same
    // list.
    layout.traysPerCabinet = int(m_tiList.size());
    layout.numberOfZones = m_numberOfZones;
    layout.traysPerZone = m_traysPerZone;
    layout.uiRole = m_uiRole;
    layout.iAmMaster = m_iAmMaster;
    layout.hasSecondaryDisplay = m_hasSecondaryDisplay;
    layout.hasMirrorDisplay = m_hasMirrorDisplay;
    layout.nfcEnabled = m_nfcEnabled;
    const bool primary = m_iAmMaster;

    // Records and their file.
    m_holdingRecords = new HoldingRecords(layout, this);
    m_holdingRecords->setObjectName(QStringLiteral("holdingRecords"));
    HoldingRecords::Access ra;
    // These functions look at the member pointers at each call, not now. A day part manager that
    // is missing answers 0 or false instead of being dereferenced.
    ra.nextDayPart = [this]() { return m_dayPartManager ? m_dayPartManager->get_nextDayPart() : 0; };
    ra.dayPartIsUsed = [this](int dp) { return m_dayPartManager && m_dayPartManager->getDayPartIsUsed(dp); };
    ra.dayPartToUseNow = [this]() { return m_dayPartManager ? m_dayPartManager->getDayPartToUse(0) : 0; };
    ra.setNextDayPart = [this](int dp) {
        if (m_dayPartManager)
            m_dayPartManager->set_nextDayPart(dp);
    };
    // Each call builds a fresh list of zone number, current and next day part, so the records work
    // on values and hold no ZoneManager pointer through it.
    ra.zones = [this]() {
        QVector<HoldingZoneState> zs;
        for (ZoneManager *z : qAsConst(m_zoneList))
            zs.append({z->get_zoneNumber(), z->get_currentDayPart(), z->get_nextDayPart()});
        return zs;
    };
    // For a single product groupId is the product id itself; for a group it names the group and
    // groupIndex picks the member. With members {101, 102}, index 1 gives product 102, while index
    // 2 is past the end, gives 0 and so a hold time of 0. The menu is read by row, hence the step
    // from product id to index.
    ra.holdTimeOf = [this](const trayInfo &t) {
        if (!m_menuManager)
            return 0;
        int pid = int(t.groupId);
        if (t.isGroup) {
            const QVariantList members = m_menuManager->getProductGroupPList(pid).value<QVariantList>();
            pid = t.groupIndex < members.size() ? members.at(t.groupIndex).toInt() : 0;
        }
        return pid > 0 ? m_menuManager->getProductHoldTime(m_menuManager->getProductIndex(pid)).toInt() : 0;
    };
    m_holdingRecords->setAccess(ra);
    // The current values are handed over before the change signals are connected: a signal reports
    // later changes only, so a value set earlier would otherwise never reach the records.
    m_holdingRecords->set_linkedUseFirst(m_linkedUseFirst);
    m_holdingRecords->set_holdRestoreReady(m_holdRestoreReady);
    connect(this, &CabinetManager::holdRestoreReadyChanged, m_holdingRecords, &HoldingRecords::set_holdRestoreReady);
    connect(this, &CabinetManager::linkedUseFirstChanged, m_holdingRecords, &HoldingRecords::set_linkedUseFirst);
    // Emitted once date has set the clock; the ends move with it, as the tag expiries do.
    connect(this, &CabinetManager::userChangedDateTime, m_holdingRecords, &HoldingRecords::adjustExpectedTimes);

    // Bin lookups and routing.
    BinTimerRouter::Access ba;
    ba.trayOfBin = [this](int bin) { return getTrayPtr(bin); };
    // Answers 0, meaning no product, for a missing menu, an index outside the group, or a group
    // unknown to the menu if that yields no list: a QVariant that holds no list converts to an
    // empty one.
    ba.groupMember = [this](int groupId, int index) {
        if (!m_menuManager)
            return 0;
        const QVariantList members = m_menuManager->getProductGroupPList(groupId).value<QVariantList>();
        return index >= 0 && index < members.size() ? members.at(index).toInt() : 0;
    };
    // The pan size falls back to 1, not 0, when there is no menu, no product or no value, the same
    // default getProductPanSizeFromBinNumber() gives before the router exists.
    ba.panSizeOf = [this](int pid) {
        if (!m_menuManager || pid <= 0)
            return 1;
        const QVariant v = m_menuManager->getProductPanSize(m_menuManager->getProductIndex(pid));
        return v.isValid() ? v.toInt() : 1;
    };
    m_binTimerRouter = new BinTimerRouter(m_holdingRecords, ba, this);
    m_binTimerRouter->setObjectName(QStringLiteral("binTimerRouter"));
    // A single message carries its id in its first byte and goes out with multiId -1; a multi
    // message hands its id over separately. The node is passed through, and queueCan() replaces
    // one that is not positive with the link's own node.
    connect(m_binTimerRouter, &BinTimerRouter::sendSingle, this,
            [this](const QByteArray &msg, int node) { queueCan(msg, -1, node); });
    connect(m_binTimerRouter, &BinTimerRouter::sendMulti, this,
            [this](int id, const QByteArray &payload, int node) { queueCan(payload, id, node); });

    // These helpers are shared by use-first, the logger and the product transfer, so a bin or
    // product gives the same answer in all three. They capture `this` and are copied by value,
    // because they are called long after this method and its locals are gone.
    auto productOfBin = [this](int bin) { return m_binTimerRouter->getProductIDfromBinNumber(bin); };
    auto productName = [this](int pid) {
        return m_menuManager ? m_menuManager->getProductName(pid).toString() : QString();
    };
    // Takes the menu getter as a member pointer, so hold time and warning time share one path from
    // product id to row to number. The getter expects the row index, not the product id. Without a
    // menu the answer is 0.
    auto productRowValue = [this](int pid, QVariant (MenuManager::*get)(int) const) {
        if (!m_menuManager)
            return 0;
        return (m_menuManager->*get)(m_menuManager->getProductIndex(pid)).toInt();
    };

    // Use-first and the holding lists of other cabinets.
    m_useFirst = new UseFirst(m_holdingRecords, this);
    m_useFirst->setObjectName(QStringLiteral("useFirst"));
    m_useFirst->setProductOfBin(productOfBin);
    m_useFirst->set_linkedUseFirst(m_linkedUseFirst);
    m_useFirst->set_touchBasedTransfer(m_touchBasedTransfer);
    if (m_configManager) {
        // Copied first and kept current by the connections below, as the signals do not repeat a
        // value that was set before they were connected.
        m_useFirst->set_useFirstEnabled(m_configManager->get_useFirstEnabled());
        m_useFirst->set_macAddress(m_configManager->get_macAddress());
        m_useFirst->set_productsHash(m_configManager->get_productsHashCode());
        // Switching use-first on or off also schedules an update, so the marks follow the setting
        // without waiting for the next change in a holding record. A changed MAC address or
        // products hash is only stored.
        connect(m_configManager, &ConfigurationManager::useFirstEnabledChanged, m_useFirst, [this](bool on) {
            m_useFirst->set_useFirstEnabled(on);
            m_useFirst->scheduleUpdate();
        });
        connect(m_configManager, &ConfigurationManager::macAddressChanged, m_useFirst, &UseFirst::set_macAddress);
        connect(m_configManager, &ConfigurationManager::productsHashCodeChanged, m_useFirst,
                &UseFirst::set_productsHash);
    }
    connect(m_holdingRecords, &HoldingRecords::useFirstUpdateNeeded, m_useFirst, &UseFirst::scheduleUpdate);
    connect(m_holdingRecords, &HoldingRecords::useMapRebuildNeeded, m_useFirst, &UseFirst::updateUseMap2);
    connect(m_holdingRecords, &HoldingRecords::broadcastNeeded, this, &CabinetManager::broadCastHodlingInfo);
    // The marks come back one bin at a time. getTrayPtr() finds no tray for a bin shown on another
    // display, and such a mark is passed over here; that display gets the whole mask through
    // sendBinsToUse instead.
    connect(m_useFirst, &UseFirst::useBinMark, this, [this](int bin, bool mark) {
        // Only the primary holds every bin's record; another display's own
        // (empty) records would turn the primary's marks grey.
        if (!m_iAmMaster)
            return;
        if (TrayBarSc *t = getTrayPtr(bin))
            t->set_useBin(mark);
    });
    connect(m_useFirst, &UseFirst::sendBinsToUse, this, [this](uint mask) {
        if (!m_iAmMaster)
            return;
        // Five bytes: the message id, then the mask as a big-endian 32-bit number in which bit b
        // stands for bin b. Bins 0 and 3 give mask 0x9 and the bytes 35, 0, 0, 0, 9.
        // processHoldingSingle() reads the same layout, so both ends change together.
        QByteArray m(5, '\0');
        m[0] = char(SingleBinsToUse);
        qToBigEndian<quint32>(mask, reinterpret_cast<uchar *>(m.data()) + 1);
        queueCan(m, -1, m_iAmMaster ? 1 : 2);
    });

    // Holding-log records.
    HoldingLogger::Access la;
    la.productOfBin = productOfBin;
    la.holdTime = [productRowValue](int pid) { return productRowValue(pid, &MenuManager::getProductHoldTime); };
    la.productName = productName;
    // The return value tells whether the bin has a tray on this display; `remaining` is written
    // only then, so the caller must not use it after false.
    la.trayRemaining = [this](int bin, int *remaining) {
        TrayBarSc *t = getTrayPtr(bin);
        if (t)
            *remaining = t->get_remainingTime();
        return t != nullptr;
    };
    // The logger's times are seconds since the epoch in UTC. They are read as UTC explicitly, so
    // that the shift to local time happens once, in adjustToLocalDateTime().
    la.toLocal = [this](qint64 secs) {
        QDateTime t = QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
        return adjustToLocalDateTime(t);
    };
    m_holdingLogger = new HoldingLogger(layout, la, this);
    m_holdingLogger->setObjectName(QStringLiteral("holdingLogger"));
    // Direct: the controller turns each record into a queued request, in call order.
    connect(m_holdingLogger, &HoldingLogger::logDataEntry, m_haccpController, &HaccpController::logDataEntry);
    connect(m_holdingLogger, &HoldingLogger::removeStartDataLogEntry, m_haccpController,
            &HaccpController::removeStartDataLogEntry);

    // Product transfer.
    m_productTransfer = new ProductTransfer(m_holdingRecords, m_useFirst, this);
    m_productTransfer->setObjectName(QStringLiteral("productTransfer"));
    m_productTransfer->setProductOfBin(productOfBin);
    m_productTransfer->setPanSizeOfBin([this](int bin) { return m_binTimerRouter->getProductPanSizeFromBinNumber(bin); });
    ProductTransfer::ProductInfo pi;
    pi.name = productName;
    // The same function the logger uses, so a transferred product and its log record take their
    // hold time from the same menu value.
    pi.holdTime = la.holdTime;
    pi.warningTime = [productRowValue](int pid) { return productRowValue(pid, &MenuManager::getProductWarningTime); };
    m_productTransfer->setProductInfo(pi);
    m_productTransfer->set_haccpEnabled(m_haccpEnabled);
    // One rule for every stop from outside: a pan still read in its bin keeps its hold.
    m_productTransfer->setOutsideStopRule([this](int bin, const QString &sender, const QString &what) {
        // Without an NFC manager no reader can tell that a pan is still in its bin, so every
        // outside stop is allowed.
        return !m_nfcManager || m_nfcManager->outsideStopAllowed(bin, sender, what);
    });
    connect(m_productTransfer, &ProductTransfer::showProductTransferList, this, &CabinetManager::showProductTransferList);
    // The transfer never touches a timer itself: it asks the router through these signals. Router
    // and logger must therefore exist before this point, as a connection to a null receiver fails.
    connect(m_productTransfer, &ProductTransfer::startBinTimer, m_binTimerRouter, &BinTimerRouter::startBinTimer);
    connect(m_productTransfer, &ProductTransfer::stopBinTimer, m_binTimerRouter, &BinTimerRouter::stopBinTimer);
    connect(m_productTransfer, &ProductTransfer::stoppedFromOutside, this, &CabinetManager::noteStoppedFromOutside);
    connect(m_productTransfer, &ProductTransfer::removeHaccpLogTimerStartInfo, m_holdingLogger,
            &HoldingLogger::removeHaccpLogTimerStartInfo);

    // The network link between cabinets: only a sole or primary display has one.
    if (primary) {
        m_holdingNetLink = new HoldingNetLink(this);
        m_holdingNetLink->setObjectName(QStringLiteral("holdingNetLink"));
        if (m_holdingNetLink->open(QHostAddress::AnyIPv4))
            qInfo().noquote() << "holding link open on port" << m_holdingNetLink->udpPort();
        m_holdingNetLink->setTransferHandler([this](const QByteArray &request, const QHostAddress &sender) {
            return m_productTransfer->handleTimerResetRequest(request, sender);
        });
        // Lists count only from a cabinet whose presence comes from the same address.
        m_useFirst->setHeardRule([this](const QString &mac, const QHostAddress &sender) {
            // Without the network object nothing can vouch for the sender, so the answer is false.
            return m_krtNetwork && m_krtNetwork->heardAt(mac, sender);
        });
        m_holdingNetLink->setHoldingListHandler([this](const QByteArray &datagram, const QHostAddress &sender) {
            return m_useFirst->processReceivedHoldingInfo(datagram, sender);
        });
        // The other cabinet starts the pan on the answer: the stop is on the
        // storage first, so a restart here never runs the same pan again.
        connect(m_productTransfer, &ProductTransfer::transferredAway, m_holdingRecords,
                &HoldingRecords::recordTransferredAway);
        // `confirm` is the step that sends the answer. It is held back until the save has
        // reported, and then runs whether the save succeeded or not: a failure is logged, but the
        // other cabinet still gets its answer.
        m_holdingNetLink->setConfirmGate([this](std::function<void()> confirm) {
            m_holdingRecords->saveNow([confirm](bool ok) {
                if (!ok)
                    qWarning() << "holding state not saved before the transfer answer";
                confirm();
            });
        });
        connect(m_holdingNetLink, &HoldingNetLink::transferConfirmed, m_productTransfer,
                &ProductTransfer::productTransferConfirmed);
        connect(m_holdingNetLink, &HoldingNetLink::transferNotConfirmed, m_productTransfer,
                &ProductTransfer::productTransferNotConfirmed);
        connect(m_useFirst, &UseFirst::broadcastMessage, m_holdingNetLink, &HoldingNetLink::broadcastMessage);
        connect(m_productTransfer, &ProductTransfer::tcpConnectToOtherCabinet, m_holdingNetLink,
                &HoldingNetLink::tcpConnectToOtherCabinet);
        if (m_krtNetwork) {
            // Used twice: called once for the address known now, then connected for later changes.
            // It captures only `this`, so the copy kept by the connection stays valid after this
            // block ends.
            auto target = [this](const QString &addr) { m_holdingNetLink->setBroadcastTarget(QHostAddress(addr)); };
            target(m_krtNetwork->get_broadcastAddr());
            connect(m_krtNetwork, &KRTnetwork::broadcastAddrChanged, m_holdingNetLink, target);
            // Presence shares the link's socket of port 25252.
            connect(m_holdingNetLink, &HoldingNetLink::presenceReceived, m_krtNetwork,
                    &KRTnetwork::processUDPdatagram);
            connect(m_krtNetwork, &KRTnetwork::broadcastMessage, m_holdingNetLink, &HoldingNetLink::broadcastMessage);
        }
    }

    // The records' notices to the trays, the zones, the other display and the screens.
    connect(m_holdingRecords, &HoldingRecords::activelyHoldingChanged, this, &CabinetManager::set_activelyHolding);
    connect(m_holdingRecords, &HoldingRecords::restoreTrayInfoSignal, this, [this](trayInfo ti) {
        qInfo().noquote() << QStringLiteral("hold restoration: bin %1 resumes with %2 s left (activity %3)")
                                 .arg(ti.binNumber).arg(ti.remainingTime).arg(ti.holdActivity);
        // A secondary display's trays are not on the cabinet's restore signal:
        // the primary's record for one of them goes to that tray alone.
        if (m_uiRole == 2) {
            // Queued with the tray as context: the restore runs from the event loop after the
            // records have finished emitting, and is dropped if the tray is destroyed before that.
            // The record is captured by value, so later changes to it do not matter.
            if (TrayBarSc *t = getTrayPtr(ti.binNumber))
                QMetaObject::invokeMethod(t, [t, ti]() { t->restoreTrayBarHoldingInfo(ti); }, Qt::QueuedConnection);
            return;
        }
        emit restoreTrayInfoSignal(ti);
    });
    connect(m_holdingRecords, &HoldingRecords::sendRestoreTrayBarHoldingInfo, this,
            &CabinetManager::sendRestoreTrayBarHoldingInfo);
    connect(m_holdingRecords, &HoldingRecords::zoneRestoreDayPartSignal, this, &CabinetManager::zoneRestoreDayPartSignal);
    connect(m_holdingRecords, &HoldingRecords::setAllTagExpirationsToInvalid, this,
            [this]() { callIfPresent(m_nfcManager, "setAllTagExpirationsToInvalid"); });
    connect(m_holdingRecords, &HoldingRecords::restoreHoldingFlagRequested, this, [this](bool ageUnknown) {
        // The age goes in before the flag is raised, because the flag's change signal starts the
        // choice, which must already know it. The pointer is tested since the choice object is
        // created only at the end of this method, after this connection is made.
        if (m_holdRestoreChoice)
            m_holdRestoreChoice->setAgeUnknown(ageUnknown);
        set_restoreHoldingFlag(true);
    });
    connect(m_holdingRecords, &HoldingRecords::restoreFinished, this, [this](const HoldingRestoreResult &r) {
        // The restore changed the records without passing through the slots below, so the mirror
        // list is brought up to date here.
        syncHoldingMirror();
        qInfo().noquote() << QStringLiteral("hold restoration done: file %1, stale %2, holding %3")
                                 .arg(r.fileRead ? "read" : "none").arg(r.stale).arg(r.holdingFound);
    });
    connect(m_holdingRecords, &HoldingRecords::trayInfoToPrimary, this,
            [this](const QByteArray &payload) { queueCan(payload, MultiTrayInfo, m_iAmMaster ? 1 : 2); });
    connect(m_holdingRecords, &HoldingRecords::saveFinished, this, [](bool ok, const QString &error) {
        if (ok)
            qInfo().noquote() << "holding state saved";
        else
            qWarning().noquote() << "holding state not saved:" << error;
    });
    // The link to a secondary display broke or came back: its bins hold nothing here
    // until its trays report again.
    if (primary && m_hasSecondaryDisplay && m_syncManager)
        connect(m_syncManager, &MasterSync::canLinkBrokenChanged, this, [this]() {
            // The range begins at the first bin past this display's own trays. With 12 bins of
            // which 8 are on this display the call is (8, 12), so the holds shown here are left
            // alone.
            m_holdingRecords->clearHoldActivity(m_holdingRecords->layout().traysOnThisUI(),
                                                m_holdingRecords->layout().traysPerCabinet);
            syncHoldingMirror();
        });
    // The keep-or-clear choice after a restore: decided here, the screen only shows it.
    m_holdRestoreChoice = new HoldingRestoreChoice(this);
    m_holdRestoreChoice->setObjectName(QStringLiteral("holdRestoreChoice"));
    // Raising the flag starts the choice; lowering it does nothing here. Every display runs
    // begin() with its own role, but only the primary logs the question.
    connect(this, &CabinetManager::restoreHoldingFlagChanged, m_holdRestoreChoice, [this](bool on) {
        if (!on)
            return;
        if (m_iAmMaster)
            qInfo().noquote() << "hold restoration: keep or clear the restored timers?";
        m_holdRestoreChoice->begin(m_iAmMaster);
    });
    connect(m_holdRestoreChoice, &HoldingRestoreChoice::sendRestorationDialogBlockEnable, this,
            &CabinetManager::sendRestorationDialogBlockEnable);
    connect(m_holdRestoreChoice, &HoldingRestoreChoice::cancelAllHolding, this, &CabinetManager::cancelAllHolding);
    connect(m_holdRestoreChoice, &HoldingRestoreChoice::restoreNewDaypartIfo, this,
            &CabinetManager::restoreNewDaypartIfo);
    publish(QStringLiteral("holdRestoreChoice"), m_holdRestoreChoice);
}

// Copies one way, from the records to m_tiList, so anything written straight into that list is
// lost at the next call. The loop stops at the shorter of the two. The records must exist: callers
// test the pointer first or run from a signal of an object built with them.
void CabinetManager::syncHoldingMirror()
{
    const QVector<trayInfo> &r = m_holdingRecords->records();
    for (int b = 0; b < r.size() && b < m_tiList.size(); ++b)
        m_tiList[b] = r.at(b);
}

// The single way out to the link for this file. A multiId of -1 marks a single message, whose id
// is its first byte. A senderNode of 0 or less means this display's own link node; callers that
// give one use 1 on the primary and 2 elsewhere. Without a CAN manager the message is dropped
// without a log line.
void CabinetManager::queueCan(const QByteArray &data, int multiId, int senderNode)
{
    if (m_canbusManager)
        m_canbusManager->queueMessage(senderNode > 0 ? senderNode : linkNode(), data, multiId);
}

// ---- the application object's holding slots ---------------------------------

void CabinetManager::updateTrayBarHoldingInfo(trayInfo ti)
{
    if (!m_holdingRecords)
        return;
    // A negative result means the record was refused and is only logged. The mirror is copied in
    // either case, which after a refusal just repeats what the records already hold.
    if (m_holdingRecords->updateTrayBarHoldingInfo(ti) < 0)
        qWarning().noquote() << QStringLiteral("holding record for bin %1 refused: %2 bins")
                                    .arg(ti.binNumber).arg(m_tiList.size());
    syncHoldingMirror();
}

// The holding records save their own file (debounced, periodic, power-safe);
// this entry only asks them for a save now.
void CabinetManager::writeTrayBarHoldingInfo()
{
    if (m_holdingRecords)
        m_holdingRecords->writeTrayBarHoldingInfo();
}

void CabinetManager::readTrayBarHoldingInfo()
{
    // What is read does not come back from this call: buildHolding() has connected the records'
    // restore signals to the trays, the zones and the keep-or-clear choice.
    if (m_holdingRecords)
        m_holdingRecords->readTrayBarHoldingInfo();
}

void CabinetManager::writeNewDaypartRestoreInfo()
{
    if (m_holdingRecords)
        m_holdingRecords->writeNewDaypartRestoreInfo();
}

void CabinetManager::sendTrayBarHoldingInfo(trayInfo ti)
{
    if (m_holdingRecords)
        m_holdingRecords->sendTrayBarHoldingInfo(ti);
}

void CabinetManager::sendRestoreTrayBarHoldingInfo(trayInfo ti)
{
    // Sends the whole record as bytes, so both displays must use the same trayInfo layout. The
    // receiving side takes it in processHoldingMpm() under MultiRestoreTrayInfo.
    queueCan(ti.toBytes(), MultiRestoreTrayInfo, m_iAmMaster ? 1 : 2);
}

void CabinetManager::updateTiListProdId(int productId)
{
    // The bin is not an argument: it comes from the tray whose signal is being handled. Called
    // straight from code, outside any tray's signal, the cast gives null and nothing is changed.
    auto *t = qobject_cast<TrayBarSc *>(sender());
    if (t && m_holdingRecords) {
        m_holdingRecords->updateTiListProdId(t->get_binNumber(), productId);
        syncHoldingMirror();
    }
}

void CabinetManager::updateTrayStates(int state)
{
    // Works from the sending tray like updateTiListProdId(), but leaves m_tiList alone: the tray
    // state is read back through get_trayState(), which asks the records.
    auto *t = qobject_cast<TrayBarSc *>(sender());
    if (t && m_holdingRecords)
        m_holdingRecords->updateTrayStates(t->get_binNumber(), state);
}

void CabinetManager::updateUseMap2()
{
    if (m_useFirst)
        m_useFirst->updateUseMap2();
}

void CabinetManager::updateAllUseMap2()
{
    if (m_useFirst)
        m_useFirst->updateAllUseMap2();
}

void CabinetManager::broadCastHodlingInfo()
{
    if (m_useFirst)
        m_useFirst->broadCastHodlingInfo();
}

bool CabinetManager::processReceivedHoldingInfo(QByteArray datagram, QHostAddress ipAddress)
{
    // Before the holding objects are built the answer is false, so a datagram that arrives early
    // counts as not processed.
    return m_useFirst && m_useFirst->processReceivedHoldingInfo(datagram, ipAddress);
}

void CabinetManager::startBinTimer(quint8 bin, qint32 remainingSecs, quint64 tagId)
{
    if (m_binTimerRouter)
        m_binTimerRouter->startBinTimer(bin, remainingSecs, tagId);
}

void CabinetManager::noteStoppedFromOutside(int bin, QString sender)
{
    // The sender text is cut to 120 characters so that a long one cannot swell the log. The router
    // is then told the bin's pan has moved out, which an ordinary stopBinTimer() does not say.
    qInfo().noquote() << QStringLiteral("bin %1: hold stopped from outside by %2").arg(bin).arg(sender.left(120));
    if (m_binTimerRouter)
        m_binTimerRouter->markMovedOut(bin);
}

void CabinetManager::stopBinTimer(quint8 bin)
{
    if (m_binTimerRouter)
        m_binTimerRouter->stopBinTimer(bin);
}

void CabinetManager::setBinTimerExpired(quint8 bin)
{
    if (m_binTimerRouter)
        m_binTimerRouter->setBinTimerExpired(bin);
}

void CabinetManager::registerTagAtTimerUsingBin(quint64 tagId, int bin)
{
    if (m_binTimerRouter)
        m_binTimerRouter->registerTagAtTimerUsingBin(tagId, bin);
}

void CabinetManager::setTagUidAtTrayTimer(quint8 bin, qulonglong uid)
{
    if (m_binTimerRouter)
        m_binTimerRouter->setTagUidAtTrayTimer(bin, uid);
}

void CabinetManager::indicateNfcTagDetected(quint8 bin, bool on)
{
    if (m_binTimerRouter)
        m_binTimerRouter->indicateNfcTagDetected(bin, on);
}

void CabinetManager::sendDeregisterTag(quint64 tagId)
{
    // The payload is the bare tag id, eight bytes with the highest first: tag 0x04A1 goes out as
    // six zero bytes, then 04 A1. The receiver refuses any size other than 8.
    QByteArray m(8, '\0');
    qToBigEndian<quint64>(tagId, reinterpret_cast<uchar *>(m.data()));
    queueCan(m, MultiDeregisterTag, m_iAmMaster ? 1 : 2);
}

void CabinetManager::sendUserRequestsManualTimerStart(quint8 bin)
{
    QByteArray m(2, '\0');
    m[0] = char(SingleUserRequestsManualTimerStart);
    m[1] = char(bin);
    queueCan(m, -1, m_iAmMaster ? 1 : 2);
}

void CabinetManager::sendHoldTimePreSetToRemoteDisplay(int value)
{
    auto *t = qobject_cast<TrayBarSc *>(sender());
    if (!t)
        return;
    // Seven bytes: message id, property id, bin, then the value as a big-endian 32-bit number. Bin
    // 4 with 1800 gives 30, 21, 4, 0, 0, 7, 8, since 1800 is 0x0708. The bin is taken from the
    // sending tray, so a call from anywhere else sends nothing.
    QByteArray m(7, '\0');
    m[0] = char(SingleObjProp);
    m[1] = char(PropHoldTimePreSet);
    m[2] = char(quint8(t->get_binNumber()));
    qToBigEndian<quint32>(quint32(value), reinterpret_cast<uchar *>(m.data()) + 3);
    queueCan(m, -1, m_iAmMaster ? 1 : 2);
}

// Only the pan id and the method are taken from the signal; the unnamed arguments are ignored, and
// bin and remaining time are read from the tray itself.
void CabinetManager::emitHoldStoppedEvent(QString, QString, QString panId, int, QString method, int)
{
    auto *t = qobject_cast<TrayBarSc *>(sender());
    if (!t)
        return;
    const int bin = t->get_binNumber();
    // Checked while the bin is still an int: cast to quint8 first, a bin of -1 would become 255
    // and 256 would become 0.
    if (bin < 0 || bin >= m_traysPerCabinet)
        return;
    // The pan id arrives as hexadecimal text: "1F" becomes 31. Text that is empty or not
    // hexadecimal becomes 0 rather than an error.
    sendHoldStoppedEventToDbus(quint8(bin), panId.toULongLong(nullptr, 16), method, t->get_remainingTime());
}

void CabinetManager::logHaccpTimerStartInfo(QString timeStamp, QString productType, QString panId, int zone,
                                            QString method)
{
    if (m_holdingLogger)
        m_holdingLogger->logHaccpTimerStartInfo(timeStamp, productType, panId, zone, method);
}

void CabinetManager::logHaccpTimerStopInfo(QString timeStamp, QString productType, QString panId, int zone,
                                           QString method, int remaining)
{
    if (m_holdingLogger)
        m_holdingLogger->logHaccpTimerStopInfo(timeStamp, productType, panId, zone, method, remaining);
}

void CabinetManager::removeHaccpLogTimerStartInfo(int binNumber, int productId, qlonglong expectedTime)
{
    if (m_holdingLogger)
        m_holdingLogger->removeHaccpLogTimerStartInfo(binNumber, productId, expectedTime);
}

// Only a tray's notice goes to the mirror; a call from code sends nothing.
void CabinetManager::sendHaccpLogToRemoteDisplay(QString timeStamp, QString productType, QString panId, int zone,
                                                 QString method)
{
    if (sender())
        queueCan(HoldingLogText::startMessage(timeStamp, productType, panId, zone, method),
                 MultiHaccpTimerStart, m_iAmMaster ? 1 : 2);
}

// The overload with `remaining` announces a stop, the one without it a start. The receiver tells
// them apart by the message id, and expects the extra number only for a stop.
void CabinetManager::sendHaccpLogToRemoteDisplay(QString timeStamp, QString productType, QString panId, int zone,
                                                 QString method, int remaining)
{
    if (sender())
        queueCan(HoldingLogText::stopMessage(timeStamp, productType, panId, zone, method, remaining),
                 MultiHaccpTimerStop, m_iAmMaster ? 1 : 2);
}

// ---- transfer -----------------------------------------------------------------

void CabinetManager::showProductTransferWindow(int binNumber, int groupIndex, int productId)
{
    if (m_productTransfer)
        m_productTransfer->showProductTransferWindow(binNumber, groupIndex, productId);
}

int CabinetManager::getTransferTimersCount() const
{
    return m_productTransfer ? m_productTransfer->getTransferTimersCount() : 0;
}

QVariant CabinetManager::getTransferTimerValue(int index, int valueId) const
{
    // An invalid QVariant, not 0, stands for "no transfer object", so a screen can tell it from a
    // real value.
    return m_productTransfer ? m_productTransfer->getTransferTimerValue(index, valueId) : QVariant();
}

void CabinetManager::doProductTransfer(int index)
{
    if (m_productTransfer)
        m_productTransfer->doProductTransfer(index);
}

void CabinetManager::productTransferConfirmed()
{
    if (m_productTransfer)
        m_productTransfer->productTransferConfirmed();
}

bool CabinetManager::handleTimerResetRequest(QByteArray requestMsg)
{
    return m_productTransfer && m_productTransfer->handleTimerResetRequest(requestMsg);
}

void CabinetManager::handleHaccpTimerNfcTransfer(int binNumber)
{
    if (m_productTransfer)
        m_productTransfer->handleHaccpTimerNfcTransfer(binNumber);
}

// ---- power-cut choice and resets --------------------------------------------

void CabinetManager::cancelAllHolding()
{
    qInfo().noquote() << "cancel all holding";
    for (TrayBarSc *t : qAsConst(m_trayList))
        t->cancelHolding();
    // Each display stops its own trays, but only the primary goes on to tell the others and to
    // reset the NFC side. Without this return a secondary display's cancel would be sent over the
    // link as well.
    if (!m_iAmMaster)
        return;
    sendCancelAllHolding();
    if (m_nfcEnabled)
        callIfPresent(m_nfcManager, "resetNFC2");
}

void CabinetManager::sendCancelAllHolding()
{
    // A sole display has nobody to tell and sends nothing. The message is the id byte alone; the
    // receiver cancels its trays directly instead of calling cancelAllHolding(), so the message is
    // not echoed.
    if (m_hasMirrorDisplay || m_hasSecondaryDisplay)
        queueCan(QByteArray(1, char(SingleCancelAllHolding)), -1, m_iAmMaster ? 1 : 2);
}

void CabinetManager::restoreNewDaypartIfo()
{
    qInfo().noquote() << "hold restoration: zones move on to their saved next day parts";
    if (m_holdingRecords)
        m_holdingRecords->restoreNewDaypartIfo();
}

void CabinetManager::sendRestorationDialogBlockEnable(bool on)
{
    // Only a primary with neither a mirror nor a secondary display skips the message. A display
    // that is not the primary sends it whatever the two flags say, because the primary is at the
    // other end.
    if (!m_hasMirrorDisplay && !m_hasSecondaryDisplay && m_iAmMaster)
        return;
    QByteArray m(2, '\0');
    m[0] = char(SingleRestorationDialogBlock);
    m[1] = char(on ? 1 : 0);
    queueCan(m, -1, 3); // the catalogue's node id for this message
}

void CabinetManager::clearHoldingHistory()
{
    if (m_holdingRecords)
        m_holdingRecords->clearHoldingHistory();
}

// The service screen's "Cancel All Holding": the trays stop first, the files
// go half a second later (after the stops were recorded), then the screen tells.
void CabinetManager::serviceCancelAllHolding()
{
    cancelAllHolding();
    // A timer of its own for each call, owned by the application object, so it goes with that
    // object if the half second never ends.
    auto *later = new KrtTimer(this);
    later->setSingleShot(true);
    connect(later, &KrtTimer::timeout, this, [this, later]() {
        clearHoldingHistory();
        emit allHoldingCanceled();
        // deleteLater() and not delete: the timer is still emitting timeout at this point, and the
        // lambda being run belongs to that connection.
        later->deleteLater();
    });
    later->start(500);
}

// ---- lookups ----------------------------------------------------------------

trayInfo CabinetManager::getTrayInfo(int binIndex) const
{
    return m_holdingRecords ? m_holdingRecords->getTrayInfo(binIndex) : trayInfo();
}

int CabinetManager::get_trayState(int binNum) const
{
    return m_holdingRecords ? m_holdingRecords->get_trayState(binNum) : 0;
}

qlonglong CabinetManager::get_misMatchedPanId(int binIndex) const
{
    return m_holdingRecords ? m_holdingRecords->get_misMatchedPanId(binIndex) : 0;
}

void CabinetManager::set_misMatchedPanId(int binIndex, qlonglong panId)
{
    if (m_holdingRecords)
        m_holdingRecords->set_misMatchedPanId(binIndex, panId);
}

// Answers from the flag that the records keep current through activelyHoldingChanged, without
// looking at the trays.
bool CabinetManager::nothingBeingHeld() const { return !m_activelyHolding; }

qlonglong CabinetManager::get_trayBarExpectedTime(int seconds) const
{
    // A static function of the records class, so it works before buildHolding() has run.
    return HoldingRecords::get_trayBarExpectedTime(seconds);
}

bool CabinetManager::isBinOnThisUI(int bin) const
{
    return m_holdingRecords && m_holdingRecords->layout().isBinOnThisUI(bin);
}

TrayBarSc *CabinetManager::getTrayPtr(int bin) const
{
    // A linear search that does not stop at the first hit: if two trays had the same bin number,
    // the last in the list would be returned. Null means no tray on this display has that bin,
    // which callers must test.
    TrayBarSc *found = nullptr;
    for (TrayBarSc *t : m_trayList)
        if (t->get_binNumber() == bin)
            found = t;
    return found;
}

int CabinetManager::getProductIDfromBinNumber(int bin) const
{
    // 0 stands for no product, which the menu lookups in buildHolding() treat as nothing to look
    // up.
    return m_binTimerRouter ? m_binTimerRouter->getProductIDfromBinNumber(bin) : 0;
}

int CabinetManager::getProductPanSizeFromBinNumber(int bin) const
{
    return m_binTimerRouter ? m_binTimerRouter->getProductPanSizeFromBinNumber(bin) : 1;
}

int CabinetManager::getProductHoldTime(int productId) const
{
    return m_menuManager ? m_menuManager->getProductHoldTime(m_menuManager->getProductIndex(productId)).toInt() : 0;
}

bool CabinetManager::doTheseBinsMatch(int bin1, int bin2) const
{
    return m_binTimerRouter && m_binTimerRouter->doTheseBinsMatch(bin1, bin2);
}

// ---- holding messages from the other display ----------------------------------

bool CabinetManager::processHoldingSingle(const QByteArray &msg)
{
    // True means the message was a holding message and is dealt with, even when it was too short
    // to use; false leaves it to the other handlers. The empty test must come first, because the
    // id is read from byte 0. Until the holding objects exist, every message is answered with
    // false.
    if (msg.isEmpty() || !m_binTimerRouter || !m_holdingRecords)
        return false;
    switch (uchar(msg.at(0))) {
    case SingleUpdateProcess:
        // The primary's update notice: from now on this display's records go to it.
        // Other parts of the link act on the notice too.
        if (!m_iAmMaster)
            m_holdingRecords->set_forwardingAllowed(true);
        // False on purpose, although the notice was used: with true the other handlers would not
        // get to see it.
        return false;
    case SingleStartBinTimer:
        m_binTimerRouter->processStartBinTimer(msg);
        return true;
    case SingleStopBinTimer:
        m_binTimerRouter->processStopBinTimer(msg);
        return true;
    case SingleBinTimerExpired:
        m_binTimerRouter->processBinTimerExpired(msg);
        return true;
    case SingleCancelAllHolding:
        // The other display cancels its own trays and sends nothing back.
        for (TrayBarSc *t : qAsConst(m_trayList))
            t->cancelHolding();
        return true;
    case SingleRestorationDialogBlock:
        // The flag is byte 1, so the message needs two bytes. A shorter one is logged and still
        // counts as handled.
        if (msg.size() < 2) {
            qWarning() << "restoration dialog block message cut short";
            return true;
        }
        emit holdRestorationDialogBlockEnabled(msg.at(1) != 0);
        return true;
    case SingleBinsToUse: {
        if (msg.size() < 5) {
            qWarning() << "use-first mask message cut short";
            return true;
        }
        // The mask starts right after the id byte and is read in the byte order it was written in;
        // the size test above covers these four bytes.
        const quint32 mask = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(msg.constData()) + 1);
        for (TrayBarSc *t : qAsConst(m_trayList)) {
            const int b = t->get_binNumber();
            // Every tray is set, not only those with a bit, so a mark the primary has withdrawn
            // goes out. Mask 0x9 marks bins 0 and 3 and clears the rest. The range test comes
            // before the shift, as shifting a 32-bit number by 32 or more is undefined; such bins
            // are never marked.
            t->set_useBin(b >= 0 && b < 32 && (mask & (1u << b)));
        }
        return true;
    }
    default:
        return false;
    }
}

// The record just stored, with this display's end time, by the activity
// the other display sent (a refresh is stored and announced by none).
void CabinetManager::announceLinkHolding(const QByteArray &data)
{
    // The bytes are parsed again only for the bin and the activity as sent. If bin 3 arrives with
    // activity 2, the started signal carries the stored record 3, not the sent one.
    trayInfo sent;
    if (!trayInfo::fromBytes(data, &sent) || sent.binNumber >= m_holdingRecords->records().size())
        return;
    // A copy, not a reference: a receiver of the signals below may cause the records to change
    // while the signal is still being delivered.
    const trayInfo ti = m_holdingRecords->records().at(sent.binNumber);
    switch (sent.holdActivity) {
    case 2:
        emit appHoldingStartedSignal(ti);
        break;
    case 5:
        emit holdingUpdateSignal(ti);
        break;
    case 0:
        emit appHoldingStoppedSignal(ti);
        break;
    default:
        break;
    }
}

// True means the id belongs to holding, also when the payload is refused or this display is not
// the one to act on it; false passes it on. Tray records, pan ids and tag releases are settled in
// the first switch, while the three event messages break out of it to the stream parsing below.
bool CabinetManager::processHoldingMpm(int id, const QByteArray &data)
{
    if (!m_holdingRecords || !m_binTimerRouter)
        return false;
    switch (id) {
    case MultiTrayInfo:
        if (m_iAmMaster) {
            const bool stored = m_holdingRecords->processTrayBarHoldingInfo(data);
            // The refusal is logged only for a payload of the right size: only then is the first
            // byte sure to exist and to be the bin number.
            if (!stored && data.size() == trayInfo::ByteSize)
                qWarning().noquote() << QStringLiteral("holding record for bin %1 refused: %2 bins")
                                            .arg(uchar(data.at(0))).arg(m_tiList.size());
            // Only after storing, since announceLinkHolding() reads the stored record back.
            if (stored && KrtBoard::LinkHoldingSignals)
                announceLinkHolding(data);
            syncHoldingMirror();
        }
        return true;
    case MultiRestoreTrayInfo:
        m_holdingRecords->processRestoreTrayBarHoldingInfo(data);
        return true;
    case MultiBinPanId:
        m_binTimerRouter->processBinPanId(data);
        return true;
    case MultiDeregisterTag:
        // Exactly eight bytes, as sendDeregisterTag() writes them; the conversion below reads all
        // eight without a check of its own. Only the primary releases the tag, other displays just
        // take the message.
        if (data.size() != 8) {
            qWarning() << "tag release from the other display refused: size" << data.size();
            return true;
        }
        if (m_iAmMaster && m_nfcManager)
            m_nfcManager->deregisterTag2(qFromBigEndian<quint64>(reinterpret_cast<const uchar *>(data.constData())));
        return true;
    case MultiHoldStopEvent:
    case MultiHaccpTimerStop:
    case MultiHaccpTimerStart:
        break;
    default:
        return false;
    }

    // Data-stream payloads: every string is capped and the stream must end whole.
    QDataStream s(data);
    s.setByteOrder(QDataStream::BigEndian);
    // Reads one string in the form QDataStream gives a QString: a 32-bit byte count, then
    // big-endian UTF-16, with 0xFFFFFFFF for a null string. It is done by hand so that the count
    // is checked before memory is taken for it. False means the rest of the stream cannot be
    // trusted to line up.
    auto text = [&s](QString *out) {
        quint32 bytes = 0;
        s >> bytes;
        if (bytes == 0xFFFFFFFFu) {
            *out = QString();
            return s.status() == QDataStream::Ok;
        }
        // 512 bytes are 256 characters. An odd count cannot be whole UTF-16 units: a count of 6
        // gives three characters, 7 is refused.
        if (s.status() != QDataStream::Ok || bytes > 512 || (bytes & 1))
            return false;
        QByteArray raw(int(bytes), '\0');
        if (s.readRawData(raw.data(), int(bytes)) != int(bytes))
            return false;
        QString t(int(bytes / 2), Qt::Uninitialized);
        // Each two-byte unit is turned from big-endian into the machine's own order, so copying
        // the raw bytes into the string would swap them on a little-endian board.
        for (int i = 0; i < t.size(); ++i)
            t[i] = QChar(qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(raw.constData()) + 2 * i));
        *out = t;
        return true;
    };
    if (id == MultiHoldStopEvent) {
        quint8 bin = 0;
        quint64 pan = 0;
        QString method;
        qint32 remaining = 0;
        s >> bin >> pan;
        // The order is fixed: 8-bit bin, 64-bit pan id, method, 32-bit remaining time. The `&&`
        // chain stops at the first failed read, and the comma expression reads the last number and
        // then yields the stream's status.
        const bool ok = s.status() == QDataStream::Ok && text(&method) && (s >> remaining, s.status() == QDataStream::Ok);
        if (!ok || !m_holdingRecords->layout().validBin(bin)) {
            qWarning() << "hold-stop event from the other display refused";
            return true;
        }
        // Only the primary raises the event; elsewhere a good message is taken and nothing
        // follows.
        if (m_iAmMaster) {
            const QString product =
                m_menuManager ? m_menuManager->getProductName(getProductIDfromBinNumber(bin)).toString() : QString();
            // The time is this display's own clock in whole seconds, not one from the message:
            // 1700000000123 ms becomes "1700000000". The product is likewise looked up here by
            // bin, and the pan id goes back to the hexadecimal text it had at the tray.
            emit event_holdStopped(QString::number(KrtClock::instance()->wallMs() / 1000), product,
                                   QString::number(pan, 16), bin, method, remaining);
        }
        return true;
    }
    // Start and stop share one layout: time stamp, product, pan id, bin, method; a stop adds the
    // remaining time. The bin is 32 bits wide here, against 8 in the hold-stop event. It is handed
    // to the log methods as their `zone` argument.
    QString stamp, product, pan, method;
    qint32 bin = 0, remaining = 0;
    bool ok = text(&stamp) && text(&product) && text(&pan);
    if (ok) {
        s >> bin;
        ok = s.status() == QDataStream::Ok && text(&method);
    }
    if (ok && id == MultiHaccpTimerStop) {
        s >> remaining;
        ok = s.status() == QDataStream::Ok;
    }
    // Bytes left over mean the payload does not fit its id: a stop notice sent under the start id
    // would leave the four bytes of its remaining time and be refused whole, so no half-understood
    // record reaches the log.
    if (!ok || !s.atEnd() || !m_holdingRecords->layout().validBin(bin)) {
        qWarning() << "holding-log notice from the other display refused: id" << id << "size" << data.size();
        return true;
    }
    // Goes straight to the logger's entry points and not through sendHaccpLogToRemoteDisplay(), so
    // a notice that came over the link is not sent back.
    if (id == MultiHaccpTimerStop)
        logHaccpTimerStopInfo(stamp, product, pan, bin, method, remaining);
    else
        logHaccpTimerStartInfo(stamp, product, pan, bin, method);
    return true;
}
