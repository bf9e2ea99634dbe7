#pragma once

// The size of a randomized test run, printed so that a failure can be replayed.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace vardex::test {

// The seed and the number of cases of a randomized run: VARDEX_<NAME>_SEED and VARDEX_<NAME>_CASES replay a
// failure or widen the run. Both are printed.
inline std::pair<quint32, int> randomRun(const char* name, quint32 seed, int cases)
{
    const QByteArray seedVariable = QByteArray("VARDEX_") + name + "_SEED";
    const QByteArray casesVariable = QByteArray("VARDEX_") + name + "_CASES";
    if (qEnvironmentVariableIsSet(seedVariable.constData()))
        seed = qEnvironmentVariable(seedVariable.constData()).toUInt();
    if (qEnvironmentVariableIsSet(casesVariable.constData()))
        cases = qEnvironmentVariableIntValue(casesVariable.constData());
    qInfo("seed %u, %d cases (%s and %s replay or widen the run)", seed, cases, seedVariable.constData(),
          casesVariable.constData());
    return {seed, cases};
}

} // namespace vardex::test
