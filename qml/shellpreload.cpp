#include "shellpreload.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <QtDebug>

ShellPreload::ShellPreload(QQmlEngine *engine, const QStringList &urls, const QStringList &setUpFirst,
                           QObject *parent)
    : QObject(parent), m_engine(engine), m_urls(urls)
{
    if (!setUpFirst.isEmpty()) {
        QByteArray text("import QtQml 2.15\n");
        for (const QString &module : setUpFirst)
            text += "import " + module.toUtf8() + '\n';
        text += "QtObject {}\n";
        QQmlComponent setUp(engine);
        setUp.setData(text, QUrl(QStringLiteral("qrc:/shellpreload-imports.qml")));
        if (setUp.isError())
            qWarning().noquote() << "shell preload: imports not set up:" << setUp.errorString().trimmed();
    }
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
