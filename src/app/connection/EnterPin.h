#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vardex {

struct BuildProfile;

// The log-on dialog: PIN, "Remote" with the telephone number, "Remember Details". Shown modally by the
// log-on; reads "vardexdata.ini" when shown and writes it on "Ok" (Enter in the PIN box skips the write).
class TEnterPin : public QDialog
{
    Q_OBJECT
public:
    explicit TEnterPin(const BuildProfile& profile, QWidget* parent = nullptr);

    // Runs the port command of the number stored in the settings file.
    std::function<void(int)> portCommand;
    // The port chosen so far (`PortNumber`), written into the file on "Ok".
    std::function<int()> portNumber;

    QLineEdit* VardexPin = nullptr;
    QCheckBox* RChkBox = nullptr;
    QLineEdit* R_ph_num = nullptr;
    QCheckBox* StrDetail = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    void FormShow();
    void Button1Click();
    void RChkBoxClick();
    // The next showing is a site's log-on: the site's direct or modem connection (and its PIN from the
    // keyring, when one was found) go over what the settings file holds.
    void presetForSite(bool remote, const QString& phone, const QString& pin);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_phoneLabel = nullptr;
    struct SitePreset
    {
        bool remote = false;
        QString phone;
        QString pin;
    };
    std::optional<SitePreset> m_site;
};

} // namespace vardex
