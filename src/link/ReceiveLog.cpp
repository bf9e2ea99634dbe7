/*
 * Keeps the received bytes and the list of their lines side by side. append() and setText() store
 * the bytes first, then have takeLines() cut off what a CR LF has ended; the piece after
 * m_lineStart is listed only when lines() asks for it and is taken off before the next cut. The
 * signals go out last, so a listener finds text and lines in step.
 */
#include "ReceiveLog.h"

namespace vardex {

QList<QByteArray> ReceiveLog::splitLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf("\r\n", start);
        if (end < 0)
            break;
        lines.append(text.mid(start, end - start));
        start = end + 2;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void ReceiveLog::clear()
{
    m_text.clear();
    m_lines.clear();
    m_unfinishedListed = false;
    m_lineStart = 0;
    emit cleared();
}

// With "12" CR stored and LF arriving, `from` is 2: the pair is found there, "12" becomes a line
// and m_lineStart moves to 4.
void ReceiveLog::takeLines(qsizetype from)
{
    dropUnfinished();
    for (qsizetype end = m_text.indexOf("\r\n", from); end >= 0; end = m_text.indexOf("\r\n", from)) {
        m_lines.append(m_text.mid(m_lineStart, end - m_lineStart));
        m_lineStart = from = end + 2;
    }
}

void ReceiveLog::dropUnfinished() const
{
    if (m_unfinishedListed)
        m_lines.removeLast();
    m_unfinishedListed = false;
}

void ReceiveLog::append(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    // A CR LF may be cut between two batches: the search starts at the last byte there was.
    const qsizetype from = qMax(m_lineStart, m_text.size() - 1);
    m_text.append(bytes);
    takeLines(from);
    emit appended(bytes);
}

void ReceiveLog::addLine(const QByteArray& line)
{
    append(line + "\r\n");
}

void ReceiveLog::setText(const QByteArray& text)
{
    m_text = text;
    m_lines.clear();
    m_unfinishedListed = false;
    m_lineStart = 0;
    takeLines(0);
    emit replaced(m_text);
}

const QList<QByteArray>& ReceiveLog::lines() const
{
    if (!m_unfinishedListed && m_lineStart < m_text.size()) {
        m_lines.append(m_text.mid(m_lineStart));
        m_unfinishedListed = true;
    }
    return m_lines;
}

// The unfinished piece is counted from m_text, whether or not lines() has listed it, so the count
// is the same before and after that call.
int ReceiveLog::lineCount() const
{
    const qsizetype ended = m_lines.size() - (m_unfinishedListed ? 1 : 0);
    return static_cast<int>(ended + (m_lineStart < m_text.size() ? 1 : 0));
}

QByteArray ReceiveLog::line(int index) const
{
    const qsizetype ended = m_lines.size() - (m_unfinishedListed ? 1 : 0);
    if (index >= 0 && index < ended)
        return m_lines.at(index);
    return index == ended && m_lineStart < m_text.size() ? m_text.mid(m_lineStart) : QByteArray();
}

} // namespace vardex
