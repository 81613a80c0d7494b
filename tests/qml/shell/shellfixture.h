#pragma once
// Test fixture of the QML shell: the enumeration modules the shell imports,
// the mock program objects as context properties, a handle on the test clock.
#include "krtclock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QQmlApplicationEngine;
class QQmlEngine;

namespace ShellFixture {

// Before any engine exists: helper types and the enumeration modules.
void registerTypes();
// Settings into dir, so the skin store never touches the host's settings.
void useSettingsDir(const QString &dir);
// Creates the mocks (children of the engine) and publishes them.
void installMocks(QQmlEngine *engine, TestClock *clock);
// Loads the shell and makes its hidden screens, as the program does after
// the first frame; the shell's window, or null.
QObject *loadShell(QQmlApplicationEngine *engine);

} // namespace ShellFixture

// Setup object of the Qt Quick Test runners: settings in a temporary folder,
// the test clock behind every shell timer, the mocks, and "shotsDir" from
// KRT_SHOTS_DIR (empty: no screenshots). extend() adds a test's own objects.
class ShellQuickSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

protected:
    virtual void extend(QQmlEngine *) {}
    TestClock *clock() { return &m_clock; }

private:
    QTemporaryDir m_settings;
    TestClock m_clock;
};

// "testClock" in QML: moves the test clock so the shell's timers fire.
class ClockHandle : public QObject
{
    Q_OBJECT
public:
    explicit ClockHandle(TestClock *c, QObject *parent = nullptr) : QObject(parent), m_clock(c) {}
    Q_INVOKABLE void advance(int ms);
    Q_INVOKABLE double monotonicMs() const;
private:
    TestClock *m_clock;
};

// "typists" in QML: the program's own key poster, which types into whatever
// has the focus in the given window, as the on-screen keys do on the board.
class TypistFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QObject *typistFor(QObject *window);
};

class CabmgrDefsMock : public QObject
{
    Q_OBJECT
public:
    enum PgDockPositionTag { PG_DOCK_POSITION_LEFT = 0, PG_DOCK_POSITION_BOTTOM = 1, PG_DOCK_POSITION_TOP = 2, PG_DOCK_POSITION_RIGHT = 3 };
    Q_ENUM(PgDockPositionTag)
    enum ZoneHeatOffTempTag { ZONE_CLEANING_MODE_TEMP = 125, ZONE_ECO_MODE_TEMP = 125, ZONE_OFF_MODE_TEMP = 0 };
    Q_ENUM(ZoneHeatOffTempTag)
};

class KrtDefinesMock : public QObject
{
    Q_OBJECT
public:
    enum CUSTOMER_ID_tag { CUSTOMER_ID_HV = 0, CUSTOMER_ID_Qeb = 1, CUSTOMER_ID_TUMEX = 2, CUSTOMER_ID_ZOR = 3, CUSTOMER_ID_X = 4, CUSTOMER_ID_PELAR = 5 };
    Q_ENUM(CUSTOMER_ID_tag)
};

class VkiMock : public QObject
{
    Q_OBJECT
};

// "qmlLog" in QML: the debug lines logged since listen(), for tests of what
// a screen writes to the log (TestCase can expect only warnings).
class LogTap : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~LogTap() override;
    Q_INVOKABLE void listen();
    Q_INVOKABLE QStringList lines() const;
};

// "qmlWarnings" in QML: Qt 5's TestCase has no failOnWarning. failOnAny()
// fails the running test function (this data row) at each warning or critical
// message until it ends, as Qt 6's failOnWarning(/.?/) does; warnings.js picks
// the built-in where it exists. Messages a test expects with ignoreWarning are
// not told apart here: the tests that use it expect none.
class WarningGuard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~WarningGuard() override;
    Q_INVOKABLE void failOnAny();
};
