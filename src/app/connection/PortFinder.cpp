#include "PortFinder.h"

#include "app/widgets/WindowPlace.h"
#include "link/DialogSeam.h"
#include "link/PortDiagnosis.h"
#include "link/SerialServer.h"
#include "link/SettingsFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vardex {

namespace {
constexpr int kPollMs = 1000;
const QString kPortKey = QStringLiteral("port/device");

// Negative ids mean there is no USB id to show. Otherwise both are padded to four hex digits:
// vendor 1027 and product 24577 give "0403:6001".
QString usbId(const PortListing& p)
{
    if (p.vendorId < 0 || p.productId < 0)
        return {};
    return QStringLiteral("%1:%2").arg(p.vendorId, 4, 16, QLatin1Char('0')).arg(p.productId, 4, 16, QLatin1Char('0'));
}
} // namespace

PortFinder::PortFinder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PortFinder"));
    setWindowTitle(tr("Other port"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    auto* listLabel = new QLabel(tr("Serial ports on this computer:"), this);
    layout->addWidget(listLabel);
    m_list = new QTableWidget(0, 7, this);
    m_list->setObjectName(QStringLiteral("PortList"));
    m_list->setAccessibleName(tr("Serial ports on this computer"));
    m_list->setHorizontalHeaderLabels({tr("Device"), tr("Description"),
                                       tr("Manufacturer"), tr("Serial number"),
                                       tr("USB id"), tr("Stable path"),
                                       tr("Name")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setMinimumWidth(640);
    keepPlace(this, objectName());
    listLabel->setBuddy(m_list);
    layout->addWidget(m_list);

    auto* pathLabel = new QLabel(tr("&Device path, or a serial server's address:"), this);
    layout->addWidget(pathLabel);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("PortPath"));
    m_path->setAccessibleName(tr("Device path, or a serial server's address"));
    m_path->setPlaceholderText(tr("/dev/ttyUSB0, tcp://HOST:PORT or rfc2217://HOST:PORT"));
    m_path->setToolTip(tr("A serial device server on the building's network: tcp:// for raw TCP, "
                                      "rfc2217:// for Telnet with port control (the line is set to 9600 8N2)"));
    pathLabel->setBuddy(m_path);
    layout->addWidget(m_path);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (chosenPath().isEmpty())
            return;
        if (const QString problem = SerialServer::pathProblem(chosenPath()); !problem.isEmpty()) {
            dialogs().message(problem.at(0).toUpper() + problem.mid(1) + QLatin1Char('.'));
            return;
        }
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_list, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> selected = m_list->selectedItems();
        if (selected.isEmpty())
            return;
        const int row = selected.first()->row();
        const QString stable = m_list->item(row, 5)->text();
        m_path->setText(stable.isEmpty() ? m_list->item(row, 0)->text() : stable);
    });
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    // The system gives no notice when an adapter comes or goes: the list is read again every second.
    connect(&m_poll, &QTimer::timeout, this, &PortFinder::refresh);
}

QString PortFinder::chosenPath() const
{
    return m_path->text().trimmed();
}

void PortFinder::refresh()
{
    const QList<PortListing> ports = listSerialPorts();
    QStringList rows;
    for (const PortListing& p : ports) {
        // Fields are joined with 0x1F and rows with 0x1E, control characters not expected in port
        // texts, so the whole list can be compared as one string.
        rows.append(
            QStringList{p.path, p.description, p.manufacturer, p.serialNumber, usbId(p), p.stablePath, p.name}.join(
                QChar(0x1F)));
    }
    const QString shown = rows.join(QChar(0x1E));
    // An unchanged list is left alone; rebuilding it every second would disturb the user's
    // selection and scrolling.
    if (shown == m_shown)
        return;
    m_shown = shown;
    const QSignalBlocker quiet(m_list); // a refresh does not overwrite what the user typed
    m_list->setRowCount(0);
    for (const QString& row : rows) {
        const int r = m_list->rowCount();
        m_list->insertRow(r);
        // split keeps empty fields, so a port with no manufacturer still gives seven cells and the
        // later columns do not shift.
        const QStringList cells = row.split(QChar(0x1F));
        for (int c = 0; c < cells.size(); ++c)
            m_list->setItem(r, c, new QTableWidgetItem(cells.at(c)));
        // The stable path is compared only when there is one: with the box empty, every port
        // lacking a stable path would match.
        if (cells.at(0) == chosenPath() || (!cells.at(5).isEmpty() && cells.at(5) == chosenPath()))
            m_list->selectRow(r);
    }
    m_list->resizeColumnsToContents();
}

void PortFinder::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Forgetting the last list makes refresh build any list with ports in it again, even an
    // unchanged one, so the row for the path now in the box is selected.
    m_shown.clear();
    refresh();
    m_poll.start(kPollMs);
}

void PortFinder::hideEvent(QHideEvent* event)
{
    // Polling runs only while the dialog is visible; showEvent starts it again.
    m_poll.stop();
    QDialog::hideEvent(event);
}

QString appSettingsPath()
{
    return programSettingsPath();
}

QString rememberedPort()
{
    // A missing key gives an empty string, which the log-on controller takes as no other port.
    return QSettings(appSettingsPath(), QSettings::IniFormat).value(kPortKey).toString();
}

void rememberPort(const QString& path)
{
    QSettings settings(appSettingsPath(), QSettings::IniFormat);
    // An empty path removes the key, so that rememberedPort reports no port at the next start.
    if (path.isEmpty())
        settings.remove(kPortKey);
    else
        settings.setValue(kPortKey, path);
}

} // namespace vardex
