#pragma once
// Power cuts for tests: a child program that saves in a loop is killed with
// SIGKILL once it has printed a given number of lines.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace KrtTest {

// Starts `program`, reads `lines` lines of its output (each must pass
// `lineOk`), kills it and waits for its end. Empty on success, else why not.
// `wholeGroup`: the child runs in a process group of its own and the kill
// takes the tools it started too, as a power cut would.
QString killAfterLines(const QString &program, const QStringList &args, const QProcessEnvironment &env, int lines,
                       const std::function<bool(const QByteArray &)> &lineOk, bool wholeGroup = false);

} // namespace KrtTest
