/*
 * Starts the class-wide counter at 0, so the first request gets 1.
 */
#include "cansendrequest.h"

quint32 CanSendRequest::requestId = 0;
