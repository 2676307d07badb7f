#pragma once

// What a capture sequence shows while it holds the thread (private to the
// layer): a small window saying how far the recording is, and a gate that
// keeps every other window's handlers from running meanwhile.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;

namespace platform::videocap {

class ProgressWindow : public QWidget {
public:
    // In front of `owner`'s window; `abortKey` is the virtual-key code named on
    // the window's last line (0: none).
    ProgressWindow(QWidget* owner, std::uint32_t abortKey);

    // "Recording… 3 of 7 seconds", or without a total when there is none.
    void SetProgress(double elapsedSeconds, int totalSeconds);
    bool CloseAsked() const { return closeAsked_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* text_;
    QProgressBar* bar_;
    bool closeAsked_ = false;
};

// While it lives, no input reaches any window (the abort key is noted), and
// the timers and paints of windows other than `open` are held back: the
// timers lose those ticks, the windows are repainted when the gate goes.
// Everything else (the layer's own sources and timers) runs on.
class InputGate : public QObject {
public:
    InputGate(QWidget* open, std::uint32_t abortKey);
    ~InputGate() override;

    bool AbortPressed() const { return abortPressed_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsOpen(QObject* receiver) const;

    QPointer<QWidget> open_;
    int abortKey_;
    bool abortPressed_ = false;
    std::vector<QPointer<QWidget>> unpainted_;
};

// The Qt key of a virtual-key code; 0 for codes we do not map.
int QtKeyOfVirtualKey(std::uint32_t vk);

}  // namespace platform::videocap
