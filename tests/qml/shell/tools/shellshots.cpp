// Screenshots of the shell, offscreen: shellshots OUTDIR
// The main view in each orientation and the main service pages.
#include "krtclock.h"
#include "shellfixture.h"
#include "translator.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTransform>
#include <QTranslator>

// One picture. The name becomes the file name and also selects special preparation in main().
// Unused strings must be "" and not null, because main() tests their first character.
struct Shot
{
    const char *name;
    bool portrait;
    bool flip;
    const char *show;   // object to show, or empty
    const char *page;   // service page to show, or empty
    bool unlock;
};

// Moves test time on by one second in ten steps of 100 ms. Going in steps lets a timer started by
// one step's events fire in a later step, which a single jump could miss.
static void settle(TestClock *clock)
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        clock->advance(100);
    }
}

// The two lookups are JavaScript functions of the settings view, so arguments and results travel
// as QVariant. The result is null if no page object comes back.
static QObject *pageNamed(QObject *slv, const QString &name)
{
    QVariant idx;
    QMetaObject::invokeMethod(slv, "pageIndex", Q_RETURN_ARG(QVariant, idx), Q_ARG(QVariant, name));
    QVariant page;
    QMetaObject::invokeMethod(slv, "pageAt", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, idx));
    return page.value<QObject *>();
}

static void showPage(QObject *slv, const QString &what, bool unlock)
{
    // Three names are not pages but states reached from one: "files" opens on UtilitiesPanel,
    // "chooser" and "pin" over DateTimePanel. Any other name is taken as the page itself.
    const QString name = what == "files" ? QStringLiteral("UtilitiesPanel")
        : (what == "chooser" || what == "pin") ? QStringLiteral("DateTimePanel") : what;
    QVariant idx;
    QMetaObject::invokeMethod(slv, "pageIndex", Q_RETURN_ARG(QVariant, idx), Q_ARG(QVariant, name));
    QMetaObject::invokeMethod(slv, "showPage", Q_ARG(QVariant, idx));
    QObject *page = pageNamed(slv, name);
    // Sets the unlocked state directly on the page, so no PIN has to be typed for the picture.
    if (page && unlock) {
        page->setProperty("itemLocked", false);
        page->setProperty("unlockedLevel", 2);
    }
    if (what == "chooser")
        slv->findChild<QObject *>("pageChooser")->setProperty("visible", true);
    // The page object is handed over as the one the PIN is asked for, so it has to be looked up
    // before.
    if (what == "pin")
        QMetaObject::invokeMethod(slv, "askForPin", Q_ARG(QVariant, QVariant::fromValue(page)));
    if (what == "files" && page)
        QMetaObject::invokeMethod(page, "openFiles");
}

// Screens with the real translation tables: Spanish, French and Russian
// (long words), Arabic (right to left), Korean, Chinese and Japanese.
static int languageShots(const QString &out, TestClock *clock)
{
    // Used only for language file names, ids and display names; the tables themselves are
    // installed through QTranslator below. With 8 languages, 2 orientations and 25 screens a full
    // run writes 400 pictures.
    Translator names;
    // The name goes into the file name and must be unique, while several screens may share a page:
    // "network", "network-locked" and "wifi-not-applied" all show NetworkingPanel and differ only
    // by name.
    struct Screen { const char *name, *page; };
    const Screen screens[] = {{"home", ""}, {"utilities", "UtilitiesPanel"}, {"languages", "LanguagePanel"},
                              {"pin", "pin"}, {"haccplog", "HaccpLogPanel"}, {"zonediag", "ZoneDiagnosticsPanel"},
                              {"errorlog", "ErrorsLogPanel"}, {"files", "files"}, {"network", "NetworkingPanel"},
                              {"updates", "updates"}, {"wifi-not-applied", "NetworkingPanel"},
                              {"network-locked", "NetworkingPanel"}, {"sysinfo", "SystemInformationPanel"},
                              {"sysinfo-end", "SystemInformationPanel"}, {"preferences", "Preferences"},
                              {"chooser", "chooser"}, {"menueditor", "menueditor"}, {"lock", "lock"},
                              {"keyboard", "keyboard"}, {"pinyin", "pinyin"}, {"preheat", "preheat"},
                              {"wifi-dialog", "wifi-dialog"}, {"datetime", "DateTimePanel"},
                              {"password", "PasswordPanel"}, {"eco", "EcoModeItem"}};
    int failures = 0;
    for (int lang : {0, 1, 2, 10, 11, 12, 13, 14}) {
        QTranslator table;
        // A table that does not load counts as one failure and skips all 50 pictures of that
        // language.
        if (!table.load(names.getLanguageFile(lang))) {
            ++failures;
            continue;
        }
        // Installed before any engine loads the shell, so that its texts are translated as they
        // are first evaluated.
        QCoreApplication::installTranslator(&table);
        for (const bool portrait : {false, true})
        for (const Screen &s : screens) {
            // A new engine for each picture, so nothing opened or set for one screen carries over
            // to the next. The window belongs to the engine and goes with it.
            QQmlApplicationEngine engine;
            ShellFixture::installMocks(&engine, clock);
            // Language and orientation are set on the mocks before the shell loads, so it starts
            // up in that state.
            engine.rootContext()->contextProperty("tro").value<QObject *>()->setProperty("languageId", lang);
            engine.rootContext()->contextProperty("cabinetManager").value<QObject *>()->setProperty("orientationPortrait",
                                                                                                  portrait);
            auto *win = qobject_cast<QQuickWindow *>(ShellFixture::loadShell(&engine));
            // Null both when loading failed and when the root object is not a window.
            if (!win) {
                ++failures;
                continue;
            }
            // Lets the start-up timers run out before a screen is opened on top.
            settle(clock);
            QObject *kb = win->findChild<QObject *>("alphakb");
            // The special names must be tested before the general branch further down, which
            // treats every remaining non-empty page as a service page.
            if (!qstrcmp(s.page, "updates")) {
                win->findChild<QObject *>("updatesListView")->setProperty("visible", true);
            } else if (!qstrcmp(s.page, "menueditor")) {
                QObject *plp = win->findChild<QObject *>("productsListPanel");
                // Fills the editor first, so the panel is not shown empty.
                QMetaObject::invokeMethod(plp, "initializeProductEditView");
                plp->setProperty("visible", true);
            } else if (!qstrcmp(s.page, "lock")) {
                win->findChild<QObject *>("lockScreen")->setProperty("visible", true);
            } else if (!qstrcmp(s.page, "keyboard") || !qstrcmp(s.page, "pinyin")) {
                kb->setProperty("kbmode", 0);
                kb->setProperty("multilingualSupport", true);
                kb->setProperty("visible", true);
                // Both names open the same keyboard; "pinyin" then goes on to switch its input
                // language.
                if (!qstrcmp(s.page, "pinyin")) {
                    QObject *keys = win->findChild<QObject *>("keyboardAlpha");
                    // Input language 13 is set whatever the interface language is, so this picture
                    // exists for every table.
                    keys->setProperty("inputLanguageId", 13);
                    keys->setProperty("inputLanguageName", names.getLanguageName(13));
                    QMetaObject::invokeMethod(keys, "applyCompositionRule");
                    // The letters go in one per call, in typing order.
                    for (const char *k : {"z", "h"})
                        QMetaObject::invokeMethod(keys, "createPinyinCharList", Q_ARG(QVariant, QString::fromLatin1(k)));
                }
            } else if (!qstrcmp(s.page, "preheat")) {
                // The notice takes finished text, so it is translated here. Context and source
                // text must match the table's entry exactly, or the English text appears.
                QMetaObject::invokeMethod(win->findChild<QObject *>("pgMainGrid"), "showNotice",
                    Q_ARG(QVariant, QCoreApplication::translate("TrayBar", "Cannot start timers until preheat is complete")));
            } else if (!qstrcmp(s.page, "wifi-dialog")) {
                QObject *d = win->findChild<QObject *>("wifiNetworkConfig");
                d->setProperty("ssidName", "Store network");
                d->setProperty("visible", true);
            } else if (*s.page) {
                QObject *slv = win->findChild<QObject *>("settingsPanel");
                slv->setProperty("visible", true);
                // Unlocks every page except for "network-locked", where the comparison gives 0 and
                // the argument is false.
                showPage(slv, s.page, qstrcmp(s.name, "network-locked") != 0);
                // Same page as "network", with the message dialog shown as well.
                if (!qstrcmp(s.name, "wifi-not-applied")) {
                    QObject *m = win->findChild<QObject *>("messageDialog");
                    m->setProperty("theText", QCoreApplication::translate(
                        "NetworkSettingsItem", "Wi-Fi settings not applied.<br>The network in use is unchanged."));
                    m->setProperty("visible", true);
                }
            } else {
                win->findChild<QObject *>("homeScreen")->setProperty("visible", true);
            }
            if (!qstrcmp(s.name, "sysinfo-end"))
                if (QObject *f = win->findChild<QObject *>("settingsPanel")) {
                    // The page needs to be laid out before its content height can be used for
                    // scrolling.
                    settle(clock);
                    QVariant page;
                    QVariant idx;
                    QMetaObject::invokeMethod(f, "pageIndex", Q_RETURN_ARG(QVariant, idx), Q_ARG(QVariant, QString("SystemInformationPanel")));
                    QMetaObject::invokeMethod(f, "pageAt", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, idx));
                    // Scrolls each flickable to its end: content 1500 high in a view of 600 gives
                    // 900. Content shorter than its view would give a negative number, which qMax
                    // turns into 0. The type is checked by class name because its header is not
                    // public.
                    for (QQuickItem *c : page.value<QObject *>()->findChildren<QQuickItem *>())
                        if (c->inherits("QQuickFlickable"))
                            c->setProperty("contentY", qMax(0.0, c->property("contentHeight").toReal()
                                                                    - c->property("height").toReal()));
                }
            // Lets the screen just opened finish its timers before the grab.
            settle(clock);
            const QString file = out + "/lang-" + names.getLanguageIdString(lang) + "-" + s.name
                                 + (portrait ? "-portrait" : "") + ".png";
            QImage img = win->grabWindow();
            // Turned back to what the user of a portrait cabinet sees.
            if (portrait && !img.isNull())
                img = img.transformed(QTransform().rotate(90));
            // A failed grab and a failed save both count, and the run goes on with the next
            // picture.
            if (img.isNull() || !img.save(file))
                ++failures;
            else
                qInfo("%s", qPrintable(file));
        }
        // Removed before the next table goes in, so a text missing there cannot fall back to this
        // language.
        QCoreApplication::removeTranslator(&table);
    }
    return failures;
}

int main(int argc, char **argv)
{
    // Must be set before the application object is made, since that is when Qt picks its platform
    // plugin. It overrides a value from the caller's environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without an argument the pictures go to the current folder.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir settings;
    // Before any engine, so settings the shell stores end in the temporary folder.
    ShellFixture::useSettingsDir(settings.path());
    // Declared ahead of all engines and so destroyed after them; the mocks of each engine keep a
    // pointer to it.
    TestClock clock;
    KrtClock::setInstance(&clock);
    ShellFixture::registerTypes();

    // Rows differ by data alone where they can. Those whose names start with "service-errorlog" or
    // "service-haccplog", and "cleaning-done", get extra mock values before loading, and some
    // shown objects get more after it.
    const Shot shots[] = {
        { "main-landscape", false, false, "", "", false },
        { "main-landscape-flipped", false, true, "", "", false },
        { "main-portrait", true, false, "", "", false },
        { "main-portrait-flipped", true, true, "", "", false },
        { "home-landscape", false, false, "homeScreen", "", false },
        { "home-portrait", true, false, "homeScreen", "", false },
        { "service-datetime-landscape", false, false, "settingsPanel", "DateTimePanel", true },
        { "service-datetime-portrait", true, false, "settingsPanel", "DateTimePanel", true },
        { "service-preferences-landscape", false, false, "settingsPanel", "Preferences", false },
        { "service-utilities-locked", false, false, "settingsPanel", "UtilitiesPanel", false },
        { "service-utilities-landscape", false, false, "settingsPanel", "UtilitiesPanel", true },
        { "service-utilities-portrait", true, false, "settingsPanel", "UtilitiesPanel", true },
        { "service-preferences-portrait", true, false, "settingsPanel", "Preferences", false },
        { "service-password-landscape", false, false, "settingsPanel", "PasswordPanel", true },
        { "service-sysinfo-landscape", false, false, "settingsPanel", "SystemInformationPanel", true },
        { "service-errorlog-landscape", false, false, "settingsPanel", "ErrorsLogPanel", true },
        { "service-errorlog-portrait", true, false, "settingsPanel", "ErrorsLogPanel", true },
        { "service-haccplog-landscape", false, false, "settingsPanel", "HaccpLogPanel", false },
        { "service-haccplog-portrait", true, false, "settingsPanel", "HaccpLogPanel", false },
        { "service-haccplog-empty", false, false, "settingsPanel", "HaccpLogPanel", false },
        { "service-chooser", false, false, "settingsPanel", "chooser", false },
        { "service-pin-entry", false, false, "settingsPanel", "pin", false },
        { "service-chooser-portrait", true, false, "settingsPanel", "chooser", false },
        { "service-pin-entry-portrait", true, false, "settingsPanel", "pin", false },
        { "files-import-export-portrait", true, false, "settingsPanel", "files", true },
        { "files-import-export", false, false, "settingsPanel", "files", true },
        { "cleaning-landscape", false, false, "cleaningPanel", "", false },
        { "cleaning-portrait", true, false, "cleaningPanel", "", false },
        { "cleaning-done", false, false, "cleaningPanel", "", false },
        { "cleaning-menu", false, false, "cleaningSubMenuPanel", "", false },
        { "lock-screen", false, false, "lockScreen", "", false },
        { "orientation-dialog", false, false, "startUpOrientationDialog", "", false },
        { "restore-holding", false, false, "restorHoldingDialog", "", false },
        { "message-dialog", false, false, "messageDialog", "", false },
        { "skin-editor", false, false, "uiSkinPanel", "", false },
        { "progress-dialog", false, false, "progressDialog", "", false },
        { "busy-indicator", false, false, "bwi", "", false },
    };
    int failures = 0;
    for (const Shot &s : shots) {
        QQmlApplicationEngine engine;
        ShellFixture::installMocks(&engine, &clock);
        QObject *cm = engine.rootContext()->contextProperty("cabinetManager").value<QObject *>();
        // Given to the mock before loading, as for the language pictures.
        cm->setProperty("orientationPortrait", s.portrait);
        cm->setProperty("verticalFlip", s.flip);
        // Compares the 16 characters of the prefix, so the landscape and portrait rows both match.
        if (!qstrncmp(s.name, "service-errorlog", 16))
            engine.rootContext()->contextProperty("krtErrorController").value<QObject *>()->setProperty(
                "errorsLogListCount", 6);
        if (!qstrncmp(s.name, "service-haccplog", 16)) {
            QObject *hc = engine.rootContext()->contextProperty("haccpController").value<QObject *>();
            // Shows a partly loaded log: 3 entries listed out of a total of 400.
            hc->setProperty("haccpLogListCount", 3);
            hc->setProperty("totalHaccpLogListCount", 400);
            // This row also matched the prefix above, so its model is emptied and both counts are
            // put back to 0.
            if (!qstrcmp(s.name, "service-haccplog-empty")) {
                QMetaObject::invokeMethod(hc->property("haccpDataModel").value<QObject *>(), "clear");
                hc->setProperty("haccpLogListCount", 0);
                hc->setProperty("totalHaccpLogListCount", 0);
            }
        }
        // Puts the mock in the cooled-down state, so the cleaning panel opens at its end.
        if (!qstrcmp(s.name, "cleaning-done")) {
            cm->setProperty("coolingDone", true);
            cm->setProperty("coolingTemp", 118);
        }
        auto *win = qobject_cast<QQuickWindow *>(ShellFixture::loadShell(&engine));
        if (!win) {
            ++failures;
            continue;
        }
        settle(&clock);
        if (*s.show) {
            // Looked up by objectName. An object with an "active" property is switched on through
            // that; the others are simply made visible.
            QObject *o = win->findChild<QObject *>(s.show);
            if (o && o->property("active").isValid())
                o->setProperty("active", true);
            else if (o)
                o->setProperty("visible", true);
            if (!qstrcmp(s.show, "messageDialog"))
                o->setProperty("theText", "Unit configuration successful.<br>Reboot the unit.");
            if (!qstrcmp(s.show, "progressDialog")) {
                // A program file half received, as the CAN manager reports it.
                QObject *cbm = engine.rootContext()->contextProperty("cbm").value<QObject *>();
                // 1240 of 2000 is 62 percent, so the bar stands clearly between empty and full.
                // The transfer is marked active last, once its name and sizes are in place.
                cbm->setProperty("fileTxfrName", "krtlfb");
                cbm->setProperty("fileTxfrSize", 2000);
                cbm->setProperty("fileTxfrRcvd", 1240);
                cbm->setProperty("fileTxfrActive", true);
            }
            if (!qstrcmp(s.show, "restorHoldingDialog"))
                QMetaObject::invokeMethod(engine.rootContext()->contextProperty("holdRestoreChoice").value<QObject *>(),
                                          "begin", Q_ARG(bool, true));
            if (!qstrcmp(s.show, "bwi"))
                QMetaObject::invokeMethod(o, "start", Q_ARG(QVariant, 3000));
        }
        // Rows with a page also name settingsPanel as the object to show, so the panel is already
        // visible here.
        if (*s.page)
            showPage(win->findChild<QObject *>("settingsPanel"), s.page, s.unlock);
        settle(&clock);
        // The display is driven as a landscape panel; a portrait cabinet is
        // turned (or flipped), so the picture is turned back to what the user sees.
        QImage img = win->grabWindow();
        // Portrait adds 270 degrees and a flip 180. Both together make 450, which is 90 after the
        // modulo, so the picture is turned on by 270 to complete the circle. Portrait alone gives
        // 270 and is turned by 90, a flip alone by 180, and plain landscape stays as it is.
        const int turned = ((s.portrait ? 270 : 0) + (s.flip ? 180 : 0)) % 360;
        if (turned && !img.isNull())
            img = img.transformed(QTransform().rotate(360 - turned));
        const QString file = out + "/" + s.name + ".png";
        if (img.isNull() || !img.save(file))
            ++failures;
        else
            qInfo("%s", qPrintable(file));
    }
    failures += languageShots(out, &clock);
    // The clock ends with this function, so the global pointer to it is cleared first.
    KrtClock::setInstance(nullptr);
    // One failed picture is enough for exit code 1, though all the others have still been tried.
    return failures ? 1 : 0;
}
