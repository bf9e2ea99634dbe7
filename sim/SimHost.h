#pragma once

#include "Pty.h"
#include "VardexUnit.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

class QSocketNotifier;

namespace vardex::sim {

// Serves the simulated unit (optionally behind a Hayes modem) on a pseudo-terminal, so the programmer talks
// to it through its real serial layer. Replies can be paced at 9600 baud 8N2 (1.146 ms a character, scaled
// by the time scale) and faults injected. Every command received is logged with its time.
class SimHost : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        bool modem = false;
        bool modemConnects = true;
        bool paced = false;
        bool silent = false;       // read everything, answer nothing
        qint64 stopAfter = -1;     // stop sending after this many bytes (an unplugged line)
        bool garbage = false;      // answer every command with random bytes
        bool shortGarbage = false; // answer every command with a short line that means nothing
        qint64 flood = 0;          // answer every command with this many bytes of empty lines (a line gone mad)
        int unplugAtCommand = -1;  // take the device away when this many commands have arrived
        int splitMax = 0;          // replies in batches of 1 to splitMax bytes, one batch a millisecond (0: whole)
        qint64 hangUpAfter = -1;   // close the device for good after this many bytes sent (a hang-up)
    };
    struct Received
    {
        qint64 ms = 0;
        QByteArray bytes; // one command, its CR included
    };

    explicit SimHost(const Options& options, QObject* parent = nullptr);
    ~SimHost() override;

    bool isOpen() const { return m_pty.isOpen(); }
    QString devicePath() const { return m_pty.slavePath(); }
    VardexUnit& unit() { return m_unit; }
    HayesModem& modem() { return m_modem; }
    Options& options() { return m_options; }

    // Every command in arrival order (a command ends at CR).
    const QList<Received>& received() const { return m_received; }
    QList<QByteArray> commands() const;
    void clearLog() { m_received.clear(); }
    qint64 bytesSent() const { return m_sent; }
    // Takes the device away mid-run, as an unplugged adapter does.
    void unplug();

signals:
    void commandReceived(const QByteArray& command);
    // The device was closed for good (hangUpAfter).
    void hungUp();

private:
    void readMaster();
    void deliver(const QByteArray& bytes);
    void pump();

    Options m_options;
    Pty m_pty;
    VardexUnit m_unit;
    HayesModem m_modem{m_unit};
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_pace;
    QByteArray m_queue;
    QByteArray m_partial;
    QList<Received> m_received;
    QElapsedTimer m_clock;
    QElapsedTimer m_burst; // since the line started sending the current run of characters
    qint64 m_burstSent = 0;
    qint64 m_sent = 0;
    quint32 m_random = 12345;
};

} // namespace vardex::sim
