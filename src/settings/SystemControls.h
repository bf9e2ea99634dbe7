#pragma once

#include "ParameterRecord.h"

#include <QObject>

namespace vardex {

class TvardexForm;
class SystemPage;

// The handlers of the system-controls page: gate codes, LCD messages, parameters with options and speed
// dials, Read All, the PIN change, and the page's parameter file.
class SystemControls : public QObject
{
    Q_OBJECT
public:
    explicit SystemControls(TvardexForm& form);

    void ReadSettingsReply();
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every way out of a read of the settings reply: the transfer window hidden, Save As enabled.
    void finishSettingsRead();
    void fillCodeRow(int line, int firstBox);
    void fillMessages();
    void fillSpeedDials();
    QString line(int n) const;
    QString payload(int n) const;

    TvardexForm& m_form;
    SystemPage& m_page;
    ParameterRecord m_record;
};

} // namespace vardex
