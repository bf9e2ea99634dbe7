// hostile-server: a serial device server in front of the simulated unit that misbehaves on purpose, as a
// server on a building's network may: the wrong kind of server, a Telnet that never settles, bytes left
// unescaped, a connection closed at any step.
//
//   hostile-server UNIT_DEVICE --mode MODE [--close-at N]
//
// MODE is one of
//   raw          no Telnet at all: every byte the programmer sends reaches the unit, its negotiation included
//   refuse       Telnet that refuses every option, the serial port's (COM-PORT-OPTION) among them
//   chatter      Telnet that never stops negotiating: asks for option after option and never answers COM-PORT
//   endless-sub  agrees to COM-PORT, then opens a subnegotiation it never closes, the unit's bytes inside it
//   undoubled    agrees to COM-PORT and relays, but passes the unit's byte 255 as it is (not doubled)
//   good         agrees to COM-PORT and relays as a server should
// --close-at N closes the connection once N of the unit's bytes have gone out (with good or undoubled).
//
// It prints "port N" (where it listens on 127.0.0.1), serves one connection at a time, and ends on SIGTERM.
#include "RelaySupport.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>

namespace {

constexpr unsigned char kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250, kSe = 240;
constexpr unsigned char kComPort = 44;

bool sendAll(int fd, const std::string& bytes)
{
    return relay::sendAll(fd, bytes.data(), bytes.size());
}

std::string command(unsigned char verb, unsigned char option)
{
    return std::string{char(kIac), char(verb), char(option)};
}

// The programmer's side of one connection: its Telnet taken out of what goes to the unit, and answered.
struct Connection
{
    std::string mode;
    enum class State { Data, Iac, Command, Sub, SubIac } state = State::Data;
    unsigned char verb = 0;
    bool agreed = false; // DO COM-PORT sent

    // The bytes for the unit, and the answers for the programmer, from what the programmer sent.
    void take(const char* data, ssize_t size, std::string* toUnit, std::string* answers)
    {
        for (ssize_t i = 0; i < size; ++i) {
            const auto b = static_cast<unsigned char>(data[i]);
            if (mode == "raw") {
                toUnit->push_back(char(b));
                continue;
            }
            switch (state) {
            case State::Data:
                if (b == kIac)
                    state = State::Iac;
                else
                    toUnit->push_back(char(b));
                break;
            case State::Iac:
                if (b == kIac)
                    toUnit->push_back(char(b)); // a data byte 255, doubled
                verb = b;
                state = b == kSb ? State::Sub : b >= kWill ? State::Command : State::Data;
                break;
            case State::Command:
                answer(verb, b, answers);
                state = State::Data;
                break;
            case State::Sub:
                state = b == kIac ? State::SubIac : State::Sub;
                break;
            case State::SubIac:
                state = b == kSe ? State::Data : State::Sub;
                break;
            }
        }
    }

    void answer(unsigned char verb, unsigned char option, std::string* answers)
    {
        if (mode == "chatter")
            return; // its own requests go out without end; it never answers the programmer's
        const bool take = mode != "refuse";
        if (verb == kWill) {
            *answers += command(take ? kDo : kDont, option);
            agreed = agreed || (take && option == kComPort);
        } else if (verb == kDo) {
            *answers += command(take ? kWill : kWont, option);
        }
    }

    // The unit's bytes as this server hands them on.
    std::string fromUnit(const char* data, ssize_t size) const
    {
        std::string out;
        for (ssize_t i = 0; i < size; ++i) {
            out.push_back(data[i]);
            if (static_cast<unsigned char>(data[i]) == kIac && mode != "raw" && mode != "undoubled")
                out.push_back(data[i]);
        }
        return out;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: hostile-server UNIT_DEVICE --mode MODE [--close-at N]\n");
        return 2;
    }
    std::string mode;
    long long closeAt = -1;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mode") == 0)
            mode = argv[i + 1];
        else if (std::strcmp(argv[i], "--close-at") == 0)
            closeAt = std::atoll(argv[i + 1]);
    }
    const int unit = relay::openUnit("hostile-server", argv[1]);
    if (unit < 0)
        return 1;
    relay::stopOnSignals();
    const int listener = relay::listenOnLoopback();
    if (listener < 0)
        return 1;

    int program = -1;
    Connection connection;
    long long sent = 0;        // the unit's bytes handed on in this connection
    unsigned char nextAsk = 0; // chatter: the option it asks for next
    while (!relay::g_stop) {
        pollfd fds[3] = {{listener, POLLIN, 0}, {program, POLLIN, 0}, {unit, POLLIN, 0}};
        const bool chattering = program >= 0 && mode == "chatter";
        if (::poll(fds, 3, chattering ? 1 : 100) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            const int next = ::accept(listener, nullptr, nullptr);
            if (next >= 0 && program >= 0) {
                ::close(next); // one at a time
            } else if (next >= 0) {
                program = next;
                const int one = 1;
                ::setsockopt(program, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                connection = Connection{mode};
                sent = 0;
            }
        }
        char buffer[4096];
        if (program >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = ::recv(program, buffer, sizeof buffer, 0);
            if (n <= 0) {
                ::close(program);
                program = -1;
                continue;
            }
            std::string toUnit, answers;
            const bool wasAgreed = connection.agreed;
            connection.take(buffer, n, &toUnit, &answers);
            if (connection.agreed && !wasAgreed && mode == "endless-sub")
                answers += std::string{char(kIac), char(kSb), char(kComPort)}; // ... and never IAC SE
            if (!toUnit.empty() && ::write(unit, toUnit.data(), toUnit.size()) < 0 && errno != EAGAIN)
                break; // the unit went away
            if (!answers.empty())
                sendAll(program, answers);
        }
        if (chattering) {
            std::string asks;
            for (int i = 0; i < 16; ++i, ++nextAsk)
                asks += command(nextAsk % 2 ? kWill : kDo, nextAsk == kComPort ? 0 : nextAsk);
            if (!sendAll(program, asks)) {
                ::close(program);
                program = -1;
            }
        }
        if (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(unit, buffer, sizeof buffer);
            if (n <= 0 && errno != EAGAIN)
                break; // the unit went away
            if (n > 0 && program >= 0) {
                std::string out = connection.fromUnit(buffer, n);
                bool closing = false;
                if (closeAt >= 0 && sent + n >= closeAt) {
                    out = connection.fromUnit(buffer, static_cast<ssize_t>(closeAt - sent));
                    closing = true;
                }
                sent += n;
                if (!sendAll(program, out) || closing) {
                    ::close(program);
                    program = -1;
                }
            }
        }
    }
    if (program >= 0)
        ::close(program);
    ::close(listener);
    ::close(unit);
    return 0;
}
