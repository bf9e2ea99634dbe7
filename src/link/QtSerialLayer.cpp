#include "QtSerialLayer.h"
#include "ReadBatches.h"

#include <QMap>

namespace vardex {

namespace {
QMap<int, QString>& overrides()
{
    static QMap<int, QString> map;
    return map;
}

int portNumber(const QString& name)
{
    const QString upper = name.trimmed().toUpper();
    if (!upper.startsWith(QLatin1String("COM")))
        return 0;
    bool ok = false;
    const int n = upper.mid(3).toInt(&ok);
    return ok ? n : 0;
}
} // namespace

QString devicePathForPort(const QString& portName)
{
    const int n = portNumber(portName);
    if (overrides().contains(n))
        return overrides().value(n);
#ifdef Q_OS_WIN
    return portName.toUpper();
#else
    return n > 0 ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : portName;
#endif
}

void setPortOverride(int number, const QString& path)
{
    overrides().insert(number, path);
}

bool parsePortOverride(const QString& text)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0 || eq == text.size() - 1)
        return false;
    const int n = portNumber(text.left(eq));
    if (n <= 0)
        return false;
    setPortOverride(n, text.mid(eq + 1));
    return true;
}

namespace {
bool g_portsFromCommandLine = false;
}

void clearPortOverrides()
{
    overrides().clear();
    g_portsFromCommandLine = false;
}

void notePortsFromCommandLine()
{
    g_portsFromCommandLine = true;
}

bool portsFromCommandLine()
{
    return g_portsFromCommandLine;
}

void bindSerialPort(QSerialPort& port, SerialLayer* layer, ReadBatches* batches)
{
    QObject::connect(&port, &QSerialPort::readyRead, layer, [&port, layer, batches] {
        emit layer->received(port.bytesAvailable());
        batches->afterRead();
    });
    // A device that went away is closed at once. An unplugged adapter reports a resource error; the far end
    // of a line that closed (a pseudo-terminal's other side, a hung-up device) makes reads return end of
    // file, which QSerialPort reports as a read error and keeps polling: left open, the port would spin on
    // empty reads until the next write failed.
    QObject::connect(&port, &QSerialPort::errorOccurred, layer, [&port, layer](QSerialPort::SerialPortError error) {
        if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && port.isOpen()) {
            port.close();
            emit layer->lost();
        }
    });
}

QByteArray readCopied(QIODevice& device, qint64 maxCount)
{
    QByteArray bytes(qMin(maxCount, device.bytesAvailable()), Qt::Uninitialized);
    const qint64 count = bytes.isEmpty() ? 0 : device.read(bytes.data(), bytes.size());
    bytes.truncate(qMax<qint64>(count, 0));
    return bytes;
}

bool openSerialPort(QSerialPort& port, const QString& portName, const LineSettings& settings)
{
    if (port.isOpen())
        return true;
    port.setPortName(devicePathForPort(portName));
    port.setBaudRate(settings.baudRate);
    port.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    // A pseudo-terminal or a three-wire adapter has no modem lines: failing to set them is not an open failure.
    port.setDataTerminalReady(settings.dtr);
    port.setRequestToSend(settings.rts);
    return true;
}

QtSerialLayer::QtSerialLayer(QObject* parent) : SerialLayer(parent), m_batches(new ReadBatches(m_port, this))
{
    bindSerialPort(m_port, this, m_batches);
    bindSerialServer(m_server, this);
}

void QtSerialLayer::setPortName(const QString& name)
{
    m_name = name;
}

bool QtSerialLayer::open()
{
    const QString path = devicePathForPort(m_name);
    m_onServer = SerialServer::isAddress(path);
    if (m_onServer)
        return m_server.open(path, m_settings);
    return openSerialPort(m_port, m_name, m_settings);
}

void QtSerialLayer::close()
{
    m_server.close();
    if (m_port.isOpen())
        m_port.close();
}

bool QtSerialLayer::write(const QByteArray& bytes)
{
    if (m_onServer)
        return m_server.write(bytes);
    if (!m_port.isOpen())
        return false;
    if (m_port.write(bytes) != bytes.size())
        return false;
    // Hand everything to the driver before returning, as the component did.
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(2000))
            return false;
    }
    return true;
}

void QtSerialLayer::setBatchedReads(bool on)
{
    m_batches->setOn(on && !m_onServer);
}

QByteArray QtSerialLayer::read(qint64 maxCount)
{
    return m_onServer ? m_server.read(maxCount) : readCopied(m_port, maxCount);
}

} // namespace vardex
