// Saving "config.txt" and "serialModelNums.txt" survives being killed at any
// moment: a child process saves in a loop and is killed at a random point;
// the files then load as the old or the new version, and neither they nor a
// temporary file left behind are ever readable by others.
#include "configurationmanager.h"
#include "childkill.h"
#include "powersafefill.h"
#include "testsupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

namespace {
CabinetProfile configured()
{
    CabinetProfile c;
    c.isConfigured = true;
    return c;
}

QByteArray identity(const ConfigurationManager &m)
{
    return QStringLiteral("serialNumber=%1\nmodelNumber=%2\nuuidNumber=%3\n")
        .arg(m.get_serialNumber(), m.get_modelNumber(), m.get_uuidNumber())
        .toUtf8();
}
} // namespace

class TstPowerSafe : public QObject
{
    Q_OBJECT
private slots:
    void killedWhileSaving()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        ConfigurationManager a(nullptr, true, 0, configured()), b(nullptr, true, 0, configured());
        fillVariant(a, 0);
        fillVariant(b, 1);
        const QByteArray configs[2] = {a.configFileContent(), b.configFileContent()};
        const QByteArray ids[2] = {identity(a), identity(b)};
        QVERIFY(configs[0] != configs[1]);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KRT_ROOT"), root.root());
        env.insert(QStringLiteral("KRT_TOOL_DIR"), tools.dir());
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo() << "kill points from seed" << seed;
        QRandomGenerator rnd(seed);
        bool hadFiles = false;
        int leftovers = 0;
        for (int round = 0; round < 30; ++round) {
            const QString problem = KrtTest::killAfterLines(QStringLiteral(KRT_CONFIGSAVECHILD), {}, env,
                                                            1 + int(rnd.bounded(8)),
                                                            [](const QByteArray &l) { return !l.contains("failed"); });
            QVERIFY2(problem.isEmpty(), qPrintable(problem));

            const QString where = QStringLiteral("round %1").arg(round);
            if (hadFiles || QFile::exists(root.path("/root/config.txt"))) {
                hadFiles = true;
                const QByteArray config = root.read("/root/config.txt");
                const QByteArray id = root.read("/root/serialModelNums.txt");
                QVERIFY2(config == configs[0] || config == configs[1], qPrintable(where + ": config.txt mixed or short"));
                QVERIFY2(id == ids[0] || id == ids[1], qPrintable(where + ": identity mixed or short"));
            }
            // Wi-Fi passphrases: owner only, the temporary file from its first byte.
            const QDir dir(root.path("/root"));
            for (const QString &name : dir.entryList({"config.txt", ".config.txt*"}, QDir::Files | QDir::Hidden)) {
                leftovers += name != QLatin1String("config.txt");
                QCOMPARE(int(QFile::permissions(dir.filePath(name)) & 0x0077), 0);
            }
        }
        QVERIFY(hadFiles);
        qInfo() << "temporary files left by the kills:" << leftovers;
        // and what is on disk loads back as one of the two versions
        ConfigurationManager c(nullptr, true, 0, configured());
        c.readConfigFile();
        c.loadCabinetSerialModelNumbers();
        QVERIFY(c.configFileContent() == configs[0] || c.configFileContent() == configs[1]);
        QVERIFY(identity(c) == ids[0] || identity(c) == ids[1]);
    }
};

QTEST_GUILESS_MAIN(TstPowerSafe)
#include "tst_powersafe.moc"
