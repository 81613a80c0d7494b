// The display's clock: the one-second tick and its hourly and ten-minute
// jobs, the time-server client (SNTP), the date-time message to the other
// display, and the periodic status records.
#include "cabinetmanager.h"
#include "krtsafefile.h"

#include "configurationmanager.h"
#include "krtboard.h"
#include "krtclock.h"
#include "krtnetwork.h"
#include "krtpaths.h"
#include "timezone.h"
#include "traybarsc.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <QtEndian>
#include <limits>

namespace {
constexpr int kNtpPacketSize = 48;
constexpr qint64 kNtpEpochOffset = 2208988800LL; // 1900-01-01 to 1970-01-01, s
constexpr qint64 kNtpEra = 1LL << 32;
constexpr int kMaxIntervalSecs = std::numeric_limits<int>::max() / 1000;

// Number of period boundaries passed from prev to now (seconds since the epoch).
qint64 crossed(qint64 prev, qint64 now, qint64 period)
{
    return now > prev ? now / period - prev / period : 0;
}
} // namespace

// --- Tick ---

void CabinetManager::sysTimeUpdate()
{
    KrtClock *clock = KrtClock::instance();
    const qint64 now = clock->wallSecs();
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(now, Qt::UTC);
    set_sysTime(utc.addSecs(localOffsetSecs()).time());

    // The jobs run on the boundaries passed since the last tick, not on an
    // exact second: a late or skipped tick still does them, a doubled one
    // not twice. The first tick counts as one second after the one before.
    if (m_lastTickSecs < 0) {
        m_lastTickSecs = now - 1;
        m_lastTickMonoMs = clock->monotonicMs() - 1000;
    }
    const qint64 prev = m_lastTickSecs;
    const qint64 monoElapsedS = (clock->monotonicMs() - m_lastTickMonoMs) / 1000;
    m_lastTickSecs = now;
    m_lastTickMonoMs = clock->monotonicMs();

    if (m_iAmMaster && m_configManager && m_configManager->get_ntpOn() && !m_ntpRequestDue
        && crossed(prev, now, 3600) > 0)
        startNtpCycle();
    // A cycle tries four times on the board's slots (:00 and :30, or every
    // 10 s from :00), then gives up.
    if (m_ntpRequestDue && crossed(prev, now, KrtBoard::NtpSlotSecs) > 0) {
        if (m_ntpRetries > 3) {
            m_ntpRequestDue = false;
            m_ntpTransmitStamp = 0; // a reply from now on is late
            if (KrtBoard::NtpGiveUpLogged)
                qDebug() << "NTP server read failed. Max tries reached";
        } else {
            ++m_ntpRetries;
            emit ntpServerTimeRead();
        }
    }
    // Powered minutes: a setting of the wall clock counts one period at most,
    // a stalled event loop the periods that really passed.
    const qint64 periods = qMin(crossed(prev, now, 600), monoElapsedS / 600 + 1);
    if (m_iAmMaster && periods > 0) {
        set_pluggedInMinutes(m_pluggedInMinutes + int(10 * periods));
        // Power-safe and off the main thread: a cut leaves the old count, never 0.
        if (!m_minutesSaver)
            m_minutesSaver = new KrtFileSaver(KrtFileSaver::InProcess, KrtSafeFile::DefaultMode, this);
        m_minutesSaver->save(KrtPaths::path(QStringLiteral("/root/pluggedInMinutes.txt")),
                             QByteArray::number(m_pluggedInMinutes), [](bool ok, const QString &error) {
                                 if (!ok)
                                     qDebug() << "Unable to open the file pluggedInMinutes.txt" << error;
                             });
    }
}

QDateTime CabinetManager::adjustToLocalDateTime(QDateTime &dt) const
{
    QDateTime copy = dt;
    if (m_configManager && m_configManager->get_dstEnabled())
        copy = copy.addSecs(3600);
    const int zone = m_configManager ? TimeZoneModel::offsetSeconds(m_configManager->get_timeZoneIndex()) : 0;
    return copy.toOffsetFromUtc(zone);
}

// --- Time server ---

void CabinetManager::set_ntpServerName(QString name)
{
    if (m_ntpServerName == name)
        return;
    m_ntpServerName = name;
    emit ntpServerNameChanged(name);
}

void CabinetManager::loadNtpServerInfo()
{
    const QString path = KrtPaths::path(QStringLiteral("/root/ntpServerInfo.txt"));
    QFile f(path);
    if (!f.exists()) {
        qDebug() << "NTP server info file not found!";
        return;
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Unable to Open File: " << path;
        return;
    }
    bool found = false;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() >= 2 && parts.at(0) == QLatin1String("ntpServerName")) {
            set_ntpServerName(parts.at(1));
            qDebug() << "NTP server name =" << m_ntpServerName;
            found = true;
        }
    }
    if (!found)
        qDebug() << "NTP server name not found";
}

void CabinetManager::startNtpCycle()
{
    m_ntpRequestDue = true;
    m_ntpRetries = 0;
}

void CabinetManager::requestSysTimeUpdate(bool on)
{
    if (on && m_iAmMaster)
        startNtpCycle();
}

void CabinetManager::ntpServerTimeRequest()
{
    if (!m_ntpSocket)
        return;
    QHostInfo::lookupHost(m_ntpServerName, this, &CabinetManager::lookedUpNtpHost);
}

void CabinetManager::lookedUpNtpHost(const QHostInfo &info)
{
    if (!m_ntpSocket || info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return; // the next try follows at the next :00 or :30
    if (!m_ntpSocketWired) {
        connect(m_ntpSocket, &QUdpSocket::readyRead, this, &CabinetManager::ntpReadReceivedDatagrams);
        connect(m_ntpSocket, &QUdpSocket::connected, this, &CabinetManager::ntpConnectSuccess);
        m_ntpSocketWired = true;
    }
    m_ntpSocket->abort();
    m_ntpTransmitStamp = 0;
    // The address looked up is the one asked, and the only one answers come from.
    m_ntpAskedAddress = info.addresses().constFirst();
    m_ntpSocket->connectToHost(m_ntpAskedAddress, m_ntpServerPort);
}

void CabinetManager::ntpConnectSuccess()
{
    // Client request; our transmit time lets the reply be matched (its
    // originate time must equal it).
    QByteArray req(kNtpPacketSize, '\0');
    req[0] = char(0x23);
    const qint64 ms = KrtClock::instance()->wallMs();
    const quint64 secs = quint64(ms / 1000 + kNtpEpochOffset) & 0xffffffffULL;
    // Random low bits make the stamp unique even for two requests in one ms.
    const quint32 frac = quint32((quint64(ms % 1000) << 32) / 1000) ^ (QRandomGenerator::global()->generate() & 0xfff);
    m_ntpTransmitStamp = (secs << 32) | frac;
    qToBigEndian<quint64>(m_ntpTransmitStamp, req.data() + 40);
    m_ntpSocket->flush();
    m_ntpSocket->write(req);
}

qint64 CabinetManager::ntpReplySeconds(const QByteArray &reply) const
{
    const auto *b = reinterpret_cast<const uchar *>(reply.constData());
    const int leap = b[0] >> 6;
    const int mode = b[0] & 0x7;
    const int stratum = b[1];
    const quint64 originate = qFromBigEndian<quint64>(b + 24);
    const quint32 txSecs = qFromBigEndian<quint32>(b + 40);
    if (mode != 4 || stratum < 1 || stratum > 15 || leap == 3 || originate != m_ntpTransmitStamp
        || m_ntpTransmitStamp == 0 || qFromBigEndian<quint64>(b + 40) == 0) {
        qDebug() << "NTP reply ignored: mode" << mode << "stratum" << stratum << "leap" << leap
                 << (originate == m_ntpTransmitStamp && m_ntpTransmitStamp ? "" : "not an answer to our request");
        return -1;
    }
    // Seconds with the top bit clear lie in the era from 2036 on.
    const qint64 ntp = (txSecs & 0x80000000U) ? qint64(txSecs) : qint64(txSecs) + kNtpEra;
    return ntp - kNtpEpochOffset;
}

void CabinetManager::ntpReadReceivedDatagrams()
{
    qint64 secs = -1;
    while (m_ntpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_ntpSocket->receiveDatagram();
        const QByteArray data = d.data();
        if (!d.isValid())
            continue;
        if (!d.senderAddress().isEqual(m_ntpAskedAddress, QHostAddress::TolerantConversion)
            || d.senderPort() != m_ntpServerPort) {
            qDebug() << "NTP reply ignored: from" << d.senderAddress() << d.senderPort();
            continue;
        }
        if (data.size() < kNtpPacketSize) {
            qDebug() << "NTP read data length is not complete. Length =" << data.size();
            continue;
        }
        if (secs < 0)
            secs = ntpReplySeconds(data.left(kNtpPacketSize));
    }
    if (secs < 0)
        return; // the cycle stays pending; a good reply may still come
    m_ntpSocket->disconnectFromHost();
    m_ntpTransmitStamp = 0; // a duplicate is no longer an answer
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
    if (!isPlausibleClock(utc)) {
        qWarning().noquote() << "NTP reply refused: not a plausible date" << utc.toString(Qt::ISODate);
        return; // the cycle's next try may fare better
    }
    m_ntpRequestDue = false;
    setClock(utc, [this, secs](bool ok) {
        if (!ok)
            return; // the other display keeps its clock as this one does
        if (m_iAmMaster && (m_hasMirrorDisplay || m_hasSecondaryDisplay)) {
            // UTC fields: the other display applies its zone and daylight saving itself.
            const QDateTime sent = QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
            sendCurrentDateTimeDataChangeRequest(quint16(sent.date().year()), quint8(sent.date().month()),
                                                 quint8(sent.date().day()), quint8(sent.time().hour()),
                                                 quint8(sent.time().minute()), quint8(sent.time().second()));
        }
        emit dateTimeUpdated();
    });
}

// --- Status records ---

void CabinetManager::performanceData()
{
    for (TrayBarSc *t : qAsConst(m_trayList)) {
        if (!t)
            continue;
        emit performanceDataSignal(QString::number(KrtClock::instance()->wallSecs()), t->get_binNumber(),
                                   t->get_holdTemperature(), t->get_actualTemperature(), QString());
    }
}

void CabinetManager::setPerformanceDataInterval(int seconds)
{
    if (!m_iAmMaster || !m_performanceDataTimer)
        return;
    if (seconds > kMaxIntervalSecs) {
        qInfo() << "Performance data interval refused:" << seconds;
        return;
    }
    m_performanceDataTimer->stop();
    if (seconds > 0) {
        m_performanceDataTimer->setInterval(seconds * 1000);
        m_performanceDataTimer->start();
    }
}

void CabinetManager::processWifiState(int link, int level)
{
    const QString cabinets = m_krtNetwork ? QString::number(m_krtNetwork->getNumCabsConnected()) : QString();
    emit wifiPerformanceData(QString::number(KrtClock::instance()->wallSecs()), 100, link, level, cabinets);
}
