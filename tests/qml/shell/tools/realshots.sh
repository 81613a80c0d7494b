#!/usr/bin/env bash
# Screenshots of the real program's main view, offscreen, in each orientation:
#   realshots.sh BUILD_DIR OUTDIR
# Runs krtlfb -simulation -singledisplay on a private data root seeded from
# resources/root, a private D-Bus bus and stand-in tools, and photographs the
# holding screen through the program's own screenshot method.
set -euo pipefail
here="$(cd "$(dirname "$0")/../../../.." && pwd)"
build="$(cd "${1:?build dir}" && pwd)"
out="${2:?output dir}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
bus_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

dbus-daemon --session --print-address=3 --nofork 3>"$work/bus" &
bus_pid=$!
for _ in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
bus="$(head -1 "$work/bus")"

shoot() { # name, personality edits as key=json pairs
  local name=$1; shift
  local root="$work/$name"
  mkdir -p "$root/root" "$root/tools" "$root/home"
  cp -r "$here/resources/root/." "$root/root/"
  python3 - "$root/root/CFG_4x2.hcc" "$@" <<'PY'
import json, sys
p = sys.argv[1]
d = json.load(open(p))
for e in sys.argv[2:]:
    k, v = e.split("=", 1)
    d["personality"][k] = json.loads(v)
json.dump(d, open(p, "w"), indent=4)
PY
  for t in date hwclock mount umount nmcli dhclient udhcpc ifconfig iwconfig iwlist ifup ifdown route wpa_cli \
           ping pkill aplay amixer reboot shutdown dmesg sync; do
    printf '#!/bin/sh\nexit 0\n' > "$root/tools/$t"; chmod +x "$root/tools/$t"
  done
  KRT_ROOT="$root" KRT_TOOL_DIR="$root/tools" KRT_SERIAL_DEVICE="$root/ttyKRT" KRT_CAN="unix:$root/can.sock" \
  DBUS_SYSTEM_BUS_ADDRESS="$bus" HOME="$root/home" XDG_RUNTIME_DIR="$root/home" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=0 "$build/app/krtlfb" -simulation -singledisplay > "$root/log" 2>&1 &
  app_pid=$!
  for _ in $(seq 600); do grep -q "slaveUIfound is:" "$root/log" && break; sleep 0.1; done
  gdbus call --address "$bus" --dest com.ostravel.DBus --object-path /KrtApplication \
    --method com.ostravel.DBus.KrtApplication.takeScreenShot > /dev/null
  local shot=""
  for _ in $(seq 100); do
    shot="$(sed -n 's/.*Saved screenshot *\([^ ]*\.png\).*/\1/p' "$root/log" | tail -1)"
    [ -n "$shot" ] && break; sleep 0.1
  done
  kill "$app_pid"; wait "$app_pid" || true; app_pid=""
  # dbus name is free again once the program is gone
  [ -n "$shot" ] && cp "$shot" "$out/$name.png" && echo "$out/$name.png"
}

shoot real-main-portrait "orientationPortrait=true"
shoot real-main-landscape "orientationPortrait=false" "pressGoDockPosition=0"
shoot real-main-landscape-bottom-dock "orientationPortrait=false" "pressGoDockPosition=1" "viewZoneTemperatureEnable=true" "advancedZoneOptionsEnable=true"
