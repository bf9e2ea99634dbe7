/*
 * Turns a unit's settings into an editable text of name = value lines and back, and finds what
 * differs between two sets of settings. One table, built by fields() for the build profile, drives
 * writing, parsing and comparing, so the three agree on names, order and limits. Parsing starts
 * from a base set, overwrites what the text holds and lists the accepted names in `given`;
 * comparing then looks at those names only. The names of the changes are finally turned into bit
 * masks laid out like the rows, messages and speed dials arguments of the write operations.
 */
#include "SettingsText.h"

#include "EngineTr.h"
#include "builds/BuildProfile.h"
#include "link/CodePage.h"

#include <QHash>

namespace vardex {

namespace {

// Selects the UnitSettings member a field stands for; valueText() and setField() must both handle
// each kind.
enum class Kind { Code, GlobalSwitch, Message, Parameter, Option, Corvo1, SpeedDial };

struct Field
{
    QString name;
    Kind kind;
    // Counted from 0 even where the name counts from 1: speed-dial-1 has index 0, message-0 has
    // index 0 too. The global switch and corvo1 do not use it.
    int index = 0;
    QString comment; // the line above it; empty when its section's comment says it
    QString section; // the comment that opens a section, before its first field
};

// The same four characters a code takes in a row of the settings reply.
constexpr int kCodeLength = 4;
// WriteMessages cuts a message at this length as well, so a longer text is refused here instead of
// being shortened there.
constexpr int kTextLength = 16;

// Every setting the text holds, in its order. The names are the file's: they never change.
QList<Field> fields(const BuildProfile& profile)
{
    QList<Field> all;
    const char* const rows[] = {"global-code-relay-", "incoming-call-code-relay-", "speed-button-code-relay-"};
    for (int i = 0; i < 9; ++i) {
        // Box 4 takes row 4 / 3 = 1 and relay 4 % 3 + 1 = 2, so incoming-call-code-relay-2 is
        // codes[4], the page's own order of boxes.
        all.append({QString::fromLatin1(rows[i / 3]) + QString::number(i % 3 + 1), Kind::Code, i, {},
                    i == 0 ? QStringLiteral("Gate codes, a code for each relay: up to 4 digits, \"\" for none.")
                           : QString()});
    }
    all.append({QStringLiteral("use-global-codes"), Kind::GlobalSwitch, 0, QStringLiteral("Use the global gate codes: yes or no."), {}});
    for (int i = 0; i < 10; ++i) {
        all.append({QStringLiteral("message-%1").arg(i), Kind::Message, i, {},
                    i == 0 ? QStringLiteral("LCD messages: up to 16 characters each.") : QString()});
    }
    struct P
    {
        const char* name;
        const char* what;
    };
    // The order must be that of UnitSettings::parameters and of the ranges, as one index serves
    // all three; ring-count has to stay at kRingCountBox.
    const P parameters[] = {{"run-timer", "Run timer: minutes"},         {"button-on-time", "Button on time: seconds"},
                            {"relay-on-time", "Relay on time: seconds"}, {"speaker-level", "Speaker level"},
                            {"mic-level", "Mic level"},                  {"lift-relay-time", "Lift relay time: minutes"},
                            {"lcd-speed", "LCD speed"},                  {"ring-count", "Ring count: rings"},
                            {"no-answer-time", "No answer time: seconds"}};
    for (int i = 0; i < 9; ++i) {
        const ParameterLimits r = ParameterRange(profile, i);
        QString what = QString::fromLatin1(parameters[i].what);
        // A label with a colon already names its measure: "Run timer: minutes" becomes "Run timer:
        // minutes, 1 to 99.", while "Mic level" becomes "Mic level: 0 or 1.", its two limits being
        // neighbours.
        what += what.contains(QLatin1Char(':')) ? QStringLiteral(", ") : QStringLiteral(": ");
        all.append({QString::fromLatin1(parameters[i].name), Kind::Parameter, i,
                    what + QString::fromLatin1(r.high == r.low + 1 ? "%1 or %2." : "%1 to %2.").arg(r.low).arg(r.high),
                    i == 0 ? QStringLiteral("Operating parameters: whole numbers.") : QString()});
    }
    // The position is the bit number in the unit's option byte, so swapping two names would make
    // each switch the other's option.
    const char* const options[] = {"scroll-line-1",   "scroll-line-2",         "switch-off-after-gate-release",
                                   "modem-enable",    "gate-access-on-incoming-calls", "continuous-tone-detect",
                                   "silence-detect",  "show-clock-on-lcd"};
    for (int i = 0; i < 8; ++i) {
        all.append({QString::fromLatin1(options[i]), Kind::Option, i, {},
                    i == 0 ? QStringLiteral("Options: yes or no.") : QString()});
    }
    // Without this entry a corvo1-compatibility line is reported as no setting of this unit, and
    // the switch is neither written to the text nor compared.
    if (profile.corvo1Option)
        all.append({QStringLiteral("corvo1-compatibility"), Kind::Corvo1, 0, {}, {}});
    for (int i = 0; i < 8; ++i) {
        all.append({QStringLiteral("speed-dial-%1").arg(i + 1), Kind::SpeedDial, i, {},
                    i == 0 ? QStringLiteral("Speed-dial numbers: up to 16 characters, sent as they stand.") : QString()});
    }
    return all;
}

QString quoted(const QString& text)
{
    QString out = text;
    // Backslashes are doubled before quotes are escaped; in the other order the backslash just put
    // before a quote would be doubled too, and the text would end early when read.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString yesNo(bool on)
{
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

// A field's value as the text writes it.
QString valueText(const Field& f, const UnitSettings& v)
{
    // SettingsChanges() compares these texts, so two values that are written alike here count as
    // equal.
    switch (f.kind) {
    case Kind::Code:
        return quoted(v.codes.at(f.index).trimmed()); // the unit reads an unset code back as spaces

    case Kind::GlobalSwitch:
        return yesNo(v.globalCode);
    case Kind::Message:
        return quoted(v.messages.at(f.index));
    case Kind::Parameter: {
        bool ok = false;
        // A number is put in its plain form, " 05" as 5. Anything else, an empty box included,
        // goes out in quotes so it stays visible, and setField() refuses it when the text is read
        // back.
        const int n = v.parameters.at(f.index).trimmed().toInt(&ok);
        return ok ? QString::number(n) : quoted(v.parameters.at(f.index));
    }
    case Kind::Option:
        return yesNo(v.options[f.index]);
    case Kind::Corvo1:
        return yesNo(v.corvo1);
    case Kind::SpeedDial:
        return quoted(v.speedDials.at(f.index));
    }
    return {};
}

// The value of "name = value": a quoted text (its escapes undone) or a bare word up to a '#' comment.
// False with `why` when it cannot be read.
bool readValue(const QString& rest, QString* value, bool* wasQuoted, QString* why)
{
    *wasQuoted = rest.startsWith(QLatin1Char('"'));
    // The caller has trimmed `rest`, so a quote can only be its first character. A bare 12 # note
    // gives 12, and nothing after the equals sign gives an empty value, which clears a code or
    // text but is refused for a number or switch.
    if (!*wasQuoted) {
        *value = rest.section(QLatin1Char('#'), 0, 0).trimmed();
        return true;
    }
    QString out;
    // Starts past the opening quote; after the loop `i` is at the closing quote, or at the end
    // when there is none.
    qsizetype i = 1;
    for (; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        if (c == QLatin1Char('"'))
            break;
        if (c == QLatin1Char('\\')) {
            // A backslash as the last character yields a null QChar, which fails the test below
            // like any other wrong escape.
            const QChar next = i + 1 < rest.size() ? rest.at(i + 1) : QChar();
            if (next != QLatin1Char('"') && next != QLatin1Char('\\')) {
                *why = EngineTr::tr("a backslash in a text is \\\" or \\\\ only");
                return false;
            }
            out += next;
            // Steps over the escaped character, so that an escaped quote does not end the text.
            ++i;
            continue;
        }
        out += c;
    }
    if (i >= rest.size()) {
        *why = EngineTr::tr("the text has no closing quote");
        return false;
    }
    // Only a comment may follow the text; other leftovers are reported instead of being dropped
    // silently.
    const QString after = rest.mid(i + 1).trimmed();
    if (!after.isEmpty() && !after.startsWith(QLatin1Char('#'))) {
        *why = EngineTr::tr("something follows the closing quote");
        return false;
    }
    *value = out;
    return true;
}

// A text the unit shows: at most 16 characters, each one its code page has.
QString textProblem(const QString& value)
{
    if (value.size() > kTextLength)
        return EngineTr::tr("is %1 characters long; the unit holds %2").arg(value.size()).arg(kTextLength);
    QList<qsizetype> unmappable;
    // Called only for the positions it puts in the list; the converted bytes are not used.
    toCodePage(value, &unmappable);
    if (!unmappable.isEmpty())
        return EngineTr::tr("holds '%1', which the unit cannot show").arg(value.at(unmappable.first()));
    return {};
}

bool readSwitch(const QString& value, bool* on)
{
    // Case does not matter; `on` stays untouched when the word is not known.
    const QString v = value.toLower();
    if (v == QLatin1String("yes") || v == QLatin1String("on") || v == QLatin1String("true") || v == QLatin1String("1")) {
        *on = true;
        return true;
    }
    if (v == QLatin1String("no") || v == QLatin1String("off") || v == QLatin1String("false") || v == QLatin1String("0")) {
        *on = false;
        return true;
    }
    return false;
}

// Sets the field from a value read from the text; the problem when it cannot hold it.
QString setField(const Field& f, const QString& value, const BuildProfile& profile, UnitSettings& v)
{
    // Each case checks first and stores last, so a refused value leaves what `v` held before.
    switch (f.kind) {
    case Kind::Code: {
        const QString code = value.trimmed();
        // An empty code passes, as all_of holds for no characters, and so clears the box. The
        // bound of 128 keeps out digits of other scripts, which isDigit() accepts.
        const bool digits = std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
        if (!digits || code.size() > kCodeLength)
            return EngineTr::tr("\"%1\" is no gate code: up to 4 digits, \"\" for none").arg(value);
        v.codes[f.index] = code;
        return {};
    }
    case Kind::Message:
    case Kind::SpeedDial: {
        const QString problem = textProblem(value);
        if (!problem.isEmpty())
            return EngineTr::tr("\"%1\" %2").arg(value, problem);
        (f.kind == Kind::Message ? v.messages : v.speedDials)[f.index] = value;
        return {};
    }
    case Kind::Parameter: {
        // The same limits the text's comment prints and WriteParameters clamps to, but here a
        // value outside them is refused, not moved to the nearest limit.
        const ParameterLimits r = ParameterRange(profile, f.index);
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < r.low || n > r.high)
            return EngineTr::tr("\"%1\" is not a whole number from %2 to %3").arg(value).arg(r.low).arg(r.high);
        // Stored in plain form: 007 becomes 7.
        v.parameters[f.index] = QString::number(n);
        return {};
    }
    case Kind::GlobalSwitch:
    case Kind::Option:
    case Kind::Corvo1: {
        bool on = false;
        if (!readSwitch(value, &on))
            return EngineTr::tr("\"%1\" is neither yes nor no").arg(value);
        if (f.kind == Kind::GlobalSwitch)
            v.globalCode = on;
        else if (f.kind == Kind::Corvo1)
            v.corvo1 = on;
        else
            v.options[f.index] = on;
        return {};
    }
    }
    return {};
}

} // namespace

QByteArray SettingsTextBytes(const UnitSettings& values, const BuildProfile& profile)
{
    QString out = QStringLiteral(
        "# Vardex settings (%1)\n"
        "# One setting a line: name = value. A line that starts with # is a comment. Texts are in double\n"
        "# quotes, with \\\" for a quote and \\\\ for a backslash. A setting left out of the file keeps the\n"
        "# unit's value when the file is written. The PIN is never kept here.\n")
                      .arg(profile.versionTag);
    for (const Field& f : fields(profile)) {
        if (!f.section.isEmpty())
            out += QStringLiteral("\n# %1\n").arg(f.section);
        if (!f.comment.isEmpty())
            out += QStringLiteral("# %1\n").arg(f.comment);
        // Both places are filled in one call, so a value that itself contains %1 is not taken for
        // a place to fill.
        out += QStringLiteral("%1 = %2\n").arg(f.name, valueText(f, values));
    }
    return out.toUtf8();
}

// Reading goes on after a bad line, so `problems` gathers one entry for each. It is appended to,
// never cleared, and the returned values hold the good lines even when others failed.
SettingsFile ParseSettingsText(const QByteArray& bytes, const BuildProfile& profile, const UnitSettings& base,
                               QStringList* problems)
{
    SettingsFile file{base, {}};
    QHash<QString, Field> byName;
    for (const Field& f : fields(profile))
        byName.insert(f.name, f);
    QHash<QString, int> seenOn;
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3); // a byte-order mark an editor put in
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (int n = 1; n <= lines.size(); ++n) {
        const QString line = lines.at(n - 1).trimmed(); // CR LF line ends too
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const auto problem = [&](const QString& what) {
            problems->append(EngineTr::tr("line %1: %2").arg(n).arg(what));
        };
        // The first equals sign divides the line, so a text may contain more of them. A line
        // without one, or with no name before it, is refused.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            problem(EngineTr::tr("cannot read \"%1\": a setting is name = value").arg(line));
            continue;
        }
        const QString name = line.left(eq).trimmed();
        // The table's names are all lower case, so the name is lowered for the lookup; the message
        // below shows it as typed.
        const auto field = byName.constFind(name.toLower());
        if (field == byName.cend()) {
            problem(EngineTr::tr("\"%1\" is no setting of this unit").arg(name));
            continue;
        }
        if (seenOn.contains(field->name)) {
            problem(
                EngineTr::tr("%1 is given twice (first on line %2)").arg(field->name).arg(seenOn.value(field->name)));
            continue;
        }
        // Noted before the value is read, so a second line counts as a repeat even when the first
        // was refused.
        seenOn.insert(field->name, n);
        QString value;
        QString why;
        bool wasQuoted = false;
        if (!readValue(line.mid(eq + 1).trimmed(), &value, &wasQuoted, &why)) {
            problem(EngineTr::tr("%1: %2").arg(field->name, why));
            continue;
        }
        const QString refused = setField(*field, value, profile, file.values);
        if (!refused.isEmpty()) {
            problem(EngineTr::tr("%1: %2").arg(field->name, refused));
            continue;
        }
        // Reached only when the value was stored; a refused setting is not given and so takes no
        // part in a comparison.
        file.given.append(field->name);
    }
    return file;
}

SettingsFile WholeSettings(const UnitSettings& values, const BuildProfile& profile)
{
    SettingsFile file{values, {}};
    for (const Field& f : fields(profile))
        file.given.append(f.name);
    return file;
}

SettingsFile SettingsFromParameterFile(const UnitSettings& values, const BuildProfile& profile)
{
    SettingsFile file{values, {}};
    for (const Field& f : fields(profile)) {
        // The record has no ring count, so UnpackParameterRecord() leaves that box as it was;
        // listing it would compare a value that did not come from the file.
        if (!(f.kind == Kind::Parameter && f.index == kRingCountBox))
            file.given.append(f.name);
    }
    return file;
}

QList<SettingChange> SettingsChanges(const UnitSettings& unit, const SettingsFile& file, const BuildProfile& profile)
{
    QList<SettingChange> changes;
    for (const Field& f : fields(profile)) {
        // A setting that was not given is skipped even if its value differs from the unit's.
        if (!file.given.contains(f.name))
            continue;
        const QString before = valueText(f, unit);
        const QString after = valueText(f, file.values);
        if (before != after)
            changes.append({f.name, before, after});
    }
    return changes;
}

ChangedParts ChangedSettingParts(const QList<SettingChange>& changes)
{
    ChangedParts parts;
    for (const SettingChange& c : changes) {
        // The kind is told from the name alone, so a renamed or added field must keep to these
        // patterns, or it falls through to the parameter block.
        if (c.name.contains(QLatin1String("-code-relay-"))) {
            const int row = c.name.startsWith(QLatin1String("global")) ? 0 : c.name.startsWith(QLatin1String("incoming")) ? 1 : 2;
            parts.codeRows |= 1 << row;
        } else if (c.name.startsWith(QLatin1String("message-"))) {
            // Skips the 8 characters of the prefix: message-3 sets bit 3, which is 8.
            parts.messages |= 1 << c.name.mid(8).toInt();
        } else if (c.name.startsWith(QLatin1String("speed-dial-"))) {
            // The names count from 1 and the bits from 0: speed-dial-3 sets bit 2, which is 4.
            parts.speedDials |= 1 << (c.name.mid(11).toInt() - 1);
        } else {
            // Parameters, options, the global switch and corvo1 travel in one block, so a change
            // to one of them means writing it whole.
            parts.parameters = true;
        }
    }
    return parts;
}

} // namespace vardex
