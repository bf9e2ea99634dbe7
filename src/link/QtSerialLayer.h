/*
 * Carries the link's bytes over either a local QSerialPort or a TCP connection to a serial server.
 * open() maps the port name to a path and picks the route from it; read(), write() and errorText()
 * follow that choice, while isOpen() and close() look at both routes.
 */
#pragma once

#include "SerialLayer.h"
#include "SerialServer.h"

#include <QSerialPort>

namespace vardex {

class QtSerialLayer final : public SerialLayer
{
    Q_OBJECT
public:
    explicit QtSerialLayer(QObject* parent = nullptr);

    void setPortName(const QString& name) override;
    QString portName() const override { return m_name; }
    LineSettings& settings() override { return m_settings; }
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen() || m_server.isOpen(); }
    bool write(const QByteArray& bytes) override;
    QByteArray read(qint64 maxCount) override;
    QString errorText() const override { return m_onServer ? m_server.errorText() : m_port.errorString(); }
    int replyAllowanceMs() const override { return m_onServer ? SerialServer::kReplyAllowanceMs : 0; }
    void setBatchedReads(bool on) override;

private:
    QSerialPort m_port;
    ReadBatches* m_batches; // of m_port
    SerialServer m_server; // in place of the port, for a serial server's address
    // Set by each open(), even one that fails, so errorText() asks the side that was tried;
    // close() leaves it alone.
    bool m_onServer = false;
    QString m_name = QStringLiteral("COM2");
    LineSettings m_settings;
};

} // namespace vardex
