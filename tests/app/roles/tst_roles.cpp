// The program in each display role, as a child process: offscreen, the RS-485
// line on a pty, the application's service on a private bus, SIGTERM ends it.
#include "appfixture.h"
#include "krtboard.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

class TstRoles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void roleRuns_data();
    void roleRuns();
    void shellThatFailsToLoadKeepsTheCabinet();
    void soundFilesNotCopiedKeepTheCabinet();
    void idConnectorWithoutPersonality_data();
    void idConnectorWithoutPersonality();

private:
    QProcessEnvironment environment(const KrtTest::TempRoot &root, const KrtTest::ToolDir &tools,
                                    const QString &device) const;
    // SIGTERM to a running child: it ends cleanly, with exit code 0 and no critical record.
    static void stopsCleanly(QProcess &p, QByteArray &out);
    // Reads the child's output until `marker` or its end; returns what it read.
    static QByteArray readUntil(QProcess &p, const QByteArray &marker, QByteArray out = {});

    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    QTemporaryDir m_home;
};

void TstRoles::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
}

QProcessEnvironment TstRoles::environment(const KrtTest::TempRoot &root, const KrtTest::ToolDir &tools,
                                          const QString &device) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root.root());
    env.insert("KRT_TOOL_DIR", tools.dir());
    env.insert("KRT_SERIAL_DEVICE", device);
    env.insert("KRT_CAN", "unix:" + root.root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    env.insert("HOME", m_home.path());
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    return env;
}

QByteArray TstRoles::readUntil(QProcess &p, const QByteArray &marker, QByteArray out)
{
    while (!out.contains(marker) && p.state() == QProcess::Running && p.waitForReadyRead(120000))
        out += p.readAllStandardOutput();
    out += p.readAllStandardOutput();
    return out;
}

static QString lineAfter(const QByteArray &out, const QString &label)
{
    const QRegularExpression re(QStringLiteral("^\\d+ - %1 (.*)$").arg(QRegularExpression::escape(label)),
                                QRegularExpression::MultilineOption);
    return re.match(QString::fromUtf8(out)).captured(1).trimmed();
}

void TstRoles::roleRuns_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("uiRole");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<bool>("traysStarted");
    QTest::addColumn<QStringList>("machinesAfterTrays");
    const QStringList primaryMachines = {"cbm", "MasterIO_simulator", "nfcSim1", "nfcSim2", "mbm", "masterIoManager",
                                         "wifiMon", "configManager", "krtErrorController", "syncMgr", "eolTest"};
    for (const AppFixture::Role &r : AppFixture::roles())
        QTest::newRow(r.name) << r.edits << r.uiRole << r.primary << (r.uiRole != 3)
                              << (r.primary ? primaryMachines : QStringList{"cbm", "syncMgr"});
}

void TstRoles::roleRuns()
{
    QFETCH(QStringList, edits);
    QFETCH(int, uiRole);
    QFETCH(bool, primary);
    QFETCH(bool, traysStarted);
    QFETCH(QStringList, machinesAfterTrays);

    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    QVERIFY(root.write("/root/CFG_4x2.hcc", AppFixture::personality(edits)));
    AppFixture::PtyPair pty(root.root());
    QVERIFY(pty.ready());

    QProcess p;
    p.setProcessEnvironment(environment(root, tools, pty.device()));
    p.setProgram(KRTLFB_PATH);
    p.setArguments({"-simulation"});
    p.start();
    QVERIFY(p.waitForStarted(10000));
    QByteArray out = readUntil(p, "machines started:");
    QVERIFY2(out.contains("machines started:"), out.right(3000).constData());

    QVERIFY2(out.contains(QStringLiteral("cabinet ready: uiRole %1, primary %2, 4 zones, 8 trays")
                              .arg(uiRole).arg(primary).toUtf8()), out.constData());
    // Every connection of the traffic plan finds its members on the real classes.
    QVERIFY2(out.contains("(0 missing members)"), out.constData());
    // The primary display opens the line; the others only where the board
    // gives them an idle port of their own.
    const bool lineOpen = primary || KrtBoard::OtherDisplaysOpenLine;
    const QString port = primary ? "ModbusSerialPort" : "serialPortSlaveUi";
    if (lineOpen)
        QVERIFY2(out.contains(QStringLiteral("RS-485 port %1 open (%2)").arg(pty.device(), port).toUtf8()),
                 out.constData());
    else
        QVERIFY2(!out.contains(QStringLiteral("RS-485 port %1 open").arg(pty.device()).toUtf8()), out.constData());

    // Context properties, in the order they are published.
    // The older board adds its network updater, never started, on every display.
    QStringList expected = {"uiscalingX", "uiscalingY", "languagesModelNew", "tro", "vki"};
    if (KRT_BOARD_OLDER)
        expected << "numgr";
    expected << QStringList{"krtErrorController", "haccpController", "configManager", "timeZonesModel", "snm", "cbm", "holdRestoreChoice", "cabinetManager",
                            "krtnm"};
    if (primary)
        expected << "krtnm_namesModel";
    expected << "wifiMon" << "wifiStatsModel" << "wifiStatsDataLog";
    for (int z = 0; z < 4; ++z)
        expected << QStringLiteral("zone%1").arg(z);
    for (int t = 0; t < 8; ++t)
        expected << QStringLiteral("tbsc%1").arg(t);
    expected << "productsModel" << "productsEditModel" << "groupsEditModel" << "dayPartsEditModel"
             << "timerColorsDataList" << "menuManager" << "masterIOmanager" << "daypartManager" << "soundManager";
    if (primary)
        expected << "nfcm";
    expected << "cvp";
    // The older board publishes the menu import's (empty) file model.
    if (KrtBoard::Older)
        expected << "cvImportFilesModel";
    expected << "syncMgr" << "platformInfo" << "eolTest" << "krtIot";
    QCOMPARE(lineAfter(out, "context properties:").split(','), expected);

    // Machines: sounds and network while they are built, then the zones, the
    // trays unless mirrored, then the rest in order.
    QStringList started = lineAfter(out, "machines started:").split(',');
    QStringList head = {"soundManager", "systemNetworkManager"};
    for (int z = 0; z < 4; ++z)
        head << QStringLiteral("zone%1").arg(z);
    if (traysStarted)
        for (int t = 0; t < 8; ++t)
            head << QStringLiteral("tbsc%1").arg(t);
    QCOMPARE(started, head + machinesAfterTrays);

    // The application's object on the private bus.
    QProcess gdbus;
    gdbus.start("gdbus", {"introspect", "--address", m_bus->address(), "--dest", "com.ostravel.DBus",
                          "--object-path", "/KrtApplication"});
    QVERIFY(gdbus.waitForFinished(30000));
    const QByteArray intro = gdbus.readAllStandardOutput();
    QVERIFY2(intro.contains("interface com.ostravel.DBus.KrtApplication"), gdbus.readAllStandardError().constData());

    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(60000));
    out += p.readAllStandardOutput();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(out.contains(QStringLiteral("closing %1").arg(port).toUtf8()), lineOpen);
    QVERIFY(out.contains("krtlfb stopped, exit code 0"));
}

void TstRoles::idConnectorWithoutPersonality_data()
{
    // What the display starts as, per board: orientation id, the set-up's
    // line, and whether the factory-test server runs.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("newId");
    QTest::addColumn<int>("olderId");
    const QString p = "-simulation";
    QTest::newRow("one argument") << QStringList{p, "-idConnector17"} << 0 << 17;
    QTest::newRow("two arguments") << QStringList{p, "-idConnector", "17"} << 0 << 0;
    QTest::newRow("first of two") << QStringList{p, "-idConnector17", "-idConnector9"} << 0 << 17;
    QTest::newRow("beyond 32 bits") << QStringList{p, "-idConnector4294967313"} << 0 << 0;
}

// No personality file: the option's preset on the board that reads it, the
// default preset (an unconfigured display that is not the primary) otherwise.
void TstRoles::idConnectorWithoutPersonality()
{
    QFETCH(QStringList, args);
    QFETCH(int, newId);
    QFETCH(int, olderId);
    const int id = KrtBoard::Older ? olderId : newId;
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    AppFixture::PtyPair pty(root.root());
    QVERIFY(pty.ready());
    QProcess p;
    p.setProcessEnvironment(environment(root, tools, pty.device()));
    p.start(KRTLFB_PATH, args);
    QVERIFY(p.waitForStarted(10000));
    const QByteArray out = readUntil(p, "machines started:");
    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(60000));
    const QRegularExpression idLine(QStringLiteral("krtlfb starting, simulation mask 7, orientation id (\\d+)$"),
                                    QRegularExpression::MultilineOption);
    QCOMPARE(idLine.match(QString::fromUtf8(out)).captured(1), QString::number(id));
    // Preset 17: a primary display of 2 zones with 2 trays each; the
    // default: not the primary, five of its ten zones on this display.
    const bool primary = id == 17;
    QVERIFY2(out.contains(QStringLiteral("primary %1, %2 zones, %3 trays")
                              .arg(primary)
                              .arg(primary ? 2 : 5)
                              .arg(primary ? 4 : 10)
                              .toUtf8()),
             out.constData());
    // The factory-test server: on the primary, and on the new board on any
    // display that is not configured.
    const bool eol = primary || !KrtBoard::Older;
    QCOMPARE(lineAfter(out, "machines started:").split(',').contains("eolTest"), eol);
}

void TstRoles::shellThatFailsToLoadKeepsTheCabinet()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    QTemporaryDir imports;
    QVERIFY(AppFixture::writeBrokenShellModule(imports.path()));
    QVERIFY(root.write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QProcess p;
    QProcessEnvironment env = environment(root, tools, root.root() + "/no-such-tty");
    env.insert("QML_IMPORT_PATH", imports.path());
    env.insert("QML2_IMPORT_PATH", imports.path()); // Qt 5's name of it
    p.setProcessEnvironment(env);
    p.start(KRTLFB_PATH, {"-simulation", "-logmodbus"});
    QVERIFY(p.waitForStarted(10000));
    // Logged, and the cabinet goes on without its menus: the board's poll runs.
    QByteArray out = readUntil(p, "the holding screen goes on without its menus and dialogs");
    QVERIFY2(out.contains("qrc:/qml/ShellOverlays.qml failed to load; the holding screen goes on without its menus and dialogs"),
             out.right(3000).constData());
    const int at = out.size();
    out = readUntil(p, "machines started:", out);
    QVERIFY(out.contains("machines started:"));
    while (out.mid(at).count("GOOD! ") < 5 && p.state() == QProcess::Running && p.waitForReadyRead(60000))
        out += p.readAllStandardOutput();
    QVERIFY2(out.mid(at).count("GOOD! ") >= 5, out.right(3000).constData());
    stopsCleanly(p, out);
}

void TstRoles::stopsCleanly(QProcess &p, QByteArray &out)
{
    QCOMPARE(p.state(), QProcess::Running);
    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(60000));
    out += p.readAllStandardOutput();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(!out.contains("QtCriticalMsg"));
}

// "resources" a plain file (a full or read-only flash): no copy, no end of the
// program. A pan placed once the readers have settled starts a hold of Nuggets
// (here 90 s, warning at 30 s, so the real clock's course is short), which runs
// its course: warned and expired, with both alarms played from the program's
// own files. The error list says so once.
void TstRoles::soundFilesNotCopiedKeepTheCabinet()
{
    const int bin = 6, nuggets = 7;
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    // What a play reads on its standard input, by its checksum.
    const QString played = tools.dir() + "/aplay.stdin";
    QFile record(played);
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.close();
    tools.addTool("aplay", QStringLiteral("[ \"$2\" = - ] && md5sum | cut -d' ' -f1 >> '%1'; exit 0").arg(played));
    tools.addTool("amixer");
    tools.addTool("sync");
    tools.addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(root.write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(root.write("/root/resources", "a plain file"));
    QFile menu(QStringLiteral(KRT_SEED_DIR "/menu.json"));
    QVERIFY(menu.open(QIODevice::ReadOnly));
    QJsonObject doc = QJsonDocument::fromJson(menu.readAll()).object();
    QJsonArray products = doc.value("products").toArray();
    for (int i = 0; i < products.size(); ++i) {
        QJsonObject o = products.at(i).toObject();
        if (o.value("productId").toInt() == nuggets) {
            o.insert("holdingTime", 90);
            o.insert("warningTime", 30);
            products.replace(i, o);
        }
    }
    doc.insert("products", products);
    QVERIFY(root.write("/root/menu.json", QJsonDocument(doc).toJson()));
    QVERIFY(root.write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7}, nuggets)));
    const auto checksum = [](const QString &name) {
        QFile f(QStringLiteral(KRT_SOUNDS_DIR "/") + name);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex()
                                           : QByteArray();
    };
    const QByteArray warning = checksum("warning3.wav"), discard = checksum("discardAlarm2.wav");
    QVERIFY(!warning.isEmpty() && !discard.isEmpty());

    QProcess p;
    p.setProcessEnvironment(environment(root, tools, root.root() + "/no-such-tty"));
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString tray = QStringLiteral("tbsc%1").arg(bin);
    // The tag's product 101 fits any bin's product.
    p.start(KRTLFB_PATH, {"-simulation", "-trace(" + tray + ")", QStringLiteral("-simPan=%1:101:66").arg(bin)});
    QVERIFY(p.waitForStarted(10000));
    QByteArray out = readUntil(p, "Error list notice: Sound files not copied");
    QVERIFY2(out.contains("Error list notice: Sound files not copied"), out.right(3000).constData());
    out = readUntil(p, "first frame shown", out);
    QVERIFY2(out.contains("first frame shown"), out.right(3000).constData());

    // Woken by the program's output, its end or a play the stand-in records:
    // the hold is quiet for minutes between its states.
    QFileSystemWatcher watcher({played});
    const auto waitUntil = [&](const std::function<bool()> &done) {
        QEventLoop loop;
        const auto check = [&] {
            out += p.readAllStandardOutput();
            if (done() || p.state() != QProcess::Running)
                loop.quit();
        };
        connect(&p, &QProcess::readyReadStandardOutput, &loop, check);
        connect(&p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
        connect(&watcher, &QFileSystemWatcher::fileChanged, &loop, check);
        if (done() || p.state() != QProcess::Running)
            return;
        loop.exec();
    };
    // The tray's machine, as the tracer logs it: holding, warned, expired.
    int from = 0; // each state after the one before
    for (const char *state : {"standard", "warning", "discard"}) {
        const QRegularExpression re(QStringLiteral("Entered +[-:] [^\\n]*%1[^\\n]*\\.\"?%2\"?$")
                                        .arg(tray, QLatin1String(state)),
                                    QRegularExpression::MultilineOption);
        QRegularExpressionMatch m;
        waitUntil([&] { return (m = re.match(QString::fromUtf8(out), from)).hasMatch(); });
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("%1 not entered: %2")
                                              .arg(QLatin1String(state), QString::fromUtf8(out.right(3000)))));
        from = m.capturedEnd();
    }
    // Started here, after start-up, not brought back from a saved hold.
    const QRegularExpression placed(QStringLiteral("simulation: pan 101:66 placed on bin %1$").arg(bin),
                                    QRegularExpression::MultilineOption);
    QVERIFY2(placed.match(QString::fromUtf8(out)).hasMatch(), out.right(3000).constData());
    QVERIFY(!out.contains("resumes with"));
    // Both alarms sounded, each read from the program's resources.
    const auto sounded = [&] {
        QFile f(played);
        const QList<QByteArray> sums = f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
        return sums.contains(warning) && sums.contains(discard);
    };
    waitUntil(sounded);
    QVERIFY(sounded());
    for (const QStringList &argv : tools.argv("aplay"))
        QCOMPARE(argv, (QStringList{"-q", "-"}));

    stopsCleanly(p, out);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(out.count("Error list notice: Sound files not copied"), 1);
    QCOMPARE(out.count("sound: cannot copy"), 5);
    QVERIFY(!out.contains("cannot sound"));
}

QTEST_GUILESS_MAIN(TstRoles)
#include "tst_roles.moc"
