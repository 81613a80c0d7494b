#pragma once
// The IoT-proxy D-Bus signal that both programs send: one string argument
// holding a JSON document, on the system bus, for the external IoT agent.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace KrtIotProxy {
// "/iotproxy", "org.brantov.IoTProxy", "iotproxy".
QString path();
QString interface();
QString member();
// Indented JSON (four spaces, sorted keys, a line break at the end).
QByteArray documentText(const QJsonObject &doc);
// Sends the signal with `data` as its one argument; false (and a log line)
// when there is no bus or the send fails.
bool writeDbusMessage(const QString &path, const QString &interface, const QString &member, const QString &data);
} // namespace KrtIotProxy
