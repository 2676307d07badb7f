#include "app/Vistrel.h"

#include <csignal>

#include "mainwnd/VistrelDlg.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "platform/toolkit/Signals.h"
#include "platform/videocap/Cameras.h"
#include "res/Resources.h"
#include "splash/SplashWnd.h"

using namespace platform;

CVistrelApp::CVistrelApp() {
    SetResources(&VistrelResources());
}

CVistrelApp::~CVistrelApp() = default;

const MessageMap* CVistrelApp::GetMessageMap() const {
    // Command 57670, the toolkit's context help, has no content of its own here.
    return Application::GetMessageMap();
}

bool CVistrelApp::Startup() {
    EnableControlContainer();

    CommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    CSplashWnd::Enable(cmdInfo.m_bShowSplash);

    // The camera and its settings as the user left them.
    if (const std::string folder = UserConfigFolder(); !folder.empty()) {
        videocap::KeepChoicesIn(folder + "/vistrel/vistrel.ini");
    }

    SetDialogBkColor(Rgb(50, 50, 200), Rgb(190, 190, 190));
    Enable3dControls();

    CVistrelDlg dlg;
    m_pMainWnd = &dlg;
    // Asked to end, the program ends as EXIT ends it, without the farewell:
    // with status 0 for a plain request (SIGTERM), 128 + the signal's number
    // for an interrupt or a hang-up, as a shell reports them.
    SignalWatch endRequests({SIGTERM, SIGINT, SIGHUP}, [&dlg](int signal) {
        dlg.OnEndRequest();
        Quit(signal == SIGTERM ? 0 : 128 + signal);
    });

    // Where the movie and snapshots saved under a bare name go: what a run
    // that was killed left unfinished there goes now.
    RemoveAbandonedFiles("C:\\");

    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}

bool CVistrelApp::PreDispatch(Msg* pMsg) {
    if (CSplashWnd::FilterMessage(pMsg)) {
        return true;
    }
    return Application::PreDispatch(pMsg);
}
