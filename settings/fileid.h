/*
 * Keeps the settings of one display as a QObject whose simple values come from macro tables: one
 * table row expands into getter, setter, signal and member, and in the first table also into a
 * property. A setter stores, announces and then runs the row's hook, which for the layout values
 * recomputes the zones. The wiring lists and the NFC map are plain storage that callers can also
 * fill through pointers, without a signal. For NFC, the zone count has to be set first, then the
 * map is filled, checkNfcMap() judges it and get_nfcPollingInfo() derives a fresh plan from it.
 */
#pragma once
#include <QList>
#include <QObject>
#include <QString>

// One I/O board's pair of zones, in board order.
struct ioBoardToZone_struct
{
    int firstZone = 0;
    int secondZone = 0;
    // Order matters: a board with zones 1 and 2 is not equal to one with zones 2 and 1.
    bool operator==(const ioBoardToZone_struct &o) const
    {
        return firstZone == o.firstZone && secondZone == o.secondZone;
    }
};
using IoBoardToZone = ioBoardToZone_struct;
// Lets the struct travel in a QVariant, which the ioBoardToZoneMap property relies on. The macro
// has to stand outside any namespace and after the complete definition.
Q_DECLARE_METATYPE(ioBoardToZone_struct)

// Plain values of the personality: X(type, name, default, hook). The hook runs
// after a changed value was stored and announced.
#define KRT_FILEID_VALUES(X)                                                                       \
    X(bool, iAmMaster, false, )                                                                    \
    X(int, uiRole, 0, )                                                                            \
    X(bool, mirrorDisplay, false, )                                                                \
    X(bool, orientationPortrait, false, )                                                          \
    X(bool, hasMirrorDisplay, false, )                                                             \
    X(bool, hasSecondaryDisplay, false, recomputeZones(m_hasSecondaryDisplay);)                    \
    X(int, numberOfZones, 5, )                                                                     \
    X(int, zonesPerRow, 1, recomputeZones(m_hasSecondaryDisplay || m_uiRole == 2);)                \
    X(int, numOfTempProbes, 0, )                                                                   \
    X(int, tempHandling, 0, )                                                                      \
    X(int, tempLayout, 0, )                                                                        \
    X(bool, isIndividualDpSelectable, true, )                                                      \
    X(bool, hasFan, false, )                                                                       \
    X(int, numberOfRows, 5, recomputeZones(m_hasSecondaryDisplay || m_uiRole == 2);)               \
    X(bool, nfcEnabled, true, )                                                                    \
    X(bool, powerSourceChoice, false, )                                                            \
    X(int, zones2handle, 0, )                                                                      \
    X(int, zones2handleStart, 0, )                                                                 \
    X(int, pressGoDockPosition, 0, )                                                               \
    X(bool, verticalFlip, false, )                                                                 \
    X(int, traysPerCabinet, 10, )                                                                  \
    X(int, zoneViewType, 0, )                                                                      \
    X(bool, perBinTemps, false, )                                                                  \
    X(bool, pressGoBannerEnable, false, )                                                          \
    X(int, orientationId, 0, )                                                                     \
    X(bool, tempRangeErrorDisable, false, )                                                        \
    X(int, cabinetConfiguration, 10, )                                                             \
    X(bool, linkedUseFirst, false, )                                                               \
    X(bool, discardOption, false, )                                                                \
    X(int, discardOptionType, 0, )                                                                 \
    X(bool, veskEnabled, false, )                                                                  \
    X(bool, productIDDisplayEnable, false, )                                                       \
    X(int, topHeaterResistance, 0, )                                                               \
    X(int, bottomHeaterResistance, 0, )                                                            \
    X(int, topHeaterCurrent, 0, )                                                                  \
    X(int, bottomHeaterCurrent, 0, )                                                               \
    X(int, topTempOffset, 0, )                                                                     \
    X(int, bottomTempOffset, 0, )                                                                  \
    X(bool, shelfNumbersEnable, true, )                                                            \
    X(bool, haccpDataCollection, false, )                                                          \
    X(int, temperatureUnit, 0, )                                                                   \
    X(bool, touchBasedTransfer, false, )                                                           \
    X(int, shelfNumberingOrder, 0, )                                                               \
    X(bool, cleaningModeEnable, false, )                                                           \
    X(bool, advancedZoneOptionsEnable, false, )                                                    \
    X(bool, viewZoneTemperatureEnable, false, )                                                    \
    X(int, maxCurrent, 0, )                                                                        \
    X(int, controlBoardType, 1, )                                                                  \
    X(int, singleBinZone, 0, )                                                                     \
    X(int, zoneNumberingOrder, 0, )                                                                \
    X(bool, timerDecrementEnable, false, )                                                         \
    X(bool, preferencesPageLock, false, )                                                          \
    X(int, customerId, 0, )

// Same accessors, but no meta-object property.
#define KRT_FILEID_HIDDEN_VALUES(X)                                                                \
    X(bool, singleColumnUnit, false, )                                                             \
    X(bool, syncNeeded, false, )                                                                   \
    X(int, iosystemcfg, 6, )                                                                       \
    X(int, powerSource, 120, )

#define KRT_FILEID_PROPERTY(T, N, D, H) Q_PROPERTY(T N READ get_##N WRITE set_##N NOTIFY N##Changed)
#define KRT_FILEID_ACCESSORS(T, N, D, H)                                                           \
    T get_##N() const { return m_##N; }                                                            \
    bool set_##N(T v)                                                                              \
    {                                                                                              \
        if (m_##N == v)                                                                            \
            return false;                                                                          \
        m_##N = v;                                                                                 \
        emit N##Changed(m_##N);                                                                    \
        H return true;                                                                             \
    }
#define KRT_FILEID_SIGNAL(T, N, D, H) void N##Changed(T value);
#define KRT_FILEID_MEMBER(T, N, D, H) T m_##N = D;

// The cabinet personality of this display, read from the ".hcc" file, with
// the NFC reader map and the polling plan derived from it.
class FileID : public QObject
{
    Q_OBJECT
    KRT_FILEID_VALUES(KRT_FILEID_PROPERTY)
    Q_PROPERTY(int binsPerZone READ get_traysPerZone WRITE set_traysPerZone NOTIFY binsPerZoneChanged)
    Q_PROPERTY(int importedFileVersion READ get_importedFileVersion WRITE set_importedFileVersion NOTIFY versionChanged)
    Q_PROPERTY(int exportFileVersion READ get_exportFileVersion CONSTANT)
    Q_PROPERTY(int numIOBoards READ get_numIOBoards WRITE set_numIOBoards NOTIFY numIOBoardsChanged)
    Q_PROPERTY(int startingShelfNumber READ get_startingShelfNumber WRITE set_startingShelfNumber NOTIFY startingShelfNumberChanged)
    Q_PROPERTY(bool screenCleanModeEnable READ get_screenCleanModeEnable WRITE set_screenCleanModeEnable NOTIFY screenCleanModeEnableChanged)
    Q_PROPERTY(bool timerColorEnable READ get_timerColorEnable WRITE set_timerColorEnable NOTIFY timerColorEnableChanged)
    // The wiring tables, read-only (the reader fills them).
    Q_PROPERTY(QList<int> mio2uitmap READ mio2uitmapList NOTIFY mio2uitmapChanged)
    Q_PROPERTY(QList<int> ui2mioZoneMap READ ui2mioZoneMapList NOTIFY ui2mioZoneMapChanged)
    Q_PROPERTY(QList<int> productLocationMap READ productLocationMapList NOTIFY productLocationMapChanged)
    Q_PROPERTY(QList<ioBoardToZone_struct> ioBoardToZoneMap READ ioBoardToZoneMapList NOTIFY ioBoardToZoneMapChanged)
    Q_PROPERTY(QList<int> zoneMap READ zoneMapList NOTIFY zoneMapChanged)
    Q_PROPERTY(QList<int> binTestTemps READ binTestTempsList NOTIFY binTestTempsChanged)

public:
    // Limits of the fixed structures; files beyond them are refused.
    static constexpr int kMaxZones = 10;
    // Tray numbers run from 0 to 19, two for each of kMaxZones zones. checkNfcMap() refuses a
    // binIndex outside that range.
    static constexpr int kMaxTrays = 20;
    // Length of m_nfcMap. checkNfcMap() refuses a larger zone count and the plan builder clamps to
    // it, so neither reads past the array.
    static constexpr int kMaxNfcZones = 20;
    // First dimension of the plan. A built-in scheme puts ten trays on a reader, so its largest
    // layout, ten zones with 20 trays, needs exactly these two.
    static constexpr int kMaxReaders = 2;
    // Poll orders are counted from 1 in the map and from 0 in the plan, so the valid values 1 and
    // 2 use slots 0 and 1.
    static constexpr int kMaxPollOrders = 2;
    // Trays one reader can serve in one poll step. The built-in schemes reach at most ten; a map
    // from elsewhere can exceed the limit, which checkNfcMap() reports and the plan builder
    // handles by leaving the surplus trays out.
    static constexpr int kMaxBinsPerSlot = 12;
    static constexpr int kMaxReaderChannel = 15; // a simulated reader holds 16 positions
    static constexpr int kMaxIoBoards = 10;
    static constexpr int kMaxTempProbes = 20;
    static constexpr int kMaxAcceptedVersion = 9; // newer files are refused by the cabinet

    // Says where one tray is read: the reader, the position on it and the step in which it is
    // polled.
    struct NfcBinInfo
    {
        int binIndex = 0;
        // Identifies the reader; checkNfcMap() accepts 1 to 247. Trays with the same address share
        // one reader in the plan.
        int address = 0;
        int channel = 0;
        // Counted from 1. The default 0 marks an entry without a mapping, which the plan skips and
        // checkNfcMap() refuses.
        int pollOrder = 0;
    };
    // The plan and the check take the zone from the position in m_nfcMap and look only at the
    // bins.
    struct NfcMap
    {
        int zone = 0;
        NfcBinInfo bins[2]; // 0 left tray, 1 right tray
    };
    struct NfcPollBin
    {
        int channel = 0;
        int binIndex = 0;
    };
    // The work of one reader in one poll step. Only the first binCount entries of bins are filled;
    // the rest are zeros that look just like channel 0 with tray 0, so a loop has to stop at
    // binCount.
    struct NfcPollSlot
    {
        // Also set when the reader has no tray in this step; binCount is then 0.
        int address = 0;
        int binCount = 0;
        NfcPollBin bins[kMaxBinsPerSlot];
    };
    // Readers are numbered in the order in which their addresses first appear in the map, not by
    // address. With addresses 3 and then 2 in the map, reader 0 is the one at address 3.
    struct NfcPollInfo
    {
        int readerCount = 0;
        // Number of different poll orders found, not the highest one. Walking steps 0 to
        // pollOrderCount - 1 therefore reaches everything only if order 1 is in use, which
        // checkNfcMap() demands.
        int pollOrderCount = 0;
        NfcPollSlot pollSlots[kMaxReaders][kMaxPollOrders]; // [reader][poll order - 1]
    };

    explicit FileID(QObject *parent = nullptr);

    // Checks a record that read completely against the fixed structures of
    // the cabinet; empty when it fits, else the first problem found.
    QString validate() const;
    // Problems of the NFC map for the record's zones (empty: usable).
    QString checkNfcMap() const;
    // The whole check of a personality file from outside (USB, preloaded,
    // received from the other display) before it is installed: it reads
    // completely, its version is at most kMaxAcceptedVersion and validate()
    // passes. On false, `problem` says why.
    static bool checkPersonalityFile(const QString &path, QString *problem = nullptr);
    // Zones that the built-in NFC scheme of `id` covers (0: no scheme).
    static int nfcSchemeZoneCount(int id);

    // The list getters for the properties return copies, so changing a result does not touch the
    // stored table. The get_...Map() pointers further down are the way to write.
    QList<int> mio2uitmapList() const { return m_mio2uitmap; }
    QList<int> ui2mioZoneMapList() const { return m_ui2mioZoneMap; }
    QList<int> productLocationMapList() const { return m_productLocationMap; }
    QList<ioBoardToZone_struct> ioBoardToZoneMapList() const { return m_ioBoardToZoneMap; }
    QList<int> zoneMapList() const { return m_zoneMap; }
    QList<int> binTestTempsList() const { return m_binTestTemps; }

public slots:
    void setDefaultData();
    bool readFileID(const QString &filename);

    // A setter returns false and does nothing more when the value is unchanged, so repeated writes
    // cause neither signals nor recalculation. On a change the signal goes out before the hook
    // runs: a directly connected slot of numberOfRowsChanged sees the new row count but not yet
    // the effect of recomputeZones().
    KRT_FILEID_VALUES(KRT_FILEID_ACCESSORS)
    KRT_FILEID_HIDDEN_VALUES(KRT_FILEID_ACCESSORS)

    int get_traysPerZone() const { return m_binsPerZone; }
    // Trays in the accessor names and bins in the property, signal and member all refer to the
    // same value, m_binsPerZone.
    bool set_traysPerZone(int v);
    int get_importedFileVersion() const { return m_importedFileVersion; }
    // Announced by versionChanged, which does not follow the naming pattern of the other values.
    bool set_importedFileVersion(int v);
    // Fixed, and independent of the version that was imported; that one may go up to
    // kMaxAcceptedVersion.
    int get_exportFileVersion() const { return 2; }
    int get_numIOBoards() const { return m_numIOBoards; }
    bool set_numIOBoards(int v);
    int get_startingShelfNumber() const { return m_startingShelfNumber; }
    bool set_startingShelfNumber(int v);
    bool get_screenCleanModeEnable() const { return m_screenCleanModeEnable; }
    // Its signal carries no value, so a listener has to read the property again; the same goes for
    // timerColorEnable.
    bool set_screenCleanModeEnable(bool v);
    bool get_timerColorEnable() const { return m_timerColorEnable; }
    bool set_timerColorEnable(bool v);

    // These pointers lead straight to the members and stay valid as long as this object lives.
    // Writing through them emits nothing, so whoever fills a table has to see to its changed
    // signal, or bound views keep the old content.
    QList<int> *get_mio2uitMap() { return &m_mio2uitmap; }
    QList<int> *get_ui2mioZoneMap() { return &m_ui2mioZoneMap; }
    QList<int> *get_productLocationMap() { return &m_productLocationMap; }
    QList<int> *get_zoneMap() { return &m_zoneMap; }
    QList<int> *get_binTestTemps() { return &m_binTestTemps; }
    QList<ioBoardToZone_struct> *get_ioBoardToZoneMap() { return &m_ioBoardToZoneMap; }

    // Points to the first of kMaxNfcZones entries, indexed by zone. The caller has to keep the
    // index in range, and edits reach the plan only at the next get_nfcPollingInfo().
    NfcMap *get_nfcMap() { return m_nfcMap; }
    // Uses the current numberOfZones, so set that first; a later change of the count does not
    // extend the map. An id without a scheme leaves the map as it is.
    void initNfcMap(int id);
    // Returns null while nfcEnabled is false, so test the result. The plan belongs to this object
    // and each successful call rebuilds it in place, which also changes what earlier pointers
    // show.
    NfcPollInfo *get_nfcPollingInfo();

signals:
    // Each of these carries the value just stored, so a slot need not call the getter.
    KRT_FILEID_VALUES(KRT_FILEID_SIGNAL)
    KRT_FILEID_HIDDEN_VALUES(KRT_FILEID_SIGNAL)
    void binsPerZoneChanged(int value);
    void versionChanged(int value);
    void numIOBoardsChanged(bool value);
    void startingShelfNumberChanged(int value);
    void screenCleanModeEnableChanged();
    void timerColorEnableChanged();
    // The table signals carry no content; a listener fetches the list again through its property.
    void mio2uitmapChanged();
    void ui2mioZoneMapChanged();
    void productLocationMapChanged();
    void ioBoardToZoneMapChanged();
    void zoneMapChanged();
    void binTestTempsChanged();

private:
    // The argument differs by caller: a change of hasSecondaryDisplay passes only that flag, while
    // zonesPerRow and numberOfRows also pass true for uiRole 2. Setting uiRole has no hook of its
    // own, so the role should be known before the row values are set.
    void recomputeZones(bool doubled);
    // Reads m_nfcMap and m_numberOfZones and overwrites m_nfcPollInfo completely; it does not look
    // at nfcEnabled, which its caller tests.
    void rebuildPollPlan();

    // Expands each row to a member with its default, for example int m_numberOfZones = 5. These
    // initial values are set without signals or hooks.
    KRT_FILEID_VALUES(KRT_FILEID_MEMBER)
    KRT_FILEID_HIDDEN_VALUES(KRT_FILEID_MEMBER)
    int m_binsPerZone = 2;
    int m_importedFileVersion = 0;
    int m_numIOBoards = 1;
    int m_startingShelfNumber = 1;
    bool m_screenCleanModeEnable = false;
    bool m_timerColorEnable = false;

    QList<int> m_mio2uitmap;
    QList<int> m_ui2mioZoneMap;
    QList<int> m_productLocationMap;
    QList<ioBoardToZone_struct> m_ioBoardToZoneMap;
    QList<int> m_zoneMap;
    QList<int> m_binTestTemps;

    // Only the first m_numberOfZones entries count for the check and the plan; whatever stands
    // behind them is ignored.
    NfcMap m_nfcMap[kMaxNfcZones];
    // Result of the last rebuild, not a live view: it goes stale as soon as the map or the zone
    // count changes.
    NfcPollInfo m_nfcPollInfo;
};
