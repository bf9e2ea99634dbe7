#pragma once

#include <QByteArray>
#include <QString>

namespace vardex {

// Writes a whole file through a temporary file in the same folder that replaces the target only when every
// byte is on disk, so a failed or interrupted save never leaves a half-written file and never destroys the
// old one. `ownerOnly` creates it readable by its owner alone. The error text on failure; `created` tells
// whether the file could be created at all.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error, bool ownerOnly = false,
                   bool* created = nullptr);

} // namespace vardex
