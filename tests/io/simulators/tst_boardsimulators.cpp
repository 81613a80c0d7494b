/*
 * Checks two simulated Modbus boards, an I/O board and an NFC reader, through their holding
 * registers. The I/O board tests write set-points, modes and fan targets, advance a test clock by
 * whole multiples of UpdateMs, and read back what the simulation made of them. The reader tests
 * need no time to pass, since a stored tag is readable in the registers at once. Each test builds
 * its own boards after its ClockScope, so they run on the test clock and are destroyed before it.
 */
#include "masteriosimuilator.h"
#include "nfcreadersimulator.h"
#include "testsupport.h"

#include <QPushButton>
#include <QtTest>
#include <memory>

using Regs = QList<QPair<int, int>>; // register, value

// Qt Test runs the private slots as tests and pairs each with the slot of the same name plus
// "_data", whose rows it fetches by column name. A renamed slot or column must therefore be
// renamed in both places. load() is kept outside the slots so that it isn't run as a test.
class TstBoardSimulators : public QObject
{
    Q_OBJECT

    static void load(MasterIOSimuilator &sim, const Regs &regs)
    {
        // Pairs are written in list order, so a later pair for the same register wins. The cast
        // keeps only the low 16 bits, so rows must stay within 0 to 65535.
        for (const auto &r : regs)
            sim.setHoldingRegister(r.first, uint16_t(r.second));
    }

private slots:
    void construction()
    {
        KrtTest::ClockScope clock;
        MasterIOSimuilator sim(1, 131, nullptr);
        QCOMPARE(sim.objectName(), QStringLiteral("MasterIO_simulator"));
        QCOMPARE(sim.getHoldingRegister(13), uint16_t(2));
        // The twenty temperature registers, 14 to 33, start at 60; register 34 still being 0 shows
        // that the cold start value stops there.
        for (int r = 14; r <= 33; ++r)
            QCOMPARE(sim.getHoldingRegister(r), uint16_t(60));
        QCOMPARE(sim.getHoldingRegister(34), uint16_t(0));
        // Firmware versions as real boards report them: I/O board 1.7.2, readers 2.3.1.
        QCOMPARE(sim.getHoldingRegister(64), uint16_t(1));
        // Two version parts share one register, the middle one in the high byte: 7 and 2 give
        // 0x0702. The reader's 3 and 1 give 0x0301 in the same way.
        QCOMPARE(sim.getHoldingRegister(65), uint16_t(0x0702));
        NfcReaderSimulator reader(2, 70, nullptr);
        QCOMPARE(reader.getHoldingRegister(0), uint16_t(2));
        QCOMPARE(reader.getHoldingRegister(1), uint16_t(0x0301));
    }

    // A product held between a lower and an upper temperature: the top probe
    // runs at the spread above the bottom one, each in its own band.
    void topProbeAboveTheBottom_data()
    {
        QTest::addColumn<int>("setPoint");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("bottom"); // each probe within 7 of these (its band and a last step)
        QTest::addColumn<int>("top");
        QTest::newRow("150 with 30 above") << 150 << 30 << 150 << 180;
        QTest::newRow("no spread: together") << 150 << 0 << 150 << 150;
        // The spread on its own must not warm the top probe when the set-point is 0.
        QTest::newRow("heater off: both cool") << 0 << 30 << 60 << 60;
    }
    void topProbeAboveTheBottom()
    {
        QFETCH(int, setPoint);
        QFETCH(int, offset);
        QFETCH(int, bottom);
        QFETCH(int, top);
        KrtTest::ClockScope clock;
        MasterIOSimuilator sim(1, 131, nullptr);
        sim.setZoneTopOffset(0, offset);
        load(sim, {{2, setPoint}});
        // Time moves one update per pass, so that every reading after warm-up is checked and not
        // just the final one. At 5 degrees an update, going from 60 to 180 takes 24 updates, so
        // the 40 skipped leave room to settle into the band.
        for (int i = 0; i < 60; ++i) {
            clock->advance(MasterIOSimuilator::UpdateMs);
            if (i < 40)
                continue; // heating up
            QVERIFY2(qAbs(sim.getHoldingRegister(14) - bottom) <= 7, qPrintable(QString::number(sim.getHoldingRegister(14))));
            QVERIFY2(qAbs(sim.getHoldingRegister(15) - top) <= 7, qPrintable(QString::number(sim.getHoldingRegister(15))));
        }
        // Another zone keeps the two probes together.
        QCOMPARE(sim.getHoldingRegister(16), sim.getHoldingRegister(17));
    }

    // The I/O board's window switches the time-out on and off and shows it.
    void timeoutToggleShown()
    {
        KrtTest::ClockScope clock;
        MasterIOSimuilator sim(1, 131, nullptr);
        sim.showView();
        // The test owns the returned widget. Being declared after the simulator, it is deleted
        // first, while the board it shows still exists.
        std::unique_ptr<QWidget> view(sim.registerView());
        // Looked up by object name, not by caption, because the caption changes with the state.
        auto *timeout = view->findChild<QPushButton *>("Timeout");
        QVERIFY(timeout);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(timeout->text(), "Timeout: off");
        // The spy starts only now, so the count of 2 below stands for the two clicks alone.
        QSignalSpy faults(&sim, &ModbusFakeSlave::faultsChanged);
        QTest::mouseClick(timeout, Qt::LeftButton);
        QVERIFY(timeout->isChecked());
        QCOMPARE(timeout->text(), "Timeout: on");
        QTest::mouseClick(timeout, Qt::LeftButton);
        QVERIFY(!timeout->isChecked());
        QCOMPARE(timeout->text(), "Timeout: off");
        QCOMPARE(faults.count(), 2);
        // The fourth signal argument carries the time-out state, which is off again after the
        // second click.
        QCOMPARE(faults.last().at(3).toBool(), false);
    }

    void model_data()
    {
        QTest::addColumn<bool>("perChannel");
        QTest::addColumn<Regs>("before");
        QTest::addColumn<int>("updates");
        QTest::addColumn<Regs>("after");
        // Register 13 is first set to 0, so the 3 read back can only have come from the command in
        // register 12, not from the starting mode 2.
        QTest::newRow("mode command 3 applied") << false << Regs{{12, 3}, {13, 0}} << 1 << Regs{{13, 3}};
        QTest::newRow("mode 0 keeps temperatures") << false << Regs{{13, 0}, {2, 150}} << 3 << Regs{{14, 60}, {15, 60}};
        QTest::newRow("mode 1 keeps temperatures") << false << Regs{{13, 1}, {2, 150}} << 3 << Regs{{14, 60}, {15, 60}};
        // Rows from here to the fan row trace one curve at set-point 150. It climbs 5 per update,
        // 60 + 17 * 5 = 145, then 150; inside the band it moves by 2, reaching 156 at update 21.
        // That is above 155, so it falls to 154 and on to 144 at update 27. That is below 146, so
        // the next step is a fast 5 up, to 149.
        QTest::newRow("fast rise below the band") << false << Regs{{2, 150}} << 17 << Regs{{14, 145}, {15, 145}};
        QTest::newRow("into the band") << false << Regs{{2, 150}} << 18 << Regs{{14, 150}, {15, 150}};
        QTest::newRow("drifts up in the band") << false << Regs{{2, 150}} << 21 << Regs{{14, 156}, {15, 156}};
        QTest::newRow("turns down above sp+5") << false << Regs{{2, 150}} << 22 << Regs{{14, 154}, {15, 154}};
        QTest::newRow("keeps falling in the band") << false << Regs{{2, 150}} << 27 << Regs{{14, 144}, {15, 144}};
        QTest::newRow("turns up below sp-4") << false << Regs{{2, 150}} << 28 << Regs{{14, 149}, {15, 149}};
        QTest::newRow("never below 60") << false << Regs{{2, 0}} << 2 << Regs{{14, 60}, {15, 60}};
        // Mode 0 stops the temperatures but not the fans: the target in register 83 still shows up
        // in 93.
        QTest::newRow("fans follow targets") << false << Regs{{83, 7}, {13, 0}} << 1 << Regs{{93, 7}};
        // Here each probe follows its own set-point: 14 drifts up by 1 towards the top of its
        // band, while 15, given no set-point, stays at 60.
        QTest::newRow("channel: lower probe own set-point")
            << true << Regs{{2, 100}, {14, 103}, {15, 60}} << 1 << Regs{{14, 104}, {15, 60}};
        // Channel 12 reads at register 14 + 12 = 26 and takes its set-point from 104. At 105 it is
        // over 100 + 4, so it falls by 2 to 103.
        QTest::newRow("channel 12 turns down above sp+4")
            << true << Regs{{104, 100}, {26, 105}} << 1 << Regs{{26, 103}};
        // Channel 12 shares its direction with channel 2, which is heating here.
        QTest::newRow("channel 12 drifts at sp+4")
            << true << Regs{{4, 100}, {104, 100}, {26, 104}} << 1 << Regs{{16, 65}, {26, 105}};
    }
    void model()
    {
        QFETCH(bool, perChannel);
        QFETCH(Regs, before);
        QFETCH(int, updates);
        QFETCH(Regs, after);
        KrtTest::ClockScope clock;
        MasterIOSimuilator sim(1, 131, nullptr);
        // The mode is chosen before the registers are loaded and before any update runs, so every
        // step of a row uses the same rules.
        sim.set_perChanelTemps(perChannel);
        load(sim, before);
        // One long advance has to run every update that falls due within it; the rows' exact
        // values depend on that count.
        clock->advance(qint64(updates) * MasterIOSimuilator::UpdateMs);
        for (const auto &r : after)
            QCOMPARE(int(sim.getHoldingRegister(r.first)), r.second);
    }

    // The three writes are ones that model() shows taking effect: 12 into 13, 2 into 14 and 83
    // into 93. With the simulation off, ten update periods must leave all three results at their
    // starting values.
    void simulationSwitchOff()
    {
        KrtTest::ClockScope clock;
        MasterIOSimuilator sim(1, 131, nullptr);
        load(sim, {{2, 150}, {12, 3}, {83, 9}});
        sim.setSimulationOnOff(false);
        clock->advance(10 * MasterIOSimuilator::UpdateMs);
        QCOMPARE(sim.getHoldingRegister(13), uint16_t(2));
        QCOMPARE(sim.getHoldingRegister(14), uint16_t(60));
        QCOMPARE(sim.getHoldingRegister(93), uint16_t(0));
    }

    // The temperatures a restart in simulation starts from: kept as they
    // were; a file that does not fit leaves the board cold.
    void tempsKeptAcrossRestart_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("zone0");
        QByteArray twenty;
        for (int i = 0; i < 20; ++i)
            twenty += QByteArray::number(150 + i) + ' ';
        QTest::newRow("as left") << twenty << 150;
        QTest::newRow("too few") << QByteArray("150 151 152\n") << 60;
        // mid(4) drops the leading "150 ", so the file still has twenty numbers and is refused
        // only for the 12, which is under the floor of 60.
        QTest::newRow("below the board's floor") << QByteArray("12 ") + twenty.mid(4) << 60;
        QTest::newRow("not numbers") << QByteArray("warm warm\n") << 60;
    }
    void tempsKeptAcrossRestart()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, zone0);
        KrtTest::ClockScope clock;
        KrtTest::TempRoot root;
        QVERIFY(root.write("/root/sim.txt", file));
        MasterIOSimuilator sim(1, 131, nullptr);
        // The expected zone0 also encodes the expected result: 60 means the file was refused and
        // the board stayed cold.
        QCOMPARE(sim.restoreTemps(root.path("/root/sim.txt")), zone0 != 60);
        QCOMPARE(int(sim.getHoldingRegister(MasterIOSimuilator::RegTemp)), zone0);
        // What this board saves, the next one starts from.
        sim.setHoldingRegister(MasterIOSimuilator::RegTemp + 19, 177);
        // This runs for the refused files too: a cold board's 60s are on the floor, not below it,
        // and must load again.
        QVERIFY(sim.saveTemps(root.path("/root/kept.txt")));
        MasterIOSimuilator next(1, 131, nullptr);
        QVERIFY(next.restoreTemps(root.path("/root/kept.txt")));
        QCOMPARE(int(next.getHoldingRegister(MasterIOSimuilator::RegTemp)), zone0);
        QCOMPARE(int(next.getHoldingRegister(MasterIOSimuilator::RegTemp + 19)), 177);
    }

    void nfcTagSlots_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<quint64>("uid");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("firstRegister");
        // Each tag fills four registers starting at 3 + 4 * position, so position 2 starts at 11
        // and position 15 at 63, ending at 66. This uid is stored as 0xA1B2, 0x0165, 0x0000,
        // 0x0007 in registers 3 to 6.
        QTest::newRow("position 0") << 0 << Q_UINT64_C(0xA1B2'0165'0000'0007) << true << 3;
        QTest::newRow("position 2") << 2 << Q_UINT64_C(0x1234'5678'9ABC'DEF0) << true << 11;
        QTest::newRow("last position") << 15 << Q_UINT64_C(0xFFFF'0000'0000'0001) << true << 63;
        QTest::newRow("past the table") << 16 << Q_UINT64_C(1) << false << -1;
        QTest::newRow("negative") << -1 << Q_UINT64_C(1) << false << -1;
    }
    void nfcTagSlots()
    {
        QFETCH(int, position);
        QFETCH(quint64, uid);
        QFETCH(bool, accepted);
        QFETCH(int, firstRegister);
        KrtTest::ClockScope clock;
        NfcReaderSimulator reader(2, 70, nullptr);
        QCOMPARE(reader.tagPositions(), 16);
        QCOMPARE(reader.setTagAt(position, uid), accepted);
        if (!accepted) {
            // A refused position must not spill into any slot, so the whole tag area is checked up
            // to the board's last register, 69.
            for (int r = NfcReaderSimulator::FirstTagRegister; r < 70; ++r)
                QCOMPARE(reader.getHoldingRegister(r), uint16_t(0));
            return;
        }
        // CRC word first, then the lower words, most significant first.
        QCOMPARE(reader.getHoldingRegister(firstRegister), uint16_t(uid >> 48));
        QCOMPARE(reader.getHoldingRegister(firstRegister + 1), uint16_t(uid >> 32));
        QCOMPARE(reader.getHoldingRegister(firstRegister + 2), uint16_t(uid >> 16));
        QCOMPARE(reader.getHoldingRegister(firstRegister + 3), uint16_t(uid));
        QCOMPARE(reader.tagAt(position), uid);
        // A uid of 0 empties the slot, and counts as an accepted write.
        QVERIFY(reader.setTagAt(position, 0));
        QCOMPARE(reader.tagAt(position), quint64(0));
    }
};

// QTEST_MAIN, not the guiless variant, because timeoutToggleShown() creates widgets and these need
// a QApplication.
QTEST_MAIN(TstBoardSimulators)
#include "tst_boardsimulators.moc"
