/*
 * Takes a JSON command text from the cloud, picks a handler by its "event" member, and lets that
 * handler check the values before it changes anything through m_source. Settings are set on
 * m_source first and then written with saveConfigFile(); answers are built as JSON objects and
 * passed to send(). Handlers without their own m_source test rely on the one in
 * handleReceivedVeskInfo(). Serial and model numbers take two stages: a command writes them to
 * pending files, and checkModelSerialUpdates() later applies them and removes the files once the
 * identity file has been saved.
 */
#include "krtvesk.h"

#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "krtvesksource.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPointer>
#include <QStringList>
#include <cmath>
#include <limits>

// Cloud command dispatch, the command answers, the service commands and the
// identity updates.

namespace {
constexpr int MaxPerformanceInterval = KrtVesk::MaxPerformancePeriodSecs;
constexpr int MaxStoreNumberChars = 64;
constexpr int MaxVersionChars = 64;
// Read limit for a pending file. An accepted serial number makes a line of at most 46 bytes: 12
// for the key, 1 for "=", 32 for the value and 1 for the line feed.
constexpr qint64 MaxPendingFileBytes = 4096;
// These file names are passed through KrtPaths::path() before use, by the writer and the reader
// alike, so both end up at the same place.
const char *const PendingSerialFile = "/root/newSerialInfo.txt";
const char *const PendingModelFile = "/root/newModelInfo.txt";
const char *const CredsFile = "/creds.cfg";
const char *const NumbersReceived =
    "New serial/model number received successfully. Please restart the unit to apply the changes";

// Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
qint64 roundedSeconds() { return (KrtClock::instance()->wallMs() + 500) / 1000; }
// Drops the fraction: 1999 ms gives 1, where roundedSeconds() gives 2. Two messages of the same
// instant can therefore differ by a second.
qint64 cutSeconds() { return KrtClock::instance()->wallMs() / 1000; }

// Lenient reads: a missing or mistyped member is the empty text or 0.
QString textOf(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // No conversion between JSON types is made: the number 60 reads as empty text, not as "60".
    return v.isString() ? v.toString() : QString();
}

// Whole numbers in the int range pass, so 3.0 gives 3, while 2.5 and 3e9 give 0. A caller cannot
// tell such a 0 from a real one.
int int32Of(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // The range is tested on the double, because casting a value that int cannot hold is undefined
    // behaviour.
    if (d != std::floor(d) || d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
        return 0;
    return int(d);
}

// Compared exactly, letter case included, both when a command arrives and when the pending file is
// read back. A model has to be listed here to pass either step.
const QStringList &acceptedModelNumbers()
{
    static const QStringList models{QStringLiteral("FQR22SNL1T"), QStringLiteral("FQR22SNT1T"),
                                    QStringLiteral("FQR24SNT2T"), QStringLiteral("FQR52SNT1T"),
                                    QStringLiteral("FQR54SNT1T")};
    return models;
}

// Empty; 8-63 printable ASCII characters; or 64 hex digits (a raw key).
bool passphraseAccepted(const QString &p)
{
    if (p.isEmpty())
        return true;
    // Has to come before the length test below, which would refuse 64 characters.
    if (p.size() == 64) {
        for (QChar c : p) {
            // Explicit ranges keep this to ASCII; QChar's own digit test would also accept digits
            // of other scripts.
            const ushort u = c.unicode();
            if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
                return false;
        }
        return true;
    }
    if (p.size() < 8 || p.size() > 63)
        return false;
    for (QChar c : p) {
        // From the space (0x20) to the tilde (0x7e), so accented letters and control characters
        // are refused.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// "Breakfast.json" -> "Breakfast"; the extensions matched in this letter case only.
QString pingMenuName(const QString &importedMenu)
{
    // The extension may stand anywhere in the name. A name without one is returned whole, so "Menu
    // 1.2" keeps its dot.
    if (!importedMenu.contains(QLatin1String(".krt")) && !importedMenu.contains(QLatin1String(".json")))
        return importedMenu;
    // Cuts at the last dot, wherever the extension was found: "Lunch.json.old" becomes
    // "Lunch.json".
    return importedMenu.left(importedMenu.lastIndexOf(QLatin1Char('.')));
}

// The value of the last line "key=value" (exactly one "="), if any.
bool pendingValue(const QByteArray &data, const char *key, QString *value)
{
    bool found = false;
    for (QByteArray line : data.split('\n')) {
        // Accepts files with CR LF line ends; otherwise the CR would become part of the value.
        if (line.endsWith('\r'))
            line.chop(1);
        // The text after the final line feed is an empty line with one part and is passed over.
        // "serialNumber=A=B" has three parts and is passed over too.
        const QList<QByteArray> parts = line.split('=');
        // The key has to match exactly, without trimming of blanks. The loop goes on after a
        // match, so a later line replaces an earlier one; without a match *value stays untouched.
        if (parts.size() == 2 && parts.at(0) == key) {
            *value = QString::fromUtf8(parts.at(1));
            found = true;
        }
    }
    return found;
}

// Hands the removal to KrtFileJobs as a job plus a function for its result. The job keeps its own
// copy of the paths, as it may run after the caller's list is gone.
void removeFiles(QObject *context, const QStringList &paths)
{
    KrtFileJobs::post(context, [paths] {
        KrtFileResult r;
        r.ok = true;
        for (const QString &p : paths) {
            // A file that is already gone counts as removed. A failure is noted and the loop goes
            // on, so one stubborn file does not keep the others in place.
            if (QFileInfo::exists(p) && !QFile::remove(p)) {
                r.ok = false;
                r.error += p + QLatin1Char(' ');
            }
            // A removal changes the directory and not the file, hence the sync of the directory. A
            // pending file that came back would be applied again at a later start.
            KrtSafeFile::syncDir(QFileInfo(p).absolutePath());
        }
        return r;
    }, [](const KrtFileResult &r) {
        if (!r.ok)
            qWarning().noquote() << "Unable to remove" << r.error;
    });
}
} // namespace

// Used when the command arrives and again when the pending file is read. The allowed characters
// include neither "=" nor line breaks, which the "key=value" line depends on: pendingValue() wants
// exactly one "=". Allowing more characters here means checking that format too.
bool KrtVesk::serialNumberAccepted(const QString &serial)
{
    if (serial.isEmpty() || serial.size() > 32)
        return false;
    for (QChar c : serial) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-'))
            return false;
    }
    return true;
}

// Empty text passes, so callers that need a value test for that themselves. The length counts
// UTF-16 units, not bytes; tabs and line breaks are among the refused control characters.
bool KrtVesk::plainTextAccepted(const QString &text, int maxChars)
{
    if (text.size() > maxChars)
        return false;
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void KrtVesk::handleReceivedVeskInfo(QString veskJson)
{
    // Tested before the conversion and the parsing, so an oversized text costs neither. The log
    // gets its length, not its content.
    if (veskJson.size() > MaxCommandChars) {
        qDebug() << "VESK Received Document Error!!!" << veskJson.size() << "characters, more than" << MaxCommandChars;
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(veskJson.toUtf8());
    if (doc.isNull()) {
        qDebug() << "VESK Received Document Error!!!";
        return;
    }
    // Valid JSON can still be an array, which has no "event" to dispatch on.
    if (!doc.isObject()) {
        qDebug() << "VESK Received Object Error!!!";
        return;
    }
    const QJsonObject cmd = doc.object();
    const QString event = textOf(cmd, "event");
    // Emitted for any parsed object, before the source is tested and before the event is known to
    // have a handler. The text is empty when "event" is missing or no string.
    emit cloudCommandReceived(event);
    // Several handlers below use m_source without a test of their own, so this has to stay ahead
    // of the chain.
    if (!m_source)
        return;

    // The first matching row is handled; row 10 tests "command", not "event".
    if (event == QLatin1String("command")) {
        handleCommandEvent(cmd);
    } else if (event == QLatin1String("holdingList")) {
        handle_event_holdingListReceived(cmd);
    } else if (event == QLatin1String("firmwareUpdateAvailable")) {
        // Without isVesk() the event still counts as matched and is dropped silently. The menu
        // offer below works the same way.
        if (isVesk())
            handle_event_firmwareUpdateInfo(cmd);
    } else if (event == QLatin1String("menuUpdateAvailable")) {
        if (isVesk())
            handle_event_menuUpdateInfo(cmd);
    } else if (event == QLatin1String("veskConnectionStatus")) {
        handleConnectionStatus(cmd);
    } else if (event == QLatin1String("iotSwVersion")) {
        handleIotSwVersion(cmd);
    } else if (event == QLatin1String("wifiSettings")) {
        handle_event_wifiSettingsReceived(cmd);
    } else if (event == QLatin1String("networkReset")) {
        m_source->resetartWifiNetwork();
    } else if (event == QLatin1String("ping")) {
        handle_event_pingResponse(cmd);
    } else if (textOf(cmd, "command") == QLatin1String("performanceDataIntervalCmd")) {
        // As the chain stops at its first match, a "ping" that also carries this command is
        // answered as a ping, while a "locationUpdate" carrying it is handled here as an interval.
        handlePerformanceDataIntervalCmd(cmd);
    } else if (event == QLatin1String("locationUpdate")) {
        handleLocationUpdate(cmd);
    } else if (event == QLatin1String("reset") || event == QLatin1String("restart")) {
        // Both events share one handler, which reads "event" again to decide whether a new cycle
        // follows.
        handle_event_resetHoldCycle(cmd);
    } else if (event == QLatin1String("sdkError")) {
        handle_event_sdkErrorReceived(cmd);
    }
}

// Builds the reply first, runs the command, then sends exactly one "commandStatus", whether the
// command succeeded, was refused or is unknown.
void KrtVesk::handleCommandEvent(const QJsonObject &in)
{
    QJsonObject reply = identity("commandStatus");
    const qint64 now = roundedSeconds();
    if (isVesk())
        reply.insert(QStringLiteral("timestamp"), now);
    else
        reply.insert(QStringLiteral("timestamp"), QString::number(now));

    const QString command = textOf(in, "command");
    // A "commandValue" sent as a JSON number reads as empty here, so the interval has to come as
    // text such as "60".
    const QString value = textOf(in, "commandValue");
    // The position in this list is the case number in the switch below: "updateSerialNumber" is 1,
    // "togglePanDetailMessages" is 5. A new name belongs at the end together with a new case;
    // inserted earlier, it would shift the cases after it.
    static const QStringList known{QStringLiteral("updatePerformanceDataInterval"), QStringLiteral("updateSerialNumber"),
                                   QStringLiteral("updateModelNumber"), QStringLiteral("resetCycle"),
                                   QStringLiteral("restartCycle"), QStringLiteral("togglePanDetailMessages")};
    // These two values stand for the unknown command: indexOf() gives -1, and the default branch
    // leaves them as they are.
    bool success = false;
    QString details = QStringLiteral("Unknown command!");
    switch (known.indexOf(command)) {
    case 0: {
        bool ok = false;
        // The whole text has to be a decimal number: "60" passes, "60s" and empty text do not.
        const int seconds = value.toInt(&ok, 10);
        // The settings file takes 0 to a day; anything else would be lost at the next start.
        if (ok && seconds >= 0 && seconds <= MaxPerformanceInterval) {
            m_source->setPerformanceDataInterval(seconds);
            m_source->saveConfigFile();
            success = true;
            details = QStringLiteral("Command executed");
        } else {
            details = QStringLiteral("Unknown commnd value");
        }
        break;
    }
    case 1:
        if (serialNumberAccepted(value)) {
            // Only queues the pending file. The running serial number stays until
            // checkModelSerialUpdates() applies it, and the outcome of the write goes to the log,
            // not into this reply.
            writeTempSerialNumber(value);
            success = true;
            details = QLatin1String(NumbersReceived);
        } else {
            qInfo() << "updateSerialNumber refused: not 1-32 characters of A-Z, a-z, 0-9 and -";
            details = QStringLiteral("Serial number not accepted");
        }
        break;
    case 2:
        if (acceptedModelNumbers().contains(value)) {
            writeTempModelNumber(value);
            success = true;
            details = QLatin1String(NumbersReceived);
        } else {
            details = QStringLiteral("Model number not accepted");
        }
        break;
    case 3:
    case 4:
        // The value is the eventUuid of the hold to stop, and the flag separates "restartCycle"
        // from "resetCycle". False covers both an id that cannot be split and a hold that is not
        // found.
        success = handle_event_resetZorHoldCycle(value, command == QLatin1String("restartCycle"));
        details = success ? QStringLiteral("Command executed") : QStringLiteral("Cycle eventUuid not found");
        break;
    case 5:
        if (value == QLatin1String("on") || value == QLatin1String("off")) {
            m_source->setPanMessagesEnable(value == QLatin1String("on"));
            m_source->saveConfigFile();
            success = true;
            details = QStringLiteral("Command executed");
        } else {
            details = QStringLiteral("Unknown command value");
        }
        break;
    default:
        break;
    }
    // An unknown command is not repeated in the reply; it gets status and details only.
    if (known.contains(command)) {
        reply.insert(QStringLiteral("command"), command);
        // Taken from the input object and not from the text read above, so the value goes back in
        // the JSON type it came in. A missing value goes back as null.
        const QJsonValue echoed = in.value(QStringLiteral("commandValue"));
        reply.insert(QStringLiteral("commandValue"), echoed.isUndefined() ? QJsonValue(QJsonValue::Null) : echoed);
    }
    reply.insert(QStringLiteral("commandStatus"), success ? QStringLiteral("success") : QStringLiteral("failure"));
    reply.insert(QStringLiteral("commandStatusDetails"), details);
    send(reply);
}

// Reports a failed command back to the cloud; commandRefused() sends its refusals this way. The
// command's own time stamp is passed through unchanged, next to the time of this answer.
void KrtVesk::handle_event_commandError(QString command, qlonglong cmdTimeStamp, QString batchId,
                                        QString description)
{
    QJsonObject doc{{"event", "commandError"},
                    {"commandTs", cmdTimeStamp},
                    {"command", command},
                    {"batch", QJsonObject{{"id", batchId}}},
                    {"errorDesc", description}};
    const qint64 now = cutSeconds();
    if (isVesk())
        doc.insert(QStringLiteral("timestamp"), now);
    else
        doc.insert(QStringLiteral("timestamp"), QString::number(now));
    send(doc);
}

// ---- service commands ----

void KrtVesk::sdkErrorIndex(int errorCode, int *group, int *index)
{
    struct Entry
    {
        int code, group, index;
    };
    // Rows are code, group, index; the last two become the middle numbers of the raised error, so
    // -201 is raised as 8.2.1.0.
    static const Entry map[] = {
        {-100, 1, 0},  {-110, 1, 1},  {-150, 1, 2},  {-160, 1, 3},  {-161, 1, 4},  {-162, 1, 5},  {-163, 1, 6},
        {-164, 1, 7},  {-165, 1, 8},  {-166, 1, 9},  {-167, 1, 10}, {-200, 2, 0},  {-201, 2, 1},  {-202, 2, 2},
        {-203, 2, 3},  {-204, 2, 4},  {-299, 2, 5},  {-2100, 3, 0}, {-2101, 3, 1}, {-2102, 3, 2}, {-2103, 3, 3},
        {-2200, 3, 4}, {-2201, 3, 5}, {-2202, 3, 6}, {-2210, 3, 7}, {-3000, 3, 8}, {-3005, 3, 9}, {-3010, 3, 10},
        {-8512, 4, 0}, {-8513, 4, 1}, {-8514, 4, 2}, {-8515, 4, 3}, {-8599, 4, 4}};
    *group = 4;
    *index = 5;
    // The result is preset to group 4, index 5, the place after the last row of group 4, and stays
    // so for a code without a row.
    for (const Entry &e : map) {
        if (e.code == errorCode) {
            *group = e.group;
            *index = e.index;
            return;
        }
    }
}

void KrtVesk::handle_event_sdkErrorReceived(QJsonObject veskObject)
{
    bool ok = false;
    // "errorCode" has to be text holding a decimal number. Anything else becomes 0, which has no
    // row in the table and ends at 4.5.
    int code = textOf(veskObject, "errorCode").toInt(&ok, 10);
    if (!ok)
        code = 0;
    int group = 0, index = 0;
    sdkErrorIndex(code, &group, &index);
    // The cloud could otherwise fill the error log: one raise per code per minute.
    const int key = group * 100 + index;
    // An elapsed time is needed here, so setting the wall clock must not shorten or stretch it.
    const qint64 now = KrtClock::instance()->monotonicMs();
    const auto last = m_sdkErrorRaised.constFind(key);
    if (last != m_sdkErrorRaised.constEnd() && now - last.value() < SdkErrorHoldOffMs) {
        qInfo().noquote() << QStringLiteral("sdkError %1: error 8.%2.%3.0 raised less than 60 s ago, not raised again")
                                 .arg(code)
                                 .arg(group)
                                 .arg(index);
        return;
    }
    // Stored only when the error is raised. Repeats held back above do not extend the wait.
    m_sdkErrorRaised.insert(key, now);
    emit veskSdkErrorInfo(8, group, index, 0);
}

void KrtVesk::handle_event_wifiSettingsReceived(QJsonObject veskObject)
{
    if (!m_source)
        return;
    const QString ssid = textOf(veskObject, "ssid");
    const QString password = textOf(veskObject, "password");
    // Unchanged credentials end here, so a repeated command causes neither a settings write nor a
    // network reconfiguration.
    if (ssid == m_source->wifiSSID() && password == m_source->wifiPassword())
        return;
    // The SSID limit counts bytes: 20 letters of two UTF-8 bytes each make 40 and are refused,
    // though they are only 20 characters.
    const int ssidBytes = int(ssid.toUtf8().size());
    if (ssidBytes < 1 || ssidBytes > 32 || !plainTextAccepted(ssid, 32)) {
        qInfo() << "wifiSettings refused: the SSID is not 1-32 bytes without control characters";
        return;
    }
    if (!passphraseAccepted(password)) {
        qInfo() << "wifiSettings refused: the passphrase is not empty, 8-63 printable characters or 64 hex digits";
        return;
    }
    // The credentials are set first, because the save and the reconfiguration take no arguments
    // and depend on what the source holds.
    m_source->setWifiCredentials(ssid, password);
    m_source->saveConfigFile();
    m_source->reconfigureNetworkDevices();
}

// Despite its name this handles the incoming "ping" and sends the "pingResponse". Nothing in the
// request is used, and without isVesk() no answer goes out.
void KrtVesk::handle_event_pingResponse(QJsonObject veskObject)
{
    Q_UNUSED(veskObject);
    if (!m_source || !isVesk())
        return;
    const KrtVeskSource &src = *m_source;
    QJsonObject doc = identity("pingResponse");
    doc.insert(QStringLiteral("timestamp"), roundedSeconds());
    doc.insert(QStringLiteral("macAddress"), src.macAddress());
    doc.insert(QStringLiteral("errorCount"), src.errorLogCount());
    doc.insert(QStringLiteral("softwareVersion"), QJsonObject{{"veskSdk", src.iotSdkVersion()},
                                                              {"firmwareUI", UiPartNumber},
                                                              {"firmwareIoT", src.iotSoftwareVersion()},
                                                              {"firmwareIO", src.ioBoardFirmwareVersion0()},
                                                              {"firmwareReaderBoard", src.readerFirmwareVersion1()}});
    doc.insert(QStringLiteral("menuVersion"), QJsonObject{{"menu", pingMenuName(src.importedMenu())}});
    send(doc);
}

void KrtVesk::handleConnectionStatus(const QJsonObject &veskObject)
{
    // Anything but the exact text "connected", a missing member included, counts as disconnected.
    if (textOf(veskObject, "settings") != QLatin1String("connected")) {
        m_source->setIotConnected(false);
        return;
    }
    // Set before the two update checks, so they run with the connection already marked as up.
    m_source->setIotConnected(true);
    m_source->checkFirmwareUpdateDone();
    checkMenuUpdateDone();
}

void KrtVesk::handleIotSwVersion(const QJsonObject &veskObject)
{
    const QString version = textOf(veskObject, "value");
    // Empty text passes and replaces the stored version. No settings save follows, unlike for the
    // interval and the store number.
    if (!plainTextAccepted(version, MaxVersionChars)) {
        qInfo() << "iotSwVersion refused: more than" << MaxVersionChars << "characters or a control character";
        return;
    }
    m_source->setIotSoftwareVersion(version);
}

void KrtVesk::handlePerformanceDataIntervalCmd(const QJsonObject &veskObject)
{
    // A missing value or one that is no whole number arrives as 0, which lies inside the accepted
    // range.
    const int seconds = int32Of(veskObject, "value");
    if (seconds < 0 || seconds > MaxPerformanceInterval) {
        qInfo() << "performanceDataIntervalCmd refused: interval" << seconds << "s outside 0 -" << MaxPerformanceInterval;
        return;
    }
    m_source->setPerformanceDataInterval(seconds);
    m_source->saveConfigFile();
}

// ---- identity updates ----

void KrtVesk::handleLocationUpdate(const QJsonObject &veskObject)
{
    const QString number = textOf(veskObject, "value");
    // An empty or missing number is ignored, so the store number cannot be cleared this way.
    if (number.isEmpty())
        return;
    if (!plainTextAccepted(number, MaxStoreNumberChars)) {
        qInfo() << "locationUpdate refused: more than" << MaxStoreNumberChars << "characters or a control character";
        return;
    }
    // Incoming holding lists are compared with this number, so a change also decides which
    // cabinets' lists are accepted from now on.
    m_source->setStoreNumber(number);
    m_source->saveConfigFile();
}

// Tells the cloud about a changed number with its new and previous value. It is sent only when
// isVesk() is false.
void KrtVesk::handle_event_restaurantNumberUpdated(QString restaurantNumber, QString oldValue)
{
    if (!m_source || isVesk())
        return;
    send(QJsonObject{{"event", "restaurantNumberUpdated"},
                     {"timestamp", QString::number(roundedSeconds())},
                     {"modelNumber", m_source->modelNumber()},
                     {"serialNumber", m_source->serialNumber()},
                     {"cabinetUuid", m_source->uuidNumber()},
                     {"locationNumber", QJsonObject{{"new", restaurantNumber}, {"prev", oldValue}}}});
}

void KrtVesk::writeTempSerialNumber(QString serialNumberValue)
{
    writePendingIdentity(PendingSerialFile, "serialNumber", serialNumberValue);
}

void KrtVesk::writeTempModelNumber(QString modelNumberValue)
{
    writePendingIdentity(PendingModelFile, "modelNumber", modelNumberValue);
}

// Writes the "key=value" line that pendingValue() reads back, for example "serialNumber=AB-12". It
// refuses line breaks only; whether the number itself is acceptable is tested by
// handleCommandEvent() before and by checkModelSerialUpdates() after.
void KrtVesk::writePendingIdentity(const char *file, const char *key, const QString &value)
{
    // One line per file: a line break would smuggle in another.
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
        qInfo() << "Pending" << key << "not written: the value holds a line break";
        return;
    }
    const QString path = KrtPaths::path(QLatin1String(file));
    const QByteArray data = QByteArray(key) + '=' + value.toUtf8() + '\n';
    // A burst of commands gives one write in flight and the last value queued
    // behind it; the saver ends each write with "/bin/sync".
    m_pendingSaver->save(path, data, [path](bool ok, const QString &error) {
        if (!ok)
            qWarning().noquote() << "Unable to write" << path << error;
    });
}

// Second stage of a number change: reads the pending files, applies valid values, saves the
// identity, and only then removes the files. Until that save succeeds they remain the lasting copy
// of the new numbers.
void KrtVesk::checkModelSerialUpdates()
{
    if (!m_source)
        return;
    struct Pending
    {
        const char *file;
        const char *key;
        bool model;
    };
    // The model comes first, so an unreadable model file also holds back the serial number.
    const Pending order[] = {{PendingModelFile, "modelNumber", true}, {PendingSerialFile, "serialNumber", false}};
    QStringList done;
    QString model, serial; // as applied
    bool applied = false;
    bool stopped = false;
    for (const Pending &p : order) {
        const QString path = KrtPaths::path(QLatin1String(p.file));
        if (!QFileInfo::exists(path))
            continue;
        QByteArray data;
        QString error;
        if (!KrtSafeFile::readLimited(path, MaxPendingFileBytes, &data, &error)) {
            // Left for a later start, and with it everything after it.
            qDebug().noquote() << "Unable to Open File !!!" << path;
            stopped = true;
            break;
        }
        // Noted once the file is read, before its content is judged, so a file without a valid
        // line is removed too and not read again at the next start.
        done << path;
        QString value;
        const bool found = pendingValue(data, p.key, &value);
        const bool valid = p.model ? acceptedModelNumbers().contains(value) : serialNumberAccepted(value);
        if (!found || !valid) {
            qInfo().noquote() << path << "holds no valid" << p.key << "line; the stored number stays";
            continue;
        }
        (p.model ? model : serial) = value;
        applied = true;
    }
    // No pending file, or the first one present could not be read: nothing has changed and nothing
    // is to be removed.
    if (done.isEmpty())
        return;
    // Files were read but held no valid number. They go at once, as no identity save has to be
    // waited for.
    if (!applied) {
        removeFiles(this, done);
        return;
    }
    const QString creds = KrtPaths::path(QLatin1String(CredsFile));
    // Removed only along with an applied number, and only if no read failed. After a failed read
    // the file stays for now.
    if (!stopped && QFileInfo::exists(creds))
        done << creds;
    // A null text means that number was not pending. Accepted values are never empty, so the test
    // cannot skip a real one. Capturing nothing, this can be copied into the callback below.
    const auto apply = [](KrtVeskSource *src, const QString &model, const QString &serial) {
        if (!model.isNull())
            src->setModelNumber(model);
        if (!serial.isNull())
            src->setSerialNumber(serial);
    };
    apply(m_source, model, serial);
    // The pending files go only once the identity file holds their values;
    // a reload of the old file meanwhile (the set-up machine's) is undone.
    QPointer<KrtVesk> self(this);
    // The callback carries copies and a guarded pointer, as this object may be gone when the save
    // ends. In that case the files stay, and the same numbers are applied again later.
    m_source->saveCabinetIdentity([self, done, model, serial, apply](bool ok) {
        if (!ok) {
            qWarning() << "Identity file not saved; the pending numbers are applied again at the next start";
            return;
        }
        if (!self || !self->m_source)
            return;
        apply(self->m_source, model, serial);
        removeFiles(self, done);
    });
}
