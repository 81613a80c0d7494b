// The board manager on the test clock, against a simulated slave 1 through
// the Modbus master's simulated line, and its pure logic driven directly.
#include "masteriomanager.h"
#include "ioboarderrors.h"
#include "krtboard.h"
#include "masteriosimuilator.h"
#include "mbhrinfo.h"
#include "fakemodbuswidget.h"
#include "modbusfakeslave.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"
#include "trayinfo.h"

#include <QtTest>
#include <memory>

using Values = QList<int>;

namespace {
// Describes a cabinet of four zones with two trays each unless told otherwise. The bin and zone
// maps are identities, so display and board numbering agree until a test replaces a map.
MasterIoCabinet cabinet(int handling = 0, int config = 4, int trays = 2, int zones = 4)
{
    MasterIoCabinet c;
    c.tempHandling = handling;
    c.cabinetConfiguration = config;
    c.traysPerZone = trays;
    c.numberOfZones = zones;
    for (int b = 0; b < 20; ++b)
        c.mio2uitMap << b;
    for (int z = 0; z < 10; ++z) {
        c.zoneMap << z;
        c.ui2mioZoneMap << z;
    }
    return c;
}

// A manager with a master on the simulated line to a scripted slave 1.
struct Rig
{
    // Members are built from top to bottom and destroyed in reverse. The test clock is therefore
    // in place before the master and the manager exist, and the manager goes before the master it
    // points to.
    KrtTest::ClockScope clock;
    QModbusMaster master{nullptr};
    std::unique_ptr<ModbusFakeSlave> slave;
    // Refers to the object slave owns, so it must be declared after slave.
    ModbusFakeSlave &board;
    std::unique_ptr<MasterIoManager> io;
    QStringList codes; // "+2.0.3.0" raised, "-2.0.3.0" cleared, in order
    // Counts the requests of the first set-point block only, so one send of all set-points adds
    // one.
    int setPointWrites = 0;

    // `simulated`: the simulated I/O board of the program, else a bare slave.
    explicit Rig(const MasterIoCabinet &c = cabinet(), int orientation = 33, bool simulated = false)
        : slave(simulated ? new MasterIOSimuilator(1, 131) : new ModbusFakeSlave(1, 131)), board(*slave)
    {
        master.set_fakeModeOn(true);
        master.slaveStatusDataInit(1, true);
        // These two connections are the whole serial line: request frames go to the board, its
        // replies come back. pollRequests cuts the second one to get a silent board.
        QObject::connect(&master, &QModbusMaster::pollRequestMessage, &board, &ModbusFakeSlave::receiveSerialFrame);
        QObject::connect(&board, &ModbusFakeSlave::pollResponse, &master, &QModbusMaster::fakeResponseReceive);
        io.reset(new MasterIoManager(nullptr, &master, nullptr, orientation, {}, {}, c.tempHandling));
        // The cabinet is handed over before the line starts, so that the first requests already
        // follow it.
        io->set_cabinet(c);
        // The lambdas hold this pointer, so a Rig has to stay where it was built.
        QObject::connect(io.get(), &MasterIoManager::errorInfo, [this](int a, int b, int c2, int d) {
            codes << QStringLiteral("+%1.%2.%3.%4").arg(a).arg(b).arg(c2).arg(d);
        });
        QObject::connect(io.get(), &MasterIoManager::errorClearInfo, [this](int a, int b, int c2, int d) {
            codes << QStringLiteral("-%1.%2.%3.%4").arg(a).arg(b).arg(c2).arg(d);
        });
        QObject::connect(io->pollInfo("tempSetpointsInfo"), &QModbusPollInfo::pollRequestIssued,
                         [this] { ++setPointWrites; });
    }
    void startLine()
    {
        // The board starts before the master, so it is ready for the first frame. The closing
        // run(0) delivers waiting events without moving the clock.
        board.start();
        master.start();
        io->start();
        run(0);
    }
    // Moves the clock in small steps with the event loop between them.
    void run(int ms)
    {
        // run(10) handles events at 0, 5 and 10 ms and moves the clock twice. The last round only
        // delivers what the last step set off. Times should be multiples of 5.
        for (int t = 0; t <= ms; t += 5) {
            // Handling one event can queue another, such as a reply after a request, so several
            // passes are made before the time moves on.
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
            if (t < ms)
                clock->advance(5);
        }
    }
    bool inState(const char *name) const
    {
        // The configuration holds all states active at the moment, parents and parallel regions
        // included, so the name is searched among all of them.
        for (QAbstractState *s : io->configuration())
            if (Qz7StateMachine::stateName(s) == QLatin1String(name))
                return true;
        return false;
    }
    BinInfo *bin(int b) const { return static_cast<BinInfo *>(io->get_binInfoList().at(b)); }
    void monitor(const QMap<int, int> &bufferValues)
    {
        // Fills the poll's buffer and calls its handler directly, as if a reply had come in. Index
        // 0 is register 13, so index 2 is register 15.
        QVector<uint16_t> &r = io->pollInfo("allZonesMonitorInfo")->registers;
        for (auto it = bufferValues.cbegin(); it != bufferValues.cend(); ++it)
            r[it.key()] = uint16_t(it.value());
        io->processAllZonesMonitorInfo();
        QCoreApplication::processEvents();
    }
    Values image() const
    {
        // Joins the two set-point blocks into one list: positions 0 to 9 come from the first, 10
        // to 19 from the second. With two trays per zone, a zone's values start at twice its
        // number.
        Values v;
        for (uint16_t x : io->pollInfo("tempSetpointsInfo")->registers)
            v << x;
        for (uint16_t x : io->pollInfo("tempSetpoints2Info")->registers)
            v << x;
        return v;
    }
};

Values sp(std::initializer_list<std::pair<int, int>> set)
{
    // Positions not named in the list are expected to be 0, so a stray set-point makes the
    // comparison fail too.
    Values v = QVector<int>(20, 0).toList();
    for (auto [i, x] : set)
        v[i] = x;
    return v;
}
} // namespace

class TstMasterIoManager : public QObject
{
    Q_OBJECT
private slots:
    void machineAndModes();
    void errorEdges_data();
    void errorEdges();
    void monitorCarriesErrors();
    void pollRequests_data();
    void pollRequests();
    void boardStatus();
    void setPointImages_data();
    void setPointImages();
    void debounce();
    void controlTemperature();
    void overTemperatureCutOff();
    void overTemperatureAgainWithinTheHour();
    void payloads();
    void rawRegisterText_data();
    void rawRegisterText();
    void factoryOperations();
};

void TstMasterIoManager::machineAndModes()
{
    Rig rig;
    QVERIFY2(rig.io->structureProblems().isEmpty(), qPrintable(rig.io->structureProblems().join("; ")));
    rig.board.setHoldingRegister(13, 0);
    QSignalSpy preheatEvent(rig.io.get(), &MasterIoManager::systemEnteredPreheat);
    rig.startLine();
    rig.run(100);
    // 255 is the low byte of -1: the setting goes out as one byte, not as 65535.
    QCOMPARE(rig.board.getHoldingRegister(1), uint16_t(255)); // iosyscfg -1
    QVERIFY(rig.inState("mphuModeUnknown"));
    rig.run(2100);
    QVERIFY(rig.inState("mphuModeUnknown"));
    // While the mode is unknown nothing is commanded; the 3 appears in register 12 only after the
    // board has reported 2 in register 13.
    QCOMPARE(rig.board.getHoldingRegister(12), uint16_t(0));

    rig.board.setHoldingRegister(13, 2);
    rig.run(2000);
    QVERIFY(rig.inState("mphuModePreheat"));
    QCOMPARE(rig.board.getHoldingRegister(12), uint16_t(3)); // asked to leave preheat
    rig.board.setHoldingRegister(13, 3);
    rig.run(2000);
    QVERIFY(rig.inState("mphuModeNormal"));
    rig.board.setHoldingRegister(13, 2);
    rig.run(2000);
    QVERIFY(rig.inState("mphuModeNormal"));
    rig.run(3000);
    // The board reported preheat twice, yet the signal came once and the machine stayed in its
    // normal state. The operating mode still follows the board and reads 2 again.
    QCOMPARE(preheatEvent.count(), 1);
    QCOMPARE(rig.io->get_operatingMode(), 2);
}

void TstMasterIoManager::errorEdges_data()
{
    // Successive values of one entry of the error block (registers 34-63;
    // 5 zones: probes 0-9 count), and the codes raised (+) and cleared (-)
    // in order. Both boards decode the block this way, from the zone
    // monitor or from the error controller's own read.
    QTest::addColumn<int>("index");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<Values>("tcUpdates");
    // The low byte of a probe entry holds the probe state, 1 for shorted (code 2.0) and 2 for open
    // (2.1). The third number of a code is the entry's index.
    QTest::newRow("probe shorted then good") << 3 << Values{1, 0} << QStringList{"+2.0.3.0", "-2.0.3.0"} << Values{1, 0};
    QTest::newRow("same value twice") << 3 << Values{2, 2} << QStringList{"+2.1.3.0"} << Values{2};
    // A direct change from one fault to another clears the old code before it raises the new one,
    // so the two are not open together.
    QTest::newRow("shorted straight to open")
        << 3 << Values{1, 2, 0} << QStringList{"+2.0.3.0", "-2.0.3.0", "+2.1.3.0", "-2.1.3.0"} << Values{1, 2, 0};
    // The high byte holds the heater state, 1 for low and 2 for high, and is judged on its own.
    // 0x0201 therefore raises two codes, while the update carries only the low byte, 1.
    QTest::newRow("0x0201: shorted and heater high") << 3 << Values{0x0201} << QStringList{"+2.0.3.0", "+2.3.3.0"}
                                                     << Values{1};
    // The low byte stays 0 here, so there is no probe update although the heater codes change.
    QTest::newRow("heater high straight to low")
        << 3 << Values{0x0200, 0x0100} << QStringList{"+2.3.3.0", "-2.3.3.0", "+2.2.3.0"} << Values{};
    // For reference entries any value but 0 means the same fault, so going from 5 to 7 is no new
    // edge.
    QTest::newRow("reference entry 2") << 20 + 2 << Values{5, 7, 0} << QStringList{"+2.4.2.0", "-2.4.2.0"} << Values{};
    QTest::newRow("cold junction entry 4") << 25 + 4 << Values{1, 0, 0} << QStringList{"+2.5.4.0", "-2.5.4.0"}
                                           << Values{};
    // Five zones with two probes each use entries 0 to 9, so entry 12 is passed over and gives
    // neither a code nor an update.
    QTest::newRow("probe beyond the zones") << 12 << Values{1, 0} << QStringList{} << Values{};
}

void TstMasterIoManager::errorEdges()
{
    QFETCH(int, index);
    QFETCH(Values, values);
    QFETCH(QStringList, codes);
    QFETCH(Values, tcUpdates);
    IoBoardErrors errors;
    QStringList got;
    Values tc;
    errors.raise = [&](int a, int b, int c, int d) { got << QStringLiteral("+%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d); };
    errors.clear = [&](int a, int b, int c, int d) { got << QStringLiteral("-%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d); };
    errors.tcUpdate = [&](quint16 k, quint16 v) {
        // A failed comparison leaves only this lambda, not the test slot; it still marks the test
        // as failed.
        QCOMPARE(int(k), index);
        tc << v;
    };
    // One block is reused for all passes with a single entry changed. The decoder remembers the
    // earlier values itself, which is how it finds the edges.
    uint16_t regs[IoBoardErrors::Registers] = {};
    for (int v : values) {
        regs[index] = uint16_t(v);
        errors.decode(regs, 5);
    }
    QCOMPARE(got, codes);
    QCOMPARE(tc, tcUpdates);
}

// The zone monitor ends with the temperatures where the error controller
// reads the error block itself; elsewhere it carries the block and raises.
void TstMasterIoManager::monitorCarriesErrors()
{
    Rig rig(cabinet(0, 4, 2, 5));
    QSignalSpy tc(rig.io.get(), &MasterIoManager::zoneErrorStatusTcUpdate);
    const int size = int(rig.io->pollInfo("allZonesMonitorInfo")->registers.size());
    // The mode and twenty temperatures make 21 registers; the thirty error entries make 51.
    QCOMPARE(size, KrtBoard::Older ? 21 : 51);
    // The error block starts at index 21, so 21 + 3 is probe 3. The shorter buffer has no such
    // index, and writing there would run past its end.
    if (size > 21 + 3)
        rig.monitor({{1, 150}, {21 + 3, 1}});
    else
        rig.monitor({{1, 150}});
    QCOMPARE(rig.bin(0)->get_actualTemp(), 150);
    QCOMPARE(rig.codes, KrtBoard::Older ? QStringList{} : QStringList{"+2.0.3.0"});
    QCOMPARE(tc.count(), KrtBoard::Older ? 0 : 1);
}

void TstMasterIoManager::pollRequests_data()
{
    // Frames (slave, function, first register, count) the silent line gets
    // for one request, and how many attempts, on each board.
    QTest::addColumn<QString>("poll");
    QTest::addColumn<int>("trays");
    QTest::addColumn<QString>("newFrame");
    QTest::addColumn<int>("newAttempts");
    QTest::addColumn<QString>("olderFrame");
    QTest::addColumn<int>("olderAttempts");
    // Reads as slave 01, function 03, first register 000d (13) and count 0033 (51); the older
    // board asks for 0015 (21).
    QTest::newRow("zone monitor") << "monitor" << 8 << "0103000d0033" << 4 << "0103000d0015" << 4;
    QTest::newRow("board status") << "status" << 8 << "0103004b0005" << 4 << "0103004b0005" << 1;
    // A reader's count is 3 registers plus 4 per tray: 8 trays give 35, or 0x23. The newer board
    // asks for at least ten trays, 3 + 40 = 43, or 0x2b.
    QTest::newRow("tags, 8 trays") << "tags1" << 8 << "02030000002b" << 2 << "020300000023" << 4;
    QTest::newRow("tags, 20 trays: ten per reader") << "tags2" << 20 << "03030000002b" << 2 << "03030000002b" << 4;
    QTest::newRow("tags, 12 trays") << "tags1" << 12 << "020300000033" << 2 << "020300000033" << 4;
    // With 24 trays the first reader covers twelve of them, so its frame equals that of the
    // 12-tray row: 3 + 48 = 51, or 0x33.
    QTest::newRow("tags, 24 trays") << "tags1" << 24 << "020300000033" << 2 << "020300000033" << 4;
    QTest::newRow("tags, 6 trays") << "tags1" << 6 << "02030000002b" << 2 << "02030000001b" << 4;
    QTest::newRow("tags, no trays: the version only") << "tags1" << 0 << "02030000002b" << 2 << "020300000003" << 4;
}

void TstMasterIoManager::pollRequests()
{
    QFETCH(QString, poll);
    QFETCH(int, trays);
    QFETCH(QString, newFrame);
    QFETCH(int, newAttempts);
    QFETCH(QString, olderFrame);
    QFETCH(int, olderAttempts);
    const QString frame = KrtBoard::Older ? olderFrame : newFrame;
    const int attempts = KrtBoard::Older ? olderAttempts : newAttempts;
    MasterIoCabinet c = cabinet(0, 4, 2, trays / 2);
    c.allRequestsSimulated = true;
    Rig rig(c);
    // Without replies each attempt runs into its timeout, which makes the number of retries
    // visible.
    QObject::disconnect(&rig.board, nullptr, &rig.master, nullptr); // nothing answers
    QStringList sent;
    // The first six bytes are slave, function, first register and count; the checksum behind them
    // is left out.
    QObject::connect(&rig.master, &QModbusMaster::pollRequestMessage,
                     [&](const QByteArray &f) { sent << QString::fromLatin1(f.left(6).toHex()); });
    rig.master.start();
    rig.run(0);
    if (poll == "monitor")
        rig.io->requestAllZonesMonitorInfo();
    else if (poll == "status")
        rig.io->requestIosGenStatus();
    else if (poll == "tags1")
        rig.io->requestTagInfo1();
    else
        rig.io->requestTagInfo2();
    rig.run(8000);
    // The board's other polls (the ambient temperature) share the line.
    const QStringList mine = sent.filter(QRegularExpression("^" + frame.left(8)));
    // The filter looks at slave, function and first register only. A frame with a wrong count
    // therefore stays in the list and fails the comparison instead of vanishing.
    QCOMPARE(mine, QStringList(QVector<QString>(attempts, frame).toList()));
}

void TstMasterIoManager::boardStatus()
{
    MasterIoCabinet c = cabinet();
    c.numIOBoards = 4;
    Rig rig(c);
    QVector<uint16_t> &r = rig.io->pollInfo("ioBoardsStatusPollInfo")->registers;
    // Index 1 is board 2. The first 2 raises the code and the repeated 2 adds nothing; on the way
    // back through 1 and 0 it is cleared once.
    for (int v : {0, 2, 2, 1, 0}) {
        r[1] = uint16_t(v);
        r[4] = 2; // board 5: not on a four-board cabinet
        rig.io->processIosGenStatus();
        QCoreApplication::processEvents();
    }
    QCOMPARE(rig.codes, (QStringList{"+4.2.2.0", "-4.2.2.0"}));
    // Board 5 keeps status 0 although its register says 2, because the cabinet has only four
    // boards.
    QCOMPARE(rig.io->get_iobGenStatus5(), 0);
    QCOMPARE(rig.io->get_iobGenStatus2(), 0);
}

void TstMasterIoManager::setPointImages_data()
{
    QTest::addColumn<int>("handling");
    QTest::addColumn<int>("config");
    QTest::addColumn<Values>("zoneMap");
    QTest::addColumn<Values>("mio2uit");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<Values>("expected");
    const Values id{0, 1, 2, 3, 4};
    const Values ident20{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // Exchanges the two bins of each pair: place 0 belongs to bin 1, place 1 to bin 0 and so on.
    const Values swapped{1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14, 17, 16, 19, 18};
    // Targets: bin b holds 100 + b.
    QTest::newRow("averaged: first bin per zone") << 0 << 4 << Values{3, 2, 1, 0} << ident20 << false
                                                  << sp({{3, 100}, {2, 102}, {1, 104}, {0, 106}});
    // A value lands at twice the mapped zone plus the tray. Zone 0 maps to 4, so its bins 0 and 1
    // go to positions 8 and 9.
    QTest::newRow("individual: every bin") << 1 << 4 << Values{4, 3, 2, 1, 0} << ident20 << false
                                           << sp({{8, 100}, {9, 101}, {6, 102}, {7, 103}, {4, 104}, {5, 105},
                                                  {2, 106}, {3, 107}, {0, 108}, {1, 109}});
    // In this configuration both trays of a zone are sent even with averaged handling. Position i
    // takes the bin the map names: position 0 takes bin 1 and so holds 101.
    QTest::newRow("linear 20 averaged: by parity") << 0 << 10 << id << swapped << false
                                                   << sp({{0, 101}, {1, 100}, {2, 103}, {3, 102}, {4, 105},
                                                          {5, 104}, {6, 107}, {7, 106}, {8, 109}, {9, 108}});
    // One value per zone goes out, and the exchanged pairs make it the odd bin's: zone 1 sends 103
    // from bin 3, not 102 from bin 2.
    QTest::newRow("direct averaged: parity of the first bin") << 0 << 4 << id << swapped << true
                                                              << sp({{0, 101}, {1, 103}, {2, 105}, {3, 107}, {4, 109}});
    // Zone 0 maps to 9, so bin 0 goes to position 18. All zones lie in the second block, and the
    // first block must stay 0.
    QTest::newRow("direct individual, zones 5-9 to the second block")
        << 1 << 4 << Values{9, 8, 7, 6, 5} << ident20 << true
        << sp({{18, 100}, {19, 101}, {16, 102}, {17, 103}, {14, 104}, {15, 105}, {12, 106}, {13, 107}, {10, 108},
               {11, 109}});
}

void TstMasterIoManager::setPointImages()
{
    QFETCH(int, handling);
    QFETCH(int, config);
    QFETCH(Values, zoneMap);
    QFETCH(Values, mio2uit);
    QFETCH(bool, direct);
    QFETCH(Values, expected);
    MasterIoCabinet c = cabinet(handling, config, 2, zoneMap.size());
    c.zoneMap = zoneMap;
    c.ui2mioZoneMap = zoneMap;
    c.mio2uitMap = mio2uit;
    Rig rig(c);
    // Each bin gets its own value, so the image shows exactly which bin reached which position.
    for (int b = 0; b < 20; ++b)
        rig.bin(b)->set_targetTemp(100 + b);
    if (direct)
        rig.io->sendAllBinsSetpoints();
    else
        rig.io->sendAllSetpointsRequest();
    // Read straight after the call, with the line not started: the blocks are filled at once,
    // before anything is sent.
    QCOMPARE(rig.image(), expected);
}

void TstMasterIoManager::debounce()
{
    Rig rig;
    rig.startLine();
    rig.run(3000);
    // Taken after three seconds, so that set-points sent at the start do not count as answers to
    // the requests below.
    const int base = rig.setPointWrites;
    for (int i = 0; i < 3; ++i) {
        emit rig.io->ttSendRequestSignal();
        rig.run(200);
    }
    QCOMPARE(rig.setPointWrites, base); // the last request was 200 ms ago
    // 200 ms plus 310 ms is just over the 500 ms wait since the last request, so the three
    // requests together cause one write.
    rig.run(310);
    QCOMPARE(rig.setPointWrites, base + 1);

    // A request during a send: exactly one more, right after the reply.
    emit rig.io->ttSendRequestSignal();
    // After exactly 500 ms the write has gone out but its reply has not been handled yet, which
    // holds the machine in its sending state.
    rig.run(500);
    QCOMPARE(rig.setPointWrites, base + 2);
    QVERIFY(rig.inState("ttSending"));
    emit rig.io->ttSendRequestSignal();
    emit rig.io->ttSendRequestSignal();
    // Both requests are kept as a single flag, so they lead to one further write however many
    // there were.
    QVERIFY(rig.io->get_pendingTTSF());
    rig.run(100);
    QCOMPARE(rig.setPointWrites, base + 3);
    // From then on the 500 ms wait holds again.
    emit rig.io->ttSendRequestSignal();
    rig.run(300);
    QCOMPARE(rig.setPointWrites, base + 3);
    rig.run(300);
    QCOMPARE(rig.setPointWrites, base + 4);
}

void TstMasterIoManager::controlTemperature()
{
    Rig rig;
    QVector<uint16_t> &r = rig.io->pollInfo("m_ambientTemperatureInfo")->registers;
    // The control temperature is the highest of the five readings, here 170.
    r = {150, 170, 0, 0, 0};
    rig.io->processAmbientTempertureInfo();
    QCOMPARE(rig.io->get_ambientTemperature(), 170);
    // The last reading counts too, and registers are taken as unsigned: 0xFFFF is 65535, not -1.
    r = {0, 0, 0, 0, 0xFFFF};
    rig.io->processAmbientTempertureInfo();
    QCOMPARE(rig.io->get_ambientTemperature(), 65535);
    // The maximum is formed anew on each read, so it falls back to 0 and does not keep the earlier
    // peak.
    r = {0, 0, 0, 0, 0};
    rig.io->processAmbientTempertureInfo();
    QCOMPARE(rig.io->get_ambientTemperature(), 0);
}

void TstMasterIoManager::overTemperatureCutOff()
{
    Rig rig;
    rig.clock->setWallMs(rig.clock->wallMs() + 4000000); // more than an hour since the epoch reset
    QSignalSpy alarm(rig.io.get(), &MasterIoManager::ambientTemperatureAlarm);
    QSignalSpy resend(rig.io.get(), &MasterIoManager::ttSendRequestSignal);
    QVector<uint16_t> &r = rig.io->pollInfo("m_ambientTemperatureInfo")->registers;
    // Each pass is one completed read with t as the only value above 0, so the count is in reads,
    // not in time. The wall clock stands still meanwhile.
    auto readings = [&](int n, int t) {
        for (int i = 0; i < n; ++i) {
            r = {uint16_t(t), 0, 0, 0, 0};
            rig.io->processAmbientTempertureInfo();
        }
    };
    // The cut-off needs 900 hot reads in a row, and 161 is hot while 160 is not. The single 160
    // starts the count again, so 899 and 899 do not add up.
    readings(899, 161);
    readings(1, 160);
    readings(899, 161);
    QCOMPARE(alarm.count(), 0);
    readings(1, 161);
    QCOMPARE(alarm.count(), 1);
    QCOMPARE(rig.codes, QStringList{"+2.6.0.0"});
    QVERIFY(rig.io->heatersLatchedOff());
    // The latch replaces all twenty set-points with 0 in the image, not only those of warm bins.
    QCOMPARE(rig.image(), Values(QVector<int>(20, 0).toList()));

    // Products ask for heat: still off while latched.
    rig.bin(0)->set_targetTemp(170);
    rig.io->sendAllSetpointsRequest();
    QCOMPARE(rig.image(), Values(QVector<int>(20, 0).toList()));
    // A reset while still hot keeps the heaters off; cooling then lets go.
    rig.io->resetAmbientTempAlarm();
    QCOMPARE(rig.codes, (QStringList{"+2.6.0.0", "-2.6.0.0"}));
    QVERIFY(rig.io->heatersLatchedOff());
    readings(5, 165);
    QVERIFY(rig.io->heatersLatchedOff());
    const int before = resend.count();
    // One read at 160 is cool enough to let go, since the alarm was already reset.
    readings(1, 160);
    QVERIFY(!rig.io->heatersLatchedOff());
    QCOMPARE(resend.count(), before + 1); // the product set-points go out again
    rig.io->sendAllSetpointsRequest();
    QCOMPARE(rig.image().at(0), 170);

    // Hot again within the hour of the reset: cut and alarmed again.
    readings(899, 170);
    // The count started again after the cool read, so 899 hot reads are one short.
    QCOMPARE(alarm.count(), 1);
    QVERIFY(!rig.io->heatersLatchedOff());
    readings(1, 170);
    QCOMPARE(alarm.count(), 2);
    QVERIFY(rig.io->heatersLatchedOff());
    // Reset while it stays hot: the alarm comes back after the re-arm time only.
    rig.io->resetAmbientTempAlarm();
    readings(100, 170);
    QCOMPARE(alarm.count(), 2);
    QVERIFY(rig.io->heatersLatchedOff());
    rig.clock->setWallMs(rig.clock->wallMs() + 3601000);
    // A single hot read is enough once the hour has passed; no new run of 900 is needed.
    readings(1, 170);
    QCOMPARE(alarm.count(), 3);
    // Cooling alone does not let go: the reset is needed too.
    readings(3, 150);
    QVERIFY(rig.io->heatersLatchedOff());
    // Hot again before anyone closed the alarm: cut again, the open alarm stands.
    readings(900, 170);
    QCOMPARE(alarm.count(), 3);
    QCOMPARE(rig.codes.count("+2.6.0.0"), 3);
    readings(1, 150);
    // The other order works as well: with the last read already cool, the reset lets go at once
    // without waiting for another read.
    rig.io->resetAmbientTempAlarm();
    QVERIFY(!rig.io->heatersLatchedOff());
}

// The whole path on the test clock: the simulated board's control
// temperature read every second, the set-points it is sent. A cabinet that
// overheats, is cut off, cools, is reset and overheats again within the hour
// is cut off again.
void TstMasterIoManager::overTemperatureAgainWithinTheHour()
{
    Rig rig(cabinet(), 33, true);
    rig.startLine();
    QSignalSpy alarm(rig.io.get(), &MasterIoManager::ambientTemperatureAlarm);
    QSignalSpy read(rig.io->pollInfo("m_ambientTemperatureInfo"), &QModbusPollInfo::pollReplyGood);
    const auto readings = [&](int n) {
        const int until = read.count() + n;
        // Waits for n more good replies, for at most 1000 steps of 5 ms per reply. A line that
        // stays silent gives false and does not hang the test.
        for (int i = 0; read.count() < until && i < n * 1000; ++i) {
            rig.clock->advance(5);
            for (int k = 0; k < 4; ++k)
                QCoreApplication::processEvents();
        }
        return read.count() >= until;
    };
    // What the board was last told for bin 0's heater, and for every heater.
    const auto boardSetPoints = [&] {
        Values v;
        // Registers 2 to 11 and 102 to 111 hold the two blocks, read from the board itself and so
        // only after the writes have arrived.
        for (int r = 2; r < 12; ++r)
            v << rig.board.getHoldingRegister(r);
        for (int r = 102; r < 112; ++r)
            v << rig.board.getHoldingRegister(r);
        return v;
    };
    const Values off = QVector<int>(20, 0).toList();
    rig.bin(0)->set_targetTemp(170);
    rig.io->sendAllSetpointsRequest();
    QVERIFY(readings(2));
    QCOMPARE(rig.board.getHoldingRegister(2), uint16_t(170));

    for (int cycle = 1; cycle <= 2; ++cycle) {
        // Register 112 is the control temperature the simulated board reports.
        rig.board.setHoldingRegister(112, 175);
        // Stops one read short of the limit, where the heater must still have its 170.
        QVERIFY(readings(MasterIoManager::OverTempReadings - 1));
        QCOMPARE(alarm.count(), cycle - 1);
        QCOMPARE(rig.board.getHoldingRegister(2), uint16_t(170));
        // The first read completes the run and cuts the heaters; the second leaves time for the
        // zeros to reach the board.
        QVERIFY(readings(2));
        QCOMPARE(alarm.count(), cycle);
        QCOMPARE(boardSetPoints(), off);
        // Cooled down and the alarm closed: the products' heat comes back.
        rig.board.setHoldingRegister(112, 150);
        // Cooling without the reset must leave all set-points at 0.
        QVERIFY(readings(2));
        QCOMPARE(boardSetPoints(), off);
        rig.io->resetAmbientTempAlarm();
        QVERIFY(readings(2));
        QCOMPARE(rig.board.getHoldingRegister(2), uint16_t(170));
    }
    QCOMPARE(rig.codes.count("+2.6.0.0"), 2);
}

void TstMasterIoManager::payloads()
{
    Rig rig;
    rig.io->set_operatingMode(3);
    for (int b = 0; b < 20; ++b) {
        // 0x1234 has two different bytes, so the last bytes of the payload show that the high byte
        // goes first.
        rig.bin(b)->set_actualTemp(b == 19 ? 0x1234 : 150 + b);
        rig.bin(b)->set_targetTemp(b == 0 ? 300 : 0);
    }
    const QByteArray monitor = rig.io->zoneMonitorPayload();
    // Two bytes of mode and twenty temperatures of two bytes make 42. The payload starts with
    // 0003, then 0096 for 150 and 0097 for 151.
    QCOMPARE(monitor.size(), 42);
    QCOMPARE(monitor.left(6).toHex(), QByteArray("0003009600 97").replace(' ', ""));
    QCOMPARE(monitor.right(2).toHex(), QByteArray("1234"));
    const QByteArray targets = rig.io->binsTargetTempsPayload();
    // One byte with the number of bins, 0x14 for 20, comes before twenty values of two bytes; 300
    // is 012c.
    QCOMPARE(targets.size(), 41);
    QCOMPARE(targets.left(5).toHex(), QByteArray("14012c0000"));
}

void TstMasterIoManager::rawRegisterText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("300 hex") << 300 << false << 1 << "12c";
    // As an unsigned 16-bit value -5 is 65536 - 5 = 65531.
    QTest::newRow("-5 unsigned") << -5 << false << 0 << "65531";
    QTest::newRow("-5 signed") << -5 << true << 0 << "-5";
    // A signed value is shown in decimal even when hex is asked for.
    QTest::newRow("-5 signed hex") << -5 << true << 1 << "-5";
    QTest::newRow("72") << 72 << false << 0 << "72";
}

void TstMasterIoManager::rawRegisterText()
{
    QFETCH(int, value);
    QFETCH(bool, isSigned);
    QFETCH(int, format);
    QFETCH(QString, text);
    MbHrInfo info(15, "actualTemp[0][1]", value, isSigned, format);
    QCOMPARE(info.get_valueStr(), text);

    // The list follows the monitor reads and emits on changes only.
    Rig rig;
    const QList<QObject *> list = rig.io->get_mbioRawInfoList();
    // One entry per register from 13 to 33, the mode and twenty temperatures; entry 2 is therefore
    // register 15.
    QCOMPARE(list.size(), 21);
    auto *entry = qobject_cast<MbHrInfo *>(list.at(2));
    QCOMPARE(entry->get_regName(), "actualTemp[0][1]");
    QCOMPARE(entry->get_regIdx(), 15);
    QSignalSpy changed(entry, &MbHrInfo::valueChanged);
    rig.monitor({{2, 72}});
    rig.monitor({{2, 72}});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), "72");
    QSignalSpy formatChanged(entry, &MbHrInfo::formatChanged);
    entry->set_format(MbHrInfo::MBHR_FORMAT_HEX);
    QCOMPARE(formatChanged.count(), 1);
    QCOMPARE(changed.count(), 1);
    // Only the form of the text changes, 72 becoming 48 in hex, so the format signal comes and the
    // value signal does not.
    QCOMPARE(entry->get_valueStr(), "48");
}

void TstMasterIoManager::factoryOperations()
{
    // 2x2 cabinet (type 17), four trays per zone: the test's zone 0 is zone 1,
    // whose bins start at 4.
    MasterIoCabinet c = cabinet(1, 4, 4, 2);
    Rig rig(c, 17);
    rig.io->set_iosyscfg(4);
    // This cabinet has zones 0 and 1, and the test addresses heaters 0 and 1 of a zone. Both calls
    // are out of range and must leave all set-points at 0.
    QVERIFY(!rig.io->eolTempTestSingleHeater(2, 0));
    QVERIFY(!rig.io->eolTempTestSingleHeater(0, 2));
    for (int b = 0; b < 20; ++b)
        QCOMPARE(rig.bin(b)->get_targetTemp(), 0);
    QVERIFY(rig.io->eolTempTestSingleHeater(0, 1));
    // Zone 1 starts at bin 4, so heater 1 is bin 5; the test heats with a set-point of 300.
    QCOMPARE(rig.bin(5)->get_targetTemp(), 300);
    rig.bin(4)->set_actualTemp(3275);
    rig.bin(5)->set_actualTemp(0);
    QCOMPARE(rig.io->eolGetTempErrorDescription(0, 0), "TC OPEN");
    QCOMPARE(rig.io->eolGetTempErrorDescription(0, 1), "TC SHORTED");
    // A zone that does not exist gives the text "NO ERROR"; it is the temperature call that
    // reports it, with -1.
    QCOMPARE(rig.io->eolGetTempErrorDescription(5, 0), "NO ERROR");
    QCOMPARE(rig.io->eolGetActualTemp(0, 0), 3275);
    QCOMPARE(rig.io->eolGetActualTemp(7, 0), -1);
    QCOMPARE(rig.io->eolGetActualTemp(0, -1), -1);
    rig.io->eolTempTestAllHeaters(true);
    // Two zones with four trays fill bins 0 to 7, and bin 8 must stay off.
    for (int b = 0; b < 8; ++b)
        QCOMPARE(rig.bin(b)->get_targetTemp(), 300);
    QCOMPARE(rig.bin(8)->get_targetTemp(), 0);

    // Zones numbered the other way round: the heater switched and the probe
    // read for the test's zone 0 are those of the same zone.
    MasterIoCabinet r = cabinet(1, 4, 2, 4);
    r.zoneNumberingOrder = 1;
    Rig reversed(r, 33);
    reversed.io->set_iosyscfg(4);
    QVERIFY(reversed.io->eolTempTestSingleHeater(0, 1));
    int switched = -1;
    for (int b = 0; b < 20; ++b)
        if (reversed.bin(b)->get_targetTemp() == 300)
            switched = b;
    // With the order reversed, zone 0 of four becomes zone 3, whose bins are 6 and 7, so heater 1
    // is bin 7.
    QCOMPARE(switched, 7);
    reversed.bin(7)->set_actualTemp(3300);
    QCOMPARE(reversed.io->eolGetActualTemp(0, 1), 3300);
    QCOMPARE(reversed.io->eolGetTempErrorDescription(0, 1), "TC OPEN");
}

QTEST_MAIN(TstMasterIoManager)
#include "tst_masteriomanager.moc"
