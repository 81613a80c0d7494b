// The zone screens on the whole application object, in this process on the
// test clock: touches on the holding screen and on row management switch a
// real zone's eco mode and heat-off, and the other display hears of it as
// single frames on the local CAN bus (krt_canhub, with this test as a member).
#include "linkedcabinet.h"
#include "cabinetmanager.h"
#include "canbusmanager.h"
#include "krtclock.h"
#include "krtsafefile.h"
#include "testsupport.h"
#include "trayinfo.h"
#include "zonemanager.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>


class TstZoneScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void exitEcoModeByTouch();
    void rowManagementSwitchesOff();
    void sendersFrames_data();
    void sendersFrames();

private:
    QQuickWindow *window() const { return m_app.window(); }
    // Repeater delegates hang off their views only in the item tree.
    static QQuickItem *item(QQuickItem *from, const QString &name)
    {
        if (!from)
            return nullptr;
        for (QQuickItem *c : from->childItems()) {
            if (c->objectName() == name)
                return c;
            if (QQuickItem *f = item(c, name))
                return f;
        }
        return nullptr;
    }
    QQuickItem *shellItem(const QString &name) const { return window() ? item(window()->contentItem(), name) : nullptr; }
    void tap(QQuickItem *it)
    {
        QVERIFY(it);
        QVERIFY(it->isVisible());
        const QPoint p = it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, p);
        m_app.runAWhile();
    }
    QStringList framesStartingWith(const QList<quint8> &ids) const
    {
        QStringList hex;
        for (const AppFixture::BusMember::Frame &f : m_app.canBus.frames)
            if (!f.data.isEmpty() && ids.contains(quint8(f.data.at(0))))
                hex << QString::fromLatin1(f.data.toHex());
        return hex;
    }

    AppFixture::LinkedCabinet m_app;
};

void TstZoneScreens::initTestCase()
{
    QVERIFY(m_app.prepare(QStringLiteral(KRT_CANHUB_BIN)));
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false", "hasSecondaryDisplay=false",
                                                       "syncNeeded=false", "screenCleanModeEnable=false",
                                                       "orientationPortrait=false"})));
    // With its numbers known the cabinet asks for none: no dialog over the screens.
    QVERIFY(m_app.root->write("/root/serialModelNums.txt",
                              "serialNumber=SN100\nmodelNumber=FQR22SNT1T\nuuidNumber=0f8fad5b-d9cb-469f-a165-70867728950e\n"));
    QVERIFY(m_app.start());
    QVERIFY(window());
    QVERIFY(m_app.cabinet->zones().size() >= 2);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    m_app.canBus.frames.clear();
}

void TstZoneScreens::cleanupTestCase()
{
    m_app.end();
}

void TstZoneScreens::init()
{
    // Whatever the start-up or the last case queued goes out first.
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent(), 60000);
    m_app.canBus.frames.clear();
    for (ZoneManager *z : m_app.cabinet->zones()) {
        z->set_ecoModeEnabled(false);
        z->set_heatOffEnabled(false);
    }
    if (QQuickItem *p = shellItem("rowManagementPanel"))
        p->setVisible(false);
    m_app.runAWhile();
}

// "Exit Eco Mode?" on the holding screen, answered yes.
void TstZoneScreens::exitEcoModeByTouch()
{
    ZoneManager *zone = m_app.cabinet->zones().at(0);
    zone->set_ecoModeEnabled(true);
    m_app.runAWhile();
    QQuickItem *view = shellItem("zoneView0");
    QVERIFY(view);
    QQuickItem *panel = item(view, "modePanel");
    QVERIFY(panel && panel->isVisible());
    tap(panel);
    QQuickItem *question = item(view, "exitQuestion");
    QVERIFY(question && question->isVisible());
    QCOMPARE(question->property("question").toString(), QStringLiteral("Exit Eco Mode?"));
    tap(item(question, "answerYes"));
    QVERIFY(!zone->get_ecoModeEnabled());
    QVERIFY(!panel->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent() && !framesStartingWith({53}).isEmpty(), 60000);
    QCOMPARE(framesStartingWith({53, 54, 61}), QStringList{"350000"});
}

// Row management: the off button of the second zone.
void TstZoneScreens::rowManagementSwitchesOff()
{
    QQuickItem *panel = shellItem("rowManagementPanel");
    QVERIFY(panel);
    panel->setVisible(true);
    m_app.runAWhile();
    QQuickItem *options = item(panel, "zoneOptions1");
    QVERIFY(options);
    tap(item(options, "zoneOffButton"));
    ZoneManager *zone = m_app.cabinet->zones().at(1);
    QVERIFY(zone->get_heatOffEnabled());
    QVERIFY(!m_app.cabinet->zones().at(0)->get_heatOffEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_app.sent() && !framesStartingWith({54}).isEmpty(), 60000);
    QCOMPARE(framesStartingWith({53, 54, 61}), QStringList{"360101"});
    tap(item(panel, "zoneOptionsReturn"));
    QVERIFY(!panel->isVisible());
}

void TstZoneScreens::sendersFrames_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("frames"); // data bytes in hex: id, zone, value
    QTest::newRow("eco on") << "eco" << 3 << 1 << QStringList{"350301"};
    QTest::newRow("off cleared") << "off" << 2 << 0 << QStringList{"360200"};
    QTest::newRow("suggestion") << "suggest" << 1 << 1 << QStringList{"3d0101"};
    QTest::newRow("zone number out of range") << "eco" << 300 << 1 << QStringList{};
    // The primary sets its zones itself: no request leaves it.
    QTest::newRow("day-part request on the primary") << "dayPart" << 0 << 1 << QStringList{};
}

void TstZoneScreens::sendersFrames()
{
    QFETCH(QString, call);
    QFETCH(int, zone);
    QFETCH(int, value);
    QFETCH(QStringList, frames);
    if (call == "eco")
        m_app.cabinet->sendZoneEcoModeToRemoteDisplay(zone, value != 0);
    else if (call == "off")
        m_app.cabinet->sendZoneOffModeToRemoteDisplay(zone, value != 0);
    else if (call == "suggest")
        m_app.cabinet->sendSuggestEcoModeToRemoteDisplay(zone, value != 0);
    else
        m_app.cabinet->sendZoneDayPartRequest(zone, value);
    if (frames.isEmpty()) {
        QVERIFY(QTest::qWaitFor([this]() { return m_app.sent(); }, 5000));
        m_app.runAWhile();
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_app.sent() && m_app.canBus.frames.size() >= frames.size(), 60000);
    }
    QCOMPARE(framesStartingWith({53, 54, 56, 61}), frames);
}

QTEST_MAIN(TstZoneScreens)
#include "tst_zonescreens.moc"
