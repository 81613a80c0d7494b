// A primary display (a real krtlfb process) and its mirror display (the whole
// application object in this process, with its screens) on the local CAN
// bus: the mirror shows every tray and zone value the primary sends, touches
// on the mirror's screen act on the primary's trays, and a hold's remaining
// time on the mirror stays within a second of the primary's. KRT_SHOTS_DIR keeps pictures of the mirror.
#include "busmember.h"
#include "displaypair.h"
#include "inprocess.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtEndian>

using DisplayPair::DisplayProgram;

namespace {
QStringList primaryEdits()
{
    return {"uiRole=1", "iAmMaster=true", "hasMirrorDisplay=true", "hasSecondaryDisplay=false", "syncNeeded=true",
            "nfcEnabled=false"};
}
QStringList mirrorEdits()
{
    return {"uiRole=3", "iAmMaster=false", "hasMirrorDisplay=false", "hasSecondaryDisplay=false", "mirrorDisplay=true",
            "syncNeeded=false", "nfcEnabled=false"};
}
constexpr int kBin = 2;
} // namespace

class TstMirrorDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsThePrimary();
    void touchesActOnThePrimary();

private:
    // Runs both programs' events with this program's clock in step with the
    // real one, until `done` (an upper bound, not a delay).
    bool runUntil(const std::function<bool()> &done, int maxMs = 60000);
    // Differences between what the primary sent last and what the mirror holds.
    QStringList differences();
    QQuickItem *trayItem(TrayBarSc *tray, const char *name = nullptr) const;
    void tap(QQuickItem *item);
    void shot(const QString &name);

    AppFixture::InProcessCabinet m_app;
    DisplayPair::Hub m_hub;
    AppFixture::BusMember m_listener;
    std::unique_ptr<DisplayProgram> m_primary;
    int m_seen = 0;
    QHash<QPair<int, int>, qint64> m_trayProps, m_zoneProps; // (property, number) -> value; 0 is the zone state
};

bool TstMirrorDisplay::runUntil(const std::function<bool()> &done, int maxMs)
{
    QElapsedTimer t;
    t.start();
    qint64 stepped = 0;
    while (!done()) {
        if (t.elapsed() > maxMs)
            return false;
        QTest::qWait(10);
        const qint64 now = t.elapsed();
        m_app.clock->advance(now - stepped);
        stepped = now;
    }
    return true;
}

QStringList TstMirrorDisplay::differences()
{
    for (; m_seen < m_listener.frames.size(); ++m_seen) {
        const auto &f = m_listener.frames.at(m_seen);
        const QByteArray d = f.data;
        if (f.id != 1 || d.size() < 3) // node 1, single messages
            continue;
        const auto *u = reinterpret_cast<const uchar *>(d.constData());
        if (u[0] == 33) {
            m_zoneProps[{0, u[1]}] = u[2];
        } else if (u[0] == 30 && d.size() >= 4) {
            const int prop = u[1];
            const bool raw = prop == 1 || prop == 3 || prop == 8 || prop == 10 || prop == 12 || prop == 17;
            if (!raw && d.size() < 7)
                continue;
            const qint64 v = raw ? u[3] : qint64(qFromBigEndian<quint32>(u + 3));
            if (prop == 10 || prop == 11 || prop == 12 || prop == 13 || prop == 17)
                m_zoneProps[{prop, u[2]}] = v;
            else
                m_trayProps[{prop, u[2]}] = v;
        }
    }
    QStringList out;
    for (auto it = m_trayProps.cbegin(); it != m_trayProps.cend(); ++it) {
        TrayBarSc *t = m_app.cabinet->getTrayPtr(it.key().second);
        if (!t)
            continue;
        qint64 shown = it.value();
        switch (it.key().first) {
        case 1: shown = t->get_trayState(); break;
        case 2: shown = t->get_productId(); break;
        case 3: shown = t->get_holding(); break;
        case 4: shown = t->get_holdTime(); break;
        case 8: shown = t->get_useBin(); break;
        case 22: shown = t->get_upperTemperature(); break;
        case 23: shown = t->get_lowerTemperature(); break;
        default: break;
        }
        if (shown != it.value())
            out << QStringLiteral("tray %1 property %2: %3, shown %4").arg(it.key().second).arg(it.key().first).arg(it.value()).arg(shown);
    }
    for (auto it = m_zoneProps.cbegin(); it != m_zoneProps.cend(); ++it) {
        ZoneManager *z = m_app.cabinet->getZonePtr(quint8(it.key().second));
        if (!z)
            continue;
        qint64 shown = 0;
        switch (it.key().first) {
        case 0: shown = z->get_zState(); break;
        case 10: shown = z->get_tempError(); break;
        case 11: shown = z->get_tempStatus(); break;
        case 12: shown = z->get_disabledFlag(); break;
        case 13: shown = z->get_errorFlags(); break;
        case 17: shown = z->get_currentDayPart(); break;
        }
        if (shown != it.value())
            out << QStringLiteral("zone %1 property %2: %3, shown %4").arg(it.key().second).arg(it.key().first).arg(it.value()).arg(shown);
    }
    return out;
}

QQuickItem *TstMirrorDisplay::trayItem(TrayBarSc *tray, const char *name) const
{
    QQuickWindow *w = m_app.window();
    QQuickItem *item = w ? AppFixture::findItem(w->contentItem(), [tray](QQuickItem *i) {
        return i->isVisible() && i->property("trayObject").value<QObject *>() == tray;
    }) : nullptr;
    if (!item || !name)
        return item;
    return AppFixture::findItem(item, [name](QQuickItem *i) { return i->isVisible() && i->objectName() == name; });
}

void TstMirrorDisplay::tap(QQuickItem *item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, centre);
}

void TstMirrorDisplay::shot(const QString &name)
{
    const QByteArray dir = qgetenv("KRT_SHOTS_DIR");
    if (dir.isEmpty() || !m_app.window())
        return;
    m_app.window()->grabWindow().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

void TstMirrorDisplay::initTestCase()
{
    // The primary's root first: each temporary root points the path seam at
    // itself, and the last one made must be the mirror's.
    m_primary.reset(new DisplayProgram("primary", primaryEdits()));

    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("date");
    m_app.tools->addTool("hwclock");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    QFile::remove(m_app.root->root() + "/root/CFG_4x2.hcc");
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(mirrorEdits())));
    QVERIFY(m_hub.start(m_app.root->root() + "/can.sock"));
    QVERIFY(m_listener.join(m_hub.path()));

    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    QVERIFY(m_primary->start(m_hub.path()));
    QVERIFY(runUntil([&] { return m_primary->out.contains(DisplayPair::primaryFinished()); }, 120000));
}

void TstMirrorDisplay::cleanupTestCase()
{
    m_app.end();
    m_primary.reset();
}

void TstMirrorDisplay::showsThePrimary()
{
    // Every tray with its product and every value the primary sent of its
    // trays and zones is what the mirror holds.
    QStringList diff;
    QVERIFY2(runUntil([&] {
                 diff = differences();
                 for (TrayBarSc *t : m_app.cabinet->trays())
                     if (t->get_productId() == 0 || t->get_productName().isEmpty())
                         diff << QStringLiteral("tray %1 without its product").arg(t->get_binNumber());
                 return diff.isEmpty() && m_trayProps.size() >= 8 * 5 && m_zoneProps.size() >= 4 * 4;
             }),
             qPrintable(diff.join("\n") + QStringLiteral("\n%1 tray, %2 zone values").arg(m_trayProps.size()).arg(m_zoneProps.size())));
    QVERIFY(runUntil([&] { return trayItem(m_app.cabinet->getTrayPtr(kBin)) != nullptr; }, 10000));
    // The start-up of the mirror is over and no file comes in: the trays take touches.
    QObject *sync = m_app.contextObject("syncMgr");
    QVERIFY(sync);
    QVERIFY(runUntil([&] {
        return sync->property("syncStatus").toString().isEmpty() && !m_app.contextObject("cbm")->property("fileTxfrActive").toBool();
    }, 60000));
    shot("mirror-1-preheating");
}

void TstMirrorDisplay::touchesActOnThePrimary()
{
    TrayBarSc *tray = m_app.cabinet->getTrayPtr(kBin);
    QVERIFY(tray);
    // This cabinet's trays take a touch while they heat: ready to hold on the primary.
    QVERIFY2(runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_PREHEATING; }, 10000),
             qPrintable(QString::number(tray->get_trayState())));
    const int mark = m_primary->mark();
    tap(trayItem(tray));
    QVERIFY2(runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD; }, 10000),
             qPrintable(QString::number(tray->get_trayState())));
    // The next touch starts a full hold there, and its time runs on the mirror.
    tap(trayItem(tray));
    QVERIFY2(runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; }, 10000),
             qPrintable(QString::number(tray->get_trayState())));
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(runUntil([&] { return tray->get_remainingTime() > 0; }, 5000));
    const int hold = tray->get_holdTime();
    QVERIFY2(hold - tray->get_remainingTime() <= 2, qPrintable(QStringLiteral("%1 of %2").arg(tray->get_remainingTime()).arg(hold)));
    // Within a second of the primary's time: three updates in a row.
    for (int i = 0; i < 3; ++i) {
        const int before = tray->get_remainingTime();
        QVERIFY(runUntil([&] { return tray->get_remainingTime() != before; }, 5000));
        const int expected = hold - int((QDateTime::currentMSecsSinceEpoch() - started) / 1000);
        QVERIFY2(qAbs(tray->get_remainingTime() - expected) <= 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(tray->get_remainingTime()).arg(expected)));
    }
    shot("mirror-2-holding");

    // The only hold of its product is the one to use first, on the mirror
    // too; a touch on the mirror's language button (its settings go to the
    // primary, which confirms them) keeps it.
    QVERIFY(runUntil([&] { return tray->get_useBin(); }, 10000));
    QQuickItem *language = AppFixture::findItem(m_app.window()->contentItem(), [](QQuickItem *i) {
        return i->isVisible() && i->objectName() == QLatin1String("languageButton");
    });
    QVERIFY(language);
    tap(language);
    QVERIFY(runUntil([&] { return m_primary->root.read("/root/config.txt").contains("languageId=spa"); }, 30000));
    // Two more seconds of the hold from the primary: the change has been through both.
    const int before = tray->get_remainingTime();
    QVERIFY(runUntil([&] { return tray->get_remainingTime() <= before - 2; }, 10000));
    QVERIFY(tray->get_useBin());
    shot("mirror-2b-holding-spanish");

    // Touch the holding tray, then the panel's "yes": the primary cancels the hold.
    tap(trayItem(tray));
    QQuickItem *yes = nullptr;
    QVERIFY(runUntil([&] { return (yes = trayItem(tray, "cancelYes")) != nullptr; }, 5000));
    shot("mirror-3-cancel-panel");
    tap(yes);
    QVERIFY2(runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_READY2HOLD; }, 10000),
             qPrintable(QString::number(tray->get_trayState())));
    QStringList diff;
    QVERIFY2(runUntil([&] { return (diff = differences()).isEmpty(); }, 10000), qPrintable(diff.join("\n")));
    QVERIFY(!m_primary->out.mid(mark).contains("dropped"));
    shot("mirror-4-cancelled");
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstMirrorDisplay t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_mirrordisplay.moc"
