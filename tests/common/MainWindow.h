#pragma once

#include <QTimer>
#include <functional>

#include "mainwnd/VistrelDlg.h"
#include "platform/toolkit/Application.h"

// Runs `body` while the main window's modal run is up, then ends it. The
// automatic start of the live picture is left out: tests start it themselves.
inline void WithMainWindow(const std::function<void(CVistrelDlg&)>& body) {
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
