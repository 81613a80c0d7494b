// The board region of the sequencer: the main I/O board flashed through its
// bootloader, the secondary I/O boards followed over Modbus while the main
// board programs them, then the one or two NFC boards through theirs.
#include "bootloader.h"
#include "krtclock.h"
#include "krtsafefile.h"
#include "krtserialport.h"
#include "modbusserialport.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "updater.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <memory>

namespace {

// These texts are rich text for appendDialog. The bad-CRC text is also shown for a verdict that is
// neither Good nor WrongSize, because boardImageChecked tests for WrongSize alone and sends the
// rest to sibFileError; the log line there carries the exact reason.
const char kIoBadCrc[] = "<br><b>IO software download FAILED! Bad file CRC.</b><br>";
const char kIoWrongSize[] = "<br><b>IO software download FAILED! Wrong file size.</b><br>";
const char kIoBootFailed[] = "<br><b>IO software download FAILED! Start bootloader failed.</b><br>";
const char kNfcBadCrc[] = "<br><b>NFC software download FAILED! Bad file CRC.</b><br>";
const char kNfcWrongSize[] = "<br><b>NFC software download FAILED! Wrong file size.</b><br>";
const char kNfcNoBoards[] = "<br><b>NFC software not installed: this cabinet has no NFC boards.</b><br>";
const char kNoModeAnswer[] = "<br><b>Secondary IO boards: the master IO board does not answer.</b><br>";

// Adds the transition log as a last action and extends the "action" property to match, so the
// recorded text names the slot as well.
void addQueuedLog(QAbstractTransition *t, Updater *upd)
{
    // The queued connection makes the log run from the event loop, after the slots connected
    // directly to the same signal have finished.
    QObject::connect(t, &QAbstractTransition::triggered, upd, &Updater::logTransitionTriggered, Qt::QueuedConnection);
    t->setProperty("action", t->property("action").toString() + QStringLiteral("this->logTransitionTriggered()\n"));
}

} // namespace

// Must run before buildBoardRegion, which passes the timers and poll infos made here to its
// transitions as signal senders.
void Updater::initBoardRegion()
{
    // Every bootloader frame is built in this one buffer through a raw pointer, so it needs its
    // full size before the first frame is built. A new frame overwrites the one before it.
    bootFrameBuffer = QByteArray(Bootloader::kFrameBytes, '\0');
    sibIoAckTimer = new KrtTimer(this);
    sibIoAckTimer->setObjectName(QStringLiteral("sibIoAckTimer"));
    sendSegPreWaitTimer = new KrtTimer(this);
    sendSegPreWaitTimer->setObjectName(QStringLiteral("sendSegPreWaitTimer"));
    packetWaitTimer = new KrtTimer(this);
    packetWaitTimer->setObjectName(QStringLiteral("packetWaitTimer"));
    // Set once here, because the places that start this timer pass only an interval. The other
    // timers get their mode at each start; sibUpdateStepTimer is used both single-shot and
    // repeating.
    packetWaitTimer->setSingleShot(true);
    sibUpdateStepTimer = new KrtTimer(this);
    sibUpdateStepTimer->setObjectName(QStringLiteral("sibUpdateStepTimer"));
    if (kMasterAtConstruction)
        createMaster();
    // Each kind of request has its own poll info, so a good reply to the mode read and one to the
    // status read arrive from different senders and trigger different transitions.
    m_programSlavesPollInfo = new QModbusPollInfo(1, this);
    m_programSlavesPollInfo->setObjectName(QStringLiteral("m_programSlavesPollInfo"));
    m_phuOperationModePollInfo = new QModbusPollInfo(1, this);
    m_phuOperationModePollInfo->setObjectName(QStringLiteral("m_phuOperationModePollInfo"));
    m_phuFwUpdateStatusPollInfo = new QModbusPollInfo(1, this);
    m_phuFwUpdateStatusPollInfo->setObjectName(QStringLiteral("m_phuFwUpdateStatusPollInfo"));

    // A main board that stops answering the mode read would keep the
    // supervision waiting for ever: it ends after so many unanswered reads.
    auto unanswered = [this] {
        // Replies can still fail after the supervision was left. Without this test such a late
        // failure would count, and could mark the run as failed.
        if (!boardStateActive("secondaryBoardsUpdate") && !boardStateActive("waitForAllPhus"))
            return;
        // Counts failures in a row: a good mode reply sets the counter back to 0, and so does
        // entering secondaryBoardsUpdate. Timeouts and error replies weigh the same.
        if (++m_modePollsUnanswered < kSecondaryPollsUnanswered)
            return;
        qWarning().noquote() << "secondary boards:" << m_modePollsUnanswered
                             << "operation-mode reads without a good reply; supervision ended";
        appendDialog(QLatin1String(kNoModeAnswer));
        // The secondary boards' flashing is not confirmed: the run did not succeed.
        m_boardsNotConfirmed << QStringLiteral("secondary IO boards");
        set_updateFailed(true);
        emit sibUpdateGo2NextStep();
    };
    connect(m_phuOperationModePollInfo, &QModbusPollInfo::pollReplyTimedOut, this, unanswered);
    connect(m_phuOperationModePollInfo, &QModbusPollInfo::pollReplyError, this, unanswered);
    connect(m_phuOperationModePollInfo, &QModbusPollInfo::pollReplyGood, this, [this] { m_modePollsUnanswered = 0; });
}

// Looks a state up by object name in the machine's current configuration. That set includes the
// parents of the active state, so "sibUpdateState" is found while packetSentState is active. A
// renamed state makes the checks that use its old name return false.
bool Updater::boardStateActive(const char *name) const
{
    const QSet<QAbstractState *> active = configuration();
    for (QAbstractState *s : active)
        if (s->objectName() == QLatin1String(name))
            return true;
    return false;
}

// Builds the path sibUpdateState, then slavePHusUpdate, then nfcUpdateState. A transition with a
// null target runs its actions without leaving the state, so no entry or exit handler runs.
// Actions run in the order they are added, after the old state's exit and before the new state's
// entry.
void Updater::buildBoardRegion(QState *parallel)
{
    QState *sibPart = new QState(parallel);
    sibPart->setObjectName(QStringLiteral("sibUpdatePart"));
    QState *sibUpdate = newState("sibUpdateState", sibPart);
    QState *sibAvail = newState("sibUpdateAvailableState", sibUpdate);
    QState *reqBoot = newState("requestBootloadState", sibUpdate);
    QState *sendFile = newState("sendFileState", sibUpdate);
    QState *preWait = newState("sendSegmentPreWait", sendFile);
    QState *pktSent = newState("packetSentState", sendFile);
    QState *pktWait = newState("packetWaitState", sendFile);
    QState *mainDone = newState("mainPhuUpdateFinishedState", sibUpdate);
    QState *slavePhus = newState("slavePHusUpdate", sibPart);
    QState *waitMainApp = newState("waitForMainPhuApp", slavePhus);
    QState *secondary = newState("secondaryBoardsUpdate", slavePhus);
    QState *waitAll = newState("waitForAllPhus", slavePhus);
    QState *nfcUpdate = newState("nfcUpdateState", sibPart);
    QState *nfcAvail = newState("nfcUpdateAvailableState", nfcUpdate);
    QState *nfcReqBoot = newState("nfcRequestBootloadState", nfcUpdate);
    QState *nfcSendFile = newState("nfcSendFileState", nfcUpdate);
    QState *nfcPreWait = newState("nfcSendSegmentPreWait", nfcSendFile);
    QState *nfcPktSent = newState("nfcPacketSentState", nfcSendFile);
    QState *nfcPktWait = newState("nfcPacketWaitState", nfcSendFile);
    QState *nfcDone = newState("nfcUpdateFinishedState", nfcUpdate);
    // A state with children needs an initial state; without one QStateMachine stops with an error
    // when it enters the parent.
    sibPart->setInitialState(sibUpdate);
    sibUpdate->setInitialState(sibAvail);
    sendFile->setInitialState(preWait);
    slavePhus->setInitialState(waitMainApp);
    nfcUpdate->setInitialState(nfcAvail);
    nfcSendFile->setInitialState(nfcPreWait);

    const QObject *port = m_serialPort;
    const char *ack = "&sibIoAckTimer";
    const char *preTimer = "&sendSegPreWaitTimer";
    const char *pktTimer = "&packetWaitTimer";
    const char *stepTimer = "&sibUpdateStepTimer";
    const char *modePoll = "m_phuOperationModePollInfo";
    QSignalTransition *t;
    auto stopAck = [this, ack](QAbstractTransition *tr) { addSlotAction(tr, ack, sibIoAckTimer, SLOT(stop())); };

    // The I/O board (27 transitions with those of the secondary boards).
    t = newTransition(sibUpdate, nfcUpdate, "sib2Next", "this", this, SIGNAL(startUpdateNextStep()));
    // This transition goes straight to the NFC part and so passes over the secondary boards, which
    // are flashed by the main board. It is taken when there is no I/O firmware and when flashing
    // the main board failed.
    addSlotAction(t, "this", this, SLOT(setSibPartDoneTrue()));
    // Bound to sibUpdateState, and further down to nfcUpdateState, but not to their common parent:
    // during slavePHusUpdate the bytes on this port are Modbus replies and must not be read into
    // the bootloader answer buffer.
    t = newTransition(sibUpdate, nullptr, "t_serialDataRcved", "serialPort", port, SIGNAL(readyRead()));
    addSlotAction(t, "this", this, SLOT(processReceivedData()));
    newTransition(sibAvail, reqBoot, "t_doSibUpdate", "this", this, SIGNAL(sibUpdateProceed()));
    t = newTransition(reqBoot, sendFile, "t_bootl_confirmed", "this", this, SIGNAL(received_packet_OK()));
    addQueuedLog(t, this);
    t = newTransition(reqBoot, nullptr, "t_bootlreq_noAck", ack, sibIoAckTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(requestBootloadStart()));
    addQueuedLog(t, this);
    newTransition(preWait, pktSent, "t_sendSegPreWaitTimerTO", preTimer, sendSegPreWaitTimer, SIGNAL(timeout()));
    t = newTransition(preWait, nullptr, "t_sibFileError", "this", this, SIGNAL(sibFileIsNotGood()));
    addSlotAction(t, "this", this, SLOT(sibFileError()));
    stopAck(t);
    addSlotAction(t, "this", this, SLOT(setSibPartDoneTrue()));
    // The offset is left as it is, so after the short pause packetSentState sends the same segment
    // again. The two timeout transitions have opposite guards, so one of them applies to each
    // timeout.
    t = newTransition(pktSent, pktWait, "t_sibIoAckTO", ack, sibIoAckTimer, SIGNAL(timeout()), "retryPossible");
    addSlotAction(t, "this", this, SLOT(incRetryCount()));
    t = newTransition(pktSent, nullptr, "t_ackToNoRetry", ack, sibIoAckTimer, SIGNAL(timeout()), "noRetryPossible");
    addSlotAction(t, "this", this, SLOT(nodeTooManyRetries()));
    stopAck(t);
    addSlotAction(t, "this", this, SLOT(setSibPartDoneTrue()));
    // The guards add the length of the segment just acknowledged to the offset, so they only fit
    // before incFwOffset has run. Incrementing earlier would count that segment twice and end the
    // transfer too soon.
    t = newTransition(pktSent, pktWait, "t_packetOK", "this", this, SIGNAL(received_packet_OK()), "moreToSend");
    addSlotAction(t, "this", this, SLOT(incFwOffset()));
    addSlotAction(t, "this", this, SLOT(clearRetryCount()));
    t = newTransition(pktSent, mainDone, "t_pktOK_noMore", "this", this, SIGNAL(received_packet_OK()), "noMoreToSend");
    addSlotAction(t, "this", this, SLOT(incFwOffset()));
    newTransition(pktWait, pktSent, "t_packetWaitTimerTO", pktTimer, packetWaitTimer, SIGNAL(timeout()));
    t = newTransition(mainDone, nullptr, "t_waitToStartAppTO", pktTimer, packetWaitTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(requestStartApp()));
    // The actions run before nfcUpdateState's entry sets currentNode to 2, so both the failure
    // text and the repeated start frame still concern node 1. The second frame is sent without
    // waiting for an answer.
    t = newTransition(mainDone, nfcUpdate, "t_finished_noAck", ack, sibIoAckTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(startAppUnanswered()));
    addSlotAction(t, "this", this, SLOT(sendStartAppMsg()));
    addSlotAction(t, "this", this, SLOT(setSibPartDoneTrue()));
    // The I/O part is not marked done here; that happens when slavePHusUpdate is left, so the
    // secondary boards belong to it.
    newTransition(mainDone, slavePhus, "t_finished_ok", "this", this, SIGNAL(received_packet_OK()));

    // The secondary I/O boards.
    t = newTransition(slavePhus, nfcUpdate, "t_ns_after_phus", "this", this, SIGNAL(sibUpdateGo2NextStep()));
    addSlotAction(t, "this", this, SLOT(setSibPartDoneTrue()));
    newTransition(waitMainApp, secondary, "t_waitedForApp", stepTimer, sibUpdateStepTimer, SIGNAL(timeout()));
    t = newTransition(secondary, nullptr, "t_periodicStatusCheck", stepTimer, sibUpdateStepTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(sendGetPhuOperationMode()));
    t = newTransition(secondary, nullptr, "t_statusCheckOK", modePoll, m_phuOperationModePollInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processPhuOperationMode()));
    // The first answer that shows programming only changes the state. The status itself is first
    // read from waitForAllPhus, after the next good mode reply.
    newTransition(secondary, waitAll, "t_updating", "this", this, SIGNAL(getFwUpdateDetailsSignal()));
    // Here a mode other than programming is tolerated until the retry count reaches 30, at one
    // poll a second, which gives the main board time to enter programming mode. The emitted signal
    // is then handled by the parent's transition.
    t = newTransition(secondary, nullptr, "t_notUpdatingPhusDontWait", "this", this, SIGNAL(notProgrammingPhusSignal()),
                      "noRetryPossible");
    addSignalAction(t, "this", this, SIGNAL(sibUpdateGo2NextStep()));
    t = newTransition(waitAll, nullptr, "t_periodicStatusCheck2", stepTimer, sibUpdateStepTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(sendGetPhuOperationMode()));
    t = newTransition(waitAll, nullptr, "t_statusCheckOK2", modePoll, m_phuOperationModePollInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processPhuOperationMode()));
    // One round in this state goes: step timer, mode read, mode still programming, status read,
    // status evaluated. The status is thus requested only after a mode reply that shows
    // programming.
    t = newTransition(waitAll, nullptr, "t_getFwUpdateDetails", "this", this, SIGNAL(getFwUpdateDetailsSignal()));
    addSlotAction(t, "this", this, SLOT(sendGetFwUpdateStatus()));
    t = newTransition(waitAll, nullptr, "t_fwUpdateDetails", "m_phuFwUpdateStatusPollInfo", m_phuFwUpdateStatusPollInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processFwUpdateStatus()));
    // No guard here, unlike in secondaryBoardsUpdate: once programming was seen, a single answer
    // with another mode ends the supervision.
    t = newTransition(waitAll, nullptr, "t_NotProgrammingPhus", "this", this, SIGNAL(notProgrammingPhusSignal()));
    addSignalAction(t, "this", this, SIGNAL(sibUpdateGo2NextStep()));
    t = newTransition(waitAll, nullptr, "t_doneWithAllPhus", "this", this, SIGNAL(finishedUpdatingSlaves()));
    addSignalAction(t, "this", this, SIGNAL(sibUpdateGo2NextStep()));

    // The NFC boards (16 transitions).
    t = newTransition(nfcUpdate, nullptr, "t_nfcSerialDataRcved", "serialPort", port, SIGNAL(readyRead()));
    addSlotAction(t, "this", this, SLOT(processReceivedData()));
    newTransition(nfcAvail, nfcReqBoot, "t_doNfcUpdate", "this", this, SIGNAL(nfcUpdateProceed()));
    t = newTransition(nfcReqBoot, nfcSendFile, "t_nfc_bootl_confirmed", "this", this, SIGNAL(received_packet_OK()));
    addQueuedLog(t, this);
    // A board that never answered the start-bootloader frame is not flashed:
    // its application would take the image frames for its own.
    t = newTransition(nfcReqBoot, nullptr, "t_nfc_bootlreq_noAck", ack, sibIoAckTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(nfcBootloaderUnanswered()));
    addSlotAction(t, "this", this, SLOT(setNodePartDoneTrue()));
    addQueuedLog(t, this);
    // The next board from any step of the one before (its file refused, its
    // bootloader silent); internal, so the NFC part's entry (first board) is not run again.
    t = newTransition(nfcUpdate, nfcReqBoot, "t_nfc_tryUpdateNextBoard", "this", this, SIGNAL(nfcUpdateNextBoard()));
    t->setTransitionType(QAbstractTransition::InternalTransition);
    newTransition(nfcPreWait, nfcPktSent, "t_nfcSendSegPreWaitTimerTO", preTimer, sendSegPreWaitTimer,
                  SIGNAL(timeout()));
    t = newTransition(nfcPreWait, nullptr, "t_nfcFileError", "this", this, SIGNAL(nfcFileIsNotGood()));
    addSlotAction(t, "this", this, SLOT(nfcFileError()));
    stopAck(t);
    addSlotAction(t, "this", this, SLOT(setSibPartDoneTrue()));
    t = newTransition(nfcPktSent, nfcPktWait, "t_nfcIoAckTO", ack, sibIoAckTimer, SIGNAL(timeout()), "retryPossible");
    addSlotAction(t, "this", this, SLOT(incRetryCount()));
    t = newTransition(nfcPktSent, nullptr, "t_nfc_ackToNoRetry", ack, sibIoAckTimer, SIGNAL(timeout()),
                      "noRetryPossible");
    addSlotAction(t, "this", this, SLOT(nodeTooManyRetries()));
    stopAck(t);
    addSlotAction(t, "this", this, SLOT(setNodePartDoneTrue()));
    t = newTransition(nfcPktSent, nfcPktWait, "t_nfc_packetOK", "this", this, SIGNAL(received_packet_OK()),
                      "nfcMoreToSend");
    addSlotAction(t, "this", this, SLOT(nfcIncFwOffset()));
    addSlotAction(t, "this", this, SLOT(clearRetryCount()));
    t = newTransition(nfcPktSent, nfcDone, "t_nfc_pktOK_noMore", "this", this, SIGNAL(received_packet_OK()),
                      "nfcNoMoreToSend");
    addSlotAction(t, "this", this, SLOT(nfcIncFwOffset()));
    newTransition(nfcPktWait, nfcPktSent, "t_nfc_packetWaitTimerTO", pktTimer, packetWaitTimer, SIGNAL(timeout()));
    t = newTransition(nfcDone, nullptr, "t_nfc_waitToStartAppTO", pktTimer, packetWaitTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(requestStartApp()));
    t = newTransition(nfcDone, nullptr, "t_nfc_finished_noAck", ack, sibIoAckTimer, SIGNAL(timeout()));
    // The signal first: its trace replaces what was written before it.
    addSignalAction(t, "this", this, SIGNAL(nfcUpdateGo2NextStep()));
    addSlotAction(t, "this", this, SLOT(startAppUnanswered()));
    addSlotAction(t, "this", this, SLOT(setNodePartDoneTrue()));
    t = newTransition(nfcDone, nullptr, "t_nfc_finished_ok", "this", this, SIGNAL(received_packet_OK()));
    addSlotAction(t, "this", this, SLOT(setNodePartDoneTrue()));
    // Has the same signal as the transition on nfcUpdateState; in nfcUpdateFinishedState this
    // inner one takes precedence. On either way currentNode must already name the next board,
    // because the entry of nfcRequestBootloadState sends to it.
    newTransition(nfcDone, nfcReqBoot, "t_nfc_updateNextBoard", "this", this, SIGNAL(nfcUpdateNextBoard()));
}

// ---- frames and answers ----

void Updater::writeFrame(int length)
{
    // Callers don't learn that nothing was sent. They start their answer timer all the same, so a
    // closed port ends in the ordinary timeout and retry path.
    if (!m_serialPort || !m_serialPort->isOpen()) {
        qWarning().noquote() << "bootloader: no serial port; frame of" << length << "bytes not sent";
        return;
    }
    m_serialPort->write(bootFrameBuffer.constData(), length);
    // Out now, not at the next turn of the event loop: the answer is due
    // within 20 ms of this call.
    m_serialPort->flush();
}

// Restarts the one answer timer shared by the I/O and NFC parts. Only the latest frame is waited
// for; a new call replaces the wait before it.
void Updater::answerWait(int ms)
{
    sibIoAckTimer->stop();
    sibIoAckTimer->setSingleShot(true);
    sibIoAckTimer->start(ms);
}

// Used before a start-bootloader frame, when the board's application may have left bytes on the
// line. They would otherwise end up in front of the bootloader's answer.
void Updater::discardPendingInput()
{
    if (!m_serialPort || !m_serialPort->isOpen())
        return;
    // What the driver holds as well as what was read already.
    ModbusSerialPort::dropDriverInput(m_serialPort);
    m_serialPort->readAll();
}

void Updater::requestMasterIoBootloadMode()
{
    Bootloader::buildCommandFrame(reinterpret_cast<uint8_t *>(bootFrameBuffer.data()), Bootloader::NodeMasterIo,
                                  Bootloader::StartBoot);
    // Cleared before the frame goes out: processReceivedData checks whatever has gathered in this
    // buffer, so an older acknowledgement left in it could pass for the answer to this frame.
    bootAnswerBuffer.clear();
    discardPendingInput();
    writeFrame(Bootloader::kFrameBytes);
}

void Updater::requestNfcBootloadMode(quint8 nfcNode)
{
    Bootloader::buildCommandFrame(reinterpret_cast<uint8_t *>(bootFrameBuffer.data()), nfcNode, Bootloader::StartBoot);
    bootAnswerBuffer.clear();
    discardPendingInput();
    writeFrame(Bootloader::kFrameBytes);
}

// Runs on each answer timeout in requestBootloadState; the first frame came from that state's
// entry and is not counted. Starting from a count of 0, timeouts 1 to 30 each send a repeat and
// timeout 31 gives up: 31 frames at 3 s each, about 93 s.
void Updater::requestBootloadStart()
{
    if (retryPossible()) {
        requestMasterIoBootloadMode();
        set_progressDialogVisible(true);
        answerWait(3000);
        incRetryCount();
        return;
    }
    appendDialog(QLatin1String(kIoBootFailed));
    set_updateFailed(true);
    set_progressDialogVisible(false);
    setSibPartDoneTrue();
    leaveIoBoardPart();
}

// Sends to currentNode and starts no timer, so it can be used where no answer is awaited.
// requestStartApp is the variant that waits.
void Updater::sendStartAppMsg()
{
    Bootloader::buildCommandFrame(reinterpret_cast<uint8_t *>(bootFrameBuffer.data()), currentNode,
                                  Bootloader::StartApp);
    bootAnswerBuffer.clear();
    writeFrame(Bootloader::kFrameBytes);
}

void Updater::requestStartApp()
{
    sendStartAppMsg();
    answerWait(3000);
}

// An answer may come in pieces, so bytes are gathered until they form an acknowledgement for
// currentNode. An incomplete or different answer emits nothing; the answer timer then decides
// about a retry. The buffer is emptied by the next frame's sender, not here.
void Updater::processReceivedData()
{
    if (!m_serialPort)
        return;
    bootAnswerBuffer.append(m_serialPort->readAll());
    if (bootAnswerBuffer.size() > Bootloader::kAnswerBufferCap) {
        // No answer is that long: line noise, which no later byte can mend.
        qWarning().noquote() << "bootloader: " << bootAnswerBuffer.size() << "bytes without an answer dropped";
        bootAnswerBuffer.clear();
        return;
    }
    if (Bootloader::checkAnswer(bootAnswerBuffer, currentNode) == Bootloader::AnswerCheck::Acknowledged) {
        // Stopped before the signal, so that an acknowledged frame does not also run into its
        // timeout.
        sibIoAckTimer->stop();
        emit received_packet_OK();
    }
}

// Sends the segment at the current offset and stores its length for the guards and the increment.
// The offset does not move here, which is what makes a resend repeat the same bytes.
void Updater::sendSegment(bool nfc)
{
    const QByteArray &image = nfc ? nfcFwImage : sibFwImage;
    int &offset = nfc ? nfcFwOffset : sibFwOffset;
    int &length = nfc ? nfcFwSegmentLength : sibFwSegmentLength;
    // The last segment may be short. With segments of 128 bytes and an image of 300, offset 256
    // gives min(128, 44) = 44; an offset at or past the end gives 0. The length goes into the
    // frame as uint8_t, so kSegmentBytes must stay at or below 255.
    length = std::max(0, std::min(Bootloader::kSegmentBytes, int(image.size()) - offset));
    // The frame gets the offset twice, halved and in full: for byte offset 256 it is 128 and 256.
    // An even segment size keeps the halved value exact.
    const int frame = Bootloader::buildWriteFrame(reinterpret_cast<uint8_t *>(bootFrameBuffer.data()), currentNode,
                                                  image, uint32_t(offset / 2), uint32_t(offset), uint8_t(length));
    bootAnswerBuffer.clear();
    writeFrame(frame);
}

// ---- guards and counters ----

bool Updater::moreToSend() { return int(sibFwImage.size()) - sibFwOffset - sibFwSegmentLength > 0; }
// The plain negation of moreToSend, so an acknowledgement takes exactly one of the two
// transitions. For an image of 300 bytes at offset 128 with length 128, 44 bytes remain and more
// is sent; at offset 256 with length 44, 0 remain and the transfer ends.
bool Updater::noMoreToSend() { return !moreToSend(); }
bool Updater::nfcMoreToSend() { return int(nfcFwImage.size()) - nfcFwOffset - nfcFwSegmentLength > 0; }
bool Updater::nfcNoMoreToSend() { return !nfcMoreToSend(); }

// The result is cut, not rounded: 299 of 300 gives 99, so 100 appears only once all bytes are
// acknowledged. An empty image gives 0 instead of a division by zero.
static int percentOf(int part, int whole)
{
    return whole > 0 ? int(double(part) / double(whole) * 100.0) : 0;
}

// Runs for the last segment too, so the offset ends at the image size and the progress at 100. The
// byte count is set first because the percentage is computed from it.
void Updater::incFwOffset()
{
    sibFwOffset += sibFwSegmentLength;
    set_fwUpdateBytesSent(sibFwOffset);
    set_fwUpdateProgress(percentOf(m_fwUpdateBytesSent, m_fwUpdateBytes));
}

void Updater::nfcIncFwOffset()
{
    nfcFwOffset += nfcFwSegmentLength;
    set_nfcUpdateBytesSent(nfcFwOffset);
    set_nfcUpdateProgress(percentOf(m_nfcUpdateBytesSent, m_nfcUpdateBytes));
}

// Counts 0 to 29 allow another try. A segment is thus sent up to 31 times when the count starts at
// 0: once, and 30 repeats. noRetryPossible must stay the exact opposite, since the two guard
// transitions on the same timeout.
bool Updater::retryPossible() { return m_retryCount < 30; }
bool Updater::noRetryPossible() { return m_retryCount >= 30; }
// Called after an acknowledged segment when more follow, so the limit applies to failures in a
// row. Repeats of the main board's start-bootloader frame stay in the count until its first such
// segment.
void Updater::clearRetryCount() { set_retryCount(0); }

// Besides timeouts, processPhuOperationMode calls this for an answer with another mode, so
// totalTimeouts includes those. clearRetryCount leaves the total alone.
void Updater::incRetryCount()
{
    set_retryCount(m_retryCount + 1);
    set_totalTimeouts(m_totalTimeouts + 1);
}

// ---- failures ----

void Updater::nodeTooManyRetries()
{
    // Node 1 is the main I/O board; nodes 2 and 3 are shown to the user as NFC 1 and 2.
    switch (currentNode) {
    case 1:
        appendDialog(QStringLiteral("<br><b>Master IO software download FAILED! Too many retries.</b><br>"));
        break;
    case 2:
        appendDialog(QStringLiteral("<br><b>NFC nodes 1 software download FAILED! Too many retries.</b><br>"));
        break;
    case 3:
        appendDialog(QStringLiteral("<br><b>NFC nodes 2 software download FAILED! Too many retries.</b><br>"));
        break;
    default:
        break;
    }
    set_updateFailed(true);
    // An NFC node needs nothing more here: its transition calls setNodePartDoneTrue after this
    // slot.
    if (currentNode == 1)
        leaveIoBoardPart();
}

// Reached from boardImageChecked before any frame was sent, or from sendSegmentPreWait if the
// image is not marked good by then.
void Updater::sibFileError()
{
    appendDialog(QLatin1String(kIoBadCrc));
    set_updateFailed(true);
    leaveIoBoardPart();
}

// Reports only and does not end the NFC part; the caller has to do that, as boardImageChecked does
// with skipNfcNodes.
void Updater::nfcFileError()
{
    appendDialog(QLatin1String(kNfcBadCrc));
    set_updateFailed(true);
}

// Names the board from currentNode, so it must run before that moves on: 1 is the main board, 2
// becomes "NFC node 1".
void Updater::startAppUnanswered()
{
    // The image is written but not known to run: the run did not succeed.
    const QString board = currentNode == 1 ? QStringLiteral("the master IO board")
                                           : QStringLiteral("NFC node %1").arg(int(currentNode) - 1);
    appendDialog(QStringLiteral("<br><b>FAILED: %1 did not confirm the application start.</b><br>").arg(board));
    m_boardsNotConfirmed << board;
    set_updateFailed(true);
}

// Does nothing once the I/O part has been left. An image job can finish late, and its failure must
// not send a signal for a part that is over.
void Updater::leaveIoBoardPart()
{
    // The NFC part still runs after an I/O-board failure (sib2Next marks
    // node 1 done on its way there).
    if (boardStateActive("sibUpdateState"))
        emit startUpdateNextStep();
}

// Marks the NFC nodes as done without flashing them. An empty text means that the message was
// already shown or that none is wanted.
void Updater::skipNfcNodes(const QString &text)
{
    if (!text.isEmpty())
        appendDialog(text);
    // Only nodes already in the map are marked; the index operator alone would insert an entry for
    // a board the run does not have.
    for (int node : {2, 3})
        if (nodePartDoneMap.contains(node))
            nodePartDoneMap[node] = true;
    set_nfcProgressDialogVisible(false);
}

// ---- the images: copied, then read and checked before any bootloader frame ----

void Updater::boardImageCopied(bool nfc, bool ok)
{
    // Without a copied file there is nothing to check, so the part ends here: the NFC nodes count
    // as done, or the I/O part is left for the NFC part.
    if (!ok) {
        if (nfc)
            skipNfcNodes({});
        else
            leaveIoBoardPart();
        return;
    }
    const QString path = nfc ? target() + QStringLiteral("/nfcfirmware/") + nfcFirmwareFile
                             : target() + QStringLiteral("/sibfirmware/") + m_sibFwFilename;
    // Both functions given to the job use the image after this one has returned, so they own it
    // together. The job result itself carries only the ok flag, not the verdict or the bytes.
    auto image = std::make_shared<Bootloader::Image>();
    KrtFileJobs::post(this, [path, image] {
        *image = Bootloader::readImageFile(path);
        KrtFileResult r;
        r.ok = image->verdict == Bootloader::Image::Good;
        return r;
    }, [this, nfc, path, image](const KrtFileResult &) {
        if (image->verdict != Bootloader::Image::Good)
            qWarning().noquote() << "firmware image" << path << "refused:" << image->detail;
        boardImageChecked(nfc, image->verdict, image->bytes);
    });
}

// Decides how a part goes on once its image is read. The bytes and the good flag are stored before
// the proceed signal, because the states that follow use them. The signal is sent only while the
// waiting state is active, since only that state has a transition for it.
void Updater::boardImageChecked(bool nfc, int verdict, const QByteArray &image)
{
    const bool good = verdict == Bootloader::Image::Good;
    if (nfc) {
        if (good) {
            nfcFwImage = image;
            set_nfcUpdateBytes(int(image.size()));
            nfcFileGood = true;
            if (boardStateActive("nfcUpdateAvailableState"))
                emit nfcUpdateProceed();
            return;
        }
        // Both boards take the same file: neither is flashed.
        if (verdict == Bootloader::Image::WrongSize) {
            appendDialog(QLatin1String(kNfcWrongSize));
            set_updateFailed(true);
        } else {
            nfcFileError();
        }
        // The message was shown just above, hence the empty text.
        skipNfcNodes({});
        return;
    }
    if (good) {
        sibFwImage = image;
        set_fwUpdateBytes(int(image.size()));
        sibFileGood = true;
        if (boardStateActive("sibUpdateAvailableState"))
            emit sibUpdateProceed();
        return;
    }
    if (verdict == Bootloader::Image::WrongSize) {
        appendDialog(QLatin1String(kIoWrongSize));
        set_updateFailed(true);
        leaveIoBoardPart();
    } else {
        sibFileError();
    }
}

// ---- the secondary I/O boards over Modbus ----

void Updater::sendProgramSlavesCommand()
{
    if (!m_mbm)
        return;
    // The value written is also one of the two that processPhuOperationMode accepts as
    // programming.
    m_programSlavesPollInfo->registers[0] = 8;
    m_mbm->holdingRegistersWrite(1, 12, 1, 0, m_programSlavesPollInfo);
}

void Updater::sendGetPhuOperationMode()
{
    if (!m_mbm)
        return;
    // Cleared so that the value of the previous read is not left in the register.
    m_phuOperationModePollInfo->registers[0] = 0;
    m_mbm->holdingRegistersRead(1, 13, 1, 0, m_phuOperationModePollInfo);
}

// Evaluates a good mode reply. While programming goes on it asks for the status and clears the
// retry count; otherwise it reports the end and counts the answer. In secondaryBoardsUpdate that
// count is what finally opens the noRetryPossible guard.
void Updater::processPhuOperationMode()
{
    const uint16_t mode = m_phuOperationModePollInfo->registers.value(0);
    if (mode == 8 || mode == 0) {
        emit getFwUpdateDetailsSignal();
        set_retryCount(0);
    } else {
        // Out of programming mode before its last board's status: a quick
        // finish and a programming that broke off look the same from here.
        if (boardStateActive("waitForAllPhus"))
            secondaryBoardsNotConfirmed();
        emit notProgrammingPhusSignal();
        incRetryCount();
    }
}

// Builds its text from the last status read; a negative m_slavePhuId means there was none. After a
// status of board 3 at 64 the log says "secondary IO board 3 not confirmed (last status: board 3
// at 64 %)".
void Updater::secondaryBoardsNotConfirmed()
{
    const QString board = m_slavePhuId >= 0 ? QStringLiteral("secondary IO board %1").arg(m_slavePhuId)
                                            : QStringLiteral("secondary IO boards");
    const QString last = m_slavePhuId >= 0 ? QStringLiteral(" (last status: board %1 at %2 %)")
                                                 .arg(m_slavePhuId)
                                                 .arg(m_slaveUpdateProgress)
                                           : QStringLiteral(" (no status read)");
    qWarning().noquote() << "the master IO board left programming mode before the last secondary board's status;"
                         << board << "not confirmed" << last;
    // Both texts go in with one arg call, so the percent sign inside the second is not searched
    // for place markers.
    appendDialog(QStringLiteral("<br><b>FAILED: the master IO board left programming mode before it reported the "
                                "last secondary IO board; %1 not confirmed%2.</b><br>")
                     .arg(board, last));
    m_boardsNotConfirmed << board + last;
    set_updateFailed(true);
}

// An NFC board gets a single start-bootloader frame with a 6 s wait, whereas the main board's
// frame is repeated.
void Updater::nfcBootloaderUnanswered()
{
    const QString board = QStringLiteral("NFC node %1").arg(int(currentNode) - 1);
    qWarning().noquote() << board << "did not answer the start-bootloader frame; not flashed";
    appendDialog(QStringLiteral("<br><b>NFC nodes %1 software download FAILED! Start bootloader failed.</b><br>")
                     .arg(int(currentNode) - 1));
    set_updateFailed(true);
}

void Updater::sendGetFwUpdateStatus()
{
    if (!m_mbm)
        return;
    m_phuFwUpdateStatusPollInfo->registers[0] = 0;
    m_mbm->holdingRegistersRead(1, 74, 1, 0, m_phuFwUpdateStatusPollInfo);
}

// The high byte is the board and the low byte its progress: 0x0264 means board 2 at 100. The
// supervision ends as soon as board 5 is reported, whatever its progress byte says.
void Updater::processFwUpdateStatus()
{
    const uint16_t v = m_phuFwUpdateStatusPollInfo->registers.value(0);
    set_slavePhuId(v >> 8);
    set_slaveUpdateProgress(v & 0xFF);
    if ((v >> 8) == 5)
        emit finishedUpdatingSlaves();
}

// ---- state handlers ----

void Updater::sibUpdateState_onEntry()
{
    // Set before anything is sent, because answers are checked against this node and the segment
    // and start frames are addressed to it.
    currentNode = 1;
    if (m_sibUpdateAvailable)
        install_sibUpdate();
    else
        emit startUpdateNextStep();
}
// Hides the dialog on every way out, so the failure paths need not do it themselves.
void Updater::sibUpdateState_onExit() { set_progressDialogVisible(false); }

void Updater::sibUpdateAvailableState_onEntry()
{
    // With firmware, the checked image (boardImageChecked) goes on.
    if (!m_sibUpdateAvailable)
        emit sibUpdateGo2NextStep();
}
void Updater::sibUpdateAvailableState_onExit() {}

void Updater::requestBootloadState_onEntry()
{
    requestMasterIoBootloadMode();
    set_progressDialogVisible(true);
    answerWait(3000);
}
// The same timer guards the segment answers later, so a running wait must not carry over into the
// next state.
void Updater::requestBootloadState_onExit() { sibIoAckTimer->stop(); }

void Updater::sendFileState_onEntry()
{
    // The image was read and checked before the bootloader was asked for.
    sibFwOffset = 0;
    sibFwSegmentLength = 0;
}
void Updater::sendFileState_onExit() {}

// This pause comes once, between the bootloader's confirmation and the first segment. Later
// segments alternate between packetSentState and packetWaitState and do not pass here again.
void Updater::sendSegmentPreWait_onEntry()
{
    sendSegPreWaitTimer->stop();
    if (sibFileGood) {
        sendSegPreWaitTimer->setSingleShot(true);
        sendSegPreWaitTimer->start(3000);
    } else {
        emit sibFileIsNotGood();
    }
}
void Updater::sendSegmentPreWait_onExit() { sendSegPreWaitTimer->stop(); }

// Each entry sends one segment: the next one if the offset has moved, the same one after a
// timeout.
void Updater::packetSentState_onEntry()
{
    sendSegment(false);
    answerWait(kFrameAckMs);
}
void Updater::packetSentState_onExit() { sibIoAckTimer->stop(); }

// A gap of 20 ms before the next frame, after an acknowledgement as well as after a timeout.
void Updater::packetWaitState_onEntry() { packetWaitTimer->start(20); }
void Updater::packetWaitState_onExit() {}

// The start frame is not sent on entry but when this pause ends, by the transition on
// packetWaitTimer.
void Updater::mainPhuUpdateFinishedState_onEntry() { packetWaitTimer->start(kStartAppPauseMs); }
void Updater::mainPhuUpdateFinishedState_onExit() { sibIoAckTimer->stop(); }

// Can be called repeatedly: it does nothing if the master exists or there is no port. The master
// must have an owner outside the machine's direct children, hence the helper object when the
// updater has no parent.
void Updater::createMaster()
{
    if (m_mbm || !m_serialPort)
        return;
    QObject *owner = parent();
    if (!owner) {
        if (!m_mbmOwner)
            m_mbmOwner = new QObject(this); // not a state: keeps "mbm" out of the machine
        owner = m_mbmOwner;
    }
    m_mbm = new QModbusMaster(m_serialPort, nullptr);
    m_mbm->setObjectName(QStringLiteral("mbm"));
    m_mbm->setParent(owner);
}

void Updater::slavePHusUpdate_onEntry()
{
    if (!kMasterAtConstruction)
        createMaster();
    set_slavePhuUpdateFlag(true);
    if (!m_mbm) {
        qWarning().noquote() << "secondary boards: no serial port; not followed";
        emit sibUpdateGo2NextStep();
    }
}

// The master is stopped before the NFC part starts, because the bootloader frames for the NFC
// boards use the same serial port.
void Updater::slavePHusUpdate_onExit()
{
    if (m_mbm)
        m_mbm->stop();
    set_slavePhuUpdateFlag(false);
}

// Gives the main board's freshly started application 8 s before the first Modbus request.
// Single-shot here; the next state sets the same timer to repeat.
void Updater::waitForMainPhuApp_onEntry()
{
    sibUpdateStepTimer->setSingleShot(true);
    sibUpdateStepTimer->start(8000);
}
void Updater::waitForMainPhuApp_onExit() { sibUpdateStepTimer->stop(); }

// Starts the Modbus master and asks for programming. The mode read is issued before the write
// command, so the first answer may still show the earlier mode; the retry count, set to 0 here,
// leaves room for that.
void Updater::secondaryBoardsUpdate_onEntry()
{
    m_modePollsUnanswered = 0;
    if (m_mbm) {
        m_mbm->logDataEnable();
        m_mbm->startModbusStateMachine();
    }
    set_retryCount(0);
    sendGetPhuOperationMode();
    sendProgramSlavesCommand();
    sibUpdateStepTimer->setSingleShot(false);
    sibUpdateStepTimer->start(1000);
}
void Updater::secondaryBoardsUpdate_onExit() { sibUpdateStepTimer->stop(); }

// The timer was stopped on leaving the previous state and is started again here; the first mode
// read of this state follows one second later.
void Updater::waitForAllPhus_onEntry()
{
    sibUpdateStepTimer->setSingleShot(false);
    sibUpdateStepTimer->start(1000);
}
void Updater::waitForAllPhus_onExit() { sibUpdateStepTimer->stop(); }

void Updater::nfcUpdateState_onEntry()
{
    // From here on frames and answers concern the first NFC board. The retry count is reset too,
    // so that retries used up on the main board do not count against it.
    currentNode = 2;
    set_nfcBoardId(1);
    set_nfcUpdateProgress(0);
    set_retryCount(0);
    // Set below when there is firmware but no usable board count. The entry of
    // nfcUpdateAvailableState, which follows this one, reads it and emits the signal to go on.
    m_nfcSkipped = false;
    if (!m_nfcAppUpdateAvailable) {
        emit nfcUpdateGo2NextStep();
        return;
    }
    if (m_nfcBoardCount != 1 && m_nfcBoardCount != 2) {
        // No node awaits it: flashing now could outlast the parallel phase.
        m_nfcSkipped = true;
        qWarning().noquote() << "NFC firmware in the package but" << m_nfcBoardCount << "NFC boards; not flashed";
        skipNfcNodes(QLatin1String(kNfcNoBoards));
        return;
    }
    install_nfcUpdate();
}
void Updater::nfcUpdateState_onExit() { set_nfcProgressDialogVisible(false); }

void Updater::nfcUpdateAvailableState_onEntry()
{
    // With firmware, the checked image (boardImageChecked) goes on.
    if (!m_nfcAppUpdateAvailable || m_nfcSkipped)
        emit nfcUpdateGo2NextStep();
}
void Updater::nfcUpdateAvailableState_onExit() {}

// Runs once for each board, so totalTimeouts starts afresh. The frame goes to whatever currentNode
// holds at this moment.
void Updater::nfcRequestBootloadState_onEntry()
{
    set_totalTimeouts(0);
    requestNfcBootloadMode(currentNode);
    set_nfcProgressDialogVisible(true);
    answerWait(6000);
}
void Updater::nfcRequestBootloadState_onExit() { sibIoAckTimer->stop(); }

// Each board gets the image from its first byte, so the second one must not continue at the offset
// the first one ended on.
void Updater::nfcSendFileState_onEntry()
{
    nfcFwOffset = 0;
    nfcFwSegmentLength = 0;
}
void Updater::nfcSendFileState_onExit() {}

// Works like the I/O board's wait: 3 s before the first segment of each board, and the error
// signal if the image is not marked good.
void Updater::nfcSendSegmentPreWait_onEntry()
{
    if (nfcFileGood) {
        sendSegPreWaitTimer->stop();
        sendSegPreWaitTimer->setSingleShot(true);
        sendSegPreWaitTimer->start(3000);
    } else {
        emit nfcFileIsNotGood();
    }
}
void Updater::nfcSendSegmentPreWait_onExit() { sendSegPreWaitTimer->stop(); }

// Shares sendSegment with the I/O part but uses the NFC image and its offsets, with a fixed wait
// of 3 s for the answer.
void Updater::nfcPacketSentState_onEntry()
{
    sendSegment(true);
    answerWait(3000);
}
void Updater::nfcPacketSentState_onExit() { sibIoAckTimer->stop(); }

void Updater::nfcPacketWaitState_onEntry() { packetWaitTimer->start(20); }
void Updater::nfcPacketWaitState_onExit() {}

// When these 50 ms end, requestStartApp sends the start frame to this board and starts the wait
// for its answer.
void Updater::nfcUpdateFinishedState_onEntry() { packetWaitTimer->start(50); }
void Updater::nfcUpdateFinishedState_onExit() { sibIoAckTimer->stop(); }
