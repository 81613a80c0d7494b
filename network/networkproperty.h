#pragma once
// The property form the network manager and its worker share (the manager
// mirrors the worker's): get_/set_ slots, a change signal carrying the value.
#include "krtproperty.h"

#define KRT_NET_PROP(Type, name)                                                                   \
    Q_PROPERTY(Type name READ get_##name WRITE set_##name NOTIFY name##Changed)                    \
public Q_SLOTS:                                                                                    \
    Type get_##name() const { return m_##name; }                                                   \
    KRT_CHANGE_SETTER(Type, name)                                                                  \
Q_SIGNALS:                                                                                         \
    void name##Changed(Type value);                                                                \
                                                                                                   \
private:                                                                                           \
    Type m_##name{};

// The ten properties of the query worker, which the manager mirrors.
// `wifiPassword` stays empty: secrets are never asked of nmcli.
#define KRT_WIFI_QUERY_PROPERTIES                                                                  \
    KRT_NET_PROP(QString, wifiConnectionName)                                                      \
    KRT_NET_PROP(QString, wifiPassword)                                                            \
    KRT_NET_PROP(QString, ethConnectionName)                                                       \
    KRT_NET_PROP(QString, wifiDevice)                                                              \
    KRT_NET_PROP(QString, wifiIpAddr)                                                              \
    KRT_NET_PROP(bool, wifiDhcpEnabled)                                                            \
    KRT_NET_PROP(QString, wifiNetmask)                                                             \
    KRT_NET_PROP(QString, wifiBroadcastAddr)                                                       \
    KRT_NET_PROP(QString, wifiGateway)                                                             \
    KRT_NET_PROP(QString, wifiMacAddr)
