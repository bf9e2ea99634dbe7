// An event line and a clock line through their decoders.
#include "events/EventCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    const QString line = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // mid() past the end gives a short or empty string, so short lines reach the decoders too: the
    // date must still come out 5 characters long, and the time 8 or as "error".
    const QString room = DecodeEventRoom(line.mid(0, 4));
    const QString date = FormatUnitDate(line.mid(6, 4));
    const QString time = FormatUnitTime(line.mid(10, 6));
    if (room.size() > 5 || (date.size() != 5) || (time.size() != 8 && time != QLatin1String("error")))
        std::abort();
    FormatUnitTime(line.mid(8, 2) + line.mid(6, 2) + line.mid(4, 2));
    FormatUnitDate(line.mid(10, 4));
    return 0;
}
