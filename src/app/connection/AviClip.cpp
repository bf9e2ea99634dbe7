/*
 * Turns the bytes of an AVI file into a list of finished pictures and a time per frame. fromFile
 * limits the file size and passes the bytes to fromBytes, where Parser walks the chunks and
 * collects the video format and the still encoded frames. Format, frame count and decoded size are
 * checked before the first pixel is drawn. The frames are then decoded in file order onto one
 * shared canvas, because an RLE8 frame may hold only the changes to the one before. A failure
 * yields a clip with an error text and no frames.
 */
#include "AviClip.h"

#include <QFile>
#include <QtEndian>

namespace vardex {

namespace {

constexpr quint32 kBiRgb = 0;
constexpr quint32 kBiRle8 = 1;

// Does no bounds check: the caller must know that four bytes follow the offset. walk and chunk
// test the sizes first.
quint32 u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// bits stays 0 until a video format has been read; chunk uses that to take only the first one, and
// fromBytes rejects a file that had none.
struct Format
{
    int width = 0;
    int height = 0;
    int bits = 0;
    quint32 compression = 0;
    QList<QRgb> palette;
    quint32 microsPerFrame = 0;
};

// Holds a reference to the bytes, so they must outlive the parser. After a failure only error is
// meaningful.
struct Parser
{
    const QByteArray& data;
    Format format;
    QList<QByteArray> frameChunks;
    QString error;
    int depth = 0;

    // Walks the chunks of [begin, end); LISTs are entered, everything else is looked at by its id.
    bool walk(qsizetype begin, qsizetype end)
    {
        // The top level counts as 1, so seven nested lists are read and the eighth fails. This
        // bounds the recursion; a failed walk leaves the count raised, as parsing stops there.
        if (++depth > 8)
            return fail(QStringLiteral("chunks nested too deep"));
        qsizetype pos = begin;
        while (pos + 8 <= end) {
            const QByteArray id = data.mid(pos, 4);
            const quint32 size = u32(data, pos + 4);
            const qsizetype bodyStart = pos + 8;
            // Compared with the room left instead of adding size to the position. The loop
            // condition keeps that room from being negative.
            if (size > static_cast<quint64>(end - bodyStart))
                return fail(QStringLiteral("a chunk runs past the end of the file"));
            const qsizetype bodyEnd = bodyStart + size;
            if (id == "LIST") {
                if (size < 4)
                    return fail(QStringLiteral("an empty list"));
                // The first four bytes of a list are its type, and its chunks begin after them.
                if (!walk(bodyStart + 4, bodyEnd))
                    return false;
            } else if (!chunk(id, bodyStart, size)) {
                return false;
            }
            // Chunks start at even offsets: after a body of 5 bytes one byte of padding is
            // skipped.
            pos = bodyEnd + (size & 1);
        }
        --depth;
        return true;
    }

    bool chunk(const QByteArray& id, qsizetype at, quint32 size)
    {
        if (id == "avih") {
            if (size < 40)
                return fail(QStringLiteral("a short main header"));
            format.microsPerFrame = u32(data, at);
        } else if (id == "strf" && format.bits == 0) {
            if (size < 40)
                return fail(QStringLiteral("a short video format"));
            const qint32 width = static_cast<qint32>(u32(data, at + 4));
            const qint32 height = static_cast<qint32>(u32(data, at + 8));
            format.bits = u16(data, at + 14);
            format.compression = u32(data, at + 16);
            if (width <= 0 || width > AviClip::kMaxSide || height == 0 || height < -AviClip::kMaxSide ||
                height > AviClip::kMaxSide)
                return fail(QStringLiteral("frames of %1 x %2 pixels").arg(width).arg(height));
            // Both decoders take the bottom row as the first one stored, so a negative height,
            // which marks the opposite order, is refused.
            if (height < 0)
                return fail(QStringLiteral("top-down frames"));
            format.width = width;
            format.height = height;
            const quint32 headerSize = u32(data, at);
            quint32 colours = u32(data, at + 32);
            if (format.bits == 8) {
                // Zero stands for the full palette of 256 colours. With a 40-byte header that
                // needs 40 + 256 * 4 = 1064 bytes in the chunk.
                if (colours == 0 || colours > 256)
                    colours = 256;
                if (headerSize > size || static_cast<quint64>(headerSize) + colours * 4 > size)
                    return fail(QStringLiteral("a short palette"));
                for (quint32 i = 0; i < colours; ++i) {
                    const qsizetype p = at + headerSize + i * 4;
                    // Palette entries are stored as blue, green, red and an unused byte.
                    format.palette.append(qRgb(static_cast<uchar>(data[p + 2]), static_cast<uchar>(data[p + 1]),
                                               static_cast<uchar>(data[p])));
                }
            }
        } else if (id.size() == 4 && id.startsWith("00") && (id.endsWith("db") || id.endsWith("dc"))) {
            // Only stream 0 supplies frames. The chunk is kept encoded, since its format is
            // checked after the walk.
            if (frameChunks.size() >= AviClip::kMaxFrames)
                return fail(QStringLiteral("more than %1 frames").arg(AviClip::kMaxFrames));
            frameChunks.append(data.mid(at, size));
        }
        return true;
    }

    bool fail(const QString& why)
    {
        error = why;
        return false;
    }
};

QRgb paletteColour(const Format& f, uchar index)
{
    // A palette may have fewer than 256 entries; an index beyond it becomes black instead of
    // reading past the list.
    return index < f.palette.size() ? f.palette.at(index) : qRgb(0, 0, 0);
}

bool decodeUncompressed(const Format& f, const QByteArray& chunk, QImage& image)
{
    const int bytesPerPixel = f.bits / 8;
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes and are
    // stored in 16.
    const qsizetype stride = ((static_cast<qsizetype>(f.width) * bytesPerPixel + 3) / 4) * 4;
    if (chunk.size() < stride * f.height)
        return false;
    for (int y = 0; y < f.height; ++y) {
        // The last stored row is the top of the picture, so y = 0 reads from the end.
        const char* row = chunk.constData() + stride * (f.height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < f.width; ++x) {
            if (bytesPerPixel == 1)
                out[x] = paletteColour(f, static_cast<uchar>(row[x]));
            else
                out[x] = qRgb(static_cast<uchar>(row[x * 3 + 2]), static_cast<uchar>(row[x * 3 + 1]),
                              static_cast<uchar>(row[x * 3]));
        }
    }
    return true;
}

// RLE8 draws onto the previous frame: a frame may carry only what changed.
bool decodeRle8(const Format& f, const QByteArray& chunk, QImage& image)
{
    int x = 0;
    int y = 0; // counted from the bottom row
    qsizetype i = 0;
    // Pixels outside the frame are dropped, but x still advances, so a run that is too long does
    // not wrap into the next row.
    auto put = [&](uchar index) {
        if (x < f.width && y < f.height)
            reinterpret_cast<QRgb*>(image.scanLine(f.height - 1 - y))[x] = paletteColour(f, index);
        ++x;
    };
    // Data that ends without an end marker is accepted, and what was drawn until then stands.
    while (i + 1 < chunk.size()) {
        const uchar count = static_cast<uchar>(chunk[i]);
        const uchar value = static_cast<uchar>(chunk[i + 1]);
        i += 2;
        // A run: the bytes 3, 7 paint three pixels in colour 7. A count of 0 introduces one of the
        // codes below.
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            // Moves right and up by the next two bytes; the pixels passed over keep the previous
            // frame's colours.
            if (i + 1 >= chunk.size())
                return false;
            x += static_cast<uchar>(chunk[i]);
            y += static_cast<uchar>(chunk[i + 1]);
            i += 2;
        } else {
            // Three or more literal pixels, padded to an even length: 0, 3 is followed by three
            // colours and one filler byte, so i moves on by 4.
            if (i + value > chunk.size())
                return false;
            for (int k = 0; k < value; ++k)
                put(static_cast<uchar>(chunk[i + k]));
            i += value + (value & 1);
        }
        // y may equal the height, because an end-of-line code after the top row leaves it there;
        // put draws nothing in that position.
        if (y > f.height)
            return false;
    }
    return true;
}

} // namespace

AviClip AviClip::fromBytes(const QByteArray& bytes)
{
    AviClip clip;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "AVI ") {
        clip.error = QStringLiteral("not an AVI file");
        return clip;
    }
    // The RIFF size does not count the first 8 bytes. The smaller value wins, so a cut file is
    // read only as far as it goes and bytes after the RIFF data are ignored.
    const qsizetype end = qMin<qsizetype>(bytes.size(), 8 + static_cast<qsizetype>(u32(bytes, 4)));
    Parser parser{bytes, {}, {}, {}};
    if (!parser.walk(12, end)) {
        clip.error = parser.error;
        return clip;
    }
    const Format& f = parser.format;
    const bool supported = (f.bits == 8 && (f.compression == kBiRgb || f.compression == kBiRle8)) ||
                           (f.bits == 24 && f.compression == kBiRgb);
    if (!supported) {
        clip.error = QStringLiteral("a video format this reader does not play (%1 bits, compression %2)")
                         .arg(f.bits)
                         .arg(f.compression);
        return clip;
    }
    if (parser.frameChunks.isEmpty()) {
        clip.error = QStringLiteral("no frames");
        return clip;
    }
    // Every frame is decoded whole: a small RLE file can describe many large frames, so the decoded size has
    // a budget of its own.
    const qint64 decodedBytes = static_cast<qint64>(parser.frameChunks.size()) * f.width * qAbs(f.height) * 4;
    if (decodedBytes > kMaxDecodedBytes) {
        clip.error = QStringLiteral("frames larger than %1 bytes decoded").arg(kMaxDecodedBytes);
        return clip;
    }
    QImage canvas(f.width, f.height, QImage::Format_RGB32);
    // The background shows wherever the first RLE8 frame leaves pixels out.
    canvas.fill(f.palette.isEmpty() ? qRgb(255, 255, 255) : f.palette.first());
    for (const QByteArray& chunk : parser.frameChunks) {
        const bool ok = f.compression == kBiRle8 ? decodeRle8(f, chunk, canvas) : decodeUncompressed(f, chunk, canvas);
        if (!ok) {
            clip.error = QStringLiteral("a damaged frame");
            clip.frames.clear();
            return clip;
        }
        // Stores a separate picture, since the next chunk draws on the same canvas.
        clip.frames.append(canvas.copy());
    }
    // 66667 microseconds become 66 ms; the result is kept between 10 ms and 10 s. Zero leaves the
    // clip's default frame time.
    if (f.microsPerFrame > 0)
        clip.frameMs = qBound(10, static_cast<int>(f.microsPerFrame / 1000), 10000);
    return clip;
}

AviClip AviClip::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AviClip clip;
        clip.error = file.errorString();
        return clip;
    }
    // Checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > kMaxFileBytes) {
        AviClip clip;
        clip.error = QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes);
        return clip;
    }
    return fromBytes(file.read(kMaxFileBytes));
}

} // namespace vardex
