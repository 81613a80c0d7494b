#include "networkinterfaces.h"

#include <QMutex>
#include <QNetworkInterface>
#include <algorithm>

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
        return QNetworkInterface::interfaceIndexFromName(name) > 0;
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
