/*
 * Gives the shell a world to run in without the real program: mock objects as context properties,
 * a movable clock and private settings. A runner's setup object first redirects settings, installs
 * the clock and registers types, then fills each engine with the mocks and helpers before the
 * test's own objects are added. The screenshot tool makes the same calls itself and loads the
 * whole shell. Two message handlers, one collecting debug lines and one failing tests on warnings,
 * keep their state in file-level variables because Qt takes a plain function as handler; each
 * passes messages on to the handler it displaced.
 */
#include "shellfixture.h"
#include "krtclock.h"
#include "holdingrestorechoice.h"
#include "krtui.h"
#include "virtualkeyinput.h"

#include <QMetaProperty>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QUrl>
#include <QtQml>
#include <QtTest>

void ClockHandle::advance(int ms)
{
    m_clock->advance(ms);
}

// QML numbers are doubles, which hold whole milliseconds exactly up to 2^53.
double ClockHandle::monotonicMs() const
{
    return double(m_clock->monotonicMs());
}

namespace {
QtMessageHandler g_previousHandler = nullptr;
bool g_guardInstalled = false;
// True while qFail() runs, so that a warning logged from inside it cannot fail the test a second
// time.
bool g_failing = false;
QByteArray g_armedFunction;
QByteArray g_armedTag;

// QtTest returns null when no function runs or the row has no tag; both then compare as empty.
QByteArray nameOf(const char *s)
{
    return s ? QByteArray(s) : QByteArray();
}

void guardHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (g_previousHandler)
        g_previousHandler(type, ctx, msg);
    if ((type != QtWarningMsg && type != QtCriticalMsg) || g_failing || g_armedFunction.isEmpty())
        return;
    // Armed for one test function and data row only, as Qt 6 clears its
    // patterns when the function ends.
    if (nameOf(QTest::currentTestFunction()) != g_armedFunction || nameOf(QTest::currentDataTag()) != g_armedTag)
        return;
    g_failing = true;
    // The context's file is null when the message was logged without source information.
    QTest::qFail(qPrintable(QStringLiteral("Received a warning that resulted in a failure:\n") + msg),
                 ctx.file ? ctx.file : "", ctx.line);
    g_failing = false;
}
QtMessageHandler g_tapPrevious = nullptr;
bool g_tapInstalled = false;
// Messages can be logged from any thread, so g_tapLines is touched only under this mutex.
QMutex g_tapMutex;
QStringList g_tapLines;

void tapHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtDebugMsg) {
        // The lock ends with this block, before the message is passed on, so a slow or logging
        // handler further down never runs under it.
        QMutexLocker lock(&g_tapMutex);
        g_tapLines << msg;
    }
    if (g_tapPrevious)
        g_tapPrevious(type, ctx, msg);
}
} // namespace

LogTap::~LogTap()
{
    if (g_tapInstalled) {
        // Installing a handler returns the one in front. If that was not ours, someone installed
        // theirs later, and it is put straight back.
        const QtMessageHandler current = qInstallMessageHandler(g_tapPrevious);
        if (current != tapHandler)
            qInstallMessageHandler(current);
        g_tapInstalled = false;
    }
}

void LogTap::listen()
{
    // In front of QtTest's handler, which passes nothing on.
    if (!g_tapInstalled) {
        // Done once only: a second install would store tapHandler as its own predecessor and the
        // next message would recurse without end.
        g_tapPrevious = qInstallMessageHandler(tapHandler);
        g_tapInstalled = true;
    }
    QMutexLocker lock(&g_tapMutex);
    g_tapLines.clear();
}

QStringList LogTap::lines() const
{
    QMutexLocker lock(&g_tapMutex);
    return g_tapLines;
}

WarningGuard::~WarningGuard()
{
    if (g_guardInstalled) {
        // Only if still in front: QtTest may have put its own back already.
        const QtMessageHandler current = qInstallMessageHandler(g_previousHandler);
        if (current != guardHandler)
            qInstallMessageHandler(current);
        g_guardInstalled = false;
    }
    // With no armed function the handler fails nothing, even if another handler still forwards to
    // it.
    g_armedFunction.clear();
}

void WarningGuard::failOnAny()
{
    // Installed only now, once QtTest's own handler is in place: it does not
    // pass messages on, so this one must sit in front of it.
    if (!g_guardInstalled) {
        g_previousHandler = qInstallMessageHandler(guardHandler);
        g_guardInstalled = true;
    }
    // Read anew at each call, so every test function and every data row has to arm the guard for
    // itself.
    g_armedFunction = nameOf(QTest::currentTestFunction());
    g_armedTag = nameOf(QTest::currentDataTag());
}

void ShellQuickSetup::applicationAvailable()
{
    ShellFixture::useSettingsDir(m_settings.path());
    KrtClock::setInstance(&m_clock);
    ShellFixture::registerTypes();
}

void ShellQuickSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    ShellFixture::installMocks(engine, &m_clock);
    engine->rootContext()->setContextProperty(QStringLiteral("shotsDir"),
                                              QString::fromLocal8Bit(qgetenv("KRT_SHOTS_DIR")));
    // Where the shell's QML comes from: the built module, or (for pictures of
    // another version side by side) a folder of QML files.
    const QString root = QString::fromLocal8Bit(qgetenv("KRT_SHELL_QML_ROOT"));
    engine->rootContext()->setContextProperty(QStringLiteral("shellQmlRoot"),
                                              root.isEmpty() ? QStringLiteral("qrc:///qml/")
                                                             : QUrl::fromLocalFile(root + "/").toString());
    engine->rootContext()->setContextProperty(QStringLiteral("qmlWarnings"), new WarningGuard(engine));
    engine->rootContext()->setContextProperty(QStringLiteral("qmlLog"), new LogTap(engine));
    // Last, so a test's own objects can replace mocks of the same name.
    extend(engine);
}

QObject *TypistFactory::typistFor(QObject *window) { return new VirtualKeyInput(window); }

void ShellQuickSetup::cleanupTestCase()
{
    // The clock is a member of this setup object, so the global pointer must be dropped before it
    // goes.
    KrtClock::setInstance(nullptr);
}

void ShellFixture::registerTypes()
{
    KrtUi::registerQmlTypes();
    qmlRegisterUncreatableType<CabmgrDefsMock>("CabinetManagerDefs", 1, 0, "CabmgrDefs", "enumerations only");
    qmlRegisterUncreatableType<KrtDefinesMock>("KrtDefs", 1, 0, "KrtDefines", "enumerations only");
    qmlRegisterUncreatableType<VkiMock>("VirtualKB", 1, 0, "Vki", "enumerations only");
}

void ShellFixture::useSettingsDir(const QString &dir)
{
    QCoreApplication::setOrganizationName(QStringLiteral("krt-test"));
    QCoreApplication::setApplicationName(QStringLiteral("shell"));
    // Applies only to QSettings objects created afterwards, so this has to run before the first
    // one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
}

QObject *ShellFixture::loadShell(QQmlApplicationEngine *engine)
{
    engine->load(QUrl(QStringLiteral("qrc:///qml/main.qml")));
    // value(0) gives null on an empty list, which is how a failed load shows.
    QObject *root = engine->rootObjects().value(0);
    if (root)
        QMetaObject::invokeMethod(root, "makeOverlays");
    return root;
}

void ShellFixture::installMocks(QQmlEngine *engine, TestClock *clock)
{
    QQmlComponent c(engine, QUrl::fromLocalFile(QStringLiteral(SHELL_TEST_DIR "/mocks/MockContext.qml")));
    QObject *mocks = c.create();
    if (!mocks) {
        qWarning() << "mock context failed:" << c.errorString();
        return;
    }
    // The context properties point into this object, so it must live as long as the engine.
    mocks->setParent(engine);
    if (QObject *cm = mocks->property("cabinetManager").value<QObject *>())
        cm->setProperty("olderBoard", bool(KRT_BOARD_OLDER));
    // Set before the loop below, which reads each property once and publishes the value it finds
    // then.
    mocks->setProperty("holdRestoreChoice", QVariant::fromValue<QObject *>(new HoldingRestoreChoice(engine)));
    QQmlContext *ctx = engine->rootContext();
    const QMetaObject *mo = mocks->metaObject();
    // Starts past the inherited properties, so objectName is not published as a global name.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        ctx->setContextProperty(QString::fromLatin1(p.name()), p.read(mocks));
    }
    ctx->setContextProperty(QStringLiteral("uiscalingX"), 1.0);
    ctx->setContextProperty(QStringLiteral("uiscalingY"), 1.0);
    ctx->setContextProperty(QStringLiteral("testClock"), new ClockHandle(clock, engine));
    ctx->setContextProperty(QStringLiteral("typists"), new TypistFactory(engine));
}
