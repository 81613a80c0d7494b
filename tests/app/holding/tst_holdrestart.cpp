// Holding across a power cut with the real program: a sole display holding
// two pans is killed (SIGKILL) and started again from the holding-state file
// it saved itself. The child runs on the real clock, so the length of the cut
// is put into the file by moving its time stamps back (or forward, for a
// clock set back during the cut).
#include "appfixture.h"
#include "testsupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

namespace {
constexpr int HeldSecs = 1800;
constexpr int Product = 1; // "Prod s1" of the default menu
const QList<int> HeldBins = {0, 3};
const char *const Ready = "machines started:";
const char *const Saved = "holding state saved";
const char *const Asked = "hold restoration: keep or clear the restored timers?";
const char *const Done = "hold restoration done:";
} // namespace

class TstHoldRestart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void restartAfterCut_data();
    void restartAfterCut();
    void unreadableFileRestoresNothing();

private:
    void startProgram(QProcess &p, const KrtTest::TempRoot &root);
    // Reads the child's output until `marker` or its end; returns all it read.
    static QByteArray readUntil(QProcess &p, const QByteArray &marker, QByteArray out = {});
    static void kill9(QProcess &p);
    static QMap<int, int> resumed(const QByteArray &out); // bin -> seconds left
    static QByteArray shifted(const QByteArray &json, qint64 byMs);

    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    QTemporaryDir m_home;
    QByteArray m_personality;
    QByteArray m_dayParts;
    QByteArray m_savedByProgram; // the file as the killed program left it
    qint64 m_killedAtMs = 0;
};

void TstHoldRestart::startProgram(QProcess &p, const KrtTest::TempRoot &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root.root());
    env.insert("KRT_TOOL_DIR", m_tools->dir());
    env.insert("KRT_SERIAL_DEVICE", root.root() + "/no-such-tty");
    env.insert("KRT_CAN", "unix:" + root.root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    env.insert("HOME", m_home.path());
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(KRTLFB_PATH, {"-simulation"});
}

QByteArray TstHoldRestart::readUntil(QProcess &p, const QByteArray &marker, QByteArray out)
{
    while (!out.contains(marker) && p.state() == QProcess::Running && p.waitForReadyRead(120000))
        out += p.readAllStandardOutput();
    out += p.readAllStandardOutput();
    return out;
}

void TstHoldRestart::kill9(QProcess &p)
{
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished(30000);
}

QMap<int, int> TstHoldRestart::resumed(const QByteArray &out)
{
    QMap<int, int> m;
    const QRegularExpression re(QStringLiteral("hold restoration: bin (\\d+) resumes with (-?\\d+) s left"));
    auto it = re.globalMatch(QString::fromUtf8(out));
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        m.insert(x.captured(1).toInt(), x.captured(2).toInt());
    }
    return m;
}

QByteArray TstHoldRestart::shifted(const QByteArray &json, qint64 byMs)
{
    QJsonObject o = QJsonDocument::fromJson(json).object();
    o["timeStamp"] = o["timeStamp"].toVariant().toLongLong() + byMs;
    QJsonArray recs = o["trayBarInfo"].toArray();
    for (int i = 0; i < recs.size(); ++i) {
        QJsonObject r = recs.at(i).toObject();
        if (r["holdActivity"].toInt() != 0)
            r["expectedTime"] = r["expectedTime"].toVariant().toLongLong() + byMs;
        recs[i] = r;
    }
    o["trayBarInfo"] = recs;
    return QJsonDocument(o).toJson();
}

void TstHoldRestart::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    m_tools.reset(new KrtTest::ToolDir);
    // The layout that puts the held product on the held bins.
    QJsonArray locations;
    for (int b : HeldBins)
        locations.append(QJsonObject{{"bin", b + 1}, {"productId", Product}});
    m_dayParts = QJsonDocument(QJsonObject{{"dayPartVersion", 1},
                                           {"layout", QJsonArray{QJsonObject{{"daypartName", QJsonObject{{"eng_USA", "Morning"}}},
                                                                             {"productLocations", locations},
                                                                             {"inUse", true}}}}})
                     .toJson();
    m_personality = AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false", "hasSecondaryDisplay=false",
                                             "syncNeeded=false", "linkedUseFirst=false",
                                             "touchBasedTransfer=false"});

    // The program holds two pans (as a hold it restored from a file written
    // a moment ago), saves, and is killed.
    KrtTest::TempRoot root;
    QVERIFY(root.write("/root/CFG_4x2.hcc", m_personality));
    QVERIFY(root.write("/root/dayParts.json", m_dayParts));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonArray recs;
    for (int b = 0; b < 8; ++b) {
        const bool held = HeldBins.contains(b);
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", held ? 2 : 0}, {"dayPart", 0}, {"isGroup", 0},
                                {"groupId", held ? Product : 0}, {"groupIndex", 0},
                                {"remainingTime", held ? HeldSecs : 0},
                                {"expectedTime", held ? now + HeldSecs * 1000LL : 0}});
    }
    QVERIFY(root.write("/root/trayBarInfo.json",
                       QJsonDocument(QJsonObject{{"timeStamp", now}, {"trayBarInfo", recs}, {"nextDayPart", 0}})
                           .toJson()));
    QProcess p;
    startProgram(p, root);
    QVERIFY(p.waitForStarted(10000));
    QByteArray out = readUntil(p, Asked);
    out = readUntil(p, Saved, out);
    kill9(p);
    m_killedAtMs = QDateTime::currentMSecsSinceEpoch();
    QVERIFY2(out.contains(Saved), out.right(4000).constData());
    QCOMPARE(resumed(out).keys(), HeldBins);

    // What the killed program left is a whole file with both holds running.
    m_savedByProgram = root.read("/root/trayBarInfo.json");
    QJsonParseError err;
    const QJsonObject saved = QJsonDocument::fromJson(m_savedByProgram, &err).object();
    QCOMPARE(err.error, QJsonParseError::NoError);
    QVERIFY(saved["timeStamp"].toVariant().toLongLong() > now);
    QVERIFY(saved["timeStamp"].toVariant().toLongLong() <= m_killedAtMs);
    const QJsonArray after = saved["trayBarInfo"].toArray();
    QCOMPARE(after.size(), 8);
    for (int b : HeldBins) {
        const QJsonObject r = after.at(b).toObject();
        QCOMPARE(r["holdActivity"].toInt(), 3); // restored
        QCOMPARE(r["groupId"].toInt(), Product);
        // The end of the hold stays where it was, to the second.
        QVERIFY(qAbs(r["expectedTime"].toVariant().toLongLong() - (now + HeldSecs * 1000LL)) <= 1000);
    }
}

void TstHoldRestart::restartAfterCut_data()
{
    QTest::addColumn<qint64>("shiftMs"); // applied to every time of the saved file
    QTest::addColumn<bool>("resumes");
    QTest::addColumn<int>("maxLeft"); // seconds left at most, from the kill
    QTest::addColumn<int>("minLeft");
    // The saved file's end times are `HeldSecs` after the first start; by the
    // restart the run and the kill have used a few seconds of them.
    QTest::newRow("ten minutes without power") << qint64(-600000) << true << HeldSecs - 600 << HeldSecs - 600 - 120;
    // The end passed during the cut: the hold resumes past its end (discard).
    QTest::newRow("end passed within the hour") << qint64(-3500000) << true << HeldSecs - 3500
                                                << HeldSecs - 3500 - 120;
    QTest::newRow("more than an hour") << qint64(-3601000) << false << 0 << 0;
    // Clock set back by an hour during the cut: the stamp lies ahead of now;
    // no hold gets more than it had left at the save.
    QTest::newRow("clock set back") << qint64(3600000) << true << HeldSecs << HeldSecs - 120;
}

void TstHoldRestart::restartAfterCut()
{
    QFETCH(qint64, shiftMs);
    QFETCH(bool, resumes);
    QFETCH(int, maxLeft);
    QFETCH(int, minLeft);
    KrtTest::TempRoot root;
    QVERIFY(root.write("/root/CFG_4x2.hcc", m_personality));
    QVERIFY(root.write("/root/dayParts.json", m_dayParts));
    QVERIFY(root.write("/root/trayBarInfo.json", shifted(m_savedByProgram, shiftMs)));

    QProcess p;
    const qint64 startMs = QDateTime::currentMSecsSinceEpoch();
    startProgram(p, root);
    QVERIFY(p.waitForStarted(10000));
    QByteArray out = readUntil(p, Done);
    if (resumes)
        out = readUntil(p, Saved, readUntil(p, Asked, out));
    else
        out = readUntil(p, Ready, out);
    QVERIFY2(out.contains(Done), out.right(4000).constData());
    const QMap<int, int> left = resumed(out);
    if (!resumes) {
        QVERIFY2(left.isEmpty(), out.right(3000).constData());
        QVERIFY(out.contains("hold restoration done: file read, stale 1, holding 0"));
        QVERIFY(!out.contains(Asked));
    } else {
        QCOMPARE(left.keys(), HeldBins);
        for (int b : HeldBins)
            QVERIFY2(left.value(b) <= maxLeft && left.value(b) >= minLeft,
                     qPrintable(QStringLiteral("bin %1: %2 s left, expected %3 to %4")
                                    .arg(b).arg(left.value(b)).arg(minLeft).arg(maxLeft)));
        QVERIFY(out.contains("hold restoration done: file read, stale 0, holding 1"));
        QVERIFY(out.contains(Asked));
        // The trays took the holds: what the program saved again ends each
        // hold where the restore said, measured from when it ran.
        const QJsonObject saved = QJsonDocument::fromJson(root.read("/root/trayBarInfo.json")).object();
        const qint64 stamp = saved["timeStamp"].toVariant().toLongLong();
        for (int b : HeldBins) {
            const QJsonObject r = saved["trayBarInfo"].toArray().at(b).toObject();
            QCOMPARE(r["holdActivity"].toInt(), left.value(b) >= 0 ? 3 : 5);
            const qint64 restoredAt = r["expectedTime"].toVariant().toLongLong() - left.value(b) * 1000LL;
            QVERIFY2(restoredAt >= startMs - 1000 && restoredAt <= stamp + 1000,
                     qPrintable(QStringLiteral("bin %1 ends %2 ms after the restart")
                                    .arg(b).arg(r["expectedTime"].toVariant().toLongLong() - startMs)));
        }
    }
    kill9(p);
}

void TstHoldRestart::unreadableFileRestoresNothing()
{
    // A file cut off in the middle: a clear line, nothing restored, the program runs on.
    KrtTest::TempRoot root;
    QVERIFY(root.write("/root/CFG_4x2.hcc", m_personality));
    QVERIFY(root.write("/root/dayParts.json", m_dayParts));
    QVERIFY(root.write("/root/trayBarInfo.json", m_savedByProgram.left(m_savedByProgram.size() / 2)));
    QProcess p;
    startProgram(p, root);
    QVERIFY(p.waitForStarted(10000));
    const QByteArray out = readUntil(p, Ready, readUntil(p, Done));
    QVERIFY2(out.contains("hold restoration done: file none, stale 1, holding 0"), out.right(3000).constData());
    QVERIFY(out.contains("trayBarInfo.json refused:"));
    QVERIFY(resumed(out).isEmpty());
    QCOMPARE(p.state(), QProcess::Running);
    kill9(p);
}

QTEST_GUILESS_MAIN(TstHoldRestart)
#include "tst_holdrestart.moc"
