#pragma once
#include <QObject>
#include <QtQml/qqml.h>
#include <QVariant>

// The skin chosen in the skin editor, kept in the settings store under
// "uiSkin/..." so it survives a restart.
class UiSkinStore : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UiSkinStore)
public:
    explicit UiSkinStore(QObject *parent = nullptr) : QObject(parent) {}
    // The stored value of key, or fallback when none (or an unusable one) is stored.
    Q_INVOKABLE QVariant value(const QString &key, const QVariant &fallback) const;
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
};
