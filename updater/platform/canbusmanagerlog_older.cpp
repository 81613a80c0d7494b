// The older board's transfer log is shorter; a received file's name ends at
// its first zero byte.
#include "canbusmanager.h"

#include <QDebug>

void CanbusManager::logTransferStart(qint32, const QByteArray &, int) {}

void CanbusManager::logRecordCut(int id)
{
    if (!isFileId(id))
        qDebug() << "mpm_id =" << id;
    qDebug() << "New record size =" << rxRecordBuffer.size();
}

void CanbusManager::logMissingPackets(const QList<int> &) {}

QString CanbusManager::receivedFileName(const QByteArray &first64)
{
    const int end = first64.indexOf('\0');
    return QString::fromUtf8(end < 0 ? first64 : first64.left(end));
}
