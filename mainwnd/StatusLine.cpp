#include "mainwnd/StatusLine.h"

#include "platform/language/Translate.h"
#include "platform/videocap/CaptureWindow.h"

using namespace platform;

std::string StatusSentence(int nID, const char* text) {
    switch (nID) {
        case CAP_STATUS_FRAMES:
            return {};
        case CAP_STATUS_NO_CAMERA:
            //: "Test picture" and "Settings" are the names of the camera source's entry and the
            //: button.
            return Tr("StatusLine",
                      "No camera found. Connect one, or choose Test picture in Settings.");
        case CAP_STATUS_BUSY:
            return Tr("StatusLine", "The camera is in use by another program.");
        case CAP_STATUS_LOST:
            return Tr("StatusLine", "The camera was disconnected.");
        case CAP_STATUS_UNSUPPORTED:
            return Tr("StatusLine", "The camera sends a format Vistrel cannot show.");
        default:
            return text ? text : "";
    }
}

void PaintStatusLine(DC& dc, const Rect& rcPicture, const std::string& sentence, ColorRef color,
                     ColorRef background) {
    if (sentence.empty()) {
        return;
    }
    // The band is filled first, so that the line drawn at every tick stays
    // crisp and a shorter line leaves nothing of a longer one behind.
    // Room for two lines, should the sentence not fit on one.
    const int height = dc.LineHeight() * 3;
    const int top = rcPicture.top + (rcPicture.Height() - height) / 2;
    // Inside the group box's frame, which stays whole.
    const int margin = dc.LineHeight();
    const Rect band{rcPicture.left + margin / 2, top, rcPicture.right - margin / 2, top + height};
    dc.FillSolidRect(band, background);
    dc.SetTextColor(color);
    dc.DrawText(sentence,
                Rect{band.left + margin / 2, band.top, band.right - margin / 2, band.bottom},
                DT_CENTER | DT_VCENTER);
}
