#include "SerialTrace.h"

namespace vardex {

void SerialTrace::restart()
{
    m_entries.clear();
    m_bytes = 0;
    m_lastSent.clear();
    m_clock.start();
}

void SerialTrace::sent(const QByteArray& shownBytes)
{
    m_lastSent = shownBytes;
    keep({m_clock.isValid() ? m_clock.elapsed() : 0, Direction::Sent, shownBytes, {}});
}

void SerialTrace::received(const QByteArray& bytes)
{
    QByteArray kept = bytes;
    if (m_lastSent.startsWith("ra") || m_lastSent.startsWith("rp03")) {
        for (const QByteArray& secret : m_secrets) {
            if (!secret.isEmpty())
                kept.replace(secret, QByteArray(secret.size(), '*'));
        }
    }
    keep({m_clock.isValid() ? m_clock.elapsed() : 0, Direction::Received, kept, m_lastSent});
}

void SerialTrace::keep(Entry entry)
{
    m_bytes += entry.bytes.size();
    m_entries.append(std::move(entry));
    while (m_bytes > kLimitBytes && !m_entries.isEmpty()) {
        m_bytes -= m_entries.first().bytes.size();
        m_entries.removeFirst();
    }
}

QString SerialTrace::printable(const QByteArray& bytes)
{
    QString out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '\r')
            out += QStringLiteral("\\r");
        else if (b == '\n')
            out += QStringLiteral("\\n");
        else if (b < 0x20 || b >= 0x7F)
            out += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(static_cast<char>(b));
    }
    return out;
}

QString SerialTrace::text() const
{
    QString out;
    for (const Entry& e : m_entries) {
        out += QStringLiteral("%1 ms  %2  %3  [%4]")
                   .arg(e.ms, 8)
                   .arg(e.direction == Direction::Sent ? QLatin1Char('>') : QLatin1Char('<'))
                   .arg(printable(e.bytes), QString::fromLatin1(e.bytes.toHex(' ')));
        if (e.direction == Direction::Received && !e.answers.isEmpty())
            out += QStringLiteral("  (to %1)").arg(printable(e.answers));
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace vardex
