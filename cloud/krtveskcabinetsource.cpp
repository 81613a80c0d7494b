/*
 * Answers the cloud bridge's questions about the cabinet and carries out its orders by passing
 * each call on to the store that holds the value. Configuration, menu, day parts, translations and
 * bin temperatures are reached through typed pointers. The cabinet object is reached by property
 * name, by slot name through Qt's meta-object system, or by searching its children for the NFC
 * manager and the Wi-Fi monitor. Values are read at call time and nothing is cached here. Property
 * and slot names are plain strings, so a rename on the cabinet's side still compiles and then
 * shows up as empty or 0 at run time.
 */
#include "krtveskcabinetsource.h"

#include "configurationmanager.h"
#include "daypartmanager.h"
#include "masteriomanager.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "translator.h"
#include "trayinfo.h"
#include "zonemanager.h"

#include <QMetaObject>

KrtVeskCabinetSource::KrtVeskCabinetSource(QObject *cabinet, ConfigurationManager *config, MenuManager *menu,
                                           DayPartManager *dayParts, Translator *translator, MasterIoManager *io,
                                           QObject *errorController)
    : m_cabinet(cabinet), m_config(config), m_menu(menu), m_dayParts(dayParts), m_translator(translator), m_io(io),
      m_errorController(errorController)
{
}

// Defines one const getter per entry of the list below. Without a configuration store the result
// is T(), an empty string for QString and 0 for int.
#define KRT_CONFIG_VALUE(T, name, getter)                                                          \
    T KrtVeskCabinetSource::name() const { return m_config ? T(m_config->getter()) : T(); }
KRT_CONFIG_VALUE(QString, iotType, get_iotType)
KRT_CONFIG_VALUE(QString, modelNumber, get_modelNumber)
KRT_CONFIG_VALUE(QString, serialNumber, get_serialNumber)
KRT_CONFIG_VALUE(QString, storeNumber, get_storeNumber)
KRT_CONFIG_VALUE(QString, uuidNumber, get_uuidNumber)
KRT_CONFIG_VALUE(QString, languageId, get_languageId)
KRT_CONFIG_VALUE(QString, macAddress, get_macAddress)
KRT_CONFIG_VALUE(QString, importedMenu, get_importedMenu)
KRT_CONFIG_VALUE(QString, ioBoardFirmwareVersion0, get_ioBoardFirmwareVersion0)
KRT_CONFIG_VALUE(QString, readerFirmwareVersion1, get_readerFirmwareVersion1)
KRT_CONFIG_VALUE(QString, iotSoftwareVersion, get_iotSoftwareVersion)
KRT_CONFIG_VALUE(QString, iotSdkVersion, get_iotSdkVersion)
KRT_CONFIG_VALUE(int, tempUnit, get_tempUnit)
KRT_CONFIG_VALUE(int, ecoShelfHeatMode, get_ecoShelfHeatMode)
KRT_CONFIG_VALUE(int, ecoShelfHeatTemp, get_ecoShelfHeatTemp)
KRT_CONFIG_VALUE(int, ecoActivateMode, get_ecoActivateMode)
KRT_CONFIG_VALUE(int, ecoActivateTimeout, get_ecoActivateTimeout)
KRT_CONFIG_VALUE(QString, prevLanguageId, get_prevLanguageId)
#undef KRT_CONFIG_VALUE

void KrtVeskCabinetSource::checkFirmwareUpdateDone()
{
    if (m_config)
        m_config->checkFirmwareUpdateDone();
}

// The Source object marks the change as coming from the cloud. It has a name so that it lives
// until the end of the body; an unnamed temporary would be gone before the store's setter runs.
#define KRT_CONFIG_SET(name, T, setter)                                                            \
    void KrtVeskCabinetSource::name(T value)                                                       \
    {                                                                                              \
        const ConfigurationManager::Source from(m_config, QStringLiteral("the cloud"));           \
        if (m_config)                                                                              \
            m_config->setter(value);                                                               \
    }
KRT_CONFIG_SET(setPerformanceDataInterval, int, set_performanceDataInterval)
KRT_CONFIG_SET(setPanMessagesEnable, bool, set_panMessagesEnable)
KRT_CONFIG_SET(setStoreNumber, const QString &, set_storeNumber)
KRT_CONFIG_SET(setIotConnected, bool, set_iotConnected)
KRT_CONFIG_SET(setIotSoftwareVersion, const QString &, set_iotSoftwareVersion)
KRT_CONFIG_SET(setImportedMenu, const QString &, set_importedMenu)
KRT_CONFIG_SET(setModelNumber, const QString &, set_modelNumber)
KRT_CONFIG_SET(setSerialNumber, const QString &, set_serialNumber)
#undef KRT_CONFIG_SET

void KrtVeskCabinetSource::saveConfigFile()
{
    if (m_config)
        m_config->saveConfigFile();
}

QString KrtVeskCabinetSource::wifiSSID() const { return m_config ? m_config->get_wifiSSID() : QString(); }
QString KrtVeskCabinetSource::wifiPassword() const { return m_config ? m_config->get_wifiPassword() : QString(); }

void KrtVeskCabinetSource::setWifiCredentials(const QString &ssid, const QString &password)
{
    if (!m_config)
        return;
    const ConfigurationManager::Source from(m_config, QStringLiteral("the cloud"));
    // One Source spans all three setters, so the name, the password and the switch away from a
    // static address carry the same origin. This method does not restart the network;
    // reconfigureNetworkDevices() and resetartWifiNetwork() are separate calls.
    m_config->set_wifiSSID(ssid);
    m_config->set_wifiPassword(password);
    m_config->set_wifiStaticIp(false);
}

void KrtVeskCabinetSource::reconfigureNetworkDevices()
{
    if (m_config)
        m_config->reconfigureNetworkDevices();
}

void KrtVeskCabinetSource::resetartWifiNetwork()
{
    if (m_config)
        m_config->resetartWifiNetwork();
}

void KrtVeskCabinetSource::saveCabinetIdentity(std::function<void(bool ok)> done)
{
    if (!m_config) {
        // Without a store the callback still runs, at once and inside this call, so a caller
        // waiting for the answer gets one. The check is needed because calling an empty
        // std::function throws.
        if (done)
            done(false);
        return;
    }
    // The store takes over the callback and decides when it runs, so done must not be used after
    // this move.
    m_config->saveCabinetSerialModelNumbers(std::move(done));
}

int KrtVeskCabinetSource::cabinetInt(const char *name) const
{
    // property() gives an invalid QVariant for an unknown name and toInt() turns that into 0, so a
    // misspelt name looks the same as a real 0.
    return m_cabinet ? m_cabinet->property(name).toInt() : 0;
}

int KrtVeskCabinetSource::customerId() const { return cabinetInt("customerId"); }
int KrtVeskCabinetSource::traysPerZone() const { return cabinetInt("traysPerZone"); }
int KrtVeskCabinetSource::trayCount() const { return cabinetInt("traysPerCabinet"); }
int KrtVeskCabinetSource::poweredOnMinutes() const { return cabinetInt("pluggedInMinutes"); }

int KrtVeskCabinetSource::errorLogCount() const
{
    // The error controller's proxy publishes the count as a property.
    return m_errorController ? m_errorController->property("errorsLogListCount").toInt() : 0;
}

// This is the length of the list that binRecord() indexes, so its valid indexes run from 0 to
// binCount() - 1.
int KrtVeskCabinetSource::binCount() const { return m_io ? int(m_io->get_binInfoList().size()) : 0; }

bool KrtVeskCabinetSource::binRecord(int index, int *binNumber, int *actualTemp, int *targetTemp) const
{
    const QList<QObject *> bins = m_io ? m_io->get_binInfoList() : QList<QObject *>();
    // The index is a position in the list, not a bin number; the number comes from the record
    // itself. With 8 entries, indexes -1 and 8 both give null, and so does an entry that is not a
    // BinInfo.
    auto *bin = index >= 0 && index < bins.size() ? qobject_cast<BinInfo *>(bins.at(index)) : nullptr;
    // The three outputs stay untouched on false, so the caller has to look at the result before
    // using them.
    if (!bin)
        return false;
    *binNumber = bin->get_binNumber();
    *actualTemp = bin->get_actualTemp();
    *targetTemp = bin->get_targetTemp();
    return true;
}

QString KrtVeskCabinetSource::languageIdString(int language) const
{
    return m_translator ? m_translator->getLanguageIdString(language) : QString();
}

int KrtVeskCabinetSource::dayPartsCount() const { return m_dayParts ? m_dayParts->getDayPartsCount() : 0; }

QString KrtVeskCabinetSource::dayPartName(int language, int dayPart) const
{
    return m_dayParts ? m_dayParts->getDayPartName(language, dayPart) : QString();
}

int KrtVeskCabinetSource::productOnBin(int dayPart, int bin) const
{
    return m_dayParts ? m_dayParts->getProdIdOnBin(dayPart, bin) : 0;
}

int KrtVeskCabinetSource::menuRowCount() const { return m_menu ? m_menu->getRowCount() : 0; }

KrtVeskSource::MenuRow KrtVeskCabinetSource::menuRow(int row) const
{
    MenuRow r;
    if (!m_menu)
        return r;
    // toInt() gives 0 for a value that does not convert, so an unreadable field becomes 0 and the
    // rest of the row is still filled. The row number is handed on unchecked; menuRowCount() gives
    // its bound.
    r.productId = m_menu->getProductId(row).toInt();
    r.groupId = m_menu->getProductGroupId(row).toInt();
    r.upperTemp = m_menu->getProductUpperTemp(row).toInt();
    r.lowerTemp = m_menu->getProductLowerTemp(row).toInt();
    r.panSlots = m_menu->getProductPanSize(row).toInt();
    r.panFraction = m_menu->getProductPanSizeX(row).toString();
    r.holdTime = m_menu->getProductHoldTime(row).toInt();
    r.warningTime = m_menu->getProductWarningTime(row).toInt();
    r.lidType = m_menu->getProductLidType(row).toString();
    r.bottomType = m_menu->getProductBottomType(row).toString();
    return r;
}

QString KrtVeskCabinetSource::productName(int language, int productId) const
{
    return m_menu ? m_menu->getProductName(language, productId).toString() : QString();
}

QList<int> KrtVeskCabinetSource::groupProducts(int productId) const
{
    QList<int> ids;
    if (!m_menu)
        return ids;
    // The group can come as a list or as comma-separated text. Text is kept out of the list branch
    // explicitly, so that it reaches the split below.
    const QVariant list = m_menu->getProductGroupPList(productId);
    const QVariantList items = list.canConvert<QVariantList>() && list.userType() != QMetaType::QString
                                   ? list.toList()
                                   : QVariantList();
    if (!items.isEmpty()) {
        for (const QVariant &v : items)
            ids << v.toInt();
    } else {
        // The text "12, 7,,30" gives 12, 7 and 30: empty parts are skipped and blanks trimmed. A
        // part that is not a number becomes 0. An empty list also ends up here, has no text and so
        // yields no ids.
        for (const QString &part : list.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << part.trimmed().toInt();
    }
    return ids;
}

int KrtVeskCabinetSource::productRow(int productId) const
{
    // A negative index is raised to 0, so -1 comes back as row 0, the same answer as for the first
    // row or for a missing menu.
    return m_menu ? qMax(0, m_menu->getProductIndex(productId)) : 0;
}

QString KrtVeskCabinetSource::productNameNow(int productId) const
{
    // No language is passed here, unlike in productName(), so the menu store picks it.
    return m_menu ? m_menu->getProductName(productId).toString() : QString();
}

QString KrtVeskCabinetSource::dayPartNameNow(int dayPart) const
{
    return m_dayParts ? m_dayParts->getDayPartName(dayPart) : QString();
}

int KrtVeskCabinetSource::partOfDay() const { return m_dayParts ? m_dayParts->get_partOfDay() : 0; }

// The cabinet manager's tray slots, called by name: this library sits below it.
trayInfo KrtVeskCabinetSource::trayRecord(int bin) const
{
    // A direct connection runs the slot in the caller's thread before invokeMethod returns, so the
    // result is in info by the return below. If the slot is not found, info keeps its
    // default-constructed state.
    trayInfo info;
    if (m_cabinet)
        QMetaObject::invokeMethod(m_cabinet, "getTrayInfo", Qt::DirectConnection, Q_RETURN_ARG(trayInfo, info),
                                  Q_ARG(int, bin));
    return info;
}

int KrtVeskCabinetSource::cabinetIntOf(const char *slot, int bin) const
{
    // The preset 0 is the answer when there is no cabinet or no matching slot. The named slot has
    // to take one int and return an int.
    int value = 0;
    if (m_cabinet)
        QMetaObject::invokeMethod(m_cabinet, slot, Qt::DirectConnection, Q_RETURN_ARG(int, value), Q_ARG(int, bin));
    return value;
}

int KrtVeskCabinetSource::trayState(int bin) const { return cabinetIntOf("get_trayState", bin); }
int KrtVeskCabinetSource::productOnTray(int bin) const { return cabinetIntOf("getProductIDfromBinNumber", bin); }

bool KrtVeskCabinetSource::zoneTemps(int zone, QList<int> *targets, QList<int> *actuals) const
{
    // The slot takes a quint8, so the range is checked before the cast: 256 would wrap to 0 and
    // report the temperatures of another zone. The pointer stays null for a zone out of range or a
    // failed call, and both lists are then left as they were.
    ZoneManager *z = nullptr;
    if (m_cabinet && zone >= 0 && zone <= 0xff)
        QMetaObject::invokeMethod(m_cabinet, "getZonePtr", Qt::DirectConnection, Q_RETURN_ARG(ZoneManager *, z),
                                  Q_ARG(quint8, quint8(zone)));
    if (!z)
        return false;
    *targets = z->get_targetTempsList();
    *actuals = z->get_actualTempsList();
    return true;
}

quint64 KrtVeskCabinetSource::tagUidInBin(int bin) const
{
    NFCmanager *nfc = m_cabinet ? m_cabinet->findChild<NFCmanager *>() : nullptr;
    // 0 stands for no uid. It is also the answer without an NFC manager and for a bin outside
    // 0-255, which would not fit the quint8.
    return nfc && bin >= 0 && bin <= 0xff ? nfc->getUidInBin(quint8(bin)) : 0;
}

bool KrtVeskCabinetSource::tagBatchId(quint64 uid, QString *batchId) const
{
    NFCmanager *nfc = m_cabinet ? m_cabinet->findChild<NFCmanager *>() : nullptr;
    NfcTagItem2 *tag = nfc ? nfc->viewTagInfo2(uid) : nullptr;
    // False means there is no record for this uid. A record whose batch id is empty still gives
    // true, so the caller can tell the two cases apart.
    if (!tag)
        return false;
    *batchId = tag->getBatchId();
    return true;
}

double KrtVeskCabinetSource::wifiValue(const char *name) const
{
    // The monitor is found by its object name, not by its type, so both readings turn to 0.0 if
    // that name changes.
    QObject *monitor = m_cabinet ? m_cabinet->findChild<QObject *>(QStringLiteral("wifiMon")) : nullptr;
    return monitor ? monitor->property(name).toDouble() : 0.0;
}

double KrtVeskCabinetSource::wifiSignalPercent() const { return wifiValue("signalLevel"); }
double KrtVeskCabinetSource::wifiSignalDbm() const { return wifiValue("signalLevelDecibel"); }

NFCmanager *KrtVeskCabinetSource::nfc() const
{
    // The search covers the whole object tree below the cabinet, so the manager has to be a
    // descendant of it but not a direct child.
    return m_cabinet ? m_cabinet->findChild<NFCmanager *>() : nullptr;
}

bool KrtVeskCabinetSource::nfcEnabled() const { return m_cabinet && m_cabinet->property("nfcEnabled").toBool(); }
// Pan messages count as enabled without a configuration store, while the other configuration
// values fall back to empty or 0.
bool KrtVeskCabinetSource::panMessagesEnable() const { return !m_config || m_config->get_panMessagesEnable(); }
int KrtVeskCabinetSource::panSizeOfBin(int bin) const { return cabinetIntOf("getProductPanSizeFromBinNumber", bin); }

qint64 KrtVeskCabinetSource::misMatchedPanId(int bin) const
{
    qlonglong value = 0;
    if (m_cabinet)
        QMetaObject::invokeMethod(m_cabinet, "get_misMatchedPanId", Qt::DirectConnection,
                                  Q_RETURN_ARG(qlonglong, value), Q_ARG(int, bin));
    return value;
}

QString KrtVeskCabinetSource::misMatchId(int bin) const
{
    QString value;
    if (m_cabinet)
        QMetaObject::invokeMethod(m_cabinet, "get_misMatchId", Qt::DirectConnection, Q_RETURN_ARG(QString, value),
                                  Q_ARG(int, bin));
    return value;
}

NfcTagItem2 *KrtVeskCabinetSource::tagRecord(quint64 uid) const
{
    NFCmanager *n = nfc();
    return n ? n->viewTagInfo2(uid) : nullptr;
}

QList<NfcTagItem2 *> KrtVeskCabinetSource::tagRecords() const
{
    QList<NfcTagItem2 *> out;
    if (NFCmanager *n = nfc())
        for (quint64 uid : n->registeredUids())
            out << n->viewTagInfo2(uid);
    return out;
}

void KrtVeskCabinetSource::saveTags()
{
    if (NFCmanager *n = nfc())
        n->saveNFC2();
}

bool KrtVeskCabinetSource::releaseTag(quint64 uid)
{
    NFCmanager *n = nfc();
    // False covers both a missing manager and a manager that reports no removal.
    return n && n->deregisterTag2(uid);
}

void KrtVeskCabinetSource::removeTagAndStopTimer(quint64 uid)
{
    if (NFCmanager *n = nfc())
        n->removeTagAndStopTimer(uid);
}

bool KrtVeskCabinetSource::outsideStopAllowed(int bin, const QString &sender, const QString &what)
{
    NFCmanager *n = nfc();
    // Without an NFC manager the stop is allowed; with one, its answer decides.
    return !n || n->outsideStopAllowed(bin, sender, what);
}

bool KrtVeskCabinetSource::takeOverClaim(quint64 uid, qint64 activationMs, const QString &sender)
{
    // The cloud agent relays lists of its own store only: a known sender.
    NFCmanager *n = nfc();
    // The last argument marks the sender as known. An answer other than Claim::Taken counts as not
    // taken, as does a missing manager.
    return n && n->takeOverClaim(uid, activationMs, sender, true) == NFCmanager::Claim::Taken;
}

void KrtVeskCabinetSource::stoppedFromOutside(int bin, const QString &sender)
{
    if (m_cabinet)
        QMetaObject::invokeMethod(m_cabinet, "noteStoppedFromOutside", Qt::DirectConnection, Q_ARG(int, bin),
                                  Q_ARG(QString, sender));
}

void KrtVeskCabinetSource::setOthersHoldingList(const QString &serial, const QList<NfcTagItem2> &records)
{
    if (NFCmanager *n = nfc())
        n->setOthersHoldingList(serial, records);
}

void KrtVeskCabinetSource::startBinTimer(int bin, int seconds, quint64 uid)
{
    // A bin outside 0-255 is dropped without notice: cast to quint8, 256 would become 0 and start
    // the timer of the wrong bin.
    if (m_cabinet && bin >= 0 && bin <= 0xff)
        QMetaObject::invokeMethod(m_cabinet, "startBinTimer", Qt::DirectConnection, Q_ARG(quint8, quint8(bin)),
                                  Q_ARG(qint32, seconds), Q_ARG(quint64, uid));
}

void KrtVeskCabinetSource::stopBinTimer(int bin)
{
    // The same bound as for the start, since a wrapped number would stop another bin's timer.
    if (m_cabinet && bin >= 0 && bin <= 0xff)
        QMetaObject::invokeMethod(m_cabinet, "stopBinTimer", Qt::DirectConnection, Q_ARG(quint8, quint8(bin)));
}

void KrtVeskCabinetSource::holdStarted(int bin, quint64 uid, const QString &method)
{
    // Qt finds the slot by the argument types given here, so they should stay spelled as the slot
    // declares them: the uid is a qulonglong here but a quint64 in startBinTimer(). A mismatch is
    // not caught by the compiler.
    if (m_cabinet && bin >= 0 && bin <= 0xff)
        QMetaObject::invokeMethod(m_cabinet, "sendHoldStartedEventToDbus", Qt::DirectConnection,
                                  Q_ARG(quint8, quint8(bin)), Q_ARG(qulonglong, uid), Q_ARG(QString, method));
}

void KrtVeskCabinetSource::holdStopped(const QString &timeStamp, const QString &product, const QString &panId, int bin,
                                       const QString &method, int remaining)
{
    // The first three arguments are all QString, so swapping the product and the pan id would go
    // through unnoticed; the order has to follow the slot.
    if (m_cabinet)
        QMetaObject::invokeMethod(m_cabinet, "event_holdStopped", Qt::DirectConnection, Q_ARG(QString, timeStamp),
                                  Q_ARG(QString, product), Q_ARG(QString, panId), Q_ARG(int, bin),
                                  Q_ARG(QString, method), Q_ARG(int, remaining));
}
