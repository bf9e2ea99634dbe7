// The settings text reader against any bytes: every problem names its line, and a text it takes without a
// problem over valid settings (the page's start values) writes back to a text that reads again to the same
// values and the same text.
#include "builds/BuildProfile.h"
#include "engine/SettingsText.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const BuildProfile& profile = size % 2 ? BuildProfile::v133() : BuildProfile::v121();
    UnitSettings start;
    start.parameters = QStringList{"03", "01", "05", "03", "01", "00", "20", "02", "15"};
    QStringList problems;
    const SettingsFile file = ParseSettingsText(bytes, profile, start, &problems);
    for (const QString& p : problems) {
        if (!p.startsWith(QLatin1String("line ")))
            std::abort();
    }
    if (!problems.isEmpty())
        return 0;
    const QByteArray text = SettingsTextBytes(file.values, profile);
    QStringList again;
    const SettingsFile read = ParseSettingsText(text, profile, UnitSettings{}, &again);
    if (!again.isEmpty() || SettingsTextBytes(read.values, profile) != text)
        std::abort();
    return 0;
}
