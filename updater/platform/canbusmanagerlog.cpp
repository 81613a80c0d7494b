/*
 * Writes the progress of incoming transfers to the debug log and reads a file's name;
 * canbusmanagerlog_older.cpp defines the same four methods, so a program can link just one of the
 * two.
 */
#include "canbusmanager.h"

#include <QDebug>
#include <QtEndian>

void CanbusManager::logTransferStart(qint32 size, const QByteArray &d, int id)
{
    qDebug() << "KRTMSGTYPE_FILE_START. theSize =" << size << quint8(d.at(4)) << quint8(d.at(5)) << quint8(d.at(6))
             << quint8(d.at(7));
    // Needs at least 8 bytes in d; bytes 0, 0, 2, 0 at offset 4 read as 512.
    qDebug() << "theSize2 =" << qFromBigEndian<quint32>(d.constData() + 4);
    if (isFileId(id))
        qDebug() << "KRTMSGTYPE_FILE_START File transfer!!!";
    else if (isMpmId(id))
        qDebug() << "KRTMSGTYPE_FILE_START MPM transfer!!!";
}

void CanbusManager::logRecordCut(int id)
{
    if (isFileId(id)) {
        qDebug() << "2: New record size =" << rxRecordBuffer.size();
    } else {
        qDebug() << "mpm_id =" << id;
        qDebug() << "1: New record size =" << rxRecordBuffer.size();
    }
}

void CanbusManager::logMissingPackets(const QList<int> &lost)
{
    // Packet 130 is reported in record 130 / 64 = 2.
    for (int n : lost)
        qDebug() << "Missing Packet =" << n << " , File Record = " << n / kRecordPackets;
}

QString CanbusManager::receivedFileName(const QByteArray &first64) { return QString::fromUtf8(first64); }
