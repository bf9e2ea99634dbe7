#pragma once

#include "builds/BuildProfile.h"
#include "directory/DirectoryTable.h"
#include "directory/MemTable.h"
#include "engine/Engine.h"
#include "link/DeviceLink.h"
#include "link/ReceiveLog.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QTimer;
class QToolButton;

namespace vardex {

class OnlineAnimation;
class SiteStore;
struct Site;

// What a page of the window, and the controllers behind it, may ask of the window it lives in. The pages
// know one another only through this and the engine: the frame (the main window) implements it and wires
// what one page does to what another shows.
class Workbench
{
public:
    virtual ~Workbench() = default;

    // The build, and the engine with its link and tables.
    virtual const BuildProfile& profile() const = 0;
    virtual Engine& engine() = 0;
    DeviceLink& link() { return engine().link(); }
    ReceiveLog& rxMemo() { return engine().rxMemo(); }
    MemTable& directoryTable() { return engine().directoryTable(); }
    MemTable& eventTable() { return engine().eventTable(); }
    DirectoryFlags& flags() { return engine().flags(); }

    // The main window: the parent of a page's dialogs; its status tip is the status bar's resting text.
    virtual QWidget* mainWindow() = 0;
    // A menu or tool-bar command by its object name ("OnLine1", "SaveAs", ...).
    virtual QAction* action(const QString& name) const = 0;
    // False while a device operation holds the window: a command no lockable control started asks first.
    virtual bool commandsAllowed() const = 0;

    // The status bar: panel 0 (status texts and long hints) and panel 1 (the last command sent).
    virtual void setStatusText(const QString& text) = 0;
    virtual void setLastCommandText(const QString& text) = 0;
    // After Stop or Log Off ended a read: the unit is as it was, and `kept` says what the page keeps.
    virtual void reportStoppedRead(const QString& what, const QString& kept) = 0;

    // The phone list in the table is about to be replaced: an edit not saved is asked about first. False
    // when the user keeps it.
    virtual bool mayDropEdits() = 0;

    // The lamp, the on-line animation and the two timers (1: the lamp's blink during a download; 2: the
    // keep-alive tick).
    virtual QToolButton* led() const = 0;
    virtual void setLedImage(int image) = 0;
    virtual void setLedHighlighted(bool on) = 0;
    virtual bool ledHighlighted() const = 0;
    virtual OnlineAnimation* animation() const = 0;
    virtual QTimer& Timer1() = 0;
    virtual QTimer& Timer2() = 0;

    // The controls of every page that need a unit logged on: enabled by a log-on (`onLogOn` false: only
    // allowed, left for their page to enable, as "Write Each Change" after a complete download) and
    // disabled by a log-off.
    void addUnitCommand(QWidget* control, bool onLogOn = true)
    {
        m_unitCommands.append({control, onLogOn});
    }
    void setUnitCommandsEnabled(bool on)
    {
        for (const UnitCommand& command : std::as_const(m_unitCommands)) {
            if (command.control && (!on || command.onLogOn))
                command.control->setEnabled(on);
        }
    }

    // Sites: the database (null with `error` when it cannot be used), and the site the window works for.
    virtual SiteStore* siteStore(QString* error) = 0;
    virtual bool useSiteDatabase(const QString& location, QString* error) = 0;
    virtual void openSite(const Site& site) = 0;
    virtual void closeSite() = 0;
    // After a log-on with a site open: false when the unit did not look like it and the site was closed.
    virtual bool confirmSiteUnit() = 0;
    // After a complete download with no site open: the known site the unit looks like is offered.
    virtual void offerSiteFor(const QList<QStringList>& records, const QByteArray& settings = {}) = 0;
    virtual bool addUnitAsSite(const QString& name, const QString& note, bool rememberPin, QString* error) = 0;
    virtual void openPhoneListSnapshot(const QByteArray& content, const QString& what) = 0;

private:
    struct UnitCommand
    {
        QPointer<QWidget> control;
        bool onLogOn = true;
    };
    QList<UnitCommand> m_unitCommands;
};

} // namespace vardex
