// Every path that sets a stored setting meets the same check as the settings
// file: the file itself, a screen's call and the other display's messages on
// the local CAN bus (this test is the other display). A value
// the file's reader would refuse keeps the old one with one log line naming
// the key and the sender, and the "config.txt" saved afterwards passes the
// program's own checker and reads back without a refusal after a restart.
#include "busmember.h"
#include "displaypair.h"
#include "inprocess.h"

#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "krtpaths.h"
#include "settingsstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

class TstSettingsGate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_here.prepare());
        for (const char *tool : {"date", "hwclock", "sync", "aplay", "amixer"})
            m_here.tools->addTool(tool);
    }
    void cleanupTestCase() { m_here.end(); }
    void refusedOnEveryPath_data();
    void refusedOnEveryPath();

private:
    bool seed(bool primary, const QByteArray &fileLine);
    bool start();
    void stop();
    bool pump()
    {
        QCoreApplication::processEvents();
        m_here.clock->advance(m_real.restart());
        return true;
    }
    ConfigurationManager *settings() const
    {
        return qobject_cast<ConfigurationManager *>(m_here.contextObject("configManager"));
    }
    static int count(const QStringList &lines, const QString &text)
    {
        return int(std::count_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(text); }));
    }

    AppFixture::InProcessCabinet m_here;
    std::unique_ptr<QTemporaryDir> m_busDir;
    std::unique_ptr<AppFixture::BusMember> m_member;
    QElapsedTimer m_real;
};

// The data root of a display of the role given; `fileLine` replaces its
// key's line of the stored "config.txt".
bool TstSettingsGate::seed(bool primary, const QByteArray &fileLine)
{
    AppFixture::InProcessCabinet &here = m_here;
    KrtPaths::setRoot(here.root->root());
    if (!AppFixture::copySeed(*here.root, QStringLiteral(KRT_SEED_DIR))
        || !here.root->write("/root/CFG_4x2.hcc", AppFixture::personality(primary ? DisplayPair::primaryEdits()
                                                                                   : DisplayPair::secondaryEdits())))
        return false;
    if (fileLine.isEmpty())
        return true;
    const QByteArray key = fileLine.left(fileLine.indexOf('=') + 1);
    QByteArray config;
    for (const QByteArray &l : here.root->read("/root/config.txt").split('\n'))
        if (!l.isEmpty() && !l.startsWith(key))
            config += l + '\n';
    return here.root->write("/root/config.txt", config + fileLine + '\n');
}

// The display on a bus of its own, with this test as its other member; a
// primary's set-up done.
bool TstSettingsGate::start()
{
    m_busDir.reset(new QTemporaryDir);
    m_member.reset(new AppFixture::BusMember);
    const QString bus = m_busDir->path() + "/can.sock";
    if (!m_member->start(QStringLiteral(KRT_CANHUB_BIN), bus))
        return false;
    qputenv("KRT_CAN", ("unix:" + bus).toLocal8Bit());
    m_here.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    m_real.start();
    if (!m_here.cabinet->qmlLoaded() || !settings()) {
        qWarning("the display did not start");
        return false;
    }
    ConfigurationManager *c = settings();
    // Only the primary display runs the set-up (it writes the board versions).
    if (!c->iAmMaster() || QTest::qWaitFor([&] { return pump() && c->get_systemConfigured(); }, 60000))
        return true;
    qWarning("the display's set-up did not end");
    return false;
}

void TstSettingsGate::stop()
{
    AppFixture::endCabinet(m_here.cabinet);
    m_member.reset();
    m_busDir.reset();
}

void TstSettingsGate::refusedOnEveryPath_data()
{
    QTest::addColumn<QString>("path");      // file, screen, cloud, single, multi
    QTest::addColumn<bool>("primary");      // the role of the display under test
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("payload"); // the file's line or the message
    QTest::addColumn<QVariant>("value");     // what the screen sets
    QTest::addColumn<QString>("logged");

    QTest::newRow("file: name length 128") << "file" << true << QByteArray("prodNameLength")
                                           << QByteArray("prodNameLength=128") << QVariant()
                                           << "Unable to set KRT config property: prodNameLength";
    QTest::newRow("file: a route that does not exist") << "file" << true << QByteArray("iotType")
                                                       << QByteArray("iotType=ZOR_IOT") << QVariant()
                                                       << "Unable to set KRT config property: iotType";
    QTest::newRow("screen: cleaning after 65535 minutes")
        << "screen" << true << QByteArray("screenCleanTimeout") << QByteArray() << QVariant(65535)
        << "Setting screenCleanTimeout from a screen refused";
    QTest::newRow("screen: store number with control bytes")
        << "screen" << true << QByteArray("storeNumber") << QByteArray() << QVariant(QString::fromLatin1("12\a\x1b[2J"))
        << "Setting storeNumber from a screen refused";
    QTest::newRow("single 14: cleaning after 65535 minutes")
        << "single" << false << QByteArray("screenCleanTimeout")
        << QByteArray::fromHex("0e01180050" "00ffff") << QVariant()
        << "Setting screenCleanTimeout from CAN single 14 of node 1 refused";
    QTest::newRow("single 5: name length 128") << "single" << false << QByteArray("prodNameLength")
                                               << QByteArray::fromHex("0580") << QVariant()
                                               << "Setting prodNameLength from CAN single 5 of node 1 refused";
    QTest::newRow("single 59: languages 2725413122")
        << "single" << false << QByteArray("usedLanguages") << QByteArray::fromHex("3b00a2721302") << QVariant()
        << "Setting usedLanguages from CAN single 59 of node 1 refused";
    QTest::newRow("single 16: time zone 127") << "single" << false << QByteArray("timeZoneIndex")
                                              << QByteArray::fromHex("107f") << QVariant()
                                              << "Setting timeZoneIndex from CAN single 16 of node 1 refused";
    QTest::newRow("cloud: store number with control bytes")
        << "cloud" << true << QByteArray("storeNumber")
        << QByteArray("{\"event\": \"locationUpdate\", \"value\": \"12\\u0007\\u001b[2J\"}") << QVariant()
        << "locationUpdate refused";
    QTest::newRow("multi 7: version with NUL and control bytes")
        << "multi" << false << QByteArray("ioBoardFirmwareVersion0")
        << QByteArray("1.2\x01\x1b", 5) + QByteArray(1, '\0') + "\n2.0.0\n?.?.?\n?.?.?\n?.?.?\n0.0.0\n0.0.0\n1.0\n1.0\n"
        << QVariant() << "Setting ioBoardFirmwareVersion0 from CAN multi 7 of node 1 refused";
}

void TstSettingsGate::refusedOnEveryPath()
{
    QFETCH(QString, path);
    QFETCH(bool, primary);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, payload);
    QFETCH(QVariant, value);
    QFETCH(QString, logged);
    std::unique_ptr<KrtTest::LogCapture> log(new KrtTest::LogCapture);
    QVERIFY(seed(primary, path == QLatin1String("file") ? payload : QByteArray()));
    QVERIFY2(start(), qPrintable(log->lines().mid(qMax(0, int(log->lines().size()) - 30)).join('\n')));
    ConfigurationManager *c = settings();
    const QVariant old = c->property(key);
    if (path == QLatin1String("file"))
        QCOMPARE(old, KrtSettings::defaultValue(key.constData(), c->cabinet()));

    // Refusal lines are rate-limited per key: the row before's is more than a second ago.
    m_here.clock->advance(1500);
    const int node = primary ? 2 : 1;
    QProcess member;
    QTemporaryDir payloadDir;
    if (path == QLatin1String("screen")) {
        QVERIFY(c->setProperty(key, value)); // the setter the screen calls
    } else if (path == QLatin1String("cloud")) {
        // The cloud agent's document, at the program's own entry for it.
        QObject *bridge = m_here.cabinet->wiringObject("krtVesk");
        QVERIFY(bridge);
        QVERIFY(QMetaObject::invokeMethod(bridge, "handleReceivedVeskInfo", Q_ARG(QString, QString::fromUtf8(payload))));
    } else if (path == QLatin1String("single")) {
        QVERIFY(m_member->send(quint32(node), payload));
    } else if (path == QLatin1String("multi")) {
        QFile f(payloadDir.path() + "/payload");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(payload) == payload.size());
        f.close();
        member.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KRT_CANMEMBER), m_busDir->path() + "/can.sock",
                                                          "send", QString::number(node), "7", "-", f.fileName()});
        QVERIFY(member.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(pump() && member.state() == QProcess::NotRunning, 120000);
        QCOMPARE(member.exitCode(), 0);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(pump() && count(log->lines(), logged) > 0,
                              qPrintable(log->lines().mid(qMax(0, int(log->lines().size()) - 30)).join('\n')), 60000);
    QCOMPARE(c->property(key), old);

    QSignalSpy saved(c, &ConfigurationManager::configFileSaved);
    QVERIFY(c->saveConfigFile());
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !saved.isEmpty(), 60000);
    QVERIFY(saved.last().at(0).toBool());
    const QByteArray stored = m_here.root->read("/root/config.txt");
    QString why;
    QVERIFY2(ConfigurationManager::checkConfigFile(stored, &why), qPrintable(why));
    log->stop();
    // The reader logs each read of the file (a board reads it once or twice at start).
    if (path == QLatin1String("file"))
        QVERIFY(count(log->lines(), logged) >= 1);
    else
        QCOMPARE(count(log->lines(), logged), 1);
    stop();

    // The next start reads back what was kept, and refuses nothing of its own file.
    log.reset(new KrtTest::LogCapture);
    QVERIFY(start());
    QCOMPARE(settings()->property(key), old);
    log->stop();
    QCOMPARE(count(log->lines(), QStringLiteral("Unable to set KRT config property")), 0);
    stop();
}

QTEST_MAIN(TstSettingsGate)
#include "tst_settingsgate.moc"
