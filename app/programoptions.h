#pragma once
#include <QString>
#include <QStringList>

// The options the program entry reads itself; the application object reads
// the rest. An option counts only when a whole argument (index 1 on) matches.
struct ProgramOptions
{
    int simulationMask = 0; // 7 with "-simulation"
    QString scaleText = QStringLiteral("1.0");
    bool scaleGiven = false;
    QString idConnectorText = QStringLiteral("6");
    bool idConnectorGiven = false;

    static ProgramOptions parse(const QStringList &args);
    // The "-idConnectorN" value as a number: 0 without the option or when N
    // does not fit a signed 32-bit integer.
    int idConnectorValue() const;
    // Whole-argument flag test used for every plain option ("-singledisplay", ...).
    static bool hasFlag(const QStringList &args, const QString &flag);
    // Names of "-trace(a,b)", split at every comma; *index: its argument, -1 without.
    static QStringList traceNames(const QStringList &args, int *index);
};
