#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vardex {

class TableGrid;
class Workbench;
class VardexEdit;

// The record editor's controls, handed to the handlers that own the editing rules.
struct EditorControls
{
    VardexEdit* Namef = nullptr;
    VardexEdit* RoomNumber = nullptr;
    VardexEdit* PHnumber = nullptr;
    VardexEdit* Code1 = nullptr;
    VardexEdit* Code2 = nullptr;
    VardexEdit* Code3 = nullptr;
    QPushButton* NavInst = nullptr;
    QPushButton* NavOk = nullptr;
    QPushButton* Undo = nullptr;
    QLabel* recordno = nullptr;
    QLabel* totrec = nullptr;
    QWidget* counter = nullptr; // holds the four labels of "Record # 12 of 300"
    QWidget* navigator = nullptr;
    QWidget* buttons = nullptr; // holds Insert, OK and Undo
};

// The "PhoneDataBase" page: file name, directory grid with its record editor, the transfer buttons, the
// "Write Each Change" box and the receive log.
class PhonePage : public QWidget
{
    Q_OBJECT
public:
    explicit PhonePage(Workbench& form);

    TableGrid* grid() const { return m_grid; }
    QLineEdit* fileNameBox() const { return m_dbFiles; }
    QCheckBox* writeEachChange() const { return m_wrtChg; }
    QPushButton* getDataButton() const { return m_getData; }
    QPushButton* writeDataButton() const { return m_writeData; }
    QPushButton* syncButton() const { return m_sync; }
    QWidget* transferButtons() const { return m_transferButtons; }
    QLineEdit* nameBox() const;
    const EditorControls& editor() const { return m_editor; }
    QLineEdit* ticksBox() const { return m_edit2; }
    // Shows only the records whose name, room or phone holds the find box's text; the table, its order and
    // what is written are not touched.
    QLineEdit* findBox() const { return m_find; }
    void applyFind();
    // False for a row Find hides.
    bool isRowShown(int row) const;

    // Resets the directory as New, a load and a download begin: define, open, empty.
    void resetDirectory();
    void SetupDirectoryGrid();
    // With global codes in use, the records' own code columns are shown olive: the unit ignores them.
    void showGlobalCodes(bool global);

signals:
    // Find has shown and hidden the rows anew.
    void findApplied();

private:
    void buildEditor(QWidget* box);
    void bindReceiveLog(QPlainTextEdit* view);

    Workbench& m_form;
    TableGrid* m_grid = nullptr;
    QLineEdit* m_dbFiles = nullptr;
    QCheckBox* m_wrtChg = nullptr;
    QPushButton* m_getData = nullptr;
    QPushButton* m_writeData = nullptr;
    QPushButton* m_sync = nullptr;
    QWidget* m_transferButtons = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLineEdit* m_find = nullptr;
    EditorControls m_editor;
};

} // namespace vardex
