#!/usr/bin/python3
"""A member of the local CAN bus that is not the program: it speaks the hub's
framing (one 16-byte Linux can_frame per packet, host byte order) and the
display link's multi-packet transfer on its own, for tests.

  canmember.py SOCKET send NODE ID NAMEFIELD_HEX CONTENT_FILE [--stop-after N] [--bad-end-crc]
      sends a multi-packet message (a file record when NAMEFIELD_HEX is not
      "-"), each 512-byte record acknowledged by the display; prints
      "acknowledged K" and "sent" (or "stopped" when cut short on purpose).
  canmember.py SOCKET install NAME
      sends the install request (multi 8) from node 3, prints "status B"
      with the display's answer (single 23).
  canmember.py SOCKET loop START PROGRAM
      without end: program version i = START, START + 1, ... (the bytes of
      the executable PROGRAM with a tail of its own) sent from node 3 as
      "/root/krtlfb_v<i>" (prints "sent i"), then its install request
      (prints "status i B").
"""
import socket
import struct
import sys
import time
import zlib

FRAME = struct.Struct("=IB3x8s")
SINGLE, FILE_START, RECORD_START, PACKET, RECORD_END, FILE_END = 0, 4, 5, 6, 7, 8
ACK, INSTALL_STATUS = 44, 23
RECORD = 512
WAIT_S = 120.0  # upper bound for one answer of the display; a shorter one resends under load and leaves a stale answer behind


def frame(node, kind, data):
    return FRAME.pack((kind << 4) | node, 8, data.ljust(8, b"\0"))


class Partner:
    """As node 2 the member is the primary's partner display, and the primary
    sends it its own files (its start-up files once it sees the partner): like
    a real partner display it acknowledges each of the primary's records that
    arrives whole with the right CRC, so those transfers end instead of being
    retried while the member's own message goes out."""

    def __init__(self, sock):
        self.sock = sock
        self.size = 0
        self.index = 0
        self.packets = 0
        self.record = None

    def frame(self, kind, data):
        if kind == FILE_START:
            self.size = struct.unpack(">B3xI", data)[1]
            self.record = None
        elif kind == RECORD_START:
            self.index, _, self.packets = struct.unpack(">IHH", data)
            self.record = b""
        elif kind == PACKET and self.record is not None:
            self.record += data
        elif kind == RECORD_END and self.record is not None:
            crc = struct.unpack(">B3xI", data)[1]
            covered = max(0, min(RECORD, self.size - self.index * RECORD))
            whole = len(self.record) == self.packets * 8
            if whole and zlib.crc32(self.record[:covered]) == crc:
                self.sock.send(frame(2, SINGLE, bytes([ACK])))
            self.record = None


def answers(sock, want_id, until, partner=None):
    """Waits for a single message whose byte 0 is want_id; its 8 bytes.
    With a partner, the primary's (node 1) file frames meanwhile go to it."""
    while True:
        left = until - time.monotonic()
        if left <= 0:
            return None
        sock.settimeout(left)
        try:
            pkt = sock.recv(16)
        except socket.timeout:
            return None
        if len(pkt) != 16:
            continue
        ident, _, data = FRAME.unpack(pkt)
        kind = (ident >> 4) & 0x7F
        if kind == SINGLE and data[0] == want_id:
            return data
        if partner is not None and ident & 0xF == 1 and FILE_START <= kind <= FILE_END:
            partner.frame(kind, data)


def send_message(sock, node, mid, payload, stop_after=None, bad_end_crc=False):
    sock.send(frame(node, FILE_START, struct.pack(">B3xI", mid, len(payload))))
    partner = Partner(sock) if node == 2 else None
    acked = 0
    for index, start in enumerate(range(0, max(len(payload), 1), RECORD)):
        if stop_after is not None and index >= stop_after:
            print("acknowledged", acked)
            print("stopped")
            return True
        record = payload[start:start + RECORD]
        packets = (len(record) + 7) // 8
        for attempt in range(5):
            sock.send(frame(node, RECORD_START, struct.pack(">IHH", index, 0, packets)))
            for p in range(packets):
                sock.send(frame(node, PACKET, record[p * 8:p * 8 + 8]))
            sock.send(frame(node, RECORD_END, struct.pack(">B3xI", mid, zlib.crc32(record))))
            if answers(sock, ACK, time.monotonic() + WAIT_S, partner) is not None:
                acked += 1
                break
        else:
            print("acknowledged", acked)
            print("record", index, "not acknowledged")
            return False
    crc = zlib.crc32(payload) ^ (0xFFFFFFFF if bad_end_crc else 0)
    for _ in range(3):  # the end frame has no answer: sent three times
        sock.send(frame(node, FILE_END, struct.pack(">B3xI", mid, crc)))
    print("acknowledged", acked)
    print("sent")
    return True


def main(argv):
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    sock.connect(argv[1])
    if argv[2] == "send":
        node, mid = int(argv[3]), int(argv[4])
        name = b"" if argv[5] == "-" else bytes.fromhex(argv[5])
        with open(argv[6], "rb") as f:
            content = f.read()
        stop_after = int(argv[argv.index("--stop-after") + 1]) if "--stop-after" in argv else None
        ok = send_message(sock, node, mid, name + content, stop_after, "--bad-end-crc" in argv)
    elif argv[2] == "loop":
        i = int(argv[3])
        with open(argv[4], "rb") as f:
            executable = f.read()
        while True:
            program = executable + b"\n#v%d" % i + b"p" * 20000 + b"\n#END\n"
            name = ("/root/krtlfb_v%d" % i).encode().ljust(64, b"\0")
            with_output = send_message(sock, 3, 10, name + program)
            print("sent", i, flush=True)
            if not with_output:
                return 1
            send_message(sock, 3, 8, ("krtlfb_v%d" % i).encode())
            answer = answers(sock, INSTALL_STATUS, time.monotonic() + 60)
            print("status", i, "none" if answer is None else answer[1], flush=True)
            i += 1
    elif argv[2] == "install":
        send_message(sock, 3, 8, argv[3].encode())
        answer = answers(sock, INSTALL_STATUS, time.monotonic() + 60)
        print("status", "none" if answer is None else answer[1])
        ok = answer is not None
    else:
        print(__doc__)
        ok = False
    sys.stdout.flush()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
