// The window as a process of its own, against vardex-sim: what only shows when the program really ends.
#include "BlackBox.h"

#include <QTest>

using namespace blackbox;

class WindowProcessTest : public QObject
{
    Q_OBJECT
private slots:
    // Closed during WriteAllData: the message of what the unit now holds comes, and after its OK the program
    // ends (there is no window left to close it with).
    void closedDuringAnUploadEnds()
    {
        Sim sim({QStringLiteral("--residents"), QStringLiteral("60")});
        QProcess window;
        window.start(QStringLiteral(CLOSE_DURING_UPLOAD_PATH), {sim.device()});
        QVERIFY(window.waitForStarted(5000));
        const bool ended = window.waitForFinished(60000);
        const QByteArray out = window.readAllStandardOutput();
        if (!ended) {
            window.kill();
            window.waitForFinished(5000);
        }
        QVERIFY2(out.contains("closing while busy"), out.constData());
        QVERIFY2(out.contains("message: "), out.constData());
        QVERIFY2(ended && out.contains("ended"), out.constData());
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    }
};

QTEST_MAIN(WindowProcessTest)
#include "tst_windowprocess.moc"
