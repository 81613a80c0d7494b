/*
 * Connects the cabinet's state machine to the holding log, whose file work runs in a worker on its
 * own low-priority thread. Requests are packed into byte blocks and emitted as signals, and
 * results come back through queued connections, so the model, counters and timers are touched on
 * the controller's thread alone. A load arrives as start, row chunks and end, in the order the
 * worker emitted them. One timer checks for a daily purge of entries older than a year, while
 * another reopens the log after a failure. Without an enabled parent no worker is created and the
 * requests reach no receiver.
 */
#include "haccpcontroller.h"

#include "filelogworker.h"
#include "krtclock.h"

#include <QDebug>
#include <QThread>

namespace {
const int FirstPurgeMs = 10000;
const int PurgeCheckMs = 3600000;
const qint64 DayMs = 86400000;
// A log that cannot be written is tried again this often, so the notice
// goes once the storage takes it again.
const int RetryMs = 60000;
QDateTime now() { return QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs()); }
} // namespace

HaccpController::HaccpController(QObject *parent)
    : Qz7StateMachine(parent), m_workerThread(new QThread), m_purgeTimer(new KrtTimer(this)),
      m_retryTimer(new KrtTimer(this))
{
    // Queued connections copy their arguments into an event, which needs these types registered by
    // name before the first emission.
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
    connect(this, &HaccpController::openHaccpLog, m_worker, &FileLogWorker::doOpenHaccpLog, Q);
    connect(m_worker, &FileLogWorker::openHaccpLogDone, this, &HaccpController::testFunction, Q);
    connect(m_worker, &FileLogWorker::logStateChanged, this, &HaccpController::logStateArrived, Q);
    // Big rewrites and parses must not compete with the screen.
    m_workerThread->start(QThread::LowPriority);

    m_purgeTimer->setInterval(FirstPurgeMs);
    connect(m_purgeTimer, &KrtTimer::timeout, this, &HaccpController::removeOldHaccpData, Q);
    m_purgeTimer->start();
    m_lastPurge = now().addDays(-2); // so that the first check purges
    KrtClock *clock = KrtClock::instance();
    // The purge check tests this value. With a start at 5000 ms and the first check at 15000 ms,
    // 15000 - 86400000 is above 5000 - 172800000, so the purge is due.
    m_lastPurgeMono = clock->monotonicMs() - 2 * DayMs;
    m_wallMinusMono = clock->wallMs() - clock->monotonicMs();
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(RetryMs);
    // Single shot: logStateArrived arms it again if the reopening also ends in a failure.
    connect(m_retryTimer, &KrtTimer::timeout, this, &HaccpController::openHaccpLog);
    // Loaded, and the journal folded in, once per start, before any request.
    emit openHaccpLog();
}

HaccpController::~HaccpController()
{
    // The worker may be deleted from here only once its thread has stopped, so quit and wait come
    // first. wait blocks until a slot that is still running has returned.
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

// Gives 0 without a parent, and also when the property is missing or is not a number.
int HaccpController::cabinetInt(const char *name) const { return parent() ? parent()->property(name).toInt() : 0; }

void HaccpController::logDataEntry(const HaccpData &dataLog) { emit haccpDataLog(FileLogWorker::entryBlock(dataLog)); }

void HaccpController::removeStartDataLogEntry(const HaccpData &dataLog)
{
    emit removeDataLog(FileLogWorker::entryBlock(dataLog));
}

void HaccpController::retrieveAllHaccpData(bool retrieveAll)
{
    // Loads are counted because they can overlap: after two calls the first answer leaves one
    // pending and loading stays on until the second. Without a worker no answer would come to
    // switch it off again.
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
    // Taken after the last chunk, so it is the number of rows in the model; totalCount is the
    // number in the log and can be larger.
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
    // Without a parent or a child of that name the serial number stays empty and the export still
    // goes out.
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

// Wall time minus monotonic time stays constant until the wall clock is set. Set forward an hour,
// it grows by 3600000 ms. The baseline moves at each call, so slow drift does not add up to a
// jump. The result stays true until a full day of monotonic time has passed since the last jump.
bool HaccpController::clockJumped(qint64 wallMs, qint64 monoMs)
{
    const qint64 shift = (wallMs - monoMs) - m_wallMinusMono;
    m_wallMinusMono = wallMs - monoMs;
    if (qAbs(shift) > ClockJumpMs) {
        qInfo().noquote() << "Holding log: the clock moved by" << shift / 1000
                          << "s; no entry is purged before a day has passed";
        m_jumpSeen = true;
        m_lastJumpMono = monoMs;
    }
    return m_jumpSeen && monoMs - m_lastJumpMono < DayMs;
}

void HaccpController::removeOldHaccpData()
{
    KrtClock *clock = KrtClock::instance();
    const qint64 mono = clock->monotonicMs();
    // Called before the daily test so that a jump is noticed at the next timer tick; the day of
    // waiting then starts close to the jump itself.
    const bool jumped = clockJumped(clock->wallMs(), mono);
    if (mono - DayMs <= m_lastPurgeMono)
        return;
    // The short first interval has done its work once a purge is due, even if a jump holds that
    // purge back.
    if (m_purgeTimer->interval() != PurgeCheckMs)
        m_purgeTimer->setInterval(PurgeCheckMs);
    // The cut-off comes from the wall clock: never from one that just jumped.
    if (jumped)
        return;
    // The purge is marked as done only past the jump test, so one held back is tried again at each
    // later check instead of waiting another day.
    const QDateTime t = now();
    m_lastPurge = t;
    m_lastPurgeMono = mono;
    const QDateTime local = m_toLocal ? m_toLocal(t) : t;
    // One calendar year back in local time; from 29 February this gives 28 February.
    emit removeOldDataSignal(FileLogWorker::cutOffBlock(local.addYears(-1).toString(QStringLiteral("yyyy/MM/dd"))));
}

void HaccpController::testFunction(QString result)
{
    Q_UNUSED(result) // failures arrive as the log's state
}

void HaccpController::logStateArrived(int state, const QString &why)
{
    // The timer is handled before the unchanged-state return, because a retry that fails for the
    // same reason must still arm the next one. A running timer is left alone, or frequent failed
    // requests would keep pushing the retry back.
    if (state == FileLogWorker::Stored)
        m_retryTimer->stop();
    else if (!m_retryTimer->isActive())
        m_retryTimer->start();
    // A new reason under the same state passes this test, so the notice text is renewed.
    if (state == m_logState && why == m_logProblem)
        return;
    m_logState = state;
    m_logProblem = why;
    emit haccpLogStateChanged(state);
    if (state == FileLogWorker::Stored)
        emit serviceNoticeCleared(noticeKey());
    else if (state == FileLogWorker::NotStored)
        emit serviceNotice(noticeKey(), tr("Holding log not written: %1").arg(why));
    else
        emit serviceNotice(noticeKey(), tr("Holding log cannot be used: %1").arg(why));
}
