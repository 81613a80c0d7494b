// The updater program end to end: -autoinstall on a pty, the local CAN bus
// and a private D-Bus, over a table of packages.
#include "hccfixture.h"
#include "modbustestpeers.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using KrtTest::writeFile;

// A whole personality file as the main program takes it: the 4x2 one with `edits`.
QByteArray personality(const QStringList &edits)
{
    return HccFixture::text(HccFixture::edited(HccFixture::load(QStringLiteral("CFG_4x2_v9.hcc")), edits));
}
QByteArray readAll(const QString &path) { return KrtTest::readFile(path, "<missing>"); }

// Waits with the event loop running; an upper bound only.
bool waitOutput(QProcess &p, QByteArray *buf, const QByteArray &what)
{
    QElapsedTimer t;
    t.start();
    while (!buf->contains(what) && t.elapsed() < 300000) {
        if (!p.waitForReadyRead(100) && p.state() == QProcess::NotRunning)
            break;
        *buf += p.readAllStandardOutput();
    }
    return buf->contains(what);
}

// This display's program folder, the other display's answer of the same
// kind; the older board's package has no font part; its updater leaves a
// result file for the main program.
#if KRT_BOARD_OLDER
const QString kApp = QStringLiteral("app_DPB4");
const char kSameKindAnswer[] = "13024934";
const QString kFontLands;
constexpr bool kResultFile = true;
#else
const QString kApp = QStringLiteral("app_DPBA7");
const char kSameKindAnswer[] = "13024137";
const QString kFontLands = QStringLiteral("/root/NotoSansCJKtc-Regular.otf");
constexpr bool kResultFile = false;
#endif

// package file -> where it lands under KRT_ROOT (empty: nowhere)
const QList<QPair<QString, QString>> kFull = {
    {kApp + "/krtlfb_7", "/root/krtlfb_7"},
    {"startScript_F_L/krt_script", "/root/krt_script"}, // a landscape primary display: no file, no connector
    {"fontFile/NotoSansCJKtc-Regular.otf", kFontLands},
    {"configuration/menu.json", "/root/updates/menu/menu.json"},
    {"sounds/a.wav", "/root/resources/a.wav"},
    {"languages/l.qm", "/home/user/languages/l.qm"},
    {"help/h.htm", ""},
    {"uImage/uImage", ""},
};

} // namespace

class TestUpdaterRun : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_hub;
    QProcess m_bus;
    QString m_busAddress;
    std::unique_ptr<ModbusTest::PtyPeer> m_pty;

    // The program in `pkg` on the data root `root`, the bus, the pty (or `device`).
    void startUpdater(QProcess &upd, const QString &pkg, const QString &root, const QString &toolDir,
                      const QString &device, const QStringList &args, const QStringList &wrapper = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KRT_ROOT", root);
        env.insert("KRT_TOOL_DIR", toolDir);
        env.insert("KRT_SERIAL_DEVICE", device);
        env.insert("KRT_CAN", "unix:" + m_dir.filePath("can"));
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        upd.setProcessEnvironment(env);
        upd.setWorkingDirectory(pkg);
        upd.setProcessChannelMode(QProcess::MergedChannels);
        if (wrapper.isEmpty())
            upd.start(QStringLiteral(QZ7_UPDATER), args);
        else
            upd.start(wrapper.first(), wrapper.mid(1) + QStringList{QStringLiteral(QZ7_UPDATER)} + args);
    }

private slots:
    void initTestCase()
    {
        m_hub.start(QStringLiteral(KRT_CANHUB_BIN), {m_dir.filePath("can")});
        QSignalSpy hubUp(&m_hub, &QProcess::readyReadStandardOutput);
        QVERIFY(hubUp.wait(10000));
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address",
                                                     "--address=unix:path=" + m_dir.filePath("bus")});
        QVERIFY(m_bus.waitForStarted(10000));
        QByteArray out;
        QVERIFY(waitOutput(m_bus, &out, "\n"));
        m_busAddress = QString::fromUtf8(out).trimmed();
        m_pty = std::make_unique<ModbusTest::PtyPeer>();
        QVERIFY(m_pty->isValid());
    }
    void cleanupTestCase()
    {
        m_hub.kill();
        m_hub.waitForFinished();
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void run_data()
    {
        QTest::addColumn<QStringList>("drop");  // package files left out of the full package
        QTest::addColumn<QStringList>("extra"); // more package entries ("a->b": link)
        QTest::addColumn<QString>("setup");     // "nohome": no /home/user; "bare": not even /root; "mirror": another display;
                                                // "truncated", "zeros": the application is not a whole program;
                                                // "nosounds": no sound folder can be made; "notwave": the sound is no WAVE
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("status");
        QStringList all;
        for (const auto &f : kFull)
            all << f.first;
        QTest::newRow("empty") << all << QStringList{"x/"} << "" << 0 << "Success";
        QTest::newRow("full") << QStringList{} << QStringList{} << "" << 0 << "Success";
        for (const auto &f : kFull)
            QTest::newRow(qPrintable("no " + f.first.section('/', 0, 0))) << QStringList{f.first} << QStringList{} << ""
                                                                          << 0 << "Success";
        QTest::newRow("not applications")
            << QStringList{kApp + "/krtlfb_7"}
            << QStringList{kApp + "/.krtlfb_1", kApp + "/krtlfb_2->help/h.htm", kApp + "/Krtlfb_3",
                           kApp + "/krtlfb_4/"}
            << "" << 0 << "Success";
        QTest::newRow("several candidates") << QStringList{} << QStringList{kApp + "/krtlfb_10", kApp + "/krtlfb_8"}
                                            << "" << 0 << "Success";
        // A failed run leaves the link naming the program it named before.
        // Sounds and languages that cannot be stored are listed; the run goes on.
        QTest::newRow("no home folder") << QStringList{} << QStringList{} << "nohome" << 0 << "Success";
        // A fresh data root, as a first simulation has it: the folders are made.
        QTest::newRow("bare data root") << QStringList{} << QStringList{} << "bare" << 0 << "Success";
        QTest::newRow("sound folder blocked") << QStringList{} << QStringList{} << "nosounds" << 0 << "Success";
        QTest::newRow("sound not a wave file") << QStringList{} << QStringList{} << "notwave" << 0 << "Success";
        QTest::newRow("truncated program") << QStringList{} << QStringList{} << "truncated" << 2 << "Failed";
        QTest::newRow("zero-filled program") << QStringList{} << QStringList{} << "zeros" << 2 << "Failed";
        QTest::newRow("other display") << QStringList{} << QStringList{"config/c.hcc"} << "mirror" << 0 << "Success";
    }
    void run()
    {
        QFETCH(QStringList, drop);
        QFETCH(QStringList, extra);
        QFETCH(QString, setup);
        QTemporaryDir dir;
        const QString pkg = dir.filePath("pkg");
        const QString root = dir.filePath("root");
        const bool bare = setup == "bare";
        QVERIFY(QDir().mkpath(pkg));
        QVERIFY(QDir().mkpath(bare ? root : root + "/root"));
        if (setup != "nohome" && !bare)
            QVERIFY(QDir().mkpath(root + "/home/user"));
        if (setup == "nosounds")
            QVERIFY(writeFile(root + "/root/resources", "not a folder"));
        if (setup == "mirror")
            QVERIFY(writeFile(root + "/root/cab.hcc", personality({"hasMirrorDisplay=true", "orientationPortrait=false"})));
        // An installed application that must go, and the running one.
        if (!bare) {
            QVERIFY(writeFile(root + "/root/krtlfb_1", "old"));
            QVERIFY(writeFile(root + "/root/krtlfb_0", "running"));
            QVERIFY(QFile::link(root + "/root/krtlfb_0", root + "/root/krtlfb"));
        }
        // Applications are programs that run here, each with a tail of its own.
        const QByteArray program = readAll(QStringLiteral("/bin/true"));
        QVERIFY(!program.isEmpty());
        auto content = [&](const QString &f) {
            const QByteArray text = "content of " + f.toUtf8();
            if (f.startsWith("sounds/") && setup != "notwave")
                return QByteArray("RIFF\x04\0\0\0WAVE", 12) + text;
            if (f.endsWith(".hcc"))
                return personality({});
            if (!f.startsWith("app_"))
                return text;
            if (setup == "truncated")
                return program.left(4096);
            if (setup == "zeros")
                return QByteArray(program.size() + 4096, '\0');
            return program + text;
        };
        for (const auto &f : kFull)
            if (!drop.contains(f.first))
                QVERIFY(writeFile(pkg + "/" + f.first, content(f.first)));
        for (const QString &e : extra) {
            if (e.contains("->"))
                QVERIFY(QFile::link(pkg + "/" + e.section("->", 1), pkg + "/" + e.section("->", 0, 0)));
            else if (e.endsWith('/'))
                QVERIFY(QDir().mkpath(pkg + "/" + e));
            else
                QVERIFY(writeFile(pkg + "/" + e, content(e)));
        }
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        // The other display: answers the roll call, takes the files, confirms.
        QProcess other;
        QTemporaryDir received;
        if (setup == "mirror") {
            other.start("/usr/bin/python3", {KRT_OTHERDISPLAY, m_dir.filePath("can"), "2", received.path(), "--answer",
                                             kSameKindAnswer, "--status", "1"});
            QByteArray o;
            QVERIFY(waitOutput(other, &o, "ready"));
        }

        QProcess monitor;
        monitor.start("dbus-monitor", {"--address", m_busAddress, "type='signal',interface='org.brantov.IoTProxy'"});
        QByteArray mon;
        QVERIFY(waitOutput(monitor, &mon, "NameLost"));

        QProcess upd;
        startUpdater(upd, pkg, root, tools.dir(), m_pty->path(), {"-autoinstall", "-trace(upd)"});
        QVERIFY(upd.waitForFinished(600000));
        const QString log = QString::fromUtf8(upd.readAll());
        QCOMPARE(upd.exitStatus(), QProcess::NormalExit);
        QFETCH(int, exitCode);
        QVERIFY2(upd.exitCode() == exitCode, qPrintable(log.right(3000)));
        QVERIFY2(log.contains("Target Path = " + root + "/root\n"), qPrintable(log.left(2000)));

        // The run: idle, parallel, the sequential states, done; once.
        QStringList order;
        const QRegularExpression entered(QStringLiteral("Entered   - \\.upd\\.(?:updatingState\\.)?(\\w+)$"),
                                         QRegularExpression::MultilineOption);
        for (auto it = entered.globalMatch(log); it.hasNext();)
            order << it.next().captured(1);
        QCOMPARE(order, (QStringList{"idleState", "updatingState", "uiSibParallelState", "cookbookUpdateState",
                                     "cleaningUpdateState", "osUpdateState", "soundsUpdateState", "helpUpdateState",
                                     "languagesUpdateState", "updateDoneState"}));
        QCOMPARE(log.count("Exit application!"), 1);

        // One result document.
        QVERIFY(waitOutput(monitor, &mon, "member=iotproxy"));
        monitor.kill();
        monitor.waitForFinished();
        mon += monitor.readAllStandardOutput();
        QCOMPARE(mon.count("member=iotproxy"), 1);
        QFETCH(QString, status);
        QVERIFY2(mon.contains("\"status\": \"" + status.toUtf8() + "\""), mon.constData());
        QVERIFY(mon.contains("\"event\": \"firmwareUpdated\""));

        // What was installed is the package's, byte for byte.
        QString app;
        for (const QString &n : QStringList{"krtlfb_10", "krtlfb_7"})
            if (QFile::exists(pkg + "/" + kApp + "/" + n) && app.isEmpty())
                app = n;
        for (const auto &f : kFull) {
            if (f.second.isEmpty() || drop.contains(f.first) || f.first.startsWith("app_"))
                continue;
            if (((setup == "nohome" || bare) && f.second.startsWith("/home"))
                || ((setup == "nosounds" || setup == "notwave") && f.first.startsWith("sounds")))
                continue;
            if (app.isEmpty() && f.first.startsWith("startScript")) {
                QVERIFY(!QFile::exists(root + f.second)); // comes only with an application
                continue;
            }
            QCOMPARE(readAll(root + f.second), readAll(pkg + "/" + f.first));
        }
        if (exitCode != 0) {
            QCOMPARE(QFile::symLinkTarget(root + "/root/krtlfb"), root + "/root/krtlfb_0");
            QCOMPARE(readAll(root + "/root/krtlfb"), QByteArray("running"));
        } else if (app.isEmpty()) {
            QCOMPARE(QFile::symLinkTarget(root + "/root/krtlfb"), root + "/root/krtlfb_0");
            QVERIFY(QFile::exists(root + "/root/krtlfb_1"));
        } else {
            QCOMPARE(QFile::symLinkTarget(root + "/root/krtlfb"), root + "/root/" + app);
            QCOMPARE(readAll(root + "/root/krtlfb"), readAll(pkg + "/" + kApp + "/" + app));
            QCOMPARE(QFile::exists(root + "/root/krtlfb_0"), !bare); // the one the old link named
            QVERIFY(!QFile::exists(root + "/root/krtlfb_1"));
        }
        QVERIFY(!tools.calls("sync").isEmpty());
        if (setup == "mirror") {
            QCOMPARE(readAll(received.path() + "/krtlfb_7"), readAll(pkg + "/" + kApp + "/krtlfb_7"));
            QCOMPARE(readAll(received.path() + "/c.hcc"), readAll(pkg + "/config/c.hcc"));
            QCOMPARE(readAll(received.path() + "/NotoSansCJKtc-Regular.otf"),
                     kFontLands.isEmpty() ? QByteArray("<missing>") : readAll(pkg + "/fontFile/NotoSansCJKtc-Regular.otf"));
            other.kill();
            other.waitForFinished();
        }
        if (setup == "nohome") {
            QVERIFY(!QFile::exists(root + "/home/user/languages/l.qm"));
            QVERIFY2(log.contains("Not installed: l.qm\n"), qPrintable(log.right(2000)));
        }
        if (setup == "notwave")
            QVERIFY(!QFile::exists(root + "/root/resources/a.wav"));
        if (setup == "nosounds" || setup == "notwave") {
            QVERIFY2(log.contains("Not installed: a.wav\n"), qPrintable(log.right(2000)));
            QVERIFY(!log.contains("l.qm,"));
        }
    }

    // Auto-install takes the start script of this display's own orientation
    // and role, from the personality file or the ID connector.
    void startScript_data()
    {
        QTest::addColumn<QString>("personality"); // empty: no file
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("folder");
        // Edits of the 4x2 personality, split at ';' (a display without a partner to search for).
        QTest::newRow("portrait primary") << "orientationPortrait=true;uiRole=1" << QStringList{} << "F_P";
        QTest::newRow("portrait secondary") << "orientationPortrait=true;uiRole=2;iAmMaster=false" << QStringList{}
                                            << "B_P";
        QTest::newRow("landscape primary") << "orientationPortrait=false;uiRole=0" << QStringList{} << "F_L";
        QTest::newRow("landscape mirror") << "orientationPortrait=false;mirrorDisplay=true" << QStringList{} << "B_L";
        QTest::newRow("connector 2x2 mirror") << "" << QStringList{"-idConnector18"} << "B_P";
        QTest::newRow("connector 5x4 secondary") << "" << QStringList{"-idConnector2"} << "B_L";
        QTest::newRow("connector 3x2 primary, file landscape")
            << "orientationPortrait=false" << QStringList{"-idConnector20"} << "F_L";
    }
    void startScript()
    {
        QFETCH(QString, personality);
        QFETCH(QStringList, args);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString pkg = dir.filePath("pkg");
        const QString root = dir.filePath("root");
        QVERIFY(QDir().mkpath(root + "/root"));
        if (!personality.isEmpty())
            QVERIFY(writeFile(root + "/root/cab.hcc",
                              ::personality(personality.split(';') + QStringList{"hasMirrorDisplay=false",
                                                                                 "hasSecondaryDisplay=false"})));
        QVERIFY(writeFile(pkg + "/" + kApp + "/krtlfb_7", readAll(QStringLiteral("/bin/true"))));
        for (const char *f : {"F_P", "B_P", "F_L", "B_L"})
            QVERIFY(writeFile(pkg + "/startScript_" + f + "/krt_script", QByteArray("script ") + f));
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        QProcess upd;
        startUpdater(upd, pkg, root, tools.dir(), m_pty->path(), args + QStringList{"-autoinstall"});
        QVERIFY(upd.waitForFinished(600000));
        const QByteArray log = upd.readAll();
        QVERIFY2(upd.exitCode() == 0, log.right(3000).constData());
        QCOMPARE(readAll(root + "/root/krt_script"), "script " + folder.toUtf8());
    }

    // The serial line at start-up: the device chosen, the line's settings as
    // the tty holds them, and the RS-485 call only where the board makes it.
    void serialLine_data()
    {
        QTest::addColumn<QString>("forBoard");
        QTest::addColumn<QStringList>("args"); // "<pty>" stands for the pty's path
        QTest::addColumn<QString>("device");   // the default device (KRT_SERIAL_DEVICE)
        QTest::addColumn<QStringList>("lines"); // logged
        QTest::addColumn<bool>("rs485Call");
        QTest::newRow("new: the board's device, RS-485 on") << "new" << QStringList{} << "<pty>"
                                                            << QStringList{} << true;
        QTest::newRow("older: -sp, no RS-485 call")
            << "older" << QStringList{"-sp<pty>", "-s1.5", "-cloudX"} << "/nonexistent/ttyO1"
            << QStringList{"Cmd line specified serial port: <pty>", " scale is 1.5"} << false;
        QTest::newRow("older: the board's device, scale 1.0")
            << "older" << QStringList{} << "<pty>" << QStringList{" scale is 1.0"} << false;
    }
    void serialLine()
    {
        QFETCH(QString, forBoard);
        if (!KrtTest::rowForThisBoard(forBoard))
            QSKIP("a row of the other board");
        QFETCH(QStringList, args);
        QFETCH(QString, device);
        QFETCH(QStringList, lines);
        QFETCH(bool, rs485Call);
        const QString pty = m_pty->path();
        args.replaceInStrings("<pty>", pty);
        lines.replaceInStrings("<pty>", pty);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("pkg/x")));
        QVERIFY(QDir().mkpath(dir.filePath("root/root")));
        KrtTest::ToolDir tools;
        const QString trace = dir.filePath("ioctl.txt");
        QProcess upd;
        startUpdater(upd, dir.filePath("pkg"), dir.filePath("root"), tools.dir(), device.replace("<pty>", pty), args,
                     {"strace", "-f", "-qq", "-e", "trace=ioctl", "-o", trace});
        QByteArray out;
        // Logged after the port is set up (the personality file is looked for next).
        QVERIFY2(waitOutput(upd, &out, "get file name from:"), out.constData());
        const int fd = ::open(QFile::encodeName(pty).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        termios t {};
        QCOMPARE(::tcgetattr(fd, &t), 0);
        ::close(fd);
        upd.kill();
        QVERIFY(upd.waitForFinished(60000));
        out += upd.readAll();
        QCOMPARE(cfgetispeed(&t), speed_t(B115200));
        QCOMPARE(cfgetospeed(&t), speed_t(B115200));
        QCOMPARE(int(t.c_cflag & CSIZE), int(CS8));
        QCOMPARE(int(t.c_cflag & (PARENB | CSTOPB | CRTSCTS)), 0);
        for (const QString &l : lines)
            QVERIFY2(out.contains(l.toUtf8()), qPrintable(l));
        if (!lines.filter("Cmd line").isEmpty())
            QCOMPARE(out.count("Cmd line specified serial port:"), 1);
        else
            QVERIFY(!out.contains("Cmd line specified serial port:"));
        const QByteArray calls = readAll(trace);
        QVERIFY2(calls.contains("ioctl("), calls.left(2000).constData());
        QCOMPARE(calls.contains("TIOCSRS485") || calls.contains("0x542f"), rs485Call);
    }

    // The result of each run, for the main program to read: the whole file
    // replaced each time, its folder made when missing; none on the new board.
    void resultFile_data()
    {
        QTest::addColumn<QString>("forBoard");
        QTest::newRow("new: none") << "new";
        QTest::newRow("older: success, failure, success") << "older";
    }
    void resultFile()
    {
        QFETCH(QString, forBoard);
        if (!KrtTest::rowForThisBoard(forBoard))
            QSKIP("a row of the other board");
        QTemporaryDir dir;
        const QString pkg = dir.filePath("pkg");
        const QString root = dir.filePath("root");
        QVERIFY(writeFile(pkg + "/sounds/a.wav", "sound"));
        QVERIFY(QDir().mkpath(root + "/root"));
        const QString result = root + "/root/updates/firmwareUpdateResult.txt";
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        const QByteArray success = "updateResult=successful\nresultDetail=update complete successfully\n";
        const QByteArray failure = "updateResult=failed\nresultDetail=update is failed\n";
        QCOMPARE(success.size(), 66);
        QCOMPARE(failure.size(), 50);
        for (const bool ok : {true, false, true}) {
            // An application that is no program fails the run.
            if (ok)
                QVERIFY(QDir(pkg + "/" + kApp).removeRecursively());
            else
                QVERIFY(writeFile(pkg + "/" + kApp + "/krtlfb_7", "not a program"));
            QVERIFY(QDir().mkpath(root + "/home/user"));
            const int syncs = tools.calls("sync").size();
            QProcess upd;
            startUpdater(upd, pkg, root, tools.dir(), m_pty->path(), {"-autoinstall"});
            QVERIFY(upd.waitForFinished(600000));
            QCOMPARE(upd.exitCode(), ok ? 0 : 2);
            if (kResultFile) {
                QCOMPARE(readAll(result), ok ? success : failure);
                // Written whole beside it and renamed: nothing else is left there.
                QCOMPARE(QDir(root + "/root/updates").entryList(QDir::Files | QDir::Hidden),
                         QStringList{"firmwareUpdateResult.txt"});
                // A sync after the write (not waited for: it may still be starting).
                QVERIFY(QTest::qWaitFor([&] { return tools.calls("sync").size() > syncs; }, 60000));
            } else {
                QVERIFY(!QFileInfo::exists(root + "/root/updates"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestUpdaterRun)
#include "tst_updaterrun.moc"
