#include "uiskinstore.h"

#include <QColor>
#include <QRegularExpression>
#include <QDebug>
#include <QSettings>

namespace {
// What QColor takes as a name, checked without parsing (and without the
// warning Qt 5 gives for a bad one): #RGB to #RRRRGGGGBBBB, an SVG name, "transparent".
bool isColourName(const QString &text)
{
    static const QRegularExpression hex(
        QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8}|[0-9A-Fa-f]{9}|[0-9A-Fa-f]{12})$"));
    return hex.match(text).hasMatch() || text.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0
        || QColor::colorNames().contains(text, Qt::CaseInsensitive);
}
} // namespace

QVariant UiSkinStore::value(const QString &key, const QVariant &fallback) const
{
    QSettings s;
    if (!key.startsWith(QLatin1String("uiSkin/")) || !s.contains(key))
        return fallback;
    const QString text = s.value(key).toString();
    bool ok = false;
    if (key.endsWith(QLatin1String("FontSize"))) {
        const int n = text.toInt(&ok);
        if (ok && n >= 8 && n <= 72)
            return QString::number(n);
    } else if (isColourName(text)) {
        return text;
    }
    qInfo() << "ignoring stored skin value" << key << text;
    return fallback;
}

void UiSkinStore::setValue(const QString &key, const QVariant &value)
{
    if (!key.startsWith(QLatin1String("uiSkin/")))
        return;
    QSettings s;
    s.setValue(key, value.toString());
    s.sync();
}
