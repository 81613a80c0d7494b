/*
 * Decides whether a link message is meant for this display, vets the names of received files and
 * converts messages to and from bytes. Each id maps to a set of direction bits, with one table for
 * single and one for multi-packet messages; refusal matches the set against the sender and the
 * receiver's role. An empty set means that there is no handler, and this is settled before the
 * sender is looked at. StreamReader keeps a failure once it has happened, so several fields can be
 * read in a row and ok() asked at the end.
 */
#include "canlinkrules.h"

#include "krtlinkfilenames.h"

#include <QRegularExpression>
#include <QtEndian>

namespace CanLinkRules {

namespace {
// Directions of the catalogue; a message may allow several.
enum Dir : unsigned {
    PtoO = 1u << 0,   // primary to a secondary or mirror display
    PtoS = 1u << 1,   // primary to a secondary display
    PtoM = 1u << 2,   // primary to a mirror display
    // Also needs hasSecondaryDisplay at the primary, which SMtoP does not.
    StoP = 1u << 3,   // secondary to a primary that has one
    SMtoP = 1u << 4,  // secondary or mirror to the primary
    Other = 1u << 5,  // either display to the other one
    Node3 = 1u << 6,  // the updater, whatever this display is
    N3toS = 1u << 7,  // node 3 to a secondary display
    N3toO = 1u << 8,  // node 3 to a secondary or mirror display
    N3toD = 1u << 9,  // node 3 to a display that has a partner
    // Ignores the receiver's role, but a sender other than nodes 1 to 3 is still refused.
    AnyNode = 1u << 10,
};

// One fitting bit is enough: id 49 may go from a secondary to the primary or from the primary to a
// mirror. Zero is reserved for ids without a handler.
unsigned singleDirs(int id)
{
    switch (id) {
    case 3: case 13: case 17: case 19: case 27: case 56: return SMtoP;
    case 7: case 42: case 43: case 62: case 63: return StoP;
    case 5: case 6: case 8: case 9: case 11: case 14: case 15: case 16: case 26: case 41:
    case 45: case 46: case 47: case 48: case 52: case 53: case 54: case 57: case 58: case 59: case 60:
        return Other;
    case 12: case 20: case 21: case 34: case 35: case 50: case 61: return PtoO;
    case 18: return PtoO | Node3;
    case 22: case 24: case 25: case 28: case 29: case 36: case 51: return PtoS;
    case 30: case 32: return PtoO | StoP;
    case 31: return PtoO | SMtoP;
    case 33: case 55: return PtoM;
    case 37: return N3toD;
    case 38: case 39: return N3toS;
    case 40: return N3toO;
    case 44: return AnyNode;
    case 49: return StoP | PtoM;
    default: return 0; // 0, 1, 2, 4, 10, 23, 64 and up
    }
}

// Numbered apart from the singles: 7 is PtoO here but StoP there.
unsigned multiDirs(int id)
{
    switch (id) {
    case 1: case 7: case 23: case 25: case 27: case 28: return PtoO;
    case 2: case 11: case 13: case 20: return Other;
    case 5: case 24: case 32: return StoP;
    case 6: case 9: return PtoS;
    case 8: return N3toO; // the updater installs a program on a partner display only
    case 10: return Node3;
    case 12: case 14: case 15: case 16: case 17: case 18: case 19: return Other | Node3;
    case 21: case 26: return SMtoP;
    case 22: case 29: case 30: case 31: return PtoM;
    default: return 0; // 0, 3, 4, 33 and up
    }
}

QString refusal(unsigned dirs, int sender, const Receiver &r)
{
    // iAmMaster outranks the role: a master with role 2 is neither secondary nor mirror, and it
    // counts as having a partner only with role 1.
    const bool secondary = !r.iAmMaster && r.uiRole == 2;
    const bool mirror = !r.iAmMaster && r.uiRole == 3;
    const bool partnerOfPrimary = secondary || mirror;
    const bool primaryWithPartner = r.iAmMaster && r.uiRole == 1;
    bool ok = false;
    // Single 22 carries PtoS, so from node 1 a non-master of role 2 takes it and one of role 3
    // refuses it.
    if (sender == PrimaryNode) {
        ok = ((dirs & (PtoO | Other)) && partnerOfPrimary) || ((dirs & PtoS) && secondary)
             || ((dirs & PtoM) && mirror) || (dirs & AnyNode);
    } else if (sender == OtherNode) {
        ok = ((dirs & (SMtoP | Other)) && primaryWithPartner)
             || ((dirs & StoP) && primaryWithPartner && r.hasSecondaryDisplay) || (dirs & AnyNode);
    } else if (sender == UpdaterNode) {
        ok = (dirs & (Node3 | AnyNode)) || ((dirs & N3toS) && secondary) || ((dirs & N3toO) && partnerOfPrimary)
             || ((dirs & N3toD) && (partnerOfPrimary || primaryWithPartner));
    }
    if (ok)
        return QString();
    return QStringLiteral("not from node %1 to a display of role %2").arg(sender).arg(r.uiRole);
}
} // namespace

bool singleUnhandled(int id) { return singleDirs(id) == 0; }
bool multiUnhandled(int id) { return multiDirs(id) == 0; }

QString singleRefusal(int id, int senderNode, const Receiver &r)
{
    const unsigned d = singleDirs(id);
    // Tested first, because refusal would blame the node and role for an id that has no handler at
    // all.
    return d ? refusal(d, senderNode, r) : QStringLiteral("no handler");
}

QString multiRefusal(int id, int senderNode, const Receiver &r)
{
    const unsigned d = multiDirs(id);
    return d ? refusal(d, senderNode, r) : QStringLiteral("no handler");
}

bool isProgramFileName(const QString &name) { return KrtLinkFileNames::isProgramFileName(name); }

QString receivedFileName(int fileId, const QByteArray &record, QString *why)
{
    // Stores the reason if the caller gave a place for it and returns the empty name. On success
    // *why is left untouched.
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QString();
    };
    if (record.size() < 64)
        return refuse(QStringLiteral("record of %1 bytes has no name field").arg(record.size()));
    const QByteArray field = record.left(64);
    const int zero = field.indexOf('\0');
    // A full field may be a longer name cut short: not the name the sender meant.
    if (zero < 0)
        return refuse(QStringLiteral("name field without a terminator"));
    const QString sent = QString::fromUtf8(field.left(zero));
    // Reduced to the last component before the checks, so a folder sent along does not reach the
    // returned name: "/tmp/menu.json" is judged as "menu.json".
    const QString name = KrtLinkFileNames::lastComponent(sent);
    if (!KrtLinkFileNames::isPlainName(name))
        return refuse(QStringLiteral("not a plain file name"));
    bool ok = false;
    // The id fixes the name: "menu.json" under id 12 is refused. An id not listed, such as 14,
    // leaves ok false.
    switch (fileId) {
    case 10:
        ok = KrtLinkFileNames::isUpdaterFileName(name);
        break;
    case 11: ok = name == QLatin1String("menu.json"); break;
    case 12: ok = name == QLatin1String("config.txt"); break;
    case 13: ok = name == QLatin1String("dayParts.json"); break;
    case 15: ok = name == QLatin1String("ui_id.hcc"); break;
    default: break;
    }
    if (!ok)
        return refuse(QStringLiteral("a name file id %1 does not carry").arg(fileId));
    return name;
}

QByteArray raw(int id, std::initializer_list<int> values)
{
    // The id is cut to 8 bits like the values: raw(3, {300, -1}) gives the bytes 03 2c ff.
    QByteArray b(1, char(quint8(id)));
    for (int v : values)
        b.append(char(quint8(v & 0xff)));
    return b;
}

QByteArray fullFrame(QByteArray msg)
{
    // Pads but does not cut: 3 bytes get 5 zeros, while 10 bytes stay 10.
    if (msg.size() < 8)
        msg.append(QByteArray(8 - msg.size(), '\0'));
    return msg;
}

QByteArray textLines(const QStringList &fields)
{
    QByteArray b;
    // The fields "a" and "b" become "a\nb\n", which splitText returns as three fields, the last
    // one empty. A line feed inside a field would split it.
    for (const QString &f : fields)
        b += f.toUtf8() + '\n';
    return b;
}

QStringList splitText(const QByteArray &payload)
{
    return QString::fromUtf8(payload).split(QLatin1Char('\n'));
}

// The stream reads from the member m_data, so the payload need not outlive the constructor. m_data
// must stay declared before m_s, as members are initialized in that order.
StreamReader::StreamReader(const QByteArray &payload, int skip)
    : m_data(payload.mid(skip)), m_s(m_data)
{
    m_s.setByteOrder(QDataStream::BigEndian);
}

// Expects the form in which QDataStream writes a QString: a 32-bit byte count, then big-endian
// UTF-16 units.
QString StreamReader::readString(int maxBytes)
{
    const quint32 bytes = read<quint32>();
    if (!ok())
        return QString();
    // This count marks a null QString, so it yields one without counting as an error.
    if (bytes == 0xFFFFFFFFu)
        return QString();
    // Checked before memory is allocated for the count. An odd count cannot hold whole 16-bit
    // units, and maxBytes must not be negative, since the cast would turn it into a huge limit.
    if (bytes > quint32(maxBytes) || (bytes & 1)) {
        m_bad = true;
        return QString();
    }
    QByteArray rawBytes(int(bytes), '\0');
    // A payload that ends early marks the reader as bad instead of giving half a string.
    if (m_s.readRawData(rawBytes.data(), int(bytes)) != int(bytes)) {
        m_bad = true;
        return QString();
    }
    // Left uninitialized because the loop writes each unit: the bytes 00 41 00 42 give "AB".
    QString t(int(bytes / 2), Qt::Uninitialized);
    for (int i = 0; i < t.size(); ++i)
        t[i] = QChar(qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(rawBytes.constData()) + 2 * i));
    return t;
}

} // namespace CanLinkRules
