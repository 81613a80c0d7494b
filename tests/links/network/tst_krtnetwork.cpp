#include "krtnetwork.h"
#include "roleitemmodel.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

class TstKrtNetwork : public QObject
{
    Q_OBJECT
private slots:
    void wlan0Figures_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<QList<int>>("figures"); // link, level, noise, status
        const QByteArray header = "Inter-| sta-|   Quality        |   Discarded packets               | Missed | WE\n"
                                  " face | tus | link level noise |  nwid  crypt   frag  retry   misc | beacon | 22\n";
        QTest::newRow("kernel line") << header + " wlan0: 0000   54.  -56.  -256        0      0      0      0      0        0\n"
                                     << QList<int>{54, -56, -256, 0};
        QTest::newRow("status and fractions")
            << header + " wlan0: 0004   70.5  -40.25  -95.        1      0      0      0      0        0\n"
            << QList<int>{70, -40, -95, 4};
        QTest::newRow("no wlan0 line") << header + " eth0: 0000   1.  2.  3.  0 0 0 0 0 0\n" << QList<int>{0, 0, 0, 0};
        QTest::newRow("other case") << header + " WLAN0: 0000   54.  -56.  -256  0\n" << QList<int>{0, 0, 0, 0};
        QTest::newRow("not numbers") << header + " wlan0: xx   ab.  cd  ef  0 0\n" << QList<int>{0, 0, 0, 0};
        QTest::newRow("short line") << header + " wlan0: 0000   54.\n" << QList<int>{0, 0, 0, 0};
        QTest::newRow("no file") << QByteArray() << QList<int>{0, 0, 0, 0};
    }
    void wlan0Figures()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, figures);
        KrtTest::TempRoot root;
        if (!file.isEmpty())
            QVERIFY(root.write(QStringLiteral("/proc/net/wireless"), file));
        KRTnetwork net(nullptr);
        QSignalSpy state(&net, &KRTnetwork::wifiState);
        QSignalSpy stats(&net, &KRTnetwork::newWifiStats);
        net.getSysWlan0Info();
        QCOMPARE(net.get_wifiLink(), figures.at(0));
        QCOMPARE(net.get_wifiLevel(), figures.at(1));
        QCOMPARE(net.get_wifiNoise(), figures.at(2));
        QCOMPARE(net.get_wifiStatus(), figures.at(3));
        // The figures are reported after every read, changed or not.
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toInt(), figures.at(0));
        QCOMPARE(state.at(0).at(1).toInt(), figures.at(1));
        QCOMPARE(stats.count(), 1);
    }

    void namesModelOnPrimaryOnly_data()
    {
        QTest::addColumn<bool>("primary");
        QTest::newRow("primary") << true;
        QTest::newRow("other display") << false;
    }
    void namesModelOnPrimaryOnly()
    {
        QFETCH(bool, primary);
        QObject cabinet;
        cabinet.setProperty("iAmMaster", primary);
        auto *net = new KRTnetwork(nullptr, &cabinet);
        QCOMPARE(net->get_namesModel() != nullptr, primary);
        if (primary)
            QVERIFY(net->get_namesModel()->roleNames().values().contains("name"));
    }
};

QTEST_GUILESS_MAIN(TstKrtNetwork)
#include "tst_krtnetwork.moc"
