/*
 * Turns hold and pan events into JSON documents and sends them to the cloud. isVesk() chooses
 * between a flat form with numeric time stamps and zone numbers and a nested one with "cabinet"
 * and "batch" objects. A hold start writes the batch id into the pan's tag record, and the later
 * events, the holding list and the cloud's reset commands identify the hold by it. Without a tag
 * record the id is derived from the tray's times. A hold stop also starts the next cycle when a
 * command has marked the record for a restart.
 */
#include "krtvesk.h"

#include "krtclock.h"
#include "krtvesksource.h"
#include "nfctagitem2.h"

#include <QJsonArray>
#include <QJsonObject>

// The holding cycle as the cloud sees it: hold start, stop, expiry and the
// holding list, the bin-mismatch alarm, and the pans leaving, returning to
// and moving between bins.

namespace {
constexpr int NameCut = 32;
constexpr quint8 HoldReleased = 4;

// Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
qint64 toSeconds(qint64 ms) { return (ms + 500) / 1000; }
// Reads the caller's decimal text; anything that is no number gives 0.
qint64 callerSeconds(const QString &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    return ok ? v : 0;
}
// Pan ids arrive as hex text. Empty or unreadable text gives 0, which the hold-stop handler takes
// as a stop without a pan.
quint64 panUid(const QString &text)
{
    bool ok = false;
    const quint64 v = text.toULongLong(&ok, 16);
    return ok ? v : 0;
}
QString hex(quint64 uid) { return QString::number(uid, 16); }
// Bits 40 to 47 hold the product, as stopHoldRecord() reads them too.
int productOfUid(quint64 uid) { return int((uid >> 40) & 0xff); }

// Tray states of the holding cycle, as the pan-transfer document names them.
QString transferState(int state)
{
    // States 6 and 7 are not told apart for the cloud, and a state without a case of its own is
    // reported as "off".
    switch (state) {
    case 3: return QStringLiteral("preheating");
    case 4: return QStringLiteral("ready");
    case 6:
    case 7: return QStringLiteral("holding");
    case 8: return QStringLiteral("overholding");
    case 9: return QStringLiteral("unready");
    default: return QStringLiteral("off");
    }
}
} // namespace

// Makes an id for a hold without a tag record, with 0 in the place of the pan uid. It needs
// nothing stored: start, expiry and stop give the same id as long as the tray's expected time and
// the product's hold time stay the same.
QString KrtVesk::getEventUuidNoNfcTag(trayInfo ti) const
{
    if (!m_source)
        return QStringLiteral("0-0");
    const int row = m_source->productRow(m_source->productOnTray(ti.binNumber));
    const qint64 holdSeconds = m_source->menuRow(row).holdTime;
    // The start is worked out backwards from the end: an expected time of 100000 ms is 100 s, less
    // a hold time of 60 s is 40, so the id is "0-40".
    return QStringLiteral("0-") + QString::number(toSeconds(ti.expectedTime) - holdSeconds);
}

// With tags in use, a pan of size 2 covers an even bin and the next one and is reported under the
// even one: bins 4 and 5 both give 4, sent as 5 after the callers add 1.
int KrtVesk::holdingBin(int bin) const
{
    return m_source->nfcEnabled() && m_source->panSizeOfBin(bin) == 2 ? (bin & ~1) : bin;
}

// Members common to the start, stop and expiry events. The callers have tested m_source, and they
// pass the bin as reported to them, not the result of holdingBin(), so the product is that of this
// very bin.
QJsonObject KrtVesk::holdHeader(const char *event, const QString &timeStamp, const QString &panId, int bin,
                                const QString &productType) const
{
    QJsonObject doc{{"event", QLatin1String(event)},
                    {"panId", panId},
                    {"productId", m_source->productOnTray(bin)},
                    {"productName", productType.left(NameCut)}};
    // This form sends the time as a number and puts the cabinet's details at the top level. The
    // other passes the caller's text on unchanged and leaves the details to the "cabinet" object
    // its callers add.
    if (isVesk()) {
        doc.insert("timestamp", callerSeconds(timeStamp));
        doc.insert("serialNumber", m_source->serialNumber());
        doc.insert("modelNumber", m_source->modelNumber());
        doc.insert("location", m_source->storeNumber());
    } else {
        doc.insert("timestamp", timeStamp);
    }
    return doc;
}

void KrtVesk::handle_event_holdStart(QString timeStamp, QString productType, QString panID, int zone, QString method)
{
    Q_UNUSED(method);
    if (!m_source)
        return;
    const quint64 uid = panUid(panID);
    const trayInfo ti = m_source->trayRecord(zone);
    // Used only for the number sent out. The tray record and the product come from the original
    // zone.
    const int bin = holdingBin(zone);
    const bool vesk = isVesk();
    NfcTagItem2 *rec = m_source->tagRecord(uid);
    QString uuid;
    if (rec) {
        // Uid 5a0b started at "1200" gets "5a0b-1200" in the Vesk form and "5a0b:1200" otherwise.
        // holdRecordObject() splits at the same character, and handle_event_resetZorHoldCycle()
        // relies on the "-", so a change here has to reach both.
        rec->setBatchId(hex(uid) + (vesk ? QLatin1Char('-') : QLatin1Char(':')) + timeStamp);
        uuid = rec->getBatchId();
        // The tags are saved at this point in the Vesk form only, with the new batch id already in
        // the record.
        if (vesk)
            m_source->saveTags();
    } else {
        uuid = getEventUuidNoNfcTag(ti);
    }
    const bool inCabinet = rec && rec->getSeenInCabinet();
    QJsonObject doc = holdHeader("holdStart", timeStamp, panID, zone, productType);
    if (vesk) {
        // Read back from the header, so the hold time below belongs to the same product that the
        // event names.
        const int product = doc.value("productId").toInt();
        doc.insert("zoneNumber", bin + 1);
        doc.insert("state", "holding");
        doc.insert("eventUuid", uuid);
        doc.insert("inCabinet", inCabinet);
        doc.insert("batchActive", true);
        doc.insert("holdSecondsRemaining", m_source->menuRow(m_source->productRow(product)).holdTime);
    } else {
        doc.insert("cabinet", QJsonObject{{"serialNumber", m_source->serialNumber()},
                                          {"bin", bin + 1},
                                          {"inCabinet", inCabinet}});
        // The expiry comes from the tag record if there is one, otherwise from the tray's expected
        // time.
        doc.insert("batch", QJsonObject{{"id", uuid},
                                        {"expiration", toSeconds(rec ? rec->getExpTime() : ti.expectedTime)},
                                        {"active", true}});
    }
    send(doc);
}

// Reports the end of a hold and, if a command asked for it, starts the next cycle for the same
// pan.
void KrtVesk::handle_event_holdStop(QString timeStamp, QString productType, QString panID, int zone, QString method,
                                    int timeRemaining)
{
    Q_UNUSED(method);
    if (!m_source)
        return;
    const quint64 uid = panUid(panID);
    const bool nfc = m_source->nfcEnabled();
    const bool vesk = isVesk();
    NfcTagItem2 *matched = nfc ? m_source->tagRecord(uid) : nullptr;
    // With tags in use, a pan without a record is not reported. The exception is the Vesk form
    // with uid 0, a stop that names no pan.
    if (nfc && !matched && (!vesk || uid != 0))
        return;
    const trayInfo ti = m_source->trayRecord(zone);
    const int bin = holdingBin(zone);
    // The id is written again from the parsed number, so unreadable text goes out as "0". Start
    // and expiry pass the caller's text on as it came.
    QJsonObject doc = holdHeader("holdStop", timeStamp, hex(uid), zone, productType);
    if (vesk) {
        // The Vesk form looks the record up whether tags are in use or not.
        NfcTagItem2 *rec = m_source->tagRecord(uid);
        doc.insert("zoneNumber", bin + 1);
        doc.insert("state", "ready");
        doc.insert("eventUuid", rec ? rec->getBatchId() : getEventUuidNoNfcTag(ti));
        doc.insert("inCabinet", rec && rec->getSeenInCabinet());
        doc.insert("batchActive", false);
        doc.insert("holdSecondsRemaining", timeRemaining);
    } else {
        doc.insert("cabinet", QJsonObject{{"serialNumber", m_source->serialNumber()},
                                          {"bin", bin + 1},
                                          {"inCabinet", matched && matched->getSeenInCabinet()}});
        doc.insert("batch", QJsonObject{{"id", matched ? matched->getBatchId() : getEventUuidNoNfcTag(ti)},
                                        {"expiration", toSeconds(matched ? matched->getExpTime() : ti.expectedTime)},
                                        {"active", false}});
    }
    // Sent before the restart below, so the stop goes out ahead of what holdStarted() sets off.
    send(doc);

    // The mark is set by stopHoldRecord(). Without tags in use there is no matched record, hence
    // no restart.
    if (!matched || !matched->getRestartRequested())
        return;
    // A new cycle asked for by a hold-cycle command.
    const int restartBin = matched->getPosition();
    const int product = m_source->productOnTray(restartBin);
    const qint64 holdSeconds = m_source->menuRow(m_source->productRow(product)).holdTime;
    const qint64 now = KrtClock::instance()->wallMs();
    // The hold time is in seconds and the record in milliseconds: 60 s puts the expiry at now +
    // 60000. The record is complete before holdStarted(), since the start event reads its expiry.
    matched->setExpTime(now + holdSeconds * 1000);
    matched->setHoldStatus(0);
    matched->setActivationTimeStamp(now);
    // Cleared before the new cycle begins; left set, the next stop would start yet another one.
    matched->setRestartRequested(false);
    m_source->startBinTimer(restartBin, int(holdSeconds), uid);
    m_source->holdStarted(restartBin, uid, QStringLiteral("auto"));
}

void KrtVesk::handle_event_holdExpired(QString timeStamp, QString productType, QString panID, int zone)
{
    if (!m_source)
        return;
    const quint64 uid = panUid(panID);
    const trayInfo ti = m_source->trayRecord(zone);
    const int bin = holdingBin(zone);
    NfcTagItem2 *rec = m_source->tagRecord(uid);
    const QString uuid = rec ? rec->getBatchId() : getEventUuidNoNfcTag(ti);
    const bool inCabinet = rec && rec->getSeenInCabinet();
    QJsonObject doc = holdHeader("holdExpired", timeStamp, panID, zone, productType);
    if (isVesk()) {
        doc.insert("zoneNumber", bin + 1);
        doc.insert("state", "overHolding");
        doc.insert("eventUuid", uuid);
        doc.insert("inCabinet", inCabinet);
        // An expired hold still counts as active; holdStop is the event that reports it as ended.
        doc.insert("batchActive", true);
        doc.insert("holdSecondsRemaining", 0);
    } else {
        // Without a record the current time stands in for the expiry, and it is sent as text,
        // whereas the record's expiry is sent as a number.
        const QJsonValue expiration = rec ? QJsonValue(toSeconds(rec->getExpTime()))
                                          : QJsonValue(QString::number(toSeconds(KrtClock::instance()->wallMs())));
        // In this event the bin is text; in holdStart and holdStop it is a number.
        doc.insert("cabinet", QJsonObject{{"serialNumber", m_source->serialNumber()},
                                          {"bin", QString::number(bin + 1)},
                                          {"inCabinet", inCabinet}});
        doc.insert("batch", QJsonObject{{"id", uuid}, {"expiration", expiration}, {"active", true}});
    }
    send(doc);
}

QJsonObject KrtVesk::holdRecordObject(const NfcTagItem2 &rec) const
{
    // The start time is not stored separately but taken from the batch id: "5a0b-1200" gives 1200.
    // An id without exactly one separator gives 0.
    const QStringList parts = rec.getBatchId().split(isVesk() ? QLatin1Char('-') : QLatin1Char(':'));
    qint64 start = 0;
    if (parts.size() == 2)
        start = callerSeconds(parts.at(1));
    // Any status other than released counts as active, 0 included, which a restarted hold is
    // given.
    const bool active = rec.getHoldStatus() != HoldReleased;
    // Times go out in rounded seconds. The CRC is widened to qint64 because an unsigned 32-bit
    // value such as 4294967295 does not fit an int.
    return QJsonObject{{"activationTS", toSeconds(rec.getActivationTimeStamp())},
                       {"batch", QJsonObject{{"active", active},
                                             {"expiration", toSeconds(rec.getExpTime())},
                                             {"id", rec.getBatchId()},
                                             {"start", start}}},
                       {"bin", rec.getPosition()},
                       {"crc32", qint64(rec.getCrc32())},
                       {"inCabinet", rec.getSeenInCabinet()},
                       {"panId", hex(rec.getUid())},
                       {"status", rec.getHoldStatus()}};
}

void KrtVesk::handle_event_holdingListChange(QString timeStamp)
{
    if (!m_source)
        return;
    QJsonArray holdInfo;
    for (const NfcTagItem2 *rec : m_source->tagRecords())
        if (rec)
            holdInfo.append(holdRecordObject(*rec));
    // Sent even without records; "holdInfo" is then an empty array.
    QJsonObject doc{{"event", "holdingList"}, {"holdInfo", holdInfo}};
    if (isVesk()) {
        // The current clock in milliseconds, not the caller's time stamp.
        // handle_event_holdingListReceived() takes this member as the sender's clock and uses it
        // to shift the record times, so the unit has to stay.
        doc.insert("timestamp", KrtClock::instance()->wallMs());
        doc.insert("modelNumber", m_source->modelNumber());
        doc.insert("serialNumber", m_source->serialNumber());
        doc.insert("location", m_source->storeNumber());
    } else {
        doc.insert("timestamp", timeStamp);
        doc.insert("cabinet", QJsonObject{{"serialNumber", m_source->serialNumber()},
                                          {"location", m_source->storeNumber()},
                                          {"cabinetUuid", m_source->uuidNumber()}});
    }
    send(doc);
}

void KrtVesk::binMismatch(bool set, const QString &timeStamp, int binIndex)
{
    if (!m_source)
        return;
    const KrtVeskSource &src = *m_source;
    // Pairs the bins of a size 2 pan whether or not tags are in use, unlike holdingBin(). The pan,
    // the product and the mismatch id are then all looked up under the even bin.
    const int bin = src.panSizeOfBin(binIndex) == 2 ? (binIndex & ~1) : binIndex;
    // Kept signed for the text below, where -1 is written as "-1" and hex() would give sixteen f.
    // The negation is done unsigned because the lowest qint64 has no positive counterpart.
    const qint64 pan = src.misMatchedPanId(bin);
    const int panProduct = productOfUid(quint64(pan));
    const int binProduct = src.productOnTray(bin);
    // Written signed, unlike the holding-cycle events (by hand: Qt 5 writes negatives unsigned).
    const QString panText = pan < 0 ? QLatin1Char('-') + QString::number(quint64(0) - quint64(pan), 16)
                                    : QString::number(pan, 16);
    QJsonObject doc{{"modelNumber", src.modelNumber()},
                    {"serialNumber", src.serialNumber()},
                    {"location", src.storeNumber()}};
    if (isVesk()) {
        doc.insert("timestamp", callerSeconds(timeStamp));
        // Alarm and clearing share the same document; the flag changes the event name and, in this
        // form, the state.
        doc.insert("event", set ? "alarm" : "alarmCleared");
        doc.insert("zoneNumber", bin + 1);
        doc.insert("state", set ? "alarm" : "ready");
        doc.insert("daypart", src.dayPartNameNow(src.partOfDay()).left(NameCut));
        doc.insert("alarmCode", "A1");
        doc.insert("alarmDesc", "binMismatchAlert");
        doc.insert("alarmValue", QString::number(bin + 1));
        // Two products are named: the one the bin is set to and, further down, the one encoded in
        // the uid of the pan found there.
        doc.insert("zoneProductName", src.productNameNow(binProduct).left(NameCut));
        doc.insert("zoneProductId", binProduct);
        doc.insert("panId", panText);
        doc.insert("productId", panProduct);
        doc.insert("productName", src.productNameNow(panProduct).left(NameCut));
    } else {
        doc.insert("timestamp", timeStamp);
        doc.insert("event", set ? "binMisMatchAlert" : "binMisMatchClear");
        doc.insert("cabinetUuid", src.uuidNumber());
        doc.insert("eventId", src.misMatchId(bin));
        doc.insert("timer", QJsonObject{{"bin", bin + 1},
                                        {"productId", binProduct},
                                        {"productName", src.productNameNow(binProduct).left(NameCut)}});
        doc.insert("pan", QJsonObject{{"panId", panText},
                                      {"productId", panProduct},
                                      {"productName", src.productNameNow(panProduct)}});
    }
    send(doc);
}

// The unnamed arguments are not used: binMismatch() fetches the pan and both products from the
// source by bin. The clearing below works the same way.
void KrtVesk::handle_event_binMisMatchAlert(QString timeStamp, QString, QString, int bin, QString)
{
    binMismatch(true, timeStamp, bin);
}

void KrtVesk::handle_event_binMisMatchClear(QString timeStamp, QString, QString, int bin, QString)
{
    binMismatch(false, timeStamp, bin);
}

// Common path of the three pan events. The time stamp comes in milliseconds and the pan as a
// number, unlike the hold events, which get both as text.
void KrtVesk::panEvent(PanEvent event, qint64 timeStamp, int whichBin, quint64 panID, int timeRemaining)
{
    if (!m_source)
        return;
    const KrtVeskSource &src = *m_source;
    const trayInfo ti = src.trayRecord(whichBin);
    // Removals and returns are sent only while pan messages are switched on, which the cloud does
    // with "togglePanDetailMessages". Transfers are sent regardless.
    if (event != PanTransfer && !src.panMessagesEnable())
        return;
    // For a removed pan the product is read from its uid; for the other events it is the product
    // set on the tray.
    const int product = event == PanRemoved ? productOfUid(panID) : src.productOnTray(whichBin);
    int bin = whichBin;
    // Bin 5 is reported as its even partner 4 for a size 2 pan. Removals and returns do this with
    // or without tags, transfers only with tags in use.
    if (src.panSizeOfBin(whichBin) == 2 && (event != PanTransfer || src.nfcEnabled()))
        bin &= ~1;
    const qint64 seconds = toSeconds(timeStamp);
    const NfcTagItem2 *rec = src.tagRecord(panID);
    const QString uuid = rec ? rec->getBatchId() : getEventUuidNoNfcTag(ti);
    const bool inCabinet = rec && rec->getSeenInCabinet();
    // False without a record, so a removal that cannot be matched reports an inactive batch.
    const bool recordActive = rec && rec->getHoldStatus() != HoldReleased;
    const bool vesk = isVesk();
    const char *name = event == PanRemoved    ? "panRemoved"
                       : event == PanReturned ? "panReturned"
                       : vesk                 ? "panTransfer"
                                              : "transfer";
    QJsonObject doc{{"event", QLatin1String(name)},
                    {"panId", hex(panID)},
                    {"productId", product},
                    {"productName", src.productNameNow(product).left(NameCut)}};
    if (vesk) {
        doc.insert("timestamp", seconds);
        doc.insert("serialNumber", src.serialNumber());
        doc.insert("modelNumber", src.modelNumber());
        doc.insert("location", src.storeNumber());
        doc.insert("zoneNumber", bin + 1);
        // The tray state is read for the reported bin, after the pairing above.
        if (event == PanTransfer)
            doc.insert("state", transferState(src.trayState(bin)));
        doc.insert("eventUuid", uuid);
        doc.insert("inCabinet", inCabinet);
        // A transferred pan is reported as active whatever its record says; removal and return
        // follow the record.
        doc.insert("batchActive", event == PanTransfer ? true : recordActive);
        doc.insert("holdSecondsRemaining", timeRemaining);
    } else {
        doc.insert("timestamp", QString::number(seconds));
        doc.insert("cabinet", QJsonObject{{"serialNumber", src.serialNumber()}, {"bin", bin + 1}, {"inCabinet", inCabinet}});
        // In this form only a removal follows the record's status; a return is reported as active,
        // like a transfer. The expiry falls back to the tray's expected time without a record.
        doc.insert("batch", QJsonObject{{"id", uuid},
                                        {"expiration", toSeconds(rec ? rec->getExpTime() : ti.expectedTime)},
                                        {"active", event == PanRemoved ? recordActive : true}});
    }
    send(doc);
}

void KrtVesk::handle_event_panRemoved(qint64 timeStamp, int bin, quint64 panId, int remaining)
{
    panEvent(PanRemoved, timeStamp, bin, panId, remaining);
}

void KrtVesk::handle_event_panReturned(qint64 timeStamp, int bin, quint64 panId, int remaining)
{
    panEvent(PanReturned, timeStamp, bin, panId, remaining);
}

void KrtVesk::handle_event_transfer(qint64 timeStamp, int bin, quint64 panId, int remaining)
{
    panEvent(PanTransfer, timeStamp, bin, panId, remaining);
}
