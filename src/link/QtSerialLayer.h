#pragma once

#include "SerialLayer.h"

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
    bool isOpen() const override { return m_port.isOpen(); }
    bool write(const QByteArray& bytes) override;
    QByteArray read(qint64 maxCount) override;
    QString errorText() const override { return m_port.errorString(); }

private:
    QSerialPort m_port;
    QString m_name = QStringLiteral("COM2");
    LineSettings m_settings;
};

} // namespace vardex
