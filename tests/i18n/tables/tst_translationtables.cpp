// The 15 embedded translation tables: present where the translator looks,
// complete for every text of the sources, and really translated.
#include "languagemodel.h"
#include "translator.h"

#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// Compares the translation tables with the texts in the sources, in both directions, and tries
// them out in a live QML engine. A text is identified by its context together with its source
// string; readTs() returns such pairs sorted, which the binary search in tablesCoverTheSources()
// depends on. Two tests get at the texts by other ways: one scans the C++ sources for calls that
// are handed bare literals, the other runs a script and collects its strings. The last ones check
// switching the language and the list offered to each customer.
struct Message
{
    QString context, source;
    // Orders by context, then source. Sorting and searching both use this operator, so they agree
    // on the order.
    bool operator<(const Message &o) const { return std::tie(context, source) < std::tie(o.context, o.source); }
    bool operator==(const Message &o) const { return context == o.context && source == o.source; }
};

// Collects the context and source pairs of a .ts file, sorted. A file that cannot be opened gives
// an empty list, so callers check the size.
QList<Message> readTs(const QString &path)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A context's name comes before its messages, so the last name read holds for each source
        // until the next one.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            out.append({context, xml.readElementText()});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Placeholders, markup and line breaks that a translation must keep.
QStringList marks(const QString &s)
{
    QStringList m;
    // "%1 of <b>%2</b>" gives %1, <b>, %2 and </b>. A tag counts with its attributes, so these
    // must survive translation unchanged too.
    auto it = QRegularExpression(QStringLiteral("%\\d|<[^>]+>|\\n")).globalMatch(s);
    while (it.hasNext())
        m << it.next().captured();
    // Sorted, because a translation may put its placeholders in another order; only their kinds
    // and numbers have to match.
    m.sort();
    return m;
}

const QString kTables = QStringLiteral(KRT_SOURCE_DIR "/i18n/translations/");
const char *const kSourceDirs[] = {"qml", "app", "service", "settings", "menu", "holding", "io", "nfc", "links",
                                   "network", "cloud", "i18n"};

// The arguments of the call whose opening parenthesis is at `open`, split at
// the commas of its own level (strings, characters and nested calls skipped).
QStringList callArguments(const QString &text, int open)
{
    // For f(a, g(b, c), "x,y") the result is a, then g(b, c), then "x,y" with its quotes. A call
    // without arguments gives one empty entry.
    QStringList args;
    QString cur;
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Quoted text is copied whole, quotes included, so that commas and parentheses in it do
        // not count. A backslash takes the next character with it, which keeps an escaped quote
        // from ending the string.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int start = i;
            for (++i; i < text.size() && text.at(i) != c; ++i)
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            cur += text.mid(start, i - start + 1);
            continue;
        }
        // Only the outermost parenthesis is dropped; a nested one raises the depth as well but
        // falls through and is copied.
        if (c == QLatin1Char('(') && depth++ == 0)
            continue;
        if (c == QLatin1Char(')') && --depth == 0) {
            args << cur.trimmed();
            return args;
        }
        if (c == QLatin1Char(',') && depth == 1) {
            args << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    // Reached when the text ends before the call is closed; the argument being read is then left
    // out.
    return args;
}
} // namespace

class TstTranslationTables : public QObject
{
    Q_OBJECT
private slots:
    void everyTableCompleteAndTranslated_data()
    {
        QTest::addColumn<int>("id");
        for (int i = 0; i < Translator::NumLanguages; ++i)
            QTest::newRow(qPrintable(Translator().getLanguageIdString(i))) << i;
    }
    void everyTableCompleteAndTranslated()
    {
        QFETCH(int, id);
        Translator t;
        const QString file = t.getLanguageFile(id);
        // getLanguageFile() gives the name without its suffix, which QTranslator::load() adds by
        // itself.
        QVERIFY(QFile::exists(file + QStringLiteral(".qm")));
        QTranslator table;
        QVERIFY(table.load(file));
        // The English table supplies the list of texts that each language is asked for.
        const QList<Message> texts = readTs(kTables + QStringLiteral("krttr_eng_USA.ts"));
        QVERIFY(texts.size() > 100);
        int differing = 0;
        for (const Message &m : texts) {
            const QString tr = table.translate(m.context.toUtf8(), m.source.toUtf8());
            // translate() returns an empty string for a text that has no row.
            QVERIFY2(!tr.isEmpty(), qPrintable(m.context + ": " + m.source));
            QCOMPARE(marks(tr), marks(m.source));
            differing += tr != m.source;
        }
        // English must give back every source text unchanged.
        if (id == Translator::LANGUAGE_ID_ENG)
            QCOMPARE(differing, 0);
        else // names like "IoT SDK" or "PIN" may stay as they are
            QVERIFY2(differing * 10 >= texts.size() * 9, qPrintable(QString::number(differing)));
    }

    // Every text of the sources has its row in the tables, and no table has
    // rows of its own.
    void tablesCoverTheSources()
    {
        // lupdate merges into a .ts file that already exists, so it writes to a fresh directory
        // and the result holds current texts only.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("now.ts"));
        QStringList args{QStringLiteral("-recursive"), QStringLiteral("-extensions"), QStringLiteral("qml,js,cpp,h"),
                         QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent")};
        for (const char *d : kSourceDirs)
            if (QFile::exists(QStringLiteral(KRT_SOURCE_DIR "/") + d))
                args << QStringLiteral(KRT_SOURCE_DIR "/") + d;
        args << QStringLiteral("-ts") << out;
        QProcess lupdate;
        lupdate.start(QStringLiteral(KRT_LUPDATE), args);
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QList<Message> now = readTs(out);
        // With an empty list the inner loop below would have nothing to look for.
        QVERIFY(!now.isEmpty());
        for (const QString &base : QDir(kTables).entryList({QStringLiteral("krttr_*.ts")})) {
            const QList<Message> table = readTs(kTables + base);
            for (const Message &m : now)
                QVERIFY2(std::binary_search(table.begin(), table.end(), m),
                         qPrintable(base + " lacks " + m.context + ": " + m.source));
            // Every current text was found above, so equal sizes mean that the table has no rows
            // beyond them.
            QCOMPARE(table.size(), now.size());
        }
    }

    // The texts the program hands to the screen's message box, the service
    // list or the synchronisation notice are translated where they are made:
    // a literal there is a text lupdate never sees, so no table has it.
    void shownTextsAreTranslated_data()
    {
        QTest::addColumn<QString>("call");
        // Counted from 0: which argument of the call carries the shown text.
        QTest::addColumn<int>("textArg");
        QTest::newRow("message box") << "invokeSimpleDialog" << 0;
        QTest::newRow("service list, sound and holding log") << "serviceNotice" << 1;
        QTest::newRow("service list, error controller") << "showNotice" << 1;
        QTest::newRow("service list, from others") << "showServiceNotice" << 1;
        QTest::newRow("synchronisation notice") << "set_syncStatus" << 0;
        QTest::newRow("link error message") << "displayErrorMsg" << 0;
    }
    void shownTextsAreTranslated()
    {
        QFETCH(QString, call);
        QFETCH(int, textArg);
        // The word boundary keeps out longer identifiers that merely end in this name.
        const QRegularExpression at(QStringLiteral("\\b%1\\s*\\(").arg(call));
        // Matches an argument that begins with a string, bare or in one of these wrappers. One
        // that begins with tr( does not match, nor does a variable.
        static const QRegularExpression literal(
            QStringLiteral("^(QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8)\\s*\\(\\s*\"|^\""));
        QStringList found;
        int calls = 0;
        for (const char *d : kSourceDirs) {
            QDirIterator it(QStringLiteral(KRT_SOURCE_DIR "/") + d, {"*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(f.readAll());
                auto m = at.globalMatch(text);
                while (m.hasNext()) {
                    const QRegularExpressionMatch hit = m.next();
                    // The match ends just behind the opening parenthesis, so one back is the
                    // position callArguments() expects.
                    const QStringList args = callArguments(text, hit.capturedEnd() - 1);
                    if (args.size() <= textArg)
                        continue; // a declaration or a call of another shape
                    ++calls;
                    // Reports the path relative to the source directory, and the line as the
                    // number of line breaks before the call plus one.
                    if (literal.match(args.at(textArg)).hasMatch())
                        found << QStringLiteral("%1:%2: %3")
                                     .arg(path.mid(int(qstrlen(KRT_SOURCE_DIR)) + 1))
                                     .arg(text.left(hit.capturedStart()).count(QLatin1Char('\n')) + 1)
                                     .arg(args.at(textArg));
                }
            }
        }
        // If a function is renamed, its row would find no calls and pass for nothing; this makes
        // it fail instead.
        QVERIFY2(calls > 0, qPrintable(call));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The shell's event messages live in a script of their own, shown as
    // qsTr(Msg.x): each is marked for main.qml's context and has its row,
    // translated, in every table.
    void shellMessagesInEveryTable()
    {
        QFile f(QStringLiteral(KRT_SOURCE_DIR "/qml/ShellMessages.js"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString script = QString::fromUtf8(f.readAll());
        script.remove(QStringLiteral(".pragma library"));
        QJSEngine js;
        QVERIFY(js.evaluate(QStringLiteral("var marked = [];"
                                           "function QT_TRANSLATE_NOOP(c, s) { marked.push(c + '|' + s); return s }"
                                           "function QT_TR_NOOP(s) { marked.push('?|' + s); return s }"))
                    .isUndefined());
        const QJSValue r = js.evaluate(script);
        QVERIFY2(!r.isError(), qPrintable(r.toString()));
        const QStringList marked = js.globalObject().property(QStringLiteral("marked")).toVariant().toStringList();
        QStringList texts;
        // The script ran in the global scope, so its variables are properties of the global
        // object. Taking strings only passes over the functions and the marked list.
        QJSValueIterator it(js.globalObject());
        while (it.hasNext()) {
            it.next();
            if (it.value().isString()) {
                texts << it.value().toString();
                QVERIFY2(marked.contains(QStringLiteral("main|") + it.value().toString()),
                         qPrintable(it.name() + " is not marked for the context main"));
            }
        }
        // Guards against a script whose strings were not found, which would leave the loops below
        // empty.
        QVERIFY(texts.size() >= 5);
        for (int id = 0; id < Translator::NumLanguages; ++id) {
            QTranslator table;
            QVERIFY(table.load(Translator().getLanguageFile(id)));
            for (const QString &s : std::as_const(texts)) {
                const QString tr = table.translate("main", s.toUtf8());
                QVERIFY2(!tr.isEmpty(), qPrintable(Translator().getLanguageIdString(id) + " lacks " + s));
                QCOMPARE(marks(tr), marks(s));
                // English is left out because its table returns the source text itself.
                if (id != Translator::LANGUAGE_ID_ENG)
                    QVERIFY2(tr != s, qPrintable(Translator().getLanguageIdString(id) + " leaves " + s));
            }
        }
    }

    // One switch re-evaluates every translated binding at once.
    void switchRetranslatesEveryBinding_data()
    {
        QTest::addColumn<QString>("lang");
        // In the order of the four texts in the component: Holding, Products, Menu Import,
        // Settings.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("deu") << "deu" << QStringList{"Warmhalten", "Produkte", "Menüimport", "Einstellungen"};
        QTest::newRow("ara") << "ara"
                             << QStringList{"الحفظ", "المنتجات", "استيراد القائمة", "الإعدادات"};
        QTest::newRow("kor") << "kor" << QStringList{"보관", "제품", "메뉴 가져오기", "설정"};
        QTest::newRow("zh_cn") << "zh_cn" << QStringList{"保温", "产品", "导入菜单", "设置"};
        QTest::newRow("jpn") << "jpn" << QStringList{"保温", "商品", "メニューのインポート", "設定"};
    }
    void switchRetranslatesEveryBinding()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        Translator tro;
        QQmlEngine engine;
        // Has to be in the context before the component is created, since its bindings read tro.
        // Each one adds tro.emptyStr, which ties it to the translator, so a change notice from
        // there runs qsTr() again.
        engine.rootContext()->setContextProperty(QStringLiteral("tro"), &tro);
        QQmlComponent c(&engine);
        // The file name gives the translation context of qsTr().
        c.setData("import QtQuick 2.15\n"
                  "Item {\n"
                  "  property var texts: [a.text, b.text, c.text, d.text]\n"
                  "  Text { id: a; text: qsTr(\"Holding\") + tro.emptyStr }\n"
                  "  Text { id: b; text: qsTr(\"Products\") + tro.emptyStr }\n"
                  "  Text { id: c; text: qsTr(\"Menu Import\") + tro.emptyStr }\n"
                  "  Text { id: d; text: qsTr(\"Settings\") + tro.emptyStr }\n"
                  "}\n",
                  QUrl(QStringLiteral("qrc:/HomeScreen.qml")));
        QScopedPointer<QObject> root(c.create());
        QVERIFY2(root, qPrintable(c.errorString()));
        const QStringList english{"Holding", "Products", "Menu Import", "Settings"};
        QCOMPARE(root->property("texts").toStringList(), english);
        // Created after the first evaluation, so it counts only the changes caused by the switches
        // below.
        QSignalSpy changes(root.data(), SIGNAL(textsChanged()));
        tro.setLanguageByString(lang);
        QCOMPARE(root->property("texts").toStringList(), expected);
        // Switching back must restore the source texts, and it leaves English in place for the
        // next row.
        tro.setLanguage(Translator::LANGUAGE_ID_ENG);
        QCOMPARE(root->property("texts").toStringList(), english);
        // At least one change for each switch. The number is left open because the list depends on
        // four texts that may change one after another.
        QVERIFY(changes.count() >= 2);
    }

    void modelOffersByCustomer_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<int>("count");
        QTest::newRow("1") << 1 << 15;
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("4") << 4 << 15;
    }
    void modelOffersByCustomer()
    {
        QFETCH(int, customer);
        QFETCH(int, count);
        QObject app;
        // The customer number is a property of the translator's parent and is set before
        // translator and model are made.
        app.setProperty("customerId", customer);
        auto *tro = new Translator(&app);
        auto *model = new LanguageModel(tro);
        const QList<LanguageItem *> items = model->getLanguageItems();
        QCOMPARE(items.size(), count);
        for (int i = 0; i < count; ++i) {
            // The ids run from 0 without gaps, so customers 2 and 3 are offered exactly the
            // languages 0, 1 and 2.
            QCOMPARE(items.at(i)->getID(), i);
            QVERIFY(items.at(i)->isAvailable());
        }
    }
};

QTEST_MAIN(TstTranslationTables)
#include "tst_translationtables.moc"
