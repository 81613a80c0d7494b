/*
 * Shows a slave's registers as an editable table and turns edits and button clicks into signals.
 * An edit by the user leaves through newRegisterValue, while a value from the slave enters through
 * updateRegister, which keeps the table silent so that it does not come back as an edit. The class
 * holds no register values beyond the text in its cells.
 */
#include "fakemodbuswidget.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

FakeModbusWidget::FakeModbusWidget(QWidget *parent) : QWidget(parent), m_table(new QTableWidget(kRows, 2, this))
{
    setWindowTitle(QStringLiteral("Fake modbus registers"));
    m_table->setObjectName(QStringLiteral("fakeModbusWidget"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Value")});
    QStringList rows;
    for (int i = 0; i < kRows; ++i)
        rows << QString::number(i);
    m_table->setVerticalHeaderLabels(rows);
    m_table->setColumnWidth(0, 360);
    m_table->setMaximumSize(1920, 1200);
    m_table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    // Captures the local layout by reference, which works because the lambda is called only inside
    // this constructor.
    auto button = [&](const QString &text) {
        auto *b = new QPushButton(text, this);
        layout->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Bad CRC")), &QPushButton::clicked, this, &FakeModbusWidget::requestBadCrc);
    connect(button(QStringLiteral("Nack")), &QPushButton::clicked, this, &FakeModbusWidget::requestNack);
    connect(button(QStringLiteral("Wrong Node")), &QPushButton::clicked, this, &FakeModbusWidget::requestWrongNode);
    connect(button(QStringLiteral("Timeout")), &QPushButton::clicked, this, &FakeModbusWidget::requestTimeout);
    connect(m_table, &QTableWidget::cellChanged, this, &FakeModbusWidget::processUserInput);
}

void FakeModbusWidget::processUserInput(int row, int column)
{
    // An empty cell or text that is no number counts as 0. The mask keeps the low 16 bits, so
    // 65537 becomes 1 and -1 becomes 65535.
    const QTableWidgetItem *item = m_table->item(row, column);
    emit newRegisterValue(row, uint16_t((item ? item->text().toInt() : 0) & 0xFFFF));
}

void FakeModbusWidget::updateRegister(int reg, uint16_t value)
{
    if (reg < 0 || reg >= m_table->rowCount())
        return;
    const QSignalBlocker quiet(m_table); // a value set by the slave is not user input
    // Cells start without an item, so the first value for a row creates one.
    if (QTableWidgetItem *item = m_table->item(reg, 1))
        item->setText(QString::number(value));
    else
        m_table->setItem(reg, 1, new QTableWidgetItem(QString::number(value)));
}
