#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace vardex {

class DeviceLink;

// Window > "Serial Trace": what went over the wire since the last log-on (the PIN masked), refreshed on
// demand and saved to a text file. It only reads, so it stays usable during every operation.
class SerialTraceWindow : public QDialog
{
    Q_OBJECT
public:
    SerialTraceWindow(DeviceLink& link, QWidget* parent);

    void refresh();
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    DeviceLink& m_link;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace vardex
