// The mirror display's messages: the primary forwards every visible change of
// its trays and zones as object properties (single 30) and the mirror sends
// its user's touches back as object actions (single 31); zone state, zone day
// parts, pan ids and the remaining times every second complete the picture.
// A received property only ever sets the one tray or zone value its id names.
#include "cabinetmanager.h"

#include "canbusmanager.h"
#include "canlinkrules.h"
#include "configurationmanager.h"
#include "holdingrecords.h"
#include "masteriomanager.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QDebug>
#include <limits>

namespace {
using CM = CanbusManager;
using CanLinkRules::StreamReader;

// The number goes out as the byte after the message id, so both displays must be built with the
// same order. A new entry belongs at the end: inserted in the middle it would shift the later
// numbers, and PropBinActualFanSpeed to PropAmbientTemp (18 to 20) must stay neighbours because
// the receiver tests them as a range. The receiver's upper bound is PropLowerTemp and must move
// with a new last entry.
enum Prop : int {
    PropTrayState = 1,
    PropProductId,
    PropHolding,
    PropHoldTime,
    PropHoldTemp,
    PropRemainingTime,
    PropActualTemp,
    PropUseBin,
    PropGroupIndex,
    PropTempError,
    PropTempStatus,
    PropDisabledFlag,
    PropErrorFlags,
    PropGroupId,
    PropTargetFanSpeed,
    PropActualFanSpeed,
    PropZoneCurrentDayPart,
    PropBinActualFanSpeed,
    PropBinTargetFanSpeed,
    PropAmbientTemp,
    PropHoldTimePreSet,
    PropUpperTemp,
    PropLowerTemp,
};

// Like the properties, these numbers travel on the link. Their order also carries the direction: 1
// to 3 are handled on the primary and 4 to 7 on the other displays, so a new action must join the
// right group and the range tests in processObjectAction and processMirrorSingle must follow.
enum Action : int {
    ActionClick = 1,
    ActionCancelHolding,
    ActionSelectSubProduct,
    ActionTrayLoadProduct,
    ActionCloseCancelPanel,
    ActionDisableGroupSelection,
    ActionAmbientTempAlarm,
};

// Properties whose value is one raw byte after the bin or zone.
bool rawProperty(int p)
{
    // Sender and receiver both ask this function which layout a property uses, so the two sides
    // stay in step. Moving a property in or out changes its message format, and both displays need
    // the change together.
    return p == PropTrayState || p == PropHolding || p == PropUseBin || p == PropTempError || p == PropDisabledFlag
           || p == PropZoneCurrentDayPart;
}
bool zoneProperty(int p)
{
    // For these properties the number after the property byte is a zone number, and the receiver
    // looks up a zone instead of a tray.
    return p == PropTempError || p == PropTempStatus || p == PropDisabledFlag || p == PropErrorFlags
           || p == PropZoneCurrentDayPart;
}

// One week, 604800 seconds: the largest time accepted from the link, in either direction where the
// value is signed.
constexpr qint64 kMaxSeconds = 7 * 86400;
constexpr int kMaxTemperature = 0xFFFF;
} // namespace

// ---- senders -------------------------------------------------------------------

void CabinetManager::queueMirrorProperty(int prop, int number, qint64 value)
{
    // Both sender lookups return -1 when no tray or zone raised the signal. Without this check the
    // cast to quint8 would turn -1 into 255 and address a bin or zone by that number.
    if (number < 0)
        return; // no sending tray or zone
    // The raw form carries the value in one byte, the streamed form in four. The streamed value is
    // unsigned, so -1 leaves as 4294967295; the receiver gets a sign back only where it reads the
    // value as qint32.
    if (rawProperty(prop))
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_OBJ_PROP, {prop, number, int(value)}));
    else
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_OBJ_PROP, quint8(prop), quint8(number), quint32(value)));
}

// QObject::sender() is set only while a slot runs because of a signal, so the methods using this
// must be connected to a tray's signals. Called from elsewhere they find no tray, get -1 and send
// nothing.
int CabinetManager::binOfSendingTray() const
{
    auto *t = qobject_cast<TrayBarSc *>(sender());
    return t ? t->get_binNumber() : -1;
}

// The same rule as for trays: the slot has to be reached through a zone's signal, otherwise the
// result is -1.
int CabinetManager::numberOfSendingZone() const
{
    auto *z = qobject_cast<ZoneManager *>(sender());
    return z ? z->get_zoneNumber() : -1;
}

// These slots carry just the new value; the bin comes from the tray that raised the signal. One
// slot can therefore serve the whole tray list.
void CabinetManager::sendTrayStateToRemoteDisplay(int v) { queueMirrorProperty(PropTrayState, binOfSendingTray(), v); }
void CabinetManager::sendProductIdToRemoteDisplay(int v) { queueMirrorProperty(PropProductId, binOfSendingTray(), v); }
void CabinetManager::sendHoldingToRemoteDisplay(bool v) { queueMirrorProperty(PropHolding, binOfSendingTray(), v); }
void CabinetManager::sendHoldTimeToRemoteDisplay(int v) { queueMirrorProperty(PropHoldTime, binOfSendingTray(), v); }
void CabinetManager::sendHoldTempToRemoteDisplay(int v) { queueMirrorProperty(PropHoldTemp, binOfSendingTray(), v); }
void CabinetManager::sendUseBinToRemoteDisplay(bool v) { queueMirrorProperty(PropUseBin, binOfSendingTray(), v); }
void CabinetManager::sendGroupIndexToRemoteDisplay(int v) { queueMirrorProperty(PropGroupIndex, binOfSendingTray(), v); }
void CabinetManager::sendGroupIdToMirror(int v) { queueMirrorProperty(PropGroupId, binOfSendingTray(), v); }
void CabinetManager::sendTargetFanSpeedRemoteDisplay(int v)
{
    queueMirrorProperty(PropTargetFanSpeed, binOfSendingTray(), v);
}
void CabinetManager::sendUpperTempToRemoteDisplay(int v) { queueMirrorProperty(PropUpperTemp, binOfSendingTray(), v); }
void CabinetManager::sendLowerTempToRemoteDisplay(int v) { queueMirrorProperty(PropLowerTemp, binOfSendingTray(), v); }
void CabinetManager::sendTempErrorToRemoteDisplay(bool v) { queueMirrorProperty(PropTempError, numberOfSendingZone(), v); }
void CabinetManager::sendTempStatusToRemoteDisplay(int v) { queueMirrorProperty(PropTempStatus, numberOfSendingZone(), v); }
void CabinetManager::sendDisabledFlagToRemoteDisplay(bool v)
{
    queueMirrorProperty(PropDisabledFlag, numberOfSendingZone(), v);
}
void CabinetManager::sendErrorFlagsToRemoteDisplay(uint v)
{
    // Widening the unsigned flags to qint64 keeps a set top bit from being taken as a sign on the
    // way.
    queueMirrorProperty(PropErrorFlags, numberOfSendingZone(), qint64(v));
}
void CabinetManager::sendZoneCurrentDayPartToMirror(int v)
{
    queueMirrorProperty(PropZoneCurrentDayPart, numberOfSendingZone(), v);
}
// The bin is passed in here, as these two do not depend on a tray being the sender.
void CabinetManager::sendBinActualFanSpeed(int bin, int v) { queueMirrorProperty(PropBinActualFanSpeed, bin, v); }
void CabinetManager::sendBinTargetFanSpeed(int bin, int v) { queueMirrorProperty(PropBinTargetFanSpeed, bin, v); }

void CabinetManager::sendAmbientTempValue(int value)
{
    // The ambient temperature belongs to no bin or zone, so the value follows the property byte
    // directly. That is why queueMirrorProperty is bypassed; the signed type keeps temperatures
    // below zero intact.
    queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_OBJ_PROP, quint8(PropAmbientTemp), qint32(value)));
}

void CabinetManager::sendZoneState(int state)
{
    const int zone = numberOfSendingZone();
    if (zone >= 0)
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_ZONE_STATE, quint8(zone), quint8(state)));
}

void CabinetManager::sendZoneDayPartInfo(int dayPart)
{
    const int zone = numberOfSendingZone();
    // Only the primary announces this, and only with a mirror configured; the receiving side
    // likewise ignores the message when it is the primary itself.
    if (zone >= 0 && m_iAmMaster && m_hasMirrorDisplay)
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_ZONE_DAYPART_INFO, quint8(zone), quint8(dayPart)));
}

void CabinetManager::sendPanIdToRemoteDisplay(quint64 panId)
{
    const int bin = binOfSendingTray();
    // One bin byte and a 64-bit id, in the order processMirrorMpm reads them back.
    if (bin >= 0)
        queueCan(CanLinkRules::streamedPayload(quint8(bin), panId), CM::KRT_MULTI_TRAY_PANID);
}

// The times go out without bin numbers: the position in m_trayList is the only address. Both
// displays must therefore hold their trays in the same order, or a time lands on the wrong tray.
void CabinetManager::sendRemainingTimesToRemoteDisplay()
{
    QByteArray payload;
    for (TrayBarSc *t : qAsConst(m_trayList))
        payload += CanLinkRules::streamedPayload(qint32(t->get_remainingTime()));
    // With no trays there is nothing to tell, and no empty message is queued.
    if (!payload.isEmpty())
        queueCan(payload, CM::KRT_MULTI_BINS_REMAINING_TIME);
}

void CabinetManager::sendMirrorClick()
{
    const int bin = binOfSendingTray();
    if (bin >= 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_OBJ_ACTION, {ActionClick, bin}));
}

void CabinetManager::sendMirrorCancelHolding()
{
    const int bin = binOfSendingTray();
    if (bin >= 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_OBJ_ACTION, {ActionCancelHolding, bin}));
}

void CabinetManager::sendMirrorSelectSubProduct(int index)
{
    const int bin = binOfSendingTray();
    // The index is streamed as four bytes after the action and bin, matching the read at offset 3
    // in processObjectAction.
    if (bin >= 0)
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_OBJ_ACTION, quint8(ActionSelectSubProduct),
                                        quint8(bin), quint32(index)));
}

void CabinetManager::sendActionTrayLoadProduct(int productId, bool defaultProduct)
{
    const int bin = binOfSendingTray();
    if (bin >= 0)
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_OBJ_ACTION, quint8(ActionTrayLoadProduct),
                                        quint8(bin), quint32(productId), quint8(defaultProduct)));
}

void CabinetManager::sendCloseCancelPanel()
{
    const int bin = binOfSendingTray();
    if (bin >= 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_OBJ_ACTION, {ActionCloseCancelPanel, bin}));
}

void CabinetManager::sendDisableGroupSelection(int bin)
{
    // The caller names the bin, so this also works outside a tray's signal.
    queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_OBJ_ACTION, quint8(ActionDisableGroupSelection), quint8(bin)));
}

void CabinetManager::sendAmbientTempAlarm()
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_OBJ_ACTION, {ActionAmbientTempAlarm}));
}

void CabinetManager::refreshMirror()
{
    // The settings first: the other display takes this display's.
    if (m_hasMirrorDisplay || m_hasSecondaryDisplay)
        sendConfigSettingsData();
    // Only to a mirror that answered: each pan id is a message that waits for
    // its acknowledgement, and unanswered ones would hold the link for long.
    if (!m_hasMirrorDisplay || !m_slaveUiFound)
        return;
    for (TrayBarSc *t : qAsConst(m_trayList))
        t->refreshAll();
    // The zones too: their values go only on changes, and a mirror that
    // started later has seen none of them.
    for (ZoneManager *z : qAsConst(m_zoneList)) {
        // The zone number is taken here and passed on explicitly, since sender() is not the zone
        // during this loop and the zone slots above would send nothing.
        const int n = z->get_zoneNumber();
        // The zone state has a message of its own and is not among the object properties.
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_ZONE_STATE, quint8(n), quint8(z->get_zState())));
        queueMirrorProperty(PropTempError, n, z->get_tempError());
        queueMirrorProperty(PropTempStatus, n, z->get_tempStatus());
        queueMirrorProperty(PropDisabledFlag, n, z->get_disabledFlag());
        queueMirrorProperty(PropErrorFlags, n, z->get_errorFlags());
        // Only day parts 0 to 9 are sent, the same range the receiver accepts; a zone outside it
        // is left out of the refresh.
        if (z->get_currentDayPart() >= 0 && z->get_currentDayPart() <= 9)
            queueMirrorProperty(PropZoneCurrentDayPart, n, z->get_currentDayPart());
    }
}

// ---- receivers -----------------------------------------------------------------

bool CabinetManager::processMirrorSingle(const QByteArray &msg)
{
    // The handlers take a non-const pointer, so they get a copy; QByteArray shares its data, which
    // keeps this cheap. The message must hold at least its id byte. True means the message is
    // dealt with here, even when its content was ignored; false leaves it to the caller.
    QByteArray m(msg);
    switch (quint8(msg.at(0))) {
    case CM::KRTMSGSINGLE_OBJ_PROP:
        processObjectPropertySetting(&m);
        return true;
    case CM::KRTMSGSINGLE_OBJ_ACTION:
        if (msg.size() > 1 && quint8(msg.at(1)) > ActionAmbientTempAlarm)
            return false; // the over-temperature dialog's action: the screens' part
        processObjectAction(&m);
        return true;
    case CM::KRTMSGSINGLE_ZONE_STATE: {
        StreamReader r(msg, 1);
        const quint8 zone = r.read<quint8>();
        const quint8 state = r.read<quint8>();
        // On the primary the lookup is skipped and the message is consumed without effect, so a
        // received state cannot overwrite the primary's own.
        ZoneManager *z = m_iAmMaster ? nullptr : getZonePtr(zone);
        if (z && state <= 2)
            z->set_zState(state);
        return true;
    }
    // Info goes to the displays that are not the primary and the request to the primary. Both
    // carry a zone and a day part and end in the same code.
    case CM::KRTMSGSINGLE_ZONE_DAYPART_INFO:
        if (!m_iAmMaster)
            processZoneDayPartInfo(&m);
        return true;
    case CM::KRTMSGSINGLE_ZONE_DAYPART_REQUEST:
        if (m_iAmMaster)
            processZoneDayPartRequest(&m);
        return true;
    default:
        return false;
    }
}

void CabinetManager::processObjectPropertySetting(QByteArray *msg)
{
    // The shortest useful message has an id, a property and one more byte.
    if (!msg || msg->size() < 3)
        return;
    const int prop = quint8(msg->at(1));
    const bool mirror = !m_iAmMaster && m_uiRole == 3;
    qint64 value = 0;
    int number = -1;
    if (prop == PropAmbientTemp) {
        StreamReader r(*msg, 2);
        value = r.read<qint32>();
    } else if (rawProperty(prop)) {
        // Worked example: the bytes 30, 8, 5, 1 set PropUseBin of bin 5 to true. When the value
        // byte is missing, the value counts as 0.
        number = quint8(msg->at(2));
        value = msg->size() > 3 ? quint8(msg->at(3)) : 0;
    } else {
        StreamReader r(*msg, 2);
        number = r.read<quint8>();
        // Only the preset is signed here: -60 is sent as 4294967236 and read back as -60. For the
        // others a negative number stays huge, so their upper bounds below refuse it too.
        value = prop == PropHoldTimePreSet ? qint64(r.read<qint32>()) : qint64(r.read<quint32>());
    }
    // It returns nothing, so "return refuse(...)" logs the reason and leaves the function in one
    // statement.
    auto refuse = [&](const char *why) {
        qWarning().noquote() << QStringLiteral("object property %1 for %2 refused: %3").arg(prop).arg(number).arg(why);
    };

    // Who may set what: the primary only learns tray states, the board values
    // go to the displays that are not the primary, everything else to a mirror.
    if (prop < PropTrayState || prop > PropLowerTemp)
        return;
    if (prop == PropTrayState) {
        if (value > TrayBarSc::TRAY_STATE_HOLDINGOFF)
            return refuse("no such tray state");
        // The primary stores the state in the holding records, after checking the bin against
        // their layout, and leaves its tray objects alone. A mirror updates its tray and clears
        // the preset with it. Other displays drop the message.
        if (m_iAmMaster) {
            if (m_holdingRecords && m_holdingRecords->layout().validBin(number))
                m_holdingRecords->updateTrayStates(number, int(value));
        } else if (mirror) {
            if (TrayBarSc *t = getTrayPtr(number)) {
                t->set_trayStateFromMaster(int(value));
                t->set_holdTimePreSet(0);
            }
        }
        return;
    }
    // This relies on the three board properties being consecutive in the enum. They are handled
    // before the mirror check below because a display that is not a mirror takes them too.
    if (prop >= PropBinActualFanSpeed && prop <= PropAmbientTemp) {
        if (m_iAmMaster || !m_masterIoManager)
            return;
        if (prop == PropAmbientTemp) {
            // Read as signed, so this value needs a lower bound as well.
            if (value < -1000 || value > kMaxTemperature)
                return refuse("implausible temperature");
            m_masterIoManager->set_ambientTemperature(int(value));
            return;
        }
        // The bin number is used as a position in this list, hence the size check before at().
        const QList<QObject *> bins = m_masterIoManager->get_binInfoList();
        if (number >= bins.size())
            return;
        if (value > 100)
            return refuse("fan speed above 100");
        // The list holds plain QObjects, so the value is set through the property name; the
        // strings must match the property names of the bin objects.
        bins.at(number)->setProperty(prop == PropBinActualFanSpeed ? "actualFanSpeed" : "targetFanSpeed", int(value));
        return;
    }
    // From here on, only a mirror gets further. A primary or another display stops without a
    // warning, as such messages are not meant for it.
    if (!mirror)
        return;

    // Zones are settled first and return, so below this block the number is known to mean a bin.
    if (zoneProperty(prop)) {
        ZoneManager *z = getZonePtr(quint8(number));
        if (!z)
            return;
        switch (prop) {
        case PropTempError: z->set_tempError(value != 0); break;
        case PropDisabledFlag: z->set_disabledFlag(value != 0); break;
        case PropTempStatus:
            if (value > 0xFF)
                return refuse("no such temperature status");
            z->set_tempStatus(int(value));
            break;
        case PropErrorFlags:
            if (value > 0xFF)
                return refuse("unknown error flags");
            z->set_errorFlags(uint(value));
            break;
        case PropZoneCurrentDayPart:
            if (value > 9)
                return refuse("no such day part");
            z->set_currentDayPart(int(value));
            break;
        }
        return;
    }

    TrayBarSc *t = getTrayPtr(number);
    if (!t)
        return;
    switch (prop) {
    case PropHolding: t->set_holdingFromMaster(value != 0); break;
    case PropUseBin: t->set_useBin(value != 0); break;
    case PropProductId:
    case PropGroupId:
        // The wire carries 32 unsigned bits, and ids from 2147483648 up would turn negative in the
        // cast to int.
        if (value > std::numeric_limits<qint32>::max())
            return refuse("product id out of range");
        if (prop == PropProductId)
            t->set_productIdFromMaster(int(value));
        else
            t->set_groupID(int(value));
        break;
    case PropHoldTime:
    case PropRemainingTime:
        // One bound is enough because the value was read unsigned: -1 arrives as 4294967295 and
        // fails here.
        if (value > kMaxSeconds)
            return refuse("time out of range");
        if (prop == PropHoldTime)
            t->set_holdTime(int(value));
        else
            t->set_remainingTimeFromMaster(int(value));
        break;
    case PropHoldTimePreSet:
        // The signed preset may be negative, so both ends are checked.
        if (value < -kMaxSeconds || value > kMaxSeconds)
            return refuse("time out of range");
        t->set_holdTimePreSet(int(value));
        break;
    case PropHoldTemp:
    case PropActualTemp:
    case PropUpperTemp:
    case PropLowerTemp:
        if (value > kMaxTemperature)
            return refuse("temperature out of range");
        if (prop == PropHoldTemp)
            t->set_holdTemperature(int(value));
        else if (prop == PropActualTemp)
            t->set_actualTemperatureFromMaster(int(value));
        else if (prop == PropUpperTemp)
            t->set_upperTemperature(int(value));
        else
            t->set_lowerTemperature(int(value));
        break;
    case PropGroupIndex:
        // Accepts 0 to 19, the same limit as the sub-product index in processObjectAction.
        if (value >= 20)
            return refuse("group index out of range");
        t->set_groupIndexFromMaster(int(value));
        break;
    case PropTargetFanSpeed:
    case PropActualFanSpeed:
        if (value > 100)
            return refuse("fan speed above 100");
        if (prop == PropTargetFanSpeed)
            t->set_targetFanSpeed(int(value));
        else
            t->set_actualFanSpeed(int(value));
        break;
    }
}

void CabinetManager::processObjectAction(QByteArray *msg)
{
    if (!msg || msg->size() < 2)
        return;
    const int action = quint8(msg->at(1));
    // The alarm action has no bin byte, so a two-byte message is valid and the bin stays -1.
    const int bin = msg->size() > 2 ? quint8(msg->at(2)) : -1;
    // The mirror's touches act on the primary; the primary's actions on the others.
    const bool toPrimary = action >= ActionClick && action <= ActionSelectSubProduct;
    // Direction filter: a click (1) gives toPrimary true and passes only on the primary, while a
    // product load (4) gives false and passes only elsewhere. An action that comes back to the
    // wrong side is dropped here.
    if (action < ActionClick || action > ActionAmbientTempAlarm || toPrimary != m_iAmMaster)
        return;
    // Handled before the tray lookup because it concerns the whole cabinet and not one bin.
    if (action == ActionAmbientTempAlarm) {
        if (m_masterIoManager)
            emit m_masterIoManager->ambientTemperatureAlarm();
        return;
    }
    TrayBarSc *t = getTrayPtr(bin);
    switch (action) {
    // The touch is replayed by emitting the tray's own signal, so the reaction lies with whatever
    // is connected to it.
    case ActionClick:
        if (t)
            emit t->userClicked();
        break;
    case ActionCancelHolding:
        if (t)
            emit t->cancelHolding();
        break;
    case ActionSelectSubProduct: {
        // Offset 3 skips the message id, the action and the bin.
        StreamReader r(*msg, 3);
        const quint32 member = r.read<quint32>();
        if (!t || member >= 20)
            break;
        t->loadSubProduct(int(member));
        // The activity update follows the load, so that it runs with the new product in place.
        t->holdingActivityUpdate(TrayBarSc::HOLD_ACTIVITY_PRODUCT_CHANGED);
        break;
    }
    case ActionTrayLoadProduct: {
        StreamReader r(*msg, 3);
        const quint32 productId = r.read<quint32>();
        const quint8 defaultByte = r.read<quint8>();
        // The id must fit a positive int, and the flag byte must be exactly 0 or 1; anything else
        // refuses the whole load.
        if (productId > quint32(std::numeric_limits<qint32>::max()) || defaultByte > 1) {
            qWarning() << "product load for bin" << bin << "refused: product" << productId << "default" << defaultByte;
            break;
        }
        if (t) {
            bool defaultProduct = defaultByte != 0;
            // The menu row is looked up in the zone's holding menu here, since the message carries
            // just the product id. A tray without a zone uses row 0.
            const int row = t->zone() ? t->zone()->holdingMenu().rowOf(int(productId)) : 0;
            t->loadProductFromMenuManager(defaultProduct, int(productId), row);
            t->holdingActivityUpdate(TrayBarSc::HOLD_ACTIVITY_PRODUCT_CHANGED);
        } else if (m_holdingRecords && m_holdingRecords->layout().validBin(bin)) {
            // Without a tray object for this bin, the product is written to the holding records
            // instead, if their layout knows the bin, and then synchronised.
            m_holdingRecords->updateTiListProdId(bin, int(productId));
            syncHoldingMirror();
        }
        break;
    }
    case ActionCloseCancelPanel:
        if (t)
            emit t->closeCancelPanel();
        break;
    case ActionDisableGroupSelection:
        if (t)
            emit t->disableGroupSelectionSignal();
        break;
    }
}

void CabinetManager::processZoneDayPartInfo(QByteArray *msg)
{
    if (!msg)
        return;
    StreamReader r(*msg, 1);
    const quint8 index = r.read<quint8>();
    const quint8 dayPart = r.read<quint8>();
    // The zone byte serves as a position in m_zoneList, so zone numbers have to match list
    // positions. Day parts above 9 are ignored silently.
    if (index < m_zoneList.size() && dayPart <= 9)
        m_zoneList.at(index)->set_nextDayPart(dayPart);
}

// The request has the same layout as the info, so the primary simply takes the zone's next day
// part from it.
void CabinetManager::processZoneDayPartRequest(QByteArray *msg) { processZoneDayPartInfo(msg); }

// As with the single messages, true means consumed, including when the content was refused.
bool CabinetManager::processMirrorMpm(int id, const QByteArray &data)
{
    switch (id) {
    case CM::KRT_MULTI_OBJ_PROPERTY:
        // Setting any property of any object by name is not offered to the bus.
        qWarning() << "CAN multi 20 (object property by name) dropped: no display sends it";
        return true;
    case CM::KRT_MULTI_TRAY_PANID: {
        StreamReader r(data);
        const quint8 bin = r.read<quint8>();
        const quint64 pan = r.read<quint64>();
        // A message that is too short must not set an id built from partial data.
        if (!r.ok()) {
            qWarning() << "pan id message refused: size" << data.size();
            return true;
        }
        if (TrayBarSc *t = m_iAmMaster ? nullptr : getTrayPtr(bin))
            t->set_panId(pan);
        return true;
    }
    case CM::KRT_MULTI_BINS_REMAINING_TIME: {
        if (m_iAmMaster)
            return true;
        StreamReader r(data);
        // Stops at the shorter of the two: twelve bytes hold three times and set trays 0 to 2,
        // leaving later trays as they were. Times beyond the tray list are not read.
        for (int i = 0; i < m_trayList.size() && !r.atEnd(); ++i) {
            const qint32 secs = r.read<qint32>();
            // An incomplete number at the end is discarded, and the trays already set keep their
            // new times.
            if (!r.ok())
                break;
            // The times are signed here, so a negative remaining time down to minus one week is
            // accepted. A refused value costs just its own tray: the reader has already moved past
            // it, so the next value still meets the right tray.
            if (secs < -kMaxSeconds || secs > kMaxSeconds) {
                qWarning() << "remaining time of tray" << i << "refused:" << secs;
                continue;
            }
            m_trayList.at(i)->set_remainingTimeFromMaster(secs);
        }
        return true;
    }
    default:
        return false;
    }
}
