// The holding log on a flash that does not take it, with the real program:
// "haccpLogs" cannot be made (a plain file lies in its place). The cabinet
// holds as usual, the service error list says the log cannot be used, and
// once the folder can be made the notice goes and the hold made meanwhile is
// in "haccpLog.json".
#include "appfixture.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TstHoldingLogStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void folderNotCreatableThenFreed();

private:
    static QByteArray readUntil(QProcess &p, const QByteArray &marker, QByteArray out = {});
    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    QTemporaryDir m_home;
};

void TstHoldingLogStore::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
}

QByteArray TstHoldingLogStore::readUntil(QProcess &p, const QByteArray &marker, QByteArray out)
{
    while (!out.contains(marker) && p.state() == QProcess::Running && p.waitForReadyRead(180000))
        out += p.readAllStandardOutput();
    out += p.readAllStandardOutput();
    return out;
}

void TstHoldingLogStore::folderNotCreatableThenFreed()
{
    const int bin = 6, nuggets = 7;
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("aplay");
    tools.addTool("amixer");
    tools.addTool("sync");
    tools.addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(root.write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(root.write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7}, nuggets)));
    QVERIFY(root.write("/root/haccpLogs", "a file where the folder goes"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root.root());
    env.insert("KRT_TOOL_DIR", tools.dir());
    env.insert("KRT_SERIAL_DEVICE", root.root() + "/no-such-tty");
    env.insert("KRT_CAN", "unix:" + root.root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    env.insert("HOME", m_home.path());
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString tray = QStringLiteral("tbsc%1").arg(bin);
    // The tag's product 101 fits any bin's product.
    p.start(KRTLFB_PATH, {"-simulation", "-trace(" + tray + ")", QStringLiteral("-simPan=%1:101:66").arg(bin)});
    QVERIFY(p.waitForStarted(10000));

    const QByteArray shown = "Error list notice: Holding log cannot be used: cannot create";
    QByteArray out = readUntil(p, shown);
    QVERIFY2(out.contains(shown), out.right(3000).constData());
    // The pan is held: its tray's machine enters holding.
    const QRegularExpression holding(QStringLiteral("Entered +[-:] [^\\n]*%1[^\\n]*\\.\"?standard\"?$").arg(tray),
                                     QRegularExpression::MultilineOption);
    while (!holding.match(QString::fromUtf8(out)).hasMatch() && p.state() == QProcess::Running
           && p.waitForReadyRead(180000))
        out += p.readAllStandardOutput();
    QVERIFY2(holding.match(QString::fromUtf8(out)).hasMatch(), out.right(3000).constData());

    // Space freed: the log is tried again and the hold's open entry stored.
    QVERIFY(QFile::remove(root.path("/root/haccpLogs")));
    out = readUntil(p, "Error list notice cleared: Holding log", out);
    QVERIFY2(out.contains("Error list notice cleared: Holding log"), out.right(3000).constData());
    const QJsonArray entries =
        QJsonDocument::fromJson(root.read("/root/haccpLogs/haccpLog.json")).object().value("haccpInfo").toArray();
    QVERIFY2(!entries.isEmpty(), root.read("/root/haccpLogs/haccpLog.json").constData());
    QCOMPARE(entries.at(0).toObject().value("b").toInt(), bin);
    QCOMPARE(entries.at(0).toObject().value("h").toString(), QStringLiteral("----"));

    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(60000));
    out += p.readAllStandardOutput();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(!out.contains("QtCriticalMsg"));
    QCOMPARE(out.count(shown), 1); // once, not at every retry
}

QTEST_GUILESS_MAIN(TstHoldingLogStore)
#include "tst_holdinglogstore.moc"
