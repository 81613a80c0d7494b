// The NFC half of the board manager: reader polling, tag decoding and the
// bins' previous tags.
#include "masteriomanager.h"
#include "krtboard.h"

#include "nfctagfiles.h"

#include <QDebug>

// Runs the NFC readers in a repeating cycle and keeps, per bin, the UID of the tag lying there.
// buildNfcRegion wires the cycle as states: nfcScanReader writes a channel list to each reader, a
// shared timer gives the readers time, then the tag registers are read back. A good reply goes
// through goodTagRead to processTagInfo, which updates m_currentUID and signals changed bins;
// timeouts go to readerCommError. The end of each cycle calls analyzeTagInfo2, whether or not the
// read succeeded. The previous UIDs are kept in a file across restarts.
void MasterIoManager::savePreviousUIDs()
{
    // The image is encoded before the background save starts, so later changes to m_previousUID do
    // not get mixed into it.
    NfcTagFiles::saveInBackground(this, NfcTagFiles::previousUidPath(), NfcTagFiles::encodePreviousUids(m_previousUID));
}

void MasterIoManager::initPreviousUIDs()
{
    QByteArray image;
    // If the file cannot be loaded, m_previousUID stays as it was, which is all zeros after
    // construction.
    if (!NfcTagFiles::load(NfcTagFiles::previousUidPath(), &image))
        return;
    NfcTagFiles::decodePreviousUids(image, m_previousUID);
}

#include "configurationmanager.h"
#include "etcCrc.h"
#include "krtclock.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"

#include <QCoreApplication>
#include <QState>

// The top 16 bits of a UID hold the CRC of the lower 48, taken as six bytes with the most
// significant first: i = 0 shifts by 40, i = 5 by 0.
bool MasterIoManager::tagCrcOk(quint64 uid)
{
    unsigned char bytes[6];
    for (int i = 0; i < 6; ++i)
        bytes[i] = uchar(uid >> (8 * (5 - i)));
    return quint16(uid >> 48) == etcCrc(bytes, 6);
}

// tagInfo1, and tagInfo2 unless there is exactly one reader, must exist before this runs, since
// the transitions connect to their signals. The cabinet must be filled in too, because the reader
// count fixes the shape of the region here.
void MasterIoManager::buildNfcRegion(QState *s1)
{
    numOfNfcBoards = int(qMin<qsizetype>(m_cab.nfcReaders.size(), 2));
    // Fourteen registers: the channel count, up to twelve channels and a closing 1, as
    // nfcScanReader fills them.
    m_TagScanInfo1 = newPoll("m_TagScanInfo1", 14);
    m_TagScanInfo1->set_timeoutMs(100);
    m_TagScanInfo1->setHighPriority(true);
    m_TagScanInfo2 = newPoll("m_TagScanInfo2", 14);
    m_TagScanInfo2->set_timeoutMs(100);
    m_TagScanInfo2->setHighPriority(true);
    m_tagScan_Timer = new KrtTimer(this);
    m_tagScan_Timer->setObjectName(QStringLiteral("m_tagScan_Timer"));
    m_tagScan_Timer->setSingleShot(true);
    m_tagScan_Timer->setInterval(numOfNfcBoards == 2 ? 250 : 500);

    QState *region = newState("nfcTagReading", s1);
    QState *idle = newState("nfcIdleState", region);
    QState *scan0 = newState("nfcScanReaderPoll0", region);
    QState *wait0 = newState("nfcScanWaitPoll0", region);
    QState *scan1 = newState("nfcScanReaderPoll1", region);
    QState *wait1 = newState("nfcScanWaitPoll1", region);
    QState *read1 = newState("nfcPollReader1", region);
    QState *read2 = newState("nfcPollReader2", region);
    region->setInitialState(idle);

    newTransition(idle, scan0, "t_nfcStart", "this", this, SIGNAL(nfcReadingStart()));
    newTransition(scan0, wait0, "t_scan2wait", "this", this, SIGNAL(gotoScanWait()));
    if (numOfNfcBoards == 1) {
        newTransition(wait0, read1, "t_scan2wait", "m_tagScan_Timer", m_tagScan_Timer, SIGNAL(timeout()));
        // With one reader the analysis hangs on all three outcomes, so it runs every cycle; after
        // a failed read it works on the UIDs of the last good one. Only a timeout counts towards
        // the reader error.
        auto *t = newTransition(read1, scan0, "t_tagInfo1PollGood", "m_TagInfo1", tagInfo1, SIGNAL(pollReplyGood()));
        addSlotAction(t, "this", this, SLOT(processRequestTagInfo1()));
        addSlotAction(t, "this", this, SLOT(analyzeTagInfo2()));
        t = newTransition(read1, scan0, "t_tagInfo1PollError", "m_TagInfo1", tagInfo1, SIGNAL(pollReplyError()));
        addSlotAction(t, "this", this, SLOT(analyzeTagInfo2()));
        t = newTransition(read1, scan0, "t_tagInfo1PollReplyTimeout", "m_TagInfo1", tagInfo1,
                          SIGNAL(pollReplyTimedOut()));
        addSlotAction(t, "this", this, SLOT(analyzeTagInfo2()));
        addSlotAction(t, "this", this, SLOT(reportReaderCommError1()));
        return;
    }
    // Both transitions wait for the same timer and their guards are exact opposites, so one of
    // them applies: nfcPolls of 1 goes straight to reading, any other value, 0 included, scans the
    // second channel list first.
    newTransition(wait0, read1, "t_NumPollsNotEqualToOne", "m_tagScan_Timer", m_tagScan_Timer, SIGNAL(timeout()),
                  "isNumPollsEqualToOne");
    newTransition(wait0, scan1, "t_NumPollsEqualToOne", "m_tagScan_Timer", m_tagScan_Timer, SIGNAL(timeout()),
                  "isNumPollsNotEqualToOne");
    newTransition(scan1, wait1, "t_scan2wait", "this", this, SIGNAL(gotoScanWait()));
    newTransition(wait1, read1, "t_ScanWait2PollReader1", "m_tagScan_Timer", m_tagScan_Timer, SIGNAL(timeout()));
    // Reader 2 is read whatever became of reader 1, and the analysis waits until then, so it sees
    // the bins of both readers together.
    auto *t = newTransition(read1, read2, "t_tagInfo1PollGood", "m_TagInfo1", tagInfo1, SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processRequestTagInfo1()));
    newTransition(read1, read2, "t_tagInfo1PollError", "m_TagInfo1", tagInfo1, SIGNAL(pollReplyError()));
    t = newTransition(read1, read2, "t_tagInfo1PollReplyTimeout", "m_TagInfo1", tagInfo1, SIGNAL(pollReplyTimedOut()));
    addSlotAction(t, "this", this, SLOT(reportReaderCommError1()));
    t = newTransition(read2, scan0, "t_tagInfo2PollGood", "m_TagInfo2", tagInfo2, SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processRequestTagInfo2()));
    addSlotAction(t, "this", this, SLOT(analyzeTagInfo2()));
    t = newTransition(read2, scan0, "t_tagInfo2PollError", "m_TagInfo2", tagInfo2, SIGNAL(pollReplyError()));
    addSlotAction(t, "this", this, SLOT(analyzeTagInfo2()));
    t = newTransition(read2, scan0, "t_tagInfo2PollReplyTimeout", "m_TagInfo2", tagInfo2, SIGNAL(pollReplyTimedOut()));
    addSlotAction(t, "this", this, SLOT(reportReaderCommError2()));
    addSlotAction(t, "this", this, SLOT(analyzeTagInfo2()));
}

void MasterIoManager::nfcScanWaitPoll0_onEntry() { m_tagScan_Timer->start(); }
void MasterIoManager::nfcScanWaitPoll1_onEntry() { m_tagScan_Timer->start(); }

void MasterIoManager::nfcScanReader(int poll)
{
    QModbusPollInfo *infos[2] = {m_TagScanInfo1, m_TagScanInfo2};
    for (int b = 0; b < numOfNfcBoards; ++b) {
        const MasterIoCabinet::NfcReader &r = m_cab.nfcReaders.at(b);
        const QList<int> &channels = r.channels[poll & 1];
        QVector<uint16_t> &regs = infos[b]->registers;
        // Places after the count keep what an earlier request left there.
        const int n = int(qMin<qsizetype>(channels.size(), 12));
        regs[0] = uint16_t(n);
        for (int i = 0; i < n; ++i)
            regs[1 + i] = uint16_t(channels.at(i));
        regs[13] = 1;
        if (m_modbusMaster)
            m_modbusMaster->holdingRegistersWrite(uint8_t(r.address), 51, 14, 0, infos[b], realLine(true));
    }
    // Emitted without waiting for the write replies, and even without a Modbus master, so a silent
    // reader cannot hold up the cycle here.
    emit gotoScanWait();
}

// The read covers every tray slot of the reader: the ten of the usual map,
// and the 11th and 12th of a reader with 12 trays right after them; where
// the board reads only what the cabinet uses, the reader's trays alone.
int MasterIoManager::tagReadRegisters() const
{
    // With 10 trays on one reader this gives 3 + 4 * 10 = 43 registers, with 12 trays 51. A reader
    // with 8 trays still reads 43 unless TagReadFitsTrays is set, which makes it 35.
    const int trays = traysPerReader(m_cab.traysPerZone * m_cab.numberOfZones);
    const int tagSlots = KrtBoard::TagReadFitsTrays ? trays : qMax(int(NfcSlots), trays);
    return (FirstTagRegister + RegistersPerTag * tagSlots) & 0xff;
}

void MasterIoManager::requestTagInfo1()
{
    if (m_modbusMaster)
        m_modbusMaster->holdingRegistersRead(2, 0, uint8_t(tagReadRegisters()), KrtBoard::TagInfoRetries, tagInfo1,
                                             realLine(true));
}

void MasterIoManager::requestTagInfo2()
{
    if (m_modbusMaster)
        m_modbusMaster->holdingRegistersRead(3, 0, uint8_t(tagReadRegisters()), KrtBoard::TagInfoRetries, tagInfo2,
                                             realLine(true));
}

void MasterIoManager::processRequestTagInfo1() { goodTagRead(1); }
void MasterIoManager::processRequestTagInfo2() { goodTagRead(2); }

void MasterIoManager::goodTagRead(int reader)
{
    // One good read ends the error and resets the count, while raising it takes more than
    // NfcFailLimit timeouts.
    bool &error = reader == 1 ? nfcReaderError1 : nfcReaderError2;
    if (error) {
        error = false;
        clear(5, reader, 0, 0);
    }
    (reader == 1 ? readerFailCount1 : readerFailCount2) = 0;
    processTagInfo(reader);
}

void MasterIoManager::processTagInfo(int reader)
{
    const int tpr = traysPerReader(m_cab.traysPerZone * m_cab.numberOfZones);
    const QVector<uint16_t> &regs = (reader == 1 ? tagInfo1 : tagInfo2)->registers;
    // Reader 2's slots follow reader 1's in nfcMap: with 20 trays each reader has 10, so slot 3 of
    // reader 2 is entry 13.
    const int base = reader == 1 ? 0 : tpr;
    // Registers 2 and 0x0105 give "2.1.5".
    const QString version = QStringLiteral("%1.%2.%3").arg(regs.value(0)).arg(regs.value(1) >> 8).arg(regs.value(1) & 0xff);
    if (configManager) {
        if (reader == 1)
            configManager->set_readerFirmwareVersion1(version);
        else
            configManager->set_readerFirmwareVersion2(version);
    }
    for (int t = 0; t < tpr; ++t) {
        quint64 uid = 0;
        for (int w = 0; w < RegistersPerTag; ++w)
            uid = uid << 16 | regs.value(FirstTagRegister + RegistersPerTag * t + w);
        // The first register ends up in the top 16 bits, where tagCrcOk expects the CRC. Slot 1
        // uses registers 7 to 10; a register beyond the buffer counts as 0.
        const int k = t + base;
        if (k >= m_cab.nfcMap.size())
            continue;
        const int b = m_cab.nfcMap.at(k);
        if (b < 0 || b >= kBinInfoCount) {
            qDebug() << "masteriomanager: channel out of range!" << b;
            continue;
        }
        if (uid == m_currentUID[b])
            continue;
        // Zero means no tag and must skip the duplicate check, which would match any other empty
        // bin. A UID with a bad CRC, or one still held by another bin, leaves this bin unchanged.
        // A pan moved from slot 5 to slot 2 is therefore refused in this pass, as slot 5 is
        // cleared later, and accepted on the next read.
        if (uid == 0)
            set_currentUID(uchar(b), 0);
        else if (tagCrcOk(uid) && !isTagADuplicate(uid))
            set_currentUID(uchar(b), uid);
    }
}

bool MasterIoManager::isTagADuplicate(qulonglong uid) const
{
    for (quint64 u : m_currentUID)
        if (u == uid)
            return true;
    return false;
}

void MasterIoManager::set_currentUID(uchar whichBin, qulonglong uid)
{
    if (whichBin >= kBinInfoCount) {
        qDebug() << "masteriomanager... set_currentUID() whichBin out of range!";
        return;
    }
    if (m_currentUID[whichBin] == uid)
        return;
    m_currentUID[whichBin] = uid;
    emit currentUIDsChanged(whichBin);
}

void MasterIoManager::reportReaderCommError1() { readerCommError(1); }
void MasterIoManager::reportReaderCommError2() { readerCommError(2); }

void MasterIoManager::readerCommError(int reader)
{
    bool &error = reader == 1 ? nfcReaderError1 : nfcReaderError2;
    int &fails = reader == 1 ? readerFailCount1 : readerFailCount2;
    if (error)
        return;
    // The count is raised before the comparison, so ten timeouts pass silently and the eleventh
    // raises the error. The check above then keeps the dialog from coming back until a good read
    // clears the error.
    if (++fails <= NfcFailLimit)
        return;
    const QString msg = QCoreApplication::translate("MasterIoManager", "<b>NFC ERROR!</b><br>Auto tray detection disabled!");
    if (reader == 1 || !m_cab.hasSecondaryDisplay) {
        emit invokeSimpleDialog(msg, true);
        qWarning() << "NFC error detected!!!!";
    } else if (m_cab.sendShowReaderError) {
        m_cab.sendShowReaderError();
    }
    error = true;
    raise(5, reader, 0, 0);
    if (configManager) {
        if (reader == 1)
            configManager->set_readerFirmwareVersion1(QStringLiteral("?.?.?"));
        else
            configManager->set_readerFirmwareVersion2(QStringLiteral("?.?.?"));
    }
    // The bins of the reader: 0 to 9 and 10 to 19, and on a 12-tray reader 10 and 11 too.
    const int first = reader == 1 ? 0 : 10;
    const int end = reader == 1 ? qBound(10, traysPerReader(m_cab.traysPerZone * m_cab.numberOfZones), 20) : 20;
    // Written directly rather than through set_currentUID, so currentUIDsChanged is not emitted.
    // The alerts must be queried before the next loop switches them off. Once the reader answers
    // again, the same tag differs from 0 and is taken as a change.
    for (int b = first; b < end; ++b)
        if (m_cab.mismatchAlertOfBin && m_cab.mismatchAlertOfBin(b))
            m_currentUID[b] = 0; // quietly: the pan is no longer known to be there
    for (int b = first; b < end; ++b)
        if (m_cab.showProductMismatch)
            m_cab.showProductMismatch(b, false, 0);
}
