#pragma once
// The "-trace(name,...)" option of the updater: which machines to trace and
// one log tracer for each machine found under the application object.
#include <QList>
#include <QStringList>

class QObject;
class StateTracer;

namespace UpdaterTrace {
// The names of the first "-trace(...)" argument, split at commas (empty
// parts kept); empty when there is none.
QStringList namesFromArguments(const QStringList &arguments);
// For each name, every state machine among root's descendants that bears it
// gets a tracer without parent (the caller keeps them), registered, with
// name ancestry, its view filled and tracing on.
QList<StateTracer *> traceMachines(QObject *root, const QStringList &names);
} // namespace UpdaterTrace
