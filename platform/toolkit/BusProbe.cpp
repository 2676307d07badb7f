#include "BusProbe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/posix/Fd.h"
#include "platform/trace/Trace.h"

TRACE_CATEGORY(lcAccessibility, "platform.toolkit.accessibility")

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Where the bridge is pointed when it is to stay out: no socket, so the
// connection fails at once.
constexpr const char* kNoBus = "unix:path=/dev/null";

struct SocketAddress {
    std::string name;
    bool abstract = false;
};

// "%2d" and the like, as D-Bus addresses escape bytes.
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::strtol(std::string(text.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The first Unix socket the address list names; none for other transports.
std::optional<SocketAddress> FirstSocket(std::string_view addresses) {
    while (!addresses.empty()) {
        const std::size_t end = addresses.find(';');
        std::string_view one = addresses.substr(0, end);
        addresses = end == std::string_view::npos ? std::string_view() : addresses.substr(end + 1);
        if (!one.starts_with("unix:")) {
            continue;
        }
        one.remove_prefix(5);
        while (!one.empty()) {
            const std::size_t comma = one.find(',');
            const std::string_view pair = one.substr(0, comma);
            one = comma == std::string_view::npos ? std::string_view() : one.substr(comma + 1);
            if (pair.starts_with("path=")) {
                return SocketAddress{Unescape(pair.substr(5)), false};
            }
            if (pair.starts_with("abstract=")) {
                return SocketAddress{Unescape(pair.substr(9)), true};
            }
        }
    }
    return std::nullopt;
}

// A connection that gives up at its deadline.
class Line {
public:
    Line(Fd fd, Clock::time_point deadline) : fd_(std::move(fd)), deadline_(deadline) {}

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n > 0) {
                bytes.remove_prefix(std::size_t(n));
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                return false;
            } else if (!Wait(POLLOUT)) {
                return false;
            }
        }
        return true;
    }
    // Adds what arrives to `in`; false at the deadline, the end or an error.
    bool Receive(std::string& in) {
        char chunk[4096];
        while (true) {
            const ssize_t n = ::recv(fd_.get(), chunk, sizeof chunk, 0);
            if (n > 0) {
                in.append(chunk, std::size_t(n));
                return true;
            }
            if (n == 0 || (errno != EAGAIN && errno != EINTR) || !Wait(POLLIN)) {
                return false;
            }
        }
    }
    bool TimedOut() const { return Clock::now() >= deadline_; }

private:
    bool Wait(short events) {
        // Rounded up: a wait that ends early would look like a hang-up.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{fd_.get(), events, 0};
        return ::poll(&p, 1, int(left.count())) > 0;
    }

    Fd fd_;
    Clock::time_point deadline_;
};

// ---- the few messages the probe sends and reads -------------------------------

void Pad(std::string& m, std::size_t to) {
    while (m.size() % to != 0) {
        m += '\0';
    }
}
void PutU32(std::string& m, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        m += char((v >> (8 * i)) & 0xFF);
    }
}

// A method call without arguments, little-endian.
std::string MethodCall(std::uint32_t serial, std::string_view path, std::string_view interface,
                       std::string_view member, std::string_view destination, bool noAutoStart) {
    std::string m{'l', 1, char(noAutoStart ? 2 : 0), 1};
    PutU32(m, 0);  // no body
    PutU32(m, serial);
    std::string fields;
    const auto field = [&](char code, char type, std::string_view value) {
        while ((16 + fields.size()) % 8 != 0) {
            fields += '\0';
        }
        fields += code;
        fields += '\1';
        fields += type;
        fields += '\0';
        PutU32(fields, std::uint32_t(value.size()));
        fields.append(value);
        fields += '\0';
    };
    field(1, 'o', path);
    field(2, 's', interface);
    field(3, 's', member);
    field(6, 's', destination);
    PutU32(m, std::uint32_t(fields.size()));
    m += fields;
    Pad(m, 8);
    return m;
}

struct Reply {
    int type = 0;  // 2 a return, 3 an error; others are not replies
    std::uint32_t replySerial = 0;
    std::string signature;
    std::string body;
};

// Takes one whole message off the front of `in`; none while it is not whole.
// `bad` says the bytes are no message the probe can read.
std::optional<Reply> TakeMessage(std::string& in, bool& bad) {
    if (in.size() < 16) {
        return std::nullopt;
    }
    const bool little = in[0] == 'l';
    if (!little && in[0] != 'B') {
        bad = true;
        return std::nullopt;
    }
    const auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = std::uint32_t(std::uint8_t(in[at + std::size_t(i)]));
            v |= little ? byte << (8 * i) : byte << (8 * (3 - i));
        }
        return v;
    };
    const std::size_t fieldsLength = u32(12);
    const std::size_t bodyLength = u32(4);
    if (fieldsLength > (1u << 20) || bodyLength > (1u << 20)) {
        bad = true;
        return std::nullopt;
    }
    const std::size_t bodyAt = (16 + fieldsLength + 7) / 8 * 8;
    if (in.size() < bodyAt + bodyLength) {
        return std::nullopt;
    }
    Reply reply;
    reply.type = std::uint8_t(in[1]);
    // The header fields, each read only as far as the header goes: past what
    // the probe cannot read, nothing it needs follows.
    const std::size_t end = 16 + fieldsLength;
    std::size_t at = 16;
    const auto fits = [&](std::size_t n) { return at + n <= end; };
    while (at < end) {
        at = (at + 7) / 8 * 8;
        if (!fits(3)) {
            break;
        }
        const int code = std::uint8_t(in[at]);
        const std::size_t typeLength = std::uint8_t(in[at + 1]);
        const char type = in[at + 2];
        at += 3 + typeLength;
        if (type == 'u' || type == 'i' || type == 's' || type == 'o') {
            at = (at + 3) / 4 * 4;
            if (!fits(4)) {
                break;
            }
            const std::uint32_t value = u32(at);
            if (type == 'u' && code == 5) {
                reply.replySerial = value;
            }
            at += type == 'u' || type == 'i' ? 4 : 4 + std::size_t(value) + 1;
        } else if (type == 'g' && fits(1)) {
            const std::size_t length = std::uint8_t(in[at]);
            if (code == 8 && fits(1 + length)) {
                reply.signature = in.substr(at + 1, length);
            }
            at += 1 + length + 1;
        } else if (type == 'y') {
            at += 1;
        } else {
            break;
        }
    }
    reply.body = in.substr(bodyAt, bodyLength);
    in.erase(0, bodyAt + bodyLength);
    return reply;
}

// Reads until the reply to `serial` is whole: none at the deadline.
std::optional<Reply> AwaitReply(Line& line, std::string& in, std::uint32_t serial) {
    while (true) {
        bool bad = false;
        while (std::optional<Reply> m = TakeMessage(in, bad)) {
            if ((m->type == 2 || m->type == 3) && m->replySerial == serial) {
                return m;
            }
        }
        if (bad || !line.Receive(in)) {
            return std::nullopt;
        }
    }
}

// Connects and says Hello within the line's time; the line stays open for
// more where the bus answered.
BusAnswer Greet(std::string_view address, std::chrono::milliseconds wait, std::optional<Line>& line,
                std::string& in) {
    const std::optional<SocketAddress> where = FirstSocket(address);
    if (!where) {
        return address.empty() ? BusAnswer::Absent : BusAnswer::Answers;
    }
    sockaddr_un sa{};
    sa.sun_family = AF_UNIX;
    const std::size_t skip = where->abstract ? 1 : 0;  // an abstract name starts with a zero
    if (where->name.empty() || where->name.size() + skip + 1 > sizeof sa.sun_path) {
        return BusAnswer::Absent;
    }
    std::memcpy(sa.sun_path + skip, where->name.data(), where->name.size());
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + skip + where->name.size() +
                                  (where->abstract ? 0 : 1));
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd) {
        return BusAnswer::Absent;
    }
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&sa), length) != 0) {
        // A full backlog: the daemon takes no connection, as a stopped one.
        return errno == EAGAIN ? BusAnswer::Silent : BusAnswer::Absent;
    }
    line.emplace(std::move(fd), Clock::now() + wait);

    // The credentials, then Hello once the bus accepts them.
    std::string hex;
    for (const char c : std::to_string(::getuid())) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[std::uint8_t(c) >> 4];
        hex += digits[std::uint8_t(c) & 0xF];
    }
    if (!line->Send(std::string("\0AUTH EXTERNAL ", 15) + hex + "\r\n")) {
        return line->TimedOut() ? BusAnswer::Silent : BusAnswer::Absent;
    }
    while (in.find("\r\n") == std::string::npos) {
        if (!line->Receive(in)) {
            return line->TimedOut() ? BusAnswer::Silent : BusAnswer::Answers;  // or it hung up
        }
    }
    if (!in.starts_with("OK ")) {
        qCDebug(lcAccessibility) << "a bus refused the probe's credentials:" << in.c_str();
        line.reset();
        return BusAnswer::Answers;  // refused: the bridge is told so at once too
    }
    in.erase(0, in.find("\r\n") + 2);
    const std::string bus = "org.freedesktop.DBus";
    if (!line->Send("BEGIN\r\n" +
                    MethodCall(1, "/org/freedesktop/DBus", bus, "Hello", bus, false)) ||
        !AwaitReply(*line, in, 1)) {
        const bool silent = line->TimedOut();
        line.reset();
        return silent ? BusAnswer::Silent : BusAnswer::Answers;  // or it hung up
    }
    return BusAnswer::Answers;
}

}  // namespace

BusAnswer ProbeBus(std::string_view address, std::chrono::milliseconds wait) {
    std::optional<Line> line;
    std::string in;
    return Greet(address, wait, line, in);
}

void SkipSilentAccessibilityBus(std::chrono::milliseconds wait) {
    const auto skip = [](const char* why) {
        qCDebug(lcAccessibility) << why << "- starting without the accessibility bridge";
        ::setenv("AT_SPI_BUS_ADDRESS", kNoBus, 1);
    };
    // An accessibility bus named outright is the one the bridge uses alone.
    if (const char* named = std::getenv("AT_SPI_BUS_ADDRESS"); named && *named) {
        if (ProbeBus(named, wait) == BusAnswer::Silent) {
            skip("the accessibility bus in AT_SPI_BUS_ADDRESS does not answer");
        }
        return;
    }
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::optional<Line> line;
    std::string in;
    const BusAnswer answer = session ? Greet(session, wait, line, in) : BusAnswer::Absent;
    if (answer == BusAnswer::Silent) {
        // Not only the bridge: Qt's desktop theme (6.5 and later) also waits
        // for the session bus as it starts. Nothing gets through it anyway.
        skip("the session bus does not answer");
        qCDebug(lcAccessibility) << "starting without the session bus";
        ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
    }
    if (answer != BusAnswer::Answers || !line) {
        return;
    }
    // The accessibility bus's address, from its service on the session bus,
    // which is not started here: the bridge does not start it either.
    const std::string service = "org.a11y.Bus";
    std::optional<Reply> reply;
    if (line->Send(MethodCall(2, "/org/a11y/bus", service, "GetAddress", service, true))) {
        reply = AwaitReply(*line, in, 2);
    }
    if (!reply) {
        if (line->TimedOut()) {
            skip("the accessibility service on the session bus does not answer");
        } else {
            qCDebug(lcAccessibility) << "the session bus hung up on the probe";
        }
        return;
    }
    if (reply->type != 2 || reply->signature != "s" || reply->body.size() <= 4) {
        // No accessibility service: the bridge stays idle by itself.
        qCDebug(lcAccessibility) << "no accessibility bus on the session bus";
        return;
    }
    const std::string a11y = reply->body.substr(4).c_str();
    if (ProbeBus(a11y, wait) == BusAnswer::Silent) {
        skip("the accessibility bus does not answer");
    } else {
        qCDebug(lcAccessibility) << "the accessibility bus" << a11y.c_str() << "answers";
    }
}

}  // namespace platform
