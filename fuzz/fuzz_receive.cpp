// The receive handler fed the input in random batch splits: the flags must describe the end of the buffer,
// and the log must hold exactly what arrived, read back as lines that join to it.
#include "link/DeviceLink.h"
#include "link/QtSerialLayer.h"
#include "link/ReceiveLog.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    if (size < 1)
        return 0;
    static ReceiveLog log;
    static DeviceLink link(new QtSerialLayer, &log);
    log.clear();
    link.RxBuffer.clear();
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
    if (link.RxBuffer != all || log.text() != (link.EchoOff ? QByteArray() : all))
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
