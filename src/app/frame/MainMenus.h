#pragma once

#include <QObject>

class QAction;
class QKeySequence;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace vardex {

class HelpWindow;
class OnlineAnimation;
class SerialTraceWindow;
class TvardexForm;

// The main window's actions, menus, tool bar and keys: every command has a menu item with a mnemonic, the device
// commands of the pages have keys of their own (shown in the menus and the buttons' tooltips), and the
// pages, the table and the edit boxes take the keys a desktop editor's user expects.
class MainMenus : public QObject
{
    Q_OBJECT
public:
    // Makes the actions (children of `form`, found by name) and the menu bar.
    explicit MainMenus(TvardexForm& form);

    // The tool bar in `band`: the file and edit actions' buttons, the page buttons, the lamp and, beside the
    // bar, the on-line animation (the lamp and the animation are the window's to drive).
    struct ToolBar
    {
        QToolButton* led = nullptr;
        OnlineAnimation* animation = nullptr;
    };
    ToolBar buildToolBar(QWidget* band);

    // Once the pages exist: their device commands in the Connect menu, the keys of the table and the edit
    // boxes, paging and Find.
    void bindPages();

    QMenu* editMenu() const { return m_editMenu; }
    HelpWindow* helpWindow() const { return m_help; }
    // The help page for the page shown, in the help window.
    void showHelp();

private:
    void buildActions();
    void buildMenus();
    void setAnimationFrames(OnlineAnimation* animation);
    void bindUnitCommand(const char* name, const char* caption, const QKeySequence& key, int page, QPushButton* button);
    void bindTableKeys();
    void passListUndo(QWidget* editBox);
    void turnPage(int step);

    TvardexForm& m_form;
    QMenu* m_editMenu = nullptr;
    QMenu* m_connect = nullptr;
    SerialTraceWindow* m_trace = nullptr;
    HelpWindow* m_help = nullptr;
};

} // namespace vardex
