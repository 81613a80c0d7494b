/*
 * Judges file names by their text alone, without touching the disk.
 */
#include "krtlinkfilenames.h"

#include <QRegularExpression>

namespace KrtLinkFileNames {

bool isPlainName(const QString &name)
{
    // One character plus up to 62 more makes 63, which with the zero byte fills kNameField.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]{0,62}$"));
    return re.match(name).hasMatch();
}

bool isProgramFileName(const QString &name)
{
    return isPlainName(name) && name.startsWith(QLatin1String("krtlfb")) && name != QLatin1String("krtlfb");
}

bool isUpdaterFileName(const QString &name)
{
    return isProgramFileName(name)
           || (isPlainName(name) && name.endsWith(QLatin1String(".hcc"), Qt::CaseInsensitive))
           || name == QLatin1String("splash-screen") || name == QLatin1String("NotoSansCJKtc-Regular.otf");
}

// Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
QString lastComponent(const QString &sent) { return sent.mid(sent.lastIndexOf(QLatin1Char('/')) + 1); }

} // namespace KrtLinkFileNames
