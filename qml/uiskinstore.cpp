/*
 * Reads and writes skin colours and font sizes as text in QSettings; setValue() checks only the
 * key, and value() checks the text when it reads.
 */
#include "uiskinstore.h"

#include <QColor>
#include <QDebug>
#include <QSettings>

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
    } else if (QColor::isValidColor(text)) {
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
    // Writes the change out now, so it does not depend on an orderly exit.
    s.sync();
}
