#pragma once
#include "networkproperty.h"
#include "qz7statemachine.h"

#include <QFile>
#include <QList>
#include <QPointer>
#include <QSslError>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches an update package over HTTP(S) and, once its detached signature
// (the package address plus ".sig") verifies against the trust anchor and
// its tar members stay inside their folder, starts the package installer.
// The package is written under a ".part" name and only renamed when all
// checks passed, so a failed download leaves nothing behind.
class NetworkUpdater : public Qz7StateMachine
{
    Q_OBJECT
    KRT_NET_PROP(QString, sourceUrl)
    KRT_NET_PROP(QString, destPath)
    KRT_NET_PROP(bool, updateAvailableFlag)
    KRT_NET_PROP(int, fileTotalBytes)
    KRT_NET_PROP(int, fileReadBytes)
    KRT_NET_PROP(QString, userName)
    KRT_NET_PROP(QString, userPassword)
    // PEM public key the package signatures are checked with (a setting).
    KRT_NET_PROP(QString, trustAnchor)

public:
    explicit NetworkUpdater(QObject *parent = nullptr);
    ~NetworkUpdater() override;
    static constexpr int kMaxRedirects = 5;

public Q_SLOTS:
    void startRequest(QUrl url);
    void downloadFile();

private Q_SLOTS:
    void cancelDownload();
    void httpFinished();
    void httpReadyRead();
    void updateDataReadProgress(qlonglong bytesRead, qlonglong totalBytes);
    void slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void sslErrors(QNetworkReply *reply, QList<QSslError> errors);

Q_SIGNALS:
    // The end of one download: installed (installer started) or not, and why.
    void downloadDone(bool installed, QString reason);

private:
    void fail(const QString &reason);
    void checkPackage();
    void checkMembers();
    void install();
    void dropFiles();

    QUrl m_url;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QFile *m_file = nullptr;
    bool m_aborted = false;
    bool m_busy = false; // from downloadFile() until installed or failed

    QString m_fileName;   // package file name, from the address
    QString m_finalPath;  // destPath + file name
    QString m_partPath;   // package while it is not yet checked
    QString m_sigPath;    // its detached signature
    bool m_fetchingSignature = false;
    int m_redirects = 0;
    QNetworkReply *m_authReply = nullptr; // credentials are given once per reply
};
