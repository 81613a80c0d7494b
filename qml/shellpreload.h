#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QQmlComponent;
class QQmlEngine;

// Compiles QML files on the engine's loader thread while the caller goes on
// with other work, so that a later synchronous load finds their types ready.
// Nothing is created from them here.
class ShellPreload : public QObject
{
public:
    // A module whose plugin needs the main thread for its engine set-up
    // (QtQml.StateMachine) would hold the loader thread until the main
    // thread's loop runs: the shell's first load imports none (its late part
    // does, after the first frame) but Qt 5's QtQuick and QtQuick.Window,
    // which the constructor imports first, waiting for them.
    ShellPreload(QQmlEngine *engine, const QStringList &urls, QObject *parent = nullptr);
    ~ShellPreload() override;

    // Ends the preload (waiting for what is still compiling). The compiled
    // types stay in the engine's cache. A file that failed, for example one
    // that imports a module registered after the preload began, would keep
    // failing from the cache: the cache is then cleared, so the real load
    // compiles afresh. Returns the URLs that failed.
    QStringList finish();

private:
    QQmlEngine *m_engine;
    QStringList m_urls;
    QList<QQmlComponent *> m_components;
};
