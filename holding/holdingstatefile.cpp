/*
 * Turns the holding records and day parts into JSON or a big-endian binary, reads either form back
 * and merges it into the live records. Both parsers fill a local HoldingStateData and copy it out
 * as their last step, so a failed parse leaves the caller's data alone. apply() then judges the
 * age against the clock, copies the active records by bin number, spreads the day parts over the
 * zones and ends in calculateRemainingTimeForHoldingRestore(), which works out the remaining
 * times.
 */
#include "holdingstatefile.h"
#include "krtjson.h"

#include <QDataStream>
#include <QIODevice>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <climits>

namespace {
QJsonArray zoneArray(const QVector<HoldingZoneState> &zones, bool current)
{
    QJsonArray a;
    for (const HoldingZoneState &z : zones) {
        QJsonObject o;
        // The zone number: the restore hands it on as one.
        o.insert(QStringLiteral("index"), z.zoneNumber);
        o.insert(QStringLiteral("value"), current ? z.currentDayPart : z.nextDayPart);
        a.append(o);
    }
    return a;
}

bool readInteger(const QJsonValue &v, double lo, double hi, qint64 *out) { return KrtJson::integer(v, lo, hi, out); }

// Missing keys read as 0; a value outside the field's range is refused.
bool readField(const QJsonObject &o, const char *key, double lo, double hi, qint64 *out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) {
        *out = 0;
        return true;
    }
    return readInteger(v, lo, hi, out);
}

QVector<HoldingZoneDayPart> readZones(const QJsonValue &v)
{
    QVector<HoldingZoneDayPart> out;
    // A missing key or a value that is no array gives an empty array, so no zone gets an entry and
    // apply() falls back to the file's nextDayPart.
    const QJsonArray a = v.toArray();
    for (const QJsonValue &e : a) {
        if (out.size() >= HoldingStateFile::MaxZoneEntries)
            break;
        const QJsonObject o = e.toObject();
        qint64 index = 0, value = 0;
        if (!readField(o, "index", 0, 255, &index) || !readField(o, "value", INT_MIN, INT_MAX, &value)) {
            qWarning() << "holding-state file: zone day part with numbers out of range skipped";
            continue;
        }
        out.append({int(index), int(value)});
    }
    return out;
}
} // namespace

// Each record carries its own binNumber, so the list may be in any order and have gaps. nowMs
// becomes the stamp from which isStale() later measures the age.
QByteArray HoldingStateFile::toJson(qint64 nowMs, const QVector<trayInfo> &records, int nextDayPart,
                                    const QVector<HoldingZoneState> &zones)
{
    QJsonArray recs;
    for (const trayInfo &t : records) {
        QJsonObject o;
        o.insert(QStringLiteral("binNumber"), int(t.binNumber));
        o.insert(QStringLiteral("holdActivity"), int(t.holdActivity));
        o.insert(QStringLiteral("dayPart"), int(t.dayPart));
        o.insert(QStringLiteral("isGroup"), int(t.isGroup));
        // Widened to qint64 because a quint32 above 2147483647 would turn negative as an int.
        o.insert(QStringLiteral("groupId"), qint64(t.groupId));
        o.insert(QStringLiteral("groupIndex"), int(t.groupIndex));
        o.insert(QStringLiteral("remainingTime"), int(t.remainingTime));
        o.insert(QStringLiteral("expectedTime"), qint64(t.expectedTime));
        recs.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("timeStamp"), nowMs);
    root.insert(QStringLiteral("trayBarInfo"), recs);
    root.insert(QStringLiteral("nextDayPart"), nextDayPart);
    root.insert(QStringLiteral("zoneCurrentDaypart"), zoneArray(zones, true));
    root.insert(QStringLiteral("zoneNextDaypart"), zoneArray(zones, false));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool HoldingStateFile::parseJson(const QByteArray &json, HoldingStateData *out, QString *error)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("not an object");
        return false;
    }
    const QJsonObject root = doc.object();
    HoldingStateData d;
    qint64 stamp = 0;
    const QJsonValue ts = root.value(QStringLiteral("timeStamp"));
    // Not read with readField(), which would accept a missing key as 0, a valid time in 1970.
    // Without a stamp the data is stale: apply() takes the day parts but no record.
    d.hasTimeStamp = readInteger(ts, 0, double(MaxTimeMs), &stamp);
    if (!d.hasTimeStamp && !ts.isUndefined())
        qWarning() << "holding-state file: timeStamp out of range; the file counts as stale";
    d.timeStamp = d.hasTimeStamp ? stamp : 0;
    const QJsonArray recs = root.value(QStringLiteral("trayBarInfo")).toArray();
    for (const QJsonValue &e : recs) {
        if (d.records.size() >= MaxRecords)
            break;
        const QJsonObject o = e.toObject();
        qint64 bin = 0, act = 0, dp = 0, grp = 0, gid = 0, idx = 0, rem = 0, exp = 0;
        // Every number is checked before it is narrowed or used in arithmetic.
        if (!readField(o, "binNumber", 0, 255, &bin) || !readField(o, "holdActivity", 0, 255, &act)
            || !readField(o, "dayPart", 0, 255, &dp) || !readField(o, "isGroup", 0, 255, &grp)
            || !readField(o, "groupId", 0, 4294967295.0, &gid) || !readField(o, "groupIndex", 0, 255, &idx)
            || !readField(o, "remainingTime", INT_MIN, INT_MAX, &rem)
            || !readField(o, "expectedTime", 0, double(MaxTimeMs), &exp)) {
            // The number logged counts the records accepted so far, not the array position: if
            // elements 1 and 2 are both bad, both are logged as 1.
            qWarning() << "holding-state file: record" << d.records.size() << "has numbers out of range; skipped";
            continue;
        }
        trayInfo t;
        t.binNumber = quint8(bin);
        t.holdActivity = quint8(act);
        t.dayPart = quint8(dp);
        t.isGroup = quint8(grp);
        t.groupId = quint32(gid);
        t.groupIndex = quint8(idx);
        t.remainingTime = qint32(rem);
        t.expectedTime = exp;
        d.records.append(t);
    }
    qint64 next = 0;
    if (!readField(root, "nextDayPart", INT_MIN, INT_MAX, &next))
        qWarning() << "holding-state file: nextDayPart out of range; taken as 0";
    d.nextDayPart = int(next);
    d.zoneCurrentDaypart = readZones(root.value(QStringLiteral("zoneCurrentDaypart")));
    d.zoneNextDaypart = readZones(root.value(QStringLiteral("zoneNextDaypart")));
    *out = d;
    return true;
}

// The layout has no counts: 8 bytes of stamp, 21 a record, 4 for the next day part, 4 for each
// zone value. Ten records and two zones make 8 + 210 + 4 + 16 = 238 bytes. A change of order or
// width must be made in parseLegacy() too.
QByteArray HoldingStateFile::toLegacy(qint64 stampMs, const QVector<trayInfo> &records, int nextDayPart,
                                      const QVector<int> &zoneCurrent, const QVector<int> &zoneNext)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << qint64(stampMs);
    for (const trayInfo &t : records)
        s << quint8(t.binNumber) << quint8(t.holdActivity) << quint8(t.dayPart) << quint8(t.isGroup)
          << quint32(t.groupId) << quint8(t.groupIndex) << qint32(t.remainingTime) << qint64(t.expectedTime);
    s << qint32(nextDayPart);
    for (int v : zoneCurrent)
        s << qint32(v);
    for (int v : zoneNext)
        s << qint32(v);
    return b;
}

// As the file holds no counts, traysPerCabinet must equal the number of records written, or the
// next day part is read from the wrong bytes.
bool HoldingStateFile::parseLegacy(const QByteArray &bytes, int traysPerCabinet, int numberOfZones,
                                   HoldingStateData *out, QString *error)
{
    QDataStream s(bytes);
    s.setByteOrder(QDataStream::BigEndian);
    HoldingStateData d;
    // A read past the end yields 0 and leaves the stream's status bad, so the one check after the
    // next day part covers this read and the records.
    s >> d.timeStamp;
    d.hasTimeStamp = isSaneTimeMs(d.timeStamp);
    if (!d.hasTimeStamp) {
        qWarning() << "legacy holding-state file: time stamp out of range; the file counts as stale";
        d.timeStamp = 0;
    }
    for (int p = 0; p < traysPerCabinet && p < MaxRecords; ++p) {
        // Locals: the record is packed, its fields cannot be read into by reference.
        quint8 bin = 0, act = 0, dp = 0, grp = 0, idx = 0;
        quint32 gid = 0;
        qint32 rem = 0;
        qint64 exp = 0;
        s >> bin >> act >> dp >> grp >> gid >> idx >> rem >> exp;
        trayInfo t;
        t.binNumber = quint8(p); // positional: the record belongs to position p
        t.holdActivity = act;
        t.dayPart = dp;
        t.isGroup = grp;
        t.groupId = gid;
        t.groupIndex = idx;
        t.remainingTime = rem;
        t.expectedTime = exp;
        if (!isSaneTimeMs(exp)) {
            // Not restorable: an end that no clock can reach.
            t.holdActivity = 0;
            t.expectedTime = 0;
        }
        d.records.append(t);
    }
    qint32 n = 0;
    s >> n;
    if (s.status() != QDataStream::Ok) {
        if (error)
            *error = QStringLiteral("file ends inside the records");
        return false;
    }
    d.nextDayPart = n;
    // First pass current, second pass next day parts; a value not in the file becomes n. With two
    // zones and three values stored, just zone 1's next day part falls back to n.
    for (int pass = 0; pass < 2; ++pass) {
        for (int z = 0; z < numberOfZones; ++z) {
            qint32 v = n;
            if (!s.atEnd()) {
                s >> v;
                if (s.status() != QDataStream::Ok)
                    v = n;
            }
            (pass == 0 ? d.zoneCurrentDaypart : d.zoneNextDaypart).append({z, v});
        }
    }
    *out = d;
    return true;
}

// Checking the range of both times first keeps the subtraction from overflowing. A stamp ahead of
// the clock gives a negative age, which is not stale; apply() handles it through ageUnknown.
bool HoldingStateFile::isStale(const HoldingStateData &data, qint64 nowMs)
{
    return !data.hasTimeStamp || !isSaneTimeMs(data.timeStamp) || !isSaneTimeMs(nowMs)
           || nowMs - data.timeStamp > StaleAfterMs;
}

// When the file is stale none of its records is copied, but records already in the list are still
// expired at the end.
HoldingRestoreResult HoldingRestore::apply(const HoldingStateData *data, qint64 nowMs, int numberOfZones,
                                           QVector<trayInfo> *records, const HoldTimeOf &holdTimeOf,
                                           qint64 clockShiftMs)
{
    HoldingRestoreResult r;
    r.fileRead = data != nullptr;
    r.stale = !data || HoldingStateFile::isStale(*data, nowMs);
    // A lead of up to 300000 ms is tolerated; one of 300001 ms makes the age unknown.
    r.ageUnknown = !r.stale && data->timeStamp - nowMs > HoldingStateFile::SavePeriodMs;
    // Which of the two clocks was right is not known: stale on one of them
    // only is the crew's question, never a silent clear.
    bool jumped = false;
    // nowMs - clockShiftMs is the clock as if it had not jumped. A file 10 minutes old by that
    // clock is 130 minutes old after a jump of +2 hours; the verdicts differ, so it is kept with
    // unknown age. An old time out of range is left out, as isStale() would call it stale and fake
    // a difference.
    if (data && qAbs(clockShiftMs) > HoldingStateFile::SavePeriodMs
        && HoldingStateFile::isSaneTimeMs(nowMs - clockShiftMs)) {
        const bool staleBefore = HoldingStateFile::isStale(*data, nowMs - clockShiftMs);
        if (r.stale != staleBefore) {
            jumped = true;
            r.stale = false;
            r.ageUnknown = true;
            qInfo().noquote() << "holding restore: the clock jumped by" << clockShiftMs / 1000
                              << "s since the start; the time without power is unknown";
        }
    }
    if (data) {
        for (const trayInfo &t : data->records) {
            if (t.binNumber >= records->size())
                continue;
            if (isActive(t.holdActivity) && !r.stale)
                (*records)[t.binNumber] = t;
        }
        r.nextDayPart = data->nextDayPart;
        // Each zone starts from the file's next day part; the entries below override it for zone
        // numbers that exist here. This happens for a stale file too.
        r.zoneCurrentDayPart = QVector<int>(numberOfZones, r.nextDayPart);
        r.zoneNextDayPart = QVector<int>(numberOfZones, r.nextDayPart);
        for (const HoldingZoneDayPart &z : data->zoneCurrentDaypart)
            if (z.index >= 0 && z.index < numberOfZones)
                r.zoneCurrentDayPart[z.index] = z.value;
        for (const HoldingZoneDayPart &z : data->zoneNextDaypart)
            if (z.index >= 0 && z.index < numberOfZones)
                r.zoneNextDayPart[z.index] = z.value;
    } else {
        r.zoneCurrentDayPart = QVector<int>(numberOfZones, 0);
        r.zoneNextDayPart = QVector<int>(numberOfZones, 0);
        // Without a file the records stay as the caller passed them and holdingFound stays false.
        return r;
    }
    for (const trayInfo &t : *records)
        r.holdingFound = r.holdingFound || isActive(t.holdActivity);
    if (r.ageUnknown && !jumped)
        qInfo().noquote() << "holding restore: the file's time stamp lies" << (data->timeStamp - nowMs) / 1000
                          << "s ahead of the clock; the time without power is unknown";
    calculateRemainingTimeForHoldingRestore(records, r.stale, nowMs,
                                            data && data->hasTimeStamp ? data->timeStamp : -1,
                                            r.ageUnknown ? holdTimeOf : HoldTimeOf(), jumped);
    return r;
}

void HoldingRestore::calculateRemainingTimeForHoldingRestore(QVector<trayInfo> *records, bool expire, qint64 nowMs,
                                                             qint64 savedStampMs, const HoldTimeOf &holdTimeOf,
                                                             bool fromTheSave)
{
    for (trayInfo &t : *records) {
        // Wider than isActive(): activity 1 or above 5 is recalculated as well, which is why the
        // messages below ask isActive() first.
        if (t.holdActivity == 0)
            continue;
        if (expire) {
            t.expectedTime = nowMs - 86400000;
            t.remainingTime = -86400;
            continue;
        }
        // Both times are cut to whole seconds before subtracting: an end at 10500 ms and a clock
        // at 9900 ms give 10 - 9 = 1 s.
        qint64 left = t.expectedTime / 1000 - nowMs / 1000;
        if (fromTheSave && savedStampMs >= 0) {
            // End 5000 s, save 4400 s, clock 9000 s: 600 s were left at the save, so the end moves
            // to 9600 s to agree with them.
            left = t.expectedTime / 1000 - savedStampMs / 1000;
            t.expectedTime = nowMs + left * 1000;
        } else if (savedStampMs >= 0 && savedStampMs > nowMs) {
            // The clock went back while the power was off: the time without
            // power is unknown, so at best the hold goes on from the save.
            const qint64 atSave = t.expectedTime / 1000 - savedStampMs / 1000;
            // End 5000 s, save 4400 s, clock back at 4000 s: the clock would give 1000 s, the save
            // had 600 s, so 600 s are kept and the end becomes 4600 s.
            if (left > atSave) {
                if (isActive(t.holdActivity)) // an idle bin's times mean nothing
                    qInfo().noquote() << "holding restore: saved time stamp lies in the future; bin" << t.binNumber
                                      << "keeps" << atSave << "s instead of" << left << "s";
                left = atSave;
                t.expectedTime = nowMs + atSave * 1000;
            }
        }
        // Runs after the clock corrections and caps what they left: 1000 s with a hold time of 900
        // s becomes 900 s. Without a function hold is 0 and nothing is capped.
        const int hold = holdTimeOf ? holdTimeOf(t) : 0;
        if (hold > 0 && left > hold) {
            if (isActive(t.holdActivity))
                qInfo().noquote() << "holding restore: bin" << t.binNumber << "keeps the product's hold time"
                                  << hold << "s instead of" << left << "s";
            left = hold;
            t.expectedTime = nowMs + qint64(hold) * 1000;
        }
        // An end near MaxTimeMs can leave over 250 billion seconds, too many for qint32, so the
        // value is bounded before it is narrowed.
        t.remainingTime = qint32(qBound(qint64(INT32_MIN), left, qint64(INT32_MAX)));
    }
}
