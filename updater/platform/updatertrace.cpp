/*
 * Turns a command line option into running tracers: the names are taken out of the arguments, then
 * each machine found under a root object gets a tracer of its own that is already switched on.
 */
#include "updatertrace.h"
#include "statetracer.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStateMachine>

namespace UpdaterTrace {

QStringList namesFromArguments(const QStringList &arguments)
{
    // The capture is greedy and runs to the last closing bracket of the argument, so -trace(a,b)
    // gives a and b.
    static const QRegularExpression re(QStringLiteral("-trace\\((.+)\\)"));
    for (const QString &a : arguments) {
        const QRegularExpressionMatch m = re.match(a);
        if (m.hasMatch())
            return m.captured(1).split(QLatin1Char(','));
    }
    return {};
}

QList<StateTracer *> traceMachines(QObject *root, const QStringList &names)
{
    QList<StateTracer *> tracers;
    if (!root || names.isEmpty())
        return tracers;
    qDebug() << "objects to trace: " << names;
    for (const QString &name : names) {
        // A name listed twice gives its machines two tracers, and so each event two log lines.
        const auto machines = root->findChildren<QStateMachine *>(name, Qt::FindChildrenRecursively);
        for (QStateMachine *m : machines) {
            auto *t = new StateTracer(nullptr);
            t->registerObject(m);
            t->setNameAncestry(true);
            t->viewObject(m, nullptr);
            t->startTrace();
            tracers << t;
        }
    }
    return tracers;
}

} // namespace UpdaterTrace
