// What the start of the program does to the data root's files: the settings
// backups go, the CJK font an update left is installed once it proves
// usable, and the trays show the stored language at once.
#include "appfixture.h"
#include "inprocess.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kTarget = "/usr/share/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
const QString kFolderSource = "/root/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
const QString kDelivered = "/root/NotoSansCJKtc-Regular.otf"; // by the updater or the other display
} // namespace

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
        // The traditional-Chinese face of the system's CJK collection cut
        // down to a few characters by the real pyftsubset.
        QProcess subset;
        subset.start(QStringLiteral("pyftsubset"),
                     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "--font-number=3",
                      QStringLiteral("--text=\u4e2d\u6587\u8a2d\u5b9a"), "--output-file=" + m_fonts.filePath("cjk.otf")});
        QVERIFY(subset.waitForFinished(60000));
        QCOMPARE(subset.exitCode(), 0);
        m_cjk = KrtTest::readFile(m_fonts.filePath("cjk.otf"));
        QVERIFY(m_cjk.startsWith("OTTO"));
        QFile latin(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        QVERIFY2(latin.open(QIODevice::ReadOnly), "fonts-dejavu-core is not installed");
        m_latin = latin.readAll();
    }
    void cleanupTestCase() { m_app.end(); }
    void start_data();
    void start();
    void brokenFontThenAGoodOne();
    void traysInTheStoredLanguage();

private:
    // Fonts the program gave the font database while it runs.
    static int appFonts()
    {
        int n = 0;
        for (int id = 0; id < 64; ++id)
            n += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
        return n;
    }
    QByteArray font(const QString &kind) const
    {
        if (kind == "cjk")
            return m_cjk;
        if (kind == "latin font")
            return m_latin;
        if (kind == "magic bytes only")
            return QByteArray("OTTO\0\0\0\0", 8);
        return kind.isEmpty() ? QByteArray() : QByteArray("not a font");
    }
    bool logged(const QString &text) const
    {
        for (const QString &l : m_log->lines())
            if (l.contains(text))
                return true;
        return false;
    }
    bool gone(const QString &p) const { return !QFileInfo::exists(m_app.root->path(p)); }
    // A start of the program with `delivered` at `source` and `before` in the
    // system's font folder; its font work is done when this returns.
    void startWithFont(const QString &source, const QString &delivered, const QString &before);

    AppFixture::InProcessCabinet m_app;
    QTemporaryDir m_fonts;
    QByteArray m_cjk, m_latin;
    std::unique_ptr<KrtTest::LogCapture> m_log;
};

void TstStartupFiles::startWithFont(const QString &source, const QString &delivered, const QString &before)
{
    QVERIFY(m_app.root->write(source, font(delivered)));
    QFile::remove(m_app.root->path(kTarget));
    if (!before.isEmpty())
        QVERIFY(m_app.root->write(kTarget, font(before)));
    m_log.reset(); // the capture before goes first: it puts back the handler it found
    m_log.reset(new KrtTest::LogCapture);
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    QVERIFY(m_app.runUntil([&] {
        return logged("CJK font installed:") || logged("CJK font already installed") || logged("CJK font not installed:");
    }, 30000));
    QVERIFY(m_app.runUntil([] { return KrtFileJobs::inFlight() == 0; }, 30000));
}

void TstStartupFiles::start_data()
{
    QTest::addColumn<QString>("source");    // where the font was left
    QTest::addColumn<QString>("delivered"); // what was left there
    QTest::addColumn<QString>("before");    // what the system's font folder holds
    QTest::newRow("font left by an update") << kFolderSource << "cjk" << "";
    QTest::newRow("font installed before") << kFolderSource << "cjk" << "cjk";
    QTest::newRow("font the updater stored") << kDelivered << "cjk" << "";
    QTest::newRow("stored, installed before") << kDelivered << "cjk" << "cjk";
    QTest::newRow("stored over a font Qt refuses") << kDelivered << "cjk" << "magic bytes only";
    QTest::newRow("stored, not a font") << kDelivered << "text" << "";
    QTest::newRow("stored, magic bytes only") << kDelivered << "magic bytes only" << "";
    QTest::newRow("stored, a font without CJK") << kDelivered << "latin font" << "";
    QTest::newRow("magic bytes only over a good font") << kDelivered << "magic bytes only" << "cjk";
}

void TstStartupFiles::start()
{
    QFETCH(QString, source);
    QFETCH(QString, delivered);
    QFETCH(QString, before);
    AppFixture::InProcessCabinet &app = m_app;
    QVERIFY(app.root->write("/root/config.txt_20240101", "old"));
    QVERIFY(app.root->write("/root/serialModelNums.txt_x", "old"));
    QVERIFY(app.root->write("/root/config.txt", "tempUnit=0\n"));
    const int appFontsBefore = appFonts();
    startWithFont(source, delivered, before);
    QVERIFY(app.runUntil([&] { return gone("/root/config.txt_20240101"); }, 30000));
    QVERIFY(gone("/root/serialModelNums.txt_x"));
    QVERIFY(!gone("/root/config.txt"));
    // Only a font that Qt takes and that draws CJK text is installed, over
    // a file that is no such font; a working installed font is never
    // overwritten. What was refused stays where it was left, said in the log.
    const bool good = delivered == "cjk";
    const bool installs = good && before != "cjk";
    QCOMPARE(app.root->read(kTarget), installs ? m_cjk : font(before));
    QCOMPARE(gone(source), good);
    if (!good)
        QVERIFY(logged("CJK font not installed: " + app.root->path(source) + " refused,"));
    else if (!installs)
        QVERIFY(logged("CJK font already installed; the delivered copy is removed: " + app.root->path(source)));
    // The font list was read before the copy landed: a copied font is told
    // to the font database, so this very start shows its text.
    QCOMPARE(appFonts(), appFontsBefore + (installs ? 1 : 0));
    if (installs) {
        QVERIFY(logged("CJK font installed: " + app.root->path(kTarget) + " families Noto Sans CJK TC"));
        QVERIFY(logged("CJK font: the delivered file is removed, its font installed: " + app.root->path(source)));
    }
    AppFixture::endCabinet(app.cabinet);
}

// A file with a font's first bytes only, then an update with a real font:
// the first is refused and kept, the second replaces it and is installed,
// and the font database has it in this very run.
void TstStartupFiles::brokenFontThenAGoodOne()
{
    startWithFont(kDelivered, "magic bytes only", "");
    QVERIFY(logged("CJK font not installed: " + m_app.root->path(kDelivered) + " refused,"));
    QVERIFY(!gone(kDelivered));
    QVERIFY(gone(kTarget));
    AppFixture::endCabinet(m_app.cabinet);

    const int appFontsBefore = appFonts();
    startWithFont(kDelivered, "cjk", "");
    QCOMPARE(m_app.root->read(kTarget), m_cjk);
    QVERIFY(gone(kDelivered));
    QCOMPARE(appFonts(), appFontsBefore + 1);
    int id = 63;
    while (id >= 0 && QFontDatabase::applicationFontFamilies(id).isEmpty())
        --id;
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"Noto Sans CJK TC"});
    AppFixture::endCabinet(m_app.cabinet);
}

// Stored in German: the trays' names are German from the first frame on, as
// the screen shows them.
void TstStartupFiles::traysInTheStoredLanguage()
{
    QVERIFY(m_app.root->write("/root/config.txt", "languageId=deu\ntimeZoneIndex=14\ndstEnabled=0\nprodNameLength=16\n"));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    const auto names = [&] {
        QStringList shown;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (!i->isVisible())
                return;
            if (i->objectName() == QLatin1String("trayName"))
                shown << i->property("text").toString();
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(m_app.window()->contentItem());
        return shown;
    };
    QVERIFY(m_app.runUntil([&] { return names().contains(QStringLiteral("Rindfleischpatty")); }, 10000));
    const QStringList shown = names();
    for (const char *english : {"Beef Patty", "Grilled Chicken", "Crispy Chicken", "Bacon", "Folded Egg", "Sausage"})
        QVERIFY2(!shown.contains(QLatin1String(english)), qPrintable(shown.join(", ")));
    QVERIFY2(shown.contains(QStringLiteral("Speck")) || shown.contains(QStringLiteral("Wurst"))
                 || shown.contains(QString::fromUtf8("Knuspriges Hähnchen").left(16)),
             qPrintable(shown.join(", ")));
    AppFixture::endCabinet(m_app.cabinet);
    QVERIFY(m_app.root->write("/root/config.txt", "tempUnit=0\n"));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    TstStartupFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_startupfiles.moc"
