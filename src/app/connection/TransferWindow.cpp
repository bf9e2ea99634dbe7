#include "TransferWindow.h"

#include "JpegDecoder.h"
#include "TransferFrames.h"
#include "link/PumpWait.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>

namespace vardex {

namespace {
constexpr int kTickMs = 300;
}

TTransferF::TTransferF(std::function<void(const QString&)> statusPanel, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_status(std::move(statusPanel))
{
    setObjectName(QStringLiteral("TransferF"));
    setWindowTitle(tr("Transfer"));
    setAccessibleName(tr("Transfer"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(281, 136);
    QLabel** images[] = {&Image1, &Image2, &Image3};
    const char* descriptions[] = {QT_TR_NOOP("Bits next to the unit"), QT_TR_NOOP("Bits on their way"),
                                  QT_TR_NOOP("Bits next to the computer")};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        label->setAccessibleName(tr(descriptions[i]));
        label->setGeometry(8, 8, 265, 73);
        label->setPixmap(QPixmap::fromImage(decodeJpeg(transferFrameJpeg(i + 1))));
        *images[i] = label;
    }
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("ProgressText"));
    m_text->setAccessibleName(tr("Progress"));
    m_text->setGeometry(8, 84, 265, 18);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setAccessibleName(tr("Progress"));
    m_bar->setGeometry(8, 106, 190, 22);
    m_bar->setTextVisible(false);
    m_bar->hide();
    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setObjectName(QStringLiteral("Stop"));
    m_stop->setAccessibleName(tr("Stop"));
    m_stop->setToolTip(tr("End the transfer at its next wait, as Log Off does"));
    m_stop->setFocusPolicy(Qt::NoFocus); // the window never takes the focus
    m_stop->setGeometry(204, 104, 69, 26);
    connect(m_stop, &QPushButton::clicked, this, &TTransferF::stopClicked);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(&m_timer, &QTimer::timeout, this, &TTransferF::Timer1Timer);
    m_timer.start(scaledMs(kTickMs)); // runs from creation, also while hidden
}

int TTransferF::visibleImage() const
{
    // isHidden is asked, not isVisible, because a child of a hidden window is never visible, while
    // its own hidden flag still tells which picture was picked.
    if (!Image1->isHidden())
        return 1;
    if (!Image2->isHidden())
        return 2;
    if (!Image3->isHidden())
        return 3;
    return 0;
}

void TTransferF::Timer1Timer()
{
    // The count gives a cycle of four ticks: 1 shows the middle picture, 2 the computer's, 3 the
    // middle one again, and 4 falls to the default, which shows the unit's and sets the count back
    // to 0.
    ++m_counter;
    Image1->hide();
    Image2->hide();
    Image3->hide();
    switch (m_counter) {
    case 1:
    case 3:
        Image2->show();
        break;
    case 2:
        Image3->show();
        break;
    default:
        Image1->show();
        m_counter = 0;
        break;
    }
}

void TTransferF::FormShow()
{
    m_counter = 0;
    m_status(tr("DownLoading."));
}

void TTransferF::FormHide()
{
    m_status(tr("Done"));
}

void TTransferF::setProgress(const Progress& progress)
{
    constexpr qint64 kShownEveryMs = 250;
    const QString text = progress.text();
    if (text == m_text->text())
        return;
    const bool last = !progress.running() || (progress.total > 0 && progress.done >= progress.total);
    if (!last && m_lastShown.isValid() && m_lastShown.elapsed() < scaledMs(kShownEveryMs))
        return;
    m_lastShown.start();
    m_text->setText(text);
    setAccessibleName(text.isEmpty() ? tr("Transfer") : tr("Transfer: ") + text);
    setAccessibleDescription(text);
    m_bar->setAccessibleDescription(text);
    m_bar->setVisible(progress.running());
    const int percent = progress.percent();
    if (percent < 0) {
        m_bar->setRange(0, 0); // moving, with no end to measure
    } else {
        m_bar->setRange(0, 100);
        m_bar->setValue(percent);
    }
}

void TTransferF::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape by closing itself, so the key is kept from it.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

void TTransferF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TTransferF::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    setProgress(Progress{});
    // A spontaneous hide comes from the window system, not from the program, so it does not report
    // the transfer as done.
    if (!event->spontaneous())
        FormHide();
}

} // namespace vardex
