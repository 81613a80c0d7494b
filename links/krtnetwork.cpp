#include "krtnetwork.h"

#include "krtpaths.h"
#include "roleitemmodel.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

KRTnetwork::KRTnetwork(ConfigurationManager *configManager, QObject *parent)
    : QObject(parent), m_configManager(configManager)
{
    // Peer names exist only where the cabinet link runs: the primary display.
    if (parent && parent->property("iAmMaster").toBool()) {
        QHash<int, QByteArray> roles;
        roles.insert(Qt::UserRole + 1, "name");
        roles.insert(Qt::UserRole + 2, "warn");
        m_namesModel = new RoleItemModel(roles);
        m_namesModel->setParent(this);
    }
}

KRTnetwork::~KRTnetwork() = default;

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

void KRTnetwork::updateHostOnNetwork(QString host)
{
    // Peer bookkeeping comes with the presence protocol.
    Q_UNUSED(host)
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
        qDebug() << "Failed to read /proc/net/wireless";
    } else {
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString &line : lines) {
            if (!line.startsWith(QLatin1String(" wlan0:")))
                continue;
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
