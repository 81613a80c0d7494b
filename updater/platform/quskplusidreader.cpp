/*
 * Builds two ids from GPIO value files while the object is being constructed. Each id comes from a
 * list of line numbers in which the position in the list gives the bit, and a line that reads zero
 * sets its bit. The change signals go out inside the constructor, before a caller can connect to
 * them, so a new owner has to read the getters.
 */
#include "quskplusidreader.h"
#include "krtpaths.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

QuskPlusIDReader::QuskPlusIDReader(QObject *parent) : QObject(parent)
{
    const int display = readLines({22, 23, 26, 27});
    qDebug() << "QUSK display id = " << display;
    set_displayId(display);
    const int orientation = readLines({44, 45, 46, 47, 63, 62});
    qDebug() << "QUSK orientation id = " << orientation;
    set_orientationId(orientation);
}

QString QuskPlusIDReader::valuePath(int line)
{
    return QStringLiteral("/sys/class/gpio/gpio") + QString::number(line) + QStringLiteral("/value");
}

// For {22, 23, 26, 27} with 22 and 26 reading 0 and the others 1, bits 0 and 2 are set and the id
// is 5. A missing, unopenable or non-numeric file leaves its bit at 0, just like a line that reads
// 1.
int QuskPlusIDReader::readLines(const QVector<int> &lines)
{
    int id = 0;
    for (int bit = 0; bit < lines.size(); ++bit) {
        const QString path = KrtPaths::path(valuePath(lines.at(bit)));
        QFile f(path);
        if (!f.exists()) {
            qDebug() << "../../platform/quskplusidreader" << " - file: " << path << " doesn't exist!";
            continue;
        }
        if (!f.open(QIODevice::ReadOnly)) {
            qDebug() << "../../platform/quskplusidreader" << "- couldn't open file: " << path;
            continue;
        }
        // A value file holds a few bytes; never read more than a line of it.
        QTextStream in(f.read(64));
        QString word;
        in >> word;
        f.close();
        qDebug() << "Gpio " << path << " says: " << word;
        bool ok = false;
        const int v = word.toInt(&ok, 10);
        if (ok && v <= 0) // active low
            id |= 1 << bit;
    }
    return id;
}

void QuskPlusIDReader::set_displayId(int v)
{
    m_displayId = v;
    emit displayIdChanged(v);
}

void QuskPlusIDReader::set_orientationId(int v)
{
    m_orientationId = v;
    emit orientationIdChanged(v);
}
