/*
 * Downloads an update package and its detached signature, checks both and starts the installer.
 * downloadFile opens a hidden ".part" file and startRequest sends the request; httpReadyRead fills
 * m_file, and httpFinished chooses between a redirect, the signature request and checkPackage.
 * From there checkMembers and install follow, each from the callback of a successful step before
 * it. m_busy spans this chain, so the paths and m_file belong to one download at a time. Errors up
 * to the final rename go through fail, which cleans up and reports by downloadDone.
 */
#include "networkupdater.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QAuthenticator>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStorageInfo>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this plain function. It registers the
// embedded installer script even when the code is linked from a static library.
static void initUpdaterResources() { Q_INIT_RESOURCE(networkupdater); }

namespace {
// Applies to the openssl run and the tar run separately.
constexpr int kToolTimeoutMs = 60000;
constexpr qint64 kMaxSignatureBytes = 16 * 1024;
// No update unpacks to more than this (the program and the board images).
constexpr qint64 kMaxUnpackedBytes = 512LL * 1024 * 1024;
const char *const kInstaller = "/root/networkUpdates/installUpdate.sh";

// A member that would land outside the folder it is unpacked in.
bool unsafeMember(const QString &name)
{
    // Compares whole path parts: "pkg/../x" is refused even though it would stay inside, while
    // "a..b" is an ordinary name.
    if (name.startsWith(QLatin1Char('/')))
        return true;
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return true;
    }
    return false;
}
} // namespace

NetworkUpdater::NetworkUpdater(QObject *parent) : Qz7StateMachine(parent)
{
    initUpdaterResources();
    // Must end with "/", because downloadFile appends the file name directly.
    m_destPath = QStringLiteral("/root/") + QStringLiteral("networkUpdates/");
    m_trustAnchor = QStringLiteral("/root/updateSigningKey.pem");
}

NetworkUpdater::~NetworkUpdater()
{
    // abort() emits finished during the call, so the disconnect has to come first.
    if (m_reply) {
        m_reply->disconnect(this); // no end report from a half-destroyed object
        m_reply->abort();
    }
    dropFiles();
}

void NetworkUpdater::dropFiles()
{
    // Works at any stage and may run twice: a null file and empty paths are skipped, and removing
    // a file that is gone does nothing.
    if (m_file) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
    if (!m_partPath.isEmpty())
        QFile::remove(m_partPath);
    if (!m_sigPath.isEmpty())
        QFile::remove(m_sigPath);
}

void NetworkUpdater::fail(const QString &reason)
{
    qWarning().noquote() << reason;
    dropFiles();
    // deleteLater, not delete, because fail can run inside a signal of this very reply. m_busy is
    // cleared before the signal, so a slot connected to downloadDone may start the next download
    // at once.
    if (m_reply) {
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_busy = false;
    emit downloadDone(false, reason);
}

void NetworkUpdater::downloadFile()
{
    if (m_busy) {
        qWarning().noquote() << "Download already under way.";
        return;
    }
    m_url = QUrl(m_sourceUrl);
    if (!m_url.isValid()
        || (m_url.scheme() != QLatin1String("http") && m_url.scheme() != QLatin1String("https"))) {
        qWarning().noquote() << "Not an HTTP or HTTPS address:" << m_url.toDisplayString(QUrl::RemoveUserInfo);
        return;
    }
    m_url.setUserInfo(QString()); // credentials travel only through the authenticator
    // Decoding comes first, so an encoded slash counts as a separator: "/pub/a%2Fb.tgz" gives
    // "b.tgz".
    m_fileName = QFileInfo(m_url.path(QUrl::FullyDecoded)).fileName();
    if (m_fileName.isEmpty())
        m_fileName = QStringLiteral("index.html");
    if (m_fileName == QLatin1String("..") || m_fileName == QLatin1String(".")) {
        qWarning().noquote() << "Refused package name" << m_fileName;
        return;
    }
    if (!m_destPath.startsWith(QLatin1Char('/'))) {
        qWarning().noquote() << "Update folder must be absolute:" << m_destPath;
        return;
    }
    const QString dir = KrtPaths::path(m_destPath);
    if (!QDir(dir).exists())
        QDir().mkdir(dir);
    m_finalPath = dir + m_fileName;
    // For "a.tgz" the package is written to ".a.tgz.part" and the signature to ".a.tgz.part.sig",
    // both in the update folder. The plain name appears only after all checks have passed.
    m_partPath = QFileInfo(m_finalPath).absolutePath() + QStringLiteral("/.") + QFileInfo(m_finalPath).fileName()
                 + QStringLiteral(".part");
    m_sigPath = m_partPath + QStringLiteral(".sig");
    // Any earlier package of that name has to go: QFile::rename in install does not overwrite an
    // existing file.
    QFile::remove(m_finalPath);
    m_file = new QFile(m_partPath);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << QStringLiteral("Unable to save the file %1: %2.").arg(m_finalPath, m_file->errorString());
        delete m_file;
        m_file = nullptr;
        m_partPath.clear();
        m_sigPath.clear();
        return;
    }
    qInfo().noquote() << QStringLiteral("Downloading %1.").arg(m_finalPath);
    m_busy = true;
    m_aborted = false;
    m_fetchingSignature = false;
    m_redirects = 0;
    startRequest(m_url);
}

void NetworkUpdater::startRequest(QUrl url)
{
    // Each request, redirects included, may answer one authentication challenge. The old pointer
    // must not linger, since a new reply could get the same address.
    m_authReply = nullptr;
    QNetworkRequest request(url);
    // Redirects are followed here, counted and logged.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Made at the first download: on Qt 5 the access manager sets up the
    // bearer plugins and lists the interfaces, which no start-up needs.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
                &NetworkUpdater::slotAuthenticationRequired);
        connect(m_manager, &QNetworkAccessManager::sslErrors, this, &NetworkUpdater::sslErrors);
    }
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &NetworkUpdater::httpFinished);
    connect(m_reply, &QIODevice::readyRead, this, &NetworkUpdater::httpReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &NetworkUpdater::updateDataReadProgress);
}

// Serves both downloads, as m_file points to the package first and to the signature later. Only
// the signature has a size limit here: 16000 bytes written plus 400 new ones exceed 16384 and
// abort. abort() runs httpFinished, and with it fail, before it returns, so m_file is already
// deleted afterwards and must not be touched.
void NetworkUpdater::httpReadyRead()
{
    if (!m_file || !m_reply)
        return;
    const QByteArray data = m_reply->readAll();
    if (m_fetchingSignature && m_file->size() + data.size() > kMaxSignatureBytes) {
        m_reply->abort();
        return;
    }
    if (m_file->write(data) != data.size()) {
        qWarning().noquote() << "Package write failed:" << m_file->errorString();
        m_reply->abort();
    }
}

void NetworkUpdater::updateDataReadProgress(qlonglong bytesRead, qlonglong totalBytes)
{
    // Keeps the counters at the package's values while the small signature file is fetched. Qt
    // passes -1 as the total when the server gives no length.
    if (m_aborted || m_fetchingSignature)
        return;
    set_fileTotalBytes(int(totalBytes));
    set_fileReadBytes(int(bytesRead));
}

void NetworkUpdater::cancelDownload()
{
    qInfo().noquote() << "Download canceled.";
    // Set before abort(), because httpFinished runs within that call and uses the flag to report a
    // cancel instead of a network error.
    m_aborted = true;
    if (m_reply)
        m_reply->abort();
}

void NetworkUpdater::httpFinished()
{
    QNetworkReply *reply = m_reply;
    // Ignores a finished signal from any reply other than the current one.
    if (!reply || sender() != reply)
        return;
    if (m_aborted) {
        fail(QStringLiteral("Download canceled."));
        return;
    }
    m_file->flush();
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (reply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("Download failed: %1.").arg(reply->errorString()));
        return;
    }
    if (target.isValid()) {
        const QUrl next = m_url.resolved(target.toUrl());
        // Counts before comparing, so exactly kMaxRedirects hops are followed and the next one
        // fails. The signature request starts again from zero.
        if (++m_redirects > kMaxRedirects) {
            fail(QStringLiteral("Download failed: more than %1 redirects.").arg(kMaxRedirects));
            return;
        }
        if (next.scheme() != QLatin1String("http") && next.scheme() != QLatin1String("https")) {
            fail(QStringLiteral("Download failed: redirect to %1.").arg(next.toDisplayString(QUrl::RemoveUserInfo)));
            return;
        }
        qInfo().noquote() << QStringLiteral("Redirecting to %1 ?").arg(next.toDisplayString(QUrl::RemoveUserInfo));
        m_url = next;
        reply->deleteLater();
        m_reply = nullptr;
        // The body of the redirect answer may already be in the file; without emptying and
        // rewinding it, the package would start with those bytes.
        m_file->resize(0);
        m_file->seek(0);
        startRequest(m_url);
        return;
    }
    reply->deleteLater();
    m_reply = nullptr;
    // QFile buffers writes, so a full disk may show only at this flush. The message is built
    // before fail deletes m_file.
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError) {
        fail(QStringLiteral("Download failed: %1.").arg(m_file->errorString()));
        return;
    }
    m_file->close();
    delete m_file;
    m_file = nullptr;
    if (!m_fetchingSignature) {
        qInfo().noquote() << QStringLiteral("Downloaded %1 to %2.").arg(m_fileName, m_destPath);
        // The detached signature published beside the package.
        m_fetchingSignature = true;
        m_redirects = 0;
        m_file = new QFile(m_sigPath);
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail(QStringLiteral("Unable to save the file %1: %2.").arg(m_sigPath, m_file->errorString()));
            return;
        }
        QUrl sig = QUrl(m_sourceUrl);
        sig.setUserInfo(QString());
        // Appends to the encoded path and parses it strictly, so existing escapes survive:
        // "a%20b.tgz" becomes "a%20b.tgz.sig". The default mode would turn the "%" into "%25".
        sig.setPath(sig.path(QUrl::FullyEncoded) + QStringLiteral(".sig"), QUrl::StrictMode);
        m_url = sig;
        startRequest(m_url);
        return;
    }
    checkPackage();
}

void NetworkUpdater::checkPackage()
{
    // A relative key path is swapped for one that is not expected to exist, so it ends in the
    // error below. The signature is checked before tar reads the archive.
    const QString key = KrtPaths::path(m_trustAnchor.startsWith(QLatin1Char('/')) ? m_trustAnchor
                                                                                 : QStringLiteral("/nonexistent"));
    if (!QFileInfo(key).isFile()) {
        fail(QStringLiteral("Package not installed: no trust anchor %1.").arg(m_trustAnchor));
        return;
    }
    KrtProcess::run(
        QStringLiteral("/usr/bin/openssl"),
        {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-verify"), key,
         QStringLiteral("-signature"), m_sigPath, m_partPath},
        this,
        [this](const KrtProcessResult &r) {
            if (!r.ok()) {
                fail(QStringLiteral("Package not installed: signature check failed (%1).").arg(r.describe()));
                return;
            }
            checkMembers();
        },
        kToolTimeoutMs);
}

void NetworkUpdater::checkMembers()
{
    // The long listing gives each member's type and size: only files and
    // folders inside the package's folder, and no more than fits.
    KrtProcess::run(
        QStringLiteral("/usr/bin/tar"),
        {QStringLiteral("-tvzf"), m_partPath, QStringLiteral("--numeric-owner"), QStringLiteral("--full-time")}, this,
        [this](const KrtProcessResult &r) {
            if (!r.ok()) {
                fail(QStringLiteral("Package not installed: not a readable archive (%1).").arg(r.describe()));
                return;
            }
            // Captures type, size and name: "-rw-r--r-- 0/0 1234 DATE TIME pkg/run.sh" gives "-",
            // 1234 and "pkg/run.sh". Numeric owners keep blanks out of the second field, and the
            // single blank before the name preserves any leading blanks in it.
            static const QRegularExpression line(
                QStringLiteral("^(\\S)\\S*\\s+\\S+\\s+(\\d+)\\s+\\S+\\s+\\S+\\s(.*)$"));
            const QStorageInfo disk(QFileInfo(m_partPath).absolutePath());
            // With 300 MiB free the limit is 300 MiB, so two members of 200 MiB fail at the
            // second; with more than 512 MiB free, 512 MiB applies.
            const qint64 room = disk.isValid() ? qMin(kMaxUnpackedBytes, disk.bytesAvailable()) : kMaxUnpackedBytes;
            qint64 total = 0;
            for (const QString &entry : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QRegularExpressionMatch m = line.match(entry);
                if (!m.hasMatch()) {
                    fail(QStringLiteral("Package not installed: member listing %1 not understood.").arg(entry));
                    return;
                }
                const QChar type = m.captured(1).at(0);
                // Links are refused by type because their targets may lie elsewhere, which the
                // name check cannot see.
                if (type != QLatin1Char('-') && type != QLatin1Char('d')) {
                    fail(QStringLiteral("Package not installed: member %1 is not a file or folder.").arg(m.captured(3)));
                    return;
                }
                if (unsafeMember(m.captured(3))) {
                    fail(QStringLiteral("Package not installed: member %1 leaves its folder.").arg(m.captured(3)));
                    return;
                }
                total += m.captured(2).toLongLong();
                if (total > room) {
                    fail(QStringLiteral("Package not installed: it unpacks to more than %1 bytes.").arg(room));
                    return;
                }
            }
            install();
        },
        kToolTimeoutMs);
}

void NetworkUpdater::install()
{
    QFile res(QStringLiteral(":/resources/installUpdate.sh"));
    if (!res.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Package not installed: installer resource missing."));
        return;
    }
    // The job gets copies and leaves the members alone. The script is written before the rename,
    // so if writing fails the package still has its ".part" name and fail removes it.
    const QByteArray script = res.readAll();
    const QString installer = KrtPaths::path(QLatin1String(kInstaller));
    const QString part = m_partPath;
    const QString finalPath = m_finalPath;
    KrtFileJobs::post(
        this,
        [installer, script, part, finalPath]() {
            KrtFileResult r;
            QDir().mkpath(QFileInfo(installer).absolutePath());
            if (!KrtSafeFile::writeAtomic(installer, script, &r.error, 0700))
                return r;
            if (!QFile::rename(part, finalPath)) {
                r.error = QStringLiteral("cannot rename %1").arg(part);
                return r;
            }
            r.ok = true;
            return r;
        },
        [this, installer](const KrtFileResult &r) {
            if (!r.ok) {
                fail(QStringLiteral("Package not installed: %1.").arg(r.error));
                return;
            }
            // The package now has its final name and is no longer dropFiles' concern. The
            // installer gets only the bare file name, as one argument.
            m_partPath.clear();
            QFile::remove(m_sigPath);
            m_sigPath.clear();
            m_busy = false;
            if (!KrtProcess::startDetached(installer, {m_fileName})) {
                qWarning().noquote() << "Installer did not start:" << installer;
                emit downloadDone(false, QStringLiteral("installer did not start"));
                return;
            }
            qInfo().noquote() << "Update installer started for" << m_fileName;
            emit downloadDone(true, QString());
        });
}

void NetworkUpdater::slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // Qt asks again for the same reply when the server rejects the first answer; leaving the
    // authenticator untouched then prevents an endless exchange.
    if (m_authReply == reply)
        return; // refused once: the reply ends with its error
    m_authReply = reply;
    authenticator->setUser(m_userName);
    authenticator->setPassword(m_userPassword);
}

// Only logs. Since ignoreSslErrors() is not called, Qt ends the request with an error and
// httpFinished fails the download.
void NetworkUpdater::sslErrors(QNetworkReply *reply, QList<QSslError> errors)
{
    Q_UNUSED(reply);
    QStringList texts;
    for (const QSslError &e : errors)
        texts << e.errorString();
    qWarning().noquote() << QStringLiteral("One or more SSL errors has occurred: %1").arg(texts.join(QStringLiteral(", ")));
}
