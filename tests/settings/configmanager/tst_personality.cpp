// Choosing a model and display side installs the matching preloaded
// personality file; failures are reported, never completion.
#include "configurationmanager.h"
#include "hccfixture.h"
#include "filethread.h"
#include "testsupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Runs a ConfigurationManager against a temporary root folder and checks which personality file is
// in /root after a model and side are chosen, or after a reset. Each test writes the files it
// needs, builds the manager and attaches its signal spies before the call it tests, since a spy
// counts nothing emitted earlier. setConfigurationFile() leaves the copy to the file thread, so
// the tests drain that thread before they look at the folder and the signals. The reset reports
// before it returns; only its rewrite of config.txt has to be waited for.
CabinetProfile cabinet()
{
    // An unconfigured display refuses to save config.txt, and reset() waits for that file to be
    // rewritten.
    CabinetProfile c;
    c.isConfigured = true;
    return c;
}

// A good personality file that still says which preloaded file it was.
QByteArray personality(const QString &name)
{
    // The file's own name goes into its content, so comparing bytes shows which preloaded file was
    // copied, not merely what the copy is called. The result must be the same on each call:
    // choice() builds it once to write and again to compare.
    return HccFixture::text(
        HccFixture::edited(HccFixture::load(QStringLiteral("CFG_4x2_v9.hcc")), {"preloadedAs=\"" + name + "\""}));
}
} // namespace

// Qt Test runs init() and cleanup() around each data row, so no row sees files left by another. A
// slot ending in _data supplies the rows of the slot with the same name.
class TstPersonality : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        // The tool has to be there before a manager saves anything.
        m_tools->addTool("sync");
    }
    void cleanup()
    {
        // The managers are locals of the test methods, so they are gone before the folders they
        // worked in.
        m_tools.reset();
        m_root.reset();
    }

    void choice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("displays");
        // 0 is the front and 1 the back; a single display uses 0.
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("preloaded");
        QTest::addColumn<QStringList>("before");    // personality files already in /root
        QTest::addColumn<QString>("installed");    // empty: nothing installed, failure reported
        // With one display the file name carries no side suffix.
        QTest::newRow("one display") << "FQR22SNT1T" << 1 << 0 << QStringList{"CFG_FQR22SNT1T.hcc"} << QStringList{}
                                     << "CFG_FQR22SNT1T.hcc";
        QTest::newRow("front of two") << "FQR22SNT2T" << 2 << 0
                                      << QStringList{"CFG_FQR22SNT2T_PRIMARY.hcc", "CFG_FQR22SNT2T_MIRROR.hcc"}
                                      << QStringList{} << "CFG_FQR22SNT2T_PRIMARY.hcc";
        // The files are those of the row before and only the side differs, so the side alone
        // decides between PRIMARY and MIRROR.
        QTest::newRow("back of two") << "FQR22SNT2T" << 2 << 1
                                     << QStringList{"CFG_FQR22SNT2T_PRIMARY.hcc", "CFG_FQR22SNT2T_MIRROR.hcc"}
                                     << QStringList{} << "CFG_FQR22SNT2T_MIRROR.hcc";
        // For this model the back file is called SECONDARY, not MIRROR.
        QTest::newRow("secondary of FQR54") << "FQR54SNT1T" << 2 << 1
                                            << QStringList{"CFG_FQR54SNT1T_PRIMARY.hcc", "CFG_FQR54SNT1T_SECONDARY.hcc"}
                                            << QStringList{} << "CFG_FQR54SNT1T_SECONDARY.hcc";
        // With no PRIMARY file the front falls back to the name without a suffix; the MIRROR file
        // beside it must not be picked.
        QTest::newRow("front without primary file, plain one there")
            << "FQR24SNT2T" << 2 << 0 << QStringList{"CFG_FQR24SNT2T.hcc", "CFG_FQR24SNT2T_MIRROR.hcc"} << QStringList{}
            << "CFG_FQR24SNT2T.hcc";
        // The back's file is no substitute for the front's, so the choice fails and CFG_OLD.hcc
        // has to survive.
        QTest::newRow("front without any file") << "FQR24SNT2T" << 2 << 0 << QStringList{"CFG_FQR24SNT2T_MIRROR.hcc"}
                                                << QStringList{"CFG_OLD.hcc"} << "";
        // A.hcc lacks the CFG_ prefix and must go too: after an installation one *.hcc file is
        // left in /root.
        QTest::newRow("replaces the same and other files")
            << "FQR22SNT1T" << 1 << 0 << QStringList{"CFG_FQR22SNT1T.hcc"}
            << QStringList{"CFG_FQR22SNT1T.hcc", "CFG_OTHER.hcc", "A.hcc"} << "CFG_FQR22SNT1T.hcc";
    }
    void choice()
    {
        QFETCH(QString, model);
        QFETCH(int, displays);
        QFETCH(int, side);
        QFETCH(QStringList, preloaded);
        QFETCH(QStringList, before);
        QFETCH(QString, installed);
        for (const QString &f : preloaded)
            QVERIFY(m_root->write("/root/preloadedConfigs/" + f, personality(f)));
        for (const QString &f : before)
            QVERIFY(m_root->write("/root/" + f, "old"));
        ConfigurationManager m(nullptr, true, 0, cabinet());
        m.set_modelNumber(model);
        m.set_doubleSided(displays);
        m.set_selectedDisplaySide(side);
        QSignalSpy done(&m, &ConfigurationManager::copyConfigurationFileCompleted);
        QSignalSpy failed(&m, &ConfigurationManager::copyConfigurationFileFailed);
        // Qt Test also fails the row if an announced message does not come, so this checks the log
        // line as well as hiding it.
        if (installed.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, "Configuration file is not found in preloadedConfigs");
        {
            // The copy and its fsyncs are the file thread's: the screen's
            // thread is back before anything is written.
            KrtTest::FileThreadHold hold;
            // The result says whether a preloaded file was found, not whether it got installed:
            // refusedChoiceKeepsTheOldFile() gets true here and a failure signal later.
            QCOMPARE(m.setConfigurationFile(), !installed.isEmpty());
            if (!installed.isEmpty()) {
                QCOMPARE(done.count(), 0);
                // While the thread is held, a target that existed still reads "old" and a new one
                // reads as empty.
                QCOMPARE(m_root->read("/root/" + installed), before.contains(installed) ? QByteArray("old") : QByteArray());
            }
        }
        // The hold ended with the block above; draining inside it would wait for a thread that
        // cannot go on.
        QVERIFY(KrtTest::drainFileThread());
        // QDir::Files leaves out folders, and the listing does not descend into preloadedConfigs.
        const QStringList now = QDir(m_root->path("/root")).entryList({"*.hcc"}, QDir::Files);
        if (installed.isEmpty()) {
            QCOMPARE(done.count(), 0);
            QCOMPARE(failed.count(), 1);
            QCOMPARE(now, before); // the display keeps what it had
            return;
        }
        QCOMPARE(done.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(now, QStringList{installed});
        QCOMPARE(m_root->read("/root/" + installed), personality(installed));
        // An installation must leave individual DP on, the same setting reset() looks for in
        // config.txt.
        QVERIFY(m.get_individualDPEnabled());
    }

    // A choice that cannot be installed leaves the installed personality as it was.
    void refusedChoiceKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("preloaded");
        QTest::addColumn<QString>("obstacle"); // a file that makes the target name a folder
        // Text the failure message has to contain; the rename row names none, so there only the
        // number of failures counts.
        QTest::addColumn<QString>("reason");
        // eleven zones: outside what the cabinet can hold
        QTest::newRow("refused at the check")
            << HccFixture::text(HccFixture::edited(HccFixture::load("CFG_4x2_v9.hcc"), {"numberOfZones=11"}))
            << QString() << "refused";
        // The message must name the field that was refused.
        QTest::newRow("a heater resistance no heater has")
            << HccFixture::text(HccFixture::edited(HccFixture::load("CFG_4x2_v9.hcc"), {"topHeaterResistance=-5"}))
            << QString() << "topHeaterResistance";
        // Writing "keep" below the target name makes that name a non-empty folder, and a file
        // cannot be renamed over a folder.
        QTest::newRow("the rename cannot happen")
            << personality("CFG_FQR22SNT1T.hcc") << "/root/CFG_FQR22SNT1T.hcc/keep" << QString();
    }
    void refusedChoiceKeepsTheOldFile()
    {
        QFETCH(QByteArray, preloaded);
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        QVERIFY(m_root->write("/root/preloadedConfigs/CFG_FQR22SNT1T.hcc", preloaded));
        QVERIFY(m_root->write("/root/CFG_OLD.hcc", "old"));
        if (!obstacle.isEmpty())
            QVERIFY(m_root->write(obstacle, "x"));
        ConfigurationManager m(nullptr, true, 0, cabinet());
        m.set_modelNumber("FQR22SNT1T");
        m.set_doubleSided(1);
        QSignalSpy done(&m, &ConfigurationManager::copyConfigurationFileCompleted);
        QSignalSpy failed(&m, &ConfigurationManager::copyConfigurationFileFailed);
        // True even for these files: the source exists, and its content is judged later on the
        // file thread.
        QVERIFY(m.setConfigurationFile());
        QVERIFY(KrtTest::drainFileThread());
        QCOMPARE(done.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.at(0).at(0).toString().contains(reason));
        // The obstacle is a folder and so is not listed; a half-installed *.hcc file would be.
        QCOMPARE(QDir(m_root->path("/root")).entryList({"*.hcc"}, QDir::Files), QStringList{"CFG_OLD.hcc"});
        QCOMPARE(m_root->read("/root/CFG_OLD.hcc"), QByteArray("old"));
    }

    void reset()
    {
        QVERIFY(m_root->write("/root/CFG_A.hcc", "a"));
        QVERIFY(m_root->write("/root/CFG_B.hcc", "b"));
        QVERIFY(m_root->write("/root/config.txt", "soundLevel=40\n"));
        ConfigurationManager m(nullptr, true, 0, cabinet());
        QSignalSpy done(&m, &ConfigurationManager::resetConfigurationFileCompleted);
        QSignalSpy send(&m, &ConfigurationManager::requestSendConfigSettings);
        QVERIFY(m.resetConfiguration());
        // Counted without draining the file thread, so the removal and its signal must be finished
        // when resetConfiguration() returns.
        QCOMPARE(done.count(), 1);
        QCOMPARE(send.count(), 1);
        QVERIFY(QDir(m_root->path("/root")).entryList({"*.hcc"}, QDir::Files).isEmpty());
        // The save runs on the file thread, hence the polling. The seeded file has no such line,
        // so finding it proves the rewrite.
        QTRY_VERIFY(m_root->read("/root/config.txt").contains("individualDPEnabled=1\n"));
    }

    void resetScreenNeedsServiceCode()
    {
        QVERIFY(m_root->write("/root/CFG_A.hcc", "a"));
        ConfigurationManager m(nullptr, true, 0, cabinet());
        QSignalSpy done(&m, &ConfigurationManager::resetConfigurationFileCompleted);
        QSignalSpy failed(&m, &ConfigurationManager::resetConfigurationFileFailed);
        QVERIFY(!m.confirmResetConfiguration("9273")); // the manager's code is not enough
        QVERIFY(QFile::exists(m_root->path("/root/CFG_A.hcc")));
        // A wrong code is reported through the failure signal as well as the return value.
        QCOMPARE(failed.count(), 1);
        QVERIFY(m.confirmResetConfiguration("085262"));
        QCOMPARE(done.count(), 1);
        QVERIFY(!QFile::exists(m_root->path("/root/CFG_A.hcc")));
        const QMetaObject *mo = m.metaObject();
        // The meta-object lists signals, slots and invokable methods; -1 means a plain C++ method,
        // which QML cannot call.
        QCOMPARE(mo->indexOfMethod("resetConfiguration()"), -1); // not callable from the screens
    }

    void removalFailuresAreReported()
    {
        QVERIFY(m_root->write("/root/CFG_A.hcc", "a"));
        // The name matches *.hcc but belongs to a non-empty folder, so removing it as a file fails
        // for the reset and again for the installation below.
        QVERIFY(m_root->write("/root/CFG_STUCK.hcc/inside", "x")); // cannot be removed as a file
        QVERIFY(m_root->write("/root/preloadedConfigs/CFG_FQR22SNT1T.hcc", personality("CFG_FQR22SNT1T.hcc")));
        ConfigurationManager m(nullptr, true, 0, cabinet());
        QSignalSpy resetDone(&m, &ConfigurationManager::resetConfigurationFileCompleted);
        QSignalSpy resetFailed(&m, &ConfigurationManager::resetConfigurationFileFailed);
        QVERIFY(!m.resetConfiguration());
        QCOMPARE(resetDone.count(), 0);
        QCOMPARE(resetFailed.count(), 1);
        QVERIFY(resetFailed.at(0).at(0).toString().contains("CFG_STUCK.hcc"));
        // A failed reset is not rolled back: what could be removed stays removed.
        QVERIFY(!QFile::exists(m_root->path("/root/CFG_A.hcc")));

        m.set_modelNumber("FQR22SNT1T");
        m.set_doubleSided(1);
        QSignalSpy copyDone(&m, &ConfigurationManager::copyConfigurationFileCompleted);
        QSignalSpy copyFailed(&m, &ConfigurationManager::copyConfigurationFileFailed);
        QVERIFY(m.setConfigurationFile());
        QVERIFY(KrtTest::drainFileThread()); // installed, but another one is still there
        // Completion would claim that the new file is the sole personality, so a leftover turns
        // the outcome into a failure although the copy is in place.
        QCOMPARE(copyDone.count(), 0);
        QCOMPARE(copyFailed.count(), 1);
        QCOMPARE(m_root->read("/root/CFG_FQR22SNT1T.hcc"), personality("CFG_FQR22SNT1T.hcc"));
    }

private:
    // Replaced for each row by init(); the paths given to it, such as "/root", lie below the
    // temporary folder.
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
};

// Provides a QCoreApplication, so signals and timers work without a screen.
QTEST_GUILESS_MAIN(TstPersonality)
#include "tst_personality.moc"
