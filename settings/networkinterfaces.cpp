#include "networkinterfaces.h"

#include <QMutex>
#include <QNetworkInterface>
#include <algorithm>
#include <cstring>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {
QMutex g_lock; // the query worker reads the list from its own thread
KrtNetInterfaces::Source g_source;

QVector<KrtNetInterface> systemList()
{
    QVector<KrtNetInterface> out;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : all) {
        KrtNetInterface n;
        n.name = i.humanReadableName();
        n.hardwareAddress = i.hardwareAddress();
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            KrtNetAddress a;
            a.ipv4 = e.ip().protocol() == QAbstractSocket::IPv4Protocol;
            a.ip = e.ip().toString();
            a.netmask = e.netmask().toString();
            a.broadcast = e.broadcast().isNull() ? QString() : e.broadcast().toString();
            n.addresses << a;
        }
        out << n;
    }
    return out;
}

// The interface's index by its name, on one socket kept for the process:
// the presence tick asks twice a second, and a socket made and closed for
// each question (as QNetworkInterface does) was most of that tick's cost.
bool systemHas(const QString &name)
{
    static const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const QByteArray n = name.toLatin1();
    if (n.isEmpty() || n.size() >= IFNAMSIZ || n.contains('\0'))
        return false;
    if (fd < 0)
        return QNetworkInterface::interfaceIndexFromName(name) > 0;
    ifreq req;
    std::memset(&req, 0, sizeof req);
    std::memcpy(req.ifr_name, n.constData(), size_t(n.size()));
    return ::ioctl(fd, SIOCGIFINDEX, &req) == 0 && req.ifr_ifindex > 0;
}
} // namespace

namespace KrtNetInterfaces {

QVector<KrtNetInterface> list()
{
    Source s;
    {
        QMutexLocker l(&g_lock);
        s = g_source;
    }
    return s ? s() : systemList();
}

void setSource(Source source)
{
    QMutexLocker l(&g_lock);
    g_source = std::move(source);
}

bool exists(const QString &name)
{
    Source s;
    {
        QMutexLocker l(&g_lock);
        s = g_source;
    }
    if (!s)
        return systemHas(name);
    const QVector<KrtNetInterface> all = s();
    return std::any_of(all.begin(), all.end(), [&](const KrtNetInterface &i) { return i.name == name; });
}

QString hardwareAddress(const QString &name)
{
    for (const KrtNetInterface &i : list()) {
        if (i.name == name)
            return i.hardwareAddress;
    }
    return QString();
}

} // namespace KrtNetInterfaces
