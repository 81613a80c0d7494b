#pragma once
#include "krtboard.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class ErrorInfoModel;
class KrtErrorController;
class QModbusMaster;
class QThread;

// Main-thread proxy of the error controller: every error source passes its
// main code and three sub-codes here; the worker on "krtErrorControllerThread"
// keeps the log. The screens see this object as "krtErrorController".
// `cabinet` is the application object: its uiRole, hasMirrorDisplay and
// hasSecondaryDisplay properties choose the forwarding, and its
// sendErrorInfo / sendErrorClearInfo / sendClearAllErrorInfo carry it.
class KrtErrorControllerT : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sibLinkBroken READ get_sibLinkBroken WRITE set_sibLinkBroken NOTIFY sibLinkBrokenChanged)
    Q_PROPERTY(int errorsLogListCount READ get_errorsLogListCount WRITE set_errorsLogListCount NOTIFY
                   errorsLogListCountChanged)
    Q_PROPERTY(ErrorInfoModel *errorInfoModel READ get_errorInfoModel CONSTANT)
    // Date and time of the log's oldest and newest records (empty without any).
    Q_PROPERTY(QString firstRecord READ get_firstRecord NOTIFY recordSpanChanged)
    Q_PROPERTY(QString lastRecord READ get_lastRecord NOTIFY recordSpanChanged)
public:
    explicit KrtErrorControllerT(QObject *cabinet, QObject *parent = nullptr);
    ~KrtErrorControllerT() override;

    KrtErrorController *worker() const { return m_worker; }
    QThread *workerThread() const { return m_thread; }
    // Where the export takes the serial number from (main thread); by default
    // the cabinet's "configManager" child's serialNumber.
    void setSerialNumberSource(std::function<QString()> source) { m_serialSource = std::move(source); }
#if KRT_BOARD_OLDER
    // The worker reads the I/O board's error registers through `master`
    // (its requests are made on the master's thread) for `numberOfZones`
    // zones, and its thermocouple reports come out of this object.
    void setIoBoardPoll(QModbusMaster *master, int numberOfZones);
#endif

public slots:
    void errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void createDefinitionsList();
    void deleteAllErrorLogs();
    void clearErrorLogList();
    void retrieveAllErrorLogs();
    void exportErrorLog();
    // A condition without an error code, shown on the list while it lasts.
    void showServiceNotice(QString key, QString text) { emit call_showNotice(key, text); }
    void clearServiceNotice(QString key) { emit call_clearNotice(key); }
    bool get_sibLinkBroken() const { return m_sibLinkBroken; }
    void set_sibLinkBroken(bool value);
    int get_errorsLogListCount() const { return m_errorsLogListCount; }
    void set_errorsLogListCount(int value);
    ErrorInfoModel *get_errorInfoModel() const { return m_errorInfoModel; }
    void set_errorInfoModel(ErrorInfoModel *source);
    QString get_firstRecord() const { return m_firstRecord; }
    QString get_lastRecord() const { return m_lastRecord; }

signals:
    void sibLinkBrokenChanged(bool value);
    void errorsLogListCountChanged(int value);
    // (time stamp, error code text, description, value): raised / cleared.
    void notifyError(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void notifyErrorClear(QString timeStamp, QString errorCode, QString errorDesc, QString value);
    void errorLogExported(bool ok, QString path);
    void recordSpanChanged();

    // To the worker, queued.
    void call_startSm();
#if KRT_BOARD_OLDER
    void zoneErrorStatusTcUpdate(ushort item, ushort tcErr);
#endif
    void callPrepareSm();
    void call_errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void call_errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void call_createDefinitionsList();
    void call_deleteAllErrorLogs();
    void call_clearErrorLogList();
    void call_retrieveAllErrorLogs();
    void call_exportErrorLog(QString serialNumber);
    void call_showNotice(QString key, QString text);
    void call_clearNotice(QString key);

private:
    void forwardRaise(int m, int s1, int s2, int s3);
    void forwardClear(int m, int s1, int s2, int s3);
    void forwardClearAll();
    int cabinetInt(const char *name) const;
    void callCabinet(const char *method, int m, int s1, int s2, int s3);

    QPointer<QObject> m_cabinet;
    QThread *m_thread;
    KrtErrorController *m_worker;
    ErrorInfoModel *m_errorInfoModel;
    QString m_firstRecord, m_lastRecord;
    std::function<QString()> m_serialSource;
    bool m_sibLinkBroken = false;
    int m_errorsLogListCount = 0;
};
