/*
 * Keeps one hold record per bin in memory, writes the list to a JSON state file and rebuilds it
 * from that file on request. Updates pass through updateTrayBarHoldingInfo, which stores the
 * record and starts a short delay timer; save() then serialises the whole list for m_saver and
 * restarts a slower timer that repeats the save. Reading goes the other way:
 * readTrayBarHoldingInfo picks a file, and runRestore fills the records and signals the trays, the
 * zones and the other display. save() refuses to write until set_holdRestoreReady(true), so
 * earlier updates cannot overwrite the state still to be read.
 */
#include "holdingrecords.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krttools.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

HoldingRecords::HoldingRecords(const HoldingLayout &layout, QObject *parent)
    : QObject(parent), m_layout(layout), m_trayStates(HoldingLayout::MaxBins, 0),
      m_misMatchedPanIds(HoldingLayout::MaxBins, 0), m_zoneNextRestore(HoldingLayout::MaxZones, 0),
      m_saveTimer(this), m_periodicTimer(this), m_saver(this)
{
    trayInfo::registerMetaType();
    // Registering the type lets restoreFinished cross a queued connection, which has to copy its
    // argument.
    qRegisterMetaType<HoldingRestoreResult>("HoldingRestoreResult");
    // The clamp keeps a record's index valid in m_trayStates and m_misMatchedPanIds too, as those
    // hold MaxBins entries; a negative tray count gives no records.
    const int bins = qBound(0, layout.traysPerCabinet, int(HoldingLayout::MaxBins));
    m_records.resize(bins);
    // Baseline for runRestore: this difference holds until the wall clock is set, so finding it
    // 3600000 larger later means the clock was moved one hour forward.
    m_wallMinusMonoAtStart = KrtClock::instance()->wallMs() - KrtClock::instance()->monotonicMs();
    for (int b = 0; b < bins; ++b)
        m_records[b].binNumber = quint8(b);
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelayMs);
    m_periodicTimer.setSingleShot(true);
    m_periodicTimer.setInterval(PeriodicSaveMs);
    connect(&m_saveTimer, &KrtTimer::timeout, this, &HoldingRecords::writeTrayBarHoldingInfo);
    connect(&m_periodicTimer, &KrtTimer::timeout, this, &HoldingRecords::writeTrayBarHoldingInfo);
    // The program ends: a change still waiting for its 500 ms is saved now.
    connect(&m_saver, &KrtFileSaver::flushRequested, this, [this]() {
        if (!m_saveTimer.isActive())
            return;
        m_saveTimer.stop();
        writeTrayBarHoldingInfo();
    });
}

QString HoldingRecords::stateFilePath() { return KrtPaths::path(QStringLiteral("/root/trayBarInfo.json")); }
QString HoldingRecords::legacyFilePath() { return KrtPaths::path(QStringLiteral("/root/trayBarInfo.txt")); }

qint64 HoldingRecords::get_trayBarExpectedTime(int seconds)
{
    return KrtClock::instance()->wallMs() + qint64(seconds) * 1000;
}

trayInfo HoldingRecords::getTrayInfo(int binIndex) const
{
    if (binIndex < 0 || binIndex >= m_records.size())
        return trayInfo();
    return m_records.at(binIndex);
}

int HoldingRecords::get_trayState(int binNum) const
{
    return (binNum >= 0 && binNum < m_trayStates.size()) ? m_trayStates.at(binNum) : 0;
}

qlonglong HoldingRecords::get_misMatchedPanId(int binIndex) const
{
    return (binIndex >= 0 && binIndex < m_misMatchedPanIds.size()) ? m_misMatchedPanIds.at(binIndex) : 0;
}

void HoldingRecords::set_misMatchedPanId(int binIndex, qlonglong panId)
{
    if (binIndex >= 0 && binIndex < m_misMatchedPanIds.size())
        m_misMatchedPanIds[binIndex] = panId;
}

int HoldingRecords::zoneNextDayPartRestoreValue(int zone) const
{
    return (zone >= 0 && zone < m_zoneNextRestore.size()) ? m_zoneNextRestore.at(zone) : 0;
}

void HoldingRecords::setActivelyHolding(bool v)
{
    if (m_activelyHolding == v)
        return;
    m_activelyHolding = v;
    emit activelyHoldingChanged(v);
}

// Stores the record, works out from all bins whether something is still held, and leaves the write
// to the delay timer so that changes close together can share one. For a bin outside the list
// these steps are skipped, but the use-first signal still goes out.
int HoldingRecords::updateTrayBarHoldingInfo(trayInfo ti)
{
    int stored = -1;
    if (ti.binNumber < m_records.size()) {
        // Activity 6 is a refresh: it brings new times but keeps the stored activity. A record
        // stored as 2 and refreshed with 6 stays 2, and 2 is returned.
        if (ti.holdActivity == 6)
            ti.holdActivity = m_records.at(ti.binNumber).holdActivity;
        m_records[ti.binNumber] = ti;
        stored = ti.holdActivity;
        m_saveTimer.start(SaveDelayMs);
        bool any = false;
        for (const trayInfo &t : qAsConst(m_records))
            any = any || HoldingRestore::isActive(t.holdActivity);
        setActivelyHolding(any);
    }
    emit useFirstUpdateNeeded();
    // The resolved activity decides, not the 6 of a refresh; for a bin outside the list the
    // incoming value is used, so its stop can still be broadcast.
    const int act = stored >= 0 ? stored : ti.holdActivity;
    if ((act == 0 || act == 2 || act == 5) && m_linkedUseFirst)
        emit broadcastNeeded();
    return stored;
}

void HoldingRecords::writeTrayBarHoldingInfo() { save(KrtClock::instance()->wallMs()); }

void HoldingRecords::adjustExpectedTimes(qint64 offsetMs)
{
    if (offsetMs == 0)
        return;
    int moved = 0;
    for (trayInfo &t : m_records) {
        if (t.holdActivity == 0)
            continue;
        // The offset is clamped before the addition, so an extreme one is not added as it stands;
        // the sum is then kept within 0 and MaxTimeMs. An end at 1000000 with the clock set back
        // by 3600000 ms would be -2600000 and becomes 0.
        t.expectedTime = qBound(qint64(0), t.expectedTime + qBound(-HoldingStateFile::MaxTimeMs, offsetMs,
                                                                     HoldingStateFile::MaxTimeMs),
                                HoldingStateFile::MaxTimeMs);
        ++moved;
    }
    qInfo().noquote() << QStringLiteral("clock set by %1 ms: %2 holding records follow").arg(offsetMs).arg(moved);
    // Announced once date has set the clock: the file is stamped in the new one.
    save(KrtClock::instance()->wallMs());
}

// `done` runs only if the write was handed to the saver. After a false return the caller has to
// report the failure itself, as saveNow does.
bool HoldingRecords::save(qint64 stampMs, std::function<void(bool)> done)
{
    if (!m_holdRestoreReady)
        return false;
    // Restarted ahead of the backup check, so a save refused during a backup is tried again after
    // 300 s.
    m_periodicTimer.start(PeriodicSaveMs);
    if (m_access.systemBackupInProgress && m_access.systemBackupInProgress())
        return false;
    const QByteArray json = HoldingStateFile::toJson(stampMs, m_records,
                                                     m_access.nextDayPart ? m_access.nextDayPart() : 0,
                                                     m_access.zones ? m_access.zones() : QVector<HoldingZoneState>());
    m_saver.save(stateFilePath(), json, [this, done](bool ok, const QString &error) {
        if (done)
            done(ok);
        emit saveFinished(ok, error);
    });
    return true;
}

void HoldingRecords::saveNow(std::function<void(bool)> done)
{
    // The write below takes the current records, so the delayed one would only repeat it.
    m_saveTimer.stop();
    if (!save(KrtClock::instance()->wallMs(), done) && done)
        done(false);
}

// Goes through updateTrayBarHoldingInfo so that the save, the holding flag and the use-first
// signals follow as they do for a tray's own stop. A bin that is not actively holding is left
// alone, so a repeated call changes nothing.
void HoldingRecords::recordTransferredAway(int binNumber)
{
    if (binNumber < 0 || binNumber >= m_records.size() || !HoldingRestore::isActive(m_records.at(binNumber).holdActivity))
        return;
    // The tray's own stop record follows; until then this one is what a
    // restart must see: the pan is the other cabinet's now.
    trayInfo ti = m_records.at(binNumber);
    ti.holdActivity = 0;
    ti.remainingTime = 0;
    updateTrayBarHoldingInfo(ti);
}

// Changes the record in memory only and starts no save of its own.
void HoldingRecords::updateTiListProdId(int binNumber, int productId)
{
    if (binNumber >= 0 && binNumber < HoldingLayout::MaxBins && binNumber < m_records.size())
        m_records[binNumber].groupId = quint32(productId);
}

void HoldingRecords::updateTrayStates(int binNumber, int trayState)
{
    if (binNumber >= 0 && binNumber < m_trayStates.size())
        m_trayStates[binNumber] = trayState;
}

// toBin is exclusive: 8 and 16 clear bins 8 to 15. A range reaching past either end of the list is
// cut to it.
void HoldingRecords::clearHoldActivity(int fromBin, int toBin)
{
    for (int b = qMax(0, fromBin); b < toBin && b < m_records.size(); ++b)
        m_records[b].holdActivity = 0;
    emit useMapRebuildNeeded();
}

bool HoldingRecords::processTrayBarHoldingInfo(const QByteArray &payload)
{
    trayInfo ti;
    if (payload.size() != trayInfo::ByteSize || !trayInfo::fromBytes(payload, &ti)) {
        qWarning() << "holding record from the other display refused: size" << payload.size();
        return false;
    }
    // The end is rebuilt from the seconds left, so the sender's clock need not agree with this
    // one: 600 s left at local time 1000000 ms gives 1600000.
    ti.expectedTime = get_trayBarExpectedTime(ti.remainingTime);
    return updateTrayBarHoldingInfo(ti) >= 0;
}

// Passes the record on as a signal without storing it in m_records. The size is checked first, so
// fromBytes only sees payloads of exactly ByteSize bytes.
bool HoldingRecords::processRestoreTrayBarHoldingInfo(const QByteArray &payload)
{
    trayInfo ti;
    if (payload.size() != trayInfo::ByteSize || !trayInfo::fromBytes(payload, &ti)) {
        qWarning() << "restored holding record refused: size" << payload.size();
        return false;
    }
    if (!m_layout.isBinOnThisUI(ti.binNumber)) {
        qInfo() << "restored holding record for bin" << ti.binNumber << "is not for this display";
        return false;
    }
    ti.expectedTime = get_trayBarExpectedTime(ti.remainingTime);
    emit restoreTrayInfoSignal(ti);
    return true;
}

// While forwarding is off a record is dropped, not queued for later.
void HoldingRecords::sendTrayBarHoldingInfo(trayInfo ti)
{
    if (!m_forwardingAllowed)
        return;
    emit trayInfoToPrimary(ti.toBytes());
}

// Restores from one file only: an existing legacy file wins, and the JSON is not consulted even if
// the legacy one proves unusable. Both branches end in runRestore, with null when nothing could be
// parsed, so restoreFinished is emitted either way.
void HoldingRecords::readTrayBarHoldingInfo()
{
    const QString legacy = legacyFilePath();
    if (QFile::exists(legacy)) {
        QFile f(legacy);
        HoldingStateData data;
        bool have = false;
        if (!f.open(QIODevice::ReadOnly)) {
            qDebug().noquote() << "readTrayBarHoldingInfo: Unable to open " << legacy << " for reading";
        } else {
            const QByteArray bytes = f.read(64 * 1024);
            f.close();
            QString err;
            if (bytes.isEmpty())
                qDebug().noquote() << "readTrayBarHoldingInfo: file " << legacy << " exists but it is empty?!?";
            else if (!(have = HoldingStateFile::parseLegacy(bytes, m_layout.traysPerCabinet, m_layout.numberOfZones,
                                                             &data, &err)))
                qWarning().noquote() << "readTrayBarHoldingInfo:" << legacy << "refused:" << err;
        }
        if (have) {
            // The legacy file goes only once its content is on the storage as
            // JSON (with its own time stamp, so a cut here restores the same).
            migrateLegacy(data);
        } else {
            // Nothing in it can be restored: gone at once.
            QFile::remove(legacy);
        }
        runRestore(have ? &data : nullptr, true);
        return;
    }
    const QString path = stateFilePath();
    QFile f(path);
    HoldingStateData data;
    bool have = false;
    if (f.open(QIODevice::ReadOnly)) {
        QString err;
        have = HoldingStateFile::parseJson(f.read(4 * 1024 * 1024), &data, &err);
        if (!have)
            qWarning().noquote() << "readTrayBarHoldingInfo:" << path << "refused:" << err;
    } else if (f.exists()) {
        qWarning().noquote() << "readTrayBarHoldingInfo: Unable to open" << path << "for reading";
    }
    runRestore(have ? &data : nullptr, false);
}

// Calls the saver directly, so neither m_holdRestoreReady nor a running backup holds it back, and
// builds the JSON from the parsed data instead of m_records.
void HoldingRecords::migrateLegacy(const HoldingStateData &data)
{
    QVector<HoldingZoneState> zones;
    for (const HoldingZoneDayPart &z : data.zoneCurrentDaypart) {
        HoldingZoneState s;
        s.zoneNumber = z.index;
        s.currentDayPart = z.value;
        // The general next day part is the default, replaced by the zone's own entry if there is
        // one. With a general 3 and an entry of 4 for zone 1 only, zone 1 gets 4 and zone 2 gets
        // 3.
        s.nextDayPart = data.nextDayPart;
        for (const HoldingZoneDayPart &n : data.zoneNextDaypart)
            if (n.index == z.index)
                s.nextDayPart = n.value;
        zones << s;
    }
    const QByteArray json = HoldingStateFile::toJson(data.hasTimeStamp ? data.timeStamp : 0, data.records,
                                                     data.nextDayPart, zones);
    const QString legacy = legacyFilePath();
    qInfo().noquote() << "Migrating" << legacy << "to" << stateFilePath();
    m_saver.save(stateFilePath(), json, [this, legacy](bool ok, const QString &error) {
        if (!ok) {
            qWarning().noquote() << "holding state not migrated (" << error << "); " << legacy << "kept";
            return;
        }
        // Posted before the saver's next write: the folder entry is gone
        // from the storage before any later state can be written.
        KrtFileJobs::post(this, [legacy]() {
            KrtFileResult r;
            // A file that is already gone counts as removed. Syncing the folder keeps a power cut
            // from bringing the entry back.
            r.ok = QFile::remove(legacy) || !QFileInfo::exists(legacy);
            KrtSafeFile::syncDir(QFileInfo(legacy).absolutePath());
            return r;
        }, [legacy](const KrtFileResult &r) {
            if (r.ok)
                qInfo().noquote() << "Legacy holding state migrated; removed" << legacy;
            else
                qWarning().noquote() << "Unable to remove" << legacy;
        });
    });
}

// Null data skips straight to the day-part fallback. Otherwise the records and zone values are in
// place before the first signal goes out, so receivers can already read them here; restoreFinished
// comes last.
void HoldingRecords::runRestore(const HoldingStateData *data, bool legacy)
{
    bool dayPartApplied = false;
    HoldingRestoreResult r;
    if (data) {
        KrtClock *clock = KrtClock::instance();
        const qint64 shift = clock->wallMs() - clock->monotonicMs() - m_wallMinusMonoAtStart;
        r = HoldingRestore::apply(data, clock->wallMs(), m_layout.numberOfZones, &m_records, m_access.holdTimeOf,
                                  shift);
        for (int z = 0; z < r.zoneNextDayPart.size() && z < m_zoneNextRestore.size(); ++z)
            m_zoneNextRestore[z] = r.zoneNextDayPart.at(z);
        setActivelyHolding(r.holdingFound);
        if (r.stale)
            emit setAllTagExpirationsToInvalid();
        emit useMapRebuildNeeded();
        for (const trayInfo &t : qAsConst(m_records)) {
            // Activities 0, 1 and 6 are not sent on. The rest go to this display's trays or, for
            // bins elsewhere, to the other display.
            if (t.holdActivity <= 1 || t.holdActivity == 6)
                continue;
            if (m_layout.isBinOnThisUI(t.binNumber))
                emit restoreTrayInfoSignal(t);
            else
                emit sendRestoreTrayBarHoldingInfo(t);
        }
        // A day part that is not in use is not set; dayPartApplied then stays false and the
        // fallback below chooses one.
        if (!r.stale && m_access.dayPartIsUsed && m_access.dayPartIsUsed(r.nextDayPart)) {
            if (m_access.setNextDayPart)
                m_access.setNextDayPart(r.nextDayPart);
            dayPartApplied = true;
        }
        if (!r.stale)
            for (int z = 0; z < m_layout.numberOfZones; ++z)
                emit zoneRestoreDayPartSignal(z, r.zoneCurrentDayPart.value(z));
        if (r.holdingFound)
            emit restoreHoldingFlagRequested(r.ageUnknown);
    }
    // A legacy restore ends on the day part for the present time even if the file's own was set
    // above. A JSON restore does so only when the file's day part was not applied.
    if ((legacy || !dayPartApplied) && m_access.setNextDayPart)
        m_access.setNextDayPart(m_access.dayPartToUseNow ? m_access.dayPartToUseNow() : 0);
    emit restoreFinished(r);
}

// Sends the next day parts over the signal that runRestore used for the current ones; a zone no
// restore has filled gets 0.
void HoldingRecords::restoreNewDaypartIfo()
{
    for (int z = 0; z < m_layout.numberOfZones && z < m_zoneNextRestore.size(); ++z)
        emit zoneRestoreDayPartSignal(z, m_zoneNextRestore.at(z));
}

// Erases both state file formats, so a later read does not fall back from one to the other.
void HoldingRecords::clearHoldingHistory()
{
    const struct
    {
        const char *file;
        const char *line;
    } files[] = {{"/root/SavedHash.dat", "Hash file found... erasing"},
                 {"/root/trayBarInfo.txt", "trayBarInfo.txt file found... erasing"},
                 {"/root/trayBarInfo.json", "trayBarInfo.json file found... erasing"}};
    for (const auto &f : files) {
        const QString p = KrtPaths::path(QString::fromLatin1(f.file));
        if (QFile::exists(p)) {
            qDebug() << f.line;
            QFile::remove(p);
        }
    }
    // Runs detached, so this returns without waiting for the deletions to reach the storage.
    KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
}
