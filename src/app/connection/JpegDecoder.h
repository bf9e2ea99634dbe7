#pragma once

#include <QByteArray>
#include <QImage>

namespace vardex {

// Decodes a JPEG image with libjpeg. A damaged or foreign stream gives a null image, never a crash.
QImage decodeJpeg(const QByteArray& bytes);

} // namespace vardex
