#pragma once

#include "builds/BuildProfile.h"
#include "directory/DirectoryTable.h"
#include "directory/MemTable.h"
#include "link/Cancelled.h"
#include "link/DeviceLink.h"
#include "link/ReceiveLog.h"
#include "Progress.h"

#include <QObject>
#include <QString>

namespace vardex {

// How a device operation ended, besides what it counted.
enum class OperationEnd {
    Done,      // ran to its end (it may still have counted errors)
    Refused,   // another operation was running
    Cancelled, // Log Off, Exit or Ctrl-C ended it
    Stopped,   // a question was answered No, or the values were refused before anything was sent
    Failed,    // a step the unit did not take or a transfer that did not complete; a message said what the unit
               // may now hold
};

// What a running operation shows besides its messages and questions (those go through `dialogs()`) and
// the last command sent (DeviceLink::commandSent). The window shows it with widgets, the command line on
// the error stream; every method has a silent default.
class Reporter
{
public:
    virtual ~Reporter() = default;
    // Status panel 0.
    virtual void status(const QString& text) { Q_UNUSED(text) }
    // The transfer window.
    virtual void transfer(bool shown) { Q_UNUSED(shown) }
    // The hourglass.
    virtual void waitCursor(bool on) { Q_UNUSED(on) }
    // A download runs: the lamp blinks and the keep-alive pauses until it ends.
    virtual void downloading(bool on) { Q_UNUSED(on) }
    // The download's tick count (-1 hides it).
    virtual void ticks(int count) { Q_UNUSED(count) }
    // How far a counted transfer came (ProgressMeter); a Progress that is not running clears the display.
    virtual void counted(const Progress& progress) { Q_UNUSED(progress) }
};

// Where a unit's history goes when it has one (a site): each complete transfer, as its content.
class History
{
public:
    virtual ~History() = default;
    // `kind` is a Backups::Kind; false with `error` when it could not be stored.
    virtual bool record(const QString& operation, int kind, const QByteArray& content, QString* error) = 0;
    // The newest phone list of the history (empty when it holds none) and the operation that made it; false
    // with `error` when the history cannot be read.
    virtual bool latestPhoneList(QByteArray* content, QString* operation, QString* error)
    {
        Q_UNUSED(operation)
        Q_UNUSED(error)
        content->clear();
        return true;
    }
};

// The programmer's engine: the link to the unit, the receive log, the directory and event tables and the
// directory flags, and the rule that one device operation runs at a time. It needs no widget: the window
// and the command line both drive it, each through its own Reporter and Dialogs.
class Engine : public QObject
{
    Q_OBJECT
public:
    Engine(const BuildProfile& profile, SerialLayer* port, QObject* parent = nullptr);

    const BuildProfile& profile() const { return m_profile; }
    DeviceLink& link() { return *m_link; }
    ReceiveLog& rxMemo() { return m_rxLog; }
    MemTable& directoryTable() { return m_directory; }
    MemTable& eventTable() { return m_events; }
    DirectoryFlags& flags() { return m_flags; }

    Reporter& reporter() { return m_reporter ? *m_reporter : m_silent; }
    void setReporter(Reporter* reporter) { m_reporter = reporter; }

    // Defines, opens and empties the directory table, as New, a load and a download begin.
    void resetDirectoryTable();

    // A device operation for as long as it lives. While one runs, another is refused: the front end
    // disables every command that could change the table, a page, a file or the link (busyChanged), and a
    // command that still gets here (a timer, a key) finds `refused()`. Starting one clears an old cancel.
    class Operation
    {
    public:
        Operation(Engine& engine, const QString& name);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        bool refused() const { return !m_owner; }

    private:
        Engine& m_engine;
        bool m_owner;
    };
    bool busy() const { return !m_operation.isEmpty(); }

    // Runs `steps` as the operation `name`: Refused when another one runs, Cancelled when a cancel ended it
    // (the steps' own guards have put everything back), else Done. Other exceptions go to the caller.
    template <typename Steps> OperationEnd run(const QString& name, Steps steps)
    {
        Operation operation(*this, name);
        if (operation.refused())
            return OperationEnd::Refused;
        try {
            steps();
        } catch (const Cancelled&) {
            return OperationEnd::Cancelled;
        }
        return OperationEnd::Done;
    }

    // Keeps a backup of the unit just read (Backups), in the folder of the unit the link reaches; a backup
    // that cannot be written is said, and the operation goes on.
    // Returns the file's path, empty when it was not written.
    QString backup(int kind, const QByteArray& bytes);
    // The backup folder name of the unit: its site's when one is open (by its id), else the link's device
    // (Backups::unitName).
    QString unitName() const;
    // The unit as messages name it: its site's name, else its folder's.
    QString unitLabel() const;
    // The site this engine works for (0: none); its backups and journals are filed under its id.
    qint64 siteId = 0;
    QString siteName;
    // Records a complete transfer in the site's history, when there is one; a history that cannot be written
    // is said, and the operation goes on (its file and backup are written all the same).
    void recordHistory(const QString& operation, int kind, const QByteArray& content);
    void setHistory(History* history) { m_history = history; }
    History* history() const { return m_history; }
    // The unit on line was found to be the site's by a few of its slots (CheckSiteUnit) since this log-on:
    // Sync from the site's list need not read them again. A log-on and a change of site forget it.
    bool siteUnitChecked = false;
    // The unit's phone list as this session last knew it whole: its last complete download, or the list a
    // complete upload wrote (what an upload is about to replace, and what the look before it compares with).
    QByteArray lastDownload;
    // Why a transfer of this run did not join the site's history (the last such); empty while all did.
    QString historyNotStored;

    // The unit's list the table started from, when it came from the unit (a complete download, Sync or
    // WriteAllData) or was named as such (vardex sync --base), as a phone list file: the base of Sync's
    // three-way comparison, which keeps the keypad's changes since. Empty when there is none: a reset of the
    // table (New, Open, an import) forgets it.
    QByteArray syncBase;

    // Ends the running operation at its next wait or send (Log Off, Exit, Ctrl-C).
    void cancel()
    {
        m_link->requestCancel();
        emit cancelRequested();
    }

signals:
    void busyChanged(bool busy, const QString& operation);
    // An operation that runs without the link's waits (a batch of other processes) ends on this.
    void cancelRequested();

private:
    const BuildProfile& m_profile;
    ReceiveLog m_rxLog;
    DeviceLink* m_link = nullptr;
    MemTable m_directory;
    MemTable m_events;
    DirectoryFlags m_flags;
    Reporter m_silent;
    Reporter* m_reporter = nullptr;
    History* m_history = nullptr;
    QString m_operation;
};

} // namespace vardex
