#include "krterrorcontroller.h"

#include <QDebug>

KrtErrorController::KrtErrorController(QObject *parent) : Qz7StateMachine(parent)
{
    setObjectName(QStringLiteral("krtErrorControllerWorker"));
    QState *idle = newState("idle");
    setInitialState(idle);
}

KrtErrorController::~KrtErrorController() = default;

void KrtErrorController::errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    qInfo() << "Error raised:" << mainCode << subCode1 << subCode2 << subCode3;
    emit errorRaised(mainCode, subCode1, subCode2, subCode3);
}

void KrtErrorController::errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    qInfo() << "Error cleared:" << mainCode << subCode1 << subCode2 << subCode3;
    emit errorCleared(mainCode, subCode1, subCode2, subCode3);
}

void KrtErrorController::createDefinitionsList() {}
void KrtErrorController::clearErrorLogList() {}
void KrtErrorController::retrieveAllErrorLogs() {}
void KrtErrorController::exportErrorLog() {}
