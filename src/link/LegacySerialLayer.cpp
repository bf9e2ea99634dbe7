/*
 * Drives either a local serial port or a serial server behind one interface. The name chosen
 * before open() decides which: open() records the choice in m_onServer, and later writes, reads
 * and error texts follow that flag until the next open.
 */
#include "LegacySerialLayer.h"
#include "ReadBatches.h"

#include <QElapsedTimer>

namespace vardex {

LegacySerialLayer::LegacySerialLayer(QObject* parent) : SerialLayer(parent), m_batches(new ReadBatches(m_port, this))
{
    m_settings.stopBits = 2;
    m_settings.dtr = false;
    m_settings.rts = true;
    bindSerialPort(m_port, this, m_batches);
    bindSerialServer(m_server, this);
}

void LegacySerialLayer::setPortName(const QString& name)
{
    // The upper-case copy serves only to recognise COM names; a path is stored as typed, since
    // device paths can be case-sensitive.
    const QString upper = name.trimmed().toUpper();
    if (!upper.startsWith(QLatin1String("COM"))) {
        if (!upper.isEmpty())
            m_path = name.trimmed();
        return;
    }
    bool ok = false;
    const int n = upper.mid(3).toInt(&ok);
    if (ok && n >= 1 && n <= 8) {
        m_number = n;
        // portName() prefers a stored path, so the number would have no effect while one remained.
        m_path.clear();
    }
}

bool LegacySerialLayer::open()
{
    const QString path = devicePathForPort(portName());
    m_onServer = SerialServer::isAddress(path);
    if (m_onServer)
        return m_server.open(path, m_settings);
    return openSerialPort(m_port, portName(), m_settings);
}

void LegacySerialLayer::close()
{
    m_server.close();
    if (m_port.isOpen())
        m_port.close();
}

bool LegacySerialLayer::write(const QByteArray& bytes)
{
    if (m_onServer)
        return m_server.write(bytes);
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size())
        return false;
    QElapsedTimer clock;
    clock.start();
    // One limit covers the whole text: 10 bytes get 10 * 100 + 1000 = 2000 ms. A wait may return
    // after only part has gone out, so each round gets just the time left.
    const qint64 limit = kWriteMsPerByte * bytes.size() + kWriteMsConstant;
    while (m_port.bytesToWrite() > 0) {
        const qint64 left = limit - clock.elapsed();
        if (left <= 0 || !m_port.waitForBytesWritten(static_cast<int>(left)))
            return false;
    }
    return true;
}

void LegacySerialLayer::setBatchedReads(bool on)
{
    m_batches->setOn(on && !m_onServer);
}

QByteArray LegacySerialLayer::read(qint64 maxCount)
{
    return m_onServer ? m_server.read(maxCount) : readCopied(m_port, maxCount);
}

} // namespace vardex
