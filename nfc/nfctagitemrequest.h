#pragma once
#include <QHostAddress>
#include <QtGlobal>

class NfcTagItem;
class QDataStream;
class QDebug;

// A tag another cabinet asked for, with where to send it. The tag record is
// not owned.
class NfcTagItemRequest
{
public:
    NfcTagItem *getTagItem() const { return m_tagItem; }
    void setTagItem(NfcTagItem *t) { m_tagItem = t; }
    QHostAddress getHostAddress() const { return m_hostAddress; }
    void setHostAddress(const QHostAddress &a) { m_hostAddress = a; }
    quint16 getHostPort() const { return m_hostPort; }
    void setHostPort(quint16 p) { m_hostPort = p; }

private:
    NfcTagItem *m_tagItem = nullptr;
    QHostAddress m_hostAddress;
    quint16 m_hostPort = 0;
};

#if KRT_BOARD_OLDER
// Tag record, host address, port (as a signed 16-bit value). A request
// without a record writes an empty one, since the reader always expects one.
// The reader gives the request a new record that the caller owns; on a failed
// stream the request is left as it was and nothing is allocated.
QDataStream &operator<<(QDataStream &s, NfcTagItemRequest &r);
QDataStream &operator>>(QDataStream &s, NfcTagItemRequest &r);
QDebug operator<<(QDebug d, NfcTagItemRequest &r);
#endif
