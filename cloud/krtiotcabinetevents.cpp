// IoT-proxy documents of the cabinet events.
#include "krtiotagentadapter.h"

#include "configurationmanager.h"
#include "daypartmanager.h"
#include "krtclock.h"
#include "menumanager.h"
#include "trayinfo.h"

#include <QMetaObject>

namespace {
// Decodes as Latin-1, so the literals passed here must stay within that set; UTF-8 text would come
// out garbled.
QString text(const char *s) { return QString::fromLatin1(s); }

// Tray states the timer entries name; every other state is "idle".
QString trayMode(int state)
{
    switch (state) {
    case 6: return text("standard");
    case 7: return text("warning");
    case 8: return text("discard");
    case 9: return text("waiting");
    default: return text("idle");
    }
}
} // namespace

// Sends at most one document for each time the settings raise their updated flag; calls with the
// flag down do nothing. Wi-Fi and Ethernet fill the same address keys from separate settings, and
// the cabinet's identity is not included.
void KrtIotAgentAdapter::sendNetworkSettings()
{
    if (!managersSet("networkSettings"))
        return;
    ConfigurationManager *c = m_configManager;
    if (!c->get_networkSettingsUpdated())
        return;
    // Cleared only after the manager check, so a call made too early leaves the change pending for
    // a later one.
    c->set_networkSettingsUpdated(false);
    QJsonObject doc{{text("event"), text("networkSettings")}, {text("timestamp"), cutSendTime()}};
    if (c->get_networkMode() == ConfigurationManager::NETWORK_MODE_WIFI) {
        doc.insert(text("networkMode"), text("wifi"));
        doc.insert(text("ssid"), c->get_wifiSSID());
        // The signal is a broadcast every bus client can read: the pass phrase stays out.
        doc.insert(text("password"), QString());
        // The enterprise setting wins over the pass phrase. Without it, only whether the phrase is
        // empty shows in the document, as "None" or "WPA2-PSK".
        if (c->get_wpaEnabled()) {
            doc.insert(text("security type"), text("WPA2-EAP"));
            doc.insert(text("identity"), c->get_wifiIdentity());
        } else {
            doc.insert(text("security type"), c->get_wifiPassword().isEmpty() ? text("None") : text("WPA2-PSK"));
        }
        // The setting says static, the document says DHCP, so the answer is inverted: a static
        // address gives "No".
        doc.insert(text("dhcp"), c->get_wifiStaticIp() ? text("No") : text("Yes"));
        doc.insert(text("ip"), c->get_wifiIpAddr());
        doc.insert(text("gateway"), c->get_wifiGateway());
        doc.insert(text("broadcast"), c->get_wifiBroadcast());
        doc.insert(text("netmask"), c->get_wifiNetmask());
    } else {
        doc.insert(text("networkMode"), text("ethernet"));
        doc.insert(text("dhcp"), c->get_staticIPEnabled() ? text("No") : text("Yes"));
        doc.insert(text("ip"), c->get_ipAddress());
        doc.insert(text("gateway"), c->get_gateway());
        doc.insert(text("broadcast"), c->get_ethBroadcast());
        doc.insert(text("netmask"), c->get_netmask());
    }
    send(doc);
}

void KrtIotAgentAdapter::sendPowerOn()
{
    if (!managersSet("powerOn"))
        return;
    ConfigurationManager *c = m_configManager;
    QJsonObject doc{{text("event"), text("powerOn")}, {text("timestamp"), cutSendTime()}};
    addIdentity(doc);
    // Customer 1 alone selects the first brand; any other id, including the 0 read when the
    // property is missing, gets the second.
    doc.insert(text("brandId"), cabinetInt("customerId") == 1 ? text("HARVENKO-ZPMVRK") : text("FENDO"));
    doc.insert(text("dataMode"), text("realtime"));
    doc.insert(text("language"), c->get_languageId());
    doc.insert(text("passcode"), QString()); // a broadcast: the service passcode stays out
    doc.insert(text("firmware"), QJsonObject{{text("firmwareVersionUI"), ConfigurationManager::softwarePartNumber()},
                                             {text("firmwareVersionIoT"), c->get_iotSoftwareVersion()},
                                             {text("firmwareVersionIO"), c->get_ioBoardFirmwareVersion0()},
                                             {text("firmwareVersionReaderBoard"), c->get_readerFirmwareVersion1()}});
    doc.insert(text("menu"), QJsonObject{{text("menuVersion"), text("current menu version")},
                                         {text("menuDescriptionId"), text("current menu description id")}});
    // The three arrays are built anew for this document, so it describes the menu and day parts as
    // they stand at the call.
    doc.insert(text("layout"), dayPartsInfoToJsonArray());
    doc.insert(text("products"), productsInfoToJsonArray());
    doc.insert(text("productGroups"), productGroupsInfoToJsonArray());
    send(doc);
    // Called last, once the power-on document has been handed to send. When a manager is missing,
    // the early return skips this call as well.
    c->checkFirmwareUpdateDone();
}

void KrtIotAgentAdapter::sendPreheatStarted(QString ts)
{
    // The caller's time is dropped: the document carries the moment of sending, cut to whole
    // seconds.
    Q_UNUSED(ts)
    if (!managersSet("preheatStart"))
        return;
    QJsonObject doc{{text("event"), text("preheatStart")}, {text("timestamp"), cutSendTime()}};
    addIdentity(doc);
    // Names the day part in force at the call, limited to 32 characters.
    doc.insert(text("daypart"), cut(m_dayPartManager->getDayPartName(m_dayPartManager->get_partOfDay()), 32));
    send(doc);
}

void KrtIotAgentAdapter::sendPreheatCompleted(QString ts, int bin, int heatTime)
{
    Q_UNUSED(ts)
    Q_UNUSED(heatTime)
    if (!managersSet("preheatComplete"))
        return;
    QJsonObject doc{{text("event"), text("preheatComplete")}, {text("timestamp"), cutSendTime()}};
    addIdentity(doc);
    // Bins count from 0 in the cabinet and from 1 in the documents, so bin 0 goes out as 1.
    doc.insert(text("bin"), bin + 1);
    send(doc);
}

void KrtIotAgentAdapter::sendDaypartChanged(QString timeStamp, int zoneIndex, int newDaypart, int prevDaypart)
{
    Q_UNUSED(timeStamp)
    if (!managersSet("daypartChange"))
        return;
    QJsonObject doc{{text("event"), text("daypartChange")}, {text("timestamp"), cutSendTime()}};
    addIdentity(doc);
    // The zone is shifted to count from 1, like the bins. Both day parts go out as names rather
    // than indexes, each cut to 32 characters.
    doc.insert(text("daypart"), QJsonObject{{text("zone"), zoneIndex + 1},
                                            {text("new"), cut(m_dayPartManager->getDayPartName(newDaypart), 32)},
                                            {text("prev"), cut(m_dayPartManager->getDayPartName(prevDaypart), 32)}});
    send(doc);
}

void KrtIotAgentAdapter::sendLanguageChanged(int languageId)
{
    if (!managersSet("languageChange"))
        return;
    // Rounds to the nearest second, unlike the preheat and day-part events. A change at 10.6 s is
    // stamped 11 while a day-part event at 10.8 s is stamped 10, so timestamps alone do not give
    // the order of events.
    QJsonObject doc{{text("event"), text("languageChange")}, {text("timestamp"), nearestSendTime()}};
    addIdentity(doc);
    doc.insert(text("language"), languageId);
    send(doc);
}

void KrtIotAgentAdapter::sendPasscodeChanged(QString newPasscode)
{
    Q_UNUSED(newPasscode) // a broadcast: the new passcode stays out
    if (!managersSet("passcodeChange"))
        return;
    QJsonObject doc{{text("event"), text("passcodeChange")}, {text("timestamp"), nearestSendTime()}};
    addIdentity(doc);
    doc.insert(text("passcode"), QString());
    send(doc);
}

void KrtIotAgentAdapter::sendPasscodeEntered(QString screen, int userLevel, bool authenticated)
{
    if (!managersSet("passcodeEntered"))
        return;
    QJsonObject doc{{text("event"), text("passcodeEntered")}, {text("timestamp"), nearestSendTime()}};
    addIdentity(doc);
    // Reports the screen, the outcome and the user level; what was typed is not passed in and
    // cannot appear.
    doc.insert(text("screen"), cut(screen, 16));
    doc.insert(text("authenticated"), authenticated);
    doc.insert(text("userType"), userLevel);
    send(doc);
}

// Builds both the alert and the clear document, which differ only in the event name. That name
// also serves as the operation name in the missing-manager log, so each of the two logs once on
// its own.
void KrtIotAgentAdapter::mismatchDocument(const char *event, const QString &timeStamp, int binIndex,
                                          const QString &binProductType)
{
    if (!managersSet(event))
        return;
    QString eventId;
    // These defaults go out if the cabinet cannot answer the calls below: an empty event id and
    // pan 0.
    qlonglong pan = 0;
    if (m_cabinetManager) {
        QMetaObject::invokeMethod(m_cabinetManager, "get_misMatchId", Qt::DirectConnection,
                                  Q_RETURN_ARG(QString, eventId), Q_ARG(int, binIndex));
        QMetaObject::invokeMethod(m_cabinetManager, "get_misMatchedPanId", Qt::DirectConnection,
                                  Q_RETURN_ARG(qlonglong, pan), Q_ARG(int, binIndex));
    }
    const quint64 uid = quint64(pan); // written as the unsigned digits, as the holding events do
    // The product number sits in bits 40 to 47 of the pan id. For 0x053456789abc the shift leaves
    // 5, and the panId text is "53456789abc", as hexUid writes no leading zeros.
    const int panProduct = int((uid >> 40) & 0xff);
    QJsonObject doc{{text("event"), text(event)}, {text("timestamp"), timeStamp}};
    addIdentity(doc);
    doc.insert(text("eventId"), eventId);
    // The timer part describes the product assigned to the bin, its name from the caller and its
    // id from the cabinet. The pan part below describes the product encoded in the pan's own id,
    // so the two show both sides of the mismatch.
    doc.insert(text("timer"), QJsonObject{{text("bin"), binIndex + 1},
                                          {text("productName"), binProductType},
                                          {text("productId"), cabinetIntOfBin("getProductIDfromBinNumber", binIndex)}});
    doc.insert(text("pan"), QJsonObject{{text("panId"), hexUid(uid)},
                                        {text("productId"), panProduct},
                                        {text("productName"), m_menuManager->getProductName(panProduct).toString()}});
    send(doc);
}

void KrtIotAgentAdapter::sendBinMismatchAlert(QString timeStamp, QString productType, QString panID, int binIndex,
                                              QString binProductType)
{
    // The pan is read from the cabinet by bin index instead, so the document shows what the
    // cabinet holds for that bin at the moment of the call.
    Q_UNUSED(productType)
    Q_UNUSED(panID)
    mismatchDocument("binMisMatchAlert", timeStamp, binIndex, binProductType);
}

void KrtIotAgentAdapter::sendBinMismatchClear(QString timeStamp, QString productType, QString panID, int binIndex,
                                              QString binProductType)
{
    // As with the alert, the cabinet is asked again; call this while it still holds the mismatch
    // details of the bin.
    Q_UNUSED(productType)
    Q_UNUSED(panID)
    mismatchDocument("binMisMatchClear", timeStamp, binIndex, binProductType);
}

// Shared by raised and cleared errors: status is 1 when the error appears and 0 when it goes. The
// timestamp is the caller's text, passed on unchanged.
void KrtIotAgentAdapter::errorDocument(const QString &timeStamp, const QString &errorCode, const QString &errorDesc,
                                       const QString &value, int status)
{
    // Network-socket (6) and cloud-SDK (8) errors are the agent's own business.
    const int mainCode = errorCode.section(QLatin1Char('.'), 0, 0).toInt();
    // The main code is the part before the first dot: "6.2.1" gives 6 and is dropped. A code that
    // does not start with a number gives 0 and is sent. Testing before the manager check keeps the
    // dropped errors out of the log too.
    if (mainCode == 6 || mainCode == 8)
        return;
    if (!managersSet("error"))
        return;
    QJsonObject doc{{text("event"), text("error")}, {text("timestamp"), timeStamp}};
    addIdentity(doc);
    doc.insert(text("firmware"), QJsonObject{{text("firmwareVersion"), ConfigurationManager::softwarePartNumber()}});
    doc.insert(text("menu"), QJsonObject{{text("menuVersion"), QString()}, {text("menuDescription"), menuStem()}});
    // Only the description is shortened; the code and the value go out at full length.
    doc.insert(text("error"), QJsonObject{{text("errorCode"), errorCode},
                                          {text("errorDesc"), cut(errorDesc, 32)},
                                          {text("errorValue"), value},
                                          {text("errorStatus"), status}});
    send(doc);
}

void KrtIotAgentAdapter::sendError(QString timeStamp, QString errorCode, QString errorDesc, QString value)
{
    errorDocument(timeStamp, errorCode, errorDesc, value, 1);
}

void KrtIotAgentAdapter::sendErrorClear(QString timeStamp, QString errorCode, QString errorDesc, QString value)
{
    errorDocument(timeStamp, errorCode, errorDesc, value, 0);
}

void KrtIotAgentAdapter::sendRestaurantNumberUpdated(QString restaurantNumber, QString oldValue)
{
    if (!managersSet("restaurantNumberUpdated"))
        return;
    QJsonObject doc{{text("event"), text("restaurantNumberUpdated")}, {text("timestamp"), nearestSendTime()}};
    // Left without the location because the store number is what changes here; the old and new
    // numbers go into locationNumber instead.
    addIdentity(doc, false);
    doc.insert(text("locationNumber"), QJsonObject{{text("new"), restaurantNumber}, {text("prev"), oldValue}});
    send(doc);
}

void KrtIotAgentAdapter::sendMenuUpdated(QString timeStamp, int method, bool result)
{
    if (!managersSet("menuUpdated"))
        return;
    QJsonObject doc{{text("event"), text("menuUpdated")}, {text("timestamp"), timeStamp}};
    addIdentity(doc);
    doc.insert(text("success"), result);
    doc.insert(text("method"), method);
    // The new name comes from the imported menu recorded in the settings, so the import must have
    // stored it before this is called.
    doc.insert(text("menu"), QJsonObject{{text("new"), menuStem()}, {text("prev"), QString()}});
    doc.insert(text("menuVersion"), text("0"));
    doc.insert(text("layout"), dayPartsInfoToJsonArray());
    doc.insert(text("products"), productsInfoToJsonArray());
    // The same array goes out as "productGroups" in the power-on document; a reader of both has to
    // know both keys.
    doc.insert(text("groups"), productGroupsInfoToJsonArray());
    send(doc);
}

void KrtIotAgentAdapter::sendSystemUpdated(QString timeStamp, bool result)
{
    if (!managersSet("Updated"))
        return;
    // Goes out without the identity fields. The check above still asks for all five managers, so
    // an unset one holds this document back although none is read here.
    send(QJsonObject{{text("event"), text("Updated")},
                     {text("timestamp"), timeStamp},
                     {text("status"), result ? text("Success") : text("Failed")}});
}

void KrtIotAgentAdapter::sendFirmwareUpdated(QString timeStamp, QString newVersion, QString prevVersion, int method,
                                             bool result)
{
    if (!managersSet("firmwareUpdated"))
        return;
    QJsonObject doc{{text("event"), text("firmwareUpdated")}, {text("timestamp"), timeStamp}};
    addIdentity(doc);
    doc.insert(text("success"), result);
    doc.insert(text("method"), method);
    // Each version text is limited to 32 characters; the method and result are passed on as given.
    doc.insert(text("firmware"), QJsonObject{{text("new"), cut(newVersion, 32)}, {text("prev"), cut(prevVersion, 32)}});
    send(doc);
}

void KrtIotAgentAdapter::sendPerformanceDataInterval(int value)
{
    if (!managersSet("performanceDataInterval"))
        return;
    QJsonObject doc{{text("event"), text("performanceDataInterval")}, {text("timestamp"), nearestSendTime()}};
    addIdentity(doc);
    doc.insert(text("performanceDataInterval"), value);
    send(doc);
}

// Takes a snapshot of the whole cabinet: Wi-Fi level, heater temperatures and one timer entry per
// tray. Parts of the cabinet that cannot be found are reported as zero or left out, and the
// document is still sent.
void KrtIotAgentAdapter::sendPerformanceData()
{
    if (!managersSet("performanceData"))
        return;
    // Read once and used for both the timestamp and the remaining times, so for a running timer
    // the two add up to its expected end.
    const qint64 now = roundedSecs(KrtClock::instance()->wallMs());
    QJsonObject doc{{text("event"), text("performanceData")}, {text("timestamp"), QString::number(now)}};
    addIdentity(doc);
    doc.insert(text("language"), m_configManager->get_languageId());
    doc.insert(text("daypart"), m_dayPartManager->get_partOfDay());
    // Found by object name among the cabinet manager's descendants, so renaming that object would
    // turn the level into 0.0 without an error.
    QObject *wifi = m_cabinetManager->findChild<QObject *>(text("wifiMon"));
    doc.insert(text("wifiLevel"), wifi ? wifi->property("signalLevel").toDouble() : 0.0);
    QObject *io = m_cabinetManager->findChild<QObject *>(text("masterIoManager"));
    // A missing object, or a property of another type, yields an empty list and so an empty heater
    // array.
    const QList<QObject *> bins = io ? io->property("binInfoList").value<QList<QObject *>>() : QList<QObject *>();
    QJsonArray heater, timer;
    // At most 20 trays are reported: a cabinet of 24 sends indexes 0 to 19.
    for (int i = 0; i < cabinetInt("traysPerCabinet") && i < 20; ++i) {
        // value(i) gives null past the end of the list, and the cast keeps it null, so such a bin
        // is skipped. The heater array can therefore be shorter than the timer array; match
        // entries by "bin", not by position.
        if (auto *b = qobject_cast<BinInfo *>(bins.value(i)))
            heater.append(QJsonObject{{text("bin"), b->get_binNumber() + 1},
                                      {text("setpoint"), b->get_targetTemp()},
                                      {text("temperature"), b->get_actualTemp()}});
        const trayInfo t = trayRecord(i);
        const int state = cabinetIntOfBin("get_trayState", i);
        const QString mode = trayMode(state);
        // In states 6 to 8 the time is worked out from the expected end in milliseconds: an end of
        // 1060400 with now at 1000 gives 1060 - 1000 = 60, and an end already past gives a
        // negative number. Other states, "waiting" included, use the stored remaining time as it
        // is.
        const qint64 remaining = state >= 6 && state <= 8 ? roundedSecs(t.expectedTime) - now : qint64(t.remainingTime);
        // The bin number comes from the tray record, not from the loop index. The pan size takes
        // two lookups, from the group id to a product index and from that index to the size.
        timer.append(QJsonObject{
            {text("bin"), t.binNumber + 1},
            {text("productId"), qint64(t.groupId)},
            {text("mode"), mode},
            {text("timeRemaining"), remaining},
            {text("panSize"), m_menuManager->getProductPanSizeX(m_menuManager->getProductIndex(int(t.groupId))).toString()}});
    }
    // Inserted only after the loop, because the document keeps its own copy and would miss entries
    // appended later.
    doc.insert(text("heater"), heater);
    doc.insert(text("timer"), timer);
    send(doc);
}
