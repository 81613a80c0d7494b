// Menus with values no product can have, on a whole program whose I/O board
// is an independent Modbus RTU server (pymodbus) on a pty: rows out of range
// are refused with a log line wherever the menu comes from (the stored file
// at start-up, a USB drive), the good rows are kept, and no set-point or fan
// target beyond the menu's bounds is ever written to the board.
#include "appfixture.h"
#include "inprocess.h"
#include "menulimits.h"
#include "testsupport.h"
#include "usbdrive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {
// A product of the seed menu (its day parts put product N on bin N) and the
// value one of its fields gets; "productId" -1 adds a product of that id.
struct BadRow
{
    const char *tag;
    int product;
    const char *field;
    double value;
};
const BadRow kRows[] = {
    {"set-point of 60000", 1, "upperTemp", 60000},
    {"negative hold time", 2, "holdingTime", -5},
    {"fan at 1000 %", 3, "fanSpeed", 1000},
    {"negative lower set-point", 4, "lowerTemp", -40},
    {"warning after a day", 5, "warningTime", 90000},
    {"fractional set-point", 6, "upperTemp", 170.5},
    {"negative product id", 0, "productId", -1},
};

void addRows()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    for (const BadRow &r : kRows)
        QTest::newRow(r.tag) << r.product << QString::fromLatin1(r.field) << r.value;
}

// The seed menu with `rows` applied.
QByteArray menuWith(const QByteArray &seed, const QList<BadRow> &rows)
{
    QJsonObject menu = QJsonDocument::fromJson(seed).object();
    QJsonArray products = menu.value("products").toArray();
    for (const BadRow &r : rows) {
        if (qstrcmp(r.field, "productId") == 0) {
            QJsonObject p = products.at(8).toObject();
            p.insert("productId", r.value);
            products.append(p);
            continue;
        }
        for (int i = 0; i < products.size(); ++i) {
            QJsonObject p = products.at(i).toObject();
            if (p.value("productId").toInt() != r.product)
                continue;
            p.insert(QLatin1String(r.field), r.value);
            products.replace(i, p);
        }
    }
    menu.insert("products", products);
    return QJsonDocument(menu).toJson();
}

QString refusal(int product, const QString &field, double value)
{
    return QStringLiteral("Menu row refused: product (id %1): %2 %3 outside")
        .arg(field == "productId" ? QString::number(value) : QString::number(product), field, QString::number(value));
}
} // namespace

class TstMenuRanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void atStart_data() { addRows(); }
    void atStart();
    void usbImport_data() { addRows(); }
    void usbImport();

private:
    // Every value the board was given for its set-points and fan targets.
    QList<int> written(int start) const;
    void noValueBeyondBounds() const;

    AppFixture::InProcessCabinet m_app;
    std::unique_ptr<AppFixture::PtyPair> m_pty;
    std::unique_ptr<KrtTest::LogCapture> m_log;
    QProcess m_server;
    QByteArray m_lines;
    QByteArray m_seedMenu;
};

void TstMenuRanges::initTestCase()
{
    QVERIFY(m_app.prepare());
    KrtClock::setInstance(nullptr); // a real peer runs on real time
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    m_seedMenu = m_app.root->read("/root/menu.json");
    QVERIFY(m_app.root->write("/root/menu.json", menuWith(m_seedMenu, QList<BadRow>(std::begin(kRows), std::end(kRows)))));
    QVERIFY(QDir().mkpath(m_app.root->path("/media/sda1")));
    m_pty.reset(new AppFixture::PtyPair(m_app.root->root()));
    QVERIFY(m_pty->ready());
    connect(&m_server, &QProcess::readyReadStandardOutput, this, [this] { m_lines += m_server.readAllStandardOutput(); });
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KRT_SERVER_SCRIPT), m_pty->peer()});
    QVERIFY(m_server.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_lines.contains("ready\n"), 20000);

    m_log.reset(new KrtTest::LogCapture);
    qputenv("KRT_SERIAL_DEVICE", m_pty->device().toLocal8Bit());
    m_app.cabinet.reset(new CabinetManager(0, 0, {"krtlfb", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    // The good rows reach the trays: bins 7 and 8 get their set-points.
    auto someOn = [this] {
        const QList<int> v = written(2);
        return std::any_of(v.cbegin(), v.cend(), [](int t) { return t > 0; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(someOn(), 30000);
}

void TstMenuRanges::cleanupTestCase()
{
    m_app.end();
    m_log.reset();
    m_server.closeWriteChannel();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QList<int> TstMenuRanges::written(int start) const
{
    // "W start count ms v,v,..." for each write of the block.
    QList<int> out;
    for (const QByteArray &l : m_lines.split('\n')) {
        const QList<QByteArray> f = l.split(' ');
        if (f.size() == 5 && f[0] == "W" && f[1].toInt() == start)
            for (const QByteArray &v : f[4].split(','))
                out << v.toInt();
    }
    return out;
}

void TstMenuRanges::noValueBeyondBounds() const
{
    for (int v : written(2)) // set-points
        QVERIFY2(v >= 0 && v <= MenuLimits::MaxTempF, qPrintable(QString::number(v)));
    for (int v : written(80)) // fan targets
        QVERIFY2(v >= 0 && v <= MenuLimits::MaxFanPercent, qPrintable(QString::number(v)));
}

void TstMenuRanges::atStart()
{
    QFETCH(int, product);
    QFETCH(QString, field);
    QFETCH(double, value);
    const QString line = refusal(product, field, value);
    QVERIFY2(!m_log->lines().filter(line).isEmpty(), qPrintable(line));
    QVERIFY(!m_log->lines().filter(QRegularExpression("menu loaded: 3 entries from \\S*/root/menu.json")).isEmpty());
    noValueBeyondBounds();
}

void TstMenuRanges::usbImport()
{
    QFETCH(int, product);
    QFETCH(QString, field);
    QFETCH(double, value);
    const QByteArray stored = m_app.root->read("/root/menu.json");
    const QByteArray fieldName = field.toLatin1();
    const BadRow bad{"", product, fieldName.constData(), value};
    QVERIFY(m_app.root->write("/media/sda1/menu.json", menuWith(m_seedMenu, {bad})));
    auto *usb = m_app.cabinet->findChild<UsbDrive *>("usbDrive");
    QVERIFY(usb);
    QSignalSpy imported(usb, &UsbDrive::menuFilesImported);
    m_log->clear();
    QVERIFY(m_app.cabinet->importMenuFiles());
    QVERIFY(imported.wait(30000));
    QCOMPARE(imported.at(0).at(0).toBool(), false);
    QCOMPARE(m_app.root->read("/root/menu.json"), stored);
    QVERIFY2(!m_log->lines().filter(refusal(product, field, value)).isEmpty(), qPrintable(m_log->lines().join('\n')));
    QVERIFY(!m_log->lines().filter("USB import of").filter("refused").isEmpty());
    noValueBeyondBounds();
}

QTEST_MAIN(TstMenuRanges)
#include "tst_menuranges.moc"
