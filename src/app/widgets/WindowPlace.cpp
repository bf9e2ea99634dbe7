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
                const QByteArray kept =
                    QSettings(programSettingsPath(), QSettings::IniFormat).value(m_key).toByteArray();
                if (!kept.isEmpty())
                    m_window->restoreGeometry(kept);
            }
            fitOnScreen(m_window);
            break;
        case QEvent::Hide:
        case QEvent::Close:
            if (m_restored && !m_window->isMinimized())
                QSettings(programSettingsPath(), QSettings::IniFormat).setValue(m_key, m_window->saveGeometry());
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
    const QSize minimum = window->minimumSize();
    if (minimum.width() > room.width() || minimum.height() > room.height())
        window->setMinimumSize(minimum.boundedTo(room));
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
    QPoint at = window->frameGeometry().topLeft();
    at.setX(qBound(free.left(), at.x(), free.right() + 1 - size.width() - margins.width()));
    at.setY(qBound(free.top(), at.y(), free.bottom() + 1 - size.height() - margins.height()));
    if (at != window->frameGeometry().topLeft())
        window->move(at);
}

} // namespace vardex
