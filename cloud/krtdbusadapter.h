#pragma once
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QPointer>
#include <QString>
#if KRT_BOARD_OLDER
#include "trayinfo.h"
#include <QVariant>
#endif

// The application's face on the system D-Bus: one adaptor on the
// application object, interface "com.ostravel.DBus.KrtApplication" at
// "/KrtApplication". Cloud event documents leave as `veskEvent`; the cloud
// agent's commands arrive as `veskCmd` on the same path and interface.
class KrtDbusAdapter : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.ostravel.DBus.KrtApplication")
    Q_PROPERTY(QString model READ get_model WRITE set_model NOTIFY modelChanged)
    Q_PROPERTY(QString retaurantNumber READ get_retaurantNumber WRITE set_retaurantNumber NOTIFY retaurantNumberChanged)
    Q_PROPERTY(QString serialNumber READ get_serialNumber WRITE set_serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString modelNumber READ get_modelNumber WRITE set_modelNumber NOTIFY modelNumberChanged)
    Q_PROPERTY(QString machineID READ get_machineID WRITE set_machineID NOTIFY machineIDChanged)
    Q_PROPERTY(QString firmwareVersion READ get_firmwareVersion WRITE set_firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(QString menuVersion READ get_menuVersion WRITE set_menuVersion NOTIFY menuVersionChanged)
    Q_PROPERTY(int iotEventType READ get_iotEventType WRITE set_iotEventType NOTIFY iotEventTypeChanged)
public:
    enum iotEventType_enum {
        IOTEVENTTYPE_ZOR1 = 0,
        IOTEVENTTYPE_ZOR2 = 1,
        IOTEVENTTYPE_ZOR3 = 2,
        IOTEVENTTYPE_PANACIM = 3,
    };
    Q_ENUM(iotEventType_enum)

    static constexpr const char *ServiceName = "com.ostravel.DBus";
    static constexpr const char *ObjectPath = "/KrtApplication";
    static constexpr const char *InterfaceName = "com.ostravel.DBus.KrtApplication";

    // `application` is the object served (and the parent); `cabinetManager`
    // is only the target of the USB-stick and performance-data methods.
    KrtDbusAdapter(QObject *application, QObject *cabinetManager);
    ~KrtDbusAdapter() override;

    // Requests the service name and registers the application object with
    // its adaptors on `bus`; logs what failed. Start-up goes on either way.
    static bool publish(QDBusConnection bus, QObject *application);

public slots:
    QString get_model() const { return m_model; }
    QString get_retaurantNumber() const { return m_retaurantNumber; }
    QString get_serialNumber() const { return m_serialNumber; }
    QString get_modelNumber() const { return m_modelNumber; }
    QString get_machineID() const { return m_machineID; }
    QString get_firmwareVersion() const { return m_firmwareVersion; }
    QString get_menuVersion() const { return m_menuVersion; }
    int get_iotEventType() const { return m_iotEventType; }
    void set_model(QString value);
    void set_retaurantNumber(QString value);
    void set_serialNumber(QString value);
    void set_modelNumber(QString value);
    void set_machineID(QString value);
    void set_firmwareVersion(QString value);
    void set_menuVersion(QString value);
    void set_iotEventType(int value);

    void notifyTrayInfo();
    void processActivelyHolding(bool value);
    void processZoneEnterPreheatSignal();
    void processZoneExitPreheatSignal();
#if KRT_BOARD_OLDER
    // Root only. A named error for a missing object or property, a secret,
    // or a value the bus cannot carry.
    QDBusVariant getObjectPropertyValue(QString objName, QString propName);
#endif
    void flashDriveMounted();
    void flashDriveNotMounted();
    QDBusVariant rollCal();
    void performanceDataModeEnable(int period_secs);
    void handle_event_holdStart(QString timeStamp, QString productType, QString panID, int zone, QString method);
    void handle_event_holdStop(QString timeStamp, QString productType, QString panID, int zone, QString method,
                               int timeRemaining);
    void takeScreenShot();
    QString iotCmdCall(QString veskJsonString);

signals:
    void modelChanged(QString model);
    void retaurantNumberChanged(QString value);
    void serialNumberChanged(QString value);
    void modelNumberChanged(QString value);
    void machineIDChanged(QString value);
    void firmwareVersionChanged(QString value);
    void menuVersionChanged(QString value);
    void iotEventTypeChanged(int value);

    void event_zonePreheatStart(QString timeStamp, int zone);
    void event_preheatComplete(QString timeStamp, int zone);
    void event_holdStart(QString productType, QString panID, int zone, QString method);
    void event_holdStart(QString timeStamp, QString productType, QString panID, int zone, QString method);
    void event_holdStop(QString productType, QString panID, int zone, QString method, int timeRemaining);
    void event_holdStop(QString timeStamp, QString productType, QString panID, int zone, QString method,
                        int timeRemaining);
    void veskEvent(QString veskJsonString);
    void trayInformation(QString trayInfo);
    void activelyHolding(bool value);
    void screenShotRequested();

    // Members of the interface that this program never sends.
    void event_nameChange(QString timeStamp, QString newName);
    void event_powerOn(QString timeStamp);
    void event_preheatStart(QString timeStamp);
    void event_holdStarted(QString timeStamp, QString productType, QString panID, int zone, QString method);
    void event_holdStopped(QString timeStamp, QString productType, QString panID, int zone, QString method,
                           int timeRemaining);
    void event_transferFrom(QString timeStamp, QString productType, QString panID, int zone, QString method,
                            int timeRemaining, QString destinationName, QString destinationZone);
    void event_transferTo(QString timeStamp, QString productType, QString panID, int zone, QString method,
                          int timeRemaining, QString originName, QString originZone);
    void event_binMismatchAlert(QString timeStamp, QString productType, QString panID, int binID,
                                QString binProductType);
    void event_binMismatchClear(QString timeStamp, QString productType, QString panID, int binID,
                                QString binProductType);
    void event_dayPartChange(QString timeStamp, QString prevDaypart, QString newDaypart);
    void event_menuUpdated(QString timeStamp, int method, bool result);
    void event_firmwareUpdated(QString timeStamp);
    void event_error(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void event_performanceData(QString timeStamp, int zone, int setPoint, int temperature, QString operatingMode);
    void event_trayIotInfo(QString timeStamp, int trayNum, QString productName, int holdTemp, int holdTime,
                           int remainingTime, bool useFlag);
    void veskCmd(QString veskJsonString);
    void iotAgentEvent(QString jsonString);
    void iotCmd(QString veskJsonString);
    void holdingStartedSignal(int binNum, int prodId, int remainingTime);
    void holdingStoppedSignal(int binNum, int prodId);
    void objectPropertyChange(QString objName, QString propName, QString value);
    void canSend2Dbus(int nodeid, uint id, QByteArray data);

#if KRT_BOARD_OLDER
    // Not offered on the bus: a holding record and a plain QVariant have no
    // D-Bus form. Qt D-Bus looks at every public slot of an adaptor and warns
    // at each one it cannot take, so these are not public; a connection or a
    // call by name through the meta-object reaches them.
protected slots:
    void processHoldingStartedSignal(trayInfo ti);
    void processHoldingStoppedSignal(trayInfo ti);
    void setObjectPropertyValue(QString objName, QString propName, QVariant propVal);
#endif

private:
    bool senderBin(const char *who, int *bin) const;
    // False (and an access-denied reply sent) for a bus caller that is neither
    // root nor, with agentToo, the cloud agent's user.
    bool callerAllowed(const char *method, bool agentToo = true) const;
#if KRT_BOARD_OLDER
    QObject *namedObject(const QString &objName) const;
    // An error reply to a bus caller; nothing for a call from inside.
    void replyError(const QString &name, const QString &text) const;
#endif
    static bool timestampForm(int iotEventType) { return iotEventType != IOTEVENTTYPE_ZOR1 && iotEventType != IOTEVENTTYPE_PANACIM; }

    QString m_model = QStringLiteral("unknown");
    QString m_retaurantNumber;
    QString m_serialNumber;
    QString m_modelNumber;
    QString m_machineID;
    QString m_firmwareVersion;
    QString m_menuVersion;
    QObject *m_application;
    QPointer<QObject> m_cabinetManager;
    qint64 m_lastScreenShotMs = -1;
    int m_iotEventType = IOTEVENTTYPE_ZOR2;
};
