// The office's nights from outside: `vardex site backup --all --report DIR` over several simulated units,
// night after night, and the report it leaves as text, JSON and a page a real browser opens.
#include "BlackBox.h"

#include "cli/CommandLine.h"
#include "directory/DirectoryTable.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace blackbox;
using namespace vardex;

namespace {

constexpr int kResidents = 20;

// A building's list of `count` residents of one surname.
QByteArray building(const QByteArray& surname, int count)
{
    QByteArray csv = "Name,RoomNumber,PHnumber,Code1,Code2,Code3,Addr\r\n";
    for (int i = 0; i < count; ++i)
        csv += surname + ' ' + QByteArray::number(i) + ',' + QByteArray::number(100 + i) + ",5550" + QByteArray::number(100 + i) +
               ",,,," + slotAddressText(kFirstSlot + i * kSlotStep).toLatin1() + "\r\n";
    return csv;
}

QString chromium()
{
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Runs headless Chromium on `page` with `args` (its output is what it printed).
QByteArray browse(const QString& page, const QStringList& args, const QString& profile)
{
    QProcess browser;
    browser.start(chromium(), QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                                          QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile} +
                                  args + QStringList{QUrl::fromLocalFile(page).toString()});
    if (!browser.waitForFinished(60000))
        browser.kill();
    return browser.readAllStandardOutput();
}

} // namespace

class FleetTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    // Two nights of six sites. The second night one unit is silent and one was changed on its keypad: the
    // report names the failure and its cause, the keypad's changes, and (once the silent one's last contact
    // is a week old) the site not reached for a week; the page holds all of it, escaped, without a script.
    void nightReport()
    {
        const QStringList env{QStringLiteral("VARDEX_DATABASE=") + path(QStringLiteral("office.sqlite")),
                              QStringLiteral("VARDEX_BACKUP_DIR=") + path(QStringLiteral("backups")),
                              QStringLiteral("VARDEX_PIN=1234")};
        const QStringList names{QStringLiteral("Ash"),        QStringLiteral("Birch"), QStringLiteral("Cedar"),
                                QStringLiteral("Oak & Pine"), QStringLiteral("Elder"), QStringLiteral("Fir")};
        for (const QString& name : names) {
            QVERIFY(writeAll(path(name + QStringLiteral(".csv")), building(name.left(3).toLatin1(), kResidents)));
            QCOMPARE(runVardex({QStringLiteral("site"), QStringLiteral("add"), name, QStringLiteral("--port"),
                                path(name + QStringLiteral("-unit"))},
                               {}, env)
                         .status,
                     int(kCliOk));
        }
        // One night: every site's unit behind its port, Elder's silent and Birch's list as `birch`.
        const auto night = [&](const QString& report, const QByteArray& birch, bool elderSilent) {
            std::vector<std::unique_ptr<Sim>> units;
            for (const QString& name : names) {
                QString list = path(name + QStringLiteral(".csv"));
                if (name == QLatin1String("Birch")) {
                    list = path(QStringLiteral("birch-tonight.csv"));
                    writeAll(list, birch);
                }
                QStringList args{QStringLiteral("--load"), list, QStringLiteral("--link"), path(name + QStringLiteral("-unit"))};
                if (name == QLatin1String("Elder") && elderSilent)
                    args.append(QStringLiteral("--silent"));
                units.push_back(std::make_unique<Sim>(args));
            }
            QDir().mkpath(report);
            return runVardex({QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all"), QStringLiteral("--jobs"),
                              QStringLiteral("3"), QStringLiteral("--report"), report},
                             {}, env);
        };
        const Run first = night(path(QStringLiteral("night1")), building("Bir", kResidents), false);
        QVERIFY2(first.status == kCliOk, first.err.constData());
        QVERIFY2(first.err.contains("Report: " + path(QStringLiteral("night1")).toUtf8()), first.err.constData());

        // The keypad: Bir 1 gone, Bir 3's phone changed, Bir 20 new.
        QList<QByteArray> lines = building("Bir", kResidents + 1).split('\n');
        lines.removeAt(2); // Bir 1
        const QByteArray changed = lines.join('\n').replace("5550103", "5550999");
        const Run second = night(path(QStringLiteral("night2")), changed, true);
        QCOMPARE(second.status, int(kCliTransfer));

        const QStringList files = QDir(path(QStringLiteral("night2"))).entryList(QDir::Files);
        QCOMPARE(files.size(), 3);
        const QString stem = path(QStringLiteral("night2/")) + files.first().section(QLatin1Char('.'), 0, 0);
        const QString text = QString::fromUtf8(readAll(stem + QStringLiteral(".txt")));
        QVERIFY2(text.contains(QStringLiteral("6 site(s), 5 backed up, 1 failed")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nElder: FAILED: ")) && text.contains(QStringLiteral("no reply")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nBirch: 20 records\n  residents (download, ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("1 added, 1 changed, 1 removed, 18 unchanged")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Bir 20")) && text.contains(QStringLiteral("5550999")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nAsh: 20 records\n  no changes since the night before\n")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Not reached")), qPrintable(text));

        const QJsonObject json = QJsonDocument::fromJson(readAll(stem + QStringLiteral(".json"))).object();
        const QJsonArray sites = json.value(QStringLiteral("sites")).toArray();
        QCOMPARE(sites.size(), 6);
        QMap<QString, QJsonObject> byName;
        for (const QJsonValue& v : sites)
            byName.insert(v.toObject().value(QStringLiteral("site")).toString(), v.toObject());
        const QJsonObject elder = byName.value(QStringLiteral("Elder"));
        QCOMPARE(elder.value(QStringLiteral("last")).toObject().value(QStringLiteral("outcome")).toString(), QStringLiteral("failed"));
        QCOMPARE(elder.value(QStringLiteral("last")).toObject().value(QStringLiteral("status")).toInt(), int(kCliNoReply));
        QCOMPARE(elder.value(QStringLiteral("days")).toArray().size(), 2); // one good night, one failed
        const QJsonArray birchChanges = byName.value(QStringLiteral("Birch")).value(QStringLiteral("changes")).toArray();
        QCOMPARE(birchChanges.size(), 1);
        QCOMPARE(birchChanges.at(0).toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("residents"));
        QCOMPARE(birchChanges.at(0).toObject().value(QStringLiteral("lines")).toArray().size(), 3);
        QVERIFY(byName.value(QStringLiteral("Ash")).value(QStringLiteral("changes")).toArray().isEmpty());

        // A week on: Elder's last contact is eight days old (as if its unit had been silent since).
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("age"));
            db.setDatabaseName(path(QStringLiteral("office.sqlite")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE snapshots SET taken = ? WHERE site = (SELECT id FROM sites WHERE name = 'Elder')"));
            q.addBindValue(QDateTime::currentDateTimeUtc().addDays(-8).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));
            QVERIFY(q.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("age"));
        const QString page = path(QStringLiteral("report.html"));
        const Run report = runVardex({QStringLiteral("site"), QStringLiteral("report"), QStringLiteral("--html"), page}, {}, env);
        QCOMPARE(report.status, int(kCliOk));
        QVERIFY2(report.out.contains("\nNot reached for 7 days or more: Elder (last reached "), report.out.constData());

        // The page in a real browser: what it parsed, and a picture of it.
        const QByteArray html = readAll(page);
        QVERIFY(!html.contains("<script") && !html.contains("http://") && !html.contains("https://"));
        QVERIFY(html.contains("Oak &amp; Pine"));
        if (chromium().isEmpty())
            QSKIP("Chromium is not installed (scripts/setup.sh installs it)");
        const QByteArray dom = browse(page, {QStringLiteral("--dump-dom")}, path(QStringLiteral("browser")));
        QCOMPARE(dom.count("<tr>"), 7); // the heading and six sites
        QVERIFY2(dom.contains("<td>Oak &amp; Pine</td>"), dom.constData());
        QVERIFY2(dom.contains("id=\"away\"") && dom.contains("<b>Elder</b>"), dom.constData());
        QCOMPARE(dom.count("class=\"n-bad\""), 1);
        QCOMPARE(dom.count("class=\"n-ok\""), 11);
        const QString artifacts = qEnvironmentVariable("VARDEX_TEST_ARTIFACTS", path(QStringLiteral("artifacts")));
        QVERIFY(QDir().mkpath(artifacts));
        const QString shot = QDir(artifacts).filePath(QStringLiteral("night-report.png"));
        QFile::remove(shot);
        browse(page, {QStringLiteral("--screenshot=") + shot, QStringLiteral("--window-size=1280,720"),
                      QStringLiteral("--hide-scrollbars")},
               path(QStringLiteral("browser")));
        QVERIFY2(QFileInfo(shot).size() > 10000, qPrintable(shot));
        qInfo("the report's page as the browser drew it: %s", qPrintable(shot));
    }
};

QTEST_GUILESS_MAIN(FleetTest)
#include "tst_fleet.moc"
