// Every screen and widget of the shell loads, and shows, without a QML
// warning: a missing property or a wrong binding fails here.
#include "krtclock.h"
#include "shellfixture.h"
#include "testsupport.h"
#include "translator.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVector3D>
#include <QTranslator>
#include <QtTest>

// Loads the shell's QML in a new engine for each data row and fails when loading, creating or
// showing something leaves a warning. A message handler, installed for the whole run, gathers
// warnings in one list; the two load tests clear it before they build the engine and read it after
// events have run. Two other tests use the same fixture to check page titles after a change of
// language and the main panel's scale. The mocks must be in the engine's context before the shell
// loads, because its bindings read them. Settings folder, clock and message handler are shared by
// the rows.
static QStringList g_warnings;
static QtMessageHandler g_previous = nullptr;

// Passes each message on after noting it, so the test log still shows the warning next to the row
// that caused it.
static void collect(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    // Debug and info messages do not count against a screen.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << msg;
    if (g_previous)
        g_previous(type, ctx, msg);
}

class TestShellScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainViewLoadsClean_data();
    void mainViewLoadsClean();
    void everyFileLoadsClean_data();
    void everyFileLoadsClean();
    void scaleFollowsOrientation_data();
    void scaleFollowsOrientation();
    void pageTitlesFollowTheLanguage_data();
    void pageTitlesFollowTheLanguage();

private:
    QObject *loadShell(QQmlApplicationEngine &engine);
    QTemporaryDir m_settings;
    // One test clock serves every row. It is a member while the engines are locals of the tests,
    // so it outlives the shell objects that use it.
    KrtTest::ClockScope m_clock;
};

// Runs once before the rows. The handler goes in last, and its return value is kept because
// collect() forwards to it and cleanupTestCase() puts it back.
void TestShellScreens::initTestCase()
{
    ShellFixture::useSettingsDir(m_settings.path());
    ShellFixture::registerTypes();
    g_previous = qInstallMessageHandler(collect);
}

void TestShellScreens::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

// Installs the mocks first, since a context name that is missing while the QML loads would itself
// raise a warning. The caller keeps the engine, so each row gets a shell with no state from the
// row before.
QObject *TestShellScreens::loadShell(QQmlApplicationEngine &engine)
{
    ShellFixture::installMocks(&engine, m_clock.clock());
    return ShellFixture::loadShell(&engine);
}

// The overlays and screens of the main view, each shown in turn.
void TestShellScreens::mainViewLoadsClean_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("screen");
    // Object names for findChild(); the empty one stands for the main view with nothing opened
    // over it. With 24 entries and two orientations this makes 48 rows, such as "portrait main".
    const QStringList screens = { "", "homeScreen", "settingsPanel", "cleaningPanel", "uiSkinPanel", "messageDialog",
        "acceptCancelDialog", "lockScreen", "numericInputPanel", "startUpOrientationDialog", "restorHoldingDialog",
        "serialModelNumbersDialog", "configConfirmation", "progressDialog", "systemBackupProgressDialog", "bwi",
        "productsListPanel", "updatesListView", "dayPartItem", "cleaningSubMenuPanel", "dayPartItemPortrait",
        "cleaningSubMenuPanelPortrait", "screenColorTestPanel", "ambientTempAlarmDialog" };
    for (bool portrait : { false, true })
        for (const QString &s : screens)
            QTest::newRow(qPrintable(QString(portrait ? "portrait " : "landscape ") + (s.isEmpty() ? "main" : s)))
                << portrait << s;
}

void TestShellScreens::mainViewLoadsClean()
{
    QFETCH(bool, portrait);
    QFETCH(QString, screen);
    // Cleared before the engine exists, so warnings from loading the shell count too, not just
    // those from showing the screen.
    g_warnings.clear();
    QQmlApplicationEngine engine;
    QObject *root = loadShell(engine);
    QVERIFY(root);
    // The orientation changes after the load, so the row also covers the bindings that are
    // evaluated again on the change.
    if (portrait) {
        QObject *cm = engine.rootContext()->contextProperty("cabinetManager").value<QObject *>();
        cm->setProperty("orientationPortrait", true);
    }
    if (!screen.isEmpty()) {
        QObject *item = root->findChild<QObject *>(screen);
        QVERIFY2(item, qPrintable(screen));
        // An item with an "active" property is shown through it, any other through "visible".
        // property() gives an invalid value for a name the object does not have.
        if (item->property("active").isValid())
            item->setProperty("active", true);
        else
            item->setProperty("visible", true);
        // A Quick item reads as visible only when its parents are visible too, so this also
        // catches a screen left inside a hidden parent.
        QVERIFY(item->property("visible").toBool());
    }
    // Runs posted events and queued calls first, so that warnings they raise are in the list when
    // it is read.
    QCoreApplication::processEvents();
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
}

// The service pages are made in the first language; a later change of
// language retitles them.
void TestShellScreens::pageTitlesFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Russian") << 10;
    QTest::newRow("Korean") << 12;
    QTest::newRow("Chinese") << 13;
    QTest::newRow("Japanese") << 14;
}

// Compares the titles after the change with what the language's own table gives for the English
// ones, so no translated text has to be kept here.
void TestShellScreens::pageTitlesFollowTheLanguage()
{
    QFETCH(int, language);
    QQmlApplicationEngine engine;
    QObject *root = loadShell(engine);
    QVERIFY(root);
    QObject *slv = root->findChild<QObject *>("settingsPanel");
    QVERIFY(slv);
    slv->setProperty("visible", true);
    const QStringList pages{"Preferences", "ErrorsLogPanel", "HaccpLogPanel", "LanguagePanel", "NetworkingPanel"};
    // Asks the panel for each page by name, first its index and then the page. A page that is not
    // found yields "no page" and its name, so the failed comparison tells which one is missing.
    const auto titles = [&] {
        QStringList t;
        for (const QString &name : pages) {
            QVariant idx, page;
            // Arguments and results travel as QVariant, the type under which untyped parameters of
            // a QML function are seen from C++.
            QMetaObject::invokeMethod(slv, "pageIndex", Q_RETURN_ARG(QVariant, idx), Q_ARG(QVariant, name));
            QMetaObject::invokeMethod(slv, "pageAt", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, idx));
            QObject *p = page.value<QObject *>();
            t << (p ? p->property("pageTitle").toString() : QStringLiteral("no page ") + name);
        }
        return t;
    };
    const QStringList english = titles();
    QCOMPARE(english, (QStringList{"Preferences", "Errors Log", "Holding Log", "Language", "Wi-Fi Networking"}));

    Translator names;
    QTranslator table;
    QVERIFY(table.load(names.getLanguageFile(language)));
    QCoreApplication::installTranslator(&table);
    QObject *tro = engine.rootContext()->contextProperty("tro").value<QObject *>();
    tro->setProperty("languageId", language);
    tro->setProperty("emptyStr", " "); // the program's translator notifies its empty string on a change
    tro->setProperty("emptyStr", "");
    QStringList expected;
    // The lookup uses the English title as source text in the "ServiceListView" context, and needs
    // the table still installed.
    for (const QString &e : english)
        expected << QCoreApplication::translate("ServiceListView", e.toUtf8().constData());
    const QStringList now = titles();
    QCoreApplication::removeTranslator(&table);
    QCOMPARE(now, expected);
    // translate() returns the source text when the table has no entry, so a missing translation
    // would pass the comparison above; this loop catches it.
    for (int i = 0; i < now.size(); ++i)
        QVERIFY2(now.at(i) != english.at(i), qPrintable(now.at(i)));
}

// Each file of the resource, created inside the main view's panel.
void TestShellScreens::everyFileLoadsClean_data()
{
    QTest::addColumn<QString>("url");
    const QStringList files = KrtTest::qmlResourceFiles();
    // Guards against an empty or shrunken resource list, which would otherwise pass with hardly a
    // row to run.
    QVERIFY(files.size() > 30);
    // A screen's body file ("...Body.qml") needs its screen around it: it is
    // made, and so checked, when its screen is shown here; the shell's late
    // part is made with the shell.
    for (const QString &f : files)
        if (!f.endsWith("/main.qml") && !f.endsWith("/ShellOverlays.qml") && !f.endsWith("Body.qml"))
            QTest::newRow(qPrintable(f.mid(6))) << QString("qrc" + f);
}

// Creates the file in two steps, so that it gets its parent and context before its creation is
// completed.
void TestShellScreens::everyFileLoadsClean()
{
    QFETCH(QString, url);
    g_warnings.clear();
    QQmlApplicationEngine engine;
    QObject *root = loadShell(engine);
    QVERIFY(root);
    QQuickItem *panel = root->findChild<QQuickItem *>("mainPanel");
    QVERIFY(panel);
    // In the context of the shell's late part, which sees every name of the shell.
    QObject *late = root->findChild<QObject *>("homeScreen");
    QVERIFY(late);
    QQmlComponent c(&engine, QUrl(url));
    QObject *obj = c.beginCreate(qmlContext(late));
    QVERIFY2(obj, qPrintable(c.errorString()));
    // The parent is set between beginCreate() and completeCreate(), so completion handlers that
    // read it find the panel. An object that is not an item has no such parent and is left as it
    // is.
    if (auto *item = qobject_cast<QQuickItem *>(obj))
        item->setParentItem(panel);
    c.completeCreate();
    obj->setProperty("visible", true);
    QCoreApplication::processEvents();
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
    // An object from beginCreate() belongs to the caller; it goes before the engine that made it.
    delete obj;
}

// The main panel's scale, with factors that tell which one went where.
void TestShellScreens::scaleFollowsOrientation_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<qreal>("xScale");
    QTest::addColumn<qreal>("yScale");
    // The two factors differ, so a swap shows. On "new" both orientations expect 1.25 and 0.8; on
    // "older" portrait expects them exchanged. Rows of the other board are left out below.
    const struct { const char *board; bool portrait; qreal x, y; } rows[] = {
        { "new", false, 1.25, 0.8 }, { "new", true, 1.25, 0.8 },
        { "older", false, 1.25, 0.8 }, { "older", true, 0.8, 1.25 },
    };
    for (const auto &r : rows)
        if (KrtTest::rowForThisBoard(r.board))
            QTest::newRow(qPrintable(QString("%1 %2").arg(r.board, r.portrait ? "portrait" : "landscape")))
                << QString(r.board) << r.portrait << r.x << r.y;
}

// Does not use this class's loadShell(), because the factors and the orientation have to be set
// between installing the mocks and loading.
void TestShellScreens::scaleFollowsOrientation()
{
    QFETCH(bool, portrait);
    QFETCH(qreal, xScale);
    QFETCH(qreal, yScale);
    QQmlApplicationEngine engine;
    ShellFixture::installMocks(&engine, m_clock.clock());
    engine.rootContext()->setContextProperty(QStringLiteral("uiscalingX"), 1.25);
    engine.rootContext()->setContextProperty(QStringLiteral("uiscalingY"), 0.8);
    QObject *cm = engine.rootContext()->contextProperty("cabinetManager").value<QObject *>();
    cm->setProperty("orientationPortrait", portrait);
    QObject *root = ShellFixture::loadShell(&engine);
    QVERIFY(root);
    QQuickItem *panel = root->findChild<QQuickItem *>("mainPanel");
    QVERIFY(panel);
    QQmlListReference transforms(panel, "transform");
    QCOMPARE(transforms.count(), 2);
    QObject *scale = transforms.at(1);
    // The origin is the centre of an 800 by 480 panel, 400 and 240, with the two exchanged in
    // portrait.
    QCOMPARE(scale->property("origin").value<QVector3D>(), portrait ? QVector3D(240, 400, 0) : QVector3D(400, 240, 0));
    QCOMPARE(scale->property("xScale").toReal(), xScale);
    QCOMPARE(scale->property("yScale").toReal(), yScale);
}

QTEST_MAIN(TestShellScreens)
#include "tst_shellscreens.moc"
