/*
 * Supplies two texts to QML, one from a tool's output and one from a file, with line feeds turned
 * into <br>. The setters emit only when the text really changes, so repeated queries that find the
 * same text do not disturb the bindings.
 */
#include "platforminfo.h"
#include "krtpaths.h"
#include "krttools.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <algorithm>
#include "krtdetails.h"

PlatformInfo::PlatformInfo(QObject *parent) : QObject(parent) {}

void PlatformInfo::set_osKernel(const QString &v)
{
    if (m_osKernel == v)
        return;
    m_osKernel = v;
    emit osKernelChanged(v);
}

void PlatformInfo::set_bspInfo(const QString &v)
{
    if (m_bspInfo == v)
        return;
    m_bspInfo = v;
    emit bspInfoChanged(v);
}

void PlatformInfo::getOsKernelInformation()
{
    // Calls made during a run are dropped, not queued; the callback clears the flag whether the
    // tool succeeded or failed.
    if (m_kernelRunning)
        return;
    m_kernelRunning = true;
    // Asynchronous: the main thread also carries Modbus, CAN and the screen.
    KrtProcess::run(QStringLiteral("/bin/uname"), {QStringLiteral("-a")}, this,
                    [this](const KrtProcessResult &r) {
                        m_kernelRunning = false;
                        // A failed run empties osKernel instead of leaving an older text.
                        const QString text = r.ok() ? QString::fromUtf8(r.out) : QString();
                        set_osKernel(QString(text).replace(QLatin1Char('\n'), QLatin1String("<br>")));
                    },
                    60000);
}

// Unlike the kernel query this runs synchronously: bspInfo is already updated on return.
void PlatformInfo::getBSPverInformation()
{
    const QString rootPath = KrtPaths::path(QStringLiteral("/root/"));
    qDebug().noquote() << QStringLiteral("looking for BSP file in : %1").arg(QDir(rootPath).absolutePath());
    QStringList names = QDir(rootPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &n) { return !n.startsWith(QLatin1String("BSP")); }),
                names.end());
    // Sorted so that the choice does not depend on the file system's order.
    std::sort(names.begin(), names.end());
    // The last name in character order is taken: of BSP_1.2 and BSP_1.3, the latter.
    const QString name = names.isEmpty() ? QString() : names.last();
    QFile f(QDir(rootPath).filePath(name));
    if (name.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // No board-support file is usual off the board: a detail, not a fault.
        if (name.isEmpty())
            qCDebug(krtDetails).noquote() << QStringLiteral("Unable to open file: %1").arg(name);
        else
            qDebug().noquote() << QStringLiteral("Unable to open file: %1").arg(name);
        // bspInfo keeps its previous text when nothing could be read.
        return;
    }
    set_bspInfo(QString::fromUtf8(f.readAll()).replace(QLatin1Char('\n'), QLatin1String("<br>")));
}
