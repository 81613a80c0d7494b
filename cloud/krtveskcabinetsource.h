/*
 * Adapts the program's managers to the KrtVeskSource interface, so that the cloud bridge can read
 * values and give orders without knowing the managers. They are only forward declared here, which
 * keeps their headers out of the files that include this one. Const members read a value when
 * asked, and the others change a store, a tag or a bin timer. The NFC manager is not among the
 * constructor's arguments: it is looked up below the cabinet object whenever a tag member needs
 * it.
 */
#pragma once
#include "krtvesksource.h"

#include <QPointer>

class ConfigurationManager;
class DayPartManager;
class MasterIoManager;
class MenuManager;
class NFCmanager;
class QObject;
class Translator;

// The bridge's values from the program's own stores; the cabinet manager's
// values through its properties. A missing store reads as empty or 0.
class KrtVeskCabinetSource : public KrtVeskSource
{
public:
    // Takes no ownership of the objects passed in. A null pointer is accepted, and the reads that
    // depend on it then give their fallback values.
    KrtVeskCabinetSource(QObject *cabinet, ConfigurationManager *config, MenuManager *menu, DayPartManager *dayParts,
                         Translator *translator, MasterIoManager *io, QObject *errorController);

    QString iotType() const override;
    QString modelNumber() const override;
    QString serialNumber() const override;
    QString storeNumber() const override;
    QString uuidNumber() const override;
    QString languageId() const override;
    QString macAddress() const override;
    QString importedMenu() const override;
    QString ioBoardFirmwareVersion0() const override;
    QString readerFirmwareVersion1() const override;
    QString iotSoftwareVersion() const override;
    QString iotSdkVersion() const override;
    int tempUnit() const override;
    int ecoShelfHeatMode() const override;
    int ecoShelfHeatTemp() const override;
    int ecoActivateMode() const override;
    int ecoActivateTimeout() const override;
    void checkFirmwareUpdateDone() override;
    void setPerformanceDataInterval(int seconds) override;
    void setPanMessagesEnable(bool on) override;
    void setStoreNumber(const QString &number) override;
    void setIotConnected(bool connected) override;
    void setIotSoftwareVersion(const QString &version) override;
    void setImportedMenu(const QString &menu) override;
    // The setters of this class do not call this themselves, so a caller that wants the file
    // written asks for it separately.
    void saveConfigFile() override;
    QString wifiSSID() const override;
    QString wifiPassword() const override;
    void setWifiCredentials(const QString &ssid, const QString &password) override;
    void reconfigureNetworkDevices() override;
    void resetartWifiNetwork() override;
    void setModelNumber(const QString &number) override;
    void setSerialNumber(const QString &number) override;
    // The callback may be empty. It can run before this call returns, as it does with false when
    // there is no configuration store.
    void saveCabinetIdentity(std::function<void(bool ok)> done) override;
    int customerId() const override;
    int traysPerZone() const override;
    int trayCount() const override;
    int poweredOnMinutes() const override;
    int errorLogCount() const override;
    int binCount() const override;
    // Writes through all three pointers on success, so none of them may be null.
    bool binRecord(int index, int *binNumber, int *actualTemp, int *targetTemp) const override;
    QString languageIdString(int language) const override;
    int dayPartsCount() const override;
    QString dayPartName(int language, int dayPart) const override;
    int productOnBin(int dayPart, int bin) const override;
    int menuRowCount() const override;
    MenuRow menuRow(int row) const override;
    QString productName(int language, int productId) const override;
    QList<int> groupProducts(int productId) const override;
    int productRow(int productId) const override;
    QString productNameNow(int productId) const override;
    QString dayPartNameNow(int dayPart) const override;
    int partOfDay() const override;
    QString prevLanguageId() const override;
    trayInfo trayRecord(int bin) const override;
    int trayState(int bin) const override;
    int productOnTray(int bin) const override;
    // Replaces the contents of both lists on success; neither pointer may be null.
    bool zoneTemps(int zone, QList<int> *targets, QList<int> *actuals) const override;
    quint64 tagUidInBin(int bin) const override;
    bool tagBatchId(quint64 uid, QString *batchId) const override;
    double wifiSignalPercent() const override;
    double wifiSignalDbm() const override;

    bool nfcEnabled() const override;
    bool panMessagesEnable() const override;
    int panSizeOfBin(int bin) const override;
    qint64 misMatchedPanId(int bin) const override;
    QString misMatchId(int bin) const override;
    NfcTagItem2 *tagRecord(quint64 uid) const override;
    QList<NfcTagItem2 *> tagRecords() const override;
    void saveTags() override;
    bool releaseTag(quint64 uid) override;
    void removeTagAndStopTimer(quint64 uid) override;
    bool outsideStopAllowed(int bin, const QString &sender, const QString &what) override;
    bool takeOverClaim(quint64 uid, qint64 activationMs, const QString &sender) override;
    void stoppedFromOutside(int bin, const QString &sender) override;
    void setOthersHoldingList(const QString &serial, const QList<NfcTagItem2> &records) override;
    // The bin has to lie within 0-255 here, in stopBinTimer() and in holdStarted(), otherwise
    // nothing happens. holdStopped() and stoppedFromOutside() pass it on as an int without that
    // check.
    void startBinTimer(int bin, int seconds, quint64 uid) override;
    void stopBinTimer(int bin) override;
    void holdStarted(int bin, quint64 uid, const QString &method) override;
    void holdStopped(const QString &timeStamp, const QString &product, const QString &panId, int bin,
                     const QString &method, int remaining) override;

private:
    NFCmanager *nfc() const;
    int cabinetInt(const char *name) const;
    int cabinetIntOf(const char *slot, int bin) const;
    double wifiValue(const char *name) const;

    // Becomes null by itself when the cabinet object is destroyed, so later calls find no cabinet
    // and use their fallbacks.
    QPointer<QObject> m_cabinet;
    // This and the next four are plain pointers that are not cleared when their object goes away,
    // so those stores have to outlive this source.
    ConfigurationManager *m_config;
    MenuManager *m_menu;
    DayPartManager *m_dayParts;
    Translator *m_translator;
    MasterIoManager *m_io;
    QPointer<QObject> m_errorController;
};
