#include "ReadBatches.h"

#include "PumpWait.h"

#include <QSerialPort>
#include <QSocketNotifier>

namespace vardex {

ReadBatches::ReadBatches(QSerialPort& port, QObject* parent) : QObject(parent), m_port(port)
{
    m_rest.setSingleShot(true);
    m_rest.setTimerType(Qt::PreciseTimer);
    connect(&m_rest, &QTimer::timeout, this, &ReadBatches::resume);
}

void ReadBatches::setOn(bool on)
{
    m_on = on;
    if (!on && m_rest.isActive()) {
        m_rest.stop();
        resume();
    }
}

QSocketNotifier* ReadBatches::readNotifier()
{
    // The port watches its descriptor with a notifier of its own, made at each open; where it has none
    // (another system's port), every read stays as it comes.
    if (m_notifier && m_notifier->isEnabled())
        return m_notifier;
    m_notifier = nullptr;
    for (QSocketNotifier* n : m_port.findChildren<QSocketNotifier*>()) {
        if (n->type() == QSocketNotifier::Read && n->isEnabled() && n->socket() == m_port.handle())
            m_notifier = n;
    }
    return m_notifier;
}

void ReadBatches::afterRead()
{
    if (!m_on || !m_port.isOpen() || m_rest.isActive())
        return;
    QSocketNotifier* notifier = readNotifier();
    if (!notifier)
        return;
    notifier->setEnabled(false);
    m_rest.start(scaledMs(kRestMs));
}

void ReadBatches::resume()
{
    // Woken again, the notifier fires at once for what came meanwhile (and for a line that closed).
    if (m_notifier && m_port.isOpen())
        m_notifier->setEnabled(true);
}

} // namespace vardex
