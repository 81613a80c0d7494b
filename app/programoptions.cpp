/*
 * Turns the command line into option values by comparing whole arguments with a flag or an
 * anchored pattern, from index 1 because index 0 holds the program's name. The first matching
 * argument counts when an option is repeated. Captured digits stay text until idConnectorValue
 * converts them.
 */
#include "programoptions.h"
#include <QRegularExpression>

bool ProgramOptions::hasFlag(const QStringList &args, const QString &flag)
{
    for (int i = 1; i < args.size(); ++i)
        if (args.at(i) == flag)
            return true;
    return false;
}

// Patterns must hold the value in their second group; without a match *capture stays untouched.
static bool firstMatch(const QStringList &args, const QRegularExpression &re, QString *capture)
{
    for (int i = 1; i < args.size(); ++i) {
        const QRegularExpressionMatch m = re.match(args.at(i));
        if (m.hasMatch()) {
            *capture = m.captured(2);
            return true;
        }
    }
    return false;
}

ProgramOptions ProgramOptions::parse(const QStringList &args)
{
    ProgramOptions o;
    if (hasFlag(args, QStringLiteral("-simulation")))
        o.simulationMask = 7;
    // One digit before the point, at least one after: "-s1.25" gives "1.25", "-s10.5" and "-s2" do
    // not match.
    static const QRegularExpression scaleRe(QStringLiteral("^(-s)(\\d{1}\\.\\d+)$"));
    static const QRegularExpression idRe(QStringLiteral("^(-idConnector)(\\d+)$"));
    QString cap;
    if (firstMatch(args, scaleRe, &cap)) {
        o.scaleGiven = true;
        o.scaleText = cap;
    }
    if (firstMatch(args, idRe, &cap)) {
        o.idConnectorGiven = true;
        o.idConnectorText = cap;
    }
    return o;
}

int ProgramOptions::idConnectorValue() const
{
    // The text defaults to "6", so the flag decides whether it counts.
    if (!idConnectorGiven)
        return 0;
    bool ok = false;
    const int v = idConnectorText.toInt(&ok, 10);
    return ok ? v : 0;
}

QStringList ProgramOptions::traceNames(const QStringList &args, int *index)
{
    static const QRegularExpression traceRe(QStringLiteral("^-trace\\((.+)\\)$"));
    *index = -1;
    for (int i = 1; i < args.size(); ++i) {
        const QRegularExpressionMatch m = traceRe.match(args.at(i));
        if (m.hasMatch()) {
            *index = i;
            return m.captured(1).split(QLatin1Char(','));
        }
    }
    return {};
}
