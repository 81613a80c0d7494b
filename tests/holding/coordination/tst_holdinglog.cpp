// Holding-log records: the start worked back from the hold time, durations,
// the expired flag, and the messages to the mirror display.
#include "holdinglogrecords.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {
// 2023-11-14 22:13:20 UTC.
const qint64 NowSecs = 1700000000;
// Handed to the code under test as its time conversion, so the expected clock times do not depend
// on the time zone of the machine.
QDateTime utc(qint64 secs) { return QDateTime::fromSecsSinceEpoch(secs, QTimeZone::utc()); }
} // namespace

class TestHoldingLog : public QObject
{
    Q_OBJECT
private slots:
    void records_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("holdTime");
        QTest::addColumn<int>("remaining"); // tray's at the start, the notice's at the stop
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("expired");
        QTest::newRow("started by the user") << false << 1800 << 1800 << "22:13:20" << "----" << false;
        // 1800 - 1200 = 600 seconds have already passed, so the start lies ten minutes before now:
        // 22:13:20 becomes 22:03:20. A start record has no duration yet and shows dashes.
        QTest::newRow("tagged pan with 1200 s left") << false << 1800 << 1200 << "22:03:20" << "----" << false;
        QTest::newRow("stopped with 300 s left") << true << 1800 << 300 << "21:48:20" << "00:25:00" << false;
        // A negative remainder lengthens the hold: 1800 + 90 = 1890 seconds, which is 00:31:30,
        // and the start moves back by as much.
        QTest::newRow("stopped 90 s after running out") << true << 1800 << -90 << "21:41:50" << "00:31:30" << true;
        // Exactly zero does not count as expired; the flag needs a remainder below zero.
        QTest::newRow("stopped at zero") << true << 1800 << 0 << "21:43:20" << "00:30:00" << false;
        QTest::newRow("one hour five") << true << 3909 << 0 << "21:08:11" << "01:05:09" << false;
        // The hours are neither wrapped at 24 nor limited to two digits. 360000 seconds are four
        // days and four hours, which also moves the date back to the 10th.
        QTest::newRow("a hundred hours") << true << 360000 << 0 << "18:13:20" << "100:00:00" << false;
    }
    void records()
    {
        QFETCH(bool, stop);
        QFETCH(int, holdTime);
        QFETCH(int, remaining);
        QFETCH(QString, time);
        QFETCH(QString, duration);
        QFETCH(bool, expired);
        const HoldingLogRecord r =
            stop ? HoldingLogText::stopRecord(QStringLiteral("Patty"), 4, holdTime, remaining, NowSecs, utc)
                 : HoldingLogText::startRecord(QStringLiteral("Patty"), 4, holdTime, remaining, NowSecs, utc);
        QCOMPARE(r.ProductName, QStringLiteral("Patty"));
        QCOMPARE(r.TimeStr, time);
        QCOMPARE(r.HoldDurationStr, duration);
        QCOMPARE(r.IsExpired, expired);
        QCOMPARE(r.BinNumber, 4);
        if (duration != QLatin1String("100:00:00"))
            QCOMPARE(r.DateStr, QStringLiteral("2023/11/14"));
        else
            QCOMPARE(r.DateStr, QStringLiteral("2023/11/10"));
    }

    void loggerRemovesTheOpenEntryFirstAndSkipsForeignBins()
    {
        // The extra 400 ms put the clock between two full seconds; the records must still come out
        // on the whole second.
        KrtTest::ClockScope clock(NowSecs * 1000 + 400);
        HoldingLayout layout;
        // Valid bins are 0 to 15, which makes 16 the first one refused and 19 clearly outside.
        layout.traysPerCabinet = 16;
        HoldingLogger::Access a;
        a.productOfBin = [](int) { return 11; };
        a.holdTime = [](int) { return 1800; };
        a.productName = [](int) { return QStringLiteral("Patty"); };
        // The remaining time is written even for bin 3, so the logger has to go by the return
        // value and not by the number.
        a.trayRemaining = [](int bin, int *rem) {
            *rem = 1200;
            return bin != 3; // bin 3 has no tray on this display
        };
        a.toLocal = utc;
        HoldingLogger logger(layout, a);
        QSignalSpy added(&logger, &HoldingLogger::logDataEntry);
        QSignalSpy removed(&logger, &HoldingLogger::removeStartDataLogEntry);
        // Two separate spies cannot tell which signal came first, so both signals append to one
        // list: 0 for a removal, 1 for an added entry.
        QList<int> order;
        connect(&logger, &HoldingLogger::removeStartDataLogEntry, this, [&order] { order << 0; });
        connect(&logger, &HoldingLogger::logDataEntry, this, [&order] { order << 1; });
        logger.logHaccpTimerStartInfo({}, QStringLiteral("Patty"), {}, 19, {}); // beyond the cabinet
        logger.logHaccpTimerStartInfo({}, QStringLiteral("Patty"), {}, 3, {});  // no tray here
        QCOMPARE(added.count(), 0);
        logger.logHaccpTimerStartInfo({}, QStringLiteral("Patty"), {}, 2, {});
        QCOMPARE(added.count(), 1);
        const HoldingLogRecord start = added.at(0).at(0).value<HoldingLogRecord>();
        QCOMPARE(start.TimeStr, QStringLiteral("22:03:20"));
        // The start just logged has left its own mark in the list; only the signals of the stop
        // are to be compared.
        order.clear();
        logger.logHaccpTimerStopInfo({}, QStringLiteral("Patty"), {}, 2, {}, 300);
        // The open start entry has to go before the finished one is added.
        QCOMPARE(order, (QList<int>{0, 1}));
        logger.logHaccpTimerStopInfo({}, QStringLiteral("Patty"), {}, 16, {}, 300);
        // Still two marks: the stop for bin 16 neither removed nor added anything.
        QCOMPARE(order.size(), 2);
        // A moved pan's open entry: its start from the expected end and the hold time.
        removed.clear();
        // The expected end is 1200 seconds ahead and the hold time is 1800, so the start works out
        // at 600 seconds before now, again 22:03:20. The removal must carry a record equal to the
        // one logged at the start.
        logger.removeHaccpLogTimerStartInfo(2, 11, (NowSecs + 1200) * 1000LL);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<HoldingLogRecord>(), start);
    }

    // The stop's way decides "Discarded" beside the time left: a hold the
    // zone's supervision ended is discarded food, whatever time it had.
    void stopDiscarded_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<bool>("discarded");
        // Rows with 300 seconds left isolate the effect of the method: of these only "error" sets
        // the flag, while "manual" and "heatOff" leave it clear.
        QTest::newRow("by hand with time left") << "manual" << 300 << false;
        QTest::newRow("ran out, then stopped") << "auto" << -90 << true;
        QTest::newRow("ended by the zone's supervision") << "error" << 300 << true;
        QTest::newRow("heat off") << "heatOff" << 300 << false;
    }
    void stopDiscarded()
    {
        QFETCH(QString, method);
        QFETCH(int, remaining);
        QFETCH(bool, discarded);
        KrtTest::ClockScope clock(NowSecs * 1000);
        HoldingLayout layout;
        layout.traysPerCabinet = 8;
        // productName and trayRemaining stay unset here, as the stop call brings the name and the
        // remaining seconds as arguments.
        HoldingLogger::Access a;
        a.productOfBin = [](int) { return 11; };
        a.holdTime = [](int) { return 1800; };
        a.toLocal = utc;
        HoldingLogger logger(layout, a);
        QSignalSpy added(&logger, &HoldingLogger::logDataEntry);
        logger.logHaccpTimerStopInfo({}, QStringLiteral("Patty"), {}, 2, method, remaining);
        QCOMPARE(added.count(), 1);
        // The discarded state travels in IsExpired, so that flag can be true with time left.
        QCOMPARE(added.at(0).at(0).value<HoldingLogRecord>().IsExpired, discarded);
    }

    void mirrorMessages()
    {
        // "17", "P", a null pan id, bin 4, "auto"; the stop adds the remaining seconds.
        const QByteArray head = QByteArray("00000004") + "00310037" + "00000002" + "0050" + "ffffffff" + "00000004"
                                + "00000008" + "006100750074006f";
        // Strings are laid out as QDataStream writes them: a 32-bit length in bytes, then UTF-16
        // with the high byte first, so "17" has length 4 and "auto" length 8. A null string is the
        // length ffffffff with no data, which differs from an empty one with length 0.
        QCOMPARE(HoldingLogText::startMessage(QStringLiteral("17"), QStringLiteral("P"), QString(), 4,
                                              QStringLiteral("auto"))
                     .toHex(),
                 head);
        // The stop message is the start message plus one signed 32-bit number; -90 in two's
        // complement is ffffffa6. The sign has to survive, because it tells an overrun from time
        // left.
        QCOMPARE(HoldingLogText::stopMessage(QStringLiteral("17"), QStringLiteral("P"), QString(), 4,
                                             QStringLiteral("auto"), -90)
                     .toHex(),
                 head + "ffffffa6");
    }
};

QTEST_GUILESS_MAIN(TestHoldingLog)
#include "tst_holdinglog.moc"
