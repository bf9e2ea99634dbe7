// A downloaded directory line: framing, the fixed-position parser and the decoders, and the encoders on
// what they produce.
#include "directory/DirectoryCodec.h"
#include "link/Checksum.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    const QByteArray line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray payload = FramePayload(line);
    // FramePayload answers "Error" for a line that fails the check, so that payload is ambiguous:
    // it also comes from a properly framed line whose text is "Error", which CheckFrame must
    // accept.
    if (CheckFrame(line) != (payload != "Error" || line == AppendChecksum("Error")))
        std::abort();
    const DirectoryLineParts p = ParseDirectoryLine(QString::fromLatin1(line));
    if (p.address.size() > 3 || p.room.size() > 4 || p.phone.size() > 16 || p.name.size() > 16)
        std::abort();
    const QString phone = DecodePhone(p.phone);
    const QString room = DecodeDigits(p.room);
    if (EncodePhone(phone, 16).size() != 16 || EncodeDigits(room, 4).size() != 4)
        std::abort();
    // The name is added at its own length to 32 characters of other fields, so a 10-character name
    // makes 42.
    if (BuildRecordText(room, DecodeDigits(p.code1), DecodeDigits(p.code2), DecodeDigits(p.code3), phone, p.name)
            .size() != 32 + p.name.size())
        std::abort();
    StripLeadingSpaces(p.name);
    return 0;
}
