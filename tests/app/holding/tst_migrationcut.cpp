// The migrations of the older release's files with the real program, cut by
// SIGKILL: a sole display starts on the binary holding state
// "trayBarInfo.txt" (three running holds) and the day-part text files, and is
// killed at a moment drawn from a seeded schedule inside one migration: after
// a drawn number of log lines from the migration's first line, or from the
// "/bin/mv" stand-in just before or just after it renames the new file into
// place. A cut stops the program's whole process group, its tools too, as a
// power cut would. After every cut the files left must give back everything:
// either the legacy files untouched, or a whole JSON file holding all of it. Each cut
// that leaves a migration unfinished is followed by the next cut on the same
// folder, so a start on a half-done migration is cut again. Several programs
// run side by side; the schedule does not depend on which finishes first.
// Every cut point (each number of lines, before and after the rename) is
// taken the same number of times, in a seeded order; KRT_CUT_KILLS sets the
// number of cuts per migration (six at each point by default, more for a
// longer soak).
#include "appfixture.h"
#include "groupprocess.h"
#include "holdingstatefile.h"
#include "testsupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <memory>

namespace {
enum Migration { HoldingState, DayParts };
const char *const Name[] = {"holding state", "day parts"};
const QByteArray FirstLine = "Migrating ";
const QByteArray Target[] = {"trayBarInfo.json", "dayParts.json"};
const QByteArray LastLine[] = {"Legacy holding state migrated; removed", "Legacy day-part files migrated and removed"};
const QList<int> HeldBins = {0, 3, 5};
constexpr int HeldSecs = 1800;
const QVector<int> Morning = {1, 10, 0, 11, 12, 0, 13, 14};
const QVector<int> Evening = {15, 0, 16, 17, 1, 1, 0, 10};
constexpr int Workers = 4;

QByteArray idLine(const QVector<int> &ids)
{
    QStringList f;
    for (int v : ids)
        f << QString::number(v);
    return "// bins 1 to 8\n" + f.join(',').toUtf8() + "\n";
}

// One cut: which migration, and where.
struct Cut
{
    Migration migration = HoldingState;
    int mvPoint = 0;   // 0: after lines; 1: before the rename; 2: right after it
    int lines = 0;     // log lines read after the migration's first line
};
} // namespace

class TstMigrationCut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cutsLoseNothing_data();
    void cutsLoseNothing();

private:
    struct Worker
    {
        std::unique_ptr<KrtTest::TempRoot> root;
        KrtTest::GroupProcess proc; // with its tools in a group of its own: a cut stops them all
        QByteArray out;
        Cut cut;
        bool armed = false;  // the migration's first line was read
        int linesSeen = 0;
        bool killed = false;
        bool missed = false; // the rename cut did not come
        QByteArray tail;     // the run's last output, for a failure
        QTimer bound;        // an upper bound for one run, so a cut that never comes is a failure, not a hang
    };

    std::unique_ptr<KrtTest::TempRoot> freshRoot() const;
    void startRun(Worker &w, const Cut &cut);
    void onOutput(Worker &w);
    void kill9(Worker &w);
    // Empty when the folder gives back everything; else what is missing.
    QString check(const KrtTest::TempRoot &root) const;
    static bool pending(const KrtTest::TempRoot &root, Migration m);

    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    QTemporaryDir m_home;
    QByteArray m_personality;
    QByteArray m_legacy;
    qint64 m_stampMs = 0;
};

void TstMigrationCut::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    m_tools.reset(new KrtTest::ToolDir);
    for (const char *t : {"sync", "date", "hwclock"})
        m_tools->addTool(QString::fromLatin1(t));
    // The rename of the save chain, with a cut just before or after it when
    // the run's folder asks for one for that file ("$KRT_ROOT/cut").
    m_tools->addTool(QStringLiteral("mv"), QStringLiteral(
        "cut=$(cat \"$KRT_ROOT/cut\" 2>/dev/null)\n"
        "name=$(basename \"$2\")\n"
        "[ \"$cut\" = \"before $name\" ] && kill -9 0\n"
        "/bin/mv \"$@\"; rc=$?\n"
        "[ \"$cut\" = \"after $name\" ] && kill -9 0\n"
        "exit $rc"));
    m_personality = AppFixture::personality(AppFixture::soleDisplay());
    // Written a moment ago by the older release: three pans held.
    m_stampMs = QDateTime::currentMSecsSinceEpoch();
    QVector<trayInfo> recs(8);
    for (int b = 0; b < 8; ++b) {
        recs[b].binNumber = quint8(b);
        if (HeldBins.contains(b)) {
            recs[b].holdActivity = 2;
            recs[b].groupId = 1;
            recs[b].remainingTime = HeldSecs;
            recs[b].expectedTime = m_stampMs + HeldSecs * 1000LL + 345;
        }
    }
    m_legacy = HoldingStateFile::toLegacy(m_stampMs, recs, 0, {0, 0}, {0, 0});
}

std::unique_ptr<KrtTest::TempRoot> TstMigrationCut::freshRoot() const
{
    auto root = std::make_unique<KrtTest::TempRoot>();
    root->write("/root/CFG_4x2.hcc", m_personality);
    root->write("/root/trayBarInfo.txt", m_legacy);
    root->write("/root/morningDayPart.txt", idLine(Morning));
    root->write("/root/eveningDayPart.txt", idLine(Evening));
    return root;
}

bool TstMigrationCut::pending(const KrtTest::TempRoot &root, Migration m)
{
    return m == HoldingState ? QFile::exists(root.path("/root/trayBarInfo.txt"))
                             : !QFile::exists(root.path("/root/dayParts.json"));
}

QString TstMigrationCut::check(const KrtTest::TempRoot &root) const
{
    // Holding state: the legacy file as it was (read first at a start), or a
    // whole JSON file with the three holds and their ends.
    if (QFile::exists(root.path("/root/trayBarInfo.txt"))) {
        if (root.read("/root/trayBarInfo.txt") != m_legacy)
            return QStringLiteral("trayBarInfo.txt changed");
    } else {
        HoldingStateData d;
        QString err;
        if (!HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &d, &err))
            return QStringLiteral("no legacy file and trayBarInfo.json unreadable: ") + err;
        if (HoldingStateFile::isStale(d, QDateTime::currentMSecsSinceEpoch()))
            return QStringLiteral("trayBarInfo.json is stale");
        for (int b : HeldBins) {
            const trayInfo *t = nullptr;
            for (const trayInfo &r : d.records)
                if (r.binNumber == b)
                    t = &r;
            if (!t || t->holdActivity < 2 || t->holdActivity > 5)
                return QStringLiteral("hold of bin %1 lost").arg(b);
            if (qAbs(t->expectedTime - (m_stampMs + HeldSecs * 1000LL + 345)) > 1000)
                return QStringLiteral("bin %1 ends at %2").arg(b).arg(t->expectedTime);
        }
    }
    // Day parts: a JSON file is read instead of any legacy file; without one
    // both legacy files must be there as they were.
    if (QFile::exists(root.path("/root/dayParts.json"))) {
        const QJsonArray layout =
            QJsonDocument::fromJson(root.read("/root/dayParts.json")).object().value("layout").toArray();
        if (layout.size() < 2)
            return QStringLiteral("dayParts.json without both day parts");
        for (int dp = 0; dp < 2; ++dp) {
            const QVector<int> &want = dp == 0 ? Morning : Evening;
            const QJsonArray locs = layout.at(dp).toObject().value("productLocations").toArray();
            for (const QJsonValue &v : locs) {
                const int bin = v.toObject().value("bin").toInt();
                if (bin >= 1 && bin <= want.size() && v.toObject().value("productId").toInt() != want.at(bin - 1))
                    return QStringLiteral("day part %1 bin %2 lost its product").arg(dp).arg(bin);
            }
            if (locs.size() < want.size())
                return QStringLiteral("day part %1 has %2 bins").arg(dp).arg(locs.size());
        }
    } else if (root.read("/root/morningDayPart.txt") != idLine(Morning)
               || root.read("/root/eveningDayPart.txt") != idLine(Evening)) {
        return QStringLiteral("no dayParts.json and the legacy day-part files are gone");
    }
    return QString();
}

void TstMigrationCut::startRun(Worker &w, const Cut &cut)
{
    if (!w.root || !pending(*w.root, cut.migration))
        w.root = freshRoot();
    w.cut = cut;
    w.out.clear();
    w.tail.clear();
    w.armed = false;
    w.linesSeen = 0;
    w.killed = false;
    w.missed = false;
    const QByteArray mark = cut.mvPoint == 1 ? "before " : cut.mvPoint == 2 ? "after " : "none";
    w.root->write("/cut", cut.mvPoint ? mark + Target[cut.migration] : QByteArray("none"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", w.root->root());
    env.insert("KRT_TOOL_DIR", m_tools->dir());
    env.insert("KRT_SERIAL_DEVICE", w.root->root() + "/no-such-tty");
    env.insert("KRT_CAN", "unix:" + w.root->root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    env.insert("HOME", m_home.path());
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    w.proc.setProcessEnvironment(env);
    w.proc.setProcessChannelMode(QProcess::MergedChannels);
    w.proc.start(KRTLFB_PATH, {"-simulation"});
    w.bound.start();
}

void TstMigrationCut::kill9(Worker &w)
{
    // The whole group, as a power cut: no tool of the program runs on after it.
    if (w.proc.state() != QProcess::NotRunning)
        ::kill(-pid_t(w.proc.processId()), SIGKILL);
    w.killed = true;
}

void TstMigrationCut::onOutput(Worker &w)
{
    const QByteArray got = w.proc.readAllStandardOutput();
    w.out += got;
    w.tail = (w.tail + got).right(4000);
    if (w.killed)
        return;
    // Counted from the line that starts this migration.
    int from = 0;
    for (;;) {
        const int nl = w.out.indexOf('\n', from);
        if (nl < 0)
            break;
        const QByteArray line = w.out.mid(from, nl - from);
        from = nl + 1;
        if (!w.armed) {
            w.armed = line.contains(FirstLine) && line.contains(Target[w.cut.migration]);
            if (!w.armed)
                continue;
        }
        const bool last = line.contains(LastLine[w.cut.migration]);
        // A rename cut comes from the stand-in; its migration never ends.
        if (last && w.cut.mvPoint)
            w.missed = true;
        if ((!w.cut.mvPoint && w.linesSeen++ >= w.cut.lines) || last) {
            kill9(w);
            return;
        }
    }
    // Lines already counted are not counted again.
    w.out.remove(0, from);
}

void TstMigrationCut::cutsLoseNothing_data()
{
    QTest::addColumn<int>("migration");
    QTest::newRow("holding state") << int(HoldingState);
    QTest::newRow("day parts") << int(DayParts);
}

void TstMigrationCut::cutsLoseNothing()
{
    QFETCH(int, migration);
    const Migration m = Migration(migration);
    // The points: 0 to 11 lines into the migration (its last line ends it
    // anyway), just before the rename, just after it.
    constexpr int LinePoints = 12, Points = LinePoints + 2;
    const int kills = qEnvironmentVariableIsSet("KRT_CUT_KILLS") ? qEnvironmentVariableIntValue("KRT_CUT_KILLS")
                                                                 : 6 * Points;
    QRandomGenerator rng(58u + uint(m));
    QVector<Cut> schedule;
    for (int i = 0; i < kills; ++i) {
        Cut c;
        c.migration = m;
        const int point = i % Points;
        c.mvPoint = point < LinePoints ? 0 : point - LinePoints + 1;
        c.lines = point < LinePoints ? point : 0;
        schedule << c;
    }
    // A seeded order: a cut on what the one before left is not always the same pair.
    std::shuffle(schedule.begin(), schedule.end(), rng);

    Worker workers[Workers];
    // However the function ends, a run that ends while the workers go reaches nothing.
    struct Unhook
    {
        Worker *w;
        QObject *to;
        ~Unhook()
        {
            for (int i = 0; i < Workers; ++i) {
                w[i].bound.stop();
                w[i].proc.disconnect(to);
            }
        }
    } unhook{workers, this};
    QObject runs; // the queued starts go with this function's locals
    int next = 0, done = 0;
    QStringList failures;
    QMap<QString, int> where; // how the cuts landed
    for (Worker &w : workers) {
        w.bound.setSingleShot(true);
        w.bound.setInterval(120000);
        connect(&w.bound, &QTimer::timeout, this, [&, this]() {
            failures << QStringLiteral("run not cut (%1, %2 lines, %3 lines seen, armed %4): %5")
                            .arg(w.cut.mvPoint).arg(w.cut.lines).arg(w.linesSeen).arg(w.armed)
                            .arg(QString::fromUtf8(w.tail));
            kill9(w);
        });
        connect(&w.proc, &QProcess::readyReadStandardOutput, this, [this, &w]() { onOutput(w); });
        connect(&w.proc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [&, this](int, QProcess::ExitStatus status) {
                    w.bound.stop();
                    w.out += w.proc.readAllStandardOutput();
                    ++done;
                    if (status != QProcess::CrashExit)
                        failures << QStringLiteral("run ended by itself (exit code %1): %2")
                                        .arg(w.proc.exitCode()).arg(QString::fromUtf8(w.out.right(2000)));
                    QString why = check(*w.root);
                    if (w.missed)
                        why += QStringLiteral(" the rename cut was not reached");
                    if (!why.isEmpty())
                        failures << QStringLiteral("cut %1 (%2, %3 lines): %4")
                                        .arg(done).arg(w.cut.mvPoint).arg(w.cut.lines).arg(why);
                    ++where[pending(*w.root, w.cut.migration) ? QStringLiteral("unfinished")
                                                               : QStringLiteral("finished")];
                    // Taken when it runs: another worker's start may come first.
                    QMetaObject::invokeMethod(&runs, [&, this]() {
                        if (next < schedule.size())
                            startRun(w, schedule.at(next++));
                    }, Qt::QueuedConnection);
                });
    }
    for (Worker &w : workers)
        if (next < schedule.size())
            startRun(w, schedule.at(next++));
    // An upper bound for the whole schedule, not a delay.
    QVERIFY(QTest::qWaitFor([&]() { return done == schedule.size() || !failures.isEmpty(); }, 3600000));
    for (Worker &w : workers) {
        if (w.proc.state() != QProcess::NotRunning) {
            w.proc.disconnect(this);
            ::kill(-pid_t(w.proc.processId()), SIGKILL);
            w.proc.waitForFinished(30000);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    qInfo().noquote() << Name[m] << ":" << schedule.size() << "cuts; migration left" << where;
    // Both outcomes were reached: cuts inside the migration, and after it.
    QVERIFY(where.value(QStringLiteral("unfinished")) > 0);
    QVERIFY(where.value(QStringLiteral("finished")) > 0);

    // And a start on what a cut left restores it all.
    Worker &w = workers[0];
    for (Worker &x : workers)
        if (pending(*x.root, m))
            w.root.swap(x.root);
    w.proc.disconnect(this);
    Cut none;
    none.migration = m;
    w.root->write("/cut", "none");
    startRun(w, none);
    w.bound.stop();
    w.killed = true; // no cut: read it all
    QVERIFY(w.proc.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&]() {
        w.out += w.proc.readAllStandardOutput();
        return w.out.contains("hold restoration done:") || w.proc.state() == QProcess::NotRunning;
    }, 120000));
    for (int b : HeldBins)
        QVERIFY2(w.out.contains(QStringLiteral("hold restoration: bin %1 resumes").arg(b).toUtf8()),
                 w.out.right(3000).constData());
    ::kill(-pid_t(w.proc.processId()), SIGKILL);
    w.proc.waitForFinished(30000);
    QCOMPARE(check(*w.root), QString());
}

QTEST_GUILESS_MAIN(TstMigrationCut)
#include "tst_migrationcut.moc"
