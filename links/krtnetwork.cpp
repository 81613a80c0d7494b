/*
 * Tracks the cabinets heard on the local network and publishes the Wi-Fi figures of wlan0. On the
 * primary display a timer drives broadcastName, which hands out this cabinet's datagram as a
 * signal and then warns about or drops peers gone quiet. Incoming datagrams pass
 * processUDPdatagram, which checks size and marker, then processNameMessages, which lets a
 * newcomer wait in m_candidates before it enters m_peers, keyed by MAC text. When an entry or its
 * warning changes, updateNameModel rebuilds the displayed list from m_peers.
 */
#include "krtnetwork.h"

#include "configurationmanager.h"
#include "krtaddress.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtrefusallog.h"
#include "networkinterfaces.h"
#include "roleitemmodel.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <cstring>

namespace {
// The values start at 257, one above Qt::UserRole (256), so they stay clear of Qt's own item
// roles. The constructor gives each its role name, and updateNameModel fills them.
enum NameRoles { NameRole = 257, McaddrRole = 258, AgemsRole = 259, WarnRole = 260 };

// Text of a zero-padded field, at most 31 bytes; control characters from
// the network are dropped so a name can only ever be shown as plain text.
QString fieldText(const char *field)
{
    const QString raw = QString::fromUtf8(field, int(strnlen(field, 31)));
    QString out;
    out.reserve(raw.size());
    for (const QChar c : raw)
        if (c.isPrint())
            out.append(c);
    return out;
}

// UTF-8 cut to 31 bytes (possibly inside a character), zero-padded.
void fillField(char *field, const QByteArray &bytes)
{
    // Clearing all 32 bytes first leaves byte 31 at zero after even the longest copy. It also
    // makes equal texts equal over the whole field, which the memcmp checks against m_macAddress
    // rely on.
    std::memset(field, 0, 32);
    std::memcpy(field, bytes.constData(), size_t(qMin(bytes.size(), 31)));
}
} // namespace

KRTnetwork::KRTnetwork(ConfigurationManager *configManager, QObject *parent)
    : QObject(parent), m_configManager(configManager)
{
    // Presence and peer names exist only where the cabinet link runs: the primary display.
    if (parent && parent->property("iAmMaster").toBool()) {
        // The parent's property is read once, here, so it must be set before this object is
        // created. Without it there is no timer and no model, and processUDPdatagram drops what it
        // is given.
        m_presenceTimer = new KrtTimer(this);
        m_presenceTimer->setSingleShot(false);
        // Qt moves a coarse tick up to 25 ms at a time onto the half-second
        // boundaries, where every other one shares the seconds counts' wake-up.
        m_presenceTimer->setTimerType(Qt::CoarseTimer);
        connect(m_presenceTimer, &KrtTimer::timeout, this, &KRTnetwork::broadcastName);
        m_presenceTimer->start(PresenceMs);
        QHash<int, QByteArray> roles;
        roles.insert(NameRole, "name");
        roles.insert(McaddrRole, "mcaddr");
        roles.insert(AgemsRole, "agems");
        roles.insert(WarnRole, "warn");
        m_namesModel = new RoleItemModel(roles);
        m_namesModel->setParent(this);
        getMacAddress();
        m_isConnected = false;
    }
}

KRTnetwork::~KRTnetwork()
{
    qDeleteAll(m_peers);
}

QString KRTnetwork::interfaceWithPresence() const
{
    if (KrtNetInterfaces::exists(QStringLiteral("wlan0")))
        return QStringLiteral("wlan0");
    // A cabinet on Ethernet only: the interface that reaches the broadcast address.
    if (m_broadcastAddr.isEmpty() || m_broadcastAddr == QLatin1String("255.255.255.255"))
        return QString();
    // Only a subnet's own broadcast address can single out an interface, which is why an unset or
    // all-ones address has already given up above.
    for (const KrtNetInterface &i : KrtNetInterfaces::list())
        for (const KrtNetAddress &a : i.addresses)
            if (a.ipv4 && a.broadcast == m_broadcastAddr)
                return i.name;
    return QString();
}

bool KRTnetwork::getMacAddress()
{
    if (m_macAddressValid)
        return true;
    const QString name = interfaceWithPresence();
    if (name.isEmpty())
        return false;
    const QByteArray mac = KrtNetInterfaces::hardwareAddress(name).toLatin1();
    if (mac.isEmpty())
        return false;
    fillField(m_macAddress, mac);
    m_macAddressValid = true;
    return true;
}

QByteArray KRTnetwork::presenceDatagram(const QByteArray &name, const QByteArray &mac)
{
    CabinetInfo info;
    std::memset(&info, 0, sizeof info);
    info.marker[0] = 0xBE;
    info.marker[1] = 0xAD;
    fillField(info.name, name);
    fillField(info.mac, mac);
    return QByteArray(reinterpret_cast<const char *>(&info), int(sizeof info));
}

void KRTnetwork::broadcastName()
{
    const qint64 now = KrtClock::instance()->wallMs();
    // With no usable interface nothing is sent, yet the ageing below still runs, so peers that can
    // no longer be heard leave the list.
    if (!interfaceWithPresence().isEmpty())
        emit broadcastMessage(presenceDatagram(m_configManager ? m_configManager->getCabinetName().toUtf8() : QByteArray(),
                                               getMacAddress() ? QByteArray(m_macAddress) : QByteArray()));
    bool changed = false;
    for (auto it = m_peers.begin(); it != m_peers.end();) {
        CabinetTracker *t = it.value();
        // Example with a peer last seen at 10000: at 13000 the age is 3000 and nothing happens, at
        // 13500 the warning is set, at 16000 the peer is still listed, and at 16500 the age of
        // 6500 passes DropAfterMs and it goes.
        t->ageMs = qint32(now - t->lastSeenMs);
        if (t->ageMs <= WarnAfterMs) {
            ++it;
        } else if (t->ageMs <= DropAfterMs) {
            if (!t->warn) {
                t->warn = true;
                changed = true;
            }
            ++it;
        } else {
            // Losing the own entry means this cabinet no longer hears its own broadcasts, which is
            // what m_isConnected reports.
            if (std::memcmp(t->info.mac, m_macAddress, sizeof m_macAddress) == 0) {
                m_isConnected = false;
                emit networkConnectionChanged(false);
            }
            // erase() hands back the next iterator, since the old one is no longer valid. The
            // tracker itself lives on until the delete, because the log line still reads its
            // texts.
            it = m_peers.erase(it);
            logCabinetAddRemove(false, fieldText(t->info.mac), fieldText(t->info.name));
            delete t;
            emit numCabinetsOnNetworkChanged(uchar(m_peers.size()));
            changed = true;
        }
    }
    if (changed)
        updateNameModel();
}

void KRTnetwork::processUDPdatagram(const QByteArray &datagram, const QHostAddress &sender)
{
    // The length test stands before the marker bytes are read, so at(0) and at(1) are in range
    // even for an empty datagram.
    if (!m_namesModel || datagram.size() != int(sizeof(CabinetInfo)) || uchar(datagram.at(0)) != 0xBE
        || uchar(datagram.at(1)) != 0xAD)
        return;
    CabinetInfo info;
    std::memcpy(&info, datagram.constData(), sizeof info);
    processNameMessages(&info, sender);
}

bool KRTnetwork::secondFromSameAddress(const QString &mac, const QHostAddress &from, qint64 nowMs)
{
    auto it = m_candidates.find(mac);
    // With the first datagram at 1000, one from the same address at 1500 confirms the cabinet. One
    // at 4500 comes 3500 ms later, so it replaces the entry and counts as a new first one, as does
    // one from another address.
    if (it != m_candidates.end() && it->address == from && nowMs - it->firstMs <= HeardWindowMs && nowMs >= it->firstMs) {
        m_candidates.erase(it);
        return true;
    }
    if (it == m_candidates.end() && m_candidates.size() >= MaxCandidates) {
        // The oldest newcomer makes room: a flood cannot keep a real one out for long.
        auto oldest = m_candidates.begin();
        for (auto c = m_candidates.begin(); c != m_candidates.end(); ++c)
            if (c->firstMs < oldest->firstMs)
                oldest = c;
        m_candidates.erase(oldest);
    }
    m_candidates.insert(mac, Candidate{from, nowMs});
    return false;
}

void KRTnetwork::processNameMessages(const CabinetInfo *info, const QHostAddress &sender)
{
    // The fields are used as zero-terminated texts: the last byte is always 0.
    CabinetInfo in = *info;
    in.name[31] = 0;
    in.mac[31] = 0;
    const bool own = std::memcmp(in.mac, m_macAddress, sizeof m_macAddress) == 0;
    if (!m_isConnected && own) {
        m_isConnected = true;
        emit networkConnectionChanged(true);
    }
    const QString key = QString::fromLatin1(in.mac, int(strnlen(in.mac, 31)));
    const QHostAddress from = plainIPv4(sender);
    // Candidate windows are measured on the monotonic clock, so setting the system time cannot
    // stretch or cut them.
    const qint64 mono = KrtClock::instance()->monotonicMs();
    bool changed = false;
    CabinetTracker *t = m_peers.value(key, nullptr);
    if (t) {
        // A cabinet heard at one address moves only by its own presence
        // from the new one, heard the same way; until then the datagrams
        // from elsewhere do not keep it alive.
        if (!own && t->address != from) {
            if (!secondFromSameAddress(key, from, mono))
                return;
            qInfo().noquote() << "cabinet" << key << "now heard from" << from.toString() << "(was"
                              << t->address.toString() + ")";
            t->address = from;
        }
        if (std::memcmp(t->info.name, in.name, sizeof in.name) != 0) {
            std::memcpy(t->info.name, in.name, sizeof in.name);
            changed = true;
        }
    } else {
        // The own entry is listed at once: it only tells whether the link works.
        if (!own && !secondFromSameAddress(key, from, mono))
            return;
        // Cabinets already heard keep their places over newcomers.
        if (m_peers.size() >= MaxCabinets && !own) {
            // The last two values go into one arg() call, which fills %2 and %3 in a single pass,
            // so a percent sign in the key is not mistaken for a placeholder.
            KrtRefusalLog::warn("presence-full", QStringLiteral("cabinet list full: %1 cabinets; presence of %2 from %3 ignored")
                                                     .arg(MaxCabinets).arg(key.left(31), from.toString()));
            return;
        }
        t = new CabinetTracker;
        // CabinetInfo has no initialisers, so new leaves its bytes undefined. The marker is not
        // copied and stays zero.
        std::memset(&t->info, 0, sizeof t->info);
        std::memcpy(t->info.name, in.name, sizeof in.name);
        std::memcpy(t->info.mac, in.mac, sizeof in.mac);
        t->address = from;
        m_peers.insert(key, t);
        emit numCabinetsOnNetworkChanged(uchar(m_peers.size()));
        changed = true;
    }
    // Wall time, because broadcastName and updateNameModel subtract it from wallMs(); the
    // monotonic value above must not be stored here.
    t->lastSeenMs = KrtClock::instance()->wallMs();
    t->ageMs = 0;
    if (t->warn) {
        t->warn = false;
        changed = true;
    }
    // True for a newcomer, a new name or a return from the warning. A routine datagram leaves log
    // and model alone.
    if (changed) {
        logCabinetAddRemove(true, fieldText(t->info.mac), fieldText(t->info.name));
        updateNameModel();
    }
}

void KRTnetwork::updateNameModel()
{
    if (!m_namesModel)
        return;
    const qint64 now = KrtClock::instance()->wallMs();
    // The rows are rebuilt from scratch in the arbitrary order of the hash, so a row number does
    // not identify a cabinet from one call to the next.
    m_namesModel->clear();
    for (CabinetTracker *t : qAsConst(m_peers)) {
        const qint64 age = now - t->lastSeenMs;
        if (age > WarnAfterMs)
            t->warn = true;
        auto *item = new QStandardItem;
        item->setData(fieldText(t->info.name), NameRole);
        item->setData(fieldText(t->info.mac), McaddrRole);
        item->setData(age, AgemsRole);
        item->setData(t->warn, WarnRole);
        m_namesModel->appendRow(item);
    }
}

void KRTnetwork::logCabinetAddRemove(bool add, const QString &macAddr, const QString &cabName)
{
    qInfo().noquote() << (add ? "cabinet on the network:" : "cabinet gone from the network:") << macAddr
                      << QStringLiteral("\"%1\"").arg(cabName) << "cabinets:" << m_peers.size();
}

#define KRT_NET_INT_SETTER(name)                                                                   \
    void KRTnetwork::set_##name(int value)                                                         \
    {                                                                                              \
        if (value == m_##name)                                                                     \
            return;                                                                                \
        m_##name = value;                                                                          \
        emit name##Changed(value);                                                                 \
    }
KRT_NET_INT_SETTER(wifiLevel)
KRT_NET_INT_SETTER(wifiLink)
KRT_NET_INT_SETTER(wifiStatus)
KRT_NET_INT_SETTER(wifiNoise)
#undef KRT_NET_INT_SETTER

void KRTnetwork::set_wifiGateway(QString value)
{
    m_wifiGateway = QHostAddress(value);
    emit wifiGatewayChanged(value);
}

void KRTnetwork::set_wifiApConnected(bool value)
{
    if (value == m_wifiApConnected)
        return;
    m_wifiApConnected = value;
    emit wifiApConnectedChanged(value);
}

void KRTnetwork::set_broadcastAddr(QString value)
{
    if (value == m_broadcastAddr)
        return;
    m_broadcastAddr = value;
    emit broadcastAddrChanged(value);
}

const KRTnetwork::CabinetTracker *KRTnetwork::findPeer(const QString &mac) const
{
    // A peer can be listed under an empty text, as presence may be sent without a MAC; an empty
    // query must not match it.
    if (mac.isEmpty())
        return nullptr;
    if (const CabinetTracker *t = m_peers.value(mac, nullptr))
        return t;
    for (auto it = m_peers.cbegin(); it != m_peers.cend(); ++it)
        if (it.key().compare(mac, Qt::CaseInsensitive) == 0)
            return it.value();
    return nullptr;
}

bool KRTnetwork::hasCabinet(const QString &mac) const { return findPeer(mac) != nullptr; }

bool KRTnetwork::heardAt(const QString &mac, const QHostAddress &address) const
{
    const CabinetTracker *t = findPeer(mac);
    return t && !address.isNull() && t->address == plainIPv4(address);
}

// The tag exchange names its sender by the MAC text of its holding list,
// which is also the key here (letter case may differ between the sources).
void KRTnetwork::updateHostOnNetwork(QString host)
{
    CabinetTracker *t = m_peers.value(host, nullptr);
    if (!t) {
        for (auto it = m_peers.cbegin(); it != m_peers.cend() && !t; ++it)
            if (it.key().compare(host, Qt::CaseInsensitive) == 0)
                t = it.value();
    }
    // A host that is not listed is not added here; only presence datagrams create entries.
    if (t)
        t->lastSeenMs = KrtClock::instance()->wallMs();
}

namespace {
// The kernel writes the figures with a trailing "." (for example "-56.");
// the fraction is dropped from each so the level and noise read as numbers too.
int figure(const QString &part)
{
    static const QRegularExpression fraction(QStringLiteral("\\.\\d*"));
    QString t = part;
    t.remove(fraction);
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    return ok ? v : 0;
}
} // namespace

void KRTnetwork::getSysWlan0Info()
{
    QFile f(KrtPaths::path(QStringLiteral("/proc/net/wireless")));
    if (!f.open(QIODevice::ReadOnly)) {
        // The stored figures stay as they were, and the two signals at the end still go out.
        qDebug() << "Failed to read /proc/net/wireless";
    } else {
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString &line : lines) {
            if (!line.startsWith(QLatin1String(" wlan0:")))
                continue;
            // The line begins with a blank, so part 0 is empty. For " wlan0: 0000 70. -40. -95."
            // part 1 is the name, part 2 the status, part 3 the link (70), part 4 the level (-40)
            // and part 5 the noise (-95), hence the minimum of six parts.
            const QStringList parts = line.split(blanks);
            if (parts.size() < 6) {
                qDebug() << "Short wlan0 line in /proc/net/wireless:" << line.left(80);
                continue;
            }
            set_wifiLevel(figure(parts.at(4)));
            set_wifiLink(figure(parts.at(3)));
            set_wifiStatus(figure(parts.at(2)));
            set_wifiNoise(figure(parts.at(5)));
        }
    }
    emit wifiState(m_wifiLink, m_wifiLevel);
    emit newWifiStats();
}
