// "-simulation": the board manager polls the simulated I/O board; the
// zones' temperatures rise to their set-points, and the zone diagnostics and
// raw register screens show the live values. KRT_SHOTS_DIR keeps pictures.
#include "appfixture.h"
#include "inprocess.h"
#include "masteriomanager.h"
#include "masteriosimuilator.h"
#include "trayinfo.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Runs the cabinet inside the test process and follows readings from the simulated board's
// registers, through the board manager's bin list, to the text on the service screens. The tests
// share one cabinet and depend on running in declared order. The temperature test waits for
// set-points and heat, so the screen tests have real values to compare. The diagnostics test then
// opens the page and keeps it for the raw register and cancel tests, which stop at their first
// check without it.
class TstIoDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void temperaturesReachSetPoints();
    void diagnosticsScreen();
    void rawRegisters();
    void cancelAllHolding();
    void cleanupTestCase() { m_app.end(); }

private:
    void shot(const QString &name);
    static QString cellText(QObject *cell);
    QQuickItem *find(QObject *under, const QString &name) const;

    AppFixture::InProcessCabinet m_app;
    // Borrowed from the cabinet's object tree, like m_sim below: both are invalid once the cabinet
    // is destroyed.
    MasterIoManager *m_io = nullptr;
    MasterIOSimuilator *m_sim = nullptr;
    QObject *m_page = nullptr;
};

void TstIoDiagnostics::shot(const QString &name)
{
    // Without the variable this does nothing, so tests call it freely. A failed save goes
    // unnoticed, and the directory has to exist already.
    const QByteArray dir = qgetenv("KRT_SHOTS_DIR");
    QQuickWindow *w = m_app.window();
    if (!dir.isEmpty() && w)
        w->grabWindow().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

QString TstIoDiagnostics::cellText(QObject *cell)
{
    // A null cell, such as a lookup that found nothing, gives an empty string, so the caller's
    // comparison fails instead of crashing.
    auto *item = qobject_cast<QQuickItem *>(cell);
    if (!item)
        return {};
    // An item with its own text property answers for itself, even when that text is empty;
    // otherwise only its first child is asked.
    if (item->property("text").isValid())
        return item->property("text").toString();
    const QList<QQuickItem *> kids = item->childItems();
    return kids.isEmpty() ? QString() : kids.first()->property("text").toString();
}

QQuickItem *TstIoDiagnostics::find(QObject *under, const QString &name) const
{
    return AppFixture::findItem(qobject_cast<QQuickItem *>(under),
                                [&name](QQuickItem *i) { return i->objectName() == name; });
}

void TstIoDiagnostics::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    // Passes its arguments on to the real mv, so files moved through this tool do change place.
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    m_io = m_app.cabinet->findChild<MasterIoManager *>("masterIoManager");
    m_sim = m_app.cabinet->findChild<MasterIOSimuilator *>("MasterIO_simulator");
    QVERIFY(m_io && m_sim);
}

void TstIoDiagnostics::temperaturesReachSetPoints()
{
    const MasterIoCabinet &cab = m_io->cabinet();
    const int bins = cab.traysPerZone * cab.numberOfZones;
    auto bin = [this](int b) { return qobject_cast<BinInfo *>(m_io->get_binInfoList().at(b)); };
    // Needed before atTarget: it skips bins whose set-point is 0, so with none set it would
    // succeed at once.
    QVERIFY(m_app.runUntil([&] { return bin(0)->get_targetTemp() > 0; }, 30000, 100));
    auto atTarget = [&] {
        for (int b = 0; b < bins; ++b) {
            const int t = bin(b)->get_targetTemp();
            // Six degrees either way are accepted: a set-point of 180 is met from 174 to 186.
            if (t > 0 && qAbs(bin(b)->get_actualTemp() - t) > 6)
                return false;
        }
        return true;
    };
    QVERIFY2(m_app.runUntil(atTarget, 600000, 100),
             qPrintable(QString("bin 0: %1 of %2").arg(bin(0)->get_actualTemp()).arg(bin(0)->get_targetTemp())));
    // Nearness alone could be met by a low set-point and a cold bin; this asks for real heat.
    QVERIFY(bin(0)->get_actualTemp() > 100);
    // The simulated board heats only from set-points it was sent.
    QCOMPARE(int(m_sim->getHoldingRegister(2 + cab.zoneMap.at(0))), bin(0)->get_targetTemp());
    QCOMPARE(m_io->get_operatingMode(), 3);
}

void TstIoDiagnostics::diagnosticsScreen()
{
    for (const char *d : {"messageDialog", "serialModelNumbersDialog"})
        if (QObject *m = m_app.shellObject(d))
            m->setProperty("visible", false);
    QObject *service = m_app.shellObject("settingsPanel");
    QVERIFY(service);
    service->setProperty("visible", true);
    QVariant idx, p;
    QVERIFY(QMetaObject::invokeMethod(service, "pageIndex", Q_RETURN_ARG(QVariant, idx),
                                      Q_ARG(QVariant, QStringLiteral("ZoneDiagnosticsPanel"))));
    // Refuses 0 as well as a negative index, so the page must be found and not be the first.
    QVERIFY(idx.toInt() > 0);
    QVERIFY(QMetaObject::invokeMethod(service, "showPage", Q_ARG(QVariant, idx)));
    QVERIFY(QMetaObject::invokeMethod(service, "pageAt", Q_RETURN_ARG(QVariant, p), Q_ARG(QVariant, idx)));
    m_page = p.value<QObject *>();
    QVERIFY(m_page);
    m_page->setProperty("itemLocked", false);
    m_page->setProperty("unlockedLevel", 2);
    m_app.runFor(500, 50);

    QQuickItem *box = find(m_page, "heaterBox0");
    QVERIFY(box);
    // The box itself says which bin its front reading belongs to, so the test assumes no layout.
    const int front = box->property("frontBin").toInt();
    auto *bi = qobject_cast<BinInfo *>(m_io->get_binInfoList().at(front));
    QQuickItem *actual = find(box, "frontActual");
    QVERIFY(actual);
    const QString unit = m_app.contextObject("configManager")->property("tempUnit").toInt() == 1 ? "C" : "F";
    // Reads model and text afresh on each call, so it serves again after the reading changes. A
    // reading of 212 must show as 212°F, or as 100°C when tempUnit is 1.
    auto shown = [&] {
        const int f = bi->get_actualTemp();
        const int v = unit == "C" ? m_app.cabinet->convertToCelsius(f) : f;
        return cellText(actual) == QString::number(v) + QChar(0x00B0) + unit;
    };
    QVERIFY2(shown(), qPrintable(cellText(actual)));
    QVERIFY(cellText(find(m_page, "controlTempText")).contains("Control Temperature:"));
    // The simulated board's own temperature, not a bare 0.
    const int board = m_io->property("ambientTemperature").toInt();
    QCOMPARE(board, 95);
    // The 95 is in Fahrenheit, so a Celsius display must show 35°C.
    QVERIFY2(cellText(find(m_page, "controlTempText"))
                 .contains(QString::number(unit == "C" ? m_app.cabinet->convertToCelsius(board) : board) + QChar(0x00B0) + unit),
             qPrintable(cellText(find(m_page, "controlTempText"))));
    shot("iodiag-zones");
    // Live: the next readings show as they come.
    const int before = bi->get_actualTemp();
    QVERIFY(m_app.runUntil([&] { return bi->get_actualTemp() != before; }, 20000, 100));
    // No further wait here: the text must already match when the new reading is seen.
    QVERIFY2(shown(), qPrintable(cellText(actual)));
}

void TstIoDiagnostics::rawRegisters()
{
    QVERIFY(m_page);
    QObject *diag = m_page->findChild<QObject *>("heatersDiagnostics");
    QVERIFY(diag);
    diag->setProperty("showRaw", true);
    m_app.runFor(300, 50);
    QQuickItem *reg = find(m_page, "rawRegister1"); // register 14
    QVERIFY(reg);
    QQuickItem *value = find(reg, "rawValue");
    QVERIFY(value);
    // The register is read again at every try, since a value saved beforehand could go stale while
    // the screen moves on.
    QVERIFY2(m_app.runUntil([&] { return cellText(value) == QString::number(m_sim->getHoldingRegister(14)); }, 10000, 50),
             qPrintable(cellText(value) + " vs " + QString::number(m_sim->getHoldingRegister(14))));
    // The same 3 the temperature test got from get_operatingMode(), now as screen text.
    QQuickItem *mode = find(find(m_page, "rawRegister0"), "rawValue");
    QVERIFY(mode);
    QCOMPARE(cellText(mode), QString("3"));
    shot("iodiag-raw");
}

// The service button stops the trays, clears the holding files half a
// second later and then says so.
void TstIoDiagnostics::cancelAllHolding()
{
    QVERIFY(m_page);
    QObject *diag = m_page->findChild<QObject *>("heatersDiagnostics");
    QVERIFY(diag);
    // Undoes the raw view left by the test before.
    diag->setProperty("showRaw", false);
    QQuickItem *button = find(m_page, "cancelAllHoldingButton");
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // On the page, not wrapped below its bottom edge.
    auto *page = qobject_cast<QQuickItem *>(m_page);
    QVERIFY(page);
    const QRectF at = button->mapRectToItem(page, QRectF(0, 0, button->width(), button->height()));
    // The whole button must fit: on a page 720 high, one at y 700 and 60 high fails.
    QVERIFY2(QRectF(0, 0, page->width(), page->height()).contains(at),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    // Listens before the click, so the signal can't be missed.
    QSignalSpy done(m_app.cabinet.get(), &CabinetManager::allHoldingCanceled);
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    // Still zero straight after the click: the cancelling must not finish within the handler.
    QCOMPARE(done.count(), 0);
    QVERIFY(m_app.runUntil([&] { return done.count() == 1; }, 2000, 50));
    QObject *message = m_app.shellObject("messageDialog");
    QVERIFY(message);
    // The diagnostics test hid this dialog, so being visible means it was opened since.
    QVERIFY(message->property("visible").toBool());
    QCOMPARE(message->property("theText").toString(), QString("All holding timers canceled!"));
    shot("iodiag-cancel-all");
}

QTEST_MAIN(TstIoDiagnostics)
#include "tst_iodiagnostics.moc"
