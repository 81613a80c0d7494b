/*
 * Reads the pinch through the QEventPoint calls; with any other number of points the three outputs
 * are left as they were.
 */
#include "statecharttouch.h"

#include <QTouchEvent>

bool statechartPinch(const QTouchEvent *touch, QLineF &pressed, QLineF &now, bool &released)
{
    const QList<QEventPoint> points = touch->points();
    if (points.size() != 2)
        return false;
    pressed = QLineF(points[0].pressPosition(), points[1].pressPosition());
    now = QLineF(points[0].position(), points[1].position());
    released = touch->touchPointStates() & QEventPoint::Released;
    return true;
}
