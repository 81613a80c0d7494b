/*
 * Exercises UpdateManager, a state machine that is also a folder browser, package finder and log
 * socket reader, one behaviour per test slot. Each test builds its own manager, which takes its
 * firmware folder from the user settings, so setRoot() has to run before the constructor.
 * initTestCase() points that setting at a temporary folder shared by the whole class, and
 * updateSearch() swaps it for a moment and puts it back. The boot-load test runs a real Modbus
 * master against a pseudo-terminal peer with a hand-driven clock; the other tests pass a null
 * master.
 */
#include "modbustestpeers.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "krtserialport.h"
#include "serialline.h"
#include "testsupport.h"
#include "updatemanager.h"

#include <QFileSystemModel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TstUpdateManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    void setRoot(const QString &path)
    {
        // The temporary QSettings writes the value out when it is destroyed at the end of this
        // statement, so a manager built on the next line already sees it.
        QSettings(QSettings::UserScope, QStringLiteral("KrtProject")).setValue(QStringLiteral("KrtUpdate/UpdateRootFolder"), path);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        setRoot(m_root.path());
    }

    void constructedIdle()
    {
        UpdateManager um(nullptr);
        QVERIFY(um.structureProblems().isEmpty());
        QVERIFY(!um.isRunning());
        QVERIFY(!um.localServer()->isListening());
        QCOMPARE(um.get_fwDir(), m_root.path());
        QCOMPARE(um.pathStack(), QStringList{m_root.path()});
        QCOMPARE(um.get_upDirPossible(), false);
        // findChildren() searches recursively, so nested states count too; adding or removing a
        // state means changing this number.
        QCOMPARE(um.findChildren<QState *>().size(), 11);
        // The quotation marks are part of the object name, so a lookup without them finds nothing.
        QVERIFY(um.findChild<QState *>(QStringLiteral("\"requestBootloadState\"")));
        QCOMPARE(um.bootloadPoll()->objectName(), QStringLiteral("bootloadModePollInfo"));
    }

    // Entering the boot-load state writes operation mode 3 to the I/O board,
    // and once more when the board does not answer; then gives up.
    void bootloadWrite()
    {
        // Time moves only through clock->advance() below, which lets the timeout and the retry be
        // checked at exact points.
        KrtTest::ClockScope clock;
        ModbusTest::PtyPeer peer;
        QVERIFY(peer.isValid());
        KrtSerialPort port(peer.path());
        QVERIFY(KrtTest::openSerialLine(port, peer.path()));
        QModbusMaster master(&port);
        QSignalSpy started(&master, &QStateMachine::started);
        master.start();
        QVERIFY(started.wait());

        UpdateManager um(&master);
        auto *enabled = um.findChild<QState *>(QStringLiteral("\"enabledState\""));
        auto *bootload = um.findChild<QState *>(QStringLiteral("\"requestBootloadState\""));
        QVERIFY(enabled && bootload);
        // Making these two states initial takes the machine straight to the boot-load request on
        // start, without the transitions that normally lead there.
        um.setInitialState(enabled);
        enabled->setInitialState(bootload);
        QSignalSpy entered(bootload, &QState::entered);
        QSignalSpy timedOut(um.bootloadPoll(), &QModbusPollInfo::pollReplyTimedOut);
        um.start();
        QVERIFY(entered.wait());

        // A Modbus RTU frame: address 01, function 06 (write single register), register 0x000c,
        // value 3, then the two CRC bytes.
        const QByteArray frame = QByteArray::fromHex("0106000c000309c8");
        QCOMPARE(peer.takeFrame(8).toHex(), frame.toHex());
        QCOMPARE(master.lowQueueLength() + master.highQueueLength(), 0);
        // The first timeout only uses up the first attempt, so no signal is due yet. The repeat
        // goes out once the master's poll delay has passed as well, hence the extra advance before
        // the second frame.
        clock->advance(um.bootloadPoll()->get_timeoutMs());
        QCOMPARE(timedOut.count(), 0);
        clock->advance(master.pollDelay() + 1);
        QCOMPARE(peer.takeFrame(8).toHex(), frame.toHex());
        // Covers the second attempt's timeout and the delay after it. Only now is the timeout
        // reported, once, and no third frame may follow.
        clock->advance(um.bootloadPoll()->get_timeoutMs() + master.pollDelay() + 1);
        QCOMPARE(timedOut.count(), 1);
        QCOMPARE(peer.takeFrame(8, 50), QByteArray());
        QCOMPARE(peer.received(), QByteArray());
    }

    void folderBrowser()
    {
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("sub")));
        UpdateManager um(nullptr);
        QSignalSpy dirs(&um, &UpdateManager::fwDirChanged), ups(&um, &UpdateManager::upDirPossibleChanged);
        QCOMPARE(um.fileModel()->filePath(um.getInitialPathIdx()), m_root.path());
        um.pushPath(um.fileModel()->index(m_root.filePath(QStringLiteral("sub"))));
        QCOMPARE(um.get_fwDir(), m_root.filePath(QStringLiteral("sub")));
        QCOMPARE(um.get_upDirPossible(), true);
        QCOMPARE(um.fileModel()->filePath(um.upPath()), m_root.path());
        QCOMPARE(um.get_fwDir(), m_root.path());
        QCOMPARE(um.get_upDirPossible(), false);
        um.upPath(); // the root stays, and both signals fire again
        QCOMPARE(um.pathStack(), QStringList{m_root.path()});
        // One signal each for the push, the step up and the step up at the root: 1 + 1 + 1 = 3.
        QCOMPARE(dirs.count(), 3);
        QCOMPARE(ups.count(), 3);
        QCOMPARE(ups.last().at(0).toBool(), false);
    }

    void updateSearch_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("found");
        QTest::newRow("no folder") << QStringList() << QString();
        QTest::newRow("no package") << QStringList{"notes.txt", "krt.tar"} << QString();
        // b.tar.gz is created first, yet A.tar.gz must win, so the order of creation plays no
        // part.
        QTest::newRow("first by name") << QStringList{"b.tar.gz", "A.tar.gz", "c.txt"} << "A.tar.gz";
        QTest::newRow("case counts") << QStringList{"x.TAR.GZ"} << QString();
    }
    void updateSearch()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, found);
        QTemporaryDir root;
        setRoot(root.path());
        // The row without files leaves krtupdate absent, which tests a missing folder rather than
        // an empty one.
        if (!files.isEmpty())
            QVERIFY(QDir(root.path()).mkpath(QStringLiteral("krtupdate")));
        for (const QString &name : files) {
            QFile f(root.filePath(QStringLiteral("krtupdate/") + name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        UpdateManager um(nullptr);
        QStringList order;
        // Both handlers append to one list, so the final compare checks the order as well as the
        // values: "1", "A.tar.gz" for a hit, "0" and an empty string for none.
        connect(&um, &UpdateManager::updateFoundChanged, this, [&](bool v) { order << QString::number(v); });
        connect(&um, &UpdateManager::updateFilenameChanged, this, [&](const QString &v) { order << v; });
        um.getPhuFwDirList();
        // Restored before the compare, because a failing QCOMPARE returns at once and would leave
        // later tests with a folder that is deleted on return.
        setRoot(m_root.path());
        QCOMPARE(order, (QStringList{QString::number(!found.isEmpty()), found}));
    }

    // 150 bytes are taken in 64-byte pieces, cut at a zero byte; the text kept
    // is bounded.
    void updateSocket()
    {
        UpdateManager um(nullptr);
        QVERIFY(!um.localServer()->isListening());
        QTemporaryDir dir;
        QVERIFY(um.localServer()->listen(dir.filePath(QStringLiteral("update"))));
        QLocalSocket client;
        QSignalSpy connected(um.localServer(), &QLocalServer::newConnection);
        client.connectToServer(um.localServer()->fullServerName());
        // The connection may already have been counted before the wait starts, and wait() only
        // notices new signals.
        QVERIFY(connected.count() || connected.wait());
        um.updateSocketNewConnection();
        QSignalSpy texts(&um, &UpdateManager::updateLogTextChanged);
        QByteArray data(150, 'a');
        // The pieces are 64, 64 and 22 bytes, so index 140 lies 12 bytes into the third: 128 + 12
        // = 140 characters are kept.
        data[140] = '\0';
        client.write(data);
        QVERIFY(client.waitForBytesWritten());
        QVERIFY(texts.wait());
        QCOMPARE(um.get_updateLogText(), QString(140, QLatin1Char('a')));
        // This is 11 characters over the limit. The z at the very end shows that the newest text
        // survives the trimming.
        um.set_updateLogText(QString(UpdateManager::MaxLogChars + 10, QLatin1Char('b')) + QLatin1Char('z'));
        QCOMPARE(um.get_updateLogText().size(), UpdateManager::MaxLogChars);
        QVERIFY(um.get_updateLogText().endsWith(QLatin1Char('z')));
    }

    void updateFileRead()
    {
        QFile f(m_root.filePath(QStringLiteral("pkg.bin")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("firmware") == 8);
        // Closing flushes the buffered bytes to disk before the manager reads the file by name.
        f.close();
        UpdateManager um(nullptr);
        um.readUpdateFile(f.fileName());
        QCOMPARE(um.updateFileContents(), QByteArray("firmware"));
        KrtTest::LogCapture log;
        um.readUpdateFile(m_root.filePath(QStringLiteral("missing.bin")));
        // A failed read logs a message and keeps the contents of the last good one.
        QCOMPARE(um.updateFileContents(), QByteArray("firmware"));
        QVERIFY(!log.lines().filter(QStringLiteral("Unable to open update file for reading: ")).isEmpty());
    }
};

QTEST_MAIN(TstUpdateManager)
#include "tst_updatemanager.moc"
