// The shell's preload: files compiled ahead on the engine's loader thread are
// ready for the later load, and a file whose import is registered only after
// the preload began loads at the end all the same.
#include "shellpreload.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml>
#include <QtTest>

class TstShellPreload : public QObject
{
    Q_OBJECT
private slots:
    void lateImport_data();
    void lateImport();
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

QTEST_MAIN(TstShellPreload)
#include "tst_shellpreload.moc"
