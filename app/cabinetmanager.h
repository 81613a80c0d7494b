#pragma once
#include "fileid.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Cabinet configuration properties, X(type, name, start value): getter get_<name>,
// setter set_<name> (stores and emits only on a change), signal <name>Changed(value).
// The electrical and link values (linkedUseFirst, maxCurrent, the offsets and
// resistances) start at false/0, the personality's own "not given" values.
#define KRT_CABINET_PROPERTIES(X)                                                                  \
    X(bool, iAmMaster, false)                                                                      \
    X(int, uiRole, 0)                                                                              \
    X(bool, mirrorDisplay, false)                                                                  \
    X(bool, orientationPortrait, false)                                                            \
    X(bool, singleColumnUnit, false)                                                               \
    X(bool, verticalFlip, false)                                                                   \
    X(int, cabinetConfiguration, 10)                                                               \
    X(bool, hasMirrorDisplay, false)                                                               \
    X(bool, hasSecondaryDisplay, false)                                                            \
    X(int, numberOfZones, 5)                                                                       \
    X(int, zonesPerRow, 1)                                                                         \
    X(int, traysPerZone, 2)                                                                        \
    X(int, traysPerCabinet, 10)                                                                    \
    X(int, numOfTempProbes, 0)                                                                     \
    X(int, tempHandling, 0)                                                                        \
    X(int, tempLayout, 0)                                                                          \
    X(bool, isIndividualDpSelectable, true)                                                        \
    X(bool, hasFan, false)                                                                         \
    X(int, temperatureUnit, 0)                                                                     \
    X(bool, discardFlash, false)                                                                   \
    X(int, discardText, 0)                                                                         \
    X(bool, shelfNumbersEnable, true)                                                              \
    X(int, shelfNumberingOrder, 0)                                                                 \
    X(int, startingShelfNumber, 0)                                                                 \
    X(bool, haccpEnabled, false)                                                                   \
    X(bool, touchBasedTransfer, false)                                                             \
    X(bool, productIdDisplayEnable, false)                                                         \
    X(bool, advancedZoneOptionsEnable, false)                                                      \
    X(bool, viewZoneTemperatureEnable, false)                                                      \
    X(bool, cleaningModeEnable, false)                                                             \
    X(int, orientationId, 0)                                                                       \
    X(int, numberOfRows, 5)                                                                        \
    X(bool, nfcEnabled, true)                                                                      \
    X(int, zoneViewType, 0)                                                                        \
    X(bool, perBinTemps, false)                                                                    \
    X(bool, powerSourceChoice, false)                                                              \
    X(bool, uiDebug, false)                                                                        \
    X(int, zones2handle, 0)                                                                        \
    X(int, zones2handleStart, 0)                                                                   \
    X(bool, tempRangeErrorDisable, false)                                                          \
    X(bool, pressGoBannerEnable, false)                                                            \
    X(int, pressGoDockPosition, 0)                                                                 \
    X(bool, flashDriveMounted, false)                                                              \
    X(bool, linkedUseFirst, false)                                                                 \
    X(int, maxCurrent, 0)                                                                          \
    X(int, controlBoardType, 0)                                                                    \
    X(int, numIOBoards, 1)                                                                         \
    X(int, topTempOffset, 0)                                                                       \
    X(int, topHeaterResistance, 0)                                                                 \
    X(int, bottomTempOffset, 0)                                                                    \
    X(int, bottomHeaterResistance, 0)                                                              \
    X(int, singleBinZone, 0)                                                                       \
    X(int, zoneNumberingOrder, 0)                                                                  \
    X(bool, timerDecrementEnable, false)                                                           \
    X(bool, preferencesPageLock, false)                                                            \
    X(int, customerId, 1)                                                                          \
    X(int, powerSource, 240)                                                                       \
    X(bool, restoreHoldingFlag, false)                                                             \
    X(bool, slaveUiFound, false)                                                                   \
    X(bool, slaveReadyForMaster, false)                                                            \
    X(bool, holdRestoreReady, false)                                                               \
    X(bool, activelyHolding, false)                                                                \
    X(int, pluggedInMinutes, 0)

// Properties whose change signal carries no value.
#define KRT_CABINET_SILENT_PROPERTIES(X)                                                           \
    X(bool, screenCleanModeEnable, false)                                                          \
    X(bool, timerColorEnable, false)

#define KRT_CM_PROPERTY(T, N, D) Q_PROPERTY(T N READ get_##N WRITE set_##N NOTIFY N##Changed)
#define KRT_CM_ACCESSORS(T, N, D)                                                                  \
    T get_##N() const { return m_##N; }                                                            \
    void set_##N(T v)                                                                              \
    {                                                                                              \
        if (m_##N == v)                                                                            \
            return;                                                                                \
        m_##N = v;                                                                                 \
        emit N##Changed(v);                                                                        \
    }
#define KRT_CM_SILENT_ACCESSORS(T, N, D)                                                           \
    T get_##N() const { return m_##N; }                                                            \
    void set_##N(T v)                                                                              \
    {                                                                                              \
        if (m_##N == v)                                                                            \
            return;                                                                                \
        m_##N = v;                                                                                 \
        emit N##Changed();                                                                         \
    }
#define KRT_CM_SIGNAL(T, N, D) void N##Changed(T value);
#define KRT_CM_SILENT_SIGNAL(T, N, D) void N##Changed();
#define KRT_CM_MEMBER(T, N, D) T m_##N = D;

// The application object. So far it holds the cabinet configuration: the
// properties, the presets of the ID connector, the personality file and the
// map lists between the numberings of the screen, the I/O board and the NFC
// readers.
class CabinetManager : public QObject
{
    Q_OBJECT
    KRT_CABINET_PROPERTIES(KRT_CM_PROPERTY)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_PROPERTY)

public:
    enum UiId_enum {
        UIID_5x4_PRIMARY = 1,
        UIID_5x4_SECOND = 2,
        UIID_5x2_PRIMARY = 32,
        UIID_4x2_PRIMARY = 33,
        UIID_4x2_MIRROR = 34,
        UIID_5x4QEB_PRIMARY = 36,
        UIID_5x4QEB_MIRROR = 40,
        UIID_2x4_PRIMARY = 9,
        UIID_2x4_MIRROR = 10,
        UIID_2x2_PRIMARY = 17,
        UIID_2x2_MIRROR = 18,
        UIID_3x2_PRIMARY = 20,
        UIID_3x2_MIRROR = 24,
        UIID_FILE_ID = 25,
        UIID_BAD_ID = -1
    };
    Q_ENUM(UiId_enum)

    enum SystemConfigurationsTag {
        SYSTEM_CONFIG_22 = 0,
        SYSTEM_CONFIG_23 = 1,
        SYSTEM_CONFIG_24 = 2,
        SYSTEM_CONFIG_34 = 3,
        SYSTEM_CONFIG_44 = 4,
        SYSTEM_CONFIG_52 = 5,
        SYSTEM_CONFIG_54 = 6,
        SYSTEM_CONFIG_42 = 7,
        SYSTEM_CONFIG_KRT_22 = 8,
        SYSTEM_CONFIG_KRT_24 = 9,
        SYSTEM_CONFIG_LINEAR20 = 10,
        SYSTEM_CONFIG_MAX = 11,
        SYSTEM_CONFIG_INVALID = 255
    };
    Q_ENUM(SystemConfigurationsTag)

    enum ZoneViewTypesTag {
        ZONE_VIEW_TYPE_NORMAL = 0,
        ZONE_VIEW_TYPE_VSTACK = 1,
        ZONE_VIEW_TYPE_TABBED = 2,
        ZONE_VIEW_TYPE_MAX = 3
    };
    Q_ENUM(ZoneViewTypesTag)

    enum ZoneViewQuadrantsTag {
        ZONE_VIEW_QUADRANT_UPLEFT = 0,
        ZONE_VIEW_QUADRANT_UPRIGHT = 1,
        ZONE_VIEW_QUADRANT_LOWLEFT = 2,
        ZONE_VIEW_QUADRANT_LOWRIGHT = 3,
        ZONE_VIEW_QUADRANT_MAX = 4
    };
    Q_ENUM(ZoneViewQuadrantsTag)

    enum PgDockPositionTag {
        PG_DOCK_POSITION_LEFT = 0,
        PG_DOCK_POSITION_BOTTOM = 1,
        PG_DOCK_POSITION_TOP = 2,
        PG_DOCK_POSITION_RIGHT = 3
    };
    Q_ENUM(PgDockPositionTag)

    enum ZoneHeatOffTempTag { ZONE_CLEANING_MODE_TEMP = 125, ZONE_ECO_MODE_TEMP = 125, ZONE_OFF_MODE_TEMP = 0 };
    Q_ENUM(ZoneHeatOffTempTag)

    enum ZoneEcoTempModeTag { ECO_TEMP_MODE_OFF = 0, ECO_TEMP_MODE_USER = 1 };
    Q_ENUM(ZoneEcoTempModeTag)
    enum ZoneEcoEnableModeTag { ECO_ENABLE_MODE_OFF = 0, ECO_ENABLE_MODE_AUTO = 1 };
    Q_ENUM(ZoneEcoEnableModeTag)
    enum ZoneCleanEnableModeTag { CLEAN_ENABLE_MODE_OFF = 0, CLEAN_ENABLE_MODE_AUTO = 1 };
    Q_ENUM(ZoneCleanEnableModeTag)

    static constexpr int kMaxTrays = FileID::kMaxTrays;
    static constexpr int kMaxZones = FileID::kMaxZones;
    static constexpr int kPersonalityVersionLimit = FileID::kMaxAcceptedVersion;

    explicit CabinetManager(int simulationMask = 0, int idConnectorValue = 0, QObject *parent = nullptr);

    // The cabinet set-up: the first "*.hcc" of "/root/" by name when it is
    // accepted, else the preset of the ID-connector value; then the NFC map,
    // the options of `arguments` (index 1 on) and the derived counts. Runs once.
    void configureCabinet(int idConnectorValue, const QStringList &arguments);

    FileID *fileId() const { return m_fileId; }
    bool syncNeeded() const { return m_syncNeeded; }
    int traysOnThisUI() const { return m_traysOnThisUI; }
    double uiScalingX() const { return m_uiScalingX; }
    double uiScalingY() const { return m_uiScalingY; }
    // Entries of productLocationMap that hold a position (0 when it is null).
    int productLocationMapSize() const { return m_productLocationMapSize; }

    Q_INVOKABLE bool uiidIsValid() const;
    Q_INVOKABLE int convertToCelsius(int valueF) const;
    Q_INVOKABLE int convertToFahrenheit(int valueC) const;

    // Map lists between the numberings (filled once by configureCabinet).
    QList<int> mio2uitMap;
    QList<int> ui2mioZoneMap;
    QList<int> zoneMap;
    QList<int> nfcMap;
    QList<int> binTestTemps;
    QList<ioBoardToZone_struct> ioBoardToZoneMap;
    const int *productLocationMap = nullptr;

    static const int productLocationMap5x4[20];
    static const int productLocationMap5x4Qeb[20];
    static const int productLocationMap5x2[10];
    static const int productLocationMap4x2[8];
    static const int productLocationMap2x4[8];
    static const int productLocationMap2x2[8];
    static const int productLocationMap3x2[6];

public slots:
    KRT_CABINET_PROPERTIES(KRT_CM_ACCESSORS)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_SILENT_ACCESSORS)

    void set_holdRestoreReadyTrue() { set_holdRestoreReady(true); }
    QString get_idErrorMsg() const { return m_idErrorMsg; }
    bool get_isConfigured() const { return m_isConfigured; }
    int get_numberOfTraysOnThisUI() const;
    FileID::NfcPollInfo *get_nfcPollingInfo() { return m_fileId->get_nfcPollingInfo(); }
    // NFC simulator: places a simulated tag (product id, tray id; 0, 0 empties
    // the bin) on the simulated reader boards "nfcSim1" and "nfcSim2".
    void setBinToTray(int binNum, int pid, int tid);

signals:
    KRT_CABINET_PROPERTIES(KRT_CM_SIGNAL)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_SILENT_SIGNAL)

private:
    bool scanPersonalityFile(int idConnectorValue);
    void applyPersonality();
    void applyPreset(int id);
    void deriveNfcMap(bool fromFile);
    void applyOptions(const QStringList &arguments);

    KRT_CABINET_PROPERTIES(KRT_CM_MEMBER)
    KRT_CABINET_SILENT_PROPERTIES(KRT_CM_MEMBER)

    FileID *m_fileId = nullptr;
    bool m_setUpDone = false;
    bool m_syncNeeded = false;
    QString m_idErrorMsg;
    bool m_isConfigured = true;
    int m_traysOnThisUI = 0;
    int m_simulationMask = 0;
    int m_idConnectorValue = 0;
    double m_uiScalingX = 1.0;
    double m_uiScalingY = 1.0;
    int m_ownProductLocationMap[kMaxTrays] = {};
    int m_productLocationMapSize = 0;
};
