#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QSerialPort;
class QSocketNotifier;

namespace vardex {

// How a QSerialPort takes in a long reply. A pseudo-terminal (and a fast adapter) hands characters over one
// at a time: waking for each costs the program a share of a core for the length of a directory. While a
// long reply comes, the port's read notifier rests a few milliseconds after each read, so that what arrives
// meanwhile is read at once; for every other reply it stays on, and an answer is read the moment it comes.
class ReadBatches final : public QObject
{
    Q_OBJECT
public:
    ReadBatches(QSerialPort& port, QObject* parent);

    // Long reply or not: takes effect from the next read (off: at once).
    void setOn(bool on);
    bool isOn() const { return m_on; }
    // A read of the port was handled.
    void afterRead();

    // Real milliseconds, time-scaled: the end of a reply is seen at most this much later than it came.
    static constexpr int kRestMs = 8;

private:
    QSocketNotifier* readNotifier();
    void resume();

    QSerialPort& m_port;
    QTimer m_rest;
    QPointer<QSocketNotifier> m_notifier;
    bool m_on = false;
};

} // namespace vardex
