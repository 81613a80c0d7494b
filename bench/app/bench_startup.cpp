// Start-up to the first rendered frame of the simulated cabinet against a bare
// Qt Quick window (both offscreen), then the cabinet's CPU and resident memory
// over a minute with its trays holding. Prints figures; judges nothing.
//
//   bench_startup [runs] [seconds]
#include "cabinetrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// Qt's caches (the compiled QML among them) live here for the whole bench, so
// the runs after the warm-up measure a cabinet that has started before, and
// nothing lands in the host's home.
QString g_cacheHome;

QProcessEnvironment environment(const QString &root) { return CabinetRun::environment(root, g_cacheHome); }
using CabinetRun::seed;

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

bool steadyState(const QString &program, const QStringList &args, const QString &root, int seconds,
                 double *cpuShare, qint64 *rssKb)
{
    return CabinetRun::steadyState(program, args, environment(root), seconds, cpuShare, rssKb);
}

qint64 median(QVector<qint64> v)
{
    v.removeAll(-1);
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 60;
    const QStringList cabinetArgs = {"-simulation", "-singledisplay"};

    QTemporaryDir cacheHome;
    g_cacheHome = cacheHome.path();
    {
        QTemporaryDir dir;
        if (!seed(dir.path(), false))
            return 1;
        timeToFirstFrame(QStringLiteral(BARE_PATH), {}, dir.path());
        timeToFirstFrame(QStringLiteral(KRTLFB_PATH), cabinetArgs, dir.path());
    }

    QVector<qint64> bare, cabinet;
    QVector<qint64> entry, built, loaded;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        if (!seed(dir.path(), false))
            return 1;
        bare << timeToFirstFrame(QStringLiteral(BARE_PATH), {}, dir.path());
        Phases ph;
        cabinet << timeToFirstFrame(QStringLiteral(KRTLFB_PATH), cabinetArgs, dir.path(), &ph);
        entry << ph.entry;
        built << ph.built;
        loaded << ph.loaded;
    }
    const qint64 b = median(bare), c = median(cabinet);
    std::printf("start-up to first frame (median of %d): bare %lld ms, krtlfb %lld ms, ratio %.2f (goal < 1.5)\n", runs,
                static_cast<long long>(b), static_cast<long long>(c), b > 0 ? double(c) / double(b) : -1.0);
    std::printf("krtlfb phases (medians, ms from exec): program entry %lld, constructor until the QML load %lld, "
                "QML loaded and construction done %lld, first frame %lld\n",
                static_cast<long long>(median(entry)), static_cast<long long>(median(built)),
                static_cast<long long>(median(loaded)), static_cast<long long>(c));

    double bareCpu = 0, cabCpu = 0;
    qint64 bareRss = 0, cabRss = 0;
    QTemporaryDir dir;
    if (!seed(dir.path(), true))
        return 1;
    steadyState(QStringLiteral(BARE_PATH), {}, dir.path(), seconds, &bareCpu, &bareRss);
    if (!steadyState(QStringLiteral(KRTLFB_PATH), cabinetArgs, dir.path(), seconds, &cabCpu, &cabRss)) {
        std::printf("krtlfb did not reach its first frame\n");
        return 1;
    }
    std::printf("over %d s: krtlfb CPU %.2f %% of a core (goal < 1 %%), bare %.2f %%\n", seconds, cabCpu * 100,
                bareCpu * 100);
    std::printf("resident memory: krtlfb %lld kB, bare %lld kB, ratio %.2f (goal < 2)\n",
                static_cast<long long>(cabRss), static_cast<long long>(bareRss),
                bareRss > 0 ? double(cabRss) / double(bareRss) : -1.0);
    return 0;
}
