// The transfer-request server on TCP 25252 against hostile clients: a client
// that sends nothing, or half a request, is closed after the request time-out
// (on the test clock), and one host, or all hosts together, can keep only so
// many connections open, while a good request from elsewhere is still served.
#include "heardpeer.h"
#include "holdingnetlink.h"
#include "producttransfer.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>
#include <memory>
#include <vector>

namespace {
QByteArray goodRequest() { return TransferRequest::encode({QStringLiteral("bb"), 6, 11, 300, 1700000300000LL}); }

std::unique_ptr<QTcpSocket> connectFrom(const char *source, quint16 port)
{
    auto s = std::make_unique<QTcpSocket>();
    s->bind(QHostAddress(QString::fromLatin1(source)));
    s->connectToHost(QHostAddress::LocalHost, port);
    return s;
}
} // namespace

class TstTransferServer : public QObject
{
    Q_OBJECT
private slots:
    void quietClientIsClosed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("half a request") << goodRequest().left(9);
    }
    void quietClientIsClosed()
    {
        QFETCH(QByteArray, sent);
        KrtTest::ClockScope clock;
        HoldingNetLink link;
        QVERIFY(link.open(QHostAddress::LocalHost, 0, 0));
        acceptWellFormedLists(link);
        QVERIFY(hearFrom(link));
        auto s = connectFrom("127.0.0.1", link.tcpPort());
        QVERIFY(s->waitForConnected(5000));
        s->write(sent);
        QTRY_COMPARE(link.openConnections(), 1);
        QSignalSpy closed(s.get(), &QTcpSocket::disconnected);
        clock->advance(HoldingNetLink::RequestTimeoutMs - 1);
        QCoreApplication::processEvents();
        QCOMPARE(closed.count(), 0);
        clock->advance(1);
        QVERIFY(closed.wait(5000));
        QTRY_COMPARE(link.openConnections(), 0);
    }

    void connectionsAreCapped()
    {
        KrtTest::ClockScope clock;
        HoldingNetLink link;
        QVERIFY(link.open(QHostAddress::LocalHost, 0, 0));
        acceptWellFormedLists(link);
        link.setTransferHandler([](const QByteArray &, const QHostAddress &) { return true; });
        for (int host = 1; host < 10; ++host)
            QVERIFY(hearFrom(link, qPrintable(QStringLiteral("127.0.0.%1").arg(host))));
        // One host opens many: it keeps its share, the rest are closed at once.
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        int closedAtOnce = 0;
        for (int i = 0; i < 3 * HoldingNetLink::MaxConnectionsPerPeer; ++i) {
            flood.push_back(connectFrom("127.0.0.1", link.tcpPort()));
            connect(flood.back().get(), &QTcpSocket::disconnected, this, [&closedAtOnce]() { ++closedAtOnce; });
        }
        QTRY_COMPARE(closedAtOnce, 2 * HoldingNetLink::MaxConnectionsPerPeer);
        QCOMPARE(link.openConnections(), int(HoldingNetLink::MaxConnectionsPerPeer));

        // Other hosts fill the rest; the server never holds more than its cap.
        for (int host = 2; host < 8; ++host)
            for (int i = 0; i < HoldingNetLink::MaxConnectionsPerPeer; ++i)
                flood.push_back(connectFrom(qPrintable(QStringLiteral("127.0.0.%1").arg(host)), link.tcpPort()));
        QTRY_COMPARE(link.openConnections(), int(HoldingNetLink::MaxConnections));
        for (int i = 0; i < 20; ++i) // turns of the loop in which more accepts would come
            QCoreApplication::processEvents();
        QCOMPARE(link.openConnections(), int(HoldingNetLink::MaxConnections));

        // The silent ones time out; a good request is then served.
        clock->advance(HoldingNetLink::RequestTimeoutMs);
        QTRY_VERIFY(link.openConnections() < int(HoldingNetLink::MaxConnections));
        flood.clear();
        QTRY_COMPARE(link.openConnections(), 0);
        auto good = connectFrom("127.0.0.9", link.tcpPort());
        QVERIFY(good->waitForConnected(5000));
        good->write(goodRequest());
        QTRY_COMPARE(good->bytesAvailable(), qint64(2));
        QCOMPARE(good->readAll(), TransferRequest::confirmation());
    }

    // Requests only from a host whose well-formed holding list was accepted
    // within 21 s: a presence datagram or a refused list opens nothing.
    void unheardHostIsRefused_data()
    {
        QTest::addColumn<QString>("heard"); // what 127.0.0.3 sent to the UDP port first
        QTest::addColumn<int>("silentMs");
        QTest::addColumn<bool>("served");
        QTest::newRow("never heard") << "" << 0 << false;
        QTest::newRow("list 21 s ago") << "list" << int(HoldingNetLink::HeardWithinMs) << true;
        QTest::newRow("list 21.001 s ago") << "list" << int(HoldingNetLink::HeardWithinMs) + 1 << false;
        QTest::newRow("presence only") << "presence" << 0 << false;
        QTest::newRow("fa ce and 8 zero bytes") << "malformed" << 0 << false;
        QTest::newRow("list without a MAC") << "no mac" << 0 << false;
    }
    void unheardHostIsRefused()
    {
        QFETCH(QString, heard);
        QFETCH(int, silentMs);
        QFETCH(bool, served);
        KrtTest::ClockScope clock;
        HoldingNetLink link;
        QVERIFY(link.open(QHostAddress::LocalHost, 0, 0));
        acceptWellFormedLists(link);
        int handled = 0;
        link.setTransferHandler([&handled](const QByteArray &, const QHostAddress &) { return ++handled > 0; });
        if (heard == "list") {
            QVERIFY(hearFrom(link, "127.0.0.3"));
        } else if (heard == "presence") {
            QSignalSpy got(&link, &HoldingNetLink::presenceReceived);
            QUdpSocket u;
            QVERIFY(u.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
            QByteArray d(HoldingNetLink::PresenceBytes, '\0');
            d[0] = char(0xBE);
            d[1] = char(0xAD);
            u.writeDatagram(d, QHostAddress::LocalHost, link.udpPort());
            QVERIFY(got.wait(5000));
        } else if (heard == "malformed") {
            QVERIFY(sendList(link, QByteArray::fromHex("face0000000000000000"), "127.0.0.3"));
        } else if (heard == "no mac") {
            QVERIFY(sendList(link, HoldingInfoDatagram().encode(), "127.0.0.3"));
        }
        QCOMPARE(link.heardRecently(QHostAddress(QStringLiteral("127.0.0.3"))), !heard.isEmpty() && heard == "list");
        clock->advance(silentMs);
        auto s = connectFrom("127.0.0.3", link.tcpPort());
        QVERIFY(s->waitForConnected(5000));
        s->write(goodRequest());
        QSignalSpy closed(s.get(), &QTcpSocket::disconnected);
        QVERIFY(closed.wait(5000));
        QCOMPARE(s->readAll(), served ? TransferRequest::confirmation() : QByteArray());
        QCOMPARE(handled, served ? 1 : 0);
    }

    // Hosts that never send a request hold idle connections, up to all the
    // server takes: a heard cabinet's request is still served, since the host
    // with the most idle ones gives one up.
    void goodRequestServedWhileHostsHoldTheirShare_data()
    {
        QTest::addColumn<int>("idleHosts");
        QTest::addColumn<int>("perHost");
        QTest::newRow("one host, twice its share") << 1 << 2 * int(HoldingNetLink::MaxConnectionsPerPeer);
        QTest::newRow("four hosts, every connection") << 4 << int(HoldingNetLink::MaxConnectionsPerPeer);
    }
    void goodRequestServedWhileHostsHoldTheirShare()
    {
        QFETCH(int, idleHosts);
        QFETCH(int, perHost);
        KrtTest::ClockScope clock;
        HoldingNetLink link;
        QVERIFY(link.open(QHostAddress::LocalHost, 0, 0));
        acceptWellFormedLists(link);
        link.setTransferHandler([](const QByteArray &, const QHostAddress &) { return true; });
        const QByteArray cabinet = "127.0.0.20";
        QVERIFY(hearFrom(link, cabinet.constData()));
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int host = 1; host <= idleHosts; ++host) {
            const QByteArray from = "127.0.0." + QByteArray::number(host);
            QVERIFY(hearFrom(link, from.constData()));
            for (int i = 0; i < perHost; ++i)
                idle.push_back(connectFrom(from.constData(), link.tcpPort()));
        }
        QTRY_COMPARE(link.openConnections(),
                     qMin(int(HoldingNetLink::MaxConnections), idleHosts * qMin(perHost, int(HoldingNetLink::MaxConnectionsPerPeer))));
        for (int round = 0; round < 3; ++round) {
            auto good = connectFrom(cabinet.constData(), link.tcpPort());
            QVERIFY(good->waitForConnected(5000));
            good->write(goodRequest());
            QTRY_COMPARE(good->bytesAvailable(), qint64(2));
            QCOMPARE(good->readAll(), TransferRequest::confirmation());
        }
        QVERIFY(link.openConnections() <= int(HoldingNetLink::MaxConnections));
    }
};

QTEST_GUILESS_MAIN(TstTransferServer)
#include "tst_transferserver.moc"
