#pragma once
// Qt Quick helpers that differ between Qt 5 and Qt 6 (header only: the
// programs and tests that include it link Qt Quick).
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QtGlobal>

#if KRT_BOARD_OLDER
#include <QOpenGLContext>
#endif

namespace KrtQuick {
#if KRT_BOARD_OLDER
// Qt Quick's renderer for the platform: Qt 5's scene graph ends the program
// where the platform gives no OpenGL context (offscreen, VNC), so the software
// renderer draws there instead. Call once the application object exists and
// before the first window.
inline void chooseRenderer()
{
    QOpenGLContext probe;
    if (!probe.create())
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}
#else
// Qt 6 falls back to its software renderer by itself.
inline void chooseRenderer() {}
#endif

// The window's picture. Qt 5's software renderer draws a frame for
// grabWindow but cannot read it back on every platform (offscreen): the
// screen then gives the frame just drawn.
inline QImage grab(QQuickWindow *window)
{
    QImage image = window->grabWindow();
    if (image.isNull() && window->screen())
        image = window->screen()->grabWindow(window->winId()).toImage();
    return image;
}
} // namespace KrtQuick
