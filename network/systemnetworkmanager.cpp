#include "systemnetworkmanager.h"

#include "wifiworker.h"

#include <QThread>

SystemNetworkManager::SystemNetworkManager(QObject *parent)
    : Qz7StateMachine(parent), m_thread(new QThread), m_worker(new WifiWorker)
{
    setObjectName(QStringLiteral("systemNetworkManager"));
    m_thread->setObjectName(QStringLiteral("wifiWorkerThread"));
    m_worker->moveToThread(m_thread);
    connect(this, &SystemNetworkManager::call_scanWifi, m_worker, &WifiWorker::scanWifi, Qt::QueuedConnection);
    connect(m_worker, &WifiWorker::wifiScanString, this, &SystemNetworkManager::wifiScanString,
            Qt::QueuedConnection);
    m_thread->start();

    QState *idle = newState("idle");
    setInitialState(idle);
}

SystemNetworkManager::~SystemNetworkManager()
{
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void SystemNetworkManager::scanWifi()
{
    emit call_scanWifi();
}
