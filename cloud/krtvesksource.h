#pragma once
#include "trayinfo.h"

#include <functional>
#include <QList>
#include <QString>

class NfcTagItem2;

// What the cloud event bridge reads of the cabinet (settings, menu and
// day-part stores, language table, bin records, cabinet manager). The cabinet
// manager hands the bridge one of these; tests give a fixed one.
class KrtVeskSource
{
public:
    virtual ~KrtVeskSource() = default;

    // settings
    virtual QString iotType() const = 0;
    virtual QString modelNumber() const = 0;
    virtual QString serialNumber() const = 0;
    virtual QString storeNumber() const = 0;
    virtual QString uuidNumber() const = 0;
    virtual QString languageId() const = 0;
    virtual QString macAddress() const = 0;
    virtual QString importedMenu() const = 0;
    virtual QString ioBoardFirmwareVersion0() const = 0;
    virtual QString readerFirmwareVersion1() const = 0;
    virtual QString iotSoftwareVersion() const = 0;
    virtual QString iotSdkVersion() const = 0;
    virtual int tempUnit() const = 0;
    virtual int ecoShelfHeatMode() const = 0;
    virtual int ecoShelfHeatTemp() const = 0;
    virtual int ecoActivateMode() const = 0;
    virtual int ecoActivateTimeout() const = 0;
    virtual void checkFirmwareUpdateDone() = 0;

    // settings the cloud commands change; a source without stores changes nothing
    virtual void setPerformanceDataInterval(int seconds) { Q_UNUSED(seconds) }
    virtual void setPanMessagesEnable(bool on) { Q_UNUSED(on) }
    virtual void setStoreNumber(const QString &number) { Q_UNUSED(number) }
    virtual void setIotConnected(bool connected) { Q_UNUSED(connected) }
    virtual void setIotSoftwareVersion(const QString &version) { Q_UNUSED(version) }
    virtual void setImportedMenu(const QString &menu) { Q_UNUSED(menu) }
    virtual void saveConfigFile() {}
    virtual QString wifiSSID() const { return QString(); }
    virtual QString wifiPassword() const { return QString(); }
    // SSID and passphrase stored, the static Wi-Fi address switched off.
    virtual void setWifiCredentials(const QString &ssid, const QString &password)
    {
        Q_UNUSED(ssid)
        Q_UNUSED(password)
    }
    virtual void reconfigureNetworkDevices() {}
    virtual void resetartWifiNetwork() {}
    // identity file of serial and model number; `done` gets whether it reached the storage
    virtual void setModelNumber(const QString &number) { Q_UNUSED(number) }
    virtual void setSerialNumber(const QString &number) { Q_UNUSED(number) }
    virtual void saveCabinetIdentity(std::function<void(bool ok)> done)
    {
        if (done)
            done(false);
    }

    // cabinet manager
    virtual int customerId() const = 0;
    virtual int traysPerZone() const = 0;
    virtual int trayCount() const = 0; // whole cabinet
    virtual int poweredOnMinutes() const = 0;
    virtual int errorLogCount() const = 0;

    // bin records: false when `index` is outside the list
    virtual int binCount() const = 0;
    virtual bool binRecord(int index, int *binNumber, int *actualTemp, int *targetTemp) const = 0;

    // language table
    virtual QString languageIdString(int language) const = 0;

    // day-part store
    virtual int dayPartsCount() const = 0;
    virtual QString dayPartName(int language, int dayPart) const = 0;
    virtual int productOnBin(int dayPart, int bin) const = 0;

    // menu store, by row
    struct MenuRow
    {
        int productId = 0;
        int groupId = 0;
        int upperTemp = 0;
        int lowerTemp = 0;
        int panSlots = 0;      // bin slots the pan takes
        QString panFraction;   // such as "1/2"
        int holdTime = 0;
        int warningTime = 0;
        QString lidType;
        QString bottomType;
    };
    virtual int menuRowCount() const = 0;
    virtual MenuRow menuRow(int row) const = 0;
    virtual QString productName(int language, int productId) const = 0;
    virtual QList<int> groupProducts(int productId) const = 0;
    // menu row of a product id, 0 when the menu lacks it
    virtual int productRow(int productId) const = 0;
    // in the current user-interface language
    virtual QString productNameNow(int productId) const = 0;
    virtual QString dayPartNameNow(int dayPart) const = 0;
    virtual int partOfDay() const = 0;
    virtual QString prevLanguageId() const = 0;

    // trays of the cabinet manager, by bin index
    virtual trayInfo trayRecord(int bin) const = 0;
    virtual int trayState(int bin) const = 0;
    virtual int productOnTray(int bin) const = 0;
    // temperature lists of zone `zone`; false when this display has no such zone
    virtual bool zoneTemps(int zone, QList<int> *targets, QList<int> *actuals) const = 0;

    // tags: 0 when the bin holds none; false when the registry lacks `uid`
    virtual quint64 tagUidInBin(int bin) const = 0;
    virtual bool tagBatchId(quint64 uid, QString *batchId) const = 0;

    // Wi-Fi link
    virtual double wifiSignalPercent() const = 0;
    virtual double wifiSignalDbm() const = 0;

    // Holding cycle, pans and mismatches (cloud/krtveskholding.cpp); a source
    // without tags or trays keeps these defaults.
    virtual bool nfcEnabled() const { return false; }
    virtual bool panMessagesEnable() const { return true; }
    virtual int panSizeOfBin(int bin) const { Q_UNUSED(bin); return 0; }
    virtual qint64 misMatchedPanId(int bin) const { Q_UNUSED(bin); return 0; }
    virtual QString misMatchId(int bin) const { Q_UNUSED(bin); return QString(); }
    // The registry's record of `uid`, changed in place; null when it has none.
    virtual NfcTagItem2 *tagRecord(quint64 uid) const { Q_UNUSED(uid); return nullptr; }
    // Every record, in the registry's order.
    virtual QList<NfcTagItem2 *> tagRecords() const { return {}; }
    virtual void saveTags() {}
    virtual bool releaseTag(quint64 uid) { Q_UNUSED(uid); return false; }  // deregisterTag2
    virtual void removeTagAndStopTimer(quint64 uid) { Q_UNUSED(uid); }
    // The cabinet's rule for stops from outside: false while the bin's pan is still read.
    virtual bool outsideStopAllowed(int bin, const QString &sender, const QString &what)
    {
        Q_UNUSED(bin);
        Q_UNUSED(sender);
        Q_UNUSED(what);
        return true;
    }
    // Another cabinet says it activated the pan at `activationMs` (our clock): given up when the rule lets it.
    virtual bool takeOverClaim(quint64 uid, qint64 activationMs, const QString &sender)
    {
        Q_UNUSED(activationMs);
        Q_UNUSED(sender);
        removeTagAndStopTimer(uid);
        return true;
    }
    // A hold stopped by the cloud: logged and shown on the tray.
    virtual void stoppedFromOutside(int bin, const QString &sender) { Q_UNUSED(bin); Q_UNUSED(sender); }
    // Replaces another cabinet's holding list (copies kept by the registry).
    virtual void setOthersHoldingList(const QString &serial, const QList<NfcTagItem2> &records)
    {
        Q_UNUSED(serial);
        Q_UNUSED(records);
    }
    virtual void startBinTimer(int bin, int seconds, quint64 uid) { Q_UNUSED(bin); Q_UNUSED(seconds); Q_UNUSED(uid); }
    virtual void stopBinTimer(int bin) { Q_UNUSED(bin); }
    // The cabinet's hold-start notice (its `event_holdStarted` comes back queued).
    virtual void holdStarted(int bin, quint64 uid, const QString &method)
    {
        Q_UNUSED(bin);
        Q_UNUSED(uid);
        Q_UNUSED(method);
    }
    // Emits the cabinet's `event_holdStopped` with these arguments.
    virtual void holdStopped(const QString &timeStamp, const QString &product, const QString &panId, int bin,
                             const QString &method, int remaining)
    {
        Q_UNUSED(timeStamp);
        Q_UNUSED(product);
        Q_UNUSED(panId);
        Q_UNUSED(bin);
        Q_UNUSED(method);
        Q_UNUSED(remaining);
    }
};
