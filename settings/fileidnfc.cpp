// NFC reader map and the polling plan derived from it.
#include "fileid.h"

#include <QDebug>

namespace {

// A built-in wiring pattern: the sequence in which zones are connected, how many there are, and
// the poll order of the left and right trays.
struct Scheme
{
    // Has to hold at least as many entries as zones says, since initNfcMap() indexes it up to that
    // count.
    const int *zoneOrder;
    int zones;
    int pollLeft;
    int pollRight;
};

const int kLinearOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Zones 1 and 2 change places in the wiring sequence.
const int kCrossOrder[] = {0, 2, 1, 3};

// The schemes are static, so the returned pointer stays valid; null means that the id has no
// built-in scheme.
const Scheme *schemeFor(int id)
{
    // Left trays are polled in step 1 and right trays in step 2, so a full reader handles five
    // trays per step. The other two schemes read everything in step 1.
    static const Scheme alternating = {kLinearOrder, 10, 1, 2};
    static const Scheme crossed = {kCrossOrder, 4, 1, 1};
    static const Scheme single = {kLinearOrder, 10, 1, 1};
    switch (id) {
    case 1:
    case 2:
        return &alternating;
    case 9:
    case 10:
        return &crossed;
    case 17:
    case 18:
    case 32:
        return &single;
    default:
        return nullptr;
    }
}

// Ten channels serve five zones of two trays, so zone 5 of the linear order starts on the second
// reader.
constexpr int kChannelsPerReader = 10;
constexpr int kFirstReaderAddress = 2;

} // namespace

int FileID::nfcSchemeZoneCount(int id)
{
    const Scheme *s = schemeFor(id);
    return s ? s->zones : 0;
}

void FileID::initNfcMap(int id)
{
    const Scheme *s = schemeFor(id);
    if (!s)
        return; // a map read from the file stays
    // Clears the whole array, so that zones the scheme does not cover fall back to poll order 0
    // and stay out of the plan.
    for (NfcMap &e : m_nfcMap)
        e = NfcMap();
    // With a four-zone scheme and six zones, the message names zones 4 to 5.
    if (m_numberOfZones > s->zones)
        qDebug().noquote() << QStringLiteral("NFC scheme %1 covers %2 zones; zones %2 to %3 stay unmapped")
                                  .arg(id).arg(s->zones).arg(m_numberOfZones - 1);
    const int zones = qBound(0, m_numberOfZones, s->zones);
    int address = kFirstReaderAddress, channel = 0, tray = 0;
    for (int i = 0; i < zones; ++i) {
        // Trays and channels are dealt out in wiring order. In the crossed order zone 2 comes
        // second and gets trays 2 and 3, and zone 1 follows with trays 4 and 5.
        const int z = s->zoneOrder[i];
        m_nfcMap[i].zone = z;
        for (int side = 0; side < 2; ++side) {
            NfcBinInfo &b = m_nfcMap[z].bins[side];
            b.address = address;
            b.channel = channel;
            b.binIndex = tray;
            b.pollOrder = side == 0 ? s->pollLeft : s->pollRight;
            ++tray;
            // After channel 9 the count restarts on the next address: tray 9 is address 2, channel
            // 9, and tray 10 is address 3, channel 0.
            if (++channel == kChannelsPerReader) {
                channel = 0;
                ++address;
            }
        }
    }
}

// Stops at the first problem. Its limits match those of rebuildPollPlan(), so a map that passes
// loses no tray in the plan.
QString FileID::checkNfcMap() const
{
    if (m_numberOfZones < 0 || m_numberOfZones > kMaxNfcZones)
        return QStringLiteral("NFC map: %1 zones, room for %2").arg(m_numberOfZones).arg(kMaxNfcZones);
    int addresses[kMaxReaders] = {};
    int readers = 0;
    int count[kMaxReaders][kMaxPollOrders] = {};
    bool orderSeen[kMaxPollOrders] = {};
    for (int z = 0; z < m_numberOfZones; ++z) {
        for (int side = 0; side < 2; ++side) {
            const NfcBinInfo &b = m_nfcMap[z].bins[side];
            const QString where = QStringLiteral("NFC map zone%1 %2: ").arg(z).arg(side == 0 ? "left" : "right");
            // Has to come before the counting below, which uses pollOrder - 1 as an array index.
            if (b.pollOrder < 1 || b.pollOrder > kMaxPollOrders)
                return where + QStringLiteral("poll order %1 is not 1 or 2").arg(b.pollOrder);
            if (b.binIndex < 0 || b.binIndex >= kMaxTrays)
                return where + QStringLiteral("binIndex %1 outside 0 to %2").arg(b.binIndex).arg(kMaxTrays - 1);
            if (b.channel < 0 || b.channel > kMaxReaderChannel)
                return where + QStringLiteral("channel %1 outside 0 to %2").arg(b.channel).arg(kMaxReaderChannel);
            if (b.address < 1 || b.address > 247)
                return where + QStringLiteral("reader address %1 outside 1 to 247").arg(b.address);
            // Finds the reader's index by address, or r == readers for a new one. A third address
            // is refused before it could be written past the array.
            int r = 0;
            while (r < readers && addresses[r] != b.address)
                ++r;
            if (r == readers) {
                if (readers == kMaxReaders)
                    return where + QStringLiteral("more than %1 readers").arg(kMaxReaders);
                addresses[readers++] = b.address;
            }
            if (++count[r][b.pollOrder - 1] > kMaxBinsPerSlot)
                return where + QStringLiteral("more than %1 trays for reader %2 in poll step %3")
                                   .arg(kMaxBinsPerSlot).arg(b.address).arg(b.pollOrder);
            orderSeen[b.pollOrder - 1] = true;
        }
    }
    // Consumers walk poll steps 0 .. count-1: step 2 without step 1 is never scanned.
    if (orderSeen[1] && !orderSeen[0])
        return QStringLiteral("NFC map uses poll order 2 without poll order 1");
    return {};
}

FileID::NfcPollInfo *FileID::get_nfcPollingInfo()
{
    if (!m_nfcEnabled)
        return nullptr;
    // Rebuilt on every call because the map can be edited through get_nfcMap() without notice.
    rebuildPollPlan();
    return &m_nfcPollInfo;
}

void FileID::rebuildPollPlan()
{
    m_nfcPollInfo = NfcPollInfo();
    const int zones = qBound(0, m_numberOfZones, int(kMaxNfcZones));
    int addresses[kMaxReaders] = {};
    int orders[kMaxPollOrders] = {};
    int readers = 0, pollOrders = 0, skipped = 0;

    // Entries outside the plan's limits (an all-zero map among them) go into
    // no slot rather than past its end.
    auto usable = [](const NfcBinInfo &b) { return b.pollOrder >= 1 && b.pollOrder <= kMaxPollOrders; };
    // First pass: collects the distinct reader addresses and poll orders. A third address is not
    // stored; poll orders need no such test, as usable() lets only two values through.
    for (int z = 0; z < zones; ++z) {
        for (const NfcBinInfo &b : m_nfcMap[z].bins) {
            if (!usable(b))
                continue;
            int r = 0;
            while (r < readers && addresses[r] != b.address)
                ++r;
            if (r == readers && readers < kMaxReaders)
                addresses[readers++] = b.address;
            int p = 0;
            while (p < pollOrders && orders[p] != b.pollOrder)
                ++p;
            if (p == pollOrders)
                orders[pollOrders++] = b.pollOrder;
        }
    }
    m_nfcPollInfo.readerCount = readers;
    m_nfcPollInfo.pollOrderCount = pollOrders;
    for (int p = 0; p < pollOrders; ++p) {
        for (int r = 0; r < readers; ++r) {
            // The slot follows the poll order's value, not the sequence of discovery: if order 2
            // is met first, it still lands in slot 1.
            NfcPollSlot &slot = m_nfcPollInfo.pollSlots[r][orders[p] - 1];
            slot.address = addresses[r];
            for (int z = 0; z < zones; ++z) {
                for (const NfcBinInfo &b : m_nfcMap[z].bins) {
                    // Trays of a reader that found no room match no stored address, so they are
                    // dropped here and counted in the last pass.
                    if (b.address != addresses[r] || b.pollOrder != orders[p])
                        continue;
                    if (slot.binCount == kMaxBinsPerSlot) {
                        ++skipped;
                        continue;
                    }
                    slot.bins[slot.binCount].channel = b.channel;
                    slot.bins[slot.binCount].binIndex = b.binIndex;
                    ++slot.binCount;
                }
            }
        }
    }
    // Last pass, for the log message only: it tells trays without a poll order from those of a
    // surplus reader.
    int unusable = 0;
    for (int z = 0; z < zones; ++z)
        for (const NfcBinInfo &b : m_nfcMap[z].bins) {
            if (!usable(b)) {
                ++unusable;
                continue;
            }
            int r = 0;
            while (r < readers && addresses[r] != b.address)
                ++r;
            if (r == readers)
                ++skipped; // a third reader
        }
    if (unusable || skipped)
        qDebug().noquote() << QStringLiteral("NFC plan: %1 trays without a valid poll order, %2 beyond the plan's limits")
                                  .arg(unusable).arg(skipped);
}
