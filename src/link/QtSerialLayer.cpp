#include "QtSerialLayer.h"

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

void clearPortOverrides()
{
    overrides().clear();
}

QtSerialLayer::QtSerialLayer(QObject* parent) : SerialLayer(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, [this] { emit received(m_port.bytesAvailable()); });
    // A device that went away (an unplugged adapter) is closed: the link then fails in its own way.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError && m_port.isOpen())
            m_port.close();
    });
}

void QtSerialLayer::setPortName(const QString& name)
{
    m_name = name;
}

bool QtSerialLayer::open()
{
    if (m_port.isOpen())
        return true;
    m_port.setPortName(devicePathForPort(m_name));
    m_port.setBaudRate(m_settings.baudRate);
    m_port.setDataBits(static_cast<QSerialPort::DataBits>(m_settings.dataBits));
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(m_settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    // A pseudo-terminal or a three-wire adapter has no modem lines: failing to set them is not an open failure.
    m_port.setDataTerminalReady(m_settings.dtr);
    m_port.setRequestToSend(m_settings.rts);
    return true;
}

void QtSerialLayer::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool QtSerialLayer::write(const QByteArray& bytes)
{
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

QByteArray QtSerialLayer::read(qint64 maxCount)
{
    return m_port.read(maxCount);
}

} // namespace vardex
