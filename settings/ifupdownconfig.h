#pragma once
#include <QByteArray>
#include <QString>

// The older board's wpa_supplicant file and iwlist scan, as pure functions.
namespace KrtIfupdown {

struct WifiCredentials
{
    QString ssid;
    QString password;
    QString identity;
    bool wpaEnabled = false; // enterprise (PEAP)
};

// The supplicant configuration for the credentials. The SSID is written as
// hex and a passphrase as its 64-hex PSK, so no value can end a quoted
// string; the enterprise identity and password, which must stay quoted, may
// not hold '"', '\\', CR or LF. Empty result and `error` set when refused.
QByteArray supplicantConfig(const WifiCredentials &c, QString *error);

// The WPA PSK of a passphrase: PBKDF2-HMAC-SHA1, 4096 rounds, 32 bytes, as hex.
QByteArray pskHex(const QString &passphrase, const QString &ssid);

// "/sbin/iwlist wlan0 scan" output as the JSON scan list, or "false".
QString parseIwlistScan(const QByteArray &output);

} // namespace KrtIfupdown
