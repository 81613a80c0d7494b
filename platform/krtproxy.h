#pragma once

#include <QNetworkProxyFactory>

// The program's proxy choice, made once for every socket: the cabinet's own
// sockets (other cabinets, the other display, the factory station, the time
// server) reach their peers directly; URL requests (the update download)
// are asked of the system as Qt would. Asking the system for every socket
// (libproxy on Linux) blocks the main thread for milliseconds, and no proxy
// carries a cabinet's LAN datagrams.
class KrtProxyFactory : public QNetworkProxyFactory
{
public:
    // `system`: URL requests take the system's proxy (Qt's own default
    // where it uses the system configuration); otherwise none.
    explicit KrtProxyFactory(bool system) : m_system(system) {}
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override;

    // Installs it as the application's factory, keeping Qt's default for URLs.
    static void install();

private:
    bool m_system;
};
