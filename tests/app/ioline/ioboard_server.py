#!/usr/bin/python3
"""Slave 1 of the I/O board and the NFC readers (slaves 2 and 3) on a serial
device, served by pymodbus.

Prints one line per request: "R|W start count monotonic_ms [values]".
Commands on stdin: "mute" (no slave answers), "mute 2" (only the listed
slaves go silent), "unmute", "set <slave> <start> v,v,..." (holding
registers of a slave, answered "set").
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


class Reader(ModbusSequentialDataBlock):
    """An NFC reader board (slaves 2 and 3): "N<slave> R|W start count ms"."""

    def __init__(self, slave):
        regs = [0] * 70
        regs[0], regs[1] = 2, 0x0A05  # firmware 2.10.5
        super().__init__(0, regs)
        self.slave = slave

    def getValues(self, address, count=1):
        print("N%d R %d %d %d" % (self.slave, address, count, now_ms()), flush=True)
        return super().getValues(address, count)

    def setValues(self, address, values):
        vals = list(values) if isinstance(values, (list, tuple)) else [values]
        print("N%d W %d %d %d %s" % (self.slave, address, len(vals), now_ms(), ",".join(str(v) for v in vals)),
              flush=True)
        super().setValues(address, vals)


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
    readers = {n: ModbusSlaveContext(hr=Reader(n), zero_mode=True) for n in (2, 3)}
    context = ModbusServerContext(slaves={1: slave, **readers}, single=False)

    loop = asyncio.get_running_loop()

    def command():
        line = sys.stdin.readline().strip()
        words = line.split()
        if words and words[0] == "mute":  # the whole line, or the listed slaves, go silent
            for n in [int(w) for w in words[1:]] or (1, 2, 3):
                if n in context:
                    del context[n]
            print("muted", flush=True)
        elif words and words[0] == "set" and len(words) == 4:
            n, start = int(words[1]), int(words[2])
            block = slave if n == 1 else readers[n]
            ModbusSequentialDataBlock.setValues(block.store["h"], start, [int(v) for v in words[3].split(",")])
            print("set", flush=True)
        elif line == "unmute":
            context[1] = slave
            for n, r in readers.items():
                context[n] = r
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
