// The settings file reader against any bytes: it reads at most 40 bytes and never past a field.
#include "link/SettingsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SettingsRecord record = SettingsRecord::fromBytes(bytes);
    if (record.pin.size() > 16 || record.phone.size() > 16)
        std::abort();
    const SettingsRecord again = SettingsRecord::fromBytes(record.toBytes());
    if (again.pin != record.pin || again.phone != record.phone || again.port != record.port ||
        again.remember != record.remember || again.remote != record.remote)
        std::abort();
    return 0;
}
