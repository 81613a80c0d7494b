/*
 * Sends and receives messages for one node on a CAN bus along two paths that share the identifier
 * layout. Outgoing messages become requests in sendQueue; the inherited state machine works on one
 * at a time as currentRequest and passes its frames on through sendCanPacket until the request is
 * reported as sent or failed. Incoming frames are split into sender and message type, and the
 * sender picks the RxChannel in which a longer message is put together before a received signal
 * announces it. The paths depend on each other, because a sender of records needs the incoming
 * acknowledgements to go on. Masks and shift serve both directions, so changing them in
 * mid-traffic would misread frames.
 */
#pragma once
// Protocol layer of the display link: 11-bit identifiers of sender node and
// message type, a bounded send queue worked off by a state machine (single
// frames, multi-packet messages in acknowledged 512-byte records), and the
// reassembly of incoming messages, one per sending node.
#include "canframe.h"
#include "cansendrequest.h"
#include "qz7statemachine.h"

#include <QByteArray>
#include <QHash>
#include <QQueue>
#include <QString>

#include <array>

// Only pointers to these two classes appear here, so declarations are enough; code that calls
// their members has to include their headers itself.
class CanThread;
class KrtTimer;

// The class declares no mutex: queue, current request and receive channels are plain members.
// Calls from another thread therefore have to arrive over queued signal connections and not as
// direct calls.
class CanbusManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(uint canId READ get_canId WRITE set_canId NOTIFY canIdChanged)
    Q_PROPERTY(bool canIdRecError READ get_canIdRecError WRITE set_canIdRecError NOTIFY canIdRecErrorChanged)
    Q_PROPERTY(int senderIdBits READ get_senderIdBits WRITE set_senderIdBits NOTIFY senderIdBitsChanged)
    Q_PROPERTY(int msgIdPrioBits READ get_msgIdPrioBits WRITE set_msgIdPrioBits NOTIFY msgIdPrioBitsChanged)
    Q_PROPERTY(bool effEnabled READ get_effEnabled WRITE set_effEnabled NOTIFY effEnabledChanged)
    Q_PROPERTY(int receivedFrameSenderId READ get_receivedFrameSenderId WRITE set_receivedFrameSenderId NOTIFY receivedFrameSenderIdChanged)
    Q_PROPERTY(int receivedFrameMsgId READ get_receivedFrameMsgId WRITE set_receivedFrameMsgId NOTIFY receivedFrameMsgIdChanged)
    Q_PROPERTY(QByteArray receivedFrameData READ get_receivedFrameData WRITE set_receivedFrameData NOTIFY receivedFrameDataChanged)
    Q_PROPERTY(uint totalMissedPackets READ get_totalMissedPackets WRITE set_totalMissedPackets NOTIFY totalMissedPacketsChanged)
    Q_PROPERTY(bool fileTxfrActive READ get_fileTxfrActive WRITE set_fileTxfrActive NOTIFY fileTxfrActiveChanged)
    Q_PROPERTY(QString fileTxfrName READ get_fileTxfrName WRITE set_fileTxfrName NOTIFY fileTxfrNameChanged)
    Q_PROPERTY(int fileTxfrSize READ get_fileTxfrSize WRITE set_fileTxfrSize NOTIFY fileTxfrSizeChanged)
    Q_PROPERTY(int fileTxfrRcvd READ get_fileTxfrRcvd WRITE set_fileTxfrRcvd NOTIFY fileTxfrRcvdChanged)
    Q_PROPERTY(int canFileProgress READ get_canFileProgress WRITE set_canFileProgress NOTIFY canFileProgressChanged)
    Q_PROPERTY(uint secsSinceLastRcvPkt READ get_secsSinceLastRcvPkt WRITE set_secsSinceLastRcvPkt NOTIFY secsSinceLastRcvPktChanged)
    Q_PROPERTY(int sendQDepth READ get_sendQDepth WRITE set_sendQDepth NOTIFY sendQDepthChanged)
    Q_PROPERTY(int sendQWaterMark READ get_sendQWaterMark WRITE set_sendQWaterMark NOTIFY sendQWaterMarkChanged)
public:
    // With the type in the upper identifier bits, these values also set bus priority: on CAN the
    // numerically lower identifier wins arbitration, so a single frame (type 0) goes ahead of a
    // file packet (type 6), whichever nodes send them. Renumbering would change both the protocol
    // and this order.
    enum krtMsgType_enum {
        KRTMSGTYPE_SINGLE = 0,
        KRTMSGTYPE_MULTI_START = 1,
        KRTMSGTYPE_MULTI_PACKET = 2,
        KRTMSGTYPE_MULTI_END = 3,
        KRTMSGTYPE_FILE_START = 4,
        KRTMSGTYPE_FILE_RECORD_START = 5,
        KRTMSGTYPE_FILE_PACKET = 6,
        KRTMSGTYPE_FILE_RECORD_END = 7,
        KRTMSGTYPE_FILE_END = 8,
    };
    Q_ENUM(krtMsgType_enum)
    // The catalogue's ids; the values are the wire values and never change.
    enum krtMsgSingle_enum {
        KRTMSGSINGLE_MASTER = 0,
        KRTMSGSINGLE_MODE_PREHEAT = 1,
        KRTMSGSINGLE_MODE_REGULAR = 2,
        KRTMSGSINGLE_DAYPART_REQUEST = 3,
        KRTMSGSINGLE_ZONE_SETPOINT = 4,
        KRTMSGSINGLE_NAME_TO_USE = 5,
        KRTMSGSINGLE_EXIT_PREHEAT_REQUEST = 6,
        KRTMSGSINGLE_ALARM_REQUEST = 7,
        KRTMSGSINGLE_BIN_REMAIN_TIME = 8,
        KRTMSGSINGLE_BIN_USE = 9,
        KRTMSGSINGLE_UPDATE_USE_MAP = 10,
        KRTMSGSINGLE_CV_UPDATE_PROCESS = 11,
        KRTMSGSINGLE_CV_CANCEL_ALL_HOLDING = 12,
        KRTMSGSINGLE_CV_CONFIG_SETTINGS_CHANGE_REQUEST = 13,
        KRTMSGSINGLE_CV_CONFIG_SETTINGS_DATA = 14,
        KRTMSGSINGLE_CV_DATETIME_CHANGE_REQUEST = 15,
        KRTMSGSINGLE_CV_TIME_ZONE_CHANGE_REQUEST = 16,
        KRTMSGSINGLE_FW_INFO_REQUEST = 17,
        KRTMSGSINGLE_ROLLCALL_REQUEST = 18,
        KRTMSGSINGLE_SLAVE_REPORTING = 19,
        KRTMSGSINGLE_ACTIVELY_HOLDING_DATA = 20,
        KRTMSGSINGLE_MB_LINK_BROKEN = 21,
        KRTMSGSINGLE_ZONE_GEN_STATUS = 22,
        KRTMSGSINGLE_APP_INSTALL_STATUS = 23,
        KRTMSGSINGLE_NFC_START_BIN_TIMER = 24,
        KRTMSGSINGLE_NFC_STOP_BIN_TIMER = 25,
        KRTMSGSINGLE_NFC_DEREGISTER = 26,
        KRTMSGSINGLE_NFC_UPDATE_EXP = 27,
        KRTMSGSINGLE_NFC_SHOW_READER_ERROR = 28,
        KRTMSGSINGLE_NFC_SHOW_PRODUCT_MISMATCH = 29,
        KRTMSGSINGLE_OBJ_PROP = 30,
        KRTMSGSINGLE_OBJ_ACTION = 31,
        KRTMSGSINGLE_BIN_TARGET_TEMP = 32,
        KRTMSGSINGLE_ZONE_STATE = 33,
        KRTMSGSINGLE_DAYPART_INFO = 34,
        KRTMSGSINGLE_BINS_2_USE = 35,
        KRTMSGSINGLE_RESTATE_TRAYS_HOLD_TEMP = 36,
        KRTMSGSINGLE_NTP_CHANGED = 37,
        KRTMSGSINGLE_INDICATE_NFC_TAG = 38,
        KRTMSGSINGLE_CANCEL_NFC_TAG_INDICATOR = 39,
        KRTMSGSINGLE_RESTORATION_DIALOG_BLOCK = 40,
        KRTMSGSINGLE_REQUEST_RESYNC = 41,
        KRTMSGSINGLE_ZONE_EXIT_PREHEAT_INFO = 42,
        KRTMSGSINGLE_ZONE_DAYPART_CHANGED = 43,
        KRTMSGSINGLE_FILE_RECORD_SUCCESS = 44,
        KRTMSGSINGLE_SCREEN_TEST_START = 45,
        KRTMSGSINGLE_SCREEN_TEST_STOP = 46,
        KRTMSGSINGLE_RFID_TEST_START = 47,
        KRTMSGSINGLE_SYS_INFO_TEST_START = 48,
        KRTMSGSINGLE_ERROR_INFO = 49,
        KRTMSGSINGLE_DELETE_ERROR_INFO = 50,
        KRTMSGSINGLE_NFC_BIN_TIMER_EXPIRED = 51,
        KRTMSGSINGLE_CLEANING_MODE_STATUS = 52,
        KRTMSGSINGLE_ZONE_ECO_MODE_STATUS = 53,
        KRTMSGSINGLE_ZONE_OFF_MODE_STATUS = 54,
        KRTMSGSINGLE_ZONE_DAYPART_INFO = 55,
        KRTMSGSINGLE_ZONE_DAYPART_REQUEST = 56,
        KRTMSGSINGLE_CV_UPDATE_PRODUCTS = 57,
        KRTMSGSINGLE_CV_UPDATE_DAYPARTS = 58,
        KRTMSGSINGLE_CV_LANG_SETTINGS_DATA = 59,
        KRTMSGSINGLE_ZONE_ECO_MODE_CONFIG = 60,
        KRTMSGSINGLE_SUGGEST_ECO_MODE_START = 61,
        KRTMSGSINGLE_ERROR_CLEAR_INFO = 62,
        KRTMSGSINGLE_ZONE_ENTER_PREHEAT_INFO = 63,
        KRTMSGSINGLE_HEATERS_TEST_ENABLED = 64,
        // One past the highest id in use, not a message itself. A new message takes 65 and moves
        // this to 66.
        KRTMSGSINGLE_MAX = 65,
    };
    Q_ENUM(krtMsgSingle_enum)
    enum krtMultiPacketId_enum {
        KRT_MULTI_ZONEMONITORINFO = 1,
        KRT_MULTI_DAYPART_INFO = 2,
        KRT_MULTI_ZONE_SETPOINT = 3,
        KRT_MULTI_CONFIG_INFO = 4,
        KRT_MULTI_TRAY_INFO = 5,
        KRT_MULTI_RESTORE_TRAY_INFO = 6,
        KRT_MULTI_FW_INFO = 7,
        KRT_MULTI_INSTALL_APP = 8,
        KRT_MULTI_BIN_PANID = 9,
        KRT_MULTI_FILE_TRANSFER = 10,
        KRT_MULTI_FILE_TRANSFER_PRODS = 11,
        KRT_MULTI_FILE_TRASFER_CONFIG = 12,
        KRT_MULTI_FILE_TRANSFER_DPS_M = 13,
        KRT_MULTI_FILE_TRANSFER_DPS_E = 14,
        KRT_MULTI_FILE_TRANSFER_UI_ID = 15,
        // Upper bound of the range that isFileId() accepts. The values 16 to 18 have no enumerator
        // but already count as file ids, so a new file type placed there needs no change to that
        // test.
        KRT_MULTI_FILE_TRANSFERLAST = 19,
        KRT_MULTI_OBJ_PROPERTY = 20,
        KRT_MULTI_NFC_DEREGISTER_TAG = 21,
        KRT_MULTI_TRAY_PANID = 22,
        KRT_MULTI_BINS_TARGET_TEMPS = 23,
        KRT_MULTI_HOLD_STOP_EVT = 24,
        KRT_MULTI_SERIAL_MODEL_INFO = 25,
        KRT_MULTI_UI_FW_INFO = 26,
        KRT_MULTI_STORE_NUMBER_INFO = 27,
        KRT_MULTI_NETWORK_CONFIG = 28,
        KRT_MULTI_SEND_HACCP_TIMER_STOP = 29,
        KRT_MULTI_SEND_HACCP_TIMER_START = 30,
        KRT_MULTI_BINS_REMAINING_TIME = 31,
        KRT_MULTI_HOLD_EXP_EVT = 32,
        // One past the last id. isDataMsgId() has its upper bound of 32 written as a literal, so a
        // new data message with id 33 needs that test extended as well as this value raised.
        KRT_MULTI_MAX = 33,
    };
    Q_ENUM(krtMultiPacketId_enum)
    enum krtConfigSettingsBits_enum {
        // Each setting is a separate power of two, so they combine with OR into one value:
        // use-first (1), group dots (4) and clean mode (64) together give 69. The eight bits fill
        // exactly one byte; a ninth setting would need a wider field wherever the value is kept in
        // a byte.
        KRT_CFG_STNG_BITS_USEFIRST_ENABLED = 1,
        KRT_CFG_STNG_BITS_ADVANCED_OPTIONS_ENABLED = 2,
        KRT_CFG_STNG_BITS_GROUPDOTS_ENABLED = 4,
        KRT_CFG_STNG_BITS_INDIVIDUALDP_ENABLED = 8,
        KRT_CFG_STNG_BITS_DEMOMODE_ENABLED = 16,
        KRT_CFG_STNG_BITS_DISCARD_FLASH_ENABLED = 32,
        KRT_CFG_STNG_BITS_CLEAN_MODE_ENABLED = 64,
        KRT_CFG_STNG_BITS_TIMER_COLOR_STATUS = 128,
    };
    Q_ENUM(krtConfigSettingsBits_enum)

    static constexpr int kSendQueueLimit = 2000;
    static constexpr int kRecordRetries = 20;
    static constexpr int kAckWaitMs = 250;
    static constexpr int kLockupMs = 1000;
    static constexpr int kRecordBytes = 512;
    // Follows from kRecordBytes: a classic CAN frame carries at most 8 data bytes, and 512 / 8 =
    // 64. The two constants must change together. A 1000-byte message, for example, splits into
    // one full record of 64 packets and a second of 488 bytes in 61 packets.
    static constexpr int kRecordPackets = 64;
    // Largest announced sizes taken in: files, data messages.
    static constexpr int kMaxFileSize = 32 * 1024 * 1024;
    // Equals 128 full records of 512 bytes, whereas the file limit above allows 65,536 of them.
    // Any record counter for files therefore needs more than 16 bits to hold the full count.
    static constexpr int kMaxDataMsgSize = 64 * 1024;
    // The end frame has no acknowledgement: it goes out this many times
    // (a receiver drops the copies after the first).
    static constexpr int kEndFrameCopies = 3;

    CanbusManager(CanThread *thread, int nodeId, QObject *parent = nullptr);
    CanbusManager(); // for the enumerations only: no machine, no connections
    ~CanbusManager() override;

    // Covers 10 to 19 inclusive. Together with isDataMsgId() it splits 1 to 32 without overlap: 9
    // is data, 10 and 19 are files, 20 is data again, while 0 and 33 are neither.
    static bool isFileId(int id) { return id >= KRT_MULTI_FILE_TRANSFER && id <= KRT_MULTI_FILE_TRANSFERLAST; }
    // How every sender queues a message: a single one when multiId < 0, else
    // multi-packet under that id. The bytes go as given; nothing is padded.
    void queueMessage(int senderNode, const QByteArray &data, int multiId = -1);
    static bool isDataMsgId(int id) { return (id >= 1 && id <= 9) || (id >= 20 && id <= 32); }
    // Largest announced size taken in for a multi id; 0: an id this side does
    // not take in (0 and 33 up).
    static int maxMessageSize(int id);

    uint32_t get_senderIdMask() const { return senderIdMask; }
    uint32_t get_msgIdMask() const { return msgIdMask; }
    int getSenderId(uint32_t id) const { return int(id & senderIdMask); }
    // Masks before shifting, so bits outside the message field cannot leak into the result. With
    // the default layout, 0x085 gives (0x085 & 0x7F0) >> 4 = 8, and getSenderId() gives 5 for the
    // same identifier.
    int getMsgId(uint32_t id) const { return int((id & msgIdMask) >> msgIdShift); }
    // Inverse of getSenderId() and getMsgId(): sender 3 with type 2 gives 0x003 | 0x020 = 0x023.
    // The sender in the low bits keeps identifiers of different nodes distinct even for the same
    // type, which CAN needs, since two nodes sending one identifier with different data collide.
    uint32_t frameIdentifier(int senderId, int msgType) const
    {
        // The sender is cut to its field but the type is not. The caller has to keep it within the
        // message field, 0 to 127 by default; type 128 would set bit 11, outside an 11-bit
        // identifier.
        return (uint32_t(senderId) & senderIdMask) | (uint32_t(msgType) << msgIdShift);
    }

    Q_INVOKABLE QByteArray getMpm(int id);

    // Requests waiting; for supervision and tests.
    int queuedRequests() const { return int(sendQueue.size()); }
    // Rests on the pointer alone, so currentRequest has to return to null when a request ends.
    // Nothing is left to send only when this is false and queuedRequests() is 0.
    bool isSending() const { return currentRequest != nullptr; }
    // Bytes allocated for reassembly (in progress and finished). Buffers grow
    // with the data that arrives, never with the announced size alone.
    qint64 rxBytesHeld() const;

public slots:
    // Because the accessors are slots, they can also be invoked by name through Qt's meta-object
    // system. Renaming one can break such a caller without a compile error.
    uint get_canId() const { return canId; }
    void set_canId(uint value);
    bool get_canIdRecError() const { return canIdRecError; }
    void set_canIdRecError(bool value);
    int get_senderIdBits() const { return senderIdBits; }
    void set_senderIdBits(int value);
    int get_msgIdPrioBits() const { return msgIdPrioBits; }
    void set_msgIdPrioBits(int value);
    bool get_effEnabled() const { return effEnabled; }
    void set_effEnabled(bool value);
    int get_receivedFrameSenderId() const { return receivedFrameSenderId; }
    void set_receivedFrameSenderId(int value);
    int get_receivedFrameMsgId() const { return receivedFrameMsgId; }
    void set_receivedFrameMsgId(int value);
    QByteArray get_receivedFrameData() const { return receivedFrameData; }
    void set_receivedFrameData(const QByteArray &value);
    uint get_totalMissedPackets() const { return totalMissedPackets; }
    void set_totalMissedPackets(uint value);
    bool get_fileTxfrActive() const { return fileTxfrActive; }
    void set_fileTxfrActive(bool value);
    QString get_fileTxfrName() const { return fileTxfrName; }
    void set_fileTxfrName(const QString &value);
    int get_fileTxfrSize() const { return fileTxfrSize; }
    void set_fileTxfrSize(int value);
    int get_fileTxfrRcvd() const { return fileTxfrRcvd; }
    void set_fileTxfrRcvd(int value);
    int get_canFileProgress() const { return canFileProgress; }
    void set_canFileProgress(int value);
    uint get_secsSinceLastRcvPkt() const { return secsSinceLastRcvPkt; }
    void set_secsSinceLastRcvPkt(uint value);
    int get_sendQDepth() const { return sendQDepth; }
    void set_sendQDepth(int value);
    int get_sendQWaterMark() const { return sendQWaterMark; }
    void set_sendQWaterMark(int value);

    void incSecsSinceLastPktRcvd();
    void receiveCanFrameSlot(CanFrame *frame);
    void processFrame();
    void enqueueSendRequest(CanSendRequest *request);

    void sendPacket();
    void sendStartMpm();
    void sendFinishMpm();
    void sendFileRecordSuccess();
    void sendRecordStartMpm();
    void sendRecordEndMpm();

    // The tests from here to currentSendMulti() come in opposite pairs. A change to one condition
    // has to be mirrored in its partner so that exactly one of the two holds; otherwise a decision
    // based on them could find no way on, or two.
    bool isNotLastPacket();
    bool isLastPacket();
    bool isRecordSendComplete();
    bool isNotRecordSendComplete();
    void initRecordSendData();
    void incRecordRetryCount();
    bool isRecordRetryAllowed();
    bool isNotRecordRetryAllowed();
    bool currentSendNotMulti();
    bool currentSendMulti();
    void logCanSendQDepth(int) {}
    void logCanSendQWaterMark(int) {}
    void writeTimedOut();

    // Handlers come as an entry and exit pair per state; an empty body means the state has nothing
    // to set up or to undo there. silenceGap and sendingGap, for instance, act on entry only.
    void disabled_onEntry() {}
    void disabled_onExit() {}
    void enabled_onEntry();
    void enabled_onExit();
    void idle_onEntry();
    void idle_onExit() {}
    void sending_onEntry();
    void sending_onExit();
    void lastPacket_onEntry();
    void lastPacket_onExit();
    void received_onEntry() {}
    void received_onExit() {}
    void silenceGap_onEntry();
    void silenceGap_onExit() {}
    void sendingN_onEntry();
    void sendingN_onExit();
    void sendingRecordStart_onEntry();
    void sendingRecordStart_onExit();
    void sendingOne_onEntry();
    void sendingOne_onExit();
    void sendingGap_onEntry();
    void sendingGap_onExit() {}
    void sendingRecordEnd_onEntry();
    void sendingRecordEnd_onExit();

    void clearQueue();

signals:
    void canIdChanged(uint value);
    void canIdRecErrorChanged(bool value);
    // Carries a pointer, and a queued connection copies only that pointer, not the bytes. The
    // array has to stay alive until the receiver has run, so it must not be a local variable of
    // the emitting method. The same holds for receivedMpm and receivedSinglePacket.
    void sendCanPacket(uint identifier, QByteArray *data);
    void senderIdBitsChanged(int value);
    void msgIdPrioBitsChanged(int value);
    void effEnabledChanged(bool value);
    void receivedFrameSenderIdChanged(int value);
    void receivedFrameMsgIdChanged(int value);
    void receivedFrameDataChanged(QByteArray value);
    void totalMissedPacketsChanged(uint value);
    void receivedMpm(int id, QByteArray *data);
    // Unlike receivedMpm, this brings only the id and no bytes; getMpm() is the call that takes an
    // id and returns content.
    void receivedFileMpm(int id);
    void receivedFileFailedMpm(int id);
    void receivedSinglePacket(QByteArray *msg);
    void canRequestEnqueued();
    void fileTxFailed(QString dispMessage);
    void fileTxfrActiveChanged(bool value);
    void fileTxfrNameChanged(QString value);
    void fileTxfrSizeChanged(int value);
    void fileTxfrRcvdChanged(int value);
    void secsSinceLastRcvPktChanged(uint value);
    void sendQDepthChanged(int value);
    void sendQWaterMarkChanged(int value);
    void canFileProgressChanged(int value);
    void canFileRecordSuccess();
    // Every request ends with exactly one of these two.
    void sendRequestSent(CanSendRequest request);
    // Both outcome signals pass the request by value, so a receiver gets its own object and does
    // not depend on how long the queued one lives. CanSendRequest has to stay copyable for this.
    void sendRequestFailed(CanSendRequest request, QString reason);

private slots:
    void noteWriteResult(int socket);
    void rcvSecondsTick();

private:
    void armFirstSilentSecond(int ms);
    // Reassembly of one sending node.
    struct RxChannel {
        // RxChannel has no destructor, so overwriting or resetting the struct does not free the
        // message. Delete it or hand it on before clearing this pointer, and do not copy a
        // channel, or two would claim the same message.
        MultiPacketMsg *msg = nullptr; // message in progress, owned
        int rxMpmId = 0;
        int rxLastPacketIndex = 0;
        int rxRecordIndex = 0;
        int rxRecordPacketCount = 0;
        int rxRecordPacketsRcvd = 0;
        bool recordOpen = false;
        // Bytes of the record being received, held apart from msg, so that an incomplete record
        // can be dropped without cutting back what msg already contains.
        QByteArray rxRecord;
        int rxDataMsgSize = 0;
    };

    void computeIdMasks();
    void buildMachine();
    void emitFrame(int msgType, const QByteArray &data);
    void finishRequest();
    // Takes the request by reference, so the object must still exist for the whole call. Delete a
    // failed request afterwards, not before.
    void failRequest(const CanSendRequest &r, const QString &why);
    QByteArray idAndValue(int id, uint32_t value) const;

    // These handlers get their channel by reference and keep no reassembly state elsewhere in
    // their arguments, so frames of two nodes arriving interleaved build up two separate messages.
    void rxFileStart(RxChannel &ch, int sender);
    void rxRecordStart(RxChannel &ch, int sender);
    void rxPacket(RxChannel &ch);
    void rxRecordEnd(RxChannel &ch, int sender);
    void rxFileEnd(RxChannel &ch, int sender);
    void abandon(RxChannel &ch, int sender, const QString &why);

    uint canId = 0;
    bool canIdRecError = false;
    CanThread *m_canThread = nullptr;
    int m_nodeId = 0;
    int senderIdBits = 4;
    int msgIdPrioBits = 7;
    bool effEnabled = false;
    // The starting masks and shift match the defaults of 4 sender and 7 message bits, 11 together.
    // They form one set: with 5 sender bits the sender mask becomes 0x01F, the shift 5, and 6 bits
    // (0x7E0) remain for the message type.
    uint32_t senderIdMask = 0x00F;
    uint32_t msgIdMask = 0x7F0;
    int msgIdShift = 4;

    // Holds raw pointers: clearing the container frees none of the requests. Those still waiting
    // also fall under the rule that every request ends in one of the two outcome signals.
    QQueue<CanSendRequest *> sendQueue;
    CanSendRequest *currentRequest = nullptr;
    QByteArray txRecord;
    int txPacketInRecord = 0;
    int txRecordIndex = 0;
    int txRecordRetries = 0;
    KrtTimer *silenceTimer = nullptr;
    KrtTimer *recoverLockupTimer = nullptr;
    KrtTimer *writeGuardTimer = nullptr;
    // A stored number behind the property, whereas queuedRequests() reads the queue itself. The
    // two agree only if every change to the queue also updates this one.
    int sendQDepth = 0;
    int sendQWaterMark = 0;
    int canFileProgress = 0;
    quint32 txPayloadCrc = 0;

    // Outcome of the request in flight.
    QString m_txFailReason;
    bool m_finalWrite = false;   // the frame now written decides the request
    int m_finalCopies = 1;       // copies of that frame; lost only when all are
    // With three copies of an end frame, two lost writes still leave one that went out; only a
    // count of 3, equal to m_finalCopies, means the frame is lost. The count has to start at 0 for
    // each final frame, or earlier losses would count against it.
    int m_finalLost = 0;
    bool m_lastRecordAcked = false;

    // Starts at -1 because 0 is a valid sender id, just as type 0 is a valid message type (a
    // single frame).
    int receivedFrameSenderId = -1;
    int receivedFrameMsgId = -1;
    QByteArray receivedFrameData;
    uint totalMissedPackets = 0;
    // One pointer per key. Inserting under an existing key replaces the pointer without deleting
    // the earlier message, so that one has to be freed first.
    QHash<int, MultiPacketMsg *> mpmTable;
    // Indexed by sender id (at most 5 bits): no lookup per frame.
    std::array<RxChannel, 32> m_rx;
    bool fileTxfrActive = false;
    // The file properties exist once, while all 32 channels may be receiving. This value decides
    // whose progress is shown; -1, which no node can have, means none.
    int m_fileSender = -1; // node whose file sets the fileTxfr* properties
    QString fileTxfrName;
    int fileTxfrSize = 0;
    // A percentage worked out from these two needs 64-bit arithmetic: at the 32 MiB limit,
    // received bytes times 100 is 3,355,443,200, more than an int holds.
    int fileTxfrRcvd = 0;
    uint secsSinceLastRcvPkt = 0;
    KrtTimer *rcvSecondsTimer = nullptr;
    // Monotonic time keeps the count of silent seconds unaffected when the wall clock is set. A
    // signed 32-bit millisecond value would overflow after about 24.8 days of running, hence 64
    // bits.
    qint64 m_rxPhaseMs = 0; // monotonic time of the last frame (or of the start)
    qint64 m_rxTickDueMs = 0; // when the seconds count's next tick is due (set wherever it is armed)
};
