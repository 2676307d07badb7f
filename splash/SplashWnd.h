#pragma once

#include <cstdint>

#include "platform/graphics/Bitmap.h"
#include "platform/toolkit/Message.h"
#include "platform/toolkit/Window.h"

// The start-up picture: a borderless window in the middle of the screen that
// goes away after a timeout, or at the first key or mouse-button press
// anywhere in the program, which it swallows. The object deletes itself when
// its window is destroyed.
class CSplashWnd : public platform::Window {
public:
    ~CSplashWnd() override;

    // Whether Show may show the splash at all.
    static void Enable(bool enable);
    // Shows the picture `bitmapId` for `timeoutMs`, in front of `owner`
    // (none: no owner). Does nothing while a splash is showing.
    static void Show(unsigned timeoutMs, unsigned bitmapId, platform::Window* owner);
    // True when `msg` was a press that hid the splash: drop it.
    static bool FilterMessage(const platform::Msg* msg);

    // Destroys the splash (and so this object), then repaints the main window.
    void Hide();

    platform::Bitmap m_picture;

    static CSplashWnd* c_pSplashWnd;  // the one live splash, or none
    static bool c_bShowSplashWnd;

protected:
    CSplashWnd() = default;

    const platform::MessageMap* GetMessageMap() const override;
    void PostNcDestroy() override;

    void OnPaint();
    void OnTimer(std::uintptr_t nIDEvent);
};
