#include "wifiworker.h"

#include <QDebug>

WifiWorker::WifiWorker(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("wifiWorker"));
}

WifiWorker::~WifiWorker() = default;

void WifiWorker::scanWifi()
{
    qInfo() << "Wi-Fi scan requested";
}
