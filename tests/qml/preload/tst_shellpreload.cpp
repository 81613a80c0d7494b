// The shell's preload: files compiled ahead on the engine's loader thread are
// ready for the later load, and a file whose import is registered only after
// the preload began loads at the end all the same. The compile goes on while
// the main thread is busy elsewhere (the cabinet's construction).
#include "krtui.h"
#include "shellpreload.h"
#include "testsupport.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtQml>
#include <QtTest>

class TstShellPreload : public QObject
{
    Q_OBJECT
private slots:
    void lateImport_data();
    void lateImport();
    void compilesBesideBusyMainThread_data();
    void compilesBesideBusyMainThread();
};

static bool writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

void TstShellPreload::lateImport_data()
{
    QTest::addColumn<QString>("module");   // registered after finish(); empty: none
    QTest::addColumn<bool>("inChild");     // the import sits in a file the preloaded one uses
    QTest::addColumn<bool>("fails");       // finish() reports the file
    QTest::newRow("plain file") << QString() << false << false;
    QTest::newRow("late import") << QStringLiteral("PreloadLateA") << false << true;
    QTest::newRow("late import in a used file") << QStringLiteral("PreloadLateB") << true << true;
}

void TstShellPreload::lateImport()
{
    QFETCH(QString, module);
    QFETCH(bool, inChild);
    QFETCH(bool, fails);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray imp = module.isEmpty() ? QByteArray() : "import " + module.toLatin1() + " 1.0\n";
    const QByteArray use = module.isEmpty() ? QByteArray() : "    property var t: Late {}\n";
    if (inChild) {
        QVERIFY(writeFile(dir.filePath("Child.qml"), "import QtQuick 2.15\n" + imp + "Item {\n" + use + "}\n"));
        QVERIFY(writeFile(dir.filePath("Screen.qml"), "import QtQuick 2.15\nItem { Child {} }\n"));
    } else {
        QVERIFY(writeFile(dir.filePath("Screen.qml"), "import QtQuick 2.15\n" + imp + "Item {\n" + use + "}\n"));
    }
    const QString url = QUrl::fromLocalFile(dir.filePath("Screen.qml")).toString();

    QQmlEngine engine;
    ShellPreload preload(&engine, {url});
    const QStringList failed = preload.finish();
    QCOMPARE(failed, fails ? QStringList{url} : QStringList());

    // What the cabinet registers just before its QML load.
    if (!module.isEmpty())
        qmlRegisterType<QObject>(module.toLatin1().constData(), 1, 0, "Late");
    QQmlComponent c(&engine, QUrl(url));
    QVERIFY2(c.isReady(), qPrintable(c.errorString()));
    std::unique_ptr<QObject> o(c.create());
    QVERIFY(o);
}

// Told on the loader thread when it reaches a file of the given name: by then
// the file that uses it has had its imports done.
class ReachedFile : public QQmlAbstractUrlInterceptor
{
public:
    explicit ReachedFile(const QString &name) : m_name(name) {}
    QUrl intercept(const QUrl &url, DataType) override
    {
        if (url.fileName() == m_name)
            reached.release();
        return url;
    }
    QSemaphore reached;

private:
    const QString m_name;
};

void TstShellPreload::compilesBesideBusyMainThread_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QByteArray>("imports"); // the shell's, on that board
    QTest::newRow("older: QtQuick and QtQuick.Window")
        << "older" << QByteArray("import QtQuick 2.15\nimport QtQuick.Window 2.15\n");
    QTest::newRow("new: QtQuick") << "new" << QByteArray("import QtQuick 2.15\n");
}

void TstShellPreload::compilesBesideBusyMainThread()
{
    QFETCH(QString, board);
    QFETCH(QByteArray, imports);
    if (!KrtTest::rowForThisBoard(board))
        QSKIP("a row of the other board");
    KrtUi::registerQmlTypes(); // as the cabinet does before its engine
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("Child.qml"), "import QtQuick 2.15\nItem {}\n"));
    QVERIFY(writeFile(dir.filePath("Screen.qml"), imports + "Item { Child {} }\n"));
    const QString url = QUrl::fromLocalFile(dir.filePath("Screen.qml")).toString();

    QQmlEngine engine;
    ReachedFile child(QStringLiteral("Child.qml"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    engine.addUrlInterceptor(&child);
#else
    engine.setUrlInterceptor(&child);
#endif
    ShellPreload preload(&engine, {url});
    // No event loop runs here, as none runs while the cabinet is built: a
    // module set up through the main thread would hold the loader until
    // finish(). The bound only ends a failing run.
    QVERIFY2(child.reached.tryAcquire(1, 60000), "the loader thread waited for the main thread");
    QCOMPARE(preload.finish(), QStringList());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    engine.removeUrlInterceptor(&child);
#else
    engine.setUrlInterceptor(nullptr);
#endif

    // An item of the Qt Quick library linked here as the program links it:
    // then the new board's QtQuick import, as the cabinet's, loads no plugin.
    QQmlComponent c(&engine, QUrl(url));
    std::unique_ptr<QObject> o(c.create());
    QVERIFY2(o && o->metaObject()->inherits(&QQuickItem::staticMetaObject), qPrintable(c.errorString()));
}

QTEST_MAIN(TstShellPreload)
#include "tst_shellpreload.moc"
