/*
 * Takes a movie length and a sound choice, then records through the capture window whose handle is
 * in m_hCapWnd. OK copies the controls into the members and calls RecordVideo, which sets up the
 * capture window, runs the sequence, tells the user the outcome and destroys the dialog. Meanwhile
 * OnCaptureError keeps the text of a failure in m_strCaptureError for that message. The handle is
 * emptied at the end, so another recording needs a new one.
 */
#include "recording/TimeDlg.h"

#include <string>

#include "capture/Capture.h"
#include "platform/language/Translate.h"
#include "platform/toolkit/Application.h"
#include "res/resource.h"

using namespace platform;

namespace {

constexpr const char* kCaptureFile = "C:\\MyVideo.avi";
constexpr int kShortest = 1;
constexpr int kLongest = 20;

}  // namespace

LRESULT CTimeDlg::OnCaptureError(Hwnd, int nID, const char* text, void* self) {
    // An ID of 0 must not wipe the text kept so far; of several errors the last one stays.
    if (nID != 0 && text) {
        static_cast<CTimeDlg*>(self)->m_strCaptureError = text;
    }
    return 1;
}

CTimeDlg::CTimeDlg(Window* pParent) : Dialog(IDD_TIME, pParent) {}

CTimeDlg::~CTimeDlg() = default;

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
    DestroyWindow();
}

void CTimeDlg::RecordVideo(int seconds, int sound) {
    const char* szCaptureFile = kCaptureFile;

    // The current settings are read first, so only the three fields below change when the whole
    // struct is sent back after connecting.
    capSend(m_hCapWnd, WM_CAP_GET_SEQUENCE_SETUP, sizeof(CAPTUREPARMS), LPARAM(&m_capParms));
    m_capParms.fLimitEnabled = 1;
    m_capParms.wTimeLimit = std::uint32_t(seconds);
    m_capParms.fCaptureAudio = std::uint32_t(sound);

    // A recording is reported done only when the capture window says the file
    // is written; otherwise the user learns what failed.
    m_strCaptureError.clear();
    bool recorded = false;
    // Noted now because the handle is emptied before the message is chosen.
    const bool haveWindow = IsWindow(m_hCapWnd);
    // Set before connecting, so that a failure to connect can be reported too.
    capSend(m_hCapWnd, WM_CAP_SET_CALLBACK_ERRORA, WPARAM(this),
            LPARAM(CapErrorCallback(&OnCaptureError)));
    capSend(m_hCapWnd, WM_CAP_DRIVER_CONNECT);
    capSend(m_hCapWnd, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM(szCaptureFile));
    capSend(m_hCapWnd, WM_CAP_SET_SEQUENCE_SETUP, sizeof(CAPTUREPARMS), LPARAM(&m_capParms));
    if (IsWindow(m_hCapWnd)) {
        recorded = platform::SendMessage(m_hCapWnd, WM_CAP_SEQUENCE, 0, 0) != 0;
    }
    capSend(m_hCapWnd, WM_CAP_STOP);
    capSend(m_hCapWnd, WM_CAP_DRIVER_DISCONNECT);
    capSend(m_hCapWnd, WM_CAP_SET_CALLBACK_ERRORA, 0, 0);
    m_hCapWnd = Hwnd();

    if (recorded) {
        //: %1 is the movie's file. The English sentence has its mistakes; a translation need not.
        MessageBox(this, Fill(Tr("CTimeDlg", "Your Video has filmed successfuly!\n It's in %1!"),
                              {kCaptureFile}));
    } else if (!haveWindow) {
        MessageBox(this,
                   Tr("CTimeDlg", "Could not record the movie: no capture window could be made."));
    } else if (!m_strCaptureError.empty()) {
        MessageBox(this, m_strCaptureError);  // one sentence saying what failed and where
    } else {
        MessageBox(this, Tr("CTimeDlg", "Could not record the movie."));
    }

    // Comes last because the message boxes above are given this dialog as their parent.
    DestroyWindow();
}
