#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gdi.h"
#include "platform/toolkit/Dialog.h"
#include "snapshot/BitmapFile.h"

// What went wrong in a save, and where, for the one sentence the user reads.
struct SaveFailure {
    std::string where;             // the file, as this system names it where that is known
    std::string reason;            // "the folder does not exist", ...
    std::string Sentence() const;  // "Could not save <where>: <reason>."
};

// The path YES writes to for the typed name: "C:\" in front when the name
// holds no path separator ("\", or "/" as on this system), ".bmp" always
// appended. Paths of any length.
std::string SavePath(std::string_view name);

// The modeless save dialog (template 134): asks whether to save the frozen
// snapshot, and under which name.
class CSaveDlg : public platform::Dialog {
public:
    enum { IDD = 134 };

    explicit CSaveDlg(platform::Window* pParent = nullptr);
    ~CSaveDlg() override;

    // Set by Snapshot and NO, cleared by YES and STOP: SAVE may show the dialog.
    bool m_bMayOpen = false;
    // The memory context SAVE selects the frozen frame into.
    platform::DC m_dc;
    // The frame to write, as SAVE handed it over; the clipboard's, not ours.
    platform::HBitmap m_hBitmap;
    // The text of edit box 1005, kept between openings.
    std::string m_strName;

    // SAVE's part once the main window found a frozen frame: selects `frame`
    // into a new memory context compatible with the main window, takes
    // `hFrame` as the frame to write, and shows the dialog if it has no window
    // and may open. The context and handle are replaced on every call, also
    // when the dialog stays as it is.
    void OfferFrame(platform::Window* pMainWnd, platform::Bitmap& frame,
                    const platform::HBitmap& hFrame);

    // Writes `hBitmap` as a .bmp file of its own depth. The file takes the
    // name only when complete; on failure an existing file is left as it was.
    // S_OK or E_FAIL; `failure`, when given, says what failed and where.
    static platform::HRESULT WriteBitmapFile(const char* fileName, const platform::HBitmap& hBitmap,
                                             platform::HDC hDC, SaveFailure* failure = nullptr);

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void DoDataExchange(platform::DataExchange* pDX) override;

    void OnNo();
    void OnYes();
};
