/*
 * Runs the events page: downloads the unit's clock and event log, sorts the grid, sets the unit's
 * clock and saves the log. A download sends "t", then "e", waits while the replies gather in the
 * link's memo, and turns the memo's lines into table records. Sorting and saving then work on that
 * same table, so both do nothing to it until it is open. Button and title clicks run inside the
 * guard.
 */
#include "EventsController.h"

#include "EventCodec.h"
#include "app/Dialogs.h"
#include "app/DocumentCommands.h"
#include "app/EventsPage.h"
#include "app/Pictures.h"
#include "app/TableGrid.h"
#include "app/TvardexForm.h"
#include "directory/PhoneListCsv.h"
#include "link/Checksum.h"
#include "link/Failure.h"
#include "link/PumpWait.h"
#include "link/WholeFile.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace vardex {

namespace {
constexpr int kClockUnits = 500;
constexpr int kEventsFirstUnits = 500;
constexpr int kEventsStepUnits = 500;
constexpr int kEventsSteps = 51;
constexpr int kEventColumnWidth = 42;
constexpr int kSourceExtra = 5;
constexpr int kGridExtra = 39;

const FileDialogSpec kEventDialog{QStringLiteral("VardexEvents(*.Evt)|*.Evt|All Files (*.*)|*.*"),
                                  QStringLiteral("Evt"), QStringLiteral("Events")};

// Positions count from 1, so slice(clock, 9, 2) takes the ninth and tenth characters. Text that
// ends too early gives a shorter or empty slice, which the formatting functions turn into "error".
QString slice(const QString& text, int from, int count)
{
    return text.mid(from - 1, count);
}
} // namespace

EventsController::EventsController(TvardexForm& form) : QObject(&form), m_form(form)
{
    EventsPage& page = *form.eventsPage();
    connect(page.downloadButton(), &QPushButton::clicked, this, [this] { guarded([this] { dnLoadClick(); }); });
    connect(page.setTimeButton(), &QPushButton::clicked, this, [this] { guarded([this] { Set_timeClick(); }); });
    connect(page.grid(), &TableGrid::titleClicked, this,
            [this](int column) { guarded([this, column] { DBGrid2TitleClick(column); }); });
    form.documents()->saveEventsAs = [this] { saveEventsAs(); };
}

void EventsController::dnLoadClick()
{
    // A refused call leaves before the clean-up below is set up, so it neither stops the timer nor
    // touches the lamp.
    TvardexForm::OperationScope operation(m_form);
    if (operation.refused())
        return;
    DeviceLink& link = m_form.link();
    EventsPage& page = *m_form.eventsPage();
    MemTable& table = m_form.eventTable();
    // Runs on each way out from here on, including the "Not on line" return and a cancel thrown
    // from a wait or send.
    const ScopeExit always([this] {
        m_form.Timer1().stop();
        m_form.setLedImage(kImageGreenLamp);
        m_form.hideTransfer();
    });

    link.RxMemo().clear();
    m_form.showTransfer();
    m_form.Timer1().start();

    link.SendToDevice(QByteArray("t") + CR);
    PumpWait(kClockUnits);
    const QString clock = QString::fromLatin1(link.RxMemo().line(0));
    // The clock sends seconds, minutes, hours from character 5 on, so the slices are joined in
    // reverse: "053014" becomes "143005" and shows as "14:30:05".
    page.Stime->setText(FormatUnitTime(slice(clock, 9, 2) + slice(clock, 7, 2) + slice(clock, 5, 2)));
    page.Sdate->setText(FormatUnitDate(slice(clock, 11, 4)));
    const QLocale locale;
    page.Ctime->setText(locale.toString(QTime::currentTime(), QLocale::LongFormat));
    page.Cdate->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));

    link.RxMemo().clear();
    link.RxBuffer.clear();
    // These two lines take memo indexes 0 and 1, which is why the record loop below starts at 2.
    // Adding or removing one means changing that start and the event numbers.
    link.RxMemo().addLine("Down loading data now");
    link.RxMemo().addLine("Please wait");
    // Only the reply to "e" may end the wait: the flag is cleared just before the send, so neither the
    // clock reply's "OK" nor a short log answered at once is misread.
    link.OkSeen = false;
    link.SendToDevice(QByteArray("e") + CR);
    PumpWait(kEventsFirstUnits);
    // The reply gets at most 500 + 51 * 500 = 26000 wait units. The flag is looked at between
    // steps, so a short log ends the wait early.
    for (int i = 0; i < kEventsSteps && !link.OkSeen; ++i)
        PumpWait(kEventsStepUnits);
    // Leaving here, before the table is closed, keeps the events of an earlier download; the clock
    // fields have already been replaced.
    if (!link.OkSeen) {
        link.RxMemo().setText("Not on line");
        return;
    }

    table.close();
    DefineEventFields(table, m_form.profile().resetTableOnDefine);
    table.open();
    table.emptyTable();
    const QList<QByteArray>& lines = link.RxMemo().lines();
    QList<QStringList> records;
    for (qsizetype i = 2; i + 1 < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines.at(i));
        // The size test comes first because at() must not be called past the end; a shorter line
        // keeps a null character and its source reads "Error".
        const QChar source = line.size() >= 6 ? line.at(5) : QChar();
        records.append({QString::number(i - 1), DecodeEventRoom(slice(line, 1, 4)).left(4), slice(line, 5, 1),
                        FormatUnitDate(slice(line, 7, 4)), FormatUnitTime(slice(line, 11, 6)),
                        source == QLatin1Char('0')   ? QStringLiteral("Remote")
                        : source == QLatin1Char('1') ? QStringLiteral("local")
                                                     : QStringLiteral("Error")});
    }
    table.appendRecords(records);
    table.first();

    TableGrid* grid = page.grid();
    // Fitting to the contents must come first, as it would undo the two widths set next; the
    // grid's fixed width is then summed from the final columns.
    grid->resizeColumnsToContents();
    grid->setColumnWidth(0, kEventColumnWidth);
    grid->setColumnWidth(5, grid->columnWidth(5) + kSourceExtra);
    int width = kGridExtra;
    for (int c = 0; c < 6; ++c)
        width += grid->columnWidth(c);
    grid->setFixedWidth(width);

    m_form.action(QStringLiteral("SaveAs"))->setEnabled(true);
    m_form.EventsDownloaded = true;
}

void EventsController::DBGrid2TitleClick(int column)
{
    MemTable& table = m_form.eventTable();
    if (!table.isOpen() || column < 0 || column >= table.fields().size())
        return;
    QString field = table.fields().at(column).name;
    // Date and time are stored as text, where "02/01" sorts after "01/12" and a time says nothing
    // of its day. The integer event number stands in for both and keeps the order in which the
    // unit sent the log.
    if (field == QLatin1String("Time") || field == QLatin1String("Date"))
        field = QStringLiteral("Event");
    table.sortOn(field);
    table.first();
}

void EventsController::Set_timeClick()
{
    // The checksum covers the "t" and its eight digits but not the carriage return, which is added
    // last.
    m_form.link().SendToDevice(AppendChecksum(ClockSetText(QDateTime::currentDateTime())) + CR);
}

QByteArray EventsController::eventFileBytes() const
{
    const EventsPage& page = *m_form.eventsPage();
    // The clock texts are taken from the page as it shows them, so saving does not ask the unit
    // again.
    QByteArray out =
        "Vardex time when saved was: " + page.Stime->text().toLatin1() + "  " + page.Sdate->text().toLatin1() + "\r\n";
    out += "Current time when Loaded was: " + page.Ctime->text().toLatin1() + "  " + page.Cdate->text().toLatin1() +
           "\r\n";
    return out + csv::write(m_form.eventTable(), m_form.profile().eventFileLimit);
}

void EventsController::saveEventsAs()
{
    const QString path = dialogs().saveFileName(kEventDialog);
    // An empty path means the dialog was cancelled, so it ends without a message.
    if (path.isEmpty())
        return;
    // Before a download there is no event table to save: nothing is written rather than a file that
    // would stop after its clock lines.
    if (!m_form.eventTable().isOpen()) {
        dialogs().message(QStringLiteral("No events have been downloaded yet; nothing was saved."));
        return;
    }
    QString error;
    if (!saveWholeFile(path, eventFileBytes(), &error))
        dialogs().message(error);
}

} // namespace vardex
