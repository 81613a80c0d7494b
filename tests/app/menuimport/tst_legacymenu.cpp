// A cabinet of the older release with its legacy product list, one of whose
// rows no product can have, with the real program: the good row is held on
// a tray, the bad one is refused with a log line, the list is gone once the
// checked "menu.json" is stored, and the next start still has the good row.
#include "appfixture.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TstLegacyMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void badRowRefusedGoodRowHeld();

private:
    static QByteArray readUntil(QProcess &p, const QRegularExpression &marker, QByteArray out = {});
    void start(QProcess &p);
    static QByteArray stop(QProcess &p, QByteArray out);
    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    QTemporaryDir m_home;
};

void TstLegacyMenu::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
}

QByteArray TstLegacyMenu::readUntil(QProcess &p, const QRegularExpression &marker, QByteArray out)
{
    while (!marker.match(QString::fromUtf8(out)).hasMatch() && p.state() == QProcess::Running
           && p.waitForReadyRead(180000))
        out += p.readAllStandardOutput();
    out += p.readAllStandardOutput();
    return out;
}

void TstLegacyMenu::start(QProcess &p)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", m_root->root());
    env.insert("KRT_TOOL_DIR", m_tools->dir());
    env.insert("KRT_SERIAL_DEVICE", m_root->root() + "/no-such-tty");
    env.insert("KRT_CAN", "unix:" + m_root->root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    env.insert("HOME", m_home.path());
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The tag's product 101 fits any bin's product.
    p.start(KRTLFB_PATH, {"-simulation", "-trace(tbsc6)", "-simPan=6:101:66"});
    QVERIFY(p.waitForStarted(10000));
}

QByteArray TstLegacyMenu::stop(QProcess &p, QByteArray out)
{
    ::kill(pid_t(p.processId()), SIGTERM);
    p.waitForFinished(60000);
    return out + p.readAllStandardOutput();
}

void TstLegacyMenu::badRowRefusedGoodRowHeld()
{
    const int fries = 12;
    m_root.reset(new KrtTest::TempRoot);
    m_tools.reset(new KrtTest::ToolDir);
    for (const char *tool : {"aplay", "amixer", "sync"})
        m_tools->addTool(tool);
    m_tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(m_root->write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(m_root->write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7}, fries)));
    QVERIFY(m_root->write("/root/productsList.txt", "p,0,,0,0,0,0,None,Normal,1,100,True\n"
                                                    "p,13,Pie,-5,0,60000,150,Solid,Normal,1,90,True\n"
                                                    "p,12,Fries,600,60,170,150,Solid,Normal,1,90,True\n"));

    QProcess first;
    start(first);
    const QRegularExpression holding(QStringLiteral("Entered +[-:] [^\\n]*tbsc6[^\\n]*\\.\"?standard\"?$"),
                                     QRegularExpression::MultilineOption);
    QByteArray out = readUntil(first, holding);
    QVERIFY2(holding.match(QString::fromUtf8(out)).hasMatch(), out.right(3000).constData());
    QVERIFY2(out.contains("productsList.txt line 2 refused: product (id 13): holdingTime -5 outside"),
             out.right(3000).constData());
    out = readUntil(first, QRegularExpression("Legacy list migrated"), out);
    out = stop(first, out);
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QVERIFY(!QFile::exists(m_root->path("/root/productsList.txt")));
    QList<int> ids;
    for (const QJsonValue &v : QJsonDocument::fromJson(m_root->read("/root/menu.json")).object().value("products").toArray())
        ids << v.toObject().value("productId").toInt();
    QCOMPARE(ids, QList<int>({0, fries}));

    QProcess second;
    start(second);
    QByteArray again = readUntil(second, holding);
    again = stop(second, again);
    QVERIFY2(again.contains("menu loaded: 2 entries from"), again.right(3000).constData());
    QVERIFY2(holding.match(QString::fromUtf8(again)).hasMatch(), again.right(3000).constData());
    QVERIFY(!again.contains("Menu row refused"));
}

QTEST_GUILESS_MAIN(TstLegacyMenu)
#include "tst_legacymenu.moc"
