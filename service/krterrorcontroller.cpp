/*
 * Appends raised error codes to weekly text files and keeps a list of them for a model, with
 * notices on top. A raise settles the file name, writes one line, emits its signals and joins the
 * list in memory; a clear only emits signals. Loading parses the line format that a raise writes,
 * so the two have to change together. Descriptions are looked up in the definitions that
 * prepareSm() builds, so it comes before raises and loads. publish() rebuilds the model's rows
 * from the notices and the loaded records.
 */
#include "krterrorcontroller.h"

#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalTransition>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QRegularExpression &typeRe()
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{1});.*$"));
    return re;
}
// Codes may be negative (a socket error of -1).
const QRegularExpression &lineRe()
{
    // Group 1 is the type, 2 the timestamp and 3 to 6 the four codes, separated by tabs. Text
    // after the fourth code is accepted and ignored.
    static const QRegularExpression re(QStringLiteral(
        "^([0-9]{1,9});([0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2});(-?[0-9]{1,3})\\t(-?[0-9]{1,3})\\t"
        "(-?[0-9]{1,3})\\t(-?[0-9]{1,3}).*$"));
    return re;
}
const QRegularExpression &logNameRe()
{
    static const QRegularExpression re(QStringLiteral("^el([0-9]{6})\\.txt$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}
// Reads the date out of a log name: "el240108.txt" gives 2024-01-08. Another name, or digits that
// form no calendar date, gives an invalid QDate, which callers use to skip the entry.
QDate nameDate(const QString &name)
{
    const auto m = logNameRe().match(name);
    return m.hasMatch() ? QDate::fromString(QStringLiteral("20") + m.captured(1), QStringLiteral("yyyyMMdd"))
                        : QDate();
}
QDateTime nowLocal() { return QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs()); }

// Opens the path only to fsync it. Used on the log folder after deletions, because a removed name
// is a change to the directory, not to the file.
bool fsyncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

KrtErrorController::KrtErrorController(QObject *cabinet, QObject *parent)
    : Qz7StateMachine(parent), m_cabinet(cabinet)
{
}

KrtErrorController::~KrtErrorController()
{
    // Both lists hold plain pointers without a QObject parent to rely on here, so they are freed
    // by hand, as wherever a list is emptied.
    qDeleteAll(m_errorsLogList);
    qDeleteAll(m_definitions);
}

QString KrtErrorController::logDir() { return KrtPaths::path(QStringLiteral("/root/errorLogs")); }

void KrtErrorController::prepareSm()
{
    // The model doubles as the mark that the machine exists; a second call would add every state
    // and transition again.
    if (m_errorInfoModel)
        return; // built once
    m_errorsLogListCount = 0;
    m_errorInfoModel = new ErrorInfoModel(this);

    QState *init = newState("initializationState", nullptr, Quoted);
    QState *enabled = newState("enabledState", nullptr, Quoted);
    QState *disabled = newState("disabledState", nullptr, Quoted);
    QState *idle = newState("idleState", enabled, Quoted);
    newTransition(init, enabled, "t_init_done", "this", this, SIGNAL(initializationDone()));
    newTransition(enabled, disabled, "t_disable", "this", this, SIGNAL(disableSignal()));
    prepareBoardSm(enabled);
    newTransition(disabled, enabled, "t_enable", "this", this, SIGNAL(enableSignal()));
    setInitialState(init);
    // Enabling again after a disable enters the idle state, since no history state is kept.
    enabled->setInitialState(idle);

    createDefinitionsList();
}

void KrtErrorController::createDefinitionsList()
{
    // Emptied first so that the table can be built again. The texts are translated at this moment,
    // so a change of language shows only after another call.
    while (!m_definitions.isEmpty())
        delete m_definitions.takeLast();
    int n = 0;
    const ErrorDefinition *rows = KrtErrorTable::rows(&n);
    for (int i = 0; i < n; ++i) {
        const ErrorDefinition &r = rows[i];
        m_definitions.append(new ErrorRecord(r.mainCode, r.subCode1, r.subCode2, r.subCode3,
                                             QCoreApplication::translate("KrtErrorController", r.text)));
    }
}

void KrtErrorController::findAssignDescription(ErrorRecord *errRecord)
{
    errRecord->set_description(KrtErrorTable::describe(m_definitions, errRecord->get_mainCode(),
                                                       errRecord->get_subCode1(), errRecord->get_subCode2(),
                                                       errRecord->get_subCode3()));
}

void KrtErrorController::set_errorsLogListCount(int value)
{
    m_errorsLogListCount = value;
    emit errorsLogListCountChanged(value);
}

// Returns true only when the whole line was written and fsynced; the caller turns false into a
// notice on the list.
bool KrtErrorController::appendLine(const QByteArray &line)
{
    QFile file(m_logFilePath);
    // Read access is needed to look at the last byte. Append mode puts the write at the end of the
    // file, wherever the seek below has left the position.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        qWarning() << "Error log: cannot open" << m_logFilePath << file.errorString();
        return false;
    }
    QByteArray out;
    // A line cut by a power loss is ended first, so it cannot swallow this one.
    const qint64 size = file.size();
    if (size > 0) {
        char last = '\n';
        if (file.seek(size - 1) && file.read(&last, 1) == 1 && last != '\n')
            out += '\n';
    }
    // If the file ends in "1;2024/03/0", the output starts with a newline: the fragment stays as a
    // line of its own, which the loader skips, and the new line remains readable.
    out += line;
    // One write of the whole line, then fsync: earlier lines are never rewritten.
    const bool ok = file.write(out) == out.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!ok)
        qWarning() << "Error log: write failed" << m_logFilePath << file.errorString();
    file.close();
    return ok;
}

// Handles one raised error. m_currentError is shared with the clear path and overwritten by each
// call, so the list gets a record of its own further down.
void KrtErrorController::errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    const QDateTime now = nowLocal();
    m_currentError.setCodes(mainCode, subCode1, subCode2, subCode3);
    m_currentError.set_timestamp(now);
    findAssignDescription(&m_currentError);

    // Done at each raise, so that the first error of a new week opens a new file without a
    // restart. It must precede appendLine(), which writes to m_logFilePath.
    updateErrorLogFileName();
    const QString errorCode = m_currentError.codesString();
    // The leading 1 is the type that retrieveErrorLog() looks for. Codes 12, 0, 3, 1 give
    // "1;2024/03/05 14:07:09;12", then 0, 3 and 1, each after a tab.
    const QByteArray line = "1;" + now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss;")).toLatin1()
                            + QByteArray::number(mainCode) + '\t' + QByteArray::number(subCode1) + '\t'
                            + QByteArray::number(subCode2) + '\t' + QByteArray::number(subCode3) + '\n';
    // The cloud hears of the error also when the line could not be written:
    // a full or failing flash is when the remote report matters most. The
    // failed write is itself shown on the list until a line gets through.
    const bool written = appendLine(line);
    // The timestamp is sent as whole seconds since the epoch, in text form.
    emit notifyError(QString::number(now.toMSecsSinceEpoch() / 1000), errorCode, m_currentError.get_description(),
                     QStringLiteral(" "));
    if (!written)
        showNotice(QStringLiteral("errorLog:write"),
                   tr("Error log not written: %1").arg(QFileInfo(m_logFilePath).fileName()));
    else
        clearNotice(QStringLiteral("errorLog:write"));

    emit forwardErrorInfo(mainCode, subCode1, subCode2, subCode3);

    auto *rec = new ErrorTextRecord(mainCode, subCode1, subCode2, subCode3, m_currentError.get_description());
    rec->set_timestamp(now);
    rec->set_dateText(now.toString(QStringLiteral("yyyy/MM/dd")));
    rec->set_timeText(now.toString(QStringLiteral("HH:mm:ss")));
    rec->set_codesText(errorCode);
    // The list now owns the record; it is deleted when the list is cleared, before an export
    // reloads it, or in the destructor.
    m_errorsLogList.append(rec);
    set_errorsLogListCount(listCount());
}

// Keeps at most one notice per key. The same text again changes nothing, so a repeated failure
// keeps its first time; a new text replaces the old one and moves to the top with the present
// time.
void KrtErrorController::showNotice(QString key, QString text)
{
    for (const Notice &n : std::as_const(m_notices))
        if (n.key == key && n.text == text)
            return; // shown once
    for (int i = 0; i < m_notices.size(); ++i)
        if (m_notices.at(i).key == key)
            m_notices.removeAt(i--);
    qInfo().noquote() << "Error list notice:" << text;
    m_notices.prepend({key, text, nowLocal()});
    publish();
}

void KrtErrorController::clearNotice(QString key)
{
    bool removed = false;
    for (int i = 0; i < m_notices.size(); ++i)
        if (m_notices.at(i).key == key) {
            qInfo().noquote() << "Error list notice cleared:" << m_notices.at(i).text;
            m_notices.removeAt(i--);
            removed = true;
        }
    // A key without a notice causes no rebuild of the model, so this can be called after each
    // successful write.
    if (removed)
        publish();
}

// A clear writes no log line and leaves the list as it is; the error remains in the history.
void KrtErrorController::errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    const QDateTime now = nowLocal();
    m_currentError.setCodes(mainCode, subCode1, subCode2, subCode3);
    m_currentError.set_timestamp(now);
    findAssignDescription(&m_currentError);
    emit notifyErrorClear(QString::number(now.toMSecsSinceEpoch() / 1000), m_currentError.codesString(),
                          m_currentError.get_description(), QStringLiteral(" "));
    emit forwardErrorClearInfo(mainCode, subCode1, subCode2, subCode3);
}

QStringList KrtErrorController::listLogDir() const
{
    QDir dir(logDir());
    QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);
    // The names carry yyMMdd, so character order is date order. chooseFileName() and
    // retrieveAllErrorLogs() both depend on it.
    std::sort(names.begin(), names.end()); // by character codes: oldest log first
    return names;
}

// Continues the newest file if it belongs to today's ISO week, otherwise names a new one after
// today. On 2024-01-10 an el240108.txt is kept; on 2024-01-15, a Monday, the answer is
// el240115.txt.
QString KrtErrorController::chooseFileName(const QStringList &sortedNames, const QDate &today)
{
    // The newest weekly file; names that are no log file do not count.
    QDate newest;
    QString digits;
    for (auto it = sortedNames.crbegin(); it != sortedNames.crend(); ++it) {
        const QDate d = nameDate(*it);
        if (d.isValid()) {
            newest = d;
            digits = logNameRe().match(*it).captured(1);
            break;
        }
    }
    int newestYear = 0, todayYear = 0;
    const int newestWeek = newest.isValid() ? newest.weekNumber(&newestYear) : 0;
    const int todayWeek = today.weekNumber(&todayYear);
    // The year is the one the ISO week belongs to, not the calendar year. Both 2024-12-30 and
    // 2025-01-02 lie in week 1 of 2025, so el241230.txt goes on over New Year, while equal week
    // numbers of different years do not match.
    if (newest.isValid() && newestWeek == todayWeek && newestYear == todayYear)
        return QStringLiteral("el") + digits + QStringLiteral(".txt");
    return QStringLiteral("el") + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
}

void KrtErrorController::deleteOldFiles(const QStringList &names, const QDate &today)
{
    // Weekly files whose week began more than a year ago.
    bool removed = false;
    for (const QString &name : names) {
        // el240108.txt is removed from 2025-01-09 on. Names without a valid date are left alone.
        const QDate d = nameDate(name);
        if (d.isValid() && d.addYears(1) < today && QFile::remove(logDir() + QLatin1Char('/') + name))
            removed = true;
    }
    // Makes the deletions last through a power loss; skipped when nothing was removed.
    if (removed)
        fsyncPath(logDir(), O_RDONLY | O_DIRECTORY);
}

void KrtErrorController::updateErrorLogFileName()
{
    if (!QDir().mkpath(logDir()))
        qWarning() << "Error log: cannot create" << logDir();
    const QDate today = nowLocal().date();
    const QStringList names = listLogDir();
    deleteOldFiles(names, today);
    // The names may still include files just deleted. That cannot affect the choice, as only a
    // file from the current week is reused.
    m_logFilePath = logDir() + QLatin1Char('/') + chooseFileName(names, today);
}

// Appends the readable records of one file in file order. It neither clears nor publishes;
// retrieveAllErrorLogs() reverses and publishes once after the last file. A file that cannot be
// opened adds nothing.
void KrtErrorController::retrieveErrorLog(QString logName)
{
    QFile file(logName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QList<QByteArray> pieces = file.readAll().split('\n');
    file.close();
    for (const QByteArray &piece : pieces) {
        const QString text = QString::fromLatin1(piece);
        const auto t = typeRe().match(text);
        // Lines of another type, empty pieces and damaged starts are dropped here before the
        // longer expression runs.
        if (!t.hasMatch() || t.captured(1) != QLatin1String("1"))
            continue;
        const auto m = lineRe().match(text);
        if (!m.hasMatch())
            continue;
        auto *rec = new ErrorTextRecord;
        // The expression checks digits only, so 2024/13/40 gets this far and yields an invalid
        // time. The record is still listed, with empty date and time texts.
        const QDateTime ts = QDateTime::fromString(m.captured(2), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        rec->set_timestamp(ts);
        rec->setCodes(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        // The file stores codes only, so old entries show the wording of the present definitions.
        findAssignDescription(rec);
        rec->set_dateText(ts.isValid() ? ts.toString(QStringLiteral("yyyy/MM/dd")) : QString());
        rec->set_timeText(ts.isValid() ? ts.toString(QStringLiteral("HH:mm:ss")) : QString());
        rec->set_codesText(QStringList{m.captured(3), m.captured(4), m.captured(5), m.captured(6)}.join(
            QLatin1Char('.')));
        m_errorsLogList.append(rec);
    }
}

// Rebuilds the rows from scratch: notices first, with "-" for the codes and 0 as main code, then
// the records in list order. Before prepareSm() there is no model, and the signal carries a null
// pointer.
void KrtErrorController::publish()
{
    m_rows.clear();
    for (const Notice &n : std::as_const(m_notices))
        m_rows.append(ErrorInfo(n.at.toString(QStringLiteral("yyyy/MM/dd")), n.at.toString(QStringLiteral("HH:mm:ss")),
                                QStringLiteral("-"), n.text, 0));
    for (const ErrorTextRecord *r : std::as_const(m_errorsLogList))
        m_rows.append(ErrorInfo(r->get_dateText(), r->get_timeText(), r->get_codesText(), r->get_description(),
                                r->get_mainCode()));
    if (m_errorInfoModel)
        m_errorInfoModel->updateModel(m_rows);
    emit errorInfoModelChanged(m_errorInfoModel);
    set_errorsLogListCount(listCount());
    emit errorsLogListChanged();
}

// Expects an empty list, as exportErrorLog() provides, because records already held would be
// reversed together with the new ones. With no files it returns without publishing.
void KrtErrorController::retrieveAllErrorLogs()
{
    const QStringList names = listLogDir();
    if (names.isEmpty())
        return;
    for (const QString &name : names)
        retrieveErrorLog(logDir() + QLatin1Char('/') + name);
    // Files and their lines were read oldest first; one reversal puts the newest on top.
    std::reverse(m_errorsLogList.begin(), m_errorsLogList.end());
    publish();
}

// Empties the list in memory only: log files and notices stay.
void KrtErrorController::clearErrorLogList()
{
    qDeleteAll(m_errorsLogList);
    m_errorsLogList.clear();
    publish();
}

// Removes every file in the folder, whatever its name; subfolders stay, as QFile::remove() does
// not delete directories. The list in memory is not touched, and the signal goes out even if the
// folder was empty.
void KrtErrorController::deleteAllErrorLogs()
{
    const QStringList names = listLogDir();
    if (!names.isEmpty()) {
        for (const QString &name : names)
            QFile::remove(logDir() + QLatin1Char('/') + name);
        fsyncPath(logDir(), O_RDONLY | O_DIRECTORY);
    }
    emit forwardClearAllErrorInfo();
}

// Reloads the list from the log files and writes it to the stick, newest first. Notices are not
// exported, and the screen's list is replaced by the reloaded one.
void KrtErrorController::exportErrorLog(QString serialNumber)
{
    qDeleteAll(m_errorsLogList);
    m_errorsLogList.clear();
    retrieveAllErrorLogs();
    if (m_errorsLogList.isEmpty())
        publish(); // nothing to read: the list still shows as emptied

    // Only [A-Za-z0-9-] of the serial reach the file name.
    serialNumber.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")));
    // Serial "AB/12" gives a name such as errorLog_AB12_240305-140709.txt; a slash left in would
    // point into another folder. The seconds keep exports made one after another apart.
    const QString path = KrtPaths::path(QStringLiteral("/media/sda1/errorLog_%1_%2.txt")
                                            .arg(serialNumber, nowLocal().toString(QStringLiteral("yyMMdd-HHmmss"))));
    QByteArray out;
    for (const ErrorTextRecord *r : std::as_const(m_errorsLogList))
        out += (r->get_dateText() + QLatin1Char(' ') + r->get_timeText() + QLatin1String("    ")
                + r->get_codesText() + QLatin1String("    ") + r->get_description() + QLatin1Char('\n'))
                   .toUtf8();
    // Written beside, fsynced and renamed: a pulled stick leaves no half file
    // under the final name. Nothing is ever deleted from the logs.
    QString why;
    // Without the mount folder no write is tried, and the reason stays empty in the message below.
    const bool ok = QDir(KrtPaths::path(QStringLiteral("/media/sda1"))).exists()
                    && KrtSafeFile::writeAtomic(path, out, &why);
    if (!ok)
        qDebug().noquote() << "Unable to Open File !!!" << path << why;
    // Sent on failure too, with the path that was meant.
    emit errorLogExported(ok, path);
}
