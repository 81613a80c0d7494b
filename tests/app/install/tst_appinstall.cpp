// The program install: which files stay and where the link points, and a
// receiver killed with SIGKILL at random moments while it stores and installs
// new versions: the link always names a complete, executable program.
#include "appinstall.h"
#include "childkill.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

class TstAppInstall : public QObject
{
    Q_OBJECT
private slots:
    void install_data();
    void install();
    void supersededAtStart_data();
    void supersededAtStart();
    void killedDuringInstalls();
};

namespace {
// The underscore in the pattern leaves out the link krtlfb itself, and sorting by name lets the
// result be compared with a literal list.
QStringList programs(const QString &dir) { return QDir(dir).entryList({"krtlfb_*"}, QDir::Files, QDir::Name); }
QString linked(const QString &dir) { return QFileInfo(QFileInfo(dir + "/krtlfb").symLinkTarget()).fileName(); }
// A program that runs here, with a tail of its own.
QByteArray program(const QByteArray &tail) { return KrtTest::readFile(QStringLiteral("/bin/true")) + tail; }
} // namespace

void TstAppInstall::install_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("kept");
    // krtlfb_1 is linked, krtlfb_2 received, krtlfb_0 an older leftover.
    QTest::newRow("received version") << "krtlfb_2" << true << "krtlfb_2" << QStringList{"krtlfb_1", "krtlfb_2"};
    // Only the file name of a request counts: the folder in front is dropped and the link ends up
    // on krtlfb_2 in the root.
    QTest::newRow("folder part") << "/some/where/krtlfb_2" << true << "krtlfb_2" << QStringList{"krtlfb_1", "krtlfb_2"};
    // A refused request must also clean nothing up: krtlfb_0 stays here, while a successful
    // install removes it.
    QTest::newRow("never received") << "krtlfb_3" << false << "krtlfb_1"
                                    << QStringList{"krtlfb_0", "krtlfb_1", "krtlfb_2"};
    QTest::newRow("the link itself") << "krtlfb" << false << "krtlfb_1" << QStringList{"krtlfb_0", "krtlfb_1", "krtlfb_2"};
    QTest::newRow("empty") << "" << false << "krtlfb_1" << QStringList{"krtlfb_0", "krtlfb_1", "krtlfb_2"};
    QTest::newRow("dot dot") << ".." << false << "krtlfb_1" << QStringList{"krtlfb_0", "krtlfb_1", "krtlfb_2"};
    // Put there some other way, not a whole program for this machine: the link stays.
    QTest::newRow("a shell script") << "krtlfb_script" << false << "krtlfb_1"
                                    << QStringList{"krtlfb_0", "krtlfb_1", "krtlfb_2", "krtlfb_script"};
    // The first 4096 bytes still begin like a real program, so a check of the leading bytes alone
    // would let this row through.
    QTest::newRow("a program cut short") << "krtlfb_cut" << false << "krtlfb_1"
                                         << QStringList{"krtlfb_0", "krtlfb_1", "krtlfb_2", "krtlfb_cut"};
}

void TstAppInstall::install()
{
    QFETCH(QString, request);
    QFETCH(bool, installed);
    QFETCH(QString, link);
    QFETCH(QStringList, kept);
    KrtTest::TempRoot root;
    const QString dir = root.path("/root");
    for (const char *f : {"/root/krtlfb_0", "/root/krtlfb_1", "/root/krtlfb_2"})
        QVERIFY(root.write(f, program(f)));
    QVERIFY(root.write("/root/config.txt", "languageId=eng_USA\n"));
    if (request == "krtlfb_script")
        QVERIFY(root.write("/root/krtlfb_script", "#!/bin/sh\necho evil\n"));
    if (request == "krtlfb_cut")
        QVERIFY(root.write("/root/krtlfb_cut", program({}).left(4096)));
    // The link starts on krtlfb_1, so a refused request shows as an unmoved link and a successful
    // one as a move to krtlfb_2.
    QVERIFY(QFile::link(dir + "/krtlfb_1", dir + "/krtlfb"));
    QCOMPARE(KrtAppInstall::install(dir, request), installed);
    QVERIFY(QFileInfo(dir + "/krtlfb").isSymLink());
    QCOMPARE(linked(dir), link);
    QCOMPARE(programs(dir), kept);
    QVERIFY(QFile::exists(dir + "/config.txt"));
    // Qt keeps one hex digit each for owner, current user, group and others; the expected flags
    // add up to 0x7755, which is rwxr-xr-x.
    if (installed)
        QCOMPARE(QFileInfo(dir + "/" + link).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                     | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                     | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

void TstAppInstall::supersededAtStart_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("started through the link") << "krtlfb_2" << QStringList{"krtlfb_2"};
    QTest::newRow("an older version runs") << "krtlfb_1" << QStringList{"krtlfb_1", "krtlfb_2"};
    // An empty name makes the test pass /elsewhere as the running program. krtlfb_1 then stays
    // although it is neither linked nor running.
    QTest::newRow("a program elsewhere") << "" << QStringList{"krtlfb_1", "krtlfb_2"};
}

void TstAppInstall::supersededAtStart()
{
    QFETCH(QString, running);
    QFETCH(QStringList, kept);
    KrtTest::TempRoot root;
    const QString dir = root.path("/root");
    QVERIFY(root.write("/root/krtlfb_1", "1"));
    QVERIFY(root.write("/root/krtlfb_2", "2"));
    QVERIFY(root.write("/elsewhere", "3"));
    QVERIFY(QFile::link(dir + "/krtlfb_2", dir + "/krtlfb"));
    KrtAppInstall::removeSuperseded(dir, running.isEmpty() ? root.path("/elsewhere") : dir + "/" + running);
    QCOMPARE(programs(dir), kept);
}

void TstAppInstall::killedDuringInstalls()
{
    KrtTest::TempRoot root;
    const QString dir = root.path("/root");
    // The first version carries the same tail marks as the child's programs, so the checks in the
    // loop hold for it too.
    QVERIFY(root.write("/root/krtlfb_v0", program("\n#v0\n#END\n")));
    QVERIFY(QFile::setPermissions(dir + "/krtlfb_v0", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner));
    QVERIFY(QFile::link(dir + "/krtlfb_v0", dir + "/krtlfb"));
    // The seed is logged because it fixes how many lines each round waits for.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo() << "kill points from seed" << seed;
    QRandomGenerator rnd(seed);
    QStringList seen;
    for (int round = 0; round < 40; ++round) {
        // Round 0 numbers its versions from 1, round 1 from 101, round 39 from 3901, so a round
        // normally brings new names. The kill follows 1 to 4 "installed" lines; "failed" lines do
        // not match.
        const QString problem = KrtTest::killAfterLines(
            QStringLiteral(KRT_INSTALLCHILD), {dir, QString::number(1 + round * 100)},
            QProcessEnvironment::systemEnvironment(), 1 + int(rnd.bounded(4)),
            [](const QByteArray &l) { return l.startsWith("installed"); });
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The link names a whole program file of this folder that runs.
        const QFileInfo link(dir + "/krtlfb");
        QVERIFY(link.isSymLink());
        const QFileInfo target(link.symLinkTarget());
        QCOMPARE(target.absolutePath(), QFileInfo(dir).absoluteFilePath());
        QVERIFY2(target.isFile() && target.isExecutable(), qPrintable(target.filePath()));
        // The end mark is the last thing in the file, so finding it rules out a partly written
        // program.
        QVERIFY2(root.read("/root/" + target.fileName()).endsWith("#END\n"), qPrintable(target.fileName()));
        QProcess run;
        run.start(link.filePath(), QStringList());
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        // mid(7) strips "krtlfb_": for krtlfb_v101 the content must hold "#v101" at the start of a
        // line, which ties the file's name to its own content.
        QVERIFY(root.read("/root/" + target.fileName()).contains("\n#" + target.fileName().mid(7).toLatin1()));
        seen << target.fileName();
    }
    seen.removeDuplicates();
    // Without this, forty rounds that all found the same version would pass.
    QVERIFY2(seen.size() > 1, qPrintable(seen.join(" "))); // the installs did go on
}

QTEST_GUILESS_MAIN(TstAppInstall)
#include "tst_appinstall.moc"
