// Qt 5's bearer management: some platforms bring the network up only for an
// open network session.
#include "nfcmanager.h"

#include <QDebug>
#include <QNetworkConfigurationManager>
#include <QNetworkSession>
#include <QSettings>

void NFCmanager::openNetworkSessionIfRequired()
{
    // An open session is kept, so a repeated call changes nothing.
    if (networkSession || !parent() || !parent()->property("iAmMaster").toBool())
        return;
    QNetworkConfigurationManager manager;
    const auto caps = manager.capabilities();
    qInfo().noquote() << "NfcManager... check capabilities! " + QString::number(int(caps), 16);
    if (!caps.testFlag(QNetworkConfigurationManager::NetworkSessionRequired))
        return;
    const QString hashes(71, QLatin1Char('#'));
    qInfo().noquote() << "Network session required!" + hashes;
    QSettings settings(QSettings::UserScope, QStringLiteral("KrtProject"));
    settings.beginGroup(QStringLiteral("KrtNetwork"));
    const QString id = settings.value(QStringLiteral("DefaultNetworkConfiguration")).toString();
    settings.endGroup();
    // An unknown identifier gives an invalid configuration, which fails the state test below and
    // leads to the default one.
    QNetworkConfiguration config = manager.configurationFromIdentifier(id);
    // Discovered includes the bit of Defined, so the whole mask is compared: a configuration that
    // is merely defined gives a nonzero result here but is not ready for use.
    if ((config.state() & QNetworkConfiguration::Discovered) != QNetworkConfiguration::Discovered) {
        config = manager.defaultConfiguration();
        qInfo().noquote() << "manager.defaultConfiguration()   !" + hashes;
    }
    // As a child of this object the session lives as long as the manager, while the configuration
    // manager above is only needed for the lookup.
    networkSession = new QNetworkSession(config, this);
    networkSession->open();
}
