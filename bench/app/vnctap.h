#pragma once
// A minimal RFB (VNC) client for a program on Qt's "vnc" platform: taps a
// point and reads pixels back, so a bench can answer a dialog the way a
// finger would. Security type None only, raw encoding only.
#include <QByteArray>
#include <QColor>
#include <QTcpSocket>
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
        m_bytesPerPixel = quint8(init.at(4)) / 8;
        m_bigEndian = init.at(6) != 0;
        m_redShift = quint8(init.at(14));
        m_greenShift = quint8(init.at(15));
        m_blueShift = quint8(init.at(16));
        read(int(u32(init.mid(20, 4))));
        return m_bytesPerPixel == 4;
    }

    void tap(int x, int y)
    {
        pointer(1, x, y);
        pointer(0, x, y);
        m_sock.waitForBytesWritten(1000);
    }

    // The colour at one point of the screen, or an invalid colour.
    QColor pixel(int x, int y)
    {
        QByteArray req(10, '\0');
        req[0] = 3; // FramebufferUpdateRequest, not incremental
        qToBigEndian<quint16>(quint16(x), req.data() + 2);
        qToBigEndian<quint16>(quint16(y), req.data() + 4);
        qToBigEndian<quint16>(1, req.data() + 6);
        qToBigEndian<quint16>(1, req.data() + 8);
        m_sock.write(req);
        QColor found;
        for (;;) {
            const QByteArray head = read(4);
            if (head.size() != 4 || head.at(0) != 0)
                return QColor();
            const int rects = qFromBigEndian<quint16>(head.constData() + 2);
            for (int r = 0; r < rects; ++r) {
                const QByteArray rect = read(12);
                if (rect.size() != 12 || u32(rect.mid(8, 4)) != 0)
                    return QColor();
                const int rx = qFromBigEndian<quint16>(rect.constData());
                const int ry = qFromBigEndian<quint16>(rect.constData() + 2);
                const int w = qFromBigEndian<quint16>(rect.constData() + 4);
                const int h = qFromBigEndian<quint16>(rect.constData() + 6);
                const QByteArray px = read(w * h * m_bytesPerPixel);
                if (x >= rx && x < rx + w && y >= ry && y < ry + h) {
                    const char *p = px.constData() + ((y - ry) * w + (x - rx)) * m_bytesPerPixel;
                    const quint32 v = m_bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
                    found = QColor(int((v >> m_redShift) & 0xff), int((v >> m_greenShift) & 0xff),
                                   int((v >> m_blueShift) & 0xff));
                }
            }
            if (found.isValid())
                return found;
        }
    }

private:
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
        qToBigEndian<quint16>(quint16(x), ev.data() + 2);
        qToBigEndian<quint16>(quint16(y), ev.data() + 4);
        m_sock.write(ev);
        m_sock.flush();
    }

    QTcpSocket m_sock;
    int m_bytesPerPixel = 0;
    bool m_bigEndian = false;
    int m_redShift = 16, m_greenShift = 8, m_blueShift = 0;
};
