// The new board has no network updater object.
#include "cabinetmanager.h"

void CabinetManager::createNetworkUpdater() {}
