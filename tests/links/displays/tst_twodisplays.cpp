// A primary and a secondary display as two real programs on the local CAN
// bus: start-up in either order, a hold of the primary's saved state shown by
// the secondary, the primary's settings and menu on the secondary, and a
// partner killed with SIGKILL and started again.
#include "displaypair.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using DisplayPair::DisplayProgram;

class TstTwoDisplays : public QObject
{
    Q_OBJECT
private slots:
    void startOrder_data();
    void startOrder();
    void holdSettingsAndMenu();
    void killedPartner();

private:
    QString busPath(const QTemporaryDir &d) const { return d.path() + "/can.sock"; }
};

void TstTwoDisplays::startOrder_data()
{
    QTest::addColumn<bool>("primaryFirst");
    QTest::newRow("primary first") << true;
    QTest::newRow("secondary first") << false;
}

void TstTwoDisplays::startOrder()
{
    QFETCH(bool, primaryFirst);
    QTemporaryDir dir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busPath(dir)));
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    DisplayProgram &first = primaryFirst ? primary : secondary;
    DisplayProgram &second = primaryFirst ? secondary : primary;
    QVERIFY(first.start(hub.path()));
    QVERIFY(first.waitFor("machines started:").hasMatch());
    QVERIFY(second.start(hub.path()));
    QVERIFY(primary.waitFor(QRegularExpression::escape(DisplayPair::primaryFinished())).hasMatch());
    QVERIFY(secondary.waitFor(QRegularExpression::escape(DisplayPair::secondaryFinished())).hasMatch());
    QVERIFY(!primary.out.contains("Secondary UI NOT FOUND"));
}

void TstTwoDisplays::holdSettingsAndMenu()
{
    QTemporaryDir dir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busPath(dir)));
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());

    // The primary's saved state: a hold on bin 6, one of the secondary's.
    const int bin = 6, held = 1800;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonArray recs;
    for (int b = 0; b < 8; ++b)
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", b == bin ? 2 : 0}, {"dayPart", 0},
                                {"isGroup", 0}, {"groupId", b == bin ? 1 : 0}, {"groupIndex", 0},
                                {"remainingTime", b == bin ? held : 0},
                                {"expectedTime", b == bin ? now + held * 1000LL : 0}});
    QVERIFY(primary.root.write("/root/trayBarInfo.json",
                               QJsonDocument(QJsonObject{{"timeStamp", now}, {"trayBarInfo", recs}, {"nextDayPart", 0}})
                                   .toJson()));
    // Its settings: Celsius and Spanish.
    QVERIFY(primary.root.write("/root/config.txt", "tempUnit=1\nlanguageId=spa\n"));
    // Its menu, which the secondary lacks: the seed's menu with one more byte.
    const QByteArray menu = primary.root.read("/root/menu.json") + "\n";
    QVERIFY(primary.root.write("/root/menu.json", menu));
    QFile::remove(secondary.root.root() + "/root/menu.json");

    QVERIFY(secondary.start(hub.path()));
    QVERIFY(primary.start(hub.path()));
    QVERIFY(primary.waitFor(QRegularExpression::escape(DisplayPair::primaryFinished())).hasMatch());

    // The hold shows on the secondary with the time that is left of it.
    const QRegularExpressionMatch m =
        secondary.waitFor(QStringLiteral("hold restoration: bin %1 resumes with (\\d+) s left").arg(bin));
    QVERIFY(m.hasMatch());
    const qint64 left = (now + held * 1000LL - QDateTime::currentMSecsSinceEpoch()) / 1000;
    QVERIFY2(qAbs(m.captured(1).toInt() - left) <= 3, qPrintable(m.captured(0)));

    // Settings: taken and saved by the secondary.
    QVERIFY(secondary.waitFor("file from the other display stored: menu.json").hasMatch());
    QTRY_VERIFY_WITH_TIMEOUT(secondary.root.read("/root/config.txt").contains("tempUnit=1"), 30000);
    QVERIFY(secondary.root.read("/root/config.txt").contains("languageId=spa"));
    // The menu arrived whole and the secondary loaded it (no default menu).
    QCOMPARE(secondary.root.read("/root/menu.json"), menu);
    const int afterMenu = secondary.mark();
    QVERIFY(secondary.waitFor(QRegularExpression::escape(DisplayPair::secondaryFinished())).hasMatch());
    QVERIFY(!secondary.out.mid(afterMenu).contains("using default file"));
    QVERIFY(!secondary.out.contains("not acknowledged"));
    QVERIFY(!primary.out.contains("dropped:"));
    QVERIFY2(!secondary.out.contains("dropped:"), secondary.out.mid(secondary.out.indexOf("dropped:") - 80, 200).constData());
}

void TstTwoDisplays::killedPartner()
{
    QTemporaryDir dir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busPath(dir)));
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    QVERIFY(DisplayPair::startPair(primary, secondary, hub.path()));

    // More than 30 counts of the one-second silence counter break the link;
    // the last frame came up to a second before the kill, and the counter's
    // ticks do not start at the frame.
    const int before = primary.mark();
    const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
    secondary.kill9();
    QVERIFY(primary.waitFor("display link broken", 60000, before).hasMatch());
    const qint64 seenAfter = QDateTime::currentMSecsSinceEpoch() - killedAt;
    QVERIFY2(seenAfter >= 29000 && seenAfter < 40000, qPrintable(QString::number(seenAfter)));

    // Started again, it asks for a resynchronisation; the link comes back.
    const int broken = primary.mark();
    QVERIFY(secondary.start(hub.path()));
    QVERIFY(primary.waitFor("display link restored", 60000, broken).hasMatch());
    QVERIFY(primary.waitFor(QRegularExpression::escape(DisplayPair::primaryFinished()), 60000, broken).hasMatch());
    QVERIFY(secondary.waitFor(QRegularExpression::escape(DisplayPair::secondaryFinished())).hasMatch());
}

QTEST_GUILESS_MAIN(TstTwoDisplays)
#include "tst_twodisplays.moc"
