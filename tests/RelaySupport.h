#pragma once

// What the relays the tests put between the programs share: they stop on SIGTERM or SIGINT, keep time in
// milliseconds, and open the simulated unit's terminal raw. Plain POSIX: a relay links nothing of the program.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace relay {
inline volatile std::sig_atomic_t g_stop = 0;
} // namespace relay

extern "C" inline void relayStop(int)
{
    relay::g_stop = 1;
}

namespace relay {

inline void stopOnSignals()
{
    std::signal(SIGTERM, relayStop);
    std::signal(SIGINT, relayStop);
}

inline long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Sends every byte on a socket that does not block, waiting while its buffer is full; false once it is closed.
inline bool sendAll(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 50);
            continue;
        }
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A socket listening on 127.0.0.1 at a port of the system's choice, announced as "port N"; -1 when none can be had.
inline int listenOnLoopback()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in here{};
    here.sin_family = AF_INET;
    here.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof here;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&here), sizeof here) != 0 ||
        ::listen(listener, 4) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&here), &length) != 0)
        return -1;
    std::printf("port %d\n", ntohs(here.sin_port));
    std::fflush(stdout);
    return listener;
}

// The unit's end of the line, opened raw and without blocking; -1, said on standard error, when it cannot be.
inline int openUnit(const char* relayName, const char* path)
{
    const int unit = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (unit < 0) {
        std::fprintf(stderr, "%s: cannot open %s: %s\n", relayName, path, std::strerror(errno));
        return -1;
    }
    termios tio{};
    if (tcgetattr(unit, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(unit, TCSANOW, &tio);
    }
    return unit;
}

// Begins a relay in front of the unit at `unitPath`: the unit's end opened, the stop on signals set, and
// "device PATH" printed (the terminal the programmer is to open). The unit's descriptor, or -1.
inline int serve(const char* relayName, const char* unitPath, const char* programPath)
{
    const int unit = openUnit(relayName, unitPath);
    if (unit < 0)
        return -1;
    stopOnSignals();
    std::printf("device %s\n", programPath);
    std::fflush(stdout);
    return unit;
}

} // namespace relay
