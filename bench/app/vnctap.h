/*
 * Plays the client's half of the RFB handshake over a loopback TCP socket, then sends pointer
 * events on the same connection. open() has to return true before tap() is used, because the
 * server takes input events only after its init message. Replies go through read(), which comes
 * back short after five seconds of silence; the length and value checks in open() turn that into a
 * false result.
 */
#pragma once
// A minimal RFB (VNC) client for a program on Qt's "vnc" platform: taps a
// point, so a bench can answer a dialog the way a finger would. Security type
// None only.
#include <QByteArray>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

class VncTap
{
public:
    bool open(quint16 port)
    {
        m_sock.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_sock.waitForConnected(5000))
            return false;
        QByteArray version = read(12);
        if (!version.startsWith("RFB 003."))
            return false;
        // The version line is 12 bytes, so "RFB 003.008\n" gives "008" and a minor of 8.
        const int minor = version.mid(8, 3).toInt();
        m_sock.write(version);
        if (minor >= 7) {
            const QByteArray n = read(1);
            if (n.size() != 1 || n.at(0) == 0)
                return false;
            const QByteArray types = read(quint8(n.at(0)));
            if (!types.contains('\x01'))
                return false;
            m_sock.write(QByteArray(1, '\x01'));
            if (minor >= 8 && u32(read(4)) != 0)
                return false;
        } else if (u32(read(4)) != 1) {
            return false;
        }
        m_sock.write(QByteArray(1, '\x01')); // shared
        const QByteArray init = read(24);
        if (init.size() != 24)
            return false;
        const quint32 nameLength = u32(init.mid(20, 4));
        return nameLength < 4096 && read(int(nameLength)).size() == int(nameLength);
    }

    void tap(int x, int y)
    {
        pointer(1, x, y);
        QThread::msleep(100); // a finger's press, then its release
        pointer(0, x, y);
        m_sock.waitForBytesWritten(1000);
    }

private:
    // A short read becomes 0xFFFFFFFF, which fails each test in open(): equal to 0, equal to 1 and
    // below 4096.
    static quint32 u32(const QByteArray &b) { return b.size() == 4 ? qFromBigEndian<quint32>(b.constData()) : ~0u; }
    QByteArray read(int n)
    {
        QByteArray out;
        while (out.size() < n) {
            if (m_sock.bytesAvailable() == 0 && !m_sock.waitForReadyRead(5000))
                break;
            out += m_sock.read(n - out.size());
        }
        return out;
    }
    void pointer(int buttons, int x, int y)
    {
        QByteArray ev(6, '\0');
        ev[0] = 5;
        ev[1] = char(buttons);
        // Coordinates travel big-endian in bytes 2 to 5: x = 300 is sent as 01 2C.
        qToBigEndian<quint16>(quint16(x), ev.data() + 2);
        qToBigEndian<quint16>(quint16(y), ev.data() + 4);
        m_sock.write(ev);
        m_sock.flush();
    }

    QTcpSocket m_sock;
};
