# A bus client of another user: tries to own the cloud agent's name, emits a
# veskCmd, then makes a round trip so the bus has routed the signal.
import sys
import dbus

bus = dbus.bus.BusConnection(sys.argv[1])
try:
    bus.request_name("com.ostravel.DBus.KrtVesk", dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    print("owned")
except dbus.exceptions.DBusException as e:
    print("refused", e.get_dbus_name())
msg = dbus.lowlevel.SignalMessage("/KrtApplication", "com.ostravel.DBus.KrtApplication", "veskCmd")
msg.append('{"event": "intruder"}', signature="s")
bus.send_message(msg)
bus.call_blocking("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId", "", [])
