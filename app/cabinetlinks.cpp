// The application object on the display link: the dispatch of what the other
// display sends (checked against who may send it), roll call and link status,
// and the holding, settings and menu-file messages; the holding messages of
// the other display go on to the holding coordination (cabinetholding.cpp),
// the screens' ones to the shell (cabinetshell.cpp).
#include "cabinetmanager.h"

#include "canbusmanager.h"
#include "canlinkrules.h"
#include "cansendrequest.h"
#include "configurationmanager.h"
#include "daypartmanager.h"
#include "eoltesting.h"
#include "krtnetwork.h"
#include "nfcmanager.h"
#include "krtclock.h"
#include "krterrorcontrollert.h"
#include "krtpaths.h"
#include "krtrefusallog.h"
#include "krtsafefile.h"
#include "masteriomanager.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "qmodbusmaster.h"
#include "soundmanager.h"
#include "translator.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <memory>
#include <QQmlApplicationEngine>
#include "krtserialport.h"

// Passes each incoming message of the display link through a sender check and then along a fixed
// chain of handlers until one reports it as handled. The link handlers check the range of many
// values, then set properties on the managers, emit signals or answer through queueCan. The send
// methods write their fields in the order the handlers read them, so both ends have to change
// together. The primary flag and m_uiRole decide who sends, who acts and who stays silent. Lost
// boards and links end up as error flags on the zones.
QQmlApplicationEngine *CabinetManager::engine() const { return m_engine.data(); }

void CabinetManager::serialPortSlaveUiReadReceivedData()
{
    // A listening display only keeps the line drained.
    if (m_slaveUiPort)
        m_slaveUiPort->readAll();
}

// ---- dispatch of what the other display (or the updater) sends ---------------

namespace {
using CM = CanbusManager;
using CanLinkRules::StreamReader;

// Whole seconds as text; the division drops the milliseconds, so 12999 ms gives "12".
QString nowSecsText() { return QString::number(KrtClock::instance()->wallMs() / 1000); }

// Calls a slot by name when the object has it; the managers grow their
// interfaces piece by piece, and a missing one is only logged.
// A holding record of the other display, field by field.
bool plausibleRecord(const trayInfo &ti, int trays)
{
    const qint32 remaining = ti.remainingTime; // a copy: the record is packed
    // The bin must exist on this cabinet, and the remaining time may lie up to seven days (604800
    // seconds) on either side of zero, so an overdue record still passes.
    return ti.binNumber < trays && ti.holdActivity <= 6 && ti.dayPart <= 9 && ti.isGroup <= 1
           && ti.groupIndex < 20 && remaining >= -7 * 86400 && remaining <= 7 * 86400;
}
} // namespace

// Gathers the roles that the refusal rules compare with the sender. It is built anew for each
// check, so a role changed at run time counts from the next message on.
CanLinkRules::Receiver CabinetManager::linkReceiver() const
{
    CanLinkRules::Receiver r;
    r.iAmMaster = m_iAmMaster;
    r.uiRole = m_uiRole;
    r.hasSecondaryDisplay = m_hasSecondaryDisplay;
    r.hasMirrorDisplay = m_hasMirrorDisplay;
    return r;
}

int CabinetManager::linkNode() const { return m_iAmMaster ? 1 : 2; }

// Gives for example "CAN multi 12 of node 2". The sender is read at the moment of the call, so the
// text must be made while the message is being handled.
QString CabinetManager::linkSourceText(bool multi, int id) const
{
    const int sender = m_canbusManager ? m_canbusManager->get_receivedFrameSenderId() : -1;
    return QStringLiteral("CAN %1 %2 of node %3").arg(multi ? "multi" : "single").arg(id).arg(sender);
}

// Decides whether a message may be acted on at all. Three outcomes: ids listed as unhandled are
// dropped silently, refused ones are dropped with a warning that carries the reason, and the rest
// go on to the handlers.
bool CabinetManager::linkAccepts(bool multi, int id)
{
    if (multi ? CanLinkRules::multiUnhandled(id) : CanLinkRules::singleUnhandled(id))
        return false; // dropped without a word
    // -1: no frame has come off the bus yet, so this is a call from inside
    // the program; every frame the transport hands over names its sender.
    const int sender = m_canbusManager ? m_canbusManager->get_receivedFrameSenderId() : -1;
    if (sender < 0)
        return true;
    // The rules return the reason for refusal as text; an empty text means the message is
    // accepted.
    const QString why = multi ? CanLinkRules::multiRefusal(id, sender, linkReceiver())
                              : CanLinkRules::singleRefusal(id, sender, linkReceiver());
    if (why.isEmpty())
        return true;
    qWarning().noquote() << QStringLiteral("CAN %1 %2 dropped: %3").arg(multi ? "multi" : "single").arg(id).arg(why);
    return false;
}

// Takes ownership of the buffer, which must come from new and must not be used by the caller
// afterwards. The first byte is the message id, the rest its fields.
void CabinetManager::processSinglePacket(QByteArray *msg)
{
    if (!msg)
        return;
    // Frees the buffer on every return below, including those for empty and refused messages.
    const std::unique_ptr<QByteArray> owned(msg);
    if (msg->isEmpty())
        return;
    const int id = quint8(msg->at(0));
    if (!linkAccepts(false, id))
        return;
    // A setting a message brings is refused in the settings' own words, naming the message.
    const ConfigurationManager::Source from(m_configManager, linkSourceText(false, id));
    // The order matters: the first handler that returns true ends the chain, so an id handled in
    // two places reaches only the earlier one unless that one passes it on itself.
    if (processMirrorSingle(*msg))
        return;
    if (processLinkSingle(*msg))
        return;
    if (!processHoldingSingle(*msg))
        processShellSingle(*msg);
}

// The counterpart for long messages, with the same ownership of the buffer. Here the id comes
// separately, so the data starts with the first field and not with the id.
void CabinetManager::processMpm(int id, QByteArray *data)
{
    if (!data)
        return;
    const std::unique_ptr<QByteArray> owned(data);
    if (data->isEmpty()) {
        qDebug() << "this shouldn't happen! " << id;
        return;
    }
    if (!linkAccepts(true, id))
        return;
    const ConfigurationManager::Source from(m_configManager, linkSourceText(true, id));
    // Mirror and file-transfer messages are taken out first; what processLinkMpm does not claim
    // goes to the holding coordination.
    if (processMirrorMpm(id, *data) || processFileLinkMpm(id, *data))
        return;
    if (!processLinkMpm(id, *data))
        processHoldingMpm(id, *data);
}

// Returns true when the id belongs here, even if the values were refused or the manager concerned
// is absent. False means only that the id is not known here, and the message then goes on to the
// holding and shell handlers.
bool CabinetManager::processLinkSingle(const QByteArray &m)
{
    const int id = quint8(m.at(0));
    // Reads byte i as 0 to 255, and as 0 when the message is too short. Handlers therefore cannot
    // tell a missing field from a zero one, and where zero is no valid value the range check
    // catches both.
    auto b = [&m](int i) { return i < m.size() ? int(quint8(m.at(i))) : 0; };
    switch (id) {
    case CM::KRTMSGSINGLE_FILE_RECORD_SUCCESS:
        // The transport's sender goes on with its next record, but only on
        // the word of the display its messages go to.
        if (m_canbusManager) {
            const int from = m_canbusManager->get_receivedFrameSenderId();
            // The primary waits for the other display, the other display for the primary. A sender
            // of -1 is a call from inside the program and passes too.
            const int partner = m_iAmMaster ? int(CanLinkRules::OtherNode) : int(CanLinkRules::PrimaryNode);
            if (from >= 0 && from != partner)
                KrtRefusalLog::warn("can-record-ack", QStringLiteral("record acknowledgement of node %1 ignored: "
                                                                     "records go to node %2").arg(from).arg(partner));
            else
                emit m_canbusManager->canFileRecordSuccess();
        }
        return true;
    case CM::KRTMSGSINGLE_ROLLCALL_REQUEST:
        // The updater (node 3) is answered by either display once it runs, and
        // is not the primary display this one may be waiting for.
        if (m_canbusManager && m_canbusManager->get_receivedFrameSenderId() == CanLinkRules::UpdaterNode)
            queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_SLAVE_REPORTING,
                                       {m_orientationId, int(KrtBoard::BoardCode[0]), int(KrtBoard::BoardCode[1])}));
        else if (m_slaveReadyForMaster)
            processRollCallRequest();
        return true;
    case CM::KRTMSGSINGLE_SLAVE_REPORTING:
        processSlaveReporting(b(1));
        return true;
    case CM::KRTMSGSINGLE_REQUEST_RESYNC:
        emit resyncSignal();
        return true;
    case CM::KRTMSGSINGLE_CV_UPDATE_PROCESS:
        // Called by hand because returning true below ends the chain before the holding handler
        // would get its turn.
        processHoldingSingle(m); // lets this display's holding records go to the primary
        // The signals are wrapped in a function so that afterReceivedFiles decides when they go
        // out; the menu files must be in place before anything reloads them. Product and day-part
        // updates below emit only the reload, without configSettingsUpdated.
        afterReceivedFiles([this]() {
            emit cvUpdateReloadFiles();
            emit configSettingsUpdated();
        });
        return true;
    case CM::KRTMSGSINGLE_CV_UPDATE_PRODUCTS:
    case CM::KRTMSGSINGLE_CV_UPDATE_DAYPARTS:
        afterReceivedFiles([this]() { emit cvUpdateReloadFiles(); });
        return true;
    case CM::KRTMSGSINGLE_NAME_TO_USE:
        // A length of zero, or a message without the byte, leaves the setting as it is.
        if (m_configManager && b(1) > 0)
            m_configManager->set_prodNameLength(b(1));
        return true;
    case CM::KRTMSGSINGLE_EXIT_PREHEAT_REQUEST:
        if (m_masterIoManager && m_iAmMaster)
            m_masterIoManager->requestExitPreheat();
        return true;
    case CM::KRTMSGSINGLE_ALARM_REQUEST:
        // Alarms are numbered 1 to 3 and the play byte is 0 or 1. A message without an alarm byte
        // reads as alarm 0 and is refused here.
        if (b(1) < 1 || b(1) > 3 || b(2) > 1) {
            qWarning() << "alarm request refused: alarm" << b(1) << "play" << b(2);
            return true;
        }
        if (m_soundManager)
            m_soundManager->processAlarmReq(b(1), b(2) != 0);
        return true;
    case CM::KRTMSGSINGLE_BIN_REMAIN_TIME: {
        StreamReader r(m, 1);
        const quint8 bin = r.read<quint8>();
        const quint32 secs = r.read<quint32>();
        // Seven days are 604800 seconds. The value is compared unsigned, so a negative time sent
        // as 32 bits, such as -1 arriving as 4294967295, is refused instead of being set.
        if (secs > 7 * 86400u) {
            qWarning() << "remaining time for bin" << bin << "refused:" << secs;
            return true;
        }
        if (TrayBarSc *t = getTrayPtr(bin))
            t->set_remainingTime(int(secs));
        return true;
    }
    case CM::KRTMSGSINGLE_BIN_USE:
        if (TrayBarSc *t = getTrayPtr(b(1)))
            t->set_useBin(b(2) != 0);
        return true;
    case CM::KRTMSGSINGLE_FW_INFO_REQUEST:
        if (m_configManager)
            m_configManager->sendFwInfoViaCanbus();
        return true;
    case CM::KRTMSGSINGLE_ACTIVELY_HOLDING_DATA:
        set_activelyHolding(b(1) != 0);
        return true;
    case CM::KRTMSGSINGLE_MB_LINK_BROKEN:
        if (m_modbusMaster)
            m_modbusMaster->set_brokenLink(b(1) != 0);
        return true;
    case CM::KRTMSGSINGLE_ZONE_GEN_STATUS: {
        const int zone = b(2);
        // Only reason 2, the one processIobStatusChange sends, is acted on, and only for zones
        // this display handles. With a start of 2 and a count of 2 these are zones 2 and 3; zone 4
        // is ignored.
        if (b(3) != 2 || zone < m_zones2handleStart || zone >= m_zones2handleStart + m_zones2handle)
            return true;
        setZoneFlag(zone, ZoneManager::ZE_IO_COMM_LOSS, b(1) != 0);
        return true;
    }
    case CM::KRTMSGSINGLE_NFC_UPDATE_EXP:
        processUserRequestsManualTimerStart(m);
        return true;
    case CM::KRTMSGSINGLE_NFC_SHOW_READER_ERROR:
        processSendShowReaderError(m);
        return true;
    case CM::KRTMSGSINGLE_NFC_SHOW_PRODUCT_MISMATCH:
        processShowProductMismatch(m);
        return true;
    case CM::KRTMSGSINGLE_BIN_TARGET_TEMP: {
        StreamReader r(m, 1);
        const quint8 bin = r.read<quint8>();
        const quint32 value = r.read<quint32>();
        // The field is 32 bits wide but the limit is 65535, the most that the 16-bit entries of
        // the message for all bins can carry.
        if (bin >= m_tiList.size() || value > 0xFFFF) {
            qWarning() << "bin target temperature refused: bin" << bin << "value" << value;
            return true;
        }
        if (m_masterIoManager)
            m_masterIoManager->setBinTargetTemp(bin, int(value));
        return true;
    }
    case CM::KRTMSGSINGLE_DAYPART_INFO:
        // Day parts run from 0 to 9 throughout the link messages; a larger number is dropped
        // without a log line.
        if (b(1) < 10 && m_dayPartManager)
            m_dayPartManager->set_nextDayPart(b(1));
        return true;
    case CM::KRTMSGSINGLE_RESTATE_TRAYS_HOLD_TEMP:
        for (TrayBarSc *t : qAsConst(m_trayList))
            t->holdTempEmit();
        return true;
    case CM::KRTMSGSINGLE_NTP_CHANGED:
        if (m_configManager && b(1) <= 1)
            m_configManager->set_ntpOn(b(1) != 0);
        return true;
    case CM::KRTMSGSINGLE_INDICATE_NFC_TAG:
    case CM::KRTMSGSINGLE_CANCEL_NFC_TAG_INDICATOR:
        if (b(1) < int(m_tiList.size()))
            indicateNfcTagDetected(quint8(b(1)), id == CM::KRTMSGSINGLE_INDICATE_NFC_TAG);
        return true;
    case CM::KRTMSGSINGLE_ZONE_EXIT_PREHEAT_INFO: {
        StreamReader r(m, 1);
        const quint8 bin = r.read<quint8>();
        const quint32 heat = r.read<quint32>();
        // The upper limit keeps the conversion to int below from turning a large heat time into a
        // negative one.
        if (bin < m_tiList.size() && heat <= 0x7FFFFFFF)
            emit zonePreheatExited(nowSecsText(), bin, int(heat));
        return true;
    }
    case CM::KRTMSGSINGLE_ZONE_DAYPART_CHANGED:
        if (b(1) < kMaxZones && b(2) < 10 && b(3) < 10)
            emit zoneDaypartChanged(nowSecsText(), b(1), b(3), b(2));
        return true;
    case CM::KRTMSGSINGLE_ZONE_ENTER_PREHEAT_INFO:
        if (b(1) < int(m_tiList.size()))
            emit zonePreheatEntered(nowSecsText(), b(1));
        return true;
    case CM::KRTMSGSINGLE_SYS_INFO_TEST_START:
        emit systemInfoTestStart();
        return true;
    case CM::KRTMSGSINGLE_ERROR_INFO:
    case CM::KRTMSGSINGLE_ERROR_CLEAR_INFO:
        qInfo().noquote() << QStringLiteral("error %1.%2.%3.%4 %5 by the other display")
                                 .arg(b(1)).arg(b(2)).arg(b(3)).arg(b(4))
                                 .arg(id == CM::KRTMSGSINGLE_ERROR_INFO ? "raised" : "cleared");
        if (m_errorController) {
            if (id == CM::KRTMSGSINGLE_ERROR_INFO)
                m_errorController->errorCodesDataProcess(b(1), b(2), b(3), b(4));
            else
                m_errorController->errorCodesClearDataProcess(b(1), b(2), b(3), b(4));
        }
        return true;
    case CM::KRTMSGSINGLE_DELETE_ERROR_INFO:
        if (m_errorController) {
            // The method is looked up by its signature first, because invoking an unknown name
            // would only fail with a warning. The direct connection makes it finish before the
            // list is cleared below.
            if (m_errorController->metaObject()->indexOfMethod("deleteAllErrorLogs()") >= 0)
                QMetaObject::invokeMethod(m_errorController, "deleteAllErrorLogs", Qt::DirectConnection);
            m_errorController->clearErrorLogList();
        }
        return true;
    case CM::KRTMSGSINGLE_ZONE_ECO_MODE_STATUS:
    case CM::KRTMSGSINGLE_ZONE_OFF_MODE_STATUS:
    case CM::KRTMSGSINGLE_SUGGEST_ECO_MODE_START: {
        StreamReader r(m, 1);
        const quint8 index = r.read<quint8>();
        const quint8 on = r.read<quint8>();
        if (index >= m_zoneList.size() || on > 1)
            return true;
        // The index is a position in the zone list, not a zone number as in setZoneFlag.
        ZoneManager *z = m_zoneList.at(index);
        if (id == CM::KRTMSGSINGLE_ZONE_ECO_MODE_STATUS)
            z->set_ecoModeEnabled(on);
        else if (id == CM::KRTMSGSINGLE_ZONE_OFF_MODE_STATUS)
            z->set_heatOffEnabled(on);
        else
            z->set_suggestEcoModeEnable(on);
        return true;
    }
    case CM::KRTMSGSINGLE_CV_LANG_SETTINGS_DATA: {
        StreamReader r(m, 1);
        const quint8 language = r.read<quint8>();
        const quint32 used = r.read<quint32>();
        if (!m_translator || !m_configManager)
            return true;
        // The number must map to a known language id before anything is changed; an empty id text
        // means it does not.
        if (m_translator->getLanguageIdString(language).isEmpty()) {
            qWarning() << "language message refused: language" << language;
            return true;
        }
        m_translator->setLanguage(language);
        // The language is switched first, since the id text stored in the configuration is read
        // back from the translator.
        m_configManager->set_languageId(m_translator->get_languageIdString());
        m_configManager->set_usedLanguages(used);
        m_configManager->saveConfigFile();
        return true;
    }
    case CM::KRTMSGSINGLE_ZONE_ECO_MODE_CONFIG: {
        StreamReader r(m, 1);
        const quint8 mode = r.read<quint8>();
        const quint16 timeout = r.read<quint16>();
        const quint8 shelfMode = r.read<quint8>();
        const quint16 shelfTemp = r.read<quint16>();
        if (!m_configManager)
            return true;
        // All fields are checked before the first one is set, so a refused message changes
        // nothing. The timeout has no limit beyond its 16 bits.
        if (mode > 1 || shelfMode > 1 || shelfTemp > 400) {
            qWarning() << "eco-mode settings refused: mode" << mode << "shelf mode" << shelfMode << "temperature"
                       << shelfTemp;
            return true;
        }
        m_configManager->set_ecoActivateMode(mode);
        m_configManager->set_ecoActivateTimeout(timeout);
        m_configManager->set_ecoShelfHeatMode(shelfMode);
        m_configManager->set_ecoShelfHeatTemp(shelfTemp);
        m_configManager->saveConfigFile();
        emit ecoModeSettingsUpdate();
        return true;
    }
    default:
        return false;
    }
}

// Follows the same rule as processLinkSingle: true ends the chain, also after a refusal, and false
// hands the message to processHoldingMpm. The tray records use this on purpose, being only checked
// here.
bool CabinetManager::processLinkMpm(int id, const QByteArray &data)
{
    switch (id) {
    case CM::KRT_MULTI_ZONEMONITORINFO: {
        // The message holds a 16-bit operating mode and twenty 16-bit bin values: 2 + 20 * 2 = 42
        // bytes. Longer messages are accepted and the surplus is not read.
        if (data.size() < 42) {
            qWarning() << "zone-monitor message refused: size" << data.size();
            return true;
        }
        StreamReader r(data);
        const quint16 mode = r.read<quint16>();
        if (mode > 7) {
            qWarning() << "zone-monitor message refused: operating mode" << mode;
            return true;
        }
        if (m_masterIoManager)
            m_masterIoManager->set_operatingMode(mode);
        for (int bin = 0; bin < 20; ++bin) {
            const quint16 t = r.read<quint16>(); // unsigned: 40000 stays 40000
            if (m_masterIoManager)
                m_masterIoManager->setBinInfoListItem(bin, int(t));
        }
        // Runs once after the whole list is filled, so the zones are not worked out from a mix of
        // old and new bins.
        if (m_masterIoManager)
            m_masterIoManager->updateZonesFromBinInfoList();
        return true;
    }
    case CM::KRT_MULTI_DAYPART_INFO: {
        const int dayPart = quint8(data.at(0));
        if (dayPart > 9) {
            qWarning() << "day-part message refused: day part" << dayPart;
            return true;
        }
        if (m_dayPartManager)
            m_dayPartManager->set_nextDayPart(dayPart);
        return true;
    }
    case CM::KRT_MULTI_TRAY_INFO:
    case CM::KRT_MULTI_RESTORE_TRAY_INFO: {
        trayInfo ti;
        // Only a record of the exact size that also unpacks is judged here. Data of another size
        // falls through to the holding handler unjudged, so that handler cannot take the size for
        // granted.
        if (data.size() == trayInfo::ByteSize && trayInfo::fromBytes(data, &ti)
            && !plausibleRecord(ti, int(m_tiList.size()))) {
            qWarning().noquote() << QStringLiteral("holding record for bin %1 refused: activity %2 day part %3 group %4/%5 "
                                                   "remaining %6")
                                        .arg(ti.binNumber).arg(ti.holdActivity).arg(ti.dayPart).arg(ti.isGroup)
                                        .arg(ti.groupIndex).arg(qint32(ti.remainingTime));
            return true;
        }
        return false; // the holding coordination stores it
    }
    case CM::KRT_MULTI_FW_INFO: {
        ConfigurationManager *c = m_configManager;
        if (!c)
            return true;
        // The versions are told apart by position alone: five for the I/O boards, two for the
        // readers, then the two IoT ones. The sender must keep this order, and a new field can
        // only be added at the end.
        const QStringList f = CanLinkRules::splitText(data.left(1024));
        // Missing fields leave their settings as they are.
        auto field = [&f](int i) { return f.at(i).left(64); };
        const int n = int(f.size());
        if (n > 0) c->set_ioBoardFirmwareVersion0(field(0));
        if (n > 1) c->set_ioBoardFirmwareVersion1(field(1));
        if (n > 2) c->set_ioBoardFirmwareVersion2(field(2));
        if (n > 3) c->set_ioBoardFirmwareVersion3(field(3));
        if (n > 4) c->set_ioBoardFirmwareVersion4(field(4));
        if (n > 5) c->set_readerFirmwareVersion1(field(5));
        if (n > 6) c->set_readerFirmwareVersion2(field(6));
        if (n > 7) c->set_iotSoftwareVersion(field(7));
        if (n > 8) c->set_iotSdkVersion(field(8));
        return true;
    }
    case CM::KRT_MULTI_BINS_TARGET_TEMPS: {
        const int n = quint8(data.at(0));
        // One count byte is followed by two bytes for each bin, so 3 bins need exactly 7 bytes and
        // 20 bins need 41. A wrong size refuses the whole message before any bin is set.
        if (n > 20 || data.size() != 1 + 2 * n) {
            qWarning() << "bin target temperatures refused: count" << n << "size" << data.size();
            return true;
        }
        StreamReader r(data, 1);
        for (int i = 0; i < n; ++i) {
            const int t = r.read<quint16>();
            if (m_masterIoManager)
                m_masterIoManager->setBinTargetTemp(i, t);
        }
        return true;
    }
    case CM::KRT_MULTI_SERIAL_MODEL_INFO: {
        const QStringList f = CanLinkRules::splitText(data.left(256));
        // Serial and model number are taken only together; with one of them missing, neither is
        // changed.
        if (m_configManager && f.size() > 1) {
            m_configManager->set_serialNumber(f.at(0).left(64));
            m_configManager->set_modelNumber(f.at(1).left(64));
        }
        return true;
    }
    case CM::KRT_MULTI_UI_FW_INFO:
        if (m_configManager)
            m_configManager->set_theOtherUiFwVersion(QString::fromUtf8(data.left(64)));
        return true;
    case CM::KRT_MULTI_STORE_NUMBER_INFO:
        if (m_configManager)
            m_configManager->set_storeNumber(QString::fromUtf8(data.left(64)));
        return true;
    case CM::KRT_MULTI_NETWORK_CONFIG:
        applyNetworkConfiguration(data);
        return true;
    case CM::KRT_MULTI_HOLD_EXP_EVT: {
        StreamReader r(data);
        const quint8 bin = r.read<quint8>();
        const quint64 uid = r.read<quint64>();
        // A truncated message fails the reader's check, so a half-read uid is never passed on.
        if (!r.ok() || bin >= m_tiList.size()) {
            qWarning() << "hold-expired event refused";
            return true;
        }
        // Only the primary puts the event on D-Bus; any other display accepts the message and does
        // nothing with it.
        if (m_iAmMaster)
            sendHoldExpiredEventToDbus(bin, uid);
        return true;
    }
    default:
        return false;
    }
}

// Reads thirteen fields in exactly the order in which sendNetworkConfiguration writes them. The
// stream carries no field names, so a field added or moved at one end alone would shift all that
// follow it.
void CabinetManager::applyNetworkConfiguration(const QByteArray &data)
{
    // The values (a passphrase among them) are never written to the log.
    StreamReader r(data);
    const qint32 mode = r.read<qint32>();
    const bool eth = r.read<bool>();
    const bool staticIp = r.read<bool>();
    const QString ip = r.readString(), mask = r.readString(), gateway = r.readString();
    const bool wifi = r.read<bool>();
    const QString ssid = r.readString(), pass = r.readString();
    const bool wifiStatic = r.read<bool>();
    const QString wifiIp = r.readString(), wifiMask = r.readString(), wifiGateway = r.readString();
    // Tested once after all reads and before the first setter, so a short or implausible message
    // cannot leave half of the old network settings mixed with new ones. 32 and 63 are the usual
    // longest lengths of a Wi-Fi name and a WPA passphrase.
    if (!r.ok() || mode < 0 || mode > 1 || ssid.size() > 32 || pass.size() > 63) {
        qWarning() << "network settings from the other display refused";
        return;
    }
    ConfigurationManager *c = m_configManager;
    if (!c)
        return;
    c->set_networkMode(mode);
    c->set_ethEnabled(eth);
    c->set_staticIPEnabled(staticIp);
    c->set_ipAddress(ip);
    c->set_netmask(mask);
    c->set_gateway(gateway);
    c->set_wifiEnabled(wifi);
    c->set_wifiSSID(ssid);
    c->set_wifiPassword(pass);
    c->set_wifiStaticIp(wifiStatic);
    c->set_wifiIpAddr(wifiIp);
    c->set_wifiNetmask(wifiMask);
    c->set_wifiGateway(wifiGateway);
}

// Goes by the zone number, not by the position in the list, and only touches the given flag. A
// number that no zone here carries changes nothing.
void CabinetManager::setZoneFlag(int zoneNumber, uint flag, bool on)
{
    for (ZoneManager *z : qAsConst(m_zoneList)) {
        if (z->get_zoneNumber() != zoneNumber)
            continue;
        if (on)
            z->setErrorFlags(flag);
        else
            z->clearErrorFlags(flag);
    }
}

// ---- roll call, resynchronisation, link status -------------------------------

void CabinetManager::sendRequestRollCallMsg()
{
    // A display with role 0 does not send this, nor the resync request below.
    if (m_uiRole != 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ROLLCALL_REQUEST));
}

// Announces the primary inside the program, then answers with the orientation and the first two
// characters of the board code.
void CabinetManager::processRollCallRequest()
{
    emit masterUiWasFound();
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_SLAVE_REPORTING,
                               {m_orientationId, int(KrtBoard::BoardCode[0]), int(KrtBoard::BoardCode[1])}));
}

void CabinetManager::processSlaveReporting(int)
{
    // The property is set before the signal goes out, so slots connected directly to the signal
    // already see the display as found.
    set_slaveUiFound(true);
    emit slaveUiWasFound();
}

void CabinetManager::sendResyncRequest()
{
    if (m_uiRole != 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_REQUEST_RESYNC));
}

void CabinetManager::sendModbusBrokenLinkProperty(bool broken)
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_MB_LINK_BROKEN, {broken}));
}

void CabinetManager::sendActivelyHoldingProperty(bool holding)
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ACTIVELY_HOLDING_DATA, {holding}));
}

void CabinetManager::sendNtpOn(bool on)
{
    // The -1 stands where sendNetworkConfiguration gives a multi-message id, which marks this as a
    // single message; the node argument is needed to address the updater.
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_NTP_CHANGED, {on}), -1, CanLinkRules::UpdaterNode);
    emit dateTimeUpdated();
}

// The byte order lost, zone, reason is the one the zone status case in processLinkSingle reads.
void CabinetManager::sendZoneDisabledInfo(bool lost, uchar zone, uchar reason)
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ZONE_GEN_STATUS, {lost, zone, reason}));
}

// Turns the state of one I/O board into the communication-loss flag of the zones it serves, either
// directly or through the other display. Value 2 means lost; any other value clears the flag.
void CabinetManager::processIobStatusChange(int board, int value)
{
    const bool lost = value == 2;
    // Boards count from 1 and the map from 0, so board 1 is entry 0. Board 0 and boards beyond the
    // map are ignored.
    if (board < 1 || board > ioBoardToZoneMap.size())
        return;
    const ioBoardToZone_struct &e = ioBoardToZoneMap.at(board - 1);
    // A board whose two entries name the same zone yields a single item, so that zone is not
    // flagged or reported twice.
    const QList<int> zones = e.firstZone == e.secondZone ? QList<int>{e.firstZone}
                                                         : QList<int>{e.firstZone, e.secondZone};
    for (int zone : zones) {
        // The end of this display's range decides. With a start of 0 and a count of 2, a board for
        // zones 1 and 2 flags zone 1 here and sends zone 2 over the link with reason 2.
        if (zone < m_zones2handleStart + m_zones2handle)
            setZoneFlag(zone, ZoneManager::ZE_IO_COMM_LOSS, lost);
        else
            sendZoneDisabledInfo(lost, uchar(zone), 2);
    }
}

// Marks all zones in the list at once, with a flag of its own. The loss of a single board uses
// ZE_IO_COMM_LOSS instead, so clearing one condition does not hide the other.
void CabinetManager::notifyZonesOfBrokenLinkStatus(bool broken)
{
    for (ZoneManager *z : qAsConst(m_zoneList)) {
        if (broken)
            z->setErrorFlags(ZoneManager::ZE_PRIMARY_IO_COMM_LOSS);
        else
            z->clearErrorFlags(ZoneManager::ZE_PRIMARY_IO_COMM_LOSS);
    }
}

void CabinetManager::notifyZonesOfBrokenCanLinkStatus(bool broken)
{
    qInfo().noquote() << (broken ? "display link broken" : "display link restored");
    if (m_iAmMaster)
        return; // the primary's records of the other display's bins: holding coordination
    // Reached only on a display that is not the primary, whose zones have now lost or regained the
    // primary display.
    for (ZoneManager *z : qAsConst(m_zoneList)) {
        if (broken)
            z->setErrorFlags(ZoneManager::ZE_PRIMARY_UI_COMM_LOSS);
        else
            z->clearErrorFlags(ZoneManager::ZE_PRIMARY_UI_COMM_LOSS);
    }
    // The recovery timer is started only when the link returns, after the flags are cleared.
    if (m_linkRecoveryTimer && !broken)
        m_linkRecoveryTimer->start();
}

// Error codes travel as their low bytes: -1 arrives as 255.
void CabinetManager::sendErrorInfo(int mainCode, int subCode1, int subCode2, int subCode3)
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ERROR_INFO, {mainCode, subCode1, subCode2, subCode3}));
}

void CabinetManager::sendErrorClearInfo(int mainCode, int subCode1, int subCode2, int subCode3)
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ERROR_CLEAR_INFO, {mainCode, subCode1, subCode2, subCode3}));
}

void CabinetManager::sendClearAllErrorInfo()
{
    qDebug() << "Sending clear all error information";
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_DELETE_ERROR_INFO));
}

void CabinetManager::sendScreenTestStart() { queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_SCREEN_TEST_START)); }
void CabinetManager::sendScreenTestStop() { queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_SCREEN_TEST_STOP)); }
void CabinetManager::sendRfIdTestStart() { queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_RFID_TEST_START)); }
void CabinetManager::sendSystemInfoTestStart()
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_SYS_INFO_TEST_START));
}

// ---- holding, zone and day-part messages -------------------------------------

void CabinetManager::sendDayPartInfo(int dayPart)
{
    // Only the primary announces day parts; on another display this call has no effect, which its
    // callers here rely on.
    if (m_iAmMaster)
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_DAYPART_INFO, quint8(dayPart)));
}

void CabinetManager::processDayPartChange(int dayPart)
{
    // Without a configuration manager the day parts count as shared. A shared change is sent on if
    // a mirror or secondary display exists; individual ones are not sent from here.
    const bool individual = m_configManager && m_configManager->get_individualDPEnabled();
    if (!individual && (m_hasMirrorDisplay || m_hasSecondaryDisplay))
        sendDayPartInfo(dayPart);
}

void CabinetManager::processSlaveUIDayPartRequest(int dayPart)
{
    // With individual day parts the requested one is only sent back over the link and this
    // display's own next day part stays untouched. With shared ones it is set here.
    if (m_configManager && m_configManager->get_individualDPEnabled())
        sendDayPartInfo(dayPart);
    else if (m_dayPartManager)
        m_dayPartManager->set_nextDayPart(dayPart);
}

void CabinetManager::sendRequestAlarm(int alarm, bool on)
{
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ALARM_REQUEST, {alarm, on}));
}

void CabinetManager::sendBinTargetTemp(int bin, int value)
{
    // Bins of another display are skipped. The value goes out as 32 unsigned bits, so a negative
    // one such as -1 becomes 4294967295 and is refused by the receiver's limit of 65535.
    if (isBinOnThisUI(bin))
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_BIN_TARGET_TEMP, quint8(bin), quint32(value)));
}

void CabinetManager::sendZoneDaypartChanged(int dayPart)
{
    // sender() names the zone only while a signal from it is being handled; a call from anywhere
    // else ends at the check below.
    auto *zone = qobject_cast<ZoneManager *>(sender());
    if (!zone)
        return;
    // A display with role 2 passes the event on and does not emit it itself. The receiving display
    // emits it with the time of its own clock, so the message carries none.
    if (m_uiRole == 2)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ZONE_DAYPART_CHANGED,
                                   {zone->get_zoneNumber(), dayPart, zone->get_prevDayPart()}));
    else
        emit zoneDaypartChanged(nowSecsText(), zone->get_zoneNumber(), zone->get_prevDayPart(), dayPart);
}

// Works like sendZoneDaypartChanged, but is driven by a tray, and reports the bin number although
// the message is named after the zone.
void CabinetManager::sendZoneEnterPreheatInfo()
{
    auto *tray = qobject_cast<TrayBarSc *>(sender());
    if (!tray)
        return;
    if (m_uiRole == 2)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_ZONE_ENTER_PREHEAT_INFO, {tray->get_binNumber()}));
    else
        emit zonePreheatEntered(nowSecsText(), tray->get_binNumber());
}

void CabinetManager::sendZoneExitPreheatInfo()
{
    auto *tray = qobject_cast<TrayBarSc *>(sender());
    if (!tray)
        return;
    // The heat time goes as a 32-bit field because the raw form used for entering preheat keeps
    // only one byte per value: 300 would arrive as 44.
    if (m_uiRole == 2)
        queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_ZONE_EXIT_PREHEAT_INFO, quint8(tray->get_binNumber()),
                                        quint32(tray->get_heatTime())));
    else
        emit zonePreheatExited(nowSecsText(), tray->get_binNumber(), tray->get_heatTime());
}

// ---- settings and identity ---------------------------------------------------

void CabinetManager::sendLanguageSettingsData()
{
    if (!m_configManager || !m_translator)
        return;
    // The language travels as a number that the receiver turns back into its id text, so both
    // displays must number the languages alike.
    queueCan(CanLinkRules::streamed(CM::KRTMSGSINGLE_CV_LANG_SETTINGS_DATA,
                                    quint8(m_translator->getLanguageId(m_configManager->get_languageId())),
                                    quint32(m_configManager->get_usedLanguages())));
}

// The date and time come from the caller, while the 12-hour and daylight-saving choices are added
// from the configuration; without a configuration manager both go out as false.
void CabinetManager::sendCurrentDateTimeDataChangeRequest(ushort year, uchar month, uchar day, uchar hour, uchar min,
                                                          uchar sec)
{
    queueDateTimeMessage(quint16(year), quint8(month), quint8(day), quint8(hour), quint8(min), quint8(sec),
                         m_configManager && m_configManager->get_timeFormatAMPM(),
                         m_configManager && m_configManager->get_dstEnabled());
}

void CabinetManager::sendNetworkConfiguration()
{
    ConfigurationManager *c = m_configManager;
    if (!c)
        return;
    // The cast fixes the mode at 32 bits, as the receiver reads it. Types and order must match
    // applyNetworkConfiguration field by field.
    const QByteArray payload =
        CanLinkRules::streamedPayload(qint32(c->get_networkMode()), c->get_ethEnabled(), c->get_staticIPEnabled(),
                                      c->get_ipAddress(), c->get_netmask(), c->get_gateway(), c->get_wifiEnabled(),
                                      c->get_wifiSSID(), c->get_wifiPassword(), c->get_wifiStaticIp(),
                                      c->get_wifiIpAddr(), c->get_wifiNetmask(), c->get_wifiGateway());
    queueCan(payload, CM::KRT_MULTI_NETWORK_CONFIG);
}

// ---- menu files --------------------------------------------------------------

void CabinetManager::sendCvUpdate()
{
    // As with the other two menu messages below, a display with role 0 sends nothing.
    if (m_uiRole != 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_CV_UPDATE_PROCESS));
}
void CabinetManager::sendCvUpdateProducts()
{
    if (m_uiRole != 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_CV_UPDATE_PRODUCTS));
}
void CabinetManager::sendCvUpdateDayparts()
{
    if (m_uiRole != 0)
        queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_CV_UPDATE_DAYPARTS));
}

// Both files are handed over before the update message, since that message makes the other display
// reload them; sent earlier, it could reload the old menu. This display's own day-part users are
// told last.
void CabinetManager::sendMenuFilesUpdate()
{
    sendFileViaCanbus(QString(), CM::KRT_MULTI_FILE_TRANSFER_PRODS);
    sendFileViaCanbus(QString(), CM::KRT_MULTI_FILE_TRANSFER_DPS_M);
    sendCvUpdate();
    if (m_dayPartManager)
        emit m_dayPartManager->newDayPartDefinition(m_dayPartManager->get_nextDayPart());
}

void CabinetManager::canRestoreActions() {}
// Takes the broadcast address of the network in use and passes it to the network object and, with
// NFC enabled, to the NFC manager. Only the primary does this.
void CabinetManager::updateBroadcastAddr()
{
    if (!m_iAmMaster || !m_configManager)
        return;
    QString broadcast, own;
    bool taken = true;
    // Ethernet goes first: with both networks enabled, the Wi-Fi addresses are not used.
    if (m_configManager->get_ethEnabled()) {
        broadcast = m_configManager->get_ethBroadcast();
        own = m_configManager->get_ipAddress();
    } else if (m_configManager->get_wifiEnabled()) {
        broadcast = m_configManager->get_wifiBroadcast();
        own = m_configManager->get_wifiIpAddr();
    } else {
        taken = false;
    }
    // With neither network enabled, the addresses given earlier stay in place instead of being
    // replaced by empty ones.
    if (taken) {
        if (m_krtNetwork)
            m_krtNetwork->set_broadcastAddr(broadcast);
        // The NFC manager also needs this display's own address, taken from the same network as
        // the broadcast address so that the two belong together.
        if (m_nfcEnabled && m_nfcManager) {
            m_nfcManager->set_broadcastAddr(broadcast);
            m_nfcManager->set_ipAddrToUse(own);
        }
    }
    m_configManager->saveConfigFile(); // writes only when something changed
}

void CabinetManager::updateMacAddress(QString mac)
{
    // An unchanged address ends here, so repeated reports cause neither a save nor a new network
    // setup.
    if (!m_configManager || mac == m_configManager->get_macAddress())
        return;
    m_configManager->set_macAddress(mac);
    m_configManager->saveConfigFile();
    // The network devices are set up again only on a configured primary with a valid id and Wi-Fi
    // enabled, and only after the new address has been stored and saved.
    if (m_isConfigured && uiidIsValid() && m_iAmMaster && m_configManager->get_wifiEnabled())
        m_configManager->reconfigureNetworkDevices();
}
void CabinetManager::canIdConflictDetected(bool) {}
