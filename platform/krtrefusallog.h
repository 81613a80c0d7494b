#pragma once
// Refusals of outside input are logged, but a flood of them is not: per kind
// of refusal one line a second at most, with the count of those left out.
#include <QString>

namespace KrtRefusalLog {
// Logs `line` as a warning unless a line of the same `kind` went out less
// than a second ago (monotonic clock); the next line that goes out says how
// many were left out in between. True when this one was logged.
bool warn(const char *kind, const QString &line);
// Lines left out since the last one logged, per kind (for tests).
int leftOut(const char *kind);
} // namespace KrtRefusalLog
