#pragma once
// Readers of nmcli's terse output (-t), shared by the network manager and its
// query worker.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace NmcliParse {

// One terse line cut at its unescaped ":"; "\:" becomes `escapedColon`,
// "\\" a backslash.
QStringList terseFields(const QString &line, QChar escapedColon = QLatin1Char(':'));

// "device wifi list" of bssid,ssid,signal,freq,chan,in-use: the Wi-Fi scan
// list text ("false" when nothing was found).
QString scanList(const QByteArray &out);

struct ActiveConnections
{
    QString wifiName, wifiDevice, ethName, ethDevice;
    bool wifiFound = false, ethFound = false;
};
// "con show --active" of name,device.
ActiveConnections activeConnections(const QByteArray &out);

struct ConnectionData
{
    QString name, address, netmask, gateway, broadcast;
    bool staticMode = false;
    bool differs(const QString &n, const QString &a, const QString &g, const QString &m, const QString &b) const
    {
        return name != n || address != a || gateway != g || netmask != m || broadcast != b;
    }
};
// "connection show NAME": the DHCP lease lines, or the static settings of a
// manual profile (unless `dhcpOnly`).
ConnectionData connectionData(const QByteArray &out, bool dhcpOnly);

// "a.b.c.d/p" -> address, netmask and broadcast; false when it is not that form.
bool addressBlock(const QString &value, QString *address, QString *netmask, QString *broadcast);

} // namespace NmcliParse
