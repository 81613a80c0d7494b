#pragma once
// Shared test fixtures: a temporary KRT_ROOT, a folder of stand-in tools,
// the test clock.
#include "krtclock.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QTemporaryDir>
#include <memory>

namespace KrtTest {

// The board of this build, "new" or "older": a row keyed by board runs on
// its board only (rows for "both" everywhere).
inline bool rowForThisBoard(const QString &board)
{
    return board == QLatin1String("both") || board == QLatin1String(KRT_BOARD_OLDER ? "older" : "new");
}

// A whole file written, its folder made first; false on any failure.
bool writeFile(const QString &path, const QByteArray &data);
// A whole file, or `missing` when it cannot be read.
QByteArray readFile(const QString &path, const QByteArray &missing = QByteArray());

// A fresh data root for one test; KrtPaths points into it until destroyed.
class TempRoot
{
public:
    TempRoot();
    ~TempRoot();
    QString root() const { return m_dir.path(); }
    QString path(const QString &boardPath) const; // root + boardPath
    bool write(const QString &boardPath, const QByteArray &data) const;
    QByteArray read(const QString &boardPath) const;
private:
    QTemporaryDir m_dir;
};

// A folder of stand-in tools; KrtTools looks here until destroyed. Each
// stand-in records its arguments, one line per call, in "<name>.calls", and
// with their boundaries (count, then each argument, NUL-ended) in "<name>.argv".
class ToolDir
{
public:
    ToolDir();
    ~ToolDir();
    QString dir() const { return m_dir.path(); }
    // A shell stand-in: `body` runs after the call is recorded.
    void addTool(const QString &name, const QString &body = QStringLiteral("exit 0"));
    QStringList calls(const QString &name) const;
    QList<QStringList> argv(const QString &name) const; // one argument vector per call
private:
    QTemporaryDir m_dir;
};

// Installs a TestClock for the scope of the object.
class ClockScope
{
public:
    explicit ClockScope(qint64 wallStartMs = 1700000000000LL);
    ~ClockScope();
    TestClock *clock() const { return m_clock.get(); }
    TestClock *operator->() const { return m_clock.get(); }
private:
    std::unique_ptr<TestClock> m_clock;
};

// Keeps every log message from its construction until stop() or its end;
// the previous handler comes back then. One at a time. Worker threads (the
// file thread, the bus master) log too, so the lines are guarded and read
// as a copy.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture() { stop(); }
    void stop();
    QStringList lines() const;
    void clear();
private:
    static void capture(QtMsgType, const QMessageLogContext &, const QString &msg);
    QtMessageHandler m_previous = nullptr;
    bool m_on = false;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// Every QML file under ":/qml" of the program's resources, sorted.
QStringList qmlResourceFiles();

// A cloud document written for the new board, as this board writes it: its
// UI part number in the fields that report it ("firmwareUI",
// "firmwareVersionUI", "firmwareVersion").
QByteArray boardPartNumbers(const QByteArray &doc);
QString boardPartNumbers(const QString &doc);

} // namespace KrtTest
