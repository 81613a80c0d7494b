// The display link's messages as bytes on the bus: what the application
// object sends (one golden table, the examples of the catalogue among the
// rows), who may send what, and what a received message may change.
#include "linkedcabinet.h"
#include "cabinetmanager.h"
#include "canbusmanager.h"
#include "cansendrequest.h"
#include "bintimerrouter.h"
#include "canlinkrules.h"
#include "trayinfo.h"
#include "traybarsc.h"
#include "zonemanager.h"
#include "configurationmanager.h"
#include "crc32.h"
#include "krtboard.h"
#include "krtpaths.h"
#include "masteriomanager.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using Frame = AppFixture::BusMember::Frame;

namespace {
// An id no display sends or takes: the end of what a call sent.
const QByteArray kSentinel = QByteArray::fromHex("fe5e5e5e5e5e5e5e");
} // namespace

// Runs one started cabinet with a primary display and reads what it puts on the bus. The golden,
// received and tray record tests work on that program: a call or a sent frame goes in, and
// messages() turns the frames that follow into text to compare. The rules and builders tables call
// plain functions and need no bus. Qt Test runs the slots in declaration order on the same m_app,
// so settings written by one row stay for the later ones; received() counts on the serial, model
// and store number that golden() has set.
class TstCanMessages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rules_data();
    void rules();
    void golden_data();
    void golden();
    void builders_data();
    void builders();
    void received_data();
    void received();
    void recordAcknowledgement();
    void trayRecordSignals_data();
    void trayRecordSignals();

private:
    // Looked up by name on each call; the cast gives null if the object is absent or of another
    // type, which initTestCase() rules out once for all tests.
    ConfigurationManager *settings() const
    {
        return qobject_cast<ConfigurationManager *>(m_app.contextObject("configManager"));
    }
    // The messages that left since the last call: "node:hex" for a single,
    // "node/id:hex" for a multi-packet one (each record acknowledged as the
    // other display does).
    QStringList messages(bool withZoneMonitor = false);
    // A multi-packet message from `node` as the other display sends it, each
    // record waited for until this display acknowledges it; the frames this
    // display sent meanwhile stay for messages().
    bool sendMulti(quint32 node, int multiId, const QByteArray &payload);
    // Without what the cabinet sends by itself meanwhile (bin target
    // temperatures as set-points follow the trays, the use-first bins, the
    // board's fan speeds), unless `expected` has messages of that kind.
    static QStringList withoutBackground(const QStringList &out, const QStringList &expected)
    {
        // The hex after the node is the message id: 20 is 32 (bin target), 23 is 35 (bins to use),
        // 1e12 and 1e13 are properties 18 and 19 of message 30 (fan actual and target).
        static const QStringList background = {"1:20", "1:23", "1:1e12", "1:1e13"};
        QStringList kept;
        for (const QString &m : out) {
            bool drop = false;
            // A kind is dropped only if no expected message begins with it. The settings row
            // expects "1:2300000000", so there every "1:23" message is kept and compared, while
            // "1:20" ones still go.
            for (const QString &b : background)
                drop = drop || (m.startsWith(b) && std::none_of(expected.begin(), expected.end(),
                                                                [&b](const QString &e) { return e.startsWith(b); }));
            if (!drop)
                kept << m;
        }
        return kept;
    }

    // One program for all rows: started in initTestCase(), ended in cleanupTestCase(). A row that
    // changes the role or a mirror flag has to put it back.
    AppFixture::LinkedCabinet m_app;
};

void TstCanMessages::initTestCase()
{
    // A failed QVERIFY returns from this function at once, so nothing below runs without a
    // prepared root and hub.
    QVERIFY(m_app.prepare(QStringLiteral(KRT_CANHUB_BIN)));
    // The calls made to date are read back in received(), to show that a refused date message set
    // no clock.
    m_app.tools->addTool("date");
    m_app.tools->addTool("hwclock");
    // A primary with a secondary display; no roll call in the way.
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"hasMirrorDisplay=false", "hasSecondaryDisplay=true",
                                                       "syncNeeded=false", "zones2handle=2", "nfcEnabled=false"})));
    // The personality file and the tools are in place before the program starts, so it comes up in
    // the role the golden rows expect.
    QVERIFY(m_app.start());
    QVERIFY(settings());
}

void TstCanMessages::cleanupTestCase() { m_app.end(); }

// Collects in two stages: first it runs the program until the bus has been quiet for a while, then
// it queues a message of its own and reads on until that one comes back. The frame list is emptied
// at the end, so a call whose result is ignored serves as a flush before the next action.
QStringList TstCanMessages::messages(bool withZoneMonitor)
{
    QStringList out;
    QByteArray payload;
    int multiId = 0;
    // Kept between the calls of drain(), so each frame is looked at once. It may start at 0
    // because the last call emptied the list; frames that sendMulti() left there are read here.
    int seen = 0;
    bool sentinelSeen = false;
    auto drain = [&]() {
        for (; seen < m_app.canBus.frames.size(); ++seen) {
            // A copy, so that f stays valid if the list changes while a record is acknowledged
            // below.
            const Frame f = m_app.canBus.frames.at(seen);
            // The CAN id holds the kind of frame above the low four bits and the node in them:
            // 0x61 is kind 6, a data packet, with node 1; 0x01 is a single with node 1.
            const int type = int(f.id >> 4), node = int(f.id & 0xf);
            if (type == 0 && f.data == kSentinel) {
                // The test's own last message is noted but not added to the result, so no row has
                // to list it.
                sentinelSeen = true;
            } else if (type == 0) {
                out << QStringLiteral("%1:%2").arg(node).arg(QString::fromLatin1(f.data.toHex()));
            } else if (type == 4) {
                // The first byte of a file start is the multi id, read unsigned so that an id
                // above 127 would not turn negative. The payload is emptied here, so nothing of an
                // unfinished message gets into the next one.
                multiId = quint8(f.data.at(0));
                payload.clear();
            } else if (type == 6) {
                // Packets are joined in bus order over all records of the message. Record starts
                // (kind 5) have no branch: the golden rows compare the joined payload, not the
                // division into records.
                payload += f.data;
            } else if (type == 7) {
                // CAN id 2 is a single (kind 0) from node 2, the secondary display, and 44 is the
                // acknowledgement of a record. It is given at each record end, as the display's
                // next record depends on it.
                m_app.canBus.send(2, QByteArray(1, char(44)));
            } else if (type == 8 && multiId) {
                // Multi 1 is the board manager's periodic zone data, not a reply to the call.
                if (multiId != 1 || withZoneMonitor)
                    out << QStringLiteral("%1/%2:%3").arg(node).arg(multiId).arg(QString::fromLatin1(payload.toHex()));
                // Back to 0, so a file end without a new file start adds nothing to the result.
                multiId = 0;
            }
        }
    };
    // Sent, and nothing more arrives for a while of the program's time.
    for (int quiet = 0; quiet < 30;) {
        // Taken before the wait, so frames that come in during the wait or during drain() count as
        // traffic and start the quiet period again.
        const int before = m_app.canBus.frames.size();
        // qWait lets the event loop run in real time, while the program's own clock moves only by
        // the advance() below; both are needed for queued and timed sends to go out.
        QTest::qWait(2);
        m_app.clock->advance(10);
        drain();
        // Thirty quiet rounds in a row of 10 ms each make 300 ms of program time. One new frame,
        // or anything still unsent, sets the count back to 0.
        quiet = m_app.sent() && m_app.canBus.frames.size() == before ? quiet + 1 : 0;
    }
    // Then a last message of this test's own through the same queue: once it
    // is on the bus, so is everything the call sent (the hub keeps the order).
    auto *r = new CanSendRequest;
    // Frame id 1 is kind 0 with node 1, the form of the display's own singles. The request is
    // handed to the queue and not deleted here.
    r->set_frameId(1);
    r->set_data(kSentinel);
    m_app.can->enqueueSendRequest(r);
    // Gives up after 5000 rounds, which is at least 10 s of real time and 50 s of program time.
    for (int i = 0; i < 5000 && !sentinelSeen; ++i) {
        QTest::qWait(2);
        m_app.clock->advance(10);
        drain();
    }
    // Only a warning: what was collected so far is still returned, and the caller's comparison
    // decides whether the row fails.
    if (!sentinelSeen)
        qWarning("the test's last message did not come back");
    // Without this the next call would read the same frames again, since it starts at index 0.
    m_app.canBus.frames.clear();
    return out;
}

// Sends a file start with the id and total length, then records of up to 512 bytes, each as a
// record start, packets of up to 8 bytes and a record end with its checksum, and last a file end
// with the checksum of the whole payload. It returns false if a frame cannot be sent or a record
// stays unacknowledged. A true result says the frames went out, not that the program has handled
// them, so callers wait for the effect themselves.
bool TstCanMessages::sendMulti(quint32 node, int multiId, const QByteArray &payload)
{
    // The frame kinds are the same numbers that messages() takes from the CAN id; Record is the
    // number of payload bytes in a full record.
    enum { FileStart = 4, RecordStart = 5, Packet = 6, RecordEnd = 7, FileEnd = 8, Record = 512 };
    // Kind and node are packed as messages() unpacks them: a record start from node 2 has id 0x52.
    auto frame = [&](int kind, const QByteArray &d) { return m_app.canBus.send(quint32(kind << 4) | node, d); };
    // Numbers in the framing travel high byte first, whatever the byte order of the machine that
    // runs the test.
    auto be32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, reinterpret_cast<uchar *>(b.data()));
        return b;
    };
    auto be16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToBigEndian(v, reinterpret_cast<uchar *>(b.data()));
        return b;
    };
    // The multi id and three zero bytes; with the four bytes added behind it, this fills the 8
    // bytes a classic CAN frame can hold.
    const QByteArray head = QByteArray(1, char(multiId)) + QByteArray(3, '\0');
    if (!frame(FileStart, head + be32(quint32(payload.size()))))
        return false;
    // The qMax makes an empty payload go out as one record without packets, rather than as no
    // record at all. With 608 bytes, at takes the values 0 and 512, which gives two records.
    for (int index = 0, at = 0; at < qMax(int(payload.size()), 1); ++index, at += Record) {
        // The last record is shorter: mid() returns just what is left, 96 bytes of 608 in the
        // second round.
        const QByteArray record = payload.mid(at, Record);
        // Rounded up: the 21 bytes of a tray record give (21 + 7) / 8 = 3 packets, the last with 5
        // bytes.
        const int packets = int((record.size() + 7) / 8);
        // The frame count before the record goes out, so an acknowledgement of an earlier record
        // is not taken for this one.
        const int acks = int(m_app.canBus.frames.size());
        // Four bytes of record index counted from 0, two zero bytes and the number of packets that
        // follow. From here on ok keeps the first failure, and the later frames of the record are
        // then not sent.
        bool ok = frame(RecordStart, be32(quint32(index)) + be16(0) + be16(quint16(packets)));
        for (int p = 0; p < packets; ++p)
            ok = ok && frame(Packet, record.mid(p * 8, 8));
        // This checksum covers the one record only; the one after the loop covers the whole
        // payload.
        ok = ok && frame(RecordEnd, head + be32(Crc32::compute(record.constData(), size_t(record.size()))));
        // Looks through the frames that came since the record was started for a single whose first
        // byte is 44. The frames are only read, not removed, so messages() later reports the same
        // acknowledgement as "1:2c".
        auto acknowledged = [&]() {
            for (int i = acks; i < m_app.canBus.frames.size(); ++i)
                if (m_app.canBus.frames.at(i).id >> 4 == 0 && m_app.canBus.frames.at(i).data.startsWith(char(44)))
                    return true;
            return false;
        };
        // The next record may go out only after this one is acknowledged. The wait ends after at
        // most 5000 rounds, and at once if a frame could not be sent.
        for (int i = 0; ok && i < 5000 && !acknowledged(); ++i) {
            QTest::qWait(2);
            m_app.clock->advance(10);
        }
        if (!ok || !acknowledged())
            return false;
    }
    // No acknowledgement is waited for after the file end; each 44 belongs to a record.
    const QByteArray end = head + be32(Crc32::compute(payload.constData(), size_t(payload.size())));
    return frame(FileEnd, end);
}

// Each row names a message, the node it comes from and the role of the display that receives it,
// and says whether that display takes it. Most cases come in pairs that differ in one column, so
// that a failing row points at the condition.
void TstCanMessages::rules_data()
{
    // Singles and multi-packet messages are numbered separately: single 5 is the name length,
    // multi 5 is a tray record.
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("id");
    // The node number from the CAN id: in these tests 1 is the primary's node, 2 the secondary's
    // and 3 the updater's.
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("role"); // 0 sole, 1 primary with a secondary, 2 secondary, 3 mirror
    QTest::addColumn<bool>("taken");
    QTest::newRow("settings request to the primary") << false << 13 << 2 << 1 << true;
    QTest::newRow("settings request to a secondary") << false << 13 << 1 << 2 << false;
    QTest::newRow("settings from a node that is no display") << false << 14 << 5 << 1 << false;
    QTest::newRow("settings to a sole display") << false << 14 << 2 << 0 << false;
    // Roll call 18 goes one way, from the primary or the updater to a display, and answer 19 comes
    // back to the primary.
    QTest::newRow("roll call from the primary") << false << 18 << 1 << 2 << true;
    QTest::newRow("roll call from the updater") << false << 18 << 3 << 0 << true;
    QTest::newRow("roll call to the primary") << false << 18 << 2 << 1 << false;
    QTest::newRow("answer to the primary") << false << 19 << 2 << 1 << true;
    QTest::newRow("NFC start for a mirror") << false << 24 << 1 << 3 << false;
    // Message 37 is taken with node 3 and refused with node 1; the golden row for it also expects
    // it to leave as "3:2501".
    QTest::newRow("NTP switch with node 3") << false << 37 << 3 << 2 << true;
    QTest::newRow("NTP switch with node 1") << false << 37 << 1 << 2 << false;
    QTest::newRow("tag indicator with node 3") << false << 38 << 3 << 2 << true;
    QTest::newRow("alarm from a mirror's node to a mirror primary") << false << 7 << 2 << 3 << false;
    // The rule lets 44 from node 3 in. That it does not count as an answer to this display's own
    // records is checked in recordAcknowledgement().
    QTest::newRow("acknowledgement from the updater") << false << 44 << 3 << 1 << true;
    // A display sends this message itself ("1:1701" in the golden table), but a primary does not
    // take it, not even from the updater's node.
    QTest::newRow("install status") << false << 23 << 3 << 1 << false;
    // Tray records go from the secondary to the primary, network settings (28) from the primary to
    // the secondary; the rows test each in both directions.
    QTest::newRow("record to the primary") << true << 5 << 2 << 1 << true;
    QTest::newRow("record from the primary") << true << 5 << 1 << 2 << false;
    QTest::newRow("network settings from the secondary") << true << 28 << 2 << 1 << false;
    QTest::newRow("network settings from the primary") << true << 28 << 1 << 2 << true;
    // Even a display without a partner takes file 10, as it comes from the updater; the next row
    // has the same file refused from a display.
    QTest::newRow("file from the updater") << true << 10 << 3 << 0 << true;
    QTest::newRow("file 10 from a display") << true << 10 << 1 << 2 << false;
    QTest::newRow("multi 3 has no handler") << true << 3 << 1 << 2 << false;
    // The updater installs a program on the display beside its own only.
    QTest::newRow("install request to a secondary") << true << 8 << 3 << 2 << true;
    QTest::newRow("install request to a mirror") << true << 8 << 3 << 3 << true;
    QTest::newRow("install request to the primary") << true << 8 << 3 << 1 << false;
    QTest::newRow("install request to a sole display") << true << 8 << 3 << 0 << false;
    QTest::newRow("install request from a display") << true << 8 << 1 << 2 << false;
}

// Asks the rule functions directly, with a receiver made up from the role, so every role can be
// tested although the started cabinet is a primary.
void TstCanMessages::rules()
{
    QFETCH(bool, multi);
    QFETCH(int, id);
    QFETCH(int, sender);
    QFETCH(int, role);
    QFETCH(bool, taken);
    CanLinkRules::Receiver r;
    r.uiRole = role;
    // Roles 0 and 1 both count as master; the secondary display flag below is what tells them
    // apart, since a sole display has no partner.
    r.iAmMaster = role <= 1;
    r.hasSecondaryDisplay = role == 1;
    // The functions return the reason for a refusal, and an empty text means the message is taken.
    // Only emptiness is compared, so the wording may change without breaking a row.
    const QString why = multi ? CanLinkRules::multiRefusal(id, sender, r) : CanLinkRules::singleRefusal(id, sender, r);
    QCOMPARE(why.isEmpty(), taken);
}

// The call column is a key into the chain of branches in golden(), and sent lists everything that
// must leave for it, in order. Row names give ids in decimal while the bytes are hex, so roll call
// 18 appears as 12. A new row needs a branch of the same name, or golden() ends in "unknown call".
void TstCanMessages::golden_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("roll call 18") << "rollCall" << QStringList{"1:12"};
    // The answer carries the board code: "A7" (0x4137) on the new board, "I4" (0x4934) on the older.
    QTest::newRow("answer 19 of orientation 2") << "rollCallAnswer"
                                                << QStringList{KRT_BOARD_OLDER ? "1:13024934" : "1:13024137"};
    QTest::newRow("resync 41") << "resync" << QStringList{"1:29"};
    QTest::newRow("Modbus link 21") << "modbusBroken" << QStringList{"1:1501"};
    QTest::newRow("actively holding 20") << "activelyHolding" << QStringList{"1:1401"};
    QTest::newRow("NTP 37 with node 3") << "ntpOn" << QStringList{"3:2501"};
    // Id 22 is 16, followed by the three arguments in one byte each: disabled 1, then 5 and 2.
    QTest::newRow("zone status 22") << "zoneDisabled" << QStringList{"1:16010502"};
    // Codes above 255 travel as their low byte: -1 as ff, 300 as 2c.
    QTest::newRow("error 49") << "error" << QStringList{"1:31ff2c0203"};
    // Id 62 is 3e, followed by the four arguments 4, 1, 0 and 0 as one byte each.
    QTest::newRow("error clear 62") << "errorClear" << QStringList{"1:3e04010000"};
    QTest::newRow("delete errors 50") << "clearAll" << QStringList{"1:32"};
    QTest::newRow("test starts 45 to 48") << "tests" << QStringList{"1:2d", "1:2e", "1:2f", "1:30"};
    QTest::newRow("day part 34") << "dayPartInfo" << QStringList{"1:2203"};
    QTest::newRow("alarm 7") << "alarm" << QStringList{"1:070301"};
    // Bin 1 in one byte, then 165 (a5) in four bytes, high byte first.
    QTest::newRow("target temperature 32") << "binTarget" << QStringList{"1:2001000000a5"};
    // Bin 6 belongs to the other display, so the same call as in the row above sends nothing.
    QTest::newRow("target of the other display's bin") << "binTargetOther" << QStringList{};
    // 2024-02-29 13:05:09, 12-hour format and DST.
    QTest::newRow("date and time 15") << "dateTimeExample" << QStringList{"1:0f07e8021dcd0509"};
    // 85 holds both arguments: 5 for the zone and the top bit (80) for the flag passed as true.
    // The rest of the eight bytes is zero.
    QTest::newRow("time zone 16") << "timeZone" << QStringList{"1:1085000000000000"};
    // Id 59 is 3b, then the language as its number in the table (01 for "spa") and the used
    // languages, 3, in four bytes.
    QTest::newRow("language 59") << "language" << QStringList{"1:3b0100000003"};
    // Use first switched on: the bins to use (35) follow.
    QTest::newRow("settings 14") << "settings" << QStringList{"1:0ec518005001001e", "1:2300000000"};
    QTest::newRow("reload notices 11, 57, 58") << "cvUpdates" << QStringList{"1:0b", "1:39", "1:3a"};
    QTest::newRow("restoration dialog 40 with node 3") << "restorationBlock" << QStringList{"3:2801"};
    QTest::newRow("firmware versions 7") << "fwInfo"
                                         << QStringList{"1/7:" + QByteArray("a\nb\nc\nd\ne\nr1\nr2\nio\nsdk\n").toHex()};
    // Serial and model each end with a line break, as do the firmware versions; the store number
    // in the next row is sent as bare UTF-8, its ö as the bytes c3 b6.
    QTest::newRow("serial and model 25") << "serialModel" << QStringList{"1/25:" + QByteArray("S1\nM1\n").toHex()};
    QTest::newRow("store number 27") << "storeNumber" << QStringList{"1/27:" + QByteArray("St\xc3\xb6re").toHex()};
    // Mode 1, no Ethernet, no static address, three empty strings, Wi-Fi on,
    // "w" and "p", no static Wi-Fi address, three empty strings.
    // Object properties (30) and actions (31) of the mirror display, from tray 1 and zone 1.
    QTest::newRow("tray state 30/1") << "p1" << QStringList{"1:1e010105"};
    // The pattern of message 30 is 1e, the property, the tray or zone, then the value. Numbers
    // such as this product 7 take four bytes, flags and states one, as in the holding row below.
    QTest::newRow("product 30/2") << "p2" << QStringList{"1:1e020100000007"};
    QTest::newRow("holding 30/3") << "p3" << QStringList{"1:1e030101"};
    // 900 s is 0384 in hex.
    QTest::newRow("hold time 30/4") << "p4" << QStringList{"1:1e040100000384"};
    QTest::newRow("hold temperature 30/5") << "p5" << QStringList{"1:1e0501000000a5"};
    QTest::newRow("use first 30/8") << "p8" << QStringList{"1:1e080101"};
    QTest::newRow("group index 30/9") << "p9" << QStringList{"1:1e090100000002"};
    QTest::newRow("zone temperature error 30/10") << "p10" << QStringList{"1:1e0a0101"};
    QTest::newRow("zone temperature status 30/11") << "p11" << QStringList{"1:1e0b0100000002"};
    QTest::newRow("zone disabled 30/12") << "p12" << QStringList{"1:1e0c0101"};
    QTest::newRow("zone error flags 30/13") << "p13" << QStringList{"1:1e0d0100000040"};
    QTest::newRow("group id 30/14") << "p14" << QStringList{"1:1e0e0100000003"};
    QTest::newRow("tray fan target 30/15") << "p15" << QStringList{"1:1e0f010000003c"};
    QTest::newRow("zone day part 30/17") << "p17" << QStringList{"1:1e110104"};
    QTest::newRow("board fan actual 30/18") << "p18" << QStringList{"1:1e120500000046"};
    QTest::newRow("board fan target 30/19") << "p19" << QStringList{"1:1e130500000050"};
    // This property has no tray number: the value follows directly, and -3 travels as the 32-bit
    // two's complement fffffffd.
    QTest::newRow("ambient temperature 30/20") << "p20" << QStringList{"1:1e14fffffffd"};
    QTest::newRow("hold preset 30/21") << "p21" << QStringList{"1:1e150100000078"};
    QTest::newRow("upper temperature 30/22") << "p22" << QStringList{"1:1e1601000000b4"};
    QTest::newRow("lower temperature 30/23") << "p23" << QStringList{"1:1e170100000096"};
    // The property senders take the tray from the signal that called them. Called directly there
    // is none, and nothing may go out.
    QTest::newRow("a property without a sending tray") << "pNone" << QStringList{};
    QTest::newRow("mirror touch 31/1") << "a1" << QStringList{"1:1f0101"};
    QTest::newRow("mirror cancel 31/2") << "a2" << QStringList{"1:1f0201"};
    QTest::newRow("mirror member 31/3") << "a3" << QStringList{"1:1f030100000002"};
    // Tray 1, product 7 in four bytes and the flag true as a last byte.
    QTest::newRow("load product 31/4") << "a4" << QStringList{"1:1f04010000000701"};
    QTest::newRow("close cancel panel 31/5") << "a5" << QStringList{"1:1f0501"};
    // The 04 is the argument of the call, not a tray number as in the rows above.
    QTest::newRow("group selection off 31/6") << "a6" << QStringList{"1:1f0604"};
    QTest::newRow("ambient alarm 31/7") << "a7" << QStringList{"1:1f07"};
    // The closing notice is filled up with zeros to eight bytes, while the alarm before it has
    // two; both lengths are part of what the row fixes.
    QTest::newRow("ambient alarm closed 31/8") << "a8" << QStringList{"1:1f08000000000000"};
    QTest::newRow("zone state 33") << "zoneState" << QStringList{"1:210102"};
    QTest::newRow("zone day part 55") << "zoneDayPart" << QStringList{"1:370106"};
    // Tray 1 in one byte, then the 64-bit id with the high byte first.
    QTest::newRow("pan id 22") << "panId" << QStringList{"1/22:010123456789abcdef"};
    // 32 hex digits, so 16 zero bytes: none of the trays is holding when this row runs.
    QTest::newRow("remaining times 31") << "remaining" << QStringList{"1/31:" + QByteArray(4 * 8, '0')};
    // "1", "P", "ab", bin 1, "manual": strings as UTF-16 with their byte counts.
    QTest::newRow("holding-log start 30") << "haccpStart"
                                          << QStringList{"1/30:0000000200310000000200500000000400610062000000010000000c"
                                                         "006d0061006e00750061006c"};
    QTest::newRow("install result 23") << "installStatus" << QStringList{"1:1701"};
    // "1", "P", "ab", bin 1, "manual", 30 s left.
    QTest::newRow("holding-log stop 29") << "haccpStop"
                                         << QStringList{"1/29:0000000200310000000200500000000400610062000000010000000c"
                                                        "006d0061006e00750061006c0000001e"};
    // Use first, group dots; font 60 (sent as 16); Spanish (id 1 of this table), sound 80, Celsius, 30 min.
    QTest::newRow("settings request 13") << "settingsRequest" << QStringList{"1:0d0510015001001e"};
    // Further singles of the catalogue.
    QTest::newRow("day-part request 3") << "dayPartRequest" << QStringList{"1:0303000000000000"};
    QTest::newRow("cancel all holding 12") << "cancelAll" << QStringList{"1:0c"};
    QTest::newRow("firmware request 17") << "fwRequest" << QStringList{"1:1100000000000000"};
    QTest::newRow("manual start 27") << "manualStart" << QStringList{"1:1b05"};
    QTest::newRow("restate hold temperatures 36") << "restate" << QStringList{"1:2400000000000000"};
    QTest::newRow("cleaning 52") << "cleaning" << QStringList{"1:3401000000000000"};
    QTest::newRow("zone eco, off, suggestion 53, 54, 61") << "zoneModes" << QStringList{"1:350101", "1:360100", "1:3d0101"};
    // Read as 3c, mode 01, timeout 001e (30), shelf heat mode 01, shelf heat temperature 008c
    // (140) and a last 00. The two numbers take two bytes each.
    QTest::newRow("eco settings 60") << "ecoConfig" << QStringList{"1:3c01001e01008c00"};
    // From a secondary display: preheat entered and left (63, 42), zone day part (43).
    QTest::newRow("preheat 63, 42 and day part 43 of a secondary") << "secondaryEvents"
                                                                    << QStringList{"1:3f01", "1:2a0100000000", "1:2b010300"};
    QTest::newRow("tag release 21") << "deregister" << QStringList{"1/21:0102030405060708"};
    // Tagged pans: the primary to its secondary (28, 29), the secondary's hold events (24, 32).
    QTest::newRow("reader error 28") << "readerError" << QStringList{"1:1c"};
    QTest::newRow("product mismatch 29, bin 5 on, reason 3") << "mismatch" << QStringList{"1:1d050103"};
    // Bin 5, the UID, "manual" as UTF-16 with its byte count, 90 s left.
    QTest::newRow("hold stop 24 of a secondary") << "holdStopToPrimary"
                                                 << QStringList{"1/24:050102030405060708"
                                                                "0000000c006d0061006e00750061006c0000005a"};
    QTest::newRow("hold expiry 32 of a secondary") << "holdExpiryToPrimary"
                                                   << QStringList{"1/32:050102030405060708"};
    // The board manager's zone data (multi 1: operating mode, then the 20
    // bins' temperatures) and all bins' targets (multi 23: count, then each).
    QTest::newRow("zone monitor 1") << "zoneMonitor"
                                    << QStringList{"1/1:0003" + QByteArray("0096").repeated(8) + QByteArray("0000").repeated(12)};
    // (the factory heater test's targets of this cabinet, 4x2: two bins a zone)
    QTest::newRow("bin targets 23") << "binTargets"
                                    << QStringList{"1/23:14" "00c800c800b400b40096009600820082" + QString(24 * 2, '0')};
    // File records: the name zero-padded to 64 bytes, then the file.
    auto fileRecord = [](int id, const QByteArray &name, const QByteArray &content) {
        return QStringLiteral("1/%1:").arg(id) + (name + QByteArray(64 - name.size(), '\0') + content).toHex();
    };
    // The name in the record is the program's own path under /root, not the place where the test
    // root keeps the file. This name has 15 characters, so 49 zeros follow and the content starts
    // at byte 64.
    QTest::newRow("menu file 11") << "file11" << QStringList{fileRecord(11, "/root/menu.json", "{\"m\":1}\n")};
    QTest::newRow("settings file 12") << "file12" << QStringList{fileRecord(12, "/root/config.txt", "tempUnit=0\n")};
    QTest::newRow("day-parts file 13") << "file13" << QStringList{fileRecord(13, "/root/dayParts.json", "{\"d\":1}\n")};
    QTest::newRow("display identity file 15") << "file15" << QStringList{fileRecord(15, "/root/ui_id.hcc", "ui 7\n")};
    // Ids 10 and 14 travel from the updater only: a display sends neither.
    QTest::newRow("program file 10 not from a display") << "file10" << QStringList{};
    QTest::newRow("file 14 not from a display") << "file14" << QStringList{};
    // A record of the other display's message is acknowledged with 44.
    // The display program's part number (multi 26; a secondary sends it once a
    // start, when it has found the primary).
    QTest::newRow("program part number 26, once") << "uiFirmware" << QStringList{"1/26:" + QByteArray(KrtBoard::UiPartNumber).toHex()};
    // One 44 (2c) for each record: the 608 bytes sent by this row make a record of 512 and one of
    // 96.
    QTest::newRow("acknowledgement 44 of a received record") << "recordAck" << QStringList{"1:2c", "1:2c"};
    // A secondary's hold events (multi 24, 32) go on to the cloud bridge here.
    QTest::newRow("hold expiry 32 from the secondary, to the cloud") << "expiryFromSecondary" << QStringList{"1:2c"};
    QTest::newRow("hold stop 24 from the secondary, to the cloud") << "stopFromSecondary" << QStringList{"1:2c"};
    // Strings here are a byte count in four bytes and then UTF-16 text: "w" is 00000002 0077 and
    // "p" is 00000002 0070.
    QTest::newRow("network settings 28")
        << "network"
        << QStringList{"1/28:000000010000ffffffffffffffffffffffff01"
                       "0000000200770000000200700" "0ffffffffffffffffffffffff"};
}

// Flushes the bus, runs the branch named by the row, then compares everything that left with the
// expected list, in order and without the cabinet's background messages. The zone monitor and bin
// target rows return early with a looser comparison, since other messages of the same kind may go
// out around theirs.
void TstCanMessages::golden()
{
    QFETCH(QString, call);
    QFETCH(QStringList, sent);
    CabinetManager *cm = m_app.cabinet.get();
    ConfigurationManager *c = settings();
    messages(); // what came before
    if (call == "rollCall") cm->sendRequestRollCallMsg();
    else if (call == "rollCallAnswer") { cm->set_orientationId(2); cm->processRollCallRequest(); }
    else if (call == "resync") cm->sendResyncRequest();
    else if (call == "modbusBroken") cm->sendModbusBrokenLinkProperty(true);
    else if (call == "activelyHolding") cm->sendActivelyHoldingProperty(true);
    else if (call == "ntpOn") cm->sendNtpOn(true);
    else if (call == "zoneDisabled") cm->sendZoneDisabledInfo(true, 5, 2);
    else if (call == "error") cm->sendErrorInfo(-1, 300, 2, 3);
    else if (call == "errorClear") cm->sendErrorClearInfo(4, 1, 0, 0);
    else if (call == "clearAll") cm->sendClearAllErrorInfo();
    else if (call == "tests") {
        // The order of these four calls is the order of the bytes 2d to 30 in the row.
        cm->sendScreenTestStart();
        cm->sendScreenTestStop();
        cm->sendRfIdTestStart();
        cm->sendSystemInfoTestStart();
    } else if (call == "dayPartInfo") cm->sendDayPartInfo(3);
    else if (call == "alarm") cm->sendRequestAlarm(3, true);
    else if (call == "binTarget") cm->sendBinTargetTemp(1, 165);
    else if (call == "binTargetOther") cm->sendBinTargetTemp(6, 165);
    else if (call == "dateTimeExample") {
        c->set_timeFormatAMPM(true);
        c->set_dstEnabled(true);
        // The bytes are 0f, the year 07e8, month 02, day 1d and then cd for the hour: 13 is 0d,
        // and the two settings switched on above add the top bits c0. Minutes 05 and seconds 09
        // follow.
        cm->sendCurrentDateTimeDataChangeRequest(2024, 2, 29, 13, 5, 9);
    } else if (call == "timeZone") cm->sendTimeZoneChangeRequest(true, 5);
    else if (call == "language") {
        c->set_languageId(QStringLiteral("spa"));
        c->set_usedLanguages(3);
        cm->sendLanguageSettingsData();
    } else if (call == "settings") {
        // Every setting that goes into message 14 is written here, so that the row does not depend
        // on what earlier rows or the configuration file left.
        c->set_useFirstEnabled(true);
        c->set_advancedZoneOptionsEnable(false);
        c->set_groupDotsEnabled(true);
        c->set_individualDPEnabled(false);
        c->set_demoModeFlag(false);
        c->set_productDiscardFlash(false);
        c->set_screenCleanActive(1);
        c->set_timerColorStatus(true);
        c->set_labelFontSize(24);
        c->set_languageId(QStringLiteral("eng_USA"));
        c->set_soundLevel(80);
        c->set_tempUnit(1);
        c->set_screenCleanTimeout(30);
        // Expected are the flags c5, font 18 (24), language 00, sound 50 (80), unit 01, a 00 and
        // the timeout 1e (30). In c5 the low bits 05 are use first and group dots, as in settings
        // request 13; c0 comes from screen cleaning and the timer colour status.
        cm->sendConfigSettingsData();
    } else if (call == "cvUpdates") {
        cm->sendCvUpdate();
        cm->sendCvUpdateProducts();
        cm->sendCvUpdateDayparts();
    } else if (call == "restorationBlock") cm->sendRestorationDialogBlockEnable(true);
    else if (call == "fwInfo") {
        // The order of this list is the order of the lines in the message: five I/O boards, two
        // readers, then the two IoT versions.
        const QStringList v{"a", "b", "c", "d", "e", "r1", "r2", "io", "sdk"};
        c->set_ioBoardFirmwareVersion0(v[0]);
        c->set_ioBoardFirmwareVersion1(v[1]);
        c->set_ioBoardFirmwareVersion2(v[2]);
        c->set_ioBoardFirmwareVersion3(v[3]);
        c->set_ioBoardFirmwareVersion4(v[4]);
        c->set_readerFirmwareVersion1(v[5]);
        c->set_readerFirmwareVersion2(v[6]);
        c->set_iotSoftwareVersion(v[7]);
        c->set_iotSdkVersion(v[8]);
        messages(); // version changes may go out by themselves
        c->sendFwInfoViaCanbus();
    } else if (call == "serialModel") {
        // The serial and model number stay set after this row, as does the store number below. The
        // "found" row of received() expects exactly these texts when the partner answers.
        c->set_serialNumber("S1");
        c->set_modelNumber("M1");
        messages();
        c->sendSerialModelNumbersViaCanbus();
    } else if (call == "storeNumber") {
        c->set_storeNumber(QString::fromUtf8("St\xc3\xb6re"));
        messages();
        c->sendStoreNumberViaCanbus();
    } else if (call == "network") {
        c->set_networkMode(1);
        c->set_ethEnabled(false);
        c->set_staticIPEnabled(false);
        c->set_ipAddress(QLatin1String(""));
        c->set_netmask(QLatin1String(""));
        c->set_gateway(QLatin1String(""));
        c->set_wifiEnabled(true);
        c->set_wifiSSID("w");
        c->set_wifiPassword("p");
        c->set_wifiStaticIp(false);
        c->set_wifiIpAddr(QLatin1String(""));
        c->set_wifiNetmask(QLatin1String(""));
        c->set_wifiGateway(QLatin1String(""));
        messages();
        cm->sendNetworkConfiguration();
    } else if (call.startsWith("p") || call.startsWith("a") || call == "zoneState" || call == "zoneDayPart"
               || call == "panId" || call == "remaining" || call == "haccpStart" || call == "haccpStop") {
        // The branch condition takes each call beginning with "p" or "a" that has not been handled
        // above; "activelyHolding" and "alarm" therefore have to stand earlier in the chain. A new
        // call with such a first letter belongs above this branch or inside it.
        TrayBarSc *t = cm->getTrayPtr(1);
        ZoneManager *z = cm->getZonePtr(1);
        QVERIFY(t && z);
        // Inside this branch c is the list of connections and hides the settings object of the
        // same name. Each connection is noted so that it can be undone at the end of the branch.
        QList<QMetaObject::Connection> c;
        // The slots are reached through a real signal because they ask which tray or zone called
        // them. The parameters are auto so that member pointers of any signature fit.
        auto fromTray = [&](auto signal, auto slot) { c << QObject::connect(t, signal, cm, slot); };
        auto fromZone = [&](auto signal, auto slot) { c << QObject::connect(z, signal, cm, slot); };
        using T = TrayBarSc;
        using Z = ZoneManager;
        using C = CabinetManager;
        // The signal is emitted by hand with the value, so the 05 in the expected bytes comes from
        // this argument and not from the tray's stored state.
        if (call == "p1") { fromTray(&T::trayStateChanged, &C::sendTrayStateToRemoteDisplay); emit t->trayStateChanged(5); }
        else if (call == "p2") { fromTray(&T::productIdChanged, &C::sendProductIdToRemoteDisplay); emit t->productIdChanged(7); }
        else if (call == "p3") { fromTray(&T::holdingChanged, &C::sendHoldingToRemoteDisplay); emit t->holdingChanged(true); }
        else if (call == "p4") { fromTray(&T::holdTimeChanged, &C::sendHoldTimeToRemoteDisplay); emit t->holdTimeChanged(900); }
        else if (call == "p5") { fromTray(&T::holdTemperatureChanged, &C::sendHoldTempToRemoteDisplay); emit t->holdTemperatureChanged(165); }
        else if (call == "p8") { fromTray(&T::useBinChanged, &C::sendUseBinToRemoteDisplay); emit t->useBinChanged(true); }
        else if (call == "p9") { fromTray(&T::groupIndexChanged, &C::sendGroupIndexToRemoteDisplay); emit t->groupIndexChanged(2); }
        else if (call == "p10") { fromZone(&Z::tempErrorChanged, &C::sendTempErrorToRemoteDisplay); emit z->tempErrorChanged(true); }
        else if (call == "p11") { fromZone(&Z::tempStatusChanged, &C::sendTempStatusToRemoteDisplay); emit z->tempStatusChanged(2); }
        else if (call == "p12") { fromZone(&Z::disabledFlagChanged, &C::sendDisabledFlagToRemoteDisplay); emit z->disabledFlagChanged(true); }
        else if (call == "p13") { fromZone(&Z::errorFlagsChanged, &C::sendErrorFlagsToRemoteDisplay); emit z->errorFlagsChanged(64); }
        else if (call == "p14") { fromTray(&T::groupIDChanged, &C::sendGroupIdToMirror); emit t->groupIDChanged(3); }
        else if (call == "p15") { fromTray(&T::targetFanSpeedChanged, &C::sendTargetFanSpeedRemoteDisplay); emit t->targetFanSpeedChanged(60); }
        else if (call == "p17") { fromZone(&Z::currentDayPartChanged, &C::sendZoneCurrentDayPartToMirror); emit z->currentDayPartChanged(4); }
        else if (call == "p18") cm->sendBinActualFanSpeed(5, 70);
        else if (call == "p19") cm->sendBinTargetFanSpeed(5, 80);
        else if (call == "p20") cm->sendAmbientTempValue(-3);
        else if (call == "p21") { fromTray(&T::holdTimePreSetChanged, &C::sendHoldTimePreSetToRemoteDisplay); emit t->holdTimePreSetChanged(120); }
        else if (call == "p22") { fromTray(&T::upperTemperatureChanged, &C::sendUpperTempToRemoteDisplay); emit t->upperTemperatureChanged(180); }
        else if (call == "p23") { fromTray(&T::lowerTemperatureChanged, &C::sendLowerTempToRemoteDisplay); emit t->lowerTemperatureChanged(150); }
        else if (call == "pNone") cm->sendHoldTimeToRemoteDisplay(900);
        else if (call == "a1") { fromTray(&T::mirrorClicked, &C::sendMirrorClick); emit t->mirrorClicked(); }
        else if (call == "a2") { fromTray(&T::mirrorCancelHolding, &C::sendMirrorCancelHolding); emit t->mirrorCancelHolding(); }
        else if (call == "a3") { fromTray(&T::mirrorSelectSubProduct, &C::sendMirrorSelectSubProduct); emit t->mirrorSelectSubProduct(2); }
        else if (call == "a4") { fromTray(&T::sendActionTrayLoadProduct, &C::sendActionTrayLoadProduct); emit t->sendActionTrayLoadProduct(7, true); }
        else if (call == "a5") { fromTray(&T::closeCancelPanel, &C::sendCloseCancelPanel); emit t->closeCancelPanel(); }
        else if (call == "a6") cm->sendDisableGroupSelection(4);
        else if (call == "a7") cm->sendAmbientTempAlarm();
        else if (call == "a8") cm->sendClearAmbientTempAlarm();
        else if (call == "zoneState") { fromZone(&Z::zStateChanged, &C::sendZoneState); emit z->zStateChanged(2); }
        else if (call == "zoneDayPart") {
            cm->set_hasMirrorDisplay(true); // sent to a mirror only
            // The mirror flag is already set when the signal is emitted, as the message depends on
            // it.
            fromZone(&Z::nextDayPartChanged, &C::sendZoneDayPartInfo);
            emit z->nextDayPartChanged(6);
            // Put back for the rows that follow, which expect a primary without a mirror.
            cm->set_hasMirrorDisplay(false);
        } else if (call == "panId") { fromTray(&T::panIdChanged, &C::sendPanIdToRemoteDisplay); emit t->panIdChanged(0x0123456789abcdefULL); }
        else if (call == "remaining") cm->sendRemainingTimesToRemoteDisplay();
        else if (call == "haccpStop") {
            // The slot has two overloads: the one with a sixth argument, the seconds left, makes
            // the stop message 29, and the one with five makes the start message 30. qOverload is
            // needed to name one of them.
            c << QObject::connect(t, &T::holdingStopped, cm,
                                  qOverload<QString, QString, QString, int, QString, int>(&C::sendHaccpLogToRemoteDisplay));
            emit t->holdingStopped("1", "P", "ab", 1, "manual", 30);
        } else if (call == "haccpStart") {
            c << QObject::connect(t, &T::holdingStarted, cm,
                                  qOverload<QString, QString, QString, int, QString>(&C::sendHaccpLogToRemoteDisplay));
            emit t->holdingStarted("1", "P", "ab", 1, "manual");
        } else QFAIL("unknown call");
        // If these connections stayed, later changes of the running tray or zone would send extra
        // messages into other rows.
        for (const auto &k : c)
            QObject::disconnect(k);
    } else if (call == "installStatus") cm->sendNewAppInstallSucess(true);
    else if (call == "settingsRequest") {
        // The call below passes no language name, so the language byte 01 in the request comes
        // from this setting.
        c->set_languageId(QStringLiteral("spa"));
        c->set_productDiscardFlash(false);
        cm->sendConfigSettingsChangeRequest(true, false, true, false, 60, false, 80, 1, 0, 30, false);
    }
    else if (call == "dayPartRequest") cm->sendDayPartRequest(3);
    else if (call == "cancelAll") cm->sendCancelAllHolding();
    else if (call == "fwRequest") cm->sendFwInfoRequest();
    else if (call == "manualStart") cm->sendUserRequestsManualTimerStart(5);
    else if (call == "restate") cm->reStateTraysHoldTemps();
    else if (call == "cleaning") cm->sendCleaningModeToRemoteDisplay(true);
    else if (call == "zoneModes") {
        cm->sendZoneEcoModeToRemoteDisplay(1, true);
        cm->sendZoneOffModeToRemoteDisplay(1, false);
        cm->sendSuggestEcoModeToRemoteDisplay(1, true);
    } else if (call == "ecoConfig") {
        c->set_ecoActivateMode(1);
        c->set_ecoActivateTimeout(30);
        c->set_ecoShelfHeatMode(1);
        c->set_ecoShelfHeatTemp(140);
        messages();
        cm->sendEcoModeConfigToRemoteDisplay();
    } else if (call == "secondaryEvents") {
        // The senders of a secondary display, reached from tray 1 and zone 1 as there.
        TrayBarSc *t = cm->getTrayPtr(1);
        ZoneManager *z = cm->getZonePtr(1);
        // Checked before the role is changed: a failure here leaves golden() at once, and the role
        // is then still that of a primary.
        QVERIFY(t && z);
        // These messages are a secondary's own, so the program plays that role until the branch
        // ends; the later rows need role 1 again.
        cm->set_uiRole(2);
        auto c1 = QObject::connect(t, &TrayBarSc::enterPreheat, cm, &CabinetManager::sendZoneEnterPreheatInfo);
        auto c2 = QObject::connect(t, &TrayBarSc::exitPreheat, cm, &CabinetManager::sendZoneExitPreheatInfo);
        auto c3 = QObject::connect(z, &ZoneManager::currentDayPartChanged, cm, &CabinetManager::sendZoneDaypartChanged);
        emit t->enterPreheat();
        emit t->exitPreheat();
        // The new day part 3 is followed by the previous one in the message: 2b, zone 01, 03, 00.
        // The received row for message 43 has the same order.
        emit z->currentDayPartChanged(3);
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        QObject::disconnect(c3);
        cm->set_uiRole(1);
    } else if (call == "deregister") cm->sendDeregisterTag(0x0102030405060708ULL);
    else if (call == "readerError") cm->sendShowReaderError();
    else if (call == "mismatch") cm->sendShowProductMismatch(5, true, 3);
    else if (call == "holdStopToPrimary" || call == "holdExpiryToPrimary") {
        // The hold events go to the primary, so the display has to be a secondary while it sends
        // them; role 1 is set again after the call.
        cm->set_uiRole(2);
        if (call == "holdStopToPrimary")
            cm->sendHoldStoppedEventToMaster(5, 0x0102030405060708ULL, QStringLiteral("manual"), 90);
        else
            cm->sendHoldExpiredEventToMaster(5, 0x0102030405060708ULL);
        cm->set_uiRole(1);
    }
    else if (call == "zoneMonitor") {
        auto *io = qobject_cast<MasterIoManager *>(m_app.contextObject("masterIOmanager"));
        QVERIFY(io);
        QModbusPollInfo *poll = io->pollInfo(QStringLiteral("allZonesMonitorInfo"));
        // Register 0 holds the operating mode and registers 1 to 20 the bin temperatures, so at
        // least 21 are needed for the writes below.
        QVERIFY(poll && poll->registers.size() >= 21); // mode and temperatures
        // As many registers as the live block has; those beyond the first 21 stay 0.
        QVector<uint16_t> regs(int(poll->registers.size()), 0);
        regs[0] = 3; // the operating mode the cabinet runs in after preheat
        // All 20 temperatures are set to 150 (0096), yet the row expects that value for the first
        // eight bins only and 0000 for the other twelve: the 4x2 cabinet has eight bins.
        for (int k = 1; k <= 20; ++k)
            regs[k] = 150;
        const QVector<uint16_t> live = poll->registers;
        poll->registers = regs;
        io->processAllZonesMonitorInfo();
        // The live registers are put back before messages() lets the event loop run, so the
        // program does not work on with the made-up temperatures.
        poll->registers = live;
        // The argument true is needed here, because messages() otherwise leaves out multi 1 as
        // periodic data.
        const QStringList out = withoutBackground(messages(true), sent);
        // The board's own polls go on meanwhile: their zone data may go out
        // before or after this one, and nothing else may.
        const bool onlyZoneData = std::all_of(out.begin(), out.end(), [](const QString &m) {
            return m.startsWith(QLatin1String("1/1:"));
        });
        QVERIFY2(out.contains(sent.first()) && onlyZoneData, qPrintable(out.join(" ")));
        return;
    } else if (call == "binTargets") {
        auto *io = qobject_cast<MasterIoManager *>(m_app.contextObject("masterIOmanager"));
        QVERIFY(io);
        // The row expects the count 14 (20), then 200, 200, 180, 180, 150, 150, 130 and 130 as two
        // bytes each, and twelve zeros for the bins this cabinet does not have.
        io->loadBinTempTest();
        QStringList out;
        for (const QString &m : messages())
            if (m.startsWith("1/23:"))
                out << m;
        QVERIFY2(!out.isEmpty(), "no multi 23");
        // Several target messages may leave while the test targets are loaded; the last one
        // carries the final values, so only that is compared.
        QCOMPARE(out.last(), sent.first());
        return;
    } else if (call.startsWith("file")) {
        // The digits after "file" are the multi id: "file11" gives 11.
        const int id = call.mid(4).toInt();
        // Ids 10 and 14 have no name of their own here and fall through to the last one; it does
        // not matter, as nothing may be sent for them.
        const QString name = id == 11 ? "menu.json" : id == 12 ? "config.txt" : id == 13 ? "dayParts.json" : "ui_id.hcc";
        const QString path = KrtPaths::path("/root/" + name);
        QFile f(path);
        // The running cabinet may own a file of this name, so its content is kept and written
        // back, and a file that was not there before is removed again.
        const bool existed = f.exists();
        QByteArray before;
        if (existed && f.open(QIODevice::ReadOnly)) {
            before = f.readAll();
            f.close();
        }
        QVERIFY(m_app.root->write("/root/" + name,
                                  id == 11 ? "{\"m\":1}\n" : id == 12 ? "tempUnit=0\n" : id == 13 ? "{\"d\":1}\n" : "ui 7\n"));
        cm->sendFileViaCanbus(QStringLiteral("/etc/passwd"), id); // the path given is not used
        // The file is read as the request is made; the display's own copy comes back.
        if (existed)
            QVERIFY(m_app.root->write("/root/" + name, before));
        else
            QFile::remove(path);
    } else if (call == "uiFirmware") {
        // Called twice on purpose: the row expects a single message, so the second call has to
        // stay silent.
        c->sendFirmwareVersionViaCanbus();
        c->sendFirmwareVersionViaCanbus();
    } else if (call == "recordAck") {
        // Two records of the partner's firmware text (multi 26), taken as its version.
        const QByteArray text = "A7-9999 " + QByteArray(600, 'x');
        QVERIFY(sendMulti(2, 26, text));
        // The comma expression moves the program's clock at each try and then compares. Of the 608
        // characters only the first 64 are kept as the partner's version, that is "A7-9999 " and
        // 56 times x.
        QTRY_VERIFY_WITH_TIMEOUT((m_app.clock->advance(10), c->get_theOtherUiFwVersion() == QString::fromLatin1(text.left(64))),
                                 10000);
    }
    else if (call == "expiryFromSecondary" || call == "stopFromSecondary") {
        // Both signals are watched in both rows, and the wait below asks for one event in total.
        QSignalSpy expired(cm, &CabinetManager::event_holdExpired);
        QSignalSpy stopped(cm, &CabinetManager::event_holdStopped);
        const bool expiry = call == "expiryFromSecondary";
        // bin 5, the UID; for a stop the method as UTF-16 with its byte count and the seconds left
        const QByteArray payload = QByteArray::fromHex(
            expiry ? "050102030405060708" : "050102030405060708" "0000000c006d0061006e00750061006c" "0000005a");
        QVERIFY(sendMulti(2, expiry ? 32 : 24, payload));
        QTRY_VERIFY_WITH_TIMEOUT((m_app.clock->advance(10), expired.count() + stopped.count() == 1), 10000);
        const QList<QVariant> e = expiry ? expired.at(0) : stopped.at(0);
        // The id is passed on as hex text without its leading zero, so the bytes 0102030405060708
        // become "102030405060708". Argument 3 is the bin, 4 the method and 5 the seconds left.
        QCOMPARE(e.at(2).toString(), QStringLiteral("102030405060708"));
        QCOMPARE(e.at(3).toInt(), 5);
        if (!expiry) {
            QCOMPARE(e.at(4).toString(), QStringLiteral("manual"));
            QCOMPARE(e.at(5).toInt(), 90);
        }
    }
    else {
        QFAIL("unknown call");
    }
    // The expected list goes in as well, so that a background kind which the row asks for is not
    // filtered out.
    const QStringList out = withoutBackground(messages(), sent);
    QVERIFY2(out == sent, qPrintable(out.join(" ")));
}

// The holding code's message builders, in the same table form.
void TstCanMessages::builders_data()
{
    // The messages are built while the table is filled; builders() then compares them as hex,
    // which makes a failure readable.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("hex");
    // Id 24 is 18, bin 6, then 600 as 00000258 in four bytes.
    QTest::newRow("NFC start 24") << BinTimerRouter::startBinTimerMessage(6, 600) << QByteArray("180600000258");
    // A time of -1 stands for a discard and travels as ffffffff.
    QTest::newRow("NFC start 24, discard") << BinTimerRouter::startBinTimerMessage(6, -1) << QByteArray("1806ffffffff");
    QTest::newRow("NFC stop 25") << BinTimerRouter::stopBinTimerMessage(6) << QByteArray("1906");
    QTest::newRow("timer expired 51") << BinTimerRouter::binTimerExpiredMessage(5) << QByteArray("3305");
    QTest::newRow("tag indicator 38") << BinTimerRouter::tagIndicatorMessage(4, true) << QByteArray("2604");
    QTest::newRow("tag indicator off 39") << BinTimerRouter::tagIndicatorMessage(4, false) << QByteArray("2704");
    // Unlike the builders above, this one puts no id in front: the bytes begin with bin 7,
    // followed by the 64-bit id with the high byte first.
    QTest::newRow("pan id 9") << BinTimerRouter::binPanIdMessage(7, 0x0123456789abcdefULL)
                              << QByteArray("070123456789abcdef");
    // Holding record 5 and 6: 21 bytes, each field little-endian.
    trayInfo ti;
    ti.binNumber = 6;
    ti.holdActivity = 2;
    ti.dayPart = 1;
    ti.isGroup = 0;
    ti.groupId = 0x01020304;
    ti.groupIndex = 3;
    ti.remainingTime = 900;
    // Larger than 32 bits, so a field cut down to four bytes would show in the expected hex.
    ti.expectedTime = 0x0000018c00000001LL;
    // Bin 06, activity 02, day part 01, group flag 00, group id 04030201, index 03, remaining time
    // 84030000 (900) and the end time 010000008c010000: 1+1+1+1+4+1+4+8 = 21 bytes.
    QTest::newRow("holding record 5 and 6") << ti.toBytes() << QByteArray("060201000403020103840300000100000" "08c010000");
}

void TstCanMessages::builders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, hex);
    QCOMPARE(bytes.toHex(), hex);
}

// Each row is one single from a given node, and the check column picks the comparison in
// received(). A row such as "nothing", which has no branch there, rests on the last test alone: no
// message may leave in reply.
void TstCanMessages::received_data()
{
    QTest::addColumn<int>("sender");
    QTest::addColumn<QByteArray>("single");
    QTest::addColumn<QString>("check");
    // Font 60 becomes 16, sound 5 the quietest level: confirmed with 14.
    QTest::newRow("settings request") << 2 << QByteArray::fromHex("0d863c0105000014") << "settings";
    QTest::newRow("demo mode from node 5") << 5 << QByteArray::fromHex("0e103c0150000014") << "noDemo";
    QTest::newRow("year 65535") << 2 << QByteArray::fromHex("0fffff021d0d0509") << "noClock";
    QTest::newRow("answer 19") << 2 << QByteArray::fromHex("13214137") << "found";
    QTest::newRow("unknown id 64") << 2 << QByteArray::fromHex("4001") << "nothing";
    // Messages of the secondary display for the cloud bridge, stamped on arrival.
    QTest::newRow("preheat entered 63") << 2 << QByteArray::fromHex("3f01") << "preheatEntered";
    // Bin 1, then 900 (0384) as a four-byte number.
    QTest::newRow("preheat left 42") << 2 << QByteArray::fromHex("2a0100000384") << "preheatExited";
    QTest::newRow("zone day part 43") << 2 << QByteArray::fromHex("2b010302") << "dayPartChanged";
    // Day part 12 (0c) and, in the next row, bin 30 (1e) are out of range: the messages have the
    // right form and sender, but no event may come of them.
    QTest::newRow("zone day part 43, day part 12") << 2 << QByteArray::fromHex("2b010c02") << "noEvent";
    QTest::newRow("preheat entered 63, bin 30") << 2 << QByteArray::fromHex("3f1e") << "noEvent";
    // The same bytes as in the first preheat row; only the node differs, and that is enough for a
    // refusal.
    QTest::newRow("preheat 63 from the primary's node") << 1 << QByteArray::fromHex("3f01") << "noEvent";
    // Ids without a sender in the program, and the partner's touches and states.
    QTest::newRow("name length 5") << 2 << QByteArray::fromHex("0505") << "nameLength";
    QTest::newRow("bin remaining time 8") << 2 << QByteArray::fromHex("080100000258") << "remaining";
    QTest::newRow("bin use 9") << 2 << QByteArray::fromHex("090101") << "useBin";
    QTest::newRow("zone day-part request 56") << 2 << QByteArray::fromHex("380104") << "zoneDayPart";
    QTest::newRow("touch of the mirror 31/1") << 2 << QByteArray::fromHex("1f0101") << "clicked";
    // Bin 5 is one of the secondary's own, so its state 6 is taken over. The next row is about
    // tray 1, which belongs to the primary, and must change nothing.
    QTest::newRow("tray state of the secondary 30/1") << 2 << QByteArray::fromHex("1e010506") << "trayState";
    QTest::newRow("tray property for the primary 30/4") << 2 << QByteArray::fromHex("1e040100000384") << "noHoldTime";
}

// Puts the state that rows depend on back, empties the bus, sets up the spies and sends one frame.
// messages() then runs the program until it is quiet, so that the effect of the frame is there
// when it is checked.
void TstCanMessages::received()
{
    QFETCH(int, sender);
    QFETCH(QByteArray, single);
    QFETCH(QString, check);
    ConfigurationManager *c = settings();
    c->set_demoModeFlag(false);
    // Cleared so that the "found" row sees a real change and not a partner found earlier.
    m_app.cabinet->set_slaveUiFound(false);
    messages();
    // Calls of date from before this row are forgotten, so the list checked for the refused year
    // holds only what this message caused.
    QFile::remove(m_app.tools->dir() + "/date.calls");
    QSignalSpy updated(m_app.cabinet.get(), &CabinetManager::configSettingsUpdated);
    CabinetManager *cm = m_app.cabinet.get();
    QSignalSpy entered(cm, &CabinetManager::zonePreheatEntered);
    QSignalSpy exited(cm, &CabinetManager::zonePreheatExited);
    QSignalSpy dayPart(cm, &CabinetManager::zoneDaypartChanged);
    TrayBarSc *tray = cm->getTrayPtr(1);
    QVERIFY(tray);
    QSignalSpy clicked(tray, &TrayBarSc::userClicked);
    // The value before the message; the row for property 30/4 sends 900 and expects this one to be
    // unchanged.
    const int holdTime = tray->get_holdTime();
    // The node alone is a full CAN id here, because a single has kind 0 in the upper bits.
    QVERIFY(m_app.canBus.send(quint32(sender), single));
    QStringList out = messages();
    if (check == "settings") {
        QCOMPARE(c->get_labelFontSize(), 16);
        QCOMPARE(c->get_soundLevel(), 10);
        QVERIFY2(!out.isEmpty(), "no confirmation");
        // The flags 86, language 01 and timeout 14 come back as they were sent, while font 3c (60)
        // has become 10 (16) and sound 05 has become 0a (10).
        QCOMPARE(out.at(0), QStringLiteral("1:0e8610010a000014"));
    } else if (check == "noDemo") {
        QCOMPARE(c->get_demoModeFlag(), false);
        QCOMPARE(updated.count(), 0);
    } else if (check == "noClock") {
        QCOMPARE(m_app.tools->calls("date"), QStringList{});
    } else if (check == "found") {
        QCOMPARE(m_app.cabinet->get_slaveUiFound(), true);
        // The partner found: the identity goes to it.
        const QStringList identity{"1/25:" + QByteArray("S1\nM1\n").toHex(), "1/27:" + QByteArray("St\xc3\xb6re").toHex()};
        // The exact list and its order are compared: serial and model first, then the store
        // number. Their texts were set by the golden rows.
        QCOMPARE(withoutBackground(out, identity), identity);
    } else if (check == "preheatEntered") {
        QCOMPARE(entered.count(), 1);
        // Argument 1 is the bin. Argument 0, the stamp of the arrival, is left out of the
        // comparison, here and in the two checks below.
        QCOMPARE(entered.at(0).at(1).toInt(), 1);
    } else if (check == "preheatExited") {
        QCOMPARE(exited.count(), 1);
        QCOMPARE(exited.at(0).at(1).toInt(), 1);
        QCOMPARE(exited.at(0).at(2).toInt(), 900);
    } else if (check == "dayPartChanged") {
        QCOMPARE(dayPart.count(), 1); // zone, previous, new
        // The message 2b010302 has the new day part 3 before the previous one, 2, while the signal
        // gives them the other way round; mid(1) skips the stamp.
        QCOMPARE(dayPart.at(0).mid(1), (QVariantList{1, 2, 3}));
    } else if (check == "noEvent") {
        QCOMPARE(entered.count() + exited.count() + dayPart.count(), 0);
    } else if (check == "nameLength") {
        QCOMPARE(c->get_prodNameLength(), 5);
    } else if (check == "remaining") {
        QCOMPARE(tray->get_remainingTime(), 600);
    } else if (check == "useBin") {
        QCOMPARE(tray->get_useBin(), true);
    } else if (check == "zoneDayPart") {
        QCOMPARE(cm->getZonePtr(1)->get_nextDayPart(), 4);
    } else if (check == "clicked") {
        QCOMPARE(clicked.count(), 1);
    } else if (check == "trayState") {
        QCOMPARE(cm->get_trayState(5), 6);
    } else if (check == "noHoldTime") {
        QCOMPARE(tray->get_holdTime(), holdTime);
    }
    // With an empty expected list all background kinds are dropped, and nothing else may remain.
    // The settings and found rows have compared their replies above, and the touch row does not
    // look at what is sent.
    if (check != "settings" && check != "found" && check != "clicked")
        out = withoutBackground(out, {});
    if (check != "settings" && check != "found" && check != "clicked")
        QVERIFY2(out.isEmpty(), qPrintable(out.join(" ")));
}

// A 44 from the secondary must raise the signal, and one from node 7 or 3 must not. As nothing
// happens for a refused frame, a second valid 44 is sent after them: once its signal has come, the
// frames before it have had their turn.
void TstCanMessages::recordAcknowledgement()
{
    QSignalSpy ack(m_app.can, &CanbusManager::canFileRecordSuccess);
    QVERIFY(m_app.canBus.send(2, QByteArray(1, char(44))));
    QTRY_VERIFY_WITH_TIMEOUT((m_app.clock->advance(10), ack.count() == 1), 10000);
    // From a node that is no display or updater, it is no acknowledgement;
    // nor from the updater, to which this display sends no records.
    QVERIFY(m_app.canBus.send(7, QByteArray(1, char(44))));
    QVERIFY(m_app.canBus.send(3, QByteArray(1, char(44))));
    QVERIFY(m_app.canBus.send(2, QByteArray(1, char(44))));
    // A count of 2 could also be reached through one of the refused nodes, which is why the count
    // is checked again after the loop below.
    QTRY_VERIFY_WITH_TIMEOUT((m_app.clock->advance(10), ack.count() == 2), 10000);
    // Let anything late arrive, without answering the board manager's own records.
    for (int i = 0; i < 50; ++i) {
        // messages() is not used for this wait because it would send acknowledgements of its own
        // from node 2 and so raise the count.
        m_app.clock->advance(10);
        QCoreApplication::processEvents();
    }
    QCOMPARE(ack.count(), 2);
}

void TstCanMessages::trayRecordSignals_data()
{
    // A tray record (multi 5) from the secondary display: the signal the
    // primary announces it with, per board.
    QTest::addColumn<int>("activity");
    // The length of the record as sent. A full record has 21 bytes, and the last two rows are one
    // byte off to either side.
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("newBoard");
    QTest::addColumn<QString>("olderBoard");
    // The column for the new board is empty in every row: there a tray record raises none of the
    // three signals.
    QTest::newRow("2: started") << 2 << 21 << "" << "started";
    QTest::newRow("5: update") << 5 << 21 << "" << "update";
    QTest::newRow("0: stopped") << 0 << 21 << "" << "stopped";
    for (int a : {1, 3, 4, 6})
        QTest::newRow(qPrintable(QStringLiteral("%1: none").arg(a))) << a << 21 << "" << "";
    QTest::newRow("20 bytes: refused") << 2 << 20 << "" << "";
    QTest::newRow("22 bytes: refused") << 2 << 22 << "" << "";
}

// Sends one tray record as the secondary does and notes which of the three holding signals the
// primary raises and with what record. All rows end the wait on the same event, so the rows that
// expect no signal are tested after the message was handled and not merely before it arrived.
void TstCanMessages::trayRecordSignals()
{
    QFETCH(int, activity);
    QFETCH(int, size);
    QFETCH(QString, newBoard);
    QFETCH(QString, olderBoard);
    const QString expected = KrtBoard::Older ? olderBoard : newBoard;
    CabinetManager *cm = m_app.cabinet.get();
    QStringList seen;
    QList<trayInfo> records;
    // Returns a slot that notes its own name and the record. It holds references to the local
    // lists, so the connections must not outlive this function.
    auto note = [&](const char *name) {
        return [&seen, &records, name](trayInfo ti) {
            seen << QString::fromLatin1(name);
            records << ti;
        };
    };
    connect(cm, &CabinetManager::appHoldingStartedSignal, this, note("started"));
    connect(cm, &CabinetManager::holdingUpdateSignal, this, note("update"));
    connect(cm, &CabinetManager::appHoldingStoppedSignal, this, note("stopped"));
    trayInfo ti;
    ti.binNumber = 5; // one of the secondary's bins
    ti.holdActivity = quint8(activity);
    ti.remainingTime = 600;
    // An end time far in the past: if it were taken from the message, the range check at the end
    // would fail.
    ti.expectedTime = 1; // the sender's end time is not used
    QByteArray bytes = ti.toBytes();
    // Cut to 20 bytes or filled with a zero to 22 for the refused sizes; at 21 nothing is added.
    bytes = size < bytes.size() ? bytes.left(size) : bytes + QByteArray(size - bytes.size(), '\0');
    // Handled once the CAN manager has passed the whole message on.
    bool handled = false;
    connect(m_app.can, &CanbusManager::receivedMpm, this, [&handled](int id) { handled = handled || id == 5; });
    // Arrival happens at some moment while sendMulti() and the wait below move the clock, so the
    // times before and after form the limits for the expected end.
    const qint64 before = m_app.clock->wallMs();
    QVERIFY(sendMulti(2, 5, bytes));
    QTRY_VERIFY_WITH_TIMEOUT((m_app.clock->advance(10), handled), 10000);
    const qint64 after = m_app.clock->wallMs();
    // Both disconnects come before the comparisons, since a failing QCOMPARE leaves the function
    // and the slots still refer to its locals.
    disconnect(cm, nullptr, this, nullptr);
    disconnect(m_app.can, nullptr, this, nullptr);
    QCOMPARE(seen, expected.isEmpty() ? QStringList{} : QStringList{expected});
    if (!records.isEmpty()) {
        // The record as stored: the end 600 s after its arrival here.
        QCOMPARE(int(records.first().binNumber), 5);
        QCOMPARE(int(records.first().holdActivity), activity);
        // 600 s remaining are 600000 ms on the wall clock, counted from the arrival at this
        // display.
        QVERIFY(records.first().expectedTime >= before + 600000 && records.first().expectedTime <= after + 600000);
    }
}

int main(int argc, char **argv)
{
    // Set before the application object is made, as Qt picks its platform plugin there; the test
    // then needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstCanMessages t;
    // The exit code is that of qExec: 0 if all rows passed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_canmessages.moc"
