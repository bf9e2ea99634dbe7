/*
 * Lists the sites of a database with their last contact, backup and upload state, and leads from a
 * chosen one to its history, snapshots and events. Choosing a row refills the history, and the
 * commands look the site up again by the name in that row. A database comes in through setStore(),
 * at construction and after a change, and refresh() rebuilds the list from it; with a null store
 * the window still opens, so that another database can be named. Opening a site, adding a unit and
 * showing a snapshot are handed to the Workbench, the batch to a BackupAllWindow kept for reuse.
 */
#include "SitesWindow.h"

#include "BackupAllWindow.h"
#include "SiteEventsWindow.h"
#include "app/widgets/WindowPlace.h"
#include "app/shell/Workbench.h"
#include "builds/Language.h"
#include "link/DialogSeam.h"
#include "engine/Backups.h"
#include "engine/UploadJournal.h"
#include "sites/SiteStore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vardex {

namespace {

// The common form of the three tables. Their cells cannot be edited, and the lookups rely on it:
// the first column of the sites is read back as the site's name, that of the history as the
// snapshot's id.
QTableWidget* table(const QString& name, const QString& accessibleName, const QStringList& headers, QWidget* parent)
{
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setAccessibleName(accessibleName);
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The row must exist already, so callers set the row count first. The table takes over the new
// items and frees those they replace.
void setRow(QTableWidget* t, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

} // namespace

SitesWindow::SitesWindow(Workbench& form, SiteStore* store, const QString& storeError)
    : QDialog(form.mainWindow()), m_form(form), m_store(store)
{
    setObjectName(QStringLiteral("SitesWindow"));
    setWindowTitle(tr("Sites"));
    setAccessibleName(tr("Sites"));
    auto* layout = new QVBoxLayout(this);
    m_where = new QLabel(this);
    m_where->setObjectName(QStringLiteral("SitesDatabase"));
    m_where->setWordWrap(true);
    layout->addWidget(m_where);
    // The database: the SQLite file (empty) or an office's PostgreSQL server.
    auto* databaseRow = new QHBoxLayout;
    auto* databaseLabel = new QLabel(tr("Database:"), this);
    m_database = new QLineEdit(this);
    m_database->setObjectName(QStringLiteral("SitesDatabaseLocation"));
    m_database->setAccessibleName(tr("Database"));
    m_database->setPlaceholderText(tr("empty: this computer's file; or postgresql://USER@HOST/DATABASE"));
    databaseLabel->setBuddy(m_database);
    m_useDatabase = new QPushButton(tr("Use"), this);
    m_useDatabase->setObjectName(QStringLiteral("UseDatabase"));
    m_useDatabase->setAccessibleName(tr("Use this database"));
    databaseRow->addWidget(databaseLabel);
    databaseRow->addWidget(m_database, 1);
    databaseRow->addWidget(m_useDatabase);
    layout->addLayout(databaseRow);
    m_sites = table(QStringLiteral("Sites"), tr("Sites"),
                    {tr("Site"), tr("Connection"), tr("Build"),
                     tr("Last contact"), tr("Residents"), tr("Last backup"),
                     tr("Upload")},
                    this);
    layout->addWidget(m_sites);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("Find"));
    m_find->setAccessibleName(tr("Find"));
    m_find->setPlaceholderText(tr("Find a resident in every site (name, room or phone)"));
    m_find->setClearButtonEnabled(true);
    layout->addWidget(m_find);
    m_found = table(QStringLiteral("Found residents"), tr("Found residents"),
                    {tr("Site"), tr("Name"), tr("Room"), tr("Phone")}, this);
    layout->addWidget(m_found);
    // The unit logged on to through a bare port, kept as a new site.
    auto* addRow = new QHBoxLayout;
    m_newName = new QLineEdit(this);
    m_newName->setObjectName(QStringLiteral("NewSiteName"));
    m_newName->setAccessibleName(tr("New site's name"));
    m_newName->setPlaceholderText(tr("New site's name"));
    m_newNote = new QLineEdit(this);
    m_newNote->setObjectName(QStringLiteral("NewSiteNote"));
    m_newNote->setAccessibleName(tr("New site's note"));
    m_newNote->setPlaceholderText(tr("Address or note"));
    m_rememberPin = new QCheckBox(tr("Remember the PIN in the keyring"), this);
    m_rememberPin->setObjectName(QStringLiteral("RememberSitePin"));
    m_rememberPin->setAccessibleName(m_rememberPin->text());
    m_add = new QPushButton(tr("Add the unit on line"), this);
    m_add->setObjectName(QStringLiteral("AddSite"));
    m_add->setAccessibleName(m_add->text());
    addRow->addWidget(m_newName, 1);
    addRow->addWidget(m_newNote, 1);
    addRow->addWidget(m_rememberPin);
    addRow->addWidget(m_add);
    layout->addLayout(addRow);
    auto* batchRow = new QHBoxLayout;
    m_batchPin = new QLineEdit(this);
    m_batchPin->setObjectName(QStringLiteral("BatchPin"));
    m_batchPin->setAccessibleName(tr("PIN for the sites the keyring has none of"));
    m_batchPin->setPlaceholderText(tr("PIN for the sites the keyring has none of"));
    m_batchPin->setEchoMode(QLineEdit::Password);
    m_backupAll = new QPushButton(tr("Back up all"), this);
    m_backupAll->setObjectName(QStringLiteral("BackupAll"));
    m_backupAll->setAccessibleName(tr("Back up all sites"));
    batchRow->addWidget(m_batchPin, 1);
    batchRow->addWidget(m_backupAll);
    layout->addLayout(batchRow);
    m_history = table(QStringLiteral("History"), tr("History"),
                      {tr("#"), tr("Time"), tr("User"), tr("Operation"),
                       tr("Kind"), tr("Changes")},
                      this);
    // Unlike the other tables this one takes several rows, so that compare() can be given two.
    m_history->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_history);
    auto* buttons = new QDialogButtonBox(this);
    m_openSnapshot = buttons->addButton(tr("Open snapshot"), QDialogButtonBox::ActionRole);
    m_openSnapshot->setObjectName(QStringLiteral("OpenSnapshot"));
    m_openSnapshot->setAccessibleName(tr("Open snapshot"));
    m_compare = buttons->addButton(tr("Compare"), QDialogButtonBox::ActionRole);
    m_compare->setObjectName(QStringLiteral("CompareSnapshots"));
    m_compare->setAccessibleName(tr("Compare"));
    m_events = buttons->addButton(tr("Events..."), QDialogButtonBox::ActionRole);
    m_events->setObjectName(QStringLiteral("SiteEvents"));
    m_events->setAccessibleName(tr("Events"));
    m_open = buttons->addButton(tr("Open site"), QDialogButtonBox::AcceptRole);
    m_open->setObjectName(QStringLiteral("OpenSite"));
    m_open->setAccessibleName(tr("Open site"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setAccessibleName(close->text());
    layout->addWidget(buttons);
    resize(760, 480);
    keepPlace(this, objectName());

    // The button's own click is connected, not the box's accepted(), so the button does not close
    // this dialog by itself.
    connect(m_open, &QPushButton::clicked, this, &SitesWindow::openChosen);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_sites, &QTableWidget::cellDoubleClicked, this, &SitesWindow::openChosen);
    connect(m_find, &QLineEdit::textChanged, this, &SitesWindow::find);
    connect(m_sites, &QTableWidget::itemSelectionChanged, this, [this] {
        // Choosing a site is what enables the button; refresh() disables it again when it empties
        // the table.
        m_open->setEnabled(m_store && m_sites->currentRow() >= 0);
        showHistory();
    });
    connect(m_openSnapshot, &QPushButton::clicked, this, &SitesWindow::openSnapshot);
    connect(m_compare, &QPushButton::clicked, this, &SitesWindow::compare);
    connect(m_useDatabase, &QPushButton::clicked, this, &SitesWindow::useDatabase);
    connect(m_events, &QPushButton::clicked, this, &SitesWindow::showEvents);
    connect(m_add, &QPushButton::clicked, this, &SitesWindow::addUnit);
    connect(m_backupAll, &QPushButton::clicked, this, &SitesWindow::backupAll);
    // Nothing here may run inside a transfer: the window waits while one runs. The batch's own operation
    // leaves it live (its window, a child of this one, has Stop); what here could reach a unit is refused
    // as any command is while an operation runs.
    connect(&form.engine(), &Engine::busyChanged, this,
            [this](bool busy) { setEnabled(!busy || (m_batch && m_batch->running())); });
    // Last, because it writes to the tables and boxes made above and refills them through
    // refresh().
    setStore(store, storeError);
}

// The pointer is cleared before the delete begins, so a busyChanged raised meanwhile finds no
// batch to ask and goes by `busy` alone. Left to the parent's cleanup of its children, the batch
// window would go only after this class's own part had gone.
SitesWindow::~SitesWindow()
{
    // A batch still running ends first, while this window can still hear its operation end.
    delete std::exchange(m_batch, nullptr);
}

void SitesWindow::setStore(SiteStore* store, const QString& storeError)
{
    m_store = store;
    // Only a location with a scheme is put in the box; for a plain file the box is left as it is.
    // Here and in the line above the list the password is cut out before the location is shown.
    if (store && store->location().contains(QLatin1String("://")))
        m_database->setText(QUrl(store->location()).toDisplayString(QUrl::RemovePassword));
    // Without a store the same label says why there is none.
    m_where->setText(store ? tr("Sites in %1").arg(QUrl(store->location()).toDisplayString(QUrl::RemovePassword))
                           : storeError);
    m_where->setAccessibleName(m_where->text());
    refresh();
}

// The events windows are deleted outright and not closed: closing would leave the deletion to the
// event loop, and until then they would hold a reference to the old store. They are gone even when
// the change then fails.
void SitesWindow::useDatabase()
{
    // The events windows read the database being left.
    qDeleteAll(findChildren<SiteEventsWindow*>());
    QString error;
    if (!m_form.useSiteDatabase(m_database->text(), &error)) {
        // A refusal that comes without a text is passed over silently; in either case m_store and
        // the list stay as they were.
        if (!error.isEmpty())
            dialogs().message(tr("The site database was not changed: %1").arg(error));
        return;
    }
    // Asked for anew, since the window must not go on with the pointer it had. If this gives null,
    // setStore() shows `error` in place of the location.
    SiteStore* store = m_form.siteStore(&error);
    setStore(store, error);
}

void SitesWindow::addUnit()
{
    QString error;
    // A failure leaves the name and the note in their boxes to be corrected and tried again; they
    // are cleared once the site is added. The check box keeps its state for the next one.
    if (!m_form.addUnitAsSite(m_newName->text(), m_newNote->text(), m_rememberPin->isChecked(), &error)) {
        dialogs().message(tr("The site was not added: %1").arg(error));
        return;
    }
    m_newName->clear();
    m_newNote->clear();
    refresh();
}

void SitesWindow::backupAll()
{
    // Comes before the other checks: a running batch holds the engine's operation itself, so the
    // busy test below would answer with a message instead of bringing its window back.
    if (m_batch && m_batch->running()) { // the batch under way: its window again
        m_batch->show();
        m_batch->raise();
        return;
    }
    if (!m_store)
        return;
    // The batch reaches the units in a process of its own, so a port held by a log-on or an
    // operation here would be in its way.
    if (m_form.link().LoggedOn || m_form.engine().busy()) {
        dialogs().message(tr("Log off first: the backups use the sites' ports."));
        return;
    }
    // The command-line programmer beside this program, else the one on the PATH.
    QString program = QStandardPaths::findExecutable(QStringLiteral("vardex"), {QCoreApplication::applicationDirPath()});
    // Given a list of folders, findExecutable() looks nowhere else, which is why the PATH needs
    // this second call.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("vardex"));
    if (program.isEmpty()) {
        dialogs().message(tr("The command-line programmer (vardex) was not found beside this program."));
        return;
    }
    // Made once and used for later batches, so the last report stays readable after its window is
    // closed, and the signal is connected once, giving one refresh per batch.
    if (!m_batch) {
        m_batch = new BackupAllWindow(m_form, this);
        connect(m_batch, &BackupAllWindow::finished, this, &SitesWindow::refresh);
    }
    // The engine can still refuse the operation here; start() has then undone its own changes and
    // no process was begun.
    if (!m_batch->start(program, m_store->location(), m_batchPin->text()))
        dialogs().message(tr("Another operation runs: back up all once it has ended."));
}

QString SitesWindow::batchReport() const
{
    // Empty until a first batch has been asked for, as the window that holds the text does not
    // exist before.
    return m_batch ? m_batch->report() : QString();
}

void SitesWindow::showEvents()
{
    // An id other than 0 also vouches for the rest: there is a store, a current row and a name in
    // its first cell, so the line below can use them untested.
    const qint64 site = chosenSite();
    if (site == 0)
        return;
    // A child of this window, which is how useDatabase() finds it. Several can be open at once,
    // each on its own site.
    auto* events = new SiteEventsWindow(*m_store, site, m_sites->item(m_sites->currentRow(), 0)->text(), this);
    events->setAttribute(Qt::WA_DeleteOnClose);
    events->show();
}

void SitesWindow::refresh()
{
    // Emptied before the store is tested, so a lost database leaves no old sites on show. No row
    // stays current, so a site has to be chosen again after a refresh.
    m_sites->setRowCount(0);
    m_open->setEnabled(false);
    if (!m_store)
        return;
    const QList<Site> all = m_store->sites();
    m_sites->setRowCount(static_cast<int>(all.size()));
    for (int row = 0; row < all.size(); ++row) {
        const Site& s = all.at(row);
        // The first entry supplies "Last contact", which relies on history() returning the newest
        // first; compare() relies on the same order.
        const QList<Snapshot> history = m_store->history(s.id, false);
        const std::optional<Snapshot> list = m_store->latest(s.id, QStringLiteral("phonelist"));
        UploadJournal journal;
        // Only whether a journal is found counts here; what it holds is read into a local and
        // dropped.
        const bool unfinished = UploadJournal::find(Backups::siteFolder(s.id), &journal);
        // The number of residents is the number of line ends in the latest phone list less one, as
        // one line is no resident: 41 line ends show as 40. A site without a phone list gets empty
        // cells, not a 0.
        setRow(m_sites, row,
               {s.name, s.remote.isEmpty() ? s.port : tr("%1, dialling %2").arg(s.port, s.remote), s.profile,
                history.isEmpty() ? QString() : shownTime(history.first().when.toLocalTime()),
                list ? QString::number(list->content.count('\n') - 1) : QString(),
                list ? shownTime(list->when.toLocalTime()) : QString(),
                unfinished ? tr("unfinished") : QString()});
    }
    m_sites->resizeColumnsToContents();
    // Runs the search again with the text still in the box, so the residents found match the sites
    // just listed.
    find(m_find->text());
}

// Returns 0 for no site: without a store, without a current row, or when the store no longer knows
// the name. Callers take 0 as nothing chosen, and the name is looked up at each call, so no id is
// kept that a refresh could make stale.
qint64 SitesWindow::chosenSite() const
{
    const int row = m_sites->currentRow();
    if (!m_store || row < 0 || !m_sites->item(row, 0))
        return 0;
    const std::optional<Site> s = m_store->site(m_sites->item(row, 0)->text());
    return s ? s->id : 0;
}

void SitesWindow::showHistory()
{
    // Cleared before the site is looked up, so the history of the site chosen before never stays
    // beside another choice or none.
    m_history->setRowCount(0);
    const qint64 site = chosenSite();
    if (site == 0)
        return;
    const QList<Snapshot> all = m_store->history(site, false);
    m_history->setRowCount(static_cast<int>(all.size()));
    for (int row = 0; row < all.size(); ++row) {
        const Snapshot& s = all.at(row);
        // The id goes in the first cell because openSnapshot() and compare() read it back from
        // there. Of the changes only the first line fits a row: "2 added", a line break and "1
        // removed" shows as "2 added".
        setRow(m_history, row,
               {QString::number(s.id), shownTime(s.when.toLocalTime()), s.user, s.operation, s.kind,
                s.changes.section(QLatin1Char('\n'), 0, 0)});
    }
    m_history->resizeColumnsToContents();
}

void SitesWindow::openSnapshot()
{
    const qint64 site = chosenSite();
    // The current row, not the selection: with two rows selected for a comparison, the one that
    // has the focus is opened.
    const int row = m_history->currentRow();
    if (site == 0 || row < 0)
        return;
    const std::optional<Snapshot> snap = m_store->snapshot(site, m_history->item(row, 0)->text().toLongLong());
    // A snapshot the store no longer returns is passed over without a message.
    if (!snap)
        return;
    // The table takes phone lists alone, so any other kind stops here with a message and never
    // reaches the Workbench.
    if (snap->kind != QLatin1String("phonelist")) {
        dialogs().message(tr("Snapshot %1 holds the unit's %2: only phone lists open in the table "
                                         "(vardex site restore writes any snapshot to a file).")
                              .arg(snap->id)
                              .arg(snap->kind));
        return;
    }
    m_form.openPhoneListSnapshot(snap->content, tr("%1 snapshot %2").arg(m_sites->item(m_sites->currentRow(), 0)->text()).arg(snap->id));
}

void SitesWindow::compare()
{
    const qint64 site = chosenSite();
    QList<qint64> ids;
    for (const QModelIndex& index : m_history->selectionModel()->selectedRows())
        ids.append(m_history->item(index.row(), 0)->text().toLongLong());
    // Puts the older snapshot first, whatever order the rows were picked in: choosing 12 and then
    // 9 still compares 9 to 12.
    std::sort(ids.begin(), ids.end());
    // The test for an empty list also protects the calls of first() and last() below.
    if (site == 0 || ids.isEmpty() || ids.size() > 2) {
        dialogs().message(tr("Choose one snapshot (it is compared with the one before it) or two."));
        return;
    }
    std::optional<Snapshot> to = m_store->snapshot(site, ids.last());
    std::optional<Snapshot> from;
    if (ids.size() == 2) {
        from = m_store->snapshot(site, ids.first());
    } else if (to) {
        // With one snapshot chosen, takes the nearest older one of its kind, by stopping at the
        // first match in a list that runs from the newest down. For 12, with 11 of another kind
        // and 9 and 5 of the same, that is 9. If there is none, `from` stays empty.
        for (const Snapshot& s : m_store->history(site, false)) {
            if (s.kind == to->kind && s.id < to->id) {
                from = m_store->snapshot(site, s.id);
                break;
            }
        }
    }
    // Both contents are read as one kind below, so two chosen snapshots of different kinds end
    // here as well, with the same message as a snapshot that has none before it.
    if (!to || !from || from->kind != to->kind) {
        dialogs().message(tr("There is no earlier snapshot of the same kind to compare with."));
        return;
    }
    // Older content first, so the changes read forward in time.
    const QStringList changes = SiteStore::describeChanges(to->kind, from->content, to->content);
    dialogs().message(tr("Snapshot %1 to %2 (%3):\r\n").arg(from->id).arg(to->id).arg(to->kind) +
                      changes.join(QStringLiteral("\r\n")));
}

// Runs at each change of the text and from refresh(). Blank text, spaces included, just empties
// the table; otherwise the store gets the text as it was typed, untrimmed.
void SitesWindow::find(const QString& text)
{
    m_found->setRowCount(0);
    if (!m_store || text.trimmed().isEmpty())
        return;
    const QList<FoundResident> found = m_store->find(text);
    m_found->setRowCount(static_cast<int>(found.size()));
    for (int row = 0; row < found.size(); ++row) {
        const FoundResident& r = found.at(row);
        setRow(m_found, row, {r.site, r.name, r.room, r.phone});
    }
}

// Reached from the button and from a double click in the table. The double click does not pass the
// button's enabled state, so the store and the row are tested again here.
void SitesWindow::openChosen()
{
    const int row = m_sites->currentRow();
    if (!m_store || row < 0)
        return;
    // Read afresh from the store, so the Workbench gets the site as it is stored now and not as
    // the row showed it; a site that is gone opens nothing.
    const std::optional<Site> s = m_store->site(m_sites->item(row, 0)->text());
    if (s)
        m_form.openSite(*s);
}

} // namespace vardex
