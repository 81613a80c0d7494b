#pragma once
#include "fakemodbuswidget.h"
#include "modbusfakeslave.h"

#include <QStringList>

class KrtTimer;

// A simulated NFC reader board (slaves 2 and 3). The tag seen at tray
// position k lies in registers 3 + 4k to 6 + 4k.
class NfcReaderSimulator : public ModbusFakeSlave
{
    Q_OBJECT
public:
    static constexpr int FirstTagRegister = 3;
    static constexpr int RegistersPerTag = 4;
    static constexpr int RegRevMajor = 0;
    static constexpr int RegRevMinorBuild = 1;
    static constexpr int FirmwareMajor = 2;
    static constexpr int FirmwareMinor = 3;
    static constexpr int FirmwareBuild = 1;

    NfcReaderSimulator(int slaveAddress, int registerCount, QObject *parent = nullptr);
    ~NfcReaderSimulator() override;

    int tagPositions() const;
    static QStringList registerNames(int registerCount);

public slots:
    void showView();
    // Puts a 64-bit tag UID (CRC-16 in bits 63-48) at a tray position: the
    // CRC word first, then the three lower words, most significant first;
    // 0 empties the position. Positions outside the table are refused.
    bool setTagAt(int position, quint64 uid);
    quint64 tagAt(int position);
};
