// Product transfer: the list of pans offered, a move within the cabinet, and a
// move from another cabinet over loopback TCP that starts the target only
// after the other cabinet really stopped its bin and confirmed.
#include "holdingnetlink.h"
#include "holdingrecords.h"
#include "producttransfer.h"
#include "testsupport.h"
#include "usefirst.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include "heardpeer.h"
#include <QTest>

namespace {
// Tests moving a held pan from one bin to another, within one cabinet and between two. Records and
// received lists feed the transfer object, which builds its offer when a bin is pressed;
// confirming takes a row of that offer, so the press has to come first. A pan in the same cabinet
// moves by stop and start signals alone. A pan elsewhere sends a request through the link, stays
// pending, and starts here only when the confirmation comes back. All times count from one fixed
// start on the test clock, and the last tests feed the request decoder and the server broken
// bytes.
const qint64 T0 = 1700000000000LL;

// Sets only the four fields these tests depend on; the time left is not filled in, so it has to
// follow from the expected end and the clock. For example rec(2, 3, 11, T0 + 90000) is bin 2 with
// product 11, ending 90 s after the start.
trayInfo rec(int bin, int activity, int product, qint64 expected)
{
    trayInfo t;
    t.binNumber = quint8(bin);
    t.holdActivity = quint8(activity);
    t.groupId = quint32(product);
    t.expectedTime = expected;
    return t;
}

struct Cabinet
{
    // Declared first because the use-first and transfer objects are built with a pointer to it:
    // members are constructed in this order and destroyed in reverse, so the records outlive both
    // users.
    HoldingRecords records;
    UseFirst useFirst;
    ProductTransfer transfer;
    HoldingNetLink link;
    explicit Cabinet(const QString &mac)
        : records(HoldingLayout()), useFirst(&records), transfer(&records, &useFirst)
    {
        // Looks the product up in the records at each call, so a later record change is seen
        // without registering again. The lambda holds this, so a Cabinet must stay at the address
        // where it was built.
        auto product = [this](int bin) { return int(records.getTrayInfo(bin).groupId); };
        useFirst.setProductOfBin(product);
        transfer.setProductOfBin(product);
        ProductTransfer::ProductInfo info;
        info.name = [](int id) { return id == 11 ? QStringLiteral("Patty") : QStringLiteral("other"); };
        // Every product gets 1800 s of hold time. That figure is also the ceiling on the time a
        // pan from another cabinet may bring along, which the 36000 s row further down relies on.
        info.holdTime = [](int) { return 1800; };
        info.warningTime = [](int) { return 300; };
        transfer.setProductInfo(info);
        useFirst.set_macAddress(mac);
        // Linked use-first stays unset here, so this switch is what makes received holding lists
        // count; with neither of them on, a list is ignored and hears() would fail.
        useFirst.set_touchBasedTransfer(true);
        // The presence list's answer: every cabinet is heard where it sends from.
        useFirst.setHeardRule([](const QString &, const QHostAddress &) { return true; });
        // The asking side: the request leaves through the link, and its outcome returns as one of
        // two signals. Both must be connected, since either one ends the pending transfer.
        QObject::connect(&transfer, &ProductTransfer::tcpConnectToOtherCabinet, &link,
                         &HoldingNetLink::tcpConnectToOtherCabinet);
        QObject::connect(&link, &HoldingNetLink::transferConfirmed, &transfer,
                         &ProductTransfer::productTransferConfirmed);
        QObject::connect(&link, &HoldingNetLink::transferNotConfirmed, &transfer,
                         &ProductTransfer::productTransferNotConfirmed);
        // The answering side: the link hands an arriving request to the transfer object, and the
        // returned bool decides whether the confirmation goes back to the asker.
        link.setTransferHandler(
            [this](const QByteArray &m, const QHostAddress &from) { return transfer.handleTimerResetRequest(m, from); });
        link.setHoldingListHandler(
            [this](const QByteArray &d, const QHostAddress &from) { return useFirst.processReceivedHoldingInfo(d, from); });
    }
    // Feeds the list in as an encoded datagram, so it passes the same decoding and checks as one
    // from the network. The loopback address given as sender is what gets remembered for this MAC.
    // A failing QVERIFY leaves only this helper, and the calling test runs on.
    void hears(const QString &mac, const QVector<binUsageInfo_struct> &entries)
    {
        HoldingInfoDatagram d;
        d.mac = mac;
        d.entries = entries;
        QVERIFY(useFirst.processReceivedHoldingInfo(d.encode(), QHostAddress::LocalHost));
    }
};
} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { trayInfo::registerMetaType(); }

    void theListOffersPansEarliestFirst()
    {
        KrtTest::ClockScope clock(T0);
        Cabinet c(QStringLiteral("aa"));
        c.records.updateTrayBarHoldingInfo(rec(0, 2, 11, T0 + 620000)); // 10:20
        c.records.updateTrayBarHoldingInfo(rec(1, 4, 11, T0 + 300000)); // in warning: offered
        c.records.updateTrayBarHoldingInfo(rec(2, 5, 11, T0 + 100000)); // discarding: not
        c.records.updateTrayBarHoldingInfo(rec(3, 2, 11, T0 + 50000));  // the pressed bin itself: not
        c.records.updateTrayBarHoldingInfo(rec(4, 2, 12, T0 + 50000));  // another product
        // The first entry ends at 610 s, between the own bins at 300 s and 620 s, so a correct
        // list has to merge both sources by end time instead of appending the peer's pans. The
        // second ends soonest of all but is product 12, so it must not appear.
        c.hears(QStringLiteral("bb"), {{6, 11, 610, T0 + 610000}, {7, 12, 1, T0 + 1000}});
        QSignalSpy shown(&c.transfer, &ProductTransfer::showProductTransferList);
        c.transfer.showProductTransferWindow(3, 0, 11);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(c.transfer.getTransferTimersCount(), 3);
        const QVector<TimerTransferInfo> list = c.transfer.transferList();
        QCOMPARE(int(list[0].bin), 1);
        QCOMPARE(list[1].MAC, QStringLiteral("bb"));
        QCOMPARE(int(list[1].bin), 6);
        QCOMPARE(int(list[2].bin), 0);
        // For one row, column 0 is the name, 1 the hold time, 2 the warning time and 3 the seconds
        // left. Row 1 is the peer's pan, so its name and times come from the product callbacks and
        // its 610 s from the received list.
        QCOMPARE(c.transfer.getTransferTimerValue(1, 0).toString(), QStringLiteral("Patty"));
        QCOMPARE(c.transfer.getTransferTimerValue(1, 1).toInt(), 1800);
        QCOMPARE(c.transfer.getTransferTimerValue(1, 2).toInt(), 300);
        QCOMPARE(c.transfer.getTransferTimerValue(1, 3).toInt(), 610);
        // Has to be registered before the call that prints it. It also works as a check, because
        // the test fails if the message never appears.
        QTest::ignoreMessage(QtDebugMsg, "No role selected! -- 0");
        QVERIFY(!c.transfer.getTransferTimerValue(0, 7).isValid());
        // Three rows are numbered 0 to 2, so row 3 is the first one past the end and must give an
        // invalid value.
        QVERIFY(!c.transfer.getTransferTimerValue(3, 0).isValid());
        // Nothing of the product elsewhere: no list.
        c.transfer.showProductTransferWindow(5, 0, 13);
        QCOMPARE(shown.count(), 1);
    }

    void withinTheCabinet_data()
    {
        QTest::addColumn<bool>("haccp");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<bool>("moves");
        QTest::newRow("moves") << false << T0 + 500 << true;
        QTest::newRow("moves, log entry dropped") << true << T0 + 500 << true;
        // The pan ends at T0 + 90000, exactly the moment of confirming. Zero time left already
        // counts as run out, so neither bin may change.
        QTest::newRow("ran out before confirming") << true << T0 + 90000 << false;
    }
    void withinTheCabinet()
    {
        QFETCH(bool, haccp);
        QFETCH(qint64, at);
        QFETCH(bool, moves);
        KrtTest::ClockScope clock(T0);
        Cabinet c(QStringLiteral("aa"));
        c.transfer.set_haccpEnabled(haccp);
        c.records.updateTrayBarHoldingInfo(rec(2, 3, 11, T0 + 90000));
        // The offer is built at T0, while the confirmation below comes at a later clock time. The
        // transfer therefore has to judge the pan again when confirmed and cannot rely on what was
        // listed.
        c.transfer.showProductTransferWindow(5, 0, 11);
        QSignalSpy stop(&c.transfer, &ProductTransfer::stopBinTimer);
        QSignalSpy start(&c.transfer, &ProductTransfer::startBinTimer);
        QSignalSpy log(&c.transfer, &ProductTransfer::removeHaccpLogTimerStartInfo);
        QSignalSpy out(&c.transfer, &ProductTransfer::tcpConnectToOtherCabinet);
        clock->setWallMs(at);
        c.transfer.doProductTransfer(0);
        QCOMPARE(out.count(), 0);
        QCOMPARE(stop.count(), moves ? 1 : 0);
        QCOMPARE(start.count(), moves ? 1 : 0);
        if (!moves)
            return;
        QCOMPARE(stop.at(0).at(0).toInt(), 2);
        // Bin 5 is the bin that was pressed. At T0 + 500 the pan has 89.5 s left, yet 90 is
        // expected: 1700000090 minus 1700000000, both cut to seconds before subtracting. Dividing
        // the difference instead would give 89.
        QCOMPARE(start.at(0), (QVariantList{5, 90, qulonglong(0)})); // whole seconds, each quotient truncated
        QCOMPARE(log.count(), haccp ? 1 : 0);
        // The dropped log entry is identified by the source bin, its product and its expected end,
        // not by the target bin.
        if (haccp)
            QCOMPARE(log.at(0), (QVariantList{2, 11, qlonglong(T0 + 90000)}));
    }

    void requestCodec()
    {
        TimerTransferInfo t{QStringLiteral("ab"), 7, 11, 90, T0};
        const QByteArray m = TransferRequest::encode(t);
        // Pins the byte layout: marker, length of the MAC in bytes (two UTF-16 characters make 4),
        // the MAC, one byte of bin, four each of product and seconds (90 is 5a), and eight of end
        // time, all big-endian. That makes 27 bytes here.
        QCOMPARE(m.toHex(), QByteArray("dead") + "00000004" + "00610062" + "07" + "0000000b" + "0000005a"
                                + QByteArray::number(T0, 16).rightJustified(16, '0'));
        TimerTransferInfo back;
        QVERIFY(TransferRequest::decode(m, &back));
        QCOMPARE(back.MAC, t.MAC);
        QCOMPARE(int(back.bin), 7);
        QCOMPARE(back.expectedTime, T0);
        // The size has to fit exactly: 26 bytes are refused as cut off and 28 as having something
        // trailing.
        QVERIFY(!TransferRequest::decode(m.left(m.size() - 1), &back));
        QVERIFY(!TransferRequest::decode(m + "x", &back));
        // The size is worked out from the bytes received so far. A negative result means they can
        // never become a request, through an absurd length or a wrong marker; 0 means the marker
        // fits but the length field is still to come, so the reader should wait.
        QCOMPARE(TransferRequest::expectedSize(QByteArray("\xDE\xAD\x7F\xFF\xFF\xFF", 6)), -1);
        QCOMPARE(TransferRequest::expectedSize(QByteArray("\xFA\xCE", 2)), -1);
        QCOMPARE(TransferRequest::expectedSize(QByteArray("\xDE\xAD", 2)), 0);
    }

    // A takes a pan of B over loopback TCP.
    // A takes a pan of B over loopback TCP.
    void fromAnotherCabinet_data()
    {
        QTest::addColumn<QString>("namedMac"); // the cabinet A believes holds the pan
        QTest::addColumn<int>("heldActivity"); // B's bin 6 now
        QTest::addColumn<int>("heldProduct");
        QTest::addColumn<int>("endOffMs");     // B's bin 6 ends this much later than A's list says
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("clockOffSecs"); // B's clock runs this much ahead of A's
        QTest::addColumn<int>("listed");       // seconds left in B's list
        QTest::addColumn<int>("startSecs");    // A's bin 3 starts with; -1: nothing offered
        QTest::addColumn<int>("listAgeSecs");  // B's list came this long before the press
        // The time started is the listed time less the 10 s that pass before the answer: 300 - 10
        // = 290.
        QTest::newRow("held and stopped") << "bb" << 2 << 11 << 0 << true << 0 << 300 << 290 << 0;
        QTest::newRow("in warning") << "bb" << 4 << 11 << 0 << true << 0 << 300 << 290 << 0;
        QTest::newRow("stopped meanwhile") << "bb" << 0 << 11 << 0 << false << 0 << 300 << 290 << 0;
        QTest::newRow("other product now") << "bb" << 2 << 12 << 0 << false << 0 << 300 << 290 << 0;
        QTest::newRow("request names another cabinet") << "cc" << 2 << 11 << 0 << false << 0 << 300 << 290 << 0;
        // The tolerance is inclusive: a difference of 5000 ms is still the same hold, and the next
        // row's 5001 ms is not.
        QTest::newRow("end 5 s off") << "bb" << 2 << 11 << int(ProductTransfer::MatchToleranceMs) << true << 0 << 300
                                     << 290 << 0;
        QTest::newRow("end 5.001 s off: another hold") << "bb" << 2 << 11 << int(ProductTransfer::MatchToleranceMs) + 1
                                                       << false << 0 << 300 << 290 << 0;
        // By A's clock B's end lies 18300 s ahead. Only the 300 s B listed give the right 290, so
        // the start time must not be derived from the peer's end time.
        QTest::newRow("B's clock 5 h ahead: the time it listed")
            << "bb" << 2 << 11 << 0 << true << 5 * 3600 << 300 << 290 << 0;
        // The list offers at most the hold time; 10 s pass before the answer.
        QTest::newRow("B's clock 5 h ahead, 10 h listed of a 30 min product: its hold time")
            << "bb" << 2 << 11 << 0 << true << 5 * 3600 << 36000 << 1790 << 0;
        // Both delays count: 300 listed, less 4 s of age at the press, less 10 s until the answer,
        // leaves 286.
        QTest::newRow("B's clock 5 h ahead, its list 4 s old: the time it listed, 4 s less")
            << "bb" << 2 << 11 << 0 << true << 5 * 3600 << 300 << 286 << 4;
        // Here the end lies 17700 s in A's past, so the pan is dropped from the offer and the test
        // stops before any request.
        QTest::newRow("B's clock 5 h behind: its pans are over here, none offered")
            << "bb" << 2 << 11 << 0 << true << -5 * 3600 << 300 << -1 << 0;
    }
    void fromAnotherCabinet()
    {
        QFETCH(QString, namedMac);
        QFETCH(int, heldActivity);
        QFETCH(int, heldProduct);
        QFETCH(int, endOffMs);
        QFETCH(bool, confirmed);
        QFETCH(int, clockOffSecs);
        QFETCH(int, listed);
        QFETCH(int, startSecs);
        QFETCH(int, listAgeSecs);
        KrtTest::ClockScope clock(T0);
        Cabinet a(QStringLiteral("aa"));
        Cabinet b(QStringLiteral("bb"));
        QVERIFY(a.link.open(QHostAddress::LocalHost, 0, 0));
        QVERIFY(b.link.open(QHostAddress::LocalHost, 0, 0));
        // The server answers only hosts it has recently had a holding list from. Without this step
        // B would close A's connection unanswered and every confirmed row would fail.
        QVERIFY(hearFrom(b.link));
        // Both links opened on port 0, so the system picked the ports and A has to be told where B
        // listens.
        a.link.setPeerTransferPort(b.link.tcpPort());
        // B's end as B's clock has it; A compares it with its own clock.
        const qint64 end = T0 + clockOffSecs * 1000LL + 300000;
        // B's real record and the list A receives are set separately, so a row can make them
        // disagree. A is always told bin 6 holds product 11; B has to check the request against
        // its own record. With "cc" the request still reaches B, since the list came from
        // loopback, and B has to refuse a MAC that is not its own.
        b.records.updateTrayBarHoldingInfo(rec(6, heldActivity, heldProduct, end + endOffMs));
        a.hears(namedMac, {{6, 11, listed, end}});
        clock->advance(listAgeSecs * 1000LL);

        a.transfer.showProductTransferWindow(3, 0, 11);
        QCOMPARE(a.transfer.getTransferTimersCount(), startSecs < 0 ? 0 : 1);
        if (startSecs < 0)
            return;
        // The spies have to exist before the transfer is confirmed, or an early start or stop
        // would go unnoticed.
        QSignalSpy startA(&a.transfer, &ProductTransfer::startBinTimer);
        QSignalSpy stopA(&a.transfer, &ProductTransfer::stopBinTimer);
        QSignalSpy stopB(&b.transfer, &ProductTransfer::stopBinTimer);
        QSignalSpy yes(&a.link, &HoldingNetLink::transferConfirmed);
        QSignalSpy no(&a.link, &HoldingNetLink::transferNotConfirmed);
        a.transfer.doProductTransfer(0);
        QVERIFY(a.transfer.hasPendingTransfer());
        QCOMPARE(startA.count(), 0); // nothing before the answer
        QCOMPARE(stopA.count(), 0);
        // A new press elsewhere meanwhile does not redirect the pending pan.
        a.transfer.showProductTransferWindow(8, 0, 11);
        // Comes before the event loop runs again, so the answer is handled at a clock 10 s later.
        // Both cabinets live in this thread, and the QTRY below is what lets their sockets work.
        clock->stall(10000);
        QTRY_VERIFY_WITH_TIMEOUT(yes.count() + no.count() == 1, 10000);
        QCOMPARE(yes.count(), confirmed ? 1 : 0);
        QCOMPARE(stopB.count(), confirmed ? 1 : 0);
        QCOMPARE(startA.count(), confirmed ? 1 : 0);
        // Either outcome has to clear the pending transfer, a refusal too.
        QVERIFY(!a.transfer.hasPendingTransfer());
        if (confirmed) {
            QCOMPARE(stopB.at(0).at(0).toInt(), 6);
            // The start goes to bin 3, the bin of the first press, although bin 8 was pressed
            // while the request was under way.
            QCOMPARE(startA.at(0), (QVariantList{3, startSecs, qulonglong(0)}));
        }
        // A late or repeated confirmation starts nothing.
        a.transfer.productTransferConfirmed();
        QCOMPARE(startA.count(), confirmed ? 1 : 0);
    }

    void malformedRequestsAreNotAnswered_data()
    {
        QTest::addColumn<QByteArray>("request");
        TimerTransferInfo t{QStringLiteral("bb"), 6, 11, 300, T0 + 300000};
        // Each row damages a request that would otherwise be accepted, so the damage alone
        // explains a refusal.
        const QByteArray good = TransferRequest::encode(t);
        QTest::newRow("huge MAC length") << QByteArray("\xDE\xAD\x7F\xFF\xFF\xFF", 6) + good.mid(6);
        QTest::newRow("foreign marker") << QByteArray("\xBE\xEF") + good.mid(2);
        TimerTransferInfo far = t;
        far.bin = 200;
        QTest::newRow("bin out of range") << TransferRequest::encode(far);
        QTest::newRow("oversized") << QByteArray(2000, '\xDE');
    }
    void malformedRequestsAreNotAnswered()
    {
        QFETCH(QByteArray, request);
        KrtTest::ClockScope clock(T0);
        Cabinet b(QStringLiteral("bb"));
        QVERIFY(b.link.open(QHostAddress::LocalHost, 0, 0));
        QVERIFY(hearFrom(b.link));
        // B really holds the pan that the good request names. A stop caused by a malformed request
        // would therefore show up in stopB.
        b.records.updateTrayBarHoldingInfo(rec(6, 2, 11, T0 + 300000));
        QSignalSpy stopB(&b.transfer, &ProductTransfer::stopBinTimer);
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, b.link.tcpPort());
        QVERIFY(s.waitForConnected(5000));
        s.write(request);
        // Created after the write but before the event loop runs again, so the disconnect cannot
        // slip past the spy.
        QSignalSpy closed(&s, &QTcpSocket::disconnected);
        QVERIFY(closed.wait(5000));
        QCOMPARE(s.readAll(), QByteArray());
        QCOMPARE(stopB.count(), 0);
        // The server still answers a good request afterwards.
        QTcpSocket s2;
        s2.connectToHost(QHostAddress::LocalHost, b.link.tcpPort());
        QVERIFY(s2.waitForConnected(5000));
        // Bin, product and end match B's record, so this request must be confirmed and must stop
        // the bin once, which also shows the broken one left the record untouched.
        s2.write(TransferRequest::encode({QStringLiteral("bb"), 6, 11, 300, T0 + 300000}));
        QTRY_COMPARE_WITH_TIMEOUT(s2.bytesAvailable() + s2.read(0).size(), qint64(2), 5000);
        QCOMPARE(s2.readAll(), QByteArray("\xED\xAC"));
        QCOMPARE(stopB.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
