// IoT-proxy documents of the holding events and the command-error answer.
#include "krtiotagentadapter.h"

#include "configurationmanager.h"
#include "krtclock.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "trayinfo.h"

#include <QMetaObject>

namespace {
QString text(const char *s) { return QString::fromLatin1(s); }
} // namespace

// Common path of the six event senders. It picks the tag record and the product, builds and sends
// one document, and after a HoldStop starts a new hold if the tag asks for it. Without a tag, the
// values come from the tray record of the bin.
void KrtIotAgentAdapter::panDocument(PanEvent kind, const QString &timeStamp, const QString &productType, quint64 uid,
                                     const QString &panIdText, int bin)
{
    // Indexed by the PanEvent value, so the order of the names must follow the enum. A new kind
    // needs its name at the same place.
    static const char *const names[] = {"holdStart", "holdStop", "holdExpired", "panRemoved", "panReturned", "transfer"};
    const char *event = names[kind];
    if (!managersSet(event))
        return;
    const trayInfo record = trayRecord(bin);
    const bool nfcOn = cabinetBool("nfcEnabled");
    NFCmanager *registry = nfc();
    NfcTagItem2 *tag = nullptr;
    // With NFC on, a stop needs a known tag. With NFC off, tag stays null on purpose and the stop
    // is reported from the tray record, which also rules out the restart below.
    if (kind == HoldStop) {
        if (nfcOn) {
            tag = registry ? registry->viewTagInfo2(uid) : nullptr;
            if (!tag)
                return; // a stop of a pan this cabinet does not hold is not reported
        }
    } else if (registry) {
        tag = registry->viewTagInfo2(uid);
    }

    // The product assigned to the bin is the starting value; the switch below replaces it where
    // the bin cannot tell.
    const int productAtBin = cabinetIntOfBin("getProductIDfromBinNumber", bin);
    int productId = productAtBin;
    QString productName = productType;
    QString panId = panIdText;
    QString stamp = timeStamp;
    switch (kind) {
    case HoldStop:
        // A tray that belongs to a group is reported under the group's name, while productId
        // remains the product of the bin.
        if (record.isGroup == 1 && record.groupId != 0)
            productName = m_menuManager->getProductName(int(record.groupId)).toString();
        panId = hexUid(uid);
        break;
    case PanRemoved:
        // A removed pan is identified by its own uid, bits 40-47, and not by the bin it left. The
        // fall-through then looks up the name of that product; for a returned or transferred pan,
        // the same line uses the product of the bin.
        productId = int((uid >> 40) & 0xff);
        Q_FALLTHROUGH();
    case PanReturned:
    case Transfer:
        productName = m_menuManager->getProductName(productId).toString();
        break;
    default:
        break;
    }

    const bool panSizeTest = kind == PanRemoved || kind == PanReturned || nfcOn;
    // Pan id and start time form the batch id, joined by one colon. sendHoldingList() splits at
    // that colon to get the start time back, so the format must stay in step. It has to be set
    // before batchId is read below.
    if (kind == HoldStart && tag)
        tag->setBatchId(hexUid(uid) + QLatin1Char(':') + timeStamp); // not saved here, as the registry's own starts

    // Without a tag the id is the number 0, not a string.
    QJsonValue batchId = tag ? QJsonValue(tag->getBatchId()) : QJsonValue(0);
    QJsonValue expiration;
    // The tag's expiry time comes first. Without a tag, an expired hold is stamped with the
    // present time, as a string, and the other kinds take the time the tray record expects.
    if (tag)
        expiration = roundedSecs(tag->getExpTime());
    else if (kind == HoldExpired)
        expiration = QString::number(roundedSecs(KrtClock::instance()->wallMs()));
    else
        expiration = roundedSecs(record.expectedTime);
    bool active = true;
    // A stopped hold is never active, and a removed pan is active only while its tag has status 0.
    // All other kinds report true.
    if (kind == HoldStop)
        active = false;
    else if (kind == PanRemoved)
        active = tag && tag->getHoldStatus() == 0;

    QJsonObject doc{{text("event"), text(event)},
                    {text("timestamp"), stamp},
                    {text("panId"), panId},
                    {text("productId"), productId},
                    {text("productName"), productName}};
    doc.insert(text("cabinet"), QJsonObject{{text("serialNumber"), m_configManager->get_serialNumber()},
                                            {text("bin"), reportedBin(bin, panSizeTest)},
                                            {text("inCabinet"), tag ? tag->getSeenInCabinet() : false}});
    doc.insert(text("batch"), QJsonObject{{text("id"), batchId}, {text("expiration"), expiration}, {text("active"), active}});
    send(doc);

    // Checked after send(), so the document of the old hold leaves before the new hold begins.
    if (kind != HoldStop || !tag || !tag->getRestartRequested())
        return;
    // The "restart" command asked for a new hold of the same pan.
    const int position = tag->getPosition();
    const int product = cabinetIntOfBin("getProductIDfromBinNumber", position);
    // Stays 0 if the call fails, and the new hold would then expire at once.
    int holdTime = 0;
    QMetaObject::invokeMethod(m_cabinetManager, "getProductHoldTime", Qt::DirectConnection, Q_RETURN_ARG(int, holdTime),
                              Q_ARG(int, product));
    const qint64 now = KrtClock::instance()->wallMs();
    // Widened before multiplying, because an int overflows from 2147484 seconds on. A hold time of
    // 1200 gives now + 1200000 ms.
    tag->setExpTime(now + qint64(holdTime) * 1000);
    tag->setHoldStatus(0);
    tag->setActivationTimeStamp(now);
    const bool seen = tag->getSeenInCabinet();
    tag->setRestartRequested(false); // before the start, which may report back here
    // The bin timer starts only for a pan seen in the cabinet; the start of the hold is reported
    // in either case.
    if (seen)
        emit registry->startBinTimer(quint8(position), qint32(holdTime), uid);
    QMetaObject::invokeMethod(m_cabinetManager, "sendHoldStartedEventToDbus", Qt::DirectConnection,
                              Q_ARG(quint8, quint8(position)), Q_ARG(qulonglong, uid), Q_ARG(QString, text("auto")));
}

// The pan id goes in twice, as a number for the registry lookup and as the original text for the
// document.
void KrtIotAgentAdapter::sendHoldStart(QString timeStamp, QString productType, QString panID, int zone, QString method)
{
    Q_UNUSED(method)
    panDocument(HoldStart, timeStamp, productType, parseHexUid(panID), panID, zone);
}

// The remaining time does not enter the document. The pan id text is also replaced there by the
// hexUid() form.
void KrtIotAgentAdapter::sendHoldStop(QString timeStamp, QString productType, QString panID, int zone, QString method,
                                      int timeRemaining)
{
    Q_UNUSED(method)
    Q_UNUSED(timeRemaining)
    panDocument(HoldStop, timeStamp, productType, parseHexUid(panID), panID, zone);
}

void KrtIotAgentAdapter::sendHoldExpired(QString timeStamp, QString productType, QString panID, int bin)
{
    panDocument(HoldExpired, timeStamp, productType, parseHexUid(panID), panID, bin);
}

// The pan events come with a numeric uid and time, so both are turned into text here. The product
// name is left empty because panDocument() looks it up itself for these kinds.
void KrtIotAgentAdapter::sendPanRemoved(qlonglong timeStamp, int whichBin, qulonglong panID)
{
    panDocument(PanRemoved, QString::number(roundedSecs(timeStamp)), QString(), panID, hexUid(panID), whichBin);
}

void KrtIotAgentAdapter::sendPanReturned(qlonglong timeStamp, int whichBin, qulonglong panID)
{
    panDocument(PanReturned, QString::number(roundedSecs(timeStamp)), QString(), panID, hexUid(panID), whichBin);
}

void KrtIotAgentAdapter::sendTransfer(qlonglong timeStamp, int whichBin, qulonglong panID)
{
    panDocument(Transfer, QString::number(roundedSecs(timeStamp)), QString(), panID, hexUid(panID), whichBin);
}

// Reports every registered pan in the form that handleHoldingListCommand() reads in the other
// cabinets, so key names and units must match there. Without a registry the list is still sent,
// with no entries.
void KrtIotAgentAdapter::sendHoldingList(QString timeStamp)
{
    if (!managersSet("holdingList"))
        return;
    QJsonArray holdInfo;
    if (NFCmanager *registry = nfc()) {
        for (quint64 uid : registry->registeredUids()) {
            const NfcTagItem2 *t = registry->viewTagInfo2(uid);
            if (!t)
                continue;
            // A batch id made by panDocument() has two parts, and the second is the start time:
            // "2A01:1200" gives 1200. An id of any other shape gives 0.
            const QStringList parts = t->getBatchId().split(QLatin1Char(':'));
            const qint64 start = parts.size() == 2 ? parts.at(1).toLongLong() : 0;
            holdInfo.append(QJsonObject{
                {text("panId"), hexUid(t->getUid())},
                {text("status"), int(t->getHoldStatus())},
                {text("bin"), int(t->getPosition())},
                {text("activationTS"), roundedSecs(t->getActivationTimeStamp())},
                {text("inCabinet"), t->getSeenInCabinet()},
                {text("batch"), QJsonObject{{text("id"), t->getBatchId()},
                                            {text("start"), start},
                                            {text("expiration"), roundedSecs(t->getExpTime())},
                                            {text("active"), t->getHoldStatus() != NFCmanager::HoldReleased}}},
                {text("crc32"), qint64(t->getCrc32())}});
        }
    }
    QJsonObject doc{{text("event"), text("holdingList")}, {text("timestamp"), timeStamp}};
    // The receiver compares "location" with its own store number and uses "cabinetUuid" to
    // recognise its own list and to file the entries.
    doc.insert(text("cabinet"), QJsonObject{{text("serialNumber"), m_configManager->get_serialNumber()},
                                            {text("location"), m_configManager->get_storeNumber()},
                                            {text("cabinetUuid"), m_configManager->get_uuidNumber()}});
    doc.insert(text("holdInfo"), holdInfo);
    send(doc);
}

// "timestamp" is the time of this answer and "commandTs" that of the refused command. An empty
// batchId is allowed and is sent as an empty id.
void KrtIotAgentAdapter::sendCommandError(QString command, qlonglong cmdTimeStamp, QString batchId, QString description)
{
    QJsonObject doc{{text("event"), text("commandError")},
                    {text("timestamp"), cutSendTime()},
                    {text("commandTs"), cmdTimeStamp},
                    {text("command"), command},
                    {text("batch"), QJsonObject{{text("id"), batchId}}},
                    {text("errorDesc"), description}};
    send(doc);
}
