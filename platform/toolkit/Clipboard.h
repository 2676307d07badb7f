#pragma once

// The clipboard. The program has a clipboard of its own, which always holds
// what the program last put there, or else what another program last put on
// the desktop clipboard; the desktop clipboard, shared with every other
// program, sees the program's content as the sharing rule below allows.
// Other programs' content is read without ever making the caller wait for
// them: until it has arrived, the clipboard holds no bitmap.

#include "Message.h"
#include "platform/graphics/Bitmap.h"

namespace platform {

inline constexpr UINT CF_BITMAP = 2;

bool OpenClipboard(Hwnd owner);
bool CloseClipboard();
bool EmptyClipboard();
// The bitmap the clipboard holds (also one another program put there), or
// none. Only while the clipboard is open.
HBitmap GetClipboardData(UINT format);
// Replaces the clipboard's content with the bitmap. Only while it is open.
bool SetClipboardData(UINT format, const HBitmap& bitmap);

// How what SetClipboardData puts on the clipboard reaches the desktop.
enum class DesktopSharing {
    // As any copy: it replaces whatever the desktop clipboard holds.
    TakeOver,
    // For content a program copies by itself, not at the user's request:
    // it reaches the desktop only while the desktop clipboard is empty or
    // holds this program's own content, and is marked transient there, so
    // that clipboard histories do not keep it. Once the desktop clipboard is
    // held, later content replaces what readers get without a new
    // announcement to the desktop.
    WhileUnclaimed,
};
void SetDesktopSharing(DesktopSharing sharing);  // TakeOver until set

// Puts the bitmap on the clipboard and on the desktop clipboard as a copy the
// user asked for, whatever the sharing rule: it replaces another program's
// content and is not marked transient. A bitmap that is the desktop's own
// current content is left where it is. Only while the clipboard is open.
bool PublishClipboardData(UINT format, const HBitmap& bitmap);

}  // namespace platform
