/*
 * Checks that capSend hands a message and both its parameters to a live window and does nothing
 * for an empty or dead handle, and that a capture window turns connect and disconnect into a
 * connection count on driver 0. A recording window is the target in the first test. The second
 * goes through to the driver, whose source is set to "test" before the tests run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "capture/Capture.h"
#include "platform/toolkit/Application.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/stream/Driver.h"
#include "tests/common/ProgramSetUp.h"

using namespace platform;

namespace {

// Notes every message it receives.
class Recorder : public Window {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Leaves out system messages, such as those of creation and destruction, so that the size
        // of `seen` counts only what capSend delivered.
        if (message >= WM_USER) {
            seen.push_back({Hwnd(), message, wParam, lParam});
        }
        return Window::WindowProc(message, wParam, lParam);
    }
    std::vector<Msg> seen;
};

TEST(CapSend, ReachesOnlyALiveWindow) {
    Recorder window;
    ASSERT_TRUE(window.CreateEx(0, "w", WS_POPUP, Rect{0, 0, 10, 10}, nullptr, 0));
    // Copied before DestroyWindow, so that the last send can use the handle of a window that is
    // gone.
    const Hwnd live = window.GetSafeHwnd();

    capSend(live, WM_CAP_GET_SEQUENCE_SETUP, 96, 1234);
    ASSERT_EQ(window.seen.size(), 1u);
    EXPECT_EQ(window.seen[0].message, WM_CAP_GET_SEQUENCE_SETUP);
    EXPECT_EQ(window.seen[0].wParam, 96u);
    EXPECT_EQ(window.seen[0].lParam, 1234);

    capSend(Hwnd(), WM_CAP_DRIVER_CONNECT);  // none: skipped, nothing happens
    window.DestroyWindow();
    capSend(live, WM_CAP_DRIVER_CONNECT);  // the same handle, now dead
    EXPECT_EQ(window.seen.size(), 1u);
}

TEST(CapSend, DrivesACaptureWindow) {
    Window parent;
    ASSERT_TRUE(parent.CreateEx(0, "parent", WS_POPUP, Rect{0, 0, 400, 300}, nullptr, 0));
    const Hwnd cap = capCreateCaptureWindowA(kCaptureWindowName, kCaptureWindowStyle, 0, 0, 320,
                                             240, parent.GetSafeHwnd(), 11011);
    ASSERT_TRUE(IsWindow(cap));
    capSend(cap, WM_CAP_DRIVER_CONNECT);
    EXPECT_EQ(videocap::DriverAt(0)->Connections(), 1);
    capSend(cap, WM_CAP_STOP);
    capSend(cap, WM_CAP_DRIVER_DISCONNECT);
    EXPECT_EQ(videocap::DriverAt(0)->Connections(), 0);
}

}  // namespace

namespace {

const bool kSetUp = ProgramSetUp([] { platform::videocap::SetFirstDriverSource("test"); });

}  // namespace
