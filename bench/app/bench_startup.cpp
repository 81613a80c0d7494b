// Start-up to the first rendered frame of the simulated cabinet against a bare
// Qt Quick window (both offscreen), in interleaved pairs, then the cabinet's
// CPU and resident memory with its trays holding, after the "Power
// Interrupted" question is answered with a tap, over the window asked for and
// over a whole cycle of its tool runs. The cabinet is one that has started
// before (its first-boot save done once, in a template folder), with its
// zones at temperature.
// The idle cost is then split: the same cabinet with no tray holding (no
// countdown ticks, nothing redrawn each second), and the poll plan alone in a
// process of its own (the master in simulation against the three simulated
// boards, driven by the board manager with the seed cabinet's set-up, feeding
// zones and trays). The rest is what neither of those explains.
// Prints figures and the machine's load; judges nothing.
//
//   bench_startup [pairs] [seconds]
#include "cabinetrun.h"
#include "ioboarderrors.h"
#include "krtserialport.h"
#include "masteriomanager.h"
#include "masteriosimuilator.h"
#include "nfcreadersimulator.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "traybarsc.h"
#include "vnctap.h"
#include "zonemanager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's caches (the compiled QML among them) live here for the whole bench, so
// the runs after the warm-up measure a cabinet that has started before, and
// nothing lands in the host's home.
QString g_cacheHome;

QProcessEnvironment environment(const QString &root) { return CabinetRun::environment(root, g_cacheHome); }
using CabinetRun::seed;

// The simulated I/O board as the cabinet makes it (slave 1, its registers).
constexpr int kIoRegisters = 131;
// Where its four zones settle on the seed menu's set points. A cabinet that
// holds food is at temperature; a cold one heats for a minute and redraws its
// trays' preheat bars at each of the board's 2 s steps.
constexpr int kWarmZoneTemp = 178;
constexpr int kZoneProbes = 8;   // four zones, two probes each
constexpr int kWarmBand = 8;     // the board's swing about its set point

QString simulatedTempsPath(const QString &root) { return root + "/root/simulatedIoTemps.txt"; }

// The zones at temperature in the file the simulated board starts from.
bool warmZones(const QString &root)
{
    MasterIOSimuilator board(1, kIoRegisters);
    for (int i = 0; i < kZoneProbes; ++i)
        board.setHoldingRegister(MasterIOSimuilator::RegTemp + i, kWarmZoneTemp);
    return board.saveTemps(simulatedTempsPath(root));
}

// True when the temperatures a run's board left at its exit are still warm:
// that run measured a cabinet at temperature.
bool zonesWarm(const QString &root)
{
    MasterIOSimuilator board(1, kIoRegisters);
    if (!board.restoreTemps(simulatedTempsPath(root)))
        return false;
    for (int i = 0; i < kZoneProbes; ++i)
        if (std::abs(board.getHoldingRegister(MasterIOSimuilator::RegTemp + i) - kWarmZoneTemp) > kWarmBand)
            return false;
    return true;
}

// Where the start-up of the cabinet goes, from the arrival of its log lines.
struct Phases
{
    qint64 entry = -1;   // "krtlfb starting": exec, dynamic linking, QApplication
    qint64 built = -1;   // "loading qrc:..." : the constructor up to the QML load
    qint64 loaded = -1;  // "cabinet ready": QML loaded, the last construction steps
    qint64 frame = -1;   // "first frame shown"
};

// Milliseconds from the start of `program` to its "first frame shown" line,
// or -1. The process is ended afterwards.
qint64 timeToFirstFrame(const QString &program, const QStringList &args, const QString &root,
                        Phases *phases = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(environment(root));
    p.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray out;
    QElapsedTimer clock;
    qint64 at = -1;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::readyRead, [&] {
        out += p.readAll();
        if (phases) {
            const auto mark = [&](qint64 &field, const char *text) {
                if (field < 0 && out.contains(text))
                    field = clock.elapsed();
            };
            mark(phases->entry, "krtlfb starting");
            mark(phases->built, "loading qrc:");
            mark(phases->loaded, "cabinet ready");
            mark(phases->frame, "first frame shown");
        }
        if (at < 0 && out.contains("first frame shown")) {
            at = clock.elapsed();
            loop.quit();
        }
    });
    QObject::connect(&p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    clock.start();
    p.start(program, args);
    loop.exec();
    p.terminate();
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished(5000);
    return at;
}

// On Qt's VNC platform, so that `settled` can tap the screen.
bool steadyState(const QString &program, const QStringList &args, const QString &root, int seconds,
                 double *cpuShare, qint64 *rssKb, quint16 port, const std::function<void()> &settled = {},
                 QByteArray *log = nullptr, double *cycleShare = nullptr, double *wakes = nullptr)
{
    QProcessEnvironment env = environment(root);
    env.insert("QT_QPA_PLATFORM", QStringLiteral("vnc:size=800x480:port=%1").arg(port));
    const auto keep = [log](const QByteArray &chunk) {
        if (log)
            *log += chunk;
    };
    return CabinetRun::steadyState(program, args, env, seconds, cpuShare, rssKb, keep, settled, cycleShare, wakes);
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo &fi : src.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() && !fi.isSymLink()) {
            if (!copyTree(fi.filePath(), target))
                return false;
        } else if (fi.isFile()) {
            if (!QFile::copy(fi.filePath(), target))
                return false;
            QFile::setPermissions(target, fi.permissions());
        }
    }
    return true;
}

quint16 freePort()
{
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The day-part signals a tray listens to; none is sent, so the trays stay
// unassigned, where a measured temperature moves no machine, as while holding.
class NoDayParts : public QObject
{
    Q_OBJECT
signals:
    void nextDayPartChanged(int dayPart);
    void newDayPartDefinition(int dayPart);
};

// The child of "--poll-plan": the seed cabinet's poll plan (4 zones of 2 trays
// with fans, one NFC reader scanning the 8 trays, on the older board the error
// controller's reads) and the zones and trays its temperatures go to, with no
// screen; prints its CPU share over `seconds` after the same settling time as
// the cabinet's.
int pollPlanAlone(int seconds)
{
    KrtSerialPort port; // never opened: "-simulation" sends every request to the simulated boards
    QModbusMaster master(&port);
    master.slaveStatusDataInit(1, true);
    master.slaveStatusDataInit(2, false);
    master.slaveStatusDataInit(3, false);
    MasterIOSimuilator ioBoard(1, kIoRegisters);
    NfcReaderSimulator reader1(2, 70), reader2(3, 70);
    for (ModbusFakeSlave *s : std::initializer_list<ModbusFakeSlave *>{&ioBoard, &reader1, &reader2}) {
        QObject::connect(&master, &QModbusMaster::pollRequestMessage, s, &ModbusFakeSlave::receiveSerialFrame,
                         Qt::QueuedConnection);
        QObject::connect(s, &ModbusFakeSlave::pollResponse, &master, &QModbusMaster::fakeResponseReceive,
                         Qt::QueuedConnection);
    }
    master.set_fakeModeOn(true);
    NoDayParts dayParts;
    HoldingConfig config;
    QList<ZoneManager *> zones;
    QList<TrayBarSc *> trays;
    for (int z = 0; z < 4; ++z) {
        zones << new ZoneManager(z, 2, &dayParts, 0, 0, false, config, &dayParts);
        trays << zones.last()->get_traysList();
    }
    MasterIoManager board(nullptr, &master, nullptr, 0, zones, trays, 0);
    MasterIoCabinet cab;
    cab.numberOfZones = 4;
    cab.traysPerZone = 2;
    cab.hasFan = true;
    cab.allRequestsSimulated = true;
    for (int i = 0; i < 20; ++i)
        cab.mio2uitMap << i;
    for (int i = 0; i < 10; ++i)
        cab.zoneMap << i, cab.ui2mioZoneMap << i;
    MasterIoCabinet::NfcReader reader;
    reader.address = 2;
    for (int i = 0; i < 8; ++i)
        reader.channels[0] << i, cab.nfcMap << i;
    cab.nfcReaders << reader;
    cab.nfcPolls = 1;
    // The older board's error controller reads the error registers itself,
    // 1.5 s after the outcome of its previous read.
    QModbusPollInfo errors(IoBoardErrors::Registers);
    KrtTimer errorWait;
    errorWait.setSingleShot(true);
    if (KrtBoard::Older) {
        QObject::connect(&errorWait, &KrtTimer::timeout, [&] {
            master.holdingRegistersRead(1, 34, uint8_t(IoBoardErrors::Registers), 0, &errors, false);
        });
        for (auto outcome : {&QModbusPollInfo::pollReplyGood, &QModbusPollInfo::pollReplyTimedOut,
                             &QModbusPollInfo::pollReplyError})
            QObject::connect(&errors, outcome, [&] { errorWait.start(1500); });
        errorWait.start(1500);
    }
    int requests = 0;
    QObject::connect(&master, &QModbusMaster::pollRequestSent, [&] { ++requests; });
    for (ZoneManager *z : qAsConst(zones))
        z->start();
    for (TrayBarSc *t : qAsConst(trays))
        t->start();
    ioBoard.start();
    reader1.start();
    reader2.start();
    master.start();
    board.set_cabinet(cab);
    // The reading starts once the machine runs, as the cabinet's start-up sequence has it.
    QObject::connect(&board, &QStateMachine::started, &board, &MasterIoManager::nfcReadingStart, Qt::QueuedConnection);
    board.start();
    runFor(10000);
    const qint64 pid = QCoreApplication::applicationPid();
    const CabinetRun::Sample a = CabinetRun::sample(pid);
    const int before = requests;
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const CabinetRun::Sample b = CabinetRun::sample(pid);
    const int sent = requests - before;
    const double s = double(wall.elapsed()) / 1000.0;
    // On to the length of the cabinet's tool cycle, for the steadier split.
    runFor(int(std::max<qint64>(0, CabinetRun::kToolCycleMs - wall.elapsed())));
    const CabinetRun::Sample c = CabinetRun::sample(pid);
    const double cycleS = double(wall.elapsed()) / 1000.0;
    std::printf("poll plan: %.6f %.2f %.2f %.6f\n", (b.cpuSeconds - a.cpuSeconds) / s, double(sent) / s,
                double(b.mainWakes - a.mainWakes) / s, (c.cpuSeconds - a.cpuSeconds) / cycleS);
    std::fflush(stdout); // a pipe: the figure must not wait for the exit
    return 0;
}

// CPU share, requests and main-thread wake-ups a second of the poll plan
// alone, from the child, and its CPU share over a tool cycle's length; on
// failure, why (for the line that says it did not run).
bool pollPlanShare(int seconds, double *cpuShare, double *requestsPerSecond, double *wakesPerSecond,
                   double *cycleShare, QString *why)
{
    QTemporaryDir root;
    QProcess p;
    p.setProcessEnvironment(environment(root.path()));
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--poll-plan"), QString::number(seconds)});
    const bool finished = p.waitForFinished((std::max(seconds * 1000, CabinetRun::kToolCycleMs) + 60000));
    const QByteArray out = p.readAllStandardOutput();
    const QList<QByteArray> f = out.trimmed().split(' ');
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || f.size() != 6
        || f.at(0) != "poll" || f.at(1) != "plan:") {
        const QString how = !finished                                ? QStringLiteral("not finished")
                            : p.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                     : QStringLiteral("finished");
        *why = QStringLiteral("%1, exit %2, output \"%3\", errors \"%4\"")
                   .arg(how)
                   .arg(p.exitCode())
                   .arg(QString::fromLocal8Bit(out.trimmed().left(200)))
                   .arg(QString::fromLocal8Bit(p.readAllStandardError().trimmed().right(300)));
        return false; // a child still running is killed as `p` goes
    }
    *cpuShare = f.at(2).toDouble();
    *requestsPerSecond = f.at(3).toDouble();
    *wakesPerSecond = f.at(4).toDouble();
    *cycleShare = f.at(5).toDouble();
    return true;
}

// The idle cost of holding trays parted into the poll plan alone, the
// countdowns and redraws (holding less none holding) and the rest (none
// holding less the poll plan), from three CPU shares over the same span.
struct Split
{
    Split(double holding, double noneHolding, double pollPlan)
        : ticks(std::max(0.0, holding - noneHolding)), rest(std::max(0.0, noneHolding - pollPlan)),
          ratio(pollPlan + ticks > 0 ? holding / (pollPlan + ticks) : -1.0)
    {
    }
    double ticks;
    double rest;
    double ratio; // holding against poll plan plus countdowns
};

} // namespace

using CabinetRun::median;

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--poll-plan") == 0) {
        // The event loop the cabinet runs its poll plan in: a GUI program's,
        // which looks for window-system events at every wake-up.
        QApplication app(argc, argv);
        return pollPlanAlone(std::max(1, atoi(argv[2])));
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 60;
    const QStringList cabinetArgs = {"-simulation", "-singledisplay"};
    std::printf("board: %s (Qt %s)\n", KRT_BOARD_OLDER ? "older" : "new", qVersion());
    std::printf("load average at the start: %s\n", qPrintable(loadAverage()));

    QTemporaryDir cacheHome;
    g_cacheHome = cacheHome.path();
    // The template: the seed after one start, so the measured starts do no first-boot save.
    QTemporaryDir templ;
    if (!seed(templ.path(), false))
        return 1;
    timeToFirstFrame(QStringLiteral(BARE_PATH), {}, templ.path());
    timeToFirstFrame(QStringLiteral(KRTLFB_PATH), cabinetArgs, templ.path());
    {
        QFile cfg(templ.path() + "/root/serialModelNums.txt");
        if (!cfg.open(QIODevice::ReadOnly) || !cfg.readAll().contains("uuidNumber"))
            std::printf("warning: the template start left no uuidNumber; each run will save on first boot\n");
    }
    if (!warmZones(templ.path()))
        return 1;

    QVector<qint64> bare, cabinet;
    QVector<qint64> entry, built, loaded;
    QVector<double> pairRatio;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        if (!copyTree(templ.path(), dir.path()))
            return 1;
        // Alternate which of the pair goes first, so neither always meets the warmer machine.
        qint64 b = -1, c = -1;
        Phases ph;
        if (i % 2 == 0) {
            b = timeToFirstFrame(QStringLiteral(BARE_PATH), {}, dir.path());
            c = timeToFirstFrame(QStringLiteral(KRTLFB_PATH), cabinetArgs, dir.path(), &ph);
        } else {
            c = timeToFirstFrame(QStringLiteral(KRTLFB_PATH), cabinetArgs, dir.path(), &ph);
            b = timeToFirstFrame(QStringLiteral(BARE_PATH), {}, dir.path());
        }
        bare << b;
        cabinet << c;
        entry << ph.entry;
        built << ph.built;
        loaded << ph.loaded;
        if (b > 0 && c > 0)
            pairRatio << double(c) / double(b);
    }
    const qint64 b = median(bare), c = median(cabinet);
    std::printf("start-up to first frame (median of %d interleaved pairs): bare %lld ms, krtlfb %lld ms, ratio %.2f "
                "(goal < 2.0); median of the pairs' ratios %.2f\n",
                runs, static_cast<long long>(b), static_cast<long long>(c), b > 0 ? double(c) / double(b) : -1.0,
                median(pairRatio));
    std::printf("krtlfb phases (medians, ms from exec): program entry %lld, constructor until the QML load %lld, "
                "QML loaded and construction done %lld, first frame %lld\n",
                static_cast<long long>(median(entry)), static_cast<long long>(median(built)),
                static_cast<long long>(median(loaded)), static_cast<long long>(c));
    std::printf("load average after the start-up pairs: %s\n", qPrintable(loadAverage()));

    double bareCpu = 0, cabCpu = 0, cabCycleCpu = -1, cabWakes = -1;
    qint64 bareRss = 0, cabRss = 0;
    QTemporaryDir dir;
    if (!copyTree(templ.path(), dir.path()) || !seed(dir.path(), true))
        return 1;
    const quint16 port = freePort();
    steadyState(QStringLiteral(BARE_PATH), {}, dir.path(), seconds, &bareCpu, &bareRss, port);
    QString answer = QStringLiteral("not answered (no VNC connection)");
    QByteArray log;
    const auto keep = [&] {
        VncTap vnc;
        if (!vnc.open(port))
            return;
        // "Keep active timers": the left button of the centred 440x240 dialog.
        vnc.tap(295, 285);
        QEventLoop wait;
        QTimer::singleShot(1000, &wait, &QEventLoop::quit);
        wait.exec();
        // The choice's end is logged; "Clear" would have cancelled every hold.
        const bool answered = log.contains("hold restoration: zones move on");
        answer = answered && !log.contains("cancel all holding")
            ? QStringLiteral("answered \"Keep active timers\" by a tap")
            : answered ? QStringLiteral("the tap cleared the timers") : QStringLiteral("tapped, no answer logged");
    };
    if (!steadyState(QStringLiteral(KRTLFB_PATH), cabinetArgs, dir.path(), seconds, &cabCpu, &cabRss, port, keep,
                     &log, &cabCycleCpu, &cabWakes)) {
        std::printf("krtlfb did not reach its first frame\n");
        return 1;
    }
    std::printf("restore question: %s\n", qPrintable(answer));
    std::printf("over %d s, 8 trays holding: krtlfb CPU %.2f %% of a core (goal < 1 %%), bare %.2f %%\n", seconds,
                cabCpu * 100, bareCpu * 100);
    std::printf("over a whole %d s cycle of the tool runs (Wi-Fi checks, gateway read-back), from the same start: "
                "krtlfb CPU %.2f %%\n",
                CabinetRun::kToolCycleMs / 1000, cabCycleCpu * 100);
    std::printf("resident memory: krtlfb %lld kB, bare %lld kB, ratio %.2f (goal < 2)\n",
                static_cast<long long>(cabRss), static_cast<long long>(bareRss),
                bareRss > 0 ? double(cabRss) / double(bareRss) : -1.0);

    // The same cabinet with no tray holding: no countdown ticks and nothing
    // redrawn each second; what is left is the poll plan and the rest. Its
    // window sits where the holding one did, between the same tool runs.
    double idleCpu = 0, planCpu = 0, planRate = 0, idleWakes = -1, planWakes = -1, idleCycleCpu = -1,
           planCycleCpu = -1;
    qint64 idleRss = 0;
    QTemporaryDir idleDir;
    const bool idleRun = copyTree(templ.path(), idleDir.path()) && seed(idleDir.path(), false)
        && steadyState(QStringLiteral(KRTLFB_PATH), cabinetArgs, idleDir.path(), seconds, &idleCpu, &idleRss, port,
                       {}, nullptr, &idleCycleCpu, &idleWakes);
    QString planWhy;
    const bool planRun = pollPlanShare(seconds, &planCpu, &planRate, &planWakes, &planCycleCpu, &planWhy);
    if (idleRun && planRun) {
        const Split window(cabCpu, idleCpu, planCpu);
        std::printf("idle cost split (%% of a core): poll plan alone %.2f (%.1f requests/s), the once-a-second "
                    "countdowns and redraws %.2f (8 holding %.2f less none holding %.2f), the rest %.2f; "
                    "holding against poll plan plus countdowns: %.2fx\n",
                    planCpu * 100, planRate, window.ticks * 100, cabCpu * 100, idleCpu * 100, window.rest * 100,
                    window.ratio);
        // Steadier than a short window's CPU shares, and what an idle program
        // mostly pays for; what each wake-up costs is the CPU share's part.
        std::printf("main-thread wake-ups a second: 8 holding %.1f, none holding %.1f, poll plan alone %.1f\n",
                    cabWakes, idleWakes, planWakes);
        // The same split over four times the window (the cabinets' runs with
        // their tool runs), so a change is judged above the window's noise.
        const Split cycle(cabCycleCpu, idleCycleCpu, planCycleCpu);
        std::printf("the split over a whole %d s tool cycle (%% of a core): poll plan alone %.2f, countdowns and "
                    "redraws %.2f (8 holding %.2f less none holding %.2f), the rest %.2f; holding against poll plan "
                    "plus countdowns: %.2fx\n",
                    CabinetRun::kToolCycleMs / 1000, planCycleCpu * 100, cycle.ticks * 100, cabCycleCpu * 100,
                    idleCycleCpu * 100, cycle.rest * 100, cycle.ratio);
        // The board keeps its zones' temperatures at exit: a run that left
        // them cold measured their heating and redraws too.
        if (!zonesWarm(dir.path()) || !zonesWarm(idleDir.path()))
            std::printf("warning: the simulated zones were not at temperature (%d) in a run; its figure includes "
                        "their heating and redraws\n",
                        kWarmZoneTemp);
    } else {
        std::printf("idle cost split: %s\n",
                    idleRun ? qPrintable(QStringLiteral("the poll plan alone did not run (%1)").arg(planWhy))
                            : "the cabinet with no tray holding did not start");
    }
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    return 0;
}

#include "bench_startup.moc"
