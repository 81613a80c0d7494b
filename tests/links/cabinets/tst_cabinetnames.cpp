// The "Cabinet Names" service page on the real objects: the names heard on
// the network listed as plain text, a silent one in red; this cabinet's name
// and index chosen and saved only when accepted. KRT_SHOTS_DIR keeps a picture.
#include "appfixture.h"
#include "configurationmanager.h"
#include "inprocess.h"
#include "krtnetwork.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Starts one cabinet in this process and drives it without sockets or input events. Presence
// datagrams go straight into KRTnetwork, the QML page is found and operated through Qt's
// meta-object calls, and the outcome is read back from ConfigurationManager. The single test
// depends on the cabinet that initTestCase builds, and the steps inside it build on each other:
// names are heard before the page is opened, and the page is unlocked before it is used.
class TstCabinetNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesPage();
    void cleanupTestCase() { m_app.end(); }

private:
    AppFixture::InProcessCabinet m_app;
};

void TstCabinetNames::initTestCase()
{
    QVERIFY(m_app.prepare());
    for (const char *t : {"sync", "route", "date", "hwclock"})
        m_app.tools->addTool(QString::fromLatin1(t));
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    // The personality is replaced after the seed is copied and before the cabinet is built, so the
    // cabinet starts with the one written here.
    QFile::remove(m_app.root->root() + "/root/CFG_4x2.hcc");
    // Customer 3 (ZOR) has the page.
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false",
                                                                             "hasSecondaryDisplay=false",
                                                                             "syncNeeded=false", "customerId=3"})));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    // The condition never holds, so this simply lets the cabinet run for 2000 ms; the result is
    // ignored on purpose.
    m_app.runUntil([]() { return false; }, 2000);
}

void TstCabinetNames::namesPage()
{
    auto *net = m_app.cabinet->findChild<KRTnetwork *>();
    auto *config = qobject_cast<ConfigurationManager *>(m_app.contextObject("configManager"));
    QVERIFY(net && config);
    // A cabinet is listed from its second presence datagram.
    net->processUDPdatagram(KRTnetwork::presenceDatagram("Point-of-Use Cabinet #2", "02:00:00:00:00:02"), QHostAddress());
    net->processUDPdatagram(KRTnetwork::presenceDatagram("Point-of-Use Cabinet #2", "02:00:00:00:00:02"), QHostAddress());
    // A name full of markup: it must come out letter for letter in the list.
    net->processUDPdatagram(KRTnetwork::presenceDatagram("<b>Fryer</b> <img src=x>", "02:00:00:00:00:03"), QHostAddress());
    net->processUDPdatagram(KRTnetwork::presenceDatagram("<b>Fryer</b> <img src=x>", "02:00:00:00:00:03"), QHostAddress());
    m_app.runUntil([]() { return false; }, 3500); // both silent: shown in red
    // Heard again after the silence, so of the first two only the Fryer stays silent.
    net->processUDPdatagram(KRTnetwork::presenceDatagram("Point-of-Use Cabinet #2", "02:00:00:00:00:02"), QHostAddress());
    net->processUDPdatagram(KRTnetwork::presenceDatagram("Point-of-Use Cabinet #2", "02:00:00:00:00:02"), QHostAddress());
    // First heard after the wait, so this one has had no time to fall silent.
    net->processUDPdatagram(KRTnetwork::presenceDatagram("Reserve Cabinet #4", "02:00:00:00:00:04"), QHostAddress());
    net->processUDPdatagram(KRTnetwork::presenceDatagram("Reserve Cabinet #4", "02:00:00:00:00:04"), QHostAddress());

    QObject *slv = m_app.shellObject("settingsPanel");
    QVERIFY(slv);
    slv->setProperty("visible", true);
    QVariant idx, p;
    // Functions written in QML take and return QVariant, so the arguments are wrapped to match; a
    // signature that does not match makes invokeMethod return false.
    QVERIFY(QMetaObject::invokeMethod(slv, "pageIndex", Q_RETURN_ARG(QVariant, idx),
                                      Q_ARG(QVariant, QStringLiteral("CabinetNamesPanel"))));
    // An unset result converts to 0 and fails here as well.
    QVERIFY(idx.toInt() > 0);
    QVERIFY(QMetaObject::invokeMethod(slv, "showPage", Q_ARG(QVariant, idx)));
    QVERIFY(QMetaObject::invokeMethod(slv, "pageAt", Q_RETURN_ARG(QVariant, p), Q_ARG(QVariant, idx)));
    auto *page = qobject_cast<QQuickItem *>(p.value<QObject *>());
    QVERIFY(page);
    page->setProperty("itemLocked", false);
    page->setProperty("unlockedLevel", 1);
    m_app.runUntil([]() { return false; }, 200);

    auto *list = page->findChild<QQuickItem *>("cabinetNamesList");
    QVERIFY(list);
    // Four pairs of datagrams give three rows, because Cabinet #2 was heard in two rounds under
    // the same name and MAC. The check is retried while the list fills.
    QTRY_COMPARE(list->property("count").toInt(), 3);
    QMap<QString, QColor> shown;
    // The content item can have children that are not rows; those without a text property are
    // passed over.
    for (QQuickItem *d : list->property("contentItem").value<QQuickItem *>()->childItems())
        if (d->property("text").isValid()) {
            QCOMPARE(d->property("textFormat").toInt(), 0); // Text.PlainText
            shown.insert(d->property("text").toString(), d->property("color").value<QColor>());
        }
    // QMap sorts its keys, so the order of the rows on screen does not matter here.
    QCOMPARE(shown.keys(), (QStringList{"<b>Fryer</b> <img src=x>", "Point-of-Use Cabinet #2", "Reserve Cabinet #4"}));
    QCOMPARE(shown.value("<b>Fryer</b> <img src=x>"), QColor("red"));
    QVERIFY(shown.value("Reserve Cabinet #4") != QColor("red"));

    const QString dir = qEnvironmentVariable("KRT_SHOTS_DIR");
    if (!dir.isEmpty())
        m_app.window()->grabWindow().save(dir + "/cabinet-names.png");

    // Name and index change only when accepted.
    QObject *pou = page->findChild<QObject *>("namePointOfUse");
    QObject *up = page->findChild<QObject *>("indexUp");
    QVERIFY(pou && up);
    // Emits the buttons' clicked signals directly, so no mouse position is involved.
    QVERIFY(QMetaObject::invokeMethod(pou, "clicked"));
    QVERIFY(QMetaObject::invokeMethod(up, "clicked"));
    // The choice is still held by the page: it counts as modified while the configuration keeps
    // index 0.
    QCOMPARE(config->getCabinetNameIndex(), 0);
    QCOMPARE(page->property("itemModified").toBool(), true);
    QVERIFY(QMetaObject::invokeMethod(page, "accept"));
    // One step up from 0 gives index 1, and the name counts from one, hence "#2".
    QCOMPARE(config->getCabinetNameIndex(), 1);
    QCOMPARE(config->getCabinetIndex(), 1);
    QCOMPARE(config->getCabinetName(), QStringLiteral("Point-of-Use Cabinet #2"));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Declared after the application object, so it is destroyed before it.
    TstCabinetNames t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_cabinetnames.moc"
