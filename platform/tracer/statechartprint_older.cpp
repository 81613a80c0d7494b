// The chart printed through the print dialog: a printer or a file, as chosen
// there.
#include "statechartgraph.h"

#include <QDebug>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

void StateChartGraph::printGraph()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning("failed to open file, is it writable?");
        qDebug() << "failed to open file, is it writable? " << printer.outputFileName();
        return;
    }
    qDebug() << "printing " << printer.outputFileName();
    render(&painter, QRectF(), viewport()->rect(), Qt::KeepAspectRatio);
    painter.end();
}
