// The new board's start-up has no steps of its own here: the I/O-board
// manager decodes the board's errors, and the menu import has no file model.
#include "cabinetmanager.h"

void CabinetManager::setUpBoardErrorPolling() {}
void CabinetManager::publishBoardImportModel() {}
