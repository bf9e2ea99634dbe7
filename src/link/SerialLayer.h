#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QIODevice;
class QSerialPort;

namespace vardex {

class ReadBatches;

struct LineSettings
{
    qint32 baudRate = 9600;
    int dataBits = 8;
    bool parityNone = true;
    int stopBits = 1; // the stored setting; OpenLink sets two before every open
    bool dtr = true;
    bool rts = false;
    bool flowControl = false;
};

// The serial component the link talks through. Received characters are announced by `received` on the
// window thread; the handler then reads them. Implementations: QSerialPort (V1.33, V1.32) and the older
// adapter of V1.2.1, both over the real device path that the port name maps to.
class SerialLayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // "COM1".."COM4" (any case). Takes effect at the next open.
    virtual void setPortName(const QString& name) = 0;
    virtual QString portName() const = 0;
    // The port commands Comm1..Comm4: by name ("com1".."com4") here, by number in the older adapter.
    virtual void selectPort(int number) { setPortName(QStringLiteral("com%1").arg(number)); }
    virtual LineSettings& settings() = 0;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Returns when the whole text has been handed to the line; false on a write error.
    virtual bool write(const QByteArray& bytes) = 0;
    virtual QByteArray read(qint64 maxCount) = 0;
    virtual QString errorText() const = 0;
    // How long a reply may be late on its way, in real milliseconds, beyond the unit's own time: nothing on a
    // serial line, a network's round trip through a serial server.
    virtual int replyAllowanceMs() const { return 0; }
    // A reply of many lines comes next (the directory, the event log): its characters may be read in batches
    // a few milliseconds apart (ReadBatches); off, each is read as it comes.
    virtual void setBatchedReads(bool on) { Q_UNUSED(on) }

signals:
    void received(qint64 count);
    // The port closed by itself: the device went away (an unplugged adapter).
    void lost();
};

// What both serial components do with the QSerialPort beneath them: announce received characters, close
// when the device goes away (an unplugged adapter), and open with the line settings.
void bindSerialPort(QSerialPort& port, SerialLayer* layer, ReadBatches* batches);
bool openSerialPort(QSerialPort& port, const QString& portName, const LineSettings& settings);
// Up to `maxCount` bytes a port or a socket has taken in, copied out: its own buffer stays with it, so a line
// arriving a character at a time does not cost an allocation of that buffer for every character.
QByteArray readCopied(QIODevice& device, qint64 maxCount);

// Maps "COMn" to a device path: the name itself on Windows, /dev/ttyS(n-1) elsewhere, unless pointed
// elsewhere with `--port COMn=PATH` (a USB adapter, the simulated unit's pseudo-terminal).
QString devicePathForPort(const QString& portName);
void setPortOverride(int number, const QString& path);
// Parses "COMn=PATH"; false when the text has another form.
bool parsePortOverride(const QString& text);
void clearPortOverrides();
// The program's command line pointed a port at a path (`--port COMn=PATH`): that wins over a port
// remembered from an earlier run.
void notePortsFromCommandLine();
bool portsFromCommandLine();

} // namespace vardex
