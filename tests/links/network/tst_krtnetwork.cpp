/*
 * Feeds KRTnetwork with made-up datagrams, interface lists and a wireless status file, and checks
 * what it lists, counts, signals and sends. Datagrams go straight into processUDPdatagram, the
 * interfaces come from a source function set in KrtNetInterfaces, and silence is made by moving a
 * test clock. Primary ties these together: the clock scope is made first, then the Primary, then
 * the signal spies, so a spy misses whatever set-up emitted. Results are read back through the
 * names model, the cabinet count and the recorded signals. The interface source is shared by the
 * whole program, so Primary clears it when it goes.
 */
#include "configurationmanager.h"
#include "krtnetwork.h"
#include "networkinterfaces.h"
#include "roleitemmodel.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

// Lets a list of interfaces travel through a QVariant, which addColumn and QFETCH in
// presenceInterface rely on. It has to stand at global scope, ahead of its first use.
Q_DECLARE_METATYPE(QVector<KrtNetInterface>)

namespace {
// The default Primary has this on its wlan0, so a datagram that carries it is the cabinet hearing
// itself.
const char *const OwnMac = "02:00:00:00:00:01";

// The IP address and netmask are the same for any interface made here, even for "lo" with an empty
// broadcast. The rows can therefore differ in name, MAC and broadcast address alone.
KrtNetInterface iface(const QString &name, const QString &mac, const QString &broadcast)
{
    KrtNetInterface i;
    i.name = name;
    i.hardwareAddress = mac;
    KrtNetAddress a;
    a.ip = QStringLiteral("10.1.1.5");
    a.netmask = QStringLiteral("255.255.255.0");
    a.broadcast = broadcast;
    i.addresses.append(a);
    return i;
}

// A primary display's link with the interfaces given, on the test clock.
struct Primary
{
    // The cabinet object must carry iAmMaster before KRTnetwork is built: without it there is no
    // names model (see namesModelOnPrimaryOnly), and names() and row() would go through a null
    // pointer. The interfaces are captured by value, so the source stays valid after the argument
    // is gone.
    explicit Primary(const QVector<KrtNetInterface> &interfaces = {iface("wlan0", OwnMac, "10.1.1.255")})
    {
        KrtNetInterfaces::setSource([interfaces]() { return interfaces; });
        cabinet.setProperty("iAmMaster", true);
        CabinetProfile cab;
        config = new ConfigurationManager(nullptr, true, 0, cab, &cabinet);
        net = new KRTnetwork(config, &cabinet);
        // Equals the broadcast address of the default wlan0. The rows of presenceInterface are
        // built around this value: it decides which interface speaks when there is no wlan0.
        net->set_broadcastAddr(QStringLiteral("10.1.1.255"));
    }
    // An empty source takes this test's list out again, including one that a test put in by itself
    // halfway, as ownPresenceHeardBack does.
    ~Primary() { KrtNetInterfaces::setSource({}); }
    QStringList names() const
    {
        // Sorted, so that a comparison does not depend on the order of the model's rows.
        QStringList out;
        for (int r = 0; r < net->get_namesModel()->rowCount(); ++r)
            out << RoleItemModel::getModelData(net->get_namesModel(), r).value("name").toString();
        out.sort();
        return out;
    }
    QVariantMap row(const QString &name) const
    {
        // The first row with the name wins, and a name that is not listed gives an empty map.
        // "warn" then reads false too, so check names() where it matters that the cabinet is still
        // there.
        for (int r = 0; r < net->get_namesModel()->rowCount(); ++r) {
            const QVariantMap m = RoleItemModel::getModelData(net->get_namesModel(), r);
            if (m.value("name").toString() == name)
                return m;
        }
        return {};
    }
    // Twice, as a real cabinet is heard: listed from its second datagram.
    void hear(const QByteArray &name, const QByteArray &mac, const QHostAddress &from = QHostAddress())
    {
        // The clock does not move between the two, and both carry the same sender address, so they
        // meet the rule that heardRule tests.
        net->processUDPdatagram(KRTnetwork::presenceDatagram(name, mac), from);
        net->processUDPdatagram(KRTnetwork::presenceDatagram(name, mac), from);
    }

    QObject cabinet;
    ConfigurationManager *config = nullptr;
    KRTnetwork *net = nullptr;
};
} // namespace

class TstKrtNetwork : public QObject
{
    Q_OBJECT
private slots:
    void wlan0Figures_data()
    {
        // An empty file means that nothing is written, which is how the "no file" row differs from
        // a file without a wlan0 line.
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<QList<int>>("figures"); // link, level, noise, status
        const QByteArray header = "Inter-| sta-|   Quality        |   Discarded packets               | Missed | WE\n"
                                  " face | tus | link level noise |  nwid  crypt   frag  retry   misc | beacon | 22\n";
        QTest::newRow("kernel line") << header + " wlan0: 0000   54.  -56.  -256        0      0      0      0      0        0\n"
                                     << QList<int>{54, -56, -256, 0};
        // Fractions are cut off, not rounded away from zero: 70.5 gives 70 and -40.25 gives -40.
        // The status 0004 comes out as 4.
        QTest::newRow("status and fractions")
            << header + " wlan0: 0004   70.5  -40.25  -95.        1      0      0      0      0        0\n"
            << QList<int>{70, -40, -95, 4};
        QTest::newRow("no wlan0 line") << header + " eth0: 0000   1.  2.  3.  0 0 0 0 0 0\n" << QList<int>{0, 0, 0, 0};
        // The interface name is matched with its letter case, so WLAN0 is as good as absent.
        QTest::newRow("other case") << header + " WLAN0: 0000   54.  -56.  -256  0\n" << QList<int>{0, 0, 0, 0};
        QTest::newRow("not numbers") << header + " wlan0: xx   ab.  cd  ef  0 0\n" << QList<int>{0, 0, 0, 0};
        // A line that ends early counts for nothing: even the link figure 54, which is there, is
        // not taken.
        QTest::newRow("short line") << header + " wlan0: 0000   54.\n" << QList<int>{0, 0, 0, 0};
        QTest::newRow("no file") << QByteArray() << QList<int>{0, 0, 0, 0};
    }
    void wlan0Figures()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, figures);
        // The temporary root stands in for the file system, so the machine's own
        // /proc/net/wireless plays no part. The file must be in place before getSysWlan0Info reads
        // it.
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
        // wifiState carries the link first and the level second.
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
        // Set before the constructor runs, as the choice whether to make the model depends on it.
        cabinet.setProperty("iAmMaster", primary);
        auto *net = new KRTnetwork(nullptr, &cabinet);
        QCOMPARE(net->get_namesModel() != nullptr, primary);
        if (primary) {
            // The numbers start at Qt::UserRole + 1, which is 257. Whoever reads the model by
            // number depends on this order, so a new role belongs after the last one.
            const QHash<int, QByteArray> roles = net->get_namesModel()->roleNames();
            QCOMPARE(roles.value(257), QByteArray("name"));
            QCOMPARE(roles.value(258), QByteArray("mcaddr"));
            QCOMPARE(roles.value(259), QByteArray("agems"));
            QCOMPARE(roles.value(260), QByteArray("warn"));
        }
    }

    // The tick sends this cabinet's 66 bytes; heard back, it counts itself.
    void ownPresenceHeardBack()
    {
        // The test clock is in place before the network object is made, here and in the other
        // tests with a Primary.
        KrtTest::ClockScope clock;
        Primary p;
        QSignalSpy sent(p.net, &KRTnetwork::broadcastMessage);
        QSignalSpy connected(p.net, &KRTnetwork::networkConnectionChanged);
        QSignalSpy count(p.net, &KRTnetwork::numCabinetsOnNetworkChanged);
        // One full period gives exactly one datagram, so nothing was sent at construction after
        // the spy was set, nor twice on the tick.
        clock->advance(KRTnetwork::PresenceMs);
        QCOMPARE(sent.count(), 1);
        const QByteArray d = sent.at(0).at(0).toByteArray();
        QCOMPARE(d, KRTnetwork::presenceDatagram(p.config->getCabinetName().toUtf8(), OwnMac));
        // A single datagram with the cabinet's own MAC is enough to be listed and connected, while
        // another cabinet needs a second one (see heardRule).
        p.net->processUDPdatagram(d, QHostAddress());
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QCOMPARE(count.count(), 1);
        QCOMPARE(p.net->getNumCabsConnected(), 1);
        QCOMPARE(p.names(), QStringList{p.config->getCabinetName()});
        QCOMPARE(p.row(p.config->getCabinetName()).value("mcaddr").toString(), QString(OwnMac));
        // Silent for more than 6 s: gone, and the cabinet no longer hears itself.
        KrtNetInterfaces::setSource([]() { return QVector<KrtNetInterface>(); });
        // With the interfaces gone the ticks in these 6500 ms send nothing, so sent stays at the
        // one datagram from before.
        clock->advance(6500);
        QCOMPARE(p.net->getNumCabsConnected(), 0);
        QCOMPARE(connected.count(), 2);
        QCOMPARE(connected.at(1).at(0).toBool(), false);
        QCOMPARE(sent.count(), 1); // without an interface nothing more was sent
    }

    // Times from the start: both cabinets are heard at 0 ms, #3 again at 3000, #2 again at 3500
    // and once more by its MAC at 8500. The last check is at 10000, when only #2 has been heard
    // within the last 6 s.
    void peerAgesOut()
    {
        KrtTest::ClockScope clock;
        Primary p;
        QSignalSpy count(p.net, &KRTnetwork::numCabinetsOnNetworkChanged);
        p.hear("Reserve Cabinet #2", "02:00:00:00:00:0b");
        p.hear("Point-of-Use Cabinet #3", "02:00:00:00:00:03");
        QCOMPARE(p.net->getNumCabsConnected(), 2);
        clock->advance(3000);
        p.hear("Point-of-Use Cabinet #3", "02:00:00:00:00:03");
        clock->advance(500); // 3500 ms of silence for #2
        // At 3500 ms #2 has been silent all along and is warned about but still listed, while #3,
        // heard 500 ms ago, is not.
        QCOMPARE(p.row("Reserve Cabinet #2").value("warn").toBool(), true);
        QVERIFY(p.row("Reserve Cabinet #2").value("agems").toLongLong() > 3000);
        QCOMPARE(p.row("Point-of-Use Cabinet #3").value("warn").toBool(), false);
        // Heard again: the warning clears.
        p.hear("Reserve Cabinet #2", "02:00:00:00:00:0b");
        QCOMPARE(p.row("Reserve Cabinet #2").value("warn").toBool(), false);
        // The holding lists of the tag exchange name the sender by MAC, in any letter case.
        clock->advance(5000);
        // Without this refresh #2 would have been silent for 6500 ms at the last check and would
        // have dropped out as well. One call is enough for a cabinet that is already listed.
        p.net->updateHostOnNetwork(QStringLiteral("02:00:00:00:00:0b").toUpper());
        clock->advance(1500); // #3 silent 6500 ms, #2 refreshed 1500 ms ago
        QCOMPARE(p.names(), QStringList{"Reserve Cabinet #2"});
        QCOMPARE(count.last().at(0).toInt(), 1);
    }

    // A datagram is 66 bytes: two leading bytes, 32 for the name and 32 for the MAC. The rows
    // break one property at a time, and an empty name list means the datagram was ignored.
    void presenceDatagrams_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QStringList>("names");
        // The length must match exactly: one byte less or one more and the datagram is dropped.
        QTest::newRow("65 bytes") << KRTnetwork::presenceDatagram("A", "02:00:00:00:00:0a").left(65) << QStringList();
        QTest::newRow("67 bytes") << KRTnetwork::presenceDatagram("A", "02:00:00:00:00:0a") + '\0' << QStringList();
        QTest::newRow("other marker") << QByteArray(KRTnetwork::presenceDatagram("A", "02:00:00:00:00:0a")).replace(0, 1, "\xBF")
                                      << QStringList();
        // 40 bytes of name: the datagram holds 32, the name keeps 31.
        QTest::newRow("long name") << KRTnetwork::presenceDatagram(QByteArray(40, 'n'), "02:00:00:00:00:0a")
                                   << QStringList{QString(31, 'n')};
        // Cut inside a two-byte character: the broken half is not shown as a character.
        QTest::newRow("cut character") << KRTnetwork::presenceDatagram(QByteArray(30, 'n') + "\xC3\xA9", "02:00:00:00:00:0a")
                                       << QStringList{QString(30, 'n') + QChar(0xFFFD)};
        // The control characters 0x07 and the line feed are taken out, while the tags stay as
        // plain characters of the name.
        QTest::newRow("markup stays text") << KRTnetwork::presenceDatagram("<b>Fry</b>\x07\n", "02:00:00:00:00:0a")
                                           << QStringList{"<b>Fry</b>"};
    }
    void presenceDatagrams()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QStringList, names);
        KrtTest::ClockScope clock;
        Primary p;
        // Given twice because a good datagram is listed from the second one. With one call the
        // rows that expect no name would pass for the wrong reason.
        p.net->processUDPdatagram(datagram, QHostAddress());
        p.net->processUDPdatagram(datagram, QHostAddress());
        QCOMPARE(p.names(), names);
    }

    // A flood of made-up cabinets fills the list to its cap and no further;
    // this cabinet's own entry still finds its place, and the flood ages out.
    void presenceListIsCapped()
    {
        KrtTest::ClockScope clock;
        Primary p;
        // The counter goes into the last two bytes of the MAC in hex, so all 1000 differ: 999 is 3
        // * 256 + 231 and gives 03:e7, the address looked up below.
        for (int i = 0; i < 1000; ++i)
            p.hear("flood", QStringLiteral("02:ff:00:00:%1:%2").arg(i / 256, 2, 16, QLatin1Char('0'))
                                .arg(i % 256, 2, 16, QLatin1Char('0')).toLatin1());
        QCOMPARE(p.net->getNumCabsConnected(), int(KRTnetwork::MaxCabinets));
        // The last of the flood came when the list was full and was turned away; entries already
        // there are not pushed out for it.
        QVERIFY(!p.net->hasCabinet(QStringLiteral("02:ff:00:00:03:e7")));
        p.hear("Reserve Cabinet #1", OwnMac);
        QVERIFY(p.net->getIsConnected());
        QVERIFY(p.net->hasCabinet(QString::fromLatin1(OwnMac).toUpper()));
        // The own entry is refreshed 1000 ms before the flood is due to go. After another 1500 ms
        // the flood has been silent for DropAfterMs + 500 and is gone, the own entry for just
        // 1500.
        clock->advance(KRTnetwork::DropAfterMs - 1000);
        p.hear("Reserve Cabinet #1", OwnMac);
        clock->advance(1500);
        QCOMPARE(p.names(), QStringList{"Reserve Cabinet #1"});
        // The places of the dropped entries are free again, so a new cabinet is listed as usual.
        p.hear("Reserve Cabinet #2", "02:00:00:00:00:02");
        QCOMPARE(p.net->getNumCabsConnected(), 2);
    }

    // A cabinet counts as heard from its second presence datagram from one
    // address within the window; a MAC heard at one address moves to
    // another only when heard there the same way. Steps: "A" or "B" a
    // datagram from that address, a number the milliseconds that pass.
    void heardRule_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("heardAt"); // "": not listed
        QTest::newRow("one datagram") << QStringList{"A"} << "";
        QTest::newRow("two from one address") << QStringList{"A", "500", "A"} << "A";
        // Datagrams from different addresses do not add up, even with the same MAC and inside the
        // window.
        QTest::newRow("two from two addresses") << QStringList{"A", "500", "B"} << "";
        QTest::newRow("the second after the window") << QStringList{"A", "3500", "A"} << "";
        // A datagram that comes too late is not lost: it counts as a new first one, and the third,
        // 500 ms after it, completes the pair.
        QTest::newRow("the second after the window, a third in it") << QStringList{"A", "3500", "A", "500", "A"} << "A";
        QTest::newRow("heard at A, one from B: stays at A") << QStringList{"A", "500", "A", "500", "B"} << "A";
        QTest::newRow("heard at A, two from B: moves") << QStringList{"A", "500", "A", "500", "B", "500", "B"} << "B";
        // The second B comes 3500 ms after the first, outside the window, so it counts as a first
        // one again. The A beside it keeps the entry fresh.
        QTest::newRow("heard at A, one from B each 3.5 s: stays at A")
            << QStringList{"A", "A", "500", "B", "A", "3500", "B", "A"} << "A";
    }
    void heardRule()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, heardAt);
        KrtTest::ClockScope clock;
        Primary p;
        const QByteArray mac = "02:00:00:00:00:0b";
        const QHostAddress a(QStringLiteral("10.1.1.2")), b(QStringLiteral("10.1.1.3"));
        for (const QString &s : steps) {
            if (s == "A" || s == "B")
                p.net->processUDPdatagram(KRTnetwork::presenceDatagram("Reserve Cabinet #2", mac), s == "A" ? a : b);
            else
                clock->advance(s.toInt());
        }
        QCOMPARE(p.names(), heardAt.isEmpty() ? QStringList() : QStringList{"Reserve Cabinet #2"});
        // heardAt holds for the one address where the MAC counts as heard, so at most one of these
        // two is true, and neither is for a cabinet not listed.
        QCOMPARE(p.net->heardAt(QString::fromLatin1(mac), a), heardAt == "A");
        QCOMPARE(p.net->heardAt(QString::fromLatin1(mac).toUpper(), b), heardAt == "B");
    }

    void nameChangeKeepsCount()
    {
        KrtTest::ClockScope clock;
        Primary p;
        // Listed before the spy is set, so the spy sees the renaming alone. The MAC identifies a
        // cabinet: a new name replaces the old one in the same entry and the count signal stays
        // quiet.
        p.hear("Reserve Cabinet #2", "02:00:00:00:00:02");
        QSignalSpy count(p.net, &KRTnetwork::numCabinetsOnNetworkChanged);
        p.hear("Point-of-Use Cabinet #2", "02:00:00:00:00:02");
        QCOMPARE(count.count(), 0);
        QCOMPARE(p.names(), QStringList{"Point-of-Use Cabinet #2"});
    }

    // Without "wlan0" the interface that has the broadcast address speaks.
    void presenceInterface_data()
    {
        QTest::addColumn<QVector<KrtNetInterface>>("interfaces");
        QTest::addColumn<QByteArray>("mac"); // empty: nothing is sent
        // wlan0 speaks because of its name, although its broadcast address does not match and that
        // of eth0, listed before it, does.
        QTest::newRow("wlan0") << QVector<KrtNetInterface>{iface("eth0", "02:00:00:00:00:e0", "10.1.1.255"),
                                                           iface("wlan0", OwnMac, "10.9.9.255")}
                               << QByteArray(OwnMac);
        QTest::newRow("ethernet only") << QVector<KrtNetInterface>{iface("lo", "", ""),
                                                                   iface("eth0", "02:00:00:00:00:e0", "10.1.1.255")}
                                       << QByteArray("02:00:00:00:00:e0");
        QTest::newRow("no interface reaches the address")
            << QVector<KrtNetInterface>{iface("eth0", "02:00:00:00:00:e0", "10.7.7.255")} << QByteArray();
    }
    void presenceInterface()
    {
        QFETCH(QVector<KrtNetInterface>, interfaces);
        QFETCH(QByteArray, mac);
        KrtTest::ClockScope clock;
        Primary p(interfaces);
        QSignalSpy sent(p.net, &KRTnetwork::broadcastMessage);
        clock->advance(KRTnetwork::PresenceMs);
        QCOMPARE(sent.count(), mac.isEmpty() ? 0 : 1);
        // The MAC field starts at byte 34 and is filled up with zeros: 17 characters and 15 zero
        // bytes. As mid takes everything to the end, this also pins the total length to 66.
        if (!mac.isEmpty())
            QCOMPARE(sent.at(0).at(0).toByteArray().mid(34), QByteArray(mac + QByteArray(32 - mac.size(), '\0')));
    }
};

QTEST_GUILESS_MAIN(TstKrtNetwork)
#include "tst_krtnetwork.moc"
