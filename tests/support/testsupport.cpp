/*
 * Gives tests a replaceable environment: a temporary root, scripted tools, a test clock and a log
 * capture, with file and resource helpers beside them. TempRoot, ToolDir and ClockScope set a
 * process-wide value in the constructor and reset it in the destructor without restoring an
 * earlier one, so two of a kind must not overlap. LogCapture instead puts back the handler it
 * found.
 */
#include "testsupport.h"
#include "krtboard.h"
#include "krtpaths.h"
#include "krttools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace KrtTest {

TempRoot::TempRoot()
{
    KrtPaths::setRoot(m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral("root"));
}

TempRoot::~TempRoot() { KrtPaths::setRoot(QString()); }

QString TempRoot::path(const QString &boardPath) const { return m_dir.path() + boardPath; }

bool TempRoot::write(const QString &boardPath, const QByteArray &data) const
{
    return writeFile(path(boardPath), data);
}

QByteArray TempRoot::read(const QString &boardPath) const { return readFile(path(boardPath)); }

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// An existing empty file gives an empty array; `missing` comes back only when the file cannot be
// opened.
QByteArray readFile(const QString &path, const QByteArray &missing)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : missing;
}

ToolDir::ToolDir() { KrtTools::setToolDir(m_dir.path()); }
ToolDir::~ToolDir() { KrtTools::setToolDir(QString()); }

// Adding a name again replaces the script but keeps its logs, so recorded calls go on
// accumulating.
void ToolDir::addTool(const QString &name, const QString &body)
{
    const QString p = QDir(m_dir.path()).filePath(name);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QString calls = QDir(m_dir.path()).filePath(name + QStringLiteral(".calls"));
    const QString argv = QDir(m_dir.path()).filePath(name + QStringLiteral(".argv"));
    // Arguments are logged before the body runs, so a body that exits early is still recorded.
    // Called with "a b" and "c", the tool adds the line "a b c" to .calls, and 2, "a b" and "c",
    // each ended by a NUL, to .argv. The three-argument arg() substitutes in one pass, so a "%1"
    // inside the body survives.
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\nprintf '%s\\0' \"$#\" \"$@\" >> '%3'\n%2\n")
                .arg(calls, body, argv)
                .toUtf8());
    // Closing flushes the script; Linux also refuses to execute a file still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList ToolDir::calls(const QString &name) const
{
    QFile f(QDir(m_dir.path()).filePath(name + QStringLiteral(".calls")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // every call ends its line; a call without arguments is an empty line
    return lines;
}

QList<QStringList> ToolDir::argv(const QString &name) const
{
    QFile f(QDir(m_dir.path()).filePath(name + QStringLiteral(".argv")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = f.readAll().split('\0');
    QList<QStringList> calls;
    // The final NUL leaves an empty field after the split, hence i + 1. The fields 2, "a b", "c"
    // and "" give one call with two arguments; the count also keeps empty arguments intact.
    for (int i = 0; i + 1 < fields.size();) {
        const int n = fields[i++].toInt();
        QStringList args;
        for (int k = 0; k < n && i < fields.size(); ++k)
            args << QString::fromUtf8(fields[i++]);
        calls << args;
    }
    return calls;
}

ClockScope::ClockScope(qint64 wallStartMs) : m_clock(new TestClock(wallStartMs))
{
    KrtClock::setInstance(m_clock.get());
}

ClockScope::~ClockScope() { KrtClock::setInstance(nullptr); }

namespace {
LogCapture *g_capture = nullptr;
QMutex g_captureMutex; // g_capture itself, against a worker logging while stop() runs
} // namespace

void LogCapture::capture(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    // Held through the append, so stop() cannot return while a worker still writes into the
    // object. The order is always this mutex first, then m_mutex.
    QMutexLocker installed(&g_captureMutex);
    if (!g_capture)
        return;
    QMutexLocker lock(&g_capture->m_mutex);
    g_capture->m_lines << msg;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

LogCapture::LogCapture()
{
    // Messages from other threads wait in capture() until the members below are set.
    QMutexLocker installed(&g_captureMutex);
    g_capture = this;
    m_previous = qInstallMessageHandler(capture);
    m_on = true;
}

void LogCapture::stop()
{
    if (!m_on)
        return;
    m_on = false;
    // The handler goes first; a worker already inside capture() then either finishes its append or
    // finds a null pointer and drops the message.
    qInstallMessageHandler(m_previous);
    QMutexLocker installed(&g_captureMutex);
    g_capture = nullptr;
}

QStringList qmlResourceFiles()
{
    QDirIterator it(QStringLiteral(":/qml"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order, so sorting keeps the list stable.
    files.sort();
    return files;
}

QString boardPartNumbers(const QString &doc)
{
    // The key and its spacing are captured and put back by \1, so only the value changes. The same
    // number under any other key stays as it is.
    static const QRegularExpression field(
        QStringLiteral("(\"(?:firmwareUI|firmwareVersionUI|firmwareVersion)\": *)\"A7-8265\""));
    QString out = doc;
    return out.replace(field, QStringLiteral("\\1\"%1\"").arg(QLatin1String(KrtBoard::UiPartNumber)));
}

QByteArray boardPartNumbers(const QByteArray &doc)
{
    return boardPartNumbers(QString::fromUtf8(doc.constData(), doc.size())).toUtf8();
}

} // namespace KrtTest
