// The display-board id reader on a fake sysfs tree (data-path seam).
#include "quskplusidreader.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

using Lines = QMap<int, QByteArray>;

// Checks how the reader turns ten input lines into a display id and an orientation id. Each row
// writes its lines' files into a temporary root before the reader is built, because the reader
// logs and reads them during construction. The getters and the captured log are compared
// afterwards.
class TstQuskPlusIdReader : public QObject
{
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
};

void TstQuskPlusIdReader::reads_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("displayId");
    QTest::addColumn<int>("orientationId");
    QTest::addColumn<int>("missing");
    Lines a{{22, "0\n"}, {27, "0"}, {23, "1\n"}, {26, "1"}};
    QTest::newRow("display 9") << a << 9 << 0 << 6;
    // Same rule for orientation: 62 and 63 read 0 and give 16 + 32 = 48.
    Lines b{{44, "1"}, {45, "1"}, {46, "1"}, {47, "1"}, {63, "0\n"}, {62, "0"}};
    QTest::newRow("orientation 48") << b << 0 << 48 << 4;
    QTest::newRow("no files") << Lines() << 0 << 0 << 10;
    Lines c{{22, "junk"}, {23, ""}, {26, "-1"}, {27, " 0 trailing"}, {44, "0"}};
    QTest::newRow("words") << c << 12 << 1 << 5;
}

void TstQuskPlusIdReader::reads()
{
    QFETCH(Lines, lines);
    QFETCH(int, displayId);
    QFETCH(int, orientationId);
    QFETCH(int, missing);
    KrtTest::TempRoot root;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        QVERIFY(root.write(QuskPlusIDReader::valuePath(it.key()), it.value()));
    KrtTest::LogCapture log;
    QuskPlusIDReader reader;
    log.stop();
    QCOMPARE(reader.get_displayId(), displayId);
    QCOMPARE(reader.get_orientationId(), orientationId);
    QCOMPARE(log.lines().filter(QStringLiteral("doesn't exist!")).size(), missing);
    QVERIFY(log.lines().contains(QStringLiteral("QUSK display id =  %1").arg(displayId)));
    // A setter reports on every call.
    QSignalSpy changed(&reader, &QuskPlusIDReader::displayIdChanged);
    // The value equals the one already held, so a setter that skipped equal values would fail
    // here.
    reader.set_displayId(displayId);
    QCOMPARE(changed.count(), 1);
}

QTEST_GUILESS_MAIN(TstQuskPlusIdReader)
#include "tst_quskplusidreader.moc"
