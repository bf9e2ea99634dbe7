#include "SerialTrace.h"

#include "WireText.h"

#include <algorithm>

namespace vardex {

void SerialTrace::restart()
{
    m_entries.clear();
    m_bytes = 0;
    m_lastSent.clear();
    m_reply.clear();
    m_replyStarts.clear();
    m_firstReplyEntry = 0;
    m_dropped = 0;
    m_lastReceivedMs = -1;
    m_clock.start();
}

void SerialTrace::sent(const QByteArray& shownBytes)
{
    m_lastSent = shownBytes;
    m_reply.clear();
    m_replyStarts.clear();
    keep({m_clock.isValid() ? m_clock.elapsed() : 0, Direction::Sent, shownBytes, {}});
    m_firstReplyEntry = m_dropped + m_entries.size();
}

void SerialTrace::notSent()
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).direction == Direction::Sent) {
            m_entries[i].answers = "(not sent: the port refused the write)";
            return;
        }
    }
}

void SerialTrace::received(const QByteArray& bytes)
{
    const qint64 now = m_clock.isValid() ? m_clock.elapsed() : 0;
    const bool soon = m_lastReceivedMs >= 0 && now - m_lastReceivedMs <= kJoinMs;
    m_lastReceivedMs = now;
    const qsizetype replyBefore = m_reply.size();
    // Each line end ends an entry, however the bytes were cut into batches.
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', from);
        const QByteArray piece = bytes.mid(from, end < 0 ? -1 : end + 1 - from);
        from += piece.size();
        // A received entry after the last send (so it answers the same command), open in its line, and
        // these bytes close behind its last ones: they join it.
        const bool join = soon && !m_entries.isEmpty() && m_entries.last().direction == Direction::Received &&
                          !m_entries.last().bytes.endsWith('\n') &&
                          m_entries.last().bytes.size() + piece.size() <= kJoinBytes;
        if (!join)
            m_replyStarts.append(m_reply.size());
        m_reply.append(piece);
        if (join) {
            m_entries.last().bytes.append(piece);
            m_bytes += piece.size();
            trim();
        } else {
            keep({now, Direction::Received, piece, m_lastSent});
        }
    }
    // The PIN stands in the settings reply and in the read-back of a PIN change; a modem in command mode
    // echoes the PIN command itself (shown masked, as stars and its CR).
    const bool echoOfSecret = m_lastSent.size() > 1 && m_lastSent.count('*') == m_lastSent.size() - 1;
    if (m_lastSent.startsWith("ra") || m_lastSent.startsWith("rp03") || echoOfSecret)
        maskReply(replyBefore);
}

void SerialTrace::maskReply(qsizetype from)
{
    // A secret these bytes complete began at most its reach before them; one wholly before that was masked
    // when its bytes came. So each batch costs its own length, however long the reply grows.
    qsizetype reach = 0;
    for (const QByteArray& secret : m_secrets)
        reach = qMax(reach, maskReach(secret));
    const qsizetype first = qMax<qsizetype>(0, from - reach);
    QByteArray masked = m_reply.mid(first);
    for (const QByteArray& secret : m_secrets)
        masked = maskPin(masked, secret);
    for (qsizetype i = first; i < m_reply.size(); ++i) {
        if (masked.at(i - first) != '*' || m_reply.at(i) == '*')
            continue;
        m_reply[i] = '*';
        // The entry holding reply byte i: the last one that starts at or before it.
        const auto start = std::upper_bound(m_replyStarts.cbegin(), m_replyStarts.cend(), i) - 1;
        const qsizetype part = start - m_replyStarts.cbegin();
        const qsizetype entry = m_firstReplyEntry + part - m_dropped;
        if (entry >= 0 && entry < m_entries.size())
            m_entries[entry].bytes[i - *start] = '*';
    }
}

void SerialTrace::keep(Entry entry)
{
    m_bytes += entry.bytes.size();
    m_entries.append(std::move(entry));
    trim();
}

void SerialTrace::trim()
{
    while ((m_bytes > kLimitBytes || m_entries.size() > kLimitEntries) && !m_entries.isEmpty()) {
        m_bytes -= m_entries.first().bytes.size();
        m_entries.removeFirst();
        ++m_dropped;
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
        else if (e.direction == Direction::Sent && !e.answers.isEmpty())
            out += QStringLiteral("  ") + QString::fromLatin1(e.answers);
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace vardex
