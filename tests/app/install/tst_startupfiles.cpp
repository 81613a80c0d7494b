// What the start of the program does to the data root's files: the settings
// backups go, and the CJK font an update left is installed once.
#include "appfixture.h"
#include "inprocess.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTest>

class TstStartupFiles : public QObject
{
    Q_OBJECT
private slots:
    // One for the whole run: the process keeps its first system-bus connection.
    void initTestCase()
    {
        QVERIFY(m_app.prepare());
        m_app.tools->addTool("sync");
        QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    }
    void cleanupTestCase() { m_app.end(); }
    void start_data();
    void start();

private:
    // Fonts the program gave the font database while it runs.
    static int appFonts()
    {
        int n = 0;
        for (int id = 0; id < 64; ++id)
            n += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
        return n;
    }
    AppFixture::InProcessCabinet m_app;
};

void TstStartupFiles::start_data()
{
    QTest::addColumn<QString>("source");     // where the font was left
    QTest::addColumn<bool>("fontInstalled"); // the font is in the system folder already
    QTest::addColumn<bool>("isFont");
    const QString folder = "/root/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
    const QString delivered = "/root/NotoSansCJKtc-Regular.otf"; // by the updater or the other display
    QTest::newRow("font left by an update") << folder << false << true;
    QTest::newRow("font installed before") << folder << true << true;
    QTest::newRow("font the updater stored") << delivered << false << true;
    QTest::newRow("stored, installed before") << delivered << true << true;
    QTest::newRow("stored, not a font") << delivered << false << false;
}

void TstStartupFiles::start()
{
    QFETCH(QString, source);
    QFETCH(bool, fontInstalled);
    QFETCH(bool, isFont);
    AppFixture::InProcessCabinet &app = m_app;
    QVERIFY(app.root->write("/root/config.txt_20240101", "old"));
    QVERIFY(app.root->write("/root/serialModelNums.txt_x", "old"));
    QVERIFY(app.root->write("/root/config.txt", "tempUnit=0\n"));
    // A real font file, so the font database can take it.
    QFile real(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QVERIFY2(real.open(QIODevice::ReadOnly), "fonts-dejavu-core is not installed");
    const QByteArray font = isFont ? real.readAll() : QByteArray("not a font");
    const int appFontsBefore = appFonts();
    QVERIFY(app.root->write(source, font));
    const QString target = "/usr/share/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
    QFile::remove(app.root->path(target));
    if (fontInstalled)
        QVERIFY(app.root->write(target, "installed"));
    KrtTest::LogCapture log;
    const auto logged = [&](const QString &text) {
        for (const QString &l : log.lines())
            if (l.contains(text))
                return true;
        return false;
    };
    app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(app.cabinet->qmlLoaded());
    auto gone = [&](const QString &p) { return !QFileInfo::exists(app.root->path(p)); };
    if (isFont)
        QVERIFY(app.runUntil([&] { return gone(source) && gone("/root/config.txt_20240101"); }, 30000));
    else
        QVERIFY(app.runUntil([&] { return logged("CJK font not installed:"); }, 30000));
    QVERIFY(app.runUntil([&] { return gone("/root/config.txt_20240101"); }, 30000));
    QVERIFY(gone("/root/serialModelNums.txt_x"));
    QVERIFY(!gone("/root/config.txt"));
    // Copied whole, or an installed font left as it was; what is no font
    // stays where it was left, and nothing takes the font's place.
    const bool copied = isFont && !fontInstalled;
    QCOMPARE(app.root->read(target), fontInstalled ? QByteArray("installed") : copied ? font : QByteArray());
    QCOMPARE(gone(source), isFont);
    // The font list was read before the copy landed: a copied font is told
    // to the font database, so this very start shows its text.
    QVERIFY(app.runUntil([&] { return appFonts() == appFontsBefore + (copied ? 1 : 0); }, 5000));
    QCOMPARE(appFonts(), appFontsBefore + (copied ? 1 : 0));
    if (copied)
        QVERIFY(logged("CJK font installed: " + app.root->path(target) + " families DejaVu Sans"));
    AppFixture::endCabinet(app.cabinet);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    TstStartupFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_startupfiles.moc"
