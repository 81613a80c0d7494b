// The font part of the display region: the CJK font of the package stored
// here and sent to the other display after the splash screen.
#include "updater.h"

#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "updaterfiles.h"

#include <QDebug>

namespace {
const char kFontName[] = "NotoSansCJKtc-Regular.otf";
} // namespace

QState *Updater::buildFontStates(QState *uiPart)
{
    QState *uiFont = newState("uiFontUpdateState", uiPart);
    QState *fontFind = newState("fontUpdateFindSlave", uiFont);
    newState("sendFontUpdate2Slave", uiFont);
    uiFont->setInitialState(fontFind);
    return uiFont;
}

void Updater::buildFontTransitions(QState *uiFont)
{
    auto *fontFind = uiFont->findChild<QState *>(QStringLiteral("fontUpdateFindSlave"));
    auto *fontSend = uiFont->findChild<QState *>(QStringLiteral("sendFontUpdate2Slave"));
    QSignalTransition *t;
    t = newTransition(uiFont, nullptr, "t_fontFileXfrFinished", "this", this, SIGNAL(fileXfrFinished()));
    addSignalAction(t, "this", this, SIGNAL(uiFontPartFinished()));
    t = newTransition(uiFont, nullptr, "t_uiFontPartFinished", "this", this, SIGNAL(uiFontPartFinished()));
    addSlotAction(t, "this", this, SLOT(setFontDoneTrue()));
    newTransition(fontFind, fontSend, "t_fontSlavefound", "this", this, SIGNAL(slaveFound()));
    addFindSlaveTimeout(fontFind, "t_fontSlaveTimerTO");
}

void Updater::scanFontFolder(const QStringList &folders)
{
    if (folders.contains(QLatin1String("fontFile"))
        && UpdaterFiles::listing(packagePath + QStringLiteral("/fontFile")).contains(QLatin1String(kFontName)))
        set_fontUpdateAvailable(true);
}

bool Updater::fontUpdateOffered() const { return m_fontUpdateAvailable; }
bool Updater::fontPartDone() const { return m_fontUpdateDone; }

void Updater::fontPartGivenUp()
{
    // The font of the package still reaches this display.
    if (m_fontUpdateAvailable && m_fontCopy != FontCopyDone)
        copyFontHere(true);
    else
        setFontDoneTrue();
}

void Updater::uiFontUpdateState_onEntry()
{
    if (!m_fontUpdateAvailable) {
        setFontDoneTrue();
        return;
    }
    // Without another display the part is done once the font is stored here.
    copyFontHere(!m_slaveUiNeeded);
}
void Updater::uiFontUpdateState_onExit() {}

void Updater::fontUpdateFindSlave_onEntry()
{
    if (!m_fontUpdateAvailable) {
        emit uiFontPartFinished();
    } else if (!m_slaveUiNeeded) {
        // The part ends with the copy here; no other display to call.
    } else if (!m_slaveFound) {
        sendRequestRollCallMsg();
        findSlaveTimer->start(kFindSlaveMs);
    } else {
        emit slaveFound();
    }
}
void Updater::fontUpdateFindSlave_onExit() { findSlaveTimer->stop(); }

void Updater::sendFontUpdate2Slave_onEntry()
{
    set_canFileXfrActive(true);
    // Read on the file thread after the copy here: the part cannot end first.
    sendPartFile(packagePath + QStringLiteral("/fontFile/") + QLatin1String(kFontName),
                 QStringLiteral("/root/") + QLatin1String(kFontName), [this] { emit uiFontPartFinished(); });
}
void Updater::sendFontUpdate2Slave_onExit() { set_canFileXfrActive(false); }

void Updater::copyFontHere(bool partDoneAfter)
{
    m_fontDoneAfterCopy = m_fontDoneAfterCopy || partDoneAfter;
    if (m_fontCopy != FontCopyNone)
        return;
    m_fontCopy = FontCopyRunning;
    const QString from = packagePath + QStringLiteral("/fontFile/") + QLatin1String(kFontName);
    const QString to = KrtPaths::path(QStringLiteral("/root/") + QLatin1String(kFontName));
    KrtFileJobs::post(this, [from, to] {
        KrtFileResult r;
        r.ok = UpdaterFiles::copyFile(from, to, 0644, &r.error);
        return r;
    }, [this, from, to](const KrtFileResult &r) {
        m_fontCopy = FontCopyDone;
        if (r.ok) {
            syncFileSystemForce();
        } else {
            qWarning().noquote() << "font copy failed:" << r.error;
            appendDialog(QStringLiteral("<br>") + tr("Failed to copy file: ") + from.toHtmlEscaped() + QStringLiteral("-><br>") + to.toHtmlEscaped());
        }
        if (m_fontDoneAfterCopy)
            setFontDoneTrue();
    });
}
