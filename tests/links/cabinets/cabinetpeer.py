#!/usr/bin/python3
"""A test's hand inside one cabinet's network namespace.

transfer HOST: waits for HOST's holding list (UDP 25252, 0xFACE), asks HOST
  over TCP 25252 for its first pan (0xDEAD, as a cabinet's transfer does) and
  prints the answer in hex.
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


def transfer(host):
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
        t = socket.create_connection((host, 25252), timeout=20)
        t.sendall(req)
        answer = b""
        while len(answer) < 2:
            chunk = t.recv(2 - len(answer))
            if not chunk:
                break
            answer += chunk
        print("pan of bin %d product %d answer %s" % (b, pid, answer.hex()), flush=True)
        return 0
    print("no holding list heard", flush=True)
    return 1


if __name__ == "__main__":
    sys.exit(transfer(sys.argv[2]))
