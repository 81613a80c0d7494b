/*
 * Checks how sets of four error codes become message texts, and how the list model that holds
 * error rows is filled, copied and read. The text tests each make their own worker, call
 * prepareSm, then let findAssignDescription put the text into an ErrorRecord and read it back from
 * there. The model tests fill an ErrorInfoModel with updateModel, duplicate it with
 * updateFromModel and watch the signals that come out. The test class has no members, so nothing
 * passes from one test to the next; the one application-wide change, an installed translator, is
 * undone within its own test.
 */
#include "errorinfomodel.h"
#include "krterrorcontroller.h"

#include <QSignalSpy>
#include <QThread>
#include <QTranslator>
#include <QtTest>

// A language table that marks every text of the error table.
class MarkTranslator : public QTranslator
{
public:
    // For another context the null string tells Qt that this table has no translation, and Qt goes
    // on to the next table or the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "KrtErrorController") == 0 ? QStringLiteral("[de] ") + QString::fromUtf8(source)
                                                           : QString();
    }
    // QTranslator calls itself empty while no file is loaded, and installTranslator then returns
    // false and sends no language change event. The texts here come from code, so the table has to
    // say that it has content.
    bool isEmpty() const override { return false; }
};

// The definition table's lookup and the list model.
class TstErrorTable : public QObject
{
    Q_OBJECT
private slots:
    void lookup_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("text");
        QTest::newRow("probe shorted") << QList<int>{2, 0, 7, 0} << "Temperature sensor 7 shorted.";
        QTest::newRow("board") << QList<int>{4, 2, 3, 0} << "I/O board 3 communication loss.";
        QTest::newRow("zone") << QList<int>{3, 1, 2, 0} << "Zone 2 Disabled. Temperature too high.";
        QTest::newRow("nfc any") << QList<int>{5, 2, 9, 9} << "NFC board 2 communication loss.";
        QTest::newRow("socket 0") << QList<int>{6, 0, 0, 0} << "Connection refused error. 0";
        QTest::newRow("socket timeout") << QList<int>{6, 5, 0, 0} << "Socket timeout error.";
        QTest::newRow("socket 11 after 13") << QList<int>{6, 11, 4, 0} << "Unfinished socket operation error. 4";
        QTest::newRow("vesk any") << QList<int>{8, 0, 5, 3} << "VESK SDK Error.";
        QTest::newRow("vesk 1.3") << QList<int>{8, 1, 3, 9} << "Manufacturer name is missing.";
        // The two blanks are part of the expected text, which is compared character by character.
        QTest::newRow("two blanks") << QList<int>{8, 1, 2, 0} << "Root CA file is  null.";
        QTest::newRow("last row") << QList<int>{8, 4, 5, 0} << "Unknown error.";
        // From here on no definition fits, negative codes included, and the text must fall back to
        // "Undefined".
        QTest::newRow("vesk 1.11") << QList<int>{8, 1, 11, 0} << "Undefined";
        QTest::newRow("vesk 5") << QList<int>{8, 5, 0, 0} << "Undefined";
        QTest::newRow("main 7") << QList<int>{7, 0, 0, 0} << "Undefined";
        QTest::newRow("main 99") << QList<int>{99, 1, 0, 0} << "Undefined";
        QTest::newRow("negative sub") << QList<int>{2, -1, 0, 0} << "Undefined";
        QTest::newRow("socket -1") << QList<int>{6, -1, 0, 0} << "Undefined";
    }
    void lookup()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, text);
        KrtErrorController worker;
        worker.prepareSm();
        // The description starts as a null string, so the text compared below can only come from
        // the lookup.
        ErrorRecord rec(codes[0], codes[1], codes[2], codes[3], QString());
        worker.findAssignDescription(&rec);
        QCOMPARE(rec.get_description(), text);
    }

    void tableShape()
    {
        KrtErrorController worker;
        worker.prepareSm();
        QCOMPARE(worker.definitionsCount(), 75);
        // Building the list twice more must leave 75 rows: a rebuild replaces the old rows and
        // does not append to them.
        worker.createDefinitionsList();
        worker.createDefinitionsList();
        QCOMPARE(worker.definitionsCount(), 75);
        int n = 0;
        const ErrorDefinition *rows = KrtErrorTable::rows(&n);
        // Rows 29-31 stand as 12, 13, 11.
        QCOMPARE(rows[28].subCode1, 12);
        // Indexes are one below the row numbers, so rows[30] is row 31. Sorting the table by code
        // would break this.
        QCOMPARE(rows[30].subCode1, 11);
        QVERIFY(worker.structureProblems().isEmpty());
    }

    // A raise after a language change gets the new language; older records keep theirs.
    void languageChange()
    {
        KrtErrorController worker;
        worker.prepareSm();
        ErrorRecord before(2, 0, 7, 0, QString());
        worker.findAssignDescription(&before);
        MarkTranslator tr;
        QCoreApplication::installTranslator(&tr);
        // The texts are fetched again while the marking table is installed; this rebuild is what
        // brings the new language into the worker.
        worker.createDefinitionsList();
        ErrorRecord after(2, 0, 7, 0, QString());
        worker.findAssignDescription(&after);
        QCoreApplication::removeTranslator(&tr);
        QCOMPARE(before.get_description(), QStringLiteral("Temperature sensor 7 shorted."));
        QCOMPARE(after.get_description(), QStringLiteral("[de] Temperature sensor 7 shorted."));
        ErrorRecord none(7, 0, 0, 0, QString());
        worker.findAssignDescription(&none);
        QCOMPARE(none.get_description(), QStringLiteral("Undefined"));
    }

    // The main thread copies while the worker's thread replaces the rows: a
    // copy is never a mix of two lists.
    void copyWhileUpdating()
    {
        auto *source = new ErrorInfoModel;
        QThread worker;
        source->moveToThread(&worker);
        // A thread still carries out deferred deletions after finished is emitted, so the model is
        // deleted in the thread it lives in.
        connect(&worker, &QThread::finished, source, &QObject::deleteLater);
        worker.start();
        std::atomic<bool> stop{false}, started{false};
        QMetaObject::invokeMethod(source, [source, &stop, &started] {
            for (int gen = 0; !stop && gen < 1000000; ++gen) {
                QList<ErrorInfo> rows;
                // Each list can be checked from its own content: generation 9 has 1 + 9 % 7 = 3
                // rows, and all three carry "9" as their date.
                for (int i = 0; i < 1 + gen % 7; ++i)
                    rows << ErrorInfo(QString::number(gen), QString(), QString(), QString(), gen);
                source->updateModel(rows);
                started = true;
            }
        });
        // Whatever happens below, the writer ends before the flags leave scope.
        auto joined = qScopeGuard([&] {
            // The writing loop keeps the thread's event loop busy, so quit() takes effect only
            // after the loop has ended. Without the flag set first, wait() would last until the
            // millionth generation.
            stop = true;
            worker.quit();
            worker.wait();
        });
        while (!started)
            QThread::yieldCurrentThread();
        ErrorInfoModel copy;
        for (int k = 0; k < 2000; ++k) {
            copy.updateFromModel(source);
            const int n = copy.rowCount();
            for (int i = 1; i < n; ++i)
                QCOMPARE(copy.rowItem(i).DateStr(), copy.rowItem(0).DateStr());
            // Equal dates alone would let a list cut short pass, so the row count has to fit the
            // generation as well.
            if (n > 0)
                QCOMPARE(n, 1 + copy.rowItem(0).DateStr().toInt() % 7);
        }
    }

    void modelAnnouncements_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("expected");
        // The model announces the removal of all old rows and then the insertion of all new ones,
        // even where rows are the same. An empty side is not announced at all.
        QTest::newRow("5 to 3") << 5 << 3 << QStringList{"remove 0-4", "insert 0-2"};
        QTest::newRow("empty to empty") << 0 << 0 << QStringList{};
        QTest::newRow("empty to 2") << 0 << 2 << QStringList{"insert 0-1"};
    }
    void modelAnnouncements()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QStringList, expected);
        auto rows = [](int n) {
            QList<ErrorInfo> l;
            for (int i = 0; i < n; ++i)
                l << ErrorInfo("2024/01/01", "00:00:0" + QString::number(i), "1.0.0.0", "d" + QString::number(i), 1);
            return l;
        };
        ErrorInfoModel model;
        model.updateModel(rows(before));
        QStringList seen;
        // Both signals write into one list, so the order of removal and insertion is checked too,
        // which two separate spies would not show.
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex &, int a, int b) { seen << QStringLiteral("remove %1-%2").arg(a).arg(b); });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int a, int b) { seen << QStringLiteral("insert %1-%2").arg(a).arg(b); });
        model.updateModel(rows(after));
        QCOMPARE(seen, expected);
        QCOMPARE(model.rowCount(), after);

        ErrorInfoModel copy;
        QSignalSpy resets(&copy, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&copy, &QAbstractItemModel::rowsInserted);
        copy.updateFromModel(&model);
        // Copying from another model announces a single reset, even when there are no rows to
        // copy.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserts.count(), 0);
        QCOMPARE(copy.rowCount(), after);
    }

    void getDataBounds()
    {
        ErrorInfoModel model;
        model.updateModel({ErrorInfo("2024/01/01", "10:00:00", "2.0.7.0", "Temperature sensor 7 shorted.", 2)});
        QCOMPARE(model.getData(0, 3).toString(), QStringLiteral("Temperature sensor 7 shorted."));
        QCOMPARE(model.getData(0, 2).toString(), QStringLiteral("2.0.7.0"));
        // Columns end at 3, the text; the fifth value given to the row cannot be reached as column
        // 4.
        QVERIFY(!model.getData(0, 4).isValid());
        QVERIFY(!model.getData(-1, 0).isValid());
        QVERIFY(!model.getData(1, 0).isValid());
        QCOMPARE(model.roleNames().value(260), QByteArray("desc"));
        QCOMPARE(model.data(model.index(0), 257).toString(), QStringLiteral("2024/01/01"));
    }
};

QTEST_GUILESS_MAIN(TstErrorTable)
#include "tst_errortable.moc"
