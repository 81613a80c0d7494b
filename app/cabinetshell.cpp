// What the touch screens ask of the application object: the clock they show
// and set, cleaning mode, the screen-clean suggestion and the settings
// messages to the other display.
#include "cabinetmanager.h"

#include "canbusmanager.h"
#include "configurationmanager.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "timezone.h"
#include "translator.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <utility>

namespace {
// These ids travel as the first byte of a message. The send methods below write them and
// processShellSingle switches on them, so both displays must agree on the numbers.
constexpr int kMsgConfigSettingsRequest = 13;
constexpr int kMsgConfigSettings = 14;
constexpr int kMsgDateTime = 15;
constexpr int kMsgTimeZone = 16;
constexpr int kMsgFwInfoRequest = 17;
constexpr int kMsgDayPartRequest = 3;
constexpr int kMsgObjectAction = 31;
constexpr int kActionClearAmbientAlarm = 8;
constexpr int kMsgDisplayTestStart = 45;
constexpr int kMsgDisplayTestStop = 46;
constexpr int kMsgNfcTestStart = 47;
constexpr int kMsgCleaningMode = 52;
constexpr int kMsgEcoModeConfig = 60;
constexpr int kMsgRestateTraysHoldTemp = 36;

constexpr int kCleaningHoldOffTemp = 120;
// Six above the cleaning hold-off temperature, so trays held at 120 can count as cooled down
// without reaching that value exactly.
constexpr int kCoolingDoneBelow = 126;
constexpr int kScreenCleanMinMinutes = 5;
constexpr int kScreenCleanMaxMinutes = 1439;

// Message bytes in the stream form of the link (big-endian fields).
using CanLinkRules::fullFrame;
using CanLinkRules::streamed;
} // namespace

// --- Clock ---

void CabinetManager::set_sysTime(QTime t)
{
    // An unchanged time returns before the signal, so repeated calls with the same value do not
    // wake the listeners.
    if (m_sysTime == t)
        return;
    m_sysTime = t;
    emit sysTimeChanged(t);
}

// Zone offset plus one hour for daylight saving, in seconds to be added to UTC. Without a
// configuration manager the local time is taken as UTC.
int CabinetManager::localOffsetSecs() const
{
    if (!m_configManager)
        return 0;
    return TimeZoneModel::offsetSeconds(m_configManager->get_timeZoneIndex())
           + (m_configManager->get_dstEnabled() ? 3600 : 0);
}

QString CabinetManager::getSystemDateString() const
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(KrtClock::instance()->wallSecs(), Qt::UTC);
    // The offset is added before the date is taken, as the local day can differ: 23:30 UTC with an
    // offset of 3600 is already the next day. The shifted value is still labelled UTC, which does
    // no harm because only its date is read.
    return utc.addSecs(localOffsetSecs()).date().toString(QStringLiteral("yyyy-MM-dd"));
}

void CabinetManager::setSysTimeFromString(QString time, QString tformat, QString date, QString dformat)
{
    // The 12-hour form comes as "AM hh:mm:ss"; Qt reads "AP" with an "hh" of 1 to 12.
    const QTime t = QTime::fromString(time, tformat);
    const QDate d = QDate::fromString(date, dformat);
    // Both parts must parse; a good time with a bad date changes nothing and emits no signal.
    if (!t.isValid() || !d.isValid()) {
        qDebug() << "Date/time entry not understood:" << time << tformat << date << dformat;
        return;
    }
    // Built with the configured offset rather than the operating system's zone: with an offset of
    // -18000, an entry of 10:00 becomes 15:00 UTC.
    const QDateTime local(d, t, Qt::OffsetFromUTC, localOffsetSecs());
    const QDateTime utc = local.toUTC();
    qDebug() << "New time = " << utc;
    setSystemDateTime(utc);
    // The clock format is taken from the entry's own format string and is announced without
    // waiting for the clock to be set.
    emit timeFormatAMPM(tformat.startsWith(QLatin1String("AP")));
}

bool CabinetManager::isPlausibleClock(const QDateTime &utc)
{
    // What a cabinet's clock can read; anything else is a fault of the sender.
    return utc.isValid() && utc.date().year() >= 2020 && utc.date().year() <= 2099;
}

void CabinetManager::setSystemDateTime(QDateTime utc)
{
    setClock(utc, nullptr);
}

// Starts date and returns at once; the rest happens in the callback. done, if given, gets false
// right away for an implausible date, otherwise the outcome of date. A failing hwclock is only
// logged and does not change that outcome.
void CabinetManager::setClock(QDateTime utc, const std::function<void(bool)> &done)
{
    utc = utc.toUTC();
    if (!isPlausibleClock(utc)) {
        qWarning().noquote() << "Clock not set: not a plausible date" << utc.toString(Qt::ISODate);
        emit dateTimeSetFailed();
        if (done)
            done(false);
        return;
    }
    KrtClock *clock = KrtClock::instance();
    // Measured before date runs, because afterwards the wall clock already shows the new time and
    // the difference would be close to 0. Moving from 10:00:00 to 10:05:00 gives 300000.
    const qint64 offsetMs = utc.toMSecsSinceEpoch() - clock->wallMs();
    // The wall clock is about to jump, so the time spent waiting for date is measured on the
    // monotonic clock.
    const qint64 requestedMono = clock->monotonicMs();
    // A count rather than a flag, because a second set can start before the first has answered.
    ++m_clockSetsRunning;
    // Month, day, hour, minute, year and seconds in the order date expects: 14:07:09 on 5 March
    // 2024 becomes 030514072024.09.
    const QString stamp = utc.toString(QStringLiteral("MMddHHmmyyyy.ss"));
    KrtProcess::run(QStringLiteral("/bin/date"), {stamp}, this,
                    [this, offsetMs, requestedMono, utc, done](const KrtProcessResult &r) {
        // Lowered before the check for a waiting message, so that the last set to answer sees 0
        // and sends it.
        --m_clockSetsRunning;
        const bool ok = r.ok();
        if (ok) {
            // Only a clock that really moved moves the hold ends and tag expiries.
            emit userChangedDateTime(offsetMs);
            // hwclock copies the system time, so it runs once date has set it.
            KrtProcess::run(QStringLiteral("/sbin/hwclock"), {QStringLiteral("--utc"), QStringLiteral("--systohc")},
                            this, [](const KrtProcessResult &h) {
                                if (!h.ok())
                                    qDebug() << "hwclock:" << h.describe();
                            });
        } else {
            qWarning().noquote() << "date:" << r.describe() << "- the clock stays as it was";
            emit dateTimeSetFailed();
        }
        if (m_dateTimeMessageDue && m_clockSetsRunning == 0) {
            // The date page's message: the clock as it now reads.
            m_dateTimeMessageDue = false;
            // After a successful set, this is the requested time plus what has passed since the
            // request: 12:00:00.000 answered 40 ms later is sent as 12:00:00.040. After a failure
            // the unchanged wall clock is sent instead.
            const qint64 nowMs = ok ? utc.toMSecsSinceEpoch() + KrtClock::instance()->monotonicMs() - requestedMono
                                    : KrtClock::instance()->wallMs();
            queueDateTimeMessage(nowMs, m_dateTimeMessageAmPm, m_dateTimeMessageDst);
        }
        if (done)
            done(ok);
    });
}

// Message 15: UTC fields; the other display applies its zone itself. The
// hour byte carries the 12-hour (bit 7) and daylight-saving (bit 6) flags.
void CabinetManager::queueDateTimeMessage(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute,
                                          quint8 second, bool ampm, bool dst)
{
    // An hour up to 23 fits in the low six bits, which leaves the top two for the flags: 14 with
    // both flags set becomes 0xce. applyDateTime takes them apart with the same masks.
    quint8 h = hour & 0x3f;
    if (ampm)
        h |= 0x80;
    if (dst)
        h |= 0x40;
    queueCan(streamed(kMsgDateTime, year, month, day, h, minute, second));
}

// Splits a UTC instant into the message fields; the milliseconds are dropped.
void CabinetManager::queueDateTimeMessage(qint64 utcMs, bool ampm, bool dst)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC);
    queueDateTimeMessage(quint16(utc.date().year()), quint8(utc.date().month()), quint8(utc.date().day()),
                         quint8(utc.time().hour()), quint8(utc.time().minute()), quint8(utc.time().second()), ampm,
                         dst);
}

void CabinetManager::sendCurrentDateTimeData(bool ampm, bool dst, bool ntpOn, int zoneIndex)
{
    // The zone first: when the date and time arrive, the other display holds
    // every setting of the page and saves them together.
    sendTimeZoneChangeRequest(ntpOn, zoneIndex);
    if (m_clockSetsRunning > 0) {
        // The clock is being set: the message goes once date has answered.
        m_dateTimeMessageDue = true;
        // A further call before date has answered overwrites these, so one message goes out, with
        // the latest choices.
        m_dateTimeMessageAmPm = ampm;
        m_dateTimeMessageDst = dst;
        return;
    }
    queueDateTimeMessage(KrtClock::instance()->wallMs(), ampm, dst);
}

void CabinetManager::sendTimeZoneChangeRequest(bool ntpOn, int zoneIndex)
{
    // The zone index takes the low seven bits and NTP bit 7, so zone 12 with NTP on is sent as
    // 0x8c.
    queueCan(fullFrame(streamed(kMsgTimeZone, quint8((zoneIndex & 0x7f) | (ntpOn ? 0x80 : 0)))));
    if (m_iAmMaster && ntpOn)
        requestSysTimeUpdate(true);
}

// --- Cleaning mode ---

void CabinetManager::startCleaningMode()
{
    // Only the primary acts on the trays, but the signal at the end is emitted on either kind of
    // display.
    if (m_iAmMaster) {
        for (TrayBarSc *t : std::as_const(m_trayList)) {
            if (!t)
                continue;
            // The temperature is set before the signal, so that whatever reacts to goToHeatOff
            // finds the cleaning value in place.
            t->set_holdOffTemperature(kCleaningHoldOffTemp);
            emit t->goToHeatOff();
        }
    }
    emit cleaningStarted();
}

void CabinetManager::exitCleaningMode()
{
    if (m_iAmMaster) {
        // Goes by zone rather than through m_trayList, because the state a tray returns to depends
        // on its zone.
        for (ZoneManager *z : std::as_const(m_zoneList)) {
            if (!z)
                continue;
            for (TrayBarSc *t : z->get_traysList()) {
                if (!t)
                    continue;
                // Eco mode is tested first and wins when heat-off is enabled too; a zone with
                // neither leaves heat-off.
                if (z->get_ecoModeEnabled()) {
                    t->set_holdOffTemperature(ZONE_ECO_MODE_TEMP);
                    emit t->goToHeatOff();
                } else if (z->get_heatOffEnabled()) {
                    t->set_holdOffTemperature(ZONE_OFF_MODE_TEMP);
                    emit t->goToHeatOff();
                } else {
                    emit t->exitHeatOff();
                }
            }
        }
    }
    emit cleaningStopped();
}

int CabinetManager::getCoolingDownTemp() const
{
    // Starting from 0 means that no zones, or no readings, give 0, which isCoolingDownDone counts
    // as done.
    int highest = 0;
    for (ZoneManager *z : m_zoneList) {
        if (!z)
            continue;
        for (int v : z->get_actualTempsList())
            highest = qMax(highest, v);
    }
    return highest;
}

// The limit itself is still too hot: 125 counts as done, 126 does not.
bool CabinetManager::isCoolingDownDone() const { return getCoolingDownTemp() < kCoolingDoneBelow; }

// --- Screen-clean suggestion ---

void CabinetManager::autoScreenCleanScan()
{
    const int minutes = m_configManager ? m_configManager->get_screenCleanTimeout() : 0;
    const int mode = m_configManager ? m_configManager->get_screenCleanActive() : CLEAN_ENABLE_MODE_OFF;
    // While the mode is off the countdown is reloaded on each call, so switching it on starts from
    // the full time: 10 minutes gives 600. A negative count restarts it in the same way.
    if (m_screenCleanCountdown < 0 || mode == CLEAN_ENABLE_MODE_OFF) {
        m_screenCleanCountdown = 60 * minutes;
    } else if (mode == CLEAN_ENABLE_MODE_AUTO) {
        // Left at 0, the question comes again every second until answered.
        if (m_screenCleanCountdown == 0 && minutes >= kScreenCleanMinMinutes && minutes <= kScreenCleanMaxMinutes)
            emit screenCleaningTimeOutChanged();
        else
            --m_screenCleanCountdown;
    }
}

// Restarts the full countdown, which also ends the repeated question of autoScreenCleanScan when
// the count stood at 0.
void CabinetManager::cancelSuggetCleanMode()
{
    m_screenCleanCountdown = 60 * (m_configManager ? m_configManager->get_screenCleanTimeout() : 0);
}

// --- Messages to the other display ---

void CabinetManager::sendCleaningModeToRemoteDisplay(bool on)
{
    queueCan(fullFrame(streamed(kMsgCleaningMode, quint8(on))));
}

void CabinetManager::sendDayPartRequest(int dayPart)
{
    // A day part outside 0 to 9 is sent as 0; the receiving side makes the same check.
    queueCan(fullFrame(streamed(kMsgDayPartRequest, quint8(dayPart >= 0 && dayPart <= 9 ? dayPart : 0))));
}

void CabinetManager::sendClearAmbientTempAlarm()
{
    queueCan(fullFrame(streamed(kMsgObjectAction, quint8(kActionClearAmbientAlarm))));
}

// Sends the settings this display holds, eight bytes in the layout that applyConfigSettings reads.
// Without a configuration manager nothing is sent.
void CabinetManager::sendConfigSettingsData()
{
    ConfigurationManager *c = m_configManager;
    if (!c)
        return;
    quint8 flags = 0;
    // The position in this array is the bit number, so useFirst and demo mode alone give 0x11. The
    // order must match both sendConfigSettingsChangeRequest and the masks in applyConfigSettings.
    const bool bits[8] = {c->get_useFirstEnabled(),     c->get_advancedZoneOptionsEnable(),
                          c->get_groupDotsEnabled(),    c->get_individualDPEnabled(),
                          c->get_demoModeFlag(),        c->get_productDiscardFlash(),
                          c->get_screenCleanActive() != 0, c->get_timerColorStatus()};
    for (int i = 0; i < 8; ++i)
        if (bits[i])
            flags |= quint8(1u << i);
    const int language = m_translator ? m_translator->getLanguageId(c->get_languageId()) : 0;
    queueCan(streamed(kMsgConfigSettings, flags, qint8(c->get_labelFontSize()), quint8(language),
                      quint8(qBound(0, c->get_soundLevel(), 100)), quint8(c->get_tempUnit()),
                      quint16(c->get_screenCleanTimeout())));
}

// Same layout as sendConfigSettingsData, but filled from the values passed in and sent under the
// request id; the stored settings are not changed here. It also works without a configuration
// manager, then sending language 0 and no discard flash.
void CabinetManager::sendConfigSettingsChangeRequest(bool useFirst, bool advancedZoneOptions, bool groupDots,
                                                     bool individualDp, int fontSize, bool demoMode, int soundLevel,
                                                     int tempUnit, int cleanActiveMode, int cleanActiveTimout,
                                                     bool timerColorStatus)
{
    ConfigurationManager *c = m_configManager;
    // The discard flash is not the screen's to change: the current one goes.
    const bool bits[8] = {useFirst, advancedZoneOptions, groupDots, individualDp, demoMode,
                          c && c->get_productDiscardFlash(), cleanActiveMode != 0, timerColorStatus};
    quint8 flags = 0;
    for (int i = 0; i < 8; ++i)
        if (bits[i])
            flags |= quint8(1u << i);
    const int language = c && m_translator ? m_translator->getLanguageId(c->get_languageId()) : 0;
    // An out-of-range size falls back to 16 instead of the nearest limit, so 50 becomes 16, not
    // 48.
    const int font = fontSize < 16 || fontSize > 48 ? 16 : fontSize;
    queueCan(streamed(kMsgConfigSettingsRequest, flags, qint8(font), quint8(language),
                      quint8(qBound(0, soundLevel, 100)), quint8(tempUnit), quint16(cleanActiveTimout)));
}

void CabinetManager::sendEcoModeConfigToRemoteDisplay()
{
    ConfigurationManager *c = m_configManager;
    if (!c)
        return;
    // Seven bytes with the id, so it goes through fullFrame like the other messages here that are
    // shorter than eight bytes.
    queueCan(fullFrame(streamed(kMsgEcoModeConfig, quint8(c->get_ecoActivateMode()),
                                quint16(c->get_ecoActivateTimeout()), quint8(c->get_ecoShelfHeatMode()),
                                quint16(c->get_ecoShelfHeatTemp()))));
}

void CabinetManager::sendFwInfoRequest() { queueCan(fullFrame(QByteArray(1, char(kMsgFwInfoRequest)))); }

// Returns true when the id belongs here, even if the message is then dropped as too short or
// refused, and false when it is empty or not handled by this method.
bool CabinetManager::processShellSingle(const QByteArray &msg)
{
    if (msg.isEmpty())
        return false;
    switch (quint8(msg.at(0))) {
    case kMsgRestateTraysHoldTemp:
        reStateTraysHoldTemps();
        return true;
    case kMsgDisplayTestStart:
        emit displayTestStart();
        return true;
    case kMsgDisplayTestStop:
        emit displayTestStop();
        return true;
    case kMsgNfcTestStart:
        emit nfcTestStart();
        return true;
    case kMsgCleaningMode:
        if (msg.size() < 2) {
            qDebug() << "Cleaning-mode message too short:" << msg.toHex();
            return true;
        }
        if (msg.at(1))
            startCleaningMode();
        else
            exitCleaningMode();
        return true;
    case kMsgDayPartRequest: {
        // A message without a day part byte counts as day part 0.
        const int dayPart = msg.size() > 1 ? quint8(msg.at(1)) : 0;
        emit slaveUIRequestsDayPart(dayPart <= 9 ? dayPart : 0);
        return true;
    }
    case kMsgConfigSettingsRequest:
    case kMsgConfigSettings:
        applyConfigSettings(msg);
        return true;
    case kMsgDateTime:
        applyDateTime(msg);
        return true;
    case kMsgTimeZone: {
        if (msg.size() < 2)
            return true;
        const quint8 b = quint8(msg.at(1));
        const bool ntp = b & 0x80;
        // The setters run later (queued): the zone is checked here, by the settings' own check.
        if (m_configManager && !m_configManager->admitSetting("timeZoneIndex", int(b & 0x7f)))
            return true;
        // Reached only when the zone was admitted, so a refused zone also discards the NTP flag
        // that came with it.
        emit ntpOnChanged(ntp);
        emit timeZoneIndexChanged(b & 0x7f);
        if (m_iAmMaster && ntp)
            requestSysTimeUpdate(true);
        return true;
    }
    case kMsgObjectAction:
        if (msg.size() > 1 && quint8(msg.at(1)) == kActionClearAmbientAlarm) {
            emit stopAmbientTempAlarm();
            return true;
        }
        // An action other than clearing the ambient alarm is reported as not handled, just like an
        // unknown id.
        return false;
    default:
        return false;
    }
}

// Serves both the request and the settings message, which share one layout. A message under eight
// bytes is dropped whole, so no setting is changed from a partial one.
void CabinetManager::applyConfigSettings(const QByteArray &msg)
{
    ConfigurationManager *c = m_configManager;
    if (!c || msg.size() < 8) {
        qDebug() << "Settings message not applied:" << msg.toHex();
        return;
    }
    // High byte first: 0x01 and 0x2c give 300 minutes.
    const int timeout = (quint8(msg.at(6)) << 8) | quint8(msg.at(7));
    const quint8 flags = quint8(msg.at(1));
    c->set_useFirstEnabled(flags & 1);
    c->set_advancedZoneOptionsEnable(flags & 2);
    c->set_groupDotsEnabled(flags & 4);
    c->set_individualDPEnabled(flags & 8);
    c->set_demoModeFlag(flags & 16);
    c->set_productDiscardFlash(flags & 32);
    // The mode travels as a single bit, so any mode other than off arrives as automatic.
    c->set_screenCleanActive(flags & 64 ? CLEAN_ENABLE_MODE_AUTO : CLEAN_ENABLE_MODE_OFF);
    c->set_timerColorStatus(flags & 128);
    // Read as a signed byte, as it was sent; a byte of 200 becomes -56 and so falls back to 16.
    const int font = qint8(msg.at(2));
    c->set_labelFontSize(font < 16 || font > 48 ? 16 : font);
    if (m_translator) {
        // The id is read back from the translator after the change, so the configuration stores
        // the language that the translator reports.
        m_translator->setLanguage(quint8(msg.at(3)));
        c->set_languageId(m_translator->get_languageIdString());
    }
    // A level below the quietest one plays at the quietest, not at the loudest.
    c->set_soundLevel(qBound(10, int(quint8(msg.at(4))), 100));
    // A unit other than 0 or 1 leaves the current one in place.
    if (quint8(msg.at(5)) <= 1)
        c->set_tempUnit(quint8(msg.at(5)));
    c->set_screenCleanTimeout(timeout);
    // Saved once, after the last setter, and before the signal tells listeners that the settings
    // are complete.
    c->saveConfigFile();
    emit configSettingsUpdated();
    // The primary confirms what it now holds; the others send nothing back.
    if (m_iAmMaster)
        sendConfigSettingsData();
}

void CabinetManager::applyDateTime(const QByteArray &msg)
{
    // The clock's values are not logged.
    if (msg.size() < 8) {
        qDebug() << "Date-time message too short";
        return;
    }
    // High byte first: 0x07 and 0xe8 give 2024.
    const int year = (quint8(msg.at(1)) << 8) | quint8(msg.at(2));
    const quint8 hourByte = quint8(msg.at(5));
    const QDate d(year, quint8(msg.at(3)), quint8(msg.at(4)));
    const QTime t(hourByte & 0x3f, quint8(msg.at(6)), quint8(msg.at(7)));
    const QDateTime utc(d, t, Qt::UTC);
    // Impossible dates such as 30 February fail here, as do years outside 2020 to 2099, before
    // either format flag is passed on.
    if (!d.isValid() || !t.isValid() || !isPlausibleClock(utc)) {
        qWarning() << "Date-time message refused: not a plausible date";
        return;
    }
    // The fields are UTC; the zone and daylight saving come with their own
    // messages, so this display's older setting never enters the clock.
    setSystemDateTime(utc);
    // Nonzero masks become true. Both flags go out before dateTimeUpdated, so its listeners can
    // rely on them, but date may still be running at that point.
    emit timeFormatAMPM(hourByte & 0x80);
    emit dstEnabled(hourByte & 0x40);
    emit dateTimeUpdated();
}
