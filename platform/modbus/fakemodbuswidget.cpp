/*
 * Shows a table of register values above a column of buttons and passes on what the user does as
 * signals. State comes back through updateRegister, showFaults and showSimulation. A fault button
 * waits for showFaults before it changes its look, whereas the simulation toggle flips
 * m_simulation first and then reports it.
 */
#include "fakemodbuswidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

FakeModbusWidget::FakeModbusWidget(int rows, const QStringList &names, QWidget *parent)
    : QWidget(parent), m_table(new QTableWidget(std::max(rows, 0), 2, this))
{
    m_table->setObjectName(QStringLiteral("fakeModbusWidget"));
    setWindowTitle(QStringLiteral("Fake modbus registers"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Value")});
    QStringList vlabels;
    // Labels count from 0 so that the header matches the register number; Qt's own would start at
    // 1. Those past the last row are ignored.
    for (int i = 0; i < 130; ++i)
        vlabels << QString::number(i);
    m_table->setVerticalHeaderLabels(vlabels);
    m_table->setColumnWidth(0, 360);
    m_table->setMaximumSize(1920, 1200);
    m_table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    for (int i = 0; i < names.size() && i < m_table->rowCount(); ++i)
        m_table->setItem(i, 0, new QTableWidgetItem(names.at(i)));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 100);
    auto button = [&](const QString &text) {
        auto *b = new QPushButton(text, this);
        // The object name keeps this first text, while showFaults later relabels a fault button,
        // for example "Nack: on".
        b->setObjectName(text);
        layout->addWidget(b, 0);
        return b;
    };
    // The fault buttons are checkable so that they show the slave's state;
    // a click only asks, the slave's answer sets the check.
    auto faultButton = [&](const QString &text, void (FakeModbusWidget::*request)()) {
        QPushButton *b = button(text);
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, [this, b, request] {
            // Qt has already flipped the check when clicked arrives; flipping it back keeps the
            // old state on show until the answer.
            b->setChecked(!b->isChecked());
            emit(this->*request)();
        });
        return b;
    };
    m_badCrc = faultButton(QStringLiteral("Bad CRC"), &FakeModbusWidget::requestBadCrc);
    m_nack = faultButton(QStringLiteral("Nack"), &FakeModbusWidget::requestNack);
    m_wrongNode = faultButton(QStringLiteral("Wrong Node"), &FakeModbusWidget::requestWrongNode);
    m_timeout = faultButton(QStringLiteral("Timeout"), &FakeModbusWidget::requestTimeout);
    m_sim = button(QStringLiteral("Simulation toggle"));
    m_sim->setCheckable(true);
    connect(m_sim, &QPushButton::clicked, this, &FakeModbusWidget::simulationToggle);
    showSimulation(m_simulation);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("faultNote"));
    layout->addWidget(m_note, 0);
    // Connected last, so filling in the names above is not taken for user input.
    connect(m_table, &QTableWidget::cellChanged, this, &FakeModbusWidget::processUserInput);
}

FakeModbusWidget::~FakeModbusWidget() = default;

void FakeModbusWidget::updateRegister(int reg, uint16_t value)
{
    if (reg < 0 || reg >= m_table->rowCount())
        return;
    // Both branches can fire cellChanged, so a value set here also leaves through
    // processUserInput. The echo dies out because setting an item to the value it holds reports no
    // change.
    if (QTableWidgetItem *item = m_table->item(reg, 1))
        item->setData(Qt::DisplayRole, int(value));
    else
        m_table->setItem(reg, 1, new QTableWidgetItem(QString::number(value)));
}

void FakeModbusWidget::processUserInput(int row, int column)
{
    const QTableWidgetItem *item = m_table->item(row, column);
    // Text that is no number, or a missing item, gives 0. The mask keeps the low 16 bits: 65537
    // becomes 1 and -1 becomes 65535.
    const int value = item ? item->text().toInt() : 0;
    emit newRegisterValue(row, uint16_t(value & 0xFFFF));
}

void FakeModbusWidget::showFaults(bool badCrc, bool nack, bool wrongNode, bool timeout)
{
    const struct { QPushButton *b; bool on; const char *name; } rows[] = {
        {m_badCrc, badCrc, "Bad CRC"}, {m_nack, nack, "Nack"}, {m_wrongNode, wrongNode, "Wrong Node"}, {m_timeout, timeout, "Timeout"}};
    for (const auto &r : rows) {
        // setChecked does not emit clicked, so showing a state sends no new request.
        r.b->setChecked(r.on);
        r.b->setText(QStringLiteral("%1: %2").arg(QLatin1String(r.name), r.on ? QStringLiteral("on") : QStringLiteral("off")));
    }
}

void FakeModbusWidget::simulationToggle()
{
    showSimulation(!m_simulation);
    emit simulationOnOff(m_simulation);
}

void FakeModbusWidget::showSimulation(bool on)
{
    m_simulation = on;
    m_sim->setChecked(on);
    m_sim->setText(QStringLiteral("Simulation toggle: %1").arg(on ? QStringLiteral("on") : QStringLiteral("off")));
}

void FakeModbusWidget::showNote(const QString &text) { m_note->setText(text); }
