/*
 * Wraps a JSON text in a D-Bus signal and hands it to the system bus without waiting for an
 * answer, logging a warning when that fails.
 */
#include "krtiotproxy.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDebug>
#include <QJsonDocument>

namespace KrtIotProxy {

QString path() { return QStringLiteral("/iotproxy"); }
QString interface() { return QStringLiteral("org.brantov.IoTProxy"); }
QString member() { return QStringLiteral("iotproxy"); }

QByteArray documentText(const QJsonObject &doc) { return QJsonDocument(doc).toJson(QJsonDocument::Indented); }

bool writeDbusMessage(const QString &path, const QString &interface, const QString &member, const QString &data)
{
    QDBusMessage msg = QDBusMessage::createSignal(path, interface, member);
    msg << data;
    QDBusConnection bus = QDBusConnection::systemBus();
    // send() only queues the message, so true does not mean that a listener got it.
    if (!bus.isConnected() || !bus.send(msg)) {
        qWarning().noquote() << "D-Bus signal" << member << "not sent:" << bus.lastError().message();
        return false;
    }
    return true;
}

} // namespace KrtIotProxy
