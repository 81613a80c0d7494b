#pragma once
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QLabel;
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
    // The slave's own state: the toggle shows and flips what the slave does.
    void showSimulation(bool on);
    // The last thing a fault did, kept on show (a one-shot fault lasts one reply).
    void showNote(const QString &text);
    // Each fault button stays down while its fault waits for a reply.
    void showFaults(bool badCrc, bool nack, bool wrongNode, bool timeout);

signals:
    void newRegisterValue(int reg, uint16_t value);
    void requestBadCrc();
    void requestNack();
    void requestWrongNode();
    void requestTimeout();
    void simulationOnOff(bool on);

private:
    QTableWidget *m_table;
    QPushButton *m_badCrc = nullptr;
    QPushButton *m_nack = nullptr;
    QPushButton *m_wrongNode = nullptr;
    QPushButton *m_timeout = nullptr;
    QPushButton *m_sim = nullptr;
    QLabel *m_note = nullptr;
    bool m_simulation = true;
};
