#pragma once
// Who may send which message of the display link, and the byte forms the
// messages travel in. Node 1 is the primary display, node 2 the other
// display, node 3 the updater (and the sender id of singles 37 to 40).
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace CanLinkRules {

enum Node : int { PrimaryNode = 1, OtherNode = 2, UpdaterNode = 3 };

// What the receiving display is.
struct Receiver
{
    bool iAmMaster = true;
    int uiRole = 0;
    bool hasSecondaryDisplay = false;
    bool hasMirrorDisplay = false;
};

// Empty when a single message `id` from `senderNode` is for this display;
// otherwise why it is not. Ids without a handler give "no handler".
QString singleRefusal(int id, int senderNode, const Receiver &r);
QString multiRefusal(int id, int senderNode, const Receiver &r);
// Ids the dispatcher drops without a word: no handler on a display.
bool singleUnhandled(int id);
bool multiUnhandled(int id);

// The name a received file record (the 64-byte name field, then the file) may
// be stored under: the last component of the name, and only one that the
// file id allows (10 the updater's files, 11 "menu.json", 12 "config.txt",
// 13 "dayParts.json", 15 "ui_id.hcc"). Empty, with the reason, otherwise.
QString receivedFileName(int fileId, const QByteArray &record, QString *why = nullptr);
// A program file of the application: "krtlfb" and more, never the program
// link "krtlfb" itself, of plain name characters only.
bool isProgramFileName(const QString &name);

// Big-endian stream fields after the id byte.
template <typename... T> QByteArray streamed(quint8 id, T... fields)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << id;
    (s << ... << fields);
    return b;
}
// Big-endian stream fields without an id (multi-packet payloads).
template <typename... T> QByteArray streamedPayload(T... fields)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    (s << ... << fields);
    return b;
}
// The id and each value cut to its low 8 bits.
QByteArray raw(int id, std::initializer_list<int> values = {});
// A single message as a full eight-byte frame, zeros after its fields: the
// form the settings, clock and cleaning messages have always gone in.
QByteArray fullFrame(QByteArray msg);
// Fields joined as UTF-8 text, each followed by a line feed.
QByteArray textLines(const QStringList &fields);
// Payload split at line feeds, empty fields kept; a final line feed makes
// an empty last field.
QStringList splitText(const QByteArray &payload);

// Reads big-endian stream fields; strings capped and checked whole.
class StreamReader
{
public:
    explicit StreamReader(const QByteArray &payload, int skip = 0);
    template <typename T> T read()
    {
        T v{};
        m_s >> v;
        return v;
    }
    QString readString(int maxBytes = 512);
    bool ok() const { return m_s.status() == QDataStream::Ok && !m_bad; }
    bool atEnd() const { return m_s.atEnd(); }

private:
    QByteArray m_data;
    QDataStream m_s;
    bool m_bad = false;
};

} // namespace CanLinkRules
