#pragma once
#include "fakemodbuswidget.h"
#include "modbusfakeslave.h"

class KrtTimer;

// The simulated I/O board (slave 1): zone temperatures follow their
// set-points, fan speeds follow their targets, every 2000 ms.
class MasterIOSimuilator : public ModbusFakeSlave
{
    Q_OBJECT
    Q_PROPERTY(bool perChanelTemps READ get_perChanelTemps WRITE set_perChanelTemps NOTIFY perChanelTempsChanged)
public:
    static constexpr int UpdateMs = 2000;
    // Register numbers of the I/O board.
    static constexpr int RegSetPoint = 2;
    static constexpr int RegOpModeCommand = 12;
    static constexpr int RegOpMode = 13;
    static constexpr int RegTemp = 14;
    static constexpr int RegFanTarget = 80;
    static constexpr int RegFanActual = 90;
    static constexpr int RegFirmwareVersion = 64;
    static constexpr int RegUpperSetPoint = 102;
    static constexpr int RegBoardTemp = 112; // five board temperatures; the highest is the control temperature
    static constexpr int BoardTemp = 95;
    static constexpr int NumZones = 10;
    static constexpr int MinTemp = 60;

    MasterIOSimuilator(int slaveAddress, int registerCount, QObject *parent = nullptr);
    ~MasterIOSimuilator() override;

public slots:
    void simulationUpdate();
    void showView();
    bool get_perChanelTemps() const { return m_perChanelTemps; }
    void set_perChanelTemps(bool value);
    // With two probes a zone's top probe runs `offset` degrees above its
    // bottom one (a product held between a lower and an upper temperature),
    // as the board's two heaters do; 0 keeps the probes together.
    void setZoneTopOffset(int zone, int offset);
    // The probes' readings kept across a restart, as a real board stays warm
    // while the program restarts: one line of temperatures. A file that does
    // not fit (count, range) is ignored and the board starts cold.
    bool saveTemps(const QString &path) const;
    bool restoreTemps(const QString &path);

signals:
    void perChanelTempsChanged(bool value);

private:
    int stepTemp(int t, int sp, int upperMargin, int drift, bool &heating);

    bool m_perChanelTemps = false;
    bool m_heating[NumZones];
    bool m_topHeating[NumZones];
    int m_topOffset[NumZones] = {};
    KrtTimer *m_simTimer;
};
