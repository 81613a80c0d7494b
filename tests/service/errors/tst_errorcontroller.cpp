/*
 * Drives the error log worker and its proxy through raises, clears, re-reads, exports and notices,
 * and checks the files, signals and list model that result. The tests that touch files set up a
 * temporary root first, and most of them also a settable clock, so that file names and time stamps
 * are exact. Worker tests call prepareSm() right after construction and then use the worker
 * directly; proxy tests give the proxy a fake cabinet and wait in the event loop for results.
 * Started with "--writer", the same executable becomes the child process that the kill test ends
 * by force.
 */
#include "errorinfomodel.h"
#include "krtboard.h"
#include "krterrorcontroller.h"
#include "krterrorcontrollert.h"
#include "krtclock.h"
#include "qmodbuspollinfo.h"
#include "krtpaths.h"
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
// Gives milliseconds, the unit the test clock is set in. notifyError carries whole seconds, so
// comparisons with it divide the result by 1000.
qint64 at(const char *isoUtc) { return QDateTime::fromString(isoUtc, Qt::ISODate).toMSecsSinceEpoch(); }
QString logPath(const QString &name) { return KrtErrorController::logDir() + "/" + name; }
// A file that is missing or cannot be opened reads as empty, so a comparison with expected content
// fails there instead of needing its own check.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Joins codes and description per record in list order, so one comparison checks content, count
// and order together.
QStringList descs(const KrtErrorController &w)
{
    QStringList out;
    for (auto *r : w.errorsLogList())
        out << r->get_codesText() + " " + r->get_description();
    return out;
}
} // namespace

// Stands in for the application object: role, partner flags, CAN senders.
class FakeCabinet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uiRole MEMBER uiRole)
    Q_PROPERTY(bool hasMirrorDisplay MEMBER hasMirrorDisplay)
    Q_PROPERTY(bool hasSecondaryDisplay MEMBER hasSecondaryDisplay)
public:
    // The rows of forwardingByRole_data() use 0 for sole, 1 for primary, 2 for secondary and 3 for
    // mirror.
    int uiRole = 0;
    bool hasMirrorDisplay = false;
    bool hasSecondaryDisplay = false;
    QStringList sent;
    // Thread of the latest raise or clear message. sendClearAllErrorInfo() does not set it, so it
    // stays null when "50" is the sole message.
    QThread *sentOn = nullptr;
public slots:
    void sendErrorInfo(int a, int b, int c, int d) { record("49", a, b, c, d); }
    void sendErrorClearInfo(int a, int b, int c, int d) { record("62", a, b, c, d); }
    void sendClearAllErrorInfo() { sent << "50"; }
private:
    void record(const char *id, int a, int b, int c, int d)
    {
        sentOn = QThread::currentThread();
        sent << QStringLiteral("%1 %2.%3.%4.%5").arg(id).arg(a).arg(b).arg(c).arg(d);
    }
};

class TstErrorController : public QObject
{
    Q_OBJECT
private slots:
    // A log file is named after a day, yymmdd, and serves the whole ISO week, Monday to Sunday, in
    // which that day falls. A new name is made from today when no listed file belongs to the
    // current week.
    void weeklyFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no folder") << QStringList{} << QDate(2024, 3, 11) << "el240311.txt";
        // 1 January 2024 is a Monday, so Sunday the 7th still belongs to its file and Monday the
        // 8th in the next row starts a new one.
        QTest::newRow("same ISO week, Sunday") << QStringList{"el240101.txt"} << QDate(2024, 1, 7) << "el240101.txt";
        QTest::newRow("next Monday") << QStringList{"el240101.txt"} << QDate(2024, 1, 8) << "el240108.txt";
        // 30 December 2024 is the Monday of ISO week 1 of 2025, so the file stays in use after New
        // Year although the calendar year differs.
        QTest::newRow("week 1 across the year") << QStringList{"el241230.txt"} << QDate(2025, 1, 2) << "el241230.txt";
        // Both dates lie in an ISO week 1, of 2023 and of 2024. Comparing the week number without
        // its year would wrongly continue last year's file.
        QTest::newRow("same week number, other year") << QStringList{"el230102.txt"} << QDate(2024, 1, 3)
                                                      << "el240103.txt";
        QTest::newRow("stray file ignored") << QStringList{"el240101.txt", "notes.txt"} << QDate(2024, 1, 3)
                                            << "el240101.txt";
        // Month 13, day 99 is no date, so the name is passed over and today's is used.
        QTest::newRow("bad date") << QStringList{"el241399.txt"} << QDate(2024, 1, 3) << "el240103.txt";
    }
    // The worker's machine per board: the older board's own read of the I/O
    // board's error registers, with its trace texts; none on the new board.
    void machineShape_data()
    {
        QTest::addColumn<QString>("transition");
        QTest::addColumn<QString>("trace"); // "trigSignal|action"
        QTest::addColumn<bool>("newBoard");
        QTest::addColumn<bool>("olderBoard");
        QTest::newRow("init") << "t_init_done" << "this::initializationDone()|" << true << true;
        QTest::newRow("enable") << "t_enable" << "this::enableSignal()|" << true << true;
        // The wait between reads runs on the main thread's clock: its end
        // comes in as errorPollDue(), the next wait is asked for by a slot.
        QTest::newRow("ask") << "t_askForErrors" << "this::errorPollDue()|this->requestErrorsMbInfo()\n"
                             << false << true;
        // A good reply is processed before the next read is scheduled. The time-out and error rows
        // below schedule without processing, so a failed read does not end the polling.
        QTest::newRow("good") << "t_errorsMbInfo_good"
                              << "m_errorsMbInfo::pollReplyGood()|this->processErrorMbInfo()\nthis->scheduleErrorsMbInfo()\n"
                              << false << true;
        QTest::newRow("time-out") << "t_errorsMbInfo_to" << "m_errorsMbInfo::pollReplyTimedOut()|this->scheduleErrorsMbInfo()\n"
                                  << false << true;
        QTest::newRow("error") << "t_errorsMbInfo_err" << "m_errorsMbInfo::pollReplyError()|this->scheduleErrorsMbInfo()\n"
                               << false << true;
    }
    void machineShape()
    {
        QFETCH(QString, transition);
        QFETCH(QString, trace);
        QFETCH(bool, newBoard);
        QFETCH(bool, olderBoard);
        KrtErrorController w;
        w.prepareSm();
        // Transitions are looked up by object name, so renaming one in the worker makes the lookup
        // return null and the next comparison fail on a board that should have it.
        QAbstractTransition *t = w.findChild<QAbstractTransition *>(transition);
        QCOMPARE(t != nullptr, KrtBoard::Older ? olderBoard : newBoard);
        if (t)
            QCOMPARE(t->property("trigSignal").toString() + '|' + t->property("action").toString(), trace);
        auto *poll = w.findChild<QModbusPollInfo *>("errorsMbInfo");
        QCOMPARE(poll != nullptr, KrtBoard::Older);
        // No timer of the worker's own thread: it would run on real time.
        QVERIFY(!w.findChild<KrtTimer *>());
        // The quote characters are part of the object name; without them the lookup would find
        // nothing.
        QCOMPARE(w.findChild<QAbstractState *>("\"errorDetectedState\"") != nullptr, KrtBoard::Older);
        if (poll) {
            QCOMPARE(poll->registers.size(), 30);
            QCOMPARE(poll->get_timeoutMs(), 1000);
            QVERIFY(!poll->highPriority());
#if KRT_BOARD_OLDER
            // Guarded by the preprocessor, since a plain if on the board constant would still need
            // the function to compile for the new board.
            QCOMPARE(w.errorPollIntervalMs(), 1500);
#endif
        }
    }

    void weeklyFile()
    {
        QFETCH(QStringList, names);
        QFETCH(QDate, today);
        QFETCH(QString, chosen);
        // Gets the names and the date as arguments, so the rows need neither a folder nor a clock.
        QCOMPARE(KrtErrorController::chooseFileName(names, today), chosen);
    }

    // Raises across week and year boundaries, read back newest first.
    void raiseLogsAndReadsBack()
    {
        // Declared before the clock and the worker, and therefore destroyed last: the folder
        // outlives the worker that writes to it. The other tests keep the same order.
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2024-12-30T08:00:00Z"));
        KrtErrorController w;
        w.prepareSm();
        QSignalSpy notified(&w, &KrtErrorController::notifyError);
        QSignalSpy counts(&w, &KrtErrorController::errorsLogListCountChanged);
        w.retrieveAllErrorLogs(); // no folder yet: nothing
        QCOMPARE(counts.count(), 0);

        w.errorCodesDataProcess(2, 0, 7, 0);
        clock->setWallMs(at("2025-01-02T09:10:11Z"));
        // Sub code -1 has no matching text. The raise is logged all the same and reads back as
        // "Undefined".
        w.errorCodesDataProcess(6, -1, 0, 0);
        clock->setWallMs(at("2025-01-06T00:00:01Z"));
        w.errorCodesDataProcess(4, 2, 3, 0);

        // A line is a leading 1, the time stamp and the four tab-separated codes, with semicolons
        // between the three parts. The raises of 30 December and 2 January share one file; 6
        // January is a Monday and opens the next.
        QCOMPARE(readFile(logPath("el241230.txt")),
                 QByteArray("1;2024/12/30 08:00:00;2\t0\t7\t0\n1;2025/01/02 09:10:11;6\t-1\t0\t0\n"));
        QCOMPARE(readFile(logPath("el250106.txt")), QByteArray("1;2025/01/06 00:00:01;4\t2\t3\t0\n"));
        QCOMPARE(notified.count(), 3);
        QCOMPARE(notified.at(0).at(0).toString(), QString::number(at("2024-12-30T08:00:00Z") / 1000));
        QCOMPARE(notified.at(0).at(1).toString(), QStringLiteral("2.0.7.0"));
        QCOMPARE(notified.at(0).at(2).toString(), QStringLiteral("Temperature sensor 7 shorted."));
        QCOMPARE(notified.at(0).at(3).toString(), QStringLiteral(" "));
        QCOMPARE(counts.last().at(0).toInt(), 3);

        // Lines a reader must skip or keep as written.
        QFile extra(logPath("el250106.txt"));
        QVERIFY(extra.open(QIODevice::Append));
        // The line starting with 3, the one with code 1000 and the garbage are skipped. Code 007
        // is kept as written, and month 13 keeps its record but loses its date text, which leaves
        // two of the five lines in the list.
        extra.write("3;2025/01/06 00:00:02;1\t0\t0\t0\n1;2025/01/06 00:00:03;1000\t0\t0\t0\ngarbage\n"
                    "1;2025/01/06 00:00:04;2\t0\t007\t0\n1;2025/13/06 00:00:05;1\t0\t0\t0\n");
        extra.close();
        QSignalSpy models(&w, &KrtErrorController::errorInfoModelChanged);
        w.clearErrorLogList();
        w.retrieveAllErrorLogs();
        // The last line of the newest file comes first, even though its date is invalid. The three
        // raises plus the two usable appended lines make five records.
        QCOMPARE(descs(w), (QStringList{"1.0.0.0 Master I/O communication loss.", "2.0.007.0 Temperature sensor 7 shorted.",
                                        "4.2.3.0 I/O board 3 communication loss.", "6.-1.0.0 Undefined",
                                        "2.0.7.0 Temperature sensor 7 shorted."}));
        QCOMPARE(w.errorsLogList().first()->get_dateText(), QString()); // month 13
        // The text stays "007" while the numeric value is 7, so the sensor description is still
        // found.
        QCOMPARE(w.errorsLogList().at(1)->get_subCode2(), 7);
        QCOMPARE(w.get_errorInfoModel()->rowCount(), 5);
        QCOMPARE(w.get_errorInfoModel()->getData(1, 0).toString(), QStringLiteral("2025/01/06"));
        // One clear and one re-read together publish the model twice.
        QCOMPARE(models.count(), 2);
    }

    void oldFilesDeletedAfterAYear()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2025-03-12T08:00:00Z"));
        QDir().mkpath(KrtErrorController::logDir());
        // All three files hold the same line dated 4 March 2024, yet el240318.txt survives, so the
        // age comes from the file name and not from the content.
        for (const char *n : {"el240304.txt", "el240318.txt", "notes.txt"})
            QVERIFY(root.write("/root/errorLogs/" + QString(n), "1;2024/03/04 00:00:00;1\t0\t0\t0\n"));
        KrtErrorController w;
        w.prepareSm();
        // The raise is what sets off the clean-up. On 12 March 2025 the file of 4 March 2024 is
        // 373 days old and goes, the one of 18 March is 359 days old and stays, and notes.txt
        // carries no date and is left alone.
        w.errorCodesDataProcess(1, 0, 0, 0);
        QCOMPARE(QDir(KrtErrorController::logDir()).entryList(QDir::Files),
                 (QStringList{"el240318.txt", "el250312.txt", "notes.txt"}));
    }

    // A log that cannot be written: the cloud still hears of the error, the
    // count grows, and the failed write stands on top of the list until a
    // line gets through again.
    void unwritableLogStillNotifies_data()
    {
        QTest::addColumn<QString>("blocker"); // stands where the log goes
        // With a plain file in its place the log folder cannot be created.
        QTest::newRow("errorLogs a plain file") << "/root/errorLogs";
        // Writing a file x below it turns el240311.txt into a folder, so the folder for the logs
        // exists but the week's file cannot be opened for writing.
        QTest::newRow("the week's file a folder") << "/root/errorLogs/el240311.txt/x";
    }
    void unwritableLogStillNotifies()
    {
        QFETCH(QString, blocker);
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        QVERIFY(root.write(blocker, "x"));
        KrtErrorController w;
        w.prepareSm();
        QSignalSpy notified(&w, &KrtErrorController::notifyError);
        QSignalSpy forwarded(&w, &KrtErrorController::forwardErrorInfo);
        QSignalSpy counts(&w, &KrtErrorController::errorsLogListCountChanged);
        w.errorCodesDataProcess(2, 0, 7, 0);
        w.errorCodesDataProcess(2, 0, 8, 0);
        QCOMPARE(notified.count(), 2);
        QCOMPARE(notified.at(0).at(1).toString(), QStringLiteral("2.0.7.0"));
        QCOMPARE(forwarded.count(), 2);
        // Two errors and one notice of the failed writes.
        QCOMPARE(counts.last().at(0).toInt(), 3);
        // The model shows just the notice at this point, although the count signal already
        // includes both records.
        QCOMPARE(w.get_errorInfoModel()->rowCount(), 1);
        QVERIFY(w.get_errorInfoModel()->rowItem(0).DescStr().startsWith("Error log not written"));
        // The blocker has to go first: in the first row errorLogs is itself a plain file, which
        // QDir cannot remove. removeRecursively() then returns true for a folder that does not
        // exist, and in the second row it clears the folder named like the log file.
        QVERIFY(QFile::remove(root.path(blocker)));
        QVERIFY(QDir(root.path("/root/errorLogs")).removeRecursively());
        w.errorCodesDataProcess(2, 0, 9, 0);
        QCOMPARE(notified.count(), 3);
        // The notice has gone; the two earlier records are what the list shows.
        QCOMPARE(w.get_errorInfoModel()->rowCount(), 2);
        QCOMPARE(w.get_errorInfoModel()->rowItem(0).CodesStr(), QStringLiteral("2.0.7.0"));
        // Now three records and no notice, whereas the 3 above was two records and the notice.
        QCOMPARE(counts.last().at(0).toInt(), 3);
        QVERIFY(readFile(logPath("el240311.txt")).contains("2\t0\t9\t0"));
    }

    // A notice is shown once per key and goes when it is cleared; the log
    // records keep their place below it.
    void noticesOnTheList()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        KrtErrorController w;
        w.prepareSm();
        w.errorCodesDataProcess(2, 0, 7, 0);
        w.clearErrorLogList();
        w.retrieveAllErrorLogs();
        // Created after the re-read so that it counts publishes caused by the notices alone. The
        // second showNotice() with the same key and text adds none.
        QSignalSpy published(&w, &KrtErrorController::errorInfoModelChanged);
        w.showNotice("sound:a", "Alarm sound a cannot play.");
        w.showNotice("sound:a", "Alarm sound a cannot play.");
        QCOMPARE(published.count(), 1);
        ErrorInfoModel *m = w.get_errorInfoModel();
        QCOMPARE(m->rowItem(0).DescStr(), QStringLiteral("Alarm sound a cannot play."));
        QCOMPARE(m->rowItem(1).CodesStr(), QStringLiteral("2.0.7.0"));
        w.clearErrorLogList(); // the screen's refresh keeps the notice
        w.retrieveAllErrorLogs();
        QCOMPARE(m->rowItem(0).DescStr(), QStringLiteral("Alarm sound a cannot play."));
        w.clearNotice("sound:a");
        // Clearing a key that is already gone changes nothing, so callers need not keep track of
        // whether their notice is showing.
        w.clearNotice("sound:a");
        QCOMPARE(m->rowCount(), 1); // only the record is left
        QCOMPARE(m->rowItem(0).CodesStr(), QStringLiteral("2.0.7.0"));
    }

    // A line cut short by a power loss never swallows the next one.
    void tornLineIsEndedFirst()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        QDir().mkpath(KrtErrorController::logDir());
        // The second line stops in the middle of its time stamp and has no line end.
        QVERIFY(root.write("/root/errorLogs/el240311.txt", "1;2024/03/11 10:00:00;1\t0\t0\t0\n1;2024/03/11 1"));
        KrtErrorController w;
        w.prepareSm();
        // The writer must add a line end before its own record. Appended directly, the two would
        // merge into one unreadable line and the new error would be lost as well; the torn line
        // itself is skipped on reading.
        w.errorCodesDataProcess(5, 1, 0, 0);
        w.clearErrorLogList();
        w.retrieveAllErrorLogs();
        QCOMPARE(descs(w), (QStringList{"5.1.0.0 NFC board 1 communication loss.",
                                               "1.0.0.0 Master I/O communication loss."}));
    }

    // kill -9 of a writer at a random moment: every line before the last is whole.
    void killDuringWrites()
    {
        KrtTest::TempRoot root;
        for (int round = 0; round < 3; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Hands the temporary root to the child, so its log lands where this process reads it.
            // The three rounds append to the same file.
            env.insert("KRT_ROOT", root.root());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {"--writer"});
            QVERIFY(child.waitForStarted());
            int lines = 0;
            // From 20 to 219 lines, since bounded() excludes its upper limit. The varying count
            // moves the kill to a different point in each round.
            const int stopAt = 20 + QRandomGenerator::global()->bounded(200);
            // Ten seconds without output make waitForReadyRead() return false and end the loop;
            // the check of lines after the kill then reports the stalled child.
            while (lines < stopAt && child.waitForReadyRead(10000))
                lines += child.readAll().count('\n');
            // On Unix this sends SIGKILL, so the child gets no chance to flush or close anything.
            child.kill();
            QVERIFY(child.waitForFinished());
            QVERIFY(lines >= stopAt);
        }
        const QStringList files = QDir(KrtErrorController::logDir()).entryList(QDir::Files);
        // The child's clock is set to one fixed time, so all rounds write into the same week's
        // file.
        QCOMPARE(files.size(), 1);
        const QList<QByteArray> pieces = readFile(logPath(files.first())).split('\n');
        // One to three digits cover the codes the child writes, 0 to 999.
        QRegularExpression whole("^1;2024/03/11 14:05:09;2\t0\t([0-9]{1,3})\t0$");
        int whole_ = 0;
        for (int i = 0; i + 1 < pieces.size(); ++i) // the last piece may be cut
            if (whole.match(QString::fromLatin1(pieces[i])).hasMatch())
                ++whole_;
        // Each of the three rounds saw at least 20 lines acknowledged, and the child prints one
        // after the raise has returned, so at least 60 records must be whole on disk.
        QVERIFY2(whole_ >= 60, qPrintable(QString::number(whole_)));
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        KrtErrorController w;
        w.prepareSm();
        w.retrieveAllErrorLogs();
        // At most the line being written when killed is lost per round.
        QVERIFY(w.errorsLogList().size() >= pieces.size() - 1 - 3);
    }

    void exportToStick()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        KrtErrorController w;
        w.prepareSm();
        QSignalSpy done(&w, &KrtErrorController::errorLogExported);
        w.errorCodesDataProcess(2, 0, 7, 0);
        w.exportErrorLog("A7-8265");
        QCOMPARE(done.last().at(0).toBool(), false); // no stick
        QVERIFY(!QFile::exists(done.last().at(1).toString()));

        // Creating this folder under the temporary root stands for plugging in a stick; before it
        // exists the export reports false and leaves no file.
        QDir().mkpath(root.path("/media/sda1"));
        clock->setWallMs(at("2024-03-11T14:06:00Z"));
        w.errorCodesDataProcess(4, 2, 3, 0);
        // Dots, slashes, the space and the semicolon are dropped from the serial number, which
        // leaves xA78265. Without that, "../" in it would lead the path out of the stick's folder.
        w.exportErrorLog("../../x/A7 8265;");
        // The clock stands still between the two exports, so both get the same file name and the
        // folder ends up with one file holding two records, not four.
        w.exportErrorLog("../../x/A7 8265;"); // twice: each record once in each file
        QCOMPARE(done.last().at(0).toBool(), true);
        const QString path = done.last().at(1).toString();
        QCOMPARE(path, root.path("/media/sda1/errorLog_xA78265_240311-140600.txt"));
        QCOMPARE(readFile(path), QByteArray("2024/03/11 14:06:00    4.2.3.0    I/O board 3 communication loss.\n"
                                            "2024/03/11 14:05:09    2.0.7.0    Temperature sensor 7 shorted.\n"));
        QCOMPARE(w.errorsLogList().size(), 2);
        QVERIFY(QFile::exists(logPath("el240311.txt"))); // the source stays
        QCOMPARE(QDir(root.path("/media/sda1")).entryList(QDir::Files).size(), 1);
    }

    void forwardingByRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("sole") << 0 << false << false << QStringList{};
        // A primary with a mirror passes on raises and the clear-all, but not single clears. With
        // a secondary it sends the clear-all alone, while a secondary itself sends raises and
        // single clears and no clear-all.
        QTest::newRow("primary + mirror") << 1 << true << false << QStringList{"49 2.0.7.0", "50"};
        QTest::newRow("primary + secondary") << 1 << false << true << QStringList{"50"};
        QTest::newRow("secondary") << 2 << false << false << QStringList{"49 2.0.7.0", "62 2.0.7.0"};
        QTest::newRow("mirror") << 3 << false << false << QStringList{};
    }
    void forwardingByRole()
    {
        QFETCH(int, role);
        QFETCH(bool, mirror);
        QFETCH(bool, secondary);
        QFETCH(QStringList, sent);
        KrtTest::TempRoot root;
        // Outlives the proxy, which is given a pointer to it, because locals are destroyed in
        // reverse order.
        FakeCabinet cabinet;
        cabinet.uiRole = role;
        cabinet.hasMirrorDisplay = mirror;
        cabinet.hasSecondaryDisplay = secondary;
        KrtErrorControllerT proxy(&cabinet);
        QSignalSpy lists(&proxy, &KrtErrorControllerT::errorsLogListCountChanged);
        QSignalSpy cleared(&proxy, &KrtErrorControllerT::notifyErrorClear);
        proxy.errorCodesDataProcess(2, 0, 7, 0);
        proxy.errorCodesClearDataProcess(2, 0, 7, 0);
        proxy.deleteAllErrorLogs();
        proxy.clearErrorLogList();
        // Runs the event loop until the results arrive; a plain comparison straight after the
        // calls could come too early. The checks below rely on this wait.
        QTRY_COMPARE_WITH_TIMEOUT(lists.count(), 2, 5000);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(cabinet.sent, sent);
        // With "50" as the only message no thread was recorded, so the check applies just when a
        // raise or clear went out. The senders must be called on the test's thread, not on a
        // worker's.
        if (!sent.isEmpty() && cabinet.sentOn)
            QCOMPARE(cabinet.sentOn, QThread::currentThread());
        QCOMPARE(proxy.get_errorsLogListCount(), 0);
        QVERIFY(QDir(KrtErrorController::logDir()).entryList(QDir::Files).isEmpty());
    }

    // The proxy's list mirrors the worker's after a re-read; export by serial.
    void proxyMirrorsModelAndExports()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        QDir().mkpath(root.path("/media/sda1"));
        FakeCabinet cabinet;
        KrtErrorControllerT proxy(&cabinet);
        // The slash is dropped from the exported file name, which then contains SN1.
        proxy.setSerialNumberSource([] { return QStringLiteral("SN/1"); });
        QSignalSpy exported(&proxy, &KrtErrorControllerT::errorLogExported);
        QSignalSpy raised(&proxy, &KrtErrorControllerT::notifyError);
        proxy.errorCodesDataProcess(3, 1, 2, 0);
        // wait() returns false if the signal came before it was called and no second one follows,
        // so the count is checked too. Moving the clock before the first record is written could
        // give both records the later time.
        QVERIFY(raised.wait(5000) || raised.count() == 1); // written before the clock moves
        // Moves the time on by one hour, from 14:05:09 to 15:05:09, which is the time in the
        // export's file name and sets the two records apart.
        clock->stall(3600 * 1000); // no timer fires from this thread
        proxy.errorCodesDataProcess(5, 2, 0, 0);
        proxy.clearErrorLogList();
        proxy.retrieveAllErrorLogs();
        proxy.exportErrorLog();
        QVERIFY(exported.wait(5000) || exported.count() == 1);
        QCOMPARE(exported.first().at(0).toBool(), true);
        QVERIFY(exported.first().at(1).toString().endsWith("errorLog_SN1_240311-150509.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(proxy.get_errorInfoModel()->rowCount(), 2, 5000);
        QCOMPARE(proxy.get_errorInfoModel()->getData(0, 3).toString(),
                 QStringLiteral("NFC board 2 communication loss."));
        QCOMPARE(proxy.get_errorsLogListCount(), 2);
        // The span shown under the list: oldest and newest record, not the notices.
        ErrorInfoModel *m = proxy.get_errorInfoModel();
        // Row 0 is the newest record and row 1 the oldest; columns 0 and 1 are date and time.
        QCOMPARE(proxy.get_lastRecord(), m->getData(0, 0).toString() + " " + m->getData(0, 1).toString());
        QCOMPARE(proxy.get_firstRecord(), m->getData(1, 0).toString() + " " + m->getData(1, 1).toString());
        QVERIFY(proxy.get_firstRecord() != proxy.get_lastRecord());
    }

    // Raises and clears from several threads keep each thread's order, and the
    // file and the cloud events agree.
    void orderFromSeveralThreads()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        FakeCabinet cabinet;
        KrtErrorControllerT proxy(&cabinet);
        QStringList events;
        // With this object as context the lambdas run on the test's thread, so both can append to
        // events without a lock.
        connect(&proxy, &KrtErrorControllerT::notifyError, this,
                [&](QString, QString code, QString, QString) { events << "r" + code; });
        connect(&proxy, &KrtErrorControllerT::notifyErrorClear, this,
                [&](QString, QString code, QString, QString) { events << "c" + code; });
        constexpr int kThreads = 4, kEach = 250; // 1000 raises and 1000 clears
        QList<QThread *> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads << QThread::create([&proxy, t] {
                for (int i = 0; i < kEach; ++i) {
                    // Splits i over two codes to keep them small: i = 123 becomes 1 and 23, and
                    // the check below rebuilds it as 1 * 100 + 23.
                    proxy.errorCodesDataProcess(t + 1, i / 100, i % 100, 0);
                    proxy.errorCodesClearDataProcess(t + 1, i / 100, i % 100, 0);
                }
            });
            threads.last()->start();
        }
        for (QThread *t : threads) {
            t->wait();
            delete t;
        }
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2 * kThreads * kEach, 20000);
        // Per thread: raise i, clear i, raise i+1, ...
        QVector<int> next(kThreads, 0);
        QStringList fileOrder;
        for (const QString &e : std::as_const(events)) {
            const QStringList c = e.mid(1).split('.');
            const int t = c[0].toInt() - 1, i = c[1].toInt() * 100 + c[2].toInt();
            const bool raise = e.startsWith('r');
            QCOMPARE(2 * i + (raise ? 0 : 1), next[t]);
            ++next[t];
            if (raise)
                fileOrder << QStringLiteral("%1\t%2\t%3\t0").arg(c[0], c[1], c[2]);
        }
        QStringList written;
        for (const QByteArray &l : readFile(logPath("el240311.txt")).split('\n'))
            if (!l.isEmpty())
                written << QString::fromLatin1(l).section(';', 2);
        // Compares the raises of all threads in one sequence, so the file must show the same
        // interleaving as the events, not just the right order within each thread.
        QCOMPARE(written, fileOrder);
    }
};

// With "--writer": raise forever, one line to stdout per raise (the kill test).
int main(int argc, char **argv)
{
    // Checked before QTest sees the arguments, as "--writer" is not one of its options.
    if (argc > 1 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        KrtTest::ClockScope clock(at("2024-03-11T14:05:09Z"));
        KrtErrorController w;
        w.prepareSm();
        // Has no exit of its own; the parent ends the process with kill().
        for (int i = 0;; ++i) {
            // The remainder keeps the code at 999 or below, since a line with code 1000 is skipped
            // on reading.
            w.errorCodesDataProcess(2, 0, i % 1000, 0);
            fputs("x\n", stdout);
            // Output to a pipe is buffered in blocks, so without the flush the parent would get
            // its line counts late and in bursts.
            fflush(stdout);
        }
    }
    QCoreApplication app(argc, argv);
    TstErrorController tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_errorcontroller.moc"
