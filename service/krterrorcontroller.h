#pragma once
#include "qz7statemachine.h"

// The error controller's worker, living on "krtErrorControllerThread".
// The error table, the log files and the list model come with the error
// log; for now it records what reaches it.
class KrtErrorController : public Qz7StateMachine
{
    Q_OBJECT
public:
    explicit KrtErrorController(QObject *parent = nullptr);
    ~KrtErrorController() override;

public slots:
    void errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void createDefinitionsList();
    void clearErrorLogList();
    void retrieveAllErrorLogs();
    void exportErrorLog();

    void idle_onEntry() {}
    void idle_onExit() {}

signals:
    void errorRaised(int mainCode, int subCode1, int subCode2, int subCode3);
    void errorCleared(int mainCode, int subCode1, int subCode2, int subCode3);
};
