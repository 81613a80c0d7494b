// Three cabinets as real programs, each in a network namespace of its own,
// joined by a bridge (veth pairs whose cabinet end is "wlan0"): they find
// each other and show each other's names, exchange their holding lists, a
// pan is transferred and a tagged pan handed over, and a cabinet that stops
// ages out of the others' lists; a pan is moved by touch on a cabinet's
// screen from a cabinet whose clock is hours off, and a tagged pan put on a
// cabinet showing another language than the one it came from. The
// namespaces are made and removed here.
#include "cabinetlan.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <memory>
#include <unistd.h>

using namespace CabinetLan;

class TstThreeCabinets : public QObject
{
    Q_OBJECT
private slots:
    void threeCabinets();
    void transferSavedBeforeItsAnswer_data();
    void transferSavedBeforeItsAnswer();
    void touchTransferAcrossClocks_data();
    void touchTransferAcrossClocks();
    void taggedPanAcrossLanguages();
};

void TstThreeCabinets::threeCabinets()
{
    const QString missing = lanMissing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    Network net(3);
    QVERIFY(net.make());
    // B is a primary display with a second display, which this test plays on its CAN bus.
    Cabinet a("A", 0), c("C", 2);
    Cabinet b("B", 1, "iotType=ZOR_DRSAWS\n",
              {"uiRole=1", "hasMirrorDisplay=false", "hasSecondaryDisplay=true", "syncNeeded=false", "zones2handle=2",
               "zones2handleStart=0"});
    // A holds a pan on bin 0 and a tagged pan on bin 2 from its last run.
    QVERIFY(a.root.write("/root/trayBarInfo.json", holdingOnBin(0, 1800)));
    // B holds the same tagged pan, put there 50 s later, and one more.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(a.root.write("/root/SavedHash2.dat", registry({{TagUid, 2, now - 60000}})));
    QVERIFY(b.root.write("/root/SavedHash2.dat", registry({{TagUid, 5, now - 10000}, {OtherTagUid, 6, now - 5000}})));
    // The tagged pan has moved from A's bin 2 to B's bin 5: B's readers read
    // it, A's no longer do. (The records name product 11, which those bins do
    // not hold: B shows a mismatch and leaves the records, activation times
    // included, as the files have them.)
    b.arguments = QStringList{simPan(5, TagTray), simPan(6, OtherTagTray)};
    QVERIFY(a.start(net.ns(0)));
    QVERIFY(b.start(net.ns(1)));
    QVERIFY(c.start(net.ns(2)));

    // Each hears all three (itself included) and lists the names of the others.
    for (Cabinet *x : {&a, &b, &c}) {
        QVERIFY(x->waitFor("cabinet on the network: .* cabinets: 3").hasMatch());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(x->waitFor(QStringLiteral("cabinet on the network: \\S+ \"Reserve Cabinet #%1\"").arg(i), 30000)
                        .hasMatch());
    }
    const QString macA =
        a.waitFor("cabinet on the network: (\\S+) \"Reserve Cabinet #1\"").captured(1);
    QVERIFY(!macA.isEmpty());

    // Linked use-first: B and C get A's holding list with its one pan.
    for (Cabinet *x : {&b, &c})
        QVERIFY(x->waitFor(QStringLiteral("holding list of cabinet %1 from 10.231.0.1 : 1 pans")
                               .arg(QRegularExpression::escape(macA)))
                    .hasMatch());

    // Transfer: from B's address (a cabinet whose holding list A accepted),
    // the pan of A's list is asked for; A stops its bin and confirms with 0xED 0xAC.
    const QString macB = a.waitFor("cabinet on the network: (\\S+) \"Reserve Cabinet #2\"").captured(1);
    QVERIFY(a.waitFor(QStringLiteral("holding list of cabinet %1 from 10.231.0.2 :").arg(QRegularExpression::escape(macB)))
                .hasMatch());
    const QByteArray answer = peer(net.ns(1), {"transfer", Network::address(0)});
    QVERIFY2(answer.contains("answer edac"), answer.constData());
    QVERIFY(b.waitFor(QStringLiteral("holding list of cabinet %1 from 10.231.0.1 : 0 pans")
                          .arg(QRegularExpression::escape(macA)))
                .hasMatch());

    // Tag hand-over: B shares its tag registry (its cloud route sends it
    // after every tag read), in which B activated A's tagged pan 50 s later
    // than A; A's readers no longer read it: A gives the pan up.
    QVERIFY(a.waitFor(QStringLiteral("tag exchange: pan %1 of bin 2 taken over by 10.231.0.2.\\d+")
                          .arg(TagUid, 16, 16, QLatin1Char('0')),
                      60000)
                .hasMatch());
    QVERIFY(!b.out.contains("taken over")); // B keeps it

    // C stops: after 6 s of silence A and B drop it.
    const int markA = a.mark(), markB = b.mark();
    c.stop();
    QVERIFY(a.waitFor("cabinet gone from the network: \\S+ \"Reserve Cabinet #3\" cabinets: 2", 60000, markA).hasMatch());
    QVERIFY(b.waitFor("cabinet gone from the network: \\S+ \"Reserve Cabinet #3\" cabinets: 2", 60000, markB).hasMatch());
    QVERIFY(a.proc.state() == QProcess::Running && b.proc.state() == QProcess::Running);
}

// The cabinet that gives a pan away is stopped the moment its answer 0xED
// 0xAC has arrived, by a power cut or an orderly stop: started again, it must
// not run the pan that the other cabinet holds now.
void TstThreeCabinets::transferSavedBeforeItsAnswer_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TstThreeCabinets::transferSavedBeforeItsAnswer()
{
    QFETCH(int, signal);
    if (::getuid() != 0)
        QSKIP("needs root to make network namespaces (ip netns)");
    if (ipTool().isEmpty() || ::access("/usr/bin/python3", X_OK) != 0)
        QSKIP("needs ip from iproute2 and /usr/bin/python3");
    Network net(2);
    QVERIFY(net.make());
    Cabinet a("A", 0), b("B", 1);
    QVERIFY(a.root.write("/root/trayBarInfo.json", holdingOnBin(0, 1800)));
    // B holds a pan too: A takes requests only from a cabinet whose holding list it took.
    QVERIFY(b.root.write("/root/trayBarInfo.json", holdingOnBin(3, 1800)));
    QVERIFY(a.start(net.ns(0)));
    QVERIFY(b.start(net.ns(1)));
    QVERIFY(a.waitFor("hold restoration: bin 0 resumes").hasMatch());
    QVERIFY(a.waitFor("holding list of cabinet \\S+ from 10.231.0.2 : 1 pans").hasMatch());

    const QByteArray answer = peer(net.ns(1), {"transfer", Network::address(0)});
    QVERIFY2(answer.contains("pan of bin 0 ") && answer.contains("answer edac"), answer.constData());
    ::kill(pid_t(a.proc.processId()), signal);
    QVERIFY(a.proc.waitForFinished(60000));
    QCOMPARE(a.proc.exitStatus(), signal == SIGTERM ? QProcess::NormalExit : QProcess::CrashExit);
    const QJsonObject saved = QJsonDocument::fromJson(a.root.read("/root/trayBarInfo.json")).object();
    QCOMPARE(saved.value("trayBarInfo").toArray().at(0).toObject().value("holdActivity").toInt(), 0);

    QVERIFY(a.start(net.ns(0)));
    QVERIFY(a.waitFor("hold restoration done:").hasMatch());
    QVERIFY2(a.out.contains("hold restoration done: file read, stale 0, holding 0"), a.out.right(3000).constData());
    QVERIFY(!a.out.contains("bin 0 resumes"));
}

// A pan moved by touch from cabinet A to cabinet B, B's screen touched as a
// finger does (over VNC): A's clock is hours off, or not. B's bin gets what A
// had left by A's own count, never more than the product's hold time, and
// B's holding log starts the hold no later than now.
void TstThreeCabinets::touchTransferAcrossClocks_data()
{
    QTest::addColumn<int>("shiftHours"); // A's clock ahead of B's
    QTest::addColumn<QByteArray>("language"); // B's screen
    QTest::newRow("same clock") << 0 << QByteArray("eng_USA");
    QTest::newRow("A 5 h ahead, B shows Russian") << 5 << QByteArray("rus");
}

void TstThreeCabinets::touchTransferAcrossClocks()
{
    QFETCH(int, shiftHours);
    QFETCH(QByteArray, language);
    const QString missing = lanMissing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString faketime = fakeTimeLibrary();
    if (shiftHours != 0 && faketime.isEmpty())
        QSKIP("needs libfaketime (Debian's faketime)");
    Network net(2);
    QVERIFY(net.make());
    // The holding log in UTC, so the test reads its times as they are.
    const QByteArray utc = "timeZoneIndex=14\ndstEnabled=0\n";
    Cabinet a("A", 0, utc), b("B", 1, utc + "languageId=" + language + "\n");
    const qint64 shiftMs = qint64(shiftHours) * 3600000;
    if (shiftHours != 0)
        a.environment = QStringList{QStringLiteral("LD_PRELOAD=%1").arg(faketime),
                                    QStringLiteral("FAKETIME=%1%2h").arg(shiftHours > 0 ? "+" : "").arg(shiftHours),
                                    "FAKETIME_DONT_FAKE_MONOTONIC=1",
                                    "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"};
    // A's bin 0 holds Beef Patty (1800 s) with 900 s left by A's clock; on
    // B, bin 3 holds another product, so A hears a list of B's and takes its requests.
    const int holdTime = 1800;
    QVERIFY(a.root.write("/root/trayBarInfo.json", holdingOnBin(0, 900, shiftMs)));
    const qint64 endOnB = QDateTime::currentMSecsSinceEpoch() + 900000;
    QVERIFY(b.root.write("/root/trayBarInfo.json", holdingOnBin(3, 1800)));
    b.arguments = QStringList{"-platform", "vnc"};
    QVERIFY(a.start(net.ns(0)));
    QVERIFY(b.start(net.ns(1)));
    QVERIFY(a.waitFor("hold restoration: bin 0 resumes").hasMatch());
    QVERIFY(b.waitFor("holding list of cabinet \\S+ from 10.231.0.1 : 1 pans").hasMatch());

    // On B: keep the timers of the power cut (B's list then has its pan),
    // wait until Beef Patty's bin 0 is ready (grey), hold a finger on it
    // until the transfer list opens, choose its one row and accept.
    QByteArray touched = peer(net.ns(1), {"touch", "tap:445,345", "wait:40,300:e8e8e8"});
    QVERIFY2(touched.contains("touched"), touched.constData());
    // (A 5 h ahead drops B's pan from the list, its end long past on A's clock.)
    QVERIFY(a.waitFor("holding list of cabinet \\S+ from 10.231.0.2 : \\d+ pans").hasMatch());
    touched = peer(net.ns(1), {"touch", "hold:40,300:250,440:ffffff", "tap:320,240", "tap:428,140"});
    QVERIFY2(touched.contains("touched"), touched.constData());
    QVERIFY(a.waitFor("bin 0: hold stopped from outside by transfer request from 10.231.0.2").hasMatch());

    auto binOfB = [&b](int bin) {
        return QJsonDocument::fromJson(b.root.read("/root/trayBarInfo.json"))
            .object().value("trayBarInfo").toArray().at(bin).toObject();
    };
    const int waitMs = DisplayPair::DisplayProgram::kWaitMs;
    QVERIFY2(QTest::qWaitFor([&]() { return binOfB(0).value("holdActivity").toInt() >= 2; }, waitMs),
             b.out.right(3000).constData());
    const QJsonObject got = binOfB(0);
    const qint64 end = qint64(got.value("expectedTime").toDouble());
    QVERIFY2(qAbs(end - endOnB) <= 1000 + (shiftHours != 0 ? 1000 : 0),
             qPrintable(QStringLiteral("ends %1 ms after A's pan").arg(end - endOnB)));
    QVERIFY(got.value("remainingTime").toInt() <= holdTime);

    // The log's open entry of bin 0 (in the journal, or the file once folded
    // in) starts when the pan's hold began, before now.
    auto holdingLog = [&b]() {
        return b.root.read("/root/haccpLogs/haccpLog.json") + b.root.read("/root/haccpLogs/haccpLog.journal");
    };
    const QRegularExpression entry(QStringLiteral("\\{[^{}]*\\}"));
    QDateTime started;
    QVERIFY2(QTest::qWaitFor(
                 [&]() {
                     auto it = entry.globalMatch(QString::fromUtf8(holdingLog()));
                     while (it.hasNext()) {
                         const QJsonObject o = QJsonDocument::fromJson(it.next().captured(0).toUtf8()).object();
                         if (o.value("b").toInt(-1) == 0 && o.value("h").toString() == QLatin1String("----"))
                             started = QDateTime::fromString(o.value("d").toString() + " " + o.value("t").toString(),
                                                             "yyyy/MM/dd HH:mm:ss");
                     }
                     return started.isValid();
                 },
                 waitMs),
             holdingLog().constData());
    started.setTimeSpec(Qt::UTC);
    const qint64 startMs = started.toMSecsSinceEpoch();
    QVERIFY2(startMs <= QDateTime::currentMSecsSinceEpoch(), qPrintable(started.toString(Qt::ISODate)));
    QVERIFY2(qAbs(startMs - (endOnB - holdTime * 1000LL)) <= 3000, qPrintable(started.toString(Qt::ISODate)));
    QVERIFY(a.proc.state() == QProcess::Running && b.proc.state() == QProcess::Running);
}

// A tagged pan from cabinet A, showing English, put on a bin of cabinet B,
// showing Russian, by dragging its tray in B's NFC simulator window (over
// VNC, as a finger does). A sends its tag list; B takes A's record over:
// both name the product by the same digest whatever their screens show, so
// B shows no mismatch, and B's bin runs what A had left.
void TstThreeCabinets::taggedPanAcrossLanguages()
{
    const QString missing = lanMissing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    Network net(2);
    QVERIFY(net.make());
    const QByteArray utc = "timeZoneIndex=14\ndstEnabled=0\n";
    // ZOR_DRSAWS: A sends its tag list after every read of its bins.
    Cabinet a("A", 0, utc + "iotType=ZOR_DRSAWS\n"), b("B", 1, utc + "languageId=rus\n");
    // Bin 6 holds Nuggets (product 7, 360 s) on both. A's bin gets the
    // simulator's tray 7 (a universal tag) after its start, so A starts the
    // hold and makes its record.
    const int bin = 6, holdTime = 360;
    const quint32 tray = 7;
    const quint64 uid = tagUid(UniversalTag, tray);
    a.arguments = QStringList{simPan(bin, tray)};
    // Wide enough for the simulator window beside the cabinet's screen.
    b.arguments = QStringList{"-platform", "vnc:size=1330x800"};
    QVERIFY(a.start(net.ns(0)));
    QVERIFY(a.waitFor(QStringLiteral("simulation: pan %1:%2 placed on bin %3\\n").arg(UniversalTag).arg(tray).arg(bin))
                .hasMatch());
    QVERIFY(b.start(net.ns(1)));
    // B has heard A (itself and A listed): A's tag lists are taken from here on.
    QVERIFY(b.waitFor("cabinet on the network: .* cabinets: 2").hasMatch());
    const QByteArray sent = peer(net.ns(1), {"taglist", Network::address(0), QString::number(uid, 16)});
    const QRegularExpressionMatch rec =
        QRegularExpression("bin (\\d+) status \\d+ product (\\d+) crc32 ([0-9a-f]{8}) activated (\\d+) expires (\\d+)")
            .match(QString::fromLatin1(sent));
    QVERIFY2(rec.hasMatch(), sent.constData());
    QCOMPARE(rec.captured(1).toInt(), bin);
    QCOMPARE(rec.captured(2).toInt(), 7);
    const quint32 sentDigest = rec.captured(3).toUInt(nullptr, 16);
    const qint64 sentEnd = rec.captured(5).toLongLong();

    // On B's screen: once Nuggets' bin is ready (grey; its readers have
    // long settled by then), the tray "101 : 7" of the simulator's tray
    // column is dragged onto bin 6 of its drawing of the cabinet.
    const QByteArray touched =
        peer(net.ns(1), {"touch", "wait:550,260:e8e8e8", "wait:1237,183:ffa500", "drag:1271,194:865,192"});
    QVERIFY2(touched.contains("touched"), touched.constData());

    auto binOfB = [&b](int n) {
        return QJsonDocument::fromJson(b.root.read("/root/trayBarInfo.json"))
            .object().value("trayBarInfo").toArray().at(n).toObject();
    };
    // B's tag registry: its record of the pan, once saved.
    struct Record { quint32 digest = 0; qint64 activation = 0; };
    auto recordOfB = [&b, uid]() {
        QByteArray d = b.root.read("/root/SavedHash2.dat");
        QDataStream s(&d, QIODevice::ReadOnly);
        s.setByteOrder(QDataStream::BigEndian);
        qint32 n = 0;
        s >> n;
        for (int i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            quint64 u;
            quint8 status, position, product;
            qint64 end, activation;
            quint32 digest;
            QString batch;
            s >> u >> status >> position >> end >> activation >> digest >> batch >> product;
            if (u == uid && s.status() == QDataStream::Ok)
                return Record{digest, activation};
        }
        return Record();
    };
    const int waitMs = DisplayPair::DisplayProgram::kWaitMs;
    QVERIFY2(QTest::qWaitFor([&]() { return binOfB(bin).value("holdActivity").toInt() >= 2 && recordOfB().activation; },
                             waitMs),
             b.out.right(3000).constData());
    // Same clocks: B's bin ends when A's record does, within the second the
    // timer counts in; a hold B started itself would end later by all the
    // time from A's start of the hold to B's read of the pan.
    const QJsonObject got = binOfB(bin);
    const qint64 end = qint64(got.value("expectedTime").toDouble());
    const Record taken = recordOfB();
    QVERIFY2(qAbs(end - sentEnd) <= 2000, qPrintable(QStringLiteral("ends %1 ms after A's record").arg(end - sentEnd)));
    QVERIFY2(taken.activation + holdTime * 1000LL - end > 2000, "B's bin started a hold of its own");
    QVERIFY(got.value("remainingTime").toInt() <= holdTime);
    // The digest B computes for its own record is the one A sent.
    QCOMPARE(QString::number(taken.digest, 16), QString::number(sentDigest, 16));
    QVERIFY2(!QString::fromUtf8(b.out).contains("mismatch", Qt::CaseInsensitive), b.out.right(3000).constData());
    QVERIFY(a.proc.state() == QProcess::Running && b.proc.state() == QProcess::Running);
}

QTEST_GUILESS_MAIN(TstThreeCabinets)
#include "tst_threecabinets.moc"
