#pragma once
// The holding-state file "trayBarInfo.json" and the older binary
// "trayBarInfo.txt": what is saved, how it is read back and how the holding
// records come back from it after a power cut.
#include "trayinfo.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

// One zone's day parts; `index` is the zone number (not a list position).
struct HoldingZoneDayPart
{
    int index = 0;
    int value = 0;
};

// One zone of this display as the save sees it.
struct HoldingZoneState
{
    int zoneNumber = 0;
    int currentDayPart = 0;
    int nextDayPart = 0;
};

// The content of either file, before it is applied.
struct HoldingStateData
{
    bool hasTimeStamp = false;
    qint64 timeStamp = 0;           // ms since the epoch
    QVector<trayInfo> records;      // as read; bins are checked when applied
    int nextDayPart = 0;
    QVector<HoldingZoneDayPart> zoneCurrentDaypart;
    QVector<HoldingZoneDayPart> zoneNextDaypart;
};

namespace HoldingStateFile {
constexpr qint64 StaleAfterMs = 3600000;
constexpr qint64 SavePeriodMs = 300000; // the periodic save of a holding cabinet
constexpr int MaxRecords = 64;   // far above any cabinet; guards a hostile file
constexpr int MaxZoneEntries = 64;
// Times the file may carry, ms since the epoch: 1970 to 9999. Anything else
// (a hostile or corrupted number) counts as missing, so no arithmetic on it
// can overflow.
constexpr qint64 MaxTimeMs = 253402300799999LL;
inline bool isSaneTimeMs(qint64 ms) { return ms >= 0 && ms <= MaxTimeMs; }

QByteArray toJson(qint64 nowMs, const QVector<trayInfo> &records, int nextDayPart,
                  const QVector<HoldingZoneState> &zones);
// False (with the reason) when the text is not a JSON object; `out` is then untouched.
bool parseJson(const QByteArray &json, HoldingStateData *out, QString *error = nullptr);

// Legacy binary file: big-endian, positional records for bins 0 to traysPerCabinet-1.
QByteArray toLegacy(qint64 stampMs, const QVector<trayInfo> &records, int nextDayPart,
                    const QVector<int> &zoneCurrent, const QVector<int> &zoneNext);
// False when the file ends before the last record or the next day part.
bool parseLegacy(const QByteArray &bytes, int traysPerCabinet, int numberOfZones, HoldingStateData *out,
                 QString *error = nullptr);

// Stale: no time stamp, or older than an hour (exactly an hour is not stale).
bool isStale(const HoldingStateData &data, qint64 nowMs);
} // namespace HoldingStateFile

// What the restore procedure needs from a read file.
struct HoldingRestoreResult
{
    bool fileRead = false;
    bool stale = true;
    // Stamped ahead of the clock by more than a save period (the clock went
    // back during the cut), or stale by a clock that jumped since the start
    // and not by the clock as it was: how long the power was off is not known.
    bool ageUnknown = false;
    bool holdingFound = false;
    int nextDayPart = 0;
    QVector<int> zoneCurrentDayPart; // per zone number, 0 to numberOfZones-1
    QVector<int> zoneNextDayPart;    // the next-day-part restore values
};

namespace HoldingRestore {
inline bool isActive(int activity) { return activity >= 2 && activity <= 5; }

// A record's product hold time in seconds; 0 or less: not known.
using HoldTimeOf = std::function<int(const trayInfo &)>;

// Puts the file's active records into `records` (only when not stale), fills
// the zone day parts and recomputes the remaining times against `nowMs`.
// `clockShiftMs`: how far the wall clock jumped since the program started
// (a date from the other display, a wrong year typed); the file is stale
// only when it is so on the clock both before and after the jump.
HoldingRestoreResult apply(const HoldingStateData *data, qint64 nowMs, int numberOfZones,
                           QVector<trayInfo> *records, const HoldTimeOf &holdTimeOf = {},
                           qint64 clockShiftMs = 0);

// Every record with an activity: expire (a day ago) or remaining = expected - now
// in whole seconds. `savedStampMs` (the file's time stamp, or -1) caps the result:
// a clock set back during the cut never gives more time than was left at the save,
// and when the file's age is unknown never more than the product's hold time.
// `fromTheSave`: the clock cannot tell the time since the save, so each hold
// goes on with what it had left at the save.
void calculateRemainingTimeForHoldingRestore(QVector<trayInfo> *records, bool expire, qint64 nowMs,
                                             qint64 savedStampMs = -1, const HoldTimeOf &holdTimeOf = {},
                                             bool fromTheSave = false);
} // namespace HoldingRestore
