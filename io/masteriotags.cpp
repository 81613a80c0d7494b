// Automatic tray detection: the tags read at the bins turned into holding
// actions (start, continue, transfer, expire, release) and mismatch alerts.
#include "masteriomanager.h"

#include "configurationmanager.h"
#include "krtclock.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"

#include <QDebug>

// Counts down over the first scans, which analyzeTagInfo2 drops before it compares anything.
int MasterIoManager::numberOfScansToIgnore = 2;
quint64 MasterIoManager::previousTestUid = 0;

namespace {
constexpr int UniversalTag = 101;
constexpr int TrayStateDiscard = 8;
constexpr int CustomerZor = 3;
constexpr quint8 Holding = 0, Expired = 3, Released = 4;

// The product code is the byte at bits 40 to 47 of the tag's uid: a uid with 0x65 there gives 101,
// the universal tag.
int productCode(quint64 uid) { return int((uid >> 40) & 0xff); }
// Rounds milliseconds to the nearest second, so 1500 ms left gives 2 and 499 ms gives 0, which the
// callers treat as run out.
int remainingSecs(qint64 expTime, qint64 now) { return int((expTime - now + 500) / 1000); }
// Calls a hook only if it is set; otherwise the result is the type's default, 0 or false. An unset
// panSizeOfBin therefore means no full-size pan.
template <typename F, typename... A> auto call(const F &f, A... a) -> decltype(f(a...))
{
    using R = decltype(f(a...));
    if (f)
        return f(a...);
    return R();
}
} // namespace

int MasterIoManager::productIndexOf(int productId) const
{
    return menuManager ? menuManager->getProductIndex(productId) : 0;
}

// Handles one scan. Bins whose tag changed go through tagRemoved or tagArrived first; then the
// seen marks are rebuilt, holds are aged, and bins that pans have left are released. The registry
// is saved once at the end if any step changed it.
void MasterIoManager::analyzeTagInfo2()
{
    if (m_nfcAccsTestEnabled) {
        const quint64 uid = m_currentUID[0];
        if (uid != previousTestUid) {
            previousTestUid = uid;
            if (uid)
                call(m_cab.soundNfcChime);
            emit nfcAccsTestUpdate();
        }
        // Test mode looks at the first reader only and leaves the previous uids alone, so changes
        // made meanwhile are handled by the first normal scan.
        return;
    }
    if (numberOfScansToIgnore > 0) {
        --numberOfScansToIgnore;
        return;
    }
    if (!m_nfcManager)
        return;
    const int trays = qMin(int(quint8(m_cab.traysPerZone * m_cab.numberOfZones)), int(kBinInfoCount));
    if (startupSettleScans > 0)
        --startupSettleScans;
    const qint64 now = KrtClock::instance()->wallMs();
    bool binsChanged = false;
    bool registryChanged = false;
    QMap<int, quint64> vacatedBins;

    for (int bin = 0; bin < trays; ++bin) {
        const quint64 cur = m_currentUID[bin];
        const quint64 prev = m_previousUID[bin];
        if (cur == prev)
            continue;
        binsChanged = true;
        bool accepted = false;
        if (cur == 0)
            tagRemoved(bin, prev, now);
        else
            accepted = tagArrived(bin, cur, now, vacatedBins, registryChanged);
        // Stored bin by bin because the check of a full-size pan's other half reads this array:
        // when bin 5 is handled, the entry of bin 4 is already that of this scan.
        m_previousUID[bin] = cur;
        if (accepted)
            call(m_cab.soundNfcChime);
    }

    // The marks are rebuilt from nothing so that a pan taken away loses its mark. tagUpkeep
    // depends on them to tell which pans are away, so this has to come first.
    m_nfcManager->clearAllSeenInCabinet();
    for (int b = 0; b < kBinInfoCount; ++b)
        if (m_previousUID[b])
            m_nfcManager->setTagSeenInCabinet(m_previousUID[b]);
    // From here on what the readers report is what lies in the bins.
    if (startupSettleScans == 0)
        m_nfcManager->setReadsSettled(true);
    tagUpkeep(now, registryChanged);
    // Waits until all arrivals are in, because a bin that one pan left may have received another
    // in the same scan.
    releaseVacatedBins(vacatedBins, registryChanged);
    if (startupSettleScans == 0 && !m_readsSettledAnnounced) {
        m_readsSettledAnnounced = true;
        emit tagReadsSettled();
    }

    if (registryChanged)
        m_nfcManager->saveNFC2();
    const QString iot = configManager ? configManager->get_iotType() : QString();
    if (binsChanged)
        savePreviousUIDs();
    // The list goes out on a change and otherwise once more than 5 seconds have passed.
    if (iot == QLatin1String("ZOR_VESK")
        && (binsChanged || KrtClock::instance()->wallMs() - lastHoldingListChangeMs > 5000)) {
        call(m_cab.holdingListChanged, QString::number((now + 500) / 1000));
        lastHoldingListChangeMs = KrtClock::instance()->wallMs();
    }
    if (iot == QLatin1String("ZOR_DRSAWS"))
        m_nfcManager->broadcastHoldingList();
}

// Does not end the hold: the record stays, so that the pan can return or move to another bin with
// its remaining time. Only the removal is reported and an alert cleared.
void MasterIoManager::tagRemoved(int bin, quint64 prev, qint64 now)
{
    const int p = call(m_cab.productIdOfBin, bin);
    const int s = call(m_cab.panSizeOfBin, bin);
    if (NfcTagItem2 *rec = m_nfcManager->viewTagInfo2(prev)) {
        const int remaining = rec->getHoldStatus() == Released ? 0 : remainingSecs(rec->getExpTime(), now);
        emit m_nfcManager->panRemoved(now, bin, prev, remaining);
    }
    // A full-size pan whose other half still lies over a pan of another
    // product keeps the alert.
    if (s == 2) {
        // The halves of a full-size place are an even bin and the next odd one, so flipping the
        // lowest bit finds the partner: 6 and 7 lead to each other.
        const quint64 other = m_previousUID[bin ^ 1];
        if (other) {
            int code = productCode(other);
            if (code == UniversalTag) {
                const NfcTagItem2 *rec = m_nfcManager->viewTagInfo2(other);
                // A universal tag names no product itself, so its record decides. Without a record
                // the bin's own product is assumed, which counts as a match.
                code = rec ? rec->getProductId() : p;
            }
            // A tag carries only 8 bits of the product, so the bin's id is cut to the same width:
            // 300 compares as 44.
            if (code != (p & 0xff))
                return;
        }
    }
    call(m_cab.showProductMismatch, s == 2 ? (bin & ~1) : bin, false, 0);
}

// Returns true when the pan is accepted, which sounds the chime. Its product is checked first,
// then the place, and only then is it decided whether a known hold goes on or a new one starts.
// Bins the pan has left are collected in vacatedBins for releaseVacatedBins.
bool MasterIoManager::tagArrived(int bin, quint64 cur, qint64 now, QMap<int, quint64> &vacatedBins,
                                 bool &registryChanged)
{
    const int p = call(m_cab.productIdOfBin, bin);
    int code = productCode(cur);

    // A universal tag takes its product from an active hold, here or in another cabinet, and with
    // none it takes that of the bin. If the bin's product is not eligible, the code stays 101 and
    // normally ends as a mismatch.
    if (code == UniversalTag && menuManager && menuManager->getProductFlexEligible(productIndexOf(p)).toBool()) {
        NfcTagItem2 *own = m_nfcManager->viewTagInfo2(cur);
        // An expired hold is released here, so the tag no longer counts as bound to its former
        // product and can begin again with the bin's.
        if (own && own->getHoldStatus() == Expired) {
            if (call(m_cab.trayStateOfBin, bin) == TrayStateDiscard)
                call(m_cab.stopBinTimer, bin);
            const int rb = own->getPosition();
            if (rb != bin && !call(m_cab.binsMatch, rb, bin))
                vacatedBins.insert(rb, cur);
            own->setHoldStatus(Released);
            own->setActivationTimeStamp(now);
        }
        const bool ownActive = own && own->getHoldStatus() != Released;
        NfcTagItem2 *peer = m_nfcManager->getTagFromOthers(cur);
        if (peer && peer->getHoldStatus() == Expired)
            peer->setHoldStatus(Released);
        const bool peerActive = peer && peer->getHoldStatus() != Released;
        // With two active records the later activation decides, and a tie goes to this cabinet's
        // own.
        if (ownActive && peerActive)
            code = own->getActivationTimeStamp() >= peer->getActivationTimeStamp() ? own->getProductId()
                                                                                  : peer->getProductId();
        else if (peerActive)
            code = peer->getProductId();
        else if (ownActive)
            code = own->getProductId();
        else
            code = p;
    }

    // Code 0 is refused even where the bin has no product, since 0 would equal 0. The last
    // argument tells the alerts apart: 1 for the product, 2 for a product digest that was not
    // accepted, 3 for a different tag in the other half.
    if (code == 0 || code != (p & 0xff)) {
        call(m_cab.setMisMatchedPanId, bin, cur);
        call(m_cab.showProductMismatch, bin, true, 1);
        return false;
    }
    // While the readers settle, a tag gets only the product check above. The caller still stores
    // it as present, so it neither starts nor moves a hold in this phase.
    if (startupSettleScans > 0)
        return false;
    const int s = call(m_cab.panSizeOfBin, bin);
    if (s == 2) {
        // The same tag in both halves is one full-size pan and is fine; only a different one is
        // refused.
        const quint64 other = m_previousUID[bin ^ 1];
        if (other && other != cur) {
            call(m_cab.setMisMatchedPanId, bin, cur);
            call(m_cab.showProductMismatch, bin & ~1, true, 3);
            return false;
        }
    }
    if (call(m_cab.mismatchAlertOfBin, bin))
        call(m_cab.showProductMismatch, bin, false, 0);

    enum { None, Own, Peer } source = None;
    NfcTagItem2 *own = m_nfcManager->doWeOwnThisTag2(cur) ? m_nfcManager->viewTagInfo2(cur) : nullptr;
    NfcTagItem2 *peer = m_nfcManager->getTagFromOthers(cur);
    // When both cabinets know the tag, the later activation tells where the pan was last, and this
    // cabinet wins a tie. A released own record continues nothing, so a new hold starts.
    if (own && peer)
        source = own->getActivationTimeStamp() < peer->getActivationTimeStamp()
                     ? Peer
                     : (own->getHoldStatus() != Released ? Own : None);
    else if (peer)
        source = peer->getHoldStatus() != Released ? Peer : None;
    else if (own)
        source = own->getHoldStatus() != Released ? Own : None;

    // Enters the pan in its bin, and in the partner bin if it is full-size, then drops the other
    // cabinets' records so that the hold has one owner.
    auto recordBins = [&]() {
        if (s == 2)
            m_nfcManager->setUidInBin(quint8(bin ^ 1), cur);
        m_nfcManager->setUidInBin(quint8(bin), cur);
        m_nfcManager->removeTagFromOthers(cur);
    };
    const bool zor = m_cab.customerId == CustomerZor;

    if (source == Own) {
        const qint64 exp = own->getExpTime();
        const int rb = own->getPosition();
        registryChanged = true;
        // The pan has moved. Its expiry is unchanged, so the new bin's timer starts with what is
        // left: an expiry 90 seconds ahead gives 90, however long the pan was on its way.
        if (rb != bin && !call(m_cab.binsMatch, rb, bin)) {
            call(m_cab.handleHaccpTimerNfcTransfer, rb);
            vacatedBins.insert(rb, cur);
            own->setActivationTimeStamp(now);
            own->setPosition(quint8(bin));
            const int remaining = remainingSecs(exp, now);
            // For customer 3 a hold goes on even with no time left. For others it falls through,
            // is released, and startNewHold begins a full one.
            if (remaining > 0 || zor) {
                call(m_cab.startBinTimer, bin, remaining, cur);
                recordBins();
                emit m_nfcManager->panTransfered(now, bin, cur, remaining);
                return true;
            }
            if (call(m_cab.trayStateOfBin, bin) == TrayStateDiscard)
                call(m_cab.stopBinTimer, bin);
        } else {
            // The pan is back in its own place or in one that binsMatch treats as the same, so the
            // timer resumes at the recorded bin and nothing is vacated.
            own->setActivationTimeStamp(now);
            const int remaining = remainingSecs(exp, now);
            if (remaining > 0 || zor) {
                call(m_cab.handleHaccpTimerNfcTransfer, rb);
                recordBins();
                call(m_cab.startBinTimer, rb, remaining, cur);
                emit m_nfcManager->panReturned(now, bin, cur, remaining);
                return true;
            }
            call(m_cab.stopBinTimer, rb);
        }
        own->setHoldStatus(Released);
        own->setActivationTimeStamp(now);
    } else if (source == Peer) {
        // The other cabinet's product data must be accepted for this product, or its hold is not
        // taken over and alert 2 is shown.
        if (!menuManager || !menuManager->productDigestAccepted(p, peer->getCrc32())) {
            call(m_cab.setMisMatchedPanId, bin, cur);
            call(m_cab.showProductMismatch, bin, true, 2);
            return false;
        }
        // A copy first: the peer's record may go with removeTagFromOthers.
        auto *rec = new NfcTagItem2;
        rec->setUid(cur);
        rec->setPosition(quint8(bin));
        rec->setHoldStatus(peer->getHoldStatus());
        rec->setHoldExpired(peer->getHoldStatus() == Expired);
        // Another cabinet's expiry gives at most the product's hold time here.
        const int hold = p > 0 ? call(m_cab.productHoldTime, p) : 0;
        // With 900 seconds left over there and a product hold of 600 here, the pan gets 600; with
        // 300 left it keeps 300.
        rec->setExpTime(qMin(peer->getExpTime(), now + qint64(qMax(hold, 0)) * 1000));
        if (rec->getExpTime() < peer->getExpTime())
            qWarning().noquote() << QStringLiteral("bin %1: pan %2 of another cabinet has %3 s left, more than the %4 s "
                                                   "its product holds; it gets %4 s")
                                        .arg(bin).arg(cur, 16, 16, QLatin1Char('0'))
                                        .arg(remainingSecs(peer->getExpTime(), now)).arg(hold);
        rec->setCrc32(menuManager->getProductCrc32(p));
        rec->setBatchId(peer->getBatchId());
        rec->setProductId(peer->getProductId());
        rec->setActivationTimeStamp(now);
        // An older record of this tag has to go before the new one is registered under the same
        // uid.
        if (m_nfcManager->doWeOwnThisTag2(cur))
            m_nfcManager->removeTag2(cur);
        registryChanged = true;
        const int remaining = remainingSecs(rec->getExpTime(), now);
        if (remaining > 0 || zor) {
            call(m_cab.startBinTimer, bin, remaining, cur);
            emit m_nfcManager->panTransfered(now, bin, cur, remaining);
            recordBins();
            m_nfcManager->registerTag2(rec);
            return true;
        }
        // No time is left, so the old hold is reported as stopped. The copy was never registered
        // and is deleted here, and a new hold follows below.
        call(m_cab.holdStopped, bin, cur, QStringLiteral("manual"), remaining);
        delete rec;
    }
    // Reached when no hold could be continued: the tag was unknown, its record released, or its
    // time used up.
    startNewHold(bin, cur, now);
    registryChanged = true;
    return true;
}

// Replaces whatever record this cabinet has for the tag by one with the product's full hold time,
// enters the pan in its bins and starts the timer.
void MasterIoManager::startNewHold(int bin, quint64 cur, qint64 now)
{
    if (m_nfcManager->doWeOwnThisTag2(cur))
        m_nfcManager->removeTag2(cur);
    auto *rec = new NfcTagItem2;
    rec->setUid(cur);
    rec->setPosition(quint8(bin));
    rec->setHoldStatus(Holding);
    const int p = call(m_cab.productIdOfBin, bin);
    int hold = 0;
    if (p > 0) {
        hold = call(m_cab.productHoldTime, p);
        rec->setCrc32(menuManager ? menuManager->getProductCrc32(p) : 0);
    }
    // Widened before multiplying, since a plain int would overflow above 2147483 seconds. A hold
    // time of 0 expires at now, which tagUpkeep finds run out later in the same scan.
    rec->setExpTime(now + qint64(hold) * 1000);
    rec->setActivationTimeStamp(now);
    rec->setProductId(quint8(p));
    m_nfcManager->registerTag2(rec);
    if (call(m_cab.panSizeOfBin, bin) == 2)
        m_nfcManager->setUidInBin(quint8(bin ^ 1), cur);
    m_nfcManager->setUidInBin(quint8(bin), cur);
    m_nfcManager->removeTagFromOthers(cur);
    call(m_cab.startBinTimer, bin, hold, cur);
    call(m_cab.holdStarted, bin, cur, QStringLiteral("auto"));
}

// Pans away longer than their product's reset time, and holds run out.
void MasterIoManager::tagUpkeep(qint64 now, bool &registryChanged)
{
    const qint64 nowSec = KrtClock::instance()->wallSecs();
    for (quint64 uid : m_nfcManager->registeredUids()) {
        NfcTagItem2 *rec = m_nfcManager->viewTagInfo2(uid);
        if (!rec)
            continue;
        const int rb = rec->getPosition();
        if (!rec->getSeenInCabinet() && rec->getHoldStatus() != Expired && rec->getHoldStatus() != Released) {
            // A universal tag has no product in its uid, so the record supplies the one whose
            // reset time applies.
            const int key = productCode(uid) == UniversalTag ? rec->getProductId() : productCode(uid);
            const int reset = menuManager ? menuManager->getProductResetTime(productIndexOf(key)).toInt() : 0;
            // Both sides are in seconds, and a reset time of 0 switches this rule off. With 300, a
            // pan last seen 301 seconds ago has expired.
            if (reset > 0 && nowSec - rec->getLastSeenTimeStamp() > reset) {
                rec->setHoldExpired(true);
                rec->setHoldStatus(Expired);
                if (m_nfcManager->getBinTagUid(rb) == uid) {
                    call(m_cab.setBinTimerExpired, rb);
                    rec->setActivationTimeStamp(KrtClock::instance()->wallMs());
                    call(m_cab.holdExpired, rb, uid);
                } else {
                    call(m_cab.holdExpired, rb, uid);
                    m_nfcManager->deregisterTag2(uid);
                    call(m_cab.holdStopped, rb, uid, QStringLiteral("auto"), 0);
                }
                registryChanged = true;
            }
        }
        // The expired flag makes sure that the end of a hold is reported once. Status 4, released,
        // is left out, and an expiry equal to now already counts.
        if (!rec->getHoldExpired() && rec->getHoldStatus() <= Expired && rec->getExpTime() <= now) {
            rec->setHoldExpired(true);
            rec->setHoldStatus(Expired);
            call(m_cab.holdExpired, rb, uid);
            auto taken = [&](int b) {
                const quint64 u = m_nfcManager->getUidInBin(quint8(b));
                return u != 0 && u != uid;
            };
            // If another pan already lies in the place, the expired hold has no bin left to wait
            // in and is released at once. For a full-size pan either half is enough.
            if (taken(rb) || (call(m_cab.panSizeOfBin, rb) == 2 && taken(rb ^ 1))) {
                rec->setHoldStatus(Released);
                rec->setActivationTimeStamp(now);
                call(m_cab.holdStopped, rb, uid, QStringLiteral("manual"), remainingSecs(rec->getExpTime(), now));
            }
            // Saved too, so that a power cut does not bring the hold back.
            registryChanged = true;
        }
    }
}

void MasterIoManager::releaseVacatedBins(const QMap<int, quint64> &vacatedBins, bool &registryChanged)
{
    auto u = [this](int b) { return m_nfcManager->getUidInBin(quint8(b)); };
    auto forget = [&](int b) {
        m_nfcManager->setUidInBin(quint8(b), 0);
        set_currentUID(uchar(b), 0);
    };
    for (auto it = vacatedBins.cbegin(); it != vacatedBins.cend(); ++it) {
        const int b = it.key();
        const quint64 uid = it.value();
        // The bin number comes from a stored position, so it is checked before it is used as an
        // index.
        if (b < 0 || b >= kBinInfoCount)
            continue;
        const int s = call(m_cab.panSizeOfBin, b);
        const bool alert = call(m_cab.mismatchAlertOfBin, b);
        bool clear;
        if (s == 2) {
            const int o = b ^ 1;
            // The timer may be stopped only if no other pan has taken the place. When pan A leaves
            // bin 3 and pan B lands there in the same scan, bin 3 already holds B's uid and B's
            // timer runs on. A full-size place needs both halves empty or still holding the moved
            // tag, unless a mismatch alert is showing.
            clear = alert || ((u(b) == 0 || u(b) == uid) && (u(o) == 0 || u(o) == uid));
            // With the other half not holding this tag, the uid is removed from this half even if
            // the timer must keep running for another pan.
            if (u(b) == uid && u(o) != uid)
                forget(b);
        } else {
            clear = alert || u(b) == 0 || u(b) == uid;
        }
        if (!clear)
            continue;
        emit m_nfcManager->stopBinTimer(quint8(b));
        if (u(b) == uid) {
            forget(b);
            registryChanged = true;
        }
        if (s == 2 && u(b ^ 1) == uid) {
            forget(b ^ 1);
            registryChanged = true;
        }
    }
}
