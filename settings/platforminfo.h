#pragma once
#include <QObject>
#include <QString>

// Kernel and board-support texts for the service screens ("platformInfo").
class PlatformInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString osKernel READ get_osKernel WRITE set_osKernel NOTIFY osKernelChanged)
    Q_PROPERTY(QString bspInfo READ get_bspInfo WRITE set_bspInfo NOTIFY bspInfoChanged)
public:
    explicit PlatformInfo(QObject *parent = nullptr);

public slots:
    QString get_osKernel() const { return m_osKernel; }
    void set_osKernel(const QString &v);
    QString get_bspInfo() const { return m_bspInfo; }
    void set_bspInfo(const QString &v);

    // Starts "/bin/uname -a" and returns at once; osKernel follows when the
    // tool has finished (the screen binds to it). One run at a time.
    void getOsKernelInformation();
    void getBSPverInformation();

signals:
    void osKernelChanged(QString value);
    void bspInfoChanged(QString value);

private:
    QString m_osKernel;
    QString m_bspInfo;
    bool m_kernelRunning = false;
};
