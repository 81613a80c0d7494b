#pragma once
// "key=value" text files of the display ("config.txt", "serialModelNums.txt",
// the cloud configuration file): line parsing; they are written through
// KrtFileSaver.
#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace KrtConfigFile {

struct Line
{
    int number = 0; // 1-based, for log lines
    QString key;    // Latin-1
    QString value;  // UTF-8; may itself hold "="
};

// Splits at the first "=", so a value may contain "=". Empty lines are
// skipped silently; a line without "=" or with an empty key is skipped with a
// log line naming `fileName`.
QVector<Line> parse(const QByteArray &content, const QString &fileName);

// Reads a whole file; false when it cannot be opened (content untouched).
bool readAll(const QString &path, QByteArray *content);

// One "key=value\n" line; false when the value cannot be written in this
// format (it holds a line break).
bool appendLine(QByteArray *out, const QString &key, const QString &value);

} // namespace KrtConfigFile
