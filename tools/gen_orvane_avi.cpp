// Writes the oldest build's on-line clip "orvane.avi": eight 30 x 32 frames of the programmer's emblem, a
// beam turning once, as an RLE8 video with a small palette, 125 ms a frame.
#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <QtMath>

#include <cstdio>

namespace {
// Works out each frame pixel by pixel, packs it into runs and wraps the results in nested RIFF
// chunks. Chunks are built from the inside out, because a size field stands before the body it
// measures. The frames are encoded once for the data and again for the index, so the same frame
// number must give the same bytes both times.
constexpr int kWidth = 30;
constexpr int kHeight = 32;
constexpr int kFrames = 8;

void put32(QByteArray& b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

void put16(QByteArray& b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

// The size field leaves out the padding byte that keeps the next chunk on an even offset: a 5-byte
// body is stored with size 5 but takes 8 + 5 + 1 = 14 bytes.
QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    QByteArray out = id;
    put32(out, static_cast<quint32>(body.size()));
    out += body;
    if (body.size() & 1)
        out += '\0';
    return out;
}

QByteArray list(const QByteArray& type, const QByteArray& body)
{
    return chunk("LIST", type + body);
}

// Palette: 0 white, 1 ring blue, 2 beam green, 3 hub blue.
uchar pixel(int frame, int x, int y)
{
    // With even dimensions the centre falls between pixels, which keeps hub and ring symmetric.
    const double cx = 14.5;
    const double cy = 15.5;
    const double dx = x - cx;
    const double dy = y - cy;
    const double r = qSqrt(dx * dx + dy * dy);
    if (r < 2.5)
        return 3;
    if (r > 10.5 && r < 12.5)
        return 1;
    // Frame 0 gives (0, -1), which is up because y grows downwards; frame 2 gives (1, 0), to the
    // right, so the beam turns clockwise by 45 degrees a frame.
    const double angle = frame * 2.0 * M_PI / kFrames;
    const double ux = qSin(angle);
    const double uy = -qCos(angle);
    const double along = dx * ux + dy * uy;
    const double across = qAbs(dx * uy - dy * ux);
    // Requiring a positive distance along the beam drops its mirror image behind the hub.
    if (along > 0 && along < 10 && across < 1.5)
        return 2;
    return 0;
}

QByteArray rle8(int frame)
{
    QByteArray out;
    for (int row = 0; row < kHeight; ++row) {
        const int y = kHeight - 1 - row; // bottom-up
        int x = 0;
        while (x < kWidth) {
            const uchar v = pixel(frame, x, y);
            // A run starts at 1 because a zero count byte is RLE8's escape.
            int run = 1;
            while (x + run < kWidth && run < 255 && pixel(frame, x + run, y) == v)
                ++run;
            out += static_cast<char>(run);
            out += static_cast<char>(v);
            x += run;
        }
        // 0 0 ends a row; 0 1 ends the bitmap, after the last row only.
        out += '\0';
        out += row == kHeight - 1 ? '\1' : '\0';
    }
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_orvane_avi OUTPUT.avi\n");
        return 2;
    }
    QByteArray movi;
    for (int f = 0; f < kFrames; ++f)
        movi += chunk("00dc", rle8(f));

    QByteArray avih;
    put32(avih, 125000); // microseconds a frame
    put32(avih, 0);
    put32(avih, 0);
    put32(avih, 0x10); // has an index
    put32(avih, kFrames);
    put32(avih, 0);
    put32(avih, 1);
    put32(avih, 0);
    put32(avih, kWidth);
    put32(avih, kHeight);
    for (int i = 0; i < 4; ++i)
        put32(avih, 0);

    QByteArray strh = "vids";
    strh += "mrle";
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put32(strh, 0);
    put32(strh, 1); // scale
    put32(strh, 8); // rate: 8 frames a second
    put32(strh, 0);
    put32(strh, kFrames); // length
    put32(strh, 0);
    put32(strh, 0xFFFFFFFF);
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put16(strh, kWidth);
    put16(strh, kHeight);

    QByteArray strf;
    put32(strf, 40);
    put32(strf, kWidth);
    put32(strf, kHeight);
    put16(strf, 1);
    put16(strf, 8);
    put32(strf, 1); // RLE8
    put32(strf, 0);
    put32(strf, 0);
    put32(strf, 0);
    put32(strf, 4);
    put32(strf, 4);
    const uchar palette[4][3] = {{255, 255, 255}, {140, 70, 0}, {60, 150, 0}, {140, 70, 0}}; // blue, green, red
    // Entries must stay in the order of the numbers pixel() returns.
    for (const auto& c : palette) {
        strf += static_cast<char>(c[0]);
        strf += static_cast<char>(c[1]);
        strf += static_cast<char>(c[2]);
        strf += '\0';
    }

    QByteArray idx;
    // Offsets count from the "movi" type word, so the first frame is at 4. A 101-byte frame moves
    // the next one on by 8 + 101 + 1 = 110.
    quint32 offset = 4;
    for (int f = 0; f < kFrames; ++f) {
        const quint32 size = static_cast<quint32>(rle8(f).size());
        idx += "00dc";
        put32(idx, 0x10);
        put32(idx, offset);
        put32(idx, size);
        offset += 8 + size + (size & 1);
    }

    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    const QByteArray body = "AVI " + hdrl + list("movi", movi) + chunk("idx1", idx);
    const QByteArray file = chunk("RIFF", body);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return 1;
    return 0;
}
