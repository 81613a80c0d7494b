#!/usr/bin/python3
"""Writes golden/*.json: the IoT-proxy documents the adapter must send for the
fixture of tst_iotagent, key by key from the documents' field tables, in the
indented layout of Qt's JSON writer (sorted keys, four spaces, final newline).
Run it again after changing the fixture or a table."""
import json
import os

CUT = "1700000000"      # send time 1700000000.500 s, remainder dropped
NEAR = "1700000001"     # the same, rounded to the nearest second
ID = {"modelNumber": "KRT-4X2", "serialNumber": "SN-0042", "location": "4711", "cabinetUuid": "c0ffee-01"}
LANGS = ["eng_USA", "spa", "fra"]  # customer 3 offers three languages


def names(eng, spa, fra):
    return dict(zip(LANGS, [eng, spa, fra]))


LAYOUT = [
    {"daypartName": names("Morning", "Mañana", "Matin"),
     "productLocations": [{"bin": 1, "productId": 7}, {"bin": 2, "productId": 7},
                          {"bin": 3, "productId": 9}, {"bin": 4, "productId": 9}]},
    {"daypartName": names("Lunch", "Almuerzo", "Déjeuner"),
     "productLocations": [{"bin": 1, "productId": 20}, {"bin": 2, "productId": 20},
                          {"bin": 3, "productId": 0}, {"bin": 4, "productId": 0}]},
]
PRODUCTS = [
    {"productId": "0", "productName": names("", "", ""), "holdTime": 0, "warningTime": 0, "holdTemp": 0,
     "productTemp": 0, "lidType": "", "bottomType": "", "zoneSplits": "1/4"},
    {"productId": "7", "productName": names("Nuggets", "Pepitas", "Pépites"), "holdTime": 1200, "warningTime": 60,
     "holdTemp": 150, "productTemp": 180, "lidType": "L1", "bottomType": "B1", "zoneSplits": "1/2"},
    {"productId": "9", "productName": names("Big Pan", "Bandeja", "Plateau"), "holdTime": 900, "warningTime": 90,
     "holdTemp": 160, "productTemp": 190, "lidType": "L2", "bottomType": "B2", "zoneSplits": "1/1"},
]
GROUPS = [
    {"groupId": 20, "groupName": names("Meats", "Carnes", "Viandes"), "holdTemp": 155, "productTemp": 185,
     "lidType": "L3", "zoneSplits": "1/2", "products": [{"productId": 7}, {"productId": 9}]},
]


def ident(event, ts, **keys):
    d = {"event": event, "timestamp": ts}
    d.update(ID)
    d.update(keys)
    return d


def pan(event, ts, pan_id, product_id, product_name, bin_, in_cab, batch_id, expiration, active):
    return {"event": event, "timestamp": ts, "panId": pan_id, "productId": product_id, "productName": product_name,
            "cabinet": {"serialNumber": "SN-0042", "bin": bin_, "inCabinet": in_cab},
            "batch": {"id": batch_id, "expiration": expiration, "active": active}}


WIFI = {"ip": "192.168.5.20", "gateway": "192.168.5.1", "broadcast": "192.168.5.255", "netmask": "255.255.255.0"}
ERROR_DESC = "Zone 2 lower heater open circuit detected"  # 41 characters

DOCS = {
    "networkSettings_wifi_psk": dict({"event": "networkSettings", "timestamp": CUT, "networkMode": "wifi",
                                      "ssid": "Kitchen", "password": "", "security type": "WPA2-PSK", "dhcp": "No"},
                                     **WIFI),
    "networkSettings_wifi_eap": dict({"event": "networkSettings", "timestamp": CUT, "networkMode": "wifi",
                                      "ssid": "Kitchen", "password": "", "security type": "WPA2-EAP",
                                      "identity": "cook@kitchen", "dhcp": "Yes"}, **WIFI),
    "networkSettings_ethernet": {"event": "networkSettings", "timestamp": CUT, "networkMode": "ethernet",
                                 "dhcp": "No", "ip": "10.0.0.5", "gateway": "10.0.0.1", "broadcast": "10.0.0.255",
                                 "netmask": "255.0.0.0"},
    "powerOn": ident("powerOn", CUT, brandId="FENDO", dataMode="realtime", language="eng_USA", passcode="",
                     firmware={"firmwareVersionUI": "A7-8265", "firmwareVersionIoT": "iot-2.1",
                               "firmwareVersionIO": "io-3.0", "firmwareVersionReaderBoard": "nfc-1.4"},
                     menu={"menuVersion": "current menu version",
                           "menuDescriptionId": "current menu description id"},
                     layout=LAYOUT, products=PRODUCTS, productGroups=GROUPS),
    "preheatStart": ident("preheatStart", CUT, daypart="Morning"),
    "preheatComplete": ident("preheatComplete", CUT, bin=3),
    "daypartChange": ident("daypartChange", CUT, daypart={"zone": 2, "new": "Lunch", "prev": "Morning"}),
    "languageChange": ident("languageChange", NEAR, language=2),
    "passcodeChange": ident("passcodeChange", NEAR, passcode=""),
    "passcodeEntered": ident("passcodeEntered", NEAR, screen="ServiceUtilities", authenticated=True, userType=2),
    "binMisMatchAlert": ident("binMisMatchAlert", "1700000123", eventId="mm-2",
                              timer={"bin": 3, "productName": "Big Pan", "productId": 9},
                              pan={"panId": "90000000abc", "productId": 9, "productName": "Big Pan"}),
    "binMisMatchClear": ident("binMisMatchClear", "1700000123", eventId="mm-2",
                              timer={"bin": 3, "productName": "Big Pan", "productId": 9},
                              pan={"panId": "90000000abc", "productId": 9, "productName": "Big Pan"}),
    "error": ident("error", "1700000123", firmware={"firmwareVersion": "A7-8265"},
                   menu={"menuVersion": "", "menuDescription": "breakfast"},
                   error={"errorCode": "2.1.0.0", "errorDesc": ERROR_DESC[:32], "errorValue": " ",
                          "errorStatus": 1}),
    "errorClear": ident("error", "1700000123", firmware={"firmwareVersion": "A7-8265"},
                        menu={"menuVersion": "", "menuDescription": "breakfast"},
                        error={"errorCode": "2.1.0.0", "errorDesc": ERROR_DESC[:32], "errorValue": " ",
                               "errorStatus": 0}),
    "restaurantNumberUpdated": {"event": "restaurantNumberUpdated", "timestamp": NEAR, "modelNumber": "KRT-4X2",
                                "serialNumber": "SN-0042", "cabinetUuid": "c0ffee-01",
                                "locationNumber": {"new": "4712", "prev": "4711"}},
    "menuUpdated": ident("menuUpdated", "1700000123", success=True, method=2,
                         menu={"new": "breakfast", "prev": ""}, menuVersion="0",
                         layout=LAYOUT, products=PRODUCTS, groups=GROUPS),
    "Updated": {"event": "Updated", "timestamp": "1700000123", "status": "Failed"},
    "firmwareUpdated": ident("firmwareUpdated", "1700000123", success=True, method=0,
                             firmware={"new": "A7-8266", "prev": "A7-8265"}),
    "performanceDataInterval": ident("performanceDataInterval", NEAR, performanceDataInterval=60),
    "performanceData": ident("performanceData", NEAR, language="eng_USA", daypart=0, wifiLevel=55.5,
                             heater=[{"bin": i + 1, "setpoint": 170 + i, "temperature": 165 + i} for i in range(4)],
                             timer=[{"bin": 1, "productId": 7, "mode": "standard", "timeRemaining": 89,
                                     "panSize": "1/2"},
                                    {"bin": 2, "productId": 7, "mode": "discard", "timeRemaining": -90,
                                     "panSize": "1/2"},
                                    {"bin": 3, "productId": 9, "mode": "idle", "timeRemaining": 300,
                                     "panSize": "1/1"},
                                    {"bin": 4, "productId": 0, "mode": "idle", "timeRemaining": 0,
                                     "panSize": "1/4"}]),
    "holdingList": {"event": "holdingList", "timestamp": "1700000200",
                    "cabinet": {"serialNumber": "SN-0042", "location": "4711", "cabinetUuid": "c0ffee-01"},
                    "holdInfo": [
                        {"panId": "70000001001", "status": 0, "bin": 1, "activationTS": 1699999400,
                         "inCabinet": True, "crc32": 3735928559,
                         "batch": {"id": "70000001001:1699999400", "start": 1699999400, "expiration": 1700000600,
                                   "active": True}},
                        {"panId": "90000002002", "status": 4, "bin": 3, "activationTS": 1699999700,
                         "inCabinet": False, "crc32": 7,
                         "batch": {"id": "nocolon", "start": 0, "expiration": 1700000300, "active": False}}]},
    "holdingList_empty": {"event": "holdingList", "timestamp": "1700000200",
                          "cabinet": {"serialNumber": "SN-0042", "location": "4711", "cabinetUuid": "c0ffee-01"},
                          "holdInfo": []},
    "holdStart_known": pan("holdStart", "1700000300", "70000001001", 7, "Nuggets", 2, True,
                           "70000001001:1700000300", 1700000600, True),
    "holdStart_unknown_nfc": pan("holdStart", "1700000300", "abc", 9, "Big Pan", 3, False, 0, 1700000400, True),
    "holdStart_unknown_nonfc": pan("holdStart", "1700000300", "abc", 9, "Big Pan", 4, False, 0, 1700000400, True),
    "holdStop_nonfc": pan("holdStop", "1700000300", "abc", 7, "Nuggets", 1, False, 0, 1700000090, False),
    "holdStop_known": pan("holdStop", "1700000300", "70000001001", 7, "Nuggets", 2, True,
                          "70000001001:1699999400", 1700000600, False),
    "holdStop_group": pan("holdStop", "1700000300", "abc", 9, "Meats", 3, False, 0, 1700000400, False),
    "holdExpired_unknown": pan("holdExpired", "1700000300", "abc", 7, "Nuggets", 1, False, 0, NEAR, True),
    "panRemoved_known": pan("panRemoved", "1700000300", "70000001001", 7, "Nuggets", 2, True,
                            "70000001001:1699999400", 1700000600, True),
    "panRemoved_released": pan("panRemoved", "1700000301", "90000002002", 9, "Big Pan", 3, False, "nocolon",
                               1700000300, False),
    "panReturned_released": pan("panReturned", "1700000301", "90000002002", 9, "Big Pan", 3, False, "nocolon",
                                1700000300, True),
    "transfer_unknown": pan("transfer", "1700000300", "123", 7, "Nuggets", 1, False, 0, 1700000090, True),
    "commandError": {"event": "commandError", "timestamp": CUT, "commandTs": 1700000111, "command": "reset",
                     "batch": {"id": "b-1"}, "errorDesc": "Hold record not found"},
}


def qt_json(v, level=0):
    """QJsonDocument::Indented: empty containers open and close on two lines."""
    pad = "    " * (level + 1)
    end = "    " * level
    if isinstance(v, dict):
        if not v:
            return "{\n" + end + "}"
        items = [pad + json.dumps(k, ensure_ascii=False) + ": " + qt_json(v[k], level + 1) for k in sorted(v)]
        return "{\n" + ",\n".join(items) + "\n" + end + "}"
    if isinstance(v, list):
        if not v:
            return "[\n" + end + "]"
        return "[\n" + ",\n".join(pad + qt_json(x, level + 1) for x in v) + "\n" + end + "]"
    return json.dumps(v, ensure_ascii=False)


here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
os.makedirs(here, exist_ok=True)
for name, doc in DOCS.items():
    with open(os.path.join(here, name + ".json"), "w", encoding="utf-8") as f:
        f.write(qt_json(doc) + "\n")
