#pragma once
#include <QObject>
#include <QString>

// The holding log ("haccpController" to the screens). Its file work runs in
// a worker on "HaccpWorkerThread", which comes with the holding-log file.
class HaccpController : public QObject
{
    Q_OBJECT
public:
    explicit HaccpController(QObject *parent = nullptr);
    ~HaccpController() override;

public slots:
    void retrieveAllHaccpData(bool retrieveAll);
    void exportHaccpLog();

signals:
    void exportHaccpLogDone(QString result);
};
