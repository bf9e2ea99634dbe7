// flood-relay: a hostile line between the programmer and the simulated unit. When the programmer sends a
// chosen command, a flood goes out ahead of the unit's reply: empty lines, or one line of junk that never
// ends. The unit's own reply follows the flood, so a flood that the programmer survives still ends in a
// reply it can read.
//
//   flood-relay UNIT_DEVICE --reply PREFIX (--empty-lines N | --junk N) [--chunk BYTES] [--pause MS]
//
// It prints "device PATH" (the pseudo-terminal the programmer opens), relays both ways, and prints "flood"
// once the flood's first bytes are out. The flood goes out `--chunk` bytes at a time (4096 unless given),
// `--pause` milliseconds apart (none unless given): one byte a millisecond is a drip feed. The programmer's
// side is never waited on: what it does not read waits here, so the relay goes on reading the programmer's
// commands whatever it floods.
#include "RelaySupport.h"
#include "sim/Pty.h"

#include <QByteArray>

#include <cstdlib>
#include <poll.h>
#include <utility>

using relay::nowMs;

namespace {

// The flood still to send, made a chunk at a time: a flood of a hundred megabytes is never held whole.
struct Flood
{
    QByteArray unit = "\r\n"; // what it repeats: an empty line, or a junk byte
    qint64 left = 0;          // bytes not yet sent
    qsizetype chunk = 4096;
    int pauseMs = 0;
    bool started = false;
    long long nextMs = 0;

    QByteArray next()
    {
        const qint64 size = qMin<qint64>(left, chunk) / unit.size() * unit.size();
        return unit.repeated(qMax<qint64>(size, unit.size()) / unit.size());
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: flood-relay UNIT_DEVICE --reply PREFIX (--empty-lines N | --junk N)\n");
        return 2;
    }
    // Every option takes a value; the last one given counts.
    const auto option = [argc, argv](const char* name) -> const char* {
        const char* value = nullptr;
        for (int i = 2; i + 1 < argc; ++i)
            value = std::strcmp(argv[i], name) == 0 ? argv[i + 1] : value;
        return value;
    };
    const QByteArray prefix = option("--reply");
    Flood flood;
    if (const char* lines = option("--empty-lines"))
        flood.left = QByteArray(lines).toLongLong() * 2;
    if (const char* bytes = option("--junk")) {
        flood.unit = "A";
        flood.left = QByteArray(bytes).toLongLong();
    }
    if (const char* chunk = option("--chunk"))
        flood.chunk = qMax(1, std::atoi(chunk));
    if (const char* pause = option("--pause"))
        flood.pauseMs = std::atoi(pause);
    QByteArray command;   // what the programmer is sending, up to its CR
    QByteArray toProgram; // out, not yet taken by the terminal
    QByteArray held;      // the unit's bytes, held while a flood goes out ahead of them
    bool flooding = false;
    vardex::sim::Pty program;
    const QByteArray path = program.slavePath().toLocal8Bit();
    const int unit = program.isOpen() ? relay::serve("flood-relay", argv[1], path.constData()) : -1;
    if (unit < 0)
        return 1;
    while (!relay::g_stop) {
        const bool floodDue = flooding && flood.left > 0 && nowMs() >= flood.nextMs;
        if (floodDue && toProgram.isEmpty()) {
            toProgram = flood.next();
            flood.left -= toProgram.size();
            flood.nextMs = nowMs() + flood.pauseMs;
            if (!std::exchange(flood.started, true)) {
                std::printf("flood\n");
                std::fflush(stdout);
            }
        }
        if (!flooding || flood.left <= 0) {
            toProgram += held;
            held.clear();
        }
        pollfd fds[2] = {{program.masterFd(), short(POLLIN | (toProgram.isEmpty() ? 0 : POLLOUT)), 0},
                         {unit, POLLIN, 0}};
        const int timeout = flooding && flood.left > 0 ? qMax(0, int(flood.nextMs - nowMs())) : 100;
        if (::poll(fds, 2, qMin(timeout, 100)) < 0 && errno != EINTR)
            break;
        char buffer[4096];
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(program.masterFd(), buffer, sizeof buffer);
            if (n > 0 && ::write(unit, buffer, size_t(n)) < 0 && errno != EAGAIN)
                break; // the unit went away
            for (ssize_t i = 0; i < n; ++i) {
                if (buffer[i] != '\r') {
                    command.append(buffer[i]);
                    continue;
                }
                if (!flooding && command.startsWith(prefix))
                    flooding = true;
                command.clear();
            }
        }
        if (fds[0].revents & POLLOUT && !toProgram.isEmpty()) {
            const ssize_t n = ::write(program.masterFd(), toProgram.constData(), size_t(toProgram.size()));
            if (n > 0)
                toProgram.remove(0, n);
        }
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(unit, buffer, sizeof buffer);
            if (n <= 0 && errno != EAGAIN)
                break; // the unit went away
            if (n > 0)
                held.append(buffer, n);
        }
    }
    ::close(unit);
    return 0;
}
