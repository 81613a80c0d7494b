#include "nfcmanager.h"

#include "nfctagitem2.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QDebug>

NFCmanager::NFCmanager(DayPartManager *dayPartManager, QList<ZoneManager *> zones, MenuManager *menuManager,
                       QObject *parent)
    : QObject(parent), m_dayPartManager(dayPartManager), m_zones(zones), m_menuManager(menuManager)
{
    setObjectName(QStringLiteral("nfcManager"));
}

NFCmanager::~NFCmanager()
{
    qDeleteAll(m_tagRegistry);
}

void NFCmanager::set_broadcastAddr(QString value)
{
    if (value == m_broadcastAddr)
        return;
    m_broadcastAddr = value;
    emit broadcastAddrChanged(value);
}

void NFCmanager::set_ipAddrToUse(QString value)
{
    if (value == m_ipAddrToUse)
        return;
    m_ipAddrToUse = value;
    emit ipAddrToUseChanged(value);
}

void NFCmanager::registerTag2(NfcTagItem2 *tag)
{
    if (!tag)
        return;
    NfcTagItem2 *old = m_tagRegistry.value(tag->getUid(), nullptr);
    if (old != tag) {
        delete old;
        m_tagRegistry.insert(tag->getUid(), tag);
    }
    emit registerTagAtTimerUsingBin(tag->getUid(), tag->getPosition());
}

void NFCmanager::removeTag2(quint64 uid)
{
    NfcTagItem2 *tag = m_tagRegistry.take(uid);
    if (!tag)
        return;
    const quint8 bin = tag->getPosition();
    if (bin < NumBins && m_binTagUid[bin] == uid)
        m_binTagUid[bin] = 0;
    delete tag;
}

void NFCmanager::adjustTagExpirations(qint64 offsetMs)
{
    if (offsetMs == 0)
        return;
    for (NfcTagItem2 *tag : qAsConst(m_tagRegistry))
        tag->setExpTime(tag->getExpTime() + offsetMs);
}

// Released records stay registered so that other cabinets see the release.
// The registry file is written with the tag files.
bool NFCmanager::deregisterTag2(quint64 uid)
{
    NfcTagItem2 *tag = m_tagRegistry.value(uid, nullptr);
    if (!tag)
        return false;
    tag->setHoldStatus(HoldReleased);
    const quint8 bin = tag->getPosition();
    if (bin < NumBins && m_binTagUid[bin] == uid)
        m_binTagUid[bin] = 0;
    return true;
}

void NFCmanager::userRequestsManualTimerStart(quint8 bin)
{
    TrayBarSc *tray = nullptr;
    for (ZoneManager *z : qAsConst(m_zones))
        for (TrayBarSc *t : z->get_traysList())
            if (t->get_binNumber() == bin)
                tray = t;
    if (!tray || bin >= NumBins) {
        qWarning() << "manual timer start for bin" << bin << "refused: no such tray";
        return;
    }
    // A tagged pan on the bin must carry the bin's product.
    quint64 uid = m_binTagUid[bin];
    if (NfcTagItem2 *tag = uid ? m_tagRegistry.value(uid, nullptr) : nullptr) {
        if (tag->getProductId() != tray->get_productId()) {
            qWarning() << "manual timer start for bin" << bin << "refused: the pan holds product" << tag->getProductId()
                       << "not" << tray->get_productId();
            return;
        }
    } else {
        uid = 0;
    }
    // The preset is only set while the hold-time decrement option is on.
    const int seconds = tray->get_holdTimePreSet() > 0 ? tray->get_holdTimePreSet() : tray->get_holdTime();
    emit startBinTimer(bin, seconds, uid);
}

void NFCmanager::restoreNFC2()
{
    // The tag files ("SavedHash2.dat") come with the tag registry files.
}

void NFCmanager::rebuildTagsNotFoundInBins()
{
    // The hidden-tags view comes with the hidden-tags model.
}
