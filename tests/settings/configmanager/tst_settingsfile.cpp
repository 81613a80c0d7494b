// "config.txt" and the setter rules: round trip of every key, what the
// reader refuses, and the setters the screens and the file rely on.
#include "configurationmanager.h"
#include "filethread.h"
#include "settingsstore.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Checks how ConfigurationManager turns config.txt into property values and back, and what its
// setters store and emit. The file tests write a config.txt into a temporary root, call
// readConfigFile() and compare properties or configFileContent(). Saving is asynchronous:
// saveConfigFile() queues the write on the file thread and configFileSaved reports it, so a spy
// must be attached before the save and waited on before the disk is read. A FileThreadHold stops
// that thread to make the time between request and write observable. The remaining tests need no
// file and start from the defaults that the cabinet profile gives.
CabinetProfile configured(int customer = 1)
{
    CabinetProfile c;
    c.customerId = customer;
    c.isConfigured = true;
    // Without this, set_individualDPEnabled() refuses to switch on, as personalityGates() shows,
    // and the round trip could not change that key.
    c.isIndividualDpSelectable = true;
    return c;
}

// A value of each key that differs from its default and passes its checks.
QString otherValue(const KrtSettings::FileKey &k, const QVariant &def)
{
    // Text has no range to pick from, so each text key needs a valid sample here; one without an
    // entry comes back empty and fails roundTripOfEveryKey() by name. The Wi-Fi samples carry a
    // space, a non-ASCII letter and equals signs. The passcode is given as a digest because the
    // reader would digest clear text, and the content would then differ from what was written.
    static const QHash<QString, QString> texts = {
        {"ioBoardFirmwareVersion0", "1.2.3"}, {"ioBoardFirmwareVersion1", "2.3.4"},
        {"ioBoardFirmwareVersion2", "3.4.5"}, {"ioBoardFirmwareVersion3", "4.5.6"},
        {"ioBoardFirmwareVersion4", "5.6.7"}, {"usbPath", "/media/usb0/"}, {"localPath", "/root/other/"},
        {"passwdL1", KrtPasscode::digest("1357")}, {"languageId", "fra"}, {"ipAddress", "10.1.2.3"},
        {"netmask", "255.255.0.0"}, {"gateway", "10.1.0.1"}, {"wifiIpAddr", "192.168.7.9"},
        {"wifiNetmask", "255.255.255.0"}, {"wifiGateway", "192.168.7.1"}, {"macAddress", "00:11:22:aa:bb:cc"},
        {"wifiSSID", QString::fromUtf8("Küche Net")}, {"wifiPassword", "pa=ss==word="},
        {"wifiSSIDRestore", "old net"}, {"wifiPasswordRestore", "=leading"}, {"wifiIdentity", "user@site"},
        {"storeNumber", "4711"}, {"productsHashCode", "000102030405060708090a0b0c0d0e0f"},
        {"menuBarColor", "#123456"}, {"productsHashCodeTs", "1700000123"}, {"importedMenu", "menu.krt|1700000000"},
        {"firmwareVersion", "A7-8000"}, {"iotType", "HV_DRSAWS"}};
    switch (k.form) {
    case KrtSettings::Form::Switch:
        return def.toBool() ? "0" : "1";
    case KrtSettings::Form::Int:
        // The maximum, unless that is the default already: for a range of 0 to 100 with default
        // 100 this gives 0.
        return QString::number(def.toInt() == k.max ? k.min : k.max);
    case KrtSettings::Form::UInt:
        // Masking with the maximum cannot give more than the maximum: with 0xff, 0x5a5a becomes
        // 0x5a, which is 90.
        return QString::number(0x5a5a & k.max);
    case KrtSettings::Form::Text:
        return texts.value(k.key);
    }
    // Reached by a form that has no case above; the empty text then fails the round trip instead
    // of passing unnoticed.
    return {};
}
} // namespace

// Each test builds its own managers, so a property changed in one cannot reach another; the
// temporary folders are renewed for each row.
class TstSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_root.reset(new KrtTest::TempRoot); m_tools.reset(new KrtTest::ToolDir); m_tools->addTool("sync"); }
    // Tests whose save was accepted wait for configFileSaved before they end, so that write is
    // done before the folder goes.
    void cleanup() { m_tools.reset(); m_root.reset(); }

    void roundTripOfEveryKey()
    {
        ConfigurationManager a(nullptr, true, 0, configured());
        QByteArray expected;
        // The contents are compared byte for byte, so the order of fileKeys() is also the order of
        // lines in the file.
        for (const KrtSettings::FileKey &k : KrtSettings::fileKeys()) {
            // The default comes from the same profile as the manager's, otherwise the "other"
            // value might equal the value already set.
            const QString v = otherValue(k, KrtSettings::defaultValue(k.key, configured()));
            QVERIFY2(!v.isEmpty(), k.key);
            expected += QByteArray(k.key) + '=' + v.toUtf8() + '\n';
        }
        QVERIFY(m_root->write("/root/config.txt", expected));
        a.readConfigFile();
        QCOMPARE(a.configFileContent(), expected); // every key took its new value
        QSignalSpy saved(&a, &ConfigurationManager::configFileSaved);
        QVERIFY(a.saveConfigFile());
        QVERIFY(saved.wait(30000)); // after the write and its "/bin/sync"
        QCOMPARE(saved.at(0).at(0).toBool(), true);
        QCOMPARE(m_root->read("/root/config.txt"), expected);
        // In QFile's permission bits 0x0070 is the group and 0x0007 is everybody else; the owner's
        // bits are outside the mask.
        const auto perm = QFile::permissions(m_root->path("/root/config.txt"));
        QCOMPARE(int(perm & 0x0077), 0); // holds Wi-Fi passphrases: no group or other access
        // One line for each key. A new key changes this number and, if it is text, needs a sample
        // in otherValue().
        QCOMPARE(QString(expected).count('\n'), 64);

        // A second manager starts from the defaults, so equal content can only have come from the
        // saved file.
        ConfigurationManager b(nullptr, true, 0, configured());
        QSignalSpy read(&b, &ConfigurationManager::configFileRead);
        b.readConfigFile();
        QCOMPARE(read.count(), 1);
        QCOMPARE(b.configFileContent(), expected);
        // The line is split at its first equals sign; the later ones, even the one at the end,
        // belong to the value.
        QCOMPARE(b.get_wifiPassword(), QString("pa=ss==word="));
        QCOMPARE(b.get_passwdL1(), KrtPasscode::digest("1357"));
        // One save and three reads or content checks later there is still a single call: reading
        // does not sync.
        QCOMPARE(m_tools->calls("sync").size(), 1); // the sync after the rewrite
    }

    // A file from outside replaces the stored one only when it is one a
    // display writes: every key, valid values, the passcode as its digest.
    void replacingFile_data()
    {
        QTest::addColumn<QByteArray>("from"); // replaced in the program's own file
        QTest::addColumn<QByteArray>("to");   // "": the whole file is `from`
        QTest::addColumn<bool>("taken");
        // With both columns empty the file stays as the program wrote it.
        QTest::newRow("as written") << QByteArray() << QByteArray() << true;
        // An unknown key is tolerated, so a file from a newer program can still be taken.
        QTest::newRow("a key of a newer program") << QByteArray("tempUnit=") << QByteArray("newSetting=1\ntempUnit=")
                                                  << true;
        QTest::newRow("one setting") << QByteArray("passwdL1=1111\n") << QByteArray("") << false;
        QTest::newRow("not settings") << QByteArray("not settings") << QByteArray("") << false;
        // The replacement ends in "x=", which moves the old digest to an unknown key. Unknown keys
        // are accepted, so the clear passcode is the one thing wrong with the file.
        QTest::newRow("passcode in the clear") << QByteArray("passwdL1=") << QByteArray("passwdL1=1111\nx=") << false;
        // The line stays but its key is renamed, so the number of lines is right and tempUnit is
        // missing.
        QTest::newRow("a key missing") << QByteArray("tempUnit=") << QByteArray("x=") << false;
        QTest::newRow("a key twice") << QByteArray("tempUnit=") << QByteArray("tempUnit=0\ntempUnit=") << false;
        // The old value moves to "x" as in the passcode row; otherwise the line would read
        // "150100".
        QTest::newRow("out of range") << QByteArray("soundLevel=") << QByteArray("soundLevel=150\nx=") << false;
        QTest::newRow("a line without =") << QByteArray("tempUnit=") << QByteArray("garbage\ntempUnit=") << false;
        // Relies on ZOR_DRSAWS being the default route of customer 1; with another default nothing
        // would be replaced and the file would be accepted.
        QTest::newRow("a route that does not exist") << QByteArray("iotType=ZOR_DRSAWS") << QByteArray("iotType=ZOR_IOT")
                                                     << false;
    }
    void replacingFile()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, taken);
        ConfigurationManager m(nullptr, true, 0, configured());
        // Starting from the program's own output gives a complete, valid file, so each row breaks
        // one rule.
        QByteArray file = m.configFileContent();
        if (to.isEmpty() && !from.isEmpty())
            file = from;
        else if (!from.isEmpty())
            file.replace(from, to);
        QString why;
        QCOMPARE(ConfigurationManager::checkConfigFile(file, &why), taken);
        // The reason must be filled in exactly when the file is refused.
        QCOMPARE(why.isEmpty(), taken);
    }

    void readerRefusals_data()
    {
        QTest::addColumn<QByteArray>("line");
        // The property to look at afterwards; where the line names no property, soundLevel shows
        // that nothing else moved.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("logged"); // empty: no log line expected
        QTest::newRow("not a number") << QByteArray("soundLevel=abc") << "soundLevel" << QVariant(100) << "soundLevel";
        QTest::newRow("out of range") << QByteArray("soundLevel=150") << "soundLevel" << QVariant(100) << "soundLevel";
        // The index stays at its default 0 instead of pointing past the table.
        QTest::newRow("time zone past the table") << QByteArray("timeZoneIndex=40") << "timeZoneIndex" << QVariant(0) << "timeZoneIndex";
        QTest::newRow("unknown key") << QByteArray("noSuchSetting=1") << "soundLevel" << QVariant(100) << "noSuchSetting";
        // objectName is a real property of every QObject, so setting whatever property a line
        // names would let the file change it.
        QTest::newRow("other property") << QByteArray("objectName=evil") << "objectName" << QVariant("configManager") << "objectName";
        // The value is a well-formed digest; it is refused because this passcode is not among the
        // keys of the file.
        QTest::newRow("service passcode") << QByteArray("passwdL2=" + KrtPasscode::digest("1").toLatin1()) << "passwdL2"
                                          << QVariant(KrtPasscode::digest("602814")) << "passwdL2";
        QTest::newRow("not a file key") << QByteArray("productsEditEnabled=1") << "productsEditEnabled" << QVariant(false) << "productsEditEnabled";
        QTest::newRow("bad address") << QByteArray("ipAddress=999.1.1.1") << "ipAddress" << QVariant(QString()) << "ipAddress";
        QTest::newRow("bad colour") << QByteArray("menuBarColor=notacolour") << "menuBarColor" << QVariant("#003673") << "menuBarColor";
        // With no key to name, the log gives the number of the line.
        QTest::newRow("no equals sign") << QByteArray("justtext") << "soundLevel" << QVariant(100) << "line 1 skipped";
        QTest::newRow("empty line") << QByteArray("") << "soundLevel" << QVariant(100) << "";
        // Both "false" and "0" switch off, while "yes" counts as on; none of them is logged as an
        // error.
        QTest::newRow("switch false") << QByteArray("useFirstEnabled=false") << "useFirstEnabled" << QVariant(false) << "";
        QTest::newRow("switch 0") << QByteArray("useFirstEnabled=0") << "useFirstEnabled" << QVariant(false) << "";
        QTest::newRow("switch yes") << QByteArray("splitViewEnabled=yes") << "splitViewEnabled" << QVariant(true) << "";
        QTest::newRow("value with =") << QByteArray("wifiPassword=a=b=c") << "wifiPassword" << QVariant("a=b=c") << "";
        QTest::newRow("unknown route") << QByteArray("iotType=ZOR_IOT") << "iotType" << QVariant("ZOR_DRSAWS") << "iotType";
        // The carriage return of a Windows line end has to go before the number is parsed.
        QTest::newRow("crlf line") << QByteArray("soundLevel=40\r") << "soundLevel" << QVariant(40) << "";
        QTest::newRow("personality configuration 7") << QByteArray("cabinetConfiguration=7") << "cabinetConfiguration" << QVariant(7) << "";
        QTest::newRow("personality configuration 10") << QByteArray("cabinetConfiguration=10") << "cabinetConfiguration" << QVariant(10) << "";
        // 10 is still accepted and 11 is not, so the property keeps its default of -1.
        QTest::newRow("configuration 11") << QByteArray("cabinetConfiguration=11") << "cabinetConfiguration" << QVariant(-1) << "cabinetConfiguration";
    }
    void readerRefusals()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        QFETCH(QString, logged);
        ConfigurationManager m(nullptr, true, 0, configured());
        // The second line is the probe: its 31 differs from the default 24, so it shows that
        // reading went on.
        QVERIFY(m_root->write("/root/config.txt", line + "\nlabelFontSize=31\n"));
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QRegularExpression::escape(logged)));
        m.readConfigFile();
        QCOMPARE(m.property(property.toLatin1()), expected);
        QCOMPARE(m.get_labelFontSize(), 31); // the lines after a bad one still apply
    }

    void clearPasscodeIsDigested_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("four digits") << "4321" << KrtPasscode::digest("4321");
        QTest::newRow("digest kept") << KrtPasscode::digest("8888") << KrtPasscode::digest("8888");
        // A digest is recognised in lower-case hex; the same digits in upper case count as clear
        // text and are digested again.
        QTest::newRow("upper-case hex is not a digest") << KrtPasscode::digest("1").toUpper()
                                                        << KrtPasscode::digest(KrtPasscode::digest("1").toUpper());
    }
    void clearPasscodeIsDigested()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        ConfigurationManager m(nullptr, true, 0, configured());
        QVERIFY(m_root->write("/root/config.txt", "passwdL1=" + value.toUtf8() + "\n"));
        m.readConfigFile();
        QCOMPARE(m.get_passwdL1(), stored);
        QSignalSpy saved(&m, &ConfigurationManager::configFileSaved);
        QVERIFY(m.saveConfigFile());
        QVERIFY(saved.wait(30000));
        // The digest replaces the clear text in memory when the file is read, and on disk with the
        // next save.
        QVERIFY(m_root->read("/root/config.txt").contains("passwdL1=" + stored.toLatin1() + "\n"));
    }

    void missingFileKeepsDefaults()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy read(&m, &ConfigurationManager::configFileRead);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Unable to Open File !!!"));
        m.readConfigFile();
        // configFileRead means that a file was read, so a missing one must not emit it.
        QCOMPARE(read.count(), 0);
        QCOMPARE(m.get_soundLevel(), 100);
    }

    // The other display's files came in: "config.txt" is read again only when
    // it was replaced, so a zone received a moment before its save is kept.
    void reloadKeepsWhatIsNotYetSaved_data()
    {
        QTest::addColumn<bool>("saving");   // the zone's save still held on the file thread
        QTest::addColumn<bool>("replaced"); // the file on disk replaced by another one
        QTest::addColumn<bool>("readMeanwhile"); // read again while its save is on its way, then set
        QTest::addColumn<int>("zone");      // the zone after the reload
        // The file says 28 and the property 7, with no save requested: a reload that read the
        // untouched file would bring 28 back.
        QTest::newRow("set, not saved") << false << false << false << 7;
        QTest::newRow("set, save on its way") << true << false << false << 7;
        // Here the disk wins: the replacement says 14 and the unsaved 7 is dropped.
        QTest::newRow("file replaced") << false << true << false << 14;
        // The zone goes 28, 7 (queued for saving), then 9 after the second read; the reload must
        // not fall back to the queued 7.
        QTest::newRow("read during its save, then set") << true << false << true << 9;
    }
    void reloadKeepsWhatIsNotYetSaved()
    {
        QFETCH(bool, saving);
        QFETCH(bool, replaced);
        QFETCH(bool, readMeanwhile);
        QFETCH(int, zone);
        ConfigurationManager m(nullptr, true, 0, configured());
        QVERIFY(m_root->write("/root/config.txt", "timeZoneIndex=28\n"));
        m.readConfigFile();
        QCOMPARE(m.get_timeZoneIndex(), 28);
        m.set_timeZoneIndex(7);
        QSignalSpy saved(&m, &ConfigurationManager::configFileSaved);
        // Filled in the rows with a save under way; it must exist before saveConfigFile() is
        // called, or the write could finish first.
        std::unique_ptr<KrtTest::FileThreadHold> hold;
        if (saving) {
            hold.reset(new KrtTest::FileThreadHold);
            QVERIFY(m.saveConfigFile());
        }
        if (readMeanwhile) {
            // As at start-up: the file read again before the save is in.
            m.readConfigFile();
            // The disk still says 28, yet the read must give the content that is waiting to be
            // written.
            QCOMPARE(m.get_timeZoneIndex(), 7);
            m.set_timeZoneIndex(9);
        }
        if (replaced)
            QVERIFY(m_root->write("/root/config.txt", "timeZoneIndex=14\n"));
        // Attached after the reads above, so it counts the reload's read alone.
        QSignalSpy read(&m, &ConfigurationManager::configFileRead);
        m.reloadConfigFile();
        if (hold) {
            // The wait on the next line would time out while the thread is held.
            hold->release();
            QVERIFY(saved.wait(30000));
            QCoreApplication::processEvents(); // the reload held back until the save was in
        }
        QCOMPARE(m.get_timeZoneIndex(), zone);
        QCOMPARE(read.count(), replaced ? 1 : 0);
        // Forgets the first save, so the count below belongs to the second one.
        saved.clear();
        QVERIFY(m.saveConfigFile());
        // The signal may have come already, and wait() would then wait for another one, so the
        // count is looked at first.
        QVERIFY(saved.count() == 1 || saved.wait(30000));
        // What was kept in memory must also reach the disk.
        QVERIFY(m_root->read("/root/config.txt").contains(QByteArray("timeZoneIndex=") + QByteArray::number(zone) + '\n'));
    }

    void saveLeavesTheMainThreadFree()
    {
        // The file thread is held up: the save returns at once, the event loop
        // goes on serving timers, and the file comes when the thread is free.
        ConfigurationManager m(nullptr, true, 0, configured());
        QVERIFY(m_root->write("/root/config.txt", "soundLevel=40\n"));
        m.set_soundLevel(70);
        // Taken before the save so that the write cannot slip through.
        KrtTest::FileThreadHold hold;
        QSignalSpy saved(&m, &ConfigurationManager::configFileSaved);
        QVERIFY(m.saveConfigFile());
        KrtTest::TimerTicks ticks;
        // QTRY_VERIFY runs the event loop while it polls; three ticks show that timers fire while
        // the save is pending.
        QTRY_VERIFY(ticks.count() >= 3);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_root->read("/root/config.txt"), QByteArray("soundLevel=40\n"));
        // Released by hand, because the wait for the save comes before the end of the scope.
        hold.release();
        QVERIFY(saved.wait(30000));
        QVERIFY(m_root->read("/root/config.txt").contains("soundLevel=70\n"));
    }

    void unconfiguredDisplaySavesNothing()
    {
        CabinetProfile c = configured();
        c.isConfigured = false;
        ConfigurationManager m(nullptr, true, 0, c);
        QVERIFY(m_root->write("/root/config.txt", "soundLevel=40\n"));
        m.set_soundLevel(70);
        // The refusal comes back at once as false, so the file can be compared without waiting.
        QVERIFY(!m.saveConfigFile());
        QCOMPARE(m_root->read("/root/config.txt"), QByteArray("soundLevel=40\n"));
    }

    void setterRules_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // Number of change signals for one write. "always" setters emit even for an equal value,
        // "change" setters need a different one.
        QTest::addColumn<int>("emits");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("always: labelFontSize unchanged") << QByteArray("labelFontSize") << QVariant(24) << 1 << QVariant(24);
        QTest::newRow("always: useFirstEnabled unchanged") << QByteArray("useFirstEnabled") << QVariant(true) << 1 << QVariant(true);
        QTest::newRow("always: ioBoardFirmwareVersion0") << QByteArray("ioBoardFirmwareVersion0") << QVariant("?.?.?") << 1 << QVariant("?.?.?");
        QTest::newRow("change: soundLevel unchanged") << QByteArray("soundLevel") << QVariant(100) << 0 << QVariant(100);
        // Board 1 differs from board 0 above: an equal version is not announced again.
        QTest::newRow("change: ioBoardFirmwareVersion1 unchanged") << QByteArray("ioBoardFirmwareVersion1") << QVariant("?.?.?") << 0 << QVariant("?.?.?");
        QTest::newRow("change: soundLevel new") << QByteArray("soundLevel") << QVariant(55) << 1 << QVariant(55);
        // The stored value is not the one written; specialSetters() shows that the signal still
        // carries the 2.
        QTest::newRow("tempUnit 2 stores 1") << QByteArray("tempUnit") << QVariant(2) << 1 << QVariant(1);
        // An unknown route is ignored without a signal, while the row below shows that the current
        // route is announced again.
        QTest::newRow("iotType unknown keeps the route") << QByteArray("iotType") << QVariant("NOPE") << 0 << QVariant("ZOR_DRSAWS");
        QTest::newRow("iotType unchanged still emits") << QByteArray("iotType") << QVariant("ZOR_DRSAWS") << 1 << QVariant("ZOR_DRSAWS");
    }
    void setterRules()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(int, emits);
        QFETCH(QVariant, stored);
        ConfigurationManager m(nullptr, true, 0, configured());
        // Going through the meta-object lets one test body serve properties of different types and
        // find each one's own change signal.
        const QMetaProperty p = m.metaObject()->property(m.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&m, p.notifySignal());
        // True means that the setter was called, not that it took the value: the unknown route
        // also gives true.
        QVERIFY(p.write(&m, value));
        QCOMPARE(spy.count(), emits);
        QCOMPARE(p.read(&m), stored);
    }

    void specialSetters()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy unit(&m, &ConfigurationManager::tempUnitChanged);
        m.set_tempUnit(2);
        m.set_tempUnit(1);
        // Setting 2 stores 1 and emits once; setting 1 then equals the stored value and emits
        // nothing.
        QCOMPARE(unit.count(), 1);
        QCOMPARE(unit.at(0).at(0).toInt(), 2);

        QSignalSpy store(&m, &ConfigurationManager::storeNumberChanged);
        m.set_storeNumber("12");
        QCOMPARE(store.at(0).at(0).toString(), QString("12"));
        // The signal passes the new number first and the replaced one second; "N.A." is the number
        // before any was set.
        QCOMPARE(store.at(0).at(1).toString(), QString("N.A."));

        QSignalSpy on(&m, &ConfigurationManager::demoModeEnabled), off(&m, &ConfigurationManager::demoModeDisabled);
        m.set_demoModeFlag(true);
        m.set_demoModeFlag(true);
        m.set_demoModeFlag(false);
        // Switching on twice gives one signal, and each direction has a signal of its own.
        QCOMPARE(on.count(), 1);
        QCOMPARE(off.count(), 1);

        m.set_languageId("fra");
        m.set_languageId("deu");
        // The previous language is the one just replaced, not the one from start-up.
        QCOMPARE(m.get_prevLanguageId(), QString("fra"));

        const QString before = m.get_passwdL1();
        m.set_passwdL1(KrtPasscode::digest("2468"));
        QCOMPARE(m.get_prevPasswdL1(), before);
        m.set_passwdL1("2468"); // callers pass a digest; clear text is refused
        QCOMPARE(m.get_passwdL1(), KrtPasscode::digest("2468"));

        QSignalSpy orient(&m, &ConfigurationManager::screenOrientationChanged);
        m.set_screenOrientation(3);
        // The signal carries a bool, so orientation 3 arrives as true.
        QCOMPARE(orient.at(0).at(0).toBool(), true);
    }

    void customerDefaults_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<QString>("iotType");
        QTest::addColumn<bool>("individualDp");
        QTest::addColumn<int>("ecoActivateMode");
        QTest::addColumn<bool>("timerColor");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("customer 0") << 0 << false << "ZOR_DRSAWS" << false << 0 << false << false;
        QTest::newRow("customer 2") << 2 << false << "ZOR_DRSAWS" << false << 1 << false << true;
        QTest::newRow("customer 3, one display") << 3 << false << "ZOR_VESK" << false << 0 << false << false;
        // The same customer as the row above; the secondary display alone turns individual DP on
        // by default.
        QTest::newRow("customer 3, secondary") << 3 << true << "ZOR_VESK" << true << 0 << false << false;
    }
    void customerDefaults()
    {
        QFETCH(int, customer);
        QFETCH(bool, secondary);
        CabinetProfile c = configured(customer);
        // Set before the manager is built, because the defaults are read without any further call.
        c.hasSecondaryDisplay = secondary;
        ConfigurationManager m(nullptr, true, 0, c);
        // QTEST compares with the column of that name in the current row.
        QTEST(m.get_iotType(), "iotType");
        QTEST(m.get_individualDPEnabled(), "individualDp");
        QTEST(m.get_ecoActivateMode(), "ecoActivateMode");
        QTEST(m.get_timerColorStatus(), "timerColor");
        QTEST(m.get_advancedZoneOptionsEnable(), "advanced");
    }

    void personalityGates()
    {
        CabinetProfile c = configured(3);
        c.isIndividualDpSelectable = false;
        ConfigurationManager m(nullptr, true, 0, c);
        QSignalSpy dp(&m, &ConfigurationManager::individualDPEnabledChanged);
        m.set_individualDPEnabled(true);
        QCOMPARE(m.get_individualDPEnabled(), false);
        // A refused change must not be announced either, or listeners would act on a value that
        // was not stored.
        QCOMPARE(dp.count(), 0);
        m.set_productDiscardFlash(true);
        QCOMPARE(m.get_productDiscardFlash(), false); // never for customer 3
        // The refusal must show in the saved content too, not just in the getter.
        QVERIFY(m.configFileContent().contains("productDiscardFlash=0\n"));
    }

    void languages_data()
    {
        // Bit n stands for language id n.
        QTest::addColumn<uint>("mask");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("next");
        // With no language on offer the search returns the id it started from.
        QTest::newRow("none offered") << 0u << 4 << 4;
        QTest::newRow("2 and 9, from 4") << ((1u << 2) | (1u << 9)) << 4 << 9;
        // Above 9 no bit is set, so the search wraps round and finds 2; from 4, in the row above,
        // it finds 9 first.
        QTest::newRow("2 and 9, from 9") << ((1u << 2) | (1u << 9)) << 9 << 2;
        // 7 sets bits 0, 1 and 2, so after 2 comes 0.
        QTest::newRow("default, from 2") << 7u << 2 << 0;
        // The search comes all the way round to the one language on offer.
        QTest::newRow("only 14, from 14") << (1u << 14) << 14 << 14;
    }
    void languages()
    {
        QFETCH(uint, mask);
        QFETCH(int, from);
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_usedLanguages(mask);
        QTEST(m.getNextLanguageId(from), "next");
    }

    void languageMaskAndColours()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy mask(&m, &ConfigurationManager::usedLanguagesChanged);
        m.setLanguageIsUsed(9, true);
        m.setLanguageIsUsed(0, false);
        // setLanguageIsUsed() changes the mask without emitting usedLanguagesChanged.
        QCOMPARE(mask.count(), 0);
        // The mask starts at 7: adding bit 9 gives 519, and clearing bit 0 leaves 518, which is
        // 512 + 6.
        QCOMPARE(m.get_usedLanguages(), (1u << 9) | 6u);
        QVERIFY(m.getIsLanguageUsed(9));
        // The mask has 32 bits, and shifting by 40 would be undefined in C++, so such an id must
        // simply count as unused.
        QVERIFY(!m.getIsLanguageUsed(40));
        m.set_languageId("spa");
        // Without an argument the search starts from the current language. Ids 1, 2 and 9 are on
        // offer, so the answer 2 means that "spa" is id 1.
        QCOMPARE(m.getNextLanguageId(), 2);
        QCOMPARE(m.colorFromHsv(0.0, 1.0, 1.0), QString("#ff0000"));
        // Grey has no hue, which Qt reports as -1.
        QCOMPARE(m.colorGetHueF("#808080"), -1.0);
        QCOMPARE(m.colorGetLumF("white"), 1.0);
    }

private:
    // Declared before the tools, so it is also destroyed after them, the same order as in
    // cleanup().
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
};

// The event loop behind the waits and timers needs an application object but no window system.
QTEST_GUILESS_MAIN(TstSettingsFile)
#include "tst_settingsfile.moc"
