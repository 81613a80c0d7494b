/*
 * Runs a firmware update from a package folder as a state machine. The idle state scans the
 * package and raises flags for the content it finds; the updating state then handles displays and
 * boards in parallel, followed by cookbook, cleaning, kernel, sounds, help and language files one
 * after another. File copies are posted as jobs, and their result handlers update the dialog and
 * the failure flag and drive the machine onwards. The parallel part ends by polling done flags,
 * the sequential states by the signal startUpdateNextStep.
 */
#include "updater.h"

#include "krtclock.h"
#include "krtiotproxy.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "updaterfiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

#include "canbusmanager.h"

Updater::Updater(KrtSerialPort *serialPort, CanbusManager *cbm, int idConnector, QObject *parent)
    : Qz7StateMachine(parent), m_serialPort(serialPort), m_cbm(cbm), m_orientationId(idConnector)
{
    // The timers have to exist before buildMachine() runs, because it passes this one to a
    // transition as the sender.
    uiAndSibPartsDoneTimer = new KrtTimer(this);
    findSlaveTimer = new KrtTimer(this);
    findSlaveTimer->setSingleShot(true);
    appInstallConfirmTimer = new KrtTimer(this);
    appInstallConfirmTimer->setSingleShot(true);
    m_quitTimer = new KrtTimer(this);
    m_quitTimer->setSingleShot(true);
    connect(m_quitTimer, &KrtTimer::timeout, this, &Updater::quit);
    // The end of a run is decided here; the screens only show it.
    connect(this, &Updater::updatesDone, this, &Updater::finishRun);
    initBoardRegion(); // board region (updaterboards.cpp)
    connectOtherDisplay();
    buildMachine();
}

Updater::~Updater() = default;

QString Updater::target() const
{
    // Only an absolute path goes through the KrtPaths mapping; a relative one stays relative to
    // the working directory.
    return m_targetPath.startsWith(QLatin1Char('/')) ? KrtPaths::path(m_targetPath) : m_targetPath;
}

// ---- machine ----

void Updater::buildMachine()
{
    QState *idle = newState("idleState", this);
    QState *updating = newState("updatingState", this);
    QState *parallel = newState("uiSibParallelState", updating);
    parallel->setChildMode(QState::ParallelStates);

    // Region of this and the other display (updaterui.cpp).
    buildUiRegion(parallel);

    // Region of the boards (updaterboards.cpp).
    buildBoardRegion(parallel);

    QState *cookbook = newState("cookbookUpdateState", updating);
    QState *cleaning = newState("cleaningUpdateState", updating);
    QState *os = newState("osUpdateState", updating);
    QState *sounds = newState("soundsUpdateState", updating);
    QState *help = newState("helpUpdateState", updating);
    QState *languages = newState("languagesUpdateState", updating);
    QState *done = newState("updateDoneState", this);
    newState("updateErrorState", this);
    setInitialState(idle);
    updating->setInitialState(parallel);

    // Top level.
    newTransition(idle, updating, "idle2update", "this", this, SIGNAL(startUpdateNextStep()));
    // The parallel part is left on a timer tick, with uiAndSibPartsDone named as the condition, so
    // the display and board regions only have to set their flags and need not know which of them
    // finishes last.
    newTransition(parallel, cookbook, "t_bothPartsDone", "&uiAndSibPartsDoneTimer", uiAndSibPartsDoneTimer,
                  SIGNAL(timeout()), "uiAndSibPartsDone");
    // One signal serves all the sequential steps, and only the transition of the active state
    // reacts to it. Each state must therefore cause it exactly once: without it the run stays
    // where it is, and a second emission would leave the following state before its work is done.
    newTransition(cookbook, cleaning, "cb2cl", "this", this, SIGNAL(startUpdateNextStep()));
    newTransition(cleaning, os, "cl2os", "this", this, SIGNAL(startUpdateNextStep()));
    newTransition(os, sounds, "os2sounds", "this", this, SIGNAL(startUpdateNextStep()));
    newTransition(sounds, help, "sounds2help", "this", this, SIGNAL(startUpdateNextStep()));
    newTransition(help, languages, "help2lang", "this", this, SIGNAL(startUpdateNextStep()));
    newTransition(languages, done, "lang2done", "this", this, SIGNAL(startUpdateNextStep()));
}

// ---- top-level handlers ----

void Updater::idleState_onEntry()
{
    // The scan has to come before the start signal, since the later states decide by the flags it
    // sets whether to install or to skip. The package is expected in the working directory.
    checkUpdateFiles(QStringLiteral("./"));
    if (m_autoInstall)
        emit startUpdateNextStep();
}

void Updater::idleState_onExit()
{
    set_updaterDialogMsg(QStringLiteral("<b>Firmware Update In Progress</b><br>"));
    set_updaterDialogMsg(m_updaterDialogMsg + QStringLiteral("<b>Do Not Turn Equipment Off</b><br>"));
}

void Updater::updatingState_onEntry()
{
    // A parent state is entered before its children, so flags left from an earlier run are cleared
    // before the parallel state starts polling.
    set_uiPartDone(false);
    set_sibPartDone(false);
}

void Updater::updatingState_onExit()
{
    // Being the exit of the enclosing state, this runs whichever inner state the run leaves from,
    // so no progress dialog outlives the update.
    set_progressDialogVisible(false);
    set_nfcProgressDialogVisible(false);
}

void Updater::uiSibParallelState_onEntry()
{
    // Repeats every second until the state is left. A single shot would test the condition once
    // and then never again if a part was still busy.
    uiAndSibPartsDoneTimer->setSingleShot(false);
    uiAndSibPartsDoneTimer->start(1000);
}

void Updater::uiSibParallelState_onExit() { uiAndSibPartsDoneTimer->stop(); }

// ---- end of the run: updaterdone.cpp ----

void Updater::exitUpdateApp()
{
    // A result still being written is finished first.
    if (m_exitHolds > 0) {
        // The request is only remembered here; the releaseExit() call that drops the last hold
        // carries it out.
        m_exitWanted = true;
        return;
    }
    qInfo() << "Exit application!";
    QCoreApplication::exit(m_appExitCode);
}

// Holds are counted so that several writers can overlap. With two holds and an exit requested, the
// first release leaves the count at 1 and the program running; the second reaches 0 and exits.
// Each hold needs its own release.
void Updater::holdExit() { ++m_exitHolds; }

void Updater::releaseExit()
{
    // The check for a positive count comes first, so a surplus release cannot push the count below
    // zero and upset later holds.
    if (m_exitHolds > 0 && --m_exitHolds == 0 && m_exitWanted) {
        m_exitWanted = false;
        exitUpdateApp();
    }
}

void Updater::updateDoneState_onExit() {}
void Updater::updateErrorState_onEntry() {}
void Updater::updateErrorState_onExit() {}

void Updater::processUpdate()
{
    if (m_sibUpdateAvailable)
        copySibUpdate();
    else
        restOfUpdates();
}

void Updater::updateTerminated()
{
    // The flag is set before the signals, so a directly connected receiver that asks
    // isAnyUpdateAvailable() already gets false.
    updateAborted = true;
    emit updateChangeDetected();
    emit requestRestart();
}

void Updater::updateCanceled()
{
    updateAborted = true;
    emit updateChangeDetected();
}

bool Updater::isAnyUpdateAvailable()
{
    // An abort outweighs whatever the scan found, until checkUpdateFiles() clears it again.
    if (updateAborted)
        return false;
    return m_helpfilesUpdateAvailable || m_applicationUpdateAvailable || m_configUpdateAvailable
           || m_splashScreenUpdateAvailable || fontUpdateOffered() || m_sibUpdateAvailable
           || m_cookbookUpdateAvailable || m_cleaningUpdateAvailable || m_soundsUpdateAvailable
           || m_kernelUpdateAvailable;
}

void Updater::setSibPartDoneTrue()
{
    set_sibPartDone(true);
    // Marks the entry of currentNode, so currentNode must still name the board that has just
    // finished when this is called.
    setNodePartDoneTrue();
    set_progressDialogVisible(false);
}

bool Updater::uiAndSibPartsDone()
{
    // The boards are judged by their map entries alone. Only nodes that were set to false hold the
    // run up, so a package without board firmware does not delay the end of the parallel part.
    const bool nodesDone = allNodesUpdateDone();
    return m_uiPartDone && m_configPartDone && m_splashScreenDone && fontPartDone() && nodesDone;
}

void Updater::setNodePartDoneTrue()
{
    // The scan uses key 1 for the sibfirmware board and keys 2 and 3 for the first and second NFC
    // board.
    nodePartDoneMap[currentNode] = true;
    // With two NFC boards, finishing node 2 moves on to node 3 instead of closing the dialog.
    // Retries, timeouts and progress are reset before the signal, so the second board does not
    // start with the counts of the first.
    if (currentNode == 2 && m_nfcBoardCount > 1) {
        currentNode = 3;
        set_retryCount(0);
        set_nfcBoardId(2);
        set_nfcUpdateProgress(0);
        set_totalTimeouts(0);
        emit nfcUpdateNextBoard();
    } else {
        set_nfcProgressDialogVisible(false);
    }
}

bool Updater::allNodesUpdateDone()
{
    // An empty map counts as done. qAsConst keeps the loop from detaching the shared container.
    for (bool done : qAsConst(nodePartDoneMap))
        if (!done)
            return false;
    return true;
}

bool Updater::nfcAllNodesDone()
{
    // Judges by how far currentNode has advanced, not by the map: with two boards, node 2 gives
    // false and node 3 gives true. A board count other than 1 or 2, zero included, leaves nothing
    // to wait for.
    if (m_nfcBoardCount == 1)
        return currentNode >= 2;
    if (m_nfcBoardCount == 2)
        return currentNode >= 3;
    return true;
}

// ---- region of this and the other display: updaterui.cpp ----
// ---- region of the boards: updaterboards.cpp ----

// ---- sequential states ----

void Updater::cookbookUpdateState_onEntry()
{
    // Both branches lead to startUpdateNextStep: the skip emits it here, the install emits it from
    // the result handler in installFolder(), after the copying. An install path that forgot it
    // would stop the run in this state.
    if (m_cookbookUpdateAvailable)
        install_cookbookUpdate();
    else
        emit startUpdateNextStep();
}
void Updater::cleaningUpdateState_onEntry()
{
    if (m_cleaningUpdateAvailable)
        install_cleaningUpdate();
    else
        emit startUpdateNextStep();
}
void Updater::osUpdateState_onEntry()
{
    if (m_kernelUpdateAvailable)
        install_kernelUpdate();
    else
        emit startUpdateNextStep();
}
void Updater::soundsUpdateState_onEntry()
{
    if (m_soundsUpdateAvailable)
        install_soundsUpdate();
    else
        emit startUpdateNextStep();
}
void Updater::helpUpdateState_onEntry()
{
    if (m_helpfilesUpdateAvailable)
        install_helpfilesUpdate();
    else
        emit startUpdateNextStep();
}
void Updater::languagesUpdateState_onEntry()
{
    if (m_languagesUpdateAvailable)
        install_languagesUpdate();
    else
        emit startUpdateNextStep();
}
void Updater::cookbookUpdateState_onExit() {}
void Updater::cleaningUpdateState_onExit() {}
void Updater::osUpdateState_onExit() {}
void Updater::soundsUpdateState_onExit() {}
void Updater::helpUpdateState_onExit() {}
void Updater::languagesUpdateState_onExit() {}

// ---- package scan ----

void Updater::checkUpdateFiles(const QString &path)
{
    const QStringList folders = UpdaterFiles::subFolders(path);
    // Lifts an earlier abort; otherwise isAnyUpdateAvailable() at the end of the scan would answer
    // false whatever was found.
    updateAborted = false;
    if (folders.isEmpty()) {
        qWarning().noquote() << "update package folder not readable:" << path;
        set_usbStorageAvailable(false);
        return;
    }
    // Made absolute so that later jobs do not depend on the working directory, and cleaned because
    // the install methods add their own slash after it.
    packagePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    auto list = [this](const char *folder) { return UpdaterFiles::listing(packagePath + QLatin1Char('/') + QLatin1String(folder)); };
    // Gives the first match in listing order, or a null string that the callers recognise with
    // isEmpty().
    auto firstWhere = [](const QStringList &l, const std::function<bool(const QString &)> &ok) {
        for (const QString &n : l)
            if (ok(n))
                return n;
        return QString();
    };
    // A folder that is absent leaves its flag and file name as they were; the blocks below act
    // only on folders that exist.
    auto has = [&folders](const char *f) { return folders.contains(QLatin1String(f)); };
    auto beginsKrtlfb = [](const QString &n) { return n.startsWith(QLatin1String("krtlfb")); };
    auto containsBin = [](const QString &n) { return n.contains(QLatin1String(".bin")); };

    // This display's application first, then the other kind of display's.
    if (has(kOwnAppFolder)) {
        const QString n = firstWhere(list(kOwnAppFolder), beginsKrtlfb);
        if (!n.isEmpty()) {
            uiAppFile = n;
            // The name comes from the package and ends up in rich text, so markup characters in it
            // are escaped.
            set_uiUpdateInfoTxt(tr("<b>UI software</b>") + QStringLiteral("<br>") + n.toHtmlEscaped());
        }
        set_applicationUpdateAvailable(!n.isEmpty());
    }
    if (has(kOtherAppFolder)) {
        const QString n = firstWhere(list(kOtherAppFolder), beginsKrtlfb);
        if (!n.isEmpty()) {
            mirrorUiAppFile = n;
            set_uiUpdateInfoTxt(tr("<b>Mirror UI software</b>") + QStringLiteral("<br>") + n.toHtmlEscaped());
        }
        set_applicationUpdateAvailable(!n.isEmpty());
    }
    if (has("config")) {
        const QString n = firstWhere(list("config"), [](const QString &s) { return s.contains(QLatin1String(".hcc")); });
        if (!n.isEmpty())
            personalityFile = n;
        set_configUpdateAvailable(!n.isEmpty());
    }
    if (has("splashScreen") && list("splashScreen").contains(QLatin1String("splash-screen")))
        set_splashScreenUpdateAvailable(true);
    scanFontFolder(folders);
    if (has("sibfirmware")) {
        const QStringList l = list("sibfirmware");
        // The size tests in this scan count the entries "." and ".." as part of a listing, so more
        // than 2 means at least one real entry. The last entry is the one used here.
        if (l.size() > 2 && containsBin(l.last())) {
            sibFirmwareFile = l.last();
            set_sibUpdateAvailable(true);
            // Opening the entry makes uiAndSibPartsDone() wait until setNodePartDoneTrue() has
            // marked this board.
            nodePartDoneMap[1] = false;
            set_sibFwFilename(sibFirmwareFile);
            set_sibUpdateInfoTxt(tr("<b>PHU software</b>") + QStringLiteral("<br>") + sibFirmwareFile.toHtmlEscaped());
        } else {
            set_sibUpdateAvailable(false);
        }
    }
    if (has("nfcapp")) {
        const QString n = firstWhere(list("nfcapp"), containsBin);
        if (!n.isEmpty()) {
            nfcFirmwareFile = n;
            set_nfcUpdateInfoTxt(tr("<b>NFC software</b>") + QStringLiteral("<br>") + n.toHtmlEscaped());
            // Only as many entries are opened as there are boards. With any other board count none
            // is opened, since no board would ever mark it done and the parallel part could not
            // end.
            if (m_nfcBoardCount == 1 || m_nfcBoardCount == 2)
                nodePartDoneMap[2] = false;
            if (m_nfcBoardCount == 2)
                nodePartDoneMap[3] = false;
        }
        set_nfcAppUpdateAvailable(!n.isEmpty());
    }
    if (has("configuration")) {
        cookbookFiles = list("configuration");
        // Indexes 0 and 1 are taken by "." and "..", so index 2 is the first real file.
        if (cookbookFiles.size() > 2)
            set_cbUpdateInfoTxt(QStringLiteral("<b>Carteva file</b><br>") + cookbookFiles.at(2).toHtmlEscaped() + QStringLiteral("<br>"));
        set_cookbookUpdateAvailable(cookbookFiles.size() > 2);
    }
    if (has("uImage")) {
        const bool any = list("uImage").size() > 2;
        if (any)
            set_osUpdateInfoTxt(QStringLiteral("<b>OS kernel</b>"));
        set_kernelUpdateAvailable(any);
    }
    // Takes off the two directory entries: a listing of 7 gives "5 files". Callers test for a size
    // above 2 first, so the number is at least 1.
    auto counted = [](const char *head, const QStringList &l) {
        return QLatin1String(head) + QString::number(l.size() - 2) + QStringLiteral(" files");
    };
    if (has("sounds")) {
        soundFiles = list("sounds");
        if (soundFiles.size() > 2)
            set_soundUpdateInfoTxt(counted("<b>Sound files</b><br>", soundFiles));
        set_soundsUpdateAvailable(soundFiles.size() > 2);
    }
    if (has("help")) {
        const QStringList l = list("help");
        if (l.size() > 2)
            set_helpUpdateInfoTxt(counted("<b>Help files</b><br>", l));
        set_helpfilesUpdateAvailable(l.size() > 2);
    }
    if (has("languages")) {
        languageFiles = list("languages");
        if (languageFiles.size() > 2)
            set_languageUpdateInfoTxt(counted("<b>Language files</b><br>", languageFiles));
        set_languagesUpdateAvailable(languageFiles.size() > 2);
    }
    // Has to come last, as it sums up the flags set above. The property thus tells whether there
    // is something to install, not merely whether the folder could be read.
    set_usbStorageAvailable(isAnyUpdateAvailable());
}

// ---- installs on this display ----

void Updater::syncFileSystemForce()
{
    // A failing sync is only logged and does not mark the update as failed.
    KrtProcess::run(QStringLiteral("/bin/sync"), {}, this, [](const KrtProcessResult &r) {
        if (!r.ok())
            qWarning().noquote() << "sync:" << r.describe();
    }, kSyncTimeoutMs);
}

void Updater::copySibUpdate()
{
    const QString from = packagePath + QStringLiteral("/sibfirmware/") + sibFirmwareFile;
    const QString to = target() + QStringLiteral("/sibfirmware/") + sibFirmwareFile;
    KrtFileJobs::post(this, [from, to] {
        KrtFileResult r;
        r.ok = UpdaterFiles::copyFile(from, to, 0644, &r.error);
        return r;
    });
}

void Updater::install_applicationUpdate()
{
    // Called after success, after failure and when there is no file for this display, so that the
    // run goes on in each case. A failure is carried by the updateFailed flag, not by stopping
    // here.
    auto next = [this] {
        if (m_slaveUiNeeded)
            emit sendAppFileToSlave();
        else
            emit uiAppPartFinished();
    };
    if (uiAppFile.isEmpty()) {
        next();
        return;
    }
    const QString from = packagePath + QLatin1Char('/') + QLatin1String(kOwnAppFolder) + QLatin1Char('/') + uiAppFile;
    const QString dir = target();
    const QString file = uiAppFile;
    // Shared between the job, which fills it, and the result handler, which reads it afterwards.
    // The previous link target, the installed path and the removed files are passed on this way.
    auto result = std::make_shared<UpdaterFiles::AppInstall>();
    KrtFileJobs::post(this, [from, dir, file, result] {
        *result = UpdaterFiles::installApplication(from, dir, file);
        KrtFileResult r;
        r.ok = result->ok;
        r.error = result->error;
        return r;
    }, [this, from, next, result](const KrtFileResult &) {
        if (result->ok) {
            // Only the first switch of a run records the old target. A second install would
            // otherwise store the program just installed as the one restoreProgramLink() returns
            // to.
            if (!m_programSwitched) {
                m_programSwitched = true;
                m_programLinkedBefore = result->previousTarget;
            }
            set_newAppFilePath(result->installedPath);
            emit b1AppInstall_succeeded();
            if (!result->removed.isEmpty())
                qInfo().noquote() << "old application files removed:" << result->removed.join(QLatin1Char(' '));
        } else if (result->copyFailed) {
            qWarning().noquote() << "application copy failed:" << result->error;
            appendDialog(QStringLiteral("<br>") + tr("Failed to copy file: ") + from.toHtmlEscaped() + QStringLiteral("\n>\n")
                         + result->installedPath.toHtmlEscaped());
            set_updateFailed(true);
        } else {
            qWarning().noquote() << "application link failed:" << result->error;
            appendDialog(QStringLiteral("<br>") + tr("Failed to link file: ") + result->installedPath.toHtmlEscaped());
            set_updateFailed(true);
        }
        next();
    });
}

void Updater::restoreProgramLink()
{
    // There is nothing to undo unless this run has switched the link. Clearing the flag before
    // posting keeps a second call from queueing a second restore.
    if (!m_programSwitched)
        return;
    m_programSwitched = false;
    const QString dir = target();
    const QString previous = m_programLinkedBefore;
    // Behind every file job of the run; the file thread ends its jobs before the program exits.
    KrtFileJobs::post(this, [dir, previous] {
        KrtFileResult r;
        r.ok = UpdaterFiles::restoreLink(dir, previous, &r.error);
        return r;
    }, [previous](const KrtFileResult &r) {
        if (r.ok)
            qInfo().noquote() << "update failed: the program link names" << previous << "again";
        else
            qWarning().noquote() << "update failed: program link not restored:" << r.error;
    });
}

void Updater::install_startScript()
{
    QString folder;
    // Values other than 1, 2 and 3, zero included, select the F_P script.
    switch (m_targetDisplaySelection) {
    case 3: folder = QStringLiteral("/startScript_B_L/"); break;
    case 2: folder = QStringLiteral("/startScript_F_L/"); break;
    case 1: folder = QStringLiteral("/startScript_B_P/"); break;
    default: folder = QStringLiteral("/startScript_F_P/"); break;
    }
    const QString from = packagePath + folder + QStringLiteral("krt_script");
    const QString to = target() + QStringLiteral("/krt_script");
    KrtFileJobs::post(this, [from, to] {
        KrtFileResult r;
        // A package without a start script is not an error: the job reports success and the script
        // on the target stays as it is.
        if (!QFileInfo::exists(from)) {
            r.ok = true;
            r.data = "absent";
            return r;
        }
        r.ok = UpdaterFiles::copyFile(from, to, 0755, &r.error);
        return r;
    }, [this, from, to](const KrtFileResult &r) {
        if (!r.ok) {
            qWarning().noquote() << "start script copy failed:" << r.error;
            appendDialog(QStringLiteral("<br>") + tr("Failed to copy file: ") + from.toHtmlEscaped() + QStringLiteral("\n>\n") + to.toHtmlEscaped());
            set_updateFailed(true);
        }
    });
}

// Shared by both kinds of board. The copied signal goes out on success only, while
// boardImageCopied() is told of either outcome, so the board region does not wait for an image
// that never arrived.
void Updater::installFirmware(const QString &packageFolder, const QString &destFolder, const QString &file, bool nfc)
{
    const QString from = packagePath + QLatin1Char('/') + packageFolder + QLatin1Char('/') + file;
    const QString dir = target() + QLatin1Char('/') + destFolder;
    const QString to = dir + QLatin1Char('/') + file;
    KrtFileJobs::post(this, [from, dir, to] {
        KrtFileResult r;
        // The result is not checked because mkdir also returns false for a directory that already
        // exists; if the directory is really missing, the copy fails and reports it.
        QDir().mkdir(dir);
        r.ok = UpdaterFiles::copyFile(from, to, 0644, &r.error);
        return r;
    }, [this, from, to, nfc](const KrtFileResult &r) {
        if (r.ok) {
            if (nfc)
                emit nfcfwupdate_copied();
            else
                emit fwupdate_copied();
        } else {
            qWarning().noquote() << "firmware copy failed:" << r.error;
            appendDialog(QStringLiteral("<br>") + tr("Failed to copy file: ") + from.toHtmlEscaped() + QStringLiteral("-><br>") + to.toHtmlEscaped());
            set_updateFailed(true);
        }
        boardImageCopied(nfc, r.ok); // the board region goes on (updaterboards.cpp)
    });
}

void Updater::install_sibUpdate() { installFirmware(QStringLiteral("sibfirmware"), QStringLiteral("sibfirmware"), sibFirmwareFile, false); }
// The folder is called nfcapp in the package but nfcfirmware on the target, hence the two
// different names.
void Updater::install_nfcUpdate() { installFirmware(QStringLiteral("nfcapp"), QStringLiteral("nfcfirmware"), nfcFirmwareFile, true); }

// Copies the listed files one by one; a file that fails does not stop the others, but makes the
// result as a whole a failure. If required is set, that fails the update; otherwise the names are
// collected in m_filesNotInstalled and the update counts on. destDir must end with a slash,
// because the file names are appended to it directly.
void Updater::installFolder(const QString &packageFolder, const QString &destDir, bool createParent,
                            const QStringList &files, const QString &dialogHead, void (Updater::*copied)(),
                            void (Updater::*failed)(), bool required, const UpdaterFiles::FileCheck &check)
{
    const QString from = packagePath + QLatin1Char('/') + packageFolder + QLatin1Char('/');
    auto failedNames = std::make_shared<QStringList>();
    KrtFileJobs::post(this, [from, destDir, createParent, files, failedNames, check] {
        // mkpath creates missing parent directories as well, while mkdir creates only the last
        // level and needs its parent to exist.
        if (createParent)
            QDir().mkpath(destDir);
        else
            QDir().mkdir(destDir);
        KrtFileResult r;
        r.ok = true;
        QString status;
        for (const QString &n : files) {
            // The lists come straight from the scan and still hold the two directory entries,
            // which cannot be copied as files.
            if (n == QLatin1String(".") || n == QLatin1String(".."))
                continue;
            QString error;
            const bool ok = UpdaterFiles::copyFile(from + n, destDir + n, 0644, &error, check);
            if (!ok) {
                qWarning().noquote() << "copy failed:" << error;
                r.ok = false;
                *failedNames << n;
            }
            // Builds one line for each file, such as "menu.txt: OK", which the result handler adds
            // to the dialog if a heading was given.
            status += n.toHtmlEscaped() + QStringLiteral(": ") + (ok ? QStringLiteral("OK") : QStringLiteral("Fail")) + QStringLiteral("<br>");
        }
        r.data = status.toUtf8();
        return r;
    }, [this, dialogHead, copied, failed, required, failedNames](const KrtFileResult &r) {
        if (!dialogHead.isEmpty())
            appendDialog(QStringLiteral("<br>") + dialogHead + QString::fromUtf8(r.data));
        if (!r.ok && required) {
            set_updateFailed(true);
        } else if (!r.ok) {
            qWarning().noquote() << "not installed, the update goes on:" << failedNames->join(QLatin1Char(' '));
            m_filesNotInstalled += *failedNames;
        }
        // Calls the signal chosen through the member pointer. It comes before the step signal, so
        // receivers hear the outcome of this folder before the machine is told to move on.
        emit(this->*(r.ok ? copied : failed))();
        emit startUpdateNextStep();
    });
}

// Menus go where the main program imports a menu from at its next start (and
// deletes it once imported); a time-stamp file of the package keeps it waiting.
void Updater::install_cookbookUpdate()
{
    installFolder(QStringLiteral("configuration"), KrtPaths::path(QStringLiteral("/root/updates/menu/")), true,
                  cookbookFiles,
                  QStringLiteral("<b>Carteva file install status</b><br><br>"), &Updater::cookbookFiles_copied,
                  &Updater::cookbookFiles_copy_failed);
}

void Updater::install_cleaningUpdate()
{
    installFolder(QStringLiteral("cleaningProfiles"), KrtPaths::path(QStringLiteral("/home/user/cleaningProfiles/")),
                  false, cleaningFiles, QStringLiteral("<b>Cleaning profiles install status</b><br><br>"),
                  &Updater::cleaningProfiles_copied, &Updater::cleaningProfiles_copy_failed);
}

// Sounds go where the main program plays them from: it keeps a file found
// there and only fills in missing ones from its own. Only a WAVE file may
// take an alarm's place.
void Updater::install_soundsUpdate()
{
    // The empty heading keeps the file list out of the dialog. With required passed as false, a
    // rejected sound is noted by name but does not fail the update.
    installFolder(QStringLiteral("sounds"), KrtPaths::path(QStringLiteral("/root/resources/")), false, soundFiles, {},
                  &Updater::soundFiles_copied, &Updater::soundFiles_copy_failed, false, &UpdaterFiles::isWave);
}

// The main program takes its tables from here at start-up, in place of its own.
void Updater::install_languagesUpdate()
{
    installFolder(QStringLiteral("languages"), KrtPaths::path(QStringLiteral("/home/user/languages/")), false,
                  languageFiles, {}, &Updater::languageFiles_copied, &Updater::languageFiles_copy_failed, false);
}

void Updater::checkIfUiAlreadyInstalled(const QString &rev_string)
{
    // Compares only the beginning, so the file name may go on after the revision. The flag is only
    // raised here; a revision that does not match leaves it unchanged.
    if (uiAppFile.startsWith(rev_string))
        set_uiUpdateAlreadyInstalled(true);
}

// ---- result ----

QByteArray Updater::resultDocument(bool success, qint64 wallMs, const QString &program)
{
    QJsonObject o;
    o.insert(QStringLiteral("event"), QStringLiteral("firmwareUpdated"));
    // Rounds milliseconds to the nearest second: 1499 gives 1 and 1500 gives 2. The number is
    // stored as a string, not as a JSON number.
    o.insert(QStringLiteral("timestamp"), QString::number((wallMs + 500) / 1000));
    o.insert(QStringLiteral("firmwareVer"), program);
    o.insert(QStringLiteral("status"), success ? QStringLiteral("Success") : QStringLiteral("Failed"));
    o.insert(QStringLiteral("subSystemId"), QStringLiteral("0"));
    return KrtIotProxy::documentText(o);
}

void Updater::firmwareUpdateDone(bool result)
{
    // m_runProgram is reported only for a failed run; a successful one passes a null string as the
    // version.
    writeDbusMessage(KrtIotProxy::path(), KrtIotProxy::interface(), KrtIotProxy::member(),
                     QString::fromUtf8(resultDocument(result, KrtClock::instance()->wallMs(),
                                                      result ? QString() : m_runProgram)));
}

void Updater::writeDbusMessage(QString path, QString serviceName, QString signalName, QString data)
{
    KrtIotProxy::writeDbusMessage(path, serviceName, signalName, data);
}

void Updater::handleReceivedIoTInfo(QString iotJsonInfo)
{
    const QJsonDocument doc = QJsonDocument::fromJson(iotJsonInfo.toUtf8());
    if (!doc.isObject())
        return;
    (void)(doc.object().value(QStringLiteral("event")).toString() == QLatin1String("iotSwVersion"));
}
