#include "haccpcontroller.h"

HaccpController::HaccpController(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("haccpController"));
}

HaccpController::~HaccpController() = default;

void HaccpController::retrieveAllHaccpData(bool retrieveAll)
{
    Q_UNUSED(retrieveAll)
}

void HaccpController::exportHaccpLog() {}
