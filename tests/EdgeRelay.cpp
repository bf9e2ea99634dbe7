// edge-relay: stands between the programmer and the simulated unit and damages the unit's replies on the way,
// any byte anywhere, so the program's edges can be attacked from outside.
//
//   edge-relay UNIT_DEVICE [--reply PREFIX] [--line N] [--byte HEX --at start|middle|end] [--drop] [--double]
//              [--merge] [--echo]
//
// It prints "device PATH" (the pseudo-terminal the programmer opens) and relays both ways. The reply lines
// counted are those the unit sends after the last command that starts with PREFIX (any command when none is
// given), from 1; line N of that reply gets the byte, is dropped, sent twice, or run into the next one. --echo
// sends the programmer's own bytes back to it first, as a modem in command mode does.
#include "RelaySupport.h"
#include "sim/Pty.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct Rule
{
    QByteArray reply; // the command whose reply is damaged (prefix); empty: every reply
    int line = 0;
    int byte = -1;
    QByteArray at = "start";
    bool drop = false;
    bool twice = false;
    bool merge = false;
    bool echo = false;
};

void writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 50);
            continue;
        }
        if (n <= 0)
            return;
        done += n;
    }
}

// One whole reply line (its CR LF included) as the rule has it sent.
QByteArray damaged(const Rule& rule, const QByteArray& line, int number)
{
    if (rule.line != number)
        return line;
    if (rule.drop)
        return {};
    if (rule.twice)
        return line + line;
    if (rule.merge)
        return line.left(line.size() - 2);
    if (rule.byte >= 0) {
        const QByteArray body = line.left(line.size() - 2);
        const qsizetype at = rule.at == "end" ? body.size() : rule.at == "middle" ? body.size() / 2 : 0;
        return body.left(at) + char(rule.byte) + body.mid(at) + "\r\n";
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: edge-relay UNIT_DEVICE [rules]\n");
        return 2;
    }
    Rule rule;
    for (int i = 2; i < argc; ++i) {
        const QByteArray a = argv[i];
        const QByteArray v = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (a == "--reply")
            rule.reply = v, ++i;
        else if (a == "--line")
            rule.line = v.toInt(), ++i;
        else if (a == "--byte")
            rule.byte = v.toInt(nullptr, 16), ++i;
        else if (a == "--at")
            rule.at = v, ++i;
        else if (a == "--drop")
            rule.drop = true;
        else if (a == "--double")
            rule.twice = true;
        else if (a == "--merge")
            rule.merge = true;
        else if (a == "--echo")
            rule.echo = true;
    }
    vardex::sim::Pty program;
    const QByteArray path = program.slavePath().toLocal8Bit();
    const int unit = program.isOpen() ? relay::serve("edge-relay", argv[1], path.constData()) : -1;
    if (unit < 0)
        return 1;

    QByteArray command;    // what the programmer is sending, up to its CR
    QByteArray pending;    // the unit's bytes not yet ended by CR LF
    bool counting = rule.reply.isEmpty();
    int lineNumber = 0;
    while (!relay::g_stop) {
        pollfd fds[2] = {{program.masterFd(), POLLIN, 0}, {unit, POLLIN, 0}};
        if (::poll(fds, 2, 100) < 0 && errno != EINTR)
            break;
        char buffer[4096];
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(program.masterFd(), buffer, sizeof buffer);
            if (n > 0) {
                const QByteArray bytes(buffer, n);
                if (rule.echo)
                    writeAll(program.masterFd(), bytes);
                writeAll(unit, bytes);
                for (const char c : bytes) {
                    if (c != '\r') {
                        command.append(c);
                        continue;
                    }
                    // A new command: its reply is counted from line 1 when it is the one the rule is for.
                    if (rule.reply.isEmpty() || command.startsWith(rule.reply)) {
                        counting = true;
                        lineNumber = 0;
                    } else if (!rule.reply.isEmpty()) {
                        counting = false;
                    }
                    command.clear();
                }
            }
        }
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(unit, buffer, sizeof buffer);
            if (n <= 0 && errno != EAGAIN)
                break; // the unit went away
            if (n > 0) {
                pending.append(buffer, n);
                QByteArray out;
                for (qsizetype end = pending.indexOf("\r\n"); end >= 0; end = pending.indexOf("\r\n")) {
                    const QByteArray line = pending.left(end + 2);
                    pending.remove(0, end + 2);
                    out += counting ? damaged(rule, line, ++lineNumber) : line;
                }
                writeAll(program.masterFd(), out);
            }
        }
    }
    ::close(unit);
    return 0;
}
