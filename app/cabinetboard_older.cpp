// The older board's own start-up steps: the error controller reads the I/O
// board's error registers through the master, and the menu import's file
// model (never made) is published for the screens.
#include "cabinetmanager.h"

#include "cartevaproxy.h"
#include "krterrorcontrollert.h"

void CabinetManager::setUpBoardErrorPolling()
{
    // The zone count goes over as a value: the worker reads nothing of this thread.
    m_errorController->setIoBoardPoll(m_modbusMaster, m_numberOfZones);
}

void CabinetManager::publishBoardImportModel()
{
    publish(QStringLiteral("cvImportFilesModel"), m_cartevaProxy->importFilesModel());
}
