// net-relay: a slow or failing network between the programmer and a serial device server. Every byte is held
// for a delay each way; once the server has sent a chosen number of bytes on a connection, the relay drops
// that connection or lets it fall silent.
//
//   net-relay HOST:PORT [--delay MS] [--drop-at N | --stall-at N]
//
// It prints "port N" (where it listens on 127.0.0.1), then relays each connection it takes until SIGTERM.
#include "RelaySupport.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using relay::nowMs;

namespace {

// A piece of what one recv returned, at most 4096 bytes, with the time from which it may go out.
// An empty piece marks the sender's end.
struct Held
{
    long long due;
    std::string bytes;
};

// One way of one connection: what was read, each piece held until its time.
struct Way
{
    int from = -1;
    int to = -1;
    std::deque<Held> held;
    long long passed = 0; // bytes handed on
    bool ended = false;   // the sender closed its side
};

// Both ways share the same two sockets: the one read in one way is the one written in the other.
struct Pair
{
    Way toServer;
    Way toProgram;
    // Once set, due pieces of both ways are taken off and thrown away while the sockets stay open.
    bool stalled = false;
    bool closed = false;
};

int connectTo(const sockaddr_in& address)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // Without this, small writes could be gathered by TCP and arrive later than the chosen delay.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// Closes both sockets once. The flag matters because a descriptor number may be reused by a later
// connection.
void closePair(Pair& pair)
{
    if (pair.closed)
        return;
    ::close(pair.toServer.from);
    ::close(pair.toServer.to);
    pair.closed = true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: net-relay HOST:PORT [--delay MS] [--drop-at N | --stall-at N]\n");
        return 2;
    }
    const std::string target = argv[1];
    long long delay = 0;
    long long dropAt = -1;
    long long stallAt = -1;
    // Options are read as name and value pairs, so a last name without a value is ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const long long value = std::atoll(argv[i + 1]);
        if (option == "--delay")
            delay = value;
        else if (option == "--drop-at")
            dropAt = value;
        else if (option == "--stall-at")
            stallAt = value;
    }
    const size_t colon = target.rfind(':');
    if (colon == std::string::npos)
        return 2;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(std::atoi(target.substr(colon + 1).c_str())));
    // Takes a numeric IPv4 address only; a host name ends the program with status 2.
    if (::inet_pton(AF_INET, target.substr(0, colon).c_str(), &server.sin_addr) != 1)
        return 2;

    relay::stopOnSignals();
    const int listener = relay::listenOnLoopback();
    if (listener < 0)
        return 1;

    std::vector<Pair> pairs;
    while (!relay::g_stop) {
        // Rebuilt on each pass. The listener is first, so fds[i] belongs to ways[i - 1].
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        std::vector<Way*> ways;
        long long next = -1;
        for (Pair& pair : pairs) {
            for (Way* way : {&pair.toServer, &pair.toProgram}) {
                if (pair.closed)
                    continue;
                // An ended way is no longer polled, since its socket would stay readable and wake
                // the loop at once. Its held pieces still set the wait below.
                if (!way->ended) {
                    fds.push_back({way->from, POLLIN, 0});
                    ways.push_back(way);
                }
                // The delay is the same for each piece, so the front one is the first due in its
                // way.
                if (!way->held.empty() && (next < 0 || way->held.front().due < next))
                    next = way->held.front().due;
            }
        }
        // A piece due in 30 ms gives a wait of 30, an overdue one 0. The cap of 100 keeps the stop
        // flag looked at.
        const int timeout = next < 0 ? 100 : static_cast<int>(std::max(0LL, std::min(100LL, next - nowMs())));
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            const int program = ::accept(listener, nullptr, nullptr);
            const int unit = program < 0 ? -1 : connectTo(server);
            if (unit < 0) {
                if (program >= 0)
                    ::close(program);
            } else {
                const int one = 1;
                ::setsockopt(program, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                Pair pair;
                pair.toServer.from = program;
                pair.toServer.to = unit;
                pair.toProgram.from = unit;
                pair.toProgram.to = program;
                pairs.push_back(std::move(pair));
                // Adding a pair may reallocate the vector and leave `ways` dangling. Input not
                // read now is reported by the next poll.
                continue; // the ways' pointers moved
            }
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            Way* way = ways[i - 1];
            char buffer[4096];
            const ssize_t n = ::recv(way->from, buffer, sizeof buffer, 0);
            if (n <= 0)
                way->ended = true;
            way->held.push_back({nowMs() + delay, n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string()});
        }
        const long long now = nowMs();
        for (Pair& pair : pairs) {
            for (Way* way : {&pair.toServer, &pair.toProgram}) {
                // `closed` is tested again for each piece, as the pair may have been closed by the
                // other way or the piece before.
                while (!pair.closed && !way->held.empty() && way->held.front().due <= now) {
                    std::string bytes = std::move(way->held.front().bytes);
                    way->held.pop_front();
                    // Tested before the stall, so a stalled connection still closes when either
                    // side ends.
                    if (bytes.empty()) { // the sender's end, passed on in its turn
                        closePair(pair);
                        break;
                    }
                    // Only the server's bytes are counted against a limit, and a drop limit wins
                    // over a stall limit.
                    const long long limit = way == &pair.toProgram ? (dropAt >= 0 ? dropAt : stallAt) : -1;
                    if (pair.stalled)
                        continue;
                    // With a limit of 10, 6 bytes passed and a piece of 8, the first 4 go out and
                    // the rest is lost. A limit of 0 acts on the first piece without sending any
                    // of it.
                    if (limit >= 0 && way->passed + static_cast<long long>(bytes.size()) >= limit) {
                        relay::sendAll(way->to, bytes.data(), static_cast<size_t>(limit - way->passed));
                        way->passed = limit;
                        if (dropAt >= 0)
                            closePair(pair);
                        else
                            pair.stalled = true;
                        break;
                    }
                    if (!relay::sendAll(way->to, bytes.data(), bytes.size()))
                        closePair(pair);
                    way->passed += static_cast<long long>(bytes.size());
                }
            }
        }
    }
    // Pieces still held at the stop are not sent.
    for (Pair& pair : pairs)
        closePair(pair);
    ::close(listener);
    return 0;
}
