#pragma once
// Golden personality files and edits of them, shared by the personality tests.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace HccFixture {

inline QJsonObject load(const QString &name)
{
    QFile f(QStringLiteral(KRT_FIXTURE_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Edits of the "personality" object: "key=json" sets a member, "-key" removes it.
inline QJsonObject edited(QJsonObject top, const QStringList &edits)
{
    QJsonObject p = top.value(QLatin1String("personality")).toObject();
    for (const QString &e : edits) {
        if (e.startsWith(QLatin1Char('-'))) {
            p.remove(e.mid(1));
            continue;
        }
        const int eq = e.indexOf(QLatin1Char('='));
        const QByteArray json = "[" + e.mid(eq + 1).toUtf8() + "]";
        p.insert(e.left(eq), QJsonDocument::fromJson(json).array().at(0));
    }
    top.insert(QLatin1String("personality"), p);
    return top;
}

inline QByteArray text(const QJsonObject &top) { return QJsonDocument(top).toJson(); }

} // namespace HccFixture
