#pragma once

#include <QByteArray>
#include <QString>

namespace vardex::sim {

// A pseudo-terminal whose slave side the programmer opens as its serial port; the simulated unit (or a test) plays the
// unit on the master side.
class Pty
{
public:
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool isOpen() const { return m_master >= 0; }
    int masterFd() const { return m_master; }
    QString slavePath() const { return m_slavePath; }
    // The bytes the terminal took; fewer than given when its buffer is full (the program has not read yet).
    qsizetype writeToProgram(const QByteArray& bytes);
    // Takes the device away, as an unplugged USB adapter does: the programmer's port sees its line fail.
    void unplug();
    // What the programmer wrote so far (non-blocking).
    QByteArray readFromProgram();

private:
    int m_master = -1;
    int m_slaveKeep = -1;
    QString m_slavePath;
};

} // namespace vardex::sim
