#pragma once
// A test that needs a network namespace of its own: main() runs the test
// again inside "unshare -n" (as root), so nothing of the host's network is
// seen or touched. Without root the test runs as it is and skips.
namespace KrtTest {
// Does not return when the re-run starts; returns when it cannot.
void reRunInOwnNetns(int argc, char **argv);
bool inOwnNetns();
} // namespace KrtTest
