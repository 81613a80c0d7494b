#!/usr/bin/python3
"""Slave 1 of the I/O board on a serial device, served by pymodbus.

Prints one line per request: "R|W start count monotonic_ms [values]".
Commands on stdin: "mute" (the board stops answering), "unmute".
Writing 3 to register 12 moves register 13 (operating mode) to 3.
"""
import asyncio
import sys
import time

from pymodbus.datastore import ModbusSequentialDataBlock, ModbusServerContext, ModbusSlaveContext
from pymodbus.framer.rtu_framer import ModbusRtuFramer
from pymodbus.server import StartAsyncSerialServer


def now_ms():
    return int(time.monotonic() * 1000)


class Board(ModbusSequentialDataBlock):
    def getValues(self, address, count=1):
        print("R %d %d %d" % (address, count, now_ms()), flush=True)
        return super().getValues(address, count)

    def setValues(self, address, values):
        vals = list(values) if isinstance(values, (list, tuple)) else [values]
        print("W %d %d %d %s" % (address, len(vals), now_ms(), ",".join(str(v) for v in vals)), flush=True)
        super().setValues(address, vals)
        if address <= 12 < address + len(vals) and vals[12 - address] == 3:
            super().setValues(13, [3])


def initial():
    regs = [0] * 122
    regs[13] = 2  # preheat
    for k in range(20):
        regs[14 + k] = 100 + k
    for b in range(5):
        regs[112 + b] = 90 + b
    return regs


async def main(device):
    block = Board(0, initial())
    slave = ModbusSlaveContext(hr=block, zero_mode=True)
    context = ModbusServerContext(slaves={1: slave}, single=False)

    loop = asyncio.get_running_loop()

    def command():
        line = sys.stdin.readline().strip()
        if line == "mute" and 1 in context:
            del context[1]
            print("muted", flush=True)
        elif line == "unmute":
            context[1] = slave
            print("unmuted", flush=True)
        elif line == "":
            loop.stop()

    loop.add_reader(sys.stdin.fileno(), command)
    print("ready", flush=True)
    await StartAsyncSerialServer(context, framer=ModbusRtuFramer, port=device, baudrate=115200,
                                 ignore_missing_slaves=True)


if __name__ == "__main__":
    try:
        asyncio.run(main(sys.argv[1]))
    except RuntimeError:
        pass
