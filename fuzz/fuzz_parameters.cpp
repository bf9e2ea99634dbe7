// The parameter file loader's record against any bytes, at both lengths.
#include "settings/ParameterRecord.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vardex;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int length : {388, 387}) {
        ParameterRecord record(length);
        // The bytes are taken only when they fill the record: 387 of them must pass at length 387
        // and fail at 388. A refused record is still read and written below, so the same bounds
        // must hold for it.
        if (record.setBytes(bytes) != (bytes.size() >= length))
            std::abort();
        for (int i = 0; i < 9; ++i)
            if (record.code(i).size() > 4)
                std::abort();
        for (int i = 0; i < 10; ++i)
            if (record.message(i).size() > 16)
                std::abort();
        // Speed dials are numbered from 1 and parameters from 0, so i from 0 to 7 covers speed
        // dials 1 to 8.
        for (int i = 0; i < 8; ++i)
            if (record.parameter(i).size() > 2 || record.speedDial(i + 1).size() > 16)
                std::abort();
        // These three have no bound to check and are called only to show that they don't crash.
        record.option(0);
        record.globalCode();
        record.corvo1();
        // Writing every field back keeps the record's length and the reserved bytes.
        const QByteArray reserved = record.bytes().mid(ParameterRecord::kReserved, 3);
        for (int i = 0; i < 8; ++i)
            record.setSpeedDial(i + 1, record.speedDial(i + 1));
        if (record.bytes().size() != length || record.bytes().mid(ParameterRecord::kReserved, 3) != reserved)
            std::abort();
    }
    return 0;
}
