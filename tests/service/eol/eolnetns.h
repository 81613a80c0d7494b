#pragma once
// The factory test's ports are fixed (TCP 10000, UDP 10003): each test runs
// itself again inside "unshare -n", a network namespace of its own (as root),
// so parallel tests never share them and the host's network is not touched.
// Inside, loopback is brought up and a veth end named "wlan0" carries the
// display's Wi-Fi address.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>
#include <unistd.h>

namespace EolNetns {

constexpr const char *WifiIp = "10.66.0.2";
constexpr const char *WifiBroadcast = "10.66.0.255";

inline bool run(const QStringList &cmd)
{
    QProcess p;
    p.start(cmd.first(), cmd.mid(1));
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Call first in main(). Returns only inside the namespace, or when one
// cannot be made (then inside() is false and the tests skip).
inline void enter(int argc, char **argv)
{
    static char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (qgetenv("KRT_IN_NETNS") == "1" || ::getuid() != 0 || n <= 0 || ::access("/usr/bin/unshare", X_OK) != 0)
        return;
    self[n] = 0;
    qputenv("KRT_IN_NETNS", "1");
    QVector<char *> args{const_cast<char *>("/usr/bin/unshare"), const_cast<char *>("-n"), const_cast<char *>("--"), self};
    for (int i = 1; i < argc; ++i)
        args << argv[i];
    args << nullptr;
    ::execv(args[0], args.data());
    qunsetenv("KRT_IN_NETNS"); // exec failed
}

// After the application object exists (QProcess needs it).
inline bool setUp()
{
    if (qgetenv("KRT_IN_NETNS") != "1")
        return false;
    const QString ip = QStringLiteral("/usr/sbin/ip");
    return run({ip, "link", "set", "lo", "up"})
        && run({ip, "link", "add", "wlan0", "type", "veth", "peer", "name", "wpeer"})
        && run({ip, "link", "set", "wpeer", "up"})
        && run({ip, "addr", "add", QStringLiteral("%1/24").arg(WifiIp), "brd", WifiBroadcast, "dev", "wlan0"})
        && run({ip, "link", "set", "wlan0", "up"});
}

} // namespace EolNetns
