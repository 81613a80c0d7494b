/*
 * Declares a bounded sample table that is written through one append call and read back either by
 * row through the getters or by role through the shared model.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

class RoleItemModel;

// In-memory table of Wi-Fi samples (one row per association check) and its
// item model for the system monitor panel.
class WifiStatsDataLog : public QObject
{
    Q_OBJECT
public:
    enum Roles {
        // Starts at Qt::UserRole + 2, clear of Qt's built-in roles; the rest count up from it to
        // 263, so inserting a role in between renumbers those after it.
        ApConnectedFlagRole = 258,
        ApEssidRole,
        ApMacAddressRole,
        ApLinkQualityRole,
        ApSignalLevelRole,
        DateTimeStampRole,
    };
    static constexpr int MaxRows = 3601;

    explicit WifiStatsDataLog(QObject *parent = nullptr);
    ~WifiStatsDataLog() override;

    // The log keeps ownership, so the pointer is valid only while the log lives.
    RoleItemModel *model() const { return m_model; }

public slots:
    void appendItem(bool apConnectedFlag, QString apEssid, QString apMacAddress, double apLinkQuality,
                    double apSignalLevel, QString dateTimeStamp);
    // Row 0 is the oldest sample kept and rowCount() - 1 the newest.
    QVariant getApConnectionFlag(int row) const { return value(row, ApConnectedFlagRole); }
    QVariant getApEssid(int row) const { return value(row, ApEssidRole); }
    QVariant getApMacAddress(int row) const { return value(row, ApMacAddressRole); }
    QVariant getApLinkQuality(int row) const { return value(row, ApLinkQualityRole); }
    QVariant getApSignalLevel(int row) const { return value(row, ApSignalLevelRole); }
    QVariant getDateTimeStamp(int row) const { return value(row, DateTimeStampRole); }
    int rowCount() const;

private:
    QVariant value(int row, int role) const;

    RoleItemModel *m_model;
};
