// An error raised on one display of a two-display cabinet reaches the other:
// two real programs on the local CAN bus. The primary is stopped (SIGSTOP),
// so the secondary genuinely loses it and raises "Primary UI communication
// loss" (4,1,0,0), which it forwards; the primary, continued, reads the
// raise from the bus, and the clear that follows when the link returns.
#include "displaypair.h"

#include <QDir>

using DisplayPair::DisplayProgram;

namespace {
// Every line of the weekly error logs, which the error-log screens list.
QStringList errorLogLines(const DisplayProgram &p)
{
    QStringList lines;
    const QDir dir(p.root.root() + QStringLiteral("/root/errorLogs"));
    for (const QString &f : dir.entryList({QStringLiteral("el*.txt")}, QDir::Files, QDir::Name)) {
        QFile in(dir.filePath(f));
        if (in.open(QIODevice::ReadOnly))
            lines << QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return lines;
}

int linkLossLines(const DisplayProgram &p)
{
    return int(errorLogLines(p).filter(QRegularExpression(QStringLiteral("^1;[0-9/]+ [0-9:]+;4\t1\t0\t0$"))).size());
}
} // namespace

class TstDisplayErrors : public QObject
{
    Q_OBJECT
private slots:
    void raiseAndClearReachTheOtherDisplay();
};

void TstDisplayErrors::raiseAndClearReachTheOtherDisplay()
{
    QTemporaryDir dir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(dir.path() + "/can.sock"));
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    QVERIFY(DisplayPair::startPair(primary, secondary, hub.path()));
    QCOMPARE(linkLossLines(primary), 0);
    QCOMPARE(linkLossLines(secondary), 0);

    // The primary falls silent; frames sent to it wait in its socket.
    const int p0 = primary.mark(), s0 = secondary.mark();
    primary.pause();
    QVERIFY(secondary.waitFor("display link broken", 60000, s0).hasMatch());
    QTRY_COMPARE_WITH_TIMEOUT(linkLossLines(secondary), 1, 10000);

    // Continued, the primary reads the raise, logs it in its own weekly
    // file, and then hears the clear the secondary sends once the link is
    // back; its own link never broke.
    primary.resume();
    QVERIFY(primary.waitFor("error 4.1.0.0 raised by the other display", 30000, p0).hasMatch());
    QTRY_COMPARE_WITH_TIMEOUT(linkLossLines(primary), 1, 10000);
    QVERIFY(secondary.waitFor("display link restored", 30000, s0).hasMatch());
    QVERIFY(primary.waitFor("error 4.1.0.0 cleared by the other display", 30000, p0).hasMatch());
    QVERIFY(!primary.out.mid(p0).contains("display link broken"));
    // Raised once on each display; the clear adds no line.
    QCOMPARE(linkLossLines(secondary), 1);
    QCOMPARE(linkLossLines(primary), 1);
    // The other display's word each once (the program's own raise and clear lines come beside them).
    QCOMPARE(primary.out.mid(p0).count("error 4.1.0.0 raised by the other display"), 1);
    QCOMPARE(primary.out.mid(p0).count("error 4.1.0.0 cleared by the other display"), 1);
}

QTEST_GUILESS_MAIN(TstDisplayErrors)
#include "tst_displayerrors.moc"
