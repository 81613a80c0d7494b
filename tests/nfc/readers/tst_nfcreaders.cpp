// The NFC reader region of the board manager on the test clock, against the
// simulated reader boards through the master's simulated line (the
// "-simulation" routing), and its decoding driven directly.
#include "etcCrc.h"
#include "masteriomanager.h"
#include "modbusfakeslave.h"
#include "nfcreadersimulator.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// The tag a pan carries: CRC-16 of the lower 48 bits on top.
quint64 tagUid(int product, int tray)
{
    const quint64 low = (quint64(product) << 40) | quint64(tray);
    unsigned char bytes[6];
    for (int i = 0; i < 6; ++i)
        bytes[i] = uchar(low >> (8 * (5 - i)));
    return quint64(etcCrc(bytes, 6)) << 48 | low;
}

MasterIoCabinet cabinet(int boards, int polls, int trays)
{
    MasterIoCabinet c;
    c.traysPerZone = 2;
    c.numberOfZones = trays / 2;
    c.allRequestsSimulated = true;
    for (int b = 0; b < 20; ++b)
        c.mio2uitMap << b;
    for (int z = 0; z < 10; ++z)
        c.zoneMap << z, c.ui2mioZoneMap << z;
    const int perReader = MasterIoManager::traysPerReader(trays);
    for (int k = 0; k < trays; ++k)
        c.nfcMap << k;
    c.nfcPolls = polls;
    for (int r = 0; r < boards; ++r) {
        MasterIoCabinet::NfcReader reader;
        reader.address = 2 + r;
        for (int ch = 0; ch < perReader; ++ch)
            reader.channels[polls == 2 ? ch % 2 : 0] << ch;
        c.nfcReaders << reader;
    }
    return c;
}

struct Rig
{
    KrtTest::ClockScope clock;
    QModbusMaster master{nullptr};
    ModbusFakeSlave board{1, 131};
    NfcReaderSimulator reader1{2, 70, nullptr};
    NfcReaderSimulator reader2{3, 70, nullptr};
    std::unique_ptr<MasterIoManager> io;
    QStringList codes;
    QStringList nfcRequests; // "slave:function" of the reader requests, in order

    explicit Rig(const MasterIoCabinet &c)
    {
        master.set_fakeModeOn(true);
        for (int n = 1; n <= 3; ++n)
            master.slaveStatusDataInit(n, true);
        for (ModbusFakeSlave *s : {static_cast<ModbusFakeSlave *>(&board), static_cast<ModbusFakeSlave *>(&reader1),
                                   static_cast<ModbusFakeSlave *>(&reader2)}) {
            QObject::connect(&master, &QModbusMaster::pollRequestMessage, s, &ModbusFakeSlave::receiveSerialFrame);
            QObject::connect(s, &ModbusFakeSlave::pollResponse, &master, &QModbusMaster::fakeResponseReceive);
        }
        QObject::connect(&master, &QModbusMaster::pollRequestMessage, [this](const QByteArray &f) {
            if (f.size() > 1 && uchar(f[0]) >= 2)
                nfcRequests << QStringLiteral("%1:%2").arg(int(uchar(f[0]))).arg(int(uchar(f[1])));
        });
        io.reset(new MasterIoManager(nullptr, &master, nullptr, 33, {}, {}, 0));
        io->set_cabinet(c);
        QObject::connect(io.get(), &MasterIoManager::errorInfo, [this](int a, int b, int, int) {
            codes << QStringLiteral("+%1.%2").arg(a).arg(b);
        });
        QObject::connect(io.get(), &MasterIoManager::errorClearInfo, [this](int a, int b, int, int) {
            codes << QStringLiteral("-%1.%2").arg(a).arg(b);
        });
    }
    void start()
    {
        board.start();
        reader1.start();
        reader2.start();
        master.start();
        io->start();
        run(0);
        emit io->nfcReadingStart();
    }
    void run(int ms)
    {
        for (int t = 0; t <= ms; t += 5) {
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
            if (t < ms)
                clock->advance(5);
        }
    }
    // What the NFC simulator window does for a tray dropped on a bin.
    void putTag(NfcReaderSimulator &r, int slot, quint64 uid)
    {
        for (int w = 0; w < 4; ++w)
            r.setHoldingRegister(3 + 4 * slot + w, uint16_t(uid >> (16 * (3 - w))));
    }
    void slot(QModbusPollInfo *p, int t, quint64 uid)
    {
        for (int w = 0; w < 4; ++w)
            p->registers[3 + 4 * t + w] = uint16_t(uid >> (16 * (3 - w)));
    }
};
} // namespace

class TstNfcReaders : public QObject
{
    Q_OBJECT
private slots:
    void traysPerReader_data()
    {
        QTest::addColumn<int>("trays");
        QTest::addColumn<int>("perReader");
        QTest::newRow("20") << 20 << 10;
        QTest::newRow("15 rounds up") << 15 << 8;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("8") << 8 << 8;
    }
    void traysPerReader()
    {
        QFETCH(int, trays);
        QFETCH(int, perReader);
        QCOMPARE(MasterIoManager::traysPerReader(trays), perReader);
    }

    void noReaders()
    {
        Rig rig(cabinet(0, 0, 8));
        QVERIFY(!rig.io->pollInfo("m_TagScanInfo1"));
        QCOMPARE(rig.io->get_numOfNfcBoards(), 0);
        QVERIFY(!rig.io->getNfcErrorDetected());
    }

    // Every tray slot of a reader is read: with 12 trays on one board the two
    // slots after the usual ten, through the same read; ten trays on a board
    // keep the ten-slot read.
    void everyTraySlotRead_data()
    {
        QTest::addColumn<int>("boards");
        QTest::addColumn<int>("trays");
        QTest::addColumn<int>("slot");      // on reader 1
        QTest::addColumn<int>("registers"); // of each tag read
        QTest::newRow("12 trays, tray 11") << 1 << 12 << 10 << 51;
        QTest::newRow("10 trays, tray 10") << 1 << 10 << 9 << 43;
        QTest::newRow("12 trays, tray 12") << 1 << 12 << 11 << 51;
        QTest::newRow("12 trays, tray 1") << 1 << 12 << 0 << 51;
        QTest::newRow("20 trays, two boards") << 2 << 20 << 9 << 43;
    }
    void everyTraySlotRead()
    {
        QFETCH(int, boards);
        QFETCH(int, trays);
        QFETCH(int, slot);
        QFETCH(int, registers);
        KrtTest::LogCapture log;
        Rig rig(cabinet(boards, 1, trays));
        QVERIFY(log.lines().filter("trays per NFC reader").isEmpty());
        QCOMPARE(rig.io->tagReadRegisters(), registers);
        QList<int> readSizes;
        connect(&rig.master, &QModbusMaster::pollRequestMessage, [&](const QByteArray &f) {
            if (f.size() >= 6 && uchar(f[0]) == 2 && f[1] == 3)
                readSizes << (uchar(f[4]) << 8 | uchar(f[5]));
        });
        const quint64 uid = tagUid(5, 1200 + slot);
        rig.putTag(rig.reader1, slot, uid);
        rig.start();
        rig.run(2 * 600);
        QCOMPARE(rig.io->get_currentUID(uchar(slot)), uid);
        QVERIFY(!readSizes.isEmpty());
        QCOMPARE(readSizes.first(), registers);
        // Taken away: the slot reads empty again.
        rig.putTag(rig.reader1, slot, 0);
        rig.run(2 * 600);
        QCOMPARE(rig.io->get_currentUID(uchar(slot)), quint64(0));
    }

    // Slot images as the region decodes them (one board, 8 trays, bins = slots).
    void decode()
    {
        MasterIoCabinet c = cabinet(1, 1, 8);
        c.nfcMap[6] = 25; // out of range: skipped
        Rig rig(c);
        QModbusPollInfo *p = rig.io->pollInfo("tagInfo1");
        const quint64 a = tagUid(1, 1), b = tagUid(2, 2);
        rig.io->set_currentUID(0, a);
        rig.io->set_currentUID(4, b);
        QSignalSpy changed(rig.io.get(), &MasterIoManager::currentUIDsChanged);
        p->registers[0] = 2;
        p->registers[1] = 0x0A05;
        rig.slot(p, 0, 0);              // emptied
        rig.slot(p, 1, a);              // duplicate of bin 0's tag (decoded after it was cleared): taken
        rig.slot(p, 2, a);              // duplicate: ignored
        rig.slot(p, 3, b ^ (1ULL << 50)); // bad CRC: bin 3 stays 0
        rig.slot(p, 4, b);              // unchanged
        rig.slot(p, 5, b);              // bin 4 holds it: ignored
        rig.slot(p, 6, tagUid(6, 6));   // map entry 25: skipped
        rig.io->processRequestTagInfo1();
        QCOMPARE(rig.io->get_currentUID(0), quint64(0));
        QCOMPARE(rig.io->get_currentUID(1), a);
        QCOMPARE(rig.io->get_currentUID(2), quint64(0));
        QCOMPARE(rig.io->get_currentUID(3), quint64(0));
        QCOMPARE(rig.io->get_currentUID(4), b);
        QCOMPARE(rig.io->get_currentUID(5), quint64(0));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(rig.io->getFirstChannel(), 0);
        QCOMPARE(rig.io->get_currentUID(20), quint64(0));
    }

    // Ten time-outs leave no error; the 11th shows one dialog and raises one
    // error; the next good read clears it.
    void readerFailCount()
    {
        Rig rig(cabinet(2, 1, 20));
        QSignalSpy dialogs(rig.io.get(), &MasterIoManager::invokeSimpleDialog);
        for (int i = 0; i < 10; ++i)
            rig.io->reportReaderCommError1();
        QVERIFY(!rig.io->getNfcErrorDetected());
        rig.io->reportReaderCommError1();
        rig.io->reportReaderCommError1();
        QVERIFY(rig.io->getNfcErrorDetected());
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("<b>NFC ERROR!</b><br>Auto tray detection disabled!"));
        QCOMPARE(rig.codes, QStringList{QStringLiteral("+5.1")});
        rig.io->processRequestTagInfo1();
        QVERIFY(!rig.io->getNfcErrorDetected());
        QCOMPARE(rig.codes, (QStringList{QStringLiteral("+5.1"), QStringLiteral("-5.1")}));
        // Board 2 with a secondary display: the notice goes to the other display.
        MasterIoCabinet c = cabinet(2, 1, 20);
        c.hasSecondaryDisplay = true;
        int notices = 0;
        c.sendShowReaderError = [&] { ++notices; };
        Rig second(c);
        QSignalSpy dialogs2(second.io.get(), &MasterIoManager::invokeSimpleDialog);
        for (int i = 0; i < 11; ++i)
            second.io->reportReaderCommError2();
        QCOMPARE(notices, 1);
        QCOMPARE(dialogs2.count(), 0);
        QCOMPARE(second.codes, QStringList{QStringLiteral("+5.2")});
        // A 12-tray reader lost: the mismatch alerts of all its bins go, 10 and 11 too.
        MasterIoCabinet twelve = cabinet(1, 1, 12);
        QList<int> cleared;
        twelve.showProductMismatch = [&](int bin, bool show, int) {
            if (!show)
                cleared << bin;
        };
        Rig third(twelve);
        for (int i = 0; i < 11; ++i)
            third.io->reportReaderCommError1();
        QCOMPARE(cleared, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    }

    // Random tag images and maps: no crash (AddressSanitizer); only bins
    // 0-19 ever change and every stored UID passes its CRC.
    void fuzzTagImages()
    {
        KrtTest::LogCapture log;
        QRandomGenerator rng(4711);
        for (int round = 0; round < 50; ++round) {
            MasterIoCabinet c = cabinet(2, 1, 20);
            for (int &m : c.nfcMap)
                m = int(rng.bounded(-3, 24));
            c.nfcMap = c.nfcMap.mid(0, int(rng.bounded(21)));
            Rig rig(c);
            for (int i = 0; i < 40; ++i) {
                for (QModbusPollInfo *p : {rig.io->pollInfo("tagInfo1"), rig.io->pollInfo("tagInfo2")})
                    for (uint16_t &r : p->registers)
                        r = rng.bounded(4) ? uint16_t(rng.bounded(65536)) : 0;
                if (rng.bounded(2))
                    rig.slot(rig.io->pollInfo("tagInfo1"), int(rng.bounded(10)), tagUid(int(rng.bounded(256)), i));
                rig.io->processRequestTagInfo1();
                rig.io->processRequestTagInfo2();
                for (int b = 0; b < 20; ++b) {
                    const quint64 u = rig.io->get_currentUID(uchar(b));
                    QVERIFY(u == 0 || MasterIoManager::tagCrcOk(u));
                }
            }
        }
    }

    // Tags put on the simulated readers come back through the poll plan, in
    // the plan's request order.
    void simulatedReaders_data()
    {
        QTest::addColumn<int>("boards");
        QTest::addColumn<int>("polls");
        QTest::addColumn<int>("cycleMs");
        QTest::addColumn<QStringList>("cycle");
        QTest::newRow("one board") << 1 << 1 << 500 << QStringList{"2:16", "2:3"};
        QTest::newRow("two boards, one poll") << 2 << 1 << 250 << QStringList{"2:16", "3:16", "2:3", "3:3"};
        QTest::newRow("two boards, two polls")
            << 2 << 2 << 500 << QStringList{"2:16", "3:16", "2:16", "3:16", "2:3", "3:3"};
    }
    void simulatedReaders()
    {
        QFETCH(int, boards);
        QFETCH(int, polls);
        QFETCH(int, cycleMs);
        QFETCH(QStringList, cycle);
        Rig rig(cabinet(boards, polls, boards == 2 ? 20 : 8));
        QVERIFY2(rig.io->structureProblems().isEmpty(), qPrintable(rig.io->structureProblems().join("; ")));
        const quint64 a = tagUid(101, 7), b = tagUid(2, 3);
        rig.putTag(rig.reader1, 2, a);
        if (boards == 2)
            rig.putTag(rig.reader2, 3, b);
        rig.start();
        rig.run(cycleMs + 100);
        QCOMPARE(rig.io->get_currentUID(2), a);
        if (boards == 2)
            QCOMPARE(rig.io->get_currentUID(13), b);
        QCOMPARE(rig.nfcRequests.mid(0, cycle.size()), cycle);
        rig.run(cycleMs + 100);
        QCOMPARE(rig.nfcRequests.mid(cycle.size(), cycle.size()), cycle);
        // The scan request: count, channels, and 1 in register 64.
        QCOMPARE(rig.reader1.getHoldingRegister(64), uint16_t(1));
        rig.putTag(rig.reader1, 2, 0);
        rig.run(cycleMs + 100);
        QCOMPARE(rig.io->get_currentUID(2), quint64(0));
    }
};

QTEST_GUILESS_MAIN(TstNfcReaders)
#include "tst_nfcreaders.moc"
