// A settings change on one display reaches the other: this test holds one
// display (the application object in this process, driven as its screens
// do) and a real krtlfb process is the other, both on the local CAN bus.
// Both directions: from a secondary to the primary (a change request, which
// the primary confirms) and from the primary to a secondary.
#include "displaypair.h"
#include "inprocess.h"

#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "krtpaths.h"

#include <QApplication>
#include <QElapsedTimer>

using DisplayPair::DisplayProgram;

class TstSettingsSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_here.prepare()); }
    void cleanupTestCase() { m_here.end(); }
    void settingsReachTheOther_data();
    void settingsReachTheOther();

private:
    // One for the whole run: the process keeps its first system-bus connection.
    AppFixture::InProcessCabinet m_here;
};

void TstSettingsSync::settingsReachTheOther_data()
{
    QTest::addColumn<bool>("hereIsPrimary");
    QTest::newRow("secondary to primary") << false;
    QTest::newRow("primary to secondary") << true;
}

void TstSettingsSync::settingsReachTheOther()
{
    QFETCH(bool, hereIsPrimary);
    DisplayProgram other("other", hereIsPrimary ? DisplayPair::secondaryEdits() : DisplayPair::primaryEdits());
    AppFixture::InProcessCabinet &here = m_here;
    KrtPaths::setRoot(here.root->root()); // a new root is the one this process uses: back to its own
    here.tools->addTool("date");
    here.tools->addTool("hwclock");
    QVERIFY(AppFixture::copySeed(*here.root, QStringLiteral(KRT_SEED_DIR)));
    QFile::remove(here.root->root() + "/root/config.txt");
    QVERIFY(here.root->write("/root/CFG_4x2.hcc", AppFixture::personality(hereIsPrimary ? DisplayPair::primaryEdits()
                                                                                    : DisplayPair::secondaryEdits())));
    QTemporaryDir busDir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busDir.path() + "/can.sock"));
    qputenv("KRT_CAN", ("unix:" + hub.path()).toLocal8Bit());
    QVERIFY(other.start(hub.path()));
    QVERIFY(other.waitFor("machines started:").hasMatch());

    // This display runs on the test clock, kept in step with the real one.
    here.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QElapsedTimer real;
    real.start();
    auto pump = [&]() {
        QCoreApplication::processEvents();
        here.clock->advance(real.restart());
        return true;
    };
    QVERIFY(here.cabinet->qmlLoaded());
    auto *c = qobject_cast<ConfigurationManager *>(here.contextObject("configManager"));
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && here.cabinet->get_holdRestoreReady(), 60000);

    // The screens' changes: Celsius, Spanish, time zone 7 without DST (on by default).
    c->set_tempUnit(1);
    c->set_languageId(QStringLiteral("spa"));
    if (hereIsPrimary)
        here.cabinet->sendConfigSettingsData();
    else
        here.cabinet->sendConfigSettingsChangeRequest(false, false, false, false, 24, false, 80, 1, 0, 30, false);
    here.cabinet->sendLanguageSettingsData();
    here.cabinet->sendCurrentDateTimeData(false, false, false, 7);

    auto saved = [&](const char *line) {
        return pump() && other.root.read("/root/config.txt").contains(line);
    };
    QTRY_VERIFY_WITH_TIMEOUT(saved("tempUnit=1"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(saved("languageId=spa"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(saved("timeZoneIndex=7"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(saved("dstEnabled=0"), 60000);
    if (!hereIsPrimary) {
        // The primary confirms what it took; this display keeps it.
        QTRY_VERIFY_WITH_TIMEOUT(pump() && c->get_labelFontSize() == 24 && c->get_soundLevel() == 80, 60000);
    }
    QVERIFY(!other.out.contains("dropped:"));
    other.stop();
    AppFixture::endCabinet(here.cabinet);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstSettingsSync t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_settingssync.moc"
