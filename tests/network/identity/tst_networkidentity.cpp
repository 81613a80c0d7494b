// The application object passes the read-back broadcast and own address to
// the cabinet link and the NFC manager, keeps the MAC address, and saves
// "config.txt" only when something changed (not on every 20 s check).
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "filethread.h"
#include "inprocess.h"
#include "krtsafefile.h"
#include "krtnetwork.h"
#include "networkinterfaces.h"
#include "nfcmanager.h"
#include "systemnetworkmanager.h"
#include "testsupport.h"
#include "wifimonitor.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>

namespace {
ino_t inode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
} // namespace

class TstNetworkIdentity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_app.prepare());
        useWlanMac("00:11:22:33:44:02");
        QVERIFY(m_app.root->write("/fixtures/route.txt",
                                  "0.0.0.0         192.168.7.1     0.0.0.0         UG    600    0        0 wlan0\n"));
        m_app.tools->addTool("route", "cat '" + m_app.root->path("/fixtures/route.txt") + "'");
        for (const char *t : {"nmcli", "sync", "ifdown", "ifup", "ifconfig", "wpa_cli"})
            m_app.tools->addTool(t);
        QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                                  AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false",
                                                           "hasSecondaryDisplay=false", "syncNeeded=false"})));
    }
    void cleanupTestCase()
    {
        m_app.end();
        KrtNetInterfaces::setSource({});
    }

    void primaryDisplay()
    {
        m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
        CabinetManager *cab = m_app.cabinet.get();
        auto *settings = cab->findChild<ConfigurationManager *>("configManager");
        auto *link = cab->findChild<KRTnetwork *>();
        auto *nfc = cab->findChild<NFCmanager *>();
        auto *snm = cab->findChild<SystemNetworkManager *>("systemNetworkManager");
        QVERIFY(settings && link && nfc && snm);
        // The machines whose first state starts a tool ("nmcli", "iwconfig")
        // start after the first frame: on the older board each tool's fork
        // copies the whole program, which the first frame need not wait for.
        auto *wifi = cab->findChild<WifiMonitor *>();
        auto *window = qobject_cast<QQuickWindow *>(cab->engine()->rootObjects().value(0));
        QVERIFY(wifi && window);
        QStringList order;
        {
            QObject scope; // the three connections end with this check
            connect(window, &QQuickWindow::frameSwapped, &scope, [&order] { order << "frame"; });
            connect(snm, &QStateMachine::started, &scope, [&order] { order << "network manager"; });
            connect(wifi, &QStateMachine::started, &scope, [&order] { order << "Wi-Fi monitor"; });
            QTRY_VERIFY(order.contains("network manager") && order.contains("Wi-Fi monitor"));
        }
        QCOMPARE(order.value(0), QString("frame"));
        // The check at the end of start-up reads wlan0 back.
        QTRY_COMPARE_WITH_TIMEOUT(link->get_broadcastAddr(), QString("192.168.7.255"), 10000); // "route" runs
        QVERIFY(cab->get_nfcEnabled());
        QCOMPARE(nfc->get_broadcastAddr(), QString("192.168.7.255"));
        QCOMPARE(nfc->get_ipAddrToUse(), QString("192.168.7.9"));
        QCOMPARE(settings->get_wifiGateway(), QString("192.168.7.1"));

        // Three more checks, nothing changed: the file stays the same one.
        const QString config = m_app.root->path("/root/config.txt");
        QTRY_VERIFY(inode(config) != 0);
        // The start-up saves are all in place: each saver done with its steps
        // (a save asked meanwhile follows its tool steps), then the file thread.
        const auto saversIdle = [cab] {
            for (KrtFileSaver *s : cab->findChildren<KrtFileSaver *>())
                if (!s->isIdle())
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(saversIdle(), 30000);
        QVERIFY(KrtTest::drainFileThread());
        const ino_t written = inode(config);
        const QByteArray content = m_app.root->read("/root/config.txt");
        QSignalSpy checks(settings, &ConfigurationManager::networkInfoRefreshed);
        for (int i = 1; i <= 3; ++i) {
            m_app.clock->advance(20000);
            QTRY_COMPARE(checks.count(), i); // "route" is a real process
        }
        QCOMPARE(m_app.root->read("/root/config.txt"), content);
        QCOMPARE(inode(config), written);

        // Ethernet wins when both are on.
        settings->set_ethEnabled(true);
        settings->set_ethBroadcast("10.0.255.255");
        settings->set_ipAddress("10.0.0.5");
        cab->updateBroadcastAddr();
        QCOMPARE(link->get_broadcastAddr(), QString("10.0.255.255"));
        QCOMPARE(nfc->get_ipAddrToUse(), QString("10.0.0.5"));
        settings->set_ethEnabled(false);

        // A new Wi-Fi MAC from the network manager is stored, saved and applied; a repeat does nothing.
        // The new board asks its NetworkManager side; the older board takes
        // the interfaces down and up itself.
        QSignalSpy asked(settings, &ConfigurationManager::requestReconfigureNetworkDevices);
        const auto applied = [&]() {
            return KRT_BOARD_OLDER ? int(m_app.tools->argv("ifdown").count(QStringList{"eth0"})) : int(asked.count());
        };
        // The older board's "ifdown" ends before the test clock moves on: its
        // record would otherwise come after the two seconds on a loaded machine.
        m_app.toolsTakeNoTime = true;
        useWlanMac("AA:BB:CC:DD:EE:01"); // what a read-back of wlan0 finds from now on, too
        snm->set_wifiMacAddr("AA:BB:CC:DD:EE:01");
        QVERIFY(m_app.runUntil([&]() { return applied() == 1; }, 2000));
        QCOMPARE(settings->get_macAddress(), QString("AA:BB:CC:DD:EE:01"));
        // Written on the file thread, which runs in real time.
        QTRY_VERIFY_WITH_TIMEOUT(m_app.root->read("/root/config.txt").contains("macAddress=AA:BB:CC:DD:EE:01\n"), 10000);
        cab->updateMacAddress("AA:BB:CC:DD:EE:01");
        QCOMPARE(applied(), 1);
        QCOMPARE(asked.count(), KRT_BOARD_OLDER ? 0 : 1);
    }

private:
    AppFixture::InProcessCabinet m_app;
    static void useWlanMac(const QString &mac)
    {
        KrtNetInterfaces::setSource([mac]() {
            KrtNetInterface wlan{"wlan0", mac, {}};
            wlan.addresses << KrtNetAddress{"192.168.7.9", "255.255.255.0", "192.168.7.255", true};
            return QVector<KrtNetInterface>{{"lo", "00:00:00:00:00:00", {}}, wlan};
        });
    }
};

QTEST_MAIN(TstNetworkIdentity)
#include "tst_networkidentity.moc"
