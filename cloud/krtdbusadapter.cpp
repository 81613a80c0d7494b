/*
 * Takes calls from the system bus and from the program's own signals through the same slots and
 * turns them into stored values, outgoing signals or changes on the cabinet manager. A slot that
 * changes state or emits asks callerAllowed first, so a refused caller leaves no trace beyond a
 * log line and an error reply. Signals emitted here go out on the bus once publish has registered
 * the application object with its adaptors. The stored event type decides which form the hold
 * events take. The cabinet manager is reached only by property name and child object name.
 */
#include "krtdbusadapter.h"

#include "krtclock.h"
#include "krtvesk.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusReply>
#include <QDebug>
#include <QTimer>
#include <QVariant>

namespace {
// Each screenshot is a PNG on flash: at most one per this many ms over the bus.
constexpr qint64 ScreenShotSpacingMs = 10000;
} // namespace

// Method calls that change state come from root or from the cloud agent's
// user only (agentToo false: root only); the bus policy says the same, this
// holds where it is missing.
bool KrtDbusAdapter::callerAllowed(const char *method, bool agentToo) const
{
    // The call's context belongs to the application object, not to this adaptor. QDBusContext is
    // no QObject, so only a dynamic_cast can get from one to the other.
    auto *context = dynamic_cast<QDBusContext *>(m_application);
    if (!context || !context->calledFromDBus())
        return true; // a call from inside the program
    const QDBusConnection bus = context->connection();
    QDBusConnectionInterface *daemon = bus.interface();
    const QString caller = context->message().service();
    // Asks the bus daemon and waits for its answer, so each checked bus call costs a round trip,
    // and a second one for a caller that is not root.
    const QDBusReply<uint> uid = daemon ? daemon->serviceUid(caller) : QDBusReply<uint>();
    if (uid.isValid()) {
        if (uid.value() == 0)
            return true;
        const QDBusReply<uint> agentUid =
            agentToo ? daemon->serviceUid(KrtVesk::cloudBridgeBusName()) : QDBusReply<uint>();
        // The agent is known by the user that owns its bus name at this moment; any process of
        // that user passes.
        if (agentUid.isValid() && agentUid.value() == uid.value())
            return true;
    }
    qInfo() << "D-Bus call refused:" << method << "from" << caller << "uid"
            << (uid.isValid() ? QString::number(uid.value()) : QStringLiteral("unknown"));
    // This also marks the reply as handled, so Qt sends no normal one when the slot returns.
    // Callers need only return.
    context->sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Not allowed"));
    return false;
}

// The application is also the parent and deletes the adaptor, so a plain pointer to it will do;
// the cabinet manager may go earlier, hence its QPointer.
KrtDbusAdapter::KrtDbusAdapter(QObject *application, QObject *cabinetManager)
    : QDBusAbstractAdaptor(application), m_application(application), m_cabinetManager(cabinetManager)
{
}

KrtDbusAdapter::~KrtDbusAdapter() = default;

bool KrtDbusAdapter::publish(QDBusConnection bus, QObject *application)
{
    const bool serviceOk = bus.isConnected() && bus.registerService(QString::fromLatin1(ServiceName));
    // Tried even when the service name was refused: the object can still be reached through the
    // connection's unique name.
    const bool objectOk = bus.isConnected()
                          && bus.registerObject(QString::fromLatin1(ObjectPath), application,
                                                QDBusConnection::ExportAdaptors);
    if (!objectOk)
        qInfo() << "************************ Did not register object in DBUS";
    if (!serviceOk)
        qInfo() << "************************ Did not connect to DBUS service";
    return serviceOk && objectOk;
}

// The permission check comes before the comparison, so a refused caller gets its error even for an
// unchanged value. The value is stored before the signal, so a connected slot that calls the
// getter sees the new one.
#define KRT_DBUS_SETTER(name)                                                                      \
    void KrtDbusAdapter::set_##name(QString value)                                                 \
    {                                                                                              \
        if (!callerAllowed("set_" #name) || value == m_##name)                                     \
            return;                                                                                \
        m_##name = value;                                                                          \
        emit name##Changed(value);                                                                 \
    }
KRT_DBUS_SETTER(model)
KRT_DBUS_SETTER(retaurantNumber)
KRT_DBUS_SETTER(serialNumber)
KRT_DBUS_SETTER(modelNumber)
KRT_DBUS_SETTER(machineID)
KRT_DBUS_SETTER(firmwareVersion)
KRT_DBUS_SETTER(menuVersion)
#undef KRT_DBUS_SETTER

void KrtDbusAdapter::set_iotEventType(int value)
{
    if (!callerAllowed("set_iotEventType") || value == m_iotEventType)
        return;
    m_iotEventType = value;
    emit iotEventTypeChanged(value);
}

// The tray and zone notices name their bin through the emitting object; a
// call over the bus has none and is ignored.
bool KrtDbusAdapter::senderBin(const char *who, int *bin) const
{
    // sender() is set only while a slot runs from a signal, so this must be called from within
    // that slot.
    const QObject *s = sender();
    const QVariant v = s ? s->property("binNumber") : QVariant();
    bool ok = false;
    *bin = v.toInt(&ok);
    // By now *bin has been overwritten, with 0 if the conversion failed; use it only when true is
    // returned.
    if (!v.isValid() || !ok) {
        qInfo() << who << "ignored: no emitting tray";
        return false;
    }
    return true;
}

void KrtDbusAdapter::notifyTrayInfo()
{
    if (!callerAllowed("notifyTrayInfo"))
        return;
    int bin = 0;
    if (!senderBin("notifyTrayInfo", &bin))
        return;
    const QString text = QStringLiteral("Tray %1 started.").arg(bin);
    emit trayInformation(text);
    // Bin 3 makes the model "3". modelChanged follows only if the bin differs from the last one,
    // while trayInformation goes out each time.
    set_model(QString::number(bin));
    qInfo() << "\n\n dbus trying to send: " << text;
}

void KrtDbusAdapter::processActivelyHolding(bool value)
{
    if (!callerAllowed("processActivelyHolding"))
        return;
    qInfo() << "\n\n dbus processing actively holding: " << value;
    emit activelyHolding(value);
}

void KrtDbusAdapter::processZoneEnterPreheatSignal()
{
    if (!callerAllowed("processZoneEnterPreheatSignal"))
        return;
    int bin = 0;
    if (!senderBin("processZoneEnterPreheatSignal", &bin))
        return;
    // Wall time in whole seconds as decimal text: 1700000000999 ms becomes "1700000000".
    emit event_zonePreheatStart(QString::number(KrtClock::instance()->wallMs() / 1000), bin);
}

void KrtDbusAdapter::processZoneExitPreheatSignal()
{
    if (!callerAllowed("processZoneExitPreheatSignal"))
        return;
    int bin = 0;
    if (!senderBin("processZoneExitPreheatSignal", &bin))
        return;
    emit event_preheatComplete(QString::number(KrtClock::instance()->wallMs() / 1000), bin);
}

void KrtDbusAdapter::flashDriveMounted()
{
    if (!callerAllowed("flashDriveMounted"))
        return;
    if (m_cabinetManager)
        m_cabinetManager->setProperty("flashDriveMounted", true);
}

void KrtDbusAdapter::flashDriveNotMounted()
{
    if (!callerAllowed("flashDriveNotMounted"))
        return;
    if (m_cabinetManager)
        m_cabinetManager->setProperty("flashDriveMounted", false);
}

// Open to any caller, as it changes nothing; an answer shows that the program is handling bus
// calls.
QDBusVariant KrtDbusAdapter::rollCal()
{
    qInfo() << "ROLLCALL!!!!!!!!!!!!!!!!!!!!!";
    return QDBusVariant(QVariant(true));
}

void KrtDbusAdapter::performanceDataModeEnable(int period_secs)
{
    if (!callerAllowed("performanceDataModeEnable"))
        return;
    if (!m_cabinetManager)
        return;
    // The search covers all descendants, and the timer may be of either class, so both casts are
    // tried.
    QObject *found = m_cabinetManager->findChild<QObject *>(QStringLiteral("performanceDataTimer"));
    auto *qtimer = qobject_cast<QTimer *>(found);
    auto *ktimer = qobject_cast<KrtTimer *>(found);
    if (!qtimer && !ktimer)
        return; // not the primary display
    if (period_secs > KrtVesk::MaxPerformancePeriodSecs) {
        // The same bound as the settings file: keep what runs now.
        qInfo() << "performanceDataModeEnable: period refused:" << period_secs;
        return;
    }
    if (qtimer) {
        qtimer->stop();
        // Zero or a negative period just leaves the timer stopped. A period of 30 gives 30000 ms,
        // counted anew from this call even if it was already running at that rate.
        if (period_secs >= 1) {
            qtimer->setInterval(period_secs * 1000);
            qtimer->start();
        }
    } else {
        ktimer->stop();
        if (period_secs >= 1) {
            ktimer->setInterval(period_secs * 1000);
            ktimer->start();
        }
    }
}

void KrtDbusAdapter::handle_event_holdStart(QString timeStamp, QString productType, QString panID, int zone,
                                            QString method)
{
    if (!callerAllowed("handle_event_holdStart"))
        return;
    // Types 0 and 3 drop the time stamp; any other value, the initial 1 included, keeps it. The
    // number of arguments picks the overload, and both go out under the same signal name.
    if (timestampForm(m_iotEventType))
        emit event_holdStart(timeStamp, productType, panID, zone, method);
    else
        emit event_holdStart(productType, panID, zone, method);
}

void KrtDbusAdapter::handle_event_holdStop(QString timeStamp, QString productType, QString panID, int zone,
                                           QString method, int timeRemaining)
{
    if (!callerAllowed("handle_event_holdStop"))
        return;
    if (timestampForm(m_iotEventType))
        emit event_holdStop(timeStamp, productType, panID, zone, method, timeRemaining);
    else
        emit event_holdStop(productType, panID, zone, method, timeRemaining);
}

void KrtDbusAdapter::takeScreenShot()
{
    if (!callerAllowed("takeScreenShot"))
        return;
    const qint64 now = KrtClock::instance()->monotonicMs();
    // -1 means none taken yet, so the first request passes whatever the clock reads. After a shot
    // at 50000 ms, a request at 58000 is refused and one at 60000 passes.
    if (m_lastScreenShotMs >= 0 && now - m_lastScreenShotMs < ScreenShotSpacingMs) {
        qInfo() << "takeScreenShot refused: the last one was" << now - m_lastScreenShotMs << "ms ago";
        return;
    }
    // A refused request does not get here, so repeated asking does not lengthen the wait. Set
    // before the signal, it also holds back a request made from a connected slot.
    m_lastScreenShotMs = now;
    emit screenShotRequested();
}

QString KrtDbusAdapter::iotCmdCall(QString veskJsonString)
{
    // Only the first 512 characters are logged, so a long document cannot flood the log.
    qInfo() << "iotCmdCall:" << veskJsonString.left(512);
    return QStringLiteral("Test Call Reply!");
}
