#include "krtvesk.h"

#include "krtdbusadapter.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {
constexpr int MaxCommandBytes = 64 * 1024;
}

KrtVesk::KrtVesk(QObject *parent) : QObject(parent) {}

KrtVesk::~KrtVesk() = default;

QString KrtVesk::cloudBridgeBusName()
{
    QSettings store(QStringLiteral("Brantov"), QStringLiteral("KRT"));
    const QString name = store.value(QLatin1String(CloudBridgeBusNameKey)).toString().trimmed();
    return name.isEmpty() ? QString::fromLatin1(DefaultCloudBridgeBusName) : name;
}

bool KrtVesk::subscribeCloudCommands(QDBusConnection bus)
{
    const QString bridge = cloudBridgeBusName();
    const bool ok = bus.connect(bridge, QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                                QString::fromLatin1(KrtDbusAdapter::InterfaceName), QStringLiteral("veskCmd"), this,
                                SLOT(handleReceivedVeskInfo(QString)));
    if (!ok)
        qInfo() << "Cloud command subscription failed for" << bridge;
    return ok;
}

void KrtVesk::checkModelSerialUpdates()
{
    // Identity updates from the cloud come with the identity commands.
}

void KrtVesk::handleReceivedVeskInfo(QString veskJson)
{
    if (veskJson.size() > MaxCommandBytes) {
        qInfo() << "Cloud command refused: too long," << veskJson.size() << "characters";
        return;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(veskJson.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        qInfo() << "Cloud command refused: not a JSON object:" << err.errorString();
        return;
    }
    const QJsonValue event = doc.object().value(QStringLiteral("event"));
    if (!event.isString() || event.toString().isEmpty()) {
        qInfo() << "Cloud command refused: no \"event\" text";
        return;
    }
    // The commands themselves are dispatched by the command handlers.
    emit cloudCommandReceived(event.toString());
}

// Event documents are built by the event builders; until they exist these
// slots are the connection points of the application object.
void KrtVesk::handle_event_powerOn() {}
void KrtVesk::handle_event_holdStart(QString, QString, QString, int, QString) {}
void KrtVesk::handle_event_holdStop(QString, QString, QString, int, QString, int) {}
void KrtVesk::handle_event_holdExpired(QString, QString, QString, int) {}
void KrtVesk::handle_event_passcodeChange(QString) {}
void KrtVesk::handle_event_passcodeEntered(QString, int, bool) {}
void KrtVesk::handle_event_programModeExit(QString, int) {}
void KrtVesk::handle_event_binMisMatchAlert(QString, QString, QString, int, QString) {}
void KrtVesk::handle_event_binMisMatchClear(QString, QString, QString, int, QString) {}
void KrtVesk::handle_event_holdingListChange(QString) {}
void KrtVesk::handle_event_restaurantNumberUpdated(QString, QString) {}
void KrtVesk::handle_event_panRemoved(qint64, int, quint64, int) {}
void KrtVesk::handle_event_panReturned(qint64, int, quint64, int) {}
void KrtVesk::handle_event_transfer(qint64, int, quint64, int) {}
void KrtVesk::handle_event_daypartChange(QString, int, int, int) {}
void KrtVesk::handle_event_languageChange(int) {}
void KrtVesk::handle_event_zonePreheatStart(QString, int) {}
void KrtVesk::handle_event_preheatStart(QString) {}
void KrtVesk::handle_event_preheatComplete(QString, int, int) {}
void KrtVesk::handle_event_menuUpdated(QString, int, bool) {}
void KrtVesk::handle_event_firmwareUpdated(QString, QString, QString, int, bool) {}
void KrtVesk::handle_event_performanceDataInterval(int) {}
void KrtVesk::handle_event_performanceData() {}
void KrtVesk::handle_event_error(QString, QString, QString, QString) {}
void KrtVesk::handle_event_iotSettings(QString) {}
