// The I/O manager's twenty bin records: what the zone view and the zone
// diagnostics read, and the set-point and fan changes it passes on.
#include "masteriomanager.h"
#include "trayinfo.h"

#include <QSignalSpy>
#include <QTest>

class TstBinInfoList : public QObject
{
    Q_OBJECT
private slots:
    void twentyBinsInOrder();
    void zoneMonitorTemperature_data();
    void zoneMonitorTemperature();
    void changesPassedOn();
    void readableFromQmlProperty();

private:
    static MasterIoManager *make(QObject *parent)
    {
        // Built without a Modbus master and with empty maps: the bin records do not need them. The
        // parent owns the manager and deletes it at the end of the test.
        return new MasterIoManager(nullptr, nullptr, nullptr, 0, {}, {}, 0, parent);
    }
    // The unchecked cast relies on twentyBinsInOrder, which proves the type of each entry; i must
    // lie within 0 to 19.
    static BinInfo *bin(MasterIoManager *m, int i) { return static_cast<BinInfo *>(m->get_binInfoList().at(i)); }
};

void TstBinInfoList::twentyBinsInOrder()
{
    QObject owner;
    MasterIoManager *m = make(&owner);
    const QList<QObject *> list = m->get_binInfoList();
    QCOMPARE(list.size(), 20);
    for (int i = 0; i < list.size(); ++i) {
        auto *b = qobject_cast<BinInfo *>(list.at(i));
        QVERIFY(b);
        QCOMPARE(b->get_binNumber(), i);
        QCOMPARE(b->parent(), m);
    }
    // Compares the pointers, so a second read has to return the same twenty objects.
    QCOMPARE(m->get_binInfoList(), list); // the list itself never changes
}

void TstBinInfoList::zoneMonitorTemperature_data()
{
    QTest::addColumn<int>("bin");
    QTest::addColumn<bool>("stored");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 19 << true;
    QTest::newRow("past the end") << 20 << false;
    QTest::newRow("negative") << -1 << false;
}

void TstBinInfoList::zoneMonitorTemperature()
{
    QFETCH(int, bin);
    QFETCH(bool, stored);
    QObject owner;
    MasterIoManager *m = make(&owner);
    m->setBinInfoListItem(bin, 163);
    int set = 0;
    // Looks through all twenty bins, so a write that landed in a wrong bin would show as well as a
    // lost one. Numbers outside 0 to 19 must change nothing.
    for (int i = 0; i < 20; ++i)
        if (TstBinInfoList::bin(m, i)->get_actualTemp() == 163) {
            QCOMPARE(i, bin);
            ++set;
        }
    QCOMPARE(set, stored ? 1 : 0);
}

void TstBinInfoList::changesPassedOn()
{
    QObject owner;
    MasterIoManager *m = make(&owner);
    QSignalSpy target(m, &MasterIoManager::binTargetTempChanged);
    QSignalSpy actualFan(m, &MasterIoManager::binActualFanSpeedChanged);
    QSignalSpy targetFan(m, &MasterIoManager::binTargetFanSpeedChanged);
    bin(m, 7)->set_targetTemp(170);
    bin(m, 3)->set_actualFanSpeed(55);
    bin(m, 12)->set_targetFanSpeed(80);
    // Repeats the signal without a change of value, which is why bin 7 is reported twice with 170.
    bin(m, 7)->forceTargetTempChangedSignal();
    QCOMPARE(target.count(), 2);
    QCOMPARE(target.at(0), (QList<QVariant>{7, 170}));
    QCOMPARE(target.at(1), (QList<QVariant>{7, 170}));
    QCOMPARE(actualFan.count(), 1);
    QCOMPARE(actualFan.at(0), (QList<QVariant>{3, 55}));
    QCOMPARE(targetFan.count(), 1);
    QCOMPARE(targetFan.at(0), (QList<QVariant>{12, 80}));
}

void TstBinInfoList::readableFromQmlProperty()
{
    QObject owner;
    MasterIoManager *m = make(&owner);
    const QVariant v = m->property("binInfoList");
    QVERIFY(v.isValid());
    // Reads the list through the property system, as QML does, and not through the getter.
    const QList<QObject *> list = v.value<QList<QObject *>>();
    QCOMPARE(list.size(), 20);
    QCOMPARE(list.at(5)->property("binNumber").toInt(), 5);
}

QTEST_GUILESS_MAIN(TstBinInfoList)
#include "tst_bininfolist.moc"
