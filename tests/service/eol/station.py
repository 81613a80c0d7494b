#!/usr/bin/python3
"""A factory test station: waits for the display's announcement, connects and
runs a whole end-of-line session, comparing every answer with its golden text.

station.py ROWS TRAYS_PER_ROW ZONES TRAYS VERSIONS SERIAL MODEL
Exit code 0 when every step passed; each step is logged on stdout."""
import json
import re
import socket
import sys
import time

ROWS, TRAYS_PER_ROW, ZONES, TRAYS = (int(a) for a in sys.argv[1:5])
VERSIONS, SERIAL, MODEL = sys.argv[5:8]
WAIT = 60  # upper bound of any one wait, in seconds; normally far less

REPORTS = ("StatusResponse", "TagReadTestResponse")


def golden(obj):
    """The display's sending form: sorted keys, four-space indent, final line feed."""
    return (json.dumps(obj, indent=4, sort_keys=True, separators=(",", ": ")) + "\n").encode()


def step(text):
    print("station:", text, flush=True)


class Display:
    def __init__(self, address):
        self.sock = socket.create_connection((address, 10000), timeout=WAIT)
        self.buf = b""
        self.reports = []  # (event, raw text) of reports read ahead, in order

    def send(self, obj_or_bytes):
        data = obj_or_bytes if isinstance(obj_or_bytes, bytes) else json.dumps(obj_or_bytes).encode()
        self.sock.sendall(data)

    def _next_raw(self, deadline):
        while True:
            end = self.buf.find(b"\n}\n")
            if end >= 0:
                raw, self.buf = self.buf[: end + 3], self.buf[end + 3 :]
                return raw
            self.sock.settimeout(max(0.01, deadline - time.monotonic()))
            chunk = self.sock.recv(65536)
            if not chunk:
                raise RuntimeError("display closed the connection")
            self.buf += chunk

    def answer(self):
        """The next answer that is not a periodic report; reports until then are dropped."""
        deadline = time.monotonic() + WAIT
        while True:
            raw = self._next_raw(deadline)
            if json.loads(raw).get("event") not in REPORTS:
                self.reports.clear()
                return raw

    def settle(self):
        """Lets two status reports pass that were sent after everything read so far."""
        self.sock.setblocking(False)
        try:
            while True:
                chunk = self.sock.recv(65536)
                if not chunk:
                    break
                self.buf += chunk
        except BlockingIOError:
            pass
        self.sock.setblocking(True)
        while self.buf.find(b"\n}\n") >= 0:
            raw = self._next_raw(time.monotonic() + WAIT)
            if json.loads(raw).get("event") not in REPORTS:
                raise RuntimeError("unexpected answer %r" % raw)
        self.reports.clear()
        for _ in range(2):
            self.report("StatusResponse")

    def report(self, event, accept=lambda raw: True):
        """Waits for a periodic report of `event` that `accept` takes."""
        deadline = time.monotonic() + WAIT
        while True:
            while self.reports:
                ev, raw = self.reports.pop(0)
                if ev == event and accept(raw):
                    return raw
            raw = self._next_raw(deadline)
            ev = json.loads(raw).get("event")
            if ev not in REPORTS:
                raise RuntimeError("unexpected answer while waiting for %s: %r" % (event, raw))
            self.reports.append((ev, raw))


def expect(got, want, what):
    if got != want:
        raise AssertionError("%s: got %r, want %r" % (what, got, want))
    step(what + ": ok")


def temps(raw):
    text = json.loads(raw)["temperature"]
    out = {}
    for entry in text.split(","):
        m = re.fullmatch(r"Z(\d\d)-I([01])-(-?\d+)", entry)
        if not m:
            raise AssertionError("bad temperature entry %r" % entry)
        out[(int(m.group(1)), int(m.group(2)))] = int(m.group(3))
    return out


def main():
    # 1. The announcement: four address bytes, rows, trays per row.
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    udp.bind(("0.0.0.0", 10003))
    print("station: listening", flush=True)
    udp.settimeout(WAIT)
    data, sender = udp.recvfrom(64)
    if len(data) != 6:
        raise AssertionError("announcement of %d bytes" % len(data))
    address = ".".join(str(b) for b in data[:4])
    expect((data[4], data[5]), (ROWS, TRAYS_PER_ROW), "announcement rows and trays per row")
    expect(address, sender[0], "announced address is the sender's")

    # 2. The connection; before the test-run start every request is refused.
    d = Display(address)
    fail = golden({"event": "EndOfLineTestResponse", "response": "fail"})
    passed = golden({"event": "EndOfLineTestResponse", "response": "pass"})
    d.send({"event": "SoftwareVersionTest"})
    expect(d.answer(), fail, "request before the test run")
    d.send(b'{"event": "EndOfLineTest", "comm')  # incomplete: refused after the display's time-out
    expect(d.answer(), fail, "incomplete request")
    d.send({"event": "EndOfLineTest", "command": "Start"})
    expect(d.answer(), passed, "test-run start")

    # 3. Status reports of a configured cabinet: links and probe temperatures.
    raw = d.report("StatusResponse")
    if not re.fullmatch(rb'\{\n    "communicationResponse": "(pass|fail),(pass|fail)",\n    "event": "StatusResponse",\n'
                        rb'    "temperature": "[^"]*"\n\}\n', raw):
        raise AssertionError("status report form %r" % raw)
    expect(len(temps(raw)), ZONES * 2, "status report lists both probes of every zone")

    d.send({"event": "EndOfLineTest", "command": "Start"})
    expect(d.answer(), fail, "second test-run start")

    # 4. Identity numbers, then the versions.
    d.send({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": 1234, "model number": MODEL})
    expect(d.answer(), golden({"event": "ConfigureSerialAndModelResponse", "response": "fail"}), "serial as a number")
    d.send({"event": "ConfigureSerialAndModel", "command": "Start", "serial number": SERIAL, "model number": MODEL})
    expect(d.answer(), golden({"event": "ConfigureSerialAndModelResponse", "response": "pass"}), "serial and model")
    d.send({"event": "SoftwareVersionTest", "command": "Start"})
    expect(d.answer(), golden({"event": "SoftwareVersionTestResponse", "response": VERSIONS}), "version list")

    # 5. Speaker and screen answer nothing: the next answer is the next request's.
    # A request goes only once the previous one was handled: after one that
    # answers nothing, two more status reports are let pass first.
    d.send({"event": "SpeakerTest", "command": "Start"})
    d.settle()
    d.send({"event": "NoSuchTest"})
    expect(d.answer(), fail, "speaker test answers nothing, unknown request fails")
    d.send({"event": "ScreenTest", "command": "Start"})
    d.settle()
    d.send({"event": "NoSuchTest"})
    expect(d.answer(), fail, "screen test answers nothing")

    # 6. Heaters on the simulated board: all off, then zone 1 heater 0 alone.
    d.send({"event": "TurnOffAllZones", "command": "Start"})
    expect(d.answer(), golden({"event": "TurnOffAllZonesResponse", "response": "pass"}), "all heaters off")
    d.send({"event": "HeaterTest", "command": "Start", "zone": "1", "heaterIndex": "0"})
    expect(d.answer(), golden({"error": "NO ERROR", "event": "HeaterTestResponse", "heaterIndex": "0",
                               "response": "pass", "zone": "1"}), "heater test zone 1 heater 0")
    before = temps(d.report("StatusResponse"))
    raw = d.report("StatusResponse", lambda r: temps(r)[(1, 0)] >= before[(1, 0)] + 10)
    after = temps(raw)
    for z in range(2, ZONES + 1):
        if after[(z, 0)] > before[(z, 0)] or after[(z, 1)] > before[(z, 1)]:
            raise AssertionError("zone %d warmed with only zone 1 on: %r -> %r" % (z, before, after))
    step("zone 1 warms, the other zones do not: ok (%d -> %d)" % (before[(1, 0)], after[(1, 0)]))
    d.send({"event": "HeaterTest", "command": "Start", "zone": str(ZONES + 1), "heaterIndex": "0"})
    expect(d.answer(), golden({"event": "HeaterTestResponse", "response": "fail", "zone": str(ZONES + 1)}),
           "heater test beyond the last zone")
    d.send({"event": "HeaterTest", "command": "Start", "zone": 1, "heaterIndex": "0"})
    expect(d.answer(), golden({"event": "HeaterTestResponse", "response": "fail"}), "zone as a number")
    d.send({"event": "TurnOnAllZones", "command": "Stop"})
    expect(d.answer(), golden({"event": "TurnOnAllZonesResponse", "response": "fail"}), "all on with Stop")
    before = temps(d.report("StatusResponse"))
    d.send({"event": "TurnOnAllZones", "command": "Start"})
    expect(d.answer(), golden({"event": "TurnOnAllZonesResponse", "response": "pass"}), "all heaters on")
    # A zone that passes its product's band gets the product's set-point back
    # from its trays, so the rise is looked for only below that band.
    d.report("StatusResponse", lambda r: all(temps(r)[(z, 0)] >= min(before[(z, 0)] + 10, 170)
                                             for z in range(1, ZONES + 1)))
    step("every zone warms: ok")

    # 7. Tag reads every second until stopped.
    d.send({"event": "TagReadTest", "command": "Start"})
    raw = d.report("TagReadTestResponse")
    bins = json.loads(raw)["response"].split(",")
    expect((len(bins), set(bins) <= {"0", "1"}), (TRAYS, True), "tag report lists every bin")
    d.send({"event": "StopTagTest", "command": "Stop"})
    d.settle()
    d.send({"event": "NoSuchTest"})
    expect(d.answer(), fail, "stop tag test with Stop is ignored")
    d.send({"event": "StopTagTest", "command": "Start"})
    expect(d.answer(), golden({"event": "StopTagTestResponse", "response": "pass"}), "stop tag test")
    d.send({"event": "StopTagTest", "command": "Start"})
    expect(d.answer(), golden({"event": "StopTagTestResponse", "response": "fail"}), "stop tag test again")

    # 8. The test-run stop; afterwards only the test-run start is understood.
    d.send({"event": "EndOfLineTest", "command": "Stop"})
    expect(d.answer(), passed, "test-run stop")
    d.send({"event": "TurnOnAllZones", "command": "Start"})
    expect(d.answer(), fail, "heater request after the stop")
    d.sock.close()
    step("session done")


if __name__ == "__main__":
    try:
        main()
    except Exception as e:  # the test prints the station's log
        print("station: FAILED:", e, flush=True)
        sys.exit(1)
