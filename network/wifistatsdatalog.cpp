/*
 * Stores each Wi-Fi sample as a single item whose six values sit under custom roles, with names
 * for them handed to the model. Rows are added at the bottom and the oldest is dropped at the
 * limit, so once the table is full a row number points to a newer sample after each append.
 */
#include "wifistatsdatalog.h"

#include "roleitemmodel.h"

#include <QStandardItem>

namespace {
QHash<int, QByteArray> roleNames()
{
    return {{WifiStatsDataLog::ApConnectedFlagRole, "apConnectedFlag"},
            {WifiStatsDataLog::ApEssidRole, "apEssid"},
            {WifiStatsDataLog::ApMacAddressRole, "apMacAddress"},
            {WifiStatsDataLog::ApLinkQualityRole, "apLinkQuality"},
            {WifiStatsDataLog::ApSignalLevelRole, "apSignalLevel"},
            {WifiStatsDataLog::DateTimeStampRole, "dateTimeStamp"}};
}
} // namespace

WifiStatsDataLog::WifiStatsDataLog(QObject *parent) : QObject(parent), m_model(new RoleItemModel(roleNames()))
{
    // Parenting hands the model to this object, which deletes it as a child; the defaulted
    // destructor relies on that.
    m_model->setParent(this);
    // Samples fill column 0 only, although there are six labels: values are told apart by role,
    // not by column.
    m_model->setHorizontalHeaderLabels({QStringLiteral("AP Connected Flag"), QStringLiteral("AP ESSID"),
                                        QStringLiteral("AP MAC address"), QStringLiteral("AP Link Quality"),
                                        QStringLiteral("AP Signal Level"), QStringLiteral("Date-Time stamp")});
}

WifiStatsDataLog::~WifiStatsDataLog() = default;

void WifiStatsDataLog::appendItem(bool apConnectedFlag, QString apEssid, QString apMacAddress,
                                  double apLinkQuality, double apSignalLevel, QString dateTimeStamp)
{
    // Trimming comes before adding: at 3601 rows the count exceeds 3600, row 0 goes, and the
    // append restores 3601.
    if (m_model->rowCount() > MaxRows - 1)
        m_model->removeRow(0);
    auto *item = new QStandardItem;
    item->setData(apConnectedFlag, ApConnectedFlagRole);
    item->setData(apEssid, ApEssidRole);
    item->setData(apMacAddress, ApMacAddressRole);
    item->setData(apLinkQuality, ApLinkQualityRole);
    item->setData(apSignalLevel, ApSignalLevelRole);
    item->setData(dateTimeStamp, DateTimeStampRole);
    m_model->appendRow(item);
}

int WifiStatsDataLog::rowCount() const
{
    return m_model->rowCount();
}

QVariant WifiStatsDataLog::value(int row, int role) const
{
    // A row outside the table yields a null item, and the caller then gets an invalid QVariant.
    const QStandardItem *item = m_model->item(row, 0);
    return item ? item->data(role) : QVariant();
}
