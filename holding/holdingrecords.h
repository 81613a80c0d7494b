#pragma once
// The cabinet's holding records (the last `trayInfo` of every bin), their
// saving to "trayBarInfo.json" and their restoring after a power cut.
#include "holdinglayout.h"
#include "holdingstatefile.h"
#include "krtclock.h"
#include "krtsafefile.h"
#include "trayinfo.h"

#include <QObject>
#include <QVector>
#include <functional>

class HoldingRecords : public QObject
{
    Q_OBJECT
public:
    // What the records need of the day-part store, the zones and the cabinet.
    // Unset functions read as 0 / false / nothing.
    struct Access
    {
        std::function<int()> nextDayPart;              // the day-part manager's nextDayPart
        std::function<bool(int)> dayPartIsUsed;        // getDayPartIsUsed
        std::function<int()> dayPartToUseNow;          // getDayPartToUse(0)
        std::function<void(int)> setNextDayPart;       // set_nextDayPart
        std::function<QVector<HoldingZoneState>()> zones; // this display's zone list
        std::function<bool()> systemBackupInProgress;
        HoldingRestore::HoldTimeOf holdTimeOf;         // a record's product hold time, s
    };

    explicit HoldingRecords(const HoldingLayout &layout, QObject *parent = nullptr);

    void setAccess(const Access &access) { m_access = access; }
    const HoldingLayout &layout() const { return m_layout; }
    const QVector<trayInfo> &records() const { return m_records; }
    trayInfo getTrayInfo(int binIndex) const;
    bool get_activelyHolding() const { return m_activelyHolding; }
    bool nothingBeingHeld() const { return !m_activelyHolding; }
    bool get_holdRestoreReady() const { return m_holdRestoreReady; }
    bool get_linkedUseFirst() const { return m_linkedUseFirst; }
    int get_trayState(int binNum) const;
    qlonglong get_misMatchedPanId(int binIndex) const;
    // Next-day-part restore value of a zone read from the file.
    int zoneNextDayPartRestoreValue(int zone) const;

    // Now plus the given seconds, ms since the epoch.
    static qint64 get_trayBarExpectedTime(int seconds);

    static QString stateFilePath();  // "/root/trayBarInfo.json" through the path seam
    static QString legacyFilePath(); // "/root/trayBarInfo.txt"

public slots:
    // A tray's record. Returns the activity stored (refresh replaced), or -1
    // when the bin is not one of the cabinet's.
    int updateTrayBarHoldingInfo(trayInfo ti);
    void writeTrayBarHoldingInfo();
    // A change waits for its save, or a save is being written.
    bool hasPendingSave() const { return m_holdRestoreReady && (m_saveTimer.isActive() || !m_saver.isIdle()); }
    // Saves at once; `done` runs when the file is in place (false: not saved).
    void saveNow(std::function<void(bool ok)> done);
    // A transfer request took this bin's pan to another cabinet.
    void recordTransferredAway(int binNumber);
    // The clock was set by `offsetMs` (user entry, time server, other
    // display): every stored end moves with it, and the file is saved at once
    // in the new clock, so a power cut never turns the jump into holding time.
    void adjustExpectedTimes(qint64 offsetMs);
    void writeNewDaypartRestoreInfo() { m_saveTimer.start(SaveDelayMs); }
    void readTrayBarHoldingInfo();
    void restoreNewDaypartIfo();
    void clearHoldingHistory();

    void set_holdRestoreReady(bool ready) { m_holdRestoreReady = ready; }
    void set_linkedUseFirst(bool on) { m_linkedUseFirst = on; }
    void updateTiListProdId(int binNumber, int productId);
    void updateTrayStates(int binNumber, int trayState);
    void set_misMatchedPanId(int binIndex, qlonglong panId);
    // The link to the other display broke or came back: its bins hold nothing here.
    void clearHoldActivity(int fromBin, int toBin);

    // Multi 5 from a secondary display: the 21-byte record; its end follows this clock.
    bool processTrayBarHoldingInfo(const QByteArray &payload);
    // Multi 6 from the primary display: a restored record for a tray of this display.
    bool processRestoreTrayBarHoldingInfo(const QByteArray &payload);
    // A secondary display forwards its trays' records only once the primary allowed it.
    void set_forwardingAllowed(bool allowed) { m_forwardingAllowed = allowed; }
    void sendTrayBarHoldingInfo(trayInfo ti);

signals:
    void activelyHoldingChanged(bool value);
    void useFirstUpdateNeeded();   // restart the 30 ms use-first timer
    void broadcastNeeded();        // a start, stop or discard with linked use-first on
    void saveFinished(bool ok, const QString &error);

    // The restore procedure.
    void restoreTrayInfoSignal(trayInfo ti);
    void sendRestoreTrayBarHoldingInfo(trayInfo ti);       // multi 6 to the other display
    void zoneRestoreDayPartSignal(int zoneNumber, int theDayPart);
    void setAllTagExpirationsToInvalid();
    void useMapRebuildNeeded();    // updateUseMap2 at once
    // Holding was found: the keep-or-clear choice; ageUnknown: the file lies in the future.
    void restoreHoldingFlagRequested(bool ageUnknown);
    void restoreFinished(const HoldingRestoreResult &result);

    void trayInfoToPrimary(const QByteArray &payload); // multi 5

private:
    enum { SaveDelayMs = 500, PeriodicSaveMs = 300000 };
    void setActivelyHolding(bool v);
    // False when no save was started (not ready, or a system backup runs).
    bool save(qint64 stampMs, std::function<void(bool ok)> done = {});
    void runRestore(const HoldingStateData *data, bool legacy);
    // Writes the legacy file's content as "trayBarInfo.json", then removes it.
    void migrateLegacy(const HoldingStateData &data);

    HoldingLayout m_layout;
    Access m_access;
    QVector<trayInfo> m_records;
    QVector<int> m_trayStates;
    QVector<qlonglong> m_misMatchedPanIds;
    QVector<int> m_zoneNextRestore;
    bool m_activelyHolding = false;
    bool m_holdRestoreReady = false;
    bool m_linkedUseFirst = false;
    bool m_forwardingAllowed = false;
    KrtTimer m_saveTimer;
    KrtTimer m_periodicTimer;
    KrtFileSaver m_saver;
    // Wall clock minus monotonic clock when this object was made: how far the
    // wall clock has jumped since the start tells a restore whether the
    // saved state's age can be read from the clock.
    qint64 m_wallMinusMonoAtStart = 0;
};

Q_DECLARE_METATYPE(HoldingRestoreResult)
