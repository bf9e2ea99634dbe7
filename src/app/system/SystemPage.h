#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vardex {

class Workbench;

// The "SystemControls" page: gate codes, LCD messages, the parameter tabs and the bottom panel `Panel1`
// with every Read and Write button, "Read All" and the PIN change.
class SystemPage : public QWidget
{
    Q_OBJECT
public:
    explicit SystemPage(Workbench& form);

    QFrame* panel() const { return m_panel1; }
    QCheckBox* corvo1Box() const { return m_corvo1; }
    QCheckBox* globalCodeBox() const { return m_globalCode; }
    QLabel* globalSwitchLabel() const { return m_glbCsw; }

    // Colours the three global code boxes for "Use Global Codes", and has the phone list's code columns
    // coloured to match (globalCodesShown).
    void ShowGlobalCodeState();

    QList<QLineEdit*> codeBoxes;      // code_g1..3, code_ic1..3, code_sd1..3
    QList<QLineEdit*> messageBoxes;   // msg0..msg9
    QList<QLineEdit*> parameterBoxes; // Phs_run, Phs_but, Phs_rt, Phs_sl, Phs_ml, Phs_lt, Phs_ls, Phs_rc, Phs_na
    QList<QCheckBox*> optionBoxes;    // opt930..opt937
    QList<QLineEdit*> speedDialBoxes; // spd1..spd8

signals:
    // "Use Global Codes" is shown as `global`: the phone list's own code columns give way to them.
    void globalCodesShown(bool global);

private:
    QWidget* buildGateCodes();
    QWidget* buildMessages();
    QWidget* buildParameters();
    void buildPanel();

    Workbench& m_form;
    QFrame* m_panel1 = nullptr;
    QCheckBox* m_globalCode = nullptr;
    QCheckBox* m_corvo1 = nullptr;
    QLabel* m_glbCsw = nullptr;
};

} // namespace vardex
