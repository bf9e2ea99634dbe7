#pragma once

#include <QObject>

class QKeyEvent;

namespace vardex {

class DirectoryHistory;
class PhonePage;
class Workbench;
struct EditorControls;
enum class NavigatorButton { First, Prior, Next, Last, Insert, Delete, Refresh };

// The record editor of the phone-list page: the six boxes with their checks, Insert/OK/Undo, the
// navigator, the write-through of single changes and the grid's title-click sort.
class DirectoryEditor : public QObject
{
    Q_OBJECT
public:
    DirectoryEditor(Workbench& form, PhonePage& page, DirectoryHistory& history);

    void UpdateEditButtons();
    void kbmMemTableAfterScroll();
    void kbmMemTableBeforeDelete(bool* refuse);
    void UndoClick();
    void NavInstClick();
    void NavOkClick();
    void DBNavigator1BeforeAction(NavigatorButton button);
    void DBGrid1TitleClick(int column);
    // Find hid the record in the editor: the editor takes the first record shown, or holds none.
    void followFind();

    bool NamefKeyPress(QKeyEvent* event);
    bool RoomNumberKeyPress(QKeyEvent* event);
    bool PHnumberKeyPress(QKeyEvent* event);
    bool Code3KeyPress(QKeyEvent* event);
    void PHnumberExit();
    void CodeExit(int box); // code1Exit, Code2Exit, Code3Exit
    void RoomNumberExit();  // the oldest build only

private:
    void bindBoxes();
    void bindNavigator();
    // OK without its move-on: false when a question or a limit stopped it.
    bool storeRecord();
    void writeThrough(const QString& address);
    void setEditButtons(bool on);
    void updateNavigator();
    // False (with a message) when Find hides the record the editor would change.
    bool recordShown(const QString& refusal);
    // The navigator's moves over the records Find shows; false when Find shows every record.
    bool moveAmongShown(NavigatorButton button);
    int shownRowFrom(int row, int step) const;

    Workbench& m_form;
    PhonePage& m_page;
    DirectoryHistory& m_history;
    const EditorControls& m_c;
    bool m_deleteWrittenThrough = false; // the delete under way was written to the unit
    bool m_movingOn = false;             // OK is choosing the record after the one it stored
};

} // namespace vardex
