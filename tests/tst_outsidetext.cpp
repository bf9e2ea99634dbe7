// Text from outside the program (a port's path, a site's note, a stored error) reaches the terminal with its
// control characters escaped, and a serial server's address with a password is refused before it is shown
// anywhere; a serial server's units are filed by host and port. From outside: the built `vardex`.
#include "BlackBox.h"

#include "cli/CommandLine.h"
#include "engine/Backups.h"

#include <QTest>

using namespace blackbox;
using namespace vardex;

class OutsideTextTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;

    Run vardex(const QStringList& args)
    {
        return runVardex(args, {},
                         {QStringLiteral("VARDEX_BACKUP_DIR=") + m_home.filePath(QStringLiteral("backups")),
                          QStringLiteral("VARDEX_DATABASE=") + m_home.filePath(QStringLiteral("sites.sqlite")),
                          QStringLiteral("VARDEX_CONFIG_DIR=") + m_home.filePath(QStringLiteral("config"))});
    }

private slots:
    // Each refused where it enters (2), in one line that neither quotes the password nor carries the
    // control character; nothing is opened.
    void hostilePortsAreRefused_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QByteArray>("neverShown");
        QTest::newRow("password in a raw server's address")
            << QStringLiteral("tcp://installer:S3cretPw@127.0.0.1:1") << QByteArray("S3cretPw");
        QTest::newRow("user in an RFC 2217 address") << QStringLiteral("rfc2217://installer@127.0.0.1:1/x")
                                                     << QByteArray("installer");
        QTest::newRow("escape sequence in a device path")
            << QStringLiteral("/dev/ttyUSB0\x1b]0;pwned\x07") << QByteArray("\x1b");
        QTest::newRow("line break in a device path")
            << QStringLiteral("/dev/ttyUSB0\nvardex: all done") << QByteArray("all done");
    }
    void hostilePortsAreRefused()
    {
        QFETCH(QString, port);
        QFETCH(QByteArray, neverShown);
        for (const QStringList& args :
             {QStringList{QStringLiteral("--port"), port, QStringLiteral("--pin"), QStringLiteral("1234"),
                          QStringLiteral("backup"), m_home.filePath(QStringLiteral("out.csv"))},
              QStringList{QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Elm Court"),
                          QStringLiteral("--port"), port}}) {
            const Run run = vardex(args);
            QCOMPARE(run.status, int(kCliUsage));
            QCOMPARE(run.errorLines().size(), 1);
            QVERIFY2(!run.err.contains(neverShown) && !run.out.contains(neverShown), run.err.constData());
        }
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("backups"))));
    }

    // A note stored with an escape sequence (as another program, or an older version, may have put it) is
    // shown escaped by site show; its JSON keeps it as it is.
    void storedTextIsShownEscaped()
    {
        const QString note = QStringLiteral("gate\x1b]0;pwned\x07 by the \x9b" "31mbins");
        QCOMPARE(vardex({QStringLiteral("site"), QStringLiteral("add"), QStringLiteral("Oak Row"), QStringLiteral("--port"),
                         QStringLiteral("/dev/ttyUSB7"), QStringLiteral("--note"), note})
                     .status,
                 int(kCliOk));
        const Run shown = vardex({QStringLiteral("site"), QStringLiteral("show"), QStringLiteral("Oak Row")});
        QCOMPARE(shown.status, int(kCliOk));
        QVERIFY2(!shown.out.contains('\x1b') && !shown.out.contains('\x07') && !shown.out.contains("\xc2\x9b"),
                 shown.out.constData());
        QVERIFY2(shown.out.contains("gate\\x1b]0;pwned\\x07 by the \\x9b31mbins"), shown.out.constData());
        const Run json = vardex({QStringLiteral("--json"), QStringLiteral("site"), QStringLiteral("show"),
                                 QStringLiteral("Oak Row")});
        QVERIFY2(json.out.contains("\\u001b]0;pwned\\u0007"), json.out.constData());
    }

    // Two serial servers of the same path, and a server's path that names a local device, each have their
    // own folder.
    void serialServersAreFiledByHostAndPort_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("raw") << QStringLiteral("tcp://10.0.0.5:4001/") << QStringLiteral("tcp-10_0_0_5-4001");
        QTest::newRow("RFC 2217, same path") << QStringLiteral("rfc2217://10.0.0.6:4001/")
                                             << QStringLiteral("rfc2217-10_0_0_6-4001");
        QTest::newRow("a path like a local device") << QStringLiteral("tcp://gate.local:2001/ttyS0")
                                                    << QStringLiteral("tcp-gate_local-2001");
        QTest::newRow("the local device") << QStringLiteral("/dev/ttyS0") << QStringLiteral("ttyS0");
    }
    void serialServersAreFiledByHostAndPort()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(Backups::unitName(path, false, {}), folder);
    }
};

QTEST_GUILESS_MAIN(OutsideTextTest)
#include "tst_outsidetext.moc"
