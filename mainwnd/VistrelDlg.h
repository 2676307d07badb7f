#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"
#include "platform/toolkit/Dialog.h"
#include "sound/SoundPlayer.h"

class CSaveDlg;
class CTimeDlg;

// Where the minimised window draws its icon: centred in the client area, the
// halves truncated toward zero.
platform::Point CenteredIconOrigin(int clientWidth, int clientHeight, int iconWidth,
                                   int iconHeight);

// The main window: the camera's picture in a large group box, and the buttons.
class CVistrelDlg : public platform::Dialog {
public:
    explicit CVistrelDlg(platform::Window* pParent = nullptr);
    ~CVistrelDlg() override;

    // The main window's shared state.
    std::unique_ptr<CTimeDlg> m_pTimeDlg;
    platform::Hwnd m_hCapWnd;
    platform::DC m_memDC;
    platform::HBitmap m_hFrame;
    std::unique_ptr<CSaveDlg> m_pSaveDlg;
    platform::HIcon m_hIcon;
    platform::BITMAP m_bm{};
    platform::Bitmap m_frame;
    platform::Rect m_rcPicture{};
    bool m_bPreviewing;
    bool m_bFrozen;
    CSoundPlayer m_sound;
    std::string m_strStatus;       // why the live picture has no frame yet; empty once it has
    std::string m_strShownStatus;  // the status line as the frame pump last painted it

    // Commands, also reached through the message table.
    void OnSettings();
    void OnPreview();
    void OnSnapshot();
    void OnStop();
    void OnVideo();
    void OnSave();
    void OnAbout();
    void OnHelp();
    void OnExit();
    // Asked to end from outside the program (logout, Ctrl+C): a recording
    // under way ends as its abort key ends it, so that the movie is kept, and
    // a sound playing stops. Ending the run is the caller's part.
    void OnEndRequest();
    void OnTick(std::uintptr_t nIDEvent);
    void OnSysCommand(platform::UINT nID, platform::LPARAM lParam);
    void Paint();
    platform::HIcon DragIcon();

protected:
    bool Init() override;
    void OnOK() override { OnExit(); }
    void DoDataExchange(platform::DataExchange* pDX) override;
    const platform::MessageMap* GetMessageMap() const override;

private:
    // Invalidates the picture rectangle and paints it at once.
    void RepaintPicture(bool erase);
    // The preview's capture window tells why it has no frames.
    static platform::LRESULT OnCaptureStatus(platform::Hwnd hCapWnd, int nID, const char* text,
                                             void* self);
};

// The About box.
class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg();

protected:
    void DoDataExchange(platform::DataExchange* pDX) override;
    const platform::MessageMap* GetMessageMap() const override;
};
