/*
 * Implements the capture window as a message-driven Window: each WM_CAP message becomes a call on
 * a capture driver, a dialog or a recording. Connecting remembers which driver is wanted even when
 * it cannot be had, and later grabs or dialogs try it again. Grabbing is what drives recovery: it
 * reconnects or resumes the camera, keeps the newest frame for copying to the clipboard, and
 * updates the status that the host hears of through its callback. Nothing here runs on a timer, so
 * a window that is not asked for frames does not recover by itself.
 */
#include "CaptureWindow.h"

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "Cameras.h"
#include "FrameDepth.h"
#include "Log.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Window.h"
#include "platform/videocap/dialogs/Dialogs.h"
#include "platform/videocap/recording/Sequence.h"
#include "platform/videocap/stream/Driver.h"

namespace platform {

namespace {

using videocap::Driver;
using videocap::DriverAt;
using Clock = std::chrono::steady_clock;

// How often a busy or lost camera is tried again while frames are asked for.
constexpr auto kRetryEvery = std::chrono::seconds(1);

// CAP_STATUS_MISSING_ELEMENTS falls to the empty default because its sentence depends on the
// camera; SetStatus builds it with MissingText instead.
const char* StatusText(int id) {
    switch (id) {
        case CAP_STATUS_NO_CAMERA:
            return "No camera found. Connect one, or choose the test picture.";
        case CAP_STATUS_BUSY:
            return "The camera is in use by another program.";
        case CAP_STATUS_LOST:
            return "The camera was disconnected.";
        case CAP_STATUS_UNSUPPORTED:
            return "The camera sends no picture format that can be shown.";
        case CAP_STATUS_NO_PICTURE:
            return "The camera sends no pictures.";
        default:
            return "";
    }
}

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
                if (wanted_ < 0) {
                    return 0;
                }
                // Without a camera it still offers the choice of one.
                if (!Connected()) {
                    TryConnect();
                }
                videocap::RunSourceDialog(Connected(), DialogParent());
                return 1;
            case WM_CAP_DLG_VIDEOFORMAT:
                return WithDriver(
                    [this](Driver& d) { videocap::RunFormatDialog(d, DialogParent()); });
            case WM_CAP_GET_SEQUENCE_SETUP:
                // wParam is the size of the caller's buffer. A smaller one gets just the leading
                // fields: with 36, the copy ends right after fCaptureAudio, which sits at offset
                // 32. A larger one has 96 bytes filled and the rest left alone.
                if (!lParam || wParam == 0) {
                    return 0;
                }
                std::memcpy(reinterpret_cast<void*>(lParam), &parms_,
                            std::min<std::size_t>(wParam, sizeof parms_));
                return 1;
            case WM_CAP_SET_SEQUENCE_SETUP:
                // Unlike reading, setting needs the whole structure, so a short buffer is refused
                // rather than mixed with the old settings. Bytes beyond the 96 are ignored.
                if (!lParam || wParam < sizeof parms_) {
                    return 0;
                }
                std::memcpy(&parms_, reinterpret_cast<const void*>(lParam), sizeof parms_);
                return 1;
            case WM_CAP_FILE_SET_CAPTURE_FILEA: {
                const char* name = reinterpret_cast<const char*>(lParam);
                // A null or empty name is refused and the earlier file name stays in force.
                if (!name || !*name) {
                    return 0;
                }
                captureFile_ = name;
                return 1;
            }
            case WM_CAP_SET_CALLBACK_ERRORA:
                errorCallback_ = reinterpret_cast<CapErrorCallback>(lParam);
                return 1;
            case WM_CAP_SET_CALLBACK_STATUSA:
                statusCallback_ = reinterpret_cast<CapStatusCallback>(lParam);
                // A callback set after a failed connect would otherwise miss the problem, since
                // SetStatus reports changes only; it is told the current one right away.
                if (statusCallback_ && status_ != CAP_STATUS_FRAMES) {
                    statusCallback_(GetSafeHwnd(), status_, statusText_.c_str());
                }
                return 1;
            case WM_CAP_SEQUENCE:
                return RunSequence();
            case WM_CAP_STOP:
                // Reaches a recording only while RunSequence is still inside Run; at other times
                // the message does nothing and still answers 1.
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
    // Looks the number up afresh on each call because the driver behind it can change. Callers
    // must check for null even while driver_ is set.
    Driver* Connected() const { return driver_ >= 0 ? DriverAt(driver_) : nullptr; }

    LRESULT Connect(int index) {
        // Connecting again to a driver that already streams leaves the stream and the kept frame
        // untouched; a connected driver that has stopped goes through a full disconnect first.
        if (index == driver_ && Connected() && Connected()->Streaming()) {
            return 1;
        }
        Disconnect();
        // Must follow Disconnect, which resets it to -1. It stays set when the try fails, and that
        // is what lets Grab and the dialogs try again.
        wanted_ = index;
        if (!TryConnect()) {
            qCDebug(lcVideocap) << "capture driver" << index << "did not connect";
            return 0;
        }
        return 1;
    }

    // One try at the wanted driver; the status says why it failed.
    bool TryConnect() {
        // Both marks are taken before the attempt, so a failed try also starts the waiting period,
        // and a camera change that happens during the attempt still counts as new to TimeToRetry.
        lastTry_ = Clock::now();
        seenChanges_ = videocap::CamerasChanged();
        Driver* driver = DriverAt(wanted_);
        if (!driver) {
            SetStatus(CAP_STATUS_NO_CAMERA);
            return false;
        }
        if (!driver->Connect()) {
            SetStatus(StatusOf(driver->LastProblem()));
            return false;
        }
        // Success does not touch the status: an earlier problem stands until Grab has a frame in
        // hand.
        driver_ = wanted_;
        return true;
    }

    // Turns a driver's problem into a status, using what this window has seen: the same problem
    // reads differently before and after the first frame.
    int StatusOf(Driver::Problem problem) const {
        switch (problem) {
            case Driver::Problem::Missing:
                // Pulled out: it stays "disconnected" until it is back.
                return status_ == CAP_STATUS_LOST || hadFrames_ ? CAP_STATUS_LOST
                                                                : CAP_STATUS_NO_CAMERA;
            case Driver::Problem::Busy:
                return CAP_STATUS_BUSY;
            case Driver::Problem::Unsupported:
                return CAP_STATUS_UNSUPPORTED;
            case Driver::Problem::MissingElements:
                return CAP_STATUS_MISSING_ELEMENTS;
            case Driver::Problem::Lost:
                return CAP_STATUS_LOST;
            case Driver::Problem::Failed:
            case Driver::Problem::None:
                break;
        }
        // A failure without a closer reason counts as a lost camera if it has delivered frames,
        // and as one that sends no pictures if it has not.
        return hadFrames_ ? CAP_STATUS_LOST : CAP_STATUS_NO_PICTURE;
    }

    // Whether a waiting window should try its camera again now.
    bool TimeToRetry() const {
        // A change in the cameras present or chosen allows a try at once, whatever the status and
        // however recent the last try.
        if (videocap::CamerasChanged() != seenChanges_) {
            return true;
        }
        // Time alone does not bring back an absent or unsupported camera, so those two wait for a
        // change. The others are tried at most once a second: a camera found busy at 10.0 s is
        // tried again by the first grab from 11.0 s on.
        return status_ != CAP_STATUS_NO_CAMERA && status_ != CAP_STATUS_UNSUPPORTED &&
               Clock::now() - lastTry_ >= kRetryEvery;
    }

    void SetStatus(int id) {
        std::string text = StatusText(id);
        if (id == CAP_STATUS_MISSING_ELEMENTS) {
            text = MissingText();
        }
        // The text is compared too, because the list of missing elements can differ while the id
        // stays the same. Repeated failures with the same outcome do not call the host again.
        if (id == status_ && text == statusText_) {
            return;
        }
        // Stored before the callback runs, so the host finds the new state in place. The text it
        // receives points into statusText_ and must be copied to outlast the next change.
        status_ = id;
        statusText_ = std::move(text);
        qCDebug(lcVideocap) << "capture window status:"
                            << (id ? statusText_.c_str() : "frames arrive");
        if (statusCallback_) {
            statusCallback_(GetSafeHwnd(), id, statusText_.c_str());
        }
    }

    // Names what the camera's pictures need and this system lacks.
    std::string MissingText() {
        std::string names;
        if (Driver* driver = DriverAt(wanted_)) {
            // Joins the names with commas: two elements a and b give "a, b".
            for (const std::string& name : driver->MissingElements()) {
                names += (names.empty() ? "" : ", ") + name;
            }
        }
        return "The camera's pictures need GStreamer elements that are not installed (" + names +
               ").";
    }

    LRESULT Disconnect() {
        frame_ = HBitmap();
        if (Driver* driver = Connected()) {
            driver->Disconnect();
        }
        // The answer tells whether a driver was connected, not whether one was merely wanted.
        const bool was = driver_ >= 0;
        driver_ = -1;
        // Ends the retries as well: Grab and the dialogs do nothing for a negative number. The
        // status below is reset directly, so the host's callback is not called.
        wanted_ = -1;
        status_ = CAP_STATUS_FRAMES;
        statusText_.clear();
        hadFrames_ = false;
        lastDriver_ = nullptr;
        return was;
    }

    LRESULT Grab() {
        Driver* driver = Connected();
        if (!driver) {
            if (wanted_ < 0 || !TimeToRetry() || !TryConnect()) {
                return 0;
            }
            driver = Connected();
        }
        // Without this reset, a new camera that fails before its first frame would be reported as
        // disconnected on the strength of the old one's frames.
        if (driver != lastDriver_) {
            lastDriver_ = driver;  // another camera behind the same number
            hadFrames_ = false;
        }
        if (!driver->Streaming()) {
            // Ended by itself: a camera pulled out, say.
            SetStatus(StatusOf(driver->LastProblem()));
            // Asked after SetStatus, because the answer depends on the status just set.
            if (!TimeToRetry()) {
                return 0;
            }
            // Resume counts as a try just like TryConnect, so the same marks are taken before it.
            lastTry_ = Clock::now();
            seenChanges_ = videocap::CamerasChanged();
            if (!driver->Resume()) {
                SetStatus(StatusOf(driver->LastProblem()));
                return 0;
            }
        }
        HBitmap frame = driver->Grab();
        // No frame while the stream still runs is no problem: the status stays, and the previous
        // frame remains available to Copy.
        if (!frame) {
            if (!driver->Streaming()) {
                SetStatus(StatusOf(driver->LastProblem()));
            }
            return 0;
        }
        frame_ = std::move(frame);
        hadFrames_ = true;
        SetStatus(CAP_STATUS_FRAMES);
        return 1;
    }

    LRESULT Copy() {
        Driver* driver = Connected();
        // A connected driver is needed even with a frame at hand, since it decides the depth of
        // the copy.
        if (!frame_ || !driver) {
            return 0;
        }
        // At 32 bits the frame goes as it came, with its smaller copy, and a
        // JPEG frame still undecoded; another depth reads its pixels now.
        HBitmap bitmap = frame_;
        if (driver->CopyDepth() != 32) {
            bitmap =
                HBitmap::FromImage(videocap::FrameAtDepth(frame_.Image(), driver->CopyDepth()));
        }
        // Any depth conversion is finished before the clipboard is opened, so other programs are
        // not kept waiting for it, and a failed one leaves the clipboard as it was.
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
        // Announces the start with id 0 and a null text, so an error callback must accept null.
        ReportError(0, nullptr);
        videocap::Sequence sequence(Connected(), parms_, captureFile_, DialogParent(),
                                    wanted_ >= 0 ? DriverAt(wanted_) : nullptr);
        // Points at a local object so that a WM_CAP_STOP handled during Run can reach it; it has
        // to be cleared before this function returns.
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

    // Runs f on the connected driver, trying the wanted one first if there is none. The 1 returned
    // says that f ran, not what came of it.
    template <typename F>
    LRESULT WithDriver(F&& f) {
        if (!Connected() && wanted_ >= 0) {
            TryConnect();  // a camera chosen or plugged in since
        }
        Driver* driver = Connected();
        if (!driver) {
            return 0;  // nothing to show without a driver
        }
        f(*driver);
        return 1;
    }

    // The top-level window around the capture window, so dialogs belong to the whole program
    // window; null when there is no widget.
    QWidget* DialogParent() const { return Widget() ? Widget()->window() : nullptr; }

    // Either -1 or equal to wanted_, as TryConnect sets it from there and Disconnect clears both.
    int driver_ = -1;  // connected to
    int wanted_ = -1;  // asked for, connected or not
    int status_ = CAP_STATUS_FRAMES;
    std::string statusText_;
    bool hadFrames_ = false;
    Driver* lastDriver_ = nullptr;
    Clock::time_point lastTry_;
    std::uint64_t seenChanges_ = 0;
    CapStatusCallback statusCallback_ = nullptr;
    HBitmap frame_;  // the newest frame, with its smaller copy for the picture when made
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
    // Owned here until creation has succeeded, so a failed CreateEx frees the object on return.
    auto window = std::make_unique<CaptureWindow>();
    // Rect takes edges, not a size: x 10 with width 320 gives a right edge of 330.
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
