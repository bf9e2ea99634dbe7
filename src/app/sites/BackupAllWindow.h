#pragma once

#include "engine/Engine.h"

#include <QDialog>
#include <QProcess>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vardex {

class Workbench;

// "Back up all": every site's backup by `vardex site backup --all`, run beside the window, which stays live.
// The window shows each site's progress, a Stop that ends the batch as SIGTERM does (each running backup
// logs its unit off), and the summary once it has ended. Closing it hides it; the batch goes on and the
// window comes back with the summary. While the batch runs it is the window's device operation: nothing
// else opens a port the batch may be using, and Exit stops it as it stops any transfer.
class BackupAllWindow : public QDialog
{
    Q_OBJECT
public:
    BackupAllWindow(Workbench& form, QWidget* parent);
    ~BackupAllWindow() override;

    // Starts the batch on the sites of `database`; `pin` goes to the sites the keyring has none of. False
    // (with nothing started) when another operation runs.
    bool start(const QString& program, const QString& database, const QString& pin);
    bool running() const { return m_running; }
    void stop();
    // What the last batch said: each site's progress, then the summary.
    QString report() const;
    QPushButton* stopButton() const { return m_stop; }

signals:
    void finished();

private:
    void readProgress();
    void end();

    Workbench& m_form;
    QProcess m_batch;
    std::optional<Engine::Operation> m_operation;
    bool m_running = false;
    bool m_stopAsked = false;
    QPlainTextEdit* m_log = nullptr;
    QProgressBar* m_bar = nullptr;
    QLabel* m_state = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace vardex
