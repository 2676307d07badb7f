#pragma once

#include <dirent.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/graphics/Gdi.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Window.h"
#include "platform/videocap/CaptureWindow.h"
#include "tests/common/ImageDC.h"

namespace testing_videocap {

using namespace platform;

// How many file descriptors the process holds open.
inline int OpenDescriptors() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) {
            ++n;
        }
        closedir(d);
    }
    return n;
}

// The process's descriptors by kind: "socket", "pipe", "anon_inode:[eventfd]",
// "/memfd:NAME", a file's path; with how many of each, for messages.
inline std::string DescriptorKinds() {
    std::map<std::string, int> kinds;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code gone;
        std::string target = std::filesystem::read_symlink(entry.path(), gone).string();
        if (const std::size_t bracket = target.find(":[");
            bracket != std::string::npos && target.rfind("anon_inode", 0) != 0) {
            target.resize(bracket);  // socket:[inode], pipe:[inode]
        }
        if (!gone) {
            ++kinds[target];
        }
    }
    std::string text;
    for (const auto& [kind, n] : kinds) {
        text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
    }
    return text;
}

// How many of the process's descriptors are open on the file at `path`; other
// threads (an accessibility bridge, say) may open theirs meanwhile.
inline int DescriptorsTo(const char* path) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(path, ec);
    if (ec) {
        return 0;
    }
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code gone;
        n += std::filesystem::read_symlink(entry.path(), gone) == file;
    }
    return n;
}

// A plain top-level window for capture windows to live in.
inline std::unique_ptr<Window> MakeParent() {
    auto parent = std::make_unique<Window>();
    parent->CreateEx(0, "parent", WS_POPUP, Rect{0, 0, 400, 300}, nullptr, 0);
    return parent;
}

inline Hwnd MakeCaptureWindow(Window& parent, int id = 1) {
    return capCreateCaptureWindowA("Capture Window", WS_CHILD | WS_DLGFRAME, 10, 20, 320, 240,
                                   parent.GetSafeHwnd(), id);
}

inline LRESULT Send(Hwnd h, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessage(h, message, wParam, lParam);
}

// What a capture window's error callback said last: the id (0 clears the last
// error) and the sentence; -1 and nothing before it says anything. It must
// outlive the windows that tell it.
struct CaptureError {
    int id = -1;
    std::string text;

    // Makes `cap` tell this one from now on, what it was told before forgotten.
    void Listen(Hwnd cap) {
        id = -1;
        text.clear();
        Send(cap, WM_CAP_SET_CALLBACK_ERRORA, WPARAM(this), LPARAM(CapErrorCallback(&Told)));
    }
    static LRESULT Told(Hwnd, int id, const char* text, void* self) {
        auto* error = static_cast<CaptureError*>(self);
        error->id = id;
        error->text = text ? text : "";
        return 1;
    }
};

// Grabs until a frame has come, letting the event loop run between tries;
// a stream may take a while to deliver its first frame.
inline bool GrabSoon(Hwnd h, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (Send(h, WM_CAP_GRAB_FRAME)) {
            return true;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

inline HBitmap ClipboardBitmap() {
    OpenClipboard(Hwnd());
    HBitmap bitmap = GetClipboardData(CF_BITMAP);
    CloseClipboard();
    return bitmap;
}

inline void PutOnClipboard(const QImage& image) {
    OpenClipboard(Hwnd());
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, HBitmap::FromImage(image));
    CloseClipboard();
}

// Whether the window's stream moves on: it copies a frame, then grabs and
// copies until the clipboard holds another one, letting the event loop run
// between tries; false when none comes within `timeoutMs`.
inline bool NewFramesKeepComing(Hwnd h, int timeoutMs = 10000) {
    if (!Send(h, WM_CAP_EDIT_COPY)) {
        return false;
    }
    const qint64 first = ClipboardBitmap().Image().cacheKey();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        Send(h, WM_CAP_GRAB_FRAME);
        Send(h, WM_CAP_EDIT_COPY);
        if (ClipboardBitmap().Image().cacheKey() != first) {
            return true;
        }
    }
    return false;
}

// Stretches a picture of `frame` size onto one of `shown` size, as the live
// picture of a window does with its frames.
inline void ShowStretched(QSize frame, QSize shown) {
    QImage picture(frame, QImage::Format_RGB32);
    picture.fill(Qt::black);
    Bitmap bitmap;
    bitmap.Attach(HBitmap::FromImage(picture));
    DC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&bitmap);
    QImage target(shown, QImage::Format_RGB32);
    QPainter painter(&target);
    ImageDC window(&painter);
    window.StretchBlt(0, 0, shown.width(), shown.height(), &memory, 0, 0, frame.width(),
                      frame.height(), SRCCOPY);
}

// Runs `act` on the modal dialog once it is up (at the first turn of its
// loop after `delayMs`), then makes sure it closes.
inline void WhenModal(std::function<void(QWidget*)> act, int delayMs = 0) {
    QTimer::singleShot(delayMs, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            return;
        }
        act(dialog);
        if (dialog->isVisible()) {
            dialog->close();
        }
    });
}

}  // namespace testing_videocap
