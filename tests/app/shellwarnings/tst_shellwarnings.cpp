// The real program loads its touch shell on the real objects without a QML
// warning: a member the screens call that the objects lack shows up here as
// a "no signal of the target matches" or "is not a function" line.
#include "appfixture.h"
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TstShellWarnings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shellLoadsClean_data();
    void shellLoadsClean();

private:
    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    QTemporaryDir m_home;
};

void TstShellWarnings::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
}

void TstShellWarnings::shellLoadsClean_data()
{
    QTest::addColumn<QStringList>("edits");
    // The seed of the simulation run is a portrait sole display.
    QTest::newRow("portrait") << QStringList{};
    QTest::newRow("landscape") << QStringList{"orientationPortrait=false"};
    QTest::newRow("landscape, advanced zones, temperatures") << QStringList{
        "orientationPortrait=false", "advancedZoneOptionsEnable=true", "viewZoneTemperatureEnable=true"};
    // The other display roles: pages locked, the holding screen mirrored.
    QTest::newRow("secondary") << QStringList{"uiRole=2", "iAmMaster=false", "mirrorDisplay=false"};
    QTest::newRow("mirror") << QStringList{"uiRole=3", "iAmMaster=false", "mirrorDisplay=true"};
}

void TstShellWarnings::shellLoadsClean()
{
    QFETCH(QStringList, edits);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    QVERIFY(root.write("/root/CFG_4x2.hcc",
                       HccFixture::text(HccFixture::edited(HccFixture::load(QStringLiteral("CFG_4x2.hcc")), edits))));
    AppFixture::PtyPair pty(root.root());
    QVERIFY(pty.ready());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root.root());
    env.insert("KRT_TOOL_DIR", tools.dir());
    env.insert("KRT_SERIAL_DEVICE", pty.device());
    env.insert("KRT_CAN", "unix:" + root.root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    env.insert("HOME", m_home.path());
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess p;
    // A failed check must not leave the program running.
    struct Stop
    {
        QProcess &p;
        ~Stop()
        {
            if (p.state() == QProcess::NotRunning)
                return;
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished(30000);
        }
    } stop{p};
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(KRTLFB_PATH, {"-simulation", "-singledisplay"});
    QVERIFY(p.waitForStarted(10000));
    QByteArray out;
    // Up to the first frame: the shell is built, its bindings have run on the
    // objects, and the machines have started.
    while (!(out.contains("machines started:") && out.contains("first frame shown"))
           && p.state() == QProcess::Running && p.waitForReadyRead(120000))
        out += p.readAll();
    out += p.readAll();
    QVERIFY2(out.contains("machines started:") && out.contains("first frame shown"), out.right(3000).constData());

    // QML reports name a QML file and a place in it ("qrc:/qml/x.qml:12: ..."; the
    // program's own "loading qrc:..." line is none) or come from the engine's console.
    static const QRegularExpression qmlReport(
        QStringLiteral("qrc:/+qml/\\S*\\.(qml|js):|\\bqml: |\\bQML \\w+:|Could not convert argument|TypeError|ReferenceError"));
    QStringList reports;
    for (const QByteArray &line : out.split('\n'))
        if (qmlReport.match(QString::fromUtf8(line)).hasMatch())
            reports << QString::fromUtf8(line).trimmed();
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));

    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstShellWarnings)
#include "tst_shellwarnings.moc"
