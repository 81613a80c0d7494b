/*
 * Holds the state of a firmware update: a file model with a stack of visited folders, the
 * package's name and bytes, the log text from a local socket and the poll object for the boot-load
 * request. Signals drive the state machine, and one entry hook acts by sending that request, while
 * the other hooks are empty. The browsing, socket and search slots work on the members directly
 * and do not ask which state is active. The class exists only when KRT_BOARD_OLDER is nonzero.
 */
#pragma once
// Firmware download to the I/O board, the older board's way: folder browser,
// update socket, update search and the boot-load request. Nothing constructs
// it yet.
#if KRT_BOARD_OLDER
#include "krtproperty.h"
#include "qz7statemachine.h"

#include <QByteArray>
#include <QLocalServer>
#include <QModelIndex>
#include <QStringList>

class QFileSystemModel;
class QLocalSocket;
class QModbusMaster;
class QModbusPollInfo;
class QSocketNotifier;

class UpdateManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool updateFound READ get_updateFound WRITE set_updateFound NOTIFY updateFoundChanged)
    Q_PROPERTY(QString updateFilename READ get_updateFilename WRITE set_updateFilename NOTIFY updateFilenameChanged)
    Q_PROPERTY(QString updateLogText READ get_updateLogText WRITE set_updateLogText NOTIFY updateLogTextChanged)
    Q_PROPERTY(QString fwDir READ get_fwDir WRITE set_fwDir NOTIFY fwDirChanged)
    Q_PROPERTY(bool upDirPossible READ get_upDirPossible WRITE set_upDirPossible NOTIFY upDirPossibleChanged)
public:
    // The text kept from the update socket: the newest this many characters.
    static constexpr int MaxLogChars = 64 * 1024;
    // Size of the stack buffer in readUpdateSocket, which loops for longer input.
    static constexpr int SocketChunk = 64;

    // The master is not owned and must outlive its use here; with null, no request is sent.
    UpdateManager(QModbusMaster *master, QObject *parent = nullptr);
    ~UpdateManager() override;

    // The browser's root: settings "KrtUpdate/UpdateRootFolder", else the stick.
    static QString updateRootFolder();
    QLocalServer *localServer() { return &m_localServer; }
    QModbusPollInfo *bootloadPoll() const { return m_bootloadPoll; }
    QFileSystemModel *fileModel() const { return m_model; }
    QStringList pathStack() const { return m_pathStack; }
    // Empty until readUpdateFile has succeeded once.
    QByteArray updateFileContents() const { return m_updateFile; }

signals:
    void updateFoundChanged(bool value);
    void updateFilenameChanged(QString value);
    void updateLogTextChanged(QString value);
    void fwDirChanged(QString value);
    void upDirPossibleChanged(bool value);
    // Leads from initState to disabledState; enableSignal and disableSignal then switch between
    // disabledState and enabledState.
    void initializedSignal();
    void disableSignal();
    void enableSignal();

public slots:
    bool get_updateFound() const { return m_updateFound; }
    KRT_ALWAYS_SETTER(bool, updateFound)
    QString get_updateFilename() const { return m_updateFilename; }
    KRT_ALWAYS_SETTER(QString, updateFilename)
    QString get_updateLogText() const { return m_updateLogText; }
    // Written out because it trims: a text of 65546 characters loses its first 10.
    void set_updateLogText(QString value);
    QString get_fwDir() const { return m_fwDir; }
    KRT_ALWAYS_SETTER(QString, fwDir)
    bool get_upDirPossible() const { return m_upDirPossible; }
    KRT_ALWAYS_SETTER(bool, upDirPossible)

    void initState_onEntry() {}
    void initState_onExit() {}
    void enabledState_onEntry() {}
    void enabledState_onExit() {}
    void disabledState_onEntry() {}
    void disabledState_onExit() {}
    void overrideState_onEntry() {}
    void overrideState_onExit() {}
    void fatalErrorState_onEntry() {}
    void fatalErrorState_onExit() {}
    void modbusOffConfirmState_onEntry() {}
    void modbusOffConfirmState_onExit() {}
    void requestBootloadState_onEntry() { requestMasterIoBootloadMode(); }
    void requestBootloadState_onExit() {}
    void sendFileState_onEntry() {}
    void sendFileState_onExit() {}
    void sendSegmentState_onEntry() {}
    void sendSegmentState_onExit() {}
    void packetSentState_onEntry() {}
    void packetSentState_onExit() {}
    void finishedState_onEntry() {}
    void finishedState_onExit() {}

    void getPhuFwDirList();
    void processReadDirectory() {}
    void installUpdate() {}
    // The descriptor passed in is ignored; the data comes from m_updateSocket.
    void readUpdateSocket(int socket);
    void updateSocketNewConnection();
    void sortFileModel(QString dir);
    QModelIndex getInitialPathIdx();
    QModelIndex upPath();
    // The index must come from m_model, which turns it into a path.
    void pushPath(QModelIndex idx);
    void readUpdateFile(QString fileName);
    void requestMasterIoBootloadMode();

private:
    QFileSystemModel *m_model = nullptr;
    bool m_updateFound = false;
    QString m_updateFilename;
    QString m_updateLogText;
    QString m_fwDir;
    bool m_upDirPossible = false;
    // Watches the descriptor of m_updateSocket and is replaced along with it.
    QSocketNotifier *m_readNotifier = nullptr;
    QLocalServer m_localServer; // never listening: nothing may feed it yet
    QLocalSocket *m_updateSocket = nullptr;
    // The root comes first and the current folder last. It is not empty after construction, which
    // first() and last() rely on.
    QStringList m_pathStack;
    QByteArray m_updateFile;
    QModbusMaster *m_master;
    // Child of this object, so it lives as long as the manager whose requests point to it.
    QModbusPollInfo *m_bootloadPoll = nullptr;
};
#endif
