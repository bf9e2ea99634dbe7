#pragma once

#include "engine/SettingsOps.h"
#include "settings/ParameterRecord.h"

#include <QObject>

#include <array>

namespace vardex {

class Workbench;
class SystemPage;

// The handlers of the system-controls page: gate codes, LCD messages, parameters with options and speed
// dials, Read All, the PIN change, and the page's parameter file. They read the boxes, run the engine's
// operation and show what it read.
class SystemControls : public QObject
{
    Q_OBJECT
public:
    SystemControls(Workbench& form, SystemPage& page);

    void ReadCodeClick();
    void WrtCodesClick();
    void GlobalCodeClick();
    void GlbCswDblClick();
    void ReadMsgsClick();
    void WrtMsgClick();
    void ReadParaClick();
    void WrtParaClick();
    void ParseParameterLines(const QString& a, const QString& b);
    void ReadAllClick();
    void Button1Click();

    void PackParameterRecord();
    void UnpackParameterRecord();
    ParameterRecord& record() { return m_record; }
    // Open and Save As on this page.
    void openParameterFile();
    void saveParameterFileAs();
    // The page as a settings text, the page from one (every line checked first), and what differs between
    // the page and the unit.
    void exportSettingsText();
    void importSettingsText();
    void compareWithUnit();

    // The page's boxes as values, and values into the boxes of the given parts (SettingsPart bits).
    UnitSettings pageValues() const;
    void showValues(const UnitSettings& values, int parts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readSettings(SettingsRead which);

    Workbench& m_form;
    SystemPage& m_page;
    ParameterRecord m_record;
    // The code and message boxes whose text came from the unit, a parameter file or the keyboard: a Write
    // sends only those (a box nobody filled would send a blank over the unit's value), or asks first.
    std::array<bool, 9> m_codeKnown{};
    std::array<bool, 10> m_messageKnown{};
};

} // namespace vardex
