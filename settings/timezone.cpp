/*
 * Turns one fixed table of minute offsets into the rows of a list model. The constructor calls
 * load(), which derives two texts and a second count from each offset; the accessors then read
 * those stored rows by index. offsetSeconds() is static and goes straight to the table, so it
 * needs no model object. Both paths use the same index, so table order fixes what a stored row
 * number means.
 */
#include "timezone.h"

namespace {
// Offsets in minutes, in the order of the screen's list.
const int kOffsets[] = {-720, -660, -600, -540, -480, -420, -360, -300, -270, -240, -210, -180,
                        -120, -60,  0,    60,   120,  180,  210,  240,  270,  300,  330,  345,
                        360,  390,  420,  480,  540,  570,  600,  660,  720,  780};
constexpr int kRowCount = int(sizeof(kOffsets) / sizeof(kOffsets[0]));

QString offsetText(int minutes, bool twoDigitHours)
{
    if (minutes == 0)
        return QStringLiteral("UTC");
    // The sign is taken before qAbs() drops it: -270 splits into 4 and 30, giving "UTC-04:30" with
    // two-digit hours and "UTC-4:30" without.
    const QChar sign = minutes < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int m = qAbs(minutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(sign)
        .arg(m / 60, twoDigitHours ? 2 : 1, 10, QLatin1Char('0'))
        .arg(m % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

TimeZoneModel::TimeZoneModel(QObject *parent) : QAbstractListModel(parent) { load(); }

void TimeZoneModel::load()
{
    beginResetModel();
    m_rows.clear();
    // The id pads the hours and the name does not; swapping the two flags would change the ids
    // that callers compare.
    for (int i = 0; i < kRowCount; ++i)
        m_rows.append({offsetText(kOffsets[i], true), offsetText(kOffsets[i], false), kOffsets[i] * 60});
    endResetModel();
}

int TimeZoneModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QVariant TimeZoneModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows.at(index.row());
    if (role == TimeZoneIdRole)
        return r.id;
    if (role == NameRole || role == Qt::DisplayRole)
        return r.name;
    return {};
}

QVariant TimeZoneModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("ID");
    if (section == 1)
        return QStringLiteral("Name");
    return {};
}

QHash<int, QByteArray> TimeZoneModel::roleNames() const
{
    return {{TimeZoneIdRole, "timeZoneId"}, {NameRole, "name"}};
}

QVariantMap TimeZoneModel::getModelData(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return {{QStringLiteral("timeZoneId"), m_rows.at(row).id}, {QStringLiteral("name"), m_rows.at(row).name}};
}

QString TimeZoneModel::timeZoneId(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : QString();
}

QString TimeZoneModel::name(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).name : QString();
}

// Row 7 holds -300 minutes and gives -18000. An index outside the table gives 0, the same as the
// UTC row 14.
int TimeZoneModel::offsetSeconds(int row) { return row >= 0 && row < kRowCount ? kOffsets[row] * 60 : 0; }
