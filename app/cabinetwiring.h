#pragma once
// The traffic plan between the managers, kept as data: every connection the
// application object makes, with its type and the display roles that get it.
#include <QString>
#include <QVector>
#include <Qt>

namespace CabinetWiring {

// The cabinet facts the conditions read, as the set-up left them.
struct Facts
{
    bool iAmMaster = false;
    int uiRole = 0; // 0 sole, 1 primary, 2 secondary, 3 mirror
    bool hasMirrorDisplay = false;
    bool hasSecondaryDisplay = false;
    bool nfcEnabled = false;
    bool hasFan = false;
    bool haccpEnabled = false;
    bool linkedUseFirst = false;
    bool touchBasedTransfer = false;
    bool advancedZoneOptionsEnable = false;
    int customerId = 0;
    bool modbusPortOpened = false;
    bool listenPortOpened = false;
    bool nfcSimView = false;
};

enum class Cond {
    Always,
    Primary,
    PrimaryModbusPort,
    NonPrimaryListenPort,
    NfcSimView,
    Nfc,
    NfcOff,
    MirrorOrSecondary,
    NtpToOther, // non-primary, or a second display exists
    PrimaryNfc,
    PrimaryAdvancedZones,
    PrimaryBroadcast,
    Role1Mirror,
    Role1,
    Role1Linked,
    Role1LinkedFan,
    Role0or1,
    Role0or1Nfc,
    Role2,
    Role2Nfc,
    Role3,
    Role3Nfc,
    PrimaryZor,
    PrimaryHaccp,
    PrimaryHaccpMirror,
    NewBoard,
    OlderBoard,
};

// The step of the construction that makes the row.
enum class Group {
    Core,
    Port,
    Modbus,
    Errors,
    ScreenClean,
    Network,
    SyncEarly,
    ZoneEarly,
    Tray,
    Nfc,
    Links,
    Io,
    TrayRole,
    ZoneLate,
    Can,
    Settings,
    Ntp,
    Import,
    SyncLate,
    Performance,
    Dbus,
    Preheat,
    PowerOn,
    Cloud,
    HoldStopped,
    WifiState,
    Haccp,
    NfcSimView,
};

struct Row
{
    int table;
    Group group;
    const char *sender; // object key, see CabinetManager::wiringObject
    const char *signal;
    const char *receiver;
    const char *slot; // a slot, or a signal when toSignal
    bool toSignal;
    Qt::ConnectionType type;
    Cond cond;
};

const QVector<Row> &rows();
bool holds(Cond cond, const Facts &f);
QString condText(Cond cond);

// One attempt: the row, the two objects' names, and what came of it.
struct Result
{
    int row = -1;
    QString sender;
    QString receiver;
    bool made = false;
    // False when the sender or receiver class lacks the member (logged).
    bool available = true;
};

} // namespace CabinetWiring
