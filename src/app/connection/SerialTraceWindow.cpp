#include "SerialTraceWindow.h"

#include "app/widgets/WindowPlace.h"
#include "app/widgets/Controls.h"
#include "app/widgets/Dialogs.h"
#include "link/DeviceLink.h"
#include "link/WholeFile.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vardex {

namespace {
const FileDialogSpec kTraceDialog{QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*"), QStringLiteral("txt"),
                                  QStringLiteral("VardexTrace")};
} // namespace

SerialTraceWindow::SerialTraceWindow(DeviceLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    setObjectName(QStringLiteral("SerialTrace"));
    setWindowTitle(tr("Serial Trace"));
    setAccessibleName(tr("Serial Trace"));
    resize(760, 420);
    keepPlace(this, objectName());
    auto* column = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("TraceText"));
    m_text->setAccessibleName(tr("Bytes sent and received"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    column->addWidget(m_text, 1);
    auto* row = new QHBoxLayout;
    auto* refreshButton = makeButton(this, QStringLiteral("TraceRefresh"), tr("Refresh"));
    auto* saveButton = makeButton(this, QStringLiteral("TraceSave"), tr("Save..."));
    auto* closeButton = makeButton(this, QStringLiteral("TraceClose"), tr("Close"));
    row->addWidget(refreshButton);
    row->addWidget(saveButton);
    row->addStretch();
    row->addWidget(closeButton);
    column->addLayout(row);
    connect(refreshButton, &QPushButton::clicked, this, &SerialTraceWindow::refresh);
    connect(saveButton, &QPushButton::clicked, this, [this] { guarded([this] { save(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void SerialTraceWindow::showEvent(QShowEvent* event)
{
    // Qt also sends this event when a minimized window is restored, so the text is read anew then
    // too.
    QDialog::showEvent(event);
    refresh();
}

void SerialTraceWindow::refresh()
{
    m_text->setPlainText(m_link.trace().text());
}

void SerialTraceWindow::save()
{
    // An empty path means no file was chosen, and nothing is written.
    const QString path = dialogs().saveFileName(kTraceDialog);
    if (path.isEmpty())
        return;
    QString error;
    if (!saveWholeFile(path, m_link.trace().text().toUtf8(), &error))
        dialogs().message(error);
}

} // namespace vardex
