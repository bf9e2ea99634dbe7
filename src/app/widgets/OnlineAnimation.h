#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QTimer>

namespace vardex {

// The on-line indicator `Animate1`: a looping strip of frames, 200 ms each; stopping shows the first frame.
class OnlineAnimation : public QLabel
{
    Q_OBJECT
public:
    explicit OnlineAnimation(QWidget* parent = nullptr);

    void setFrames(const QList<QPixmap>& frames, int frameMs = 200);
    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    int currentFrame() const { return m_frame; }
    int frameCount() const { return static_cast<int>(m_frames.size()); }

private:
    void show(int frame);

    QList<QPixmap> m_frames;
    QTimer m_timer;
    int m_frame = 0;
    int m_frameMs = 200;
};

} // namespace vardex
