// The holding log's file: its form, the requests, the coalesced writes, the
// journal, bad files, the CSV export (read back by Python's csv module) and
// power cuts during writes.
#include "childkill.h"
#include "filelogworker.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Without the later arguments this is an open entry: the duration "----" stands for a cycle that
// has not been stopped. The time comes last here but third in HaccpData, so mind the order when
// adding arguments.
HaccpData entry(const QString &p, const QString &d, int bin, const QString &h = QStringLiteral("----"),
                bool e = false, const QString &t = QStringLiteral("10:00:00"))
{
    return HaccpData{p, d, t, h, e, bin};
}

// Text that does not parse, or has no haccpInfo, gives an empty array. Comparing arrays instead of
// bytes leaves the order of keys and the spacing out of the result.
QJsonArray entriesOf(const QByteArray &file)
{
    return QJsonDocument::fromJson(file).object().value(QLatin1String("haccpInfo")).toArray();
}

// Reads the main file alone; changes that are still in the journal are not in these bytes.
QByteArray logFile(const KrtTest::TempRoot &root) { return root.read(QStringLiteral("/root/haccpLogs/haccpLog.json")); }

// The rows a fresh worker loads from what is on disk, newest first.
QList<HaccpData> reload(bool all = true, int *total = nullptr)
{
    FileLogWorker w;
    QSignalSpy rows(&w, &FileLogWorker::haccpDataRows);
    QSignalSpy done(&w, &FileLogWorker::retrievAllHaccpDataDone);
    w.retrieveAllHaccpData(FileLogWorker::loadBlock(4, 2, all));
    QList<HaccpData> out;
    // The rows may come in several signals, one per chunk, and are joined in the order they were
    // sent. The worker is called directly in this thread, so the spies are filled when the call
    // returns.
    for (const auto &r : rows)
        out += r.at(0).value<QList<HaccpData>>();
    // The total is -1 if the closing signal never came, which keeps that case apart from an empty
    // log with total 0.
    if (total)
        *total = done.isEmpty() ? -1 : done.at(0).at(1).toInt();
    return out;
}

// Puts the entries down in the given order, which the worker takes as newest first. There is no
// seq here, unlike in a file the worker has written.
QByteArray fileOf(const QList<QByteArray> &entries)
{
    return "{\"desc\":\"HACCP Data Log\",\"haccpInfo\":[" + QByteArrayList(entries).join(',') + "]}";
}

// A fixed journal limit while it lives.
struct JournalLimit
{
    explicit JournalLimit(qint64 bytes) { FileLogWorker::setJournalLimit(bytes); }
    // The limit is static and so holds for every worker in this process. The destructor puts back
    // 0, the limit taken from the file's size, also when a failed check leaves the test early.
    // Child processes are not reached by it and get their limit as an argument.
    ~JournalLimit() { FileLogWorker::setJournalLimit(0); }
};

// The keys stand in alphabetical order, as Qt writes them. The texts go in without escaping, so
// they must not contain quotes, backslashes or control characters.
QByteArray jsonEntry(int bin, const char *d, const char *h, const char *p = "X")
{
    return QStringLiteral("{\"b\":%1,\"d\":\"%2\",\"e\":false,\"h\":\"%3\",\"p\":\"%4\",\"t\":\"10:00:00\"}")
        .arg(bin)
        .arg(QLatin1String(d), QLatin1String(h), QLatin1String(p))
        .toUtf8();
}
} // namespace

// Each test makes its own TempRoot before the first worker, so the log's paths lead into a
// temporary tree. Requests go in as byte blocks built by FileLogWorker's static helpers. The
// worker gathers its changes and writes them later, so a test has to run processEvents, or call
// flushNow, before it looks at the files or the write counters.
class TestFileLogWorker : public QObject
{
    Q_OBJECT
private slots:
    // Folded at every change: the file in its own form.
    void foldedIsTheGoldenFile()
    {
        KrtTest::TempRoot root;
        JournalLimit fold(1);
        FileLogWorker w;
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(entry("Fries", "2024/03/01", 3)));
        QCoreApplication::processEvents();
        QVERIFY(QFile::exists(root.path("/root/haccpLogs/haccpLog.json")));
        const HaccpData done = entry("Fries", "2024/03/01", 3, "00:25:00", true);
        // The removal gets the finished entry, not the open one it takes out: the bin is enough to
        // find that. With no processEvents in between, removal and addition go out as one write.
        w.doRemoveHaccpDataLog(FileLogWorker::entryBlock(done));
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(done));
        QCoreApplication::processEvents();
        // seq counts writes, not requests: the start is 1, and the stop is 2 although it took two
        // requests.
        QCOMPARE(logFile(root), QByteArray("{\"desc\":\"HACCP Data Log\",\"haccpInfo\":[{\"b\":3,\"d\":\"2024/03/01\","
                                           "\"e\":true,\"h\":\"00:25:00\",\"p\":\"Fries\",\"t\":\"10:00:00\"}],"
                                           "\"seq\":2}"));
    }

    // Keys a file brought along stay, in the order Qt's own writer puts them.
    void otherKeysInQtOrder()
    {
        KrtTest::TempRoot root;
        JournalLimit fold(1);
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json",
                           "{\"a\":1,\"desc\":\"x\",\"haccpInfo\":[],\"s\":[true],\"zz\":{\"k\":\"v\"}}"));
        FileLogWorker w;
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(entry("Fries", "2024/03/01", 3)));
        QCoreApplication::processEvents();
        // One change with a limit of one byte gives one write of the whole file, so the journal
        // plays no part in what is compared below.
        QCOMPARE(w.stats().fileWrites, 1);
        const QByteArray file = logFile(root);
        const QJsonObject doc = QJsonDocument::fromJson(file).object();
        // keys() returns the names sorted whatever their order in the file, so this checks only
        // which keys are there: the foreign ones kept and seq added. Their order in the file is
        // checked by the byte comparison below.
        QCOMPARE(doc.keys(), (QStringList{"a", "desc", "haccpInfo", "s", "seq", "zz"}));
        QCOMPARE(doc.value("desc").toString(), QStringLiteral("HACCP Data Log"));
        QCOMPARE(QJsonDocument(doc).toJson(QJsonDocument::Compact), file);
    }

    // The file is written as Qt's own compact writer would write it.
    void escapingAsQt()
    {
        KrtTest::TempRoot root;
        FileLogWorker w;
        // Covers what JSON has to escape (quote, backslash, control characters), a slash, a
        // character outside the 16-bit range, which takes two QChars, and a null name.
        const QStringList names = {QStringLiteral("a\"b\\c/d"), QStringLiteral("tab\there\nnew\rcr\b\f"),
                                   QString(QChar(1)) + QChar(0x1f) + QChar(0x7f), QStringLiteral("Ürün 鸡肉 🍔"),
                                   QString()};
        for (const QString &n : names)
            w.doAddHaccpDataLog(FileLogWorker::entryBlock(entry(n, "2024/03/01", 1, "01:00:00")));
        QCoreApplication::processEvents();
        const QByteArray file = logFile(root);
        // Parsing the file and writing it again with Qt must give the same bytes, so a difference
        // in escaping, key order or spacing shows up here.
        QCOMPARE(QJsonDocument::fromJson(file).toJson(QJsonDocument::Compact), file);
        const QList<HaccpData> back = reload();
        QCOMPARE(back.size(), names.size());
        // The load returns the newest first, so the index runs backwards: with five names, row 0
        // is names[4], the null one. QString compares null and empty as equal.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(back.at(i).ProductName, names.at(names.size() - 1 - i));
    }

    void removeOpenEntry_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("bin");
        QTest::addColumn<QByteArray>("after");
        const QByteArray o1 = jsonEntry(1, "2024/03/02", "----", "new"), o1old = jsonEntry(1, "2024/03/01", "----", "old"),
                         c1 = jsonEntry(1, "2024/03/01", "00:10:00"), o2 = jsonEntry(2, "2024/03/01", "----"),
                         broken = "{\"b\":1,\"p\":\"no date\"}";
        QTest::newRow("two open entries: the newest goes") << fileOf({o1, o1old}) << 1 << fileOf({o1old});
        QTest::newRow("other bins and complete entries stay") << fileOf({o2, c1, o1}) << 1 << fileOf({o2, c1});
        // The search starts at the newest entry. The broken entry before the match is passed and
        // dropped on the way, while the one behind the match is never reached and stays.
        QTest::newRow("incomplete entries passed are dropped") << fileOf({broken, o1, broken}) << 1
                                                               << fileOf({broken});
        QTest::newRow("no open entry: nothing changes") << fileOf({c1, o2}) << 1 << fileOf({c1, o2});
    }
    void removeOpenEntry()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, bin);
        QFETCH(QByteArray, after);
        KrtTest::TempRoot root;
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json", before));
        FileLogWorker w;
        QSignalSpy done(&w, &FileLogWorker::removeHaccpDone);
        // Product and date match none of the stored entries, so the bin alone has to pick the
        // entry.
        w.doRemoveHaccpDataLog(FileLogWorker::entryBlock(entry("any", "2000/01/01", bin)));
        QCoreApplication::processEvents();
        QCOMPARE(done.size(), 1);
        // Having nothing to remove is no failure: the row without an open entry is answered with
        // OK as well.
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("OK"));
        QCOMPARE(FileLogWorker::storedEntries(), entriesOf(after));
        // The file itself stays as it was. The removal is a journal line, so storedEntries must
        // have combined file and journal to give the expected list. A request that changes nothing
        // writes no line either.
        QCOMPARE(w.stats().fileWrites, 0);
        QCOMPARE(w.stats().journalWrites, before == after ? 0 : 1);
    }

    void purge()
    {
        KrtTest::TempRoot root;
        // The cut-off is 2024/03/01. An entry of that very day stays and one of the day before
        // goes. Entries whose date is impossible (month 13) or absent go too, as they could never
        // be found too old later.
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json",
                           fileOf({jsonEntry(1, "2024/03/01", "----"), jsonEntry(2, "2024/02/29", "00:01:00"),
                                   jsonEntry(3, "2024/13/01", "00:01:00"), "{\"b\":4,\"t\":\"x\"}",
                                   jsonEntry(5, "2025/01/01", "00:01:00")})));
        FileLogWorker w;
        w.doRemoveOldHaccpDataLogs(FileLogWorker::cutOffBlock(QStringLiteral("2024/03/01")));
        QCoreApplication::processEvents();
        QCOMPARE(FileLogWorker::storedEntries(),
                 entriesOf(fileOf({jsonEntry(1, "2024/03/01", "----"), jsonEntry(5, "2025/01/01", "00:01:00")})));
        // Nothing more to drop: no write.
        w.doRemoveOldHaccpDataLogs(FileLogWorker::cutOffBlock(QStringLiteral("2024/03/01")));
        QCoreApplication::processEvents();
        QCOMPARE(w.stats().fileWrites, 0);
        QCOMPARE(w.stats().journalWrites, 1);
    }

    // A start and a stop are a journal line each; the whole file is written
    // only once the journal passes its limit, and then the journal goes.
    void cyclesInTheJournal_data()
    {
        // Five cycles of a start and a stop make ten writes, and folds says how many of them
        // rewrite the whole file. With a limit of 200 bytes these are 2, which leaves 8 journal
        // lines.
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("folds");
        QTest::newRow("from the file's size") << qint64(0) << 0;
        QTest::newRow("folded at every change") << qint64(1) << 10;
        QTest::newRow("folded now and then") << qint64(200) << 2;
    }
    void cyclesInTheJournal()
    {
        QFETCH(qint64, limit);
        QFETCH(int, folds);
        KrtTest::TempRoot root;
        JournalLimit fixed(limit);
        FileLogWorker w;
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(entry("first", "2024/03/01", 0, "00:01:00")));
        QCoreApplication::processEvents(); // makes the file
        // The first entry had to create the file. Taking the counters after it keeps that write
        // out of the numbers below.
        const FileLogWorker::Stats before = w.stats();
        for (int cycle = 0; cycle < 5; ++cycle) {
            const HaccpData d = entry("Nuggets", "2024/03/01", cycle % 2, "----");
            w.doAddHaccpDataLog(FileLogWorker::entryBlock(d));
            QCoreApplication::processEvents();
            HaccpData stop = d;
            stop.HoldDurationStr = QStringLiteral("00:20:00");
            // Both requests are made before the events are processed, so the stop counts as one
            // write. Processing events in between would make it two and upset the count of ten.
            w.doRemoveHaccpDataLog(FileLogWorker::entryBlock(stop));
            w.doAddHaccpDataLog(FileLogWorker::entryBlock(stop));
            QCoreApplication::processEvents();
        }
        QCOMPARE(w.stats().fileWrites - before.fileWrites, folds);
        QCOMPARE(w.stats().journalWrites - before.journalWrites, 10 - folds);
        // After a fold the journal is gone; QFileInfo gives size 0 for a missing file, which has
        // to match the worker's own count.
        QCOMPARE(QFileInfo(FileLogWorker::journalPath()).size(), w.journalBytes());
        const QList<HaccpData> back = reload();
        // The first entry and five cycles make six: each stop has replaced the open entry of its
        // start instead of adding a second one.
        QCOMPARE(back.size(), 6);
        QVERIFY(std::none_of(back.begin(), back.end(), [](const HaccpData &d) { return d.HoldDurationStr == "----"; }));
    }

    void journal_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QStringList>("names");
        // The file holds one open entry, "a" in bin 1, and says with seq 5 that journal lines up
        // to number 5 are already in it.
        const QByteArray f = "{\"desc\":\"HACCP Data Log\",\"haccpInfo\":[" + jsonEntry(1, "2024/03/01", "----", "a")
                             + "],\"seq\":5}";
        // The short form of a journal line: its number s and a single entry a to add.
        auto line = [](int s, const char *p) {
            return "{\"s\":" + QByteArray::number(s) + ",\"a\":" + jsonEntry(2, "2024/03/01", "----", p) + "}\n";
        };
        QTest::newRow("lines after the file's seq") << f << line(6, "b") + line(7, "c") << QStringList{"c", "b", "a"};
        QTest::newRow("lines already in the file skipped") << f << line(4, "x") + line(5, "y") + line(6, "b")
                                                           << QStringList{"b", "a"};
        QTest::newRow("torn last line skipped") << f << line(6, "b") + line(7, "c").left(30)
                                                << QStringList{"b", "a"};
        // The long form: several operations under one number, which count together or not at all.
        // An operation r takes out the open entry of a bin, a adds an entry and c drops entries
        // older than a date.
        auto ops = [](int s, const QByteArray &list) {
            return "{\"s\":" + QByteArray::number(s) + ",\"o\":[" + list + "]}\n";
        };
        const QByteArray stop = ops(6, "{\"r\":1},{\"a\":" + jsonEntry(1, "2024/03/01", "00:30:00", "a done") + "}");
        QTest::newRow("a stop: removal and complete entry") << f << stop << QStringList{"a done"};
        // Operations apply in the order of the lines. The cut-off 2024/03/02 drops "a" and "b",
        // both of 03/01, but "c" has the same date and stays because its line comes after the
        // purge.
        QTest::newRow("a purge") << f << line(6, "b") + ops(7, "{\"c\":\"2024/03/02\"}") + line(8, "c")
                                 << QStringList{"c"};
        // Without its end the line does not parse, so the removal at its front must not be carried
        // out either; "a" stays open.
        QTest::newRow("a torn stop changes nothing") << f << stop.left(stop.size() - 20) << QStringList{"a"};
        QTest::newRow("line numbers out of range skipped")
            << f << QByteArray("{\"s\":1e300,\"a\":") + jsonEntry(2, "2024/03/01", "----", "x") + "}\n" + line(6, "b")
            << QStringList{"b", "a"};
        // An operation with an unknown key, or one that is not even an object, changes nothing and
        // does not stop the reading of the lines after it.
        QTest::newRow("unknown operations pass") << f << ops(6, "{\"x\":1},7") + line(7, "b")
                                                 << QStringList{"b", "a"};
    }
    void journal()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, journal);
        QFETCH(QStringList, names);
        KrtTest::TempRoot root;
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json", file));
        QVERIFY(root.write("/root/haccpLogs/haccpLog.journal", journal));
        QStringList got;
        for (const HaccpData &d : reload())
            got << d.ProductName;
        QCOMPARE(got, names);
        // A further start is appended on a line of its own, after a torn one too.
        {
            FileLogWorker w;
            w.doAddHaccpDataLog(FileLogWorker::entryBlock(entry("z", "2024/03/02", 3)));
            QCoreApplication::processEvents();
            QCOMPARE(w.stats().journalWrites, 1);
        }
        got.clear();
        for (const HaccpData &d : reload())
            got << d.ProductName;
        // "z" on top also shows that the new line got a number above the file's seq, since it
        // would have been skipped otherwise.
        QCOMPARE(got, QStringList{"z"} + names);
    }

    void badFileMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The first content breaks off in the middle; the second is valid JSON but an array, which
        // cannot hold the log's keys.
        QTest::newRow("not JSON") << QByteArray("{\"desc\":\"HACCP Data Log\",\"haccpInfo\":[{\"b\":1");
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
    }
    void badFileMovedAside()
    {
        QFETCH(QByteArray, content);
        KrtTest::TempRoot root;
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json", content));
        KrtTest::LogCapture log;
        {
            FileLogWorker w;
            w.doAddHaccpDataLog(FileLogWorker::entryBlock(entry("new", "2024/03/01", 1)));
            QCoreApplication::processEvents();
        }
        log.stop();
        const QStringList aside =
            QDir(root.path("/root/haccpLogs")).entryList({QStringLiteral("haccpLog.json.bad-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The old content has to survive byte for byte under its new name, while the new log
        // starts with just the entry added above.
        QCOMPARE(root.read("/root/haccpLogs/" + aside.at(0)), content);
        QVERIFY(!log.lines().filter(QStringLiteral("moved aside")).isEmpty());
        QCOMPARE(reload().size(), 1);
    }

    void loadForTheScreens_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("rows");
        // Without the flag for all entries the rows stop at 250, yet the reported total is still
        // the 300 entries of the log.
        QTest::newRow("300, first 250") << 300 << false << 250;
        QTest::newRow("300, all") << 300 << true << 300;
        QTest::newRow("2500, all, in chunks") << 2500 << true << 2500;
        QTest::newRow("none") << 0 << false << 0;
    }
    void loadForTheScreens()
    {
        QFETCH(int, entries);
        QFETCH(bool, all);
        QFETCH(int, rows);
        KrtTest::TempRoot root;
        QList<QByteArray> list;
        // Counts down because the file lists the newest first: with 300 entries the first is named
        // "299" and the last "0".
        for (int i = entries - 1; i >= 0; --i)
            list << jsonEntry(i % 20, "2024/03/01", "----", qPrintable(QString::number(i)));
        if (entries)
            QVERIFY(root.write("/root/haccpLogs/haccpLog.json", fileOf(list)));
        int total = 0;
        const QList<HaccpData> got = reload(all, &total);
        QCOMPARE(total, entries);
        QCOMPARE(got.size(), rows);
        if (rows)
            QCOMPARE(got.first().ProductName, QString::number(entries - 1)); // newest first
    }

    void screenTexts_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("screen"); // date|time|duration
        // The screen leaves out the year and the seconds. The "----" of an open entry passes
        // unchanged.
        QTest::newRow("open") << "2024/03/01" << "09:05:07" << "----" << "03/01|09:05|----";
        QTest::newRow("finished") << "2024/12/31" << "23:59:59" << "01:05:09" << "12/31|23:59|01:05";
        // The hours of a duration may have more than two digits and do not wrap at 24: 100:00:00
        // becomes 100:00.
        QTest::newRow("a day and more stays visible") << "2024/03/01" << "00:00:00" << "100:00:00"
                                                      << "03/01|00:00|100:00";
        // Text that is not a date, time or duration becomes empty, so "=1+2" does not get through
        // as a duration.
        QTest::newRow("garbage is empty") << "yesterday" << "25:00:00" << "=1+2" << "||";
    }
    void screenTexts()
    {
        QFETCH(QString, d);
        QFETCH(QString, t);
        QFETCH(QString, h);
        QFETCH(QString, screen);
        QCOMPARE(FileLogWorker::screenDate(d) + '|' + FileLogWorker::screenTime(t) + '|'
                     + FileLogWorker::screenDuration(h),
                 screen);
    }

    // Every field comes back intact through Python's csv module.
    void csvReadsBackInPython()
    {
        KrtTest::TempRoot root;
        // The file's name ends in the time of the export, so the clock must stand still for the
        // path below to be known.
        KrtTest::ClockScope clock(1709287200000LL); // 2024-03-01 10:00:00 UTC
        QVERIFY(QDir().mkpath(root.path("/media/sda1")));
        // The names hold what CSV finds hard: commas, quotes, both kinds of line end, outer blanks
        // and the signs that begin a formula. The bins lie at the edges of the shelves: 7 and 8,
        // 15 and 16.
        const QList<HaccpData> log = {
            entry("Chicken, fried", "2024/03/01", 0, "01:05:09", true, "09:05:07"),
            entry("He said \"hi\"", "2024/02/29", 7, "00:10:00"),
            entry("two\nlines\r\nhere", "2024/02/28", 8),
            entry("=HYPERLINK(\"x\")", "2024/02/27", 15, "100:00:00"),
            entry("+1", "2024/02/26", 16, "00:00:01"),
            entry("-2", "2024/02/25", 19, "00:00:01"),
            entry("@SUM(A1)", "2024/02/24", 3, "00:00:01"),
            entry(" Ürün 鸡肉 ", "2024/02/23", 4, "00:00:01"),
        };
        FileLogWorker w;
        for (int i = log.size() - 1; i >= 0; --i) // the newest is added last
            w.doAddHaccpDataLog(FileLogWorker::entryBlock(log.at(i)));
        QSignalSpy done(&w, &FileLogWorker::fileExportComplete);
        // The name becomes part of a file name. Of "../A7 1/2;rm" only "A712rm" may be left, so
        // dots, slashes, blanks and the semicolon cannot lead to another directory. The 4 and 2
        // are trays per zone and zones per row, which makes 8 bins a shelf.
        w.doHaccpFileExport(FileLogWorker::exportBlock(QStringLiteral("../A7 1/2;rm"), 4, 2));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("OK"));
        const QString path = root.path("/media/sda1/holdingLog_A712rm_240301-100000.csv");
        QVERIFY2(QFile::exists(path), qPrintable(QDir(root.path("/media/sda1")).entryList().join(' ')));

        QProcess py;
        // newline='' stops Python from changing the line ends inside quoted fields, and
        // strict=True makes bad quoting an error instead of a guess.
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv,json,sys\n"
                                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                       "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                  path});
        QVERIFY(py.waitForFinished(60000));
        QCOMPARE(py.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
        auto row = [](const QStringList &l) { return QJsonArray::fromStringList(l); };
        QCOMPARE(rows.size(), log.size() + 1);
        // The blanks before the titles belong to the format. The empty last field comes from a
        // comma at the end of the line, in the data rows as well.
        QCOMPARE(rows.at(0).toArray(), row({"Product Name", " Shelf Number", " Start Time", " Discarded",
                                            " Total Holding Duration", ""}));
        QCOMPARE(rows.at(1).toArray(), row({"Chicken, fried", "1", "03/01 09:05", "Yes", "01:05", ""}));
        QCOMPARE(rows.at(2).toArray(), row({"He said \"hi\"", "1", "02/29 10:00", "No", "00:10", ""}));
        // A cycle still open has neither an answer to Discarded nor a duration, so both show
        // "----". Bin 8 is the first on shelf 2: 8 / 8 + 1.
        QCOMPARE(rows.at(3).toArray(), row({"two\nlines\r\nhere", "2", "02/28 10:00", "----", "----", ""}));
        // A name beginning with =, +, - or @ gets an apostrophe in front, so that a spreadsheet
        // shows it as text and does not work it out as a formula.
        QCOMPARE(rows.at(4).toArray(), row({"'=HYPERLINK(\"x\")", "2", "02/27 10:00", "No", "100:00", ""}));
        QCOMPARE(rows.at(5).toArray().at(0).toString(), QStringLiteral("'+1"));
        QCOMPARE(rows.at(6).toArray().at(0).toString(), QStringLiteral("'-2"));
        // Bin 19 is on shelf 19 / 8 + 1 = 3, with the division rounded down.
        QCOMPARE(rows.at(6).toArray().at(1).toString(), QStringLiteral("3"));
        QCOMPARE(rows.at(7).toArray().at(0).toString(), QStringLiteral("'@SUM(A1)"));
        QCOMPARE(rows.at(8).toArray().at(0).toString(), QStringLiteral(" Ürün 鸡肉 "));
    }

    // The file numbers the shelves as the screen does (first number, rows,
    // order): one shelf number for one cycle.
    void csvShelvesAsOnScreen_data()
    {
        QTest::addColumn<QList<int>>("setup"); // trays per zone, zones per row, rows, first number, order
        QTest::addColumn<QList<int>>("bins");
        QTest::addColumn<QStringList>("shelves");
        QTest::newRow("upwards from 1") << QList<int>{2, 1, 6, 0, 0} << QList<int>{0, 6} << QStringList{"1", "4"};
        // Two bins make a shelf, so bin 6 is in row 6 / 2 = 3, counted from 0. Upwards that is
        // shelf 4; downwards from six rows it is 6 - 3 = 3.
        QTest::newRow("downwards, six rows") << QList<int>{2, 1, 6, 0, 1} << QList<int>{0, 6} << QStringList{"6", "3"};
        // The first number is added to a count that starts at 1: bin 3 is in row 0 and gets 10 + 1
        // = 11, bin 5 is in row 1 and gets 12.
        QTest::newRow("upwards from 10") << QList<int>{4, 1, 5, 10, 0} << QList<int>{3, 5} << QStringList{"11", "12"};
        QTest::newRow("downwards, two zones a row") << QList<int>{4, 2, 3, 0, 1} << QList<int>{7, 8}
                                                    << QStringList{"3", "2"};
    }
    void csvShelvesAsOnScreen()
    {
        QFETCH(QList<int>, setup);
        QFETCH(QList<int>, bins);
        QFETCH(QStringList, shelves);
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(1709287200000LL);
        QVERIFY(QDir().mkpath(root.path("/media/sda1")));
        FileLogWorker w;
        // Added from the last bin to the first, because the newest entry comes first in the file
        // and the lines then follow the order of bins.
        for (int i = bins.size() - 1; i >= 0; --i)
            w.doAddHaccpDataLog(FileLogWorker::entryBlock(entry("P", "2024/03/01", bins.at(i), "00:10:00")));
        QSignalSpy done(&w, &FileLogWorker::fileExportComplete);
        w.doHaccpFileExport(FileLogWorker::exportBlock("S1", setup[0], setup[1], "240301-100000", setup[2], setup[3],
                                                       setup[4]));
        QCOMPARE(done.size(), 1);
        const QList<QByteArray> lines = root.read("/media/sda1/holdingLog_S1_240301-100000.csv").split('\n');
        QStringList got;
        for (int i = 1; i <= bins.size(); ++i)
            got << QString::fromUtf8(lines.value(i).split(',').value(1));
        QCOMPARE(got, shelves);
    }

    void exportFailureIsReported()
    {
        KrtTest::TempRoot root; // no stick
        FileLogWorker w;
        QSignalSpy done(&w, &FileLogWorker::fileExportComplete);
        KrtTest::LogCapture log;
        w.doHaccpFileExport(FileLogWorker::exportBlock(QStringLiteral("S1"), 4, 2));
        log.stop();
        // A failed export must still send its completion signal, once, or whoever waits for it
        // would never hear of the end.
        QCOMPARE(done.size(), 1);
        QVERIFY(done.at(0).at(0).toString().startsWith(QLatin1String("FAILED")));
        QVERIFY(!log.lines().filter(QStringLiteral("Unable to Open File !!!")).isEmpty());
    }

    void badRequestsChangeNothing()
    {
        KrtTest::TempRoot root;
        FileLogWorker w;
        QSignalSpy added(&w, &FileLogWorker::addHaccpDone);
        QSignalSpy purged(&w, &FileLogWorker::removeOldDataDone);
        KrtTest::LogCapture log;
        // Three bytes do not make a complete request. The second request is well formed but its
        // date is not in the year/month/day form; both have to be answered with FAILED.
        w.doAddHaccpDataLog(QByteArray("\x00\x00\x01", 3));
        w.doRemoveOldHaccpDataLogs(FileLogWorker::cutOffBlock(QStringLiteral("01.03.2024")));
        // Gives a write that was wrongly queued the chance to happen before the check that no file
        // exists.
        QCoreApplication::processEvents();
        log.stop();
        QVERIFY(added.at(0).at(0).toString().startsWith(QLatin1String("FAILED")));
        QVERIFY(purged.at(0).at(0).toString().startsWith(QLatin1String("FAILED")));
        QVERIFY(!QFile::exists(root.path("/root/haccpLogs/haccpLog.json")));
    }

    // Killed with changes in its journal and started again: the start folds
    // the journal in once, so the file alone holds every record, in the
    // form a reader of the plain file (Python's json here) expects.
    void journalFoldedAtStart()
    {
        KrtTest::TempRoot root;
        QList<QByteArray> prefill;
        for (int i = 0; i < 100; ++i)
            prefill << jsonEntry(i % 20, "2024/02/01", "00:30:00", "prefill");
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json", fileOf(prefill)));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the child to this test's temporary tree, so that both processes work on the same
        // log.
        env.insert(QStringLiteral("KRT_ROOT"), root.root());
        // The child gets no journal limit and so keeps the one taken from the file's size. Seven
        // lines end with the fourth start, so at least four entries have been added to the 100
        // when it is killed.
        const QString problem = KrtTest::killAfterLines(QStringLiteral(KRT_HACCPLOGCHILD), {}, env, 7,
                                                        [](const QByteArray &l) { return l.startsWith("st"); });
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(QFileInfo(FileLogWorker::journalPath()).size() > 0);
        // Taken before the log is opened, this is file and journal together, and it is what the
        // file alone has to hold after the fold.
        const QJsonArray stored = FileLogWorker::storedEntries();
        QVERIFY(stored.size() > 100);
        {
            FileLogWorker w;
            QSignalSpy opened(&w, &FileLogWorker::openHaccpLogDone);
            w.doOpenHaccpLog();
            QCoreApplication::processEvents();
            QCOMPARE(opened.size(), 1);
            QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("OK"));
            QCOMPARE(w.stats().fileWrites, 1);
        }
        QVERIFY(!QFile::exists(FileLogWorker::journalPath()));
        const QByteArray file = logFile(root);
        const QJsonObject doc = QJsonDocument::fromJson(file).object();
        QCOMPARE(doc.value("haccpInfo").toArray(), stored);
        QCOMPARE(QJsonDocument(doc).toJson(QJsonDocument::Compact), file); // as Qt's own writer writes it
        // Prints the description, the number of entries and each different set of keys. Exactly
        // one set, b,d,e,h,p,t, in the output means that every entry has the same six keys.
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys\n"
                                 "log = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                                 "keys = {','.join(sorted(e)) for e in log['haccpInfo']}\n"
                                 "print(log['desc'], len(log['haccpInfo']), *keys, sep='|')\n"),
                  FileLogWorker::logPath()});
        QVERIFY(py.waitForFinished(60000));
        QCOMPARE(py.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(py.readAllStandardOutput()).trimmed(),
                 QStringLiteral("HACCP Data Log|%1|b,d,e,h,p,t").arg(stored.size()));
        // Nothing left to fold: the next start writes nothing.
        FileLogWorker again;
        again.doOpenHaccpLog();
        QCoreApplication::processEvents();
        QCOMPARE(again.stats().fileWrites, 0);
        QCOMPARE(QJsonDocument::fromJson(logFile(root)).object().value("haccpInfo").toArray(), stored);
    }

    // The cap is checked against the file's size before anything is read.
    void oversizedLogRefusedBySize()
    {
        KrtTest::TempRoot root;
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json", "{}"));
        QFile f(FileLogWorker::logPath());
        // The file grows to 257 MiB without its content being written, so only its size can be the
        // reason for refusing it.
        QVERIFY(f.resize(257LL * 1024 * 1024)); // sparse: no disk taken
        KrtTest::LogCapture log;
        QCOMPARE(reload().size(), 0);
        log.stop();
        QVERIFY2(!log.lines().filter(QStringLiteral("is larger than")).isEmpty(), qPrintable(log.lines().join('\n')));
        // The refused file is moved aside like one that does not parse, which keeps its content
        // and frees the name for a new log.
        QCOMPARE(QDir(root.path("/root/haccpLogs")).entryList({QStringLiteral("haccpLog.json.bad-*")}).size(), 1);
    }

    // A child runs holding cycles on a log of 4000 entries and is killed
    // at random moments, its journal folded into the file at every change,
    // now and then, or never: what is left loads, holds at least every step
    // reported done, and the stop's removal and complete entry are never
    // torn apart (one open entry at most, the newest).
    void killDuringWrites_data()
    {
        QTest::addColumn<QString>("limit");
        // An empty limit means no argument for the child, which then takes the limit from the
        // file's size.
        QTest::newRow("journal only") << QString();
        QTest::newRow("folded at every change") << QStringLiteral("1");
        QTest::newRow("folded every few cycles") << QStringLiteral("600");
    }
    void killDuringWrites()
    {
        QFETCH(QString, limit);
        const QStringList args = limit.isEmpty() ? QStringList() : QStringList{limit};
        KrtTest::TempRoot root;
        QList<QByteArray> prefill;
        for (int i = 0; i < 4000; ++i)
            prefill << jsonEntry(i % 20, "2024/02/01", "00:30:00", "prefill");
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json", fileOf(prefill)));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KRT_ROOT"), root.root());
        const quint32 seed = QRandomGenerator::global()->generate();
        // The seed is printed so that a failed run can be repeated with the same numbers of lines.
        qInfo() << "kill points from seed" << seed;
        QRandomGenerator rnd(seed);
        int expected = 4000; // entries once every reported step is on the storage
        for (int round = 0; round < 16; ++round) {
            // bounded(6) gives 0 to 5, so the child is killed after 1 to 6 lines, following a
            // start or a stop.
            const int lines = 1 + int(rnd.bounded(6));
            const QString problem = KrtTest::killAfterLines(QStringLiteral(KRT_HACCPLOGCHILD), args, env, lines,
                                                            [](const QByteArray &l) {
                                                                return l.startsWith("start") || l.startsWith("stop");
                                                            });
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            // Each cycle adds one entry at its start; its stop replaces it. The
            // child may be steps ahead of the lines read: more is fine, less is not.
            const int low = expected + (lines + 1) / 2;
            const QString where = QStringLiteral("round %1 after %2 lines").arg(round).arg(lines);
            const QByteArray file = logFile(root);
            // The main file is checked without the journal: a kill in the middle of a fold must
            // still leave a file that parses as a whole.
            QVERIFY2(QJsonDocument::fromJson(file).isObject(), qPrintable(where + ": the file does not parse"));
            const QList<HaccpData> back = reload();
            const int open = int(std::count_if(back.begin(), back.end(),
                                               [](const HaccpData &d) { return d.HoldDurationStr == "----"; }));
            QVERIFY2(back.size() >= low,
                     qPrintable(where + QStringLiteral(": %1 entries, at least %2 done").arg(back.size()).arg(low)));
            // Only the cycle under way may be open, and it is the newest entry.
            QVERIFY2(open <= 1, qPrintable(where + QStringLiteral(": %1 open entries").arg(open)));
            QVERIFY2(!open || back.first().HoldDurationStr == "----", qPrintable(where + ": an old open entry"));
            // The next round starts from what is there, with no open entry left behind.
            expected = int(back.size()) - open;
            if (open) {
                FileLogWorker w;
                w.doRemoveHaccpDataLog(FileLogWorker::entryBlock(back.first()));
                // Writes at once, since no event loop runs before this worker goes out of scope.
                // An open entry left behind would stay beside the next child's and break the limit
                // of one.
                w.flushNow();
            }
        }
    }
};

// Gives the tests a QCoreApplication, which processEvents and the child processes need, without
// asking for a display.
QTEST_GUILESS_MAIN(TestFileLogWorker)
#include "tst_filelogworker.moc"
