#pragma once
// Frames of the display link: the 16-byte SocketCAN image that goes over the
// wire (raw socket or the local bus) and the value handed to the protocol layer.
#include <QByteArray>
#include <QMetaType>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include <linux/can.h>

// The name under which queued signals carry the socket image.
typedef struct can_frame can_frame_t;
static_assert(sizeof(can_frame_t) == 16, "SocketCAN frame image must be 16 bytes");

namespace CanWire {
constexpr int FrameBytes = 16;
constexpr int MaxData = 8;

// Image of one frame: id word (host order), length code, zero padding, data.
inline can_frame_t pack(uint32_t id, const char *data, int len)
{
    can_frame_t f;
    std::memset(&f, 0, sizeof f);
    if (len < 0)
        len = 0;
    if (len > MaxData)
        len = MaxData;
    f.can_id = id;
    f.can_dlc = uint8_t(len);
    if (len)
        std::memcpy(f.data, data, size_t(len));
    return f;
}
inline QByteArray toBytes(const can_frame_t &f)
{
    return QByteArray(reinterpret_cast<const char *>(&f), FrameBytes);
}
// False for anything but exactly one 16-byte image.
inline bool fromBytes(const char *p, qsizetype n, can_frame_t *out)
{
    if (n != FrameBytes)
        return false;
    std::memcpy(out, p, FrameBytes);
    if (out->can_dlc > MaxData)
        out->can_dlc = MaxData;
    return true;
}
} // namespace CanWire

// One received frame: the id word with its flag bits and always 8 data bytes
// (the length code is not kept).
class CanFrame
{
public:
    CanFrame() { std::memset(m_data, 0, sizeof m_data); }
    CanFrame(uint32_t id, const unsigned char *data8) : m_id(id)
    {
        if (data8)
            std::memcpy(m_data, data8, sizeof m_data);
        else
            std::memset(m_data, 0, sizeof m_data);
    }
    CanFrame(const CanFrame &) = default;
    CanFrame &operator=(const CanFrame &) = default;

    uint32_t id() const { return m_id; }
    const unsigned char *data() const { return m_data; }
    QByteArray dataBytes() const { return QByteArray(reinterpret_cast<const char *>(m_data), 8); }

    // One allocation per received frame is the rule (receivers own and
    // delete them): freed frames are kept for reuse, per thread, a few hundred at most.
    static void *operator new(size_t size);
    static void operator delete(void *p, size_t size);
    static void *operator new(size_t, void *where) noexcept { return where; } // in place (QMetaType)
    static void operator delete(void *, void *) noexcept {}

    bool isExtended() const { return m_id & CAN_EFF_FLAG; }
    bool isRemote() const { return m_id & CAN_RTR_FLAG; }
    bool isError() const { return m_id & CAN_ERR_FLAG; }

private:
    uint32_t m_id = 0;
    unsigned char m_data[8];
};

namespace CanFramePool {
struct Node { Node *next; };
struct List {
    Node *head = nullptr;
    int count = 0;
    ~List()
    {
        while (head) {
            Node *n = head;
            head = n->next;
            ::operator delete(n);
        }
    }
};
constexpr int kKeep = 512;
inline List &list()
{
    // Linked into programs only: the program's own TLS block, no lookup call per access.
    static thread_local List l __attribute__((tls_model("initial-exec")));
    return l;
}
} // namespace CanFramePool

inline void *CanFrame::operator new(size_t size)
{
    CanFramePool::List &l = CanFramePool::list();
    if (size == sizeof(CanFrame) && l.head) {
        CanFramePool::Node *n = l.head;
        l.head = n->next;
        --l.count;
        return n;
    }
    return ::operator new(std::max(size, sizeof(CanFramePool::Node)));
}

inline void CanFrame::operator delete(void *p, size_t size)
{
    if (!p)
        return;
    CanFramePool::List &l = CanFramePool::list();
    if (size == sizeof(CanFrame) && l.count < CanFramePool::kKeep) {
        auto *n = static_cast<CanFramePool::Node *>(p);
        n->next = l.head;
        l.head = n;
        ++l.count;
        return;
    }
    ::operator delete(p);
}

Q_DECLARE_METATYPE(can_frame_t)
Q_DECLARE_METATYPE(CanFrame)
Q_DECLARE_METATYPE(CanFrame *)
