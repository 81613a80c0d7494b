#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "filethread.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

class TstNfcRegistry : public QObject
{
    Q_OBJECT

    static NfcTagItem2 *tag(quint64 uid, quint8 bin, qint64 expTime)
    {
        auto *t = new NfcTagItem2;
        t->setUid(uid);
        t->setPosition(bin);
        t->setExpTime(expTime);
        return t;
    }

private slots:
    // The registry's saves run on the file thread: each function's end for
    // them, so none logs after the test has ended or writes into a root gone.
    void cleanup() { QVERIFY(KrtTest::finishFileJobs()); }

    // A clock change by the user moves every expiry with it.
    void clockChangeMovesExpiries_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::newRow("none") << qint64(0);
        QTest::newRow("an hour ahead") << qint64(3600000);
        QTest::newRow("a day back") << qint64(-86400000);
    }
    void clockChangeMovesExpiries()
    {
        QFETCH(qint64, offset);
        KrtTest::ClockScope clock;
        KrtTest::TempRoot root;
        NFCmanager nfc(nullptr, {}, nullptr);
        const qint64 base = 1700000000000LL;
        nfc.registerTag2(tag(0x1001, 1, base));
        nfc.registerTag2(tag(0x1002, 7, base + 5000));
        nfc.adjustTagExpirations(offset);
        QCOMPARE(nfc.viewTagInfo2(0x1001)->getExpTime(), base + offset);
        QCOMPARE(nfc.viewTagInfo2(0x1002)->getExpTime(), base + 5000 + offset);
        QVERIFY(KrtTest::finishFileJobs());
    }

    void registerReplacesAndReports()
    {
        KrtTest::ClockScope clock;
        KrtTest::TempRoot root;
        NFCmanager nfc(nullptr, {}, nullptr);
        QCOMPARE(nfc.objectName(), QStringLiteral("nfcManager"));
        QSignalSpy registered(&nfc, &NFCmanager::registerTagAtTimerUsingBin);
        NfcTagItem2 *first = tag(0x2001, 3, 10);
        nfc.registerTag2(first);
        nfc.registerTag2(first); // the same record again changes nothing
        nfc.registerTag2(tag(0x2001, 4, 20));
        QCOMPARE(nfc.registrySize(), 1);
        QCOMPARE(nfc.viewTagInfo2(0x2001)->getExpTime(), qint64(20));
        QCOMPARE(registered.count(), 3);
        QCOMPARE(registered.last().at(0).toULongLong(), quint64(0x2001));
        QCOMPARE(registered.last().at(1).toInt(), 4);
        nfc.removeTag2(0x2001);
        nfc.removeTag2(0x2001);
        QVERIFY(!nfc.doWeOwnThisTag2(0x2001));
    }

    void deregisterReleases()
    {
        KrtTest::ClockScope clock;
        KrtTest::TempRoot root;
        NFCmanager nfc(nullptr, {}, nullptr);
        QVERIFY(!nfc.deregisterTag2(0x3001));
        NfcTagItem2 *t = tag(0x3001, 2, 10);
        t->setHoldExpired(true);
        nfc.registerTag2(t);
        QVERIFY(nfc.deregisterTag2(0x3001));
        // Released tags stay registered so other cabinets see the release.
        QVERIFY(nfc.doWeOwnThisTag2(0x3001));
        QCOMPARE(int(nfc.viewTagInfo2(0x3001)->getHoldStatus()), 4);
        QVERIFY(nfc.viewTagInfo2(0x3001)->getHoldExpired());
        QVERIFY(KrtTest::finishFileJobs());
    }

    void binLookupsOutsideTheCabinet_data()
    {
        QTest::addColumn<int>("bin");
        QTest::newRow("20") << 20;
        QTest::newRow("-1") << -1;
        QTest::newRow("255") << 255;
    }
    void binLookupsOutsideTheCabinet()
    {
        QFETCH(int, bin);
        KrtTest::TempRoot root;
        NFCmanager nfc(nullptr, {}, nullptr);
        QCOMPARE(nfc.getBinTagUid(bin), quint64(0));
        if (bin >= 0)
            QCOMPARE(nfc.getUidInBin(quint8(bin)), quint64(0));
    }
};

QTEST_GUILESS_MAIN(TstNfcRegistry)
#include "tst_nfcregistry.moc"
