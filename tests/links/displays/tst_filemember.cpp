// Files sent to real display programs by an independent member of the local
// CAN bus (a Python script speaking the hub's framing, not the program's own
// transport): a file arrives whole or not at all, a hostile name or content
// writes nothing (the displays start again configured as before), and the
// install request switches the program link.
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
// A splash screen the display can show: a 2x2 PNG.
QByteArray splashImage()
{
    return QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a73000000114944415478"
                               "9c63f8cfc000440c60f23f001bf203fdf3e74bb10000000049454e44ae426082");
}
// An executable of this machine that runs and ends with 0.
QByteArray program(const QByteArray &tail = {})
{
    QFile f(QStringLiteral("/bin/true"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() + tail : QByteArray();
}
// A menu of several records; `upperTemp` of its last product.
QByteArray menu(int lastUpperTemp = 170)
{
    QByteArray products;
    for (int i = 1; i <= 14; ++i)
        products += QStringLiteral(R"(%1{"productId": %2, "productName": {"eng_USA": "Product %2 of the menu sent"},
             "holdingTime": 900, "warningTime": 60, "resetTime": 0, "lowerTemp": 150, "upperTemp": %3,
             "fanSpeed": 50, "zoneSplits": "1/1", "lidType": "None", "bottomType": "Normal"})")
                        .arg(i > 1 ? "," : "").arg(i).arg(i == 14 ? lastUpperTemp : 170).toUtf8();
    return R"({"menuVersion": 1, "products": [)" + products + "], \"productGroups\": []}";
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
    void restartsConfigured_data();
    void restartsConfigured();
    void killedDuringInstalls();

private:
    DisplayProgram &display(const QString &which) { return which == "p" ? *m_primary : *m_display; }
    QString hub(const QString &which) const { return which == "p" ? m_primaryHub.path() : m_hub.path(); }
    // Runs the member; its printed lines.
    QStringList member(const QStringList &args, const QString &which = QStringLiteral("s"));
    // Every file of the display's data tree whose name contains `part`.
    QStringList filesNamed(const QString &part) const;

    QTemporaryDir m_dir;
    DisplayPair::Hub m_hub;
    std::unique_ptr<DisplayProgram> m_display;
    // A primary display on a bus of its own: the other display's files come from node 2.
    DisplayPair::Hub m_primaryHub;
    std::unique_ptr<DisplayProgram> m_primary;
};

void TstFileMember::initTestCase()
{
    QVERIFY(m_hub.start(m_dir.path() + "/can.sock"));
    m_display.reset(new DisplayProgram("secondary", DisplayPair::secondaryEdits()));
    QVERIFY(m_display->root.write("/root/krtlfb_1", "#!/bin/sh\necho 1\n"));
    QVERIFY(QFile::link(m_display->root.root() + "/root/krtlfb_1", m_display->root.root() + "/root/krtlfb"));
    QVERIFY(m_display->start(m_hub.path()));
    QVERIFY(m_display->waitFor("machines started:").hasMatch());
    QVERIFY(m_primaryHub.start(m_dir.path() + "/primary.sock"));
    m_primary.reset(new DisplayProgram("primary", DisplayPair::primaryEdits()));
    QVERIFY(m_primary->start(m_primaryHub.path()));
    QVERIFY(m_primary->waitFor("machines started:").hasMatch());
}

void TstFileMember::cleanupTestCase()
{
    m_display.reset();
    m_primary.reset();
}

QStringList TstFileMember::member(const QStringList &args, const QString &which)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start("/usr/bin/python3", QStringList{QStringLiteral(KRT_CANMEMBER), hub(which)} + args);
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
    QTest::addColumn<QString>("which"); // "s" the secondary display, "p" the primary one
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("stored"); // the file that must hold the content; empty: nothing written
    const QByteArray script = "#!/bin/sh\necho evil >/tmp/evil\n# a shell program\n";
    // Whole: several records, the last one short; the full path keeps only its name.
    QTest::newRow("menu from the primary") << "s" << 1 << 11 << QByteArray("/root/menu.json") << menu() << QStringList{}
                                           << "menu.json";
    QTest::newRow("program from the updater") << "s" << 3 << 10 << QByteArray("/root/krtlfb_7") << program("#7")
                                              << QStringList{} << "krtlfb_7";
    QTest::newRow("personality from the updater")
        << "s" << 3 << 10 << QByteArray("/root/CFG_NEW.hcc") << AppFixture::personality(DisplayPair::secondaryEdits())
        << QStringList{} << "CFG_NEW.hcc";
    // Not at all: cut after two of six records, or a whole message with a wrong CRC.
    QTest::newRow("cut short") << "s" << 1 << 13 << QByteArray("dayParts.json") << content(3000, 'c')
                               << QStringList{"--stop-after", "2"} << "";
    QTest::newRow("wrong CRC") << "s" << 1 << 13 << QByteArray("dayParts.json") << content(1500, 'w')
                               << QStringList{"--bad-end-crc"} << "";
    // Hostile names.
    QTest::newRow("path out of the root") << "s" << 3 << 10 << QByteArray("../../etc/passwd") << content(40, 'p')
                                          << QStringList{} << "";
    QTest::newRow("name the id does not carry") << "s" << 1 << 11 << QByteArray("config.txt") << content(40, 'n')
                                                << QStringList{} << "";
    QTest::newRow("the program link itself") << "s" << 3 << 10 << QByteArray("krtlfb") << program() << QStringList{}
                                             << "";
    QTest::newRow("64 bytes, no terminator") << "s" << 3 << 10 << QByteArray("krtlfb_") + QByteArray(57, 'x')
                                             << program() << QStringList{} << "";
    QTest::newRow("menu from node 3") << "s" << 3 << 11 << QByteArray("menu.json") << menu() << QStringList{} << "";
    // Hostile content: the stored file stays.
    QTest::newRow("node 2: text as personality") << "p" << 2 << 15 << QByteArray("ui_id.hcc")
                                                 << QByteArray("17 bytes of text\n") << QStringList{} << "";
    QTest::newRow("node 2: not a menu") << "p" << 2 << 11 << QByteArray("/root/menu.json") << QByteArray("not a menu")
                                        << QStringList{} << "";
    QTest::newRow("node 2: menu with a row out of range") << "p" << 2 << 11 << QByteArray("/root/menu.json")
                                                          << menu(60000) << QStringList{} << "";
    QTest::newRow("node 2: not day parts") << "p" << 2 << 13 << QByteArray("/root/dayParts.json")
                                           << QByteArray("not day parts") << QStringList{} << "";
    QTest::newRow("node 2: one setting") << "p" << 2 << 12 << QByteArray("/root/config.txt")
                                         << QByteArray("passwdL1=1111\n") << QStringList{} << "";
    QTest::newRow("node 2: program") << "p" << 2 << 10 << QByteArray("krtlfb_evil") << program() << QStringList{}
                                     << "";
    QTest::newRow("node 3: program to a primary") << "p" << 3 << 10 << QByteArray("krtlfb_evil") << program()
                                                  << QStringList{} << "";
    QTest::newRow("node 3: shell script as program") << "s" << 3 << 10 << QByteArray("krtlfb_evil") << script
                                                     << QStringList{} << "";
    QTest::newRow("node 3: program cut short") << "s" << 3 << 10 << QByteArray("krtlfb_evil") << program().left(4096)
                                               << QStringList{} << "";
    QTest::newRow("node 3: text as personality") << "s" << 3 << 10 << QByteArray("CFG_evil.hcc")
                                                 << QByteArray("17 bytes of text\n") << QStringList{} << "";
    QTest::newRow("node 1: one setting") << "s" << 1 << 12 << QByteArray("/root/config.txt")
                                         << QByteArray("passwdL1=1111\n") << QStringList{} << "";
    QTest::newRow("node 3: splash screen") << "s" << 3 << 10 << QByteArray("splash-screen") << splashImage()
                                           << QStringList{} << "splash-screen";
    QTest::newRow("node 3: random bytes as splash screen") << "s" << 3 << 10 << QByteArray("splash-screen")
                                                           << content(5000, 's') << QStringList{} << "";
}

void TstFileMember::files()
{
    QFETCH(QString, which);
    QFETCH(int, node);
    QFETCH(int, id);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, options);
    QFETCH(QString, stored);
    QVERIFY(!data.isEmpty());
    DisplayProgram &d = display(which);
    const QString contentFile = m_dir.path() + "/content";
    {
        QFile f(contentFile);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    const QString rootDir = d.root.root() + "/root";
    // The files a message could replace (the display writes others itself).
    const QStringList kinds{"menu.json", "dayParts.json", "config.txt", "*.hcc", "krtlfb*"};
    QHash<QString, QByteArray> before;
    for (const QString &f : QDir(rootDir).entryList(kinds, QDir::Files | QDir::System))
        before.insert(f, d.root.read("/root/" + f));
    const QFileDevice::Permissions configMode = QFile::permissions(rootDir + "/config.txt");
    const int mark = d.mark();
    const QStringList said = member(QStringList{"send", QString::number(node), QString::number(id),
                                                QString::fromLatin1(nameField(name).toHex()), contentFile}
                                        + options,
                                    which);
    QVERIFY2(said.contains("sent") || said.contains("stopped"), qPrintable(said.join(" | ")));

    if (!stored.isEmpty()) {
        // The store ends in an fsync, which a loaded disk can hold up for long.
        QVERIFY(d.waitFor("stored: " + QRegularExpression::escape(stored), DisplayProgram::kWaitMs, mark).hasMatch());
        QCOMPARE(d.root.read("/root/" + stored), data);
        if (stored.startsWith("krtlfb"))
            QVERIFY(QFileInfo(rootDir + "/" + stored).permissions() & QFileDevice::ExeOwner);
        if (stored.endsWith(".hcc")) // the old personality goes once the new one is stored
            QCOMPARE(QDir(rootDir).entryList({"*.hcc"}), QStringList{stored});
        return;
    }
    // Nothing of this message reaches the files; a whole file sent after it
    // shows that the display has taken in everything before.
    const QString followUp = m_dir.path() + "/followup";
    {
        QFile f(followUp);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(splashImage());
    }
    const int followed = d.mark();
    const QStringList after =
        member({"send", "3", "10", QString::fromLatin1(nameField("splash-screen").toHex()), followUp}, which);
    QVERIFY2(after.contains("sent"), qPrintable(after.join(" | ")));
    QVERIFY2(d.waitFor("stored: splash-screen", DisplayProgram::kWaitMs, followed).hasMatch(), d.out.mid(mark).constData());
    for (const QString &f : QDir(rootDir).entryList(kinds, QDir::Files | QDir::System)) {
        QVERIFY2(before.contains(f), qPrintable(f));
        QVERIFY2(d.root.read("/root/" + f) == before.value(f), qPrintable(f));
    }
    QCOMPARE(QFile::permissions(rootDir + "/config.txt"), configMode);
    QCOMPARE(filesNamed("passwd"), QStringList{});
    QCOMPARE(filesNamed("xxxxxxxx"), QStringList{});
    QCOMPARE(filesNamed("evil"), QStringList{});
    QCOMPARE(d.root.read("/root/splash-screen"), splashImage()); // the follow-up's, never this message's
    QVERIFY(QFileInfo(rootDir + "/krtlfb").isSymLink() || which == "p");
    if (!options.isEmpty())
        return;
    // The refusal is said even when the follow-up's store was quicker to report.
    QVERIFY2(d.waitFor("refused|dropped", DisplayProgram::kWaitMs, mark).hasMatch(), d.out.mid(mark).constData());
}

// After every hostile file, each display starts again with its personality,
// its menu and its day parts.
void TstFileMember::restartsConfigured_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("personality");
    QTest::newRow("primary") << "p" << "CFG_4x2.hcc";
    QTest::newRow("secondary") << "s" << "CFG_NEW.hcc";
}

void TstFileMember::restartsConfigured()
{
    QFETCH(QString, which);
    QFETCH(QString, personality);
    DisplayProgram &d = display(which);
    d.stop();
    QVERIFY(d.start(hub(which)));
    QVERIFY(d.waitFor("machines started:").hasMatch());
    const QString log = QString::fromUtf8(d.out);
    QVERIFY2(log.contains("File id : file name is: " + personality), qPrintable(log));
    QVERIFY2(!log.contains("File id : " + personality + " refused") && !log.contains("is incomplete"), qPrintable(log));
    QVERIFY2(QRegularExpression("menu loaded: \\d+ entries from \\S*/root/menu.json").match(log).hasMatch(),
             qPrintable(log));
    // The day parts read from their file: no refusal, no missing file.
    QVERIFY2(!log.contains("Day-part file") && !log.contains("DayPart file doesn't exist") && !log.contains("rows refused"),
             qPrintable(log));
    QVERIFY(!d.root.read("/root/dayParts.json").isEmpty());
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
    if (status == "1") // the link names the program received
        QCOMPARE(m_display->root.read("/root/" + linked), program("#7"));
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
    QVERIFY(m_display->root.write("/root/krtlfb_1", program("\n#END\n")));
    QVERIFY(QFile::setPermissions(dir + "/krtlfb_1", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QFile::remove(dir + "/krtlfb");
    QVERIFY(QFile::link(dir + "/krtlfb_1", dir + "/krtlfb"));
    QStringList linkedSeen;
    for (int round = 0; round < 12; ++round) {
        QProcess sender;
        sender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sender.start("/usr/bin/python3", {QStringLiteral(KRT_CANMEMBER), m_hub.path(), "loop",
                                          QString::number(100 * (round + 1)), QStringLiteral("/bin/true")});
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
