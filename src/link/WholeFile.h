#pragma once

#include <QByteArray>
#include <QString>

namespace vardex {

// What a path to be written is: a new or regular file (written whole, through a temporary file renamed over
// it), a stream (a character device such as /dev/null or a terminal, or a FIFO: written as it is, never
// renamed over), or refused (a folder, a socket, a disk device, a link to nothing).
enum class OutputKind { NewFile, RegularFile, Stream, Refused };
OutputKind outputKind(const QString& path);
// Why a path is refused as an output ("it is a folder"); empty when it is not.
QString outputProblem(const QString& path);
// The file a whole write of `path` meets: a symbolic link followed to its end, as the write follows it (the
// temporary file is made beside the link's target, not beside the link). `path` itself when it is no link.
QString writeTarget(const QString& path);

// The largest file read as a list, a settings text or a parameter file: far above the largest the unit's
// thousand records make, so anything bigger (/dev/zero, a disk image named by mistake) is refused, not read.
constexpr qint64 kMaxInputBytes = 16 * 1024 * 1024;
// Reads a whole input file of at most kMaxInputBytes; the error text ("cannot open ...: ...") on failure.
bool readInputFile(const QString& path, QByteArray* bytes, QString* error);

// Writes a whole file through a temporary file in the same folder that replaces the target only when every
// byte is on disk, so a failed or interrupted save never leaves a half-written file and never destroys the
// old one. `ownerOnly` creates it readable by its owner alone. The error text on failure; `created` tells
// whether the file could be created at all. A device or a FIFO is written as a stream; a path outputKind
// refuses is not written.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error, bool ownerOnly = false,
                   bool* created = nullptr);

} // namespace vardex
