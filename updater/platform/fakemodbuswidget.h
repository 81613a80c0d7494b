#pragma once
// Register editor of the updater's simulated slave: a value column and four
// fault buttons; no register names.
#include <QWidget>
#include <cstdint>

class QTableWidget;

class FakeModbusWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 1410;
    explicit FakeModbusWidget(QWidget *parent = nullptr);
    QTableWidget *table() const { return m_table; }

public slots:
    void processUserInput(int row, int column);
    void updateRegister(int reg, uint16_t value);

signals:
    void newRegisterValue(int reg, uint16_t value);
    void requestBadCrc();
    void requestNack();
    void requestWrongNode();
    void requestTimeout();

private:
    QTableWidget *m_table;
};
