#pragma once
#include <QObject>

// Holder of the display board's identity. Nothing reads board hardware in
// this build: both values stay 0.
class QuskPlusIDReader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int displayId READ get_displayId WRITE set_displayId NOTIFY displayIdChanged)
    Q_PROPERTY(int orientationId READ get_orientationId WRITE set_orientationId NOTIFY orientationIdChanged)
public:
    explicit QuskPlusIDReader(QObject *parent = nullptr) : QObject(parent) {}
    int get_displayId() const { return m_displayId; }
    int get_orientationId() const { return m_orientationId; }
public slots:
    // Emit on every store, as the board code expects.
    void set_displayId(int v) { m_displayId = v; emit displayIdChanged(v); }
    void set_orientationId(int v) { m_orientationId = v; emit orientationIdChanged(v); }
signals:
    void displayIdChanged(int value);
    void orientationIdChanged(int value);
private:
    int m_displayId = 0;
    int m_orientationId = 0;
};
