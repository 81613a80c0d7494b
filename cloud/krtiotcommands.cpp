// Commands of the IoT agent: one document in, settings, holds or the
// agent's menu packages changed, and a "commandError" answer on failure.
#include "krtiotagentadapter.h"

#include "configurationmanager.h"
#include "krtclock.h"
#include "krtjson.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaObject>

namespace {
QString text(const char *s) { return QString::fromLatin1(s); }

// Larger command documents are refused unread.
constexpr int MaxCommandBytes = 1024 * 1024;

// A missing key and a value of another type both read as an empty string, so callers need one
// isEmpty() test or comparison. {"value": 12} gives "" here, not "12".
QString str(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// Yields 0 for whatever KrtJson::integer() refuses, so a caller cannot tell a refused value from a
// real 0. The default bounds are those of a 32-bit int, which lets callers cast the result to int
// without losing digits.
qint64 num(const QJsonValue &v, double lo = -2147483648.0, double hi = 2147483647.0)
{
    qint64 n = 0;
    return KrtJson::integer(v, lo, hi, &n) ? n : 0;
}

// A missing or non-object member becomes an empty object, so nested reads such as str(sub(o,
// "batch"), "id") end in "" and need no checks in between.
QJsonObject sub(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)).toObject(); }

// One row of the table that turns the agent's numeric error code into the group and index passed
// on by iotSdkErrorInfo.
struct SdkCode
{
    int code, group, index;
};
// Each code occurs once and the indexes count up from 0 within a group. No row uses group 0, so
// the pair 0, 0 stays free to mean a code that is not listed.
const SdkCode sdkCodes[] = {
    {-100, 1, 0},  {-110, 1, 1},  {-150, 1, 2},  {-160, 1, 3},  {-161, 1, 4},  {-162, 1, 5},  {-163, 1, 6},
    {-164, 1, 7},  {-165, 1, 8},  {-166, 1, 9},  {-200, 2, 0},  {-201, 2, 1},  {-202, 2, 2},  {-203, 2, 3},
    {-204, 2, 4},  {-299, 2, 5},  {-2100, 3, 0}, {-2101, 3, 1}, {-2102, 3, 2}, {-2103, 3, 3}, {-2200, 3, 4},
    {-2201, 3, 5}, {-2202, 3, 6}, {-2210, 3, 7}, {-3000, 3, 8}, {-3005, 3, 9}, {-3010, 3, 10}, {-8512, 4, 0},
    {-8513, 4, 1}, {-8514, 4, 2}, {-8515, 4, 3}, {-8599, 4, 4}, {-9999, 4, 5},
};
} // namespace

// Entry point of all commands. The document passes the size, backup and parse checks in turn, and
// only then does its "event" choose a handler. A document stopped by one of these checks gets no
// "commandError" answer; those answers come from the handlers.
void KrtIotAgentAdapter::handleReceivedIoTInfo(QString iotJsonInfo)
{
    if (!managersSet("handleReceivedIoTInfo"))
        return;
    // The limit counts UTF-8 bytes, not QString characters: a text of 600000 "é" is 1200000 bytes
    // and is refused. Exactly 1048576 bytes still pass.
    const QByteArray bytes = iotJsonInfo.toUtf8();
    if (bytes.size() > MaxCommandBytes) {
        qWarning().noquote() << QStringLiteral("IoT agent command of %1 bytes refused (at most %2)")
                                    .arg(bytes.size()).arg(MaxCommandBytes);
        return;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // The direct connection runs the call at once, so the answer is in place for the test below.
    // If the call cannot be made, the flag keeps its false and the command is handled.
    bool backup = false;
    QMetaObject::invokeMethod(m_cabinetManager, "getSystemBackupInProgress", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, backup));
    // A command that arrives during a backup is dropped, not queued, so no setting changes while
    // the backup runs.
    if (backup)
        return;
    // The log keeps the keys of a pass phrase, never its value.
    QJsonDocument shown = doc;
    // handleNetworkSettingsCommand() reads the pass phrase from this top-level key. Only the copy
    // for the log is blanked; doc keeps the real value for the handler.
    if (doc.isObject() && doc.object().contains(QLatin1String("password"))) {
        QJsonObject o = doc.object();
        o.insert(QLatin1String("password"), QString());
        shown = QJsonDocument(o);
    }
    qDebug().noquote() << "handleReceivedIoTInfo:\n" + QString::fromUtf8(shown.toJson(QJsonDocument::Indented));
    qDebug().noquote() << QString(48, QLatin1Char('*'));
    // Tested after the log lines, so that the arrival of a broken document still leaves a trace. A
    // failed parse leaves doc null, and the log then shows none of the rejected text.
    if (err.error != QJsonParseError::NoError) {
        qDebug().noquote() << "VESK Received Document Error!!!!!!!!!!!!!!!!!!!!!";
        return;
    }
    // A JSON array is valid JSON and gets past the parse check, but it has no keys to dispatch on.
    if (!doc.isObject()) {
        qDebug().noquote() << "VESK Received Object Error!!!!!!!!!!!!!!!!!!!!!";
        return;
    }
    const QJsonObject o = doc.object();
    const QString event = str(o, "event");
    ConfigurationManager *c = m_configManager;
    // Must stay a named local: it then lives until the function returns and covers every setter
    // call in the branches and handlers below. An unnamed temporary would be gone at the end of
    // this statement.
    const ConfigurationManager::Source from(c, QStringLiteral("the cloud agent"));
    if (event == QLatin1String("locationUpdate")) {
        const QString value = str(o, "value");
        // An empty or missing value is ignored, as it would otherwise wipe the store number that
        // holding lists are matched against.
        if (!value.isEmpty()) {
            c->set_storeNumber(value);
            c->saveConfigFile();
        }
    } else if (event == QLatin1String("reset") || event == QLatin1String("restart")) {
        // Both events end the running hold in the same way; the handler reads "event" again to see
        // whether a new hold is wanted.
        handleResetHoldCycleCommand(o);
    } else if (event == QLatin1String("holdingList")) {
        handleHoldingListCommand(o);
    } else if (str(o, "command") == QLatin1String("performanceDataIntervalCmd")) {
        // This command is named by "command" instead of "event", so it is reached only when no
        // event above matched. A value that num() refuses sets the interval to 0.
        c->set_performanceDataInterval(int(num(o.value(QLatin1String("value")))));
        c->saveConfigFile();
    } else if (event == QLatin1String("sdkError")) {
        handleSdkErrorReceivedCommand(o);
    } else if (event == QLatin1String("firmwareUpdateAvailable")) {
        qDebug().noquote() << "Firmware update command received!!!!";
    } else if (event == QLatin1String("menuUpdateAvailable")) {
        // Only logged. The event that starts the unpacking of a menu package is "UpdateAvailable",
        // below.
        qDebug().noquote() << "Menu update command received";
    } else if (event == QLatin1String("UpdateAvailable")) {
        handleMenuUpdateCommand(o);
    } else if (event == QLatin1String("networkSettings")) {
        handleNetworkSettingsCommand(o);
    } else if (event == QLatin1String("iotSwVersion")) {
        qDebug().noquote() << "iotSwVersion command received ===>" << str(o, "value");
        // Unlike the store number, this is set without a saveConfigFile() call; the connection
        // state below is treated the same way.
        c->set_iotSoftwareVersion(str(o, "value"));
    } else if (event == QLatin1String("IoTConnectionStatus")) {
        // Any other text, and a missing "status" too, counts as not connected.
        c->set_iotConnected(str(o, "status") == QLatin1String("connected"));
    } else {
        handleUnkownIoTCommand(o);
    }
}

// Sends the event name, timestamp and batch id back with the error, so the sender can match the
// answer to its command. Parts that are missing go back as an empty string or 0.
void KrtIotAgentAdapter::handleUnkownIoTCommand(QJsonObject iotJsonObj)
{
    const QJsonValue batch = iotJsonObj.value(QLatin1String("batch"));
    sendCommandError(str(iotJsonObj, "event"), num(iotJsonObj.value(QLatin1String("timestamp"))),
                     batch.isObject() ? str(batch.toObject(), "id") : QString(), text("Unkown IoT Event"));
}

// Ends the hold of one pan, provided the command names this cabinet, a known pan and that pan's
// present batch. The first check that fails sets the error text, and the single answer is sent at
// the end. "restart" takes the same path and additionally marks the tag.
void KrtIotAgentAdapter::handleResetHoldCycleCommand(QJsonObject iotJsonObj)
{
    if (!managersSet("handleResetHoldCycleCommand"))
        return;
    const QString event = str(iotJsonObj, "event");
    const qint64 ts = num(iotJsonObj.value(QLatin1String("timestamp")));
    const QJsonObject cabinet = sub(iotJsonObj, "cabinet");
    const QString batchId = str(sub(iotJsonObj, "batch"), "id");
    QString error;
    // Serial number and UUID must both be ours, or a command meant for another cabinet would end a
    // hold here.
    if (str(cabinet, "serialNumber") != m_configManager->get_serialNumber()) {
        error = text("Serial number error");
    } else if (str(cabinet, "cabinetUuid") != m_configManager->get_uuidNumber()) {
        error = text("Cabinet UUID error");
    } else {
        const quint64 uid = parseHexUid(str(iotJsonObj, "panId"));
        const qint64 nowMs = KrtClock::instance()->wallMs();
        NFCmanager *registry = nfc();
        // The pointer stays null without a registry, for a pan id that parses to 0 and for an
        // unknown pan, so one test below covers all three.
        NfcTagItem2 *tag = registry && uid ? registry->viewTagInfo2(uid) : nullptr;
        // The batch id ties the command to one hold. A late command about an earlier hold of the
        // same pan must not end the present one.
        if (!tag || tag->getBatchId() != batchId) {
            error = text("Hold record not found");
        } else if (!registry->outsideStopAllowed(tag->getPosition(), text("IoT agent"), text("IoT agent ") + event)) {
            // Food still in its bin keeps its timer, whatever the cloud asks.
            error = text("Pan still in its bin");
        } else {
            // Bin and product are copied before anything is stopped, so the event below does not
            // depend on a tag record that deregisterTag2() may have removed.
            const int bin = tag->getPosition();
            // The product number sits in bits 40-47 of the uid: 0x2A0000000001 shifted right by 40
            // leaves 0x2A, product 42.
            const int product = int((uid >> 40) & 0xff);
            // If the bin's current tag is this pan, its timer has to be stopped and the record is
            // kept as released. Otherwise the timer of that bin is not this pan's and must be left
            // alone; only the registry entry goes.
            if (registry->getBinTagUid(bin) == uid) {
                QMetaObject::invokeMethod(m_cabinetManager, "stopBinTimer", Qt::DirectConnection,
                                          Q_ARG(quint8, quint8(bin)));
                QMetaObject::invokeMethod(m_cabinetManager, "noteStoppedFromOutside", Qt::DirectConnection,
                                          Q_ARG(int, bin), Q_ARG(QString, text("IoT agent ") + event));
                // Looked up afresh, because the cabinet calls above run at once and may have
                // changed the registry since tag was fetched.
                if (NfcTagItem2 *t = registry->viewTagInfo2(uid)) {
                    t->setHoldStatus(NFCmanager::HoldReleased);
                    t->setActivationTimeStamp(nowMs);
                }
            } else {
                registry->deregisterTag2(uid);
            }
            // The event carries whole seconds, cut and not rounded: 1999 ms becomes "1". The last
            // argument gives the remaining time as 0.
            QMetaObject::invokeMethod(m_cabinetManager, "event_holdStopped", Qt::DirectConnection,
                                      Q_ARG(QString, QString::number(nowMs / 1000)),
                                      Q_ARG(QString, m_menuManager->getProductName(product).toString()),
                                      Q_ARG(QString, hexUid(uid)), Q_ARG(int, bin), Q_ARG(QString, text("auto")),
                                      Q_ARG(int, 0));
            // Only sets a flag. The new hold is begun by panDocument() when it handles a HoldStop
            // of a tag that carries it. After a deregistration the lookup can come back null, and
            // then there is nothing to mark.
            if (event == QLatin1String("restart"))
                if (NfcTagItem2 *t = registry->viewTagInfo2(uid))
                    t->setRestartRequested(true);
        }
    }
    // Only failures are answered here; a successful stop shows through the holdStop document.
    if (!error.isEmpty())
        sendCommandError(event, ts, batchId, error);
}

// Takes over the holding list of another cabinet of the same store. Valid entries become tag
// records that replace that cabinet's former list, and then each pan in it is checked against our
// own holds through takeOverClaim().
void KrtIotAgentAdapter::handleHoldingListCommand(QJsonObject iotJsonObj)
{
    if (!managersSet("handleHoldingListCommand"))
        return;
    const qint64 ts = num(iotJsonObj.value(QLatin1String("timestamp")));
    const QJsonObject cabinet = sub(iotJsonObj, "cabinet");
    const QString uuid = str(cabinet, "cabinetUuid");
    // The store number is compared first, so a list from another store is answered with an error
    // and never reaches the registry.
    if (str(cabinet, "location") != m_configManager->get_storeNumber()) {
        sendCommandError(text("holdingList"), ts, QString(), text("Invalid location!"));
        return;
    }
    if (uuid == m_configManager->get_uuidNumber())
        return; // our own list came back
    const QJsonValue holdInfo = iotJsonObj.value(QLatin1String("holdInfo"));
    NFCmanager *registry = nfc();
    // Without an array the peer's former list stays as it was. An empty array is different: it
    // goes on and replaces that list with an empty one.
    if (!holdInfo.isArray() || !registry)
        return;
    const QJsonArray items = holdInfo.toArray();
    // Seconds a record may carry: before the year 5000, so that milliseconds never overflow.
    const double maxSecs = 95617584000.0;
    QList<NfcTagItem2 *> list;
    int skipped = 0;
    for (const QJsonValue &v : items) {
        // Entries past the cap are counted but not read, so the warning below gives the true
        // number of refused entries.
        if (list.size() == MaxHoldInfo) {
            skipped += 1;
            continue;
        }
        const QJsonObject e = v.toObject();
        const QJsonObject batch = sub(e, "batch");
        qint64 status = 0, bin = 0, expiry = 0, activation = 0, crc = 0;
        const quint64 uid = parseHexUid(str(e, "panId"));
        const QJsonValue inCabinet = e.value(QLatin1String("inCabinet"));
        const QJsonValue crcValue = e.value(QLatin1String("crc32"));
        // All checks come before the allocation, so a refused entry leaves no object behind.
        // "inCabinet" and "crc32" may be absent and then count as false and 0, but a wrong type
        // refuses the entry. The upper bounds also make the narrowing casts below lossless.
        if (!uid || !KrtJson::integer(e.value(QLatin1String("status")), 0, 255, &status)
            || !KrtJson::integer(e.value(QLatin1String("bin")), 0, NFCmanager::NumBins - 1, &bin)
            || !KrtJson::integer(batch.value(QLatin1String("expiration")), 0, maxSecs, &expiry)
            || !KrtJson::integer(e.value(QLatin1String("activationTS")), 0, maxSecs, &activation)
            || !(inCabinet.isBool() || inCabinet.isUndefined())
            || !(crcValue.isUndefined() || KrtJson::integer(crcValue, 0, 4294967295.0, &crc))) {
            skipped += 1;
            continue;
        }
        auto *t = new NfcTagItem2;
        t->setUid(uid);
        t->setHoldStatus(quint8(status));
        t->setPosition(quint8(bin));
        t->setSeenInCabinet(inCabinet.toBool());
        t->setCrc32(quint32(crc));
        t->setBatchId(str(batch, "id").left(256));
        // The documents carry seconds, the tag records milliseconds: 1200 becomes 1200000.
        t->setExpTime(expiry * 1000);
        t->setActivationTimeStamp(activation * 1000);
        list.append(t);
    }
    // One bad entry does not cost the others; the list is used with what is left, and a single
    // line reports the loss.
    if (skipped)
        qWarning().noquote() << QStringLiteral("IoT agent holding list of %1: %2 of %3 entries refused "
                                               "(pan id, status, bin 0-19, times, at most %4 entries)")
                                    .arg(uuid).arg(skipped).arg(items.size()).arg(MaxHoldInfo);
    // Uid and activation time are copied out before the tags are handed to the registry, because
    // the pointers are not used after that call.
    QList<QPair<quint64, qint64>> received;
    for (const NfcTagItem2 *t : qAsConst(list))
        received.append(qMakePair(t->getUid(), t->getActivationTimeStamp()));
    registry->replacePeerHoldingList(uuid, list);
    // A pan the other cabinet took more recently may have left this one; the
    // agent relays lists of its own store only, so the sender is known.
    for (const auto &r : qAsConst(received))
        registry->takeOverClaim(r.first, r.second, text("IoT agent list of ") + uuid.left(64), true);
}

// The code arrives as text: "-2210" finds the row {-2210, 3, 7} and emits (8, 3, 7, 0). Text that
// is no number becomes 0, which has no row, and so is reported with group 0 and index 0.
void KrtIotAgentAdapter::handleSdkErrorReceivedCommand(QJsonObject iotJsonObj)
{
    const int code = str(iotJsonObj, "errorCode").toInt();
    int group = 0, index = 0;
    for (const SdkCode &s : sdkCodes)
        if (s.code == code) {
            group = s.group;
            index = s.index;
            break;
        }
    emit iotSdkErrorInfo(8, group, index, 0);
}

// Switches the cabinet to the given Wi-Fi network. A wrong mode is answered with an error, while a
// name or pass phrase of impossible length is only logged. In both cases the stored settings stay
// untouched.
void KrtIotAgentAdapter::handleNetworkSettingsCommand(QJsonObject iotJsonObj)
{
    if (!managersSet("handleNetworkSettingsCommand"))
        return;
    if (str(iotJsonObj, "networkMode") != QLatin1String("wifi")) {
        sendCommandError(text("networkSettings"), num(iotJsonObj.value(QLatin1String("timestamp"))), QString(),
                         text("Invalid network mode!"));
        return;
    }
    const QString ssid = str(iotJsonObj, "SSID");
    const QString password = str(iotJsonObj, "password");
    // What a Wi-Fi network can carry: a name of 1-32 bytes, a pass phrase of at most 64 characters.
    const int ssidBytes = ssid.toUtf8().size();
    // The name is measured in bytes: 17 times "é" is 34 bytes and is refused, though it has only
    // 17 characters. An empty pass phrase passes. The warning gives lengths only, so the phrase
    // does not reach the log.
    if (ssidBytes < 1 || ssidBytes > 32 || password.size() > 64) {
        qWarning().noquote() << QStringLiteral("IoT agent network settings refused: SSID of %1 bytes, "
                                               "pass phrase of %2 characters")
                                    .arg(ssidBytes).arg(password.size());
        return;
    }
    m_configManager->set_wifiSSID(ssid);
    m_configManager->set_wifiPassword(password);
    m_configManager->set_staticIPEnabled(false);
    // Saved once, after all three settings, so that name and pass phrase go to the file together.
    m_configManager->saveConfigFile();
}

void KrtIotAgentAdapter::handleMenuUpdateCommand(QJsonObject iotJsonObj)
{
    Q_UNUSED(iotJsonObj) // the package folder says what to do
    if (m_menuPackageBusy) {
        // The command itself is dropped, but a waiting zip stays in the update folder, where the
        // next command finds it.
        qInfo().noquote() << "IoT agent menu package: one is being unpacked; the next waits for the next command";
        return;
    }
    unpackMenuPackage();
}
