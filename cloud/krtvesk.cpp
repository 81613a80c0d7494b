/*
 * Turns cabinet happenings into JSON cloud documents, emitted as text through sendVeskInfo, and
 * takes cloud commands in from D-Bus. An event handler reads its values from m_source, builds one
 * of two document shapes depending on isVesk(), and passes it to send(). That parks held-back
 * events until the power-on handler has run, then queues documents behind an optional save gate,
 * keeping their order. Commands travel the other way: they are queued on arrival and worked off in
 * small batches from the event loop. adoptSource() has to come before the power-on event, which is
 * handled once per run.
 */
#include "krtvesk.h"

#include "krtclock.h"
#include "krtdbusadapter.h"
#include "krtsafefile.h"
#include "krtvesksource.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>

namespace {
// Counts UTF-16 units, as QString::left() does; a shorter name passes unchanged. The per-language
// maps built in addNames() carry names uncut.
constexpr int NameCut = 32;
// Language ids run from 0 to 14 when addNames() asks the source for names.
constexpr int LanguageCount = 15;
constexpr int CustomerTumex = 2;
constexpr int CustomerZor = 3;
// Compared exactly, case included, with the source's iotType() to choose the document shape.
const QString VeskRoute = QStringLiteral("ZOR_VESK");

// Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
qint64 roundedSeconds() { return (KrtClock::instance()->wallMs() + 500) / 1000; }
// Cuts the fraction off instead: 1999 ms gives 1, where roundedSeconds() gives 2.
qint64 cutSeconds() { return KrtClock::instance()->wallMs() / 1000; }
// The caller's epoch-seconds text as a number; 0 when it is none.
qint64 callerSeconds(const QString &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    return ok ? v : 0;
}

// Tray states of the holding cycle.
enum TrayState { Preheating = 3, Ready2Hold = 4, Standard = 6, Warning = 7, Discard = 8, Waiting = 9 };
// In these states the countdown runs against the tray's expected end time and the zone carries an
// event uuid. Discard belongs here too, so the remaining time of such a tray can be negative.
bool isHolding(int state) { return state == Standard || state == Warning || state == Discard; }
}

KrtVesk::KrtVesk(QObject *parent)
    : QObject(parent), m_pendingSaver(new KrtFileSaver(KrtFileSaver::InProcess, KrtSafeFile::DefaultMode, this))
{
    // Queued, so the eco document is built only after the emitting handler has returned. On
    // power-on it therefore follows the power-on document and the events that were parked before
    // it.
    connect(this, &KrtVesk::sendEcoModeSettings, this, &KrtVesk::handle_event_ecoModeSettings, Qt::QueuedConnection);
}

// Defined here, where krtvesksource.h is included, because the unique_ptr to the source needs the
// complete type to delete it.
KrtVesk::~KrtVesk() = default;

// Takes ownership of the source and points m_source, which the handlers read, at it. A source
// adopted earlier is destroyed by the move, so no reference into it may be kept across this call.
void KrtVesk::adoptSource(std::unique_ptr<KrtVeskSource> source)
{
    m_ownedSource = std::move(source);
    m_source = m_ownedSource.get();
    // Comes last so that m_source already points at the new source when the watch is set up.
    watchUpdateArrivals();
}

QString KrtVesk::cloudBridgeBusName()
{
    QSettings store(QStringLiteral("Brantov"), QStringLiteral("KRT"));
    // Trimmed, so a value of spaces alone counts as empty and falls back to the default name.
    const QString name = store.value(QLatin1String(CloudBridgeBusNameKey)).toString().trimmed();
    return name.isEmpty() ? QString::fromLatin1(DefaultCloudBridgeBusName) : name;
}

bool KrtVesk::subscribeCloudCommands(QDBusConnection bus)
{
    const QString bridge = cloudBridgeBusName();
    // SLOT() is matched by text at run time. Renaming receiveVeskCmd or changing its parameter
    // still compiles, but then this connect returns false and no command arrives.
    const bool ok = bus.connect(bridge, QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                                QString::fromLatin1(KrtDbusAdapter::InterfaceName), QStringLiteral("veskCmd"), this,
                                SLOT(receiveVeskCmd(QString)));
    if (!ok)
        qInfo() << "Cloud command subscription failed for" << bridge;
    return ok;
}

void KrtVesk::receiveVeskCmd(QString veskJson)
{
    // A full queue refuses the newest command and keeps the older ones, so those that are handled
    // stay in the order of arrival.
    if (m_waitingCommands.size() >= MaxWaitingCommands) {
        if (m_waitingCommands.size() == MaxWaitingCommands)
            qWarning() << "Cloud commands arrive faster than they are handled; dropping until" << MaxWaitingCommands
                       << "wait no more";
        return;
    }
    m_waitingCommands.append(veskJson);
    // One queued pass is enough for a whole burst: further commands only join the list until that
    // pass starts.
    if (!m_commandPassQueued) {
        m_commandPassQueued = true;
        QMetaObject::invokeMethod(this, &KrtVesk::handleWaitingCommands, Qt::QueuedConnection);
    }
}

void KrtVesk::handleWaitingCommands()
{
    // Cleared before the work, so that a command arriving while one is being handled can queue the
    // next pass itself.
    m_commandPassQueued = false;
    // What came meanwhile (a D-Bus call, a timer) runs between two passes.
    for (int i = 0; i < CommandsPerPass && !m_waitingCommands.isEmpty(); ++i)
        handleReceivedVeskInfo(m_waitingCommands.takeFirst());
    // The flag is looked at again because handling a command may already have queued a pass;
    // without the check two passes would be under way for the same list.
    if (!m_waitingCommands.isEmpty() && !m_commandPassQueued) {
        m_commandPassQueued = true;
        QMetaObject::invokeMethod(this, &KrtVesk::handleWaitingCommands, Qt::QueuedConnection);
    }
}

// QJsonObject keeps its members sorted by key, so the order of the insert() calls in the handlers
// does not show in the text.
QString KrtVesk::serialise(const QJsonObject &doc)
{
    return QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented));
}

// Strips the extension of an imported menu file: "lunch.v2.krt" becomes "lunch.v2". A name
// containing neither extension is returned whole, so "Menu 1.2" keeps its dot. The last dot always
// exists where the cut is made, as both extensions begin with one.
QString KrtVesk::menuName(const QString &importedMenu)
{
    if (!importedMenu.contains(QLatin1String(".krt"), Qt::CaseInsensitive)
        && !importedMenu.contains(QLatin1String(".json"), Qt::CaseInsensitive))
        return importedMenu;
    return importedMenu.left(importedMenu.lastIndexOf(QLatin1Char('.')));
}

// False without a source as well, so a caller that goes on to read the source has to check
// m_source itself.
bool KrtVesk::isVesk() const
{
    return m_source && m_source->iotType() == VeskRoute;
}

// With heldBack set, the document waits until the power-on handler has run; without it, the
// document goes on at once, even before power-on. The text is made here, so a parked event keeps
// the values it had when it happened.
void KrtVesk::send(const QJsonObject &doc, bool heldBack)
{
    const QString text = serialise(doc);
    if (heldBack && !m_powerOnSent) {
        // Without a power-on the list would grow for the whole run.
        if (m_pendingEvents.size() >= MaxPendingEvents) {
            // The list holds finished text, so the event name for the log is parsed back out of
            // it.
            qInfo() << "Cloud event dropped while waiting for power-on, list full:"
                    << QJsonDocument::fromJson(m_pendingEvents.first().toUtf8()).object().value("event").toString();
            // The oldest event makes room, which leaves the latest ones for the time after
            // power-on.
            m_pendingEvents.removeFirst();
        }
        m_pendingEvents.append(text);
        return;
    }
    sendAfterSave(text);
}

// Documents collect in m_heldForSave and leave together. The first one asks the gate; if A is
// waiting and B comes, B only joins the list, and the single callback releases A, then B. A gate
// that returned true must call back later, otherwise this document and those after it stay in the
// list.
void KrtVesk::sendAfterSave(const QString &text)
{
    m_heldForSave << text;
    if (m_heldForSave.size() > 1)
        return; // a save is under way: the document follows the ones before it
    // The callback may run after this object is gone; the QPointer is null by then and the call
    // does nothing.
    QPointer<KrtVesk> self(this);
    const bool waiting = m_saveGate && m_saveGate([self]() {
        if (self)
            self->releaseHeldForSave();
    });
    // With no gate set, or nothing to wait for, the document goes out within this call.
    if (!waiting)
        releaseHeldForSave();
}

void KrtVesk::releaseHeldForSave()
{
    // Copied and cleared before emitting, so a receiver that triggers another document starts a
    // fresh list instead of changing the one being walked.
    const QStringList out = m_heldForSave;
    m_heldForSave.clear();
    for (const QString &text : out)
        emit sendVeskInfo(text);
}

void KrtVesk::handle_event_powerOn()
{
    if (m_powerOnSent)
        return;
    // Set before anything is sent: from here on send() stops parking events, and a second power-on
    // call returns at the top.
    m_powerOnSent = true;
    if (!m_source)
        return;
    const KrtVeskSource &src = *m_source;
    const bool vesk = isVesk();
    const QString menu = menuName(src.importedMenu());
    QJsonObject doc{{"event", "powerOn"},
                    {"modelNumber", src.modelNumber()},
                    {"serialNumber", src.serialNumber()},
                    {"location", src.storeNumber()},
                    {"language", src.languageId()}};
    if (vesk) {
        // Minutes are rounded to the nearest hour: 89 gives 119 / 60 = 1, 90 gives 120 / 60 = 2.
        const int hours = (src.poweredOnMinutes() + 30) / 60;
        // The timestamp is a JSON number in this shape and a text in the other; the two branches
        // must not be merged without keeping that difference.
        doc.insert("timestamp", roundedSeconds());
        doc.insert("state", "unready");
        doc.insert("macAddress", src.macAddress());
        // Only unit 1 is reported as Celsius; any other value becomes "F".
        doc.insert("temperatureUnits", src.tempUnit() == 1 ? "C" : "F");
        doc.insert("errorCount", src.errorLogCount());
        doc.insert("pluggedInHours", hours);
        doc.insert("heatedHours", hours);
        doc.insert("softwareVersion", QJsonObject{{"veskSdk", src.iotSdkVersion()},
                                                  {"firmwareUI", UiPartNumber},
                                                  {"firmwareIoT", src.iotSoftwareVersion()},
                                                  {"firmwareIO", src.ioBoardFirmwareVersion0()},
                                                  {"firmwareReaderBoard", src.readerFirmwareVersion1()}});
        doc.insert("menuVersion", QJsonObject{{"menu", menu}});
    } else {
        doc.insert("timestamp", QString::number(roundedSeconds()));
        doc.insert("cabinetUuid", src.uuidNumber());
        // The passcode never leaves the cabinet; the key stays for the agent.
        doc.insert("passcode", QString());
        doc.insert("firmware", QJsonObject{{"firmwareVersionUI", UiPartNumber},
                                           {"firmwareVersionIoT", src.iotSoftwareVersion()},
                                           {"firmwareVersionIO", src.ioBoardFirmwareVersion0()},
                                           {"firmwareVersionReaderBoard", src.readerFirmwareVersion1()}});
        doc.insert("menu", QJsonObject{{"menuVersion", QString()}, {"menuDescription", menu}});
    }
    doc.insert("layout", getHoldingLayout());
    doc.insert("products", getProducts());
    doc.insert("productGroups", getGroups());
    send(doc);

    if (!isVesk())
        m_source->checkFirmwareUpdateDone();
    if (m_source->customerId() != CustomerZor)
        emit sendEcoModeSettings();
    // The parked events follow the power-on document in their original order. If the save gate is
    // holding that document back, they line up behind it in m_heldForSave.
    const QStringList pending = m_pendingEvents;
    m_pendingEvents.clear();
    for (const QString &text : pending)
        sendAfterSave(text);
}

void KrtVesk::handle_event_ecoModeSettings()
{
    if (!m_source)
        return;
    const KrtVeskSource &src = *m_source;
    // A mode of 0 means switched off and is sent as a plain 0, whatever temperature or timeout is
    // still stored.
    send(QJsonObject{{"event", "ecoModeSettings"},
                     {"timestamp", QString::number(roundedSeconds())},
                     {"serialNumber", src.serialNumber()},
                     {"shelfTemperatureSetting", src.ecoShelfHeatMode() == 0 ? 0 : src.ecoShelfHeatTemp()},
                     {"configuredSuggestionTime", src.ecoActivateMode() == 0 ? 0 : src.ecoActivateTimeout()}});
}

// Needs no source, as the settings text comes from the caller. The timestamp is cut, not rounded,
// so it can be one second lower than that of another event made at the same moment.
void KrtVesk::handle_event_iotSettings(QString iotType)
{
    send(QJsonObject{{"event", "iotSettings"}, {"timestamp", QString::number(cutSeconds())}, {"settings", iotType}});
}

// Adds the names of one daypart, product or group; nameOf delivers the name for a language id.
// Requires m_source, which the callers check. Depending on the shape, names become two flat
// members (engKey for id 0, spaKey for id 1) or one object under objectKey, keyed by language id
// text.
void KrtVesk::addNames(QJsonObject &element, const char *engKey, const char *spaKey, const char *objectKey,
                       const std::function<QString(int)> &nameOf) const
{
    const bool vesk = isVesk();
    const int customer = m_source->customerId();
    const bool threeLanguages = customer == CustomerTumex || customer == CustomerZor;
    QJsonObject languages;
    for (int i = 0; i < LanguageCount; ++i) {
        // These customers get ids 0 to 2 only; for others the loop runs through the full range.
        if (threeLanguages && i > 2)
            break;
        if (threeLanguages && vesk) {
            if (i == 0)
                element.insert(QLatin1String(engKey), nameOf(i).left(NameCut));
            else if (i == 1)
                element.insert(QLatin1String(spaKey), nameOf(i).left(NameCut));
            // Id 2 lands here too without being written, since the flat form has members for two
            // languages only.
            continue;
        }
        languages.insert(m_source->languageIdString(i), nameOf(i));
    }
    if (!vesk)
        element.insert(QLatin1String(objectKey), languages);
}

// One entry per daypart, each listing the product of each tray in that daypart. Without a source
// the array is empty.
QJsonArray KrtVesk::getHoldingLayout()
{
    QJsonArray layout;
    if (!m_source)
        return layout;
    const bool vesk = isVesk();
    const int trays = m_source->trayCount();
    for (int d = 0; d < m_source->dayPartsCount(); ++d) {
        QJsonObject part;
        addNames(part, "daypartNameEngUSA", "daypartNameSpa", "daypartName",
                 [&](int lang) { return m_source->dayPartName(lang, d); });
        QJsonArray locations;
        // The source counts bins from 0 and the cloud from 1: b = 0 is asked as bin 0 and reported
        // as 1.
        for (int b = 0; b < trays; ++b)
            locations.append(QJsonObject{{vesk ? "zoneNumber" : "bin", b + 1},
                                         {"productId", m_source->productOnBin(d, b)}});
        part.insert("productLocations", locations);
        layout.append(part);
    }
    return layout;
}

// Vesk: one holding temperature and the slot count; DRSAWS: both temperatures
// and the pan size as a fraction.
static void addHoldingValues(QJsonObject &element, const KrtVeskSource::MenuRow &row, bool vesk)
{
    if (vesk) {
        element.insert("temperatureHold", row.upperTemp);
        element.insert("zoneSplits", row.panSlots);
    } else {
        element.insert("lowerTemp", row.lowerTemp);
        element.insert("upperTemp", row.upperTemp);
        element.insert("zoneSplits", row.panFraction);
    }
}

QJsonArray KrtVesk::getProducts()
{
    QJsonArray products;
    if (!m_source)
        return products;
    const bool vesk = isVesk();
    for (int r = 0; r < m_source->menuRowCount(); ++r) {
        const KrtVeskSource::MenuRow row = m_source->menuRow(r);
        // The menu table mixes products and groups: a groupId of 0 marks a product row, and a
        // productId of 0 an unused row. getGroups() takes the other half, so a row appears in at
        // most one of the two lists.
        if (row.groupId != 0 || row.productId == 0)
            continue;
        QJsonObject p{{"productId", row.productId},
                      {"holdTime", row.holdTime},
                      {"warningTime", row.warningTime},
                      {"lidType", row.lidType},
                      {"bottomType", row.bottomType}};
        addNames(p, "productNameEngUSA", "productNameSpa", "productName",
                 [&](int lang) { return m_source->productName(lang, row.productId); });
        addHoldingValues(p, row, vesk);
        products.append(p);
    }
    return products;
}

QJsonArray KrtVesk::getGroups()
{
    QJsonArray groups;
    if (!m_source)
        return groups;
    const bool vesk = isVesk();
    for (int r = 0; r < m_source->menuRowCount(); ++r) {
        const KrtVeskSource::MenuRow row = m_source->menuRow(r);
        if (row.groupId == 0 || row.productId == 0)
            continue;
        QJsonArray members;
        // In a group row productId is the group's own id, which is why it serves here to look up
        // the members and below as the id and the name key.
        for (int id : m_source->groupProducts(row.productId))
            members.append(QJsonObject{{"productId", id}});
        QJsonObject g{{vesk ? "productGroupId" : "groupId", row.productId},
                      {"lidType", row.lidType},
                      {"products", members}};
        addNames(g, "productGroupNameEngUSA", "productGroupNameSpa", "groupName",
                 [&](int lang) { return m_source->productName(lang, row.productId); });
        addHoldingValues(g, row, vesk);
        groups.append(g);
    }
    return groups;
}

void KrtVesk::handle_event_error(QString timeStamp, QString errorCode, QString errorDesc, QString value)
{
    const QStringList parts = errorCode.split(QLatin1Char('.'));
    // Parts that are missing or not numeric count as 0, so "3.1" gives 3, 1, 0, 0 and short codes
    // never index past the list.
    auto code = [&](int i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    const int mainCode = code(0);
    if (mainCode == 8 || !m_source) // the cloud link's own errors are not reported back
        return;
    const KrtVeskSource &src = *m_source;
    QJsonObject doc{{"event", "error"},
                    {"modelNumber", src.modelNumber()},
                    {"serialNumber", src.serialNumber()},
                    {"location", src.storeNumber()}};
    if (!isVesk()) {
        doc.insert("timestamp", timeStamp);
        doc.insert("cabinetUuid", src.uuidNumber());
        doc.insert("firmware", QJsonObject{{"firmwareVersion", UiPartNumber}});
        doc.insert("menu", QJsonObject{{"menuVersion", QString()}, {"menuDescription", QString()}});
        doc.insert("error", QJsonObject{{"errorCode", errorCode}, {"errorDesc", errorDesc}, {"errorValue", value}});
        send(doc, true);
        return;
    }
    bool ok = false;
    const qint64 seconds = timeStamp.toLongLong(&ok, 10);
    doc.insert("timestamp", ok ? seconds : 0);
    doc.insert("errorCode", errorCode);
    doc.insert("errorDesc", errorDesc);
    int bin = -1;
    bool hasBin = false;
    // The third part is the bin index itself: "2.1.5" means bin 5.
    if (mainCode == 2 && code(1) <= 3) {
        bin = code(2);
        hasBin = true;
    } else if (mainCode == 3) {
        bin = code(3) + code(2) * src.traysPerZone();
        hasBin = true;
    }
    if (!hasBin) {
        // An error that belongs to no bin still carries the zone members, filled with -1 and the
        // text "null", which is not a JSON null.
        doc.insert("zoneNumber", -1);
        doc.insert("temperatureMeasured", -1);
        doc.insert("temperatureSetpoint", -1);
        doc.insert("errorValue", "null");
    } else {
        int number = 0, actual = 0, target = 0;
        // The range is tested first, so binRecord() is not asked for an index taken from a
        // malformed code. When this fails, the document is still sent, without the zone members.
        if (bin >= 0 && bin < src.binCount() && src.binRecord(bin, &number, &actual, &target)) {
            doc.insert("zoneNumber", number + 1);
            doc.insert("temperatureMeasured", actual);
            doc.insert("temperatureSetpoint", target);
            // The sensor is numbered from the bin index, the zone above from the record's own
            // number: bin 6 at 180 reads "TC7 = 180°F".
            doc.insert("errorValue", QStringLiteral("TC%1 = %2\u00B0F").arg(bin + 1).arg(actual));
        } else {
            qDebug() << "This should not happen. tempSensorIndex is out of range";
        }
    }
    send(doc, true);
}

// The members that the events built on it share. It reads m_source unchecked, so callers must have
// returned already when there is none.
QJsonObject KrtVesk::identity(const char *event) const
{
    return QJsonObject{{"event", QLatin1String(event)},
                       {"modelNumber", m_source->modelNumber()},
                       {"serialNumber", m_source->serialNumber()},
                       {"location", m_source->storeNumber()}};
}

// The Vesk form of a changed setting, with old and new value side by side. Callers pass a
// one-based zone number, or -1 when the setting concerns the whole cabinet.
QJsonObject KrtVesk::settingChange(const char *setting, qint64 timeStamp, int zoneNumber, const QString &value,
                                   const QString &prev) const
{
    QJsonObject doc = identity("settingChange");
    doc.insert("timestamp", timeStamp);
    doc.insert("setting", QLatin1String(setting));
    doc.insert("zoneNumber", zoneNumber);
    doc.insert("settingValue", value);
    doc.insert("settingValuePrev", prev);
    return doc;
}

// The counterpart for the other shape: the timestamp is text and the cabinet uuid is added.
QJsonObject KrtVesk::drsawsEvent(const char *event, const QString &timeStamp) const
{
    QJsonObject doc = identity(event);
    doc.insert("timestamp", timeStamp);
    doc.insert("cabinetUuid", m_source->uuidNumber());
    return doc;
}

// For a holding tray the end time, in milliseconds, is rounded to seconds and compared with now:
// 90600 ms at second 60 gives 91 - 60 = 31. Past the end the result is negative. In other states
// the tray record's own remainingTime is passed on.
qint64 KrtVesk::holdSecondsRemaining(const trayInfo &ti, int state, qint64 now) const
{
    return isHolding(state) ? (ti.expectedTime + 500) / 1000 - now : qint64(ti.remainingTime);
}

QJsonObject KrtVesk::zoneElement(int bin, qint64 now) const
{
    const KrtVeskSource &src = *m_source;
    int binNumber = bin, actual = 0, target = 0;
    src.binRecord(bin, &binNumber, &actual, &target);
    const trayInfo ti = src.trayRecord(bin);
    const int state = src.trayState(bin);
    // A tray whose groupId is 0 is reported with product 0; name and pan size are then looked up
    // for that id.
    const int product = ti.groupId != 0 ? src.productOnTray(ti.binNumber) : 0;
    const int row = src.productRow(product);
    // Two texts per state: Standard and Warning are both "holding" and differ only in timerMode. A
    // state not listed counts as "off".
    QString stateText, mode;
    switch (state) {
    case Preheating: stateText = "preheating"; mode = "idle"; break;
    case Ready2Hold: stateText = "ready"; mode = "idle"; break;
    case Standard: stateText = "holding"; mode = "standard"; break;
    case Warning: stateText = "holding"; mode = "warning"; break;
    case Discard: stateText = "overholding"; mode = "discard"; break;
    case Waiting: stateText = "unready"; mode = "waiting"; break;
    default: stateText = "off"; mode = "idle"; break;
    }
    QString uuid = QStringLiteral("null");
    if (isHolding(state)) {
        const quint64 uid = src.tagUidInBin(binNumber);
        // A holding tray gets the batch id of its tag. With no tag, or no batch known for it, an
        // id is made from the tray record. The order of the test matters: a uid of 0 is never
        // looked up.
        if (uid == 0 || !src.tagBatchId(uid, &uuid))
            uuid = getEventUuidNoNfcTag(ti);
    }
    return QJsonObject{{"zoneNumber", binNumber + 1},
                       {"state", stateText},
                       {"timerMode", mode},
                       {"productId", product},
                       {"productName", src.productNameNow(product).left(NameCut)},
                       {"holdSecondsRemaining", holdSecondsRemaining(ti, state, now)},
                       {"eventUuid", uuid},
                       {"panSize", src.menuRow(row).panSlots},
                       {"temperatureSetpoint", target},
                       {"temperatureMeasured", actual}};
}

// Fills the heater and timer entries of one tray for the non-Vesk shape, the counterpart of
// zoneElement(). Requires m_source.
void KrtVesk::addTrayElements(QJsonObject &heater, QJsonObject &timer, int bin, qint64 now) const
{
    const KrtVeskSource &src = *m_source;
    int binNumber = bin, actual = 0, target = 0;
    src.binRecord(bin, &binNumber, &actual, &target);
    heater.insert("bin", binNumber + 1);
    if (src.customerId() == CustomerZor) {
        heater.insert("setpoint", target);
        heater.insert("temperature", actual);
    } else {
        // Zones of another display, or single-entry lists, leave the members out.
        QList<int> targets, actuals;
        const int perZone = src.traysPerZone();
        // Integer division turns the bin number into its zone: with 4 trays per zone, bin 5 is in
        // zone 1. The test for perZone in front prevents a division by zero. In both lists entry 0
        // is the lower value and entry 1 the upper.
        if (perZone > 0 && src.zoneTemps(binNumber / perZone, &targets, &actuals)) {
            if (targets.size() > 1)
                heater.insert("setpointUpper", targets.at(1));
            if (!targets.isEmpty())
                heater.insert("setpointLower", targets.at(0));
            if (actuals.size() > 1)
                heater.insert("temperatureUpper", actuals.at(1));
            if (!actuals.isEmpty())
                heater.insert("temperatureLower", actuals.at(0));
        }
    }
    const trayInfo ti = src.trayRecord(bin);
    const int state = src.trayState(bin);
    const int product = ti.groupId != 0 ? src.productOnTray(ti.binNumber) : 0;
    // Uses the same words as timerMode in zoneElement(); preheating, ready and unknown states keep
    // "idle".
    QString mode = QStringLiteral("idle");
    switch (state) {
    case Standard: mode = "standard"; break;
    case Warning: mode = "warning"; break;
    case Discard: mode = "discard"; break;
    case Waiting: mode = "waiting"; break;
    default: break;
    }
    timer.insert("bin", ti.binNumber + 1);
    timer.insert("productId", product);
    timer.insert("mode", mode);
    timer.insert("timeRemaining", holdSecondsRemaining(ti, state, now));
    timer.insert("panSize", src.menuRow(src.productRow(product)).panFraction);
}

void KrtVesk::handle_event_performanceData()
{
    if (!m_source)
        return;
    const KrtVeskSource &src = *m_source;
    // Read once and handed to each tray, so the countdowns and the document's timestamp refer to
    // the same second.
    const qint64 now = roundedSeconds();
    QJsonObject doc = identity("performanceData");
    doc.insert("daypart", src.dayPartNameNow(src.partOfDay()).left(NameCut));
    const bool vesk = isVesk();
    if (vesk) {
        doc.insert("timestamp", now);
        doc.insert("signalStrength", src.wifiSignalDbm());
    } else {
        doc.insert("timestamp", QString::number(now));
        doc.insert("cabinetUuid", src.uuidNumber());
        doc.insert("language", src.languageId());
        doc.insert("wifiLevel", src.wifiSignalPercent());
    }
    QJsonArray zones, heaters, timers;
    for (int i = 0; i < src.trayCount(); ++i) {
        if (vesk) {
            zones.append(zoneElement(i, now));
        } else {
            QJsonObject heater, timer;
            addTrayElements(heater, timer, i, now);
            heaters.append(heater);
            timers.append(timer);
        }
    }
    if (vesk) {
        doc.insert("zone", zones);
    } else {
        doc.insert("heater", heaters);
        doc.insert("timer", timers);
    }
    send(doc);
}

// Only the non-Vesk shape knows this event; the interval is sent as text, like the timestamp.
void KrtVesk::handle_event_performanceDataInterval(int seconds)
{
    if (!m_source || isVesk())
        return;
    QJsonObject doc = drsawsEvent("performanceDataInterval", QString::number(roundedSeconds()));
    doc.insert("performanceDataInterval", QString::number(seconds));
    send(doc);
}

// Reports the start for the whole cabinet and only in the non-Vesk shape;
// handle_event_zonePreheatStart() sends the same event name per bin for Vesk, so a caller may call
// both.
void KrtVesk::handle_event_preheatStart(QString timeStamp)
{
    if (!m_source || isVesk())
        return;
    QJsonObject doc = identity("preheatStart");
    // A number here, although documents from drsawsEvent() carry their timestamp as text.
    doc.insert("timestamp", callerSeconds(timeStamp));
    doc.insert("cabinetUuid", m_source->uuidNumber());
    doc.insert("daypart", m_source->dayPartNameNow(m_source->partOfDay()).left(NameCut));
    send(doc, true);
}

void KrtVesk::handle_event_zonePreheatStart(QString timeStamp, int binIndex)
{
    if (!m_source || !isVesk())
        return;
    int number = 0, actual = 0, target = 0;
    // The record supplies the two temperatures; the reported zone number comes from the caller's
    // index, not from the record.
    if (!m_source->binRecord(binIndex, &number, &actual, &target)) {
        qInfo() << "Preheat start of bin" << binIndex << "not reported: no such bin";
        return;
    }
    QJsonObject doc = identity("preheatStart");
    doc.insert("timestamp", callerSeconds(timeStamp));
    doc.insert("zoneNumber", binIndex + 1);
    doc.insert("state", "preheating");
    doc.insert("temperatureSetpoint", target);
    doc.insert("temperatureMeasured", actual);
    doc.insert("daypart", m_source->dayPartNameNow(m_source->partOfDay()).left(NameCut));
    send(doc, true);
}

void KrtVesk::handle_event_preheatComplete(QString timeStamp, int binIndex, int heatTime)
{
    if (!m_source)
        return;
    QJsonObject doc = identity("preheatComplete");
    // Leaves before the bin lookup, since this shape reports no temperatures; the index is passed
    // on unchecked and heatTime is not used.
    if (!isVesk()) {
        doc.insert("timestamp", timeStamp);
        doc.insert("bin", binIndex + 1);
        doc.insert("cabinetUuid", m_source->uuidNumber());
        send(doc, true);
        return;
    }
    int number = 0, actual = 0, target = 0;
    if (!m_source->binRecord(binIndex, &number, &actual, &target)) {
        qInfo() << "Preheat end of bin" << binIndex << "not reported: no such bin";
        return;
    }
    doc.insert("timestamp", callerSeconds(timeStamp));
    doc.insert("zoneNumber", binIndex + 1);
    doc.insert("state", "ready");
    doc.insert("daypart", m_source->dayPartNameNow(m_source->partOfDay()).left(NameCut));
    doc.insert("temperatureSetpoint", target);
    doc.insert("temperatureMeasured", actual);
    doc.insert("heatTime", heatTime);
    send(doc, true);
}

void KrtVesk::handle_event_daypartChange(QString timeStamp, int zone, int prevDayPart, int newDayPart)
{
    if (!m_source)
        return;
    const QString newName = m_source->dayPartNameNow(newDayPart).left(NameCut);
    const QString prevName = m_source->dayPartNameNow(prevDayPart).left(NameCut);
    // The change concerns a whole zone but is reported tray by tray, one document each.
    for (int t = 0; t < m_source->traysPerZone(); ++t) {
        // One-based bin number: zone 1 with 4 trays per zone yields 5 to 8. The member called
        // "zone" below carries this bin number too.
        const int bin = t + zone * m_source->traysPerZone() + 1;
        QJsonObject doc;
        if (isVesk()) {
            doc = settingChange("daypart", callerSeconds(timeStamp), bin, newName, prevName);
        } else {
            doc = drsawsEvent("daypartChange", timeStamp);
            doc.insert("daypart", QJsonObject{{"zone", bin}, {"new", newName}, {"prev", prevName}});
        }
        send(doc, true);
    }
}

void KrtVesk::handle_event_languageChange(int language)
{
    if (!m_source)
        return;
    const qint64 now = roundedSeconds();
    if (isVesk()) {
        // The Vesk shape names both languages by their id text, the other sends only the new
        // numeric id. The previous language is read from the source at this moment, so it must
        // still be known there.
        send(settingChange("language", now, -1, m_source->languageIdString(language), m_source->prevLanguageId()));
        return;
    }
    QJsonObject doc = drsawsEvent("languageChange", QString::number(now));
    doc.insert("language", language);
    send(doc);
}

// The parameter has no name, so the new passcode cannot find its way into a document; only the
// fact of the change is reported.
void KrtVesk::handle_event_passcodeChange(QString)
{
    if (!m_source)
        return;
    const qint64 now = roundedSeconds();
    // The passcode never leaves the cabinet; the keys stay for the agent.
    if (isVesk()) {
        send(settingChange("passcode", now, -1, QString(), QString()));
        return;
    }
    QJsonObject doc = drsawsEvent("passcodeChange", QString::number(now));
    doc.insert("passcode", QString());
    send(doc);
}

void KrtVesk::handle_event_passcodeEntered(QString screen, int userLevel, bool authenticated)
{
    if (!m_source)
        return;
    const qint64 now = roundedSeconds();
    if (isVesk()) {
        // The Vesk shape reports an accepted passcode as entering program mode and stays silent
        // about a rejected one. The other shape reports both and tells them apart by
        // "authenticated".
        if (!authenticated)
            return;
        QJsonObject doc = identity("programModeEnter");
        doc.insert("timestamp", now);
        doc.insert("programScreen", screen);
        doc.insert("programLevel", userLevel);
        send(doc);
        return;
    }
    QJsonObject doc = drsawsEvent("passcodeEntered", QString::number(now));
    doc.insert("screen", screen);
    doc.insert("authenticated", authenticated);
    doc.insert("userType", userLevel);
    send(doc);
}

void KrtVesk::handle_event_programModeExit(QString screen, int userLevel)
{
    if (!m_source)
        return;
    const qint64 now = roundedSeconds();
    QJsonObject doc = identity("programModeExit");
    // The shapes differ here only in the type of the timestamp; the cabinet uuid is left out of
    // both.
    if (isVesk())
        doc.insert("timestamp", now);
    else
        doc.insert("timestamp", QString::number(now));
    doc.insert("programLevel", userLevel);
    doc.insert("programScreen", screen);
    send(doc);
}
