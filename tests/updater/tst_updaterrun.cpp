// The updater program end to end: -autoinstall on a pty, the local CAN bus
// and a private D-Bus, over a table of packages.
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

namespace {

using KrtTest::writeFile;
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

// package file -> where it lands under KRT_ROOT (empty: nowhere)
const QList<QPair<QString, QString>> kFull = {
    {"app_DPBA7/krtlfb_7", "/root/krtlfb_7"},
    {"startScript_F_P/krt_script", "/root/krt_script"},
    {"fontFile/NotoSansCJKtc-Regular.otf", "/root/NotoSansCJKtc-Regular.otf"},
    {"configuration/menu.json", "/root/cvImport/menu.json"},
    {"sounds/a.wav", "/home/user/sounds/a.wav"},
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
        QTest::addColumn<QString>("setup");     // "nohome": no /home/user; "mirror": another display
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
            << QStringList{"app_DPBA7/krtlfb_7"}
            << QStringList{"app_DPBA7/.krtlfb_1", "app_DPBA7/krtlfb_2->help/h.htm", "app_DPBA7/Krtlfb_3",
                           "app_DPBA7/krtlfb_4/"}
            << "" << 0 << "Success";
        QTest::newRow("several candidates") << QStringList{} << QStringList{"app_DPBA7/krtlfb_10", "app_DPBA7/krtlfb_8"}
                                            << "" << 0 << "Success";
        QTest::newRow("failed copy") << QStringList{} << QStringList{} << "nohome" << 2 << "Failed";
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
        QVERIFY(QDir().mkpath(pkg));
        QVERIFY(QDir().mkpath(root + "/root"));
        if (setup != "nohome")
            QVERIFY(QDir().mkpath(root + "/home/user"));
        if (setup == "mirror")
            QVERIFY(writeFile(root + "/root/cab.hcc", R"({"personality":{"hasMirrorDisplay":true}})"));
        // An installed application that must go, and the running one.
        QVERIFY(writeFile(root + "/root/krtlfb_1", "old"));
        QVERIFY(writeFile(root + "/root/krtlfb_0", "running"));
        QVERIFY(QFile::link(root + "/root/krtlfb_0", root + "/root/krtlfb"));
        for (const auto &f : kFull)
            if (!drop.contains(f.first))
                QVERIFY(writeFile(pkg + "/" + f.first, "content of " + f.first.toUtf8()));
        for (const QString &e : extra) {
            if (e.contains("->"))
                QVERIFY(QFile::link(pkg + "/" + e.section("->", 1), pkg + "/" + e.section("->", 0, 0)));
            else if (e.endsWith('/'))
                QVERIFY(QDir().mkpath(pkg + "/" + e));
            else
                QVERIFY(writeFile(pkg + "/" + e, "content of " + e.toUtf8()));
        }
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        // The other display: answers the roll call, takes the files, confirms.
        QProcess other;
        QTemporaryDir received;
        if (setup == "mirror") {
            other.start("/usr/bin/python3", {KRT_OTHERDISPLAY, m_dir.filePath("can"), "2", received.path(), "--answer",
                                             "13024137", "--status", "1"});
            QByteArray o;
            QVERIFY(waitOutput(other, &o, "ready"));
        }

        QProcess monitor;
        monitor.start("dbus-monitor", {"--address", m_busAddress, "type='signal',interface='org.brantov.IoTProxy'"});
        QByteArray mon;
        QVERIFY(waitOutput(monitor, &mon, "NameLost"));

        QProcess upd;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KRT_ROOT", root);
        env.insert("KRT_TOOL_DIR", tools.dir());
        env.insert("KRT_SERIAL_DEVICE", m_pty->path());
        env.insert("KRT_CAN", "unix:" + m_dir.filePath("can"));
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        upd.setProcessEnvironment(env);
        upd.setWorkingDirectory(pkg);
        upd.setProcessChannelMode(QProcess::MergedChannels);
        upd.start(QStringLiteral(QZ7_UPDATER), {"-autoinstall", "-trace(upd)"});
        QVERIFY(upd.waitForFinished(600000));
        const QString log = QString::fromUtf8(upd.readAll());
        QCOMPARE(upd.exitStatus(), QProcess::NormalExit);
        QFETCH(int, exitCode);
        QVERIFY2(upd.exitCode() == exitCode, qPrintable(log.right(3000)));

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
            if (QFile::exists(pkg + "/app_DPBA7/" + n) && app.isEmpty())
                app = n;
        for (const auto &f : kFull) {
            if (f.second.isEmpty() || drop.contains(f.first) || f.first.startsWith("app_"))
                continue;
            if (setup == "nohome" && f.second.startsWith("/home"))
                continue;
            if (app.isEmpty() && f.first.startsWith("startScript")) {
                QVERIFY(!QFile::exists(root + f.second)); // comes only with an application
                continue;
            }
            QCOMPARE(readAll(root + f.second), readAll(pkg + "/" + f.first));
        }
        if (app.isEmpty()) {
            QCOMPARE(QFile::symLinkTarget(root + "/root/krtlfb"), root + "/root/krtlfb_0");
            QVERIFY(QFile::exists(root + "/root/krtlfb_1"));
        } else {
            QCOMPARE(QFile::symLinkTarget(root + "/root/krtlfb"), root + "/root/" + app);
            QCOMPARE(readAll(root + "/root/krtlfb"), readAll(pkg + "/app_DPBA7/" + app));
            QVERIFY(QFile::exists(root + "/root/krtlfb_0")); // the one the old link named
            QVERIFY(!QFile::exists(root + "/root/krtlfb_1"));
        }
        QVERIFY(!tools.calls("sync").isEmpty());
        if (setup == "mirror") {
            QCOMPARE(readAll(received.path() + "/krtlfb_7"), readAll(pkg + "/app_DPBA7/krtlfb_7"));
            QCOMPARE(readAll(received.path() + "/c.hcc"), readAll(pkg + "/config/c.hcc"));
            QCOMPARE(readAll(received.path() + "/NotoSansCJKtc-Regular.otf"), readAll(pkg + "/fontFile/NotoSansCJKtc-Regular.otf"));
            other.kill();
            other.waitForFinished();
        }
        if (setup == "nohome")
            QVERIFY(!QFile::exists(root + "/home/user/sounds/a.wav"));
    }
};

QTEST_GUILESS_MAIN(TestUpdaterRun)
#include "tst_updaterrun.moc"
