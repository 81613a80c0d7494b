#pragma once
#include "errorinfomodel.h"
#include "krtboard.h"
#include "krterrorrecord.h"
#include "qz7statemachine.h"
#if KRT_BOARD_OLDER
#include "ioboarderrors.h"
#include <QPointer>
class KrtTimer;
class QModbusMaster;
class QModbusPollInfo;
#endif

#include <QDateTime>
#include <QList>
#include <QString>

// The error controller's worker, living on "krtErrorControllerThread": the
// definition table, the weekly log files in "errorLogs" under the data root,
// the log list and its model. Reached only through the proxy's queued calls;
// it never touches objects of the main thread.
class KrtErrorController : public Qz7StateMachine
{
    Q_OBJECT
public:
    // `cabinet` is kept for identification only: role and partner decisions
    // are made by the proxy on the main thread.
    explicit KrtErrorController(QObject *cabinet = nullptr, QObject *parent = nullptr);
    ~KrtErrorController() override;

    // The folder of the weekly files ("./errorLogs/" below the working folder "/root").
    static QString logDir();
    // The file name a raise at `today` goes to, given the folder's names.
    static QString chooseFileName(const QStringList &sortedNames, const QDate &today);
    QString currentLogFile() const { return m_logFilePath; }
    ErrorInfoModel *get_errorInfoModel() const { return m_errorInfoModel; }
    int definitionsCount() const { return int(m_definitions.size()); }
    const QList<ErrorTextRecord *> &errorsLogList() const { return m_errorsLogList; }

public slots:
    void prepareSm();
    void createDefinitionsList();
    void findAssignDescription(ErrorRecord *errRecord);
    void errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void updateErrorLogFileName();
    void retrieveErrorLog(QString logName);
    void retrieveAllErrorLogs();
    void deleteAllErrorLogs();
    void clearErrorLogList();
    // The serial number comes from the caller: the worker reads no settings.
    void exportErrorLog(QString serialNumber);
    // A condition without an error code, on top of the list while it lasts
    // (never written to the log files); one per key.
    void showNotice(QString key, QString text);
    void clearNotice(QString key);

    void initializationState_onEntry() { emit initializationDone(); }
    void initializationState_onExit() {}
    void disabledState_onEntry() {}
    void disabledState_onExit() {}
    void idleState_onExit() {}
#if KRT_BOARD_OLDER
    // The I/O board's error registers, read every 1.5 s after the previous
    // outcome; the primary display only starts this machine. The wait and
    // the request are the main thread's (the clock seam and the master live
    // there): this machine asks for the next read and takes its outcome.
    void enabledState_onEntry();
    void enabledState_onExit();
    void idleState_onEntry();
    void errorDetectedState_onEntry() {}
    void errorDetectedState_onExit();
    void scheduleErrorsMbInfo();
    void requestErrorsMbInfo();
    void processErrorMbInfo();
    // Handed over once at set-up: the master and the wait before each read
    // (both of the main thread) and the zone count.
    void setIoBoardPoll(QModbusMaster *master, KrtTimer *pollWait, int numberOfZones);
    // The wait before the next read, in ms.
    int errorPollIntervalMs() const { return m_pollIntervalMs; }
#else
    void enabledState_onEntry() {}
    void enabledState_onExit() {}
    void idleState_onEntry() {}
#endif

signals:
#if KRT_BOARD_OLDER
    // The wait before the next read of the error registers has ended.
    void errorPollDue();
#endif
    void initializationDone();
    void disableSignal();
    void enableSignal();

    void notifyError(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void notifyErrorClear(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void errorsLogListChanged();
    void errorsLogListCountChanged(int value);
    void errorInfoModelChanged(ErrorInfoModel *model);
    // Hand-offs to the main thread, which decides by role and sends over CAN.
    void forwardErrorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void forwardErrorClearInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void forwardClearAllErrorInfo();
    // After an export: the file written and whether every byte reached the stick.
    void errorLogExported(bool ok, QString path);
#if KRT_BOARD_OLDER
    // Probe `item`'s thermocouple status changed to `tcErr`.
    void zoneErrorStatusTcUpdate(ushort item, ushort tcErr);
#endif

private:
    // The board's part of the machine, added inside "enabledState".
    void prepareBoardSm(QState *enabled);
    QStringList listLogDir() const;
    void publish();
    void deleteOldFiles(const QStringList &names, const QDate &today);
    bool appendLine(const QByteArray &line);
    void set_errorsLogListCount(int value);
    int listCount() const { return int(m_notices.size() + m_errorsLogList.size()); }

    struct Notice
    {
        QString key;
        QString text;
        QDateTime at;
    };

    QObject *m_cabinet;
    ErrorRecord m_currentError;
    QList<ErrorTextRecord *> m_errorsLogList;
    int m_errorsLogListCount = 0;
    QList<ErrorRecord *> m_definitions;
    QString m_logFilePath;
    ErrorInfoModel *m_errorInfoModel = nullptr;
    QList<ErrorInfo> m_rows;
    QList<Notice> m_notices; // newest first
#if KRT_BOARD_OLDER
    void postPollWait(int ms); // ms < 0: stopped
    QModbusPollInfo *m_errorsMbInfo = nullptr;
    QPointer<KrtTimer> m_pollWait; // the main thread's
    int m_pollIntervalMs = 0;
    bool m_pollWanted = false; // a wait asked for and not stopped
    IoBoardErrors m_ioBoardErrors; // the last value of each of the 30 registers
    QPointer<QModbusMaster> m_master;
    int m_numberOfZones = 0;
#endif
};
