#pragma once

#include <QByteArray>

namespace vardex {

// The transfer window's pictures as JPEG streams (1: bits next to the unit, 2: midway, 3: next to the
// computer), drawn and encoded at build time.
QByteArray transferFrameJpeg(int index);

} // namespace vardex
