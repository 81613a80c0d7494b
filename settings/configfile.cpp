/*
 * Turns "key=value" text into numbered lines and back; what parsing drops goes to the log, while
 * appending refuses a value that would not read back as one line.
 */
#include "configfile.h"

#include <QDebug>
#include <QFile>

namespace KrtConfigFile {

QVector<Line> parse(const QByteArray &content, const QString &fileName)
{
    QVector<Line> lines;
    const QList<QByteArray> raw = content.split('\n');
    int number = 0;
    for (QByteArray l : raw) {
        // Counted before any skip, so the number matches the line in the file.
        ++number;
        if (l.endsWith('\r'))
            l.chop(1);
        if (l.isEmpty())
            continue;
        const int eq = l.indexOf('=');
        // A position of 0 means an empty key, -1 no "=" at all; "a=b=c" gives eq 1, key "a" and
        // value "b=c".
        if (eq <= 0) {
            qInfo().noquote() << QStringLiteral("%1: line %2 skipped: no \"key=value\"").arg(fileName).arg(number);
            continue;
        }
        Line out;
        out.number = number;
        out.key = QString::fromLatin1(l.left(eq));
        out.value = QString::fromUtf8(l.mid(eq + 1));
        lines.append(out);
    }
    return lines;
}

bool readAll(const QString &path, QByteArray *content)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *content = f.readAll();
    return true;
}

bool appendLine(QByteArray *out, const QString &key, const QString &value)
{
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return false;
    out->append(key.toLatin1());
    out->append('=');
    out->append(value.toUtf8());
    out->append('\n');
    return true;
}

} // namespace KrtConfigFile
