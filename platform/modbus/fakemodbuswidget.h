#pragma once
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QTableWidget;
class QPushButton;

// Developer's window onto one simulated slave: one row per register
// (description, value) and the buttons that arm its faults.
class FakeModbusWidget : public QWidget
{
    Q_OBJECT
public:
    FakeModbusWidget(int rows, const QStringList &names, QWidget *parent = nullptr);
    ~FakeModbusWidget() override;

    QTableWidget *table() const { return m_table; }

public slots:
    void updateRegister(int reg, uint16_t value);
    void processUserInput(int row, int column);
    void simulationToggle();

signals:
    void newRegisterValue(int reg, uint16_t value);
    void requestBadCrc();
    void requestNack();
    void requestWrongNode();
    void requestTimeout();
    void simulationOnOff(bool on);

private:
    QTableWidget *m_table;
    bool m_simulation = true;
};
