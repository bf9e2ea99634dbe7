/*
 * Runs the command-line backup batch as a child process and turns its two output streams into a
 * window. Progress lines on standard error go to the log and the bar while it runs; the JSON array
 * on standard output is read once, at the end, for the summary. start() takes the engine's
 * operation and then launches the process, stop() merely asks it to end, and end() closes the run
 * whether the process finished, was stopped or could not start. m_running guards all three, so a
 * second start, a late stop or a repeated end changes nothing.
 */
#include "BackupAllWindow.h"

#include "app/shell/Workbench.h"
#include "app/widgets/WindowPlace.h"
#include "link/PumpWait.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace vardex {

namespace {
// A batch told to stop ends within a fraction of a second; one that does not is killed when the window goes.
constexpr int kEndingMs = 3000;
} // namespace

BackupAllWindow::BackupAllWindow(Workbench& form, QWidget* parent) : QDialog(parent), m_form(form)
{
    setObjectName(QStringLiteral("BackupAllProgress"));
    setWindowTitle(tr("Backing up every site"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("BackupAllState"));
    m_state->setWordWrap(true);
    layout->addWidget(m_state);
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("BackupAllLog"));
    m_log->setAccessibleName(tr("Progress of every site's backup"));
    m_log->setReadOnly(true);
    layout->addWidget(m_log, 1);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("BackupAllBar"));
    m_bar->setAccessibleName(tr("Sites backed up"));
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_stop = new QPushButton(tr("&Stop"), this);
    m_stop->setObjectName(QStringLiteral("BackupAllStop"));
    m_stop->setAccessibleName(tr("Stop the backups"));
    m_stop->setToolTip(tr("Ends the batch: the backups under way log their units off, no other site is begun"));
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("BackupAllClose"));
    m_close->setAccessibleName(tr("Close; the backups go on"));
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    resize(560, 360);
    keepPlace(this, objectName());

    connect(m_stop, &QPushButton::clicked, this, &BackupAllWindow::stop);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_batch, &QProcess::readyReadStandardError, this, &BackupAllWindow::readProgress);
    connect(&m_batch, &QProcess::finished, this, &BackupAllWindow::end);
    connect(&m_batch, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // Other errors are left to finished(): a process that crashes still emits it, while one
        // that never started does not, so that case has to call end() itself.
        if (e != QProcess::FailedToStart)
            return;
        m_log->appendPlainText(tr("%1 could not be started.").arg(m_batch.program()));
        end();
    });
    // Exit (and Log Off) end the running operation: this one too.
    connect(&form.engine(), &Engine::cancelRequested, this, &BackupAllWindow::stop);
}

BackupAllWindow::~BackupAllWindow()
{
    if (m_batch.state() != QProcess::NotRunning) {
        // Cut first, because waitForFinished() can emit finished(), and end() would then write to
        // the log and emit this window's own signal in the middle of its destruction.
        m_batch.disconnect(this);
        m_batch.terminate();
        if (!m_batch.waitForFinished(kEndingMs))
            m_batch.kill();
        // After a kill this waits for the process to be gone; after a normal end it returns at
        // once, since nothing runs any more.
        m_batch.waitForFinished(kEndingMs);
    }
    m_running = false;
    m_operation.reset(); // said while this window is whole
}

// True also when a batch already runs: the call then changes nothing and its arguments go unused.
bool BackupAllWindow::start(const QString& program, const QString& database, const QString& pin)
{
    if (m_running)
        return true;
    // Set before the operation is taken, so that a busyChanged raised by taking it finds running()
    // true; SitesWindow would otherwise disable itself, and this child window with it.
    m_running = true;
    m_operation.emplace(m_form.engine(), tr("Backing up every site"));
    if (m_operation->refused()) {
        m_operation.reset();
        m_running = false;
        return false;
    }
    m_stopAsked = false;
    m_log->clear();
    // An empty range makes the bar show plain activity until readProgress() meets the first count.
    m_bar->setRange(0, 0);
    m_bar->setAccessibleDescription(QString());
    m_state->setText(tr("Backing up every site..."));
    m_stop->setEnabled(true);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VARDEX_DATABASE"), database);
    if (!pin.isEmpty()) // to the child's environment, never its command line
        env.insert(QStringLiteral("VARDEX_PIN"), pin);
    m_batch.setProcessEnvironment(env);
    // --json is what makes the standard output readable to end(); the time scale of this process
    // is handed on to the child.
    m_batch.start(program, {QStringLiteral("--time-scale"), QString::number(timeScale()), QStringLiteral("--json"),
                            QStringLiteral("site"), QStringLiteral("backup"), QStringLiteral("--all")});
    show();
    raise();
    return true;
}

void BackupAllWindow::stop()
{
    if (!m_running || m_stopAsked)
        return;
    // Stays set until the next start(), since end() chooses the wording of its summary by it. The
    // run itself is still open here: the operation is held until the process has really ended.
    m_stopAsked = true;
    m_stop->setEnabled(false);
    m_state->setText(tr("Stopping: the backups under way log their units off..."));
    m_batch.terminate(); // SIGTERM: the batch begins no other site and its backups end as on their own
}

void BackupAllWindow::readProgress()
{
    const QString text = QString::fromLocal8Bit(m_batch.readAllStandardError()).trimmed();
    if (text.isEmpty())
        return;
    m_log->appendPlainText(text);
    // vardex's own count ("2 of 6 sites, 40 s left") moves the bar: a --json run speaks English in every language.
    static const QRegularExpression count(QStringLiteral("^(\\d+) of (\\d+) sites"), QRegularExpression::MultilineOption);
    // One read may bring several counts; they are applied in order, so the last one stands. "2 of
    // 6 sites, 40 s left" gives a range of 0 to 6, the value 2 and the description "2 of 6 sites".
    for (auto it = count.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        m_bar->setRange(0, m.captured(2).toInt());
        m_bar->setValue(m.captured(1).toInt());
        m_bar->setAccessibleDescription(m.captured(0));
    }
}

void BackupAllWindow::end()
{
    if (!m_running)
        return;
    // Takes what is still waiting on standard error, so that the last progress lines stand above
    // the summary.
    readProgress();
    // Output that is no JSON array, as after a failed start, gives no rows: the summary then says
    // that no site was backed up, with both counts at 0.
    const QJsonArray rows = QJsonDocument::fromJson(m_batch.readAllStandardOutput()).array();
    QStringList summary;
    int failed = 0;
    for (const QJsonValue& v : rows) {
        const QJsonObject o = v.toObject();
        const QString site = o.value(QStringLiteral("site")).toString();
        if (o.value(QStringLiteral("status")).toInt() == 0) {
            summary.append(tr("%1: %2 records").arg(site).arg(o.value(QStringLiteral("records")).toInt()));
        } else {
            ++failed;
            summary.append(tr("%1: FAILED: %2").arg(site, o.value(QStringLiteral("error")).toString()));
        }
    }
    m_log->appendPlainText(QStringLiteral("\n") +
                           (summary.isEmpty() ? tr("No site was backed up.") : summary.join(QLatin1Char('\n'))));
    // Six rows of which one has a status other than 0 give 5 done and 1 failed, and the bar ends
    // at 5 of 6.
    const int done = static_cast<int>(rows.size()) - failed;
    const QString said = m_stopAsked ? tr("Back up all was stopped: %1 site(s) backed up, %2 not.").arg(done).arg(failed)
                                     : tr("Back up all: %1 site(s) backed up, %2 failed.").arg(done).arg(failed);
    m_state->setText(said);
    m_state->setAccessibleName(said);
    // At least 1, because a range of 0 to 0 would set the bar moving again as if the batch still
    // ran.
    m_bar->setRange(0, qMax(1, static_cast<int>(rows.size())));
    m_bar->setValue(done);
    m_stop->setEnabled(false);
    m_running = false;
    m_operation.reset(); // the window's commands come back before the summary is said
    m_form.setStatusText(said);
    show();
    raise();
    m_close->setFocus();
    // Sent last, with the run already closed: SitesWindow refreshes its list on it, and a listener
    // may call start() again.
    emit finished();
}

QString BackupAllWindow::report() const
{
    return m_log->toPlainText();
}

} // namespace vardex
