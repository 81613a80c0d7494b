// Holds started by hand on a bin, and the hidden tags: registered pans that
// lie in no bin of the cabinet.
#include "nfcmanager.h"

#include "configurationmanager.h"
#include "krtclock.h"
#include "menumanager.h"
#include "nfctagitem2.h"

#include <QDebug>

namespace {
// A tag with this product code is accepted on a bin of any product.
constexpr int UniversalTag = 101;
}

// Starts a hold by hand. With NFC enabled and a tag read, the pan must match the bin's product and
// gets a record before the timer starts. With NFC off or no tag, only the timer runs.
void NFCmanager::userRequestsManualTimerStart(quint8 bin)
{
    // Without the tray count no bin passes the test below, so nothing starts.
    const int trays = m_access.traysPerCabinet ? m_access.traysPerCabinet() : 0;
    if (bin >= trays)
        return;
    auto tagAt = [this](int b) { return m_access.tagUidAtBin ? m_access.tagUidAtBin(b) : quint64(0); };
    quint64 uid = tagAt(bin);
    // The product code sits in bits 40 to 47 of the UID: 0x0000070000000001 gives 7.
    int code = int((uid >> 40) & 0xff);
    const quint8 product = quint8(getProductID(bin));
    const qint8 panSize = qint8(m_access.panSizeOfBin ? m_access.panSizeOfBin(bin) : 1);
    // A full-size pan's tag may lie over the second bin.
    if (uid == 0 && panSize > 1) {
        // Only the tag is taken from the neighbour; the timer and the record still use the bin
        // that was asked for.
        uid = tagAt(bin + 1);
        code = int((uid >> 40) & 0xff);
    }
    if (code == UniversalTag)
        code = product;
    if (m_access.nfcEnabled && m_access.nfcEnabled() && uid != 0) {
        if (code != product) {
            qInfo().noquote() << QStringLiteral("manual start on bin %1 refused: the pan is for product %2, the bin holds %3")
                                     .arg(bin).arg(code).arg(product);
            // A refused start leaves by the return below, so neither a record nor a timer results
            // from it.
            if (m_access.showProductMismatch)
                m_access.showProductMismatch(bin, true, 1);
            return;
        }
        // Must come first: binTimerStartedByUser() takes the UID from the bin table and returns
        // when the entry is 0.
        setUidInBin(bin, uid);
        binTimerStartedByUser(bin);
    }
    const int seconds = m_access.holdTimeOfBin ? m_access.holdTimeOfBin(bin) : 0;
    emit startBinTimer(bin, seconds, uid);
    if (m_access.holdStarted)
        m_access.holdStarted(bin, uid, QStringLiteral("manual"));
}

// Writes the hold record for the pan entered in the bin table, creating it if the UID is not
// registered yet. A released or expired record is reused and becomes active again with status 0.
void NFCmanager::binTimerStartedByUser(quint8 bin)
{
    const int product = getProductID(bin);
    const int trays = m_access.traysPerCabinet ? m_access.traysPerCabinet() : 0;
    if (bin >= trays || bin >= NumBins || m_binTagUid[bin] == 0)
        return;
    const quint64 uid = m_binTagUid[bin];
    NfcTagItem2 *tag = m_tagRegistry.value(uid, nullptr);
    const bool created = !tag;
    if (created) {
        tag = new NfcTagItem2;
        tag->setUid(uid);
    }
    // The record's expiry always follows the menu, whatever the timer runs.
    const int hold = m_menuManager ? m_menuManager->getProductHoldTime(m_menuManager->getProductIndex(product)).toInt() : 0;
    // One clock reading serves both times, so expiry minus activation is exactly the hold time:
    // 1800 s gives 1800000 ms. The 1000LL keeps the product in 64 bits.
    const qint64 now = KrtClock::instance()->wallMs();
    tag->setPosition(bin);
    tag->setHoldStatus(0);
    tag->setActivationTimeStamp(now);
    tag->setExpTime(now + 1000LL * hold);
    tag->setCrc32(m_menuManager ? m_menuManager->getProductCrc32(product) : 0);
    tag->setProductId(quint8(product));
    qDebug().noquote() << QStringLiteral("manual hold record: product %1 crc32 %2")
                              .arg(product).arg(tag->getCrc32(), 8, 16, QLatin1Char('0'));
    // A new record is registered only once it is filled, because registerTag2() files it by UID
    // and announces its position.
    if (created)
        registerTag2(tag);
    // An existing record is saved now as well: a power cut must not bring back its old hold.
    saveNFC2();
    if (configManager && configManager->get_iotType() == QLatin1String("ZOR_DRSAWS"))
        broadcastHoldingList();
}

QObject *NFCmanager::get_tagBinModel() { return &m_tagBinModel; }

// Lists the registered pans whose UID no reader reports, as text and in the model. It asks the
// readers through tagUidAtBin and not the bin table, so a pan that was lifted out shows up
// although its bin entry remains. Released records count too while they are registered.
void NFCmanager::rebuildTagsNotFoundInBins()
{
    m_tagsNotFoundInBins.clear();
    m_tagBinModel.clear();
    for (auto it = m_tagRegistry.cbegin(); it != m_tagRegistry.cend(); ++it) {
        const quint64 uid = it.key();
        bool inBin = false;
        for (int b = 0; b < NumBins && !inBin; ++b)
            inBin = m_access.tagUidAtBin && m_access.tagUidAtBin(b) == uid;
        if (inBin || !it.value())
            continue;
        const int bin = it.value()->getPosition();
        const QString name = m_access.productNameOfBin ? m_access.productNameOfBin(bin) : QString();
        // The UID is written in hexadecimal without a prefix, a form that removeHiddenTag()
        // accepts back.
        m_tagsNotFoundInBins += QStringLiteral("%1 @ %2 : %3<br>").arg(QString::number(uid, 16)).arg(bin).arg(name);
        m_tagBinModel.appendTag(uid, bin, name);
    }
    emit tagsNotFoundInBinsChanged(m_tagsNotFoundInBins);
}

// Removes a registered pan by its tag number in hexadecimal, with or without 0x, and stops its
// timer unless the bin table names another pan there.
void NFCmanager::removeHiddenTag(QVariant tagNumber)
{
    QString text = tagNumber.toString().trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const quint64 uid = text.toULongLong(&ok, 16);
    // The conversion also fails for a number that needs more than 64 bits.
    if (!ok || text.isEmpty()) {
        qInfo().noquote() << "hidden tag not removed: not a tag number:" << tagNumber.toString().left(40);
        return;
    }
    NfcTagItem2 *tag = m_tagRegistry.value(uid, nullptr);
    if (!tag)
        return;
    const int bin = tag->getPosition();
    if (bin < NumBins && (m_binTagUid[bin] == 0 || m_binTagUid[bin] == uid))
        emit stopBinTimer(quint8(bin));
    // Deletes the record, so its position had to be read earlier.
    removeTag2(uid);
    saveNFC2();
}
