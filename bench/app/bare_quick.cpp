// The floor of the start-up comparison: a Qt Quick window with one rectangle,
// on the renderer the cabinet chooses for the platform (Qt 5 offscreen has no
// OpenGL: without the software renderer no frame would ever be shown).
#include "krtquick.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    KrtQuick::chooseRenderer();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { width: 800; height: 480; visible: true\n"
                    "  Rectangle { anchors.fill: parent; anchors.margins: 40; color: \"steelblue\" } }");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        static bool once = false;
        if (!once) {
            once = true;
            std::printf("first frame shown\n");
            std::fflush(stdout);
        }
    });
    return app.exec();
}
