#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace vardex {

// A short AVI clip for the on-line indicator of the oldest build, read the way the platform's animation
// control plays one: the video stream's frames, uncompressed (8 or 24 bits) or RLE8, played first to last
// at the clip's frame rate. Every read is bounded: a damaged, truncated, foreign or huge file gives an
// error, never a crash, a hang or a large allocation.
struct AviClip
{
    QList<QImage> frames;
    int frameMs = 100;
    QString error; // empty when the clip was read

    bool isValid() const { return error.isEmpty() && !frames.isEmpty(); }

    static AviClip fromBytes(const QByteArray& bytes);
    static AviClip fromFile(const QString& path);

    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxSide = 512;
    static constexpr int kMaxFrames = 500;
    // The decoded frames together (32-bit pixels): an on-line indicator needs a small fraction of it.
    static constexpr qint64 kMaxDecodedBytes = 4 * 1024 * 1024;
};

inline const QString kAviClipName = QStringLiteral("orvane.avi");

} // namespace vardex
