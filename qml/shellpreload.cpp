#include "shellpreload.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

ShellPreload::ShellPreload(QQmlEngine *engine, const QStringList &urls, QObject *parent)
    : QObject(parent), m_engine(engine), m_urls(urls)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5's QtQuick and QtQuick.Window (the shell's root type) are plugins,
    // and the loader thread waits at each for the main thread to set up the
    // plugin's part of the engine, which a main thread busy with the
    // cabinet's construction does only at finish(). Imported here first, with
    // this thread waiting and serving them (about 4 ms on the older board),
    // the shell then compiles beside the construction. Qt 6 registers QtQuick
    // from the library the program links, with no plugin.
    QQmlComponent imports(engine);
    imports.setData(QByteArrayLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\nQtObject {}\n"), QUrl());
    if (imports.isError())
        qWarning().noquote() << "shell preload: the Qt Quick modules did not import:" << imports.errorString();
#endif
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
