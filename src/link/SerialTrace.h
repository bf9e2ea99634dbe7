#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

namespace vardex {

// Every byte sent to and received from the unit, for seeing what went over the wire: the time since the
// log-on began, the direction, the bytes as text and hex, and for received bytes the command they answer.
// Received bytes are kept a line an entry: bytes that follow one another closely (within kJoinMs) join the
// entry until it ends a line (or holds kJoinBytes), and a line end ends one, so a reply reads as its lines,
// with its pauses, whether it came a character at a time (an entry a line, not one a character) or many
// lines at once. Secrets (the PIN, a new PIN) are masked before they are kept.
// Bounded: the oldest entries go once the kept bytes or the entries pass their limits (a reply of empty lines
// is an entry for every two bytes).
class SerialTrace
{
public:
    enum class Direction { Sent, Received };
    struct Entry
    {
        qint64 ms = 0;
        Direction direction = Direction::Sent;
        QByteArray bytes;
        QByteArray answers; // for received bytes: the command sent last (as shown, secrets masked); for a
                            // sent one that the port refused, a note that it did not go out
    };

    static constexpr qsizetype kLimitBytes = 4 * 1024 * 1024;
    static constexpr qsizetype kLimitEntries = 50000;
    static constexpr qint64 kJoinMs = 20;
    static constexpr qsizetype kJoinBytes = 1024;

    // Empties the trace and starts its clock (each log-on).
    void restart();
    void sent(const QByteArray& shownBytes);
    // The last command given to sent() did not go out: its entry says so.
    void notSent();
    void received(const QByteArray& bytes);
    // Texts that are masked wherever they stand in the reply to "ra" or "rp03" (the PIN is line 14 of the
    // settings reply and the read-back of a PIN change) or to the PIN itself (a modem's echo), however the
    // reply was cut into batches.
    void setSecrets(const QList<QByteArray>& secrets) { m_secrets = secrets; }

    const QList<Entry>& entries() const { return m_entries; }
    // One line an entry: "    1234 ms  >  text  [hex]", received ones with the command they answer.
    QString text() const;
    static QString printable(const QByteArray& bytes);

private:
    void keep(Entry entry);
    // The oldest entries go while the kept bytes or the entries pass their limits.
    void trim();
    // Masks every secret that the reply's bytes from `from` on complete, in whichever entries its bytes arrived.
    void maskReply(qsizetype from);

    QElapsedTimer m_clock;
    QList<Entry> m_entries;
    qsizetype m_bytes = 0;
    QByteArray m_lastSent;
    QList<QByteArray> m_secrets;
    // The reply to the last command as received, with what was masked so far, and where each of its entries
    // begins in it: a secret split over several batches is found and masked in all of them.
    QByteArray m_reply;
    QList<qsizetype> m_replyStarts;
    qsizetype m_firstReplyEntry = 0; // counted from the first entry ever kept
    qsizetype m_dropped = 0;         // entries that went over the limit
    qint64 m_lastReceivedMs = -1;    // when the last received bytes came, for joining
};

} // namespace vardex
