// Files sent to a real display program by an independent member of the local
// CAN bus (a Python script speaking the hub's framing, not the program's own
// transport): a file arrives whole or not at all, a hostile name writes
// nothing, and the install request switches the program link.
#include "displaypair.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

using DisplayPair::DisplayProgram;

namespace {
QByteArray nameField(const QByteArray &name)
{
    return name.size() >= 64 ? name.left(64) : name + QByteArray(64 - name.size(), '\0');
}
QByteArray content(int size, char seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 7 + i / 251);
    return b;
}
} // namespace

class TstFileMember : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void files_data();
    void files();
    void install_data();
    void install();
    void killedDuringInstalls();

private:
    // Runs the member; its printed lines.
    QStringList member(const QStringList &args);
    // Every file of the display's data tree whose name contains `part`.
    QStringList filesNamed(const QString &part) const;

    QTemporaryDir m_dir;
    DisplayPair::Hub m_hub;
    std::unique_ptr<DisplayProgram> m_display;
};

void TstFileMember::initTestCase()
{
    QVERIFY(m_hub.start(m_dir.path() + "/can.sock"));
    m_display.reset(new DisplayProgram("secondary", DisplayPair::secondaryEdits()));
    QVERIFY(m_display->root.write("/root/krtlfb_1", "#!/bin/sh\necho 1\n"));
    QVERIFY(QFile::link(m_display->root.root() + "/root/krtlfb_1", m_display->root.root() + "/root/krtlfb"));
    QVERIFY(m_display->start(m_hub.path()));
    QVERIFY(m_display->waitFor("machines started:").hasMatch());
}

void TstFileMember::cleanupTestCase() { m_display.reset(); }

QStringList TstFileMember::member(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start("/usr/bin/python3", QStringList{QStringLiteral(KRT_CANMEMBER), m_hub.path()} + args);
    if (!p.waitForFinished(120000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList TstFileMember::filesNamed(const QString &part) const
{
    QStringList out;
    QDirIterator it(m_display->root.root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).fileName().contains(part))
            out << f;
    }
    return out;
}

void TstFileMember::files_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("stored"); // the file that must hold the content; empty: nothing written
    // Whole: several records, the last one short; the full path keeps only its name.
    QTest::newRow("menu from the primary") << 1 << 11 << QByteArray("/root/menu.json") << 3000 << QStringList{}
                                           << "menu.json";
    QTest::newRow("program from the updater") << 3 << 10 << QByteArray("/root/krtlfb_7") << 2100 << QStringList{}
                                              << "krtlfb_7";
    QTest::newRow("personality from the updater") << 3 << 10 << QByteArray("/root/CFG_NEW.hcc") << 700
                                                  << QStringList{} << "CFG_NEW.hcc";
    // Not at all: cut after two of six records, or a whole message with a wrong CRC.
    QTest::newRow("cut short") << 1 << 13 << QByteArray("dayParts.json") << 3000 << QStringList{"--stop-after", "2"}
                               << "";
    QTest::newRow("wrong CRC") << 1 << 13 << QByteArray("dayParts.json") << 1500 << QStringList{"--bad-end-crc"} << "";
    // Hostile names.
    QTest::newRow("path out of the root") << 3 << 10 << QByteArray("../../etc/passwd") << 40 << QStringList{} << "";
    QTest::newRow("name the id does not carry") << 1 << 11 << QByteArray("config.txt") << 40 << QStringList{} << "";
    QTest::newRow("the program link itself") << 3 << 10 << QByteArray("krtlfb") << 40 << QStringList{} << "";
    QTest::newRow("64 bytes, no terminator") << 3 << 10 << QByteArray("krtlfb_") + QByteArray(57, 'x') << 40
                                             << QStringList{} << "";
    QTest::newRow("menu from node 3") << 3 << 11 << QByteArray("menu.json") << 40 << QStringList{} << "";
}

void TstFileMember::files()
{
    QFETCH(int, node);
    QFETCH(int, id);
    QFETCH(QByteArray, name);
    QFETCH(int, size);
    QFETCH(QStringList, options);
    QFETCH(QString, stored);
    const QByteArray data = content(size, char(size));
    const QString contentFile = m_dir.path() + "/content";
    {
        QFile f(contentFile);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    const QByteArray menuBefore = m_display->root.read("/root/menu.json");
    const QByteArray configBefore = m_display->root.read("/root/config.txt");
    const QByteArray dayPartsBefore = m_display->root.read("/root/dayParts.json");
    const int mark = m_display->mark();
    const QStringList said = member(QStringList{"send", QString::number(node), QString::number(id),
                                                QString::fromLatin1(nameField(name).toHex()), contentFile}
                                    + options);
    QVERIFY2(said.contains("sent") || said.contains("stopped"), qPrintable(said.join(" | ")));

    if (!stored.isEmpty()) {
        // The store ends in an fsync, which a loaded disk can hold up for long.
        QVERIFY(m_display->waitFor("stored: " + QRegularExpression::escape(stored), DisplayProgram::kWaitMs, mark)
                    .hasMatch());
        QCOMPARE(m_display->root.read("/root/" + stored), data);
        if (stored.startsWith("krtlfb"))
            QVERIFY(QFileInfo(m_display->root.root() + "/root/" + stored).permissions() & QFileDevice::ExeOwner);
        if (stored.endsWith(".hcc")) // the old personality goes once the new one is stored
            QCOMPARE(QDir(m_display->root.root() + "/root").entryList({"*.hcc"}), QStringList{stored});
        return;
    }
    // Nothing of this message reaches the files; a whole file sent after it
    // shows that the display has taken in everything before.
    const QString followUp = m_dir.path() + "/followup";
    {
        QFile f(followUp);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[]");
    }
    const int before = m_display->mark();
    const QStringList after = member({"send", "3", "10", QString::fromLatin1(nameField("splash-screen").toHex()), followUp});
    QVERIFY2(after.contains("sent"), qPrintable(after.join(" | ")));
    QVERIFY2(m_display->waitFor("stored: splash-screen", DisplayProgram::kWaitMs, before).hasMatch(),
             m_display->out.mid(mark).constData());
    QCOMPARE(m_display->root.read("/root/menu.json"), menuBefore);
    QCOMPARE(m_display->root.read("/root/config.txt"), configBefore);
    QCOMPARE(m_display->root.read("/root/dayParts.json"), dayPartsBefore);
    QCOMPARE(filesNamed("passwd"), QStringList{});
    QCOMPARE(filesNamed("xxxxxxxx"), QStringList{});
    QVERIFY(QFileInfo(m_display->root.root() + "/root/krtlfb").isSymLink());
    if (!options.isEmpty())
        return;
    const QString log = QString::fromUtf8(m_display->out.mid(mark));
    QVERIFY2(log.contains("refused") || log.contains("dropped"), qPrintable(log));
}

void TstFileMember::install_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QStringList>("kept");
    // The file received above: the version the link named before stays.
    QTest::newRow("received version") << "krtlfb_7" << "1" << "krtlfb_7" << QStringList{"krtlfb_1", "krtlfb_7"};
    QTest::newRow("never received") << "krtlfb_9" << "0" << "krtlfb_7" << QStringList{"krtlfb_1", "krtlfb_7"};
    // A folder in the request names the same file; now the link named it before.
    QTest::newRow("with a folder part") << "/tmp/krtlfb_7" << "1" << "krtlfb_7" << QStringList{"krtlfb_7"};
    QTest::newRow("the link's own name") << "krtlfb" << "0" << "krtlfb_7" << QStringList{"krtlfb_7"};
}

void TstFileMember::install()
{
    QFETCH(QString, request);
    QFETCH(QString, status);
    QFETCH(QString, linked);
    QFETCH(QStringList, kept);
    QVERIFY(QFile::exists(m_display->root.root() + "/root/krtlfb_7"));
    const QStringList said = member({"install", request});
    QVERIFY2(said.contains("status " + status), qPrintable(said.join(" | ")));
    const QFileInfo link(m_display->root.root() + "/root/krtlfb");
    QVERIFY(link.isSymLink());
    QCOMPARE(QFileInfo(link.symLinkTarget()).fileName(), linked);
    QCOMPARE(QDir(m_display->root.root() + "/root").entryList({"krtlfb_*"}, QDir::Files, QDir::Name), kept);
    if (status == "1") // the link names a program that runs
        QCOMPARE(QFileInfo(link.symLinkTarget()).size(), qint64(2100));
}

// The display program is killed with SIGKILL at random moments while program
// versions come over the bus and are installed: after each kill the link
// names a complete program file that runs.
void TstFileMember::killedDuringInstalls()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo() << "kill points from seed" << seed;
    QRandomGenerator rnd(seed);
    const QString dir = m_display->root.root() + "/root";
    // Restarts read the personality: the real one again, not the rows' file.
    for (const QString &f : QDir(dir).entryList({"*.hcc"}))
        QFile::remove(dir + "/" + f);
    QVERIFY(m_display->root.write("/root/CFG_4x2.hcc", AppFixture::personality(DisplayPair::secondaryEdits())));
    // From a program that runs.
    QVERIFY(m_display->root.write("/root/krtlfb_1", "#!/bin/sh\necho v1\nexit 0\n#END\n"));
    QVERIFY(QFile::setPermissions(dir + "/krtlfb_1", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QFile::remove(dir + "/krtlfb");
    QVERIFY(QFile::link(dir + "/krtlfb_1", dir + "/krtlfb"));
    QStringList linkedSeen;
    for (int round = 0; round < 12; ++round) {
        QProcess sender;
        sender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sender.start("/usr/bin/python3", {QStringLiteral(KRT_CANMEMBER), m_hub.path(), "loop", QString::number(100 * (round + 1))});
        QVERIFY(sender.waitForStarted(10000));
        // Killed right after a whole version went out, while the display
        // stores it and the install request follows; sometimes a version later.
        const int versions = 1 + int(rnd.bounded(3));
        for (int seen = 0; seen < versions;) {
            if (!sender.canReadLine() && !sender.waitForReadyRead(60000))
                QFAIL(qPrintable(QStringLiteral("round %1: the sender stopped: %2").arg(round).arg(QString::fromUtf8(sender.readAllStandardOutput()))));
            while (sender.canReadLine() && seen < versions)
                if (sender.readLine().startsWith("sent "))
                    ++seen;
        }
        m_display->kill9();
        sender.kill();
        sender.waitForFinished(10000);

        const QFileInfo link(dir + "/krtlfb");
        QVERIFY(link.isSymLink());
        const QFileInfo target(link.symLinkTarget());
        QCOMPARE(target.absolutePath(), QFileInfo(dir).absoluteFilePath());
        QVERIFY2(target.isFile() && target.isExecutable(), qPrintable(target.filePath()));
        QProcess run;
        run.start(link.filePath(), QStringList());
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(m_display->root.read("/root/" + target.fileName()).endsWith("#END\n"));
        linkedSeen << target.fileName();

        QVERIFY(m_display->start(m_hub.path()));
        QVERIFY(m_display->waitFor("machines started:").hasMatch());
    }
    linkedSeen.removeDuplicates();
    QVERIFY2(linkedSeen.size() > 1, qPrintable(linkedSeen.join(" "))); // the installs went on
}

QTEST_GUILESS_MAIN(TstFileMember)
#include "tst_filemember.moc"
