// The region of this and the other display: the application, personality
// file, splash screen and font sent over CAN to the other display found by
// roll call, the install it confirms, the font copied here; and what the
// screens ask of the run (GO, Quit) and show at its end.
#include "updater.h"

#include "canbusmanager.h"
#include "cansendrequest.h"
#include "fileid.h"
#include "krtclock.h"
#include "krtlinkfilenames.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "updaterfiles.h"

#include <QAbstractState>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
// The largest file the other display is sent (the CJK font is about 16 MB).
constexpr qint64 kMaxSendBytes = 128 * 1024 * 1024;
// Cap for UiVersionInfo.txt, which is read into memory whole.
constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

// A regular file read whole, up to `cap` bytes.
KrtFileResult readRegular(const QString &path, qint64 cap)
{
    KrtFileResult r;
    struct stat st {};
    // The type is checked before opening, because opening a FIFO could block the job. stat follows
    // symbolic links, so a link to a regular file passes, while a directory or a dangling link is
    // refused.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = QStringLiteral("not a readable file");
        return r;
    }
    // Checked before a byte is read, so an oversized file never fills the memory. A file of
    // exactly cap bytes is still accepted.
    if (st.st_size > cap) {
        r.error = QStringLiteral("%1 bytes, more than %2").arg(qint64(st.st_size)).arg(cap);
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = f.errorString();
        return r;
    }
    r.data = f.readAll();
    // readAll reports no error itself and returns what it got so far. The partial data is dropped,
    // so a cut-off file is not taken for a whole one.
    if (f.error() != QFileDevice::NoError) {
        r.error = f.errorString();
        r.data.clear();
        return r;
    }
    r.ok = true;
    return r;
}
} // namespace

// Q_INIT_RESOURCE has to be expanded outside any namespace and outside a class member, hence this
// free function that initScreenResources calls.
static void initUpdaterQml() { Q_INIT_RESOURCE(updaterqml); }

void Updater::initScreenResources() { initUpdaterQml(); }

void Updater::connectOtherDisplay()
{
    // The updater also runs without a CAN link. The functions below that use m_cbm check it for
    // themselves.
    if (!m_cbm)
        return;
    connect(m_cbm, &CanbusManager::requestServed, this, &Updater::requestServedSlot);
    connect(m_cbm, &CanbusManager::receivedSinglePacket, this, &Updater::processCanMsg);
    connect(m_cbm, &CanbusManager::receivedMpm, this, &Updater::processCanMsgMulti);
}

// Builds one region of the parallel state, whose parts run one after the other: program here,
// program to the other display, its confirmation, personality file, splash screen, font. Parts
// that need the other display start in a find state and go on to a send state at slaveFound. A
// part with nothing to do emits its finished signal and so still passes through the chain.
void Updater::buildUiRegion(QState *parallel)
{
    QState *uiPart = new QState(parallel);
    uiPart->setObjectName(QStringLiteral("uiUpdatePart"));
    QState *uiUpdate = newState("uiUpdateState", uiPart);
    QState *uiSlave = newState("uiSlaveUpdateState", uiPart);
    QState *findSlave = newState("findSlaveState", uiSlave);
    QState *sendApp = newState("sendApp2SlaveState", uiSlave);
    QState *uiConfirm = newState("uiSlaveUpdateConfirmState", uiPart);
    QState *uiConfig = newState("uiConfigUpdateState", uiPart);
    QState *configFind = newState("configFindSlaveState", uiConfig);
    QState *sendConfig = newState("sendConfig2SlaveState", uiConfig);
    QState *uiSplash = newState("uiSplashScreenUpdateState", uiPart);
    QState *splashFind = newState("splashScreenFindSlaveState", uiSplash);
    QState *splashSend = newState("splashScreen2SlaveState", uiSplash);
    QState *uiFont = buildFontStates(uiPart);
    uiPart->setInitialState(uiUpdate);
    uiSlave->setInitialState(findSlave);
    uiConfig->setInitialState(configFind);
    uiSplash->setInitialState(splashFind);

    auto findTimeout = [this](QState *from, const char *name) { addFindSlaveTimeout(from, name); };
    QSignalTransition *t;
    // With no program to install, the region goes straight from here to the personality file, past
    // both the sending and the confirmation.
    t = newTransition(uiUpdate, uiConfig, "t_uiAppPartFinished", "this", this, SIGNAL(uiAppPartFinished()));
    addSlotAction(t, "this", this, SLOT(setUiPartDoneTrue()));
    newTransition(uiUpdate, uiSlave, "ui2slave", "this", this, SIGNAL(sendAppFileToSlave()));
    newTransition(findSlave, sendApp, "t_slavefound", "this", this, SIGNAL(slaveFound()));
    findTimeout(findSlave, "t_findSlaveTimerTO");
    // The transition belongs to the parent state, so it applies whichever child is active. A
    // finished transfer goes on to the confirmation, while a skipped one goes past it, as there is
    // no install to wait for.
    newTransition(uiSlave, uiConfirm, "t_fileXfrFinished", "this", this, SIGNAL(fileXfrFinished()));
    newTransition(uiSlave, uiConfig, "t_skipAppFileToSlave", "this", this, SIGNAL(skipAppFileToSlave()));
    // A transition without a target runs its actions and leaves the state active. Success, failure
    // and time-out each end by emitting uiAppPartFinished, and the single transition on that
    // signal below leaves the state.
    t = newTransition(uiConfirm, nullptr, "t_slaveUpdateSucceeded", "this", this, SIGNAL(newAppInstallSucceeded()));
    // Recorded only on a confirmed install. settleProgramsAfterFailure reads it to decide whether
    // this display may go back to its earlier program.
    connect(t, &QAbstractTransition::triggered, this, [this] { m_otherDisplayInstalled = m_appNameSent; });
    addSlotAction(t, "this", this, SLOT(setUiPartDoneTrue()));
    addSignalAction(t, "this", this, SIGNAL(uiAppPartFinished()));
    t = newTransition(uiConfirm, nullptr, "t_slaveUpdateFailed", "this", this, SIGNAL(newAppInstallFailed()));
    addSlotAction(t, "this", this, SLOT(notifyUserOfSlaveUpdateFailure()));
    addSlotAction(t, "this", this, SLOT(setUiPartDoneTrue()));
    addSignalAction(t, "this", this, SIGNAL(uiAppPartFinished()));
    t = newTransition(uiConfirm, nullptr, "t_slaveUpdateConfirmTimeout", "&appInstallConfirmTimer",
                      appInstallConfirmTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(notifyUserSlaveUpdateConfTimeout()));
    addSlotAction(t, "this", this, SLOT(setUiPartDoneTrue()));
    addSignalAction(t, "this", this, SIGNAL(uiAppPartFinished()));
    newTransition(uiConfirm, uiConfig, "t_uiConfigUpdateState", "this", this, SIGNAL(uiAppPartFinished()));
    // A finished transfer is turned into uiConfigPartFinished, the signal a skipped or failed send
    // emits too, so the part has one way out and setConfigPartDoneTrue runs on it.
    t = newTransition(uiConfig, nullptr, "t_configFileXfrFinished", "this", this, SIGNAL(fileXfrFinished()));
    addSignalAction(t, "this", this, SIGNAL(uiConfigPartFinished()));
    t = newTransition(uiConfig, uiSplash, "t_uiConfigPartFinished", "this", this, SIGNAL(uiConfigPartFinished()));
    addSlotAction(t, "this", this, SLOT(setConfigPartDoneTrue()));
    newTransition(configFind, sendConfig, "t_configSlavefound", "this", this, SIGNAL(slaveFound()));
    findTimeout(configFind, "t_configSlaveTimerTO");
    t = newTransition(uiSplash, nullptr, "t_splashScreenFileXfrFinished", "this", this, SIGNAL(fileXfrFinished()));
    addSignalAction(t, "this", this, SIGNAL(uiSplashScreenPartFinished()));
    t = newTransition(uiSplash, uiFont, "t_uiSplashScreenPartFinished", "this", this,
                      SIGNAL(uiSplashScreenPartFinished()));
    addSlotAction(t, "this", this, SLOT(setSplashScreenDoneTrue()));
    newTransition(splashFind, splashSend, "t_splashScreenSlavefound", "this", this, SIGNAL(slaveFound()));
    findTimeout(splashFind, "t_splashScreenSlaveTimerTO");
    buildFontTransitions(uiFont);
}

// An expiry of the roll call's wait without an answer.
void Updater::addFindSlaveTimeout(QState *from, const char *name)
{
    // There is no target, so the find state stays active while retryCheckForSlaveUi calls again
    // and restarts the timer. Leaving the state would stop the timer in its exit handler.
    QSignalTransition *t = newTransition(from, nullptr, name, "&findSlaveTimer", findSlaveTimer, SIGNAL(timeout()));
    addSignalAction(t, "this", this, SIGNAL(slaveNotFound()));
    addSlotAction(t, "this", this, SLOT(retryCheckForSlaveUi()));
}

bool Updater::stateActive(const char *name) const
{
    // Looks the state up by its object name among all descendants. A name that matches no state
    // gives false, so a renamed state silently reads as inactive here.
    const auto *s = findChild<QAbstractState *>(QLatin1String(name));
    return s && s->active();
}

// ---- states of the region ----

void Updater::uiUpdateState_onEntry()
{
    // Whether the other display takes the whole set is settled before
    // anything is installed here or sent there.
    const QString personality = m_slaveUiNeeded && m_configUpdateAvailable
                                    ? packagePath + QStringLiteral("/config/") + personalityFile
                                    : QString();
    // The first function checks the personality file as a file job, and the second receives the
    // result. An empty path means there is no file to check for the other display and counts as
    // passed.
    KrtFileJobs::post(this, [personality] {
        KrtFileResult r;
        r.ok = personality.isEmpty() || FileID::checkPersonalityFile(personality, &r.error);
        return r;
    }, [this](const KrtFileResult &r) {
        // The result can arrive after the user has quit or the state has been left. Installing
        // then would change the display after the result was reported.
        if (m_runEnded || !stateActive("uiUpdateState"))
            return;
        // Has to come before the install below: a refusal clears m_slaveUiNeeded, which the later
        // parts read to decide whether to send anything.
        decideOtherDisplay(r.ok ? QString() : r.error);
        if (m_applicationUpdateAvailable) {
            install_startScript();
            install_applicationUpdate();
        } else {
            emit uiAppPartFinished();
        }
    });
}

// Returns the first reason found, or an empty string when the other display can take the whole
// set. An odd selection (1 or 3) means the updater runs on a secondary or mirror display, which is
// refused before any file is looked at; 0 and 2 go on to the file checks.
QString Updater::otherDisplayRefusal(const QString &personalityProblem) const
{
    // The primary takes a program from the updater only as the partner of
    // the display the updater runs on (and its personality, splash screen and
    // font belong with that program).
    if (m_targetDisplaySelection % 2 == 1)
        return tr("this display is a secondary or mirror display, and the primary display takes no program from it. "
                  "Run the update on the primary display.");
    if (!personalityProblem.isEmpty())
        return tr("the personality file %1 is refused: %2")
            .arg(personalityFile.toHtmlEscaped(), personalityProblem.toHtmlEscaped());
    QStringList names;
    // Both programs are checked, since which of them is sent depends on slaveUiType, and that is
    // used only later in sendApp2SlaveState_onEntry.
    if (m_applicationUpdateAvailable) {
        if (!uiAppFile.isEmpty())
            names << m_targetPath + QLatin1Char('/') + uiAppFile;
        if (!mirrorUiAppFile.isEmpty())
            names << m_targetPath + QLatin1Char('/') + mirrorUiAppFile;
    }
    if (m_configUpdateAvailable)
        names << QStringLiteral("/root/") + personalityFile;
    // The same two name rules that sendFileViaCanbus applies, tested ahead so that a bad name is
    // found before the first install. The length counts UTF-8 bytes, not characters: an umlaut
    // takes two. It must stay below kNameField to leave room for a closing zero byte.
    for (const QString &n : qAsConst(names)) {
        if (n.toUtf8().size() >= KrtLinkFileNames::kNameField
            || !KrtLinkFileNames::isUpdaterFileName(KrtLinkFileNames::lastComponent(n)))
            return tr("the other display does not take the file name %1").arg(n.toHtmlEscaped());
    }
    return QString();
}

// Turns a refusal into a run for this display alone: it is logged, shown in the dialog, kept for
// the final report, and the other display is dropped from all later parts. Without a refusal
// nothing is changed.
void Updater::decideOtherDisplay(const QString &personalityProblem)
{
    if (!m_slaveUiNeeded)
        return;
    const QString why = otherDisplayRefusal(personalityProblem);
    if (why.isEmpty())
        return;
    qWarning().noquote() << "the other display is not updated:" << why;
    appendDialog(QStringLiteral("<br><b>") + tr("The other display is not updated") + QStringLiteral("</b><br>") + why
                 + QStringLiteral("<br>"));
    // endRun appends this note to the report, whatever the result of the run is.
    m_otherDisplayNote = tr("The other display is not updated: ") + why;
    // Nothing at all goes to it; the parts of it are done.
    set_slaveUiNeeded(false);
    // Updated alone, this display would run another program than the other one.
    if (m_applicationUpdateAvailable || m_configUpdateAvailable || m_splashScreenUpdateAvailable || fontUpdateOffered())
        set_updateFailed(true);
}
void Updater::uiUpdateState_onExit() {}

void Updater::uiSlaveUpdateState_onEntry() { set_canFileXfrActive(true); }
void Updater::uiSlaveUpdateState_onExit() { set_canFileXfrActive(false); }

void Updater::findSlaveState_onEntry()
{
    // The display may have been identified already. Then no roll call is sent and the
    // detect-failed flag below is not raised again.
    if (m_slaveFound) {
        emit slaveFound();
        return;
    }
    sendRequestRollCallMsg();
    findSlaveTimer->start(kFindSlaveMs);
    // Failure is assumed until slaveIdentified clears the flag. If no answer comes, it is still
    // set at the end and finishRun reports the other display's type as unknown.
    set_slaveUiTypeDetectFailed(true);
}
// The find states share this one timer. Left running, it could expire in a later find state and
// count as a missed answer there.
void Updater::findSlaveState_onExit() { findSlaveTimer->stop(); }

void Updater::sendApp2SlaveState_onEntry()
{
    auto skip = [this] {
        emit skipAppFileToSlave();
        setUiPartDoneTrue();
    };
    qDebug() << "sendApp2SlaveState_onEntry!!!";
    // Cleared first, so a skipped send leaves no name behind that could be taken for a program
    // sent.
    m_appNameSent.clear();
    // The type found by roll call picks the program: the same type gets the copy installed here,
    // the other type gets the file from its own folder in the package, and an unknown type gets
    // none.
    if (slaveUiType == kOwnUiType) {
        // The same kind of display: the copy just installed here.
        qDebug() << (slaveUiType == KRT_UI_TYPE_DPB4 ? "DPB4 file =" : "DPBA7 file =") << uiAppFile;
        if (uiAppFile.isEmpty()) {
            skip();
            return;
        }
        // The package has a program for this type but the install here left no file. Unlike a
        // missing package entry, this marks the update as failed before the part is skipped.
        if (m_newAppFilePath.isEmpty()) {
            fileNotSent(uiAppFile, tr("it was not installed on this display"), skip);
            return;
        }
        // The name as it is on the board; the file as it is here.
        m_appNameSent = QFileInfo(m_newAppFilePath).fileName();
        sendPartFile(m_newAppFilePath, m_targetPath + QLatin1Char('/') + m_appNameSent, skip);
    } else if (slaveUiType == kOtherUiType) {
        qDebug() << (slaveUiType == KRT_UI_TYPE_DPB4 ? "DPB4 file =" : "DPBA7 file =") << mirrorUiAppFile;
        // A package without a program for the other type is not a failure: the part ends quietly
        // and the personality file is next.
        if (mirrorUiAppFile.isEmpty()) {
            skip();
            qDebug() << "Skip app file to slave!";
            return;
        }
        const QString file = packagePath + QLatin1Char('/') + QLatin1String(kOtherAppFolder) + QLatin1Char('/')
                             + mirrorUiAppFile;
        // Set before the transfer starts, because the confirm state reads it when asking for the
        // install, and the confirmed result is recorded under this name.
        m_appNameSent = mirrorUiAppFile;
        sendPartFile(file, m_targetPath + QLatin1Char('/') + mirrorUiAppFile, skip);
        qDebug() << "Senf file to other UI:" << file;
    } else {
        qDebug() << "Skip App File To Slave " << slaveUiType;
        skip();
    }
}
void Updater::sendApp2SlaveState_onExit() {}

void Updater::uiSlaveUpdateConfirmState_onEntry()
{
    // The name of the file the other display was sent.
    if (!m_appNameSent.isEmpty())
        sendInstallAppMsg(m_appNameSent);
    // The timer is started even when no install request could go out, so the state ends by
    // time-out at the latest and the region cannot stay stuck here.
    appInstallConfirmTimer->setSingleShot(true);
    appInstallConfirmTimer->start(kInstallConfirmMs);
}
void Updater::uiSlaveUpdateConfirmState_onExit() { appInstallConfirmTimer->stop(); }

void Updater::uiConfigUpdateState_onEntry()
{
    // Marks the part done at once when there is nothing to send. The initial child state then
    // emits uiConfigPartFinished, which moves the region on.
    if (!(m_slaveUiNeeded && m_configUpdateAvailable))
        setConfigPartDoneTrue();
}
void Updater::uiConfigUpdateState_onExit() {}

// Three ways on: nothing to send ends the part, an unknown display is called by roll call with the
// timer running, and a display already found goes straight to sending.
void Updater::configFindSlaveState_onEntry()
{
    // No other display: nothing to call.
    if (!m_configUpdateAvailable || !m_slaveUiNeeded) {
        emit uiConfigPartFinished();
    } else if (!m_slaveFound) {
        sendRequestRollCallMsg();
        findSlaveTimer->start(kFindSlaveMs);
    } else {
        emit slaveFound();
    }
}
void Updater::configFindSlaveState_onExit() { findSlaveTimer->stop(); }

void Updater::sendConfig2SlaveState_onEntry()
{
    // The callback runs only when the file cannot be sent. After a good transfer, fileXfrFinished
    // leads to the same uiConfigPartFinished through the transitions.
    sendPartFile(packagePath + QStringLiteral("/config/") + personalityFile, QStringLiteral("/root/") + personalityFile,
                 [this] { emit uiConfigPartFinished(); });
}
void Updater::sendConfig2SlaveState_onExit() {}

void Updater::uiSplashScreenUpdateState_onEntry()
{
    // Same pattern as the personality part: the flag is set here, and the child state emits the
    // signal that leaves the part.
    if (!(m_slaveUiNeeded && m_splashScreenUpdateAvailable))
        setSplashScreenDoneTrue();
}
void Updater::uiSplashScreenUpdateState_onExit() {}

void Updater::splashScreenFindSlaveState_onEntry()
{
    if (!m_splashScreenUpdateAvailable || !m_slaveUiNeeded) {
        emit uiSplashScreenPartFinished();
    } else if (!m_slaveFound) {
        sendRequestRollCallMsg();
        findSlaveTimer->start(kFindSlaveMs);
    } else {
        emit slaveFound();
    }
}
void Updater::splashScreenFindSlaveState_onExit() { findSlaveTimer->stop(); }

void Updater::splashScreen2SlaveState_onEntry()
{
    // Raised on entry and cleared on exit, so it also drops when the file is refused or cannot be
    // read.
    set_canFileXfrActive(true);
    sendPartFile(packagePath + QStringLiteral("/splashScreen/splash-screen"), QStringLiteral("/root/splash-screen"),
                 [this] { emit uiSplashScreenPartFinished(); });
}
void Updater::splashScreen2SlaveState_onExit() { set_canFileXfrActive(false); }

// ---- roll call and identification ----

void Updater::sendRequestRollCallMsg()
{
    // Without a link no call goes out. The find timer still runs, so the retries count up and the
    // parts are given up as for a silent display.
    if (!m_cbm)
        return;
    auto *req = new CanSendRequest;
    req->set_frameId(CanbusManager::kUpdaterNodeId);
    // The request is a single byte, the message id. A display answers with a single frame
    // (processSlaveReporting) or with its firmware text (processCanMsgMulti), and either one can
    // identify it.
    req->set_data(QByteArray(1, char(CanbusManager::KRTMSGSINGLE_ROLLCALL_REQUEST)));
    m_cbm->enqueueSendRequest(req);
}

void Updater::processCanMsg(QByteArray msg)
{
    // Only a display speaks to the updater.
    const int from = m_cbm ? m_cbm->get_receivedFrameSenderId() : -1;
    if (msg.isEmpty() || !CanbusManager::isDisplayNode(from))
        return;
    const int id = quint8(msg.at(0));
    if (id == CanbusManager::KRTMSGSINGLE_SLAVE_REPORTING) {
        processSlaveReporting(msg);
    } else if (id == CanbusManager::KRTMSGSINGLE_APP_INSTALL_STATUS && msg.size() >= 2) {
        // Once a display has been identified, only its own result counts, so another display on
        // the bus cannot confirm the install. While the peer is still 0, a result from any display
        // node is taken.
        if (m_cbm->peerNodeId() != 0 && from != m_cbm->peerNodeId()) {
            qInfo().noquote() << "install result from node" << from << "ignored: the other display is node"
                              << m_cbm->peerNodeId();
            return;
        }
        // The second byte is the result: zero means the install failed, any other value that it
        // succeeded.
        if (msg.at(1) != 0)
            emit newAppInstallSucceeded();
        else
            emit newAppInstallFailed();
    }
}

void Updater::processSlaveReporting(QByteArray msg)
{
    // The frame holds the id, a byte that must not be zero, and the two-byte display type. Shorter
    // frames are dropped before the type bytes are read.
    if (msg.size() < 4 || msg.at(1) == 0)
        return;
    // Taken now and handed to the job by value, because the sender id in m_cbm belongs to the
    // frame being handled and another frame may have come in when the file has been read.
    const int from = m_cbm ? m_cbm->get_receivedFrameSenderId() : 0;
    // High byte first: the bytes 0x01 0x02 give 0x0102. Going through quint8 keeps a byte above
    // 0x7F from being sign-extended.
    slaveUiType = quint16((quint8(msg.at(2)) << 8) | quint8(msg.at(3)));
    const QString versionFile = KrtPaths::path(QStringLiteral("/root/UiVersionInfo.txt"));
    if (!QFileInfo::exists(versionFile)) {
        // Without a version file the answered type decides, but only one of the two known types
        // identifies the display. Otherwise the roll call goes on until its retries are used up.
        if (slaveUiType == KRT_UI_TYPE_DPBA7 || slaveUiType == KRT_UI_TYPE_DPB4)
            slaveIdentified(slaveUiType, from);
        return;
    }
    // The file says what the other display is, whatever it answered.
    KrtFileJobs::post(this, [versionFile] { return readRegular(versionFile, kMaxVersionFileBytes); },
                      [this, from](const KrtFileResult &r) {
                          // An unreadable file does not fall back on the answered type. The
                          // display stays unidentified, and the next answer starts another read.
                          if (!r.ok) {
                              qWarning().noquote() << "UiVersionInfo.txt not read:" << r.error;
                              return;
                          }
                          quint16 code = 0;
                          const QStringList lines = QString::fromUtf8(r.data).split(QLatin1Char('\n'));
                          // The loop does not stop at a match, so the last usable UI2 line wins.
                          // For example "UI2=A7-1" splits into "UI2" and "A7-1" and gives DPBA7; a
                          // line with a second equals sign has three parts and is skipped.
                          for (QString line : lines) {
                              if (line.endsWith(QLatin1Char('\r')))
                                  line.chop(1);
                              const QStringList parts = line.split(QLatin1Char('='));
                              if (parts.size() != 2 || parts.at(0) != QLatin1String("UI2"))
                                  continue;
                              if (parts.at(1).startsWith(QLatin1String("A7-")))
                                  code = KRT_UI_TYPE_DPBA7;
                              else if (parts.at(1).startsWith(QLatin1String("UX-")))
                                  code = KRT_UI_TYPE_DPB4;
                          }
                          // Zero means that no line named a known type, and then the display is
                          // not identified.
                          if (code != 0)
                              slaveIdentified(code, from);
                      });
}

void Updater::processCanMsgMulti(int id, QByteArray data)
{
    const int from = m_cbm ? m_cbm->get_receivedFrameSenderId() : -1;
    if (id != CanbusManager::KRT_MULTI_UI_FW_INFO || !CanbusManager::isDisplayNode(from))
        return;
    // Only the start of the text matters, so the rest is cut off. Here the prefix alone identifies
    // the display, and UiVersionInfo.txt is not consulted.
    const QString text = QString::fromLatin1(data.left(64));
    if (text.startsWith(QLatin1String("A7-")))
        slaveIdentified(KRT_UI_TYPE_DPBA7, from);
    else if (text.startsWith(QLatin1String("UX-")))
        slaveIdentified(KRT_UI_TYPE_DPB4, from);
}

void Updater::slaveIdentified(quint16 code, int node)
{
    // The type is stored before set_slaveFound, because sendApp2SlaveState_onEntry picks the file
    // by it as soon as the find state is left.
    slaveUiType = code;
    // Record acknowledgements and the install result count from that display only.
    if (m_cbm && CanbusManager::isDisplayNode(node))
        m_cbm->setPeerNodeId(node);
    set_slaveUiTypeDetectFailed(false);
    set_slaveFound(true);
}

void Updater::retryCheckForSlaveUi()
{
    // Gives up the program, personality, splash screen and font parts together, since each of them
    // needs the other display. With a limit of 3, the expiries at counts 0, 1 and 2 each send
    // another call, and the fourth expiry gives up. The count is not reset here, so the find
    // states draw on the same allowance.
    if (slaveUiCheckCount > kRollCallRetries - 1) {
        qWarning() << "other display not found after" << slaveUiCheckCount << "roll calls";
        setUiPartDoneTrue();
        setConfigPartDoneTrue();
        setSplashScreenDoneTrue();
        fontPartGivenUp();
        return;
    }
    ++slaveUiCheckCount;
    sendRequestRollCallMsg();
    findSlaveTimer->start(kFindSlaveMs);
    set_checkForSlaveUiProgress((100 * slaveUiCheckCount + 15) / kRollCallRetries);
}

// ---- files and the install request ----

void Updater::sendPartFile(const QString &file, const QString &targetName, const std::function<void()> &partEnd)
{
    // Parks the callback for sendFileViaCanbus, which takes it out right away. The two statements
    // belong together: a send in between would take the wrong callback.
    m_sendFailed = partEnd;
    sendFileViaCanbus(file, targetName, CanbusManager::KRT_MULTI_FILE_TRANSFER);
}

void Updater::fileNotSent(const QString &file, const QString &why, const std::function<void()> &partEnd)
{
    qWarning().noquote() << "not sent to the other display:" << file << "-" << why;
    appendDialog(QStringLiteral("<br><b>") + tr("Not sent to the other display: ") + QFileInfo(file).fileName().toHtmlEscaped()
                 + QStringLiteral("</b><br>") + why.toHtmlEscaped() + QStringLiteral("<br>"));
    // A file that is not sent fails the whole run in the end, but does not stop it. The callback
    // below comes last, since it moves the region on to the next part.
    set_updateFailed(true);
    if (partEnd)
        partEnd();
}

void Updater::sendFileViaCanbus(QString filename, QString targetFilename, int fileTxfId)
{
    const std::function<void()> partEnd = std::move(m_sendFailed);
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
    // Otherwise a later send started without sendPartFile could end the wrong part.
    m_sendFailed = nullptr;
    const QByteArray name = targetFilename.toUtf8();
    // The other display takes only the last component, and only names it allows.
    if (name.size() >= KrtLinkFileNames::kNameField) {
        fileNotSent(filename, tr("the target name is %1 bytes long").arg(name.size()), partEnd);
        return;
    }
    if (!KrtLinkFileNames::isUpdaterFileName(KrtLinkFileNames::lastComponent(targetFilename))) {
        fileNotSent(filename, tr("the other display does not take this name"), partEnd);
        return;
    }
    if (!m_cbm) {
        fileNotSent(filename, tr("no CAN link"), partEnd);
        return;
    }
    // The sending state is left when the run moves on or ends meanwhile.
    const QList<QAbstractState *> senders = {findChild<QAbstractState *>(QStringLiteral("sendApp2SlaveState")),
                                             findChild<QAbstractState *>(QStringLiteral("sendConfig2SlaveState")),
                                             findChild<QAbstractState *>(QStringLiteral("splashScreen2SlaveState")),
                                             findChild<QAbstractState *>(QStringLiteral("sendFontUpdate2Slave"))};
    // Remembers the sending state that is active now. It stays null when the call comes from
    // outside these states, and then only the end of the run cancels the send.
    QAbstractState *asking = nullptr;
    for (QAbstractState *s : senders)
        if (s && s->active())
            asking = s;
    KrtFileJobs::post(this, [filename] { return readRegular(filename, kMaxSendBytes); },
                      [this, filename, name, fileTxfId, partEnd, asking](const KrtFileResult &r) {
                          // Reading can outlast the state that asked for it. A file queued after
                          // that would reach the other display out of turn, and its completion
                          // would be taken for that of a later part.
                          if (m_runEnded || (asking && !asking->active()))
                              return;
                          if (!r.ok) {
                              fileNotSent(filename, r.error, partEnd);
                              return;
                          }
                          QByteArray payload = name;
                          // The payload is a name field of fixed length, filled up with zero
                          // bytes, followed by the file's contents. If the field were 100 bytes, a
                          // name of 30 would get 70 zeros and the contents would start at offset
                          // 100. The length check above guarantees at least one zero.
                          payload.append(QByteArray(KrtLinkFileNames::kNameField - name.size(), '\0'));
                          payload.append(r.data);
                          auto *req = new CanSendRequest;
                          // Stored before the request is queued, so requestServedSlot can
                          // recognise this transfer when it is served.
                          set_fileXfrRequestId(CanSendRequest::requestId);
                          req->set_frameId(CanbusManager::kUpdaterNodeId);
                          req->set_multiId(fileTxfId);
                          req->set_multi(true);
                          req->set_data(payload);
                          qInfo().noquote() << "sending to the other display:" << QString::fromUtf8(name)
                                            << r.data.size() << "bytes";
                          m_cbm->enqueueSendRequest(req);
                      });
}

void Updater::requestServedSlot(quint32 rid)
{
    // Other requests are reported here as well, and only the stored file transfer may move the
    // region on. Zero stands for no request and never matches.
    if (rid != 0 && rid == m_fileXfrRequestId)
        emit fileXfrFinished();
}

void Updater::sendInstallAppMsg(QString appName)
{
    if (!m_cbm)
        return;
    auto *req = new CanSendRequest;
    req->set_frameId(CanbusManager::kUpdaterNodeId);
    req->set_multiId(CanbusManager::KRT_MULTI_INSTALL_APP);
    req->set_multi(true);
    // The bare file name without folder, padding or closing zero, unlike the name field of a file
    // transfer. The answer comes back as an install status in processCanMsg, or the confirm timer
    // runs out.
    req->set_data(appName.toUtf8());
    m_cbm->enqueueSendRequest(req);
}

void Updater::notifyUserOfSlaveUpdateFailure()
{
    appendDialog(QStringLiteral("<br><b>App install on secondary UI FAILED! </b><br>"));
    // Only the failure is recorded. The transition that calls this also emits uiAppPartFinished,
    // so the remaining parts are still sent.
    set_updateFailed(true);
}

void Updater::notifyUserSlaveUpdateConfTimeout()
{
    appendDialog(QStringLiteral("<br><b>Secondary UI app install FAILED! </b><br>Confirmation timeout."));
    set_updateFailed(true);
}

// ---- the end of the run, GO and Quit ----

void Updater::endRun(const QString &report, int exitCode)
{
    // The notes collected during the run are added to the report here, so whatever writes them,
    // such as settleProgramsAfterFailure, has to run before this.
    QString text = report;
    if (!m_otherDisplayNote.isEmpty())
        text += QStringLiteral("<br><br>") + m_otherDisplayNote;
    if (!m_programsNote.isEmpty())
        text += QStringLiteral("<br><br>") + m_programsNote;
    if (!m_boardsNotConfirmed.isEmpty())
        text += QStringLiteral("<br><br>Not confirmed: ") + m_boardsNotConfirmed.join(QStringLiteral(", ")).toHtmlEscaped();
    if (!m_filesNotInstalled.isEmpty())
        text += QStringLiteral("<br><br>Not installed: ") + m_filesNotInstalled.join(QStringLiteral(", ")).toHtmlEscaped();
    qInfo().noquote() << "result:" << QString(text).replace(QStringLiteral("<br>"), QStringLiteral(" "));
    // Set before the report goes out: from here on late file results are dropped, and GO, Quit and
    // finishRun do nothing more.
    m_runEnded = true;
    set_appExitCode(exitCode);
    m_endReportText = text;
    emit endReportTextChanged(text);
    // The report stays on the screen for this time; the program does not quit in this call.
    m_quitTimer->start(kQuitDelayMs);
}

void Updater::finishRun()
{
    // The user may have ended the run with Quit already, and the first result stands.
    if (m_runEnded)
        return;
    // Comes before endRun because it writes m_programsNote, which endRun puts into the report.
    if (m_updateFailed)
        settleProgramsAfterFailure();
    firmwareUpdateDone(!m_updateFailed);
    const QString unplug = QStringLiteral("<br><br>Unplug USB and reboot the unit");
    // A failure outranks an unknown display type: with both, the report and the exit code are
    // those of the failure.
    if (m_updateFailed)
        endRun(QStringLiteral("Software update failed.") + unplug, ExitUpdateFailed);
    else if (m_slaveUiTypeDetectFailed)
        endRun(QStringLiteral("Software update successful.") + unplug
                   + QStringLiteral("<br><br>The other UI type is unkown!<br>Run the update again"),
               ExitOtherDisplayUnknown);
    else
        endRun(QStringLiteral("Software update successful.") + unplug, ExitSuccess);
}

void Updater::startFromScreen(int selection)
{
    // A second press would reach the running update (the board region also
    // moves on with startUpdateNextStep).
    if (m_goTaken || m_autoInstall || m_runEnded || !stateActive("idleState")) {
        qInfo() << "GO ignored: the update is not waiting to start";
        return;
    }
    // Taken before the signal is emitted, so a further press is refused at once. quitFromScreen
    // reads it to tell whether anything may have been changed.
    m_goTaken = true;
    // A selection outside 0 to 3 is ignored and the earlier one stays, but the update starts all
    // the same.
    if (selection >= 0 && selection <= 3)
        set_targetDisplaySelection(selection);
    emit startUpdateNextStep();
}

// Tells quitFromScreen whether stopping now would leave a board half written. A node that is
// missing from the map counts as done, so this is false as long as no board part has been entered
// there.
bool Updater::boardBeingFlashed() const
{
    // The NFC part rests in its last state (finished, or given up) once its
    // boards are done: that is no flashing any more.
    if (nodePartDoneMap.value(currentNode, true))
        return false;
    for (const char *s : {"requestBootloadState", "sendFileState", "mainPhuUpdateFinishedState", "slavePHusUpdate",
                          "nfcRequestBootloadState", "nfcSendFileState", "nfcUpdateFinishedState"})
        if (stateActive(s))
            return true;
    return false;
}

void Updater::quitFromScreen()
{
    if (m_runEnded || stateActive("updateDoneState"))
        return;
    // Before GO the run ends with the same texts and exit codes as a successful finishRun, and the
    // programs are left as they are.
    if (!m_goTaken && !m_autoInstall && stateActive("idleState")) {
        // Nothing has been changed yet: no result is reported.
        const QString unplug = QStringLiteral("<br><br>Unplug USB and reboot the unit");
        if (m_slaveUiTypeDetectFailed)
            endRun(QStringLiteral("Software update successful.") + unplug
                       + QStringLiteral("<br><br>The other UI type is unkown!<br>Run the update again"),
                   ExitOtherDisplayUnknown);
        else
            endRun(QStringLiteral("Software update successful.") + unplug, ExitSuccess);
        return;
    }
    // The press is only refused, not remembered: the run goes on, and the user has to press Quit
    // again once the board is done.
    if (boardBeingFlashed()) {
        qInfo() << "Quit refused: a board is being flashed";
        appendDialog(QStringLiteral("<br><b>") + tr("A board is being flashed: the installer cannot quit now.")
                     + QStringLiteral("</b><br>"));
        return;
    }
    qWarning() << "update interrupted by the user";
    set_updateFailed(true);
    // Same order as in finishRun: the programs are settled first, so that the note about them is
    // in the report.
    settleProgramsAfterFailure();
    firmwareUpdateDone(false);
    endRun(QStringLiteral("Software update interrupted<br><br>Unplug USB and reboot the unit"), ExitUpdateFailed);
}

void Updater::settleProgramsAfterFailure()
{
    // The two displays end on one program: the other display's confirmed
    // install is not undone, so this display keeps the same new program too;
    // otherwise this display goes back to the program it ran before.
    const QString installedHere = QFileInfo(m_newAppFilePath).fileName();
    // Both displays have changed over, so the new program stays here. The two names differ when
    // the displays are of different types, as each type has its own program in the package; the
    // note then names both.
    if (!m_otherDisplayInstalled.isEmpty() && m_programSwitched) {
        m_runProgram = installedHere;
        m_programsNote = m_otherDisplayInstalled == installedHere
                             ? tr("Both displays run %1.").arg(installedHere.toHtmlEscaped())
                             : tr("This display runs %1, the other display %2 (its board's program of this package).")
                                   .arg(installedHere.toHtmlEscaped(), m_otherDisplayInstalled.toHtmlEscaped());
        qInfo().noquote() << "update failed after the other display installed" << m_otherDisplayInstalled
                          << ": this display keeps" << installedHere << "too";
        return;
    }
    // The other display has the new program, but the link here was never switched, so there is
    // nothing to undo and only the note is written.
    if (!m_otherDisplayInstalled.isEmpty()) {
        m_programsNote = tr("The other display runs %1; this display keeps its program.")
                             .arg(m_otherDisplayInstalled.toHtmlEscaped());
        return;
    }
    // Neither display has changed its program, so there is nothing to restore or to report.
    if (!m_programSwitched)
        return;
    const QString before = QFileInfo(m_programLinkedBefore).fileName();
    if (before.isEmpty()) {
        // No program was linked before: there is none to go back to.
        m_programsNote = tr("This display runs %1 (none was linked before); the other display keeps its program.")
                             .arg(installedHere.toHtmlEscaped());
        return;
    }
    // Only this display had switched, so its link goes back. For example, with "old" linked before
    // and "new" installed, the note says that it runs "old" again.
    m_programsNote = tr("This display runs %1 again; the other display keeps its program.").arg(before.toHtmlEscaped());
    restoreProgramLink();
}
