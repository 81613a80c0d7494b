#include "krtvesk.h"

// Cloud command dispatch and the command answers.

void KrtVesk::handle_event_commandError(QString command, qlonglong cmdTimeStamp, QString batchId,
                                        QString description)
{
    Q_UNUSED(command);
    Q_UNUSED(cmdTimeStamp);
    Q_UNUSED(batchId);
    Q_UNUSED(description);
}
