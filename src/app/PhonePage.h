#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vardex {

class TableGrid;
class TvardexForm;

// The "PhoneDataBase" page: file name, directory grid with its record editor, the transfer buttons, the
// "Write Each Change" box and the receive log.
class PhonePage : public QWidget
{
    Q_OBJECT
public:
    explicit PhonePage(TvardexForm& form);

    TableGrid* grid() const { return m_grid; }
    QLineEdit* fileNameBox() const { return m_dbFiles; }
    QCheckBox* writeEachChange() const { return m_wrtChg; }
    QPushButton* getDataButton() const { return m_getData; }
    QPushButton* writeDataButton() const { return m_writeData; }
    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* ticksBox() const { return m_edit2; }

    // Resets the directory as New, a load and a download begin: define, open, empty.
    void resetDirectory();
    void SetupDirectoryGrid();
    void kbmMemTableAfterScroll();

private:
    void buildEditor(QWidget* box);
    void bindReceiveLog(QPlainTextEdit* view);

    TvardexForm& m_form;
    TableGrid* m_grid = nullptr;
    QLineEdit* m_dbFiles = nullptr;
    QCheckBox* m_wrtChg = nullptr;
    QPushButton* m_getData = nullptr;
    QPushButton* m_writeData = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLabel* m_recordNo = nullptr;
    QLabel* m_totRec = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_room = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_code1 = nullptr;
    QLineEdit* m_code2 = nullptr;
    QLineEdit* m_code3 = nullptr;
    QPushButton* m_navInst = nullptr;
    QPushButton* m_navOk = nullptr;
    QPushButton* m_undo = nullptr;
};

} // namespace vardex
