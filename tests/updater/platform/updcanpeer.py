#!/usr/bin/env python3
"""A display as seen by the updater, written independently of the C++ code:
one member of the local CAN bus speaking the updater's framing.

  updcanpeer.py BUS watch [ACKNODE]      print every frame as a JSON line; with
                                         ACKNODE, acknowledge each good record of
                                         node 3 with [44] as that node
  updcanpeer.py BUS send NODE ID FILE    send FILE as multi-packet message ID,
                                         waiting for node 3's [44] after each record
"""
import json
import select
import socket
import struct
import sys
import zlib

FRAME = struct.Struct("=IB3x8s")  # struct can_frame, host byte order


def out(obj):
    sys.stdout.write(json.dumps(obj, sort_keys=True) + "\n")
    sys.stdout.flush()


def frame(node, mtype, data):
    return FRAME.pack((mtype << 4) | node, len(data), data.ljust(8, b"\0"))


def parse(pkt):
    ident, dlc, data = FRAME.unpack(pkt)
    return ident, ident & 0xF, (ident >> 4) & 0x7F, dlc, data


def watch(sock, acknode):
    record = b""
    message = b""
    out({"event": "ready"})
    while True:
        pkt = sock.recv(64)
        if not pkt:
            return
        ident, sender, mtype, dlc, data = parse(pkt)
        line = {"ident": ident, "sender": sender, "type": mtype, "data": data[:dlc].hex()}
        if mtype == 4:
            message = b""
        elif mtype == 5:
            record = b""
        elif mtype == 6:
            record += data[:dlc]
        elif mtype == 7:
            line["crcOk"] = zlib.crc32(record) & 0xFFFFFFFF == struct.unpack(">I", data[4:8])[0]
            if line["crcOk"] and acknode and sender == 3:
                message += record
                sock.send(frame(acknode, 0, b"\x2c"))
                line["acked"] = True
        elif mtype == 8:
            line["crcOk"] = zlib.crc32(message) & 0xFFFFFFFF == struct.unpack(">I", data[4:8])[0]
            line["size"] = len(message)
        out(line)


def wait_ack(sock, timeout):
    while True:
        ready, _, _ = select.select([sock], [], [], timeout)
        if not ready:
            return False
        ident, sender, mtype, dlc, data = parse(sock.recv(64))
        if mtype == 0 and sender == 3 and dlc >= 1 and data[0] == 44:
            return True


def send(sock, node, mid, payload):
    out({"event": "ready"})
    sock.send(frame(node, 4, struct.pack(">B3xI", mid, len(payload))))
    for index in range((len(payload) + 511) // 512):
        chunk = payload[512 * index:512 * index + 512]
        packets = [chunk[i:i + 8] for i in range(0, len(chunk), 8)]
        for attempt in range(5):
            sock.send(frame(node, 5, struct.pack(">IHH", index, 0, len(packets))))
            for p in packets:
                sock.send(frame(node, 6, p))
            sock.send(frame(node, 7, struct.pack(">B3xI", mid, zlib.crc32(chunk) & 0xFFFFFFFF)))
            if wait_ack(sock, 5.0):
                out({"event": "acked", "record": index, "attempt": attempt})
                break
        else:
            out({"event": "noack", "record": index})
            return
    sock.send(frame(node, 8, struct.pack(">B3xI", mid, zlib.crc32(payload) & 0xFFFFFFFF)))
    out({"event": "sent", "size": len(payload)})
    # Stay on the bus until the test is done with us.
    sys.stdin.read()


def main():
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    sock.connect(sys.argv[1])
    if sys.argv[2] == "watch":
        watch(sock, int(sys.argv[3]) if len(sys.argv) > 3 else 0)
    else:
        with open(sys.argv[5], "rb") as f:
            send(sock, int(sys.argv[3]), int(sys.argv[4]), f.read())


if __name__ == "__main__":
    main()
