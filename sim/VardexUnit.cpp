/*
 * Answers a line protocol from an in-memory store and can spoil its own answers on request.
 * Received bytes collect until a CR; the finished line goes to command(), which reads or changes
 * the store and builds the reply, and damaged() may then alter that reply before feed() returns
 * it. Log-on state, the store and the fault settings persist between calls, and several faults
 * clear themselves once used. The modem class sits in front of the same unit: it handles dialling
 * itself, passes bytes through while online, and drops the call when the unit reports a log-off.
 */
#include "VardexUnit.h"

#include "directory/DirectoryCodec.h"
#include "directory/DirectoryTable.h"
#include "directory/PhoneListCsv.h"
#include "link/Checksum.h"
#include "link/VerifiedWrite.h"

#include <QStringList>

namespace vardex::sim {

namespace {
const QByteArray kOk = "OK\r\n";
const QByteArray kError = "Error\r\n";
const QByteArray kCrLf = "\r\n";

QByteArray twoDigits(int v)
{
    return QByteArray::number(v).rightJustified(2, '0');
}

// Parameter block start state: 16 bytes.
QByteArray defaultParameterBlock()
{
    const unsigned bytes[16] = {3, 1, 5, 3, 1, 0, 20, 0, 0, 2, 0, 15, 0, 110, 0, 0};
    QByteArray hex;
    for (unsigned b : bytes)
        hex += ByteToUnitHex(b);
    return hex;
}
} // namespace

VardexUnit::VardexUnit()
{
    m_named["p00"] = defaultParameterBlock();
    m_named["p01"] = ">>>>>>>>>>>>";
    m_named["p02"] = ">>>>>>>>>>>>";
    m_named["p04"] = ">>>>>>>>>>>>";
    // These empty entries make the names known, since command() refuses a name that has no key
    // here. The message keys end in a space because command() takes three characters for an "m"
    // name, but two for an "s" name.
    for (int n = 0; n < 10; ++n)
        m_named["m" + QByteArray::number(n) + " "] = QByteArray();
    for (int n = 1; n <= 8; ++n)
        m_named["s" + QByteArray::number(n)] = QByteArray();
}

void VardexUnit::setClock(int sec, int min, int hour, int day, int month)
{
    m_clock[0] = sec;
    m_clock[1] = min;
    m_clock[2] = hour;
    m_clock[3] = day;
    m_clock[4] = month;
}

QByteArray VardexUnit::clockLine() const
{
    // The start values {0, 0, 12, 1, 1} give "t0000000120101": the prefix, then second, minute,
    // hour, day and month.
    return "t000" + twoDigits(m_clock[0]) + twoDigits(m_clock[1]) + twoDigits(m_clock[2]) + twoDigits(m_clock[3]) +
           twoDigits(m_clock[4]);
}

void VardexUnit::generateResidents(int n)
{
    // The limit of 1000 keeps addresses in range: i = 999 gives 0x300 + 0x7CE0 = 0x7FE0, whose
    // first three digits are "7FE".
    for (int i = 0; i < n && i < 1000; ++i) {
        // The step of 0x20 is cut down to 2 by dropping the last hex digit: i = 0 gives "0300" and
        // so "030", i = 1 gives "0320" and so "032".
        const QByteArray address = QByteArray::number(0x300 + i * 0x20, 16).toUpper().rightJustified(4, '0').left(3);
        const QByteArray room = QByteArray::number(100 + i).left(4);
        const QByteArray phone = ("555" + QByteArray::number(i).rightJustified(4, '0'));
        // Fixed fields padded with '?': 4 + 4 + 8 + 16 = 32 characters, then the name, which is
        // not padded.
        QByteArray text = room.leftJustified(4, '?') + QByteArray::number(1000 + i % 9000).leftJustified(4, '?') +
                          "????????" + phone.leftJustified(16, '?') + "Resident " + QByteArray::number(i);
        m_slots[address] = text;
    }
}

int VardexUnit::loadPhoneList(const QByteArray& csvBytes)
{
    MemTable table(QStringLiteral("load"));
    DefineDirectoryFields(table);
    int stored = 0;
    for (const QStringList& r : csv::read(csvBytes, table).records) {
        const QByteArray address = r.value(6).toLatin1();
        QByteArray wire;
        if (!TranslateAddress(address, &wire))
            continue;
        // A later record with the same address replaces the earlier one, and both are counted.
        m_slots[address] =
            BuildRecordText(r.value(1), r.value(3), r.value(4), r.value(5), r.value(2), r.value(0)).toLatin1();
        ++stored;
    }
    return stored;
}

int VardexUnit::loadSlots(const QByteArray& dumpText)
{
    int n = 0;
    for (const QByteArray& line : dumpText.split('\n')) {
        if (!line.startsWith("slot "))
            continue;
        // Position 5 is just past "slot ", so this finds the space that ends the address. In "slot
        // 030 TEXT" it is 8, giving "030" and "TEXT"; further spaces stay in the text.
        const qsizetype gap = line.indexOf(' ', 5);
        if (gap < 0)
            continue;
        m_slots[line.mid(5, gap - 5)] = line.mid(gap + 1);
        ++n;
    }
    return n;
}

QByteArray VardexUnit::dump() const
{
    QByteArray out;
    // QMap iterates in key order, so two stores with equal contents dump the same text whatever
    // order they were filled in.
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it)
        out += "slot " + it.key() + ' ' + it.value() + '\n';
    for (auto it = m_named.cbegin(); it != m_named.cend(); ++it)
        out += "named " + it.key().trimmed() + ' ' + it.value() + '\n';
    out += "pin " + m_pin + '\n';
    out += "events " + QByteArray::number(m_events.size()) + '\n';
    out += "clock " + clockLine() + '\n';
    return out;
}

bool VardexUnit::takeLogOffSeen()
{
    // Reading clears the flag, so one log-off is reported once.
    const bool seen = m_logOffSeen;
    m_logOffSeen = false;
    return seen;
}

QByteArray VardexUnit::feed(const QByteArray& bytes)
{
    QByteArray out;
    for (char c : bytes) {
        if (c == '\r') {
            // The command runs even when its reply is withheld, so a silenced write still changes
            // the store and a pending damage is still used up.
            bool silent = false;
            for (const QByteArray& start : silentTo)
                silent = silent || (!start.isEmpty() && m_pending.startsWith(start));
            const QByteArray reply = damaged(m_pending, command(m_pending));
            // m_dead is tested after command() has run, so the very write that sets it already
            // goes unanswered.
            if (!silent && !m_dead)
                out += reply;
            m_pending.clear();
        } else if (c != '\n') {
            // An unfinished command stays in m_pending for the next call, so it may arrive split
            // at any byte. LF is dropped, which lets CR LF end a command just as CR does.
            m_pending.append(c);
        }
    }
    return out;
}

bool VardexUnit::addDamage(const QString& text)
{
    static const QMap<QString, Damage::Kind> kinds{{QStringLiteral("drop"), Damage::Drop},
                                                   {QStringLiteral("double"), Damage::Double},
                                                   {QStringLiteral("merge"), Damage::Merge},
                                                   {QStringLiteral("extra-ok"), Damage::ExtraOk},
                                                   {QStringLiteral("short"), Damage::Short}};
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || !kinds.contains(parts.at(0)) || parts.at(1).isEmpty())
        return false;
    Damage d;
    d.kind = kinds.value(parts.at(0));
    d.command = parts.at(1).toLatin1();
    // These three kinds act on a numbered line and are refused without one, so "drop:ra" fails
    // while "short:ra" passes.
    const bool needsLine = d.kind == Damage::Drop || d.kind == Damage::Double || d.kind == Damage::Merge;
    if (needsLine != (parts.size() == 3))
        return false;
    bool ok = true;
    if (needsLine)
        d.line = parts.at(2).toInt(&ok);
    if (!ok || d.line < 0)
        return false;
    damages.append(d);
    return true;
}

QByteArray VardexUnit::damaged(const QByteArray& line, QByteArray reply)
{
    for (qsizetype i = 0; i < damages.size(); ++i) {
        const Damage d = damages.at(i);
        // Matches the bare command or the command plus two checksum characters: "ra" matches "ra"
        // and "ra" followed by any two, but nothing longer.
        const bool named = line == d.command || (line.size() == d.command.size() + 2 && line.startsWith(d.command));
        if (!named)
            continue;
        // The entry is spent here, even if its line number turns out to lie past the end and the
        // reply goes out unchanged. Only the first match acts on a reply; a second entry for the
        // same command waits for the next one.
        damages.removeAt(i);
        // Each piece keeps its CR and gets its LF back below. The empty piece after the final LF
        // is removed first, or it would count as a line.
        QList<QByteArray> lines = reply.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QByteArray& l : lines)
            l.append('\n');
        switch (d.kind) {
        case Damage::Drop:
            if (d.line < lines.size())
                lines.removeAt(d.line);
            break;
        case Damage::Double:
            if (d.line < lines.size())
                lines.insert(d.line, lines.at(d.line));
            break;
        case Damage::Merge:
            if (d.line < lines.size())
                lines[d.line].chop(2);
            break;
        case Damage::ExtraOk:
            // Goes in front of the last line, so a reply ending in "OK" then ends in two of them.
            lines.insert(qMax<qsizetype>(0, lines.size() - 1), kOk);
            break;
        case Damage::Short:
            if (lines.size() >= 2)
                lines.removeAt(lines.size() - 2);
            break;
        }
        return lines.join();
    }
    return reply;
}

QByteArray VardexUnit::framed(const QByteArray& payload) const
{
    QByteArray line = AppendChecksum(payload);
    if (corruptChecksums)
        line[line.size() - 1] = line[line.size() - 1] == '0' ? '1' : '0';
    return line + kCrLf;
}

QByteArray VardexUnit::wireToAddress(const QByteArray& wire, bool* ok)
{
    *ok = false;
    if (wire.size() != 3 || wire[0] < '0' || wire[0] > '7')
        return {};
    QByteArray address = wire;
    for (int i = 1; i < 3; ++i) {
        const char c = wire[i];
        if (c >= '0' && c <= '9')
            continue;
        // On the wire J to O stand for the hex digits A to F, so "0JL" becomes "0AC". Plain A to F
        // are refused.
        if (c >= 'J' && c <= 'O')
            address[i] = static_cast<char>('A' + (c - 'J'));
        else
            return {};
    }
    const int value = address.toInt(nullptr, 16);
    // Even values from 0x030 to 0x7FE make (2046 - 48) / 2 + 1 = 1000 slots.
    if (value < 0x030 || value > 0x7FE || value % 2 != 0)
        return {};
    *ok = true;
    return address;
}

QByteArray VardexUnit::command(const QByteArray& line)
{
    // Until the PIN arrives nothing else is acted on: an empty line gets the banner and any other
    // line an error.
    if (!m_loggedOn) {
        if (line.isEmpty())
            return "Vardex\r\n";
        if (line == m_pin) {
            m_loggedOn = true;
            return kOk;
        }
        return kError;
    }
    if (line.isEmpty())
        return kError;
    if (line == "x") {
        m_loggedOn = false;
        // The reply to a log-off is empty, so this flag is how HayesModem::feed() learns that the
        // call is over.
        m_logOffSeen = true;
        return {};
    }
    if (line == "d")
        return directoryReply();
    if (line == "rm") {
        QByteArray out;
        for (int n = 0; n < 10; ++n)
            out += framed(m_named.value("m" + QByteArray::number(n) + " "));
        return out + kOk;
    }
    if (line == "t")
        return clockLine() + kCrLf + kOk;
    if (line == "e") {
        QByteArray out;
        for (const QByteArray& ev : m_events)
            out += ev + kCrLf;
        return out + kOk;
    }
    // Everything else carries a checksum.
    if (!CheckFrame(line))
        return kError;
    // Drops the two checksum characters that CheckFrame() has just tested.
    const QByteArray body = line.left(line.size() - 2);
    if (body == "f9c") {
        if (refuseF9c > 0) {
            --refuseF9c;
            return kError;
        }
        return kOk;
    }
    if (body == "f5a") {
        m_slots.clear();
        return kOk;
    }
    if (body == "ra")
        return settingsReply();
    // Sets minute, hour, day and month, with seconds back to 0: "t30140502" means 14:30 on day 5
    // of month 2. Characters must be digits, but their ranges are not checked.
    if (body.startsWith('t') && body.size() == 9) {
        bool ok = true;
        for (int i = 1; i < 9; ++i)
            ok = ok && body[i] >= '0' && body[i] <= '9';
        if (!ok)
            return kError;
        setClock(0, body.mid(1, 2).toInt(), body.mid(3, 2).toInt(), body.mid(5, 2).toInt(), body.mid(7, 2).toInt());
        return kOk;
    }
    const bool write = body.startsWith('w');
    if (!write && !body.startsWith('r'))
        return kError;
    // Counted before the target is looked at, so a write to a setting, a slot or an unknown name
    // uses up one refusal.
    if (write && errorWrites > 0) {
        --errorWrites;
        return kError;
    }
    const QByteArray rest = body.mid(1);
    QByteArray name;
    QByteArray data;
    // Names begin with a letter and slot addresses with a digit from 0 to 7, so the two cannot be
    // confused. "wm3 HELLO" gives the name "m3 " and the data "HELLO".
    if (rest.startsWith('p') && rest.size() >= 3) {
        name = rest.left(3);
        data = rest.mid(3);
    } else if (rest.startsWith('m') && rest.size() >= 3) {
        name = rest.left(3);
        data = rest.mid(3);
    } else if (rest.startsWith('s') && rest.size() >= 2) {
        name = rest.left(2);
        data = rest.mid(2);
    }
    if (!name.isEmpty()) {
        // "p03" is the PIN, kept in m_pin and not in the map, hence the exception.
        if (!m_named.contains(name) && name != "p03")
            return kError;
        if (name == "p00") {
            if (write) {
                if (data.size() != 28)
                    return kError;
                // A write carries the first 28 characters; the last 4 of the 32 belong to the unit
                // and are kept.
                m_named[name] = data + m_named[name].mid(28, 4);
                return kOk;
            }
            const QByteArray block = m_named.value(name);
            return framed(block.left(16)) + framed(block.mid(16, 16)) + kOk;
        }
        if (write) {
            if (name == "p03")
                m_pin = data;
            else
                m_named[name] = data;
            return kOk;
        }
        // "p00" has already returned above, so this setting does not affect it.
        if (namedReadOkOnly)
            return kOk;
        return framed(name == "p03" ? m_pin : m_named.value(name)) + kOk;
    }
    bool ok = false;
    const QByteArray address = wireToAddress(rest.left(3), &ok);
    if (!ok)
        return kError;
    if (write) {
        // Tested before counting, so a limit of 2 lets two writes through and refuses the third.
        // Only writes with a valid address count, and the count runs on until restoreLine() resets
        // it.
        if (writesBeforeCut >= 0 && m_directoryWrites >= writesBeforeCut) {
            m_dead = deadAfterWrites;
            m_cutReached = true;
            return kError;
        }
        ++m_directoryWrites;
        data = rest.mid(3);
        // A write without data empties the slot. Reading an empty slot gives a framed empty line,
        // not an error.
        if (data.isEmpty())
            m_slots.remove(address);
        else
            m_slots[address] = data;
        return kOk;
    }
    return framed(m_slots.value(address)) + kOk;
}

QByteArray VardexUnit::settingsReply()
{
    // The order is fixed: messages at 0 to 9, the halves of "p00" at 10 and 11, then "p01", "p02",
    // the PIN and "p04" at 12 to 15, and s1 to s8 at 16 to 23. badSettingsLine counts by these
    // positions.
    QList<QByteArray> lines;
    for (int n = 0; n < 10; ++n)
        lines.append(framed(m_named.value("m" + QByteArray::number(n) + " ")));
    const QByteArray block = m_named.value("p00");
    lines.append(framed(block.left(16)));
    lines.append(framed(block.mid(16, 16)));
    lines.append(framed(m_named.value("p01")));
    lines.append(framed(m_named.value("p02")));
    lines.append(framed(m_pin));
    lines.append(framed(m_named.value("p04")));
    for (int n = 1; n <= 8; ++n)
        lines.append(framed(m_named.value("s" + QByteArray::number(n))));
    if (badSettingsLine >= 0 && badSettingsLine < lines.size()) {
        QByteArray& bad = lines[badSettingsLine];
        // The line ends in CR LF, so the third character from the end is the last one of the
        // checksum.
        bad[bad.size() - 3] = bad[bad.size() - 3] == '0' ? '1' : '0';
    }
    badSettingsLine = -1;
    return lines.join() + kOk;
}

QStringList VardexUnit::directoryFormNames()
{
    QStringList names;
    // The order must match the DirectoryForm enum, plain before framed, because setDirectoryForm()
    // works out both settings from the position: "count-framed" is at 5, and 5 / 2 = 2 is Count
    // while 5 % 2 = 1 means framed.
    for (const char* base : {"text", "empty", "count", "padded", "suffixed", "labelled"})
        names << QString::fromLatin1(base) << QString::fromLatin1(base) + QStringLiteral("-framed");
    return names;
}

bool VardexUnit::setDirectoryForm(const QString& name)
{
    const qsizetype at = directoryFormNames().indexOf(name);
    if (at < 0)
        return false;
    directoryForm = static_cast<DirectoryForm>(at / 2);
    directoryFormFramed = at % 2 == 1;
    return true;
}

QByteArray VardexUnit::directoryFirstLine() const
{
    // Counts the whole store, so a reply cut short by cutDirectoryAfter still announces the full
    // number.
    const QByteArray count = QByteArray::number(m_slots.size());
    QByteArray line;
    switch (directoryForm) {
    case DirectoryForm::Text:
        line = directoryHeader;
        break;
    case DirectoryForm::Empty:
        break;
    case DirectoryForm::Count:
        line = count;
        break;
    case DirectoryForm::Padded:
        line = count.rightJustified(4, '0');
        break;
    case DirectoryForm::Suffixed:
        line = count + " residents";
        break;
    case DirectoryForm::Labelled:
        line = "Records: " + count.rightJustified(4, '0');
        break;
    }
    return directoryFormFramed ? framed(line) : line + kCrLf;
}

QByteArray VardexUnit::directoryReply()
{
    QByteArray out = directoryFirstLine();
    int n = 0;
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it) {
        if (n == cutDirectoryAfter) {
            cutDirectoryAfter = -1;
            return out; // the line went quiet before the end
        }
        // Only after a full name (32 characters of fields, 16 of name): after a shorter one it would be name.
        const QByteArray tail = it.value().size() == 48 ? directoryNameTail : QByteArray();
        QByteArray line = framed(it.key() + directoryGap + it.value() + tail);
        // Counting from 1 lets 0 mean that no line is spoiled, and the first line of the reply is
        // not counted.
        if (++n == badDirectoryLine)
            line[line.size() - 3] = line[line.size() - 3] == '0' ? '1' : '0';
        out += line;
    }
    badDirectoryLine = 0;
    cutDirectoryAfter = -1;
    return out + kOk;
}

QByteArray HayesModem::feed(const QByteArray& bytes, QByteArray* later)
{
    // Online, bytes pass without echo. The log-off flag is looked at after the whole chunk, so
    // anything following the log-off in that chunk still goes to the unit.
    if (m_online) {
        const QByteArray reply = m_unit.feed(bytes);
        if (m_unit.takeLogOffSeen())
            m_online = false; // the unit ends the call at log-off
        return reply;
    }
    QByteArray out;
    for (char c : bytes) {
        out.append(c); // command echo, as a Hayes modem does by default
        if (c != '\r') {
            if (c != '\n')
                m_pending.append(c);
            continue;
        }
        const QByteArray cmd = m_pending.toLower();
        m_pending.clear();
        // Must come before the plain "at" test, which would also match a dial. "ATDT5" is
        // recognised too, as the command was lowered first.
        if (cmd.startsWith("atd")) {
            if (connects) {
                out += "\r\nOK\r\n";
                *later = "\r\nCONNECT 9600\r\n";
                // Online from this moment, before the caller delivers the CONNECT report; SimHost
                // reads online() right after this call to choose the delay.
                m_online = true;
            } else {
                *later = "\r\nNO CARRIER\r\n";
            }
            return out; // nothing typed after a dial is read until the call is settled
        }
        if (cmd.startsWith("at"))
            out += "\r\nOK\r\n";
        else if (!cmd.isEmpty())
            out += "\r\nERROR\r\n";
    }
    return out;
}

} // namespace vardex::sim
