/*
 * Lets callers send capture messages without first checking that the window exists.
 */
#include "Capture.h"

void capSend(platform::Hwnd hCapWnd, platform::UINT message, platform::WPARAM wParam,
             platform::LPARAM lParam) {
    if (platform::IsWindow(hCapWnd)) {
        platform::SendMessage(hCapWnd, message, wParam, lParam);
    }
}
