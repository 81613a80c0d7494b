/*
 * Answers Qt's proxy queries, letting only URL requests reach the system lookup.
 */
#include "krtproxy.h"

QList<QNetworkProxy> KrtProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    if (query.queryType() == QNetworkProxyQuery::UrlRequest && m_system)
        return systemProxyForQuery(query);
    return {QNetworkProxy(QNetworkProxy::NoProxy)};
}

// The argument is evaluated first, so Qt's setting is read before this factory replaces it.
void KrtProxyFactory::install()
{
    // The application takes ownership of the factory.
    QNetworkProxyFactory::setApplicationProxyFactory(
        new KrtProxyFactory(QNetworkProxyFactory::usesSystemConfiguration()));
}
