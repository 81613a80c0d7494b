#pragma once
// Display id and orientation id wired into the display board, read once
// from its active-low GPIO lines (sysfs value files, through the data-path
// seam).
#include <QObject>
#include <QString>
#include <QVector>

class QuskPlusIDReader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int displayId READ get_displayId WRITE set_displayId NOTIFY displayIdChanged)
    Q_PROPERTY(int orientationId READ get_orientationId WRITE set_orientationId NOTIFY orientationIdChanged)
public:
    explicit QuskPlusIDReader(QObject *parent = nullptr);

    int get_displayId() const { return m_displayId; }
    int get_orientationId() const { return m_orientationId; }

    static QString valuePath(int line); // the board path of one line's value file

public slots:
    void set_displayId(int v);
    void set_orientationId(int v);

signals:
    void displayIdChanged(int value);
    void orientationIdChanged(int value);

private:
    static int readLines(const QVector<int> &lines);

    int m_displayId = 0;
    int m_orientationId = 0;
};
