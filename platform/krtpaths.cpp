/*
 * Puts a root folder in front of absolute paths; the folder is read once, on first use, and shared
 * by all callers.
 */
#include "krtpaths.h"
#include <QDir>

namespace {
bool g_set = false;
QString g_root;
} // namespace

QString KrtPaths::root()
{
    if (!g_set) {
        g_root = QDir::cleanPath(QString::fromLocal8Bit(qgetenv("KRT_ROOT")));
        // An empty root means no prefix; "/" kept as it is would turn "/root" into "//root".
        if (g_root == QLatin1String("/") || g_root == QLatin1String("."))
            g_root.clear();
        g_set = true;
    }
    return g_root;
}

void KrtPaths::setRoot(const QString &r)
{
    g_root = r.isEmpty() ? QString() : QDir::cleanPath(r);
    g_set = true;
}

QString KrtPaths::path(const QString &boardPath)
{
    const QString r = root();
    if (r.isEmpty() || !boardPath.startsWith(QLatin1Char('/')))
        return boardPath;
    return r + boardPath;
}

QString KrtPaths::rootDir() { return path(QStringLiteral("/root")); }
