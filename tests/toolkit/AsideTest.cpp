#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/toolkit/Aside.h"
#include "platform/toolkit/Window.h"

using namespace platform;

namespace {

// A program window that counts what its handlers were given.
struct Counting : Window {
    std::atomic<int> ticks{0};
    std::atomic<int> closes{0};
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        ticks += message == WM_TIMER;
        closes += message == WM_CLOSE;
        return Window::WindowProc(message, wParam, lParam);
    }
};

// Counts a widget's paints.
struct Paints : QObject {
    std::atomic<int> count{0};
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// While work runs aside, the windows paint and the event loop turns, but no
// handler of the program's runs: its timers lose their ticks, and a close
// asked meanwhile reaches it once the work is done.
TEST(RunAside, TheWindowsPaintAndNoHandlerRunsUntilTheWorkIsDone) {
    Counting window;
    ASSERT_TRUE(window.CreateEx(0, "held", WS_POPUP | WS_VISIBLE, Rect{0, 0, 80, 60}, nullptr, 0));
    QWidget* widget = window.Widget();
    Paints paints;
    widget->installEventFilter(&paints);
    window.SetTimer(1, 5);
    std::atomic<int> turns{0};  // of the event loop, by a timer that is not a window's
    QTimer loop;
    QObject::connect(&loop, &QTimer::timeout, [&turns] { ++turns; });
    loop.start(5);

    int ticksDuring = -1;
    int closesDuring = -1;
    bool painted = false;
    const bool result = RunAside([&] {
        // Until the loop turned a good many times since `from`, and `done`.
        const auto waitFor = [&turns](const std::function<bool()>& done) {
            const int from = turns;
            const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while ((!done() || turns < from + 20) && std::chrono::steady_clock::now() < bound) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
        const int before = paints.count;
        const int ticksBefore = window.ticks;
        const auto repaint = [widget] { widget->update(); };
        QMetaObject::invokeMethod(widget, repaint, Qt::QueuedConnection);
        waitFor([&] { return paints.count > before; });
        painted = paints.count > before;
        ticksDuring = window.ticks - ticksBefore;
        const auto close = [widget] { widget->close(); };
        QMetaObject::invokeMethod(widget, close, Qt::QueuedConnection);
        waitFor([] { return true; });
        closesDuring = window.closes;
        return true;
    });
    EXPECT_TRUE(result);
    EXPECT_TRUE(painted) << "the window did not paint while the work ran";
    EXPECT_EQ(ticksDuring, 0) << "a window's timer ticked";
    EXPECT_EQ(closesDuring, 0) << "the close reached the window during the work";
    QApplication::processEvents();
    EXPECT_EQ(window.closes, 1) << "the close asked meanwhile comes afterwards";
}

}  // namespace
