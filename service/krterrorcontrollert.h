#pragma once
#include <QObject>
#include <QString>

class KrtErrorController;
class QModbusMaster;
class QThread;

// Main-thread proxy of the error controller: every error source passes its
// main code and three sub-codes here; the worker on "krtErrorControllerThread"
// keeps the log. The screens see this object as "krtErrorController".
class KrtErrorControllerT : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sibLinkBroken READ get_sibLinkBroken WRITE set_sibLinkBroken NOTIFY sibLinkBrokenChanged)
public:
    KrtErrorControllerT(QModbusMaster *modbusMaster, QObject *parent = nullptr);
    ~KrtErrorControllerT() override;

    KrtErrorController *worker() const { return m_worker; }
    QThread *workerThread() const { return m_thread; }

public slots:
    void errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void createDefinitionsList();
    void clearErrorLogList();
    void retrieveAllErrorLogs();
    void exportErrorLog();
    bool get_sibLinkBroken() const { return m_sibLinkBroken; }
    void set_sibLinkBroken(bool value);

signals:
    void sibLinkBrokenChanged(bool value);
    // (time stamp, error code text, description, value): an error was raised.
    void notifyError(QString timeStamp, QString errorCode, QString errorDesc, QString value);

    // To the worker, queued.
    void call_startSm();
    void call_errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void call_errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3);
    void call_createDefinitionsList();
    void call_clearErrorLogList();
    void call_retrieveAllErrorLogs();
    void call_exportErrorLog();

private:
    QModbusMaster *m_modbusMaster;
    QThread *m_thread;
    KrtErrorController *m_worker;
    bool m_sibLinkBroken = false;
};
