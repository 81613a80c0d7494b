// Qt Quick Test runner of the alphabetic keyboard: the shell's mocks, a real
// VirtualKeyInput for the compositions, shell timers on the test clock.
#include "shellfixture.h"
#include "virtualkeyinput.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class KeyboardSetup : public ShellQuickSetup
{
    Q_OBJECT
protected:
    void extend(QQmlEngine *engine) override
    {
        engine->rootContext()->setContextProperty(QStringLiteral("realVki"), new VirtualKeyInput(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(keyboardalpha, KeyboardSetup)

#include "tst_keyboardalpha.moc"
