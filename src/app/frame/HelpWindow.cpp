/*
 * Finds the folder of help pages and shows them in a dialog around a text browser. The folder is
 * looked up once, when the window is built, and every later page name is resolved against it. When
 * no folder is found the window still opens, with a notice above an empty browser.
 */
#include "HelpWindow.h"

#include "app/widgets/WindowPlace.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vardex {

namespace {
// Its presence is what marks a folder as the help folder, and it is the page shown when no other
// is named.
const QString kContents = QStringLiteral("index.html");
} // namespace

QString helpFolder()
{
    QStringList candidates;
    // The chosen folder is tried first but is not binding: if it lacks index.html, the search goes
    // on with the folders near the program.
    const QString chosen = qEnvironmentVariable("VARDEX_HELP_DIR");
    if (!chosen.isEmpty())
        candidates.append(chosen);
    // Paths start from the program's own folder and not the current one. A program in
    // /opt/demo/bin looks in /opt/demo/share/vardex-programmer/help, then in /opt/demo/bin/help.
    const QDir program(QCoreApplication::applicationDirPath());
    candidates.append(program.filePath(QStringLiteral("../share/vardex-programmer/help")));
    // A program copied into a folder of its own, the pages beside it (as on Windows).
    candidates.append(program.filePath(QStringLiteral("help")));
    for (const QString& folder : std::as_const(candidates)) {
        if (QFileInfo::exists(QDir(folder).filePath(kContents)))
            return QDir::cleanPath(QDir(folder).absolutePath());
    }
    return QString();
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_folder(helpFolder())
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Vardex Programmer Help"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    m_missing = new QLabel(this);
    m_missing->setObjectName(QStringLiteral("HelpMissing"));
    m_missing->setWordWrap(true);
    m_missing->setVisible(m_folder.isEmpty());
    m_missing->setText(tr("The help pages were not found: they are installed in share/vardex-programmer/help "
                          "beside the program's folder."));
    layout->addWidget(m_missing);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));
    m_browser->setOpenExternalLinks(false);
    // Lets relative names inside the pages, such as pictures, be found in the help folder.
    if (!m_folder.isEmpty())
        m_browser->setSearchPaths({m_folder});
    layout->addWidget(m_browser, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* contents = buttons->addButton(tr("&Contents"), QDialogButtonBox::ActionRole);
    contents->setObjectName(QStringLiteral("HelpContents"));
    QPushButton* back = buttons->addButton(tr("&Back"), QDialogButtonBox::ActionRole);
    back->setObjectName(QStringLiteral("HelpBack"));
    // There is no earlier page yet; backwardAvailable switches the button on and off from here on.
    back->setEnabled(false);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("HelpClose"));
    for (QPushButton* b : {contents, back, close}) {
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
        // Otherwise Enter in the dialog could press one of these buttons by default.
        b->setAutoDefault(false);
    }
    connect(contents, &QPushButton::clicked, this, [this] { showPage(QString()); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // The page's title is read with the window's name.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setAccessibleDescription(title);
    });
    layout->addWidget(buttons);
    resize(640, 520);
    // The object name is passed as the window's key, so it has to be set before this call.
    keepPlace(this, objectName());
}

void HelpWindow::showPage(const QString& page)
{
    // With no help folder no page is loaded, but the window still comes up to show the notice.
    if (!m_folder.isEmpty()) {
        const QString name = page.isEmpty() ? kContents : page;
        m_browser->setSource(QUrl::fromLocalFile(QDir(m_folder).filePath(name)));
    }
    show();
    // show() alone does not bring forward a window that is already open behind another.
    raise();
    activateWindow();
}

} // namespace vardex
