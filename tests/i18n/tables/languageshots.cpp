// Screenshots of the shell in other scripts, offscreen, with the real
// translation tables: languageshots OUTDIR
#include "krtclock.h"
#include "shellfixture.h"
#include "translator.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>

// Loads main.qml afresh for every pairing of four languages with four screens, brings up the
// wanted page and saves a grab of the window as PNG. All engines share one test clock, which moves
// only when settle() steps it; ten rounds of event processing and clock steps let timers and
// bindings come to rest before the next action. Failures are counted rather than ending the run,
// and any failure makes the exit code 1.
static void settle(TestClock *clock)
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        clock->advance(100);
    }
}

int main(int argc, char **argv)
{
    // The platform is chosen while QGuiApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir settings;
    ShellFixture::useSettingsDir(settings.path());
    TestClock clock;
    KrtClock::setInstance(&clock);
    ShellFixture::registerTypes();
    Translator names;
    struct Screen { const char *name, *page; };
    const Screen screens[] = {{"home", ""}, {"utilities", "UtilitiesPanel"}, {"languages", "LanguagePanel"},
                              {"pin", "DateTimePanel"}};
    int failures = 0;
    for (int lang : {11, 12, 13, 14}) {
        QTranslator table;
        // A table that does not load counts as one failure and skips all screens of its language.
        if (!table.load(names.getLanguageFile(lang))) {
            ++failures;
            continue;
        }
        // Installed before main.qml is loaded, so that the first evaluation of each qsTr() already
        // finds the table.
        QCoreApplication::installTranslator(&table);
        for (const Screen &s : screens) {
            QQmlApplicationEngine engine;
            ShellFixture::installMocks(&engine, &clock);
            engine.rootContext()->contextProperty("tro").value<QObject *>()->setProperty("languageId", lang);
            engine.load(QUrl(QStringLiteral("qrc:///qml/main.qml")));
            auto *win = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
            if (!win) {
                ++failures;
                continue;
            }
            settle(&clock);
            // An empty page name stands for the home screen; the others are pages of the settings
            // panel.
            if (*s.page) {
                QObject *slv = win->findChild<QObject *>("settingsPanel");
                slv->setProperty("visible", true);
                QVariant idx, page;
                // The panel's functions take an index, so the page name is turned into one first.
                QMetaObject::invokeMethod(slv, "pageIndex", Q_RETURN_ARG(QVariant, idx), Q_ARG(QVariant, s.page));
                QMetaObject::invokeMethod(slv, "showPage", Q_ARG(QVariant, idx));
                QMetaObject::invokeMethod(slv, "pageAt", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, idx));
                if (auto *p = page.value<QObject *>()) {
                    // The "pin" shot wants the PIN prompt in front of the page, the other pages
                    // are shown unlocked.
                    if (!qstrcmp(s.name, "pin")) {
                        QMetaObject::invokeMethod(slv, "askForPin", Q_ARG(QVariant, page));
                    } else {
                        p->setProperty("itemLocked", false);
                        p->setProperty("unlockedLevel", 2);
                    }
                }
            } else {
                win->findChild<QObject *>("homeScreen")->setProperty("visible", true);
            }
            settle(&clock);
            const QString file = out + "/" + names.getLanguageIdString(lang) + "-" + s.name + ".png";
            const QImage img = win->grabWindow();
            if (img.isNull() || !img.save(file))
                ++failures;
            else
                qInfo("%s", qPrintable(file));
        }
        QCoreApplication::removeTranslator(&table);
    }
    return failures ? 1 : 0;
}
