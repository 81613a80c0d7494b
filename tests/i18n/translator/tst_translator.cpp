/*
 * Drives a Translator through its number and text lookups, its language switches and the tables it
 * installs, and compares both the emitted signals and the texts QCoreApplication::translate then
 * returns. Slots with a partner ending in _data run once per row of that partner, and each run
 * builds a new Translator, whose language number starts at -1. The signal tests attach a log or a
 * QSignalSpy first, trigger one change and then compare. Where tables matter the order is fixed:
 * the folder of installed tables is named before the language is set, and only then are texts
 * looked up.
 */
#include "languagemodel.h"
#include "translator.h"

#include <QDir>
#include <QMetaProperty>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The settings' side of the language loop: stores the id text and emits
// only when it changed.
class SettingsStandIn : public QObject
{
    Q_OBJECT
public:
    // Starts as English, so the "ita" used in settingsLoopEnds is a real change from either side.
    QString languageId = QStringLiteral("eng_USA");
    int stores = 0;
public slots:
    void set_languageId(QString v)
    {
        // Counted before the comparison, so a call that changes nothing still shows in the count.
        // settingsLoopEnds reads the number of passes from it.
        ++stores;
        if (v == languageId)
            return;
        // Stored before the emit: with a direct connection the setter can be entered again inside
        // the emit, and it must then find the new value to stop at the comparison.
        languageId = v;
        emit languageIdChanged(v);
    }
signals:
    void languageIdChanged(QString value);
};

class TstTranslator : public QObject
{
    Q_OBJECT

    // Every signal of the translator, in emission order.
    static QStringList record(Translator &t, QStringList *log)
    {
        // These connections have no receiver object, so each lambda runs inside the emitting call
        // and the log keeps the true order. The log must still exist whenever t emits.
        QObject::connect(&t, &Translator::languageIdChanged, [log](int v) { *log << QStringLiteral("id %1").arg(v); });
        QObject::connect(&t, &Translator::languageChanged, [log](int v) { *log << QStringLiteral("lang %1").arg(v); });
        QObject::connect(&t, &Translator::retranslate, [log]() { *log << QStringLiteral("retranslate"); });
        QObject::connect(&t, &Translator::languageIdStringChanged, [log](const QString &v) { *log << "idString " + v; });
        return {};
    }

private slots:
    void table_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("idString");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("english") << 0 << "eng_USA" << "English(US)" << ":/krttr_eng_USA";
        QTest::newRow("german") << 5 << "deu" << "Deutsch" << ":/krttr_deu";
        QTest::newRow("dutch") << 7 << "nld" << "Nederlands" << ":/krttr_nld";
        // The first letter is the Latin P (U+0050), the rest is Cyrillic. QCOMPARE compares code
        // units, so a name starting with the look-alike Cyrillic letter would fail this row.
        QTest::newRow("russian, Latin P") << 10 << "rus" << QStringLiteral("P\u0443\u0441\u0441\u043a\u0438\u0439")
                                          << ":/krttr_rus";
        QTest::newRow("japanese") << 14 << "jpn" << QStringLiteral("\u65e5\u672c\u8a9e") << ":/krttr_jpn";
        // The rows -1 and 15 lie just outside the valid numbers 0 to 14; all three lookups answer
        // them with an empty string.
        QTest::newRow("-1") << -1 << "" << "" << "";
        QTest::newRow("15") << 15 << "" << "" << "";
    }
    void table()
    {
        QFETCH(int, id);
        QFETCH(QString, idString);
        QFETCH(QString, name);
        QFETCH(QString, file);
        Translator t;
        QCOMPARE(t.getLanguageIdString(id), idString);
        QCOMPARE(t.getLanguageName(id), name);
        QCOMPARE(t.getLanguageFile(id), file);
        // The way back from text to number is checked for real languages only: an empty text gives
        // 0, not the -1 or 15 the row started from.
        if (!idString.isEmpty())
            QCOMPARE(t.getLanguageId(idString), id);
    }

    void idLookupFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("capitals") << "ENG_USA";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "klingon";
        // The leading space is not trimmed; if it were, the lookup would give 5 for German.
        QTest::newRow("padded") << " deu";
    }
    void idLookupFallsBackToEnglish()
    {
        QFETCH(QString, text);
        Translator t;
        // 0 is also the number of English, so this result alone cannot tell a miss from a hit. The
        // switch by the same text can: a miss emits nothing and leaves the number at -1.
        QCOMPARE(t.getLanguageId(text), 0);
        QStringList log;
        record(t, &log);
        t.setLanguageByString(text);
        QVERIFY(log.isEmpty());
        QCOMPARE(t.languageId(), -1);
    }

    void switchEmitsInOrder()
    {
        Translator t;
        QCOMPARE(t.languageId(), -1);
        QCOMPARE(t.getEmptyString(), QString());
        // Every translated binding re-reads emptyStr on a language change.
        const QMetaProperty p = t.metaObject()->property(t.metaObject()->indexOfProperty("emptyStr"));
        // The property reads as an empty string before and after a switch. What counts is its
        // notify signal, which makes a QML binding that reads it evaluate again.
        QCOMPARE(p.notifySignal().name(), QByteArray("languageChanged"));

        QStringList log;
        record(t, &log);
        // The German table is in the resources: it is loaded and installed.
        t.setLanguageByString(QStringLiteral("deu"));
        // The number is announced first and the text id last. The text id is the signal that
        // settingsLoopEnds connects back to the settings.
        QCOMPARE(log, (QStringList{"id 5", "lang 5", "retranslate", "idString deu"}));
        QCOMPARE(t.getLanguage(), 5);
        QCOMPARE(t.get_languageIdString(), QStringLiteral("deu"));
        QCOMPARE(t.property("emptyStr").toString(), QString());
        // Looks the text up through the application, which shows that the table was installed and
        // not just that the number changed.
        QCOMPARE(QCoreApplication::translate("HomeScreen", "Settings"), QStringLiteral("Einstellungen"));
    }

    void refusedSwitches_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("current") << 2;
        QTest::newRow("15") << 15;
        QTest::newRow("-1") << -1;
    }
    void refusedSwitches()
    {
        QFETCH(int, id);
        Translator t;
        // The first switch is made before the log is attached, so anything logged later comes from
        // the refused call alone.
        t.setLanguage(2);
        QStringList log;
        record(t, &log);
        t.setLanguage(id);
        QVERIFY(log.isEmpty());
        QCOMPARE(t.languageId(), 2);
    }

    void idStringSetterEmitsEveryTime()
    {
        Translator t;
        QSignalSpy spy(&t, &Translator::languageIdStringChanged);
        // Unlike the setter of SettingsStandIn, this one does not compare: two equal calls give
        // two signals. A loop through it must therefore be stopped on the other side.
        t.set_languageIdString(QStringLiteral("fra"));
        t.set_languageIdString(QStringLiteral("fra"));
        QCOMPARE(spy.count(), 2);
        // The number alone: no table is loaded, no language change.
        QSignalSpy lang(&t, &Translator::languageChanged);
        t.set_languageId(3);
        t.set_languageId(3);
        QCOMPARE(lang.count(), 0);
        QCOMPARE(t.languageId(), 3);
    }

    // The two connections between the settings and the translator end after
    // one pass, from either side.
    void settingsLoopEnds_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("from the screen") << false;
        QTest::newRow("from the settings") << true;
    }
    void settingsLoopEnds()
    {
        QFETCH(bool, fromSettings);
        Translator t;
        SettingsStandIn settings;
        // Both objects live in one thread, so the connections are direct and the whole loop has
        // finished when the first call returns.
        connect(&settings, &SettingsStandIn::languageIdChanged, &t, &Translator::setLanguageByString);
        connect(&t, &Translator::languageIdStringChanged, &settings, &SettingsStandIn::set_languageId);
        QSignalSpy lang(&t, &Translator::languageChanged);
        if (fromSettings)
            settings.set_languageId(QStringLiteral("ita"));
        else
            t.setLanguage(6);
        QCOMPARE(lang.count(), 1);
        QCOMPARE(t.languageId(), 6);
        QCOMPARE(settings.languageId, QStringLiteral("ita"));
        // From the screen, setLanguage(6) stores "ita" once, and the echo back is refused because
        // 6 is already current. From the settings, the first call stores "ita", the switch sends
        // it back, and the second call ends at the equal value, hence 2.
        QCOMPARE(settings.stores, fromSettings ? 2 : 1);
    }

    // A table an update installed lies over the built-in one: its texts show,
    // the texts it lacks come from the built-in table. Anything else in its
    // place is refused and the built-in table alone shows.
    void installedTables_data()
    {
        QTest::addColumn<QString>("installed"); // "table", "text", "folder", "empty table"
        QTest::addColumn<QString>("shown");
        QTest::newRow("a table") << "table" << "Einstellungen (neu)";
        QTest::newRow("text") << "text" << "Einstellungen";
        QTest::newRow("a folder") << "folder" << "Einstellungen";
        QTest::newRow("an empty table") << "empty table" << "Einstellungen";
    }
    void installedTables()
    {
        QFETCH(QString, installed);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString qm = dir.filePath("krttr_deu.qm");
        if (installed == "text") {
            QFile f(qm);
            // The file is flushed and closed when f leaves this block, before the translator looks
            // at it.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not a table\n") > 0);
        } else if (installed == "folder") {
            QVERIFY(QDir().mkpath(qm));
        } else {
            // Only "Settings" is translated here, so "Products" and "Close" can come from the
            // built-in table alone. The empty table has the context but no message.
            const QByteArray message = installed == "table"
                                           ? "<message><source>Settings</source><translation>Einstellungen (neu)"
                                             "</translation></message>"
                                           : "";
            QFile ts(dir.filePath("deu.ts"));
            QVERIFY(ts.open(QIODevice::WriteOnly));
            ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">"
                     "<context><name>HomeScreen</name>" + message + "</context></TS>\n");
            // Closed before lrelease starts, because text still in the buffer would be missing
            // from its input.
            ts.close();
            QProcess lrelease;
            lrelease.start(QStringLiteral(KRT_LRELEASE), {"-silent", ts.fileName(), "-qm", qm});
            QVERIFY(lrelease.waitForFinished(60000));
            QCOMPARE(lrelease.exitCode(), 0);
            // The empty table gives a file too, so that row tests a table without texts and not a
            // missing file.
            QVERIFY(QFileInfo(qm).isFile());
        }
        Translator t;
        t.loadInstalledTables(dir.path());
        t.setLanguageByString(QStringLiteral("deu"));
        QCOMPARE(QCoreApplication::translate("HomeScreen", "Settings"), shown);
        QCOMPARE(QCoreApplication::translate("HomeScreen", "Products"), QStringLiteral("Produkte"));
        QCOMPARE(QCoreApplication::translate("MessageDialog", "Close"), QStringLiteral("Schlie\u00dfen"));
        // Another language keeps its built-in table alone.
        t.setLanguageByString(QStringLiteral("fra"));
        QCOMPARE(QCoreApplication::translate("HomeScreen", "Settings"), QStringLiteral("Param\u00e8tres"));
        QCOMPARE(QCoreApplication::translate("HomeScreen", "Products"), QStringLiteral("Produits"));
        // Going back to German must layer the two tables again in the same way, which shows that
        // the installed one is not lost after the first use.
        t.setLanguageByString(QStringLiteral("deu"));
        QCOMPARE(QCoreApplication::translate("HomeScreen", "Settings"), shown);
        QCOMPARE(QCoreApplication::translate("HomeScreen", "Products"), QStringLiteral("Produkte"));
    }

    void languageModelLists15()
    {
        Translator t;
        // The translator is the parent and deletes the model at the end of the slot, so there is
        // no delete here.
        auto *model = new LanguageModel(&t);
        QCOMPARE(model->parent(), &t);
        const QList<QObject *> list = model->getLanguageList();
        QCOMPARE(list.size(), 15);
        // The position in the list equals the language number, so entry 5 is German, as in the
        // table above.
        QCOMPARE(list.at(5)->property("name").toString(), QStringLiteral("Deutsch"));
        QCOMPARE(list.at(5)->property("id").toInt(), 5);
    }
};

QTEST_GUILESS_MAIN(TstTranslator)
#include "tst_translator.moc"
