#include "haccpcontroller.h"

#include "filelogworker.h"
#include "krtclock.h"

#include <QDebug>
#include <QThread>

namespace {
const int FirstPurgeMs = 10000;
const int PurgeCheckMs = 3600000;
QDateTime now() { return QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs()); }
} // namespace

HaccpController::HaccpController(QObject *parent)
    : Qz7StateMachine(parent), m_workerThread(new QThread), m_purgeTimer(new KrtTimer(this))
{
    qRegisterMetaType<HaccpData>("HaccpData");
    qRegisterMetaType<QList<HaccpData>>("QList<HaccpData>");
    setObjectName(QStringLiteral("haccpController"));
    set_haccpDataModel(new HaccpDataModel(this));
    if (!parent || !parent->property("haccpEnabled").toBool())
        return; // the requests go nowhere, the model stays empty

    m_worker = new FileLogWorker;
    m_workerThread->setObjectName(QStringLiteral("HaccpWorkerThread"));
    m_worker->moveToThread(m_workerThread);
    const auto Q = Qt::QueuedConnection;
    connect(this, &HaccpController::haccpDataLog, m_worker, &FileLogWorker::doAddHaccpDataLog, Q);
    connect(this, &HaccpController::removeDataLog, m_worker, &FileLogWorker::doRemoveHaccpDataLog, Q);
    connect(this, &HaccpController::exportDataLogToCsv, m_worker, &FileLogWorker::doHaccpFileExport, Q);
    connect(this, &HaccpController::retrieveHaccpData, m_worker, &FileLogWorker::retrieveAllHaccpData, Q);
    connect(this, &HaccpController::removeOldDataSignal, m_worker, &FileLogWorker::doRemoveOldHaccpDataLogs, Q);
    connect(m_worker, &FileLogWorker::addHaccpDone, this, &HaccpController::testFunction, Q);
    connect(m_worker, &FileLogWorker::removeHaccpDone, this, &HaccpController::testFunction, Q);
    connect(m_worker, &FileLogWorker::removeOldDataDone, this, &HaccpController::testFunction, Q);
    connect(m_worker, &FileLogWorker::fileExportComplete, this, &HaccpController::exportHaccpLogComplete, Q);
    connect(m_worker, &FileLogWorker::retrieveHaccpDataStarted, this, &HaccpController::loadStarted, Q);
    connect(m_worker, &FileLogWorker::haccpDataRows, this, &HaccpController::rowsArrived, Q);
    connect(m_worker, &FileLogWorker::retrievAllHaccpDataDone, this, &HaccpController::retrievAllHaccpDataComplete, Q);
    // Big rewrites and parses must not compete with the screen.
    m_workerThread->start(QThread::LowPriority);

    m_purgeTimer->setInterval(FirstPurgeMs);
    connect(m_purgeTimer, &KrtTimer::timeout, this, &HaccpController::removeOldHaccpData, Q);
    m_purgeTimer->start();
    m_lastPurge = now().addDays(-2); // so that the first check purges
}

HaccpController::~HaccpController()
{
    m_workerThread->quit();
    m_workerThread->wait();
    delete m_worker; // its thread has ended; it writes what is still pending
    delete m_workerThread;
}

void HaccpController::set_haccpDataModel(HaccpDataModel *model)
{
    m_haccpDataModel = model;
    emit haccpDataModelChanged(model);
}

int HaccpController::cabinetInt(const char *name) const { return parent() ? parent()->property(name).toInt() : 0; }

void HaccpController::logDataEntry(const HaccpData &dataLog) { emit haccpDataLog(FileLogWorker::entryBlock(dataLog)); }

void HaccpController::removeStartDataLogEntry(const HaccpData &dataLog)
{
    emit removeDataLog(FileLogWorker::entryBlock(dataLog));
}

void HaccpController::retrieveAllHaccpData(bool retrieveAll)
{
    if (m_worker) {
        ++m_loadsPending;
        setLoading(true);
    }
    emit retrieveHaccpData(FileLogWorker::loadBlock(cabinetInt("traysPerZone"), cabinetInt("zonesPerRow"), retrieveAll));
}

void HaccpController::setLoading(bool value)
{
    if (value == m_loading)
        return;
    m_loading = value;
    emit haccpLoadingChanged(value);
}

void HaccpController::loadStarted() { m_haccpDataModel->clear(); }

void HaccpController::rowsArrived(const QList<HaccpData> &rows) { m_haccpDataModel->addHaccpDataList(rows); }

void HaccpController::retrievAllHaccpDataComplete(QString result, int totalCount)
{
    m_haccpLogListCount = m_haccpDataModel->rowCount();
    emit haccpLogListCountChanged(m_haccpLogListCount);
    m_totalHaccpLogListCount = totalCount;
    emit totalHaccpLogListCountChanged(totalCount);
    if (m_loadsPending > 0 && --m_loadsPending == 0)
        setLoading(false);
    emit retrieveHaccpDataDone(result);
}

void HaccpController::exportHaccpLog()
{
    // The setting is read here, on its own thread; the worker gets a copy.
    QString serial;
    if (QObject *config = parent() ? parent()->findChild<QObject *>(QStringLiteral("configManager")) : nullptr)
        serial = config->property("serialNumber").toString();
    const QDateTime t = now();
    const QDateTime local = m_toLocal ? m_toLocal(t) : t;
    emit exportDataLogToCsv(FileLogWorker::exportBlock(serial, cabinetInt("traysPerZone"), cabinetInt("zonesPerRow"),
                                                       local.toString(QStringLiteral("yyMMdd-HHmmss")),
                                                       cabinetInt("numberOfRows"), cabinetInt("startingShelfNumber"),
                                                       cabinetInt("shelfNumberingOrder")));
}

void HaccpController::exportHaccpLogComplete(QString result) { emit exportHaccpLogDone(result); }

void HaccpController::removeOldHaccpData()
{
    const QDateTime t = now();
    if (t.addDays(-1) <= m_lastPurge)
        return;
    if (m_purgeTimer->interval() != PurgeCheckMs)
        m_purgeTimer->setInterval(PurgeCheckMs);
    m_lastPurge = t;
    const QDateTime local = m_toLocal ? m_toLocal(t) : t;
    emit removeOldDataSignal(FileLogWorker::cutOffBlock(local.addYears(-1).toString(QStringLiteral("yyyy/MM/dd"))));
}

void HaccpController::testFunction(QString result)
{
    if (!result.startsWith(QLatin1String("OK")))
        qWarning().noquote() << "Holding log:" << result;
}
