#include "krtvesk.h"

// Hold-cycle commands from the cloud: reset/restart of a tagged pan's hold,
// reset/restart by hold cycle id, and another cabinet's holding list.

void KrtVesk::handle_event_resetHoldCycle(QJsonObject veskObject)
{
    Q_UNUSED(veskObject);
}

bool KrtVesk::handle_event_resetZorHoldCycle(QString eventUuid, bool startNewCycle)
{
    Q_UNUSED(eventUuid);
    Q_UNUSED(startNewCycle);
    return false;
}

void KrtVesk::handle_event_holdingListReceived(QJsonObject veskObject)
{
    Q_UNUSED(veskObject);
}
