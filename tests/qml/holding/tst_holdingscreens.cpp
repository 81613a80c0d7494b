// Qt Quick Test runner of the holding and settings screens: the shell's
// mocks, real trays on the test clock, screenshots on request.
#include "holdingrig.h"
#include "krtclock.h"
#include "shellfixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

class HoldingSetup : public QObject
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
        engine->rootContext()->setContextProperty(QStringLiteral("holdingRig"), new HoldingRig(&m_clock, engine));
        // Screenshots only when asked for, into the folder named.
        engine->rootContext()->setContextProperty(QStringLiteral("shotsDir"),
                                                  QString::fromLocal8Bit(qgetenv("KRT_SHOTS_DIR")));
    }
    void cleanupTestCase() { KrtClock::setInstance(nullptr); }

private:
    QTemporaryDir m_settings;
    TestClock m_clock;
};

QUICK_TEST_MAIN_WITH_SETUP(holdingscreens, HoldingSetup)

#include "tst_holdingscreens.moc"
