#pragma once
#include <QObject>
#include <QString>

// The nmcli side of the network manager, on "wifiWorkerThread". The queries
// and the configuration steps come with the NetworkManager configuration.
class WifiWorker : public QObject
{
    Q_OBJECT
public:
    explicit WifiWorker(QObject *parent = nullptr);
    ~WifiWorker() override;

public slots:
    void scanWifi();

signals:
    void wifiScanString(QString json);
};
