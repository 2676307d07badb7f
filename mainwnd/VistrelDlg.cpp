/*
 * Shows the camera's live picture in the main window and starts snapshots, saving and recording
 * from it. A timer drives the picture: OnTick has the capture window put a frame on the clipboard,
 * reads it back into m_hFrame and m_frame, and Paint stretches it into m_rcPicture. m_bPreviewing
 * and m_bFrozen decide what each command may do: OnPreview starts or resumes, OnSnapshot freezes
 * the frame that OnSave then offers, and OnStop returns to the idle state. Init must run first,
 * since it measures m_rcPicture and sets the timer that starts the first preview.
 */
#include "mainwnd/VistrelDlg.h"

#include <cstdlib>

#include "capture/Capture.h"
#include "info/HelpDlg.h"
#include "mainwnd/StatusLine.h"
#include "platform/language/Translate.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Menu.h"
#include "platform/toolkit/PaintContexts.h"
#include "platform/toolkit/Resources.h"
#include "recording/TimeDlg.h"
#include "res/resource.h"
#include "snapshot/SaveDlg.h"
#include "splash/SplashWnd.h"

using namespace platform;

namespace {

constexpr UINT kPumpTimer = 1;
// 1000 / 66 gives at most about 15 frames a second.
constexpr UINT kPumpPeriodMs = 66;
constexpr UINT kAutoStartTimer = 2;
constexpr UINT kAutoStartMs = 4000;
constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 240;
constexpr int kPreviewId = 11011;
constexpr int kCaptureId = 1;
constexpr long kExitDelaySteps = 100000000;

}  // namespace

// A 32-pixel icon in a 100-pixel client width lands at 69 / 2 = 34; in a 20-pixel width it lands
// at -11 / 2 = -5, not -6.
Point CenteredIconOrigin(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
    // Integer division truncates toward zero, as the original formula does.
    return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

CVistrelDlg::CVistrelDlg(Window* pParent)
    : Dialog(IDD_VISTREL_DIALOG, pParent), m_bPreviewing(false), m_bFrozen(false) {
    // Both dialog objects last until OnExit, so the handlers can set their fields before any
    // window of theirs is open.
    m_pSaveDlg = std::make_unique<CSaveDlg>(this);
    m_pTimeDlg = std::make_unique<CTimeDlg>(this);
    m_hIcon = Application::Instance() ? Application::Instance()->LoadIcon(IDR_MAINFRAME)
                                      : LoadIcon(IDR_MAINFRAME);
}

// Defined here because the header only declares CSaveDlg and CTimeDlg, and unique_ptr needs the
// whole types to delete them.
CVistrelDlg::~CVistrelDlg() = default;

void CVistrelDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
}

const MessageMap* CVistrelDlg::GetMessageMap() const {
    // Static, like the map below, because the caller receives a pointer that must outlive this
    // call.
    static const MessageMapEntry entries[] = {
        platform::OnSysCommand(&CVistrelDlg::OnSysCommand),
        platform::OnMessage(WM_PAINT, &CVistrelDlg::Paint),
        platform::OnQueryDragIcon(&CVistrelDlg::DragIcon),
        platform::OnCommand(IDC_SETTINGS, &CVistrelDlg::OnSettings),
        platform::OnCommand(IDC_ABOUT, &CVistrelDlg::OnAbout),
        platform::OnCommand(IDC_PREVIEW, &CVistrelDlg::OnPreview),
        platform::OnCommand(IDC_SNAPSHOT, &CVistrelDlg::OnSnapshot),
        platform::OnCommand(IDC_VIDEO, &CVistrelDlg::OnVideo),
        platform::OnCommand(IDC_SAVE, &CVistrelDlg::OnSave),
        platform::OnCommand(IDC_STOP, &CVistrelDlg::OnStop),
        platform::OnTimer(&CVistrelDlg::OnTick),
        platform::OnCommand(IDC_HELPBOX, &CVistrelDlg::OnHelp),
    };
    static const MessageMap map{Dialog::GetMessageMap(), entries};
    return &map;
}

bool CVistrelDlg::Init() {
    Dialog::Init();

    CSplashWnd::Show(3000, IDB_SPLASH, this);

    if (Menu* pSysMenu = GetSystemMenu(false)) {
        std::string strAboutMenu = LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.empty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    if (Window* pPicture = GetDlgItem(IDC_PICTURE)) {
        // Converted from screen to client coordinates, which Paint and the child capture windows
        // use.
        m_rcPicture = pPicture->GetWindowRect();
        ScreenToClient(&m_rcPicture);
    }

    m_sound.Play("hi.wav");

    // Live frames go through the clipboard by themselves, many a second: they
    // must not take the desktop clipboard from what the user copied elsewhere.
    SetDesktopSharing(DesktopSharing::WhileUnclaimed);

    // Fires once in effect: OnTick kills this timer after starting the preview.
    SetTimer(kAutoStartTimer, kAutoStartMs);
    return true;
}

void CVistrelDlg::OnSettings() {
    // Settings works through a capture window of its own, so that a live
    // picture keeps its connected window.
    Hwnd hSettingsWnd = capCreateCaptureWindowA(
        kCaptureWindowName, kCaptureWindowStyle, m_rcPicture.left, m_rcPicture.top,
        m_rcPicture.Width(), m_rcPicture.Height(), GetSafeHwnd(), kCaptureId);
    // The driver has to be connected before its source and format dialogs are asked for.
    capSend(hSettingsWnd, WM_CAP_DRIVER_CONNECT);
    capSend(hSettingsWnd, WM_CAP_DLG_VIDEOSOURCE);
    capSend(hSettingsWnd, WM_CAP_DLG_VIDEOFORMAT);
    capSend(hSettingsWnd, WM_CAP_DRIVER_DISCONNECT);
}

void CVistrelDlg::OnExit() {
    m_sound.Play("goodbye.wav");

    // Lets the goodbye sound get going before the window closes.
    volatile long i = 0;
    // The volatile counter keeps the compiler from dropping a loop with no other effect. It counts
    // steps, not time, so its length depends on the processor, and no messages are handled
    // meanwhile.
    while (i < kExitDelaySteps) {
        long next = i + 1;
        i = next;
    }

    m_pSaveDlg.reset();
    m_pTimeDlg.reset();
    Dialog::OnOK();
}

void CVistrelDlg::OnEndRequest() {
    // The dialog is already gone if OnExit has run.
    if (m_pTimeDlg) {
        capSend(m_pTimeDlg->m_hCapWnd, WM_CAP_STOP);
    }
    m_sound.Stop();
}

HIcon CVistrelDlg::DragIcon() {
    return m_hIcon;
}

// ---- the live picture ---------------------------------------------------------

void CVistrelDlg::OnPreview() {
    // With a preview already under way, this only thaws it: the same capture window and connection
    // go on, and the pump timer runs again.
    if (m_bPreviewing) {
        m_bFrozen = false;
        SetTimer(kPumpTimer, kPumpPeriodMs);
        return;
    }
    m_bPreviewing = true;
    m_hCapWnd = capCreateCaptureWindowA(kCaptureWindowName, kCaptureWindowStyle, m_rcPicture.left,
                                        m_rcPicture.top, kPreviewWidth, kPreviewHeight,
                                        GetSafeHwnd(), kPreviewId);
    if (!m_hCapWnd) {
        //: The English sentence has its mistakes; a translation need not.
        MessageBox(this, Tr("CVistrelDlg", "Error Cammera is not connected!"));
        std::exit(1);
    }
    // Set before connecting, so that a status reported while connecting is heard. m_hCapWnd must
    // already hold the window, as OnCaptureStatus compares against it.
    capSend(m_hCapWnd, WM_CAP_SET_CALLBACK_STATUSA, WPARAM(this),
            LPARAM(&CVistrelDlg::OnCaptureStatus));
    capSend(m_hCapWnd, WM_CAP_DRIVER_CONNECT);
    SetTimer(kPumpTimer, kPumpPeriodMs);
}

void CVistrelDlg::OnSnapshot() {
    if (m_bPreviewing) {
        m_pSaveDlg->m_bMayOpen = true;
        // With the pump stopped, m_hFrame stays the frame that OnSave will offer; OnTick also
        // checks the flag.
        m_bFrozen = true;
        KillTimer(kPumpTimer);
        // The frozen frame is a copy the user asked for: other programs can paste it.
        if (m_hFrame && OpenClipboard(GetSafeHwnd())) {
            PublishClipboardData(CF_BITMAP, m_hFrame);
            CloseClipboard();
        }
    }
    RepaintPicture(false);
}

// Also runs before the first preview, when the handle is still empty and capSend sends nothing.
void CVistrelDlg::OnStop() {
    m_bPreviewing = false;
    m_bFrozen = false;
    KillTimer(kPumpTimer);
    capSend(m_hCapWnd, WM_CAP_STOP);
    capSend(m_hCapWnd, WM_CAP_DRIVER_DISCONNECT);
    // Cleared only after the two sends, which need it. From here on OnCaptureStatus ignores the
    // old window.
    m_hCapWnd = Hwnd();
    m_strStatus.clear();
    m_strShownStatus.clear();
    m_hFrame = HBitmap();
    m_frame.Detach();
    m_memDC.DeleteDC();
    m_sound.Stop();
    m_pSaveDlg->m_bMayOpen = false;
    // Erases, because Paint draws no picture once m_bPreviewing is false and the last frame would
    // stay visible.
    RepaintPicture(true);
}

void CVistrelDlg::OnTick(std::uintptr_t nIDEvent) {
    if (nIDEvent == kPumpTimer && m_bPreviewing && !m_bFrozen) {
        capSend(m_hCapWnd, WM_CAP_GRAB_FRAME);
        capSend(m_hCapWnd, WM_CAP_EDIT_COPY);
        OpenClipboard(GetSafeHwnd());
        m_hFrame = GetClipboardData(CF_BITMAP);
        CloseClipboard();
        // Read before the old frame is detached, so that when frames cease the picture is
        // repainted once more.
        const bool bHadFrame = bool(m_frame.GetSafeHandle());
        m_frame.Detach();
        m_frame.Attach(m_hFrame);
        // With no frame, then or now, and the same status line, the picture
        // stays as it is painted: waiting for a camera costs nothing.
        if (m_hFrame || bHadFrame || m_strStatus != m_strShownStatus) {
            RepaintPicture(false);
            m_strShownStatus = m_strStatus;
        }
    } else if (nIDEvent == kAutoStartTimer) {
        // Stopping first clears m_bPreviewing, so OnPreview builds a new capture window even if
        // the user started a preview before this timer fired.
        OnStop();
        OnPreview();
        KillTimer(kAutoStartTimer);
    }
}

void CVistrelDlg::RepaintPicture(bool erase) {
    InvalidateRect(&m_rcPicture, erase);
    UpdateWindow();
}

void CVistrelDlg::Paint() {
    PaintDC dc(this);
    if (IsIconic()) {
        SendMessage(WM_ICONERASEBKGND, WPARAM(dc.GetSafeHdc()), 0);
        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        Rect rect = GetClientRect();
        Point at = CenteredIconOrigin(rect.Width(), rect.Height(), cxIcon, cyIcon);
        dc.DrawIcon(at.x, at.y, m_hIcon);
    } else if (m_bPreviewing && m_frame.GetSafeHandle()) {
        // Gives the frame's own size, the source size for the stretch, so a 640 by 480 frame fills
        // the rectangle just as a 320 by 240 one does.
        m_frame.GetBitmap(&m_bm);
        m_memDC.DeleteDC();
        m_memDC.CreateCompatibleDC(&dc);
        m_memDC.SelectObject(&m_frame);
        dc.StretchBlt(m_rcPicture.left, m_rcPicture.top, m_rcPicture.Width(), m_rcPicture.Height(),
                      &m_memDC, 0, 0, m_bm.bmWidth, m_bm.bmHeight, SRCCOPY);
    }
    // Drawn after the frame so that it lies on top; an empty sentence draws nothing.
    if (m_bPreviewing && !IsIconic()) {
        PaintStatusLine(dc, m_rcPicture, m_strStatus, Application::DialogText(),
                        Application::DialogBackground());
    }
}

LRESULT CVistrelDlg::OnCaptureStatus(Hwnd hCapWnd, int nID, const char* text, void* self) {
    // OnPreview passed this dialog as the callback's user value.
    auto* pDlg = static_cast<CVistrelDlg*>(self);
    if (pDlg->m_hCapWnd != hCapWnd) {
        return 0;  // a preview's window since let go
    }
    // The frame pump paints it at its next tick.
    pDlg->m_strStatus = StatusSentence(nID, text);
    return 1;
}

// ---- saving and recording -------------------------------------------------------

void CVistrelDlg::OnSave() {
    // A live frame is refused, since the next tick would replace it.
    if (!m_bFrozen || !m_hFrame) {
        return;
    }
    m_pSaveDlg->OfferFrame(this, m_frame, m_hFrame);
}

void CVistrelDlg::OnVideo() {
    if (m_bFrozen) {
        return;
    }
    // Recording gets a capture window of its own, apart from the preview's; OnEndRequest stops a
    // recording through this handle.
    m_pTimeDlg->m_hCapWnd = capCreateCaptureWindowA(
        kCaptureWindowName, kCaptureWindowStyle, m_rcPicture.left, m_rcPicture.top,
        m_rcPicture.Width(), m_rcPicture.Height(), GetSafeHwnd(), kCaptureId);
    // The dialog is modeless and may still be open from an earlier press; then only its capture
    // window changes.
    if (!m_pTimeDlg->GetSafeHwnd()) {
        m_pTimeDlg->Create(IDD_TIME, this);
    }
}

// ---- About and Help -------------------------------------------------------------

void CVistrelDlg::OnAbout() {
    m_sound.Play("cheer.wav");
    auto dlgAbout = std::make_unique<CAboutDlg>();
    dlgAbout->DoModal();
}

void CVistrelDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits of a system command are reserved for the system, so they are masked off
    // before comparing.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        DefWindowProc(WM_SYSCOMMAND, nID, lParam);
    }
}

void CVistrelDlg::OnHelp() {
    auto dlgHelp = std::make_unique<CHelpDlg>(nullptr);
    dlgHelp->DoModal();
}

// ---- the About box ----------------------------------------------------------------

CAboutDlg::CAboutDlg() : Dialog(IDD_ABOUTBOX, nullptr) {}

void CAboutDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
}

const MessageMap* CAboutDlg::GetMessageMap() const {
    static const MessageMap map{Dialog::GetMessageMap(), {}};
    return &map;
}
