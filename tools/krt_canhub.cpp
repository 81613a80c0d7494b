// Local CAN bus: a Unix SOCK_SEQPACKET server at PATH. Every packet is one
// 16-byte SocketCAN frame image; each is copied to every other member in
// arrival order, never back to its sender. For tests it can drop a share of
// frames and hold every frame back by a fixed delay; for benches it can carry
// at most N frames a second, as a real bus would (the senders then wait).
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace {
constexpr int kFrame = 16;
constexpr size_t kMaxBacklog = 1 << 16; // frames waiting for one slow member

struct Frame { unsigned char b[kFrame]; };
struct Member {
    int fd;
    std::deque<Frame> out;
    bool wantOut = false;
    // Gone for sending (its end is closed), still read: the frames it wrote
    // before it closed are delivered, as a real bus would have them.
    bool closing = false;
};
struct Held { int64_t due; int from; Frame f; };

int64_t nowUs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}
int64_t nowMs() { return nowUs() / 1000; }

void usage()
{
    std::fprintf(stderr, "usage: krt_canhub PATH [--drop PERCENT] [--delay-ms N] [--seed N] [--rate FRAMES_PER_S]\n");
}

bool parseNum(const char *s, double lo, double hi, double *out)
{
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(s, &end);
    if (errno || !end || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

class Hub
{
public:
    Hub(double drop, int delayMs, unsigned seed, double rate)
        : m_drop(drop / 100.0), m_delay(delayMs), m_rng(seed), m_frameUs(rate > 0 ? 1e6 / rate : 0)
    {
    }

    int run(const std::string &path);

private:
    void accept();
    void readFrom(int fd);
    void dispatch(int from, const Frame &f);
    void flush(Member &m);
    void closeForSending(Member &m);
    void remove(int fd);
    void setWantOut(Member &m, bool on);
    void setEvents(Member &m);
    bool busFree();
    void pauseReading(bool on);

    double m_drop;
    int m_delay;
    std::mt19937 m_rng;
    std::uniform_real_distribution<double> m_uni{0.0, 1.0};
    int m_ep = -1, m_listen = -1, m_sig = -1;
    std::map<int, Member> m_members;
    std::deque<Held> m_held;
    // Pacing: the bus is busy until m_busFreeUs; while it is, no member is read.
    double m_frameUs;
    double m_busFreeUs = 0;
    bool m_readPaused = false;
    uint64_t m_in = 0, m_out = 0, m_dropped = 0, m_bad = 0, m_overflow = 0;
};

void Hub::setEvents(Member &m)
{
    epoll_event ev{};
    ev.events = (m_readPaused ? 0u : uint32_t(EPOLLIN)) | (m.wantOut ? uint32_t(EPOLLOUT) : 0u);
    ev.data.fd = m.fd;
    epoll_ctl(m_ep, EPOLL_CTL_MOD, m.fd, &ev);
}

void Hub::setWantOut(Member &m, bool on)
{
    if (m.wantOut == on)
        return;
    m.wantOut = on;
    setEvents(m);
}

// Up to 4 ms worth of frames may pass at once (the waits are in milliseconds
// and wake late on a busy machine); on average no more than the rate.
bool Hub::busFree()
{
    if (m_frameUs <= 0)
        return true;
    const double now = double(nowUs());
    if (m_busFreeUs < now - 4000)
        m_busFreeUs = now - 4000;
    return m_busFreeUs <= now;
}

void Hub::pauseReading(bool on)
{
    if (m_readPaused == on)
        return;
    m_readPaused = on;
    for (auto &kv : m_members)
        setEvents(kv.second);
}

void Hub::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = fd;
        if (epoll_ctl(m_ep, EPOLL_CTL_ADD, fd, &ev) < 0) {
            ::close(fd);
            continue;
        }
        m_members[fd] = Member{fd, {}, false};
        if (m_readPaused)
            setEvents(m_members[fd]);
        std::fprintf(stderr, "krt_canhub: member %d joined (%zu members)\n", fd, m_members.size());
    }
}

void Hub::remove(int fd)
{
    epoll_ctl(m_ep, EPOLL_CTL_DEL, fd, nullptr);
    ::close(fd);
    m_members.erase(fd);
    std::fprintf(stderr, "krt_canhub: member %d left (%zu members)\n", fd, m_members.size());
}

void Hub::flush(Member &m)
{
    while (!m.out.empty()) {
        const ssize_t n = ::send(m.fd, m.out.front().b, kFrame, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n == kFrame) {
            m.out.pop_front();
            ++m_out;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)) {
            setWantOut(m, true);
            return;
        }
        // Its end is closed: nothing more goes to it, and it is removed once
        // its last frames are read (end of stream in readFrom).
        closeForSending(m);
        return;
    }
    setWantOut(m, false);
}

void Hub::closeForSending(Member &m)
{
    m.closing = true;
    m.out.clear();
    setWantOut(m, false);
}

void Hub::dispatch(int from, const Frame &f)
{
    // A flush only marks a member closed, never removes it: the map stays whole.
    for (auto &kv : m_members) {
        Member &m = kv.second;
        if (kv.first == from || m.closing)
            continue;
        if (m.out.size() >= kMaxBacklog) {
            ++m_overflow;
            continue;
        }
        m.out.push_back(f);
        if (!m.wantOut)
            flush(m);
    }
}

void Hub::readFrom(int fd)
{
    for (int i = 0; i < 256; ++i) {
        if (!busFree()) {
            pauseReading(true);
            return;
        }
        Frame f;
        unsigned char buf[64];
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT | MSG_TRUNC);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                return;
            // A member that closed with frames for it unread reports the
            // reset once, before the frames it wrote last: read on to them.
            if (errno == ECONNRESET) {
                closeForSending(m_members.at(fd));
                continue;
            }
            remove(fd);
            return;
        }
        if (n == 0) {
            remove(fd);
            return;
        }
        if (n != kFrame) {
            ++m_bad;
            std::fprintf(stderr, "krt_canhub: dropped a packet of %zd bytes from member %d\n", n, fd);
            continue;
        }
        std::memcpy(f.b, buf, kFrame);
        ++m_in;
        m_busFreeUs += m_frameUs;
        if (m_drop > 0 && m_uni(m_rng) < m_drop) {
            ++m_dropped;
            continue;
        }
        if (m_delay > 0)
            m_held.push_back(Held{nowMs() + m_delay, fd, f});
        else
            dispatch(fd, f);
    }
}

int Hub::run(const std::string &path)
{
    // Bound and listening under a temporary name, then renamed into place:
    // a member that sees the path can always connect.
    const std::string tmp = path + ".new";
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.empty() || tmp.size() >= sizeof addr.sun_path) {
        std::fprintf(stderr, "krt_canhub: bad path\n");
        return 2;
    }
    std::memcpy(addr.sun_path, tmp.c_str(), tmp.size());
    m_listen = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listen < 0) {
        std::perror("krt_canhub: socket");
        return 1;
    }
    ::unlink(tmp.c_str());
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0 || ::listen(m_listen, 64) < 0
        || ::rename(tmp.c_str(), path.c_str()) < 0) {
        std::perror("krt_canhub: bind/listen");
        ::unlink(tmp.c_str());
        return 1;
    }
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGHUP);
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    signal(SIGPIPE, SIG_IGN);
    m_sig = signalfd(-1, &mask, SFD_CLOEXEC);
    m_ep = epoll_create1(EPOLL_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = m_listen;
    epoll_ctl(m_ep, EPOLL_CTL_ADD, m_listen, &ev);
    ev.data.fd = m_sig;
    epoll_ctl(m_ep, EPOLL_CTL_ADD, m_sig, &ev);

    std::printf("krt_canhub listening on %s\n", path.c_str());
    std::fflush(stdout);

    bool running = true;
    epoll_event evs[64];
    while (running) {
        int timeout = -1;
        if (!m_held.empty())
            timeout = int(std::max<int64_t>(0, m_held.front().due - nowMs()));
        if (m_readPaused) {
            const int free = int(std::max<double>(1, (m_busFreeUs - double(nowUs())) / 1000 + 1));
            timeout = timeout < 0 ? free : std::min(timeout, free);
        }
        const int n = epoll_wait(m_ep, evs, 64, timeout);
        if (n < 0 && errno != EINTR)
            break;
        for (int i = 0; i < n; ++i) {
            const int fd = evs[i].data.fd;
            if (fd == m_sig) {
                running = false;
            } else if (fd == m_listen) {
                accept();
            } else {
                auto it = m_members.find(fd);
                if (it == m_members.end())
                    continue;
                if (evs[i].events & EPOLLOUT)
                    flush(it->second);
                if (evs[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR))
                    readFrom(fd);
            }
        }
        if (m_readPaused && busFree())
            pauseReading(false);
        const int64_t t = nowMs();
        while (!m_held.empty() && m_held.front().due <= t) {
            const Held h = m_held.front();
            m_held.pop_front();
            dispatch(h.from, h.f);
        }
    }
    ::unlink(path.c_str());
    std::fprintf(stderr, "krt_canhub: frames in %llu, out %llu, dropped %llu, bad %llu, overflow %llu\n",
                 (unsigned long long)m_in, (unsigned long long)m_out, (unsigned long long)m_dropped,
                 (unsigned long long)m_bad, (unsigned long long)m_overflow);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argv[1][0] == '-') {
        usage();
        return 2;
    }
    double drop = 0, delay = 0, seed = 1, rate = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        bool ok = false;
        if (a == "--drop")
            ok = parseNum(argv[++i], 0, 100, &drop);
        else if (a == "--delay-ms")
            ok = parseNum(argv[++i], 0, 600000, &delay);
        else if (a == "--seed")
            ok = parseNum(argv[++i], 0, 4294967295.0, &seed);
        else if (a == "--rate")
            ok = parseNum(argv[++i], 1, 1e7, &rate);
        if (!ok) {
            usage();
            return 2;
        }
    }
    Hub hub(drop, int(delay), unsigned(seed), rate);
    return hub.run(argv[1]);
}
