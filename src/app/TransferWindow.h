#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vardex {

// The transfer window: a small borderless picture window, always on top, in which a string of bits moves
// between the unit and a computer while a long exchange runs. It never takes the focus or blocks anything.
// Showing it writes "DownLoading." and hiding it "Done" into status panel 0.
class TTransferF : public QWidget
{
    Q_OBJECT
public:
    // How far a counted transfer came, as the window's accessible description ("12 of 300"); cleared when
    // the window hides.
    void setProgress(int done, int total);
    explicit TTransferF(std::function<void(const QString&)> statusPanel, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    int frameCounter() const { return m_counter; }
    // The picture now visible: 1, 2 or 3 (0 before the first tick).
    int visibleImage() const;
    QTimer& Timer1() { return m_timer; }

    void Timer1Timer();
    void FormShow();
    void FormHide();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void(const QString&)> m_status;
    QTimer m_timer;
    int m_counter = 0;
};

} // namespace vardex
