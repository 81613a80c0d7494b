// Qt Quick Test runner of the shell: mocks as context properties, the test
// clock behind every shell timer, settings in a temporary folder.
#include "krtclock.h"
#include "shellfixture.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

class ShellSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        ShellFixture::useSettingsDir(m_settings.path());
        KrtClock::setInstance(&m_clock);
        ShellFixture::registerTypes();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { ShellFixture::installMocks(engine, &m_clock); }
    void cleanupTestCase() { KrtClock::setInstance(nullptr); }

private:
    QTemporaryDir m_settings;
    TestClock m_clock;
};

QUICK_TEST_MAIN_WITH_SETUP(shell, ShellSetup)

#include "tst_shell.moc"
