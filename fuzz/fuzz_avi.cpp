// The AVI clip reader against any bytes: bounded frames or an error, never a crash.
#include "app/connection/AviClip.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    const AviClip clip =
        AviClip::fromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (clip.frames.size() > AviClip::kMaxFrames)
        std::abort();
    for (const QImage& frame : clip.frames) {
        if (frame.width() > AviClip::kMaxSide || frame.height() > AviClip::kMaxSide)
            std::abort();
    }
    return 0;
}
