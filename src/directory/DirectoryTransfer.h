#pragma once

#include <QObject>

namespace vardex {

class TvardexForm;

// The whole-directory transfers of the phone-list page: "GetData" (download) and "WriteAllData" (upload).
class DirectoryTransfer : public QObject
{
    Q_OBJECT
public:
    explicit DirectoryTransfer(TvardexForm& form);

    void GetDataClick();
    void WriteDataClick();

private:
    TvardexForm& m_form;
};

} // namespace vardex
