#pragma once

#include "link/DialogSeam.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace vardex {

// The window the platform dialogs are centred on; setting one also makes the platform dialogs the default.
void setDialogParent(QWidget* parent);

// "Vardex (*.csv)|*.csv|All Files (*.*)|*.*" -> the platform's filter list.
QStringList filterList(const QString& pipeFilter);

// Runs a handler body; a Failure that escapes it is shown in a message box, and a cancelled operation
// simply ends. Every slot connected to a control goes through this, so no exception reaches the event loop.
void guarded(const std::function<void()>& body);

} // namespace vardex
