// The built-in cabinets of the ID connector and their map lists.
#include "cabinetmanager.h"

#include <QDebug>
#include <climits>

// Position tables, one per cabinet layout. applyPreset hands one of them to its positions helper,
// which keeps the bare pointer and an entry count typed at the call, so resizing a table means
// changing that count too. This one serves ids 1, 2 and 36 and the default branch.
const int CabinetManager::productLocationMap5x4[20] = {16, 17, 12, 13, 8, 9, 4, 5, 0, 1,
                                                       18, 19, 14, 15, 10, 11, 6, 7, 2, 3};
// Holds the same numbers as productLocationMap5x4, but id 40 alone selects it, so an edit to one
// table does not reach the cabinets that use the other.
const int CabinetManager::productLocationMap5x4Qeb[20] = {16, 17, 12, 13, 8, 9, 4, 5, 0, 1,
                                                          18, 19, 14, 15, 10, 11, 6, 7, 2, 3};
const int CabinetManager::productLocationMap5x2[10] = {8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
const int CabinetManager::productLocationMap4x2[8] = {6, 7, 4, 5, 2, 3, 0, 1};
const int CabinetManager::productLocationMap2x4[8] = {4, 5, 6, 7, 0, 1, 2, 3};
// Declared and passed on with eight entries, though ids 17 and 18 have 2 zones of 2 trays; the
// last four are filled with 0.
const int CabinetManager::productLocationMap2x2[8] = {2, 3, 0, 1, 0, 0, 0, 0};
const int CabinetManager::productLocationMap3x2[6] = {4, 5, 2, 3, 0, 1};

namespace {

// INT_MIN lies outside the values used in the rows, which leaves 0 free to be a real setting: a 0
// in a row is applied, a U is skipped.
constexpr int U = INT_MIN; // the preset leaves the start value
// Thirteen known ids plus the default column. A row with fewer than fourteen values still
// compiles, and C++ fills the rest with 0 rather than U, so a new id means raising this count and
// extending kPresetIds and every row together.
constexpr int kColumns = 14;
// Column order of every row below; the last column is the default branch.
constexpr int kPresetIds[kColumns - 1] = {1, 2, 32, 33, 34, 36, 40, 17, 18, 9, 10, 20, 24};

// Turns a connector id into the index used on every row: id 33 gives 3, while an id that is not
// listed, such as 5, gives 13, the default column.
int columnOf(int id)
{
    for (int c = 0; c < kColumns - 1; ++c)
        if (kPresetIds[c] == id)
            return c;
    return kColumns - 1;
}

using Row = int[kColumns];
namespace preset {
//                                 1    2    32   33   34   36   40   17   18   9    10   20   24   other
const Row uiRole                = {1,   2,   0,   1,   3,   1,   3,   1,   3,   1,   3,   1,   3,   1};
// The U in the default column means an unknown id keeps whatever configuration was held before,
// while most of its other settings are still overwritten.
const Row cabinetConfiguration  = {10,  10,  10,  7,   7,   5,   5,   8,   8,   9,   9,   1,   1,   U};
const Row numberOfZones         = {10,  10,  5,   4,   4,   5,   5,   2,   2,   4,   4,   3,   3,   10};
const Row zonesPerRow           = {U,   U,   U,   U,   U,   U,   U,   U,   U,   2,   2,   U,   U,   U};
const Row traysPerZone          = {2,   2,   2,   2,   2,   4,   4,   2,   2,   2,   2,   2,   2,   2};
const Row numberOfRows          = {5,   5,   5,   4,   4,   5,   5,   2,   2,   2,   2,   3,   3,   5};
// Set by the default branch alone, where 20 agrees with its 10 zones of 2 trays; the listed ids
// leave the held value as it is.
const Row traysPerCabinet       = {U,   U,   U,   U,   U,   U,   U,   U,   U,   U,   U,   U,   U,   20};
const Row numOfTempProbes       = {20,  U,   10,  8,   U,   10,  U,   4,   U,   8,   U,   6,   6,   U};
const Row hasMirrorDisplay      = {0,   0,   0,   1,   0,   1,   0,   1,   0,   1,   0,   1,   0,   0};
const Row hasSecondaryDisplay   = {1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1};
const Row tempHandling          = {1,   1,   1,   0,   0,   0,   0,   1,   1,   1,   1,   0,   0,   0};
const Row tempLayout            = {1,   1,   1,   2,   0,   0,   0,   1,   1,   1,   1,   2,   2,   U};
const Row isIndividualDpSelectable = {1, 1,  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0};
const Row singleColumnUnit      = {0,   0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0};
const Row verticalFlip          = {U,   U,   U,   U,   U,   1,   1,   U,   U,   U,   U,   0,   0,   U};
const Row nfcEnabled            = {1,   1,   1,   0,   0,   0,   0,   1,   1,   1,   1,   0,   0,   0};
const Row zoneViewType          = {U,   U,   U,   U,   U,   U,   U,   U,   U,   0,   0,   0,   0,   U};
const Row iAmMaster             = {1,   0,   1,   1,   U,   1,   0,   1,   0,   1,   0,   1,   0,   0};
const Row mirrorDisplay         = {0,   0,   0,   0,   1,   0,   1,   0,   1,   0,   1,   0,   1,   U};
const Row orientationPortrait   = {0,   0,   1,   1,   1,   0,   0,   1,   1,   0,   0,   1,   1,   0};
const Row pressGoDockPosition   = {0,   0,   1,   1,   1,   0,   0,   1,   1,   1,   1,   1,   1,   0};
const Row hasFan                = {U,   U,   U,   1,   1,   1,   1,   U,   U,   U,   U,   1,   1,   U};
const Row pressGoBannerEnable   = {U,   U,   U,   1,   1,   U,   U,   0,   0,   U,   U,   1,   1,   U};
const Row perBinTemps           = {U,   U,   U,   U,   U,   U,   U,   1,   1,   1,   1,   0,   0,   U};
const Row tempRangeErrorDisable = {U,   U,   U,   U,   U,   U,   U,   U,   U,   U,   U,   1,   1,   U};
const Row zones2handle          = {5,   5,   5,   4,   4,   5,   5,   2,   2,   4,   4,   3,   3,   5};
// Read together with zones2handle: ids 1 and 2 both have 10 zones and take 5 each, id 1 from zone
// 0 and id 2 from zone 5, so between them the two cover 0 to 9 without overlap.
const Row zones2handleStart     = {0,   5,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0};
const Row powerSourceChoice     = {0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0};
const Row powerSource           = {120, 120, 120, 208, 208, 208, 208, 120, 120, 120, 120, 120, 120, 120};
// Has no setter call in the macro list; applyPreset writes it straight to m_syncNeeded, with the
// same skip for U.
const Row syncNeeded            = {1,   0,   0,   1,   0,   1,   0,   1,   0,   1,   0,   1,   0,   U};
} // namespace preset

// Gives the identity map 0 to n-1, for lists where index and value agree; n of 0 or less gives an
// empty list.
QList<int> range(int n)
{
    QList<int> l;
    for (int i = 0; i < n; ++i)
        l.append(i);
    return l;
}

} // namespace

// Works in two passes: the scalar settings come from column c of the rows, then the lists and the
// position table come from the switch on the id itself. An id added to kPresetIds but not to the
// switch, or the reverse, would mix its own values with those of the default branch.
void CabinetManager::applyPreset(int id)
{
    const int c = columnOf(id);
    qDebug().noquote() << (c == kColumns - 1 ? QStringLiteral("cabinet preset: default branch for %1").arg(id)
                                             : QStringLiteral("cabinet preset %1").arg(id));
// The name is pasted into both the row and the setter, so a row must be spelled exactly like the
// property it feeds.
#define KRT_PRESET_INT(N)                                                                          \
    if (preset::N[c] != U)                                                                         \
        set_##N(preset::N[c]);
// The test against U has to come before the conversion to bool, since INT_MIN is not 0 and would
// otherwise switch the setting on.
#define KRT_PRESET_BOOL(N)                                                                         \
    if (preset::N[c] != U)                                                                         \
        set_##N(preset::N[c] != 0);
    // For id 2, c is 1: uiRole becomes 2 and numberOfZones 10, while zonesPerRow and
    // numOfTempProbes are U and keep their held values.
    KRT_PRESET_INT(uiRole)
    KRT_PRESET_INT(cabinetConfiguration)
    KRT_PRESET_INT(numberOfZones)
    KRT_PRESET_INT(zonesPerRow)
    KRT_PRESET_INT(traysPerZone)
    KRT_PRESET_INT(numberOfRows)
    KRT_PRESET_INT(traysPerCabinet)
    KRT_PRESET_INT(numOfTempProbes)
    KRT_PRESET_BOOL(hasMirrorDisplay)
    KRT_PRESET_BOOL(hasSecondaryDisplay)
    KRT_PRESET_INT(tempHandling)
    KRT_PRESET_INT(tempLayout)
    KRT_PRESET_BOOL(isIndividualDpSelectable)
    KRT_PRESET_BOOL(singleColumnUnit)
    KRT_PRESET_BOOL(verticalFlip)
    KRT_PRESET_BOOL(nfcEnabled)
    KRT_PRESET_INT(zoneViewType)
    KRT_PRESET_BOOL(iAmMaster)
    KRT_PRESET_BOOL(mirrorDisplay)
    KRT_PRESET_BOOL(orientationPortrait)
    KRT_PRESET_INT(pressGoDockPosition)
    KRT_PRESET_BOOL(hasFan)
    KRT_PRESET_BOOL(pressGoBannerEnable)
    KRT_PRESET_BOOL(perBinTemps)
    KRT_PRESET_BOOL(tempRangeErrorDisable)
    KRT_PRESET_INT(zones2handle)
    KRT_PRESET_INT(zones2handleStart)
    KRT_PRESET_BOOL(powerSourceChoice)
    KRT_PRESET_INT(powerSource)
#undef KRT_PRESET_INT
#undef KRT_PRESET_BOOL
    if (preset::syncNeeded[c] != U)
        m_syncNeeded = preset::syncNeeded[c] != 0;

    // Several branches leave a list out, such as nfcMap for ids 33 and 34 or ioBoardToZoneMap for
    // id 2. Without this clearing, those would keep the entries of a preset applied earlier.
    mio2uitMap.clear();
    ui2mioZoneMap.clear();
    zoneMap.clear();
    nfcMap.clear();
    binTestTemps.clear();
    ioBoardToZoneMap.clear();
    // Pointer and size change together here so that they describe the same table. The table is not
    // copied, which holds because the tables are static and outlive the object.
    auto positions = [this](const int *table, int size) {
        productLocationMap = table;
        m_productLocationMapSize = size;
    };
    // Shared by id 1 and the default branch; the five pairs name each of the zones 0 to 9 once.
    const QList<ioBoardToZone_struct> fiveBoards = {{8, 9}, {3, 4}, {6, 7}, {1, 2}, {0, 5}};

    switch (id) {
    case 1:
    case 2:
        mio2uitMap = {16, 17, 14, 15, 12, 13, 6, 7, 4, 5, 18, 19, 10, 11, 8, 9, 2, 3, 0, 1};
        // Each zone z stands for the pair 2z, 2z+1 in mio2uitMap: 8 matches 16, 17 and 7 matches
        // 14, 15. The branches keep ui2mioZoneMap and mio2uitMap in this relation, so change them
        // together.
        ui2mioZoneMap = zoneMap = {8, 7, 6, 3, 2, 9, 5, 4, 1, 0};
        binTestTemps = {190, 195, 170, 175, 150, 155, 130, 135, 110, 115,
                        200, 205, 180, 185, 160, 165, 140, 145, 120, 125};
        if (id == 1)
            ioBoardToZoneMap = fiveBoards;
        nfcMap = range(20);
        positions(productLocationMap5x4, 20);
        break;
    case 32:
        mio2uitMap = {8, 9, 2, 3, 6, 7, 0, 1, 4, 5};
        ui2mioZoneMap = zoneMap = {4, 1, 3, 0, 2};
        binTestTemps = {110, 115, 130, 135, 150, 155, 180, 185, 200, 205};
        // Five zones do not fill three pairs, so the last pair names zone 0 twice.
        ioBoardToZoneMap = {{1, 3}, {2, 4}, {0, 0}};
        nfcMap = range(10);
        positions(productLocationMap5x2, 10);
        break;
    case 33:
    case 34:
        mio2uitMap = {6, 7, 4, 5, 2, 3, 0, 1};
        ui2mioZoneMap = zoneMap = {3, 2, 1, 0};
        if (id == 33) {
            binTestTemps = {200, 200, 180, 180, 150, 150, 130, 130};
            ioBoardToZoneMap = {{0, 1}, {2, 3}};
        } else {
            binTestTemps = {200, 190, 180, 170, 160, 150, 140, 130};
        }
        positions(productLocationMap4x2, 8);
        break;
    case 36:
    case 40:
        mio2uitMap = {8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
        ui2mioZoneMap = zoneMap = {4, 3, 2, 1, 0};
        binTestTemps = {110, 110, 130, 130, 150, 150, 180, 180, 200, 200};
        if (id == 36) {
            ioBoardToZoneMap = {{1, 3}, {2, 4}, {0, 0}};
            // Five zones of four trays need 20 positions, although mio2uitMap above has 10
            // entries, two per zone.
            positions(productLocationMap5x4, 20);
        } else {
            positions(productLocationMap5x4Qeb, 20);
        }
        break;
    case 17:
    case 18:
        mio2uitMap = {2, 3, 0, 1};
        ui2mioZoneMap = zoneMap = {1, 0};
        binTestTemps = {200, 180, 150, 130};
        if (id == 17)
            ioBoardToZoneMap = {{0, 1}};
        nfcMap = {0, 1, 2, 3};
        positions(productLocationMap2x2, 8);
        break;
    case 9:
    case 10:
        mio2uitMap = range(8);
        ui2mioZoneMap = zoneMap = {0, 1, 2, 3};
        binTestTemps = {200, 190, 180, 170, 160, 150, 140, 130};
        if (id == 9)
            ioBoardToZoneMap = {{0, 1}, {2, 3}};
        // The two middle pairs change places: index 2 gives 4 and index 4 gives 2, so this map is
        // its own inverse.
        nfcMap = {0, 1, 4, 5, 2, 3, 6, 7};
        positions(productLocationMap2x4, 8);
        break;
    case 20:
    case 24:
        mio2uitMap = {4, 5, 2, 3, 0, 1};
        ui2mioZoneMap = zoneMap = {2, 1, 0};
        binTestTemps = {110, 110, 130, 130, 150, 150};
        if (id == 20)
            ioBoardToZoneMap = {{0, 1}, {2, 3}, {4, 5}};
        positions(productLocationMap3x2, 6);
        break;
    default:
        mio2uitMap = {16, 17, 12, 13, 8, 9, 4, 5, 0, 1, 18, 19, 14, 15, 10, 11, 6, 7, 2, 3};
        // Here the two zone maps differ, unlike in the other branches: index 1 gives 6 in
        // ui2mioZoneMap but 9 in zoneMap. Only the former follows the pairs of mio2uitMap.
        ui2mioZoneMap = {8, 6, 4, 2, 0, 9, 7, 5, 3, 1};
        zoneMap = {8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
        binTestTemps = {190, 190, 170, 170, 150, 150, 130, 130, 110, 110,
                        200, 200, 180, 180, 160, 160, 140, 140, 120, 120};
        ioBoardToZoneMap = fiveBoards;
        nfcMap = range(20);
        positions(productLocationMap5x4, 20);
        break;
    }
}
