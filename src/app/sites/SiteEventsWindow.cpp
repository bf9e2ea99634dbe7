/*
 * Shows one site's stored events as a table and as bars per day, both driven by the filter boxes.
 * A change in a box runs filter(), which asks the store again through shown() and fills the table
 * and the chart from that one answer; exportCsv() makes the same query, so the file follows the
 * boxes too. The window holds a reference to the store and must be gone before the store is, which
 * is why SitesWindow deletes these windows before it changes the database.
 */
#include "SiteEventsWindow.h"

#include "app/widgets/WindowPlace.h"
#include "link/DialogSeam.h"
#include "link/WholeFile.h"
#include "sites/SiteStore.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vardex {

DoorChart::DoorChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DoorChart"));
    setAccessibleName(tr("Door openings per day"));
    setMinimumHeight(100);
}

// Days without events are simply absent from the map, so the description counts days that have an
// entry, not the length of the span. With 3 on Monday, 7 on Tuesday and 1 on Thursday it says 3
// days from Monday to Thursday, the most, 7, on Tuesday.
void DoorChart::setCounts(const QMap<QDate, int>& counts)
{
    m_counts = counts;
    if (counts.isEmpty()) {
        setAccessibleDescription(tr("No events"));
    } else {
        // Of several days with the same highest count this is the earliest, as the map runs in
        // date order.
        const auto most = std::max_element(counts.cbegin(), counts.cend());
        setAccessibleDescription(tr("%1 day(s) from %2 to %3; the most, %4, on %5")
                                     .arg(counts.size())
                                     .arg(counts.firstKey().toString(Qt::ISODate), counts.lastKey().toString(Qt::ISODate))
                                     .arg(*most)
                                     .arg(most.key().toString(Qt::ISODate)));
    }
    update();
}

void DoorChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_counts.isEmpty())
        return;
    const int most = *std::max_element(m_counts.cbegin(), m_counts.cend());
    const int label = fontMetrics().height() + 2;
    const int bars = static_cast<int>(m_counts.size());
    // The days share the width equally, with no gap for a missing day. The return above keeps
    // `bars` from being 0 here.
    const double width = double(this->width()) / bars;
    int i = 0;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it, ++i) {
        // Two label heights are kept free, one under the bars for the date and one above the
        // tallest for its count. With a height of 140, labels of 20 and a highest count of 8, a
        // count of 8 gets 100 pixels and a count of 2 gets 25. The test keeps a map holding
        // nothing but zeros from dividing by 0.
        const int h = most > 0 ? (height() - 2 * label) * it.value() / most : 0;
        // A pixel is left free on either side, but a bar stays at least 1 wide however many days
        // there are.
        const QRectF bar(i * width + 1, height() - label - h, qMax(1.0, width - 2), h);
        painter.fillRect(bar, palette().highlight());
        // Dates are left out once a day's slot is too narrow for one, or neighbouring dates would
        // run into each other.
        if (width > fontMetrics().horizontalAdvance(QStringLiteral("00-00")))
            painter.drawText(QRectF(i * width, height() - label, width, label), Qt::AlignCenter,
                             it.key().toString(QStringLiteral("MM-dd")));
        painter.drawText(QRectF(i * width, bar.top() - label, width, label), Qt::AlignCenter, QString::number(it.value()));
    }
}

SiteEventsWindow::SiteEventsWindow(SiteStore& store, qint64 site, const QString& siteName, QWidget* parent)
    : QDialog(parent), m_store(store), m_site(site), m_siteName(siteName)
{
    setObjectName(QStringLiteral("SiteEventsWindow"));
    setWindowTitle(tr("Events of %1").arg(siteName));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    // Gives a box its caption: the buddy lets a shortcut or a screen reader tie the two together,
    // and the accessible name is the caption without its colon.
    const auto labelled = [&](const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        box->setAccessibleName(QString(caption).remove(QLatin1Char(':')));
        filters->addWidget(label);
        filters->addWidget(box);
    };
    // Asked once without a filter, to open on the whole history. Taking the ends of the list as
    // the ends of the range relies on the store returning events in time order; a site with none
    // opens on today.
    const QList<SiteEvent> all = store.events(site, {}, {}, {}, {});
    const QDate first = all.isEmpty() ? QDate::currentDate() : all.first().happened.date();
    const QDate last = all.isEmpty() ? QDate::currentDate() : all.last().happened.date();
    m_from = new QDateEdit(first, this);
    m_from->setObjectName(QStringLiteral("EventsFrom"));
    m_from->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_to = new QDateEdit(last, this);
    m_to->setObjectName(QStringLiteral("EventsTo"));
    m_to->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_room = new QLineEdit(this);
    m_room->setObjectName(QStringLiteral("EventsRoom"));
    m_relay = new QLineEdit(this);
    m_relay->setObjectName(QStringLiteral("EventsRelay"));
    labelled(tr("From:"), m_from);
    labelled(tr("To:"), m_to);
    labelled(tr("Room:"), m_room);
    labelled(tr("Relay:"), m_relay);
    layout->addLayout(filters);
    m_chart = new DoorChart(this);
    layout->addWidget(m_chart);
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("EventsTable"));
    m_table->setAccessibleName(tr("Events"));
    m_table->setHorizontalHeaderLabels({tr("Time"), tr("Room"), tr("Resident"),
                                        tr("Relay"), tr("Source")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    auto* buttons = new QDialogButtonBox(this);
    m_export = buttons->addButton(tr("Export CSV..."), QDialogButtonBox::ActionRole);
    m_export->setObjectName(QStringLiteral("ExportEvents"));
    m_export->setAccessibleName(tr("Export CSV"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setAccessibleName(close->text());
    layout->addWidget(buttons);
    resize(720, 520);
    keepPlace(this, objectName());

    // Connected after the boxes have their first dates, so setting those runs no query; the one
    // call of filter() below fills the table and the chart when both exist.
    connect(m_from, &QDateEdit::dateChanged, this, &SiteEventsWindow::filter);
    connect(m_to, &QDateEdit::dateChanged, this, &SiteEventsWindow::filter);
    connect(m_room, &QLineEdit::textChanged, this, &SiteEventsWindow::filter);
    connect(m_relay, &QLineEdit::textChanged, this, &SiteEventsWindow::filter);
    connect(m_export, &QPushButton::clicked, this, &SiteEventsWindow::exportCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    filter();
}

QList<SiteEvent> SiteEventsWindow::shown() const
{
    // The range goes from the start of the first day to the end of the last, so the same date in
    // both boxes asks for that one whole day.
    return m_store.events(m_site, m_from->date().startOfDay(), m_to->date().endOfDay(), m_room->text().trimmed(),
                          m_relay->text().trimmed());
}

void SiteEventsWindow::filter()
{
    const QList<SiteEvent> events = shown();
    QMap<QDate, int> perDay;
    int rows = 0;
    // An event stands for `occurrences` openings and gets a row for each of them: events with 1, 3
    // and 2 make 6 rows, the middle three alike. The rows are counted first because setItem()
    // needs a row that exists.
    for (const SiteEvent& e : events)
        rows += e.occurrences;
    m_table->setRowCount(rows);
    int row = 0;
    for (const SiteEvent& e : events) {
        // Adds occurrences, not events, so a day's bar agrees with its number of rows.
        perDay[e.happened.date()] += e.occurrences;
        for (int n = 0; n < e.occurrences; ++n, ++row) {
            const QStringList cells{e.happened.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), e.room, e.resident, e.relay,
                                    e.source};
            for (int c = 0; c < cells.size(); ++c)
                m_table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
        }
    }
    m_chart->setCounts(perDay);
}

void SiteEventsWindow::exportCsv()
{
    // An empty path means that no file was chosen, and nothing is written.
    const QString path = dialogs().saveFileName(
        {QStringLiteral("CSV files (*.csv)|*.csv"), QStringLiteral("csv"), m_siteName + QStringLiteral(" events.csv")});
    if (path.isEmpty())
        return;
    QString error;
    // Writes the events as the store returns them, not the table's repeated rows, and asks for
    // them again at this moment.
    if (!saveWholeFile(path, SiteStore::eventsCsv(shown()), &error))
        dialogs().message(tr("The events were not exported: %1").arg(error));
}

} // namespace vardex
