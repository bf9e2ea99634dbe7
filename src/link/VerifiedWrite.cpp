/*
 * Writes records and named settings to the unit over a DeviceLink and trusts a write only after
 * reading the value back. Each exchange clears RxMemo, sends a checksummed command ending in CR,
 * then waits in steps while the link fills RxMemo and sets its flags. Directory records go by slot
 * address, translated to wire form first; named settings go by name and repeat the whole write and
 * read-back when it fails.
 */
#include "VerifiedWrite.h"

#include "Checksum.h"
#include "DeviceLink.h"

#include <utility>

namespace vardex {

namespace {
constexpr int kRecordWriteTries = 3;
constexpr int kRecordWriteUnits = 300;
constexpr int kRecordReadSteps = 101;
constexpr int kRecordReadStepUnits = 10;
constexpr int kMismatchPauseUnits = 300;
constexpr int kNamedAttempts = 4;
constexpr int kNamedWriteUnits = 600;
constexpr int kNamedReadSteps = 20;
constexpr int kNamedReadStepUnits = 100;

// The last two characters of the line are its checksum, so they are checked and then cut off
// before the comparison. An empty or damaged line counts as a mismatch.
bool readBackMatches(const DeviceLink& link, const QByteArray& data)
{
    const QByteArray line = link.RxMemo().line(0);
    return CheckFrame(line) && line.left(line.size() - 2) == data;
}
} // namespace

bool TranslateAddress(const QByteArray& address, QByteArray* wire)
{
    // These are byte-by-byte text comparisons, which order the addresses properly because digits
    // sort before capital letters.
    if (address < "030" || address > "7FE" || address.size() < 3)
        return false;
    QByteArray out = address;
    const char second = address[1];
    // Adding 9 turns "A" into "J" and "F" into "O", so "0AC" goes out as "0JL".
    if (second >= 'A' && second <= 'F')
        out[1] = static_cast<char>(second + 9);
    else if (second < '0' || second > '9')
        return false;
    const char third = address[2];
    if (third == 'A' || third == 'C' || third == 'E')
        out[2] = static_cast<char>(third + 9);
    else if (third < '0' || third > '9')
        return false;
    *wire = out;
    return true;
}

bool WriteAndVerify(DeviceLink& link, const QByteArray& address, const QByteArray& data)
{
    link.IdleTicks = 0;
    QByteArray wire;
    if (!TranslateAddress(address, &wire))
        return false;
    bool taken = false;
    // Only an "Error" reply repeats the write. Silence counts as taken here, since the read-back
    // below decides whether the data arrived.
    for (int i = 0; i < kRecordWriteTries && !taken; ++i) {
        link.RxMemo().clear();
        link.SendToDevice(AppendChecksum("w" + wire + data) + CR);
        link.wait(kRecordWriteUnits);
        taken = link.RxMemo().line(0) != "Error";
    }
    if (!taken)
        return false;
    link.RxMemo().clear();
    link.SendToDevice(AppendChecksum("r" + wire) + CR);
    link.LineSeen = false;
    for (int i = 0; i < kRecordReadSteps && !link.LineSeen; ++i)
        link.wait(kRecordReadStepUnits);
    if (readBackMatches(link, data))
        return true;
    // The record is not written again here: after this pause the caller gets false and decides
    // whether to repeat.
    link.wait(kMismatchPauseUnits);
    return false;
}

bool ReadRecord(DeviceLink& link, const QByteArray& address, QByteArray* data)
{
    QByteArray wire;
    if (!TranslateAddress(address, &wire))
        return false;
    link.IdleTicks = 0;
    link.RxMemo().clear();
    link.LineSeen = false;
    link.OkSeen = false;
    link.RxActivity = false;
    link.SendToDevice(AppendChecksum("r" + wire) + CR);
    // The record's line, then its "OK", however slowly they come: waited for as long as bytes keep coming
    // (a reply left on its way would land in the next command's), given up after a silence.
    for (int quiet = 0; quiet < kRecordReadSteps && !link.OkSeen;) {
        link.wait(kRecordReadStepUnits);
        // Reads and resets the activity flag in one step, so each pass sees only new bytes. Any
        // activity restarts the count; 101 quiet steps in a row, 1010 wait units, end the wait.
        quiet = std::exchange(link.RxActivity, false) ? 0 : quiet + 1;
    }
    const QByteArray line = link.RxMemo().line(0);
    // An empty slot also passes, as a line holding just its checksum, and yields empty data. On
    // failure `data` is left untouched.
    if (link.OkSeen && link.RxMemo().line(1) == "OK" && CheckFrame(line)) {
        *data = line.left(line.size() - 2);
        return true;
    }
    // Drops both finished lines and a partial one, so the remains of this reply are not taken for
    // the next command's.
    link.RxMemo().clear();
    link.RxBuffer.clear();
    return false;
}

bool WriteNamedVerified(DeviceLink& link, const QByteArray& name, const QByteArray& data, bool secret)
{
    for (int attempt = 0; attempt < kNamedAttempts; ++attempt) {
        link.RxMemo().clear();
        const QByteArray command = AppendChecksum("w" + name + data) + CR;
        // The masked form is what may be shown. For "p01" the data starts at index 4, after "w"
        // and the name; the last 3 characters are the checksum and CR.
        link.SendToDevice(command, secret ? maskedCommand(command, 1 + name.size(), 3) : QByteArray());
        link.wait(kNamedWriteUnits);
        // A refused write uses up one of the four attempts and goes straight to the next, without
        // read-back or pause.
        if (link.RxMemo().line(0) == "Error")
            continue;
        link.RxMemo().clear();
        link.SendToDevice(AppendChecksum("r" + name) + CR);
        link.LineSeen = false;
        link.OkSeen = false;
        for (int i = 0; i < kNamedReadSteps && !link.LineSeen && !link.OkSeen; ++i)
            link.wait(kNamedReadStepUnits);
        if (readBackMatches(link, data))
            return true;
        link.wait(kMismatchPauseUnits);
    }
    return false;
}

} // namespace vardex
