// The program's proxy choice: its own sockets go direct, URL requests are
// asked of the system as Qt would.
#include "krtproxy.h"

#include <QtTest>

class TstProxy : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void TstProxy::choice_data()
{
    QTest::addColumn<int>("type"); // QNetworkProxyQuery::QueryType
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("asksSystem");
    // The socket rows pass system = true and still expect no system lookup: the query type
    // outranks the setting.
    QTest::newRow("UDP socket") << int(QNetworkProxyQuery::UdpSocket) << true << false;
    QTest::newRow("TCP socket") << int(QNetworkProxyQuery::TcpSocket) << true << false;
    QTest::newRow("TCP server") << int(QNetworkProxyQuery::TcpServer) << true << false;
    QTest::newRow("URL, system configuration") << int(QNetworkProxyQuery::UrlRequest) << true << true;
    QTest::newRow("URL, no system configuration") << int(QNetworkProxyQuery::UrlRequest) << false << false;
}

void TstProxy::choice()
{
    QFETCH(int, type);
    QFETCH(bool, system);
    QFETCH(bool, asksSystem);
    // Only a URL request is built from a URL; the socket kinds need the host and port form with an
    // explicit type.
    QNetworkProxyQuery query = type == QNetworkProxyQuery::UrlRequest
        ? QNetworkProxyQuery(QUrl(QStringLiteral("http://updates.example/krt.tar")))
        : QNetworkProxyQuery(QStringLiteral("192.168.1.20"), 25252, QString(),
                             QNetworkProxyQuery::QueryType(type));
    KrtProxyFactory factory(system);
    // Qt itself supplies the expected list, so the row holds whatever proxy the test host has
    // configured.
    const QList<QNetworkProxy> expected = asksSystem ? QNetworkProxyFactory::systemProxyForQuery(query)
                                                     : QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::NoProxy)};
    QCOMPARE(factory.queryProxy(query), expected);
    // Installed, it is what every socket of the program asks.
    QNetworkProxyFactory::setUseSystemConfiguration(system);
    // This has to follow setUseSystemConfiguration(), which replaces the application's proxy
    // factory and would discard one installed earlier.
    KrtProxyFactory::install();
    QCOMPARE(QNetworkProxyFactory::proxyForQuery(query), expected);
    // The factory is process-wide; clearing it keeps this row's choice out of the next one.
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
}

QTEST_GUILESS_MAIN(TstProxy)
#include "tst_proxy.moc"
