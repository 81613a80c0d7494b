// Holding records and property access by object name: the older board's
// additions to the application's bus adaptor.
#include "krtdbusadapter.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDebug>
#include <QMetaProperty>

namespace {
const QString ErrorSecret = QStringLiteral("com.ostravel.DBus.KrtApplication.Error.SecretProperty");
const QString ErrorNoObject = QStringLiteral("org.freedesktop.DBus.Error.UnknownObject");
const QString ErrorNoProperty = QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty");
const QString ErrorNotCarried = QStringLiteral("org.freedesktop.DBus.Error.NotSupported");

// Passwords and passcodes stay in the cabinet, as in the cloud documents:
// by name, and any property the class keeps out of scripts.
bool isSecret(const QObject *object, const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    for (const char *word : {"passwd", "password", "passphrase", "passcode", "psk"})
        if (lower.contains(word))
            return true;
    const int index = object->metaObject()->indexOfProperty(name.constData());
    return index >= 0 && !object->metaObject()->property(index).isScriptable();
}

// Only values with a bus signature can go out in a variant.
bool busCarries(const QVariant &value)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QDBusMetaType::typeToSignature(value.metaType()) != nullptr;
#else
    return QDBusMetaType::typeToSignature(value.userType()) != nullptr;
#endif
}
} // namespace

void KrtDbusAdapter::processHoldingStartedSignal(trayInfo ti)
{
    emit holdingStartedSignal(int(ti.binNumber), int(ti.groupId), int(ti.remainingTime));
}

void KrtDbusAdapter::processHoldingStoppedSignal(trayInfo ti)
{
    emit holdingStoppedSignal(int(ti.binNumber), int(ti.groupId));
}

void KrtDbusAdapter::replyError(const QString &name, const QString &text) const
{
    auto *context = dynamic_cast<QDBusContext *>(m_application);
    if (context && context->calledFromDBus())
        context->sendErrorReply(name, text);
}

// The first descendant of the cabinet manager by that name, else the cabinet
// manager itself when the name is its own.
QObject *KrtDbusAdapter::namedObject(const QString &objName) const
{
    if (!m_cabinetManager)
        return nullptr;
    if (QObject *found = m_cabinetManager->findChild<QObject *>(objName, Qt::FindChildrenRecursively))
        return found;
    return m_cabinetManager->objectName() == objName ? m_cabinetManager.data() : nullptr;
}

QDBusVariant KrtDbusAdapter::getObjectPropertyValue(QString objName, QString propName)
{
    if (!callerAllowed("getObjectPropertyValue", false))
        return QDBusVariant();
    QObject *object = namedObject(objName);
    if (!object) {
        replyError(ErrorNoObject, QStringLiteral("No object named ") + objName);
        return QDBusVariant();
    }
    const QByteArray name = propName.toLatin1();
    if (isSecret(object, name)) {
        qInfo() << "D-Bus read of a secret refused:" << objName + QLatin1Char('.') + propName;
        replyError(ErrorSecret, QStringLiteral("Not readable: ") + propName);
        return QDBusVariant();
    }
    const QVariant value = object->property(name.constData());
    if (!value.isValid()) {
        replyError(ErrorNoProperty, objName + QStringLiteral(" has no property ") + propName);
        return QDBusVariant();
    }
    if (!busCarries(value)) {
        replyError(ErrorNotCarried, QStringLiteral("The value of %1.%2 has no D-Bus form").arg(objName, propName));
        return QDBusVariant();
    }
    return QDBusVariant(value);
}

void KrtDbusAdapter::setObjectPropertyValue(QString objName, QString propName, QVariant propVal)
{
    if (!callerAllowed("setObjectPropertyValue", false))
        return;
    qDebug().noquote() << "DBus set object property value:" << objName + QLatin1Char('.') + propName;
    if (QObject *object = namedObject(objName))
        object->setProperty(propName.toLatin1().constData(), propVal);
}
