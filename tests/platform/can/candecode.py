#!/usr/bin/env python3
"""Independent decoder of the display link: sits on the local CAN bus as one
more member and prints one JSON line per message it sees."""
import hashlib
import json
import socket
import struct
import sys
import zlib

FRAME = struct.Struct("=IB3x8s")  # struct can_frame, host byte order


def emit(obj):
    sys.stdout.write(json.dumps(obj, sort_keys=True) + "\n")
    sys.stdout.flush()


class Channel:
    def __init__(self):
        self.msg = None

    def start(self, mid, size, acks):
        self.msg = {"id": mid, "size": size, "records": {}, "cur": None, "resends": 0, "ids": set(),
                    "acksAtStart": acks}

    def frame(self, sender, mtype, dlc, data, ident, acks):
        m = self.msg
        if mtype == 4:
            self.start(data[0], struct.unpack(">I", data[4:8])[0], acks)
            self.msg["ids"].add(ident)
            return
        if m is None:
            return
        m["ids"].add(ident)
        if mtype == 5:
            index, check, count = struct.unpack(">IHH", data)
            if index in m["records"]:
                m["resends"] += 1
            m["cur"] = {"index": index, "count": count, "bytes": b""}
        elif mtype == 6 and m["cur"] is not None:
            m["cur"]["bytes"] += data[:dlc]
        elif mtype == 7 and m["cur"] is not None:
            cur = m["cur"]
            want = struct.unpack(">I", data[4:8])[0]
            ok = zlib.crc32(cur["bytes"]) & 0xFFFFFFFF == want
            if ok:
                m["records"][cur["index"]] = cur["bytes"]
            m["cur"] = None
        elif mtype == 8:
            want = struct.unpack(">I", data[4:8])[0]
            payload = b"".join(m["records"][i] for i in sorted(m["records"]))
            complete = sorted(m["records"]) == list(range(len(m["records"]))) and len(payload) == m["size"]
            emit({"sender": sender, "id": m["id"], "size": m["size"], "complete": complete,
                  "endCrc": "%08x" % want, "crc": "%08x" % (zlib.crc32(payload) & 0xFFFFFFFF),
                  "endCrcOk": complete and (zlib.crc32(payload) & 0xFFFFFFFF) == want,
                  "records": len(m["records"]), "resends": m["resends"],
                  "acks": acks - m["acksAtStart"],
                  "sha256": hashlib.sha256(payload).hexdigest(),
                  "ids": ["%03x" % i for i in sorted(m["ids"])]})
            self.msg = None


def main():
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    sock.connect(sys.argv[1])
    channels = {}
    acks = 0
    while True:
        pkt = sock.recv(64)
        if not pkt:
            break
        if len(pkt) != FRAME.size:
            continue
        ident, dlc, data = FRAME.unpack(pkt)
        if ident & 0xE0000000:
            continue
        sender, mtype = ident & 0xF, (ident >> 4) & 0x7F
        if mtype == 0:
            if dlc == 1 and data[0] == 44:
                acks += 1
            else:
                emit({"single": data[:dlc].hex(), "sender": sender, "id": "%03x" % ident})
            continue
        channels.setdefault(sender, Channel()).frame(sender, mtype, dlc, data, ident, acks)


if __name__ == "__main__":
    try:
        main()
    except (KeyboardInterrupt, BrokenPipeError):
        pass
