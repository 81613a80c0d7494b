// The update downloader against a local HTTPS server: only a package whose
// signature verifies and whose members stay in their folder is installed;
// every failed download leaves the update folder empty.
#include "networkupdater.h"
#include "testsupport.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtTest>
#include <sys/stat.h>

namespace {
// Runs a program to its end and gives false when it cannot start, takes longer than 60 s, crashes
// or exits with a code other than 0. Its error output then goes to the test log, since the
// caller's QVERIFY shows no more than the false result.
bool run(const QString &program, const QStringList &args, const QString &dir = {})
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args << p.readAllStandardError();
        return false;
    }
    return true;
}

// The mask 07777 drops the file type bits that stat() mixes into st_mode, so a regular file with
// mode 0700 gives exactly 0700. A failed stat() gives -1, which equals no mode.
int fileMode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Builds NAME.tar.gz holding NAME/updatescript.sh (and `extra` members).
const char *const kMakeTars = R"(
import io, sys, tarfile
folder = sys.argv[1]
class Zeros:
    def __init__(self, n):
        self.left = n
    def read(self, n=-1):
        k = self.left if n < 0 else min(n, self.left)
        self.left -= k
        return bytes(k)
def make(name, extra=()):
    with tarfile.open("%s/%s.tar.gz" % (folder, name), "w:gz", compresslevel=1) as t:
        script = ("#!/bin/sh\ntouch ../installed-%s\n" % name).encode()
        for member, data, mode, *link in [(name + "/updatescript.sh", script, 0o755)] + list(extra):
            info = tarfile.TarInfo(member)
            info.mode = mode
            if link:
                info.type, info.linkname = link
                t.addfile(info)
            elif isinstance(data, int):
                info.size = data
                t.addfile(info, Zeros(data))
            else:
                info.size = len(data)
                t.addfile(info, io.BytesIO(data))
for n in ("good", "badsig", "loop", "cut", "unsigned"):
    make(n)
make("evil", [("evil/../../escaped", b"x", 0o644)])
make("rooted", [("/tmp/rooted-escaped", b"x", 0o644)])
make("linked", [("linked/passwd", b"", 0o644, tarfile.SYMTYPE, "/etc/passwd")])
make("hardlinked", [("hardlinked/passwd", b"", 0o644, tarfile.LNKTYPE, "../../etc/passwd")])
make("bomb", [("bomb/zeros", 600 * 1024 * 1024, 0o644)])
)";
} // namespace

// Keys, archives, signatures and the server are made once and shared by the tests. Each test, and
// each data row, has a temporary root and a NetworkUpdater of its own, so files left by one
// download cannot reach the next.
class TstNetworkUpdater : public QObject
{
    Q_OBJECT
private slots:
    // The order matters: archives must exist before they are signed, and the TLS certificate must
    // be there before it is added to the trusted ones and handed to the server.
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        const QString d = m_files.path();
        QVERIFY(run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                                "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", d + "/tls.key", "-out",
                                d + "/tls.crt"}));
        QVERIFY(run("openssl", {"genpkey", "-algorithm", "RSA", "-out", d + "/sign.key"}));
        QVERIFY(run("openssl", {"pkey", "-in", d + "/sign.key", "-pubout", "-out", d + "/sign.pub"}));
        // A second key pair gives badsig a well-formed signature by the wrong signer, so its row
        // tests the match with the public key and not the handling of a damaged signature file.
        QVERIFY(run("openssl", {"genpkey", "-algorithm", "RSA", "-out", d + "/other.key"}));
        QVERIFY(run("/usr/bin/python3", {"-c", kMakeTars, d}));
        // Two names of kMakeTars are left out here: badsig is signed with the other key below, and
        // unsigned gets no .sig file at all. The harmful archives do get a good signature, so that
        // their rows reach the checks on members and size.
        for (const char *n : {"good", "loop", "cut", "evil", "rooted", "linked", "hardlinked", "bomb"})
            QVERIFY(run("openssl", {"dgst", "-sha256", "-sign", d + "/sign.key", "-out",
                                    d + "/" + n + ".tar.gz.sig", d + "/" + n + ".tar.gz"}));
        QVERIFY(run("openssl", {"dgst", "-sha256", "-sign", d + "/other.key", "-out", d + "/badsig.tar.gz.sig",
                                d + "/badsig.tar.gz"}));
        QFile pub(d + "/sign.pub");
        QVERIFY(pub.open(QIODevice::ReadOnly));
        m_publicKey = pub.readAll();

        // The default configuration holds for the whole process, so NetworkUpdater picks up the
        // test certificate without being told. untrustedServer() swaps it for a while and has to
        // put it back.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromPath(d + "/tls.crt"));
        QSslConfiguration::setDefaultConfiguration(ssl);

        // Only the error channel is forwarded to the test's own output; standard output stays
        // readable here, because the port number arrives on it.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start("/usr/bin/python3", {KRT_UPDATE_SERVER, d, d + "/tls.crt", d + "/tls.key"});
        QVERIFY(m_server.waitForStarted());
        QVERIFY(m_server.waitForReadyRead(20000));
        // The server prints its port as the first line. toInt() gives 0 for text that is no
        // number, which the next check refuses.
        const int port = m_server.readLine().trimmed().toInt();
        QVERIFY(port > 0);
        m_base = QStringLiteral("https://127.0.0.1:%1").arg(port);
    }
    // Closes the server's standard input and gives it 10 s to end by itself before it is killed.
    void cleanupTestCase()
    {
        m_server.closeWriteChannel();
        if (!m_server.waitForFinished(10000))
            m_server.kill();
    }

    void download_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("installed"); // the package's folder, or empty
        QTest::addColumn<QString>("reason");
        QTest::newRow("good, behind a password") << "/auth/good.tar.gz" << "good" << "";
        // The number in the path is one below the count of redirects: /redir/4 makes the 5 that
        // are still followed, /redir/5 makes the sixth that is refused.
        QTest::newRow("good after 5 redirects") << "/redir/4/good.tar.gz" << "good" << "";
        QTest::newRow("6 redirects") << "/redir/5/good.tar.gz" << "" << "more than 5 redirects";
        QTest::newRow("redirect loop") << "/loop/loop.tar.gz" << "" << "more than 5 redirects";
        QTest::newRow("bad signature") << "/files/badsig.tar.gz" << "" << "signature check failed";
        QTest::newRow("no signature") << "/files/unsigned.tar.gz" << "" << "Download failed";
        QTest::newRow("../ member") << "/files/evil.tar.gz" << "" << "evil/../../escaped leaves its folder";
        QTest::newRow("absolute member") << "/files/rooted.tar.gz" << "" << "leaves its folder";
        QTest::newRow("symbolic link member") << "/files/linked.tar.gz" << "" << "linked/passwd -> /etc/passwd is not a file or folder";
        QTest::newRow("hard link member") << "/files/hardlinked.tar.gz" << "" << "is not a file or folder";
        // The one large member holds 600 * 1024 * 1024 = 629145600 zero bytes, which pack into a
        // far smaller file, so the refusal has to come from the unpacked size and not from the
        // length of the download.
        QTest::newRow("archive bomb") << "/files/bomb.tar.gz" << "" << "it unpacks to more than";
        QTest::newRow("truncated body") << "/cut/cut.tar.gz" << "" << "Download failed";
        QTest::newRow("not found") << "/files/none.tar.gz" << "" << "Download failed";
        QTest::newRow("name ..") << "/files/%2E%2E" << "" << "";
    }
    void download()
    {
        QFETCH(QString, path);
        QFETCH(QString, installed);
        QFETCH(QString, reason);
        KrtTest::TempRoot root;
        // The public key has to lie in the root before the download starts, as the signature is
        // checked against it.
        QVERIFY(root.write("/root/updateSigningKey.pem", m_publicKey));
        // Set up before the updater exists, so the search for the password at the end covers what
        // is logged from its construction on.
        KrtTest::LogCapture log;
        NetworkUpdater u;
        u.set_sourceUrl(m_base + path);
        u.set_userName("user");
        // The colon is part of the password. HTTP Basic joins name and password with a colon and
        // splits at the first one, so a password with its own colon has to survive that.
        u.set_userPassword("s3cr:et");
        QSignalSpy done(&u, &NetworkUpdater::downloadDone);
        u.downloadFile();
        const QString dir = root.path("/root/networkUpdates");
        // %2E%2E decodes to "..", a file name that would mean the parent folder. No downloadDone
        // comes for it, so this row must return before the wait below, which would time out.
        if (path.endsWith("%2E%2E")) {
            QCOMPARE(done.count(), 0); // refused before any request
            QVERIFY(QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
            return;
        }
        // wait() looks for a new emission, so downloadDone has to come after downloadFile() has
        // returned; one sent inside the call would be missed here.
        QVERIFY(done.wait(30000));
        QCOMPARE(done.at(0).at(0).toBool(), !installed.isEmpty());
        QVERIFY2(done.at(0).at(1).toString().contains(reason), qPrintable(done.at(0).at(1).toString()));
        if (!installed.isEmpty()) {
            // The detached installer unpacks, runs the update script and cleans up.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir + "/installed-" + installed), 20000);
            // The package's script touches ../installed-good, so the marker appears while the
            // package folder still exists. The folder listing below is final only after the
            // installer has removed that folder, hence this second wait.
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(dir + "/" + installed), 20000);
            QCOMPARE(fileMode(dir + "/installUpdate.sh"), 0700);
            QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            left.sort();
            QCOMPARE(left, (QStringList{"good.tar.gz", "installUpdate.sh", "installed-good"}));
            QVERIFY(u.get_fileReadBytes() > 0);
        } else {
            QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        }
        // Unpacked in networkUpdates, evil/../../escaped climbs out of evil and then out of
        // networkUpdates, which would put the file at /root/escaped.
        QVERIFY(!QFileInfo::exists(root.path("/root/escaped")));
        // Searching for the part before the colon also finds the password when it was logged with
        // the colon percent-encoded or was cut there.
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains("s3cr"), qPrintable(line));
    }

    void untrustedServer()
    {
        const QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        QSslConfiguration bare = trusted;
        bare.setCaCertificates(QSslConfiguration::systemCaCertificates());
        QSslConfiguration::setDefaultConfiguration(bare);
        KrtTest::TempRoot root;
        QVERIFY(root.write("/root/updateSigningKey.pem", m_publicKey));
        KrtTest::LogCapture log;
        NetworkUpdater u;
        // The package is the good, signed one, so the missing CA certificate is what has to make
        // this download fail.
        u.set_sourceUrl(m_base + "/files/good.tar.gz");
        QSignalSpy done(&u, &NetworkUpdater::downloadDone);
        u.downloadFile();
        const bool ended = done.wait(30000);
        // Restored before the first check that can fail after the swap: a failing QVERIFY returns
        // at once and would leave the tests that follow without the test certificate.
        QSslConfiguration::setDefaultConfiguration(trusted);
        QVERIFY(ended);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QVERIFY(log.lines().filter("One or more SSL errors has occurred").size() == 1);
        QVERIFY(QDir(root.path("/root/networkUpdates")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

private:
    // Holds the keys, archives and signatures and is also the folder the server reads. Members are
    // destroyed in reverse order, so the server process goes before this folder is deleted.
    QTemporaryDir m_files;
    QProcess m_server;
    QString m_base;
    QByteArray m_publicKey;
};

QTEST_GUILESS_MAIN(TstNetworkUpdater)
#include "tst_networkupdater.moc"
