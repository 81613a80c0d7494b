// The application install on this display: what it leaves, and that a kill
// at any moment leaves a link to a complete program.
#include "childkill.h"
#include "testsupport.h"
#include "updaterfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using KrtTest::writeFile;
QByteArray readAll(const QString &path) { return KrtTest::readFile(path); }

// Gives the permission bits including setuid, setgid and sticky, or -1 when the path cannot be
// read. It follows links, so asking about the link gives the mode of the program behind it.
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A program that runs here, told apart by its tail.
QByteArray program(const QByteArray &tail)
{
    return readAll(QStringLiteral("/bin/true")) + tail;
}

// Sorted by name, so the tests can compare it with literal lists. System keeps a link in the list
// even when its destination is gone, and any leftover whose name starts with krtlfb shows up too.
QStringList appFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("krtlfb*")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

} // namespace

// Each test builds a package folder and a target folder, calls the install on them, then judges it
// by the files in the target and by the returned result.
class TestUpdaterInstall : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString pkg() const { return m_dir.filePath(QStringLiteral("pkg")); }
    QString target() const { return m_dir.filePath(QStringLiteral("root")); }

private slots:
    // Runs before every test and every data row. The temporary directory lives as long as the test
    // object, so without this the programs and link of one case would count in the next.
    void init()
    {
        QDir(pkg()).removeRecursively();
        QDir(target()).removeRecursively();
        QVERIFY(QDir().mkpath(pkg()));
        QVERIFY(QDir().mkpath(target()));
    }

    void freshInstall()
    {
        QVERIFY(writeFile(pkg() + "/krtlfb_5", program("new program")));
        // The source gets a mode other than the expected 0755, so the check below shows that the
        // install sets the mode instead of carrying it over.
        QVERIFY(::chmod(QFile::encodeName(pkg() + "/krtlfb_5").constData(), 0777) == 0);
        const auto r = UpdaterFiles::installApplication(pkg() + "/krtlfb_5", target(), "krtlfb_5");
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(QFile::symLinkTarget(target() + "/krtlfb"), target() + "/krtlfb_5");
        QCOMPARE(readAll(target() + "/krtlfb"), program("new program"));
        QCOMPARE(modeOf(target() + "/krtlfb_5"), 0755);
        QCOMPARE(appFiles(target()), (QStringList{"krtlfb", "krtlfb_5"}));
    }

    // The previous program is the one the link named, not the one with the highest number: with
    // the link on krtlfb_2, installing krtlfb_4 keeps 2 and 4 and removes 1 and 3.
    void keepsOnlyNewAndPrevious()
    {
        for (const char *n : {"krtlfb_1", "krtlfb_2", "krtlfb_3"})
            QVERIFY(writeFile(target() + "/" + n, n));
        QVERIFY(QFile::link(target() + "/krtlfb_2", target() + "/krtlfb"));
        QVERIFY(writeFile(pkg() + "/krtlfb_4", program("four")));
        const auto r = UpdaterFiles::installApplication(pkg() + "/krtlfb_4", target(), "krtlfb_4");
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(QFile::symLinkTarget(target() + "/krtlfb"), target() + "/krtlfb_4");
        QCOMPARE(appFiles(target()), (QStringList{"krtlfb", "krtlfb_2", "krtlfb_4"}));
        QCOMPARE(r.removed, (QStringList{"krtlfb_1", "krtlfb_3"}));
    }

    // New and previous are the same file here, so the link and one program remain, and the content
    // read through the link must be the new one.
    void sameNameAgain()
    {
        QVERIFY(writeFile(target() + "/krtlfb_5", "old"));
        QVERIFY(QFile::link(target() + "/krtlfb_5", target() + "/krtlfb"));
        QVERIFY(writeFile(pkg() + "/krtlfb_5", program("newer")));
        const auto r = UpdaterFiles::installApplication(pkg() + "/krtlfb_5", target(), "krtlfb_5");
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(readAll(target() + "/krtlfb"), program("newer"));
        QCOMPARE(appFiles(target()), (QStringList{"krtlfb", "krtlfb_5"}));
    }

    void failedCopyChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        // No branch below creates a source for this row.
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
        QTest::newRow("named like the link") << "krtlfb";
        // Not a whole program for this machine: nothing is linked to it.
        QTest::newRow("truncated program") << "truncated";
        QTest::newRow("zero-filled") << "zeros";
        QTest::newRow("shell script") << "script";
        QTest::newRow("another machine") << "machine";
    }
    // Every row starts with the link on krtlfb_1 and an unlinked krtlfb_2. A successful install
    // would remove krtlfb_2, so its survival shows that a refused one does not clean up either.
    void failedCopyChangesNothing()
    {
        QFETCH(QString, kind);
        for (const char *n : {"krtlfb_1", "krtlfb_2"})
            QVERIFY(writeFile(target() + "/" + n, n));
        QVERIFY(QFile::link(target() + "/krtlfb_1", target() + "/krtlfb"));
        // The row named like the link supplies a valid program, which leaves the name as the only
        // reason to refuse it.
        const QString name = kind == "krtlfb" ? QStringLiteral("krtlfb") : QStringLiteral("krtlfb_9");
        const QString src = pkg() + "/" + name;
        if (kind == "krtlfb")
            QVERIFY(writeFile(src, program("a program")));
        if (kind == "truncated")
            QVERIFY(writeFile(src, program({}).left(4096)));
        // As long as a real program, so the size alone cannot tell it apart.
        if (kind == "zeros")
            QVERIFY(writeFile(src, QByteArray(program({}).size(), '\0')));
        if (kind == "script")
            QVERIFY(writeFile(src, "#!/bin/sh\necho evil\n"));
        if (kind == "machine") { // the machine field (bytes 18-19) of another processor
            QByteArray other = program({});
            // Flipping bits with a non-zero mask always gives a different value; on x86-64, 0x3e
            // becomes 0x41.
            other[18] = char(other.at(18) ^ 0x7f);
            QVERIFY(writeFile(src, other));
        }
        if (kind == "folder")
            QVERIFY(QDir().mkpath(src));
        if (kind == "link")
            QVERIFY(QFile::link(target() + "/krtlfb_2", src));
        const auto r = UpdaterFiles::installApplication(src, target(), name);
        QVERIFY(!r.ok);
        QVERIFY(r.copyFailed);
        QCOMPARE(QFile::symLinkTarget(target() + "/krtlfb"), target() + "/krtlfb_1");
        QCOMPARE(appFiles(target()), (QStringList{"krtlfb", "krtlfb_1", "krtlfb_2"}));
        // In the link row the source points at this file, so it must be neither moved nor written
        // through.
        QCOMPARE(readAll(target() + "/krtlfb_2"), QByteArray("krtlfb_2"));
        QVERIFY(!QFile::exists(target() + "/krtlfb_9"));
    }

    // Killed at random moments, many times: the link always names a complete,
    // executable program.
    void killedAnywhere()
    {
        // Three programs that run (a real executable with a tail of its own).
        const QByteArray prog = readAll(QStringLiteral("/bin/true"));
        QVERIFY(!prog.isEmpty());
        QStringList sources;
        QHash<QString, QByteArray> content;
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("krtlfb_%1").arg(i);
            // Length and filler differ for each program (50000 times a, 51000 times b, 52000 times
            // c), so a cut or mixed copy matches none of them.
            const QByteArray data = prog + QByteArray(50000 + i * 1000, char('a' + i));
            QVERIFY(writeFile(pkg() + "/" + name, data));
            sources << pkg() + "/" + name;
            content.insert(name, data);
        }
        auto *rng = QRandomGenerator::global();
        int checked = 0;
        for (int round = 0; round < 30; ++round) {
            // From 1 to 12 lines, so the kill falls at varying points. The target is not emptied
            // between rounds, and each install starts from what the last kill left.
            const int lines = 1 + int(rng->bounded(12));
            const QString problem = KrtTest::killAfterLines(
                QStringLiteral(UPD_INSTALL_CHILD), QStringList{target()} + sources,
                QProcessEnvironment::systemEnvironment(), lines,
                [](const QByteArray &l) { return !l.startsWith("failed"); });
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            const QString link = target() + "/krtlfb";
            // True for a dangling link as well, so a link to a missing program is not skipped but
            // fails the content check.
            if (!QFileInfo(link).isSymLink())
                continue; // killed before the first link of the first round
            // Any of the three may be current after a kill, so the link itself says which content
            // to expect.
            const QString name = QFileInfo(QFile::symLinkTarget(link)).fileName();
            QVERIFY2(content.contains(name), qPrintable(name));
            QCOMPARE(readAll(link), content.value(name));
            QCOMPARE(modeOf(link), 0755);
            QProcess run;
            run.start(link, QStringList());
            QVERIFY(run.waitForFinished(20000));
            QCOMPARE(run.exitStatus(), QProcess::NormalExit);
            QCOMPARE(run.exitCode(), 0);
            ++checked;
        }
        // At least 21 of the 30 rounds must have reached the checks, or the test would pass
        // without having proved much.
        QVERIFY(checked > 20);
        // Leftovers of cut installs go with the next complete one.
        const auto r = UpdaterFiles::installApplication(sources.at(0), target(), "krtlfb_0");
        QVERIFY2(r.ok, qPrintable(r.error));
        // The link, the new program and the previous one; only two if the link already named
        // krtlfb_0.
        QVERIFY(appFiles(target()).size() <= 3);
    }
};

QTEST_GUILESS_MAIN(TestUpdaterInstall)
#include "tst_updaterinstall.moc"
