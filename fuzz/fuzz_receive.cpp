// The receive handler fed the input in random batch splits: the flags must describe the end of the buffer,
// and the log must hold exactly what the reply's bounds let in (all of it, or what came before the first byte
// that made a line or the reply too long), read back as lines that join to it.
#include "link/DeviceLink.h"
#include "link/QtSerialLayer.h"
#include "link/ReceiveLog.h"

#include <cstdlib>

namespace {
// What a short reply's bounds let in, worked out on its own: a line at most kMaxReplyLineBytes long (a CR at
// its end aside), the whole at most kShortReplyBytes.
qsizetype boundedLength(const QByteArray& all)
{
    using namespace vardex;
    qsizetype line = 0;
    bool afterCr = false;
    for (qsizetype i = 0; i < all.size(); ++i) {
        line = all.at(i) == '\n' && afterCr ? 0 : line + 1;
        afterCr = all.at(i) == '\r';
        if (line - (afterCr ? 1 : 0) > kMaxReplyLineBytes || i >= kShortReplyBytes)
            return i;
    }
    return all.size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    if (size < 1)
        return 0;
    ReceiveLog log;
    DeviceLink link(new QtSerialLayer, &log);
    link.EchoOff = data[0] & 1;
    const QByteArray all(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    qsizetype pos = 0;
    unsigned state = data[0];
    while (pos < all.size()) {
        state = state * 1103515245u + 12345u;
        const qsizetype n = 1 + (state >> 16) % 7;
        link.acceptBatch(all.mid(pos, n));
        pos += n;
        if (link.OkSeen != link.RxBuffer.endsWith("OK\r\n"))
            std::abort();
        if (link.LineSeen != (!link.EchoOff && link.RxBuffer.endsWith("\r\n")))
            std::abort();
    }
    const QByteArray kept = all.left(boundedLength(all));
    if (link.RxBuffer != kept || log.text() != (link.EchoOff ? QByteArray() : kept))
        std::abort();
    if (link.OverlongReply.isEmpty() != (kept.size() == all.size()))
        std::abort();
    QByteArray joined;
    for (const QByteArray& line : log.lines())
        joined += line + "\r\n";
    if (!log.text().isEmpty() && !log.text().endsWith("\r\n"))
        joined.chop(2);
    if (joined != log.text())
        std::abort();
    return 0;
}
