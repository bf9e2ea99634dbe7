#pragma once

#include "SerialLayer.h"
#include "SerialServer.h"

#include <QSerialPort>

namespace vardex {

// The oldest build's serial component: ports chosen by number (COM1..COM4), or by a device path (the port
// finder's "Other port..."), stored settings COM2 with DTR off and RTS on (the open sets both on and two stop bits, as
// in the other builds), and a write that waits until the text is on the line, at most 100 ms a character plus 1000 ms.
class LegacySerialLayer final : public SerialLayer
{
    Q_OBJECT
public:
    explicit LegacySerialLayer(QObject* parent = nullptr);

    void setPortName(const QString& name) override;
    QString portName() const override { return m_path.isEmpty() ? QStringLiteral("COM%1").arg(m_number) : m_path; }
    void selectPort(int number) override
    {
        m_number = number;
        m_path.clear();
    }
    int portNumber() const { return m_number; }
    LineSettings& settings() override { return m_settings; }
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen() || m_server.isOpen(); }
    bool write(const QByteArray& bytes) override;
    QByteArray read(qint64 maxCount) override;
    QString errorText() const override { return m_onServer ? m_server.errorText() : m_port.errorString(); }
    int replyAllowanceMs() const override { return m_onServer ? SerialServer::kReplyAllowanceMs : 0; }
    void setBatchedReads(bool on) override;

    static constexpr int kWriteMsPerByte = 100;
    static constexpr int kWriteMsConstant = 1000;

private:
    QSerialPort m_port;
    ReadBatches* m_batches; // of m_port
    SerialServer m_server; // in place of the port, for a serial server's address
    bool m_onServer = false;
    int m_number = 2;
    QString m_path; // a device path in place of the numbered port
    LineSettings m_settings;
};

} // namespace vardex
