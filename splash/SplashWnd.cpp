/*
 * Shows a start-up picture in its own window and takes it down on a timer or an input press. Show
 * creates the object, its window and the timer; OnTimer and FilterMessage both end in Hide.
 * Destroying the window leads to PostNcDestroy, which deletes the object, and the destructor
 * clears the shared pointer so that a later Show can start again.
 */
#include "splash/SplashWnd.h"

#include <cassert>
#include <string>

#include "platform/graphics/Gdi.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/PaintContexts.h"
#include "platform/toolkit/Resources.h"
#include "platform/trace/Trace.h"

using namespace platform;

namespace {
constexpr std::uintptr_t kTimeoutTimer = 1;
TRACE_CATEGORY(lcSplash, "vistrel.splash")
}  // namespace

CSplashWnd* CSplashWnd::c_pSplashWnd = nullptr;
bool CSplashWnd::c_bShowSplashWnd = false;

CSplashWnd::~CSplashWnd() {
    assert(c_pSplashWnd == this);
    c_pSplashWnd = nullptr;
    m_picture.Detach();
}

const MessageMap* CSplashWnd::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        OnMessage(WM_PAINT, &CSplashWnd::OnPaint),
        platform::OnTimer(&CSplashWnd::OnTimer),
    };
    static const MessageMap map{Window::GetMessageMap(), entries};
    return &map;
}

void CSplashWnd::Enable(bool enable) {
    c_bShowSplashWnd = enable;
}

void CSplashWnd::Show(unsigned timeoutMs, unsigned bitmapId, Window* owner) {
    assert(timeoutMs != 0 && bitmapId != 0);
    if (!c_bShowSplashWnd || c_pSplashWnd != nullptr) {
        return;
    }

    // The splash outlives this call and deletes itself when its window goes.
    c_pSplashWnd = new CSplashWnd;
    if (!c_pSplashWnd->m_picture.Attach(LoadBitmap(bitmapId))) {
        // The destructor resets c_pSplashWnd to null, so a failed start does not block the next
        // Show.
        delete c_pSplashWnd;
        return;
    }

    BITMAP bm{};
    c_pSplashWnd->m_picture.GetBitmap(&bm);
    std::string className = RegisterWndClass(0, IDC_ARROW, std::nullopt, HIcon());
    if (!c_pSplashWnd->CreateEx(0, className, "", WS_POPUP | WS_VISIBLE,
                                {0, 0, bm.bmWidth, bm.bmHeight}, owner, 0)) {
        qCDebug(lcSplash) << "Failed to create splash screen.";
        delete c_pSplashWnd;
        return;
    }

    c_pSplashWnd->CenterWindow();
    // Paints at once, so the picture appears even if the program is too busy starting up to handle
    // its message queue.
    c_pSplashWnd->UpdateWindow();
    c_pSplashWnd->SetTimer(kTimeoutTimer, timeoutMs);
}

bool CSplashWnd::FilterMessage(const Msg* msg) {
    if (c_pSplashWnd == nullptr) {
        return false;
    }
    switch (msg->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            // Hide deletes the splash and nulls c_pSplashWnd, so nothing may use the pointer after
            // this call.
            c_pSplashWnd->Hide();
            return true;
        default:
            return false;
    }
}

void CSplashWnd::Hide() {
    DestroyWindow();  // this object is gone from here on

    // Paint what the splash covered without waiting for the queue.
    Application* app = Application::Instance();
    if (app != nullptr && app->m_pMainWnd != nullptr) {
        app->m_pMainWnd->UpdateWindow();
    }
}

void CSplashWnd::OnPaint() {
    // Constructed before anything can fail: it marks the window as painted, and without that
    // WM_PAINT would keep coming back.
    PaintDC dc(this);
    DC dcImage;
    if (!dcImage.CreateCompatibleDC(&dc)) {
        return;
    }
    BITMAP bm{};
    m_picture.GetBitmap(&bm);
    Bitmap* pOldBitmap = dcImage.SelectObject(&m_picture);
    dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &dcImage, 0, 0, SRCCOPY);
    // Takes m_picture out of the memory context before that context is destroyed.
    dcImage.SelectObject(pOldBitmap);
}

void CSplashWnd::OnTimer(std::uintptr_t) {
    Hide();
}

// The last call a window object gets, so deleting here leaves no later message to reach a dead
// object.
void CSplashWnd::PostNcDestroy() {
    delete this;
}
