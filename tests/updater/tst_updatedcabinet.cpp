// An update package installed by the real updater, then the real program
// started on the same data root: the package's menu is the one loaded, its
// CJK font is the one installed, its sound is the one played and its
// language table is the one used.
#include "busmember.h"
#include "displaypair.h"
#include "modbustestpeers.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using KrtTest::writeFile;
QByteArray readAll(const QString &path) { return KrtTest::readFile(path, "<missing>"); }

constexpr int NewProduct = 77;
const char kNewName[] = "Aktualisiert";

// The menu tool's JSON menu: one product on every position of its one layout.
QByteArray jsonMenu()
{
    QJsonArray locations;
    for (int pos = 1; pos <= 20; ++pos)
        locations.append(QJsonObject{{"bin", pos}, {"productId", NewProduct}});
    const QJsonObject product{{"productId", NewProduct}, {"productName", QJsonObject{{"eng_USA", kNewName}}},
                              {"holdingTime", 1800}, {"warningTime", 300}, {"resetTime", 0}, {"lowerTemp", 160},
                              {"upperTemp", 180}, {"fanSpeed", 90}, {"zoneSplits", "1/2"}};
    const QJsonObject menu{{"products", QJsonArray{product}},
                           {"productGroups", QJsonArray()},
                           {"layout", QJsonArray{QJsonObject{{"daypartName", QJsonObject{{"eng_USA", "All day"}}},
                                                             {"productLocations", locations}}}}};
    return QJsonDocument(QJsonObject{{"header", QJsonObject{{"menuVersion", 1}}}, {"menu", menu}}).toJson();
}

// A WAVE file of its own: 16-bit mono PCM, a ramp no built-in sound holds.
QByteArray wave()
{
    QByteArray samples;
    for (int i = 0; i < 2000; ++i)
        samples += char(i & 0xff), samples += char((i * 7) & 0x7f);
    auto le = [](quint32 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += char(v >> (8 * i));
        return b;
    };
    return "RIFF" + le(36 + samples.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4)
           + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(samples.size(), 4) + samples;
}

// A German table of its own, made by the real lrelease.
QByteArray germanTable(const QString &dir)
{
    const QString ts = dir + "/deu.ts";
    const QString qm = dir + "/deu.qm";
    writeFile(ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">"
                  "<context><name>HomeScreen</name><message><source>Settings</source>"
                  "<translation>Einstellungen (aktualisiert)</translation></message></context></TS>\n");
    QProcess lrelease;
    lrelease.start(QStringLiteral(KRT_LRELEASE), {"-silent", ts, "-qm", qm});
    lrelease.waitForFinished(60000);
    return KrtTest::readFile(qm);
}

// The traditional-Chinese face of the system's CJK collection cut down to a
// few characters by the real pyftsubset: a font file of a few kilobytes, so
// that it also crosses the CAN bus to the other display in little time.
QByteArray cjkFont(const QString &dir)
{
    const QString out = dir + "/cjk.otf";
    QProcess subset;
    subset.start(QStringLiteral("pyftsubset"),
                 {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "--font-number=3",
                  QStringLiteral("--text=\u4e2d\u6587\u8a2d\u5b9a"), "--output-file=" + out});
    subset.waitForFinished(60000);
    return subset.exitCode() == 0 ? KrtTest::readFile(out) : QByteArray();
}

} // namespace

class TstUpdatedCabinet : public QObject
{
    Q_OBJECT
private slots:
    void packageReachesTheCabinet_data();
    void packageReachesTheCabinet();
};

void TstUpdatedCabinet::packageReachesTheCabinet_data()
{
    QTest::addColumn<QString>("forBoard");
    QTest::addColumn<QString>("otherAnswer"); // the partner display's roll-call answer: a board of the same kind
    QTest::addColumn<bool>("fontPart");       // the package's font is installed
    QTest::newRow("new") << "new" << "13024137" << true;
    QTest::newRow("older: no font part") << "older" << "13024934" << false;
}

// A primary display with a secondary one: the secondary's alarm request is
// what makes the primary play its warning sound.
void TstUpdatedCabinet::packageReachesTheCabinet()
{
    QFETCH(QString, forBoard);
    if (!KrtTest::rowForThisBoard(forBoard))
        QSKIP("a row of the other board");
    QFETCH(QString, otherAnswer);
    QFETCH(bool, fontPart);
    QTemporaryDir dir;
    const QString bus = dir.filePath("can");
    AppFixture::BusMember member;
    QVERIFY(member.start(QStringLiteral(KRT_CANHUB_BIN), bus));
    DisplayPair::DisplayProgram display(QStringLiteral("primary"), DisplayPair::primaryEdits());
    const QString root = display.root.root();
    // The cabinet runs in German.
    QByteArray config = display.root.read("/root/config.txt");
    config.replace("languageId=eng_USA", "languageId=deu");
    QVERIFY(config.contains("languageId=deu"));
    QVERIFY(display.root.write("/root/config.txt", config));
    QVERIFY(QDir().mkpath(root + "/home/user"));

    const QString pkg = dir.filePath("pkg");
    const QByteArray table = germanTable(dir.path());
    QVERIFY(!table.isEmpty());
    const QByteArray font = cjkFont(dir.path());
    QVERIFY2(font.startsWith("OTTO"), "fonttools or fonts-noto-cjk is not installed");
    QVERIFY(writeFile(pkg + "/configuration/update.json", jsonMenu()));
    QVERIFY(writeFile(pkg + "/fontFile/NotoSansCJKtc-Regular.otf", font));
    QVERIFY(writeFile(pkg + "/sounds/warning3.wav", wave()));
    QVERIFY(writeFile(pkg + "/languages/krttr_deu.qm", table));

    // The updater on the display's own data root, with its line and bus.
    ModbusTest::PtyPeer pty;
    QVERIFY(pty.isValid());
    AppFixture::PrivateBus systemBus;
    KrtTest::ToolDir updaterTools;
    updaterTools.addTool("sync");
    QProcess upd;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KRT_ROOT", root);
    env.insert("KRT_TOOL_DIR", updaterTools.dir());
    env.insert("KRT_SERIAL_DEVICE", pty.path());
    env.insert("KRT_CAN", "unix:" + bus);
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    upd.setProcessEnvironment(env);
    upd.setWorkingDirectory(pkg);
    upd.setProcessChannelMode(QProcess::MergedChannels);
    // The secondary display during the update: answers the roll call, takes the font.
    QProcess other;
    QTemporaryDir received;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start("/usr/bin/python3", {KRT_OTHERDISPLAY, bus, "2", received.path(), "--answer", otherAnswer});
    QVERIFY(other.waitForStarted(10000));
    QByteArray otherOut;
    QVERIFY(QTest::qWaitFor([&] { return (otherOut += other.readAllStandardOutput()).contains("ready"); }, 60000));
    upd.start(QStringLiteral(QZ7_UPDATER), {"-autoinstall"});
    QVERIFY(upd.waitForFinished(600000));
    other.kill();
    other.waitForFinished();
    const QByteArray updLog = upd.readAll();
    QVERIFY2(upd.exitCode() == 0 && !updLog.contains("Not installed"), updLog.right(3000).constData());

    // The cabinet's next start; its player records what it is given to play.
    display.tools().addTool("amixer");
    display.tools().addTool("aplay", QStringLiteral("cp \"$2\" \"%1/played-$(basename \"$2\")\"").arg(dir.path()));
    QVERIFY(display.start(bus));

    const QString installedTable = root + "/home/user/languages/krttr_deu.qm";
    QVERIFY(display.waitFor(QRegularExpression::escape("Language table in use: " + installedTable)).hasMatch());
    QCOMPARE(readAll(installedTable), table);

    // The font database of the running program holds the package's CJK font.
    const QString fontTarget = root + "/usr/share/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
    if (fontPart) {
        const QRegularExpressionMatch fontLine =
            display.waitFor(QRegularExpression::escape("CJK font installed: " + fontTarget + " families") + " (.*)");
        QVERIFY(fontLine.hasMatch());
        QVERIFY2(fontLine.captured(1).split(", ").contains("Noto Sans CJK TC"), qPrintable(fontLine.captured(1)));
        QVERIFY(readAll(fontTarget) == font);
        QVERIFY(!QFile::exists(root + "/root/NotoSansCJKtc-Regular.otf"));
    } else {
        QVERIFY(!QFile::exists(root + "/root/NotoSansCJKtc-Regular.otf"));
        QVERIFY(!QFile::exists(fontTarget));
    }

    // The menu of the package is the cabinet's, and the update folder is emptied.
    QVERIFY2(QTest::qWaitFor([&] { return readAll(root + "/root/menu.json").contains(kNewName); }, 120000),
             display.out.right(3000).constData());
    QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(root + "/root/updates/menu/update.json"); }, 60000));

    // The warning alarm asked for by the other display plays the package's sound.
    QVERIFY(member.send(2, QByteArray::fromHex("070101")));
    const QString sound = root + "/root/resources/warning3.wav";
    // The stand-in copies what it is given after it has recorded its arguments.
    QVERIFY2(QTest::qWaitFor([&] { return readAll(dir.filePath("played-warning3.wav")) == wave(); }, 60000),
             display.out.right(3000).constData());
    QVERIFY(display.tools().argv("aplay").contains({"-q", sound}));
    display.stop();
}

QTEST_GUILESS_MAIN(TstUpdatedCabinet)
#include "tst_updatedcabinet.moc"
