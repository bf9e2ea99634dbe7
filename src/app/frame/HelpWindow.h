#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace vardex {

// Where the program's help pages are: beside the program in the build tree and the demo
// (<program folder>/../share/vardex-programmer/help), and where the package installs them
// (/usr/share/vardex-programmer/help, reached the same way from /usr/bin); VARDEX_HELP_DIR first when set.
// Empty when none of them holds the contents page.
QString helpFolder();

// The program's own help: its pages shown in a browser of their own, with Contents, Back and Close.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page `page` ("phonelist.html"; the contents when empty) and brings the window up.
    void showPage(const QString& page);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
    QLabel* m_missing = nullptr;
    QString m_folder;
};

} // namespace vardex
