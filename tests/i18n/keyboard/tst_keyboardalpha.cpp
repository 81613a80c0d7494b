// Qt Quick Test runner of the alphabetic keyboard: the shell's mocks, a real
// VirtualKeyInput for the compositions, shell timers on the test clock.
#include "krtclock.h"
#include "shellfixture.h"
#include "virtualkeyinput.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

class KeyboardSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        ShellFixture::useSettingsDir(m_settings.path());
        KrtClock::setInstance(&m_clock);
        ShellFixture::registerTypes();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        ShellFixture::installMocks(engine, &m_clock);
        engine->rootContext()->setContextProperty(QStringLiteral("realVki"), new VirtualKeyInput(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("shotsDir"),
                                                  QString::fromLocal8Bit(qgetenv("KRT_SHOTS_DIR")));
    }
    void cleanupTestCase() { KrtClock::setInstance(nullptr); }

private:
    QTemporaryDir m_settings;
    TestClock m_clock;
};

QUICK_TEST_MAIN_WITH_SETUP(keyboardalpha, KeyboardSetup)

#include "tst_keyboardalpha.moc"
