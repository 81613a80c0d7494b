// The display link's messages as bytes on the bus: what the application
// object sends (one golden table, the examples of the catalogue among the
// rows), who may send what, and what a received message may change.
#include "linkedcabinet.h"
#include "cabinetmanager.h"
#include "canbusmanager.h"
#include "bintimerrouter.h"
#include "canlinkrules.h"
#include "trayinfo.h"
#include "configurationmanager.h"
#include "testsupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using Frame = AppFixture::BusMember::Frame;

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

private:
    ConfigurationManager *settings() const
    {
        return qobject_cast<ConfigurationManager *>(m_app.contextObject("configManager"));
    }
    // The messages that left since the last call: "node:hex" for a single,
    // "node/id:hex" for a multi-packet one (each record acknowledged as the
    // other display does).
    QStringList messages();

    AppFixture::LinkedCabinet m_app;
};

void TstCanMessages::initTestCase()
{
    QVERIFY(m_app.prepare(QStringLiteral(KRT_CANHUB_BIN)));
    m_app.tools->addTool("date");
    m_app.tools->addTool("hwclock");
    // A primary with a secondary display; no roll call in the way.
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"hasMirrorDisplay=false", "hasSecondaryDisplay=true",
                                                       "syncNeeded=false", "zones2handle=2", "nfcEnabled=false"})));
    QVERIFY(m_app.start());
    QVERIFY(settings());
}

void TstCanMessages::cleanupTestCase() { m_app.end(); }

QStringList TstCanMessages::messages()
{
    QStringList out;
    QByteArray payload;
    int multiId = 0;
    int seen = 0;
    auto drain = [&]() {
        for (; seen < m_app.canBus.frames.size(); ++seen) {
            const Frame f = m_app.canBus.frames.at(seen);
            const int type = int(f.id >> 4), node = int(f.id & 0xf);
            if (type == 0) {
                out << QStringLiteral("%1:%2").arg(node).arg(QString::fromLatin1(f.data.toHex()));
            } else if (type == 4) {
                multiId = quint8(f.data.at(0));
                payload.clear();
            } else if (type == 6) {
                payload += f.data;
            } else if (type == 7) {
                m_app.canBus.send(2, QByteArray(1, char(44)));
            } else if (type == 8 && multiId) {
                // Multi 1 is the board manager's periodic zone data, not a reply to the call.
                if (multiId != 1)
                    out << QStringLiteral("%1/%2:%3").arg(node).arg(multiId).arg(QString::fromLatin1(payload.toHex()));
                multiId = 0;
            }
        }
    };
    // Sent, and nothing more arrives for a while of the program's time.
    for (int quiet = 0; quiet < 30;) {
        const int before = m_app.canBus.frames.size();
        QTest::qWait(2);
        m_app.clock->advance(10);
        drain();
        quiet = m_app.sent() && m_app.canBus.frames.size() == before ? quiet + 1 : 0;
    }
    m_app.canBus.frames.clear();
    return out;
}

void TstCanMessages::rules_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sender");
    QTest::addColumn<int>("role"); // 0 sole, 1 primary with a secondary, 2 secondary, 3 mirror
    QTest::addColumn<bool>("taken");
    QTest::newRow("settings request to the primary") << false << 13 << 2 << 1 << true;
    QTest::newRow("settings request to a secondary") << false << 13 << 1 << 2 << false;
    QTest::newRow("settings from a node that is no display") << false << 14 << 5 << 1 << false;
    QTest::newRow("settings to a sole display") << false << 14 << 2 << 0 << false;
    QTest::newRow("roll call from the primary") << false << 18 << 1 << 2 << true;
    QTest::newRow("roll call from the updater") << false << 18 << 3 << 0 << true;
    QTest::newRow("roll call to the primary") << false << 18 << 2 << 1 << false;
    QTest::newRow("answer to the primary") << false << 19 << 2 << 1 << true;
    QTest::newRow("NFC start for a mirror") << false << 24 << 1 << 3 << false;
    QTest::newRow("NTP switch with node 3") << false << 37 << 3 << 2 << true;
    QTest::newRow("NTP switch with node 1") << false << 37 << 1 << 2 << false;
    QTest::newRow("tag indicator with node 3") << false << 38 << 3 << 2 << true;
    QTest::newRow("alarm from a mirror's node to a mirror primary") << false << 7 << 2 << 3 << false;
    QTest::newRow("acknowledgement from the updater") << false << 44 << 3 << 1 << true;
    QTest::newRow("install status") << false << 23 << 3 << 1 << false;
    QTest::newRow("record to the primary") << true << 5 << 2 << 1 << true;
    QTest::newRow("record from the primary") << true << 5 << 1 << 2 << false;
    QTest::newRow("network settings from the secondary") << true << 28 << 2 << 1 << false;
    QTest::newRow("network settings from the primary") << true << 28 << 1 << 2 << true;
    QTest::newRow("file from the updater") << true << 10 << 3 << 0 << true;
    QTest::newRow("file 10 from a display") << true << 10 << 1 << 2 << false;
    QTest::newRow("multi 3 has no handler") << true << 3 << 1 << 2 << false;
}

void TstCanMessages::rules()
{
    QFETCH(bool, multi);
    QFETCH(int, id);
    QFETCH(int, sender);
    QFETCH(int, role);
    QFETCH(bool, taken);
    CanLinkRules::Receiver r;
    r.uiRole = role;
    r.iAmMaster = role <= 1;
    r.hasSecondaryDisplay = role == 1;
    const QString why = multi ? CanLinkRules::multiRefusal(id, sender, r) : CanLinkRules::singleRefusal(id, sender, r);
    QCOMPARE(why.isEmpty(), taken);
}

void TstCanMessages::golden_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("roll call 18") << "rollCall" << QStringList{"1:12"};
    QTest::newRow("answer 19 of orientation 2") << "rollCallAnswer" << QStringList{"1:13024137"};
    QTest::newRow("resync 41") << "resync" << QStringList{"1:29"};
    QTest::newRow("Modbus link 21") << "modbusBroken" << QStringList{"1:1501"};
    QTest::newRow("actively holding 20") << "activelyHolding" << QStringList{"1:1401"};
    QTest::newRow("NTP 37 with node 3") << "ntpOn" << QStringList{"3:2501"};
    QTest::newRow("zone status 22") << "zoneDisabled" << QStringList{"1:16010502"};
    // Codes above 255 travel as their low byte: -1 as ff, 300 as 2c.
    QTest::newRow("error 49") << "error" << QStringList{"1:31ff2c0203"};
    QTest::newRow("error clear 62") << "errorClear" << QStringList{"1:3e04010000"};
    QTest::newRow("delete errors 50") << "clearAll" << QStringList{"1:32"};
    QTest::newRow("test starts 45 to 48") << "tests" << QStringList{"1:2d", "1:2e", "1:2f", "1:30"};
    QTest::newRow("day part 34") << "dayPartInfo" << QStringList{"1:2203"};
    QTest::newRow("alarm 7") << "alarm" << QStringList{"1:070301"};
    QTest::newRow("target temperature 32") << "binTarget" << QStringList{"1:2001000000a5"};
    QTest::newRow("target of the other display's bin") << "binTargetOther" << QStringList{};
    // 2024-02-29 13:05:09, 12-hour format and DST.
    QTest::newRow("date and time 15") << "dateTimeExample" << QStringList{"1:0f07e8021dcd0509"};
    QTest::newRow("time zone 16") << "timeZone" << QStringList{"1:1085000000000000"};
    QTest::newRow("language 59") << "language" << QStringList{"1:3b0100000003"};
    // Use first switched on: the bins to use (35) follow.
    QTest::newRow("settings 14") << "settings" << QStringList{"1:0ec518005001001e", "1:2300000000"};
    QTest::newRow("reload notices 11, 57, 58") << "cvUpdates" << QStringList{"1:0b", "1:39", "1:3a"};
    QTest::newRow("restoration dialog 40 with node 3") << "restorationBlock" << QStringList{"3:2801"};
    QTest::newRow("firmware versions 7") << "fwInfo"
                                         << QStringList{"1/7:" + QByteArray("a\nb\nc\nd\ne\nr1\nr2\nio\nsdk\n").toHex()};
    QTest::newRow("serial and model 25") << "serialModel" << QStringList{"1/25:" + QByteArray("S1\nM1\n").toHex()};
    QTest::newRow("store number 27") << "storeNumber" << QStringList{"1/27:" + QByteArray("St\xc3\xb6re").toHex()};
    // Mode 1, no Ethernet, no static address, three empty strings, Wi-Fi on,
    // "w" and "p", no static Wi-Fi address, three empty strings.
    QTest::newRow("network settings 28")
        << "network"
        << QStringList{"1/28:000000010000ffffffffffffffffffffffff01"
                       "0000000200770000000200700" "0ffffffffffffffffffffffff"};
}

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
        cm->sendCurrentDateTimeDataChangeRequest(2024, 2, 29, 13, 5, 9);
    } else if (call == "timeZone") cm->sendTimeZoneChangeRequest(true, 5);
    else if (call == "language") {
        c->set_languageId(QStringLiteral("spa"));
        c->set_usedLanguages(3);
        cm->sendLanguageSettingsData();
    } else if (call == "settings") {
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
        cm->sendConfigSettingsData();
    } else if (call == "cvUpdates") {
        cm->sendCvUpdate();
        cm->sendCvUpdateProducts();
        cm->sendCvUpdateDayparts();
    } else if (call == "restorationBlock") cm->sendRestorationDialogBlockEnable(true);
    else if (call == "fwInfo") {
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
    } else {
        QFAIL("unknown call");
    }
    const QStringList out = messages();
    QVERIFY2(out == sent, qPrintable(out.join(" ")));
}

// The holding code's message builders, in the same table form.
void TstCanMessages::builders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("NFC start 24") << BinTimerRouter::startBinTimerMessage(6, 600) << QByteArray("180600000258");
    QTest::newRow("NFC start 24, discard") << BinTimerRouter::startBinTimerMessage(6, -1) << QByteArray("1806ffffffff");
    QTest::newRow("NFC stop 25") << BinTimerRouter::stopBinTimerMessage(6) << QByteArray("1906");
    QTest::newRow("timer expired 51") << BinTimerRouter::binTimerExpiredMessage(5) << QByteArray("3305");
    QTest::newRow("tag indicator 38") << BinTimerRouter::tagIndicatorMessage(4, true) << QByteArray("2604");
    QTest::newRow("tag indicator off 39") << BinTimerRouter::tagIndicatorMessage(4, false) << QByteArray("2704");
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
    ti.expectedTime = 0x0000018c00000001LL;
    QTest::newRow("holding record 5 and 6") << ti.toBytes() << QByteArray("060201000403020103840300000100000" "08c010000");
}

void TstCanMessages::builders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, hex);
    QCOMPARE(bytes.toHex(), hex);
}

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
}

void TstCanMessages::received()
{
    QFETCH(int, sender);
    QFETCH(QByteArray, single);
    QFETCH(QString, check);
    ConfigurationManager *c = settings();
    c->set_demoModeFlag(false);
    m_app.cabinet->set_slaveUiFound(false);
    messages();
    QFile::remove(m_app.tools->dir() + "/date.calls");
    QSignalSpy updated(m_app.cabinet.get(), &CabinetManager::configSettingsUpdated);
    QVERIFY(m_app.canBus.send(quint32(sender), single));
    const QStringList out = messages();
    if (check == "settings") {
        QCOMPARE(c->get_labelFontSize(), 16);
        QCOMPARE(c->get_soundLevel(), 10);
        QVERIFY2(!out.isEmpty(), "no confirmation");
        QCOMPARE(out.at(0), QStringLiteral("1:0e8610010a000014"));
    } else if (check == "noDemo") {
        QCOMPARE(c->get_demoModeFlag(), false);
        QCOMPARE(updated.count(), 0);
    } else if (check == "noClock") {
        QCOMPARE(m_app.tools->calls("date"), QStringList{});
    } else if (check == "found") {
        QCOMPARE(m_app.cabinet->get_slaveUiFound(), true);
        // The partner found: the identity goes to it.
        QCOMPARE(out, (QStringList{"1/25:" + QByteArray("S1\nM1\n").toHex(), "1/27:" + QByteArray("St\xc3\xb6re").toHex()}));
    }
    if (check != "settings" && check != "found")
        QVERIFY2(out.isEmpty(), qPrintable(out.join(" ")));
}

void TstCanMessages::recordAcknowledgement()
{
    QSignalSpy ack(m_app.can, &CanbusManager::canFileRecordSuccess);
    QVERIFY(m_app.canBus.send(2, QByteArray(1, char(44))));
    QTRY_VERIFY_WITH_TIMEOUT((m_app.clock->advance(10), ack.count() == 1), 10000);
    // From a node that is no display or updater, it is no acknowledgement.
    QVERIFY(m_app.canBus.send(7, QByteArray(1, char(44))));
    QVERIFY(m_app.canBus.send(2, QByteArray(1, char(44))));
    QTRY_VERIFY_WITH_TIMEOUT((m_app.clock->advance(10), ack.count() == 2), 10000);
    // Let anything late arrive, without answering the board manager's own records.
    for (int i = 0; i < 50; ++i) {
        m_app.clock->advance(10);
        QCoreApplication::processEvents();
    }
    QCOMPARE(ack.count(), 2);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstCanMessages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_canmessages.moc"
