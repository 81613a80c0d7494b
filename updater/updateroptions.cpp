/*
 * Turns the command line into an UpdaterOptions and reads display facts from a folder's
 * personality file. parse looks up each option through firstMatch, so the order of arguments
 * matters only between two that fit the same pattern, and parseBoard gets the filled struct last.
 * The personality reader changes its reference parameters in place, so a caller sets its fallback
 * values in them before the call.
 */
#include "updateroptions.h"

#include "fileid.h"
#include "krtsafefile.h"
#include "updaterfiles.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include "krtdetails.h"

// Anchoring makes "-portraitX" fail against "-portrait". With no match the result is a default one
// whose hasMatch() is false.
QRegularExpressionMatch UpdaterOptions::firstMatch(const QStringList &args, const QString &pattern)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    for (const QString &a : args) {
        QRegularExpressionMatch m = re.match(a);
        if (m.hasMatch())
            return m;
    }
    return {};
}

namespace {

bool has(const QStringList &args, const QString &pattern)
{
    return UpdaterOptions::firstMatch(args, pattern).hasMatch();
}

} // namespace

UpdaterOptions UpdaterOptions::parse(const QStringList &args)
{
    UpdaterOptions o;
    // After the leading slash only word characters, "+" and "/" are accepted: "-tp=/root/app"
    // gives "/root/app", while "-tp=/my-app" does not match and leaves the default.
    QRegularExpressionMatch m = firstMatch(args, QStringLiteral("(-tp=)((\\w:)?/[\\w+/]+)"));
    if (m.hasMatch())
        o.targetPath = m.captured(2);
    m = firstMatch(args, QStringLiteral("(-idConnector)(\\d+)"));
    if (m.hasMatch()) {
        // The pattern admits any number of digits, so a value too large for int fails here and
        // idConnector stays -1.
        bool ok = false;
        const int v = m.captured(2).toInt(&ok);
        if (ok)
            o.idConnector = v;
    }
    o.portraitOption = has(args, QStringLiteral("-portrait"));
    o.landscapeOption = has(args, QStringLiteral("-landscape"));
    o.autoInstall = has(args, QStringLiteral("-autoinstall"));
    // Exactly one digit stands before the point: "-sx1.25" gives 1.25, but "-sx2" and "-sx12.5" do
    // not match and leave 1.0. The same holds for -sy below.
    m = firstMatch(args, QStringLiteral("(-sx)(\\d{1}\\.\\d+)"));
    o.scaleX = (m.hasMatch() ? m.captured(2) : QStringLiteral("1.0")).toFloat();
    m = firstMatch(args, QStringLiteral("(-sy)(\\d{1}\\.\\d+)"));
    o.scaleY = (m.hasMatch() ? m.captured(2) : QStringLiteral("1.0")).toFloat();
    // Names are split at commas only, so spaces around them stay part of the name. Empty
    // parentheses do not match.
    m = firstMatch(args, QStringLiteral("-trace\\((.+)\\)"));
    if (m.hasMatch())
        o.trace = m.captured(1).split(QLatin1Char(','));
    o.help = has(args, QStringLiteral("--help")) || has(args, QStringLiteral("-h"));
    parseBoard(o, args);
    return o;
}

// An idConnector that was never given is -1 and lands in the default, so it counts as not
// portrait.
bool UpdaterOptions::portraitModel(int id)
{
    switch (id) {
    case 17: case 18: case 20: case 24: case 32: case 33: case 34:
        return true;
    default:
        return false;
    }
}

// Independent of portraitModel: 18, 24 and 34 are in both lists. For 18 displaySelection(true,
// true) gives 1, for 2 displaySelection(false, true) gives 3.
bool UpdaterOptions::secondaryModel(int id)
{
    switch (id) {
    case 2: case 10: case 14: case 18: case 24: case 34: case 40:
        return true;
    default:
        return false;
    }
}

QString UpdaterOptions::helpText()
{
    return QStringLiteral(
        "Usage: qz7_updater [options]   (run in the update package folder)\n"
        "  -tp=PATH          install target folder (default /root)\n"
        "  -idConnectorN     ID-connector value N (display model and position)\n"
        "  -portrait         portrait layout\n"
        "  -landscape        landscape layout (wins over -portrait)\n"
        "  -autoinstall      start the update without the GO button\n"
        "  -sxD.D, -syD.D    horizontal and vertical UI scale\n"
        "  -trace(a,b)       write the state changes of the named machines to the log\n")
        + boardHelpText()
        + QStringLiteral("Exit codes:\n"
        "  0  the update succeeded\n"
        "  1  the other display's type is unknown: run the update again\n"
        "  2  an update step failed, or the update was interrupted (Quit after GO)\n");
}

// Every return of false comes before the first output is written, so after a refused, unreadable
// or malformed file the caller's values are intact.
bool readFileIdDisplayOrientation(const QString &dir, bool &portrait, bool &verticalFlip, bool &otherDisplay,
                                  int &nfcBoardCount, bool *secondary)
{
    qInfo().noquote() << "get file name from:" << dir;
    QString name;
    // Sorted, so the choice does not depend on the file system's order.
    for (const QString &n : UpdaterFiles::listing(dir)) {
        // The suffix ignores case but the sort does not: "B.HCC" is chosen before "a.hcc".
        if (n.endsWith(QLatin1String(".hcc"), Qt::CaseInsensitive)) {
            name = n;
            break;
        }
    }
    if (name.isEmpty()) {
        // Usual for a data root without a personality: the options decide.
        qCDebug(krtDetails) << "CFG file not found!!!";
        qInfo().noquote() << "no personality file (*.hcc) in" << dir << ": orientation and other display from the options";
        return false;
    }
    const QString file = dir + QLatin1Char('/') + name;
    qInfo().noquote() << "File name is :" << file;
    // Read only as the main program would take it: a file it refuses says nothing here either.
    QString problem;
    if (!FileID::checkPersonalityFile(file, &problem)) {
        qWarning().noquote() << "personality file" << file << "refused:" << problem
                             << "; orientation and other display from the options";
        return false;
    }
    QByteArray data;
    QString error;
    // A personality file is a few kilobytes.
    if (!KrtSafeFile::readLimited(file, 1024 * 1024, &data, &error)) {
        qWarning().noquote() << "Unable to Open File !!!" << file << error;
        return false;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &pe);
    // Valid JSON with an array at the top is refused as well, since the keys are looked up in an
    // object.
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << "JSON parse error!!!" << int(pe.error) << pe.errorString() << "at" << pe.offset;
        return false;
    }
    // If "personality" is missing or is not an object, this is an empty object: every key below
    // counts as missing and the function still returns true.
    const QJsonObject p = doc.object().value(QStringLiteral("personality")).toObject();
    // A JSON null counts as a missing key. `v` is overwritten in either case, so it may be used
    // only after a true result.
    auto value = [&](const char *key, QJsonValue *v) {
        *v = p.value(QLatin1String(key));
        if (v->isUndefined() || v->isNull()) {
            qInfo().noquote() << QLatin1String(key) + QStringLiteral(" value not found!!!");
            return false;
        }
        return true;
    };
    QJsonValue v;
    // A present key overwrites the caller's value, also with false; toBool() gives false for
    // anything that is not a JSON boolean, such as 1.
    if (value("orientationPortrait", &v))
        portrait = v.toBool();
    if (value("verticalFlip", &v))
        verticalFlip = v.toBool();
    // The two display keys can only raise otherDisplay. A false here does not clear a true the
    // caller passed in.
    if (value("hasMirrorDisplay", &v) && v.toBool())
        otherDisplay = true;
    if (value("hasSecondaryDisplay", &v) && v.toBool())
        otherDisplay = true;
    // The order matters because `v` is reused: nfcEnabled is tested first, then `v` is refilled
    // with the tray count. 12 trays give 1 board, 13 give 2. Without NFC or a tray count the
    // caller's number stays.
    if (value("nfcEnabled", &v) && v.toBool() && value("traysPerCabinet", &v))
        nfcBoardCount = v.toInt() <= 12 ? 1 : 2;
    if (secondary) {
        // A numeric role sets the flag either way, so role 1 clears it; a missing or non-numeric
        // role leaves it. mirrorDisplay comes after and wins: role 1 with a true mirrorDisplay
        // ends as secondary.
        const QJsonValue role = p.value(QLatin1String("uiRole"));
        if (role.isDouble())
            *secondary = role.toInt() == 2 || role.toInt() == 3;
        if (p.value(QLatin1String("mirrorDisplay")).toBool())
            *secondary = true;
    }
    return true;
}
