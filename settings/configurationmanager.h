#pragma once
// The persistent settings of one display: properties the screens bind to,
// "config.txt" and "serialModelNums.txt", passcodes, time zones, the
// personality file choice and the cabinet set-up state machine.
#include "krtbackoff.h"
#include "krtboard.h"
#include "importedconfig.h"
#include "krtproperty.h"
#include "passcode.h"
#include "qz7statemachine.h"
#include "configurationmanagerbus.h"
#include "timezone.h"

#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QVariant>
#include <functional>

class KrtTimer;
class QFileSystemWatcher;

// What the settings ask of the cabinet (the personality or the preset);
// the application object fills it in before the settings are read.
struct CabinetProfile
{
    int customerId = 1;
    bool iAmMaster = true;
    bool hasSecondaryDisplay = false;
    bool hasMirrorDisplay = false;
    bool isConfigured = false;          // a personality file was accepted
    bool isIndividualDpSelectable = false;
    bool timerDecrementEnable = false;
    bool powerSourceChoice = false;
    int powerSource = 240;
    int cabinetConfiguration = -1;      // CabinetConf_enum value of the cabinet shape
    int maxCurrent = 0;
    int bottomHeaterResistance = 0;
    int topHeaterResistance = 0;
    int bottomTempOffset = 0;
    int topTempOffset = 0;
    bool allRequestsSimulated = false;  // "-simulation": the real-line write goes to the simulated board too
};

// Property code: getter get_<name>, setter set_<name>, signal <name>Changed.
// CHANGE setters store and emit only on a change, ALWAYS setters on every call,
// CUSTOM ones are written out in the .cpp.
#define KRT_PROPERTY_CORE(type, name)                                                              \
    Q_PROPERTY(type name READ get_##name WRITE set_##name NOTIFY name##Changed)                    \
Q_SIGNALS:                                                                                         \
    void name##Changed(type value);                                                                \
                                                                                                   \
private:                                                                                           \
    type m_##name{};

// Every setter of a setting the file keeps asks admitSetting first: a value
// the file's reader would refuse is never stored, whoever sets it.
#define KRT_PROP_CHANGE(type, name)                                                                \
    KRT_PROPERTY_CORE(type, name)                                                                  \
public Q_SLOTS:                                                                                    \
    type get_##name() const { return m_##name; }                                                   \
    void set_##name(type v)                                                                        \
    {                                                                                              \
        if (m_##name == v || !admitSetting(#name, QVariant::fromValue(v)))                         \
            return;                                                                                \
        m_##name = v;                                                                              \
        emit name##Changed(v);                                                                     \
    }                                                                                              \
                                                                                                   \
private:

#define KRT_PROP_ALWAYS(type, name)                                                                \
    KRT_PROPERTY_CORE(type, name)                                                                  \
public Q_SLOTS:                                                                                    \
    type get_##name() const { return m_##name; }                                                   \
    void set_##name(type v)                                                                        \
    {                                                                                              \
        if (!admitSetting(#name, QVariant::fromValue(v)))                                          \
            return;                                                                                \
        m_##name = v;                                                                              \
        emit name##Changed(v);                                                                     \
    }                                                                                              \
                                                                                                   \
private:

// Address property: holds a parsed host address; text that does not parse
// leaves it unset and reads back as "". The signal carries the text as given.
#define KRT_PROP_ADDRESS(name)                                                                     \
    Q_PROPERTY(QString name READ get_##name WRITE set_##name NOTIFY name##Changed)                 \
Q_SIGNALS:                                                                                         \
    void name##Changed(QString value);                                                             \
                                                                                                   \
public Q_SLOTS:                                                                                    \
    QString get_##name() const { return m_##name.isNull() ? QString() : m_##name.toString(); }     \
    void set_##name(QString value)                                                                 \
    {                                                                                              \
        if (get_##name() == value)                                                                 \
            return;                                                                                \
        if (!m_##name.setAddress(value))                                                           \
            m_##name.clear();                                                                      \
        emit name##Changed(value);                                                                 \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    QHostAddress m_##name;

#define KRT_PROP_CUSTOM(type, name)                                                                \
    KRT_PROPERTY_CORE(type, name)                                                                  \
public Q_SLOTS:                                                                                    \
    type get_##name() const { return m_##name; }                                                   \
    void set_##name(type value);                                                                   \
                                                                                                   \
private:

class KrtFileSaver;

class ConfigurationManager : public Qz7StateMachine
{
    Q_OBJECT
public:
    enum CabinetConf_enum {
        KRT_CONF_2X2 = 0,
        KRT_CONF_2X3 = 1,
        KRT_CONF_2X4 = 2,
        KRT_CONF_3X4 = 3,
        KRT_CONF_4X4 = 4,
        KRT_CONF_5X2 = 5,
        KRT_CONF_5X4 = 6,
        KRT_CONF_MAX = 7,
        KRT_CONF_INVALID = -1
    };
    Q_ENUM(CabinetConf_enum)
    enum NetworkMode_enum { NETWORK_MODE_ETH = 0, NETWORK_MODE_WIFI = 1, NETWORK_MODE_MAX = 2 };
    Q_ENUM(NetworkMode_enum)
    // The lists of locked panels (KrtPasscode::PanelList).
    enum PasscodeList_enum {
        PASSCODE_SERVICE_LIST = KrtPasscode::ServiceList,
        PASSCODE_SERVICE_UTILITIES = KrtPasscode::ServiceUtilities,
        PASSCODE_UPDATES_LIST = KrtPasscode::UpdatesList,
        PASSCODE_MENU_EDIT = KrtPasscode::MenuEdit,
        PASSCODE_MENU_EDIT_PRODUCTS = KrtPasscode::MenuEditProducts
    };
    Q_ENUM(PasscodeList_enum)

    // The built-in software part number of this display application.
    static QString softwarePartNumber() { return QString::fromLatin1(KrtBoard::UiPartNumber); }

    // `bus` carries the set-up machine's Modbus requests (may be null: the
    // machine then waits for nothing and the board counts as not answering).
    ConfigurationManager(ConfigurationManagerBus *bus, bool iAmMaster, int orientationId, const CabinetProfile &cabinet,
                         QObject *parent = nullptr);
    ~ConfigurationManager() override;

    // Names who sets the settings while it lives (the refusal log says it);
    // without one the caller is a screen.
    class Source
    {
    public:
        Source(ConfigurationManager *c, const QString &who) : m_c(c), m_previous(c ? c->m_source : QString())
        {
            if (m_c)
                m_c->m_source = who;
        }
        ~Source()
        {
            if (m_c)
                m_c->m_source = m_previous;
        }
        Source(const Source &) = delete;
        Source &operator=(const Source &) = delete;

    private:
        ConfigurationManager *m_c;
        QString m_previous;
    };
    // The one check of a setting of "config.txt" before it is stored (true for
    // settings the file does not keep); a refusal is logged with the key and
    // the source, and the old value stays.
    bool admitSetting(const char *key, const QVariant &value);

    const CabinetProfile &cabinet() const { return m_cabinet; }
    void setCabinetProfile(const CabinetProfile &cabinet) { m_cabinet = cabinet; }
    bool iAmMaster() const { return m_iAmMaster; }
    int orientationId() const { return m_orientationId; }
    TimeZoneModel *timeZonesModel() const { return m_timeZones; }

    // identity (serialModelNums.txt)
    Q_PROPERTY(QString serialNumber READ get_serialNumber WRITE set_serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString storeNumber READ get_storeNumber WRITE set_storeNumber NOTIFY storeNumberChanged)
    Q_PROPERTY(QString uuidNumber READ get_uuidNumber WRITE set_uuidNumber)
    KRT_PROP_CHANGE(QString, modelNumber)
    KRT_PROP_ALWAYS(bool, systemConfigured)
    KRT_PROP_CHANGE(QString, theOtherUiFwVersion)
    KRT_PROP_ALWAYS(QString, ioBoardFirmwareVersion0)
    KRT_PROP_CHANGE(QString, ioBoardFirmwareVersion1)
    KRT_PROP_CHANGE(QString, ioBoardFirmwareVersion2)
    KRT_PROP_CHANGE(QString, ioBoardFirmwareVersion3)
    KRT_PROP_CHANGE(QString, ioBoardFirmwareVersion4)
    KRT_PROP_CHANGE(QString, readerFirmwareVersion1)
    KRT_PROP_CHANGE(QString, readerFirmwareVersion2)
    KRT_PROP_CHANGE(int, cabinetConfiguration)
    KRT_PROP_CHANGE(QString, iotSoftwareVersion)
    KRT_PROP_CHANGE(QString, iotSdkVersion)
    KRT_PROP_CHANGE(bool, productsEditEnabled)
    KRT_PROP_CUSTOM(QString, iotType)
    KRT_PROP_CHANGE(bool, iotConnected)
    Q_PROPERTY(int screenOrientation READ get_screenOrientation WRITE set_screenOrientation NOTIFY screenOrientationChanged)
    KRT_PROP_ALWAYS(bool, useFirstEnabled)
    KRT_PROP_CUSTOM(int, tempUnit)
    KRT_PROP_ALWAYS(bool, splitViewEnabled)
    KRT_PROP_ALWAYS(bool, groupDotsEnabled)
    KRT_PROP_ALWAYS(int, prodNameLength)
    KRT_PROP_ALWAYS(QString, usbPath)
    KRT_PROP_ALWAYS(QString, localPath)
    KRT_PROP_ALWAYS(int, labelFontSize)
    KRT_PROP_CUSTOM(bool, individualDPEnabled)
    KRT_PROP_CUSTOM(QString, languageId)
    KRT_PROP_CUSTOM(bool, demoModeFlag)
    KRT_PROP_CHANGE(bool, timeFormatAMPM)
    KRT_PROP_CHANGE(bool, dstEnabled)
    KRT_PROP_CHANGE(bool, ntpOn)
    KRT_PROP_CHANGE(int, timeZoneIndex)
    KRT_PROP_CHANGE(int, cabinetIndex)
    KRT_PROP_CHANGE(int, cabinetNameIndex)
    KRT_PROP_CHANGE(QString, productsHashCode)
    KRT_PROP_CHANGE(QString, productsHashCodeTs)
    KRT_PROP_CHANGE(QString, importedMenu)
    KRT_PROP_CHANGE(int, soundLevel)
    KRT_PROP_CHANGE(int, powerSource)
    KRT_PROP_CHANGE(QString, menuBarColor)
    KRT_PROP_CHANGE(int, performanceDataInterval)
    KRT_PROP_CHANGE(QString, firmwareVersion)
    Q_PROPERTY(bool productDiscardFlash READ get_productDiscardFlash WRITE set_productDiscardFlash NOTIFY productDiscardFlashChanged)
    KRT_PROP_CHANGE(uint, usedLanguages)
    KRT_PROP_CHANGE(int, ecoShelfHeatMode)
    KRT_PROP_CHANGE(int, ecoShelfHeatTemp)
    KRT_PROP_CHANGE(int, ecoActivateMode)
    KRT_PROP_CHANGE(int, ecoActivateTimeout)
    KRT_PROP_CHANGE(int, screenCleanActive)
    KRT_PROP_CHANGE(int, screenCleanTimeout)
    KRT_PROP_CHANGE(bool, timerColorStatus)
    KRT_PROP_CHANGE(bool, advancedZoneOptionsEnable)
    KRT_PROP_CHANGE(bool, networkSettingsUpdated)
    KRT_PROP_CHANGE(bool, panMessagesEnable)
    // network part (kept in "config.txt"; applied by the network manager)
    KRT_PROP_CHANGE(bool, staticIPEnabled)
    KRT_PROP_CHANGE(int, networkMode)
    KRT_PROP_ADDRESS(ipAddress)
    KRT_PROP_ADDRESS(netmask)
    KRT_PROP_ADDRESS(gateway)
    KRT_PROP_CHANGE(bool, wifiStaticIp)
    KRT_PROP_ADDRESS(wifiIpAddr)
    KRT_PROP_ADDRESS(wifiNetmask)
    KRT_PROP_ADDRESS(wifiGateway)
    KRT_PROP_CHANGE(QString, macAddress)
    KRT_PROP_CHANGE(bool, wifiEnabled)
    KRT_PROP_CHANGE(bool, ethEnabled)
    KRT_PROP_CHANGE(QString, wifiSSID)
    KRT_PROP_CHANGE(QString, wifiPassword)
    KRT_PROP_CHANGE(QString, wifiSSIDRestore)
    KRT_PROP_CHANGE(QString, wifiPasswordRestore)
    KRT_PROP_CHANGE(QString, wifiIdentity)
    KRT_PROP_CHANGE(bool, wpaEnabled)
    KRT_PROP_CHANGE(QString, interfaceName)
    KRT_PROP_CHANGE(QString, wifiInterfaceName)
    KRT_PROP_CHANGE(QString, wifiBroadcast)
    KRT_PROP_CHANGE(QString, ethBroadcast)
    KRT_PROP_CHANGE(QString, wifiScanString)

    // Passcode digests: readable by C++ (the passcode gate), not by QML, and
    // never written through the property system.
    Q_PROPERTY(QString passwdL1 READ get_passwdL1 NOTIFY passwdL1Changed SCRIPTABLE false)
    Q_PROPERTY(QString passwdL2 READ get_passwdL2 NOTIFY passwdL2Changed SCRIPTABLE false)
    Q_PROPERTY(QString passwdL3 READ get_passwdL3 NOTIFY passwdL3Changed SCRIPTABLE false)
    Q_PROPERTY(QString passwdL4 READ get_passwdL4 NOTIFY passwdL4Changed SCRIPTABLE false)
    Q_PROPERTY(QString passwdZorAccess READ get_passwdZorAccess NOTIFY passwdZorAccessChanged SCRIPTABLE false)
    Q_PROPERTY(QString passwdZorVesk READ get_passwdZorVesk NOTIFY passwdZorVeskChanged SCRIPTABLE false)

public:
    // `done` gets whether the identity file reached the storage.
    bool saveCabinetSerialModelNumbers(std::function<void(bool ok)> done);
    // Passcode digests: compared in C++, never handed to QML for comparison.
    QString get_passwdL1() const { return m_passwd[1]; }
    QString get_passwdL2() const { return m_passwd[2]; }
    QString get_passwdL3() const { return m_passwd[3]; }
    QString get_passwdL4() const { return m_passwd[4]; }
    QString get_passwdZorAccess() const { return m_passwd[5]; }
    QString get_passwdZorVesk() const { return m_passwd[6]; }
    void set_passwdL1(const QString &digest); // always: keeps the old one in prevPasswdL1
    void set_passwdL2(const QString &digest) { setPasscodeDigest(2, digest, false); }
    void set_passwdL3(const QString &digest) { setPasscodeDigest(3, digest, false); }
    void set_passwdL4(const QString &digest) { setPasscodeDigest(4, digest, false); }
    void set_passwdZorAccess(const QString &digest) { setPasscodeDigest(5, digest, true); }
    void set_passwdZorVesk(const QString &digest) { setPasscodeDigest(6, digest, true); }
    QString get_prevPasswdL1() const { return m_prevPasswdL1; }

public Q_SLOTS:
    QString get_serialNumber() const { return m_serialNumber; }
    void set_serialNumber(QString value); // change; also "sysInfo/serialNumber"
    QString get_storeNumber() const { return m_storeNumber; }
    void set_storeNumber(QString value);  // change; signal carries new and old
    QString get_uuidNumber() const { return m_uuidNumber; }
    void set_uuidNumber(QString value);   // change, no signal
    int get_screenOrientation() const { return m_screenOrientation; }
    void set_screenOrientation(int value); // always; signal carries value != 0
    bool get_productDiscardFlash() const;  // false for customer id 3
    void set_productDiscardFlash(bool value);
    QString get_prevLanguageId() const { return m_prevLanguageId; }

    // "config.txt" and the cloud configuration file
    void readConfigFile();
    // The other display or an import says the files were replaced: read
    // "config.txt" again only when it is not the one this program last read
    // or wrote, so a setting changed here and not yet saved is not undone.
    void reloadConfigFile();
    // Hands the 64 lines to the file thread (temporary file created 0600,
    // fsync, rename, "/bin/sync"); false when nothing is saved (not
    // configured). The outcome follows with configFileSaved.
    bool saveConfigFile();
    void readIotConfigFile();
    QByteArray configFileContent() const; // the 64 lines as saveConfigFile writes them

    // identity file and cabinet name
    void loadCabinetSerialModelNumbers();
    bool saveCabinetSerialModelNumbers() { return saveCabinetSerialModelNumbers(std::function<void(bool)>()); }
    int getCabinetIndex() const { return m_cabinetIndex; }
    void setCabinetIndex(int index) { set_cabinetIndex(index); }
    int getCabinetNameIndex() const { return m_cabinetNameIndex; }
    void setCabinetNameIndex(int index) { set_cabinetNameIndex(index); }
    QString getCabinetName() const;
    void setCabinetName(const QString &name);
    bool validateModelNumber(const QString &modelNumber) const;
    // Provisioning by a cloud agent: a newer identity file in "krt_iot/" is taken.
    void watchForIotSerialModelNumberFile();
    void processIotSerialModelNumber(const QString &folder);
    static bool modelNumberFormOk(const QString &modelNumber);
    // A "config.txt" that may replace the stored one, as a display writes it:
    // every key of this program present once with a value in its range, the
    // passcode as its digest (keys it does not know are left to the reader).
    // False with the reason.
    static bool checkConfigFile(const QByteArray &content, QString *why);

    // languages
    bool getIsLanguageUsed(int languageId) const;
    void setLanguageIsUsed(int languageId, bool isUsed);
    int getNextLanguageId() const;
    int getNextLanguageId(int languageId) const;

    // passcodes
    QString encryptString(const QString &text) const;
    // Checks a typed passcode for a panel of `lockLevel` on one of the lists;
    // emits passcodeEntered. Returns the level reached (>0), 0 when refused,
    // -1 while the list is locked out after repeated refusals.
    int enterPasscode(const QString &screen, int list, int lockLevel, const QString &typed);
    bool changeManagerPasscode(const QString &typed); // new level-1 code, saved
    // More than 10 taps on the logo, each within 500 ms, arm the level-1
    // reset; it then needs a service passcode (level 2 or 3).
    void logoTapped();
    bool resetManagerPasscode(const QString &servicePasscode);
    int menuToolUpdateLockLevel() const;

    // colours and platform settings
    double colorGetHueF(const QString &color) const;
    double colorGetSatF(const QString &color) const;
    double colorGetLumF(const QString &color) const;
    QString colorFromHsv(double h, double s, double v) const;
    void setValue(const QString &key, const QVariant &value);
    QVariant value(const QString &key, const QVariant &defaultValue) const;
    QVariant value(const QString &key) const;

    // time zones
    QString getTimeZoneName(int index) const;
    QString getCurrentTimeZoneId() const;
    void loadTimeZonesInfo();

    // personality file choice and reset
    int get_doubleSided() const { return m_doubleSided; }
    void set_doubleSided(int v) { m_doubleSided = v; }
    int get_selectedDisplaySide() const { return m_selectedDisplaySide; }
    void set_selectedDisplaySide(int v) { m_selectedDisplaySide = v; }
    QString getConfigFileName(const QString &modelNumber) const;
    // False when there is nothing to copy; otherwise the copy runs on the
    // file thread and ends in copyConfigurationFileCompleted or ...Failed.
    bool setConfigurationFile();
    // The reset screen's call: a service passcode (level 2 or 3) must confirm it.
    bool confirmResetConfiguration(const QString &servicePasscode);

    // menu-tool record, products hash, update check
    void processCartevaConfigData(ConfigurationTag config);
    void saveProductsHashCodeTs(const QString &ignored = QString());
    void processImportedMenu(const QString &menu);
    void checkFirmwareUpdateDone();

    // network part
    void loadSystemNetworkConfig();
    void loadNetworkDeviceConfig(int netMode);
    void reLoadNetworkDeviceConfig();
    void reconfigureNetworkDevices();
    void resetartWifiNetwork();
    void scanWifi(); // the Wi-Fi dialog's scan button
    void initializeVeskWifiConnection();
#if KRT_BOARD_OLDER
    // true: the Ethernet static address through ifconfig and route; false:
    // udhcpc renews its lease. Reachable only as slots.
    void reconfigureNetwork(bool value);
    void processIPConfigChange(bool value);
#endif
    // interface restart through ifupdown and wpa_supplicant (older board)
    void restartWifiIfupdown(); // the chain: ifdown, wpa_cli, 15 s, ifup
    void scanWifiIwlist();
    void processNetworkRestart(int exitCode, QProcess::ExitStatus exitStatus);
    void processIfupWifiStart();
    void ifdownWifi();
    void ifupWifi();
    void ifdownEth0();
    void ifupEth0();
    void processWrapUp(int exitCode, QProcess::ExitStatus exitStatus);
    void wpaSupplicantReconfigure();
    void wpaSupplicantUpdate();
    void processScanWiFi(int exitCode, QProcess::ExitStatus exitStatus);

    // set-up machine and its board requests
    void readIoBoardsFirmwareVersions();
    static QString getVersionString(uint version);
    void writeIoBoardConfiguration();
    void sendPowerSource();
    void sendPowerControlInfo();
    // reports to the other display
    void sendFwInfoViaCanbus();
    void sendFwInfoToSlaves(const QString &ignored = QString());
    void sendSerialModelNumbersViaCanbus(const QString &ignored = QString());
    void sendStoreNumberViaCanbus(const QString &ignoredNew = QString(), const QString &ignoredOld = QString());
    void sendSerialModelNumbersToSlave();
    void sendFirmwareVersionViaCanbus();
    // notices of the display link (connected by the application object)
    void slaveUiFoundChanged(bool found);
    void masterUiWasFound();

    // state entries and exits
    void disabled_onEntry();
    void disabled_onExit() {}
    void enabled_onEntry() {}
    void enabled_onExit() {}
    void unconfigured_onEntry() {}
    void unconfigured_onExit() {}
    void readConfiguration_onEntry();
    void readConfiguration_onExit() {}
    void detectConfiguration_onEntry();
    void detectConfiguration_onExit() {}
    void configured_onEntry();
    void configured_onExit() {}

Q_SIGNALS:
    void serialNumberChanged(QString value);
    void storeNumberChanged(QString value, QString oldValue);
    void screenOrientationChanged(bool value);
    void productDiscardFlashChanged(bool value);
    void passwdL1Changed(QString value);
    void passwdL2Changed(QString value);
    void passwdL3Changed(QString value);
    void passwdL4Changed(QString value);
    void passwdZorAccessChanged(QString value);
    void passwdZorVeskChanged(QString value);

    void invokeSimpleDialog(QString message, bool showClose);
    void passcodeChanged(QString value);
    void passcodeEntered(QString screen, int userLevel, bool authenticated);
    void programModeExited(QString screen, int userLevel);
    void passcodeLockedOut(QString screen, int seconds);
    void managerPasscodeResetArmed(); // the screen asks for a service passcode
    void notifyIotTypeChanged(QString route);
    void notifyFirmwareUpdateDone(QString timeStamp, QString newVersion, QString previousVersion, int method,
                                  bool result);
    void demoModeEnabled();
    void demoModeDisabled();
    void configFileRead();
    void configFileSaved(bool ok, QString error);
    void newConfigImported();
    void disable();
    void configurationRead();
    void sendConfigurationFileViaCanbus(QString filePath, int fileTransferId);
    void showSerialModelNumbersDialog();
    void hideSerialModelNumbersDialog();
    void cabinetNameChanged(QString name);
    void copyConfigurationFileCompleted();
    void copyConfigurationFileFailed(QString reason);
    void resetConfigurationFileCompleted();
    void resetConfigurationFileFailed(QString reason);
    void requestSendConfigSettings();         // the application object sends them to the other display
    void requestReconfigureNetworkDevices();
    void requestNmScanWifi();
#if KRT_BOARD_OLDER
    void requestNmReconfigure();
    // The end of one apply of the Wi-Fi settings, for the screen to say.
    void wifiSettingsApplied(bool applied);
#endif
    void networkInfoRefreshed();
    // One multi-packet report for the other display; the application object
    // hands it to the CAN manager as a CanSendRequest (sender node, id, payload).
    void sendMultiPacketViaCanbus(int senderNode, int multiId, QByteArray payload);

public:
    // multi-packet ids of the reports
    enum { KRT_MULTI_FW_INFO = 7, KRT_MULTI_FILE_TRASFER_CONFIG = 12, KRT_MULTI_SERIAL_MODEL_INFO = 25,
           KRT_MULTI_UI_FW_INFO = 26, KRT_MULTI_STORE_NUMBER_INFO = 27 };

    bool resetConfiguration(); // unguarded: for C++ callers only
    // Whether the cabinet's factory test runs (the application object sets it).
    void setFactoryTestActive(std::function<bool()> active) { m_factoryTestActive = std::move(active); }
    bool factoryTestActive() const { return m_factoryTestActive && m_factoryTestActive(); }

    QModbusPollInfo *cabinetConfInfo() const { return m_cabinetConfInfo; }
    QModbusPollInfo *iobfwvInfo() const { return m_iobfwvInfo; }

private:
    void applyDefaults();
    bool applySetting(const QString &key, const QString &text, const QString &fileName);
    void setPasscodeDigest(int level, const QString &digest, bool changeRule);
    KrtPasscode::Codes codes() const;
    bool serviceCodeAccepted(const QString &typed);
    void restoreLockout();
    void saveLockout();
    void buildStateMachine();
    void makeReportingConnections();
    void sendReport(int multiId, const QString &payload);
    void scheduleFwInfo();
    void scheduleSerialModel();
    static bool removePersonalityFiles(const QString &rootDir, const QString &keep, QString *failed);
    // `setMac` false: the hardware address is left to a read-back that follows.
    void readBackDevice(int netMode, std::function<void()> then, bool setMac = true);
    bool saveConfigFileThen(std::function<void(bool ok)> then);

    ConfigurationManagerBus *m_bus = nullptr;
    bool m_iAmMaster = true;
    int m_orientationId = 0;
    CabinetProfile m_cabinet;

    QString m_serialNumber;
    QString m_storeNumber;
    QString m_uuidNumber;
    int m_screenOrientation = 0;
    bool m_productDiscardFlash = false;
    QString m_passwd[7];
    QString m_prevPasswdL1;
    QString m_prevLanguageId;
    QString m_cabinetName;
    int m_doubleSided = 0;
    int m_selectedDisplaySide = 0;
    bool m_fwInfoPending = false;
    bool m_serialModelPending = false;

    TimeZoneModel *m_timeZones = nullptr;
    QModbusPollInfo *m_iobfwvInfo = nullptr;
    QModbusPollInfo *m_cabinetConfInfo = nullptr;
    QModbusPollInfo *m_powerSourceInfo = nullptr;
    QModbusPollInfo *m_powerControlInfo = nullptr;
    KrtTimer *m_networkTimer = nullptr;
    int m_noWifiAddressChecks = 0; // consecutive periodic checks without a Wi-Fi address
    bool m_readBackRunning = false; // one "/sbin/route" at a time
    // restart chain: the step that just ended ("" = no step), one chain at
    // a time, requests during it merged into one more run
    void runRestartStep(const QString &name, const QString &tool, const QStringList &args);
    void endRestartChain();
    // `then` runs once the step's last tool ended (or timed out).
    void interfaceDown(const QString &iface, std::function<void()> then = {});
    // `up` learns whether ifup ended well (not called when it could not start).
    void interfaceUp(const QString &iface, const QString &name, std::function<void(bool up)> up = {});
    void supplicantReconfigure(std::function<void()> then);
    void updateSupplicant(std::function<void()> then);
    std::function<bool()> m_factoryTestActive;
#if KRT_BOARD_OLDER
    void applyInterfaces();
    void endApply();
    void autoRestartWifi();
    void runAddressStep(const QString &tool, const QStringList &args, std::function<void()> then);
    bool m_applyRunning = false;
    bool m_applyPending = false;
    bool m_autoRestartRunning = false;
    // Checks without an address before an automatic restart: six at first,
    // doubled after each restart; without a cap a cabinet far from its access
    // point would stop trying (48 checks of 20 s: one at least every 16 minutes).
    KrtBackoff m_restartChecks{6, 48};
#else
    // The periodic check's request to apply the stored profile again.
    void judgeWifiAddress();
    // Between two such requests: 1 minute, doubled after each up to 16.
    KrtBackoff m_reapplyBackoff{60000, 960000};
    qint64 m_reapplyAllowedAt = -1; // monotonic ms; -1: at once
#endif
    QString m_endedRestartStep;
    QString m_endedStartup;
    QString m_endedScan;
    QByteArray m_scanOutput;
    bool m_restartRunning = false;
    bool m_restartPending = false;
    bool m_ifupDelayArmed = false;
    KrtTimer *m_ifupDelayTimer = nullptr;
    QFileSystemWatcher *m_iotWatcher = nullptr;
    KrtFileSaver *m_configSaver = nullptr;
    QByteArray m_configFileKnown; // "config.txt" as last read or handed to the saver
    bool m_reloadAfterSave = false;
    KrtFileSaver *m_identitySaver = nullptr;

    QString m_source;
    PasscodeLockout m_lockout;
    QByteArray m_savedLockout; // what the lock-out file holds
    int m_logoTaps = 0;
    qint64 m_lastLogoTapMs = 0;
    bool m_managerResetArmed = false;
    bool m_firmwareVersionSent = false;
};
