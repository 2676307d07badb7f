/*
 * Runs the save dialog from the offered frame to the written file. OfferFrame stores the frame and
 * opens the window, and OnYes turns the typed name into a path and writes the stored frame there.
 * m_bMayOpen carries the permission to open from one step to the next.
 */
#include "snapshot/SaveDlg.h"

#include "platform/toolkit/Application.h"
#include "platform/toolkit/PaintContexts.h"
#include "res/resource.h"

using namespace platform;

std::string SavePath(std::string_view name) {
    std::string path;
    // "cat" becomes "C:\cat.bmp", while "/tmp/cat" becomes "/tmp/cat.bmp".
    if (name.find_first_of("\\/") == std::string_view::npos) {
        path = "C:\\";
    }
    path.append(name).append(".bmp");
    return path;
}

CSaveDlg::CSaveDlg(Window* pParent) : Dialog(IDD, pParent) {}

CSaveDlg::~CSaveDlg() = default;

const MessageMap* CSaveDlg::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        OnCommand(IDC_NO, &CSaveDlg::OnNo),
        OnCommand(IDC_YES, &CSaveDlg::OnYes),
    };
    static const MessageMap map{Dialog::GetMessageMap(), entries};
    return &map;
}

void CSaveDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME, m_strName);
}

void CSaveDlg::OfferFrame(Window* pMainWnd, Bitmap& frame, const HBitmap& hFrame) {
    ClientDC dc(pMainWnd);
    m_dc.DeleteDC();
    m_dc.CreateCompatibleDC(&dc);
    m_dc.SelectObject(&frame);
    m_hBitmap = hFrame;
    if (!GetSafeHwnd() && m_bMayOpen) {
        Create(IDD, pMainWnd);
    }
}

void CSaveDlg::OnNo() {
    m_bMayOpen = true;
    DestroyWindow();
}

void CSaveDlg::OnYes() {
    m_bMayOpen = false;
    // Copies the edit box into m_strName, so it has to run before the path is built and while the
    // window still exists.
    UpdateData(true);
    const std::string path = SavePath(m_strName);
    SaveFailure failure;
    if (WriteBitmapFile(path.c_str(), m_hBitmap, m_dc.GetSafeHdc(), &failure) != S_OK) {
        // The snapshot is still unsaved: the user may try again with another name.
        MessageBox(this, failure.Sentence());
        m_bMayOpen = true;
    }
    DestroyWindow();
}
