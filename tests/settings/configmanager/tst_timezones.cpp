// Every row of the time-zone table names a zone the platform knows, with the
// offset the row shows.
#include "configurationmanager.h"
#include "testsupport.h"

#include <QTimeZone>
#include <QtTest>

// The whole table is checked against Qt's time-zone data in one test. A second pins single rows
// and indexes outside the table through ConfigurationManager, and a third fixes the role numbers
// and headers that views rely on.
class TstTimeZones : public QObject
{
    Q_OBJECT
private slots:
    void everyIdIsAZoneWithItsOffset()
    {
        TimeZoneModel model;
        QCOMPARE(model.rowCount(), 34);
        // Midwinter and midsummer are both asked, since a zone with daylight saving would match
        // the fixed offset at one of the dates at most.
        const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
        const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
        // One hour below the first row's -12 hours, so that row passes the ascending check too.
        int previous = -13 * 3600;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString id = model.data(model.index(row), TimeZoneModel::TimeZoneIdRole).toString();
            const QString name = model.data(model.index(row), TimeZoneModel::NameRole).toString();
            const QTimeZone tz(id.toLatin1());
            QVERIFY2(tz.isValid(), qPrintable(id));
            const int offset = TimeZoneModel::offsetSeconds(row);
            QVERIFY2(offset > previous, qPrintable(id)); // ascending, no duplicates
            previous = offset;
            QCOMPARE(tz.offsetFromUtc(winter), offset);
            QCOMPARE(tz.offsetFromUtc(summer), offset); // fixed offsets, no daylight saving
            // the shown name is the id without the hour's leading zero
            QString expected = id;
            // UTC-05:00 becomes UTC-5:00, while UTC+13:00 and plain UTC have no leading zero and
            // stay as they are.
            expected.replace(QRegularExpression("([+-])0(\\d:)"), "\\1\\2");
            QCOMPARE(name, expected);
        }
    }

    void knownRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minutes");
        QTest::newRow("first") << 0 << "UTC-12:00" << "UTC-12:00" << -720;
        QTest::newRow("7") << 7 << "UTC-05:00" << "UTC-5:00" << -300;
        QTest::newRow("half hour west") << 8 << "UTC-04:30" << "UTC-4:30" << -270;
        QTest::newRow("utc") << 14 << "UTC" << "UTC" << 0;
        QTest::newRow("quarter hour") << 23 << "UTC+05:45" << "UTC+5:45" << 345;
        QTest::newRow("last") << 33 << "UTC+13:00" << "UTC+13:00" << 780;
        // Indexes outside the table give empty texts and offset 0. Zero is also the offset of UTC
        // in row 14, so the empty id is what tells them apart.
        QTest::newRow("past the end") << 34 << "" << "" << 0;
        QTest::newRow("negative") << -1 << "" << "" << 0;
    }
    void knownRows()
    {
        QFETCH(int, row);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, minutes);
        KrtTest::TempRoot root;
        CabinetProfile c;
        // There is no bus here, so the manager is not started and just its time-zone functions are
        // used.
        ConfigurationManager m(nullptr, true, 0, c);
        QCOMPARE(m.getTimeZoneName(row), name);
        QCOMPARE(m.timeZonesModel()->timeZoneId(row), id);
        QCOMPARE(TimeZoneModel::offsetSeconds(row), minutes * 60);
        // An index outside the table is used for lookups here but is not set as the current zone.
        if (row >= 0 && row < 34) {
            m.set_timeZoneIndex(row);
            QCOMPARE(m.getCurrentTimeZoneId(), id);
            QCOMPARE(m.timeZonesModel()->getModelData(row).value("name").toString(), name);
        }
    }

    void modelShape()
    {
        TimeZoneModel model;
        // 257 is Qt::UserRole + 1. Views bind to the role names, so both numbers and names are
        // held fixed.
        QCOMPARE(model.roleNames().value(257), QByteArray("timeZoneId"));
        QCOMPARE(model.roleNames().value(258), QByteArray("name"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("ID"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Name"));
    }
};

QTEST_GUILESS_MAIN(TstTimeZones)
#include "tst_timezones.moc"
