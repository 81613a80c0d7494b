// The older board publishes a network updater as "numgr" on every display;
// nothing starts it.
#include "cabinetmanager.h"
#include "networkupdater.h"

void CabinetManager::createNetworkUpdater()
{
    m_networkUpdater = new NetworkUpdater(this);
    m_networkUpdater->setObjectName(QStringLiteral("numgr"));
    publish(QStringLiteral("numgr"), m_networkUpdater);
}
