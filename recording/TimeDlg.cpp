#include "recording/TimeDlg.h"

#include <string>

#include "capture/Capture.h"
#include "platform/toolkit/Application.h"
#include "res/resource.h"

using namespace platform;

namespace {

constexpr const char* kCaptureFile = "C:\\MyVideo.avi";
constexpr int kShortest = 1;
constexpr int kLongest = 20;

// What the capture window reports when a recording fails, for the one
// sentence the user is shown.
std::string g_captureError;

LRESULT OnCaptureError(Hwnd, int nID, const char* text) {
    if (nID != 0 && text) {
        g_captureError = text;
    }
    return 1;
}

}  // namespace

CTimeDlg::CTimeDlg(Window* pParent) : Dialog(IDD_TIME, pParent) {}

CTimeDlg::~CTimeDlg() {
    ReleaseCaptureWindow();
}

void CTimeDlg::ReleaseCaptureWindow() {
    platform::DestroyWindow(m_hCapWnd);
    m_hCapWnd = Hwnd();
}

const MessageMap* CTimeDlg::GetMessageMap() const {
    static const MessageMap map{Dialog::GetMessageMap(), {}};
    return &map;
}

void CTimeDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SECONDS, m_nSeconds);
    DDX_Check(pDX, IDC_SOUND, m_bSound);
}

bool CTimeDlg::Init() {
    Dialog::Init();
    SendDlgItemMessage(IDC_SPIN, UDM_SETRANGE32, kShortest, kLongest);
    return true;
}

void CTimeDlg::OnOK() {
    UpdateData(true);
    RecordVideo(m_nSeconds, m_bSound);
}

void CTimeDlg::OnCancel() {
    ReleaseCaptureWindow();
    DestroyWindow();
}

void CTimeDlg::RecordVideo(int seconds, int sound) {
    const char* szCaptureFile = kCaptureFile;

    capSend(m_hCapWnd, WM_CAP_GET_SEQUENCE_SETUP, sizeof(CAPTUREPARMS), LPARAM(&m_capParms));
    m_capParms.fLimitEnabled = 1;
    m_capParms.wTimeLimit = std::uint32_t(seconds);
    m_capParms.fCaptureAudio = std::uint32_t(sound);

    // A recording is reported done only when the capture window says the file
    // is written; otherwise the user learns what failed.
    g_captureError.clear();
    bool recorded = false;
    const bool haveWindow = IsWindow(m_hCapWnd);
    capSend(m_hCapWnd, WM_CAP_SET_CALLBACK_ERRORA, 0, LPARAM(CapErrorCallback(&OnCaptureError)));
    capSend(m_hCapWnd, WM_CAP_DRIVER_CONNECT);
    capSend(m_hCapWnd, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM(szCaptureFile));
    capSend(m_hCapWnd, WM_CAP_SET_SEQUENCE_SETUP, sizeof(CAPTUREPARMS), LPARAM(&m_capParms));
    if (IsWindow(m_hCapWnd)) {
        recorded = platform::SendMessage(m_hCapWnd, WM_CAP_SEQUENCE, 0, 0) != 0;
    }
    capSend(m_hCapWnd, WM_CAP_STOP);
    capSend(m_hCapWnd, WM_CAP_DRIVER_DISCONNECT);
    capSend(m_hCapWnd, WM_CAP_SET_CALLBACK_ERRORA, 0, 0);
    ReleaseCaptureWindow();

    if (recorded) {
        MessageBox(this, "Your Video has filmed successfuly!\n It's in C:\\MyVideo.avi!");
    } else if (!haveWindow) {
        MessageBox(this, "Could not record the movie: no capture window could be made.");
    } else if (!g_captureError.empty()) {
        MessageBox(this, g_captureError);  // one sentence saying what failed and where
    } else {
        MessageBox(this, "Could not record the movie.");
    }

    DestroyWindow();
}
