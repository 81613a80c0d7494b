#pragma once
// The holding record a tray leaves behind on every change of its holding, and
// the per-bin temperature/fan record of the I/O side.
#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QtGlobal>

#pragma pack(push, 1)
struct trayInfo
{
    quint8 binNumber = 0;
    quint8 holdActivity = 0;
    quint8 dayPart = 0;
    quint8 isGroup = 0;
    quint32 groupId = 0;
    quint8 groupIndex = 0;
    qint32 remainingTime = 0;
    qint64 expectedTime = 0;

    enum { ByteSize = 21 };

    // Byte image as it travels between displays: fields little-endian, no padding.
    QByteArray toBytes() const;
    // False (and `out` untouched) when fewer than 21 bytes are given.
    static bool fromBytes(const QByteArray &bytes, trayInfo *out);

    static void registerMetaType(); // under the name "trayInfo"
};
#pragma pack(pop)
static_assert(sizeof(trayInfo) == trayInfo::ByteSize, "trayInfo must stay 21 bytes");

Q_DECLARE_METATYPE(trayInfo)

class BinInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actualTemp READ get_actualTemp WRITE set_actualTemp NOTIFY actualTempChanged)
    Q_PROPERTY(int targetTemp READ get_targetTemp WRITE set_targetTemp NOTIFY targetTempChanged)
    Q_PROPERTY(int binNumber READ get_binNumber WRITE set_binNumber NOTIFY binNumberChanged)
    Q_PROPERTY(int actualFanSpeed READ get_actualFanSpeed WRITE set_actualFanSpeed NOTIFY actualFanSpeedChanged)
    Q_PROPERTY(int targetFanSpeed READ get_targetFanSpeed WRITE set_targetFanSpeed NOTIFY targetFanSpeedChanged)
public:
    explicit BinInfo(QObject *parent = nullptr);

    int get_actualTemp() const { return m_actualTemp; }
    int get_targetTemp() const { return m_targetTemp; }
    int get_binNumber() const { return m_binNumber; }
    int get_actualFanSpeed() const { return m_actualFanSpeed; }
    int get_targetFanSpeed() const { return m_targetFanSpeed; }

public slots:
    void set_actualTemp(int v);
    void set_targetTemp(int v);
    void set_binNumber(int v);
    void set_actualFanSpeed(int v);
    void set_targetFanSpeed(int v);
    // Sends the present target out again (two-argument form only).
    void forceTargetTempChangedSignal();

signals:
    void actualTempChanged(int value);
    void actualTempChanged(int bin, int value);
    void targetTempChanged(int value);
    void targetTempChanged(int bin, int value);
    void binNumberChanged(int value);
    void actualFanSpeedChanged(int value);
    void actualFanSpeedChanged(int bin, int value);
    void targetFanSpeedChanged(int value);
    void targetFanSpeedChanged(int bin, int value);

private:
    int m_actualTemp = 0;
    int m_targetTemp = 0;
    int m_binNumber = -1;
    int m_actualFanSpeed = 0;
    int m_targetFanSpeed = 100;
};
