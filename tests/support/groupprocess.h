#pragma once
// A child process in a process group of its own, whose parent (the test) is
// outside it: the group is never orphaned, so the kernel sends no SIGHUP
// while the child is paused. Qt 5 and Qt 6 offer different hooks for it.
#include <QProcess>
#include <unistd.h>

namespace KrtTest {

class GroupProcess : public QProcess
{
public:
#if KRT_BOARD_OLDER
protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
#else
    GroupProcess() { setChildProcessModifier([] { ::setpgid(0, 0); }); }
#endif
};

} // namespace KrtTest
