// Use-first marks, the holding-list datagram and two cabinets sharing their
// lists over loopback UDP.
#include "holdingnetlink.h"
#include "holdingrecords.h"
#include "testsupport.h"
#include "usefirst.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {
// Checks which held bins get a use-first mark, how the holding list is encoded and decoded, and
// how cabinets take each other's lists into account. A record change schedules a recomputation 30
// ms later, which sends marks per bin and one bit mask; tests therefore advance the clock before
// looking. Received lists are validated, stored by MAC and weighed against the cabinet's own bins.
// The last test joins two cabinets over UDP and then silences one to see its list expire.
const qint64 T0 = 1700000000000LL;

// The time left is worked out against T0, not the current clock, and stays as stored while the
// clock moves on. An end 5 s before T0 gives -5.
trayInfo rec(int bin, int activity, int product, qint64 expected)
{
    trayInfo t;
    t.binNumber = quint8(bin);
    t.holdActivity = quint8(activity);
    t.groupId = quint32(product);
    t.expectedTime = expected;
    t.remainingTime = int((expected - T0) / 1000);
    return t;
}

// One cabinet: records, use-first, and the marks its trays got.
struct Cabinet
{
    HoldingRecords records;
    UseFirst useFirst;
    // Holds the last mark signalled for each bin, starting unmarked. Twenty entries cover bins 0
    // to 19, the highest bin number a datagram may carry.
    QVector<bool> marks = QVector<bool>(20, false);
    // Read at each question by the rule below, so a test can fill it after the cabinet is built.
    QStringList unheard;
    explicit Cabinet(const QString &mac, int bins = 10, bool mirror = false)
        : records(layoutOf(bins, mirror)), useFirst(&records)
    {
        useFirst.setProductOfBin([this](int bin) { return int(records.getTrayInfo(bin).groupId); });
        useFirst.set_macAddress(mac);
        // The presence list's answer: every cabinet but those in `unheard`.
        useFirst.setHeardRule([this](const QString &m, const QHostAddress &) { return !unheard.contains(m); });
        QObject::connect(&useFirst, &UseFirst::useBinMark, [this](int bin, bool m) { marks[bin] = m; });
        // Without this connection a record change would leave the marks as they are. It only
        // schedules the work, so several changes in a row lead to one recomputation.
        QObject::connect(&records, &HoldingRecords::useFirstUpdateNeeded, &useFirst, &UseFirst::scheduleUpdate);
    }
    // Static because it is called while the member list is being initialised, before the records
    // exist.
    static HoldingLayout layoutOf(int bins, bool mirror)
    {
        HoldingLayout l;
        l.traysPerCabinet = bins;
        l.hasMirrorDisplay = mirror;
        return l;
    }
    // Lists bins in ascending order, so a comparison with a fixed list shows missing marks as well
    // as marks that should have gone.
    QList<int> marked() const
    {
        QList<int> out;
        for (int b = 0; b < marks.size(); ++b)
            if (marks[b])
                out << b;
        return out;
    }
};

// Writes a string the way the datagram carries it: a big-endian length in bytes, then two bytes
// per character. "peer" becomes a length of 8 and 8 bytes, 12 in all; an empty string is just four
// zero bytes. Building it by hand lets the tests cut or damage it at a chosen place.
QByteArray beString(const QString &s)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(quint32(s.size() * 2), reinterpret_cast<uchar *>(b.data()));
    for (QChar c : s) {
        b.append(char(c.unicode() >> 8));
        b.append(char(c.unicode() & 0xFF));
    }
    return b;
}
} // namespace

class TestUseFirst : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { trayInfo::registerMetaType(); }

    void marks_data()
    {
        QTest::addColumn<QList<int>>("activity");  // per bin
        QTest::addColumn<QList<int>>("product");
        QTest::addColumn<QList<int>>("endSecs");   // expected end, s after T0
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("earliest of a product") << QList<int>{2, 2} << QList<int>{11, 11} << QList<int>{600, 300} << true
                                               << QList<int>{1};
        // With equal ends the lower bin number wins, so the mark does not depend on the order of
        // updates or on the activity.
        QTest::newRow("tie: lower bin") << QList<int>{2, 3, 4} << QList<int>{11, 11, 11} << QList<int>{300, 300, 300}
                                        << true << QList<int>{0};
        // Each product is ranked on its own. Bin 2 beats bin 0 for product 11, and bin 1 is marked
        // as the only pan of product 12 although it ends last of all.
        QTest::newRow("products apart") << QList<int>{2, 2, 2} << QList<int>{11, 12, 11} << QList<int>{600, 900, 300}
                                        << true << QList<int>{1, 2};
        // Bin 0 ends first but is being discarded, so bin 1 takes the mark. Bin 2 is the only pan
        // of product 12 but ended 5 s ago, so that product gets none.
        QTest::newRow("discarding and past end never") << QList<int>{5, 2, 2} << QList<int>{11, 11, 12}
                                                        << QList<int>{100, 600, -5} << true << QList<int>{1};
        // With the switch off there is no ranking. Activities 2, 3 and 4 are marked, even bin 2
        // that is 5 s past its end; the discarding bin 1 and bin 3 with activity 1 are not.
        QTest::newRow("switch off: every hold but discard") << QList<int>{2, 5, 3, 1, 4} << QList<int>{11, 11, 11, 11, 12}
                                                             << QList<int>{600, 300, -5, 0, 100} << false
                                                             << QList<int>{0, 2, 4};
    }
    void marks()
    {
        QFETCH(QList<int>, activity);
        QFETCH(QList<int>, product);
        QFETCH(QList<int>, endSecs);
        QFETCH(bool, switchOn);
        QFETCH(QList<int>, marked);
        KrtTest::ClockScope clock(T0);
        Cabinet c(QStringLiteral("aa"), 12, true);
        c.useFirst.set_useFirstEnabled(switchOn);
        QSignalSpy mask(&c.useFirst, &UseFirst::sendBinsToUse);
        for (int b = 0; b < activity.size(); ++b)
            c.records.updateTrayBarHoldingInfo(rec(b, activity[b], product[b], T0 + endSecs[b] * 1000LL));
        QCOMPARE(mask.count(), 0);
        // One millisecond short of the delay nothing may have been sent. The step after it reaches
        // 30 ms and must give a single signal for all the updates above.
        clock->advance(29);
        QCOMPARE(mask.count(), 0);
        clock->advance(1); // one recomputation for the burst
        QCOMPARE(mask.count(), 1);
        QCOMPARE(c.marked(), marked);
        uint expected = 0;
        // Bit b stands for bin b, so bins 0, 2 and 4 give 1 + 4 + 16 = 21.
        for (int b : marked)
            expected |= 1u << b;
        QCOMPARE(mask.at(0).at(0).toUInt(), expected);
        // The cabinet has 12 bins, numbered 0 to 11, so bit 12 and above have to stay clear in the
        // mask.
        QVERIFY((expected >> 12) == 0);
    }

    void stoppingTheFirstMarksTheNext()
    {
        KrtTest::ClockScope clock(T0);
        Cabinet c(QStringLiteral("aa"));
        c.records.updateTrayBarHoldingInfo(rec(0, 2, 11, T0 + 300000));
        c.records.updateTrayBarHoldingInfo(rec(1, 2, 11, T0 + 600000));
        clock->advance(30);
        QCOMPARE(c.marked(), QList<int>{0});
        // Activity 0 ends the hold while product and end time stay the same, so the activity alone
        // has to take bin 0 out of the ranking.
        c.records.updateTrayBarHoldingInfo(rec(0, 0, 11, T0 + 300000));
        clock->advance(30);
        QCOMPARE(c.marked(), QList<int>{1});
    }

    void listedTimeIsLeftNow()
    {
        KrtTest::ClockScope clock(T0);
        Cabinet c(QStringLiteral("aa"));
        c.records.updateTrayBarHoldingInfo(rec(0, 2, 11, T0 + 900000));
        clock->advance(48000); // no change of the record since
        const HoldingInfoDatagram d = c.useFirst.holdingList();
        QCOMPARE(d.entries.size(), 1);
        // The record still stores 900 s from when it was written. The list has to count from the
        // end time and the present clock, 900 - 48 = 852, because the receiving cabinet relies on
        // the seconds it is given.
        QCOMPARE(int(d.entries[0].remainingTime), 852);
        QCOMPARE(qint64(d.entries[0].expectedTime), T0 + 900000);
    }

    void datagramRoundTrip()
    {
        HoldingInfoDatagram d;
        d.mac = QStringLiteral("00:11:22:33:44:55");
        d.productsHash = QStringLiteral("cFries2582");
        // The second entry uses the highest bin and negative numbers, so it shows that signed
        // values survive the trip through big-endian bytes.
        d.entries = {{3, 11, 90, T0 + 90000}, {19, -4, -1, -7}};
        const QByteArray b = d.encode();
        QCOMPARE(b.left(2), QByteArray("\xFA\xCE"));
        // The length counts bytes, not characters: 17 characters of MAC take 34 bytes, which is
        // hex 22.
        QCOMPARE(b.mid(2, 4), QByteArray("\x00\x00\x00\x22", 4));
        // Marker, MAC length, MAC, hash length, 10 characters of hash, then two entries of 17
        // bytes (1 + 4 + 4 + 8), 98 in total. The entries therefore begin at offset 64, where the
        // next check reads.
        QCOMPARE(b.size(), 2 + 4 + 34 + 4 + 20 + 2 * 17);
        // Entry: bin, then big-endian product, remaining, end.
        QCOMPARE(b.mid(64, 9), QByteArray("\x03\x00\x00\x00\x0B\x00\x00\x00\x5A", 9));
        HoldingInfoDatagram back;
        QVERIFY(HoldingInfoDatagram::decode(b, &back));
        QCOMPARE(back.mac, d.mac);
        QCOMPARE(back.productsHash, d.productsHash);
        QCOMPARE(back.entries.size(), 2);
        QCOMPARE(qint64(back.entries[1].expectedTime), qint64(-7));
        QCOMPARE(int(back.entries[1].bin), 19);
        HoldingInfoDatagram empty;
        empty.mac = QStringLiteral("m");
        // The target still holds the hash and entries of the first decode, so this also shows that
        // decoding replaces old content and does not add to it.
        QVERIFY(HoldingInfoDatagram::decode(empty.encode(), &back));
        QVERIFY(back.productsHash.isNull());
        QVERIFY(back.entries.isEmpty());
    }

    void badDatagramsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        // A complete, valid start of a datagram. Rows built on it can fail only because of their
        // entries, and it names the same peer as the good list, so a partly applied one would
        // overwrite that peer's data.
        const QByteArray head = QByteArray("\xFA\xCE") + beString(QStringLiteral("peer")) + beString(QStringLiteral("h"));
        QByteArray entry(17, '\0');
        entry[0] = 2;
        QTest::newRow("marker only") << QByteArray("\xFA\xCE");
        // Keeps the 4 length bytes, which promise 8 bytes of text, but only 3 of those 8.
        QTest::newRow("cut inside the MAC") << (QByteArray("\xFA\xCE") + beString(QStringLiteral("peer")).left(7));
        QTest::newRow("huge string length") << QByteArray("\xFA\xCE\x7F\xFF\xFF\xFF", 6);
        // All 3 promised bytes are there, so a check of the size alone would pass; an odd count
        // cannot be two-byte characters.
        QTest::newRow("odd string length") << QByteArray("\xFA\xCE\x00\x00\x00\x03xyz", 9);
        QTest::newRow("cut inside an entry") << head + entry + entry.left(9);
        QByteArray badBin = entry;
        badBin[0] = char(20);
        QTest::newRow("bin out of range") << head + badBin;
        // Each entry is valid by itself, but 21 of them exceed the 20 possible bins, so the count
        // needs its own limit.
        QTest::newRow("more entries than bins") << head + entry.repeated(21);
        QTest::newRow("no MAC") << (QByteArray("\xFA\xCE") + beString(QString()) + beString(QStringLiteral("h")));
    }
    void badDatagramsChangeNothing()
    {
        QFETCH(QByteArray, datagram);
        KrtTest::ClockScope clock(T0);
        Cabinet c(QStringLiteral("aa"));
        c.useFirst.set_linkedUseFirst(true);
        HoldingInfoDatagram good;
        good.mac = QStringLiteral("peer");
        good.entries = {{1, 11, 10, T0 + 10000}};
        QVERIFY(c.useFirst.processReceivedHoldingInfo(good.encode(), QHostAddress::LocalHost));
        // Sent from a different address than the good list. If the sender were noted before the
        // datagram was fully checked, the stored address would change and the last comparison
        // would catch it.
        QVERIFY(!c.useFirst.processReceivedHoldingInfo(datagram, QHostAddress(QStringLiteral("127.0.0.2"))));
        QCOMPARE(c.useFirst.peerHoldingLists().size(), 1);
        QCOMPARE(c.useFirst.peerHoldingLists().value(QStringLiteral("peer")).size(), 1);
        QCOMPARE(c.useFirst.peerAddress(QStringLiteral("peer")), QHostAddress(QHostAddress::LocalHost));
    }

    void listsThatAreIgnored_data()
    {
        QTest::addColumn<QString>("ownMac");
        QTest::addColumn<QString>("senderMac");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("stored");
        QTest::newRow("own broadcast") << "aa" << "aa" << true << false;
        QTest::newRow("no MAC of its own yet") << "" << "bb" << true << false;
        // Transfer is never switched on in this test, so with linked use-first off as well nothing
        // needs the list.
        QTest::newRow("neither linked nor transfer") << "aa" << "bb" << false << false;
        QTest::newRow("another cabinet") << "aa" << "bb" << true << true;
        QTest::newRow("a cabinet not heard by its presence") << "aa" << "cc" << true << false;
    }
    void listsThatAreIgnored()
    {
        QFETCH(QString, ownMac);
        QFETCH(QString, senderMac);
        QFETCH(bool, linked);
        QFETCH(bool, stored);
        KrtTest::ClockScope clock(T0);
        Cabinet c(ownMac);
        c.unheard = QStringList{"cc"};
        c.useFirst.set_linkedUseFirst(linked);
        HoldingInfoDatagram d;
        d.mac = senderMac;
        QCOMPARE(c.useFirst.processReceivedHoldingInfo(d.encode(), QHostAddress::LocalHost), stored);
        // The datagram has no entries, yet an accepted one must still be stored under its MAC: a
        // cabinet holding nothing is known, which differs from one never heard.
        QCOMPARE(c.useFirst.peerHoldingLists().size(), stored ? 1 : 0);
    }

    // Two cabinets on loopback UDP: B holds the product one second earlier, so A
    // marks nothing for it; when B falls silent, A's mark returns 21 to 26 s later.
    void twoCabinetsOnLoopback()
    {
        KrtTest::ClockScope clock(T0);
        Cabinet a(QStringLiteral("aa:aa"));
        Cabinet b(QStringLiteral("bb:bb"));
        HoldingNetLink linkA, linkB;
        QVERIFY(linkA.open(QHostAddress::LocalHost, 0, 0));
        QVERIFY(linkB.open(QHostAddress::LocalHost, 0, 0));
        // Each link sends straight to the other's UDP port in place of a real broadcast, since
        // both ports were chosen by the system.
        linkA.setBroadcastTarget(QHostAddress::LocalHost, linkB.udpPort());
        linkB.setBroadcastTarget(QHostAddress::LocalHost, linkA.udpPort());
        for (Cabinet *c : {&a, &b}) {
            // Use-first and the records each have their own linked switch, and both are turned on
            // before the first hold starts.
            c->useFirst.set_linkedUseFirst(true);
            c->records.set_linkedUseFirst(true);
            c->useFirst.startBroadcastTimer();
            QVERIFY(c->useFirst.broadcastTimerActive());
            QObject::connect(&c->records, &HoldingRecords::broadcastNeeded, &c->useFirst,
                             &UseFirst::broadCastHodlingInfo);
        }
        connect(&a.useFirst, &UseFirst::broadcastMessage, &linkA, &HoldingNetLink::broadcastMessage);
        connect(&b.useFirst, &UseFirst::broadcastMessage, &linkB, &HoldingNetLink::broadcastMessage);
        connect(&linkA, &HoldingNetLink::holdingInfoReceived, &a.useFirst, &UseFirst::processReceivedHoldingInfo);
        connect(&linkB, &HoldingNetLink::holdingInfoReceived, &b.useFirst, &UseFirst::processReceivedHoldingInfo);
        QSignalSpy gotA(&linkA, &HoldingNetLink::holdingInfoReceived);
        QSignalSpy gotB(&linkB, &HoldingNetLink::holdingInfoReceived);

        a.records.updateTrayBarHoldingInfo(rec(4, 2, 11, T0 + 600000)); // a start broadcasts at once
        b.records.updateTrayBarHoldingInfo(rec(7, 2, 11, T0 + 599000));
        // While one spy waits, the other cabinet's datagram may arrive too. Looking at the count
        // first avoids waiting for a second signal that may not come.
        QVERIFY(gotB.count() > 0 || gotB.wait(5000));
        QVERIFY(gotA.count() > 0 || gotA.wait(5000));
        // Lets the scheduled recomputation run with both lists known. B's pan ends at 599 s and
        // A's at 600 s, so only B may mark.
        clock->advance(30);
        QCOMPARE(a.marked(), QList<int>{});
        QCOMPARE(b.marked(), QList<int>{7});
        QCOMPARE(a.useFirst.peerAddress(QStringLiteral("bb:bb")), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(int(a.useFirst.peerHoldingLists().value(QStringLiteral("bb:bb")).at(0).productId), 11);

        // B goes silent; A keeps broadcasting every 5 s and drops B after 21 s.
        disconnect(&b.useFirst, &UseFirst::broadcastMessage, &linkB, &HoldingNetLink::broadcastMessage);
        qint64 back = -1;
        // Moves in steps of one second and lets the sockets work after each, noting the elapsed
        // time at which A's mark returns. If it never does, back stays -1 and the range check
        // fails. Since back is a multiple of 1000, the accepted values run from 21000 to 26000.
        for (int ms = 0; ms <= 30000 && back < 0; ms += 1000) {
            clock->advance(1000);
            QCoreApplication::processEvents();
            if (a.marked() == QList<int>{4})
                back = ms + 1000;
        }
        QVERIFY2(back >= 21000 && back <= 26100, qPrintable(QString::number(back)));
        QVERIFY(!a.useFirst.peerHoldingLists().contains(QStringLiteral("bb:bb")));
        QVERIFY(a.useFirst.hasPeerAddress(QStringLiteral("bb:bb"))); // the address stays
    }
};

QTEST_GUILESS_MAIN(TestUseFirst)
#include "tst_usefirst.moc"
