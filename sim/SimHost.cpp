#include "SimHost.h"

#include "link/PumpWait.h"

#include <QSocketNotifier>

namespace vardex::sim {

namespace {
// 9600 baud with 8 data bits, no parity and 2 stop bits: 11 bits a character.
constexpr double kMsPerChar = 11.0 * 1000.0 / 9600.0;
constexpr int kRefusalDelayMs = 2000;
constexpr int kConnectDelayMs = 3000;
} // namespace

SimHost::SimHost(const Options& options, QObject* parent) : QObject(parent), m_options(options)
{
    m_modem.connects = options.modemConnects;
    m_clock.start();
    if (!m_pty.isOpen())
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_pty.masterFd(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SimHost::readMaster);
    m_pace.setTimerType(Qt::PreciseTimer);
    connect(&m_pace, &QTimer::timeout, this, &SimHost::pump);
}

SimHost::~SimHost() = default;

QList<QByteArray> SimHost::commands() const
{
    QList<QByteArray> out;
    for (const Received& r : m_received)
        out.append(r.bytes);
    return out;
}

void SimHost::readMaster()
{
    const QByteArray bytes = m_pty.readFromProgram();
    if (bytes.isEmpty())
        return;
    for (char c : bytes) {
        m_partial.append(c);
        if (c == '\r') {
            m_received.append(Received{m_clock.elapsed(), m_partial});
            emit commandReceived(m_partial);
            m_partial.clear();
        }
    }
    if (m_options.unplugAtCommand >= 0 && m_received.size() >= m_options.unplugAtCommand) {
        unplug();
        return;
    }
    if (m_options.silent)
        return;
    if (m_options.flood > 0) {
        deliver(QByteArray("\r\n").repeated(m_options.flood / 2));
        return;
    }
    if (m_options.garbage || m_options.shortGarbage) {
        QByteArray noise;
        if (m_options.shortGarbage) {
            noise = "?x\r\n";
        } else {
            m_random = m_random * 1103515245u + 12345u;
            const int n = 1 + static_cast<int>((m_random >> 16) % 40);
            for (int i = 0; i < n; ++i) {
                m_random = m_random * 1103515245u + 12345u;
                noise.append(static_cast<char>(m_random >> 16));
            }
        }
        deliver(noise);
        return;
    }
    QByteArray reply;
    if (m_options.modem) {
        QByteArray later;
        reply = m_modem.feed(bytes, &later);
        if (!later.isEmpty()) {
            const int delay = scaledMs(m_modem.online() ? kConnectDelayMs : kRefusalDelayMs);
            QTimer::singleShot(delay, this, [this, later] { deliver(later); });
        }
    } else {
        reply = m_unit.feed(bytes);
    }
    deliver(reply);
}

void SimHost::unplug()
{
    m_pace.stop();
    m_queue.clear();
    m_notifier.reset();
    m_pty.unplug();
}

void SimHost::deliver(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    m_queue.append(bytes);
    if (!m_options.paced && m_options.splitMax <= 0) {
        pump();
        return;
    }
    if (!m_pace.isActive()) {
        m_burst.start();
        m_burstSent = 0;
        m_pace.start(1); // the due characters are worked out from the clock at each tick
        pump();
    }
}

void SimHost::pump()
{
    qsizetype n = m_queue.size();
    if (m_options.paced) {
        // As many characters as the line has carried since the run began, so the rate is exact whatever
        // the timer's granularity.
        const double charMs = kMsPerChar * timeScale();
        const qint64 due = static_cast<qint64>(m_burst.nsecsElapsed() / 1e6 / charMs) + 1;
        n = qMin<qsizetype>(n, qMax<qint64>(0, due - m_burstSent));
    }
    if (m_options.splitMax > 0) {
        // One small batch a tick, so the program reads the reply in as many pieces.
        m_random = m_random * 1103515245u + 12345u;
        n = qMin<qsizetype>(n, 1 + static_cast<qsizetype>((m_random >> 16) % static_cast<unsigned>(m_options.splitMax)));
    }
    if (m_options.hangUpAfter >= 0 && n >= m_options.hangUpAfter - m_sent) {
        n = qMax<qint64>(0, m_options.hangUpAfter - m_sent);
        if (n > 0)
            m_sent += m_pty.writeToProgram(m_queue.left(n));
        unplug();
        emit hungUp();
        return;
    }
    if (m_options.stopAfter >= 0 && n > m_options.stopAfter - m_sent) {
        n = qMax<qint64>(0, m_options.stopAfter - m_sent);
        if (n == 0)
            m_queue.clear(); // unplugged: the rest never reaches the line
    }
    if (n > 0) {
        // A full terminal buffer takes only part: the rest waits for the program to read, as a unit's
        // output waits for the line.
        n = m_pty.writeToProgram(m_queue.left(n));
        m_sent += n;
        m_burstSent += n;
        m_queue.remove(0, n);
    }
    if (m_queue.isEmpty())
        m_pace.stop();
    else if (!m_pace.isActive())
        m_pace.start(1);
}

} // namespace vardex::sim
