// Qt Quick Test runner of the holding and settings screens: the shell's
// mocks, real trays on the test clock, screenshots on request.
#include "holdingrig.h"
#include "krtclock.h"
#include "shellfixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class HoldingSetup : public ShellQuickSetup
{
    Q_OBJECT
protected:
    void extend(QQmlEngine *engine) override
    {
        engine->rootContext()->setContextProperty(QStringLiteral("holdingRig"), new HoldingRig(clock(), engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(holdingscreens, HoldingSetup)

#include "tst_holdingscreens.moc"
