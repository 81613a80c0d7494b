// Three cabinets as real programs, each in a network namespace of its own,
// joined by a bridge (veth pairs whose cabinet end is "wlan0"): they find
// each other and show each other's names, exchange their holding lists, a
// pan is transferred and a tagged pan handed over, and a cabinet that stops
// ages out of the others' lists. The namespaces are made and removed here.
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

QTEST_GUILESS_MAIN(TstThreeCabinets)
#include "tst_threecabinets.moc"
