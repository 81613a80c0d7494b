#include "nfcreadersimulator.h"

#include "krtclock.h"

#include <QDebug>

NfcReaderSimulator::NfcReaderSimulator(int slaveAddress, int registerCount, QObject *parent)
    : ModbusFakeSlave(slaveAddress, registerCount, parent)
{
    // A reader reports its firmware version as a real board does ("2.3.1");
    // 0.0.0 is what the settings hold before any board answered.
    setHoldingRegister(RegRevMajor, FirmwareMajor);
    setHoldingRegister(RegRevMinorBuild, uint16_t((FirmwareMinor << 8) | FirmwareBuild));
    // No timer of its own: tags are placed from the NFC simulation window and
    // nothing moves by itself, so an idle cabinet is not woken for it.
}

NfcReaderSimulator::~NfcReaderSimulator() = default;

int NfcReaderSimulator::tagPositions() const
{
    const int n = (registerCount() - FirstTagRegister) / RegistersPerTag;
    return n > 0 ? n : 0;
}

QStringList NfcReaderSimulator::registerNames(int registerCount)
{
    QStringList names;
    static const char *const words[RegistersPerTag] = {"crc", "uid2", "uid1", "uid0"};
    for (int r = 0; r < registerCount; ++r) {
        if (r < FirstTagRegister)
            names << QStringLiteral("reg[%1]").arg(r);
        else
            names << QStringLiteral("tag[%1].%2")
                         .arg((r - FirstTagRegister) / RegistersPerTag)
                         .arg(QLatin1String(words[(r - FirstTagRegister) % RegistersPerTag]));
    }
    return names;
}

void NfcReaderSimulator::showView()
{
    openView(registerNames(registerCount()));
}

bool NfcReaderSimulator::setTagAt(int position, quint64 uid)
{
    if (position < 0 || position >= tagPositions()) {
        qInfo() << objectName() << ": no tag position" << position;
        return false;
    }
    const int r = FirstTagRegister + RegistersPerTag * position;
    for (int w = 0; w < RegistersPerTag; ++w)
        setHoldingRegister(r + w, uint16_t(uid >> (16 * (RegistersPerTag - 1 - w))));
    return true;
}

quint64 NfcReaderSimulator::tagAt(int position)
{
    if (position < 0 || position >= tagPositions())
        return 0;
    const int r = FirstTagRegister + RegistersPerTag * position;
    quint64 uid = 0;
    for (int w = 0; w < RegistersPerTag; ++w)
        uid = (uid << 16) | getHoldingRegister(r + w);
    return uid;
}
