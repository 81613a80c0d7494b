/*
 * Browses folders for a firmware package, gathers progress text from a local socket and asks the
 * I/O board over Modbus to change its operation mode. The constructor puts the root at the bottom
 * of the path stack; pushPath and upPath then move the stack and refresh fwDir and upDirPossible.
 * A new connection installs a notifier that leads to readUpdateSocket, which appends to the log.
 * getPhuFwDirList searches one fixed subfolder apart from the browser and publishes a bare file
 * name, whereas readUpdateFile opens the name just as given.
 */
#include "updatemanager.h"

#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSettings>
#include <QSocketNotifier>
#include "krtdetails.h"

namespace {
constexpr quint8 IoBoardSlave = 1;
constexpr quint16 OperationModeCommand = 12;
constexpr quint16 BootloadMode = 3;
// Packages lie in this folder of the root, and match this name.
const char *const UpdateFolder = "krtupdate";
const char *const UpdateNamePattern = "*.tar.gz";
} // namespace

UpdateManager::UpdateManager(QModbusMaster *master, QObject *parent) : Qz7StateMachine(parent), m_master(master)
{
    m_model = new QFileSystemModel(this);
    m_model->setRootPath(updateRootFolder());
    m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    m_pathStack.append(m_model->rootPath());
    set_fwDir(m_pathStack.last());

    m_bootloadPoll = new QModbusPollInfo(1, this);
    m_bootloadPoll->setObjectName(QStringLiteral("bootloadModePollInfo"));

    // The model loads folders in the background, so sorting waits until the entries have arrived.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &UpdateManager::sortFileModel);

    QState *initState = newState("initState", nullptr, Quoted);
    QState *enabledState = newState("enabledState", nullptr, Quoted);
    QState *disabledState = newState("disabledState", nullptr, Quoted);
    newState("overrideState", nullptr, Quoted);
    newState("fatalErrorState", nullptr, Quoted);
    // As children of enabledState these share its t_disable transition: one disableSignal leaves
    // whichever of them is active.
    newState("modbusOffConfirmState", enabledState, Quoted);
    newState("requestBootloadState", enabledState, Quoted);
    QState *sendFileState = newState("sendFileState", enabledState, Quoted);
    newState("sendSegmentState", sendFileState, Quoted);
    newState("packetSentState", sendFileState, Quoted);
    newState("finishedState", enabledState, Quoted);

    // In initState an enableSignal has no transition to act on, so initializedSignal must come
    // first.
    newTransition(initState, disabledState, "t_initialized", "this", this, SIGNAL(initializedSignal()));
    newTransition(enabledState, disabledState, "t_disable", "this", this, SIGNAL(disableSignal()));
    newTransition(disabledState, enabledState, "t_enable", "this", this, SIGNAL(enableSignal()));
}

UpdateManager::~UpdateManager() = default;

QString UpdateManager::updateRootFolder()
{
    // Read afresh on each call, while the file model keeps the root it got in the constructor.
    QSettings settings(QSettings::UserScope, QStringLiteral("KrtProject"));
    return settings.value(QStringLiteral("KrtUpdate/UpdateRootFolder"), QStringLiteral("/media/sda1")).toString();
}

void UpdateManager::set_updateLogText(QString value)
{
    if (value.size() > MaxLogChars)
        value = value.right(MaxLogChars); // a chatty peer must not fill the memory
    m_updateLogText = value;
    emit updateLogTextChanged(value);
}

QModelIndex UpdateManager::getInitialPathIdx()
{
    return m_model->index(m_pathStack.first(), 0);
}

void UpdateManager::pushPath(QModelIndex idx)
{
    const QString path = m_model->filePath(idx);
    qDebug().noquote() << "Push Path, stack count: " + QString::number(m_pathStack.size())
                              + ", pushing update path: " + path;
    m_pathStack.append(path);
    set_fwDir(m_pathStack.last());
    // The root alone gives size 1 and no way up; one push makes it 2.
    set_upDirPossible(m_pathStack.size() > 1);
}

QModelIndex UpdateManager::upPath()
{
    qDebug().noquote() << "UP path, stack count: " + QString::number(m_pathStack.size());
    // The root stays: root, a, b becomes root, a, and a call at the root just returns the root's
    // index again.
    if (m_pathStack.size() > 1)
        m_pathStack.removeLast();
    set_fwDir(m_pathStack.last());
    set_upDirPossible(m_pathStack.size() > 1);
    return m_model->index(m_pathStack.last(), 0);
}

void UpdateManager::sortFileModel(QString dir)
{
    Q_UNUSED(dir)
    m_model->sort(0, Qt::AscendingOrder);
    qDebug() << "Directory sorted";
}

void UpdateManager::updateSocketNewConnection()
{
    // Null when no connection is pending; the current socket and notifier then stay as they are.
    QLocalSocket *socket = m_localServer.nextPendingConnection();
    if (!socket)
        return;
    // The newest connection is the one read; an older one is let go.
    if (m_updateSocket && m_updateSocket != socket)
        m_updateSocket->deleteLater();
    // The old socket is only scheduled for deletion, so its descriptor is still open while the
    // notifier watching it goes. On the first connection the pointer is null and delete does
    // nothing.
    delete m_readNotifier;
    m_updateSocket = socket;
    m_readNotifier = new QSocketNotifier(qintptr(socket->socketDescriptor()), QSocketNotifier::Read, this);
    // The generic parameter takes either an int or a QSocketDescriptor, depending on the Qt
    // version, and int(fd) converts both.
    connect(m_readNotifier, &QSocketNotifier::activated, this, [this](auto fd) { readUpdateSocket(int(fd)); });
}

void UpdateManager::readUpdateSocket(int socket)
{
    Q_UNUSED(socket)
    QByteArray buffer;
    if (m_updateSocket) {
        m_updateSocket->waitForReadyRead(0); // take what the descriptor holds
        char chunk[SocketChunk];
        while (m_updateSocket->bytesAvailable() > 0) {
            // The limit keeps the read inside chunk: 150 waiting bytes come as 64, 64 and 22.
            const qint64 n = m_updateSocket->read(chunk, qMin<qint64>(m_updateSocket->bytesAvailable(), SocketChunk));
            if (n <= 0)
                break;
            buffer.append(chunk, int(n));
        }
    }
    // Text ends at the first zero byte, and whatever followed it in this read is dropped.
    const int zero = buffer.indexOf('\0');
    if (zero >= 0)
        buffer.truncate(zero);
    set_updateLogText(m_updateLogText + QString::fromUtf8(buffer));
    qDebug().noquote() << "Update information: \n" + m_updateLogText;
}

void UpdateManager::getPhuFwDirList()
{
    const QString folder = QDir(updateRootFolder()).filePath(QLatin1String(UpdateFolder));
    const QStringList files =
        QDir(folder).entryList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    qDebug().noquote() << "files in " + folder << files;
    // The whole name must match, with case: "fw.tar.gz" does, "fw.tar.gz.bak" does not.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(QLatin1String(UpdateNamePattern))));
    // The list is sorted by name without regard to case, so the first match wins by alphabet, not
    // by age: "A.tar.gz" goes before "b.tar.gz".
    for (const QString &name : files) {
        if (pattern.match(name).hasMatch()) {
            qDebug().noquote() << "Found update file: " + name;
            set_updateFound(true);
            set_updateFilename(name);
            return;
        }
    }
    qCDebug(krtDetails) << "No update file found: ";
    // Clears the result of an earlier search, so a package that has gone is no longer offered.
    set_updateFound(false);
    set_updateFilename(QString());
}

void UpdateManager::readUpdateFile(QString fileName)
{
    QFile f(fileName);
    // On failure m_updateFile keeps its earlier bytes, so contents alone do not prove that this
    // call succeeded.
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Unable to open update file for reading: " + fileName;
        return;
    }
    m_updateFile = f.readAll();
}

void UpdateManager::requestMasterIoBootloadMode()
{
    // Filled in before the write, which gets the poll object by pointer.
    m_bootloadPoll->registers[0] = BootloadMode;
    if (m_master)
        m_master->holdingRegistersWrite(IoBoardSlave, OperationModeCommand, quint8(m_bootloadPoll->registers.size()), 1,
                                        m_bootloadPoll, false);
}
