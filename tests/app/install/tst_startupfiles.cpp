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
    QTest::addColumn<bool>("fontInstalled"); // the font is in the system folder already
    QTest::newRow("font left by an update") << false;
    QTest::newRow("font installed before") << true;
}

void TstStartupFiles::start()
{
    QFETCH(bool, fontInstalled);
    AppFixture::InProcessCabinet &app = m_app;
    QVERIFY(app.root->write("/root/config.txt_20240101", "old"));
    QVERIFY(app.root->write("/root/serialModelNums.txt_x", "old"));
    QVERIFY(app.root->write("/root/config.txt", "tempUnit=0\n"));
    // A real font file, so the font database can take it.
    QFile real(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QVERIFY2(real.open(QIODevice::ReadOnly), "fonts-dejavu-core is not installed");
    const QByteArray font = real.readAll();
    const int appFontsBefore = appFonts();
    QVERIFY(app.root->write("/root/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf", font));
    const QString target = "/usr/share/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
    QFile::remove(app.root->path(target));
    if (fontInstalled)
        QVERIFY(app.root->write(target, "installed"));
    app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(app.cabinet->qmlLoaded());
    auto gone = [&](const char *p) { return !QFileInfo::exists(app.root->path(p)); };
    QVERIFY(app.runUntil([&] { return gone("/root/fonts") && gone("/root/config.txt_20240101"); }, 30000));
    QVERIFY(gone("/root/serialModelNums.txt_x"));
    QVERIFY(!gone("/root/config.txt"));
    // Copied whole, or an installed font left as it was.
    QCOMPARE(app.root->read(target), fontInstalled ? QByteArray("installed") : font);
    // The font list was read before the copy landed: a copied font is told
    // to the font database, so this very start shows its text.
    QVERIFY(app.runUntil([&] { return appFonts() == appFontsBefore + (fontInstalled ? 0 : 1); }, 5000));
    QCOMPARE(appFonts(), appFontsBefore + (fontInstalled ? 0 : 1));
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
