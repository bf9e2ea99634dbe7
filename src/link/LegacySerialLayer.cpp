#include "LegacySerialLayer.h"

#include <QElapsedTimer>

namespace vardex {

LegacySerialLayer::LegacySerialLayer(QObject* parent) : SerialLayer(parent)
{
    m_settings.stopBits = 2;
    m_settings.dtr = false;
    m_settings.rts = true;
    connect(&m_port, &QSerialPort::readyRead, this, [this] { emit received(m_port.bytesAvailable()); });
    // A device that went away (an unplugged adapter) is closed: the link then fails in its own way.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ResourceError && m_port.isOpen())
            m_port.close();
    });
}

void LegacySerialLayer::setPortName(const QString& name)
{
    bool ok = false;
    const int n = name.trimmed().toUpper().mid(3).toInt(&ok);
    if (ok && n >= 1 && n <= 8)
        m_number = n;
}

bool LegacySerialLayer::open()
{
    if (m_port.isOpen())
        return true;
    m_port.setPortName(devicePathForPort(portName()));
    m_port.setBaudRate(m_settings.baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(m_settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.setReadBufferSize(0);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    m_port.setDataTerminalReady(m_settings.dtr);
    m_port.setRequestToSend(m_settings.rts);
    return true;
}

void LegacySerialLayer::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool LegacySerialLayer::write(const QByteArray& bytes)
{
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size())
        return false;
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = kWriteMsPerByte * bytes.size() + kWriteMsConstant;
    while (m_port.bytesToWrite() > 0) {
        const qint64 left = limit - clock.elapsed();
        if (left <= 0 || !m_port.waitForBytesWritten(static_cast<int>(left)))
            return false;
    }
    return true;
}

QByteArray LegacySerialLayer::read(qint64 maxCount)
{
    return m_port.read(maxCount);
}

} // namespace vardex
