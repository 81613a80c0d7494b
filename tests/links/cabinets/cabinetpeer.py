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
"""
import socket
import struct
import sys
import time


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


def transfer(host, forged=False):
    u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    u.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    u.bind(("", 25252))
    u.settimeout(60)
    deadline = time.time() + 60
    while time.time() < deadline:
        data, sender = u.recvfrom(65536)
        if sender[0] != host or data[:2] != b"\xfa\xce":
            continue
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
    u.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    u.bind(("", 25252))
    u.settimeout(60)
    deadline = time.time() + 60
    while time.time() < deadline:
        data, sender = u.recvfrom(65536)
        if sender[0] != host or data[:2] != b"\xfa\xce":
            continue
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
    sys.exit(2)
