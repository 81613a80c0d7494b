#!/usr/bin/env python3
"""The other display as a script, for the updater's tests: one member of the
local CAN bus (the hub's framing: one 16-byte Linux can_frame per packet).

  otherdisplay.py BUS NODE OUTDIR [--answer HEX] [--status N] [--multi26 TEXT]

  --answer HEX   answer each roll call [18] of node 3 with these bytes
  --status N     answer each install request (multi 8) with [23, N]
  --multi26 TEXT send multi-packet 26 with TEXT first (node 3 acknowledges)

Every record of node 3 is acknowledged with [44] from NODE. Each whole
message of node 3 is printed as a JSON line; a file (id 10) is written to
OUTDIR under the last component of its name field.
"""
import json
import os
import select
import socket
import struct
import sys
import zlib

FRAME = struct.Struct("=IB3x8s")


def out(obj):
    sys.stdout.write(json.dumps(obj, sort_keys=True) + "\n")
    sys.stdout.flush()


def frame(node, mtype, data):
    return FRAME.pack((mtype << 4) | node, len(data), data.ljust(8, b"\0"))


def send_multi(sock, node, mid, payload):
    sock.send(frame(node, 4, struct.pack(">B3xI", mid, len(payload))))
    for index in range((len(payload) + 511) // 512):
        chunk = payload[512 * index:512 * index + 512]
        sock.send(frame(node, 5, struct.pack(">IHH", index, 0, (len(chunk) + 7) // 8)))
        for i in range(0, len(chunk), 8):
            sock.send(frame(node, 6, chunk[i:i + 8]))
        sock.send(frame(node, 7, struct.pack(">B3xI", mid, zlib.crc32(chunk) & 0xFFFFFFFF)))
        while True:  # node 3's acknowledgement
            ready, _, _ = select.select([sock], [], [], 10.0)
            if not ready:
                out({"event": "noack", "record": index})
                return
            ident, dlc, data = FRAME.unpack(sock.recv(64))
            if ident & 0xF == 3 and (ident >> 4) & 0x7F == 0 and data[0] == 44:
                break
    sock.send(frame(node, 8, struct.pack(">B3xI", mid, zlib.crc32(payload) & 0xFFFFFFFF)))
    out({"event": "sent", "id": mid})


def main():
    bus, node, outdir = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    args = sys.argv[4:]
    answer = status = multi26 = None
    while args:
        opt, val = args[0], args[1]
        args = args[2:]
        if opt == "--answer":
            answer = bytes.fromhex(val)
        elif opt == "--status":
            status = int(val)
        elif opt == "--multi26":
            multi26 = val.encode("latin-1")
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    sock.connect(bus)
    if multi26 is not None:
        send_multi(sock, node, 26, multi26)
    out({"event": "ready"})
    mid, message, record = 0, b"", b""
    while True:
        pkt = sock.recv(64)
        if not pkt:
            return
        ident, dlc, data = FRAME.unpack(pkt)
        sender, mtype = ident & 0xF, (ident >> 4) & 0x7F
        if sender != 3:
            continue
        if mtype == 0:
            if data[0] == 18:
                out({"event": "rollcall"})
                if answer is not None:
                    sock.send(frame(node, 0, answer))
        elif mtype == 4:
            mid, message = data[0], b""
        elif mtype == 5:
            record = b""
        elif mtype == 6:
            record += data[:dlc]
        elif mtype == 7:
            size = struct.unpack(">I", data[4:8])[0]
            # the last record's padding: what the start frame's size leaves
            if zlib.crc32(record) & 0xFFFFFFFF == size:
                message += record
                sock.send(frame(node, 0, b"\x2c"))
            else:
                out({"event": "badrecord"})
        elif mtype == 8:
            crc = struct.unpack(">I", data[4:8])[0]
            ok = zlib.crc32(message) & 0xFFFFFFFF == crc
            line = {"event": "message", "id": mid, "size": len(message), "crcOk": ok}
            if mid == 10 and len(message) >= 64:
                field = message[:64]
                name = field.split(b"\0", 1)[0].decode("utf-8", "replace")
                line["name"] = name
                line["field"] = field.hex()
                with open(os.path.join(outdir, name.rsplit("/", 1)[-1]), "wb") as f:
                    f.write(message[64:])
            elif mid == 8:
                line["name"] = message.decode("utf-8", "replace")
            out(line)
            if mid == 8 and status is not None:
                sock.send(frame(node, 0, bytes([23, status])))


if __name__ == "__main__":
    main()
