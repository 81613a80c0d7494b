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
    static constexpr int RegUpperSetPoint = 102;
    static constexpr int NumZones = 10;
    static constexpr int MinTemp = 60;

    MasterIOSimuilator(int slaveAddress, int registerCount, QObject *parent = nullptr);
    ~MasterIOSimuilator() override;

public slots:
    void simulationUpdate();
    void showView();
    bool get_perChanelTemps() const { return m_perChanelTemps; }
    void set_perChanelTemps(bool value);

signals:
    void perChanelTempsChanged(bool value);

private:
    int stepTemp(int t, int sp, int upperMargin, int drift, int i);

    bool m_perChanelTemps = false;
    bool m_heating[NumZones];
    KrtTimer *m_simTimer;
};
