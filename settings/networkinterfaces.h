#pragma once
// Interface seam: the network interfaces as the system lists them
// (QNetworkInterface), or a table a test installs.
#include <QString>
#include <QVector>
#include <functional>

struct KrtNetAddress
{
    QString ip;        // text form
    QString netmask;
    QString broadcast;
    bool ipv4 = true;
};

struct KrtNetInterface
{
    QString name;            // human-readable name
    QString hardwareAddress;
    QVector<KrtNetAddress> addresses;
};

namespace KrtNetInterfaces {
using Source = std::function<QVector<KrtNetInterface>()>;
QVector<KrtNetInterface> list(); // in the system's order
void setSource(Source source);   // tests; an empty one: the system's list again
// Whether an interface named exactly `name` exists: one look-up by name,
// not a listing of every interface and address (the presence tick asks twice a second).
bool exists(const QString &name);
// Hardware address of the interface named exactly `name`; "" when none.
QString hardwareAddress(const QString &name);
} // namespace KrtNetInterfaces
