// Qt Quick Test runner of the numeric keypad and entry box: a real
// VirtualKeyInput posts the keys to the test window, as on the cabinet.
#include "krtui.h"
#include "translator.h"
#include "virtualkeyinput.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>

class KeyRoute : public QObject
{
    Q_OBJECT
public:
    explicit KeyRoute(VirtualKeyInput *vki, QObject *parent) : QObject(parent), m_vki(vki) {}
    // The keys go to the window of the item, like to the main window.
    Q_INVOKABLE void attach(QQuickItem *item) { m_vki->setParent(item->window()); }
    Q_INVOKABLE void detach(QObject *owner) { m_vki->setParent(owner); }
    // Delivers the posted key presses.
    Q_INVOKABLE void flush() { QCoreApplication::sendPostedEvents(); }

private:
    VirtualKeyInput *m_vki;
};


class KeypadSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        KrtUi::registerQmlTypes(); // and the shell's resources
        auto *vki = new VirtualKeyInput(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("vki"), vki);
        engine->rootContext()->setContextProperty(QStringLiteral("tro"), new Translator(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("keyRoute"), new KeyRoute(vki, engine));
        engine->rootContext()->setContextProperty(QStringLiteral("olderBoardBuild"), bool(KRT_BOARD_OLDER));
        engine->rootContext()->setContextProperty(QStringLiteral("shotsDir"), qEnvironmentVariable("KRT_SHOTS_DIR"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(numerickeypad, KeypadSetup)

#include "tst_numerickeypad.moc"
