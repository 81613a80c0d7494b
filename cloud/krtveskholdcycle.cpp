/*
 * Ends or restarts holds on command from the cloud and takes in the holding lists of other
 * cabinets. Both command forms look up a tag record, require its batch id to match and then use
 * stopHoldRecord(). A restart is only marked on the record there; the hold-stop handling reads the
 * mark and starts the new cycle. A received list is checked, moved from the sender's clock to ours
 * and handed to m_source, after which its activation times are compared with our own records to
 * claim pans that moved.
 */
#include "krtvesk.h"

#include "krtclock.h"
#include "krtvesksource.h"
#include "nfctagitem2.h"

#include <QDebug>
#include <QJsonArray>
#include <cmath>
#include <limits>

// Hold-cycle commands from the cloud: reset/restart of a tagged pan's hold,
// reset/restart by hold cycle id, and another cabinet's holding list.

namespace {
constexpr int NumBins = 20;
constexpr quint8 HoldReleased = 4;
// Records of one cabinet's list at most (as many as one registry datagram carries).
constexpr int MaxHoldInfo = 255;
// How far ahead of our clock a received activation may lie, and an expiry.
constexpr qint64 ActivationToleranceMs = 5000;
constexpr qint64 ExpiryAheadMaxMs = 24LL * 3600 * 1000;
// Epoch seconds beyond this are no time of a hold (and would overflow as ms).
constexpr double MaxEpochSecs = 1e11;

// Leaves *out unchanged when the value is no whole number, so a caller's preset stays in force.
// The size is not limited here; callers do that before they cast.
bool integral(const QJsonValue &v, double *out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d)
        return false;
    *out = d;
    return true;
}

// A 32-bit integer, 0 when the value is none.
qlonglong int32Of(const QJsonValue &v)
{
    double d = 0;
    if (!integral(v, &d) || d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max())
        return 0;
    return qlonglong(d);
}

// Reads hexadecimal text, so "ff" gives 255. Text that is no hex number or needs more than 64 bits
// gives 0 with *ok false.
quint64 hexUid(const QString &text, bool *ok)
{
    const quint64 v = text.toULongLong(ok, 16);
    return *ok ? v : 0;
}

// Limits the value to 32 bits instead of refusing it: a negative one becomes 0, a larger one
// 4294967295.
quint32 crcOf(const QJsonValue &v)
{
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // Written as a negation so that a NaN, for which comparisons are false, also gives 0.
    if (!(d > 0))
        return 0;
    return d >= 4294967295.0 ? 4294967295u : quint32(d);
}
} // namespace

// Needs a valid record. Stops the bin's timer if the pan is still the one of its bin, otherwise
// just releases the tag, and reports the stop either way.
void KrtVesk::stopHoldRecord(NfcTagItem2 *rec, bool restart, const QString &command)
{
    // Uid and bin are copied first, as the calls below may change the records. For the same reason
    // the restart mark at the end is set on a record looked up again by uid.
    const quint64 uid = rec->getUid();
    const int bin = rec->getPosition();
    // The product is bits 40 to 47 of the uid: 0x1205abcdef0123 shifted right by 40 is 0x1205, and
    // its low byte is product 5.
    const int product = int((uid >> 40) & 0xff);
    const qint64 now = KrtClock::instance()->wallMs();
    const QString sender = QStringLiteral("cloud %1").arg(command);
    // These commands exist to end or restart a hold, pan in its bin or not
    // (the take-over rule for pans still read is for holding lists only).
    if (bin < NumBins && m_source->tagUidInBin(bin) == uid) {
        m_source->stopBinTimer(bin);
        m_source->stoppedFromOutside(bin, sender);
        // This status makes holdRecordObject() report the batch as not active.
        rec->setHoldStatus(HoldReleased);
        rec->setActivationTimeStamp(now);
    } else {
        // The bin now belongs to another pan or to none, so its timer is left alone.
        qInfo().noquote() << QStringLiteral("%1: pan %2 (bin %3) released, no longer the bin's pan")
                                 .arg(sender, QString::number(uid, 16))
                                 .arg(bin);
        m_source->releaseTag(uid);
    }
    // The time goes out as decimal text in whole seconds, with 0 seconds remaining because the
    // hold ends now.
    m_source->holdStopped(QString::number(now / 1000), m_source->productNameNow(product), QString::number(uid, 16),
                          bin, QStringLiteral("auto"), 0);
    // Seen by the queued hold-stop handling, which starts the new cycle.
    if (restart)
        if (NfcTagItem2 *r = m_source->tagRecord(uid))
            r->setRestartRequested(true);
}

void KrtVesk::handle_event_resetHoldCycle(QJsonObject veskObject)
{
    if (!m_source)
        return;
    const QString event = veskObject.value(QLatin1String("event")).toString();
    const qlonglong cmdTs = int32Of(veskObject.value(QLatin1String("timestamp")));
    const QJsonObject cabinet = veskObject.value(QLatin1String("cabinet")).toObject();
    const QString batchId = veskObject.value(QLatin1String("batch")).toObject().value(QLatin1String("id")).toString();
    QString error;
    // The command has to name this cabinet by serial number and by UUID. The first mismatch
    // decides the error text.
    if (cabinet.value(QLatin1String("serialNumber")).toString() != m_source->serialNumber()) {
        error = QStringLiteral("Serial number error");
    } else if (cabinet.value(QLatin1String("cabinetUuid")).toString() != m_source->uuidNumber()) {
        error = QStringLiteral("Cabinet UUID error");
    } else {
        bool ok = false;
        // An unreadable panId gives uid 0. The batch id comparison below still has to succeed, so
        // such a command cannot stop some other hold.
        const quint64 uid = hexUid(veskObject.value(QLatin1String("panId")).toString(), &ok);
        NfcTagItem2 *rec = m_source->tagRecord(uid);
        // A batch id never set names no hold.
        if (!rec || batchId.isEmpty() || rec->getBatchId() != batchId)
            error = QStringLiteral("Hold record not found");
        else
            stopHoldRecord(rec, event == QLatin1String("restart"), event);
    }
    // Only a refusal is answered from here; a stop that was carried out is reported through
    // holdStopped().
    if (!error.isEmpty())
        commandRefused(event, cmdTs, batchId, error);
}

void KrtVesk::commandRefused(const QString &command, qlonglong cmdTimeStamp, const QString &batchId,
                             const QString &description)
{
    // The batch id is shortened to 64 characters for the log, while the answer carries it in full.
    qInfo().noquote() << QStringLiteral("cloud %1 refused: %2 (timestamp %3, batch \"%4\")")
                             .arg(command, description)
                             .arg(cmdTimeStamp)
                             .arg(batchId.left(64));
    handle_event_commandError(command, cmdTimeStamp, batchId, description);
}

// Finds the hold by an id such as "5a0b-1200", pan uid in hex and start time, and returns whether
// it was stopped. The caller turns that into "success" or "failure".
bool KrtVesk::handle_event_resetZorHoldCycle(QString eventUuid, bool startNewCycle)
{
    if (!m_source || eventUuid.isEmpty())
        return false;
    const QStringList parts = eventUuid.split(QLatin1Char('-'));
    bool ok = false;
    // An id that does not split into exactly two parts gives uid 0. The whole id is compared with
    // the record afterwards, so the start time has to match as well.
    const quint64 uid = parts.size() == 2 ? hexUid(parts.at(0), &ok) : 0;
    NfcTagItem2 *rec = m_source->tagRecord(uid);
    if (!rec || rec->getBatchId() != eventUuid)
        return false;
    stopHoldRecord(rec, startNewCycle, startNewCycle ? QStringLiteral("restartCycle") : QStringLiteral("resetCycle"));
    return true;
}

void KrtVesk::handle_event_holdingListReceived(QJsonObject veskObject)
{
    if (!m_source)
        return;
    const QJsonValue stamp = veskObject.value(QLatin1String("timestamp"));
    const qint64 now = KrtClock::instance()->wallMs();
    // The bound of 1e15 keeps the cast to qint64 defined and leaves ample room for milliseconds
    // since 1970.
    const bool hasClock = stamp.isDouble() && std::isfinite(stamp.toDouble()) && std::fabs(stamp.toDouble()) < 1e15;
    const qint64 senderMs = hasClock ? qint64(stamp.toDouble()) : 0;
    // How far the sender's clock is ahead of ours. With 10000 there and 7000 here it is 3000, so
    // an expiry the sender puts at 20000 is 17000 on our clock.
    const qint64 offset = senderMs - now;
    // Sender details stand at the top level in the Vesk form and inside "cabinet" otherwise, as in
    // the lists handle_event_holdingListChange() builds.
    const QJsonObject from = isVesk() ? veskObject : veskObject.value(QLatin1String("cabinet")).toObject();
    const QString serial = from.value(QLatin1String("serialNumber")).toString();
    const QString location = from.value(QLatin1String("location")).toString();
    if (location != m_source->storeNumber()) {
        // Only a wrong location is answered with an error; the other reasons to drop a list are
        // logged or pass silently.
        commandRefused(QStringLiteral("holdingList"), senderMs, QString(), QStringLiteral("Invalid location!"));
        return;
    }
    // Our own list coming back tells us nothing new.
    if (serial == m_source->serialNumber())
        return;
    const QJsonValue info = veskObject.value(QLatin1String("holdInfo"));
    if (!info.isArray())
        return;
    // Without the sender's clock its times cannot be put on ours.
    if (!hasClock || serial.isEmpty()) {
        qInfo().noquote() << QStringLiteral("cloud holding list of \"%1\" dropped: no sender clock or serial number")
                                 .arg(serial);
        return;
    }
    const QJsonArray items = info.toArray();
    // A list that is too long is dropped whole, not cut, so no partial picture of that cabinet is
    // stored.
    if (items.size() > MaxHoldInfo) {
        qInfo().noquote() << QStringLiteral("cloud holding list of %1 dropped: %2 records, at most %3")
                                 .arg(serial).arg(items.size()).arg(MaxHoldInfo);
        return;
    }
    QList<NfcTagItem2> list;
    int skipped = 0;
    for (const QJsonValue &item : items) {
        const QJsonObject o = item.toObject();
        bool ok = false;
        const QJsonValue pan = o.value(QLatin1String("panId"));
        const quint64 uid = pan.isString() ? hexUid(pan.toString(), &ok) : 0;
        // Without a readable panId the entry is left out and not counted as skipped.
        if (!ok)
            continue;
        double status = 0, bin = 0, exp = 0, act = 0;
        // A status that is missing or not whole keeps the preset 0 and passes; a whole number
        // outside 0-255 rejects the record. The bin follows the same pattern with 0-19.
        const bool statusOk = !integral(o.value(QLatin1String("status")), &status) || (status >= 0 && status <= 255);
        const bool binOk = !integral(o.value(QLatin1String("bin")), &bin) || (bin >= 0 && bin < NumBins);
        const QJsonObject batch = o.value(QLatin1String("batch")).toObject();
        if (!integral(batch.value(QLatin1String("expiration")), &exp))
            exp = 0;
        if (!integral(o.value(QLatin1String("activationTS")), &act))
            act = 0;
        const bool timesOk = std::fabs(exp) <= MaxEpochSecs && std::fabs(act) <= MaxEpochSecs;
        const qint64 expMs = timesOk ? qint64(exp) * 1000 - offset : 0;
        const qint64 actMs = timesOk ? qint64(act) * 1000 - offset : 0;
        // Only times too far ahead are refused; activations and expiries in the past pass. One bad
        // record is left out and the rest of the list is still used.
        if (!statusOk || !binOk || !timesOk || actMs > now + ActivationToleranceMs || expMs > now + ExpiryAheadMaxMs) {
            ++skipped;
            continue;
        }
        NfcTagItem2 rec;
        rec.setUid(uid);
        rec.setHoldStatus(quint8(status));
        rec.setPositionField(quint8(bin));
        rec.setSeenInCabinet(o.value(QLatin1String("inCabinet")).toBool());
        rec.setCrc32(crcOf(o.value(QLatin1String("crc32"))));
        rec.setBatchId(batch.value(QLatin1String("id")).toString());
        rec.setExpTime(expMs);
        rec.setActivationTimeStamp(actMs);
        list.append(rec);
    }
    if (skipped)
        qInfo().noquote() << QStringLiteral("cloud holding list of %1: %2 records out of range left out")
                                 .arg(serial).arg(skipped);
    m_source->setOthersHoldingList(serial, list);
    // A pan the other cabinet activated more than 500 ms after us may have gone there.
    for (const NfcTagItem2 &rec : qAsConst(list)) {
        // Null when we have no record of this pan. With our activation at 10000, 10500 makes no
        // claim and 10501 does.
        const NfcTagItem2 *own = m_source->tagRecord(rec.getUid());
        if (own && own->getActivationTimeStamp() + 500 < rec.getActivationTimeStamp())
            m_source->takeOverClaim(rec.getUid(), rec.getActivationTimeStamp(),
                                    QStringLiteral("cloud list of %1").arg(serial.left(64)));
    }
}
