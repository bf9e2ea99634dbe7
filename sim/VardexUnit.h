#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

namespace vardex::sim {

// The simulated unit's behaviour: bytes in, bytes out, no clock of its own. It answers every command of
// the unit's line protocol from a store of 1000 directory slots, the named settings (parameter block,
// gate-code rows, PIN, messages, speed dials), a clock and an event log.
class VardexUnit
{
public:
    VardexUnit();

    // Feeds received bytes; returns the reply bytes for every command completed by a CR.
    QByteArray feed(const QByteArray& bytes);

    // Store access for tests and the program's options.
    void setPin(const QByteArray& pin) { m_pin = pin; }
    QByteArray pin() const { return m_pin; }
    bool loggedOn() const { return m_loggedOn; }
    // Slot addresses are the three characters "030".."7FE"; the record text as written.
    QMap<QByteArray, QByteArray>& directory() { return m_slots; }
    QMap<QByteArray, QByteArray>& named() { return m_named; }
    QList<QByteArray>& events() { return m_events; }
    void setClock(int sec, int min, int hour, int day, int month);
    QByteArray clockLine() const;
    // Stores the records of a phone-list file in their slots (records without a valid address are skipped);
    // returns how many were stored.
    int loadPhoneList(const QByteArray& csvBytes);
    // Fills the directory from the "slot ADDRESS TEXT" lines of a dump(); the number of slots read.
    int loadSlots(const QByteArray& dumpText);
    // The whole store as text, one item a line ("slot 030 TEXT", "named p01 VALUE", "pin 1234", "clock ..."),
    // so a test can compare the unit before and after from outside.
    QByteArray dump() const;
    // Fills slots 030, 032, ... with n generated residents.
    void generateResidents(int n);

    // Faults: answer "Error" to the next K write commands; corrupt the checksum of directory line N of the
    // next "d" reply (1 = first entry).
    int errorWrites = 0;
    int badDirectoryLine = 0;
    // Answer "Error" to the next K "f9c" commands; answer read-backs of named settings with "OK" alone.
    int refuseF9c = 0;
    // Corrupt the checksum of line N (from 0) of the next settings reply.
    int badSettingsLine = -1;
    bool namedReadOkOnly = false;
    // Every data line goes out with a wrong checksum.
    bool corruptChecksums = false;
    // The first line of a "d" reply (which the programmer reads only for a count of records it may hold).
    QByteArray directoryHeader = "Directory";
    // What units put in that line, which nothing fixes: the header text; nothing; or the count of records
    // the reply carries, raw or with text around it. Each may be framed with its checksum.
    enum class DirectoryForm { Text, Empty, Count, Padded, Suffixed, Labelled };
    DirectoryForm directoryForm = DirectoryForm::Text;
    bool directoryFormFramed = false;
    // Sets the form from its name ("text", "empty", "count", "padded", "suffixed", "labelled", each also with
    // "-framed"); false for any other name.
    bool setDirectoryForm(const QString& name);
    static QStringList directoryFormNames();
    // The record lines' character between the slot address and the record text, which is not read; and
    // characters after a name of a full 16, beyond what the programmer reads of it.
    char directoryGap = ' ';
    QByteArray directoryNameTail;
    // The next "d" reply stops after N records, without its "OK" (-1: whole).
    int cutDirectoryAfter = -1;
    // After this many accepted directory writes the line is cut: every later write is refused ("Error"), or
    // with `deadAfterWrites` the unit answers nothing more at all (-1: never).
    int writesBeforeCut = -1;
    bool deadAfterWrites = false;
    // The cut was reached: a write came after the last one let through.
    bool cutReached() const { return m_cutReached; }
    // The line whole again: no cut, the unit answering.
    void restoreLine()
    {
        writesBeforeCut = -1;
        m_directoryWrites = 0;
        m_cutReached = false;
        m_dead = false;
    }
    // Commands (as they arrive, checksum included, without the CR) whose start is listed get no answer.
    QList<QByteArray> silentTo;
    // A damaged reply, once, to the next command named `command` (its text without the checksum): line
    // `line` (from 0, the closing "OK" counted) dropped, doubled or run into the next one (its CR LF lost),
    // an extra "OK" line before the last, or the last line before the "OK" missing.
    struct Damage
    {
        enum Kind { Drop, Double, Merge, ExtraOk, Short };
        Kind kind = Drop;
        QByteArray command;
        int line = 0;
    };
    QList<Damage> damages;
    // Parses "drop:ra:3", "double:rm:2", "merge:rm:4", "extra-ok:rm", "short:ra"; false when malformed.
    bool addDamage(const QString& text);

    // What the modem wrapper needs to know: the unit's answer to the log-off command ends a remote call.
    bool takeLogOffSeen();

    static QByteArray wireToAddress(const QByteArray& wire, bool* ok);

private:
    QByteArray command(const QByteArray& line);
    QByteArray damaged(const QByteArray& line, QByteArray reply);
    QByteArray settingsReply();
    QByteArray directoryReply();
    QByteArray directoryFirstLine() const;
    QByteArray framed(const QByteArray& payload) const;

    QByteArray m_pending;
    QByteArray m_pin = "1234";
    bool m_loggedOn = false;
    int m_directoryWrites = 0;
    bool m_cutReached = false;
    bool m_dead = false;
    bool m_logOffSeen = false;
    QMap<QByteArray, QByteArray> m_slots;
    QMap<QByteArray, QByteArray> m_named;
    QList<QByteArray> m_events;
    int m_clock[5] = {0, 0, 12, 1, 1}; // sec, min, hour, day, month
};

// A Hayes modem in front of the unit: answers "at" commands until a dial connects, then passes bytes both
// ways. `connects` false makes every dial end in a refusal report.
class HayesModem
{
public:
    explicit HayesModem(VardexUnit& unit) : m_unit(unit) {}

    bool connects = true;
    bool online() const { return m_online; }
    // Returns what the modem sends at once; `later` receives a report due after the dial delay.
    QByteArray feed(const QByteArray& bytes, QByteArray* later);

private:
    VardexUnit& m_unit;
    QByteArray m_pending;
    bool m_online = false;
};

} // namespace vardex::sim
