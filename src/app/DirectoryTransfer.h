#pragma once

#include <QObject>

namespace vardex {

class TvardexForm;

// The phone-list page's transfer buttons: "GetData" (download), "WriteAllData" (upload) and "Sync to Unit"
// (only the slots that differ), run by the engine;
// this side sets up the grid, the file name and the commands afterwards.
class DirectoryTransfer : public QObject
{
    Q_OBJECT
public:
    explicit DirectoryTransfer(TvardexForm& form);

    void GetDataClick();
    void WriteDataClick();
    void SyncClick();

private:
    TvardexForm& m_form;
};

} // namespace vardex
