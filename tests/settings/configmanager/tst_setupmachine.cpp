// The cabinet set-up machine against the Modbus master and a simulated I/O
// board on an in-process line: configured with the board's versions, disabled
// when the board stays silent, and its reports to the other display.
#include "configurationmanager.h"
#include "fakemodbuswidget.h"
#include "krtboard.h"
#include "modbusfakeslave.h"
#include "qmodbusmaster.h"
#include "serialline.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {
using Requests = QList<QPair<int, int>>;

// The RS-485 line: what the master writes reaches the simulated board, unless
// the request (function code, first register) is silenced; the board's reply
// comes back as received bytes.
class LinePort : public KrtTest::FakeLineBase
{
    Q_OBJECT
public:
    // The board is borrowed, so it must outlive the port or at least its use. Replies come in
    // through a signal and requests go out through writeData, which makes the two ends look like
    // one serial device to the master.
    explicit LinePort(ModbusFakeSlave *board) : m_board(board)
    {
        // The bytes are appended before readyRead is emitted, because a slot on that signal may
        // read at once and would otherwise find nothing. Appending also keeps a reply that comes
        // before the last one was drained.
        connect(board, &ModbusFakeSlave::pollResponse, this, [this](const QByteArray &r) {
            m_in += r;
            emit readyRead();
        });
        // QIODevice refuses reads and writes until it is open, so the port opens itself and a test
        // can hand it straight to the master.
        QIODevice::open(QIODevice::ReadWrite);
    }
    // A sequential device has no position or size, so QIODevice does not try to seek between
    // reads, as on a real serial line.
    bool isSequential() const override { return true; }
    // QIODevice may already have moved bytes from m_in into its own read buffer. The base count
    // covers those, and leaving it out would hide received data from the reader.
    qint64 bytesAvailable() const override { return m_in.size() + QIODevice::bytesAvailable(); }
    // Requests in this set are recorded but not passed on, so the master waits for a reply that
    // does not come and runs into its time-out.
    QSet<QPair<int, int>> silenced;
    Requests requests; // every frame written

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // An empty buffer gives 0, which for a sequential device means no data for now and not an
        // error.
        const qint64 n = qMin<qint64>(max, m_in.size());
        memcpy(data, m_in.constData(), size_t(n));
        m_in.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        const QByteArray f(data, int(len));
        // Byte 0 of the frame is the slave address, byte 1 the function code, and bytes 2 and 3
        // the register, high byte first. The bytes 3, 0x00, 0x40 give {3, 64}. The casts keep a
        // byte of 0x80 or above from turning negative where char is signed. A frame needs at least
        // four bytes here.
        const QPair<int, int> key(uint8_t(f.at(1)), (uint8_t(f.at(2)) << 8) | uint8_t(f.at(3)));
        // Recorded before the check for silence, so each attempt at a silenced request is counted
        // too. The retry count in outcome relies on this.
        requests << key;
        // The queued call lets the master return from its write before the board can answer. The
        // lambda holds a copy of the frame because the caller's buffer is only valid during this
        // call.
        if (!silenced.contains(key))
            QMetaObject::invokeMethod(m_board, [b = m_board, f]() { b->receiveSerialFrame(f); }, Qt::QueuedConnection);
        // The full length is reported for a silenced frame as well, so the master sees a good
        // write and a missing reply, not a write error.
        return len;
    }

private:
    ModbusFakeSlave *m_board;
    QByteArray m_in;
};

// The pairs are function code and first register. In Modbus, 3 reads holding registers and 6
// writes a single one. Register 64 is the first of the ten version registers that outcome fills.
const QPair<int, int> kReadReg0{3, 0}, kWriteReg1{6, 1}, kReadVersions{3, 64};

// Several states can be active at once, a nested state together with its parents, so the whole
// configuration is searched for the name.
bool inState(const QStateMachine &m, const char *name)
{
    for (QAbstractState *s : m.configuration()) {
        if (Qz7StateMachine::stateName(s) == QLatin1String(name))
            return true;
    }
    return false;
}
} // namespace

// Each test gets a new board, line, master and bus adapter from init and makes its own
// ConfigurationManager on top. Time is the test clock: pump alternates event processing with steps
// of 1 ms, so the master's time-outs pass without real waiting. Results are read from three
// places: the manager's getters and signals, the board's registers and the requests noted by the
// line.
class TstSetupMachine : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The order follows the raw pointers: the port takes the board, the master the port and
        // the adapter the master. The temporary root and the clock are in place before any of
        // them.
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_tools->addTool("sync");
        m_clock.reset(new KrtTest::ClockScope);
        m_board.reset(new ModbusFakeSlave(1, 122));
        m_port.reset(new LinePort(m_board.get()));
        m_master.reset(new QModbusMaster(m_port.get()));
        m_bus.reset(new ConfigurationManagerBusAdapter<QModbusMaster>(m_master.get()));
        m_board->start();
        m_master->start();
    }
    void cleanup()
    {
        // Torn down in reverse order, so no object is left holding a pointer to one already
        // deleted. Without this, the resets in the next init would delete the old board while the
        // old port and master still existed.
        m_bus.reset();
        m_master.reset();
        m_port.reset();
        m_board.reset();
        m_clock.reset();
        m_tools.reset();
        m_root.reset();
    }

    // Each row after the first silences one request of the start sequence, so a failure at each of
    // the three steps has to end in the same state.
    void outcome_data()
    {
        QTest::addColumn<Requests>("silenced");
        QTest::addColumn<QString>("finalState");
        QTest::newRow("board answers") << Requests{} << "configured";
        QTest::newRow("register 0 times out") << Requests{kReadReg0} << "disabled";
        QTest::newRow("register 1 times out") << Requests{kWriteReg1} << "disabled";
        QTest::newRow("version read times out") << Requests{kReadVersions} << "disabled";
    }
    void outcome()
    {
        QFETCH(Requests, silenced);
        QFETCH(QString, finalState);
        for (const auto &s : silenced)
            m_port->silenced.insert(s);
        // Two registers make one version, high word first, and the top byte is dropped. 1 and 515
        // are 0x0001 and 0x0203, giving 1.2.3. 65281 is 0xff01, so the second pair also gives
        // 1.2.3. 0xff12 and 0x3456 give 18.52.86.
        const uint16_t versions[10] = {1, 515, 65281, 515, 0x0002, 0x0a0b, 0, 0, 0xff12, 0x3456};
        for (int i = 0; i < 10; ++i)
            m_board->setHoldingRegister(64 + i, versions[i]);
        // The stored 9.9.9 tells the two outcomes apart: the board's zero registers must replace
        // it with 0.0.0, while a failed start must leave it alone. Both files are written before
        // the manager exists, so they are there whenever it loads them.
        QVERIFY(m_root->write("/root/config.txt", "ioBoardFirmwareVersion3=9.9.9\n"));
        QVERIFY(m_root->write("/root/serialModelNums.txt", "serialNumber=S7\nmodelNumber=FQR22SNT2T\n"));

        CabinetProfile c = profile();
        ConfigurationManager m(m_bus.get(), true, 0, c);
        QVERIFY(m.structureProblems().isEmpty());
        // The spies are attached before start, so reports and flag changes made during the start
        // are counted too.
        QSignalSpy reports(&m, &ConfigurationManager::sendMultiPacketViaCanbus);
        QSignalSpy configuredFlag(&m, &ConfigurationManager::systemConfiguredChanged);
        m.start();
        // Five attempts of register 0 at the board's reply time-out fit well inside.
        QVERIFY(pump([&] { return inState(m, "configured") || inState(m, "disabled"); }, 25 * KrtBoard::PollTimeoutMs));
        QVERIFY(inState(m, finalState.toLatin1()));
        // The machine can reach its final state while the master still has requests in hand. The
        // counts and register values below are final only once nothing is current or queued.
        QVERIFY(pump([&] { return m_master->currentRequest() == nullptr && m_master->highQueueLength() == 0
                                  && m_master->lowQueueLength() == 0; }, 2000));
        settle();

        // Five is the first attempt plus the retries. In the other rows the board answers register
        // 0, so a single request is enough.
        QCOMPARE(m_port->requests.count(kReadReg0), silenced.contains(kReadReg0) ? 5 : 1); // 4 retries
        if (finalState == "disabled") {
            QCOMPARE(m.get_systemConfigured(), false);
            QCOMPARE(m.get_cabinetConfiguration(), -1);
            QCOMPARE(m.get_ioBoardFirmwareVersion3(), QString("9.9.9")); // versions keep their values
            // Function 6 on register 101 carries the power source. It must not go out to a board
            // that did not complete the start.
            QVERIFY(!m_port->requests.contains(QPair<int, int>(6, 101)));
            return;
        }
        QCOMPARE(configuredFlag.count(), 1);
        QVERIFY(m.get_systemConfigured());
        QCOMPARE(m.get_ioBoardFirmwareVersion0(), QString("1.2.3"));
        QCOMPARE(m.get_ioBoardFirmwareVersion1(), QString("1.2.3")); // bits 31-24 ignored
        QCOMPARE(m.get_ioBoardFirmwareVersion2(), QString("2.10.11"));
        QCOMPARE(m.get_ioBoardFirmwareVersion3(), QString("0.0.0"));
        QCOMPARE(m.get_ioBoardFirmwareVersion4(), QString("18.52.86"));
        QCOMPARE(m_board->getHoldingRegister(1), uint16_t(c.cabinetConfiguration));
        QCOMPARE(m_board->getHoldingRegister(101), uint16_t(240)); // no choice: the personality's value
        // The order is that of registers 117 to 121, with the bottom heater before the top one for
        // both resistances and offsets. The profile's values 30, 51, 52, 3 and 4 all differ, so a
        // swapped pair would show.
        const int power[5] = {c.maxCurrent, c.bottomHeaterResistance, c.topHeaterResistance, c.bottomTempOffset,
                              c.topTempOffset};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m_board->getHoldingRegister(117 + i), uint16_t(power[i]));
        // The check is repeated while events run, since the file may be written later than the
        // state change. The line break in the searched text keeps 1.2.3 from matching a longer
        // number such as 1.2.30.
        QTRY_VERIFY(m_root->read("/root/config.txt").contains("ioBoardFirmwareVersion0=1.2.3\n"));

        // reports: serial and model once (one message for both), versions once
        QList<QList<QVariant>> fw, ident;
        // Argument 0 is the sender, 1 the kind of message and 2 its text. Other kinds may appear
        // in between and are not counted.
        for (const auto &r : reports) {
            QCOMPARE(r.at(0).toInt(), 1); // sender node of the primary display
            if (r.at(1).toInt() == ConfigurationManager::KRT_MULTI_FW_INFO)
                fw << r;
            if (r.at(1).toInt() == ConfigurationManager::KRT_MULTI_SERIAL_MODEL_INFO)
                ident << r;
        }
        QCOMPARE(ident.size(), 1);
        QCOMPARE(ident.at(0).at(2).toByteArray(), QByteArray("S7\nFQR22SNT2T\n"));
        // One message for all versions, one per line. The first five lines are the board's
        // versions checked above.
        QCOMPARE(fw.size(), 1);
        QCOMPARE(fw.at(0).at(2).toByteArray(),
                 QByteArray("1.2.3\n1.2.3\n2.10.11\n0.0.0\n18.52.86\n0.0.0\n0.0.0\n?.?.?\n?.?.?\n"));
    }

    void otherDisplayDoesNotWaitForTheWrite()
    {
        // a display that is not the primary one queues the version read at
        // once, before the board has taken the write of register 1
        m_board->setHoldingRegister(64, 1);
        m_board->setHoldingRegister(65, 515);
        ConfigurationManager m(m_bus.get(), false, 0, profile());
        int registerOneWhenQueued = -1;
        // The board's register is sampled at the moment the version poll first enters the queue.
        // The test for a negative value keeps later entries from overwriting that first sample.
        connect(m.iobfwvInfo(), &QModbusPollInfo::stateChanged, this, [&](int st) {
            if (st == QModbusPollInfo::QMBS_WAITING_IN_QUEUE && registerOneWhenQueued < 0)
                registerOneWhenQueued = m_board->getHoldingRegister(1);
        });
        m.start();
        QVERIFY(pump([&] { return inState(m, "configured") || inState(m, "disabled"); }, 5000));
        QVERIFY(inState(m, "configured"));
        // Zero means register 1 had not been written at that moment. If the poll had never been
        // queued, the start value -1 would still be there and fail the check. The next line shows
        // that the write did arrive in the end.
        QCOMPARE(registerOneWhenQueued, 0);
        QCOMPARE(int(m_board->getHoldingRegister(1)), int(ConfigurationManager::KRT_CONF_5X4));
        QCOMPARE(m.get_ioBoardFirmwareVersion0(), QString("1.2.3"));
    }

    void powerSourceChoice_data()
    {
        QTest::addColumn<bool>("choice");
        QTest::addColumn<int>("register101");
        QTest::newRow("personality offers a choice") << true << 208;
        QTest::newRow("no choice") << false << 240;
    }
    // The value set on the manager is 208 and the profile's is 240, so register 101 shows which of
    // the two was sent. sendPowerSource is called without starting the machine.
    void powerSourceChoice()
    {
        QFETCH(bool, choice);
        CabinetProfile c = profile();
        c.powerSourceChoice = choice;
        ConfigurationManager m(m_bus.get(), true, 0, c);
        m.set_powerSource(208);
        m.sendPowerSource();
        // The line notes the frame when it is written, but the board receives it through a queued
        // call. The settle that follows gives it time to arrive before the register is read.
        QVERIFY(pump([&] { return m_port->requests.contains(QPair<int, int>(6, 101)); }, 1000));
        settle();
        QTEST(int(m_board->getHoldingRegister(101)), "register101");
    }

    void otherDisplayReports()
    {
        CabinetProfile c = profile();
        ConfigurationManager other(m_bus.get(), false, 0, c);
        QSignalSpy reports(&other, &ConfigurationManager::sendMultiPacketViaCanbus);
        other.masterUiWasFound();
        other.masterUiWasFound(); // once per start
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.at(0).at(0).toInt(), 2);
        QCOMPARE(reports.at(0).at(1).toInt(), int(ConfigurationManager::KRT_MULTI_UI_FW_INFO));
        QCOMPARE(reports.at(0).at(2).toByteArray(), QByteArray(KrtBoard::UiPartNumber));
        // A new serial number on the display that is not primary must not cause a report, so the
        // count stays at one.
        other.set_serialNumber("not reported from here");
        settle();
        QCOMPARE(reports.count(), 1);

        // the primary display answers the other display's appearance with
        // serial, model and store number
        ConfigurationManager primary(m_bus.get(), true, 0, c);
        QSignalSpy sent(&primary, &ConfigurationManager::sendMultiPacketViaCanbus);
        primary.set_storeNumber("S-12");
        settle();
        // Setting the store number may cause a report of its own. It is let through and cleared,
        // so the counts below belong to the calls of slaveUiFoundChanged.
        sent.clear();
        primary.slaveUiFoundChanged(false);
        QCOMPARE(sent.count(), 0);
        primary.slaveUiFoundChanged(true);
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).at(1).toInt(), int(ConfigurationManager::KRT_MULTI_SERIAL_MODEL_INFO));
        QCOMPARE(sent.at(1).at(2).toByteArray(), QByteArray("S-12"));

        // a cabinet with one display reports nothing
        CabinetProfile single = profile();
        // Without a second display both ways to a report have to stay silent: changed values and
        // the found signal.
        single.hasSecondaryDisplay = false;
        ConfigurationManager alone(m_bus.get(), true, 0, single);
        QSignalSpy none(&alone, &ConfigurationManager::sendMultiPacketViaCanbus);
        alone.set_serialNumber("x");
        alone.set_readerFirmwareVersion1("1.0.0");
        alone.slaveUiFoundChanged(true);
        settle();
        QCOMPARE(none.count(), 0);
    }

    // The shifts are done on unsigned values, since 65281 shifted by 16 does not fit a signed
    // 32-bit int. The row of all ones shows that the top byte is dropped and that each part can
    // reach 255.
    void versionText_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1/515") << ((1u << 16) + 515u) << "1.2.3";
        QTest::newRow("65281/515") << ((65281u << 16) + 515u) << "1.2.3";
        QTest::newRow("zero") << 0u << "0.0.0";
        QTest::newRow("all ones") << 0xffffffffu << "255.255.255";
    }
    void versionText()
    {
        QFETCH(uint, value);
        QTEST(ConfigurationManager::getVersionString(value), "text");
    }

private:
    static CabinetProfile profile()
    {
        CabinetProfile c;
        c.customerId = 0;
        c.isConfigured = true;
        c.hasSecondaryDisplay = true;
        c.cabinetConfiguration = ConfigurationManager::KRT_CONF_5X4;
        c.powerSource = 240;
        c.maxCurrent = 30;
        c.bottomHeaterResistance = 51;
        c.topHeaterResistance = 52;
        c.bottomTempOffset = 3;
        c.topTempOffset = 4;
        return c;
    }
    // Runs the event loop on the test clock, 1 ms at a time.
    bool pump(const std::function<bool()> &done, int maxMs)
    {
        // The condition is tested after the events and before the clock moves, so one that already
        // holds costs no test time. The clock moves by at most maxMs in all.
        for (int i = 0; i < maxMs; ++i) {
            QCoreApplication::processEvents();
            if (done())
                return true;
            m_clock->clock()->advance(1);
        }
        // One more pass, because the last step of the clock may have made a timer due that has not
        // run yet.
        QCoreApplication::processEvents();
        return done();
    }
    // The condition is never met, so the full 100 ms of test time go by and late timers and queued
    // calls are dealt with.
    void settle() { pump([] { return false; }, 100); }

    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
    std::unique_ptr<ModbusFakeSlave> m_board;
    std::unique_ptr<LinePort> m_port;
    std::unique_ptr<QModbusMaster> m_master;
    std::unique_ptr<ConfigurationManagerBusAdapter<QModbusMaster>> m_bus;
};

QTEST_GUILESS_MAIN(TstSetupMachine)
#include "tst_setupmachine.moc"
