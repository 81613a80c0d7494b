/*
 * Holds the state of one update run and offers it to the screens as Qt properties and to the state
 * machine as members. A scan of the package leaves flags and file names here, GO starts the
 * machine from its idle state, and the outcome ends up in an exit code, a result document and the
 * end panel's text. Control moves by signals: a state's entry slot starts some work, and a signal
 * sent when it ends lets the machine go on, so a part that signals nothing would hold up the run.
 * The board region and the other-display region hang on the same parallel state and share this
 * object's members.
 */
#pragma once
// The updater's application object and update state machine: the package
// scan, the installs on this display, the two parallel regions (this and
// the other display; the boards), the six sequential parts and the result.
#include "updaterfiles.h"
#include "krtboard.h"
#include "krtproperty.h"
#include "qz7statemachine.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// These four types appear below as pointers alone, so naming them is enough and their headers stay
// out of every file that includes this one. A source file that calls into them must include the
// full headers itself.
class CanbusManager;
class KrtTimer;
class QModbusMaster;
class QModbusPollInfo;

// Each writable property needs four matching entries: the Q_PROPERTY line, the getter and setter,
// the change signal and the member with its start value. Forgetting the signal makes moc or the
// compiler fail. moc also evaluates the #if around the font properties, so it must see the same
// KRT_BOARD_OLDER value as the compiler.
class Updater : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool applicationUpdateAvailable READ get_applicationUpdateAvailable WRITE set_applicationUpdateAvailable NOTIFY applicationUpdateAvailableChanged)
    Q_PROPERTY(bool configUpdateAvailable READ get_configUpdateAvailable WRITE set_configUpdateAvailable NOTIFY configUpdateAvailableChanged)
    Q_PROPERTY(bool splashScreenUpdateAvailable READ get_splashScreenUpdateAvailable WRITE set_splashScreenUpdateAvailable NOTIFY splashScreenUpdateAvailableChanged)
#if !KRT_BOARD_OLDER
    Q_PROPERTY(bool fontUpdateAvailable READ get_fontUpdateAvailable WRITE set_fontUpdateAvailable NOTIFY fontUpdateAvailableChanged)
#endif
    Q_PROPERTY(bool sibUpdateAvailable READ get_sibUpdateAvailable WRITE set_sibUpdateAvailable NOTIFY sibUpdateAvailableChanged)
    Q_PROPERTY(bool nfcAppUpdateAvailable READ get_nfcAppUpdateAvailable WRITE set_nfcAppUpdateAvailable NOTIFY nfcAppUpdateAvailableChanged)
    Q_PROPERTY(bool cookbookUpdateAvailable READ get_cookbookUpdateAvailable WRITE set_cookbookUpdateAvailable NOTIFY cookbookUpdateAvailableChanged)
    Q_PROPERTY(bool cleaningUpdateAvailable READ get_cleaningUpdateAvailable WRITE set_cleaningUpdateAvailable NOTIFY cleaningUpdateAvailableChanged)
    Q_PROPERTY(bool kernelUpdateAvailable READ get_kernelUpdateAvailable WRITE set_kernelUpdateAvailable NOTIFY kernelUpdateAvailableChanged)
    Q_PROPERTY(bool soundsUpdateAvailable READ get_soundsUpdateAvailable WRITE set_soundsUpdateAvailable NOTIFY soundsUpdateAvailableChanged)
    Q_PROPERTY(bool helpfilesUpdateAvailable READ get_helpfilesUpdateAvailable WRITE set_helpfilesUpdateAvailable NOTIFY helpfilesUpdateAvailableChanged)
    Q_PROPERTY(bool languagesUpdateAvailable READ get_languagesUpdateAvailable WRITE set_languagesUpdateAvailable NOTIFY languagesUpdateAvailableChanged)
    Q_PROPERTY(bool updatePackageAvailable READ get_updatePackageAvailable WRITE set_updatePackageAvailable NOTIFY updatePackageAvailableChanged)
    Q_PROPERTY(bool usbStorageAvailable READ get_usbStorageAvailable WRITE set_usbStorageAvailable NOTIFY usbStorageAvailableChanged)
    Q_PROPERTY(bool autoInstall READ get_autoInstall WRITE set_autoInstall NOTIFY autoInstallChanged)
    Q_PROPERTY(bool cloudUpdate READ get_cloudUpdate WRITE set_cloudUpdate NOTIFY cloudUpdateChanged)
    Q_PROPERTY(int checkForSlaveUiProgress READ get_checkForSlaveUiProgress WRITE set_checkForSlaveUiProgress NOTIFY checkForSlaveUiProgressChanged)
    Q_PROPERTY(QString updaterDialogMsg READ get_updaterDialogMsg WRITE set_updaterDialogMsg NOTIFY updaterDialogMsgChanged)
    Q_PROPERTY(QString uiUpdateInfoTxt READ get_uiUpdateInfoTxt WRITE set_uiUpdateInfoTxt NOTIFY uiUpdateInfoTxtChanged)
    Q_PROPERTY(QString sibUpdateInfoTxt READ get_sibUpdateInfoTxt WRITE set_sibUpdateInfoTxt NOTIFY sibUpdateInfoTxtChanged)
    Q_PROPERTY(QString nfcUpdateInfoTxt READ get_nfcUpdateInfoTxt WRITE set_nfcUpdateInfoTxt NOTIFY nfcUpdateInfoTxtChanged)
    Q_PROPERTY(QString cbUpdateInfoTxt READ get_cbUpdateInfoTxt WRITE set_cbUpdateInfoTxt NOTIFY cbUpdateInfoTxtChanged)
    Q_PROPERTY(QString clUpdateInfoTxt READ get_clUpdateInfoTxt WRITE set_clUpdateInfoTxt NOTIFY clUpdateInfoTxtChanged)
    Q_PROPERTY(QString osUpdateInfoTxt READ get_osUpdateInfoTxt WRITE set_osUpdateInfoTxt NOTIFY osUpdateInfoTxtChanged)
    Q_PROPERTY(QString soundUpdateInfoTxt READ get_soundUpdateInfoTxt WRITE set_soundUpdateInfoTxt NOTIFY soundUpdateInfoTxtChanged)
    Q_PROPERTY(QString helpUpdateInfoTxt READ get_helpUpdateInfoTxt WRITE set_helpUpdateInfoTxt NOTIFY helpUpdateInfoTxtChanged)
    Q_PROPERTY(QString languageUpdateInfoTxt READ get_languageUpdateInfoTxt WRITE set_languageUpdateInfoTxt NOTIFY languageUpdateInfoTxtChanged)
    Q_PROPERTY(bool b1SibAutoDownload READ get_b1SibAutoDownload WRITE set_b1SibAutoDownload NOTIFY b1SibAutoDownloadChanged)
    Q_PROPERTY(QString uiCurrentSwVersion READ get_uiCurrentSwVersion WRITE set_uiCurrentSwVersion NOTIFY uiCurrentSwVersionChanged)
    Q_PROPERTY(QString sibCurrentSwVersion READ get_sibCurrentSwVersion WRITE set_sibCurrentSwVersion NOTIFY sibCurrentSwVersionChanged)
    Q_PROPERTY(bool uiUpdateAlreadyInstalled READ get_uiUpdateAlreadyInstalled WRITE set_uiUpdateAlreadyInstalled NOTIFY uiUpdateAlreadyInstalledChanged)
    Q_PROPERTY(QString sibFwFilename READ get_sibFwFilename WRITE set_sibFwFilename NOTIFY sibFwFilenameChanged)
    Q_PROPERTY(int fwUpdateBytes READ get_fwUpdateBytes WRITE set_fwUpdateBytes NOTIFY fwUpdateBytesChanged)
    Q_PROPERTY(int fwUpdateBytesSent READ get_fwUpdateBytesSent WRITE set_fwUpdateBytesSent NOTIFY fwUpdateBytesSentChanged)
    Q_PROPERTY(bool progressDialogVisible READ get_progressDialogVisible WRITE set_progressDialogVisible NOTIFY progressDialogVisibleChanged)
    Q_PROPERTY(int fwUpdateProgress READ get_fwUpdateProgress WRITE set_fwUpdateProgress NOTIFY fwUpdateProgressChanged)
    Q_PROPERTY(int nfcUpdateBytes READ get_nfcUpdateBytes WRITE set_nfcUpdateBytes NOTIFY nfcUpdateBytesChanged)
    Q_PROPERTY(int nfcUpdateBytesSent READ get_nfcUpdateBytesSent WRITE set_nfcUpdateBytesSent NOTIFY nfcUpdateBytesSentChanged)
    Q_PROPERTY(bool nfcProgressDialogVisible READ get_nfcProgressDialogVisible WRITE set_nfcProgressDialogVisible NOTIFY nfcProgressDialogVisibleChanged)
    Q_PROPERTY(int nfcUpdateProgress READ get_nfcUpdateProgress WRITE set_nfcUpdateProgress NOTIFY nfcUpdateProgressChanged)
    Q_PROPERTY(int nfcBoardId READ get_nfcBoardId WRITE set_nfcBoardId NOTIFY nfcBoardIdChanged)
    Q_PROPERTY(uint fileXfrRequestId READ get_fileXfrRequestId WRITE set_fileXfrRequestId NOTIFY fileXfrRequestIdChanged)
    Q_PROPERTY(QString targetPath READ get_targetPath WRITE set_TargetPath NOTIFY targetPathChanged)
    Q_PROPERTY(bool slaveFound READ get_slaveFound WRITE set_slaveFound NOTIFY slaveFoundChanged)
    Q_PROPERTY(QString newAppFilePath READ get_newAppFilePath WRITE set_newAppFilePath NOTIFY newAppFilePathChanged)
    Q_PROPERTY(int totalTimeouts READ get_totalTimeouts WRITE set_totalTimeouts NOTIFY totalTimeoutsChanged)
    Q_PROPERTY(int retryCount READ get_retryCount WRITE set_retryCount NOTIFY retryCountChanged)
    Q_PROPERTY(bool slavePhuUpdateFlag READ get_slavePhuUpdateFlag WRITE set_slavePhuUpdateFlag NOTIFY slavePhuUpdateFlagChanged)
    Q_PROPERTY(int slavePhuId READ get_slavePhuId WRITE set_slavePhuId NOTIFY slavePhuIdChanged)
    Q_PROPERTY(int slaveUpdateProgress READ get_slaveUpdateProgress WRITE set_slaveUpdateProgress NOTIFY slaveUpdateProgressChanged)
    Q_PROPERTY(bool uiPartDone READ get_uiPartDone WRITE set_uiPartDone NOTIFY uiPartDoneChanged)
    Q_PROPERTY(bool configPartDone READ get_configPartDone WRITE set_configPartDone NOTIFY configPartDoneChanged)
    Q_PROPERTY(bool splashScreenDone READ get_splashScreenDone WRITE set_splashScreenDone NOTIFY splashScreenDoneChanged)
#if !KRT_BOARD_OLDER
    Q_PROPERTY(bool fontUpdateDone READ get_fontUpdateDone WRITE set_fontUpdateDone NOTIFY fontUpdateDoneChanged)
#endif
    Q_PROPERTY(bool sibPartDone READ get_sibPartDone WRITE set_sibPartDone NOTIFY sibPartDoneChanged)
    Q_PROPERTY(bool canFileXfrActive READ get_canFileXfrActive WRITE set_canFileXfrActive NOTIFY canFileXfrActiveChanged)
    Q_PROPERTY(int orientationId READ get_orientationId WRITE set_orientationId NOTIFY orientationIdChanged)
    Q_PROPERTY(bool updateFailed READ get_updateFailed WRITE set_updateFailed NOTIFY updateFailedChanged)
    Q_PROPERTY(int targetDisplaySelection READ get_targetDisplaySelection WRITE set_targetDisplaySelection NOTIFY targetDisplaySelectionChanged)
    Q_PROPERTY(bool slaveUiNeeded READ get_slaveUiNeeded WRITE set_slaveUiNeeded NOTIFY slaveUiNeededChanged)
    Q_PROPERTY(int nfcBoardCount READ get_nfcBoardCount WRITE set_nfcBoardCount NOTIFY nfcBoardCountChanged)
    Q_PROPERTY(bool slaveUiTypeDetectFailed READ get_slaveUiTypeDetectFailed WRITE set_slaveUiTypeDetectFailed NOTIFY slaveUiTypeDetectFailedChanged)
    Q_PROPERTY(int appExitCode READ get_appExitCode WRITE set_appExitCode NOTIFY appExitCodeChanged)
public:
    // The numbers have gaps, so they must not be looped over or used as array indexes. A mirror id
    // can't be computed from its primary either: 9 goes with 10 and 17 with 18, but 12 goes with
    // 14, 20 with 24 and 36 with 40. UIID_BAD_ID is the -1 that orientationId also starts from.
    enum UiId_enum {
        UIID_5x4_PRIMARY = 1,
        UIID_5x4_SECOND = 2,
        UIID_2x4_PRIMARY = 9,
        UIID_2x4_MIRROR = 10,
        UIID_2x2_ZOR_LANDSCAPE_PRIMARY = 12,
        UIID_2x2_ZOR_LANDSCAPE_MIRROR = 14,
        UIID_2x2_PRIMARY = 17,
        UIID_2x2_MIRROR = 18,
        UIID_3x2_PRIMARY = 20,
        UIID_3x2_PRIMARY_W = 21,
        UIID_3x2_MIRROR = 24,
        UIID_5x2_PRIMARY = 32,
        UIID_4x2_PRIMARY = 33,
        UIID_4x2_MIRROR = 34,
        UIID_5x4QEB_PRIMARY = 36,
        UIID_5x4QEB_MIRROR = 40,
        UIID_BAD_ID = -1,
    };
    // Registers the names with the meta-object, so QMetaEnum and debug output can turn 17 into
    // UIID_2x2_PRIMARY. The macro must come after the enum it names.
    Q_ENUM(UiId_enum)

    // Exit codes of the program.
    enum { ExitSuccess = 0, ExitOtherDisplayUnknown = 1, ExitUpdateFailed = 2 };
    // Times in this class are whole milliseconds, as the Ms ending says. Before C++17 such a
    // constant has no storage of its own, so binding it to a reference, for instance in qMin,
    // would need a definition in a source file.
    static constexpr int kQuitDelayMs = 500;
    // One minute.
    static constexpr int kSyncTimeoutMs = 60000;

    // The serial port given here can be replaced later through set_serialPort, while the CAN
    // manager has no such setter. With a parent given, Qt deletes this object together with that
    // parent; with the default null the creator has to do it.
    Updater(KrtSerialPort *serialPort, CanbusManager *cbm, int idConnector, QObject *parent = nullptr);
    ~Updater() override;

    // The getters return the bare member without any side effect, so a guard or a binding may call
    // them as often as it likes.
    bool get_applicationUpdateAvailable() const { return m_applicationUpdateAvailable; }
    // The macro supplies the set_ function that the property's WRITE entry names. Its first
    // argument is the parameter type, which is why strings are given as const QString & further
    // down while bool and int go by value.
    KRT_CHANGE_SETTER(bool, applicationUpdateAvailable)
    bool get_configUpdateAvailable() const { return m_configUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, configUpdateAvailable)
    bool get_splashScreenUpdateAvailable() const { return m_splashScreenUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, splashScreenUpdateAvailable)
#if !KRT_BOARD_OLDER
    bool get_fontUpdateAvailable() const { return m_fontUpdateAvailable; }
    // Code that touches this property has to sit under the same #if, or it won't build for the
    // older board. An undefined macro counts as 0 in an #if, so a file that tests KRT_BOARD_OLDER
    // without krtboard.h would silently take this side.
    KRT_CHANGE_SETTER(bool, fontUpdateAvailable)
#endif
    bool get_sibUpdateAvailable() const { return m_sibUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, sibUpdateAvailable)
    bool get_nfcAppUpdateAvailable() const { return m_nfcAppUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, nfcAppUpdateAvailable)
    bool get_cookbookUpdateAvailable() const { return m_cookbookUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, cookbookUpdateAvailable)
    bool get_cleaningUpdateAvailable() const { return m_cleaningUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, cleaningUpdateAvailable)
    bool get_kernelUpdateAvailable() const { return m_kernelUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, kernelUpdateAvailable)
    bool get_soundsUpdateAvailable() const { return m_soundsUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, soundsUpdateAvailable)
    bool get_helpfilesUpdateAvailable() const { return m_helpfilesUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, helpfilesUpdateAvailable)
    bool get_languagesUpdateAvailable() const { return m_languagesUpdateAvailable; }
    KRT_CHANGE_SETTER(bool, languagesUpdateAvailable)
    bool get_updatePackageAvailable() const { return m_updatePackageAvailable; }
    KRT_CHANGE_SETTER(bool, updatePackageAvailable)
    bool get_usbStorageAvailable() const { return m_usbStorageAvailable; }
    KRT_CHANGE_SETTER(bool, usbStorageAvailable)
    bool get_autoInstall() const { return m_autoInstall; }
    KRT_CHANGE_SETTER(bool, autoInstall)
    bool get_cloudUpdate() const { return m_cloudUpdate; }
    KRT_CHANGE_SETTER(bool, cloudUpdate)
    int get_checkForSlaveUiProgress() const { return m_checkForSlaveUiProgress; }
    KRT_CHANGE_SETTER(int, checkForSlaveUiProgress)
    QString get_updaterDialogMsg() const { return m_updaterDialogMsg; }
    // Replaces the whole dialog text. To add to it, use appendDialog, which passes the old text
    // plus the new piece through this setter.
    KRT_CHANGE_SETTER(const QString &, updaterDialogMsg)
    QString get_uiUpdateInfoTxt() const { return m_uiUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, uiUpdateInfoTxt)
    QString get_sibUpdateInfoTxt() const { return m_sibUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, sibUpdateInfoTxt)
    QString get_nfcUpdateInfoTxt() const { return m_nfcUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, nfcUpdateInfoTxt)
    QString get_cbUpdateInfoTxt() const { return m_cbUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, cbUpdateInfoTxt)
    QString get_clUpdateInfoTxt() const { return m_clUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, clUpdateInfoTxt)
    QString get_osUpdateInfoTxt() const { return m_osUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, osUpdateInfoTxt)
    QString get_soundUpdateInfoTxt() const { return m_soundUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, soundUpdateInfoTxt)
    QString get_helpUpdateInfoTxt() const { return m_helpUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, helpUpdateInfoTxt)
    QString get_languageUpdateInfoTxt() const { return m_languageUpdateInfoTxt; }
    KRT_CHANGE_SETTER(const QString &, languageUpdateInfoTxt)
    bool get_b1SibAutoDownload() const { return m_b1SibAutoDownload; }
    KRT_CHANGE_SETTER(bool, b1SibAutoDownload)
    QString get_uiCurrentSwVersion() const { return m_uiCurrentSwVersion; }
    KRT_CHANGE_SETTER(const QString &, uiCurrentSwVersion)
    QString get_sibCurrentSwVersion() const { return m_sibCurrentSwVersion; }
    KRT_CHANGE_SETTER(const QString &, sibCurrentSwVersion)
    bool get_uiUpdateAlreadyInstalled() const { return m_uiUpdateAlreadyInstalled; }
    KRT_CHANGE_SETTER(bool, uiUpdateAlreadyInstalled)
    QString get_sibFwFilename() const { return m_sibFwFilename; }
    KRT_CHANGE_SETTER(const QString &, sibFwFilename)
    int get_fwUpdateBytes() const { return m_fwUpdateBytes; }
    KRT_CHANGE_SETTER(int, fwUpdateBytes)
    int get_fwUpdateBytesSent() const { return m_fwUpdateBytesSent; }
    KRT_CHANGE_SETTER(int, fwUpdateBytesSent)
    bool get_progressDialogVisible() const { return m_progressDialogVisible; }
    KRT_CHANGE_SETTER(bool, progressDialogVisible)
    int get_fwUpdateProgress() const { return m_fwUpdateProgress; }
    KRT_CHANGE_SETTER(int, fwUpdateProgress)
    int get_nfcUpdateBytes() const { return m_nfcUpdateBytes; }
    KRT_CHANGE_SETTER(int, nfcUpdateBytes)
    int get_nfcUpdateBytesSent() const { return m_nfcUpdateBytesSent; }
    KRT_CHANGE_SETTER(int, nfcUpdateBytesSent)
    bool get_nfcProgressDialogVisible() const { return m_nfcProgressDialogVisible; }
    KRT_CHANGE_SETTER(bool, nfcProgressDialogVisible)
    int get_nfcUpdateProgress() const { return m_nfcUpdateProgress; }
    KRT_CHANGE_SETTER(int, nfcUpdateProgress)
    int get_nfcBoardId() const { return m_nfcBoardId; }
    KRT_CHANGE_SETTER(int, nfcBoardId)
    uint get_fileXfrRequestId() const { return m_fileXfrRequestId; }
    KRT_CHANGE_SETTER(uint, fileXfrRequestId)
    QString get_targetPath() const { return m_targetPath; }
    // The capital T is the spelling that the property's WRITE entry names, so C++ callers must use
    // it too, while QML still sees targetPath.
    void set_TargetPath(const QString &v)
    {
        // An unchanged value ends here without a signal, which also stops two-way bindings from
        // circling. Since the member starts as /root, a first call with /root notifies nobody.
        if (m_targetPath == v)
            return;
        // Stored before the signal goes out, so a directly connected slot that calls
        // get_targetPath already reads the new path.
        m_targetPath = v;
        // Direct connections run inside this call, so set_TargetPath returns after those slots
        // have finished.
        emit targetPathChanged(v);
    }
    bool get_slaveFound() const { return m_slaveFound; }
    // Sends slaveFound() as well as the change signal, but just on the step from false to true.
    // From the start value, true sends both signals, a second true sends nothing, false sends
    // slaveFoundChanged(false) alone, and the next true sends both again. A new search that waits
    // for slaveFound() must therefore set the value back to false first.
    void set_slaveFound(bool v)
    {
        // This test is what keeps repeated reports of the same display from sending slaveFound()
        // more than once per search.
        if (m_slaveFound == v)
            return;
        // The member changes before either signal, so slots of both find get_slaveFound() already
        // true.
        m_slaveFound = v;
        emit slaveFoundChanged(v);
        // Going back to false does not send slaveNotFound(); whoever decides that a search has
        // failed has to emit that signal separately.
        if (v)
            emit slaveFound();
    }
    QString get_newAppFilePath() const { return m_newAppFilePath; }
    KRT_CHANGE_SETTER(const QString &, newAppFilePath)
    int get_totalTimeouts() const { return m_totalTimeouts; }
    KRT_CHANGE_SETTER(int, totalTimeouts)
    int get_retryCount() const { return m_retryCount; }
    // There is one retry count for the whole object, not one per board kind. It has to be cleared
    // before a new exchange begins, or earlier failures would use up the tries of the next one.
    KRT_CHANGE_SETTER(int, retryCount)
    bool get_slavePhuUpdateFlag() const { return m_slavePhuUpdateFlag; }
    KRT_CHANGE_SETTER(bool, slavePhuUpdateFlag)
    int get_slavePhuId() const { return m_slavePhuId; }
    KRT_CHANGE_SETTER(int, slavePhuId)
    int get_slaveUpdateProgress() const { return m_slaveUpdateProgress; }
    KRT_CHANGE_SETTER(int, slaveUpdateProgress)
    bool get_uiPartDone() const { return m_uiPartDone; }
    KRT_CHANGE_SETTER(bool, uiPartDone)
    bool get_configPartDone() const { return m_configPartDone; }
    KRT_CHANGE_SETTER(bool, configPartDone)
    bool get_splashScreenDone() const { return m_splashScreenDone; }
    KRT_CHANGE_SETTER(bool, splashScreenDone)
#if !KRT_BOARD_OLDER
    bool get_fontUpdateDone() const { return m_fontUpdateDone; }
    KRT_CHANGE_SETTER(bool, fontUpdateDone)
#endif
    bool get_sibPartDone() const { return m_sibPartDone; }
    KRT_CHANGE_SETTER(bool, sibPartDone)
    bool get_canFileXfrActive() const { return m_canFileXfrActive; }
    KRT_CHANGE_SETTER(bool, canFileXfrActive)
    int get_orientationId() const { return m_orientationId; }
    KRT_CHANGE_SETTER(int, orientationId)
    bool get_updateFailed() const { return m_updateFailed; }
    KRT_CHANGE_SETTER(bool, updateFailed)
    int get_targetDisplaySelection() const { return m_targetDisplaySelection; }
    KRT_CHANGE_SETTER(int, targetDisplaySelection)
    bool get_slaveUiNeeded() const { return m_slaveUiNeeded; }
    KRT_CHANGE_SETTER(bool, slaveUiNeeded)
    int get_nfcBoardCount() const { return m_nfcBoardCount; }
    KRT_CHANGE_SETTER(int, nfcBoardCount)
    bool get_slaveUiTypeDetectFailed() const { return m_slaveUiTypeDetectFailed; }
    KRT_CHANGE_SETTER(bool, slaveUiTypeDetectFailed)
    int get_appExitCode() const { return m_appExitCode; }
    // The start value 0 equals ExitSuccess, so a 0 read here does not by itself tell a finished
    // good run from one that has not set its code yet.
    KRT_CHANGE_SETTER(int, appExitCode)

    Q_INVOKABLE QString getUpdaterSwVersion() const { return QStringLiteral("version - ") + QLatin1String(kSwVersion); }

    // What the scan remembered (file names only; listings with "." and "..").
    QString packagePath;
    // This and the names below are plain public members without change signals. Screens can't bind
    // to them and must be told of a change through one of the properties.
    QString uiAppFile;
    QString mirrorUiAppFile;
    QString personalityFile;
    QString sibFirmwareFile;
    QString nfcFirmwareFile;
    // With "." and ".." in a listing, an empty folder still yields two entries. Code that goes by
    // these lists has to skip those two names and can't rely on isEmpty() to find out that there
    // is nothing to copy.
    QStringList cookbookFiles;
    QStringList cleaningFiles;
    QStringList soundFiles;
    QStringList languageFiles;
    // Set directly, without a signal, unlike the updateFailed property. The two are separate
    // values, and changing one leaves the other as it was.
    bool updateAborted = false;
    // Maps a board node to whether its part has ended. Read it with value() or contains():
    // operator[] on an unknown node inserts a false entry, and that node would then look like one
    // still to be done.
    QMap<int, bool> nodePartDoneMap;
    // The node being worked on, starting with 1. Slots without a node argument, such as
    // setNodePartDoneTrue, depend on state kept in this object, so this number may move on only
    // after the finished node has been recorded.
    quint8 currentNode = 1;

    // The result document of one run (indented JSON, sorted keys).
    // `program`: after a failure, the program both displays were left on (else empty).
    static QByteArray resultDocument(bool success, qint64 wallMs, const QString &program = QString());

    // ==== Board region: bootloader protocol and board flashing (updaterboards.cpp) ====
    QByteArray bootFrameBuffer;  // every request frame is built here (136 bytes)
    // A serial answer may arrive in several pieces, so the bytes are gathered until they can be
    // judged together. Leftovers of an earlier answer must be gone before the next request, or
    // they would be taken for the start of its answer.
    QByteArray bootAnswerBuffer; // bytes read since the last request
    // The complete image is held in memory while it is sent in segments, so the source file need
    // not stay readable during flashing. The image must not change while an offset into it is in
    // use.
    QByteArray sibFwImage;
    QByteArray nfcFwImage;
    // False until the image has been found good, so an image that was never loaded counts as not
    // usable.
    bool sibFileGood = false;
    bool nfcFileGood = false;
    // Position in the image in bytes. Offset and segment length exist once for each image, so
    // sending one board's file does not disturb the position in the other's.
    int sibFwOffset = 0;
    int nfcFwOffset = 0;
    int sibFwSegmentLength = 0;
    int nfcFwSegmentLength = 0;
    // These three stay null until a poll has been set up, so code that compares an answer with
    // them or uses them must allow for null.
    QModbusPollInfo *m_programSlavesPollInfo = nullptr;
    QModbusPollInfo *m_phuOperationModePollInfo = nullptr;
    QModbusPollInfo *m_phuFwUpdateStatusPollInfo = nullptr;
    // Returns null until the master has been created. Where kMasterAtConstruction is false, that
    // is still so right after construction, and callers must check.
    QModbusMaster *modbusMaster() const { return m_mbm; }
    // Mode reads of the secondary-board supervision without a good reply
    // after which it gives up.
    static constexpr int kSecondaryPollsUnanswered = 30;
    // ==== end of the board region ====

signals:
    // The change signals from here on carry the new value, so a slot need not call the getter.
    // Their names must match the NOTIFY entries exactly.
    void applicationUpdateAvailableChanged(bool value);
    void configUpdateAvailableChanged(bool value);
    void splashScreenUpdateAvailableChanged(bool value);
#if !KRT_BOARD_OLDER
    void fontUpdateAvailableChanged(bool value);
#endif
    void sibUpdateAvailableChanged(bool value);
    void nfcAppUpdateAvailableChanged(bool value);
    void cookbookUpdateAvailableChanged(bool value);
    void cleaningUpdateAvailableChanged(bool value);
    void kernelUpdateAvailableChanged(bool value);
    void soundsUpdateAvailableChanged(bool value);
    void helpfilesUpdateAvailableChanged(bool value);
    void languagesUpdateAvailableChanged(bool value);
    void updatePackageAvailableChanged(bool value);
    void usbStorageAvailableChanged(bool value);
    void autoInstallChanged(bool value);
    void cloudUpdateChanged(bool value);
    void checkForSlaveUiProgressChanged(int value);
    // Strings are passed by value. That is cheap, as QString shares its data, and it gives a
    // queued slot its own copy that stays valid after the sender has moved on.
    void updaterDialogMsgChanged(QString value);
    void uiUpdateInfoTxtChanged(QString value);
    void sibUpdateInfoTxtChanged(QString value);
    void nfcUpdateInfoTxtChanged(QString value);
    void cbUpdateInfoTxtChanged(QString value);
    void clUpdateInfoTxtChanged(QString value);
    void osUpdateInfoTxtChanged(QString value);
    void soundUpdateInfoTxtChanged(QString value);
    void helpUpdateInfoTxtChanged(QString value);
    void languageUpdateInfoTxtChanged(QString value);
    void b1SibAutoDownloadChanged(bool value);
    void uiCurrentSwVersionChanged(QString value);
    void sibCurrentSwVersionChanged(QString value);
    void uiUpdateAlreadyInstalledChanged(bool value);
    void sibFwFilenameChanged(QString value);
    void fwUpdateBytesChanged(int value);
    void fwUpdateBytesSentChanged(int value);
    void progressDialogVisibleChanged(bool value);
    void fwUpdateProgressChanged(int value);
    void nfcUpdateBytesChanged(int value);
    void nfcUpdateBytesSentChanged(int value);
    void nfcProgressDialogVisibleChanged(bool value);
    void nfcUpdateProgressChanged(int value);
    void nfcBoardIdChanged(int value);
    void fileXfrRequestIdChanged(uint value);
    void targetPathChanged(QString value);
    void slaveFoundChanged(bool value);
    void newAppFilePathChanged(QString value);
    void totalTimeoutsChanged(int value);
    void retryCountChanged(int value);
    void slavePhuUpdateFlagChanged(bool value);
    void slavePhuIdChanged(int value);
    void slaveUpdateProgressChanged(int value);
    void uiPartDoneChanged(bool value);
    void configPartDoneChanged(bool value);
    void splashScreenDoneChanged(bool value);
#if !KRT_BOARD_OLDER
    void fontUpdateDoneChanged(bool value);
#endif
    void sibPartDoneChanged(bool value);
    void canFileXfrActiveChanged(bool value);
    void orientationIdChanged(int value);
    void updateFailedChanged(bool value);
    void targetDisplaySelectionChanged(int value);
    void slaveUiNeededChanged(bool value);
    void nfcBoardCountChanged(int value);
    void slaveUiTypeDetectFailedChanged(bool value);
    void appExitCodeChanged(int value);
    // Moves the run from one sequential part to the next. Parts with nothing to do must send it as
    // well, as install_kernelUpdate and install_helpfilesUpdate do.
    void startUpdateNextStep();
    // The finished signals carry no value, which is why the slots that record them, such as
    // setUiPartDoneTrue, take no argument.
    void uiAppPartFinished();
    void uiConfigPartFinished();
    void uiSplashScreenPartFinished();
#if !KRT_BOARD_OLDER
    void uiFontPartFinished();
#endif
    void sibUpdateGo2NextStep();
    void nfcUpdateGo2NextStep();
    void nfcUpdateNextBoard();
    void sibUpdateProceed();
    void nfcUpdateProceed();
    void updatesDone();
    void received_packet_OK();
    void sendAppFileToSlave();
    void fileXfrFinished();
    void skipAppFileToSlave();
    // Sent by set_slaveFound right after slaveFoundChanged(true). It shares its name with the
    // property but is the event, not the value.
    void slaveFound();
    void slaveNotFound();
    void getFwUpdateDetailsSignal();
    void notProgrammingPhusSignal();
    void finishedUpdatingSlaves();
    void newAppInstallSucceeded();
    void newAppInstallFailed();
    void sibFileIsNotGood();
    void nfcFileIsNotGood();
    // A signal of this object, not QCoreApplication::quit(): emitting it ends nothing unless it is
    // connected to something that does.
    void quit();
    void fwupdate_succeeded();
    void fwupdate_copied();
    void nfcfwupdate_copied();
    void b1AppInstall_succeeded();
    // installFolder receives such a copied and copy_failed pair as member pointers of type void
    // (Updater::*)(). Giving one of them a parameter would break those calls.
    void cleaningProfiles_copied();
    void cleaningProfiles_copy_failed();
    void cookbookFiles_copied();
    void cookbookFiles_copy_failed();
    void soundFiles_copied();
    void soundFiles_copy_failed();
    void languageFiles_copied();
    void languageFiles_copy_failed();
    void raise_this_window();
    void updateChangeDetected();
    void requestRestart();
    void updateAvailable();
    void startSibUpdateDialog();
    void userRequestsB1Update();
    void userRequestsSibUpdate();
    void userRequestsCookbookUpdate();
    void userRequestsCleaningUpdate();
    void userRequestsKernelUpdate();
    void userRequestsSoundsUpdate();
    void userRequestsHelpfilesUpdate();
    void requestApplicationQuit();
    void helpFiles_copied();
    void helpFiles_copy_failed();
    void startUpdateProcess();
    void startUiUpdate();
    void startSibUpdate();
    void startCookbookUpdate();
    void startCleaningUpdate();
    void startSoundsUpdate();
    void startLanguagesUpdate();
    void startHelpUpdate();
    void bootLoadStateConfirmed();
    void packet_sent();

public slots:
    void processUpdate();
    void updateTerminated();
    void updateCanceled();
    bool isAnyUpdateAvailable();
    // Stores the pointer and does nothing else. A Modbus master that already exists is not rebuilt
    // here, so changing the port after createMaster has run does not move the master to it.
    void set_serialPort(KrtSerialPort *port) { m_serialPort = port; }
    void restOfUpdates() {}
    // Lets a signal without arguments mark the part as done. It goes through the setter rather
    // than the member, so the change is seen by everything that watches the property.
    void setUiPartDoneTrue() { set_uiPartDone(true); }
    void setConfigPartDoneTrue() { set_configPartDone(true); }
    void setSplashScreenDoneTrue() { set_splashScreenDone(true); }
#if !KRT_BOARD_OLDER
    void setFontDoneTrue() { set_fontUpdateDone(true); }
#endif
    void setSibPartDoneTrue();
    bool uiAndSibPartsDone();
    void logTransitionTriggered() {}
    void exitUpdateApp();

    // Returns nothing: what the scan finds has to be read afterwards from the members and
    // properties of this object.
    void checkUpdateFiles(const QString &path);

    void install_applicationUpdate();
    void install_startScript();
    void install_sibUpdate();
    void install_nfcUpdate();
    void install_cookbookUpdate();
    void install_cleaningUpdate();
    // Installs nothing. The signal is still needed, because the operating system part is one of
    // the sequential parts and the run would stay in it otherwise.
    void install_kernelUpdate() { emit startUpdateNextStep(); }
    void install_soundsUpdate();
    // Like the kernel slot, it passes straight on to the next part so that the sequence does not
    // stop here.
    void install_helpfilesUpdate() { emit startUpdateNextStep(); }
    void install_languagesUpdate();
    void install_updatePackage() {}
    void install_usbStorage() {}
    void remove_updates_tmp() {}
    void checkIfUiAlreadyInstalled(const QString &rev_string);

    void firmwareUpdateDone(bool result);
    void writeDbusMessage(QString path, QString serviceName, QString signalName, QString data);
    void handleReceivedIoTInfo(QString iotJsonInfo);

    // Takes no node number, so the node has to come from this object's state at the time of the
    // call.
    void setNodePartDoneTrue();
    bool allNodesUpdateDone();
    bool nfcAllNodesDone();

    // Each state has a pair of slots, one for entering and one for leaving it. Qt enters a parent
    // state before its children and leaves the children first, so a child's entry slot may rely on
    // what the parent's has set up. The slots take no arguments; whatever one state hands to
    // another travels through members.
    void idleState_onEntry();
    void idleState_onExit();
    void updatingState_onEntry();
    void updatingState_onExit();
    // While this state is active, both of its regions are active too, each in a state of its own.
    // Their slots take turns on the event loop, so a slot that blocks for long holds up the other
    // region as well.
    void uiSibParallelState_onEntry();
    void uiSibParallelState_onExit();
    void uiUpdateState_onEntry();
    void uiUpdateState_onExit();
    void uiSlaveUpdateState_onEntry();
    void uiSlaveUpdateState_onExit();
    // The program, configuration, splash screen and font parts each have their own find state
    // followed by a send state. The program part has a confirm state besides, because the other
    // display must still install what it received.
    void findSlaveState_onEntry();
    void findSlaveState_onExit();
    void sendApp2SlaveState_onEntry();
    void sendApp2SlaveState_onExit();
    void uiSlaveUpdateConfirmState_onEntry();
    void uiSlaveUpdateConfirmState_onExit();
    void uiConfigUpdateState_onEntry();
    void uiConfigUpdateState_onExit();
    void configFindSlaveState_onEntry();
    void configFindSlaveState_onExit();
    void sendConfig2SlaveState_onEntry();
    void sendConfig2SlaveState_onExit();
    void uiSplashScreenUpdateState_onEntry();
    void uiSplashScreenUpdateState_onExit();
    void splashScreenFindSlaveState_onEntry();
    void splashScreenFindSlaveState_onExit();
    void splashScreen2SlaveState_onEntry();
    void splashScreen2SlaveState_onExit();
#if !KRT_BOARD_OLDER
    void uiFontUpdateState_onEntry();
    void uiFontUpdateState_onExit();
    void fontUpdateFindSlave_onEntry();
    void fontUpdateFindSlave_onExit();
    void sendFontUpdate2Slave_onEntry();
    void sendFontUpdate2Slave_onExit();
#endif
    void sibUpdateState_onEntry();
    void sibUpdateState_onExit();
    void sibUpdateAvailableState_onEntry();
    void sibUpdateAvailableState_onExit();
    void requestBootloadState_onEntry();
    void requestBootloadState_onExit();
    void sendFileState_onEntry();
    void sendFileState_onExit();
    // Sending is split into a pause before the segment, the sent state and the wait for an answer.
    // Having states for the waits keeps the event loop running between frames, so the other region
    // and the screens go on working.
    void sendSegmentPreWait_onEntry();
    void sendSegmentPreWait_onExit();
    void packetSentState_onEntry();
    void packetSentState_onExit();
    void packetWaitState_onEntry();
    void packetWaitState_onExit();
    void mainPhuUpdateFinishedState_onEntry();
    void mainPhuUpdateFinishedState_onExit();
    void slavePHusUpdate_onEntry();
    void slavePHusUpdate_onExit();
    void waitForMainPhuApp_onEntry();
    void waitForMainPhuApp_onExit();
    void secondaryBoardsUpdate_onEntry();
    void secondaryBoardsUpdate_onExit();
    void waitForAllPhus_onEntry();
    void waitForAllPhus_onExit();
    // The NFC states mirror those of the IO board but use their own image, offset and segment
    // length. A change to the order of steps in one set usually has to be made in the other too.
    void nfcUpdateState_onEntry();
    void nfcUpdateState_onExit();
    void nfcUpdateAvailableState_onEntry();
    void nfcUpdateAvailableState_onExit();
    void nfcRequestBootloadState_onEntry();
    void nfcRequestBootloadState_onExit();
    void nfcSendFileState_onEntry();
    void nfcSendFileState_onExit();
    void nfcSendSegmentPreWait_onEntry();
    void nfcSendSegmentPreWait_onExit();
    void nfcPacketSentState_onEntry();
    void nfcPacketSentState_onExit();
    void nfcPacketWaitState_onEntry();
    void nfcPacketWaitState_onExit();
    void nfcUpdateFinishedState_onEntry();
    void nfcUpdateFinishedState_onExit();
    // From here to the languages state come the parts that run one after another. Two of them, the
    // operating system and the help files, have install slots that just pass on to the next.
    void cookbookUpdateState_onEntry();
    void cookbookUpdateState_onExit();
    void cleaningUpdateState_onEntry();
    void cleaningUpdateState_onExit();
    void osUpdateState_onEntry();
    void osUpdateState_onExit();
    void soundsUpdateState_onEntry();
    void soundsUpdateState_onExit();
    void helpUpdateState_onEntry();
    void helpUpdateState_onExit();
    void languagesUpdateState_onEntry();
    void languagesUpdateState_onExit();
    void updateDoneState_onEntry();
    void updateDoneState_onExit();
    void updateErrorState_onEntry();
    void updateErrorState_onExit();

    // ==== Board region (updaterboards.cpp) ====
    void processReceivedData();
    void requestMasterIoBootloadMode();
    void requestNfcBootloadMode(quint8 nfcNode);
    void requestBootloadStart();
    void sendStartAppMsg();
    void requestStartApp();
    // moreToSend and noMoreToSend are a pair of opposite tests, so that each can guard its own
    // transition. They must stay exact opposites: if both were false the machine would have no way
    // on, and if both were true the choice would depend on transition order.
    bool moreToSend();
    bool noMoreToSend();
    void incFwOffset();
    // The same pair for the NFC image. It has to look at the NFC offset and length, since the IO
    // board's values belong to another file.
    bool nfcMoreToSend();
    bool nfcNoMoreToSend();
    void nfcIncFwOffset();
    // Another pair of opposite guards, this time on the retry count. One has to be true whenever
    // the other is false, or a frame without an answer would leave the machine waiting.
    bool retryPossible();
    bool noRetryPossible();
    void clearRetryCount();
    void incRetryCount();
    void nodeTooManyRetries();
    void sibFileError();
    void nfcFileError();
    // The current NFC board never answered its start-bootloader frame.
    void nfcBootloaderUnanswered();
    // Modbus requests are answered later, through the event loop, so sending and processing are
    // separate slots. Nothing may count on an answer being there when a send slot returns.
    void sendProgramSlavesCommand();
    void sendGetPhuOperationMode();
    void processPhuOperationMode();
    void sendGetFwUpdateStatus();
    void processFwUpdateStatus();
    void startAppUnanswered();
    // ==== end of the board region ====

private slots:
    // Private keeps other C++ code from calling these slots, but signals can still be connected to
    // them from inside the class.
    void syncFileSystemForce();
    void copySibUpdate();

private:
    void buildMachine();
    void finishRun();
    QString target() const; // targetPath on the data-path seam
    // Adds the text as it is, without a line break, so callers bring their own. The full text goes
    // through the setter each time.
    void appendDialog(const QString &text) { set_updaterDialogMsg(m_updaterDialogMsg + text); }
    // The nfc flag chooses between the two board images, and boardImageCopied and
    // boardImageChecked take the same flag. Passing the wrong value would credit one board's file
    // to the other.
    void installFirmware(const QString &packageFolder, const QString &destFolder, const QString &file, bool nfc);
    // `required` false: a file that failed to copy is listed in the result, the run does not fail.
    void installFolder(const QString &packageFolder, const QString &destDir, bool createParent, const QStringList &files,
                       const QString &dialogHead, void (Updater::*copied)(), void (Updater::*failed)(),
                       bool required = true, const UpdaterFiles::FileCheck &check = {});
    QStringList m_filesNotInstalled; // of parts the run goes on without
    QStringList m_boardsNotConfirmed; // flashed boards that never confirmed

    // ==== Board region (updaterboards.cpp) ====
    void initBoardRegion();
    void createMaster(); // "mbm" on the serial port
    // Hangs the board states under the given parallel state, as buildUiRegion does for the other
    // display. The parallel state has to exist before either is called.
    void buildBoardRegion(QState *parallel);
    void boardImageCopied(bool nfc, bool ok);
    void boardImageChecked(bool nfc, int verdict, const QByteArray &image);
    void leaveIoBoardPart();
    void skipNfcNodes(const QString &text);
    // The main board left programming mode without the last secondary board's status.
    void secondaryBoardsNotConfirmed();
    // Takes just a length because the bytes come from bootFrameBuffer. The frame must be complete
    // in that buffer before the call, and the length must not exceed its 136 bytes.
    void writeFrame(int length);
    void sendSegment(bool nfc);
    // Old input has to go before a new request is written; otherwise a late answer to the previous
    // frame could be taken for the answer to this one.
    void discardPendingInput();
    void answerWait(int ms);
    // The state is looked up by a text name, so the compiler can't notice a misspelling or a
    // renamed state. Change the name where the state is built and at every call together.
    bool boardStateActive(const char *name) const;
    // The timers are null until they are created, so a slot that may run earlier must not touch
    // them unchecked.
    KrtTimer *sibIoAckTimer = nullptr;
    KrtTimer *sendSegPreWaitTimer = nullptr;
    KrtTimer *packetWaitTimer = nullptr;
    KrtTimer *sibUpdateStepTimer = nullptr;
    QModbusMaster *m_mbm = nullptr;
    QObject *m_mbmOwner = nullptr; // parent of "mbm" when the sequencer has none
    // Counts towards kSecondaryPollsUnanswered. It has to start from 0 for a new supervision, or
    // reads missed in an earlier one would make this one give up before its 30.
    int m_modePollsUnanswered = 0;
    bool m_nfcSkipped = false;
    // ==== end of the board region ====

    KrtSerialPort *m_serialPort = nullptr;
    // Given to the constructor and kept as a plain pointer, so it has to outlive its use by this
    // object.
    CanbusManager *m_cbm = nullptr;
    KrtTimer *uiAndSibPartsDoneTimer = nullptr;
    KrtTimer *findSlaveTimer = nullptr;
    KrtTimer *appInstallConfirmTimer = nullptr;
    KrtTimer *m_quitTimer = nullptr;
    // Work the program must not exit before (the result file).
    int m_exitHolds = 0;
    // Goes with the hold count above: a wish to exit that comes while work is still held has to be
    // remembered here, so that it can be met once the last hold is gone.
    bool m_exitWanted = false;
    // Holds are counted, so jobs may overlap: two holds take the count from 0 to 2, and one
    // release leaves 1, which still keeps the program alive. Each holdExit needs exactly one
    // releaseExit, on failure paths too, or the program would never be free to exit.
    void holdExit();
    void releaseExit();

    // The availability flags start false, so a part counts as present only after something has set
    // its flag.
    bool m_applicationUpdateAvailable = false;
    bool m_configUpdateAvailable = false;
    bool m_splashScreenUpdateAvailable = false;
#if !KRT_BOARD_OLDER
    bool m_fontUpdateAvailable = false;
#endif
    bool m_sibUpdateAvailable = false;
    bool m_nfcAppUpdateAvailable = false;
    bool m_cookbookUpdateAvailable = false;
    bool m_cleaningUpdateAvailable = false;
    bool m_kernelUpdateAvailable = false;
    bool m_soundsUpdateAvailable = false;
    bool m_helpfilesUpdateAvailable = false;
    bool m_languagesUpdateAvailable = false;
    bool m_updatePackageAvailable = false;
    bool m_usbStorageAvailable = false;
    bool m_autoInstall = false;
    bool m_cloudUpdate = false;
    int m_checkForSlaveUiProgress = 0;
    QString m_updaterDialogMsg;
    QString m_uiUpdateInfoTxt;
    QString m_sibUpdateInfoTxt;
    QString m_nfcUpdateInfoTxt;
    QString m_cbUpdateInfoTxt;
    QString m_clUpdateInfoTxt;
    QString m_osUpdateInfoTxt;
    QString m_soundUpdateInfoTxt;
    QString m_helpUpdateInfoTxt;
    QString m_languageUpdateInfoTxt;
    // The one boolean property that starts as true.
    bool m_b1SibAutoDownload = true;
    QString m_uiCurrentSwVersion;
    QString m_sibCurrentSwVersion;
    bool m_uiUpdateAlreadyInstalled = false;
    QString m_sibFwFilename;
    int m_fwUpdateBytes = 0;
    int m_fwUpdateBytesSent = 0;
    bool m_progressDialogVisible = false;
    int m_fwUpdateProgress = 0;
    int m_nfcUpdateBytes = 0;
    int m_nfcUpdateBytesSent = 0;
    bool m_nfcProgressDialogVisible = false;
    int m_nfcUpdateProgress = 0;
    int m_nfcBoardId = 0;
    uint m_fileXfrRequestId = 0;
    // Changing this path does not move the older board's kResultFile, which is a fixed path under
    // /root.
    QString m_targetPath = QStringLiteral("/root");
    bool m_slaveFound = false;
    QString m_newAppFilePath;
    int m_totalTimeouts = 0;
    int m_retryCount = 0;
    bool m_slavePhuUpdateFlag = false;
    // A negative start value means no board has been chosen yet, which 0 could not express as
    // clearly for an id.
    int m_slavePhuId = -1;
    int m_slaveUpdateProgress = 0;
    bool m_uiPartDone = false;
    bool m_configPartDone = false;
    bool m_splashScreenDone = false;
#if !KRT_BOARD_OLDER
    bool m_fontUpdateDone = false;
#endif
    bool m_sibPartDone = false;
    bool m_canFileXfrActive = false;
    // Equal to UIID_BAD_ID, so an orientation that was never set can be told from every real id in
    // the enum.
    int m_orientationId = -1;
    bool m_updateFailed = false;
    int m_targetDisplaySelection = 0;
    bool m_slaveUiNeeded = false;
    int m_nfcBoardCount = 0;
    bool m_slaveUiTypeDetectFailed = false;
    int m_appExitCode = 0;
    // ---- the other display over CAN, and what the screens ask for (updaterui.cpp) ----
    Q_PROPERTY(QString endReportText READ get_endReportText NOTIFY endReportTextChanged)
public:
    // Board codes of the other display.
    enum { KRT_UI_TYPE_DPBA7 = 0x4137, KRT_UI_TYPE_DPB4 = 0x4934 };
    // What this board's build differs in: its package folder and board code
    // against the other kind of display's, the bootloader's answer wait after
    // a flash frame, the pause before the application is started.
#if KRT_BOARD_OLDER
    static constexpr const char *kSwVersion = "1.4.2";
    // The own and other values of folder and board code swap places between the two branches of
    // this #if. Changing a name on one side means changing its counterpart on the other, or the
    // two builds will disagree about which folder belongs to which display.
    static constexpr const char *kOwnAppFolder = "app_DPB4";
    static constexpr const char *kOtherAppFolder = "app_DPBA7";
    static constexpr quint16 kOwnUiType = KRT_UI_TYPE_DPB4;
    static constexpr quint16 kOtherUiType = KRT_UI_TYPE_DPBA7;
    // Three seconds, against 20 ms in the other branch, so an unanswered frame costs 150 times as
    // long here. Any time limit around the flashing has to fit the longer value.
    static constexpr int kFrameAckMs = 3000;
    static constexpr int kStartAppPauseMs = 50;
    // The master exists from construction (its line settings apply at start-up).
    static constexpr bool kMasterAtConstruction = true;
    // Read by the main program after the update.
    static constexpr const char *kResultFile = "/root/updates/firmwareUpdateResult.txt";
#else
    // Shown by getUpdaterSwVersion as "version - 3.3.1". That function stands higher up but may
    // use the constant, because member bodies are compiled once the class is complete. Keep the
    // text to Latin-1, as it is read through QLatin1String.
    static constexpr const char *kSwVersion = "3.3.1";
    static constexpr const char *kOwnAppFolder = "app_DPBA7";
    static constexpr const char *kOtherAppFolder = "app_DPB4";
    static constexpr quint16 kOwnUiType = KRT_UI_TYPE_DPBA7;
    static constexpr quint16 kOtherUiType = KRT_UI_TYPE_DPB4;
    static constexpr int kFrameAckMs = 20;
    static constexpr int kStartAppPauseMs = 100;
    // With no master at construction, m_mbm stays null for a while, so code shared by both boards
    // must cope with that. This branch also has no kResultFile; any use of that name must stay
    // under #if KRT_BOARD_OLDER.
    static constexpr bool kMasterAtConstruction = false;
#endif
    // One second. If each of kRollCallRetries tries waits this long, a display that never answers
    // costs about 30 seconds.
    static constexpr int kFindSlaveMs = 1000;
    static constexpr int kRollCallRetries = 30;
    // Twenty seconds for the other display to confirm, long compared with the one second of a
    // search, since installing takes more than answering a roll call.
    static constexpr int kInstallConfirmMs = 20000;

    // Zero matches neither 0x4137 nor 0x4934, so it stands for a display that has not been
    // identified yet.
    quint16 slaveUiType = 0;
    int slaveUiCheckCount = 0;

    // The text of the end panel; empty until the run has ended.
    QString get_endReportText() const { return m_endReportText; }
    // GO: taken only while the update waits in its idle state.
    Q_INVOKABLE void startFromScreen(int selection);
    // "Quit" of the quit dialog: before GO the run ends as the screens always
    // did; after GO it ends as interrupted (failed); refused with a note
    // while a board is being flashed.
    Q_INVOKABLE void quitFromScreen();
    // quitFromScreen has to refuse while this is true, because stopping in the middle of a flash
    // can leave a board with half an image and no program to run.
    bool boardBeingFlashed() const;
    // The screens' QML resources (a static library's must be named once).
    static void initScreenResources();

public slots:
    // The request returns before any display has answered. Reports come in later through
    // processSlaveReporting, so the caller needs a timeout for the case of silence.
    void sendRequestRollCallMsg();
    // The message is passed by value; QByteArray shares its data, so this costs little and keeps
    // the bytes valid in a queued call.
    void processSlaveReporting(QByteArray msg);
    void processCanMsg(QByteArray msg);
    void processCanMsgMulti(int id, QByteArray data);
    // The first name is the file on this display and the second the one it gets on the other, so
    // the two may differ.
    void sendFileViaCanbus(QString filename, QString targetFilename, int fileTxfId);
    void requestServedSlot(quint32 rid);
    // The name must be the one the file was sent under, not its local path. That is what
    // m_appNameSent is kept for between sending and installing.
    void sendInstallAppMsg(QString appName);
    void retryCheckForSlaveUi();
    void notifyUserOfSlaveUpdateFailure();
    void notifyUserSlaveUpdateConfTimeout();

signals:
    // endReportText has no WRITE entry, so screens can read and watch it but not set it.
    void endReportTextChanged(QString value);

private:
    void connectOtherDisplay();
    void buildUiRegion(QState *parallel);
    // Gives a find state its way out when no display answers. It serves several find states, so
    // the name must tell them apart.
    void addFindSlaveTimeout(QState *from, const char *name);
    // The code is one of the KRT_UI_TYPE values. Comparing it with kOwnUiType and kOtherUiType
    // tells which package folder fits that display.
    void slaveIdentified(quint16 code, int node);
    // A file that cannot be sent: a note, and its part ends as skipped.
    void fileNotSent(const QString &file, const QString &why, const std::function<void()> &partEnd);
    // partEnd is what closes the part when the file can't be sent, so the run goes on without it.
    // Calling an empty std::function throws, so pass a real one or test it first.
    void sendPartFile(const QString &file, const QString &targetName, const std::function<void()> &partEnd);
#if !KRT_BOARD_OLDER
    // The flag says whether the end of the copy should also end the font part. It matters when the
    // other display's share finishes before the copy on this one.
    void copyFontHere(bool partDoneAfter);
#endif
    // The font part where the board's package has one (updaterfont.cpp).
    QState *buildFontStates(QState *uiPart);
    // Needs the state that buildFontStates returned, so it must run after it: transitions can only
    // lead to states that already exist.
    void buildFontTransitions(QState *uiFont);
    void scanFontFolder(const QStringList &folders);
    // Unlike the font properties, this and fontPartDone are declared for both boards, so shared
    // code can ask about fonts without an #if of its own.
    bool fontUpdateOffered() const;
    bool fontPartDone() const;
    void fontPartGivenUp();
    // The file name the other display was sent and is asked to install.
    QString m_appNameSent;
    // The exit code should be one of the Exit values above. Several paths can lead to the end, so
    // m_runEnded is needed to keep a later one from overwriting the first report.
    void endRun(const QString &text, int exitCode);
    // A run that failed leaves the program link as it found it.
    void restoreProgramLink();
    // After a failure: both displays on one program, and the end panel says which.
    void settleProgramsAfterFailure();
    // Why the other display may not be updated from here; empty when it may.
    QString otherDisplayRefusal(const QString &personalityProblem) const;
    // Takes the same text as otherDisplayRefusal, where an empty answer means the update is
    // allowed. A refusal has to be kept in m_otherDisplayNote so that the end panel can explain
    // it.
    void decideOtherDisplay(const QString &personalityProblem);
    QString m_otherDisplayNote;  // the end panel's line on a skipped other display
    QString m_programsNote;      // which display runs which program after a failure
    QString m_otherDisplayInstalled; // the program the other display confirmed
    QString m_runProgram;        // the program both displays run after a failure, when one
    // Finds a state by its text name, with the same caution as boardStateActive: a renamed state
    // is not noticed by the compiler.
    bool stateActive(const char *name) const;
    // Says whether this run has switched the program link. Restoring is right only when it has;
    // otherwise m_programLinkedBefore holds no target from this run and must not be used.
    bool m_programSwitched = false;
    QString m_programLinkedBefore; // what "krtlfb" named before this run switched it
    QString m_endReportText;
    // Together with m_goTaken this gives the phase: both false before GO, m_goTaken alone while
    // the update runs, m_runEnded once it is over. quitFromScreen depends on the difference
    // between the first two.
    bool m_runEnded = false;
    bool m_goTaken = false;
#if !KRT_BOARD_OLDER
    // Three values are needed because a copy still running must not be started again, yet must not
    // count as finished either.
    enum { FontCopyNone, FontCopyRunning, FontCopyDone } m_fontCopy = FontCopyNone;
    // Remembers the wish passed to copyFontHere while the copy is still running, so that the part
    // can be marked done when it ends.
    bool m_fontDoneAfterCopy = false;
#endif
    std::function<void()> m_sendFailed; // how the part of the file being sent ends when it cannot be sent
};

