/*
 * Builds a dialog from the IDD_HELP template and leaves data exchange and message handling to its
 * base class.
 */
#include "info/HelpDlg.h"

#include "res/resource.h"

using namespace platform;

CHelpDlg::CHelpDlg(Window* pParent) : Dialog(IDD_HELP, pParent) {}

void CHelpDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
}

const MessageMap* CHelpDlg::GetMessageMap() const {
    static const MessageMap map{Dialog::GetMessageMap(), {}};
    return &map;
}
