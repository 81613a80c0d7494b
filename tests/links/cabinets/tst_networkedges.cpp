// The network edges of a cabinet holding food, on a LAN of namespaces: two
// cabinets as real programs and a third host that is none. The stranger's
// forged holding lists (port 25252 and 55555) and transfer request stop no
// hold; the other cabinet's claim on a pan still read in A's bin is refused;
// the pan that really moved to B, and the pan B asks for by touch transfer,
// leave A's bins. Every refusal and every stop names its sender in A's log.
#include "cabinetlan.h"

#include <QRegularExpression>
#include <QtTest>

using namespace CabinetLan;

namespace {
QString hex(quint64 uid) { return QStringLiteral("%1").arg(uid, 16, 16, QLatin1Char('0')); }
QString esc(const QString &s) { return QRegularExpression::escape(s); }
} // namespace

class TstNetworkEdges : public QObject
{
    Q_OBJECT
private slots:
    void strangerStopsNothing();
};

void TstNetworkEdges::strangerStopsNothing()
{
    const QString missing = lanMissing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    Network net(3);
    QVERIFY(net.make());
    const QString hostA = Network::address(0), hostB = Network::address(1), stranger = Network::address(2);
    Cabinet a("A", 0), b("B", 1, "iotType=ZOR_DRSAWS\n");
    // A holds four pans: an untagged one on bin 0; tagged ones on bin 1 (taken
    // out, read nowhere), bin 2 (still read by A's readers) and bin 3 (moved to B).
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(a.root.write("/root/trayBarInfo.json", holdingOnBins({0, 1, 2, 3}, 1800)));
    QVERIFY(a.root.write("/root/SavedHash2.dat", registry({{ThirdTagUid, 1, now - 60000},
                                                           {OtherTagUid, 2, now - 60000},
                                                           {TagUid, 3, now - 60000}})));
    // B read the moved pan in its bin 5 later than A, and claims the pan of
    // A's bin 2 as well (its list says it read it in bin 6).
    QVERIFY(b.root.write("/root/SavedHash2.dat", registry({{TagUid, 5, now - 10000}, {OtherTagUid, 6, now - 5000}})));
    a.arguments = QStringList{simPan(2, OtherTagTray)};
    b.arguments = QStringList{simPan(5, TagTray), simPan(6, OtherTagTray)};
    QVERIFY(a.start(net.ns(0)));
    QVERIFY(b.start(net.ns(1)));

    const QString macB = a.waitFor("cabinet on the network: (\\S+) \"Reserve Cabinet #2\"").captured(1);
    QVERIFY(!macB.isEmpty());
    QVERIFY(a.waitFor(QStringLiteral("holding list of cabinet %1 from %2 :").arg(esc(macB), esc(hostB))).hasMatch());

    // The stranger: a malformed 0xFACE list, then a transfer request for A's
    // first pan as its own list names it. The list opens no door.
    const QByteArray forged = peer(net.ns(2), {"forge", hostA});
    QVERIFY2(forged.contains("pan of bin 0 product 1 answer  ("), forged.constData());
    QVERIFY(a.waitFor(QStringLiteral("holding list from %1 refused").arg(esc(stranger))).hasMatch());
    QVERIFY(a.waitFor(QStringLiteral("holding link: connection from %1 refused: no holding list accepted from it")
                          .arg(esc(stranger)))
                .hasMatch());
    // Its tag list claims the pan taken out of bin 1: a cabinet never heard
    // of, so the list is not even kept.
    QVERIFY(peer(net.ns(2), {"claim", hostA, "02:66:66:66:66:66", hex(ThirdTagUid), "4"}).contains("claim sent"));
    QVERIFY(a.waitFor(QStringLiteral("tag exchange: holding list of %1\\.1 \\(02:66:66:66:66:66\\) refused: "
                                     "sender not heard on the network")
                          .arg(esc(stranger)))
                .hasMatch());
    // A well-formed list of A's product ending earlier than A's pan, under a
    // MAC that sent no presence: it would clear A's use-first mark and offer
    // its pan for transfer, were it kept.
    QVERIFY(peer(net.ns(2), {"list", hostA, "02:77:77:77:77:77"}).contains("list sent"));
    QVERIFY(a.waitFor(QStringLiteral("holding list of cabinet 02:77:77:77:77:77 from %1 refused: sender not heard on "
                                     "the network")
                          .arg(esc(stranger)))
                .hasMatch());
    // Nor does a replay of B's own list from the stranger's address move B there.
    QVERIFY(peer(net.ns(2), {"list", hostA, macB}).contains("list sent"));
    QVERIFY(a.waitFor(QStringLiteral("holding list of cabinet %1 from %2 refused: sender not heard on the network")
                          .arg(esc(macB), esc(stranger)))
                .hasMatch());

    // B's claims: the pan A still reads stays; the moved one goes, and its
    // bin's hold stops naming B.
    QVERIFY(a.waitFor(QStringLiteral("take-over of pan %1 of bin 2 by %2\\.\\d+ \\(%3\\) refused: the pan is still read")
                          .arg(hex(OtherTagUid), esc(hostB), esc(macB)),
                      60000)
                .hasMatch());
    QVERIFY(a.waitFor(QStringLiteral("tag exchange: pan %1 of bin 3 taken over by %2").arg(hex(TagUid), esc(hostB)), 60000)
                .hasMatch());
    QVERIFY(a.waitFor(QStringLiteral("bin 3: hold stopped from outside by %1").arg(esc(hostB))).hasMatch());

    // Touch transfer from B's address: A stops bin 0 and confirms.
    const QByteArray answer = peer(net.ns(1), {"transfer", hostA});
    QVERIFY2(answer.contains("pan of bin 0 product 1 answer edac"), answer.constData());
    QVERIFY(a.waitFor(QStringLiteral("bin 0: hold stopped from outside by transfer request from %1 \\(%2\\)")
                          .arg(esc(hostB), esc(macB)))
                .hasMatch());

    // Nothing the stranger sent stopped a hold; bins 1 and 2 still hold.
    const QString log = QString::fromUtf8(a.out);
    QVERIFY2(!log.contains(QStringLiteral("stopped from outside by transfer request from %1").arg(stranger)),
             qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("taken over by %1").arg(stranger)));
    QVERIFY(!log.contains(QStringLiteral("from %1 : ").arg(stranger))); // no list of the stranger's kept
    QVERIFY(!log.contains(QStringLiteral("take-over of pan %1").arg(hex(ThirdTagUid))));
    QVERIFY(!log.contains("bin 1: hold stopped") && !log.contains("bin 2: hold stopped"));
    QVERIFY(a.proc.state() == QProcess::Running && b.proc.state() == QProcess::Running);
}

QTEST_GUILESS_MAIN(TstNetworkEdges)
#include "tst_networkedges.moc"
