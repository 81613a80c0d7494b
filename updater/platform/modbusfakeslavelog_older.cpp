/*
 * Logs a frame that failed its check, showing the CRC computed over all but its last two bytes
 * beside the carried one.
 */
#include "etcCrc.h"
#include "modbusfakeslave.h"

#include <QDebug>

void ModbusFakeSlave::logFailedCrc(const uint8_t *frame, int length)
{
    const uint16_t computed = etcCrc(frame, uint32_t(length - 2));
    const uint16_t carried = uint16_t((frame[length - 1] << 8) | frame[length - 2]);
    qDebug().noquote() << QStringLiteral("Modbus Fake Slave: *failed CRC ")
                              + QString::asprintf("calculated %4.4X, msg %4.4X", computed, carried);
}
