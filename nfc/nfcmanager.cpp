/*
 * Keeps the registry of tagged pans, which owns its records, next to a table of the tag UID in
 * each bin. The two are changed together where a pan leaves, and are saved and restored as one
 * image. registerTag2() and removeTag2() leave the saving to their caller, while the methods that
 * end or move holds call saveNFC2() themselves. Questions to the cabinet go through m_access,
 * whose entries may be unset and are tested before use.
 */
#include "nfcmanager.h"

#include "nfctagfiles.h"
#include "nfctagitem2.h"
#include "configurationmanager.h"
#include "krtclock.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QDebug>

NFCmanager::NFCmanager(DayPartManager *dayPartManager, QList<ZoneManager *> zones, MenuManager *menuManager,
                       QObject *parent)
    : QObject(parent), m_dayPartManager(dayPartManager), m_zones(zones), m_menuManager(menuManager)
{
    setObjectName(QStringLiteral("nfcManager"));
    // Read once, here, so the parent must already carry iAmMaster when this object is made.
    // Without a parent no socket is opened.
    if (parent && parent->property("iAmMaster").toBool())
        openTagExchange(QHostAddress::AnyIPv4, Port);
}

NFCmanager::~NFCmanager()
{
    qDeleteAll(m_tagRegistry);
    clearPeerHoldingLists();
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

// Takes ownership of the record and files it under its UID, deleting a different record held
// there. UID and position must be set before the call. Passing the registered record again is
// allowed and just repeats the signal.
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
    // Read before the record is deleted. The bin entry is cleared only while it still names this
    // pan, so a pan put there later keeps its place.
    const quint8 bin = tag->getPosition();
    if (bin < NumBins && m_binTagUid[bin] == uid)
        m_binTagUid[bin] = 0;
    delete tag;
}

// The moved expiries are saved, so a restart after a clock change does not
// bring back the old ones.
void NFCmanager::adjustTagExpirations(qint64 offsetMs)
{
    if (offsetMs == 0)
        return;
    for (NfcTagItem2 *tag : qAsConst(m_tagRegistry))
        tag->setExpTime(tag->getExpTime() + offsetMs);
    saveNFC2();
}

// Released records stay registered so that other cabinets see the release.
bool NFCmanager::deregisterTag2(quint64 uid)
{
    NfcTagItem2 *tag = m_tagRegistry.value(uid, nullptr);
    if (!tag)
        return false;
    tag->setHoldStatus(HoldReleased);
    // The fresh time makes the release the latest record of this UID, which is the one
    // getTagFromOthers() picks among the lists of several cabinets.
    tag->setActivationTimeStamp(KrtClock::instance()->wallMs());
    const quint8 bin = tag->getPosition();
    if (bin < NumBins && m_binTagUid[bin] == uid)
        m_binTagUid[bin] = 0;
    saveNFC2();
    if (configManager && configManager->get_iotType() == QLatin1String("ZOR_DRSAWS"))
        broadcastHoldingList();
    return true;
}

void NFCmanager::removeTagAndStopTimer(quint64 uid)
{
    NfcTagItem2 *tag = m_tagRegistry.value(uid, nullptr);
    if (!tag)
        return;
    // Copied now because removeTag2() deletes the record.
    const quint8 bin = tag->getPosition();
    // A bin that now holds another pan keeps its timer.
    if (bin < NumBins && (m_binTagUid[bin] == 0 || m_binTagUid[bin] == uid))
        emit stopBinTimer(bin);
    removeTag2(uid);
    saveNFC2();
}

// Sets the table entry of a bin and saves it; UID 0 marks the bin as empty. The registry is not
// touched.
void NFCmanager::setUidInBin(quint8 bin, quint64 uid)
{
    if (bin >= NumBins)
        return;
    m_binTagUid[bin] = uid;
    saveNFC2();
}

int NFCmanager::getProductID(quint8 bin) const
{
    if (bin >= NumBins || !m_access.productIdOfBin)
        return 0;
    return m_access.productIdOfBin(bin);
}

void NFCmanager::setAllTagExpirationsToInvalid()
{
    // 86400000 ms is 24 hours, so the expiry of each record lies a full day in the past.
    const qint64 invalid = KrtClock::instance()->wallMs() - 86400000LL;
    for (NfcTagItem2 *tag : qAsConst(m_tagRegistry))
        tag->setExpTime(invalid);
    saveNFC2();
}

void NFCmanager::clearAllSeenInCabinet()
{
    for (NfcTagItem2 *tag : qAsConst(m_tagRegistry))
        tag->setSeenInCabinet(false);
}

void NFCmanager::setTagSeenInCabinet(quint64 uid)
{
    NfcTagItem2 *tag = m_tagRegistry.value(uid, nullptr);
    if (!tag)
        return;
    tag->setSeenInCabinet(true);
    tag->setLastSeenTimeStamp(KrtClock::instance()->wallSecs());
}

void NFCmanager::saveNFC2()
{
    // During a system backup nothing is written. The change stays in memory and reaches the file
    // with a later save.
    if (m_access.systemBackupInProgress && m_access.systemBackupInProgress())
        return;
    // The registry is encoded before the background save is started, so a record deleted
    // afterwards is not touched by it.
    NfcTagFiles::saveInBackground(this, NfcTagFiles::registryPath(),
                                  NfcTagFiles::encodeRegistry(m_tagRegistry, m_binTagUid));
}

void NFCmanager::resetNFC2()
{
    qDeleteAll(m_tagRegistry);
    m_tagRegistry.clear();
    for (int b = 0; b < NumBins; ++b) {
        if (m_access.showProductMismatch)
            m_access.showProductMismatch(b, false, 0);
        m_binTagUid[b] = 0;
    }
    saveNFC2();
}

void NFCmanager::restoreNFC2()
{
    // When no image can be loaded, the registry and the bin table stay as they are.
    QByteArray image;
    if (!NfcTagFiles::load(NfcTagFiles::registryPath(), &image))
        return;
    const NfcTagFiles::RegistryImage img = NfcTagFiles::decodeRegistry(image);
    for (const NfcTagItem2 &read : img.records) {
        // A copy: the restore is a fresh sighting with clear flags.
        auto *tag = new NfcTagItem2(read);
        // A record read for a UID already registered replaces it, and the last one wins if the
        // image repeats a UID. Registered pans that the image lacks are kept.
        NfcTagItem2 *old = m_tagRegistry.value(tag->getUid(), nullptr);
        delete old;
        m_tagRegistry.insert(tag->getUid(), tag);
    }
    for (int b = 0; b < NumBins; ++b) {
        m_binTagUid[b] = img.bins[b];
        if (!img.bins[b])
            continue;
        // A full-size pan spans two bins; its tray is the even one.
        const int t = m_access.panSizeOfBin && m_access.panSizeOfBin(b) == 2 ? (b & ~1) : b;
        // For a full-size pan, bins 4 and 5 both lead to tray 4, since 5 & ~1 is 4.
        if (m_access.setTagUidAtTrayTimer)
            m_access.setTagUidAtTrayTimer(t, img.bins[b]);
    }
}
