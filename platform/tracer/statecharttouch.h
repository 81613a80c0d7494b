#pragma once
#include <QLineF>

class QTouchEvent;

// A two-finger pinch of a touch event: the line between the two fingers where
// they were pressed and where they are now, and whether one was lifted.
// False unless exactly two points are down. The touch types differ between
// the two Qt versions, so each board has its own form.
bool statechartPinch(const QTouchEvent *touch, QLineF &pressed, QLineF &now, bool &released);
