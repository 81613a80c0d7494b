// Bin-timer requests reach the tray of this display or go over CAN to the
// display that shows the bin; double pans are addressed by their even bin.
#include "bintimerrouter.h"
#include "holdingrecords.h"
#include "testsupport.h"
#include "traybarsc.h"

#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

namespace {
const qint64 T0 = 1700000000000LL;

struct Cabinet
{
    // The declaration order matters: members are built top to bottom, so records and the trays map
    // exist before router receives the address of records and the callbacks that reach into trays.
    // Destruction runs the other way, so router goes first.
    HoldingRecords records;
    std::map<int, std::unique_ptr<TrayBarSc>> trays; // this display's trays
    BinTimerRouter router;
    Cabinet(const HoldingLayout &l) : records(l), router(&records, access())
    {
        // Trays are filled after router is built. That works because trayOfBin looks a bin up at
        // the time of the call and does not take a copy of the map.
        for (int b = 0; b < l.traysPerCabinet; ++b)
            if (l.isBinOnThisUI(b)) {
                trays[b].reset(new TrayBarSc);
                trays[b]->set_binNumber(b);
            }
    }
    BinTimerRouter::Access access()
    {
        BinTimerRouter::Access a;
        // The count test keeps operator[] from inserting an empty entry for a bin that is not on
        // this display; such a bin yields null.
        a.trayOfBin = [this](int bin) { return trays.count(bin) ? trays[bin].get() : nullptr; };
        // Only group 50 has members: index 0 gives product 11, index 1 gives 12, and anything else
        // gives 0.
        a.groupMember = [](int group, int index) { return group == 50 && index < 2 ? 11 + index : 0; };
        // Product 20 is the only one that needs two bins; the tests use it wherever they want a
        // double pan.
        a.panSizeOf = [](int id) { return id == 20 ? 2 : 1; };
        return a;
    }
    // Writes a hold into the records only and leaves the tray objects untouched. groupId carries
    // the product id for a plain tray and the group id when group is true; index then picks the
    // member.
    void hold(int bin, int product, bool group = false, int index = 0)
    {
        trayInfo t;
        t.binNumber = quint8(bin);
        t.holdActivity = 2;
        t.isGroup = group ? 1 : 0;
        t.groupId = quint32(product);
        t.groupIndex = quint8(index);
        t.expectedTime = T0 + 60000;
        records.updateTrayBarHoldingInfo(t);
    }
};

// Role 0 is the sole display, 1 the primary and 2 the secondary, as the row names below use them;
// the first two are masters. The bins run from 0 to 19.
HoldingLayout layout(int role, bool secondary, bool nfc)
{
    HoldingLayout l;
    l.traysPerCabinet = 20;
    l.numberOfZones = 10;
    l.uiRole = role;
    l.iAmMaster = role == 0 || role == 1;
    l.hasSecondaryDisplay = secondary;
    l.nfcEnabled = nfc;
    return l;
}
} // namespace

class TestBinTimerRouter : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy keeps signal arguments as QVariant, so trayInfo has to be a known meta type
    // before a spy records holdingUpdateSignal.
    void initTestCase() { trayInfo::registerMetaType(); }

    void startRequests_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<bool>("nfc");
        QTest::addColumn<int>("bin");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("trayBin");      // -1: no local tray started
        QTest::addColumn<QByteArray>("single"); // hex, empty: nothing sent
        QTest::addColumn<int>("node");
        QTest::newRow("sole display") << 0 << false << false << 4 << 600 << 4 << QByteArray() << 0;
        QTest::newRow("primary, own bin") << 1 << true << false << 4 << 600 << 4 << QByteArray() << 0;
        // The frame reads 18 for the start, 0e for bin 14 and 00000258 for 600 seconds, high byte
        // first.
        QTest::newRow("primary, bin of the secondary") << 1 << true << false << 14 << 600 << -1
                                                       << QByteArray("180e00000258") << 1;
        QTest::newRow("secondary forwards even its own bin") << 2 << true << false << 14 << 600 << -1
                                                             << QByteArray("180e00000258") << 2;
        QTest::newRow("double pan: odd bin to the even one") << 0 << false << true << 7 << 600 << 6 << QByteArray()
                                                            << 0;
        // With 0 seconds the tray is still addressed, but it has to emit trayDiscard and not
        // goToHold.
        QTest::newRow("no time left: discard") << 0 << false << false << 4 << 0 << 4 << QByteArray() << 0;
        // Bin 20 is the first number outside a cabinet of 20, so neither a tray nor the bus may
        // see the request.
        QTest::newRow("beyond the cabinet") << 0 << false << false << 20 << 600 << -1 << QByteArray() << 0;
    }
    void startRequests()
    {
        QFETCH(int, role);
        QFETCH(bool, secondary);
        QFETCH(bool, nfc);
        QFETCH(int, bin);
        QFETCH(int, remaining);
        QFETCH(int, trayBin);
        QFETCH(QByteArray, single);
        QFETCH(int, node);
        KrtTest::ClockScope clock(T0);
        Cabinet c(layout(role, secondary, nfc));
        c.hold(6, 20); // a double pan on bins 6 and 7
        QSignalSpy singles(&c.router, &BinTimerRouter::sendSingle);
        QSignalSpy multis(&c.router, &BinTimerRouter::sendMulti);
        // Each tray gets its own spies, so that a start landing on the wrong bin is noticed too.
        // They are held by pointer because a QSignalSpy is a QObject and cannot be copied.
        std::map<int, std::unique_ptr<QSignalSpy>> go, discard, update;
        for (auto &t : c.trays) {
            go[t.first].reset(new QSignalSpy(t.second.get(), &TrayBarSc::goToHold));
            discard[t.first].reset(new QSignalSpy(t.second.get(), &TrayBarSc::trayDiscard));
            update[t.first].reset(new QSignalSpy(t.second.get(), &TrayBarSc::holdingUpdateSignal));
        }
        // The pan id uses all eight bytes with its top bit set, so a cut to 32 bits or a swapped
        // byte order would show in the comparisons below.
        c.router.startBinTimer(bin, remaining, 0xA1B2C3D4E5F60718ULL);
        int started = 0;
        for (auto &t : c.trays) {
            const int n = go[t.first]->count() + discard[t.first]->count();
            started += n;
            if (t.first == trayBin) {
                QCOMPARE(n, 1);
                QCOMPARE(discard[t.first]->count(), remaining >= 1 ? 0 : 1);
                QCOMPARE(t.second->get_panId(), 0xA1B2C3D4E5F60718ULL);
                QCOMPARE(update[t.first]->count(), 1);
                // The update carries activity 4 for a discard as well, since the row with no time
                // left also passes through here.
                QCOMPARE(int(update[t.first]->at(0).at(0).value<trayInfo>().holdActivity), 4);
            }
        }
        // The sum over all trays catches a second tray started beside the expected one.
        QCOMPARE(started, trayBin >= 0 ? 1 : 0);
        // Only the tag indicator may go out besides the start (the bin is not on this display).
        QByteArray sentStart;
        // 24 is the 0x18 that opens a start frame; single messages with another first byte are
        // passed over. If no start went out, sentStart stays empty and the node is not compared.
        for (const QList<QVariant> &s : singles)
            if (s.at(0).toByteArray().at(0) == 24) {
                sentStart = s.at(0).toByteArray().toHex();
                QCOMPARE(s.at(1).toInt(), node);
            }
        QCOMPARE(sentStart, single);
        // A forwarded start is accompanied by exactly one multi message with the pan id, and a
        // local start by none.
        QCOMPARE(multis.count(), single.isEmpty() ? 0 : 1);
        if (!single.isEmpty()) {
            QCOMPARE(multis.at(0).at(0).toInt(), 9);
            // Bin 14 as one byte, then the eight bytes of the pan id from the highest down.
            QCOMPARE(multis.at(0).at(1).toByteArray().toHex(), QByteArray("0ea1b2c3d4e5f60718"));
        }
    }

    void stopAndExpiry()
    {
        Cabinet c(layout(1, true, false));
        QSignalSpy singles(&c.router, &BinTimerRouter::sendSingle);
        QSignalSpy removed(c.trays[3].get(), &TrayBarSc::trayRemoved);
        QSignalSpy expired(c.trays[3].get(), &TrayBarSc::trayExpired);
        c.router.stopBinTimer(3);
        c.router.setBinTimerExpired(3);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(expired.count(), 1);
        c.router.stopBinTimer(12);
        c.router.setBinTimerExpired(13);
        c.router.stopBinTimer(25);
        // The spy has been listening since before the calls for bin 3, so a count of 2 also proves
        // that local bins send nothing and that bin 25 is dropped.
        QCOMPARE(singles.count(), 2);
        QCOMPARE(singles.at(0).at(0).toByteArray().toHex(), QByteArray("190c"));
        QCOMPARE(singles.at(1).at(0).toByteArray().toHex(), QByteArray("330d"));
    }

    void receivedMessages_data()
    {
        QTest::addColumn<QByteArray>("msg");
        QTest::addColumn<bool>("taken");
        QTest::newRow("start bin 14") << QByteArray::fromHex("180e00000258") << true;
        QTest::newRow("short") << QByteArray::fromHex("180e0000") << false;
        // Bin 4 belongs to the other display, so the secondary refuses the frame although it is
        // well formed.
        QTest::newRow("bin of the primary") << QByteArray::fromHex("180400000258") << false;
        QTest::newRow("bin beyond the cabinet") << QByteArray::fromHex("18ff00000258") << false;
    }
    void receivedMessages()
    {
        QFETCH(QByteArray, msg);
        QFETCH(bool, taken);
        Cabinet c(layout(2, true, false));
        QSignalSpy go(c.trays[14].get(), &TrayBarSc::goToHold);
        QCOMPARE(c.router.processStartBinTimer(msg), taken);
        QCOMPARE(go.count(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(c.trays[14]->get_remainingTime(), 600);
        // Three bytes are too few for a bin and a pan id. The full nine-byte message is then
        // accepted in every row, whether or not a start was taken before it.
        QVERIFY(!c.router.processBinPanId(QByteArray::fromHex("0e0102")));
        QVERIFY(c.router.processBinPanId(QByteArray::fromHex("0e0000000000000009")));
        QCOMPARE(c.trays[14]->get_panId(), qulonglong(9));
    }

    void productOfABin()
    {
        Cabinet c(layout(0, false, true));
        c.hold(6, 20);
        c.hold(2, 50, true, 1); // a group tray holding its second member
        c.hold(4, 12);
        // The group is resolved to its member: group 50 at index 1 gives product 12.
        QCOMPARE(c.router.getProductIDfromBinNumber(2), 12);
        QCOMPARE(c.router.getProductIDfromBinNumber(7), 20); // the double pan's odd bin
        QCOMPARE(c.router.getProductIDfromBinNumber(5), 0);  // bin 4 is a single pan
        QCOMPARE(c.router.getProductIDfromBinNumber(30), 0);
        // Bins 6 and 7 share the double pan of product 20. Bin 8 holds nothing, and neither does
        // bin 5 beside the single pan on bin 4, so those pairs do not match.
        QVERIFY(c.router.doTheseBinsMatch(6, 7));
        QVERIFY(!c.router.doTheseBinsMatch(7, 8));
        QVERIFY(!c.router.doTheseBinsMatch(4, 5));
    }
};

// The guiless main runs on QCoreApplication, so the test needs no window system.
QTEST_GUILESS_MAIN(TestBinTimerRouter)
#include "tst_bintimerrouter.moc"
