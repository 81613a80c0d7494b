// Key names become key presses for the parent: posted with the whole name and
// a click, or sent at once with the first character and no click.
#include "virtualkeyinput.h"

#include "krtpaths.h"

#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

// Stands in for the parent window: it keeps the key presses it is given and passes other events on
// to QObject.
class KeyRecorder : public QObject
{
public:
    struct Key { int key; QString text; };
    QList<Key> keys;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            // Code and text are copied out, since Qt deletes a posted event once it has been
            // delivered.
            keys.append({k->key(), k->text()});
            return true;
        }
        return QObject::event(e);
    }
};

class TestVirtualKeyInput : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void noParentDropsTheKey();
    void keysReachTheFocusedField();
    void keyboardPlugin_data();
    void keyboardPlugin();
};

void TestVirtualKeyInput::keys_data()
{
    QTest::addColumn<QString>("name");
    // Selects the overload: with a number the key press is posted, without one it is sent during
    // the call.
    QTest::addColumn<bool>("posted"); // form with number
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("digit") << "7" << true << int(Qt::Key_7) << "7";
    QTest::newRow("minus") << "-" << true << int(Qt::Key_Minus) << "-";
    // 97 is the character code of the small letter, not Qt::Key_A, which is 65.
    QTest::newRow("lower a") << "a" << true << 97 << "a";
    // Characters such as this syllable travel as text only, with key code 0.
    QTest::newRow("syllable") << "가" << true << 0 << "가";
    QTest::newRow("lam-alef") << "لا" << true << 0 << "لا";
    // The posted form takes the code from the first character, 97, but keeps both characters as
    // text. The sent form in the last row keeps only "a" and has code 0.
    QTest::newRow("several") << "ab" << true << 97 << "ab";
    // An empty name still produces one key press, with code 0 and no text.
    QTest::newRow("empty") << "" << true << 0 << "";
    QTest::newRow("back") << "_back" << true << int(Qt::Key_Backspace) << "";
    QTest::newRow("return") << "_return" << true << int(Qt::Key_Return) << "";
    QTest::newRow("space") << "_space" << true << int(Qt::Key_Space) << " ";
    QTest::newRow("left") << "_leftArrow" << true << int(Qt::Key_Left) << "";
    QTest::newRow("up") << "_upArrow" << true << int(Qt::Key_Up) << "";
    QTest::newRow("sent back") << "_back" << false << int(Qt::Key_Backspace) << "";
    QTest::newRow("sent left") << "_leftArrow" << false << int(Qt::Key_Left) << " ";
    // The sent form does not treat this name as an arrow, so it falls through to its first
    // character, the underscore.
    QTest::newRow("sent up is a character") << "_upArrow" << false << 0 << "_";
    QTest::newRow("sent several") << "ab" << false << 0 << "a";
}

void TestVirtualKeyInput::keys()
{
    QFETCH(QString, name);
    QFETCH(bool, posted);
    QFETCH(int, key);
    QFETCH(QString, text);
    KeyRecorder receiver;
    VirtualKeyInput vki(&receiver);
    QSignalSpy clicks(&vki, &VirtualKeyInput::aKeyWasPressed);
    if (posted) {
        vki.generateKeyInput(name, 0);
        QVERIFY(receiver.keys.isEmpty()); // delivered by the event loop
        QCoreApplication::processEvents();
    } else {
        // Delivered before the call returns, so no event loop pass is needed here.
        vki.generateKeyInput(name);
    }
    QCOMPARE(receiver.keys.size(), 1);
    QCOMPARE(receiver.keys.at(0).key, key);
    QCOMPARE(receiver.keys.at(0).text, text);
    QCOMPARE(clicks.count(), posted ? 1 : 0);
}

void TestVirtualKeyInput::noParentDropsTheKey()
{
    VirtualKeyInput vki;
    QSignalSpy clicks(&vki, &VirtualKeyInput::aKeyWasPressed);
    vki.generateKeyInput(QStringLiteral("x"), 0);
    vki.generateKeyInput(QStringLiteral("x"));
    QCoreApplication::processEvents();
    // Both calls must cope with having no receiver. The click belongs to the posted form and comes
    // even though no key is delivered.
    QCOMPARE(clicks.count(), 1);
}

// The main window hands the posted keys to its focused text field.
void TestVirtualKeyInput::keysReachTheFocusedField()
{
    QQuickView view;
    view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick 2.15; TextInput { width: 200; height: 40; focus: true }")));
    QCOMPARE(view.status(), QQuickView::Ready);
    view.show();
    view.requestActivate();
    // The window must be active first, so that the field holds the active focus when the keys
    // arrive.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    VirtualKeyInput vki(&view);
    // The first four keys give "a가中b", _back removes the b, _leftArrow puts the cursor before 中
    // and _space inserts there, which leaves "a가 中".
    for (const char *k : {"a", "가", "中", "b", "_back", "_leftArrow", "_space"})
        vki.generateKeyInput(QString::fromUtf8(k), 0);
    QCoreApplication::processEvents();
    QCOMPARE(view.rootObject()->property("text").toString(), QString::fromUtf8("a가 中"));
}

// The evdev keyboard plug-in at its board path: absent here (Debian keeps it
// elsewhere), and really loaded when the path seam leads to the system's copy.
void TestVirtualKeyInput::keyboardPlugin_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("board path, absent") << false;
    QTest::newRow("through the path seam") << true;
}

void TestVirtualKeyInput::keyboardPlugin()
{
    QFETCH(bool, present);
    QTemporaryDir root;
    const QString boardPath = QStringLiteral("/usr/lib/qt/plugins/generic/libqevdevkeyboardplugin.so");
    if (present) {
        const QString system =
            QLibraryInfo::location(QLibraryInfo::PluginsPath) + QStringLiteral("/generic/libqevdevkeyboardplugin.so");
        if (!QFile::exists(system))
            QSKIP("no evdev keyboard plug-in on this system");
        QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/usr/lib/qt/plugins/generic")));
        // The link sits at the board path below the temporary root, so the loader follows its
        // usual path and still reaches the system's file.
        QVERIFY(QFile::link(system, root.path() + boardPath));
        KrtPaths::setRoot(root.path());
    } else {
        if (QFile::exists(boardPath))
            QSKIP("this system has the plug-in at the board path");
        KrtPaths::setRoot(QString());
    }
    VirtualKeyInput vki;
    if (present) {
        // QtTest fails the test if an announced message does not arrive, so these four lines also
        // check that the plug-in was loaded and its create was called.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Loaded keyboard plugin .*EvdevKeyboard")));
        QTest::ignoreMessage(QtDebugMsg, "Invoking 'create' on keyboard plugin!!!!!!!!!!!!!!!");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Methods: ")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Properties: ")));
    } else {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Did not load keyboard plugin")));
    }
    vki.loadKeyboardPlugin();
    // The loader is a child of the input object and exists even when loading failed.
    QCOMPARE(vki.findChildren<QPluginLoader *>().size(), 1);
    // Loading twice and unloading leave nothing behind and do not crash.
    if (present) {
        vki.loadKeyboardPlugin();
        vki.unloadKbPlugin();
        // Flushes the DeferredDelete events, so that anything handed to deleteLater is gone before
        // the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(vki.findChildren<QPluginLoader *>().size(), 0);
    } else {
        vki.unloadKbPlugin(); // nothing was created: the loader stays
        QCOMPARE(vki.findChildren<QPluginLoader *>().size(), 1);
    }
    // The root is set for the whole process, so it is put back for whatever runs next.
    KrtPaths::setRoot(QString());
}

QTEST_MAIN(TestVirtualKeyInput)
#include "tst_virtualkeyinput.moc"
