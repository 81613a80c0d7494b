// Saving "config.txt" and "serialModelNums.txt" survives being killed at any
// moment: a child process saves in a loop and is killed as it starts a
// randomly chosen save; the files then load as the old or the new version.
#include "configurationmanager.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
CabinetProfile configured()
{
    CabinetProfile c;
    c.isConfigured = true;
    return c;
}

void fill(ConfigurationManager &m, int variant)
{
    // Values of different lengths, so a mix of two versions cannot pass for either.
    const QString tag = variant == 0 ? QStringLiteral("a") : QStringLiteral("bbbbbbbbbbbbbbbbbbbb");
    m.set_wifiSSID(QStringLiteral("net-") + tag);
    m.set_wifiPassword(QStringLiteral("secret=") + tag.repeated(4));
    m.set_importedMenu(tag.repeated(10));
    m.set_soundLevel(variant == 0 ? 10 : 90);
    m.set_serialNumber(QStringLiteral("SN-") + tag);
    m.set_modelNumber(variant == 0 ? QStringLiteral("FQR22SNT1T") : QStringLiteral("ZPMVRK3SP"));
    m.set_uuidNumber(variant == 0 ? QStringLiteral("00000000-0000-4000-8000-000000000000")
                                  : QStringLiteral("11111111-1111-4111-8111-111111111111"));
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
        fill(a, 0);
        fill(b, 1);
        const QByteArray configs[2] = {a.configFileContent(), b.configFileContent()};
        const QByteArray ids[2] = {identity(a), identity(b)};
        QVERIFY(configs[0] != configs[1]);
        QVERIFY(a.saveConfigFile() && a.saveCabinetSerialModelNumbers());

        const int rounds = 30;
        for (int round = 0; round < rounds; ++round) {
            int fds[2];
            QVERIFY(::pipe(fds) == 0);
            const pid_t pid = ::fork();
            QVERIFY(pid >= 0);
            if (pid == 0) {
                ::close(fds[0]);
                for (int i = 0;; ++i) {
                    // progress right before each save, so the kill lands while it is under way
                    ConfigurationManager &m = (i % 2) ? b : a;
                    if (::write(fds[1], "i", 1) != 1)
                        ::_exit(1);
                    m.saveCabinetSerialModelNumbers();
                    if (::write(fds[1], "c", 1) != 1)
                        ::_exit(1);
                    m.saveConfigFile();
                }
            }
            ::close(fds[1]);
            const int saves = int(QRandomGenerator::global()->bounded(1, 6));
            char c;
            for (int i = 0; i < saves; ++i)
                QCOMPARE(::read(fds[0], &c, 1), ssize_t(1));
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            ::close(fds[0]);

            const QByteArray config = root.read("/root/config.txt");
            const QByteArray id = root.read("/root/serialModelNums.txt");
            QVERIFY2(config == configs[0] || config == configs[1], qPrintable(QString("round %1: config.txt mixed or short").arg(round)));
            QVERIFY2(id == ids[0] || id == ids[1], qPrintable(QString("round %1: identity mixed or short").arg(round)));
        }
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
