// The frame's side of the sites: the site database it opens, the site a log-on is known as, and what a
// site's window asks of the frame (open a site, add the unit as one, confirm its unit, show a snapshot).
#include "TvardexForm.h"

#include "DocumentCommands.h"
#include "app/connection/EnterPin.h"
#include "app/connection/LogOnController.h"
#include "app/directory/DirectoryHistory.h"
#include "app/directory/PhonePage.h"
#include "app/sites/SitesWindow.h"
#include "app/widgets/AppTr.h"
#include "app/widgets/Dialogs.h"
#include "engine/Backups.h"
#include "link/CodePage.h"
#include "link/DialogSeam.h"
#include "link/WholeFile.h"
#include "sites/PinKeyring.h"
#include "sites/SiteCheck.h"
#include "sites/SiteStore.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace vardex {

// The store is opened on first use and kept in m_sites only once open() has succeeded, so a failed
// open returns nullptr with the reason in error and the next call tries again.
SiteStore* TvardexForm::siteStore(QString* error)
{
    if (!m_sites) {
        auto store = std::make_unique<SiteStore>();
        if (!store->open(QString(), error))
            return nullptr;
        QString why;
        // The old backup folders are taken in just when this open created the database, so they
        // are not imported a second time. A negative count means the import failed, zero passes
        // silently. The store is used in either case.
        const int imported = store->created() ? store->importBackupFolders(&why) : 0;
        if (imported < 0)
            dialogs().message(tr("The backups kept before sites were not taken in: %1").arg(why));
        else if (imported > 0)
            setStatusText(tr("%1 backup folder(s) kept before sites taken in as sites").arg(imported));
        m_sites = std::move(store);
    }
    return m_sites.get();
}

bool TvardexForm::useSiteDatabase(const QString& location, QString* error)
{
    if (m_engine->busy())
        return false;
    if (!SiteStore::setDefaultLocation(location, error))
        return false;
    // The site goes first: its history object was built on the store that the next line destroys,
    // and the engine still points at that history. The new location is opened by the next
    // siteStore() call.
    closeSite();
    m_sites.reset();
    return true;
}

// The window is made once and then reused. A store that cannot be opened does not prevent it: the
// window then gets a null store together with the error text.
SitesWindow* TvardexForm::sitesWindow()
{
    if (!m_sitesWindow) {
        QString error;
        SiteStore* store = siteStore(&error);
        m_sitesWindow = new SitesWindow(*this, store, error);
    }
    return m_sitesWindow;
}

// Called with what was read from a unit while no site is open. No match offers a new site, several
// equal matches are left to the user, and a single match is adopted only after a yes.
void TvardexForm::offerSiteFor(const QList<QStringList>& records, const QByteArray& settings)
{
    if (!m_engine->siteName.isEmpty())
        return;
    // Existence is tested before siteStore() is called, because opening the store can create the
    // database, and a user who never kept sites would then start being asked about them.
    const QString location = SiteStore::defaultLocation();
    if (!SiteStore::exists(location))
        return; // sites were never kept on this computer
    QString error;
    SiteStore* store = siteStore(&error);
    const std::optional<SiteMatch> match = store ? store->recognise(records, settings) : std::nullopt;
    if (!store)
        return;
    if (!match) {
        if (dialogs().question(tr("This unit matches none of your sites. Keep it as a new site?"),
                               QuestionKind::Confirmation)) {
            SitesWindow* window = sitesWindow();
            window->refresh();
            window->show();
            window->newSiteNameBox()->setFocus();
        }
        return;
    }
    if (!match->equally.isEmpty()) {
        // Two sites the unit matches as well: taking one of them could file this unit under another building.
        dialogs().message(tr("This unit looks like several sites: %1.\r\nOpen the right one from the "
                                         "Sites window.")
                              .arg(match->reason()));
        return;
    }
    // A site recorded under another profile is passed over silently, the same condition under
    // which openSite refuses to open it.
    if (match->site.profile != m_profile.versionTag)
        return;
    if (!dialogs().question(tr("This unit looks like \"%1\": %2.\r\nOpen it as \"%1\"? Its backups and "
                                           "history are then kept there.")
                                .arg(match->site.name, match->reason()),
                            QuestionKind::Confirmation))
        return;
    adoptSite(match->site, settings);
}

// Needs an open store, since m_sites is dereferenced here. The unit counts as unchecked until
// confirmSiteUnit has compared it with the site.
void TvardexForm::enterSite(const Site& site)
{
    m_siteHistory = std::make_unique<SiteHistory>(*m_sites, site.id);
    m_engine->siteId = site.id;
    m_engine->siteName = site.name;
    m_engine->siteUnitChecked = false;
    m_engine->setHistory(m_siteHistory.get());
    updateTitle();
}

void TvardexForm::updateTitle()
{
    // "[*]" shows the mark of a list changed and not saved where the system shows one; the caption stays.
    const QString site = m_engine->siteName.isEmpty() ? QString() : QStringLiteral(" - ") + m_engine->siteName;
    // Qt replaces the "[*]" placeholder according to the window's modified state. With a site
    // called North the text set is the caption, "[*]", then " - North"; with no site the last part
    // is empty.
    setWindowTitle(m_profile.caption() + QStringLiteral("[*]") + site);
    setAccessibleName(m_profile.caption() + site +
                      (isWindowModified() ? tr(" (the phone list has changes not saved)") : QString()));
}

// Makes the unit on line belong to the site. The site is entered first so that its history is
// already set when the download and settings read before the site was known are recorded; empty
// ones are skipped.
void TvardexForm::adoptSite(const Site& site, const QByteArray& settings)
{
    enterSite(site);
    if (!m_engine->lastDownload.isEmpty())
        m_engine->recordHistory(QStringLiteral("download"), static_cast<int>(Backups::Kind::PhoneList), m_engine->lastDownload);
    if (!settings.isEmpty())
        m_engine->recordHistory(QStringLiteral("read all"), static_cast<int>(Backups::Kind::Settings), settings);
}

// Checks the name, stores the PIN, adds the site, reads it back and adopts it, in that order. Each
// failure returns false before the engine has been given a site.
bool TvardexForm::addUnitAsSite(const QString& name, const QString& note, bool rememberPin, QString* error)
{
    SiteStore* store = siteStore(error);
    if (!store || m_engine->busy())
        return false;
    if (!link().LoggedOn || !m_engine->siteName.isEmpty()) {
        *error = tr("log on to the unit through its port first (with no site open)");
        return false;
    }
    Site site;
    site.name = name.trimmed();
    site.note = note;
    site.port = SiteStore::stablePort(devicePathForPort(link().port()->portName()));
    // An empty remote number stands for a direct connection; openSite later tells the two apart by
    // that emptiness alone.
    site.remote = link().RemoteMode ? fromCodePage(link().RemotePhone) : QString();
    site.profile = m_profile.versionTag;
    *error = store->addProblem(site.name); // before the PIN goes to the keyring
    // addProblem reports through its text: empty means that the name can be used.
    if (!error->isEmpty())
        return false;
    if (rememberPin) { // only in the system keyring; where there is none, not at all
        QString why;
        // The flag records whether the keyring really took the PIN, so openSite does not look for
        // one that was never stored. A refusal is reported but the site is still added.
        site.rememberPin = PinKeyring::store(site.name, link().PinText, &why);
        if (!site.rememberPin)
            dialogs().message(tr("The PIN is not remembered: %1.").arg(why));
    }
    if (!store->addSite(site, error))
        return false;
    // The site is read back by name because the copy filled in above was given no id here, and
    // enterSite needs one for the history.
    const std::optional<Site> added = store->site(site.name, error);
    if (!added)
        return false;
    adoptSite(*added);
    return true;
}

// Prepares the port, the log-on box and the engine's site, then starts the ordinary log-on
// command. It must run logged off, as the log-on itself is what reaches the unit.
void TvardexForm::openSite(const Site& site)
{
    if (m_engine->busy() || link().LoggedOn) {
        dialogs().message(tr("Log off first: a site is opened by logging on to it."));
        return;
    }
    if (site.profile != m_profile.versionTag) {
        dialogs().message(tr("The unit of \"%1\" runs %2: open it with the programmer for that build.")
                              .arg(site.name, site.profile));
        return;
    }
    m_logOn->useOtherPort(site.port);
    QString pin;
    if (site.rememberPin) {
        QString why;
        const std::optional<QByteArray> kept = PinKeyring::read(site.name, &why);
        // A PIN that cannot be read does not stop the opening: pin stays empty and the status line
        // gives the reason.
        if (kept)
            pin = fromCodePage(*kept);
        else
            setStatusText(tr("The PIN of %1 is not remembered: %2").arg(site.name, why));
    }
    m_enterPin->presetForSite(!site.remote.isEmpty(), site.remote, pin);
    // The site is entered before the log-on is triggered, so the log-on already runs under the
    // site's name and history.
    enterSite(site);
    action(QStringLiteral("OnLine1"))->trigger();
}

// Returns false in one case: the unit was not found alike, the user declined to go on, and the
// site has been closed. True also covers having nothing to check, such as no open site or no
// log-on.
bool TvardexForm::confirmSiteUnit()
{
    if (m_engine->siteId == 0 || !m_sites || !link().LoggedOn)
        return true;
    std::optional<Site> site;
    QString error;
    for (const Site& s : m_sites->sites(&error)) {
        if (s.id == m_engine->siteId)
            site = s;
    }
    SiteCheck check;
    // With the list unreadable, a substitute site is built from the id and name the engine holds,
    // so the question below can still name it. Setting historyRead to false skips the reading of
    // the unit.
    if (!error.isEmpty()) { // the site cannot be read: what its unit holds is not known
        site = Site{};
        site->id = m_engine->siteId;
        site->name = m_engine->siteName;
        check.historyRead = false;
        check.text = tr("The sites cannot be read (%1), so the unit on line is not known to be the site "
                                    "\"%2\".")
                         .arg(error, site->name);
    }
    // The list was read but holds no site with this id any more, so there is nothing to compare
    // with.
    if (!site)
        return true;
    if (check.historyRead)
        m_engine->run(tr("Reading the unit's slots"),
                      [&] { check = CheckSiteUnit(*m_engine, *m_sites, *site); });
    m_engine->siteUnitChecked = check.alike();
    // The link is tested again because it may have dropped while the slots were read; there is
    // then no unit left to ask about.
    if (check.alike() || !link().LoggedOn)
        return true;
    if (dialogs().question(check.text + tr("\r\nWork with it as \"%1\" all the same? Its backups and history "
                                                       "are then kept there.")
                                            .arg(site->name),
                           QuestionKind::Destructive))
        return true;
    closeSite();
    setStatusText(tr("The site \"%1\" was closed: the unit on line is not its.").arg(site->name));
    return false;
}

// Writes the snapshot to a temporary file so that loadPhoneList can apply its usual checks.
// Unsaved edits are asked about first, and the folder is deleted when this method returns.
void TvardexForm::openPhoneListSnapshot(const QByteArray& content, const QString& what)
{
    if (m_engine->busy() || !m_documents->mayDropEdits())
        return;
    // Read as Open reads a file (checked first, the table untouched when declined).
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("snapshot.csv"));
    QString error;
    if (!folder.isValid() || !saveWholeFile(path, content, &error)) {
        dialogs().message(tr("The snapshot could not be opened: %1").arg(error));
        return;
    }
    PHButClick();
    if (!m_documents->loadPhoneList(path))
        return;
    // The temporary path is gone after the return, so the list gets a neutral file name instead.
    m_phonePage->fileNameBox()->setText(QStringLiteral("NewFile.csv"));
    // Set after the load has succeeded: a snapshot the user declines leaves this method before the
    // sync base is touched.
    m_engine->syncBase = content;
    setStatusText(tr("Opened %1").arg(what));
}

// The engine's pointer is cleared before the history object is destroyed, so the engine is not
// left with a dangling one. Without an open site nothing happens.
void TvardexForm::closeSite()
{
    if (m_engine->siteName.isEmpty())
        return;
    m_engine->siteId = 0;
    m_engine->siteName.clear();
    m_engine->setHistory(nullptr);
    m_siteHistory.reset();
    updateTitle();
}

} // namespace vardex
