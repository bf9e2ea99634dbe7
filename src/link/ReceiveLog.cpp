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
    m_linesValid = true;
    emit cleared();
}

void ReceiveLog::append(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    m_text.append(bytes);
    m_linesValid = false;
    emit appended(bytes);
}

void ReceiveLog::addLine(const QByteArray& line)
{
    append(line + "\r\n");
}

void ReceiveLog::setText(const QByteArray& text)
{
    m_text = text;
    m_linesValid = false;
    emit replaced(m_text);
}

const QList<QByteArray>& ReceiveLog::lines() const
{
    if (!m_linesValid) {
        m_lines = splitLines(m_text);
        m_linesValid = true;
    }
    return m_lines;
}

int ReceiveLog::lineCount() const
{
    return static_cast<int>(lines().size());
}

QByteArray ReceiveLog::line(int index) const
{
    const auto& all = lines();
    return index >= 0 && index < all.size() ? all.at(index) : QByteArray();
}

} // namespace vardex
