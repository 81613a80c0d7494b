// Board flashing of the updater: the sequencer runs on the test clock against
// a bootloader peer on a pty, written here from the protocol's frames ("V",
// "W", "U" requests, "X" answers, CRC-16 low byte first), which also answers
// as Modbus slave 1 while the main board programs the secondary boards.
#include "bootloader.h"
#include "filethread.h"
#include "guardedsignaltransition.h"
#include "modbustestpeers.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"
#include "updater.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include "krtserialport.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Bitwise CRC-16/MODBUS, independent of the program's.
uint16_t crc16(const QByteArray &b)
{
    // The start value is also the result for empty input: with no bytes the loop never runs and
    // 0xFFFF comes back. crcAndFrames expects the same of the program's own function for a null
    // pointer and length 0.
    uint16_t c = 0xFFFF;
    for (char ch : b) {
        c ^= uint8_t(ch);
        // Bits leave at the low end, so the polynomial is used in its reflected form 0xA001. Over
        // the text "123456789" the result is 0x4B37, the value crcAndFrames holds the program to.
        for (int i = 0; i < 8; ++i)
            c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
    }
    return c;
}

// Takes the frame by value, so the caller's bytes stay as they were. A CRC of 0x4B37 is appended
// as 37 4B; image files carry theirs the other way round, which is why imageFile does not use this
// function.
QByteArray withCrc(QByteArray f)
{
    const uint16_t c = crc16(f);
    f.append(char(c & 0xFF));
    f.append(char(c >> 8));
    return f;
}

// A command is as long as a full write frame: 134 bytes plus the CRC make the 136 that callers
// pass to take(). Everything behind the letter is zero and counts in the CRC, so stray padding
// from the updater fails the comparison.
QByteArray command(int node, char letter)
{
    QByteArray f(134, '\0');
    f[0] = char(node);
    f[1] = letter;
    return withCrc(f);
}

// The frame is eight bytes longer than its data: node, letter, four address bytes low byte first,
// and two of CRC. The callers pass half the byte offset as the address, so the segment at byte 128
// goes out with address 64, sent as 40 00 00 00.
QByteArray writeFrame(int node, uint32_t address, const QByteArray &data)
{
    QByteArray f;
    f.append(char(node));
    f.append('W');
    for (int i = 0; i < 4; ++i)
        f.append(char(address >> (8 * i)));
    f.append(data);
    return withCrc(f);
}

// The shortest complete answer, four bytes. Tests that look at bootAnswerBuffer rely on that size.
QByteArray ack(int node)
{
    QByteArray f;
    f.append(char(node));
    f.append('X');
    return withCrc(f);
}

// An image file: the bytes, then their CRC high byte first.
QByteArray imageFile(const QByteArray &image, bool lowFirst = false)
{
    // The CRC covers the image alone, without the two bytes added below. With lowFirst they are
    // swapped, which gives a file of correct length and contents that must still be refused.
    const uint16_t c = crc16(image);
    QByteArray f = image;
    f.append(char(lowFirst ? c & 0xFF : c >> 8));
    f.append(char(lowFirst ? c >> 8 : c & 0xFF));
    return f;
}

// The step of 7 is odd, so the bytes repeat only after 256 and neighbouring 128-byte segments
// differ. The segment at offset 256 begins like the first one again; there the address in the
// frame tells the two apart.
QByteArray pattern(int n, int seed)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + seed) & 0xFF);
    return b;
}

// The hex text is the Modbus frame without its CRC: slave, function, then data. "0103000d0001"
// becomes an eight-byte request to slave 1 that reads one register at 0x000d.
QByteArray modbus(const char *hex) { return withCrc(QByteArray::fromHex(hex)); }

// The board's bootloader timings: the answer wait after a flash frame of the
// main I/O board and the pause before its application is started; the older
// board's master exists from the updater's construction.
#if KRT_BOARD_OLDER
constexpr int kIoFrameAckMs = 3000;
constexpr int kIoStartPauseMs = 50;
constexpr bool kMasterFromStart = true;
#else
// Equal to the pause between two segments, so on this board a test must see the acknowledgement
// processed before it moves the clock by 20 ms. Otherwise the answer wait runs out and the frame
// counts as lost.
constexpr int kIoFrameAckMs = 20;
constexpr int kIoStartPauseMs = 100;
constexpr bool kMasterFromStart = false;
#endif

// The texts are matched whole, markup included. Each failure text holds the word FAILED once,
// which lets the tests count that word to show that only one failure was reported.
const char kIoRetries[] = "<br><b>Master IO software download FAILED! Too many retries.</b><br>";
const char kIoBootFailed[] = "<br><b>IO software download FAILED! Start bootloader failed.</b><br>";
const char kNfc1Retries[] = "<br><b>NFC nodes 1 software download FAILED! Too many retries.</b><br>";
const char kQuitRefused[] = "A board is being flashed: the installer cannot quit now.";

} // namespace

// One updater run: the package, the data root, the pty peer, the test clock.
class BoardRun
{
public:
    // blockCopy: plain files where the firmware folders belong, so the copies fail.
    BoardRun(const QByteArray &ioFile, const QByteArray &nfcFile, int nfcBoards, bool blockCopy = false)
    {
        if (blockCopy) {
            root.write(QStringLiteral("/root/sibfirmware"), "x");
            root.write(QStringLiteral("/root/nfcfirmware"), "x");
        }
        m_tools.addTool(QStringLiteral("sync"));
        // The current directory belongs to the whole process, so it is kept here and put back in
        // the destructor; the next run would otherwise start inside a deleted temporary folder.
        m_oldDir = QDir::currentPath();
        // Null and empty differ: a null array means the package has no such firmware, while
        // QByteArray("") is not null and writes a file of zero bytes. The "nfc empty" row depends
        // on that difference.
        if (!ioFile.isNull())
            put(QStringLiteral("sibfirmware/io.bin"), ioFile);
        if (!nfcFile.isNull())
            put(QStringLiteral("nfcapp/nfc.bin"), nfcFile);
        QDir().mkpath(m_pkg.filePath(QStringLiteral("x")));
        // The updater gets no package path from this class, so the working directory has to be the
        // package before the run starts.
        QDir::setCurrent(m_pkg.path());
        // The updater receives a pointer to this port, which is opened on the pty before the
        // updater is built, so the first request already has a line to go out on.
        port.setPortName(peer.path());
        port.open(QIODevice::ReadWrite);
        upd = std::make_unique<Updater>(&port, nullptr, 25);
        upd->set_nfcBoardCount(nfcBoards);
        upd->set_autoInstall(true);
        // The spy is connected before start(), so an updatesDone emitted early is still counted;
        // runEnds() looks only at this spy. Board count and automatic install are set before
        // start() for the same reason: the machine may use them at once.
        done = std::make_unique<QSignalSpy>(upd.get(), &Updater::updatesDone);
        upd->start();
    }
    ~BoardRun()
    {
        // The order matters. The updater goes first so that it queues no more work, then the file
        // thread finishes what it has, and only then do the directory change and the removal of
        // the temporary folders follow, which a running job might still be using.
        upd.reset();
        KrtTest::drainFileThread();
        QDir::setCurrent(m_oldDir);
    }
    void put(const QString &name, const QByteArray &data)
    {
        // The folder has to exist before the file can be created in it. The QFile closes when the
        // function returns, so the bytes are written out before the updater starts.
        QDir().mkpath(QFileInfo(m_pkg.filePath(name)).absolutePath());
        QFile f(m_pkg.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
    }
    // The configuration holds each active state with its active ancestors, and the states of
    // parallel regions side by side. Several names are therefore true at once: in packetSentState,
    // sendFileState and sibUpdateState are active too.
    bool inState(const char *name) const
    {
        for (QAbstractState *s : upd->configuration())
            if (s->objectName() == QLatin1String(name))
                return true;
        return false;
    }
    // Waits in real time and leaves the test clock alone, so no updater timer runs out while the
    // file thread works. On failure it logs the situation and returns false for the caller's
    // QVERIFY.
    bool waitState(const char *name)
    {
        // The copy and the image check run on the file thread, whose fsyncs
        // may take long on a busy disk.
        if (ModbusTest::waitFor([&] { return inState(name); }, 60000))
            return true;
        return fail(0);
    }
    // Moves the test clock and then serves the events this caused. The tests use it in pairs, such
    // as 2999 and then 1: nothing may happen one millisecond early, and the action must come
    // exactly on time.
    void advance(int ms)
    {
        clock->advance(ms);
        QCoreApplication::processEvents();
    }
    // The next request as the peer sees it; empty when none came.
    QByteArray take(int len) { return peer.takeFrame(len, 30000); }
    // The answer in two pieces, the machine served between them.
    void answerSplit(int node)
    {
        const QByteArray a = ack(node);
        peer.write(a.left(1));
        // Without this wait the two writes could reach the updater as one read and the split would
        // test nothing. A buffer of exactly one byte also shows that the bytes of an earlier
        // answer were dropped before this one began.
        ModbusTest::waitFor([&] { return port.bytesAvailable() == 0 && upd->bootAnswerBuffer.size() == 1; }, 30000);
        peer.write(a.mid(1));
    }
    // Nothing more on the line once everything pending ran.
    bool lineQuiet()
    {
        // A finished file job posts its result as an event, and serving that may post more, so the
        // thread is drained first and the events are then served in several rounds. Bytes that an
        // earlier step left unread also make the line count as not quiet.
        KrtTest::drainFileThread();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        return peer.received().isEmpty();
    }
    // Bootloader answered at once, the image, the application start: up
    // to the secondary boards.
    bool fail(int step)
    {
        // Returns false in every case, so a helper can end with "return fail(n)". The step number
        // tells which wait broke, and the log adds the active states, the unread bytes on the line
        // and the dialog text.
        QStringList active;
        for (QAbstractState *st : upd->configuration())
            active << st->objectName();
        qWarning().noquote() << "flashing stopped at step" << step << "in" << active.join(',') << "line"
                             << peer.received().toHex() << upd->get_updaterDialogMsg();
        return false;
    }
    // Plays the whole bootloader exchange for one board: node 1 is the main I/O board, a higher
    // node an NFC board, and only the state names and the last pause differ. It returns once the
    // answer to 'U' is written, or left out on request, without waiting for the updater to act on
    // it. The hook runs after the first segment's acknowledgement, while the board is half
    // written.
    bool flashIo(int node, const QByteArray &image, bool startAppAnswered = true,
                 const std::function<bool()> &afterFirstSegment = {})
    {
        if (!waitState(node == 1 ? "requestBootloadState" : "nfcRequestBootloadState"))
            return fail(1);
        if (take(136) != command(node, 'V'))
            return fail(2);
        peer.write(ack(node));
        if (!waitState(node == 1 ? "sendSegmentPreWait" : "nfcSendSegmentPreWait"))
            return fail(3);
        // The updater pauses 3 s between the confirmed bootloader start and the first segment;
        // ioBoardThreeSegments checks that the line is quiet until then.
        advance(3000);
        // 300 bytes give offsets 0, 128 and 256, so segments of 128, 128 and 44 bytes with
        // addresses 0, 64 and 128. The last segment goes out short and is not padded.
        for (int off = 0; off < image.size(); off += 128) {
            const QByteArray seg = image.mid(off, 128);
            if (take(seg.size() + 8) != writeFrame(node, uint32_t(off / 2), seg))
                return fail(4);
            peer.write(ack(node));
            // The acknowledgement travels over the pty in real time. The clock may move only after
            // the updater has left the sent state, or the answer wait would expire in place of the
            // pause. After the last segment there is no packet wait, hence the second state name.
            if (!ModbusTest::waitFor([&] { return inState(node == 1 ? "packetWaitState" : "nfcPacketWaitState")
                                                  || inState(node == 1 ? "mainPhuUpdateFinishedState"
                                                                       : "nfcUpdateFinishedState"); }))
                return fail(5);
            if (off == 0 && afterFirstSegment && !afterFirstSegment())
                return fail(7);
            // Between segments the pause is 20 ms. After the last one it is the pause before the
            // application start, which for the I/O board depends on the board type and for an NFC
            // board is 50 ms.
            advance(off + 128 < image.size() ? 20 : (node == 1 ? kIoStartPauseMs : 50));
        }
        if (take(136) != command(node, 'U'))
            return fail(6);
        if (startAppAnswered)
            peer.write(ack(node));
        return true;
    }
    // One Modbus request and its reply; the master's 20 ms pause after it.
    bool serve(const QByteArray &request, const QByteArray &reply, QModbusPollInfo *poll)
    {
        // The spy exists before the request is even read, so the signal cannot be missed. The
        // caller names the poll that must take the reply, which also proves that the reply reached
        // the right one.
        QSignalSpy good(poll, &QModbusPollInfo::pollReplyGood);
        if (take(int(request.size())) != request)
            return false;
        peer.write(reply);
        // The signal may already have arrived, and wait() would then look for a second one until
        // its timeout, so the count is checked first.
        if (good.isEmpty() && !good.wait(30000))
            return false;
        // These 20 ms count towards the updater's one-second polling. That is why callers advance
        // 980 ms after one exchange and 960 ms after two.
        advance(20);
        return true;
    }
    // Drives the run to its end: up to a minute of real time, one second of test time per round.
    // It returns true once updatesDone has been emitted, whether the update succeeded or failed.
    bool runEnds()
    {
        // The parts-done guard is looked at every second.
        return ModbusTest::waitFor([&] {
            // Not past "/bin/sync", which is waited for on this clock.
            if (!inState("updateDoneState"))
                advance(1000);
            // The file jobs are finished in each round, so test time does not run far ahead of the
            // work that the machine is waiting for.
            KrtTest::drainFileThread();
            return !done->isEmpty();
        }, 60000);
    }

    // The order of the members is their lifetime. The clock, the data root and the package exist
    // before the port and the updater and are destroyed after them, and the pty peer has to exist
    // before the port can open its path.
    KrtTest::ClockScope clock;
    KrtTest::TempRoot root;
    KrtTest::ToolDir m_tools;
    QTemporaryDir m_pkg;
    QString m_oldDir;
    ModbusTest::PtyPeer peer;
    KrtSerialPort port;
    std::unique_ptr<Updater> upd;
    std::unique_ptr<QSignalSpy> done;
};

// Each flashing test builds its own BoardRun, so no updater, port or folder carries over to the
// next one. What the tests share is the private bus, which is up before the first of them.
class TestUpdaterBoards : public QObject
{
    Q_OBJECT
    // A private dbus-daemon as the system bus: the result document of a run is
    // seen there by dbus-monitor.
    QProcess m_bus;
    QString m_busAddress;
    // With the event loop running: the updater's own bus connection is served
    // by this thread too while it sends.
    static bool readUntil(QProcess &p, QByteArray *out, const QByteArray &what)
    {
        // The output is collected in the caller's array and the whole of it is searched, so a text
        // that arrives in two pieces is still found. A second call with the same array also finds
        // text that was read earlier.
        return QTest::qWaitFor([&] { return (*out += p.readAllStandardOutput()).contains(what); }, 60000);
    }
private slots:
    void initTestCase()
    {
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
        QByteArray out;
        // The daemon prints its address as one line, so the newline shows that the address is
        // complete and not cut off in the middle.
        QVERIFY(readUntil(m_bus, &out, "\n"));
        m_busAddress = QString::fromUtf8(out).trimmed();
        // Set before any updater exists, so a system bus connection opened later in this process
        // goes to the private daemon and not to the machine's own bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress.toUtf8());
    }
    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished();
    }
    void crcAndFrames();
    void answers_data();
    void answers();
    void imageFiles_data();
    void imageFiles();
    void structure_data();
    void structure();
    void noBoardFirmware();
    void ioBoardThreeSegments();
    void silentIoBoard_data();
    void silentIoBoard();
    void silentBootloaderStart();
    void ioStartAppUnanswered();
    void badImageNeverStartsBootloader_data();
    void badImageNeverStartsBootloader();
    void nfcBoardsInTurn_data();
    void nfcBoardsInTurn();
    void nfcFirmwareWithoutBoards();
    void secondaryBoardsEnd_data();
    void secondaryBoardsEnd();
    void quitWhileFlashing_data();
    void quitWhileFlashing();
};

void TestUpdaterBoards::crcAndFrames()
{
    QCOMPARE(Crc16::crcCompute(reinterpret_cast<const uint8_t *>("123456789"), 9), uint16_t(0x4B37));
    QCOMPARE(Crc16::crcCompute(nullptr, 0), uint16_t(0xFFFF));

    // The buffer is filled with 0x55 to show that the function writes all 136 bytes itself. The
    // second call reuses the buffer, so the padding and the CRC must be written anew there as
    // well.
    QByteArray f(136, '\x55');
    Bootloader::buildCommandFrame(reinterpret_cast<uint8_t *>(f.data()), 1, Bootloader::StartBoot);
    QCOMPARE(f, command(1, 'V'));
    Bootloader::buildCommandFrame(reinterpret_cast<uint8_t *>(f.data()), 3, Bootloader::StartApp);
    QCOMPARE(f, command(3, 'U'));

    const QByteArray image = pattern(266, 3);
    QByteArray w(136, '\0');
    // 266 bytes leave 10 for the third segment, and the return value is the length of the frame:
    // 10 + 8 = 18. Only that many bytes of the buffer are compared.
    QCOMPARE(Bootloader::buildWriteFrame(reinterpret_cast<uint8_t *>(w.data()), 2, image, 128, 256, 128), 18);
    QCOMPARE(w.left(18), writeFrame(2, 128, image.mid(256)));
    QCOMPARE(Bootloader::buildWriteFrame(reinterpret_cast<uint8_t *>(w.data()), 1, image, 64, 128, 128), 136);
    QCOMPARE(w, writeFrame(1, 64, image.mid(128, 128)));
    QCOMPARE(w.mid(2, 4), QByteArray::fromHex("40000000"));
    // A 400-byte image has a full segment at offset 256. Its address 128 sets the top bit of the
    // low byte, and the three bytes above must stay zero.
    const QByteArray longer = pattern(400, 4);
    QCOMPARE(Bootloader::buildWriteFrame(reinterpret_cast<uint8_t *>(w.data()), 1, longer, 128, 256, 128), 136);
    QCOMPARE(w.mid(2, 4), QByteArray::fromHex("80000000"));
    QCOMPARE(w, writeFrame(1, 128, longer.mid(256, 128)));
}

void TestUpdaterBoards::answers_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("verdict"); // 0 incomplete, 1 acknowledged, 2 other
    // One byte short of the smallest answer, so the updater has to go on waiting.
    QTest::newRow("three bytes") << ack(1).left(3) << 0;
    QTest::newRow("ack") << ack(1) << 1;
    // An answer may carry data after the 'X' as long as the CRC over all of it is right; the
    // length alone does not decide.
    QTest::newRow("longer ack") << withCrc(QByteArray::fromHex("0158aabbcc")) << 1;
    QTest::newRow("wrong node") << ack(2) << 2;
    // 0x59 is the letter 'Y'. With the right node and a good CRC the frame is complete, so the
    // verdict is "other" and not "incomplete".
    QTest::newRow("other letter") << withCrc(QByteArray::fromHex("0159")) << 2;
    // A wrong CRC counts as incomplete, since the check cannot tell a damaged answer from one
    // whose last bytes are still to come. The updater's answer timeout ends such a wait.
    QTest::newRow("bad crc") << QByteArray::fromHex("01580000") << 0;
    // The length is passed because the zero byte would end the string. The check starts at the
    // first byte and does not search for a frame further on, so one stray byte in front hides a
    // good answer.
    QTest::newRow("garbage in front") << QByteArray("\x00", 1) + ack(1) << 0;
}

void TestUpdaterBoards::answers()
{
    QFETCH(QByteArray, buffer);
    QTEST(int(Bootloader::checkAnswer(buffer, 1)), "verdict");
}

void TestUpdaterBoards::imageFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("size");
    QTest::newRow("good") << imageFile(pattern(300, 1)) << int(Bootloader::Image::Good) << 300;
    QTest::newRow("crc low byte first") << imageFile(pattern(300, 1), true) << int(Bootloader::Image::BadCrc) << 0;
    // The smallest file accepted: three image bytes and two of CRC. The next row is one byte
    // shorter and is refused for its size although its CRC is correct.
    QTest::newRow("five bytes") << imageFile(pattern(3, 1)) << int(Bootloader::Image::Good) << 3;
    QTest::newRow("four bytes") << imageFile(pattern(2, 1)) << int(Bootloader::Image::WrongSize) << 0;
    QTest::newRow("empty") << QByteArray("") << int(Bootloader::Image::WrongSize) << 0;
    // The cap counts the whole file with its CRC, so the largest image is two bytes below it. The
    // next row has one byte more and is refused for its size, even with a correct CRC.
    QTest::newRow("at the cap") << imageFile(pattern(Bootloader::kMaxImageFileBytes - 2, 5))
                                << int(Bootloader::Image::Good) << Bootloader::kMaxImageFileBytes - 2;
    QTest::newRow("above the cap") << imageFile(pattern(Bootloader::kMaxImageFileBytes - 1, 5))
                                   << int(Bootloader::Image::WrongSize) << 0;
}

void TestUpdaterBoards::imageFiles()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    QFile f(dir.filePath("i.bin"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    // Closed before it is read back, since the written bytes may still sit in the file object's
    // buffer.
    f.close();
    const Bootloader::Image im = Bootloader::readImageFile(f.fileName());
    QTEST(int(im.verdict), "verdict");
    QTEST(int(im.bytes.size()), "size");
    // A good image comes back without its CRC. For the other verdicts the size column is 0: no
    // bytes are handed out that a caller could flash by mistake.
    if (im.verdict == Bootloader::Image::Good)
        QCOMPARE(im.bytes, file.left(file.size() - 2));
    // A file that cannot be opened has its own verdict, so it is not mistaken for an empty file,
    // which is WrongSize.
    QCOMPARE(int(Bootloader::readImageFile(dir.filePath("missing")).verdict), int(Bootloader::Image::Unreadable));
}

void TestUpdaterBoards::structure_data()
{
    QTest::addColumn<QString>("forBoard");
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("transitions");
    QTest::addColumn<int>("displayTransitions"); // the region of this and the other display
    // The rows differ by four transitions in total, 73 against 69, and by the same four in the
    // display region, 22 against 18. The remaining 51 must be equal in number on both boards. A
    // state or transition added to the updater means changing these counts.
    QTest::newRow("new") << "new" << 47 << 73 << 22;
    QTest::newRow("older: no font part") << "older" << 44 << 69 << 18;
}

void TestUpdaterBoards::structure()
{
    QFETCH(QString, forBoard);
    if (!KrtTest::rowForThisBoard(forBoard))
        QSKIP("a row of the other board");
    // Built without a serial port and never started: the states and transitions exist once the
    // constructor returns, so they can be inspected without running anything.
    Updater upd(nullptr, nullptr, 25);
    QCOMPARE(upd.structureProblems(), QStringList());
    QTEST(int(upd.findChildren<QAbstractState *>().size()), "states");
    QTEST(int(upd.findChildren<QAbstractTransition *>().size()), "transitions");
    auto *sibPart = upd.findChild<QState *>("sibUpdatePart");
    auto *nfc = upd.findChild<QState *>("nfcUpdateState");
    auto *uiPart = upd.findChild<QState *>("uiUpdatePart");
    QVERIFY(sibPart && nfc && uiPart);
    QTEST(int(uiPart->findChildren<QAbstractTransition *>().size()), "displayTransitions");
    // These 16 are also among the 43 compared by name below, because the NFC state lies inside the
    // same part.
    QCOMPARE(nfc->findChildren<QAbstractTransition *>().size(), 16);

    // The region's tree: each state under its parent, initial children marked.
    QStringList states;
    // Each line reads child<parent, with " initial" added when the parent starts in that child.
    // The list is sorted afterwards, so the order in which the updater creates its states does not
    // matter.
    for (QAbstractState *s : sibPart->findChildren<QAbstractState *>()) {
        QState *parent = s->parentState();
        states << s->objectName() + '<' + parent->objectName() + (parent->initialState() == s ? " initial" : "");
    }
    states.sort();
    QCOMPARE(states, QStringList({
        "mainPhuUpdateFinishedState<sibUpdateState",
        "nfcPacketSentState<nfcSendFileState",
        "nfcPacketWaitState<nfcSendFileState",
        "nfcRequestBootloadState<nfcUpdateState",
        "nfcSendFileState<nfcUpdateState",
        "nfcSendSegmentPreWait<nfcSendFileState initial",
        "nfcUpdateAvailableState<nfcUpdateState initial",
        "nfcUpdateFinishedState<nfcUpdateState",
        "nfcUpdateState<sibUpdatePart",
        "packetSentState<sendFileState",
        "packetWaitState<sendFileState",
        "requestBootloadState<sibUpdateState",
        "secondaryBoardsUpdate<slavePHusUpdate",
        "sendFileState<sibUpdateState",
        "sendSegmentPreWait<sendFileState initial",
        "sibUpdateAvailableState<sibUpdateState initial",
        "sibUpdateState<sibUpdatePart initial",
        "slavePHusUpdate<sibUpdatePart",
        "waitForAllPhus<slavePHusUpdate",
        "waitForMainPhuApp<slavePHusUpdate initial",
    }));

    // Every transition: source, target, trigger, guard and the trace of its
    // actions in order. Beyond the table: the warning of an unconfirmed
    // application start (startAppUnanswered).
    QStringList board;
    // Each line reads name:source>target trigger [guard] {actions}. Nothing after the '>' means
    // the transition has no target: it runs its actions without leaving the state, so entry and
    // exit actions do not run again.
    for (QAbstractTransition *t : sibPart->findChildren<QAbstractTransition *>()) {
        QString line = t->objectName() + ':' + Qz7StateMachine::stateName(t->sourceState()) + '>'
                       + (t->targetState() ? Qz7StateMachine::stateName(t->targetState()) : QString()) + ' '
                       + t->property("trigSignal").toString();
        // Only transitions of the guarded class carry a guard name; for the rest the cast gives
        // null and the brackets are left out.
        if (auto *g = dynamic_cast<GuardedSignalTransition *>(t))
            line += QStringLiteral(" [%1]").arg(QLatin1String(g->guardMethod()));
        const QString action = t->property("action").toString();
        if (!action.isEmpty())
            line += " {" + QString(action).replace('\n', ';') + '}';
        board << line;
    }
    // Sorted by character code, and the expected list has to be kept in that order: capitals come
    // before small letters, and "t_periodicStatusCheck2:" comes before "t_periodicStatusCheck:"
    // because '2' sorts before ':'. A new entry in the wrong place makes every line after it
    // differ.
    board.sort();
    const QString log = "this->logTransitionTriggered();";
    const QString stopAck = "&sibIoAckTimer->stop();";
    const QStringList expected = {
        "sib2Next:sibUpdateState>nfcUpdateState this::startUpdateNextStep() {this->setSibPartDoneTrue();}",
        "t_NotProgrammingPhus:waitForAllPhus> this::notProgrammingPhusSignal() {signal, this::sibUpdateGo2NextStep()}",
        "t_ackToNoRetry:packetSentState> &sibIoAckTimer::timeout() [noRetryPossible] {this->nodeTooManyRetries();"
            + stopAck + "this->setSibPartDoneTrue();}",
        "t_bootl_confirmed:requestBootloadState>sendFileState this::received_packet_OK() {" + log + "}",
        "t_bootlreq_noAck:requestBootloadState> &sibIoAckTimer::timeout() {this->requestBootloadStart();" + log + "}",
        "t_doNfcUpdate:nfcUpdateAvailableState>nfcRequestBootloadState this::nfcUpdateProceed()",
        "t_doSibUpdate:sibUpdateAvailableState>requestBootloadState this::sibUpdateProceed()",
        "t_doneWithAllPhus:waitForAllPhus> this::finishedUpdatingSlaves() {signal, this::sibUpdateGo2NextStep()}",
        "t_finished_noAck:mainPhuUpdateFinishedState>nfcUpdateState &sibIoAckTimer::timeout() "
        "{this->startAppUnanswered();this->sendStartAppMsg();this->setSibPartDoneTrue();}",
        "t_finished_ok:mainPhuUpdateFinishedState>slavePHusUpdate this::received_packet_OK()",
        "t_fwUpdateDetails:waitForAllPhus> m_phuFwUpdateStatusPollInfo::pollReplyGood() {this->processFwUpdateStatus();}",
        "t_getFwUpdateDetails:waitForAllPhus> this::getFwUpdateDetailsSignal() {this->sendGetFwUpdateStatus();}",
        "t_nfcFileError:nfcSendSegmentPreWait> this::nfcFileIsNotGood() {this->nfcFileError();" + stopAck
            + "this->setSibPartDoneTrue();}",
        "t_nfcIoAckTO:nfcPacketSentState>nfcPacketWaitState &sibIoAckTimer::timeout() [retryPossible] "
        "{this->incRetryCount();}",
        "t_nfcSendSegPreWaitTimerTO:nfcSendSegmentPreWait>nfcPacketSentState &sendSegPreWaitTimer::timeout()",
        "t_nfcSerialDataRcved:nfcUpdateState> serialPort::readyRead() {this->processReceivedData();}",
        "t_nfc_ackToNoRetry:nfcPacketSentState> &sibIoAckTimer::timeout() [noRetryPossible] "
        "{this->nodeTooManyRetries();" + stopAck + "this->setNodePartDoneTrue();}",
        "t_nfc_bootl_confirmed:nfcRequestBootloadState>nfcSendFileState this::received_packet_OK() {" + log + "}",
        "t_nfc_bootlreq_noAck:nfcRequestBootloadState> &sibIoAckTimer::timeout() "
        "{this->nfcBootloaderUnanswered();this->setNodePartDoneTrue();" + log + "}",
        // A signal action replaces the trace written before it.
        "t_nfc_finished_noAck:nfcUpdateFinishedState> &sibIoAckTimer::timeout() "
        "{signal, this::nfcUpdateGo2NextStep()this->startAppUnanswered();this->setNodePartDoneTrue();}",
        "t_nfc_finished_ok:nfcUpdateFinishedState> this::received_packet_OK() {this->setNodePartDoneTrue();}",
        "t_nfc_packetOK:nfcPacketSentState>nfcPacketWaitState this::received_packet_OK() [nfcMoreToSend] "
        "{this->nfcIncFwOffset();this->clearRetryCount();}",
        "t_nfc_packetWaitTimerTO:nfcPacketWaitState>nfcPacketSentState &packetWaitTimer::timeout()",
        "t_nfc_pktOK_noMore:nfcPacketSentState>nfcUpdateFinishedState this::received_packet_OK() [nfcNoMoreToSend] "
        "{this->nfcIncFwOffset();}",
        "t_nfc_tryUpdateNextBoard:nfcUpdateState>nfcRequestBootloadState this::nfcUpdateNextBoard()",
        "t_nfc_updateNextBoard:nfcUpdateFinishedState>nfcRequestBootloadState this::nfcUpdateNextBoard()",
        "t_nfc_waitToStartAppTO:nfcUpdateFinishedState> &packetWaitTimer::timeout() {this->requestStartApp();}",
        "t_notUpdatingPhusDontWait:secondaryBoardsUpdate> this::notProgrammingPhusSignal() [noRetryPossible] "
        "{signal, this::sibUpdateGo2NextStep()}",
        "t_ns_after_phus:slavePHusUpdate>nfcUpdateState this::sibUpdateGo2NextStep() {this->setSibPartDoneTrue();}",
        "t_packetOK:packetSentState>packetWaitState this::received_packet_OK() [moreToSend] "
        "{this->incFwOffset();this->clearRetryCount();}",
        "t_packetWaitTimerTO:packetWaitState>packetSentState &packetWaitTimer::timeout()",
        "t_periodicStatusCheck2:waitForAllPhus> &sibUpdateStepTimer::timeout() {this->sendGetPhuOperationMode();}",
        "t_periodicStatusCheck:secondaryBoardsUpdate> &sibUpdateStepTimer::timeout() {this->sendGetPhuOperationMode();}",
        "t_pktOK_noMore:packetSentState>mainPhuUpdateFinishedState this::received_packet_OK() [noMoreToSend] "
        "{this->incFwOffset();}",
        "t_sendSegPreWaitTimerTO:sendSegmentPreWait>packetSentState &sendSegPreWaitTimer::timeout()",
        "t_serialDataRcved:sibUpdateState> serialPort::readyRead() {this->processReceivedData();}",
        "t_sibFileError:sendSegmentPreWait> this::sibFileIsNotGood() {this->sibFileError();" + stopAck
            + "this->setSibPartDoneTrue();}",
        "t_sibIoAckTO:packetSentState>packetWaitState &sibIoAckTimer::timeout() [retryPossible] {this->incRetryCount();}",
        "t_statusCheckOK2:waitForAllPhus> m_phuOperationModePollInfo::pollReplyGood() {this->processPhuOperationMode();}",
        "t_statusCheckOK:secondaryBoardsUpdate> m_phuOperationModePollInfo::pollReplyGood() "
        "{this->processPhuOperationMode();}",
        "t_updating:secondaryBoardsUpdate>waitForAllPhus this::getFwUpdateDetailsSignal()",
        "t_waitToStartAppTO:mainPhuUpdateFinishedState> &packetWaitTimer::timeout() {this->requestStartApp();}",
        "t_waitedForApp:waitForMainPhuApp>secondaryBoardsUpdate &sibUpdateStepTimer::timeout()",
    };
    // Runs to the longer of the two lists, and value() gives an empty string past the end. A
    // missing or extra transition is thus reported by its text, not just as a wrong count.
    for (int i = 0; i < qMax(board.size(), expected.size()); ++i)
        QCOMPARE(board.value(i), expected.value(i));
    QCOMPARE(board.size(), 43);
}

void TestUpdaterBoards::noBoardFirmware()
{
    BoardRun run(QByteArray(), QByteArray(), 2);
    QVERIFY(run.waitState("nfcUpdateAvailableState"));
    // Only node 1 is entered, marked done on the way past the I/O part. The two NFC boards get no
    // entry because the package holds no firmware for them, so nothing waits for them.
    QCOMPARE(run.upd->nodePartDoneMap, (QMap<int, bool>{{1, true}}));
    QVERIFY(run.runEnds());
    QVERIFY(run.lineQuiet());
    // A package without board firmware is a normal one and must not end as a failed update.
    QVERIFY(!run.upd->get_updateFailed());
}

void TestUpdaterBoards::ioBoardThreeSegments()
{
    // 300 bytes give two full segments and one of 44; the NFC image of 130 gives one full segment
    // and one of just 2 bytes.
    const QByteArray image = pattern(300, 9);
    const QByteArray nfcImage = pattern(130, 8);
    BoardRun run(imageFile(image), imageFile(nfcImage), 1);
    Updater &upd = *run.upd;
    QVERIFY(run.waitState("requestBootloadState"));
    QCOMPARE(run.take(136), command(1, 'V'));
    QVERIFY(upd.get_progressDialogVisible());
    // A good answer from another node is no acknowledgement.
    run.peer.write(ack(2));
    // All four bytes were read and are still held, yet the updater stays where it is until its 3 s
    // are over.
    QVERIFY(ModbusTest::waitFor([&] { return upd.bootAnswerBuffer.size() == 4; }));
    run.advance(2999);
    QVERIFY(run.inState("requestBootloadState"));
    QVERIFY(run.peer.received().isEmpty());
    run.advance(1);
    QCOMPARE(run.take(136), command(1, 'V'));
    QCOMPARE(upd.get_retryCount(), 1);
    // The second request must have emptied the buffer: answerSplit() waits for exactly one byte in
    // it, which the four bytes from node 2 would prevent.
    run.answerSplit(1);
    QVERIFY(run.waitState("sendSegmentPreWait"));
    // The two CRC bytes at the end of the file are not counted, as they are not sent to the board.
    QCOMPARE(upd.get_fwUpdateBytes(), 300);

    run.advance(2999);
    QVERIFY(run.lineQuiet());
    run.advance(1);
    const int lengths[] = {128, 128, 44};
    // Percent of the image, rounded down: 128 of 300 is 42.6, 256 of 300 is 85.3, and the last
    // segment completes it.
    const int progress[] = {42, 85, 100};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(run.take(lengths[i] + 8), writeFrame(1, uint32_t(64 * i), image.mid(128 * i, lengths[i])));
        // Progress follows the acknowledgements. While a segment is on its way the value is still
        // that of the segment before.
        QCOMPARE(upd.get_fwUpdateProgress(), i == 0 ? 0 : progress[i - 1]);
        run.answerSplit(1);
        QVERIFY(ModbusTest::waitFor([&] { return upd.get_fwUpdateProgress() == progress[i]; }));
        // The third step would give 384 and is capped at the image size.
        QCOMPARE(upd.get_fwUpdateBytesSent(), qMin(300, 128 * (i + 1)));
        // The last segment has no packet wait after it; its acknowledgement leads straight to the
        // finished state, with a pause of its own.
        if (i < 2) {
            run.advance(19);
            QVERIFY(run.lineQuiet());
            run.advance(1);
        }
    }
    QVERIFY(run.inState("mainPhuUpdateFinishedState"));
    run.advance(kIoStartPauseMs - 1);
    QVERIFY(run.lineQuiet());
    run.advance(1);
    QCOMPARE(run.take(136), command(1, 'U'));
    run.peer.write(ack(1));
    QVERIFY(run.waitState("waitForMainPhuApp"));
    QVERIFY(upd.get_slavePhuUpdateFlag());
    // From here the line speaks Modbus, so the master must exist now, on the board that creates it
    // late as well.
    QVERIFY(upd.modbusMaster());
    QCOMPARE(upd.modbusMaster()->objectName(), QStringLiteral("mbm"));
    QCOMPARE(upd.get_retryCount(), 0);

    // The secondary boards: modes 3, 3, 8, 8, 2; status 0x0232 on the way.
    run.advance(7999);
    QVERIFY(run.lineQuiet());
    run.advance(1);
    QVERIFY(run.inState("secondaryBoardsUpdate"));
    const QByteArray readMode = modbus("0103000d0001");
    // Builds the reply to a read of one register: mode(8) gives 0103020008 plus CRC, with the
    // value as four hex digits, high byte first.
    auto mode = [](int v) { return modbus(QByteArray("010302").append(QByteArray::number(v, 16).rightJustified(4, '0')).constData()); };
    QVERIFY(run.serve(readMode, mode(3), upd.m_phuOperationModePollInfo));
    // The write of 8 to register 0x000c follows the first mode read, and a Modbus slave answers a
    // single-register write by repeating it, so request and reply are the same bytes.
    QVERIFY(run.serve(modbus("0106000c0008"), modbus("0106000c0008"), upd.m_programSlavesPollInfo));
    // The Modbus master read those replies, not the bootloader's answer check.
    QCOMPARE(upd.bootAnswerBuffer, ack(1));
    // In this state the retry counter counts mode reads that did not return 8. The first 8 sets it
    // back to 0.
    QCOMPARE(upd.get_retryCount(), 1);
    // The mode read and the write took 20 ms each, so 960 ms more complete the second. After a
    // lone mode read it is 980.
    run.advance(960);
    QVERIFY(run.serve(readMode, mode(3), upd.m_phuOperationModePollInfo));
    QCOMPARE(upd.get_retryCount(), 2);
    QVERIFY(run.inState("secondaryBoardsUpdate"));
    run.advance(980);
    QVERIFY(run.serve(readMode, mode(8), upd.m_phuOperationModePollInfo));
    QVERIFY(run.inState("waitForAllPhus"));
    QCOMPARE(upd.get_retryCount(), 0);
    QVERIFY(run.lineQuiet()); // no status read at the first 8
    run.advance(980);
    QVERIFY(run.serve(readMode, mode(8), upd.m_phuOperationModePollInfo));
    // The high byte of the status is the board and the low byte its percentage: 0x0232 is board 2
    // at 0x32, which is 50.
    QVERIFY(run.serve(modbus("0103004a0001"), modbus("0103020232"), upd.m_phuFwUpdateStatusPollInfo));
    QCOMPARE(upd.get_slavePhuId(), 2);
    QCOMPARE(upd.get_slaveUpdateProgress(), 50);
    QVERIFY(run.inState("waitForAllPhus"));
    run.advance(960);
    QVERIFY(run.serve(readMode, mode(2), upd.m_phuOperationModePollInfo));
    QVERIFY(run.waitState("nfcUpdateState"));
    QVERIFY(!upd.get_slavePhuUpdateFlag());
    // Node 2 now has an entry that is not done, which keeps the run open until the NFC board is
    // finished.
    QCOMPARE(upd.nodePartDoneMap, (QMap<int, bool>{{1, true}, {2, false}}));
    // The same line back to the bootloader protocol, the Modbus master idle.
    QVERIFY(run.flashIo(2, nfcImage));
    QVERIFY(ModbusTest::waitFor([&] { return upd.nodePartDoneMap.value(2); }));
    QVERIFY(run.runEnds());
    // Programming mode left before the last board's status: that board is not confirmed.
    QVERIFY(upd.get_updateFailed());
    QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
    QVERIFY2(upd.get_endReportText().contains("Not confirmed: secondary IO board 2 (last status: board 2 at 50 %)"),
             qPrintable(upd.get_endReportText()));
    QVERIFY(run.lineQuiet());
}

void TestUpdaterBoards::silentIoBoard_data()
{
    QTest::addColumn<int>("bootAnsweredAt");
    QTest::addColumn<int>("segmentSends");
    // One send and 30 retries make 31. In the next row four starts went unanswered and used up
    // four retries, so the segment has 26 left and is sent 27 times.
    QTest::newRow("start answered at once") << 1 << 31;
    // The start's retries are not given back to the first segment.
    QTest::newRow("start answered at the fifth send") << 5 << 27;
}

void TestUpdaterBoards::silentIoBoard()
{
    QFETCH(int, bootAnsweredAt);
    QFETCH(int, segmentSends);
    const QByteArray image = pattern(300, 2);
    BoardRun run(imageFile(image), imageFile(pattern(40, 4)), 1);
    Updater &upd = *run.upd;
    QVERIFY(run.waitState("requestBootloadState"));
    // All starts before the answered one are left to time out, each adding a retry.
    for (int i = 1; i < bootAnsweredAt; ++i) {
        QCOMPARE(run.take(136), command(1, 'V'));
        run.advance(3000);
    }
    QCOMPARE(run.take(136), command(1, 'V'));
    run.peer.write(ack(1));
    QVERIFY(run.waitState("sendSegmentPreWait"));
    run.advance(3000);
    const QByteArray first = writeFrame(1, 0, image.left(128));
    for (int i = 1; i <= segmentSends; ++i) {
        QCOMPARE(run.take(136), first);
        // No answer: the wait ends the board's answer time after the frame.
        run.advance(kIoFrameAckMs - 1);
        QVERIFY(run.inState("packetSentState"));
        QVERIFY(run.lineQuiet());
        run.advance(1);
        // After the last send there is no packet wait: the guard finds no retry left and the I/O
        // part ends in the same step as the timeout.
        if (i < segmentSends) {
            QVERIFY(run.inState("packetWaitState"));
            QVERIFY(run.lineQuiet());
            run.advance(20);
        }
    }
    // The same in both rows, since start and segment draw on one budget: 0 + 30, or 4 + 26. The
    // final timeout ends the part and is not counted as a retry.
    QCOMPARE(upd.get_totalTimeouts(), 30);
    QVERIFY(upd.get_updaterDialogMsg().contains(QLatin1String(kIoRetries)));
    QVERIFY(upd.get_updateFailed());
    QVERIFY(upd.nodePartDoneMap.value(1));
    // The NFC board is still flashed after the I/O board failed.
    QVERIFY(run.flashIo(2, pattern(40, 4)));
    QVERIFY(ModbusTest::waitFor([&] { return upd.nodePartDoneMap.value(2); }));
    QVERIFY(run.runEnds());
    QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
    QCOMPARE(upd.get_updaterDialogMsg().count(QLatin1String("FAILED")), 1);
}

void TestUpdaterBoards::silentBootloaderStart()
{
    const QByteArray nfcImage = pattern(40, 4);
    BoardRun run(imageFile(pattern(300, 2)), imageFile(nfcImage), 1);
    Updater &upd = *run.upd;
    QVERIFY(run.waitState("requestBootloadState"));
    for (int i = 1; i <= 31; ++i) {
        QCOMPARE(run.take(136), command(1, 'V'));
        // The first request is not a retry, so at the 31st send the counter stands at 30, and the
        // timeout that follows gives up.
        QCOMPARE(upd.get_retryCount(), i - 1);
        QVERIFY(upd.get_progressDialogVisible());
        run.advance(2999);
        QVERIFY(run.lineQuiet());
        // A missed answer alone is no failure; the flag may rise only once the last wait is over.
        QVERIFY(!upd.get_updateFailed());
        run.advance(1);
    }
    QVERIFY(upd.get_updaterDialogMsg().contains(QLatin1String(kIoBootFailed)));
    QVERIFY(upd.get_updateFailed());
    QCOMPARE(upd.get_totalTimeouts(), 30);
    QVERIFY(!upd.get_progressDialogVisible());
    QVERIFY(upd.nodePartDoneMap.value(1));
    QVERIFY(!run.inState("sibUpdateState"));
    // Not a 32nd start but the NFC board, flashed all the same.
    QVERIFY(run.flashIo(2, nfcImage));
    QVERIFY(ModbusTest::waitFor([&] { return upd.nodePartDoneMap.value(2); }));
    QVERIFY(run.runEnds());
    QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
    QCOMPARE(upd.get_updaterDialogMsg().count(QLatin1String("FAILED")), 1);
    QVERIFY(run.lineQuiet());
}

void TestUpdaterBoards::ioStartAppUnanswered()
{
    const QByteArray image = pattern(10, 3);
    BoardRun run(imageFile(image), QByteArray(), 0);
    Updater &upd = *run.upd;
    QVERIFY(run.flashIo(1, image, false));
    // The board has 3 s to confirm the start of its application. Up to the last millisecond
    // nothing is repeated and the state stays.
    run.advance(2999);
    QVERIFY(run.lineQuiet());
    QVERIFY(run.inState("mainPhuUpdateFinishedState"));
    run.advance(1);
    // Sent once more; the secondary boards are not followed.
    QCOMPARE(run.take(136), command(1, 'U'));
    QVERIFY(run.inState("nfcUpdateAvailableState"));
    // On the newer board the master is created on the way into the secondary boards' part, which
    // is skipped here, so it must still be missing. The older board has one from the start.
    QCOMPARE(bool(upd.modbusMaster()), kMasterFromStart);
    QVERIFY(upd.nodePartDoneMap.value(1));
    QVERIFY(upd.get_updaterDialogMsg().contains(
        QLatin1String("<br><b>FAILED: the master IO board did not confirm the application start.</b><br>")));
    QVERIFY(upd.get_updateFailed());
    QVERIFY(run.runEnds());
    QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
    QVERIFY(upd.get_endReportText().contains(QLatin1String("Not confirmed: the master IO board")));
    QVERIFY(run.lineQuiet());
}

void TestUpdaterBoards::badImageNeverStartsBootloader_data()
{
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blockCopy");
    const QString ioCrc = "<br><b>IO software download FAILED! Bad file CRC.</b><br>";
    const QString ioSize = "<br><b>IO software download FAILED! Wrong file size.</b><br>";
    const QString nfcCrc = "<br><b>NFC software download FAILED! Bad file CRC.</b><br>";
    const QString nfcSize = "<br><b>NFC software download FAILED! Wrong file size.</b><br>";
    const QString copyFailed = "Failed to copy file: ";
    const QByteArray good = imageFile(pattern(300, 1));
    QTest::newRow("io crc low first") << false << imageFile(pattern(300, 1), true) << ioCrc << false;
    QTest::newRow("io four bytes") << false << QByteArray("\x01\x02\x03\x04", 4) << ioSize << false;
    // With the two CRC bytes the file is two bytes above the cap. Its CRC is correct, so the size
    // alone refuses it.
    QTest::newRow("io above the cap") << false << imageFile(pattern(Bootloader::kMaxImageFileBytes, 1)) << ioSize
                                      << false;
    QTest::newRow("io copy fails") << false << good << copyFailed << true;
    // One more byte shifts the end of the file: the last two bytes are now the low CRC byte and
    // the 'x', which do not match what stands before them.
    QTest::newRow("nfc bad crc") << true << QByteArray(good).append('x') << nfcCrc << false;
    QTest::newRow("nfc empty") << true << QByteArray("") << nfcSize << false;
    QTest::newRow("nfc copy fails") << true << good << copyFailed << true;
}

void TestUpdaterBoards::badImageNeverStartsBootloader()
{
    QFETCH(bool, nfc);
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(bool, blockCopy);
    BoardRun run(nfc ? QByteArray() : file, nfc ? file : QByteArray(), 2, blockCopy);
    QVERIFY(run.runEnds());
    QVERIFY(run.lineQuiet()); // not one frame: the boards stay in their application
    Updater &upd = *run.upd;
    QVERIFY(upd.get_updaterDialogMsg().contains(text));
    QVERIFY(upd.get_updateFailed());
    // A refused image must still mark its boards as done, or the run would wait for them forever.
    for (bool d : upd.nodePartDoneMap)
        QVERIFY(d);
    // With NFC firmware for two boards the map holds nodes 1, 2 and 3; with I/O firmware only,
    // just node 1.
    QCOMPARE(upd.nodePartDoneMap.size(), nfc ? 3 : 1); // node 1 entered by sib2Next
    QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
}

void TestUpdaterBoards::nfcBoardsInTurn_data()
{
    // The first board: flashed, its segments unanswered, or its bootloader never started.
    QTest::addColumn<QString>("first");
    QTest::newRow("both answer") << "flashed";
    QTest::newRow("first board silent") << "segments unanswered";
    QTest::newRow("first board's bootloader silent") << "start unanswered";
}

void TestUpdaterBoards::nfcBoardsInTurn()
{
    QFETCH(QString, first);
    const bool firstSilent = first == QLatin1String("segments unanswered");
    const QByteArray image = pattern(200, 6);
    BoardRun run(QByteArray(), imageFile(image), 2);
    Updater &upd = *run.upd;
    // Connected before the first board is chosen, so both changes are counted: to board 1 and
    // later to board 2.
    QSignalSpy boardIds(&upd, &Updater::nfcBoardIdChanged);
    QVERIFY(run.waitState("nfcRequestBootloadState"));
    QCOMPARE(upd.get_nfcBoardId(), 1);
    QVERIFY(upd.get_nfcProgressDialogVisible());
    // NFC boards are numbered from 1 and the main board takes node 1, so board 1 answers as node 2
    // and board 2 as node 3.
    QCOMPARE(run.take(136), command(2, 'V'));
    if (first == QLatin1String("start unanswered")) {
        // Not flashed: the line's next frame is the second board's start.
        run.advance(5999);
        QVERIFY(run.inState("nfcRequestBootloadState"));
        QVERIFY(!upd.nodePartDoneMap.value(2));
        run.advance(1);
        QVERIFY(upd.get_updaterDialogMsg().contains(
            QLatin1String("<br><b>NFC nodes 1 software download FAILED! Start bootloader failed.</b><br>")));
        QVERIFY(upd.get_updateFailed());
    } else {
        run.peer.write(ack(2));
        QVERIFY(run.waitState("nfcSendSegmentPreWait"));
        run.advance(3000);
    }
    if (first == QLatin1String("start unanswered")) {
    } else if (firstSilent) {
        // The same first segment each time, because the offset moves only on an acknowledgement.
        // The last timeout moves on to the next board at once, so no 20 ms pause follows it.
        for (int i = 1; i <= 31; ++i) {
            QCOMPARE(run.take(136), writeFrame(2, 0, image.left(128)));
            run.advance(3000);
            if (i < 31)
                run.advance(20);
        }
        QVERIFY(upd.get_updaterDialogMsg().contains(QLatin1String(kNfc1Retries)));
        QCOMPARE(upd.get_totalTimeouts(), 0); // restarted for the second board
    } else {
        QCOMPARE(run.take(136), writeFrame(2, 0, image.left(128)));
        run.advance(2999); // an NFC board has 3 s to answer
        run.peer.write(ack(2));
        QVERIFY(run.waitState("nfcPacketWaitState"));
        // 128 of 200 bytes are 64 percent. The other 72 make a frame of 80 bytes with address 64.
        QCOMPARE(upd.get_nfcUpdateProgress(), 64);
        run.advance(20);
        QCOMPARE(run.take(80), writeFrame(2, 64, image.mid(128)));
        run.peer.write(ack(2));
        QVERIFY(run.waitState("nfcUpdateFinishedState"));
        QCOMPARE(upd.get_nfcUpdateProgress(), 100);
        run.advance(49);
        QVERIFY(run.lineQuiet());
        run.advance(1);
        QCOMPARE(run.take(136), command(2, 'U'));
        run.answerSplit(2);
    }
    QVERIFY(ModbusTest::waitFor([&] { return upd.nodePartDoneMap.value(2); }));
    QVERIFY(!upd.nodePartDoneMap.value(3));
    // However the first board ended, the second starts fresh: retry counter and progress are back
    // at 0, and a failure does not keep it from being flashed.
    QCOMPARE(upd.get_nfcBoardId(), 2);
    QCOMPARE(upd.get_retryCount(), 0);
    QCOMPARE(upd.get_nfcUpdateProgress(), 0);
    // The second board: its start unanswered too, the application start as well.
    QVERIFY(run.flashIo(3, image, false));
    QCOMPARE(upd.get_nfcUpdateProgress(), 100);
    run.advance(2999);
    QVERIFY(!upd.nodePartDoneMap.value(3));
    run.advance(1);
    QVERIFY(upd.nodePartDoneMap.value(3));
    QVERIFY(upd.get_updaterDialogMsg().contains(
        QLatin1String("<br><b>FAILED: NFC node 2 did not confirm the application start.</b><br>")));
    QVERIFY(!upd.get_nfcProgressDialogVisible());
    // One change per board; finishing the last one does not select a third.
    QCOMPARE(boardIds.count(), 2);
    QVERIFY(run.runEnds());
    QVERIFY(upd.get_updateFailed());
    QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
    QVERIFY(upd.get_endReportText().contains(QLatin1String("NFC node 2")));
    QVERIFY(run.lineQuiet());
}

void TestUpdaterBoards::nfcFirmwareWithoutBoards()
{
    BoardRun run(QByteArray(), imageFile(pattern(200, 1)), 0);
    QVERIFY(run.runEnds());
    QVERIFY(run.lineQuiet());
    // Firmware for boards that the cabinet does not have is reported as a note, not as a failure,
    // and no frame is sent.
    QVERIFY(run.upd->get_updaterDialogMsg().contains(
        QLatin1String("<br><b>NFC software not installed: this cabinet has no NFC boards.</b><br>")));
    QVERIFY(!run.upd->get_updateFailed());
}

void TestUpdaterBoards::secondaryBoardsEnd_data()
{
    // Per mode read: the mode answered, "s" a status read answered 0x0500,
    // "h" one answered 0x0132 (board 1 at 50 %); empty: the main board
    // answers nothing at all.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("notConfirmed"); // the end panel's board; empty: a success
    // Thirty reads without an 8 use up the retries and end the wait. The main board never went
    // into programming, so no board is left unconfirmed and the run succeeds.
    QTest::newRow("thirty other modes") << QString("3").repeated(30) << "";
    // The first 8 moves on to waiting for the boards, the second is followed by the status read,
    // and 0x0500 there ends the part with success.
    QTest::newRow("all done reported") << "88s" << "";
    QTest::newRow("programming mode left early") << "88h2" << "secondary IO board 1 (last status: board 1 at 50 %)";
    // Programming mode was seen and left again before a status was read, so the report cannot name
    // a board and says so.
    QTest::newRow("left before any status") << "82" << "secondary IO boards (no status read)";
    QTest::newRow("no answer") << QString() << "";
}

void TestUpdaterBoards::secondaryBoardsEnd()
{
    QFETCH(QString, script);
    QFETCH(QString, notConfirmed);
    const QByteArray image = pattern(10, 3);
    BoardRun run(imageFile(image), QByteArray(), 0);
    Updater &upd = *run.upd;
    QVERIFY(run.flashIo(1, image));
    QVERIFY(run.waitState("waitForMainPhuApp"));
    run.advance(8000);
    QVERIFY(run.inState("secondaryBoardsUpdate"));
    const QByteArray readMode = modbus("0103000d0001");
    const QByteArray write12 = modbus("0106000c0008");
    if (script.isEmpty()) {
        QSignalSpy timedOut(upd.m_phuOperationModePollInfo, &QModbusPollInfo::pollReplyTimedOut);
        // Goes in steps of 10 ms so that each poll's timeout and the next poll fall due in their
        // own order. The limit is 60 s of test time.
        for (int ms = 0; ms < 60000 && !run.inState("nfcUpdateState"); ms += 10) {
            run.advance(10);
            // Nobody takes these requests in this branch, so they are thrown away and the line
            // stays clean for the checks that follow.
            run.peer.received().clear();
        }
        QVERIFY(run.inState("nfcUpdateState"));
        QCOMPARE(timedOut.count(), Updater::kSecondaryPollsUnanswered);
        QVERIFY(upd.get_updaterDialogMsg().contains(QLatin1String("the master IO board does not answer")));
        QVERIFY(upd.nodePartDoneMap.value(1));
        QVERIFY(upd.get_updateFailed());
        QProcess monitor;
        monitor.start("dbus-monitor", {"--address", m_busAddress, "type='signal',interface='org.brantov.IoTProxy'"});
        QByteArray mon;
        // The monitor prints this signal when it takes up its monitoring, so the run ends only
        // after it is listening. Otherwise the result could be sent before anyone records it.
        QVERIFY(readUntil(monitor, &mon, "NameLost"));
        QVERIFY(run.runEnds());
        QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
        QVERIFY(upd.get_endReportText().contains(QLatin1String("Not confirmed: secondary IO boards")));
        QVERIFY2(readUntil(monitor, &mon, "\"status\": \"Failed\""), mon.constData());
        monitor.kill();
        monitor.waitForFinished();
        return;
    } else {
        // Counts mode reads only. The number appears in the failure text and picks the pause after
        // each read.
        int reads = 0;
        for (int i = 0; i < script.size(); ++i) {
            QVERIFY2(!run.inState("nfcUpdateState"), qPrintable(QString("left after %1 reads").arg(reads)));
            const char c = script.at(i).toLatin1();
            if (c == 's' || c == 'h') {
                QVERIFY(run.serve(modbus("0103004a0001"), modbus(c == 's' ? "0103020500" : "0103020132"),
                                  upd.m_phuFwUpdateStatusPollInfo));
                if (i + 1 < script.size())
                    run.advance(960); // the next second's mode read
                continue;
            }
            QVERIFY(run.serve(readMode, modbus((QByteArray("010302000") + c).constData()),
                              upd.m_phuOperationModePollInfo));
            ++reads;
            // The write of 8 comes once, after the first mode read, whatever mode that read
            // returned. It has to be served here or the next request would not match.
            if (reads == 1)
                QVERIFY(run.serve(write12, write12, upd.m_programSlavesPollInfo));
            // A status read belongs to the same second as the mode read before it, so the clock
            // moves on only if another mode read comes next.
            if (i + 1 < script.size() && script.at(i + 1) != QLatin1Char('s') && script.at(i + 1) != QLatin1Char('h'))
                run.advance(reads == 1 ? 960 : 980); // the next second's read
        }
        QVERIFY(ModbusTest::waitFor([&] { return run.inState("nfcUpdateAvailableState"); }));
        QVERIFY(!upd.get_updaterDialogMsg().contains(QLatin1String("does not answer")));
    }
    QVERIFY(upd.nodePartDoneMap.value(1));
    // An update fails here exactly when the row names boards that were not confirmed.
    QCOMPARE(upd.get_updateFailed(), !notConfirmed.isEmpty());
    QVERIFY(run.runEnds());
    if (notConfirmed.isEmpty()) {
        QCOMPARE(upd.get_appExitCode(), int(Updater::ExitSuccess));
    } else {
        QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
        QVERIFY2(upd.get_endReportText().contains("Not confirmed: " + notConfirmed),
                 qPrintable(upd.get_endReportText()));
    }
}

void TestUpdaterBoards::quitWhileFlashing_data()
{
    QTest::addColumn<int>("node");
    QTest::newRow("io board") << 1;
    QTest::newRow("nfc board") << 2;
}

// Quit is refused while a board is in its bootloader or programming the
// secondary boards; once the boards are done it ends the run as interrupted.
void TestUpdaterBoards::quitWhileFlashing()
{
    QFETCH(int, node);
    const bool io = node == 1;
    const QByteArray image = pattern(300, 5);
    // One board type per row, so the other part is over at once and the checks concern the chosen
    // board alone.
    BoardRun run(io ? imageFile(image) : QByteArray(), io ? QByteArray() : imageFile(image), io ? 0 : 1);
    Updater &upd = *run.upd;
    QSignalSpy quit(&upd, &Updater::quit);
    int notes = 0;
    // Each call presses quit and expects one more note in the dialog text, which keeps the earlier
    // ones. No report, exit code or failure flag may be set, as the run has to go on unharmed.
    // flashIo() also calls it, between two segments.
    auto refused = [&] {
        upd.quitFromScreen();
        ++notes;
        return upd.get_updaterDialogMsg().count(QLatin1String(kQuitRefused)) == notes
               && upd.get_endReportText().isEmpty() && upd.get_appExitCode() == 0 && !upd.get_updateFailed();
    };
    QVERIFY(run.waitState(io ? "requestBootloadState" : "nfcRequestBootloadState"));
    QVERIFY(refused());
    QVERIFY(run.flashIo(node, image, true, refused));
    if (io) {
        QVERIFY(run.waitState("waitForMainPhuApp"));
        QVERIFY(refused());
        run.advance(8000);
        QVERIFY(run.inState("secondaryBoardsUpdate"));
        const QByteArray readMode = modbus("0103000d0001");
        const QByteArray write12 = modbus("0106000c0008");
        // Here the first read already returns 8. The write still follows, and the second 8 brings
        // the status read that ends the part.
        QVERIFY(run.serve(readMode, modbus("0103020008"), upd.m_phuOperationModePollInfo));
        QVERIFY(run.serve(write12, write12, upd.m_programSlavesPollInfo));
        run.advance(960);
        QVERIFY(run.serve(readMode, modbus("0103020008"), upd.m_phuOperationModePollInfo));
        QVERIFY(run.serve(modbus("0103004a0001"), modbus("0103020500"), upd.m_phuFwUpdateStatusPollInfo));
    }
    QVERIFY(ModbusTest::waitFor([&] { return upd.get_sibPartDone() && upd.nodePartDoneMap.value(node); }));
    QVERIFY(upd.get_updaterDialogMsg().contains(QLatin1String(kQuitRefused)));
    QVERIFY(!upd.get_updateFailed());
    QVERIFY(run.lineQuiet());

    // The boards are done, the run still goes on.
    QVERIFY(run.inState("uiSibParallelState"));
    upd.quitFromScreen();
    QCOMPARE(upd.get_endReportText(), QString("Software update interrupted<br><br>Unplug USB and reboot the unit"));
    QCOMPARE(upd.get_appExitCode(), int(Updater::ExitUpdateFailed));
    QVERIFY(upd.get_updateFailed());
    // The accepted quit adds no further refusal to the dialog text.
    QCOMPARE(upd.get_updaterDialogMsg().count(QLatin1String(kQuitRefused)), notes);
    // The quit signal comes only after the delay, so the report set above is on the screen for
    // that time before the program ends.
    run.advance(Updater::kQuitDelayMs - 1);
    QCOMPARE(quit.count(), 0);
    run.advance(1);
    QCOMPARE(quit.count(), 1);
}

QTEST_MAIN(TestUpdaterBoards)
#include "tst_updaterboards.moc"
