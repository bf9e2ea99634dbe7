/*
 * Remembers a window's place, size and maximized state between runs and keeps windows within their
 * screen. keepPlace attaches an event filter: the first Show applies what the settings hold, each
 * Show ends in fitOnScreen, and Hide and Close write the state back.
 */
#include "WindowPlace.h"

#include "link/SettingsFile.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace vardex {

namespace {
const QString kGroup = QStringLiteral("Windows");
const QString kMaximized = QStringLiteral("Maximized");

// Key TablePreview gives Windows/TablePreview, with the maximized flag beside it at
// Windows/TablePreviewMaximized.
QString settingKey(const QString& key)
{
    return kGroup + QLatin1Char('/') + key;
}

// Restores the window when it is first shown, stores it whenever it is hidden or closed.
class PlaceKeeper final : public QObject
{
public:
    PlaceKeeper(QWidget* window, const QString& key) : QObject(window), m_window(window), m_key(settingKey(key))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!m_restored) {
                m_restored = true;
                // The client area's rectangle, not the platform's geometry blob: it comes back the same
                // whatever the frame measures before the window is mapped.
                QSettings settings(programSettingsPath(), QSettings::IniFormat);
                const QRect kept = settings.value(m_key).toRect();
                // A missing entry reads as a null rectangle, which is not valid: the window keeps
                // its own size.
                if (kept.isValid())
                    m_window->setGeometry(kept);
                if (settings.value(m_key + kMaximized).toBool())
                    m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
            }
            fitOnScreen(m_window);
            break;
        case QEvent::Hide:
        case QEvent::Close:
            // Before the first Show the window's place means nothing and would overwrite the
            // stored one.
            if (m_restored && !m_window->isMinimized()) {
                QSettings settings(programSettingsPath(), QSettings::IniFormat);
                // The rectangle a maximized window returns to, so that its ordinary size is not
                // lost.
                const QRect normal = m_window->normalGeometry();
                settings.setValue(m_key, normal.isValid() ? normal : m_window->geometry());
                settings.setValue(m_key + kMaximized, m_window->isMaximized());
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_window;
    QString m_key;
    bool m_restored = false;
};
} // namespace

void keepPlace(QWidget* window, const QString& key)
{
    // The window is the keeper's QObject parent and deletes it.
    new PlaceKeeper(window, key);
}

void fitOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect free = screen->availableGeometry();
    // The frame (title bar, borders) around the client area, as far as the platform tells it.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QSize margins(qMax(0, frame.width() - inner.width()), qMax(0, frame.height() - inner.height()));
    const QSize room = free.size() - margins;
    // The minimum goes first, since resize() cannot go below it.
    const QSize minimum = window->minimumSize();
    if (minimum.width() > room.width() || minimum.height() > room.height())
        window->setMinimumSize(minimum.boundedTo(room));
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
    QPoint at = window->frameGeometry().topLeft();
    // right() is the last column inside, hence the + 1: on a free area 1920 wide from 0, a
    // frameless window 800 wide may stand at 0 to 1120. As the size was cut to the room, the upper
    // bound does not fall below the lower.
    at.setX(qBound(free.left(), at.x(), free.right() + 1 - size.width() - margins.width()));
    at.setY(qBound(free.top(), at.y(), free.bottom() + 1 - size.height() - margins.height()));
    if (at != window->frameGeometry().topLeft())
        window->move(at);
}

} // namespace vardex
