#include "CaptureWindow.h"

#include <QWidget>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Dialogs.h"
#include "Driver.h"
#include "FrameDepth.h"
#include "Log.h"
#include "Sequence.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Window.h"

namespace platform {

namespace {

using videocap::Driver;
using videocap::DriverAt;

class CaptureWindow final : public Window {
public:
    CaptureWindow() = default;
    ~CaptureWindow() override { Disconnect(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_CAP_DRIVER_CONNECT:
                return Connect(int(wParam));
            case WM_CAP_DRIVER_DISCONNECT:
                return Disconnect();
            case WM_CAP_GRAB_FRAME:
                return Grab();
            case WM_CAP_EDIT_COPY:
                return Copy();
            case WM_CAP_DLG_VIDEOSOURCE:
                return WithDriver(
                    [this](Driver& d) { videocap::RunSourceDialog(d, DialogParent()); });
            case WM_CAP_DLG_VIDEOFORMAT:
                return WithDriver(
                    [this](Driver& d) { videocap::RunFormatDialog(d, DialogParent()); });
            case WM_CAP_GET_SEQUENCE_SETUP:
                if (!lParam || wParam == 0) {
                    return 0;
                }
                std::memcpy(reinterpret_cast<void*>(lParam), &parms_,
                            std::min<std::size_t>(wParam, sizeof parms_));
                return 1;
            case WM_CAP_SET_SEQUENCE_SETUP:
                if (!lParam || wParam < sizeof parms_) {
                    return 0;
                }
                std::memcpy(&parms_, reinterpret_cast<const void*>(lParam), sizeof parms_);
                return 1;
            case WM_CAP_FILE_SET_CAPTURE_FILEA: {
                const char* name = reinterpret_cast<const char*>(lParam);
                if (!name || !*name) {
                    return 0;
                }
                captureFile_ = name;
                return 1;
            }
            case WM_CAP_SET_CALLBACK_ERRORA:
                errorCallback_ = reinterpret_cast<CapErrorCallback>(lParam);
                return 1;
            case WM_CAP_SEQUENCE:
                return RunSequence();
            case WM_CAP_STOP:
                if (sequence_) {
                    sequence_->Stop();
                }
                return 1;
            default:
                return Window::WindowProc(message, wParam, lParam);
        }
    }

protected:
    void PostNcDestroy() override { delete this; }  // the window goes with its parent

private:
    Driver* Connected() const { return driver_ >= 0 ? DriverAt(driver_) : nullptr; }

    LRESULT Connect(int index) {
        if (index == driver_ && Connected() && Connected()->Streaming()) {
            return 1;
        }
        Disconnect();
        Driver* driver = DriverAt(index);
        if (!driver || !driver->Connect()) {
            qCDebug(lcVideocap) << "capture driver" << index << "did not connect";
            return 0;
        }
        driver_ = index;
        return 1;
    }

    LRESULT Disconnect() {
        frame_ = QImage();
        if (Driver* driver = Connected()) {
            driver->Disconnect();
        }
        const bool was = driver_ >= 0;
        driver_ = -1;
        return was;
    }

    LRESULT Grab() {
        Driver* driver = Connected();
        if (!driver) {
            return 0;
        }
        QImage frame = driver->Grab();
        if (frame.isNull()) {
            return 0;
        }
        frame_ = std::move(frame);
        return 1;
    }

    LRESULT Copy() {
        Driver* driver = Connected();
        if (frame_.isNull() || !driver) {
            return 0;
        }
        HBitmap bitmap = HBitmap::FromImage(videocap::FrameAtDepth(frame_, driver->CopyDepth()));
        if (!bitmap || !OpenClipboard(GetSafeHwnd())) {
            return 0;
        }
        // Setting the bitmap replaces all the clipboard held; emptying it first
        // would only announce one change more to every program watching it.
        const bool done = SetClipboardData(CF_BITMAP, bitmap);
        CloseClipboard();
        return done;
    }

    // Records into the capture file; true only when the file is complete.
    LRESULT RunSequence() {
        if (sequence_) {
            return 0;  // one at a time
        }
        ReportError(0, nullptr);
        videocap::Sequence sequence(Connected(), parms_, captureFile_, DialogParent());
        sequence_ = &sequence;
        const videocap::SequenceOutcome outcome = sequence.Run();
        sequence_ = nullptr;
        if (!outcome) {
            ReportError(int(outcome.error), outcome.sentence.c_str());
        }
        return bool(outcome);
    }

    void ReportError(int id, const char* text) {
        if (errorCallback_) {
            errorCallback_(GetSafeHwnd(), id, text);
        }
    }

    template <typename F>
    LRESULT WithDriver(F&& f) {
        Driver* driver = Connected();
        if (!driver) {
            return 0;  // nothing to show without a driver
        }
        f(*driver);
        return 1;
    }

    QWidget* DialogParent() const { return Widget() ? Widget()->window() : nullptr; }

    int driver_ = -1;
    QImage frame_;
    CAPTUREPARMS parms_;
    std::string captureFile_;
    CapErrorCallback errorCallback_ = nullptr;
    videocap::Sequence* sequence_ = nullptr;  // while one runs
};

}  // namespace

Hwnd capCreateCaptureWindowA(const char* name, std::uint32_t style, int x, int y, int width,
                             int height, Hwnd parent, int id) {
    Window* owner = Window::FromHandle(parent);
    if (!owner || !IsWindow(parent)) {
        return Hwnd();
    }
    auto window = std::make_unique<CaptureWindow>();
    const Rect rect{x, y, x + width, y + height};
    if (!window->CreateEx(0, name ? name : "", style, rect, owner, UINT(id))) {
        return Hwnd();
    }
    if (!(style & WS_VISIBLE) && window->Widget()) {
        window->Widget()->hide();  // stays hidden when its parent shows
    }
    return window.release()->GetSafeHwnd();  // deletes itself when its window goes
}

}  // namespace platform
