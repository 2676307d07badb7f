#pragma once

#include <QTimer>
#include <functional>

#include "mainwnd/VistrelDlg.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Clipboard.h"

// Runs `body` while the main window's modal run is up, then ends it. The
// automatic start of the live picture is left out: tests start it themselves.
// The window shows what its capture window copied to the clipboard, so the
// clipboard is emptied first: a frame an earlier test left there would pass
// for a live one.
inline void WithMainWindow(const std::function<void(CVistrelDlg&)>& body) {
    platform::OpenClipboard(platform::Hwnd());
    platform::EmptyClipboard();
    platform::CloseClipboard();
    CVistrelDlg dlg;
    platform::Application::Instance()->m_pMainWnd = &dlg;
    QTimer::singleShot(0, [&] {
        dlg.KillTimer(2);
        body(dlg);
        if (dlg.GetSafeHwnd()) {
            dlg.EndDialog(1);
        }
    });
    dlg.DoModal();
    platform::Application::Instance()->m_pMainWnd = nullptr;
}
