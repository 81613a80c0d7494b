// Identity numbers, cabinet name, the menu-tool configuration record, the
// products hash stamp and the software update check.
#include "configurationmanager.h"
#include "filethread.h"
#include "krtboard.h"
#include "testsupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Profile handed to the manager by the tests here. The defaults, customer 1 with selectable day
// parts, let a test name just what it varies: cloudConfigFile() passes customer 3,
// menuToolRecord() passes the day-part flag.
CabinetProfile configured(int customer = 1, bool dpSelectable = true)
{
    CabinetProfile c;
    c.customerId = customer;
    c.isConfigured = true;
    c.isIndividualDpSelectable = dpSelectable;
    return c;
}
// Lower-case version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a or b. Both
// ends are anchored, so text before or after a UUID is refused too.
const QRegularExpression kUuid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
} // namespace

// Qt Test runs init() before and cleanup() after each data row, so a row starts with its own file
// root, tool directory and fixed clock and inherits no settings. The manager saves in the
// background, so a test must drain the file thread, wait for a signal or poll before it trusts
// what is on disk.
class TstIdentity : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Made first because the tests put files here before they build a manager. Device paths
        // such as /root/config.txt are mapped into this root by path().
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_tools->addTool("sync");
        // Milliseconds. Stamps are kept in whole seconds, so the tests below expect 1700000000.
        m_clock.reset(new KrtTest::ClockScope(1700000000000LL));
    }
    // Torn down in the reverse order of init(), so the root outlives the clock and the tools.
    void cleanup() { m_clock.reset(); m_tools.reset(); m_root.reset(); }

    // The dialog is due when the serial or the model number is missing after the load. A new UUID
    // is due when the file gives no usable one. The two are independent, as the "no model" row
    // shows: it asks for the dialog but keeps its UUID.
    void identityFile_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("newUuid");
        QTest::newRow("no file") << QByteArray() << true << "" << "N.A." << true;
        QTest::newRow("no uuid line") << QByteArray("serialNumber=S1\nmodelNumber=M1\n") << false << "S1" << "N.A." << true;
        QTest::newRow("complete") << QByteArray("serialNumber=S1\nmodelNumber=M1\nuuidNumber=0a1b2c3d-0000-4000-8000-00000000abcd\n")
                                  << false << "S1" << "N.A." << false;
        QTest::newRow("no model") << QByteArray("serialNumber=S1\nuuidNumber=0a1b2c3d-0000-4000-8000-00000000abcd\n")
                                  << true << "S1" << "N.A." << false;
        // only the three identity keys are taken from this file
        QTest::newRow("other key refused") << QByteArray("serialNumber=S1\nmodelNumber=M1\nstoreNumber=99\n")
                                           << false << "S1" << "N.A." << true;
        QTest::newRow("bad uuid refused") << QByteArray("serialNumber=S1\nmodelNumber=M1\nuuidNumber=../../x\n")
                                          << false << "S1" << "N.A." << true;
        // A second "=" makes the whole line invalid, so the serial stays empty instead of becoming
        // "S" or "S=1", and the dialog is shown.
        QTest::newRow("value with = refused") << QByteArray("serialNumber=S=1\nmodelNumber=M1\n") << true << "" << "N.A." << true;
    }
    void identityFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, dialog);
        QFETCH(bool, newUuid);
        // Empty bytes mean that no file is created, which is a different case from a file of
        // length zero.
        if (!file.isEmpty())
            QVERIFY(m_root->write("/root/serialModelNums.txt", file));
        ConfigurationManager m(nullptr, true, 0, configured());
        // Must be watching before the load, since the signal is counted directly after the call,
        // with no event loop in between.
        QSignalSpy shown(&m, &ConfigurationManager::showSerialModelNumbersDialog);
        m.loadCabinetSerialModelNumbers();
        QCOMPARE(shown.count() == 1, dialog);
        QTEST(m.get_serialNumber(), "serial");
        QTEST(m.get_storeNumber(), "store");
        // Reads as "if a new UUID is due, it must be well formed"; the other rows pass here and
        // are checked through the file below.
        QVERIFY(kUuid.match(m.get_uuidNumber()).hasMatch() || !newUuid);
        // The rewrite runs on the file thread; read before it is drained, the file could still be
        // the old one.
        QVERIFY(KrtTest::drainFileThread());
        const QByteArray written = m_root->read("/root/serialModelNums.txt");
        if (newUuid) {
            // Fixes the key order and the final newline. Comparing the whole file also proves that
            // the refused storeNumber=99 line is gone after the rewrite, and that a missing number
            // is written as an empty value.
            QCOMPARE(written, QStringLiteral("serialNumber=%1\nmodelNumber=%2\nuuidNumber=%3\n")
                                  .arg(m.get_serialNumber(), m.get_modelNumber(), m.get_uuidNumber()).toUtf8());
        } else {
            QCOMPARE(written, file); // nothing to rewrite
        }
    }

    void provisionedIdentityFile_data()
    {
        QTest::addColumn<int>("ageOfProvisioned"); // seconds, relative to the file in place
        QTest::addColumn<bool>("taken");
        QTest::newRow("newer") << 60 << true;
        // Equal times keep the file in place: the provisioned one has to be strictly newer.
        QTest::newRow("as old") << 0 << false;
        QTest::newRow("older") << -60 << false;
    }
    void provisionedIdentityFile()
    {
        QFETCH(int, ageOfProvisioned);
        QFETCH(bool, taken);
        const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1700000000);
        QVERIFY(m_root->write("/root/serialModelNums.txt", "serialNumber=OLD\nmodelNumber=M\nuuidNumber=0a1b2c3d-0000-4000-8000-00000000abcd\n"));
        QVERIFY(m_root->write("/root/krt_iot/YourCert/serialModelNums.txt", "serialNumber=NEW\nmodelNumber=M2\nuuidNumber=0a1b2c3d-0000-4000-8000-00000000abcd\n"));
        // Times are set after both files are written, because writing would move them to the
        // present again.
        for (const auto &[path, t] : {std::pair{QString("/root/serialModelNums.txt"), t0},
                                      std::pair{QString("/root/krt_iot/YourCert/serialModelNums.txt"), t0.addSecs(ageOfProvisioned)}}) {
            // setFileTime() needs an open file. ReadWrite keeps the content, where WriteOnly would
            // truncate it.
            QFile f(m_root->path(path));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(t, QFileDevice::FileModificationTime));
        }
        ConfigurationManager m(nullptr, true, 0, configured());
        // Loads OLD first, so that each row shows whether a value already in memory is replaced.
        m.loadCabinetSerialModelNumbers();
        QSignalSpy hide(&m, &ConfigurationManager::hideSerialModelNumbersDialog);
        QSignalSpy dialog(&m, &ConfigurationManager::invokeSimpleDialog);
        m.processIotSerialModelNumber(m_root->path("/root/krt_iot/"));
        // Needed for the rows where nothing is taken: OLD would compare equal at once, even with a
        // copy still under way.
        QVERIFY(KrtTest::drainFileThread());
        QTRY_COMPARE(m.get_serialNumber(), QString(taken ? "NEW" : "OLD")); // taken once the copy is in place
        QCOMPARE(hide.count(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(dialog.at(0).at(0).toString(), QString("Serial & Model Numbers configured. \n\nSerial#: NEW\nModel#: M2"));
    }

    void serialGoesToPlatformSettings()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy serial(&m, &ConfigurationManager::serialNumberChanged);
        m.set_serialNumber("SN42");
        // Setting the same value again must not signal a change, hence the count of one for two
        // calls.
        m.set_serialNumber("SN42");
        QCOMPARE(serial.count(), 1);
        // Read through a separate QSettings object, then through the manager, to show that both
        // see the same stored key.
        QCOMPARE(QSettings().value("sysInfo/serialNumber").toString(), QString("SN42"));
        QCOMPARE(m.value("sysInfo/serialNumber").toString(), QString("SN42"));
    }

    // Both indexes count from zero, but the name shows the cabinet number from one: index 2 reads
    // "#3".
    void cabinetName_data()
    {
        QTest::addColumn<int>("nameIndex");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("reserve") << 0 << 0 << "Reserve Cabinet #1";
        QTest::newRow("point of use") << 1 << 2 << "Point-of-Use Cabinet #3";
        // a kind the settings file would refuse is not taken: the name stays the old kind's
        QTest::newRow("unknown kind refused") << 5 << 2 << "Reserve Cabinet #3";
    }
    void cabinetName()
    {
        QFETCH(int, nameIndex);
        QFETCH(int, index);
        ConfigurationManager m(nullptr, true, 0, configured());
        m.setCabinetNameIndex(nameIndex);
        m.setCabinetIndex(index);
        QTEST(m.getCabinetName(), "name");
    }

    // The two checks are independent. "form" judges the text of the model number alone; "valid"
    // asks whether a matching preloaded configuration exists. The "bad form" row has such a file,
    // so it fails the first and passes the second.
    void modelNumbers_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("preloaded");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("valid");
        QTest::newRow("single") << "FQR22SNT1T" << QStringList{"CFG_FQR22SNT1T.hcc"} << true << true;
        QTest::newRow("primary only") << "FQR22SNT2T" << QStringList{"CFG_FQR22SNT2T_PRIMARY.hcc"} << true << true;
        // A file counts with the bare model name or with _PRIMARY; another suffix alone does not
        // make the model valid.
        QTest::newRow("other suffix") << "FQR24SNT2T" << QStringList{"CFG_FQR24SNT2T_LEFT.hcc"} << true << false;
        QTest::newRow("nothing preloaded") << "FQR52SNT1T" << QStringList{} << true << false;
        QTest::newRow("9 characters") << "ZPMVRK3SP" << QStringList{"CFG_ZPMVRK3SP.hcc"} << true << true;
        QTest::newRow("bad form") << "FQR22SNTXT" << QStringList{"CFG_FQR22SNTXT.hcc"} << false << true;
        QTest::newRow("path in model") << "../x" << QStringList{} << false << false;
    }
    void modelNumbers()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, preloaded);
        for (const QString &f : preloaded)
            QVERIFY(m_root->write("/root/preloadedConfigs/" + f, "{}"));
        ConfigurationManager m(nullptr, true, 0, configured());
        QTEST(ConfigurationManager::modelNumberFormOk(model), "form");
        QTEST(m.validateModelNumber(model), "valid");
    }

    // The record asks for per-zone day parts in both rows, so the outcome depends on the cabinet
    // profile alone, which overrides the menu tool.
    void menuToolRecord_data()
    {
        QTest::addColumn<bool>("dpSelectable");
        QTest::addColumn<bool>("individualDp");
        QTest::newRow("personality forbids per-zone day parts") << false << false;
        QTest::newRow("personality allows them") << true << true;
    }
    void menuToolRecord()
    {
        QFETCH(bool, dpSelectable);
        ConfigurationManager m(nullptr, true, 0, configured(1, dpSelectable));
        // The record is 26 bytes long: settings in the first ten, then a 16-byte products hash
        // from offset 10. Bytes not set below stay zero.
        QByteArray bytes(26, '\0');
        bytes[3] = 2;   // fra
        bytes[5] = 0;   // use first off
        bytes[6] = 5;   // group dots on
        bytes[7] = 1;   // split view
        bytes[8] = 1;   // per-zone day parts
        bytes[9] = 30;  // label size
        // Hash bytes 0 to 15 come out as two hex digits each, giving "000102...0e0f" further down.
        for (int i = 0; i < 16; ++i)
            bytes[10 + i] = char(i);
        bool ok = false;
        ConfigurationTag rec = ConfigurationTag::fromBytes(bytes, &ok);
        QVERIFY(ok);
        // The round trip must be exact, so no byte may be lost or normalised by the parser.
        QCOMPARE(rec.toBytes(), bytes);
        QSignalSpy imported(&m, &ConfigurationManager::newConfigImported);
        QSignalSpy ship(&m, &ConfigurationManager::sendConfigurationFileViaCanbus);
        QSignalSpy font(&m, &ConfigurationManager::labelFontSizeChanged);
        m.processCartevaConfigData(rec);
        QCOMPARE(m.get_languageId(), QString("fra"));
        QCOMPARE(m.get_useFirstEnabled(), false);
        QCOMPARE(m.get_groupDotsEnabled(), true);
        QCOMPARE(m.get_splitViewEnabled(), true);
        QTEST(m.get_individualDPEnabled(), "individualDp");
        QCOMPARE(m.get_labelFontSize(), 30);
        QCOMPARE(m.get_productsHashCode(), QString("000102030405060708090a0b0c0d0e0f"));
        QCOMPARE(imported.count(), 1);
        QCOMPARE(font.count(), 1);
        // wait() needs the event loop, so this also shows that the file is not sent from inside
        // the call above.
        QVERIFY(ship.wait(5000)); // sent once the new file is in place
        QCOMPARE(ship.at(0).at(0).toString(), m_root->path("/root/config.txt"));
        QCOMPARE(ship.at(0).at(1).toInt(), 12);
        QVERIFY(m_root->read("/root/config.txt").contains("labelFontSize=30\n"));
        // One byte short of a full record: parsing has to clear ok, which was true until now.
        QVERIFY(!ConfigurationTag::fromBytes(bytes.left(25), &ok).crcOk() || !ok);
        QVERIFY(!ok);
    }

    void hashStampAndImportedMenu()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        // The stamp depends on this connection: a changed hash code triggers the slot that records
        // the current time.
        connect(&m, &ConfigurationManager::productsHashCodeChanged, &m, &ConfigurationManager::saveProductsHashCodeTs);
        m.set_productsHashCode("ffeeddccbbaa99887766554433221100");
        QCOMPARE(m.get_productsHashCodeTs(), QString("1700000000"));
        QTRY_VERIFY(m_root->read("/root/config.txt").contains("productsHashCodeTs=1700000000\n"));
        QSignalSpy saved(&m, &ConfigurationManager::configFileSaved);
        m.processImportedMenu("menu.krt|1");
        QCOMPARE(m.get_importedMenu(), QString("menu.krt|1"));
        QVERIFY(saved.wait(5000));
        // A late save would recreate the file after its removal and make the last check fail for
        // the wrong reason.
        QVERIFY(KrtTest::drainFileThread()); // no earlier save still on its way
        // With the file gone, any further save would show up as a new file.
        QFile::remove(m_root->path("/root/config.txt"));
        m.processImportedMenu("menu.krt|1"); // same text: nothing saved
        QVERIFY(KrtTest::drainFileThread());
        QVERIFY(!QFile::exists(m_root->path("/root/config.txt")));
    }

    // On the DRSAWS route a report is due when the stored version differs from the running one;
    // the check then stores the running version, so a second check is silent. On the VESK route
    // the marker file decides, whatever the stored version, and the second check reports again.
    void firmwareUpdateCheck_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("firstReports");
        QTest::addColumn<int>("secondReports");
        QTest::newRow("first start, DRSAWS") << "ZOR_DRSAWS" << false << "" << 1 << 0;
        const QString ui = QLatin1String(KrtBoard::UiPartNumber);
        QTest::newRow("same version, DRSAWS") << "ZOR_DRSAWS" << false << ui << 0 << 0;
        QTest::newRow("older version, DRSAWS") << "ZOR_DRSAWS" << false << "A7-8000" << 1 << 0;
        QTest::newRow("vesk with marker") << "ZOR_VESK" << true << ui << 1 << 1;
        QTest::newRow("vesk without marker") << "ZOR_VESK" << false << "" << 0 << 0;
    }
    void firmwareUpdateCheck()
    {
        QFETCH(QString, route);
        QFETCH(bool, marker);
        QFETCH(QString, stored);
        if (marker)
            QVERIFY(m_root->write("/root/updates/firmwareUpdateInfo.txt", "x"));
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_iotType(route);
        m.set_firmwareVersion(stored);
        QSignalSpy done(&m, &ConfigurationManager::notifyFirmwareUpdateDone);
        m.checkFirmwareUpdateDone();
        QTEST(int(done.count()), "firstReports");
        // at(0) on an empty spy would be out of range, and some rows expect no report.
        if (!done.isEmpty()) {
            QCOMPARE(done.at(0).at(0).toString(), QString("1700000000"));
            QCOMPARE(done.at(0).at(1).toString(), QString(KrtBoard::UiPartNumber));
            QCOMPARE(done.at(0).at(2).toString(), stored);
            QCOMPARE(done.at(0).at(3).toInt(), 0);
            QCOMPARE(done.at(0).at(4).toBool(), true);
        }
        // Cleared so that secondReports counts the second check alone.
        done.clear();
        m.checkFirmwareUpdateDone();
        QTEST(int(done.count()), "secondReports");
        // Holds for the silent rows as well: the running version is stored whether or not a report
        // was sent.
        QCOMPARE(m.get_firmwareVersion(), QString(KrtBoard::UiPartNumber));
        QTRY_VERIFY(m_root->read("/root/config.txt").contains(QByteArray("firmwareVersion=") + KrtBoard::UiPartNumber + "\n"));
    }

    void cloudConfigFile()
    {
        ConfigurationManager m(nullptr, true, 0, configured(3));
        // The unknown key and the line without "=" must not disturb the two versions read before
        // them.
        QVERIFY(m_root->write("/root/iotConfig_vesk", "iotSoftwareVersion=2.0.1\nveskSdkVersion=5.5\nother=1\nbad\n"));
        QVERIFY(m_root->write("/root/iotConfig", "iotSoftwareVersion=9.9.9\n"));
        m.readIotConfigFile();
        QCOMPARE(m.get_iotSoftwareVersion(), QString("2.0.1"));
        QCOMPARE(m.get_iotSdkVersion(), QString("5.5"));
        // The route picks the file: the first read took iotConfig_vesk, and after this change the
        // same call takes iotConfig.
        m.set_iotType("ZOR_DRSAWS");
        m.readIotConfigFile();
        QCOMPARE(m.get_iotSoftwareVersion(), QString("9.9.9"));
    }

    void veskConversionMarker()
    {
        // Empty on purpose: the presence of the marker is enough.
        QVERIFY(m_root->write("/root/convert_to_vesk.txt", ""));
        // The passphrase holds a "=", so the line may be split at the first one only; the full
        // "a=b" is expected below. The quotes are not part of the value.
        QVERIFY(m_root->write("/root/updates/wpa_supplicant.conf", "network={\n  ssid=\"Shop\"\n  psk=\"a=b\"\n}\n"));
        QVERIFY(m_root->write("/creds.cfg", "x"));
        ConfigurationManager m(nullptr, true, 0, configured());
        // The credentials in use before the conversion; they must end up in the restore fields
        // when the new network replaces them.
        m.set_wifiSSID("Old");
        m.set_wifiPassword("oldpw");
        QSignalSpy route(&m, &ConfigurationManager::notifyIotTypeChanged);
        m.readConfiguration_onEntry();
        QCOMPARE(route.count(), 1);
        QCOMPARE(m.get_iotType(), QString("ZOR_VESK"));
        QCOMPARE(m.get_wifiSSIDRestore(), QString("Old"));
        QCOMPARE(m.get_wifiPasswordRestore(), QString("oldpw"));
        QCOMPARE(m.get_wifiSSID(), QString("Shop"));
        QCOMPARE(m.get_wifiPassword(), QString("a=b"));
        QVERIFY(!QFile::exists(m_root->path("/root/convert_to_vesk.txt")));
        QVERIFY(!QFile::exists(m_root->path("/creds.cfg")));
        // The marker was removed by the first entry, so this one finds nothing to convert.
        m.readConfiguration_onEntry(); // acted on once
        QCOMPARE(route.count(), 1);
    }

private:
    // Held by pointer so that init() can build a new set for each row and cleanup() can choose the
    // order of removal.
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
};

// No GUI is needed, but the core application it creates supplies the event loop that wait() and
// the QTRY macros depend on.
QTEST_GUILESS_MAIN(TstIdentity)
#include "tst_identity.moc"
