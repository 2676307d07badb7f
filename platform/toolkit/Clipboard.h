#pragma once

// The desktop clipboard, shared with every other program.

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

}  // namespace platform
