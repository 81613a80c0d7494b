#pragma once
#include "haccpdatamodel.h"
#include "qz7statemachine.h"

#include <QDateTime>
#include <QString>
#include <functional>

class FileLogWorker;
class KrtTimer;
class QThread;

// The holding log ("haccpController" to the screens). Its file work runs in
// a FileLogWorker on "HaccpWorkerThread", which exists only when the cabinet
// (the parent) has the holding log enabled; the parent's traysPerZone and
// zonesPerRow, and its "configManager" child's serialNumber, go with the
// requests.
class HaccpController : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(HaccpDataModel *haccpDataModel READ get_haccpDataModel WRITE set_haccpDataModel NOTIFY
                   haccpDataModelChanged)
    Q_PROPERTY(int haccpLogListCount READ get_haccpLogListCount NOTIFY haccpLogListCountChanged)
    Q_PROPERTY(int totalHaccpLogListCount READ get_totalHaccpLogListCount NOTIFY totalHaccpLogListCountChanged)
    // A load is under way: rows are arriving in the model.
    Q_PROPERTY(bool haccpLoading READ get_haccpLoading NOTIFY haccpLoadingChanged)
    // Whether what the log holds is on the storage: 0 stored, 1 changes kept
    // in memory only (a write failed), 2 the log cannot be read or written.
    Q_PROPERTY(int haccpLogState READ get_haccpLogState NOTIFY haccpLogStateChanged)
public:
    explicit HaccpController(QObject *parent = nullptr);
    ~HaccpController() override;

    // The cabinet's local time of a moment (adjustToLocalDateTime); identity by default.
    void setLocalTimeSource(std::function<QDateTime(const QDateTime &)> toLocal) { m_toLocal = std::move(toLocal); }
    FileLogWorker *worker() const { return m_worker; }
    QThread *workerThread() const { return m_workerThread; }
    KrtTimer *purgeTimer() const { return m_purgeTimer; }

    HaccpDataModel *get_haccpDataModel() const { return m_haccpDataModel; }
    void set_haccpDataModel(HaccpDataModel *model);
    int get_haccpLogListCount() const { return m_haccpLogListCount; }
    int get_totalHaccpLogListCount() const { return m_totalHaccpLogListCount; }
    bool get_haccpLoading() const { return m_loading; }
    int get_haccpLogState() const { return m_logState; }
    KrtTimer *retryTimer() const { return m_retryTimer; }

    // The key of the holding log's notice on the service error list.
    static QString noticeKey() { return QStringLiteral("haccpLog"); }
    // A wall-clock jump of more than this (ms) holds the purge back this long
    // (monotonic): a wrong date set right again within a day costs no entry.
    static constexpr qint64 ClockJumpMs = 86400000;

public slots:
    void logDataEntry(const HaccpData &dataLog);
    void removeStartDataLogEntry(const HaccpData &dataLog);
    void retrieveAllHaccpData(bool retrieveAll);
    void retrievAllHaccpDataComplete(QString result, int totalCount);
    void exportHaccpLog();
    void exportHaccpLogComplete(QString result);
    void removeOldHaccpData();
    void testFunction(QString result);

signals:
    void haccpDataLog(QByteArray block);
    void removeDataLog(QByteArray block);
    void removeOldDataSignal(QByteArray block);
    void retrieveHaccpData(QByteArray block);
    void exportDataLogToCsv(QByteArray block);
    void retrieveHaccpDataDone(QString result);
    void exportHaccpLogDone(QString result);
    void haccpDataModelChanged(HaccpDataModel *model);
    void haccpLogListCountChanged(int value);
    void totalHaccpLogListCountChanged(int value);
    void haccpLoadingChanged(bool value);
    void haccpLogStateChanged(int value);
    void openHaccpLog();
    // To the service error list.
    void serviceNotice(QString key, QString text);
    void serviceNoticeCleared(QString key);

private:
    int cabinetInt(const char *name) const;
    void setLoading(bool value);
    void loadStarted();
    void rowsArrived(const QList<HaccpData> &rows);
    void logStateArrived(int state, const QString &why);
    bool clockJumped(qint64 wallMs, qint64 monoMs);

    QThread *m_workerThread;
    HaccpDataModel *m_haccpDataModel = nullptr;
    int m_haccpLogListCount = 0;
    int m_totalHaccpLogListCount = 0;
    KrtTimer *m_purgeTimer;
    QDateTime m_lastPurge;
    // The daily spacing and the jump check run on the monotonic clock: a
    // wall clock set a year ahead and back would otherwise stop the purge.
    qint64 m_lastPurgeMono = 0;
    qint64 m_wallMinusMono = 0; // at the last check
    qint64 m_lastJumpMono = 0;
    bool m_jumpSeen = false;
    KrtTimer *m_retryTimer;
    int m_logState = 0;
    QString m_logProblem;
    FileLogWorker *m_worker = nullptr;
    std::function<QDateTime(const QDateTime &)> m_toLocal;
    int m_loadsPending = 0;
    bool m_loading = false;
};
