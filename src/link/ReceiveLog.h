#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

namespace vardex {

// The text behind the receive log `RxMemo`: every received byte in order, read back as lines.
//
// Lines are the pieces between CR LF pairs. A final CR LF ends the last line and does not start an empty
// one ("12" CR LF "OK" CR LF is two lines); a lone CR or LF stays inside its line; text that stops without
// CR LF has that unfinished piece as its last line. Operations read replies by line number, so this count
// must be exact. A line that does not exist reads as empty.
//
// The lines are found as the bytes arrive, each byte looked at once: an operation that counts the lines after
// every wait costs nothing more the longer the reply grows.
class ReceiveLog : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const QByteArray& text() const { return m_text; }
    void clear();
    void append(const QByteArray& bytes);
    // "Add a line": the text and a CR LF.
    void addLine(const QByteArray& line);
    void setText(const QByteArray& text);

    int lineCount() const;
    QByteArray line(int index) const;
    const QList<QByteArray>& lines() const;

    static QList<QByteArray> splitLines(const QByteArray& text);

signals:
    void cleared();
    void appended(const QByteArray& bytes);
    void replaced(const QByteArray& text);

private:
    void takeLines(qsizetype from);
    // The ended lines only: the unfinished piece that lines() put at the end goes again.
    void dropUnfinished() const;

    QByteArray m_text;
    // The lines ended by CR LF, then (only after lines()) the unfinished piece, which changes with every byte.
    mutable QList<QByteArray> m_lines;
    mutable bool m_unfinishedListed = false;
    qsizetype m_lineStart = 0; // where the line that has not ended yet begins in m_text
};

} // namespace vardex
