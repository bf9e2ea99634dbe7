// The directory reply in every form a unit may give it, from outside: the built `vardex` against `vardex-sim`
// in its own process. The first line free text, empty, or the count of records raw or framed, alone or among
// words; the record lines with another unread character and names running past the 16 read. A whole reply
// is kept whole in each; where the first line gives a count, a record line lost on the way is never kept as
// the unit's list, and nothing is written on the strength of it.
#include "BlackBox.h"

#include "cli/CommandLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

using namespace blackbox;
using namespace vardex;

namespace {

const QStringList kForms{QStringLiteral("text"),     QStringLiteral("text-framed"),
                         QStringLiteral("empty"),    QStringLiteral("empty-framed"),
                         QStringLiteral("count"),    QStringLiteral("count-framed"),
                         QStringLiteral("padded"),   QStringLiteral("padded-framed"),
                         QStringLiteral("suffixed"), QStringLiteral("suffixed-framed"),
                         QStringLiteral("labelled"), QStringLiteral("labelled-framed")};

// Free text tells nothing of how many records follow: a line lost there cannot be told from outside.
bool givesCount(const QString& form)
{
    return !form.startsWith(QLatin1String("text")) && !form.startsWith(QLatin1String("empty"));
}

// Five residents, two of them with names of the full 16 characters (after which a unit may send more).
const QByteArray kHeader = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
const QByteArray kResidents = "Ann Archer,101,5550101,1111,,,030\r\n"
                              "Bartholomew Kent,102,5550102,,,,032\r\n"
                              "Cy Dunn,103,5550103,,,,034\r\n"
                              "Dee Evans,104,5550104,,,,036\r\n"
                              "Maximilian Ortiz,105,5550105,,,,038\r\n";
// The five with Cy Dunn's phone (slot 034) as a list changes it, and as the keypad changed it.
QByteArray withCyPhone(const char* phone)
{
    QByteArray residents = kResidents;
    return kHeader + residents.replace("Cy Dunn,103,5550103", QByteArray("Cy Dunn,103,") + phone);
}

// A resident added on the keypad since the list above was kept: the last slot of the reply.
const QByteArray kKeypadResident = "Keypad Added,106,5550106,,,,03A\r\n";
constexpr int kKeypadLine = 6; // of the reply, its first line counted from 0

} // namespace

class ReplyFormsTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString m_unitList;     // what the unit holds: the five
    QString m_keypadUnit;   // the five and the keypad's resident
    QString m_withNewcomer; // the five and a newcomer without a slot, edited from the five
    QString m_otherList;    // a list of other residents, to restore
    QByteArray m_reference; // the backup of the five, the reply in the form the programmer always read

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // The programmer's backups, journals and site notes in a folder of this case's own.
    QStringList home() const
    {
        const QString folder =
            path(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) +
                 QStringLiteral("-home"));
        return {QStringLiteral("VARDEX_BACKUP_DIR=") + folder + QStringLiteral("/backups"),
                QStringLiteral("VARDEX_CONFIG_DIR=") + folder + QStringLiteral("/config"),
                QStringLiteral("VARDEX_DATABASE=") + folder + QStringLiteral("/sites.sqlite")};
    }

    static QStringList unitArgs(const QString& list, const QString& form, bool lost, int lostLine)
    {
        QStringList args{QStringLiteral("--load"), list, QStringLiteral("--directory-form"), form};
        if (lost)
            args << QStringLiteral("--damage") << QStringLiteral("drop:d:%1").arg(lostLine);
        return args;
    }

    // A row for each first-line form, whole and (where the line gives a count) with a record line lost.
    static void formRows()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<QStringList>("lines");
        for (const QString& form : kForms) {
            QTest::addRow("%s, whole", qPrintable(form)) << form << false << QStringList();
            if (givesCount(form))
                QTest::addRow("%s, a line lost", qPrintable(form)) << form << true << QStringList();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_unitList = path(QStringLiteral("unit.csv"));
        m_keypadUnit = path(QStringLiteral("keypad-unit.csv"));
        m_withNewcomer = path(QStringLiteral("with-newcomer.csv"));
        m_otherList = path(QStringLiteral("other.csv"));
        QVERIFY(writeAll(m_unitList, kHeader + kResidents));
        QVERIFY(writeAll(m_keypadUnit, kHeader + kResidents + kKeypadResident));
        QVERIFY(writeAll(m_withNewcomer, kHeader + kResidents + "Newcomer,107,5550107,,,,\r\n"));
        QVERIFY(writeAll(m_otherList, kHeader + "Fay Green,201,5550201,,,,030\r\nGus Hale,202,5550202,,,,032\r\n"));

        Sim sim({QStringLiteral("--load"), m_unitList});
        const QString file = path(QStringLiteral("reference.csv"));
        const Run run = runVardex(device(sim) + QStringList{QStringLiteral("backup"), file}, {}, home());
        QVERIFY2(run.status == int(kCliOk), run.err.constData());
        m_reference = readAll(file);
        QCOMPARE(m_reference.count("\r\n"), 6);
        for (const QByteArray& resident : kResidents.split('\n')) {
            if (!resident.isEmpty())
                QVERIFY2(m_reference.contains(resident.left(resident.indexOf(',')) + ','), m_reference.constData());
        }
    }

    // backup in every form: a whole reply saves every record, as the programmer always read them; a line
    // lost where the first line gave a count saves nothing, and the one line says what the unit announced.
    void backupInEveryForm_data()
    {
        formRows();
        // The record lines' own freedoms (the character after the slot address is not read, a name is read
        // to its 16th character), in a form of each kind.
        const QStringList odd{QStringLiteral("--directory-gap"), QStringLiteral("#"),
                              QStringLiteral("--directory-name-tail"), QStringLiteral("XYZ 12")};
        QTest::newRow("text, odd record lines, whole") << QStringLiteral("text") << false << odd;
        QTest::newRow("padded-framed, odd record lines, whole") << QStringLiteral("padded-framed") << false << odd;
        QTest::newRow("padded-framed, odd record lines, a line lost") << QStringLiteral("padded-framed") << true << odd;
    }
    void backupInEveryForm()
    {
        QFETCH(QString, form);
        QFETCH(bool, lost);
        QFETCH(QStringList, lines);
        Sim sim(unitArgs(m_unitList, form, lost, 3) + lines);
        const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".csv"));
        const Run run = runVardex(device(sim) + QStringList{QStringLiteral("backup"), file}, {}, home());
        if (!lost) {
            QVERIFY2(run.status == int(kCliOk), run.err.constData());
            QCOMPARE(readAll(file), m_reference);
            return;
        }
        QVERIFY2(run.status == int(kCliTransfer), run.err.constData());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(run.errorLines().size(), 1);
        QVERIFY2(run.errorLines().first().contains("4 records arrived (the unit announced 5)"),
                 run.errorLines().first().constData());
    }

    // sync --base in every form, with a resident the keypad added since the base: a whole reply keeps it
    // and puts the newcomer in a free slot; its line lost, the sync writes nothing (the old reading took the
    // lost resident's slot for free and wrote the newcomer over it).
    void syncInEveryForm_data() { formRows(); }
    void syncInEveryForm()
    {
        QFETCH(QString, form);
        QFETCH(bool, lost);
        Sim before({QStringLiteral("--load"), m_keypadUnit});
        const QList<QByteArray> held = before.stateLines("slot");
        QCOMPARE(held.size(), 6);

        Sim sim(unitArgs(m_keypadUnit, form, lost, kKeypadLine));
        const Run run = runVardex(device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"),
                                                            QStringLiteral("--base"), m_unitList, m_withNewcomer},
                                  {}, home());
        const QList<QByteArray> after = sim.stateLines("slot");
        if (lost) {
            QVERIFY2(run.status == int(kCliTransfer), run.err.constData());
            QCOMPARE(run.errorLines().size(), 1);
            QCOMPARE(after, held);
            return;
        }
        QVERIFY2(run.status == int(kCliOk), run.err.constData());
        QCOMPARE(after.size(), 7);
        for (const QByteArray& slot : held)
            QVERIFY2(after.contains(slot), slot.constData());
        QVERIFY(std::any_of(after.cbegin(), after.cend(), [](const QByteArray& s) { return s.endsWith("Newcomer"); }));
    }

    // sync under --site, in every form, where the site's latest list is its backup: a change of one resident
    // reads and writes that slot alone (no "d"), and the site's history gets the list it leaves; once the
    // keypad has changed that slot, the next sync downloads (the "d") and says so in one line.
    void syncFromTheSiteListInEveryForm_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString& form : kForms)
            QTest::newRow(qPrintable(form)) << form;
    }
    void syncFromTheSiteListInEveryForm()
    {
        QFETCH(QString, form);
        const QStringList env = home();
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString port = path(tag + QStringLiteral("-tty"));
        const QString changed = path(tag + QStringLiteral("-changed.csv"));
        const QString changedAgain = path(tag + QStringLiteral("-changed-again.csv"));
        const QString keypadUnit = path(tag + QStringLiteral("-keypad.csv"));
        QVERIFY(writeAll(changed, withCyPhone("5559103")));
        QVERIFY(writeAll(changedAgain, withCyPhone("5557103")));
        QVERIFY(writeAll(keypadUnit, withCyPhone("5558103")));
        const QStringList site{QStringLiteral("--pin"), QStringLiteral("1234"), QStringLiteral("--site"), QStringLiteral("Elm")};
        QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Elm"), QStringLiteral("--port"), port},
                           {}, env)
                     .status,
                 int(kCliOk));
        const QStringList unit{QStringLiteral("--directory-form"), form, QStringLiteral("--link"), port};
        {
            Sim sim(QStringList{QStringLiteral("--load"), m_unitList} + unit);
            const Run backup = runVardex(site + QStringList{QStringLiteral("backup"), path(tag + QStringLiteral(".csv"))}, {}, env);
            QVERIFY2(backup.status == int(kCliOk), backup.err.constData());
        }
        {
            Sim sim(QStringList{QStringLiteral("--load"), m_unitList} + unit);
            const Run sync = runVardex(site + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"), changed}, {}, env);
            QVERIFY2(sync.status == int(kCliOk), sync.err.constData());
            const QList<QByteArray> commands = sim.commands();
            int writes = 0;
            for (const QByteArray& c : commands) {
                QVERIFY2(!c.startsWith('d'), c.constData());
                QVERIFY2(!c.startsWith('w') || c.startsWith("w034"), c.constData());
                writes += c.startsWith('w') ? 1 : 0;
            }
            QCOMPARE(writes, 1);
            const QList<QByteArray> after = sim.stateLines("slot");
            QCOMPARE(after.size(), 5);
            QVERIFY(std::any_of(after.cbegin(), after.cend(), [](const QByteArray& s) { return s.contains("5559103"); }));
        }
        const Run history = runVardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("history"),
                                       QStringLiteral("Elm")},
                                      {}, env);
        const QJsonArray snapshots = QJsonDocument::fromJson(history.out).array();
        QCOMPARE(snapshots.size(), 2);
        QCOMPARE(snapshots.at(0).toObject().value(QStringLiteral("operation")).toString(), QStringLiteral("derived sync"));
        {
            Sim sim(QStringList{QStringLiteral("--load"), keypadUnit} + unit);
            const Run sync = runVardex(site + QStringList{QStringLiteral("--yes"), QStringLiteral("sync"), changedAgain}, {}, env);
            QVERIFY2(sync.status == int(kCliOk), sync.err.constData());
            QVERIFY2(sync.err.contains("Slot 034 does not hold what the site's latest list says"), sync.err.constData());
            const QList<QByteArray> commands = sim.commands();
            QVERIFY(std::any_of(commands.cbegin(), commands.cend(), [](const QByteArray& c) { return c.startsWith('d'); }));
            const QList<QByteArray> after = sim.stateLines("slot");
            QCOMPARE(after.size(), 5);
            QVERIFY(std::any_of(after.cbegin(), after.cend(), [](const QByteArray& s) { return s.contains("5557103"); }));
        }
    }

    // restore in every form: it downloads the unit's list first, to keep it; whole, the unit then holds the
    // list restored; a line lost, nothing is erased or written.
    void restoreInEveryForm_data() { formRows(); }
    void restoreInEveryForm()
    {
        QFETCH(QString, form);
        QFETCH(bool, lost);
        Sim sim(unitArgs(m_unitList, form, lost, 3));
        const Run run = runVardex(
            device(sim) + QStringList{QStringLiteral("--yes"), QStringLiteral("restore"), m_otherList}, {}, home());
        const QList<QByteArray> after = sim.stateLines("slot");
        if (lost) {
            QVERIFY2(run.status == int(kCliTransfer), run.err.constData());
            QCOMPARE(run.errorLines().size(), 1);
            for (const QByteArray& c : sim.commands())
                QVERIFY2(!c.startsWith("f5a") && !c.startsWith('w'), c.constData());
            QCOMPARE(after.size(), 5);
            return;
        }
        QVERIFY2(run.status == int(kCliOk), run.err.constData());
        QCOMPARE(after.size(), 2);
        QVERIFY2(after.at(0).startsWith("030 ") && after.at(0).endsWith("Fay Green"), after.at(0).constData());
        QVERIFY2(after.at(1).startsWith("032 ") && after.at(1).endsWith("Gus Hale"), after.at(1).constData());
    }
};

QTEST_GUILESS_MAIN(ReplyFormsTest)
#include "tst_replyforms.moc"
