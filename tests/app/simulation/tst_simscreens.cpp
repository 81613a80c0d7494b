// The simulated cabinet's screens as a new user meets them, with both
// simulator windows shown after the cabinet's screen (as on VNC or
// offscreen, where no window manager gives the keyboard back): a manager's
// passcode typed with the on-screen keys or a keyboard's key presses opens
// the locked page; the day parts' names follow a language change at once.
#include "appfixture.h"
#include "inprocess.h"
#include "masteriosimuilator.h"

#include <QApplication>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QWidget>

class TstSimScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { m_app.end(); }
    void productsHashShownFromTheStart();
    void passcodeOpensLockedPage_data();
    void passcodeOpensLockedPage();
    void dayPartNamesFollowTheLanguage();

private:
    QQuickItem *find(const QString &name, QQuickItem *under = nullptr) const;
    bool tap(const QString &name, QQuickItem *under = nullptr);
    // The service page by the page chooser, as a user picks it.
    QObject *showServicePage(const QString &name);
    void settle() { m_app.runFor(200, 50); }
    // KRT_SHOTS_DIR keeps pictures of what the user sees.
    void shot(const QString &name) const
    {
        const QByteArray dir = qgetenv("KRT_SHOTS_DIR");
        if (!dir.isEmpty() && m_screen)
            m_screen->grabWindow().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }

    AppFixture::InProcessCabinet m_app;
    QQuickWindow *m_screen = nullptr;
};

QQuickItem *TstSimScreens::find(const QString &name, QQuickItem *under) const
{
    return AppFixture::findItem(under ? under : m_screen->contentItem(), [&name](QQuickItem *i) {
        return i->objectName() == name && i->isVisible();
    });
}

// A finger's tap on the item's middle, delivered by the platform.
bool TstSimScreens::tap(const QString &name, QQuickItem *under)
{
    QQuickItem *item = find(name, under);
    if (!item) {
        qWarning().noquote() << "nothing visible named" << name;
        shot("missing-" + name);
        return false;
    }
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    settle();
    return true;
}

QObject *TstSimScreens::showServicePage(const QString &name)
{
    if (find("serviceReturnButton") && !tap("serviceReturnButton"))
        return nullptr;
    if (!find("settingsTile") && !tap("homeButton"))
        return nullptr;
    if (!tap("settingsTile"))
        return nullptr;
    auto *service = qobject_cast<QQuickItem *>(m_app.shellObject("settingsPanel"));
    QVariant idx, p;
    if (!service || !service->isVisible()
        || !QMetaObject::invokeMethod(service, "pageIndex", Q_RETURN_ARG(QVariant, idx), Q_ARG(QVariant, name))
        || idx.toInt() <= 0)
        return nullptr;
    if (!tap("pageDotsArea", service) || !tap(QStringLiteral("chooserButton%1").arg(idx.toInt() - 1), service))
        return nullptr;
    QMetaObject::invokeMethod(service, "pageAt", Q_RETURN_ARG(QVariant, p), Q_ARG(QVariant, idx));
    return p.value<QObject *>();
}

void TstSimScreens::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    m_app.tools->addTool("amixer");
    m_app.tools->addTool("aplay");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    // English and Russian offered: the dock's language key steps between them.
    QFile config(m_app.root->path("/root/config.txt"));
    QVERIFY(config.open(QIODevice::Append));
    config.write("usedLanguages=1025\n");
    config.close();
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    // As the program entry installs it.
    qApp->installEventFilter(m_app.cabinet.get());
    QVERIFY(m_app.cabinet->qmlLoaded());
    m_screen = m_app.window();
    QVERIFY(m_screen);

    auto *io = m_app.cabinet->findChild<MasterIOSimuilator *>("MasterIO_simulator");
    QVERIFY(io);
    auto nfcView = [] {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (auto *v = qobject_cast<QQuickView *>(w))
                if (v->source().toString().contains("KrtNfcSim"))
                    return v;
        return static_cast<QQuickView *>(nullptr);
    };
    QVERIFY(m_app.runUntil([&] { return io->registerView() && io->registerView()->isVisible() && nfcView()
                                        && nfcView()->isVisible(); },
                           30000, 100));
    // The start-up sync's notice goes once the cabinet is ready.
    QObject *sync = m_app.cabinet->findChild<QObject *>("syncMgr");
    QVERIFY(sync);
    QVERIFY(m_app.runUntil([&] { return sync->property("syncStatus").toString().isEmpty(); }, 120000, 100));
    settle();
    QVERIFY(m_app.shellObject("numericInputPanel"));
}

// System Information's products hash on a fresh cabinet, before any menu change.
void TstSimScreens::productsHashShownFromTheStart()
{
    const QString hash = m_app.contextObject("configManager")->property("productsHashCode").toString();
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(hash).hasMatch(), qPrintable(hash));
}

void TstSimScreens::passcodeOpensLockedPage_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("on-screen keys") << false;
    QTest::newRow("keyboard") << true;
}

void TstSimScreens::passcodeOpensLockedPage()
{
    QFETCH(bool, keyboard);
    QObject *page = showServicePage("DateTimePanel");
    QVERIFY(page);
    QVERIFY(page->property("itemLocked").toBool());
    auto *service = qobject_cast<QQuickItem *>(m_app.shellObject("settingsPanel"));

    QVERIFY(tap("serviceLockIcon", service));
    auto *pad = qobject_cast<QQuickItem *>(m_app.shellObject("numericInputPanel"));
    QVERIFY(pad && pad->isVisible());
    QQuickItem *field = find("numericField", pad);
    QVERIFY(field);
    const QString code = QStringLiteral("9273"); // the manager's passcode of a fresh cabinet
    if (keyboard) {
        // A keyboard's keys go where the platform sends them: the active window.
        QWindow *active = QGuiApplication::focusWindow();
        QCOMPARE(active, static_cast<QWindow *>(m_screen));
        for (const QChar c : code)
            QTest::keyClick(active, c.toLatin1());
        settle();
    } else {
        for (const QChar c : code)
            QVERIFY(tap(QStringLiteral("numericKey") + c, pad));
    }
    QCOMPARE(field->property("text").toString(), code);
    QVERIFY(tap("numericAccept", pad));
    QVERIFY(!pad->isVisible());
    QVERIFY(!page->property("itemLocked").toBool());

    // Locked again for the next row, as a user leaves it.
    QVERIFY(tap("serviceLockIcon", service));
    QVERIFY(page->property("itemLocked").toBool());
}

// The screens that show day-part names right after the dock's language key:
// its chooser and the editor's page titles, in Russian, not a language behind.
void TstSimScreens::dayPartNamesFollowTheLanguage()
{
    if (find("serviceReturnButton"))
        QVERIFY(tap("serviceReturnButton"));
    if (find("pressAndGoTile")) // the home screen, over the trays
        QVERIFY(tap("pressAndGoTile"));
    QObject *tro = m_app.contextObject("tro");
    QCOMPARE(tro->property("languageId").toInt(), 0);
    QVERIFY(tap("languageButton"));
    m_app.runFor(1000, 50); // applied 800 ms after the last tap
    QCOMPARE(tro->property("languageId").toInt(), 10);

    // The editor's day-part pages, and a bin's page once the editor is unlocked.
    QVERIFY(tap("homeButton"));
    QVERIFY(tap("cookbookTile"));
    QVERIFY(tap("areaButton2"));
    QQuickItem *view = find("dayPartPageView");
    QVERIFY(view);
    auto *page = view->property("currentPage").value<QQuickItem *>();
    QVERIFY(page);
    // The seed's day parts in Russian.
    const QStringList russian = {QStringLiteral("Завтрак"), QStringLiteral("Обед")};
    const QString name = russian.value(page->property("dayPart").toInt());
    QCOMPARE(find("dayPartTitle", page)->property("text").toString(), name);
    shot("day-part-editor-russian");
    QVERIFY(tap("menuEditLock"));
    auto *pad = qobject_cast<QQuickItem *>(m_app.shellObject("numericInputPanel"));
    QVERIFY(pad && pad->isVisible());
    for (const QChar c : QStringLiteral("9273"))
        QVERIFY(tap(QStringLiteral("numericKey") + c, pad));
    QVERIFY(tap("numericAccept", pad));
    QVERIFY(!pad->isVisible());
    QVERIFY(tap("bin0", page));
    QQuickItem *assign = find("dayPartEditAssignItem");
    QVERIFY(assign);
    const QString title = find("assignTitle", assign)->property("text").toString();
    QVERIFY2(title.startsWith(name + " - "), qPrintable(title));
    shot("day-part-bin-russian");
}

QTEST_MAIN(TstSimScreens)
#include "tst_simscreens.moc"
