#!/usr/bin/python3
"""A test's hand inside one cabinet's network namespace.

transfer HOST: waits for HOST's holding list (UDP 25252, 0xFACE), asks HOST
  over TCP 25252 for its first pan (0xDEAD, as a cabinet's transfer does) and
  prints the answer in hex.
forge HOST: as a host never heard before: a malformed 0xFACE list (fa ce and
  8 zero bytes) to HOST, then the same request as "transfer"; prints the
  answer (empty when the connection is closed without one).
list HOST MAC: waits for HOST's holding list and sends HOST a well-formed
  holding list (UDP 25252, 0xFACE) of a cabinet of MAC text MAC holding the
  product of HOST's first pan, ending 200 s earlier.
claim HOST MAC UIDHEX BIN: a holding list on UDP 55555 (0x0BADCAFE) from a
  cabinet of MAC text MAC, saying it activated the pan UIDHEX in its bin BIN
  just now.
taglist HOST UIDHEX: waits for a holding list on UDP 55555 from HOST that
  names the pan UIDHEX, and prints that record as HOST sent it.
shot FILE: the cabinet's screen (its VNC server on this host, port 5900)
  as a PNG image, for finding where to touch.
touch STEP...: a finger on the cabinet's screen (VNC, port 5900). A step is
  "tap:X,Y" (down and up), or "hold:X,Y:PX,PY:RRGGBB": down at X,Y and kept
  there until the screen at PX,PY has that colour (what the long press
  opens is shown), then up; or "wait:X,Y:RRGGBB": no touch, until the screen at X,Y has that
  colour; or "drag:X,Y:X2,Y2": down at X,Y, moved with the button held in
  small steps to X2,Y2, up there. Prints "touched".
"""
import socket
import struct
import sys
import time
import zlib


def qstring(text):
    raw = text.encode("utf-16-be")
    return struct.pack(">I", len(raw)) + raw


def read_qstring(data, pos):
    (n,) = struct.unpack_from(">I", data, pos)
    pos += 4
    if n == 0xFFFFFFFF:
        return "", pos
    return data[pos:pos + n].decode("utf-16-be"), pos + n


def ask(host, req):
    try:
        t = socket.create_connection((host, 25252), timeout=20)
        t.sendall(req)
    except OSError as e:
        return b"", str(e)
    answer = b""
    try:
        while len(answer) < 2:
            chunk = t.recv(2 - len(answer))
            if not chunk:
                break
            answer += chunk
    except OSError as e:
        return answer, str(e)
    return answer, "closed"


def heard(port, host, head, sock=None):
    """Datagrams from `host` to `port` that begin with `head`, for a minute."""
    u = sock or socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    u.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    u.bind(("", port))
    u.settimeout(60)
    deadline = time.time() + 60
    while time.time() < deadline:
        data, sender = u.recvfrom(65536)
        if sender[0] == host and data.startswith(head):
            yield data


def transfer(host, forged=False):
    u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    for data in heard(25252, host, b"\xfa\xce", u):
        mac, pos = read_qstring(data, 2)
        _, pos = read_qstring(data, pos)
        if len(data) - pos < 17:
            continue
        b, pid, rem, exp = struct.unpack_from(">BiiQ", data, pos)
        req = b"\xde\xad" + qstring(mac) + struct.pack(">Biiq", b, pid, rem, exp)
        if forged:
            u.sendto(b"\xfa\xce" + bytes(8), (host, 25252))
        answer, how = ask(host, req)
        print("pan of bin %d product %d answer %s (%s)" % (b, pid, answer.hex(), how), flush=True)
        return 0
    print("no holding list heard", flush=True)
    return 1


def forged_list(host, mac):
    u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    for data in heard(25252, host, b"\xfa\xce", u):
        _, pos = read_qstring(data, 2)
        _, pos = read_qstring(data, pos)
        if len(data) - pos < 17:
            continue
        b, pid, rem, exp = struct.unpack_from(">BiiQ", data, pos)
        entry = struct.pack(">Biiq", 7, pid, max(rem - 200, 1), exp - 200000)
        u.sendto(b"\xfa\xce" + qstring(mac) + qstring("") + entry, (host, 25252))
        print("list sent for product %d" % pid, flush=True)
        return 0
    print("no holding list heard", flush=True)
    return 1


def claim(host, mac, uid, bin_):
    now = int(time.time() * 1000)
    record = struct.pack(">QBBqqI", uid, 0, bin_, now + 600000, now, 0) + struct.pack(">I", 0xFFFFFFFF) + b"\x0b"
    data = struct.pack(">I", 0x0BADCAFE) + qstring(mac) + b"\x01" + struct.pack(">q", now) + b"\x01" + record
    u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    u.sendto(data, (host, 55555))
    print("claim sent", flush=True)
    return 0


def tag_list(host, uid):
    for data in heard(55555, host, struct.pack(">I", 0x0BADCAFE)):
        _, pos = read_qstring(data, 4)
        (sent,) = struct.unpack_from(">q", data, pos + 1)
        (count,) = struct.unpack_from(">B", data, pos + 9)
        pos += 10
        for _ in range(count):
            r_uid, status, position, exp, act, crc = struct.unpack_from(">QBBqqI", data, pos)
            _, pos = read_qstring(data, pos + 30)
            (product,) = struct.unpack_from(">B", data, pos)
            pos += 1
            if r_uid == uid:
                # The position's top bit says whether the sender's readers see the pan.
                print("pan %016x bin %d status %d product %d crc32 %08x activated %d expires %d sent %d"
                      % (r_uid, position & 0x7F, status, product, crc, act, exp, sent), flush=True)
                return 0
    print("no holding list naming the pan heard", flush=True)
    return 1


class Screen:
    """A VNC client of the cabinet's screen (RFB 3.3 or 3.8, no security, raw pixels)."""

    def __init__(self, port=5900):
        self.s = socket.create_connection(("127.0.0.1", port), timeout=120)
        self.s.settimeout(120)
        version = self.read(12)
        if version < b"RFB 003.007":
            # Qt's server speaks 3.3: it names the security type itself.
            self.s.sendall(b"RFB 003.003\n")
            if struct.unpack(">I", self.read(4))[0] != 1:
                raise OSError("VNC server wants a password")
        else:
            self.s.sendall(b"RFB 003.008\n")
            (n,) = struct.unpack(">B", self.read(1))
            if n == 0 or 1 not in self.read(n):
                raise OSError("VNC server wants a password")
            self.s.sendall(b"\x01")
            if struct.unpack(">I", self.read(4))[0] != 0:
                raise OSError("VNC security refused")
        self.s.sendall(b"\x01")  # shared
        self.w, self.h = struct.unpack(">HH", self.read(4))
        self.read(16)
        (name_len,) = struct.unpack(">I", self.read(4))
        self.read(name_len)
        # 32-bit pixels, blue in the low byte.
        self.s.sendall(struct.pack(">B3xBBBBHHHBBB3x", 0, 32, 24, 0, 1, 255, 255, 255, 16, 8, 0))
        self.s.sendall(struct.pack(">BxHi", 2, 1, 0))
        self.pixels = bytearray(self.w * self.h * 4)
        self.update(False)

    def read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.s.recv(n - len(data))
            if not chunk:
                raise OSError("VNC server closed")
            data += chunk
        return data

    def update(self, incremental=True):
        """Asks for the screen and takes the next update."""
        self.s.sendall(struct.pack(">BBHHHH", 3, 1 if incremental else 0, 0, 0, self.w, self.h))
        while True:
            (kind,) = struct.unpack(">B", self.read(1))
            if kind == 0:
                break
            if kind == 2:  # bell
                continue
            if kind == 3:
                self.read(3)
                self.read(struct.unpack(">I", self.read(4))[0])
                continue
            if kind == 1:
                _, _, n = struct.unpack(">BHH", self.read(5))
                self.read(6 * n)
                continue
            raise OSError("VNC message %d not understood" % kind)
        self.read(1)
        (rects,) = struct.unpack(">H", self.read(2))
        for _ in range(rects):
            x, y, w, h, enc = struct.unpack(">HHHHi", self.read(12))
            if enc != 0:
                raise OSError("VNC encoding %d not asked for" % enc)
            data = self.read(w * h * 4)
            for row in range(h):
                at = ((y + row) * self.w + x) * 4
                self.pixels[at:at + w * 4] = data[row * w * 4:(row + 1) * w * 4]

    def pixel(self, x, y):
        at = (y * self.w + x) * 4
        return bytes(self.pixels[at:at + 3])

    def pointer(self, x, y, down):
        self.s.sendall(struct.pack(">BBHH", 5, 1 if down else 0, x, y))

    def png(self):
        rows = b""
        for y in range(self.h):
            rows += b"\0"
            for x in range(self.w):
                b, g, r = self.pixel(x, y)
                rows += bytes((r, g, b))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def point(text):
    x, y = text.split(",")
    return int(x), int(y)


def touch(steps):
    screen = Screen()
    for step in steps:
        what, _, rest = step.partition(":")
        if what == "tap":
            x, y = point(rest)
            screen.pointer(x, y, True)
            screen.pointer(x, y, False)
        elif what == "hold":
            at, probe, colour = rest.split(":")
            x, y = point(at)
            px, py = point(probe)
            want = bytes.fromhex(colour)[::-1]
            screen.pointer(x, y, True)
            while screen.pixel(px, py) != want:
                screen.update()
            screen.pointer(x, y, False)
            # The release changes nothing on the screen: waiting for a change
            # would last until what opened closes again by itself.
            continue
        elif what == "wait":
            at, _, colour = rest.partition(":")
            x, y = point(at)
            want = bytes.fromhex(colour)[::-1]
            while screen.pixel(x, y) != want:
                screen.update()
            continue
        elif what == "drag":
            start, _, end = rest.partition(":")
            x, y = point(start)
            x2, y2 = point(end)
            screen.pointer(x, y, True)
            moves = 20
            for i in range(1, moves + 1):
                screen.pointer(x + (x2 - x) * i // moves, y + (y2 - y) * i // moves, True)
            screen.pointer(x2, y2, False)
        else:
            print("step not understood: " + step, flush=True)
            return 2
        # The next step sees the screen as this one left it.
        screen.update()
    print("touched", flush=True)
    return 0


if __name__ == "__main__":
    what = sys.argv[1]
    if what == "transfer":
        sys.exit(transfer(sys.argv[2]))
    if what == "forge":
        sys.exit(transfer(sys.argv[2], forged=True))
    if what == "list":
        sys.exit(forged_list(sys.argv[2], sys.argv[3]))
    if what == "claim":
        sys.exit(claim(sys.argv[2], sys.argv[3], int(sys.argv[4], 16), int(sys.argv[5])))
    if what == "taglist":
        sys.exit(tag_list(sys.argv[2], int(sys.argv[3], 16)))
    if what == "shot":
        with open(sys.argv[2], "wb") as f:
            f.write(Screen().png())
        sys.exit(0)
    if what == "touch":
        sys.exit(touch(sys.argv[2:]))
    sys.exit(2)
