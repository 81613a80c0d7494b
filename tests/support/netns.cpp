/*
 * Replaces the running test with itself under "unshare -n", and marks the environment so that the
 * second run knows it is already inside.
 */
#include "netns.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>
#include <unistd.h>

namespace KrtTest {

void reRunInOwnNetns(int argc, char **argv)
{
    static char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (inOwnNetns() || ::getuid() != 0 || n <= 0 || ::access("/usr/bin/unshare", X_OK) != 0)
        return;
    // readlink writes no terminator; the buffer kept one byte free for it.
    self[n] = 0;
    // Must precede execv, which passes the environment on.
    qputenv("KRT_IN_NETNS", "1");
    QVector<char *> args{const_cast<char *>("/usr/bin/unshare"), const_cast<char *>("-n"), const_cast<char *>("--")};
    args << self;
    for (int i = 1; i < argc; ++i)
        args << argv[i];
    args << nullptr;
    ::execv(args[0], args.data());
    qunsetenv("KRT_IN_NETNS"); // exec failed: the test skips
}

bool inOwnNetns()
{
    return qgetenv("KRT_IN_NETNS") == "1";
}

} // namespace KrtTest
