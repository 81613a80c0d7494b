/*
 * Keeps the holding log in memory, oldest entry first, and on storage as one JSON file plus a
 * journal of numbered change lines. Add, remove and purge requests come in as parameter blocks,
 * change the list at once and call schedule(), which queues a single flushNow() for all of them.
 * That flush appends one journal line or rewrites the whole file, then answers each waiting
 * request. ensureLoaded() rebuilds the list from the file and from the journal lines numbered
 * above the file's "seq". Screen rows and the CSV export are made from the list in memory.
 */
#include "filelogworker.h"

#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {
// Read limit for the log and for the journal alike; a log that readLimited() refuses is moved
// aside, not cut short.
const qint64 MaxLogBytes = 256LL * 1024 * 1024;
// The day's purge folds the journal in once it passes a quarter of the file
// (a holding cycle then carries at most four times its own records of
// rewriting, and no start or stop waits for a rewrite); without purges a
// change folds it at twice that.
const qint64 MinJournalLimit = 256 * 1024;
const int JournalShare = 4;
// 0 means the limit is worked out from the file size; a positive value replaces it for every
// worker in the process.
qint64 s_journalLimit = 0;
const int RowsPerChunk = 1000;
const int ScreenRows = 250;
// Duration text that marks an entry as still open; removeOpen() takes out a complete entry only
// when it has this.
const QString Open = QStringLiteral("----");

// Block writers and readers both set their stream up here, so the two sides cannot differ in byte
// order. The stream is returned so that a writer can chain its fields onto the call.
QDataStream &bigEndian(QDataStream &s)
{
    s.setByteOrder(QDataStream::BigEndian);
    return s;
}

// JSON string as Qt's compact writer escapes it.
void appendJsonString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text.toUtf8()) {
        const uchar u = uchar(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A QJsonDocument holds only an array or an object, so a single value is wrapped in an array and
// the two brackets are cut off again: [5] gives 5.
QByteArray compact(const QJsonValue &v)
{
    QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

// "yyyy/MM/dd" as Julian day, 0 when it does not parse; the common form
// without the format parser, which is slow over a year of entries.
int julianDay(const QString &d)
{
    if (d.size() == 10 && d.at(4) == QLatin1Char('/') && d.at(7) == QLatin1Char('/')) {
        int v[3] = {0, 0, 0};
        const int from[3] = {0, 5, 8}, len[3] = {4, 2, 2};
        bool digits = true;
        for (int k = 0; k < 3 && digits; ++k)
            for (int i = from[k]; i < from[k] + len[k]; ++i) {
                const ushort c = d.at(i).unicode();
                if (c < '0' || c > '9') {
                    digits = false;
                    break;
                }
                v[k] = v[k] * 10 + (c - '0');
            }
        // Ten characters with digits in place are settled here, valid or not: "2024/02/30" gives 0
        // without a second try by the slow parser. An entry with day 0 lies before any cut-off, so
        // the next purge drops it.
        if (digits) {
            const QDate date(v[0], v[1], v[2]);
            return date.isValid() ? int(date.toJulianDay()) : 0;
        }
    }
    const QDate date = QDate::fromString(d, QStringLiteral("yyyy/MM/dd"));
    return date.isValid() ? int(date.toJulianDay()) : 0;
}

// A line or file number; -1 unless a whole number a double holds exactly.
qint64 seqOf(const QJsonValue &v)
{
    // Anything but a number becomes -1 and fails the range test. The range is checked before the
    // cast, since casting a double that does not fit into qint64 is undefined.
    const double d = v.toDouble(-1);
    return d >= 0 && d <= 9007199254740992.0 && d == qint64(d) ? qint64(d) : -1;
}

QDateTime nowLocal() { return QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs()); }

const QRegularExpression &durationRe()
{
    // Hours take two or more digits, so "125:03:09" matches; minutes and seconds stop at 59.
    static const QRegularExpression re(QStringLiteral("^([0-9]{2,}):([0-5][0-9]):([0-5][0-9])$"));
    return re;
}
} // namespace

FileLogWorker::FileLogWorker(QObject *parent) : QObject(parent)
{
    // Lists of entries travel as signal arguments; a queued connection to another thread can copy
    // them only once the type is registered.
    qRegisterMetaType<QList<HaccpData>>("QList<HaccpData>");
}

FileLogWorker::~FileLogWorker()
{
    // Requests still waiting for their write get it now.
    if (m_flushPosted || !m_journalOps.isEmpty() || m_rewrite)
        flushNow();
}

QString FileLogWorker::logPath() { return KrtPaths::path(QStringLiteral("/root/haccpLogs/haccpLog.json")); }
QString FileLogWorker::journalPath() { return KrtPaths::path(QStringLiteral("/root/haccpLogs/haccpLog.journal")); }

qint64 FileLogWorker::journalLimit() const
{
    // A quarter of the log file, but at least 256 KiB: a 4 MiB file gives 1 MiB, a new or small
    // one the minimum.
    return s_journalLimit > 0 ? s_journalLimit : qMax(MinJournalLimit, m_fileBytes / JournalShare);
}

void FileLogWorker::setJournalLimit(qint64 bytes) { s_journalLimit = bytes; }

QJsonArray FileLogWorker::storedEntries()
{
    // A temporary worker loads the file and the journal, so the result is what storage holds,
    // without entries that another worker has only in memory. The newest entry comes first, as in
    // the file.
    FileLogWorker w;
    QJsonArray out;
    if (w.ensureLoaded())
        for (int i = int(w.m_entries.size()) - 1; i >= 0; --i)
            out.append(QJsonDocument::fromJson(w.m_entries.at(i).json).object());
    return out;
}

// ---- parameter blocks ----

QByteArray FileLogWorker::entryBlock(const HaccpData &d)
{
    // The order and the types here must match decodeEntry(), as the stream carries no field names.
    // The qint32 cast fixes the width of the number on both sides.
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    bigEndian(s) << d.ProductName << d.DateStr << d.TimeStr << d.HoldDurationStr << d.IsExpired << qint32(d.BinNumber);
    return b;
}

QByteArray FileLogWorker::cutOffBlock(const QString &cutOff)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    bigEndian(s) << cutOff;
    return b;
}

QByteArray FileLogWorker::loadBlock(int traysPerZone, int zonesPerRow, bool retrieveAll)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // Read back in this order by retrieveAllHaccpData().
    bigEndian(s) << qint32(traysPerZone) << qint32(zonesPerRow) << retrieveAll;
    return b;
}

QByteArray FileLogWorker::exportBlock(const QString &serialNumber, int traysPerZone, int zonesPerRow,
                                      const QString &localStamp, int numberOfRows, int startingShelfNumber,
                                      int shelfNumberingOrder)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // Read back in this order by doHaccpFileExport(); a field added here has to be added there at
    // the same place.
    bigEndian(s) << serialNumber << qint32(traysPerZone) << qint32(zonesPerRow) << localStamp << qint32(numberOfRows)
                 << qint32(startingShelfNumber) << qint32(shelfNumberingOrder);
    return b;
}

int FileLogWorker::shelfNumber(int bin, int traysPerZone, int zonesPerRow, int numberOfRows, int startingShelfNumber,
                               int shelfNumberingOrder)
{
    const int perShelf = traysPerZone * zonesPerRow;
    const int r = perShelf > 0 ? bin / perShelf : 0;
    // With 2 trays per zone and 3 zones per row a shelf has 6 bins, so bin 7 is on row index 1.
    // With 5 rows and a starting number of 0 that is shelf 2 counted upwards, or shelf 4 when the
    // order is 1. Zero trays or zones put every bin on row index 0 instead of dividing by zero.
    return shelfNumberingOrder == 1 ? startingShelfNumber + numberOfRows - r : startingShelfNumber + r + 1;
}

bool FileLogWorker::decodeEntry(const QByteArray &block, HaccpData *d)
{
    QDataStream s(block);
    bigEndian(s);
    qint32 bin = 0;
    s >> d->ProductName >> d->DateStr >> d->TimeStr >> d->HoldDurationStr >> d->IsExpired >> bin;
    d->BinNumber = bin;
    // The status covers all the reads together: a block that is too short leaves *d partly filled,
    // so a caller must not use it after false.
    return s.status() == QDataStream::Ok;
}

// ---- texts ----

QString FileLogWorker::screenDate(const QString &d)
{
    const QDate date = QDate::fromString(d, QStringLiteral("yyyy/MM/dd"));
    return date.isValid() ? date.toString(QStringLiteral("MM/dd")) : QString();
}

QString FileLogWorker::screenTime(const QString &t)
{
    const QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

QString FileLogWorker::screenDuration(const QString &h)
{
    if (h == Open)
        return h;
    // A duration, not a time of day: 24 hours and more stay visible.
    const auto m = durationRe().match(h);
    // The seconds are dropped, not rounded: "26:15:40" shows as "26:15". A text of any other form
    // shows as empty.
    return m.hasMatch() ? m.captured(1) + QLatin1Char(':') + m.captured(2) : QString();
}

QByteArray FileLogWorker::csvField(const QString &text, bool neutralise)
{
    QString t = text;
    // A spreadsheet would run a cell starting with these as a formula.
    if (neutralise && !t.isEmpty()
        && (t.at(0) == QLatin1Char('=') || t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')
            || t.at(0) == QLatin1Char('@') || t.at(0) == QLatin1Char('\t') || t.at(0) == QLatin1Char('\r')))
        t.prepend(QLatin1Char('\''));
    // Quoting comes after the apostrophe, so that it ends up inside the quotes: =A1,B1 becomes
    // "'=A1,B1". Fields with a space at either end are quoted too, as some readers would trim it.
    QByteArray u = t.toUtf8();
    if (u.contains(',') || u.contains('"') || u.contains('\n') || u.contains('\r') || u.startsWith(' ')
        || u.endsWith(' ')) {
        u.replace("\"", "\"\"");
        u = '"' + u + '"';
    }
    return u;
}

QByteArray FileLogWorker::csv(const QList<HaccpData> &newestFirst, int traysPerZone, int zonesPerRow,
                              int numberOfRows, int startingShelfNumber, int shelfNumberingOrder)
{
    // RFC 4180: CRLF line ends, fields with separators or quotes quoted.
    QByteArray out = "Product Name, Shelf Number, Start Time, Discarded, Total Holding Duration,\r\n";
    for (const HaccpData &d : newestFirst) {
        const int shelf = shelfNumber(d.BinNumber, traysPerZone, zonesPerRow, numberOfRows, startingShelfNumber,
                                      shelfNumberingOrder);
        const QString start = screenDate(d.DateStr) + QLatin1Char(' ') + screenTime(d.TimeStr);
        const bool open = d.HoldDurationStr == Open;
        // Only the product name is neutralised; the other fields are built here, and an open
        // duration of "----" would otherwise get an apostrophe. An open entry has "----" under
        // Discarded as well, whatever its expired flag says. The comma at the end of each row
        // matches the one in the header line.
        out += csvField(d.ProductName, true) + ',' + QByteArray::number(shelf) + ',' + csvField(start, false) + ','
               + (open ? "----" : d.IsExpired ? "Yes" : "No") + ',' + csvField(screenDuration(d.HoldDurationStr), false)
               + ",\r\n";
    }
    return out;
}

// ---- entries ----

FileLogWorker::Entry FileLogWorker::fromJson(const QJsonObject &o)
{
    // Only the six keys of an entry, each of its own type, are kept.
    Entry e;
    // The entry is kept as its finished JSON text, which wholeFile() and the journal copy without
    // building it again; bin, date and open are taken out beside it so that searches and purges
    // need no parsing. The keys are added in sorted order, the order Qt's writer uses for an
    // object.
    QByteArray &j = e.json;
    j = "{";
    auto key = [&j](const char *k) {
        if (j.size() > 1)
            j += ',';
        j += '"';
        j += k;
        j += "\":";
    };
    const QJsonValue b = o.value(QLatin1String("b")), d = o.value(QLatin1String("d")),
                     ex = o.value(QLatin1String("e")), h = o.value(QLatin1String("h")),
                     p = o.value(QLatin1String("p")), t = o.value(QLatin1String("t"));
    if (b.isDouble()) {
        key("b");
        e.bin = b.toInt();
        j += QByteArray::number(e.bin);
    }
    if (d.isString()) {
        key("d");
        appendJsonString(j, d.toString());
        e.date = julianDay(d.toString());
    }
    if (ex.isBool()) {
        key("e");
        j += ex.toBool() ? "true" : "false";
    }
    if (h.isString()) {
        key("h");
        appendJsonString(j, h.toString());
        e.open = h.toString() == Open;
    }
    if (p.isString()) {
        key("p");
        appendJsonString(j, p.toString());
    }
    if (t.isString()) {
        key("t");
        appendJsonString(j, t.toString());
    }
    j += '}';
    // Without a bin, a date text and a time text an entry counts as incomplete, and removeOpen()
    // discards it when it passes. A missing product, duration or expired flag does not matter
    // here.
    e.complete = b.isDouble() && d.isString() && t.isString();
    return e;
}

FileLogWorker::Entry FileLogWorker::fromData(const HaccpData &d)
{
    QJsonObject o;
    o.insert(QLatin1String("p"), d.ProductName);
    o.insert(QLatin1String("d"), d.DateStr);
    o.insert(QLatin1String("t"), d.TimeStr);
    o.insert(QLatin1String("h"), d.HoldDurationStr);
    o.insert(QLatin1String("e"), d.IsExpired);
    o.insert(QLatin1String("b"), d.BinNumber);
    // Going through fromJson() gives a new entry exactly the text and the derived fields it will
    // have after being loaded again.
    return fromJson(o);
}

HaccpData FileLogWorker::toData(const Entry &e)
{
    // The texts are parsed from the JSON at each call, so this is for output and not for
    // searching. A key the entry lacks gives an empty text or false.
    const QJsonObject o = QJsonDocument::fromJson(e.json).object();
    HaccpData d;
    d.ProductName = o.value(QLatin1String("p")).toString();
    d.DateStr = o.value(QLatin1String("d")).toString();
    d.TimeStr = o.value(QLatin1String("t")).toString();
    d.HoldDurationStr = o.value(QLatin1String("h")).toString();
    d.IsExpired = o.value(QLatin1String("e")).toBool();
    d.BinNumber = e.bin;
    return d;
}

QList<HaccpData> FileLogWorker::newestFirst(int limit) const
{
    QList<HaccpData> out;
    // A negative limit means all entries. The list is stored oldest first, so the walk starts at
    // its end.
    const int n = limit < 0 ? int(m_entries.size()) : qMin(limit, int(m_entries.size()));
    out.reserve(n);
    for (int i = int(m_entries.size()) - 1; i >= 0 && out.size() < n; --i)
        out.append(toData(m_entries.at(i)));
    return out;
}

// ---- the file ----

void FileLogWorker::moveAside(const QString &why)
{
    const QString aside = logPath() + QStringLiteral(".bad-")
                          + nowLocal().toString(QStringLiteral("yyMMdd-HHmmss"));
    // QFile::rename() does not overwrite, so an earlier file moved aside under the same second's
    // name makes this fail and is kept. After a successful move m_usable stays true, and loading
    // goes on with an empty list and then the journal.
    if (QFile::rename(logPath(), aside)) {
        m_fileExists = false;
        qWarning().noquote() << "Holding log:" << why << "- moved aside to" << aside << "and a new log started";
    } else {
        // Never replaced: nothing is written until someone looks at it.
        m_usable = false;
        m_loadError = why;
        qWarning().noquote() << "Holding log:" << why << "- cannot move it aside; the log is not written";
    }
}

bool FileLogWorker::ensureLoaded()
{
    // Once a load has got past the folder check its outcome stands for the life of the worker,
    // also when it failed; only a folder that cannot be made is tried again.
    if (m_loaded)
        return m_usable;
    const QString dir = QFileInfo(logPath()).absolutePath();
    if (!QDir().mkpath(dir)) {
        // Tried again at the next request: a folder that can be made later
        // (space freed, a file in its way removed) takes the log from then on.
        m_usable = false;
        m_loadError = QStringLiteral("cannot create %1").arg(dir);
        // The flag makes the warning appear once for a run of failures, not at every request.
        if (!std::exchange(m_retryLoad, true))
            qWarning().noquote() << "Holding log:" << m_loadError;
        return false;
    }
    m_loaded = true;
    m_usable = true;
    if (std::exchange(m_retryLoad, false))
        qInfo().noquote() << "Holding log:" << dir << "can be used again";
    // Entries made while the log could not be read are newer than the file's.
    const QVector<Entry> memory = std::exchange(m_entries, {});
    if (QFile::exists(logPath())) {
        m_fileExists = true;
        QByteArray data;
        QString why;
        if (!KrtSafeFile::readLimited(logPath(), MaxLogBytes, &data, &why)) {
            moveAside(why);
        } else {
            QJsonParseError err{};
            const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
            if (err.error != QJsonParseError::NoError || !doc.isObject()) {
                moveAside(err.error != QJsonParseError::NoError
                              ? QStringLiteral("%1 does not parse: %2").arg(logPath(), err.errorString())
                              : QStringLiteral("%1 is not a JSON object").arg(logPath()));
            } else {
                m_fileBytes = data.size();
                QJsonObject root = doc.object();
                const QJsonArray list = root.value(QLatin1String("haccpInfo")).toArray();
                // A missing or odd "seq" comes back as -1 and is raised to 0, so every journal
                // line numbered 1 or more is replayed onto such a file.
                m_seq = qMax<qint64>(0, seqOf(root.value(QLatin1String("seq"))));
                root.remove(QLatin1String("haccpInfo"));
                root.remove(QLatin1String("desc"));
                root.remove(QLatin1String("seq"));
                // What is left after taking out the three keys written by wholeFile() is kept and
                // written back, so unknown keys in the file survive a rewrite.
                m_otherKeys = root;
                m_entries.reserve(list.size() + memory.size() + 64);
                for (int i = int(list.size()) - 1; i >= 0; --i) // the file is newest first
                    m_entries.append(fromJson(list.at(i).toObject()));
            }
        }
    }
    if (!m_usable) {
        m_entries = memory;
        return false;
    }
    m_nextSeq = m_seq + 1;
    loadJournal();
    if (!memory.isEmpty()) {
        // These follow the file's entries and the journal's, which keeps the list in order of age.
        // No journal line holds them, so only a rewrite of the whole file can store them.
        m_entries += memory;
        m_rewrite = true;
    }
    return true;
}

void FileLogWorker::loadJournal()
{
    QByteArray data;
    if (!QFile::exists(journalPath()) || !KrtSafeFile::readLimited(journalPath(), MaxLogBytes, &data))
        return;
    m_journalBytes = data.size();
    int replayed = 0;
    for (const QByteArray &line : data.split('\n')) {
        // A line torn by a power cut does not parse and is skipped.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        const qint64 s = seqOf(o.value(QLatin1String("s")));
        // Lines at or below the file's number were folded in by an earlier rewrite; replaying them
        // would add their entries twice. A line that does not parse gives -1 and is dropped by the
        // same test, as a loaded number is at least 0.
        if (s <= m_seq)
            continue; // already in the file
        if (o.value(QLatin1String("o")).isArray())
            applyOps(o.value(QLatin1String("o")).toArray());
        else if (o.value(QLatin1String("a")).isObject()) // a line of one added entry
            m_entries.append(fromJson(o.value(QLatin1String("a")).toObject()));
        else
            continue;
        // New lines must be numbered above every line replayed, or the next load would take them
        // for lines already in the file.
        m_nextSeq = qMax(m_nextSeq, s + 1);
        ++replayed;
    }
    m_replayed = replayed;
    if (replayed)
        qInfo().noquote() << "Holding log:" << replayed << "changes taken from" << journalPath();
}

// The operations of one journal line, in the order they were made.
void FileLogWorker::applyOps(const QJsonArray &ops)
{
    // "a" adds an entry, "r" removes the open entry of a bin, and "c" purges before a date.
    // Removing and purging use the same functions as the live requests, so replaying the changes
    // in order leads to the same list.
    for (const QJsonValue &v : ops) {
        const QJsonObject op = v.toObject();
        if (op.value(QLatin1String("a")).isObject()) {
            m_entries.append(fromJson(op.value(QLatin1String("a")).toObject()));
        } else if (op.value(QLatin1String("r")).isDouble()) {
            removeOpen(op.value(QLatin1String("r")).toInt());
        } else if (op.value(QLatin1String("c")).isString()) {
            const QDate cutOff = QDate::fromString(op.value(QLatin1String("c")).toString(), QStringLiteral("yyyy/MM/dd"));
            if (cutOff.isValid())
                purgeBefore(int(cutOff.toJulianDay()));
        }
    }
}

bool FileLogWorker::removeOpen(int bin)
{
    // From the newest: incomplete entries passed on the way go, the bin's open entry ends the walk.
    bool changed = false;
    // Walking down keeps the indexes still to be visited valid after a removal. With no open entry
    // for the bin the walk reaches the oldest entry and clears out every incomplete one, which
    // counts as a change and is journalled too.
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        const Entry &e = m_entries.at(i);
        if (!e.complete) {
            m_entries.remove(i);
            changed = true;
        } else if (e.bin == bin && e.open) {
            m_entries.remove(i);
            changed = true;
            break;
        }
    }
    return changed;
}

bool FileLogWorker::purgeBefore(int julianDay)
{
    const qsizetype before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [julianDay](const Entry &e) { return e.date < julianDay; }),
                    m_entries.end());
    return m_entries.size() != before;
}

QByteArray FileLogWorker::wholeFile() const
{
    QByteArray out;
    qint64 size = 64;
    for (const Entry &e : m_entries)
        size += e.json.size() + 1;
    out.reserve(size);
    // The keys in Qt's order (sorted), so the file is what Qt's own compact
    // writer gives for it, other keys a file brought along included.
    QStringList keys = m_otherKeys.keys();
    keys << QStringLiteral("desc") << QStringLiteral("haccpInfo") << QStringLiteral("seq");
    std::sort(keys.begin(), keys.end());
    out += '{';
    for (const QString &key : qAsConst(keys)) {
        if (out.size() > 1)
            out += ',';
        appendJsonString(out, key);
        out += ':';
        if (key == QLatin1String("desc")) {
            out += "\"HACCP Data Log\"";
        } else if (key == QLatin1String("seq")) {
            // The number of the last journal line handed out, whose changes are already in
            // m_entries. From then on loadJournal() skips every line up to it.
            out += QByteArray::number(m_nextSeq - 1);
        } else if (key == QLatin1String("haccpInfo")) {
            out += '[';
            for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
                out += m_entries.at(i).json;
                // The loop runs down to index 0, so each entry but the last one written gets a
                // comma.
                if (i)
                    out += ',';
            }
            out += ']';
        } else {
            out += compact(m_otherKeys.value(key));
        }
    }
    out += '}';
    return out;
}

void FileLogWorker::schedule(Pending kind, const QByteArray &op)
{
    // An empty operation means the list did not change: nothing is journalled, but the request
    // still joins m_pending and gets its answer from the flush.
    if (!op.isEmpty()) {
        if (!m_journalOps.isEmpty())
            m_journalOps += ',';
        m_journalOps += op;
    }
    m_pending.append(kind);
    if (!m_flushPosted) {
        m_flushPosted = true;
        // Behind the requests already queued: those of one stop share the line.
        QMetaObject::invokeMethod(this, &FileLogWorker::flushNow, Qt::QueuedConnection);
    }
}

void FileLogWorker::flushNow()
{
    m_flushPosted = false;
    QString why;
    bool ok = m_usable;
    if (!ok)
        why = m_loadError;
    QElapsedTimer t;
    t.start();
    QByteArray line;
    if (!m_journalOps.isEmpty()) // its number is used even when the write fails: a part may be on storage
        line = "{\"s\":" + QByteArray::number(m_nextSeq++) + ",\"o\":[" + m_journalOps + "]}\n";
    // The first change makes the file; a journal past its limit is folded in.
    const bool purge = m_pending.contains(Purged);
    const qint64 journal = m_journalBytes + line.size();
    // With a 2 MiB file the limit is 512 KiB: a purge folds above that, even one that removed
    // nothing, while an add or a remove folds only above 1 MiB. A rewrite still owed from a failed
    // write or a load goes ahead at any size.
    const bool fold = m_rewrite || (!line.isEmpty() && !m_fileExists)
                      || ((purge || !line.isEmpty()) && journal > (purge ? 1 : 2) * journalLimit());
    if (ok && fold) {
        const QByteArray file = wholeFile();
        // The file must be complete under its name before the journal is removed; the other way
        // round, a power cut between the two would lose the journal's changes. The new line is not
        // appended in this case, as the file already contains its effect.
        ok = KrtSafeFile::writeAtomic(logPath(), file, &why);
        if (ok) {
            ++m_stats.fileWrites;
            m_fileExists = true;
            m_fileBytes = file.size();
            m_stats.bytes += file.size();
            m_seq = m_nextSeq - 1;
            m_journalOps.clear();
            // Its lines are in the file now ("seq"): a journal left by a cut here is skipped.
            if (m_journalBytes > 0 && QFile::remove(journalPath()))
                m_journalBytes = 0;
        }
    } else if (ok && !line.isEmpty()) {
        ok = KrtSafeFile::appendSynced(journalPath(), line, &why);
        if (ok) {
            ++m_stats.journalWrites;
            m_stats.bytes += line.size();
            m_journalBytes += line.size();
            m_journalOps.clear();
        }
    }
    m_stats.lastWriteNs = t.nsecsElapsed();
    if (ok) {
        if (!m_writeError.isEmpty())
            qInfo().noquote() << "Holding log: written again";
        m_writeError.clear();
        m_rewrite = false;
        m_replayed = 0;
    } else {
        // Kept in memory: the next request writes the whole file.
        m_rewrite = m_usable;
        m_journalOps.clear();
        // Warns when the reason changes, so a full drive does not fill the system log with the
        // same line at each request.
        if (m_usable && std::exchange(m_writeError, why) != why)
            qWarning().noquote() << "Holding log: write failed:" << why;
    }
    reportState(why);
    const QString result = ok ? QStringLiteral("OK") : QStringLiteral("FAILED: ") + why;
    // The list is emptied before any signal goes out, so a request made from a connected slot
    // starts a new batch. All requests of this batch get the same result, each through its own
    // signal and in the order they came.
    const QList<Pending> done = std::exchange(m_pending, {});
    for (Pending p : done) {
        switch (p) {
        case Added: emit addHaccpDone(result); break;
        case Removed: emit removeHaccpDone(result); break;
        case Purged: emit removeOldDataDone(result); break;
        case Opened: emit openHaccpLogDone(result); break;
        }
    }
}

void FileLogWorker::reportState(const QString &why)
{
    // A rewrite still owed means that some entries are only in memory, which is what NotStored
    // reports; an unusable log outranks it.
    const LogState state = !m_usable ? Unusable : m_rewrite ? NotStored : Stored;
    emit logStateChanged(state, state == Stored ? QString() : state == Unusable ? m_loadError : why);
}

// ---- requests ----

void FileLogWorker::doOpenHaccpLog()
{
    if (!ensureLoaded()) {
        reportState(m_loadError);
        emit openHaccpLogDone(QStringLiteral("FAILED: ") + m_loadError);
        return;
    }
    if (m_replayed > 0) {
        // The fold at start-up keeps later loads from replaying the same lines again. m_replayed
        // goes back to 0 only after a successful write.
        m_rewrite = true; // the journal's lines go into the file, then the journal goes
    } else if (m_journalBytes > 0 && QFile::remove(journalPath())) {
        m_journalBytes = 0; // every line of it is in the file already
    }
    schedule(Opened, QByteArray());
}

void FileLogWorker::doAddHaccpDataLog(QByteArray block)
{
    HaccpData d;
    if (!decodeEntry(block, &d)) {
        qWarning() << "Holding log: a bad add request is ignored";
        emit addHaccpDone(QStringLiteral("FAILED: bad request"));
        return;
    }
    // The result is not checked on purpose: the entry is kept in memory even without a usable log,
    // and flushNow() then answers with the failure. If the folder can be made later, the next load
    // merges it in.
    ensureLoaded();
    const Entry e = fromData(d);
    m_entries.append(e);
    schedule(Added, "{\"a\":" + e.json + '}');
}

void FileLogWorker::doRemoveHaccpDataLog(QByteArray block)
{
    HaccpData d;
    if (!decodeEntry(block, &d)) {
        qWarning() << "Holding log: a bad remove request is ignored";
        emit removeHaccpDone(QStringLiteral("FAILED: bad request"));
        return;
    }
    ensureLoaded();
    // The block has the layout of an add request, but only its bin number is used.
    const bool changed = removeOpen(d.BinNumber);
    schedule(Removed, changed ? "{\"r\":" + QByteArray::number(d.BinNumber) + '}' : QByteArray());
}

void FileLogWorker::doRemoveOldHaccpDataLogs(QByteArray block)
{
    QDataStream s(block);
    bigEndian(s);
    QString cut;
    s >> cut;
    const QDate cutOff = QDate::fromString(cut, QStringLiteral("yyyy/MM/dd"));
    if (s.status() != QDataStream::Ok || !cutOff.isValid()) {
        qWarning() << "Holding log: a purge with the cut-off" << cut << "is ignored";
        emit removeOldDataDone(QStringLiteral("FAILED: bad cut-off"));
        return;
    }
    ensureLoaded();
    const bool changed = purgeBefore(int(cutOff.toJulianDay()));
    QByteArray op;
    if (changed) {
        op = "{\"c\":";
        appendJsonString(op, cutOff.toString(QStringLiteral("yyyy/MM/dd")));
        op += '}';
    }
    // Scheduled even when nothing was removed, because the purge itself lets flushNow() fold an
    // overgrown journal.
    schedule(Purged, op);
}

void FileLogWorker::retrieveAllHaccpData(QByteArray block)
{
    QDataStream s(block);
    bigEndian(s);
    qint32 traysPerZone = 0, zonesPerRow = 0;
    bool all = false;
    s >> traysPerZone >> zonesPerRow >> all;
    emit retrieveHaccpDataStarted();
    if (!ensureLoaded()) {
        reportState(m_loadError);
        emit retrievAllHaccpDataDone(QStringLiteral("FAILED: ") + m_loadError, 0);
        return;
    }
    // Rows that a failed write left in memory only are shown, and said so.
    reportState(m_writeError);
    const int total = int(m_entries.size());
    // The final signal carries the size of the whole log, not the rows sent: with 2500 entries the
    // short form sends 250 rows and reports 2500, while the full form sends 1000, 1000 and 500.
    const int n = all ? total : qMin(total, ScreenRows);
    QList<HaccpData> chunk;
    for (int i = total - 1; i >= total - n; --i) {
        HaccpData d = toData(m_entries.at(i));
        d.DateStr = screenDate(d.DateStr);
        d.TimeStr = screenTime(d.TimeStr);
        d.HoldDurationStr = screenDuration(d.HoldDurationStr);
        chunk.append(d);
        // std::exchange hands the rows over and leaves an empty chunk for the next ones. When the
        // last chunk is exactly full, nothing remains after the loop and no empty list is sent.
        if (chunk.size() == RowsPerChunk)
            emit haccpDataRows(std::exchange(chunk, {}));
    }
    if (!chunk.isEmpty())
        emit haccpDataRows(chunk);
    emit retrievAllHaccpDataDone(QStringLiteral("OK"), total);
}

void FileLogWorker::doHaccpFileExport(QByteArray block)
{
    QDataStream s(block);
    bigEndian(s);
    QString serial, stamp;
    qint32 traysPerZone = 0, zonesPerRow = 0, rows = 0, firstShelf = 0, order = 0;
    s >> serial >> traysPerZone >> zonesPerRow >> stamp >> rows >> firstShelf >> order;
    // The cabinet's local time as the controller gave it ("yyMMdd-HHmmss").
    if (!QRegularExpression(QStringLiteral("^[0-9]{6}-[0-9]{6}$")).match(stamp).hasMatch())
        stamp = nowLocal().toString(QStringLiteral("yyMMdd-HHmmss"));
    // Only [A-Za-z0-9-] of the serial reach the file name.
    serial.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")));
    const QString path = KrtPaths::path(QStringLiteral("/media/sda1/holdingLog_%1_%2.csv")
                                            .arg(serial, stamp));
    QString why;
    bool ok = ensureLoaded();
    if (!ok)
        why = m_loadError;
    else if (!QDir(KrtPaths::path(QStringLiteral("/media/sda1"))).exists())
        ok = false, why = QStringLiteral("no drive");
    else
        // Written beside and renamed: a pulled stick leaves no half file under the name.
        ok = KrtSafeFile::writeAtomic(path, csv(newestFirst(-1), traysPerZone, zonesPerRow, rows, firstShelf, order), &why);
    if (!ok)
        qDebug().noquote() << "Unable to Open File !!!" << path << why;
    emit fileExportComplete(ok ? QStringLiteral("OK") : QStringLiteral("FAILED: ") + why);
}
