/*
 * Reads the pinch through QTouchEvent::TouchPoint; the event's combined states show a release when
 * either finger has been lifted.
 */
#include "statecharttouch.h"

#include <QTouchEvent>

bool statechartPinch(const QTouchEvent *touch, QLineF &pressed, QLineF &now, bool &released)
{
    const QList<QTouchEvent::TouchPoint> points = touch->touchPoints();
    if (points.size() != 2)
        return false;
    pressed = QLineF(points[0].startPos(), points[1].startPos());
    now = QLineF(points[0].pos(), points[1].pos());
    released = touch->touchPointStates() & Qt::TouchPointReleased;
    return true;
}
