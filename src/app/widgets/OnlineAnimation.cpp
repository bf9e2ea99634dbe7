/*
 * Plays a list of pictures in a label: each timeout of the repeating timer shows the next frame,
 * wrapping to the first, and stopping returns to frame 0.
 */
#include "OnlineAnimation.h"

#include "link/PumpWait.h"

namespace vardex {

OnlineAnimation::OnlineAnimation(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Animate1"));
    setAccessibleName(tr("On-line indicator"));
    setAlignment(Qt::AlignCenter);
    connect(&m_timer, &QTimer::timeout, this, [this] { show(m_frames.isEmpty() ? 0 : (m_frame + 1) % frameCount()); });
}

void OnlineAnimation::setFrames(const QList<QPixmap>& frames, int frameMs)
{
    m_frames = frames;
    m_frameMs = frameMs;
    show(0);
}

void OnlineAnimation::start()
{
    m_timer.start(scaledMs(m_frameMs));
}

void OnlineAnimation::stop()
{
    m_timer.stop();
    show(0);
}

void OnlineAnimation::show(int frame)
{
    m_frame = frame;
    // With an empty list frame 0 is recorded but the old picture stays.
    if (frame >= 0 && frame < m_frames.size())
        setPixmap(m_frames.at(frame));
}

} // namespace vardex
