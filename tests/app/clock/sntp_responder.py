#!/usr/bin/python3
"""A small SNTP peer on loopback: answers each client request in one way.

usage: sntp_responder.py PORT KIND TX_SECONDS
Prints "ready" once bound and "sent" after each answer; KIND "silent"
never answers and prints "request" for each request instead.
"""
import socket
import struct
import sys

port, kind, tx = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", port))
other = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)  # a stranger's port
other.bind(("127.0.0.1", 0))
print("ready", flush=True)

while True:
    req, peer = s.recvfrom(512)
    if kind == "silent":
        print("request", flush=True)
        continue
    originate = req[40:48]
    li, mode, stratum = 0, 4, 2
    if kind == "mode3":
        mode = 3
    elif kind == "stratum0":
        stratum = 0
    elif kind == "stratum16":
        stratum = 16
    elif kind == "leap3":
        li = 3
    elif kind == "origin":
        originate = bytes(8)
    elif kind == "stale":
        originate = bytes([originate[0] ^ 1]) + originate[1:]
    head = struct.pack("!BBbb", (li << 6) | (4 << 3) | mode, stratum, 6, -20)
    body = head + bytes(20) + originate + struct.pack("!II", tx, 0) + struct.pack("!II", tx, 0x80000000)
    if kind == "short":
        body = body[:47]
    elif kind == "long":
        body = body + bytes(12)
    if kind == "stranger":
        # Another day from a stranger's port first, then the answer.
        other.sendto(body[:40] + struct.pack("!II", tx + 86400, 0), peer)
        s.sendto(body, peer)
    else:
        s.sendto(body, peer)
        if kind == "twice":
            s.sendto(body, peer)
    print("sent", flush=True)
