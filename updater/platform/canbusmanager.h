/*
 * Keeps the two directions of the updater's CAN traffic in separate groups of members: the send
 * side has a queue, a current request and a record buffer, the receive side a table of messages
 * and a record buffer of its own. A frame's identifier carries the sender in its low bits and the
 * message type above them, and two masks and a shift take it apart. Frames leave through
 * sendCanPacket, and signals announce what has arrived, with ids 10 to 19 classed as files. The
 * entry and exit hooks and the yes-or-no slots serve the state machine inherited from
 * Qz7StateMachine.
 */
#pragma once
// The updater's CAN protocol manager: a send queue of CanSendRequest objects
// served by a state machine (single messages, multi-packet messages in
// records of 64 packets guarded by CRC-32), reassembly of incoming
// multi-packet messages, and its own record acknowledgements as node 3.
#include "qz7statemachine.h"
#include "cansendrequest.h"
#include "multipacketmsg.h"

#include <QByteArray>
#include <QHash>
#include <QQueue>

// Forward declarations are enough because the header holds only pointers to these two classes; a
// source file that calls them needs their own headers.
class CanThread;
class KrtTimer;

// Each state has an entry and an exit slot named after it. ModbusFakeSlave pairs
// newState("receivedState") with receivedState_onEntry in the same way, so renaming a state means
// renaming both of its slots.
class CanbusManager : public Qz7StateMachine
{
    Q_OBJECT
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
public:
    // The message type part of an identifier, as getMsgId returns it. With the default layout,
    // identifier 0x43 splits into sender 3 and type 4, KRTMSGTYPE_FILE_START. The numbers travel
    // on the bus, so both ends must agree on them and a new type must not renumber the old ones.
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
    // Q_ENUM puts the names into the meta-object, so qDebug prints the name instead of the bare
    // number. It has to follow the enum it registers.
    Q_ENUM(krtMsgType_enum)
    // The older catalogue: values 0 to 44 (the wire values).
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
        KRTMSGSINGLE_CV_DATETIME_DATA = 16,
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
        // One past the last message number, 44. It is a bound for range checks and not a message,
        // so it has to move up when a message is added.
        KRTMSGSINGLE_MAX = 45,
    };
    Q_ENUM(krtMsgSingle_enum)
    enum krtMultiPacketId_enum {
        // Named ids start at 1, although isMpmId accepts 0 as well.
        KRT_MULTI_ZONEMONITORINFO = 1,
        KRT_MULTI_DAYPART_INFO = 2,
        KRT_MULTI_ZONE_SETPOINT = 3,
        KRT_MULTI_CONFIG_INFO = 4,
        KRT_MULTI_TRAY_INFO = 5,
        KRT_MULTI_RESTORE_TRAY_INFO = 6,
        KRT_MULTI_FW_INFO = 7,
        KRT_MULTI_INSTALL_APP = 8,
        KRT_MULTI_BIN_PANID = 9,
        // Ids 10 to 19 form the file range tested by isFileId. 17 and 18 have no name here but
        // still count as files, so a plain message must not be given either number.
        KRT_MULTI_FILE_TRANSFER = 10,
        KRT_MULTI_FILE_TRANSFER_PRODS = 11,
        KRT_MULTI_FILE_TRASFER_CONFIG = 12,
        KRT_MULTI_FILE_TRANSFER_DPS_M = 13,
        KRT_MULTI_FILE_TRANSFER_DPS_E = 14,
        KRT_MULTI_FILE_TRANSFER_UI_ID = 15,
        KRT_MULTI_FILE_TRANSFER_UI_ERR = 16,
        KRT_MULTI_FILE_TRANSFERLAST = 19,
        // The plain message ids resume here, after the file range, and run to 32.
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
        // One past the last id. isMpmId has its upper limit of 32 written out, so a new id 33
        // needs both this value and that test changed.
        KRT_MULTI_MAX = 33,
    };
    Q_ENUM(krtMultiPacketId_enum)

    static constexpr int kUpdaterNodeId = 3;
    // At 8 data bytes a packet, a full record holds 512 bytes. A payload of 1000 bytes makes (1000
    // + 7) / 8 = 125 packets, which is one record of 64 and a last one of 61. Packet n belongs to
    // record n / 64, the division logMissingPackets uses.
    static constexpr int kRecordPackets = 64;
    static constexpr int kAckWaitMs = 250;
    static constexpr int kSilenceMs = 50;
    static constexpr int kLockupMs = 1000;
    static constexpr int kRecordRetries = 100;

    CanbusManager(CanThread *canThread, QObject *parent = nullptr);
    CanbusManager(); // members only, no state machine
    ~CanbusManager() override;

    // The node the updater talks to (after the roll call); 0: either display.
    // Record acknowledgements count only from that node.
    void setPeerNodeId(int node) { m_peerNode = node; }
    int peerNodeId() const { return m_peerNode; }
    // The updater's own node 3 is not a display, and neither is 0, the peer value that stands for
    // no particular node.
    static bool isDisplayNode(int node) { return node == 1 || node == 2; }

    // Counts the entries of sendQueue alone; currentRequest is a separate pointer and is not added
    // here.
    int queuedRequests() const { return int(sendQueue.size()); }
    // The default mask 0xF leaves room for senders 0 to 15. Identifier 0x43 gives 0x43 & 0xF = 3,
    // which is kUpdaterNodeId.
    int getSenderId(quint32 id) const { return int(id & senderIdMask); }
    // Masks first and shifts afterwards, so the sender bits drop out: (0x43 & 0x7F0) >> 4 = 4.
    // Bits above the mask are ignored.
    int getMsgId(quint32 id) const { return int((id & msgIdMask) >> msgIdShift); }
    quint32 frameIdentifier(int sender, int msgType) const;

    int get_senderIdBits() const { return senderIdBits; }
    int get_msgIdPrioBits() const { return msgIdPrioBits; }
    bool get_effEnabled() const { return effEnabled; }
    int get_receivedFrameSenderId() const { return receivedFrameSenderId; }
    int get_receivedFrameMsgId() const { return receivedFrameMsgId; }
    // Returned by value, which is cheap because QByteArray shares its data until one side changes
    // it. The caller's copy stays as it was when the next frame arrives.
    QByteArray get_receivedFrameData() const { return receivedFrameData; }
    uint get_totalMissedPackets() const { return totalMissedPackets; }
    bool get_fileTxfrActive() const { return fileTxfrActive; }
    QString get_fileTxfrName() const { return fileTxfrName; }
    int get_fileTxfrSize() const { return fileTxfrSize; }
    int get_fileTxfrRcvd() const { return fileTxfrRcvd; }
    int get_canFileProgress() const { return canFileProgress; }

    // Q_INVOKABLE makes this callable by name through the meta-object, for instance from QML,
    // without being a slot.
    Q_INVOKABLE QByteArray getMpm(int id);

public slots:
    void set_senderIdBits(int v);
    void set_msgIdPrioBits(int v);
    void set_effEnabled(bool v);
    void set_receivedFrameSenderId(int v);
    void set_receivedFrameMsgId(int v);
    void set_receivedFrameData(QByteArray v);
    void set_totalMissedPackets(uint v);
    void set_fileTxfrActive(bool v);
    void set_fileTxfrName(QString v);
    void set_fileTxfrSize(int v);
    void set_fileTxfrRcvd(int v);
    void set_canFileProgress(int v);

    void receiveMsgSlot(QByteArray frame);
    void processFrame();
    void processCanMsg(QByteArray data);
    void enqueueSendRequest(CanSendRequest *request);
    void sendPacket();
    void sendStartMpm();
    void sendFinishMpm();
    void sendFileRecordSuccess();
    void sendRecordStartMpm();
    void sendRecordEndMpm();

    // These tests come in opposed pairs. Where a pair guards two transitions out of one state, the
    // two must stay exact opposites, or both transitions or neither could be open at the same
    // time.
    bool isNotLastPacket();
    bool isLastPacket();
    bool isRecordSendComplete();
    bool isNotRecordSendComplete();
    bool isRecordRetryAllowed();
    bool isNotRecordRetryAllowed();
    bool currentSendNotMulti();
    bool currentSendMulti();
    void initRecordSendData();
    void incRecordRetryCount();

    // The hooks of disabled and enabled are empty, so passing through these two states does not by
    // itself clear sendQueue or either record buffer.
    void disabled_onEntry() {}
    void disabled_onExit() {}
    void enabled_onEntry() {}
    void enabled_onExit() {}
    void idle_onEntry();
    void idle_onExit() {}
    void sending_onEntry();
    void sending_onExit();
    void sendingN_onEntry();
    void sendingN_onExit() {}
    void sendingRecordStart_onEntry();
    void sendingRecordStart_onExit() {}
    void sendingOne_onEntry();
    void sendingOne_onExit() {}
    void sendingGap_onEntry();
    void sendingGap_onExit() {}
    void sendingRecordEnd_onEntry();
    void sendingRecordEnd_onExit();
    void lastPacket_onEntry();
    void lastPacket_onExit();
    void silenceGap_onEntry();
    void silenceGap_onExit();

signals:
    // The arguments match CanThread::sendAMsg, so the signal can be connected straight to it.
    void sendCanPacket(quint32 identifier, QByteArray payload);
    void receivedSinglePacket(QByteArray data);
    void receivedMpm(int id, QByteArray data);
    // Carries the id alone, unlike receivedMpm, which delivers the bytes with it.
    void receivedFileMpm(int id);
    void canRequestEnqueued();
    // A caller that wants to recognise its own request has to note that request's number
    // beforehand, because CanSendRequest::requestId moves on with the next construction.
    void requestServed(quint32 requestId);
    void canFileRecordSuccess();

    void senderIdBitsChanged(int value);
    void msgIdPrioBitsChanged(int value);
    void effEnabledChanged(bool value);
    void receivedFrameSenderIdChanged(int value);
    void receivedFrameMsgIdChanged(int value);
    void receivedFrameDataChanged(QByteArray value);
    void totalMissedPacketsChanged(uint value);
    void fileTxfrActiveChanged(bool value);
    void fileTxfrNameChanged(QString value);
    void fileTxfrSizeChanged(int value);
    void fileTxfrRcvdChanged(int value);
    void canFileProgressChanged(int value);

private:
    void initMembers();
    void buildMachine();
    void computeIdMasks();
    void emitFrame(int msgType, const QByteArray &data);
    QByteArray idAndValue(int id, quint32 value) const;
    void frameStart(const QByteArray &d, int id);
    // What the board's build logs of a transfer, and how a received file's
    // name is read from its first 64 bytes (canbusmanagerlog.cpp).
    void logTransferStart(qint32 size, const QByteArray &d, int id);
    // Reads the size of rxRecordBuffer, so it has to be called while the buffer still holds the
    // record.
    void logRecordCut(int id);
    // The numbers in lost count packets from the start of the transfer and not within a record,
    // since the record is worked out from them by division.
    void logMissingPackets(const QList<int> &lost);
    static QString receivedFileName(const QByteArray &first64);
    void frameRecordStart(const QByteArray &d);
    void framePacket(const QByteArray &d);
    void frameRecordEnd(const QByteArray &d, int id);
    void frameEnd(const QByteArray &d, int id);
    // File ids and plain message ids never overlap, so one id passes at most one of these two
    // tests.
    static bool isFileId(int id) { return id >= 10 && id <= 19; }
    // Two ranges with the file ids cut out between them. Values such as -1 or 33 pass neither
    // test, and callers have to allow for that third outcome.
    static bool isMpmId(int id) { return (id >= 0 && id <= 9) || (id >= 20 && id <= 32); }

    CanThread *m_canThread = nullptr;
    // The two widths, the two masks and the shift describe one layout and have to change together.
    // 4 sender bits give the mask 0xF and the shift 4; 7 message bits above them give 0x7F << 4 =
    // 0x7F0. Together they fill the 11 bits of a standard CAN identifier.
    int senderIdBits = 4;
    int msgIdPrioBits = 7;
    bool effEnabled = false;
    quint32 senderIdMask = 0xF;
    quint32 msgIdMask = 0x7F0;
    int msgIdShift = 4;
    // -1 means that no frame has been seen yet. 0 would not do, because it is a possible sender
    // and type 0 is KRTMSGTYPE_SINGLE.
    int receivedFrameSenderId = -1;
    int receivedFrameMsgId = -1;
    QByteArray receivedFrameData;
    uint totalMissedPackets = 0;
    bool fileTxfrActive = false;
    QString fileTxfrName;
    int fileTxfrSize = 0;
    int fileTxfrRcvd = 0;
    int canFileProgress = 0;
    int m_peerNode = 0;

    // Reception.
    QHash<int, MultiPacketMsg *> mpmTable;
    // Starts at -1, which is neither a file nor a message id; 0 would pass isMpmId.
    int rxMpmId = -1;
    qint64 rxMsgSize = 0;
    qint64 rxRecordIndex = 0;
    int rxRecordPackets = 0;
    int rxRecordReceived = 0;
    QByteArray rxRecordBuffer;

    // Sending.
    QQueue<CanSendRequest *> sendQueue;
    // This pointer and the entries of sendQueue are raw pointers, so taking a request out of the
    // queue does not free it. Whoever deletes one has to make sure that neither place still refers
    // to it.
    CanSendRequest *currentRequest = nullptr;
    QByteArray txRecordBuffer;
    int txRecordPacketsSent = 0;
    // Starts one before record 0, whereas rxRecordIndex starts at 0.
    qint64 txRecordIndex = -1;
    int txRecordRetry = 0;

    // Both timers are null until they are created, so a hook that starts or stops one depends on
    // that having happened first.
    KrtTimer *silenceTimer = nullptr;
    KrtTimer *recoverLockupTimer = nullptr;
};
