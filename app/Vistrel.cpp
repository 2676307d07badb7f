#include "app/Vistrel.h"

#include "mainwnd/VistrelDlg.h"
#include "platform/files/Paths.h"
#include "platform/videocap/Cameras.h"
#include "res/Resources.h"
#include "splash/SplashWnd.h"

using namespace platform;

CVistrelApp theApp;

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
