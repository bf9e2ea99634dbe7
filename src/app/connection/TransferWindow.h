#pragma once

#include "engine/Progress.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QDialog>

#include <functional>

namespace vardex {

// The transfer window: a small borderless picture window, always on top, in which a string of bits moves
// between the unit and a computer while a long exchange runs, with how far it came ("312 of 1000 records,
// 1 min 5 s left"), a bar and Stop below. It never takes the focus or blocks anything (a dialog that is never
// modal, so that a screen reader tells it as one, by a name that carries the progress line). Showing it
// writes "DownLoading." and hiding it "Done" into status panel 0.
class TTransferF : public QDialog
{
    Q_OBJECT
public:
    explicit TTransferF(std::function<void(const QString&)> statusPanel, QWidget* parent = nullptr);

    // How far a counted transfer came: the line, the bar and the window's accessible description (what a
    // screen reader says). A Progress that is not running clears them; so does hiding the window. Shown
    // when its line changes, at most a few times a second while it runs (a record every few milliseconds
    // would keep the window and a screen reader busy), and always at its end.
    void setProgress(const Progress& progress);
    QString progressText() const { return m_text->text(); }

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QProgressBar* bar() const { return m_bar; }
    QPushButton* stopButton() const { return m_stop; }
    int frameCounter() const { return m_counter; }
    // The picture now visible: 1, 2 or 3 (0 before the first tick).
    int visibleImage() const;
    QTimer& Timer1() { return m_timer; }

    void Timer1Timer();
    void FormShow();
    void FormHide();

signals:
    // Stop was clicked: the running operation is to end at its next wait, as Log Off ends it.
    void stopClicked();

protected:
    // Escape never hides it: the transfer goes on, and Stop is the way to end it.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void(const QString&)> m_status;
    QTimer m_timer;
    int m_counter = 0;
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_stop = nullptr;
    QElapsedTimer m_lastShown;
};

} // namespace vardex
