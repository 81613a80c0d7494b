#include "shellpreload.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

ShellPreload::ShellPreload(QQmlEngine *engine, const QStringList &urls, QObject *parent)
    : QObject(parent), m_engine(engine), m_urls(urls)
{
    for (const QString &u : urls)
        m_components << new QQmlComponent(engine, QUrl(u), QQmlComponent::Asynchronous, this);
}

ShellPreload::~ShellPreload() = default;

QStringList ShellPreload::finish()
{
    // A loading component learns its end only from the event loop; a second,
    // synchronous one on the same file reads the outcome from the cache.
    QStringList failed;
    for (const QString &u : qAsConst(m_urls)) {
        QQmlComponent check(m_engine, QUrl(u));
        if (check.isError())
            failed << u;
    }
    qDeleteAll(m_components);
    m_components.clear();
    m_urls.clear();
    if (!failed.isEmpty())
        m_engine->clearComponentCache();
    return failed;
}
