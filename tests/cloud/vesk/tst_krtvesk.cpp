#include "fakesource.h"
#include "krtvesk.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// The bridge's documents against hand-written golden files, the holding back
// until power-on, and the error document's bin rules.
class TstKrtVesk : public QObject
{
    Q_OBJECT

    static QString golden(const QString &name)
    {
        QFile f(QStringLiteral(KRT_GOLDEN_DIR "/") + name + QStringLiteral(".json"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QJsonObject parse(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

private slots:
    void documentsInOrder_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("customer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("firmwareChecks");
        // Customer 3 gets no eco-mode document; DRSAWS asks for the firmware check.
        QTest::newRow("vesk") << "ZOR_VESK" << 3
                              << QStringList{"vesk_iotSettings", "vesk_powerOn", "vesk_error"} << 0;
        QTest::newRow("drsaws") << "ZOR_DRSAWS" << 2
                                << QStringList{"drsaws_iotSettings", "drsaws_powerOn", "drsaws_error",
                                               "drsaws_ecoModeSettings"}
                                << 1;
    }
    void documentsInOrder()
    {
        QFETCH(QString, route);
        QFETCH(int, customer);
        QFETCH(QStringList, expected);
        QFETCH(int, firmwareChecks);
        KrtTest::ClockScope clock(1700000000499LL); // rounds down
        FakeSource src;
        src.route = route;
        src.customer = customer;
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);

        vesk.handle_event_error(QStringLiteral("1700000000"), QStringLiteral("2.0.1.0"),
                                QStringLiteral("Sensor 2 shorted"), QStringLiteral(" "));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(vesk.pendingEvents().size(), 1);
        vesk.handle_event_iotSettings(route); // never held back
        QCOMPARE(sent.count(), 1);

        clock->setWallMs(1700000060500LL); // rounds up
        vesk.handle_event_powerOn();
        QVERIFY(vesk.powerOnSent());
        QVERIFY(vesk.pendingEvents().isEmpty());
        if (expected.size() > 3)
            QVERIFY(sent.wait(5000)); // the eco-mode document comes from the event loop
        QCoreApplication::processEvents();
        QCOMPARE(sent.count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(sent.at(i).at(0).toString(), golden(expected.at(i)));
        QCOMPARE(src.firmwareChecks, firmwareChecks);

        // A second power-on sends nothing; later errors go out at once.
        sent.clear();
        vesk.handle_event_powerOn();
        vesk.handle_event_error(QStringLiteral("1"), QStringLiteral("1.0.0.0"), QStringLiteral("x"), QStringLiteral(" "));
        QCoreApplication::processEvents();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(parse(sent.at(0).at(0).toString()).value("event").toString(), QStringLiteral("error"));
    }

    void errorBins_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("zone");           // -2: no bin members at all
        QTest::addColumn<QString>("errorValue");
        QTest::newRow("sensor 4 shorted") << "2.0.4.0" << 5 << "TC5 = 174°F";
        QTest::newRow("heater 3 high") << "2.3.19.0" << 20 << "TC20 = 189°F";
        QTest::newRow("cold junction") << "2.5.1.0" << -1 << "null";
        QTest::newRow("zone 2 tray 1") << "3.1.2.1" << 6 << "TC6 = 175°F";
        QTest::newRow("last bin") << "3.0.9.1" << 20 << "TC20 = 189°F";
        QTest::newRow("past the list") << "3.0.9.2" << -2 << "";
        QTest::newRow("io link") << "1.0.0.0" << -1 << "null";
        QTest::newRow("not a number") << "x.1.2.3" << -1 << "null";
    }
    void errorBins()
    {
        QFETCH(QString, code);
        QFETCH(int, zone);
        QFETCH(QString, errorValue);
        FakeSource src;
        KrtVesk vesk;
        vesk.setSource(&src);
        vesk.handle_event_powerOn();
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_error(QStringLiteral("17"), code, QStringLiteral("d"), QStringLiteral(" "));
        QCOMPARE(sent.count(), 1);
        const QJsonObject doc = parse(sent.at(0).at(0).toString());
        if (zone == -2) {
            QVERIFY(!doc.contains("zoneNumber") && !doc.contains("errorValue"));
            QVERIFY(!doc.contains("temperatureMeasured") && !doc.contains("temperatureSetpoint"));
        } else {
            QCOMPARE(doc.value("zoneNumber").toInt(), zone);
            QCOMPARE(doc.value("errorValue").toString(), errorValue);
            if (zone == -1)
                QCOMPARE(doc.value("temperatureMeasured").toInt(), -1);
        }
        QCOMPARE(doc.value("timestamp").toInteger(), 17);
    }

    void cloudLinkErrorsNotReported()
    {
        for (const char *route : {"ZOR_VESK", "ZOR_DRSAWS"}) {
            FakeSource src;
            src.route = QString::fromLatin1(route);
            KrtVesk vesk;
            vesk.setSource(&src);
            QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
            vesk.handle_event_error(QStringLiteral("1"), QStringLiteral("8.3.0.0"), QStringLiteral("d"), QStringLiteral(" "));
            QVERIFY(vesk.pendingEvents().isEmpty());
            vesk.handle_event_powerOn();
            QCoreApplication::processEvents();
            for (const QList<QVariant> &args : sent)
                QVERIFY(parse(args.at(0).toString()).value("event").toString() != QLatin1String("error"));
        }
    }

    // Without power-on the held-back list stops at its cap, oldest dropped.
    void pendingCapped()
    {
        FakeSource src;
        KrtVesk vesk;
        vesk.setSource(&src);
        KrtTest::LogCapture log;
        const int total = KrtVesk::MaxPendingEvents + 44;
        for (int i = 0; i < total; ++i)
            vesk.handle_event_error(QString::number(i), QStringLiteral("1.0.0.0"), QStringLiteral("d"), QStringLiteral(" "));
        log.stop();
        QCOMPARE(vesk.pendingEvents().size(), KrtVesk::MaxPendingEvents);
        QCOMPARE(parse(vesk.pendingEvents().first()).value("timestamp").toInteger(), 44);
        QCOMPARE(parse(vesk.pendingEvents().last()).value("timestamp").toInteger(), total - 1);
        QCOMPARE(log.lines().filter(QStringLiteral("list full")).size(), 44);
    }

    void hoursAndMenuName_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::newRow("89 min, .KRT") << 89 << 1 << "Breakfast.KRT" << "Breakfast";
        QTest::newRow("90 min, .json") << 90 << 2 << "summer.week.json" << "summer.week";
        QTest::newRow("plain") << 0 << 0 << "Lunch" << "Lunch";
        QTest::newRow("other dot") << 29 << 0 << "my.menu" << "my.menu";
    }
    void hoursAndMenuName()
    {
        QFETCH(int, minutes);
        QFETCH(int, hours);
        QFETCH(QString, menu);
        QFETCH(QString, name);
        FakeSource src;
        src.minutes = minutes;
        src.menu = menu;
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_powerOn();
        const QJsonObject doc = parse(sent.at(0).at(0).toString());
        QCOMPARE(doc.value("pluggedInHours").toInt(), hours);
        QCOMPARE(doc.value("heatedHours").toInt(), hours);
        QCOMPARE(doc.value("menuVersion").toObject().value("menu").toString(), name);
    }

    // Names per dialect and customer: 15 languages, 3, flat and cut, or none.
    void productNames_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("customer");
        QTest::addColumn<int>("languages"); // -1: flat Vesk names, 0: none
        QTest::newRow("drsaws customer 1") << "HV_DRSAWS" << 1 << 15;
        QTest::newRow("drsaws customer 3") << "ZOR_DRSAWS" << 3 << 3;
        QTest::newRow("vesk customer 1") << "ZOR_VESK" << 1 << 0;
        QTest::newRow("vesk customer 2") << "ZOR_VESK" << 2 << -1;
    }
    void productNames()
    {
        QFETCH(QString, route);
        QFETCH(int, customer);
        QFETCH(int, languages);
        FakeSource src;
        src.route = route;
        src.customer = customer;
        KrtVesk vesk;
        vesk.setSource(&src);
        const QJsonArray products = vesk.getProducts();
        QCOMPARE(products.size(), 1); // row 0 is never listed
        const QJsonObject p = products.at(0).toObject();
        QCOMPARE(p.value("productName").toObject().size(), qMax(languages, 0));
        QCOMPARE(p.contains("productNameEngUSA"), languages == -1);
        if (languages == -1)
            QCOMPARE(p.value("productNameEngUSA").toString().size(), 32);
        if (languages == 15)
            QCOMPARE(p.value("productName").toObject().value("jpn").toString(), QStringLiteral("Chicken"));
    }
};

QTEST_GUILESS_MAIN(TstKrtVesk)
#include "tst_krtvesk.moc"
