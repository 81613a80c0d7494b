// The Settings screen opened from the home menu the way a tap does it
// (homeScreen.showSettingsPanel through the navigation machine), timed from
// the tap to the first frame that shows it: the first opening after start-up
// (a few seconds after the first frame, as a user would), then a second one.
// Each run is a fresh simulated cabinet in this process (offscreen); prints
// the medians and the machine's load; judges nothing.
//
//   bench_settings [runs] [seconds to wait after the first frame]
#include "cabinetmanager.h"
#include "cabinetrun.h"
#include "canframe.h"
#include "programoptions.h"
#include "trayinfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

// Runs a nested event loop rather than sleeping, because the cabinet lives in this thread and its
// timers and redraws must go on meanwhile.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// findChild searches only below the object it is called on, so the root's own name is tested
// first. Null when nothing matches.
QObject *shellObject(QObject *root, const char *name)
{
    return root->objectName() == QLatin1String(name) ? root : root->findChild<QObject *>(QLatin1String(name));
}

// Milliseconds from emitting `signal` of `from` to the first frame drawn
// after `shown` became visible, or -1.
double openAndTime(QQuickWindow *window, QObject *from, const char *signal, QObject *shown)
{
    // With a threaded render loop the two window handlers below run on the render thread, while
    // the visibility handler runs on the GUI thread, hence the atomics.
    std::atomic<bool> visible{false}, synced{false};
    QEventLoop loop;
    QElapsedTimer clock;
    double at = -1;
    QMetaObject::Connection onVisible, onSync, onSwap;
    auto *item = qobject_cast<QQuickItem *>(shown);
    if (!item)
        return -1;
    // Only a change sets the flag: an item already visible when the signal goes out leaves it
    // false, and the call ends at the time limit with -1.
    onVisible = QObject::connect(item, &QQuickItem::visibleChanged, [&] { visible = item->isVisible(); });
    // A frame holds the panel only if the scene was synchronized after the panel became visible.
    // Visible at 5 ms, a swap at 8 ms of a frame synchronized at 2 ms is ignored; the next,
    // synchronized at 18 and swapped at 25, gives 25.
    onSync = QObject::connect(window, &QQuickWindow::afterSynchronizing, window,
                              [&] { if (visible) synced = true; }, Qt::DirectConnection);
    onSwap = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (synced && at < 0) {
            at = double(clock.nsecsElapsed()) / 1e6;
            // Queued, so that the quit runs in the loop's own thread and still counts if the frame
            // arrives before exec() has started.
            QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
        }
    }, Qt::DirectConnection);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Started before the signal, so the work its directly connected handlers do is part of the
    // figure.
    clock.start();
    QMetaObject::invokeMethod(from, signal);
    loop.exec();
    // The handlers capture this call's locals by reference and the window outlives the call, so
    // they must be gone before it returns.
    QObject::disconnect(onVisible);
    QObject::disconnect(onSync);
    QObject::disconnect(onSwap);
    return at;
}

// One cabinet: prints "open FIRST SECOND" in ms.
int once(int settleMs)
{
    // Declared first, so the folder is removed only after the cabinet and the application using it
    // are destroyed.
    QTemporaryDir dir;
    if (!CabinetRun::seed(dir.path(), false))
        return 1;
    // The run folder is also the home, so Qt's caches start empty in each run. The variables go
    // into this very process, and before QApplication, which picks its platform from them.
    const QProcessEnvironment env = CabinetRun::environment(dir.path(), dir.path());
    for (const QString &k : env.keys())
        qputenv(k.toLocal8Bit().constData(), env.value(k).toLocal8Bit());
    int argc = 1;
    char name[] = "bench_settings";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    trayInfo::registerMetaType();
    qRegisterMetaType<can_frame_t>("can_frame_t");
    qRegisterMetaType<CanFrame>("CanFrame");
    const QStringList args = {QStringLiteral("bench_settings"), QStringLiteral("-simulation"),
                              QStringLiteral("-singledisplay")};
    CabinetManager cabinet(ProgramOptions::parse(args).simulationMask, 0, args);
    app.installEventFilter(&cabinet);
    auto *engine = cabinet.findChild<QQmlApplicationEngine *>(QStringLiteral("mainQmlView"));
    QQuickWindow *window = engine && !engine->rootObjects().isEmpty()
        ? qobject_cast<QQuickWindow *>(engine->rootObjects().first()) : nullptr;
    if (!window)
        return 1;
    bool shown = false;
    QHash<QString, int> kinds;
    int objects = 0;
    // With the application as context the handler runs in the GUI thread, where the object tree
    // may be walked.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (shown)
            return;
        shown = true;
        // What the shell had made by its first frame, by type.
        const QList<QObject *> all = window->findChildren<QObject *>();
        objects = int(all.size());
        for (QObject *o : all) {
            QString n = QString::fromLatin1(o->metaObject()->className());
            // Cuts the suffix QML adds to generated class names, so "Button_QMLTYPE_12" and
            // "Button_QMLTYPE_40" both count as "Button".
            n = n.section(QLatin1String("_QML"), 0, 0);
            ++kinds[n];
        }
    });
    // Gives up after 600 waits of 50 ms, about 30 s.
    for (int i = 0; i < 600 && !shown; ++i)
        wait(50);
    if (!shown)
        return 1;
    QList<QPair<int, QString>> byCount;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        byCount << qMakePair(it.value(), it.key());
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList top;
    for (int i = 0; i < std::min<int>(12, byCount.size()); ++i)
        top << QStringLiteral("%1 %2").arg(byCount[i].second).arg(byCount[i].first);
    std::printf("objects %d %s\n", objects, qPrintable(top.join(QLatin1String(", "))));
    wait(settleMs);
    QObject *root = window;
    QObject *mainPanel = shellObject(root, "mainPanel");
    QObject *home = shellObject(root, "homeScreen");
    QObject *settings = shellObject(root, "settingsPanel");
    if (!mainPanel || !home || !settings)
        return 1;
    // Borrows the frame wait and drops its time; the extra half second lets remaining work finish
    // before the next measurement.
    auto toHome = [&](QObject *from, const char *signal) {
        openAndTime(window, from, signal, qobject_cast<QQuickItem *>(home));
        wait(500);
    };
    toHome(mainPanel, "showHomeScreen");
    const double first = openAndTime(window, home, "showSettingsPanel", settings);
    wait(500);
    toHome(settings, "close");
    const double second = openAndTime(window, home, "showSettingsPanel", settings);
    std::printf("open %.1f %.1f\n", first, second);
    std::fflush(stdout);
    // A failed opening is still printed, as -1.0, which the parent's median leaves out.
    return first > 0 && second > 0 ? 0 : 1;
}

} // namespace

using CabinetRun::median;

int main(int argc, char **argv)
{
    // Collected without an application object, since "--once" must create its own QApplication and
    // a process can hold only one.
    const QStringList args = [&] {
        QStringList l;
        for (int i = 0; i < argc; ++i)
            l << QString::fromLocal8Bit(argv[i]);
        return l;
    }();
    if (args.value(1) == QLatin1String("--once"))
        return once(args.value(2).toInt());
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0, so "abc" gives one run, and as the second argument no
    // wait.
    const int runs = std::max(1, args.value(1, QStringLiteral("7")).toInt());
    const int settleMs = std::max(0, args.value(2, QStringLiteral("5")).toInt()) * 1000;
    std::printf("load average at the start: %s\n", qPrintable(loadAverage()));
    QVector<double> first, second;
    QByteArray objectLine;
    for (int i = 0; i < runs; ++i) {
        // A new process for every run, so nothing a previous cabinet loaded or created shortens
        // the first opening.
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), QString::number(settleMs)});
        p.waitForFinished(120000);
        const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
        bool got = false;
        for (const QByteArray &l : lines) {
            if (l.startsWith("objects "))
                objectLine = l.mid(8);
            if (!l.startsWith("open "))
                continue;
            const QList<QByteArray> f = l.split(' ');
            // "open 41.3 22.8" splits into three fields; 41.3 goes to the first openings and 22.8
            // to the second.
            first << f.value(1).toDouble();
            second << f.value(2).toDouble();
            got = true;
        }
        if (!got)
            std::printf("run %d: no figures (exit %d)\n", i + 1, p.exitCode());
    }
    std::printf("Settings opened from the home menu, tap to first frame showing it (median of %d cabinets, %d s "
                "after their first frame): first opening %.1f ms (goal < 30), second opening %.1f ms\n",
                int(first.size()), settleMs / 1000, median(first), median(second));
    std::printf("QML objects under the window at its first frame (the last run; most frequent types): %s\n",
                objectLine.constData());
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    // Fails only when no run printed an "open" line.
    return first.isEmpty() ? 1 : 0;
}
