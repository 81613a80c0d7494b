// The updater's region of the other display, in this process on the test
// clock, with its CAN transport on the local bus (krt_canhub): against a real
// krtlfb (primary or secondary, simulation) and against a scripted display
// (otherdisplay.py) for the board codes, the time-outs and the refusals.
#include "appfixture.h"
#include "canbusmanager.h"
#include "canthread.h"
#include "displaypair.h"
#include "filethread.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krttools.h"
#include "testsupport.h"
#include "updater.h"

#include <QAbstractState>
#include <QAbstractTransition>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <elf.h>

namespace {

using KrtTest::writeFile;

// The older board's package has no font part; a display answers the roll
// call with its board's code.
#if KRT_BOARD_OLDER
constexpr bool kFontPart = false;
#else
constexpr bool kFontPart = true;
#endif
QByteArray readAll(const QString &path) { return KrtTest::readFile(path, "<missing>"); }

// A whole program of this machine: it writes `says` to its output and then
// runs what it is given (its arguments from the first on, its environment).
// A few hundred bytes, so that sending it over the bus takes little time.
QByteArray wholeProgram(const QByteArray &says)
{
#if defined(__x86_64__)
    auto le = [](quint64 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += char(v >> (8 * i));
        return b;
    };
    // write(1, says, n); execve(argv[1], &argv[1], envp); exit(127)
    const QByteArray exec = QByteArray::fromHex("488b7c2410"   // mov rdi, [rsp+16]
                                                "488d742410"   // lea rsi, [rsp+16]
                                                "488b0424"     // mov rax, [rsp]
                                                "488d54c410"   // lea rdx, [rsp+rax*8+16]
                                                "b83b000000"   // mov eax, 59
                                                "0f05"         // syscall
                                                "bf7f000000"   // mov edi, 127
                                                "b83c000000"   // mov eax, 60
                                                "0f05");       // syscall
    const QByteArray afterLea = QByteArray::fromHex("ba") + le(quint64(says.size()), 4) // mov edx, n
                                + QByteArray::fromHex("0f05");                          // syscall
    const QByteArray code = QByteArray::fromHex("b801000000"   // mov eax, 1
                                                "bf01000000"   // mov edi, 1
                                                "488d35")      // lea rsi, [rip+says]
                            + le(quint64(afterLea.size() + exec.size()), 4) + afterLea + exec + says;
    const quint64 base = 0x400000;
    const quint64 headers = sizeof(Elf64_Ehdr) + sizeof(Elf64_Phdr);
    const quint64 size = headers + quint64(code.size());
    QByteArray elf = QByteArray::fromHex("7f454c46020101") + QByteArray(EI_NIDENT - 7, '\0');
    elf += le(ET_EXEC, 2) + le(EM_X86_64, 2) + le(EV_CURRENT, 4) + le(base + headers, 8) // entry
           + le(sizeof(Elf64_Ehdr), 8) + le(0, 8) + le(0, 4)                           // phoff, shoff, flags
           + le(sizeof(Elf64_Ehdr), 2) + le(sizeof(Elf64_Phdr), 2) + le(1, 2) + le(0, 2) + le(0, 2) + le(0, 2);
    elf += le(PT_LOAD, 4) + le(PF_R | PF_X, 4) + le(0, 8) + le(base, 8) + le(base, 8) + le(size, 8) + le(size, 8)
           + le(0x1000, 8);
    return elf + code;
#else
    // Elsewhere a program of the system that runs what it is given.
    return KrtTest::readFile(QStringLiteral("/usr/bin/env"), QByteArray()) + says;
#endif
}

QByteArray bytes(int n, int seed)
{
    QByteArray b(n, '\0');
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 16);
    }
    return b;
}

// The scripted other display; its JSON lines as they come.
class ScriptedDisplay
{
public:
    bool start(const QString &bus, const QString &outDir, const QStringList &options)
    {
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral(KRT_OTHERDISPLAY), bus, QStringLiteral("2"), outDir} + options);
        return m_proc.waitForStarted(10000) && waitFor("ready");
    }
    ~ScriptedDisplay()
    {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    // Waits (an upper bound) until `n` lines hold `event`.
    bool waitFor(const QString &event, int n = 1)
    {
        return QTest::qWaitFor([&] { return count(event) >= n || m_proc.state() == QProcess::NotRunning; }, 60000)
               && count(event) >= n;
    }
    int count(const QString &event)
    {
        read();
        int c = 0;
        for (const QJsonObject &o : qAsConst(m_lines))
            c += o.value(QStringLiteral("event")).toString() == event;
        return c;
    }
    QList<QJsonObject> messages(int id)
    {
        read();
        QList<QJsonObject> out;
        for (const QJsonObject &o : qAsConst(m_lines))
            if (o.value(QStringLiteral("event")).toString() == QLatin1String("message") && o.value("id").toInt() == id)
                out << o;
        return out;
    }

private:
    void read()
    {
        m_buf += m_proc.readAllStandardOutput();
        int nl;
        while ((nl = m_buf.indexOf('\n')) >= 0) {
            m_lines << QJsonDocument::fromJson(m_buf.left(nl)).object();
            m_buf.remove(0, nl + 1);
        }
    }
    QProcess m_proc;
    QByteArray m_buf;
    QList<QJsonObject> m_lines;
};

// What the cloud bridge hears from the program.
class EventSink : public QObject
{
    Q_OBJECT
public:
    explicit EventSink(QStringList *events) : m_events(events) {}
public slots:
    void event(const QString &doc) { *m_events << doc; }

private:
    QStringList *m_events;
};

// The updater of one run: its own data root, package, stand-in tools, CAN
// link; timers of the sequencer on the test clock, the transport's on the
// real one (its waits are for the real peer).
class Run
{
public:
    explicit Run(const QString &bus)
    {
        KrtPaths::setRoot(m_root.path());
        QDir().mkpath(m_root.path() + "/root");
        KrtTools::setToolDir(m_tools.dir());
        m_tools.addTool(QStringLiteral("sync"));
        pkg = m_root.path() + "/pkg";
        QDir().mkpath(pkg);
        qputenv("KRT_CAN", ("unix:" + bus).toUtf8());
        m_canThread.reset(new CanThread);
        cbm.reset(new CanbusManager(m_canThread.get()));
        clock.reset(new KrtTest::ClockScope);
    }
    ~Run()
    {
        quit.reset();
        upd.reset();
        clock.reset();
        cbm.reset();
        m_canThread.reset();
        KrtPaths::setRoot(QString());
        KrtTools::setToolDir(QString());
        QDir::setCurrent(m_cwd);
    }
    QString root() const { return m_root.path(); }
    // Scans the package and waits in the idle state.
    void start(bool otherDisplay = true)
    {
        QDir::setCurrent(pkg);
        upd.reset(new Updater(nullptr, cbm.get(), 25));
        upd->setObjectName(QStringLiteral("upd"));
        upd->set_TargetPath(QStringLiteral("/root"));
        upd->set_slaveUiNeeded(otherDisplay);
        quit.reset(new QSignalSpy(upd.get(), &Updater::quit));
        upd->start();
        cbm->start();
        if (!QTest::qWaitFor([&] { return upd->configuration().size() == 1; }, 60000))
            qWarning("the updater did not reach its idle state");
    }
    // Moves the test clock by `ms` only while `until` is false, waiting for
    // real events (the bus, the file thread) in between.
    bool drive(const std::function<bool()> &until, qint64 ms, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            if (QTest::qWaitFor(until, 3000))
                return true;
            clock->clock()->advance(ms);
        }
        return until();
    }
    // Waits until every part is done, leaves the parallel phase and ends.
    bool finish()
    {
        if (!QTest::qWaitFor([&] { return upd->uiAndSibPartsDone(); }, 300000))
            return false;
        clock->clock()->advance(1000);
        if (!QTest::qWaitFor([&] { return !upd->get_endReportText().isEmpty(); }, 60000))
            return false;
        clock->clock()->advance(Updater::kQuitDelayMs);
        // As at the program's exit, its file jobs end first (the last may put
        // the program link back; on a slow machine it is still queued here).
        return quit->count() == 1 && KrtTest::finishFileJobs();
    }

    QString pkg;
    std::unique_ptr<CanbusManager> cbm;
    std::unique_ptr<KrtTest::ClockScope> clock;
    std::unique_ptr<Updater> upd;
    std::unique_ptr<QSignalSpy> quit;

private:
    QString m_cwd = QDir::currentPath();
    QTemporaryDir m_root;
    KrtTest::ToolDir m_tools;
    std::unique_ptr<CanThread> m_canThread;
};

} // namespace

class TestUpdaterOther : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    DisplayPair::Hub m_hub;
    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    std::unique_ptr<QDBusConnection> m_listen;
    QStringList m_documents;

public slots:
    void document(const QString &doc) { m_documents << doc; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_hub.start(m_dir.filePath("can")));
        // The result documents go to a private bus, never the host's.
        m_bus.reset(new AppFixture::PrivateBus);
        QVERIFY(!m_bus->address().isEmpty());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address().toUtf8());
        m_listen.reset(new QDBusConnection(QDBusConnection::connectToBus(m_bus->address(), "listen")));
        QVERIFY(m_listen->isConnected());
        QVERIFY(m_listen->connect(QString(), "/iotproxy", "org.brantov.IoTProxy", "iotproxy", this,
                                  SLOT(document(QString))));
    }

    // A real display program is found by roll call, receives every part
    // byte for byte, installs the program and runs it from the link after.
    // A primary takes no program from the updater (it goes only to the
    // display beside the updater's own): an updater on the secondary display
    // sends it nothing at all, and its result says why.
    void realDisplay_data()
    {
        QTest::addColumn<QString>("forBoard");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("code");       // the display's answer to the roll call
        QTest::addColumn<QString>("program"); // this display's program of the package, sent to the other
        QTest::newRow("new: primary") << "new" << DisplayPair::primaryEdits() << 0x4137 << "krtlfb_9";
        QTest::newRow("new: secondary") << "new" << DisplayPair::secondaryEdits() << 0x4137 << "krtlfb_9";
        QTest::newRow("older: primary") << "older" << DisplayPair::primaryEdits() << 0x4934 << "krtlfb_4";
        QTest::newRow("older: secondary") << "older" << DisplayPair::secondaryEdits() << 0x4934 << "krtlfb_4";
    }
    void realDisplay()
    {
        QFETCH(QString, forBoard);
        if (!KrtTest::rowForThisBoard(forBoard))
            QSKIP("a row of the other board");
        QFETCH(QStringList, edits);
        QFETCH(int, code);
        QFETCH(QString, program);
        DisplayPair::DisplayProgram display(QStringLiteral("display"), edits);
        QVERIFY(display.start(m_hub.path()));
        QVERIFY(display.waitFor("menu loaded").hasMatch()); // up and on the bus
        Run run(m_hub.path());
        // Programs that say which they are and then run what they are given.
        auto script = [](const char *name) { return wholeProgram(QByteArray("new program ") + name + " runs\n"); };
        const QByteArray hcc = AppFixture::personality(edits);
        // The display stores a splash screen only when it can show it: a 2x2 PNG.
        const QByteArray splash = QByteArray::fromHex(
            "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001149444154789c63f8cfc000440c"
            "60f23f001bf203fdf3e74bb10000000049454e44ae426082");
        const QByteArray font = bytes(6000, 2);
        QVERIFY(writeFile(run.pkg + "/app_DPBA7/krtlfb_9", script("krtlfb_9")));
        QVERIFY(writeFile(run.pkg + "/app_DPB4/krtlfb_4", script("krtlfb_4")));
        const QByteArray programData = script(qPrintable(program));
        QVERIFY(writeFile(run.pkg + "/config/CFG_new.hcc", hcc));
        QVERIFY(writeFile(run.pkg + "/splashScreen/splash-screen", splash));
        QVERIFY(writeFile(run.pkg + "/fontFile/NotoSansCJKtc-Regular.otf", font));
        run.start();
        QCOMPARE(run.upd->get_applicationUpdateAvailable(), true);
        if (edits == DisplayPair::primaryEdits()) {
            const QString droot = display.root.root() + "/root";
            const QStringList kept{"CFG_4x2.hcc", "splash-screen", "krtlfb", program};
            QList<QByteArray> before;
            for (const QString &f : kept)
                before << readAll(droot + "/" + f);
            // This display's program before the run.
            const QString linkedHere = run.root() + "/root/krtlfb_8";
            QVERIFY(writeFile(linkedHere, script("krtlfb_8")));
            QVERIFY(QFile::link(linkedHere, run.root() + "/root/krtlfb"));
            // GO with "Secondary" ticked: the updater runs on the primary's partner.
            m_documents.clear();
            run.upd->startFromScreen(3);
            QVERIFY(run.finish());
            QCOMPARE(run.upd->get_appExitCode(), 2);
            QVERIFY2(run.upd->get_endReportText().contains("The other display is not updated: this display is a secondary"),
                     qPrintable(run.upd->get_endReportText()));
            QVERIFY(run.upd->get_updaterDialogMsg().contains("Run the update on the primary display."));
            // Not one frame of a file or of an install request went to it.
            QCOMPARE(display.out.count("File 10 "), 0);
            QVERIFY(!display.out.contains("other display stored:"));
            for (int i = 0; i < kept.size(); ++i)
                QCOMPARE(readAll(droot + "/" + kept.at(i)), before.at(i));
            QCOMPARE(QDir(droot).entryList({"*.hcc"}), QStringList{"CFG_4x2.hcc"});
            // This display ends on the program it ran before, as the other one does.
            QCOMPARE(QFileInfo(run.root() + "/root/krtlfb").symLinkTarget(), linkedHere);
            QVERIFY(QTest::qWaitFor([&] { return !m_documents.isEmpty(); }, 10000));
            QVERIFY(m_documents.last().contains("\"status\": \"Failed\""));
            return;
        }
        run.upd->startFromScreen(0);
        // Roll calls until the display answers (it may still be starting).
        QVERIFY(run.drive([&] { return run.upd->get_slaveFound(); }, 1000, 30));
        QCOMPARE(run.upd->slaveUiType, quint16(code));
        QVERIFY(run.finish());
        QVERIFY2(!run.upd->get_updateFailed(), qPrintable(run.upd->get_updaterDialogMsg()));
        QCOMPARE(run.upd->get_appExitCode(), 0);
        QCOMPARE(run.upd->get_slaveUiTypeDetectFailed(), false);
        QVERIFY(display.waitFor("success/failure flag\\s+true").hasMatch());

        // What the display holds is the package's, byte for byte (each is
        // stored on its file thread after its last frame).
        QStringList stored{program, "CFG_new.hcc", "splash-screen"};
        if (kFontPart)
            stored << "NotoSansCJKtc-Regular.otf";
        for (const QString &f : stored)
            QVERIFY(display.waitFor(QStringLiteral("other display stored: %1 ").arg(f)).hasMatch());
        const QString droot = display.root.root() + "/root";
        QCOMPARE(readAll(droot + "/" + program), programData);
        QCOMPARE(readAll(droot + "/CFG_new.hcc"), hcc);
        QVERIFY(!QFile::exists(droot + "/CFG_4x2.hcc")); // the old personality went
        QCOMPARE(readAll(droot + "/splash-screen"), splash);
        // Installed under the name it was sent and asked to install.
        QCOMPARE(QFileInfo(droot + "/krtlfb").symLinkTarget(), droot + "/" + program);
        QVERIFY(QFileInfo(droot + "/" + program).permissions() & QFileDevice::ExeOwner);
        // This display runs the same program from its link.
        QCOMPARE(QFileInfo(run.root() + "/root/krtlfb").symLinkTarget(), run.root() + "/root/" + program);
        // The font went to both displays where the board has a font part; the
        // older board's machine has no font state to enter.
        QCOMPARE(readAll(droot + "/NotoSansCJKtc-Regular.otf"), kFontPart ? font : QByteArray("<missing>"));
        QCOMPARE(readAll(run.root() + "/root/NotoSansCJKtc-Regular.otf"), kFontPart ? font : QByteArray("<missing>"));
        for (QAbstractState *st : run.upd->findChildren<QAbstractState *>())
            QVERIFY(kFontPart || !st->objectName().contains("font", Qt::CaseInsensitive));

        // The display started again through its link runs the new program.
        display.stop();
        display.launcher = QStringList{droot + "/krtlfb"};
        QVERIFY(display.start(m_hub.path()));
#if defined(__x86_64__)
        QVERIFY(display.waitFor(QStringLiteral("new program %1 runs").arg(program)).hasMatch());
#endif
        QVERIFY(display.waitFor("menu loaded").hasMatch());
        QVERIFY(display.waitFor("File id : file name is: CFG_new.hcc").hasMatch()); // the personality it was sent
    }

    // Against a scripted display: board codes, version file, multi 26,
    // refusals, time-outs and their exit codes.
    void scripted_data()
    {
        QTest::addColumn<QString>("forBoard");
        QTest::addColumn<QStringList>("options");   // of otherdisplay.py
        QTest::addColumn<QStringList>("package");   // files ("name" or "name=size")
        QTest::addColumn<QString>("versionFile");   // "/root/UiVersionInfo.txt"; empty: none
        QTest::addColumn<QStringList>("sentNames"); // name fields of the files sent, in order
        QTest::addColumn<QString>("installName");   // install request; empty: none
        QTest::addColumn<int>("rollCalls");         // -1: not checked
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("note");          // in updaterDialogMsg
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name) << QStringLiteral("both"); };
        auto boardRow = [](const char *board, const char *name) -> QTestData & {
            return QTest::newRow(name) << QString::fromLatin1(board);
        };
        const QStringList a7{"--answer", "13024137"};
        const QStringList both{"app_DPBA7/krtlfb_9", "app_DPB4/krtlfb_4"};
        row("new board") << (a7 + QStringList{"--status", "1"}) << both << "" << QStringList{"/root/krtlfb_9"}
                                   << "krtlfb_9" << 1 << 0 << "";
        row("older board") << QStringList{"--answer", "13024934", "--status", "1"} << both << ""
                                     << QStringList{"/root/krtlfb_4"} << "krtlfb_4" << 1 << 0 << "";
        row("install failed") << (a7 + QStringList{"--status", "0"}) << both << ""
                                        << QStringList{"/root/krtlfb_9"} << "krtlfb_9" << 1 << 2
                                        << "App install on secondary UI FAILED!";
        row("never confirms") << a7 << both << "" << QStringList{"/root/krtlfb_9"} << "krtlfb_9" << 1 << 2
                                        << "Confirmation timeout.";
        // The other display installed, then the I/O-board image is refused:
        // neither display goes back, and the end says which program both run.
        // (On the older board the package's new-board program is the other display's only.)
        boardRow("new", "new: confirmed, then a board failed")
            << (a7 + QStringList{"--status", "1"}) << QStringList{"app_DPBA7/krtlfb_9", "sibfirmware/io.bin=40"} << ""
            << QStringList{"/root/krtlfb_9"} << "krtlfb_9" << 1 << 2 << "IO software download FAILED! Bad file CRC.";
        boardRow("older", "older: confirmed, then a board failed")
            << (a7 + QStringList{"--status", "1"}) << QStringList{"app_DPBA7/krtlfb_9", "sibfirmware/io.bin=40"} << ""
            << QStringList{"/root/krtlfb_9"} << "krtlfb_9" << 1 << 2 << "IO software download FAILED! Bad file CRC.";
        row("position 0 ignored") << QStringList{"--answer", "13004137"} << both << "" << QStringList{}
                                            << "" << 31 << 1 << "";
        row("no answer") << QStringList{} << QStringList{"app_DPBA7/krtlfb_9", "fontFile/NotoSansCJKtc-Regular.otf"}
                                   << "" << QStringList{} << "" << 31 << 1 << "";
        row("version file A7") << QStringList{"--answer", "13024934", "--status", "1"} << both
                                         << "UI1=X\nUI2=A7-8265\n" << QStringList{"/root/krtlfb_9"} << "krtlfb_9"
                                         << 1 << 0 << "";
        row("version file without UI2") << (a7 + QStringList{"--status", "1"}) << both << "UI1=A7-8265\n"
                                                  << QStringList{} << "" << 31 << 1 << "";
        row("multi 26 before GO") << QStringList{"--multi26", "A7-8265", "--status", "1"} << both << ""
                                            << QStringList{"/root/krtlfb_9"} << "krtlfb_9" << 0 << 0 << "";
        row("multi 26 older board") << QStringList{"--multi26", "UX-7139", "--status", "1"} << both << ""
                                              << QStringList{"/root/krtlfb_4"} << "krtlfb_4" << 0 << 0 << "";
        const QStringList everyPart{"app_DPBA7/krtlfb_9", "config/CFG_a.hcc", "splashScreen/splash-screen=20",
                                    "fontFile/NotoSansCJKtc-Regular.otf=0"};
        boardRow("new", "new: every part") << (a7 + QStringList{"--status", "1"}) << everyPart << ""
                                           << QStringList{"/root/krtlfb_9", "/root/CFG_a.hcc", "/root/splash-screen",
                                                          "/root/NotoSansCJKtc-Regular.otf"}
                                           << "krtlfb_9" << 1 << 0 << "";
        boardRow("older", "older: every part but the font") << (a7 + QStringList{"--status", "1"}) << everyPart << ""
                                                            << QStringList{"/root/krtlfb_9", "/root/CFG_a.hcc",
                                                                           "/root/splash-screen"}
                                                            << "krtlfb_9" << 1 << 0 << "";
        // A personality the main program would refuse: the other display gets none of the set.
        row("personality refused") << (a7 + QStringList{"--status", "1"})
                                   << QStringList{"app_DPBA7/krtlfb_9", "config/CFG_broken.hcc",
                                                  "splashScreen/splash-screen=20"}
                                   << "" << QStringList{} << "" << 0 << 2
                                   << "The other display is not updated</b><br>the personality file CFG_broken.hcc is refused";
        // The program of the other kind of display comes from its folder of the package.
        boardRow("older", "older: only app_DPBA7, to a new board")
            << (a7 + QStringList{"--status", "1"}) << QStringList{"app_DPBA7/krtlfb_9"} << ""
            << QStringList{"/root/krtlfb_9"} << "krtlfb_9" << 1 << 0 << "";
        boardRow("new", "new: only app_DPB4, to an older board")
            << QStringList{"--answer", "13024934", "--status", "1"} << QStringList{"app_DPB4/krtlfb_4"} << ""
            << QStringList{"/root/krtlfb_4"} << "krtlfb_4" << 1 << 0 << "";
        const QString longName = "krtlfb_" + QString(51, 'x'); // "/root/" + it: 64 bytes
        // Refused before anything is sent: not even a roll call.
        row("name of 64 bytes refused") << QStringList{"--answer", "13024934", "--status", "1"}
                                                  << QStringList{"app_DPB4/" + longName} << "" << QStringList{} << ""
                                                  << 0 << 2 << "the other display does not take the file name /root/krtlfb_x";
        row("name of 63 bytes sent") << QStringList{"--answer", "13024934", "--status", "1"}
                                               << QStringList{"app_DPB4/" + longName.left(57)} << ""
                                               << QStringList{"/root/" + longName.left(57)} << longName.left(57) << 1
                                               << 0 << "";
        boardRow("new", "new: application not installed here")
            << (a7 + QStringList{"--status", "1"}) << QStringList{"app_DPBA7/krtlfb_9", "!noroot"} << ""
            << QStringList{} << "" << 1 << 2 << "Not sent to the other display: krtlfb_9";
        boardRow("older", "older: application not installed here")
            << QStringList{"--answer", "13024934", "--status", "1"} << QStringList{"app_DPB4/krtlfb_4", "!noroot"} << ""
            << QStringList{} << "" << 1 << 2 << "Not sent to the other display: krtlfb_4";
        // The personality says one display: no roll call, nothing sent, however long the clock stands.
        row("one display") << (a7 + QStringList{"--status", "1"})
                                     << QStringList{"config/CFG_a.hcc", "splashScreen/splash-screen=20",
                                                    "fontFile/NotoSansCJKtc-Regular.otf=0", "!onedisplay"}
                                     << "" << QStringList{} << "" << 0 << 0 << "";
        row("file gone after the scan") << (a7 + QStringList{"--status", "1"})
                                                  << QStringList{"splashScreen/splash-screen", "!gone"} << ""
                                                  << QStringList{} << "" << 1 << 2
                                                  << "Not sent to the other display: splash-screen";
    }
    void scripted()
    {
        QFETCH(QString, forBoard);
        if (!KrtTest::rowForThisBoard(forBoard))
            QSKIP("a row of the other board");
        QFETCH(QStringList, options);
        QFETCH(QStringList, package);
        QFETCH(QString, versionFile);
        QTemporaryDir received;
        const bool multi26 = options.contains("--multi26");
        ScriptedDisplay peer;
        if (!multi26) // otherwise it speaks first, once the updater listens
            QVERIFY(peer.start(m_hub.path(), received.path(), options));
        Run run(m_hub.path());
        QHash<QString, QByteArray> content;
        for (const QString &p : package) {
            if (p.startsWith('!'))
                continue;
            const QString name = p.section('=', 0, 0);
            QByteArray data = p.contains('=') ? bytes(p.section('=', 1).toInt(), 3) : ("program " + name.toUtf8());
            if (name.startsWith("app_")) // a whole program of this machine
                data = wholeProgram(data);
            else if (name.endsWith(".hcc") && !name.contains("broken")) // one the main program takes
                data = AppFixture::personality({});
            content.insert(QFileInfo(name).fileName(), data);
            QVERIFY(writeFile(run.pkg + "/" + name, data));
        }
        if (!versionFile.isEmpty())
            QVERIFY(writeFile(run.root() + "/root/UiVersionInfo.txt", versionFile.toUtf8()));
        if (package.contains("!noroot"))
            QVERIFY(QDir(run.root() + "/root").removeRecursively());
        run.start(!package.contains("!onedisplay"));
        if (multi26) { // heard before GO
            QVERIFY(peer.start(m_hub.path(), received.path(), options));
            QVERIFY(QTest::qWaitFor([&] { return run.upd->get_slaveFound(); }, 30000));
            QVERIFY(!run.upd->get_slaveUiTypeDetectFailed());
        }
        if (package.contains("!gone"))
            QVERIFY(QFile::remove(run.pkg + "/splashScreen/splash-screen"));
        m_documents.clear();
        run.upd->startFromScreen(0);

        // Each roll call is answered or times out before the clock moves on.
        QFETCH(int, rollCalls);
        const bool answered = options.contains("--answer") && rollCalls == 1;
        if (!multi26 && rollCalls != 0) {
            for (int i = 1; i <= 31 && !run.upd->get_slaveFound(); ++i) {
                QVERIFY2(peer.waitFor("rollcall", i), qPrintable(QString::number(i)));
                if (answered && QTest::qWaitFor([&] { return run.upd->get_slaveFound(); }, 10000))
                    break;
                run.clock->clock()->advance(Updater::kFindSlaveMs);
            }
        }
        QFETCH(QString, installName);
        if (options == QStringList{"--answer", "13024137"}) { // never confirms
            QVERIFY(peer.waitFor("message", 2));
            run.clock->clock()->advance(Updater::kInstallConfirmMs - 1);
            QVERIFY(!run.upd->get_updateFailed());
            run.clock->clock()->advance(1);
        }
        QVERIFY(run.finish());

        QFETCH(int, exitCode);
        QFETCH(QString, note);
        QCOMPARE(run.upd->get_appExitCode(), exitCode);
        QCOMPARE(run.upd->get_updateFailed(), exitCode == 2);
        if (!note.isEmpty())
            QVERIFY2(run.upd->get_updaterDialogMsg().contains(note), qPrintable(run.upd->get_updaterDialogMsg()));
        if (rollCalls >= 0)
            QCOMPARE(peer.count("rollcall"), rollCalls);
        if (rollCalls == 31)
            QCOMPARE(run.upd->get_checkForSlaveUiProgress(), 100);
        QVERIFY(QTest::qWaitFor([&] { return !m_documents.isEmpty(); }, 10000));
        QCOMPARE(m_documents.size(), 1);
        QVERIFY(m_documents.first().contains(exitCode == 2 ? "\"Failed\"" : "\"Success\""));

        // The files arrived whole, each name in its 64-byte field.
        QFETCH(QStringList, sentNames);
        // The peer reports each file once it has taken its last record.
        QTRY_VERIFY_WITH_TIMEOUT(peer.messages(10).size() >= sentNames.size(), 30000);
        QStringList names;
        for (const QJsonObject &m : peer.messages(10)) {
            QVERIFY(m.value("crcOk").toBool());
            const QString name = m.value("name").toString();
            names << name;
            const QByteArray field = QByteArray::fromHex(m.value("field").toString().toLatin1());
            QCOMPARE(field, name.toUtf8() + QByteArray(64 - name.toUtf8().size(), '\0'));
            const QString base = QFileInfo(name).fileName();
            QCOMPARE(readAll(received.path() + "/" + base), content.value(base));
        }
        QCOMPARE(names, sentNames);
        const QList<QJsonObject> installs = peer.messages(8);
        QCOMPARE(installs.size(), installName.isEmpty() ? 0 : 1);
        if (!installName.isEmpty())
            QCOMPARE(installs.first().value("name").toString(), installName);
        // Without an answer the font of the package is still installed here
        // (where the board has a font part).
        if (content.contains("NotoSansCJKtc-Regular.otf"))
            QCOMPARE(readAll(run.root() + "/root/NotoSansCJKtc-Regular.otf"),
                     kFontPart ? content.value("NotoSansCJKtc-Regular.otf") : QByteArray("<missing>"));
        if (QByteArray(QTest::currentDataTag()) == "new: confirmed, then a board failed") {
            QVERIFY2(run.upd->get_endReportText().contains("Both displays run krtlfb_9."),
                     qPrintable(run.upd->get_endReportText()));
            QCOMPARE(QFileInfo(run.root() + "/root/krtlfb").symLinkTarget(), run.root() + "/root/krtlfb_9");
            QVERIFY(m_documents.first().contains("\"firmwareVer\": \"krtlfb_9\""));
        } else if (QByteArray(QTest::currentDataTag()) == "older: confirmed, then a board failed") {
            QVERIFY2(run.upd->get_endReportText().contains("The other display runs krtlfb_9; this display keeps its program."),
                     qPrintable(run.upd->get_endReportText()));
            QVERIFY(!QFileInfo::exists(run.root() + "/root/krtlfb"));
        }
        // The package's file went to the other display; none was installed here.
        if (QByteArray(QTest::currentDataTag()).startsWith("older: only"))
            QVERIFY(!QFileInfo::exists(run.root() + "/root/krtlfb"));
    }

    // The region of the other display: 15 states, 22 transitions; 12 and 18
    // without the font part.
    void regionStructure_data()
    {
        QTest::addColumn<QString>("forBoard");
        QTest::addColumn<int>("states");
        QTest::newRow("new") << "new" << 15;
        QTest::newRow("older") << "older" << 12;
    }
    void regionStructure()
    {
        QFETCH(QString, forBoard);
        if (!KrtTest::rowForThisBoard(forBoard))
            QSKIP("a row of the other board");
        Updater upd(nullptr, nullptr, 25);
        QCOMPARE(upd.structureProblems(), QStringList());
        auto *region = upd.findChild<QState *>("uiUpdatePart");
        QVERIFY(region);
        QList<QAbstractState *> states = region->findChildren<QAbstractState *>();
        states << region;
        QTEST(int(states.size()), "states");
        QStringList rows;
        for (QAbstractTransition *t : region->findChildren<QAbstractTransition *>())
            rows << t->objectName() + ":" + Qz7StateMachine::stateName(t->sourceState()) + ">"
                        + (t->targetState() ? Qz7StateMachine::stateName(t->targetState()) : QString()) + ":"
                        + t->property("trigSignal").toString();
        rows.sort();
        QStringList want{
                           "t_configFileXfrFinished:uiConfigUpdateState>:this::fileXfrFinished()",
                           "t_configSlaveTimerTO:configFindSlaveState>:&findSlaveTimer::timeout()",
                           "t_configSlavefound:configFindSlaveState>sendConfig2SlaveState:this::slaveFound()",
                           "t_fileXfrFinished:uiSlaveUpdateState>uiSlaveUpdateConfirmState:this::fileXfrFinished()",
                           "t_findSlaveTimerTO:findSlaveState>:&findSlaveTimer::timeout()",
                           "t_fontFileXfrFinished:uiFontUpdateState>:this::fileXfrFinished()",
                           "t_fontSlaveTimerTO:fontUpdateFindSlave>:&findSlaveTimer::timeout()",
                           "t_fontSlavefound:fontUpdateFindSlave>sendFontUpdate2Slave:this::slaveFound()",
                           "t_skipAppFileToSlave:uiSlaveUpdateState>uiConfigUpdateState:this::skipAppFileToSlave()",
                           "t_slaveUpdateConfirmTimeout:uiSlaveUpdateConfirmState>:&appInstallConfirmTimer::timeout()",
                           "t_slaveUpdateFailed:uiSlaveUpdateConfirmState>:this::newAppInstallFailed()",
                           "t_slaveUpdateSucceeded:uiSlaveUpdateConfirmState>:this::newAppInstallSucceeded()",
                           "t_slavefound:findSlaveState>sendApp2SlaveState:this::slaveFound()",
                           "t_splashScreenFileXfrFinished:uiSplashScreenUpdateState>:this::fileXfrFinished()",
                           "t_splashScreenSlaveTimerTO:splashScreenFindSlaveState>:&findSlaveTimer::timeout()",
                           "t_splashScreenSlavefound:splashScreenFindSlaveState>splashScreen2SlaveState:this::slaveFound()",
                           "t_uiAppPartFinished:uiUpdateState>uiConfigUpdateState:this::uiAppPartFinished()",
                           "t_uiConfigPartFinished:uiConfigUpdateState>uiSplashScreenUpdateState:this::uiConfigPartFinished()",
                           "t_uiConfigUpdateState:uiSlaveUpdateConfirmState>uiConfigUpdateState:this::uiAppPartFinished()",
                           "t_uiFontPartFinished:uiFontUpdateState>:this::uiFontPartFinished()",
                           "t_uiSplashScreenPartFinished:uiSplashScreenUpdateState>uiFontUpdateState:this::uiSplashScreenPartFinished()",
                           "ui2slave:uiUpdateState>uiSlaveUpdateState:this::sendAppFileToSlave()"};
        if (forBoard == QLatin1String("older")) {
            want = want.filter(QRegularExpression("^(?!t_(font|uiFont))"));
            want.replaceInStrings("uiSplashScreenUpdateState>uiFontUpdateState", "uiSplashScreenUpdateState>");
        }
        QCOMPARE(rows, want);
    }

    // GO reaches the update once, and only while it waits to start.
    void goOnlyOnce()
    {
        Run run(m_hub.path());
        run.start(false);
        QSignalSpy go(run.upd->findChild<QAbstractTransition *>("idle2update"), &QAbstractTransition::triggered);
        KrtTest::LogCapture log;
        run.upd->startFromScreen(3);
        run.upd->startFromScreen(0); // perhaps before the machine took the first
        QCOMPARE(log.lines().filter("GO ignored").size(), 1);
        QCOMPARE(run.upd->get_targetDisplaySelection(), 3);
        QVERIFY(QTest::qWaitFor([&] { return !run.upd->findChild<QAbstractState *>("idleState")->active(); }, 10000));
        run.upd->startFromScreen(1);
        QCOMPARE(log.lines().filter("GO ignored").size(), 2);
        QCOMPARE(run.upd->get_targetDisplaySelection(), 3);
        QCOMPARE(go.count(), 1);
    }

    // The older updater's result file, read at the main program's next start:
    // a real older krtlfb reports it to the cloud bridge and deletes it. The
    // new board's updater writes none.
    void resultReadByMainProgram_data()
    {
        QTest::addColumn<QString>("forBoard");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("new: no file") << "new" << true << QByteArray();
        QTest::newRow("older: success") << "older" << true
                                        << QByteArray("updateResult=successful\nresultDetail=update complete successfully\n");
        QTest::newRow("older: failure") << "older" << false
                                        << QByteArray("updateResult=failed\nresultDetail=update is failed\n");
    }
    void resultReadByMainProgram()
    {
        QFETCH(QString, forBoard);
        if (!KrtTest::rowForThisBoard(forBoard))
            QSKIP("a row of the other board");
        QFETCH(bool, success);
        QFETCH(QByteArray, result);
        QByteArray written;
        {
            Run run(m_hub.path());
            QVERIFY(writeFile(run.pkg + "/sounds/a.wav", "sound"));
            QVERIFY(QDir().mkpath(run.root() + "/home/user"));
            // A menu that cannot be stored fails the run (a sound that cannot is only listed).
            if (!success) {
                QVERIFY(writeFile(run.pkg + "/configuration/menu.json", "{}"));
                QVERIFY(writeFile(run.root() + "/root/updates/menu", "not a folder"));
            }
            run.start(false);
            run.upd->startFromScreen(0);
            QVERIFY(run.finish());
            QCOMPARE(run.upd->get_updateFailed(), !success);
            QVERIFY(KrtTest::drainFileThread());
            written = KrtTest::readFile(run.root() + "/root/updates/firmwareUpdateResult.txt");
        }
        QCOMPARE(written, result);
        if (result.isEmpty())
            return;

        DisplayPair::DisplayProgram display(QStringLiteral("display"), DisplayPair::primaryEdits());
        QVERIFY(display.root.write("/root/updates/firmwareUpdateResult.txt", written));
        QVERIFY(display.root.write("/root/updates/firmwareUpdateInfo.txt",
                                   "fileName=krtlfb_4.tar\nfileVersion=4\nattemptedAt=1712\nchecksumExpected=ab12\n"));
        QVERIFY(display.root.write("/root/config.txt", display.root.read("/root/config.txt") + "iotType=ZOR_VESK\n"));
        QVERIFY(display.start(m_hub.path()));
        // The cloud bridge on the program's bus: its name, its events, its command.
        QDBusConnection agent = QDBusConnection::connectToBus(display.busAddress(), QTest::currentDataTag());
        QVERIFY(agent.isConnected());
        QVERIFY(agent.registerService(QStringLiteral("com.ostravel.DBus.KrtVesk")));
        QStringList events;
        EventSink sink(&events);
        QVERIFY(agent.connect(QString(), QStringLiteral("/KrtApplication"), QStringLiteral("com.ostravel.DBus.KrtApplication"),
                              QStringLiteral("veskEvent"), &sink, SLOT(event(QString))));
        // On the bus (its service, then its menu: the bridge's commands are subscribed to by then).
        QVERIFY(QTest::qWaitFor([&] { return agent.interface()->isServiceRegistered("com.ostravel.DBus").value(); },
                                120000));
        QVERIFY(display.waitFor("menu loaded").hasMatch());
        // Said again until heard: the program may still be learning who owns the
        // bridge's name (a second report cannot come: the files go with the first).
        const auto reported = [&] { return !events.filter("\"updateType\": \"firmware\"").isEmpty(); };
        for (int i = 0; i < 24 && !reported(); ++i) {
            QDBusMessage connected = QDBusMessage::createSignal(QStringLiteral("/KrtApplication"),
                                                                QStringLiteral("com.ostravel.DBus.KrtApplication"),
                                                                QStringLiteral("veskCmd"));
            connected << QStringLiteral("{\"event\": \"veskConnectionStatus\", \"settings\": \"connected\"}");
            QVERIFY(agent.send(connected));
            QTest::qWaitFor(reported, 5000);
        }
        QVERIFY2(reported(), qPrintable(events.join('\n') + QString::fromUtf8(display.out.right(6000))));
        QCOMPARE(events.filter("\"updateType\": \"firmware\"").size(), 1);
        const QByteArray detail = success ? "update complete successfully" : "update is failed";
        const QString report = events.filter("\"updateType\": \"firmware\"").first();
        QVERIFY2(report.contains("\"statusDetail\": \"" + detail + "\""), qPrintable(report));
        QVERIFY(report.contains(success ? "\"status\": \"updated\"" : "\"status\": \"update failed\""));
        QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(display.root.path("/root/updates/firmwareUpdateResult.txt")); },
                                60000));
        QDBusConnection::disconnectFromBus(QTest::currentDataTag());
    }

    // Quit before GO ends as the screens always did, without a result
    // document; after GO it ends as interrupted: "Failed", exit code 2.
    void quit_data()
    {
        QTest::addColumn<bool>("afterGo");
        QTest::newRow("before GO") << false;
        QTest::newRow("after GO") << true;
    }
    void quit()
    {
        QFETCH(bool, afterGo);
        Run run(m_hub.path());
        QVERIFY(writeFile(run.pkg + "/config/CFG_a.hcc", AppFixture::personality({})));
        run.start();
        m_documents.clear();
        if (afterGo) {
            run.upd->startFromScreen(0);
            // searching for the other display
            QVERIFY(QTest::qWaitFor(
                [&] { return run.upd->findChild<QAbstractState *>("configFindSlaveState")->active(); }, 10000));
        }
        run.upd->quitFromScreen();
        QCOMPARE(run.upd->get_endReportText(),
                 afterGo ? QString("Software update interrupted<br><br>Unplug USB and reboot the unit")
                         : QString("Software update successful.<br><br>Unplug USB and reboot the unit"));
        QCOMPARE(run.upd->get_appExitCode(), afterGo ? 2 : 0);
        run.clock->clock()->advance(Updater::kQuitDelayMs - 1);
        QCOMPARE(run.quit->count(), 0);
        run.clock->clock()->advance(1);
        QCOMPARE(run.quit->count(), 1);
        // The run's later end changes nothing.
        QMetaObject::invokeMethod(run.upd.get(), "updatesDone");
        QCOMPARE(run.upd->get_appExitCode(), afterGo ? 2 : 0);
        QVERIFY(QTest::qWaitFor([&] { return m_documents.size() >= (afterGo ? 1 : 0); }, 10000));
        QCOMPARE(m_documents.size(), afterGo ? 1 : 0);
        if (afterGo)
            QVERIFY(m_documents.first().contains("\"status\": \"Failed\""));
    }
};

QTEST_MAIN(TestUpdaterOther)
#include "tst_updaterother.moc"
