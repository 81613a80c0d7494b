// The floor of the start-up comparison: a Qt Quick window with one rectangle.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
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
