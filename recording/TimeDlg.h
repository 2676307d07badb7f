#pragma once

#include <string>

#include "platform/toolkit/Dialog.h"
#include "platform/videocap/CaptureWindow.h"

// The movie-length dialog: picks 1 to 20 seconds and whether to record sound,
// then records through the capture window the main window made for it.
class CTimeDlg : public platform::Dialog {
public:
    explicit CTimeDlg(platform::Window* pParent);
    ~CTimeDlg() override;

    platform::CAPTUREPARMS m_capParms{};
    platform::Hwnd m_hCapWnd;
    int m_nSeconds = 1;
    int m_bSound = 0;

    void RecordVideo(int seconds, int sound);

protected:
    void DoDataExchange(platform::DataExchange* pDX) override;
    bool Init() override;
    void OnOK() override;
    void OnCancel() override;
    const platform::MessageMap* GetMessageMap() const override;

private:
    // The capture window reports why a recording failed, for the one sentence
    // the user is shown.
    static platform::LRESULT OnCaptureError(platform::Hwnd hCapWnd, int nID, const char* text,
                                            void* self);
    std::string m_strCaptureError;
};
