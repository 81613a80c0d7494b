#pragma once
#include <QByteArray>
#include <QString>

// The older board's ifupdown and wpa_supplicant files, the iwlist scan and
// the udhcpc process-id file, as pure functions.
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

struct InterfaceSettings
{
    bool enabled = false;
    bool staticIp = false;
    QString address, netmask, gateway; // dotted quads, or empty
};

// Four dotted decimals of 0..255, nothing else; `allowEmpty` for a static
// address left unset.
bool isDottedQuad(const QString &text, bool allowEmpty = false);

// The ifupdown interfaces file: loopback, then eth0, then wlan0 (a disabled
// interface keeps its lines, commented out). Refused (empty, `error` set)
// when an address is no dotted quad: its text would land in a file that
// ifup runs as root.
QByteArray interfacesText(const InterfaceSettings &eth, const InterfaceSettings &wlan, QString *error);

// Writes `text` to `path` power-safely, the previous file first kept as
// `path` + ".bak" the same way. Blocks: the file thread's work.
bool writeWithBackup(const QString &path, const QByteArray &text, int mode, QString *error);

// The process id in a udhcpc pid file: a plain decimal above 1, blanks and a
// line end around it allowed, text after a NUL ignored; 0 when refused.
qint64 parsePidFile(const QByteArray &content);

// An interface name that may stand in a file name and an argument list.
bool isInterfaceName(const QString &name);

// Whether the interfaces file (its text) hands `iface` to ifupdown: an
// "iface", "auto", "allow-..." or "mapping" line naming it.
bool declaresInterface(const QByteArray &interfacesText, const QString &iface);

} // namespace KrtIfupdown
