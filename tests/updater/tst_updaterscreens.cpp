// The updater's screen over the real sequencer, offscreen, in both
// orientations: the choices GO hands on, the message view, the progress
// panels, the quit dialog and the end panel. Every screen is grabbed to
// "updater-shots/" beside the test program.
#include "canbusmanager.h"
#include "krtpaths.h"
#include "krtquick.h"
#include "krttools.h"
#include "testsupport.h"
#include "updater.h"
#include "updateroptions.h"

#include <QAbstractState>
#include <QAbstractTransition>
#include <QColor>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes the missing parent directories first, since opening a file for writing does not create
// them. True means the open worked and the whole of `data` was taken: for "x", write() returns 1
// and size() is 1.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// One updater with its screen; the package holds every kind of part.
class Screen
{
public:
    // `selection`: the display's own start-script choice, as the program sets it at
    // start; by default the primary of the display's own orientation.
    Screen(bool portrait, bool flip = false, int selection = -1)
    {
        // The paths root and the tool directory are set through static calls, so they hold for the
        // whole process. They are set before the updater is built, and the destructor resets them
        // for the next Screen.
        KrtPaths::setRoot(m_root.path());
        QDir().mkpath(m_root.path() + "/root");
        KrtTools::setToolDir(m_tools.dir());
        m_tools.addTool(QStringLiteral("sync"));
        const QString pkg = m_root.path() + "/pkg";
        // Board firmware only as rows (below): its flashing is not on this screen's path.
        for (const char *f : {"app_DPBA7/krtlfb_3.3.1", "uImage/uImage", "sounds/a.wav", "sounds/b.wav", "configuration/menu.json",
                              "languages/krttr_spa.qm", "help/index.htm"})
            writeFile(pkg + "/" + f, "x");
        // The package is the current directory from here until the destructor. `m_cwd` read the
        // old one in its initialiser, which runs before this body.
        QDir::setCurrent(pkg);
        upd.reset(new Updater(nullptr, &cbm, 25));
        upd->setObjectName(QStringLiteral("upd"));
        // A negative `selection` means not given. The value is orientation * 2 + role, with 0 for
        // portrait and primary and 1 for landscape and secondary, so 2 is landscape primary.
        upd->set_targetDisplaySelection(selection < 0 ? UpdaterOptions::displaySelection(portrait, false) : selection);
        // Attached before start(), so a quit sent at any time in the run is counted.
        quit.reset(new QSignalSpy(upd.get(), &Updater::quit));
        Updater::initScreenResources();
        // The QML looks these names up in the root context, so they are all set before load().
        // Loaded first, its bindings would meet undefined names.
        engine.rootContext()->setContextProperty(QStringLiteral("upd"), upd.get());
        engine.rootContext()->setContextProperty(QStringLiteral("cbm"), &cbm);
        engine.rootContext()->setContextProperty(QStringLiteral("uiscalingX"), 1.0);
        engine.rootContext()->setContextProperty(QStringLiteral("uiscalingY"), 1.0);
        engine.rootContext()->setContextProperty(QStringLiteral("appPortraitFlag"), portrait);
        engine.rootContext()->setContextProperty(QStringLiteral("appVerticalFlip"), flip);
        engine.load(QUrl(QStringLiteral("qrc:///files/qml/qz7_updater/main.qml")));
        upd->start();
        // Spins the event loop until the one configuration entry and the storage are both there,
        // and goes on after 10 s at the latest.
        QTest::qWaitFor([&] { return upd->configuration().size() == 1 && upd->get_usbStorageAvailable(); }, 10000);
        name = portrait ? (flip ? "portrait-flipped" : "portrait") : "landscape";
    }
    // This body runs before the members are destroyed, so the updater stops while the bus, the
    // screen and the package still exist. The working directory is put back before `m_root` goes,
    // as it lies inside that directory.
    ~Screen()
    {
        upd->stop();
        KrtPaths::setRoot(QString());
        KrtTools::setToolDir(QString());
        QDir::setCurrent(m_cwd);
    }
    // Null when the QML did not load or its root is not a window. item(), and with it shown() and
    // tap(), needs a window that is not null.
    QQuickWindow *window() const
    {
        return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }
    // Through the item tree: a Repeater's rows have no object parent.
    QQuickItem *item(const char *objectName) const { return find(window()->contentItem(), QLatin1String(objectName)); }
    // Depth first, an item before its children, so with a name used twice the first in child order
    // is found. `in` must not be null; null comes back when no item has the name.
    static QQuickItem *find(QQuickItem *in, const QString &name)
    {
        if (in->objectName() == name)
            return in;
        for (QQuickItem *c : in->childItems())
            if (QQuickItem *f = find(c, name))
                return f;
        return nullptr;
    }
    // isVisible() is also false when a parent is hidden. A name that is not in the tree gives
    // false too, so a "not shown" check does not tell hidden from absent.
    bool shown(const char *objectName) const
    {
        QQuickItem *i = item(objectName);
        return i && i->isVisible();
    }
    // A touch in the middle of the item, wherever the screen is turned.
    void tap(const char *objectName)
    {
        QQuickItem *i = item(objectName);
        // A failed check here marks the test as failed but returns from tap() alone; the calling
        // test runs on.
        QVERIFY2(i && i->isVisible(), objectName);
        // mapToScene() applies the rotation of the turned "update" item, so the point is right in
        // window coordinates. The click goes to the window, not to the item: something lying on
        // top at that point would get it.
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, p.toPoint());
    }
    void shot(const QString &what)
    {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/updater-shots");
        QDir().mkpath(dir);
        // Named by orientation and step, for instance "portrait-flipped-quit.png". A later run
        // overwrites the picture of the same name.
        QVERIFY(KrtQuick::grab(window()).save(dir + "/" + name + "-" + what + ".png"));
    }
    bool active(const char *state) const
    {
        // Finds the state by its object name among the updater's descendants. An unknown name
        // counts as not active, so a renamed state would make `!active(...)` true at once.
        const auto *s = upd->findChild<QAbstractState *>(state);
        return s && s->active();
    }

    // Members are destroyed in reverse order, and this order relies on it: the engine goes before
    // the updater and bus its context points to, the spy before the updater it watches, the
    // updater before the bus, and the clock last.
    KrtTest::ClockScope clock;
    CanbusManager cbm;
    std::unique_ptr<Updater> upd;
    std::unique_ptr<QSignalSpy> quit;
    QQmlApplicationEngine engine;
    QString name;

private:
    QString m_cwd = QDir::currentPath();
    QTemporaryDir m_root;
    KrtTest::ToolDir m_tools;
};

} // namespace

// Each test, and each data row, builds its own Screen, so no choice or flag carries over from one
// to the next.
class TestUpdaterScreens : public QObject
{
    Q_OBJECT
    QTemporaryDir m_noBus;

private slots:
    void initTestCase()
    {
        // initTestCase() runs once ahead of the tests, so the renderer is chosen before the first
        // window exists.
        KrtQuick::chooseRenderer();
        // No result document ever reaches a real bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + m_noBus.filePath("none")).toUtf8());
    }

    void orientations_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("flip");
        QTest::addColumn<int>("rotation");
        // `rotation` is what the "update" item must show. The flip is half a turn: 270 - 180 = 90.
        QTest::newRow("landscape") << false << false << 0;
        QTest::newRow("portrait") << true << false << 270;
        QTest::newRow("portrait-flipped") << true << true << 90;
    }

    // The choices start at this display's own; GO alone keeps them.
    void preselected_data()
    {
        QTest::addColumn<int>("selection");
        QTest::newRow("portrait primary") << 0;
        QTest::newRow("portrait secondary") << 1;
        QTest::newRow("landscape primary") << 2;
        QTest::newRow("landscape secondary") << 3;
    }
    void preselected()
    {
        QFETCH(int, selection);
        // The screen is landscape even for selections 0 and 1, so the ticks can match only if they
        // follow the selection and not the orientation flag.
        Screen s(false, false, selection);
        QVERIFY(s.window());
        // Takes the selection apart: 3 % 2 = 1 is secondary and 3 / 2 = 1 is landscape, while 1
        // gives role 1 and orientation 0, portrait.
        const QByteArray role = "roleGroup_" + QByteArray::number(selection % 2);
        const QByteArray orientation = "orientationGroup_" + QByteArray::number(selection / 2);
        QVERIFY(s.item(role.constData())->property("selected").toBool());
        QVERIFY(s.item(orientation.constData())->property("selected").toBool());
        s.tap("goButton");
        QVERIFY(QTest::qWaitFor([&] { return !s.active("idleState"); }, 10000));
        // Read after the idle state is left, so a value that GO itself wrote would be seen here.
        QCOMPARE(s.upd->get_targetDisplaySelection(), selection);
    }

    // The package list; Secondary + Landscape and GO give selection 3, once;
    // the message view; the progress panels; quit dialog; the interrupted end.
    void orientations()
    {
        QFETCH(bool, portrait);
        QFETCH(bool, flip);
        QFETCH(int, rotation);
        Screen s(portrait, flip);
        QVERIFY(s.window());
        // The window keeps this size in portrait too; it is the item inside that is 480 x 800 and
        // turned.
        QCOMPARE(s.window()->size(), QSize(800, 480));
        QCOMPARE(int(s.item("update")->rotation()), rotation);
        QCOMPARE(s.item("update")->size(), portrait ? QSizeF(480, 800) : QSizeF(800, 480));
        // The display's own orientation is the one ticked.
        QVERIFY(s.item(portrait ? "orientationGroup_0" : "orientationGroup_1")->property("selected").toBool());
        QVERIFY(!s.item(portrait ? "orientationGroup_1" : "orientationGroup_0")->property("selected").toBool());
        // The package has no board firmware, so the texts and flags for these two rows are set by
        // hand.
        s.upd->set_sibUpdateInfoTxt("<b>PHU software</b><br>PHU_2.05.bin");
        s.upd->set_sibUpdateAvailable(true);
        s.upd->set_nfcUpdateInfoTxt("<b>NFC software</b><br>nfc_1.10.bin");
        s.upd->set_nfcAppUpdateAvailable(true);
        for (const char *row : {"row_sib", "row_ui", "row_nfc", "row_os", "row_sounds", "row_languages", "row_menu",
                                "row_help"})
            QVERIFY2(s.shown(row), row);
        QVERIFY(!s.shown("row_cleaning"));
        QVERIFY(s.shown("goButton"));
        QVERIFY(!s.shown("messageView"));
        s.shot("packages");
        // Withdrawn before GO, so the run does not set out to flash boards for which the package
        // has no files.
        s.upd->set_sibUpdateAvailable(false);
        s.upd->set_nfcAppUpdateAvailable(false);

        // The spy must exist before the first press. It counts the transition out of idle, which
        // shows how often GO was really accepted.
        QSignalSpy go(s.upd->findChild<QAbstractTransition *>("idle2update"), &QAbstractTransition::triggered);
        // Secondary is 1 and landscape is 1, so 1 * 2 + 1 = 3. A portrait screen starts at 0 and
        // needs both taps; a landscape one starts at 2 and is changed by the first alone.
        s.tap("roleGroup_1");
        s.tap("orientationGroup_1");
        s.tap("goButton");
        s.tap("goButton"); // a second press is not taken
        QCOMPARE(go.count(), 1);
        QCOMPARE(s.upd->get_targetDisplaySelection(), 3);
        QVERIFY(QTest::qWaitFor([&] { return !s.active("idleState"); }, 10000));
        QVERIFY(s.shown("messageView"));
        QVERIFY(s.item("messageText")->property("text").toString().contains("Do Not Turn Equipment Off"));
        s.shot("message");

        // Each new message shows the view again.
        s.item("messageView")->setVisible(false);
        // Adds to the current text so that the property really changes.
        s.upd->set_updaterDialogMsg(s.upd->get_updaterDialogMsg() + "<br>next");
        QVERIFY(s.shown("messageView"));

        // The board panels.
        s.upd->set_fwUpdateProgress(42);
        s.upd->set_totalTimeouts(3);
        s.upd->set_progressDialogVisible(true);
        s.upd->set_slavePhuUpdateFlag(true);
        s.upd->set_slavePhuId(1);
        s.upd->set_slaveUpdateProgress(85);
        s.upd->set_nfcBoardId(2);
        s.upd->set_nfcUpdateProgress(100);
        s.upd->set_nfcProgressDialogVisible(true);
        QVERIFY(s.shown("transferPanel") && s.shown("ioProgress") && s.shown("slaveIoProgress") && s.shown("nfcProgress"));
        QVERIFY(!s.shown("searchProgress"));
        s.shot("boards");
        // The progress values stay at 42, 85 and 100; the panel has to go although they are still
        // set.
        s.upd->set_progressDialogVisible(false);
        s.upd->set_slavePhuUpdateFlag(false);
        s.upd->set_slavePhuId(-1);
        s.upd->set_nfcProgressDialogVisible(false);
        QVERIFY(!s.shown("transferPanel"));

        // The search for the other display, then the transfer to it.
        s.upd->set_checkForSlaveUiProgress(37);
        // The transfer flag is up in both phases. `slaveFound` decides between them: false shows
        // the search bar, true the transfer bar.
        s.upd->set_canFileXfrActive(true);
        QVERIFY(s.shown("searchProgress") && !s.shown("canProgress"));
        s.shot("search");
        s.upd->set_slaveFound(true);
        // This progress belongs to the bus object, not the updater, so it also tests the "cbm"
        // context property.
        s.cbm.set_canFileProgress(64);
        QVERIFY(s.shown("canProgress") && !s.shown("searchProgress"));
        s.shot("transfer");
        s.upd->set_canFileXfrActive(false);

        // Quit dialog: Stay closes it; Quit after GO ends the run as interrupted.
        s.tap("returnButton");
        QVERIFY(s.shown("quitDialog"));
        s.shot("quit");
        // "optionB" is Stay and "optionA" is Quit.
        s.tap("optionB");
        QVERIFY(!s.shown("quitDialog"));
        s.tap("returnButton");
        s.tap("optionA");
        QVERIFY(s.shown("endPanel"));
        QVERIFY(!s.shown("goButton") && !s.shown("messageView") && !s.shown("quitDialog"));
        QCOMPARE(s.item("packageList")->opacity(), 0.25);
        // The same code as a failed update. Quitting before GO gives 0 instead, see ends_data().
        QCOMPARE(s.upd->get_appExitCode(), 2);
        s.shot("end-interrupted");
        // The quit signal follows the end panel after a delay. Moving the test clock by exactly
        // that delay avoids a real wait, and the count of 1 also rules out a second signal.
        s.clock->advance(Updater::kQuitDelayMs);
        QCOMPARE(s.quit->count(), 1);
    }

    // The end panel of each outcome.
    void ends_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("colour");
        // Two orientations with four outcomes give eight rows, named like "portrait-failed".
        for (bool portrait : {false, true}) {
            const char *o = portrait ? "portrait-" : "landscape-";
            QTest::newRow(qPrintable(QString(o) + "success"))
                << portrait << "success" << "Software update successful.<br><br>Unplug USB and reboot the unit" << 0
                << "#008000";
            QTest::newRow(qPrintable(QString(o) + "failed"))
                << portrait << "failed" << "Software update failed.<br><br>Unplug USB and reboot the unit" << 2
                << "#ff0000";
            // Keeps the success text and adds a warning, but ends with code 1 in red. The text is
            // compared letter for letter, so it must change together with the one on the screen.
            QTest::newRow(qPrintable(QString(o) + "unknown"))
                << portrait << "unknown"
                << "Software update successful.<br><br>Unplug USB and reboot the unit<br><br>The other UI type is "
                   "unkown!<br>Run the update again"
                << 1 << "#ff0000";
            // No update has been started, so leaving counts as success.
            QTest::newRow(qPrintable(QString(o) + "quit-before-go"))
                << portrait << "quit" << "Software update successful.<br><br>Unplug USB and reboot the unit" << 0
                << "#008000";
        }
    }
    void ends()
    {
        QFETCH(bool, portrait);
        QFETCH(QString, outcome);
        Screen s(portrait);
        if (outcome == "quit") {
            // Goes through the real dialog without pressing GO; the other outcomes skip the run
            // and set its result flags directly.
            s.tap("returnButton");
            s.tap("optionA");
        } else {
            // With "success" both comparisons are false, so neither flag is set.
            s.upd->set_updateFailed(outcome == "failed");
            s.upd->set_slaveUiTypeDetectFailed(outcome == "unknown");
            // Called by name through the meta-object. The updater lives in this thread, so the
            // call is direct and has finished when the checks below start.
            QMetaObject::invokeMethod(s.upd.get(), "updatesDone");
        }
        QVERIFY(s.shown("endPanel"));
        QFETCH(QString, text);
        QCOMPARE(s.item("endText")->property("text").toString(), text);
        QFETCH(int, exitCode);
        QCOMPARE(s.upd->get_appExitCode(), exitCode);
        QFETCH(QString, colour);
        // QColor::name() gives lower-case "#rrggbb", so the expected colours must be written that
        // way.
        QCOMPARE(s.item("endText")->property("color").value<QColor>().name(), colour);
        QVERIFY(!s.shown("goButton"));
        s.shot("end-" + outcome);
    }

    // With auto-install there is no GO.
    void autoInstallHidesGo()
    {
        Screen s(false);
        // Set once the screen is up, so the button has to react to the change and not just to the
        // value at load.
        s.upd->set_autoInstall(true);
        QVERIFY(!s.shown("goButton"));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestUpdaterScreens)
#include "tst_updaterscreens.moc"
