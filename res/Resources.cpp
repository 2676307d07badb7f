// The resource script: dialog templates, the system-menu string, pictures,
// icons and the version block.

#include "res/Resources.h"

#include <array>
#include <string_view>

#include "platform/toolkit/Window.h"
#include "res/Version.h"

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

// The row order of the control tables below is the order in which Tab visits these controls. It
// also matters for the spin control: UDS_AUTOBUDDY pairs it with the control just before it, so
// its row must stay right after the edit box. UDS_SETBUDDYINT writes the number into that box,
// which is why the box can be read-only.
constexpr std::uint32_t TABSTOP = platform::WS_TABSTOP;

// Main window, 102.
constexpr ControlTemplate kMainControls[] = {
    {ControlKind::DefPushButton, 1, "EXIT", 276, 206, 50, 15, TABSTOP},
    {ControlKind::PushButton, IDC_SETTINGS, "Settings", 277, 23, 50, 14, TABSTOP},
    {ControlKind::GroupBox, IDC_PICTURE, "Your Pictue...", 24, 20, 240, 183, 0,
     platform::WS_EX_CLIENTEDGE | platform::WS_EX_DLGMODALFRAME},
    {ControlKind::PushButton, IDC_PREVIEW, "Preview", 276, 47, 50, 14, TABSTOP},
    {ControlKind::PushButton, IDC_SNAPSHOT, "Snapshot", 276, 71, 50, 14, TABSTOP},
    {ControlKind::PushButton, IDC_VIDEO, "VIDEO(*.avi)", 275, 97, 50, 14, TABSTOP},
    {ControlKind::DefPushButton, IDC_ABOUT, "ABOUT", 86, 206, 50, 15, TABSTOP},
    {ControlKind::DefPushButton, IDC_HELPBOX, "HELP", 24, 206, 50, 15, TABSTOP},
    {ControlKind::PushButton, IDC_SAVE, "SAVE", 275, 124, 50, 14, TABSTOP},
    {ControlKind::PushButton, IDC_STOP, "STOP", 275, 152, 50, 14, TABSTOP},
};

// Save dialog, 134.
constexpr ControlTemplate kSaveControls[] = {
    {ControlKind::DefPushButton, IDC_YES, "YES", 130, 86, 36, 14, TABSTOP},
    {ControlKind::PushButton, IDC_NO, "NO", 26, 86, 36, 14, TABSTOP},
    {ControlKind::Text, IDC_STATIC, "Do you want to save this picture?", 23, 17, 139, 11},
    {ControlKind::Text, IDC_STATIC, "If yes - Enter FULL path:", 24, 28, 142, 11},
    {ControlKind::Edit, IDC_NAME, "", 25, 41, 93, 12, TABSTOP | platform::ES_AUTOHSCROLL},
    {ControlKind::Text, IDC_STATIC, ".bmp", 119, 43, 30, 9},
    {ControlKind::Text, IDC_STATIC,
     "---------------------------------------------------------------------------------", 15, 54,
     161, 10},
    {ControlKind::Text, IDC_STATIC, "Attention: If Only Name Is Given, The Pic. Will ", 25, 63, 151,
     9},
    {ControlKind::Text, IDC_STATIC, "Be Saved in the Root of C:\\", 25, 72, 147, 10},
};

// Recording dialog, 136.
constexpr ControlTemplate kTimeControls[] = {
    {ControlKind::DefPushButton, 1, "Record", 123, 17, 50, 14, TABSTOP},
    {ControlKind::PushButton, 2, "Cancel", 123, 89, 50, 14, TABSTOP},
    {ControlKind::Text, IDC_STATIC, "Sec.", 66, 37, 28, 11},
    {ControlKind::Text, IDC_STATIC, "Please set the movie length:", 13, 18, 91, 13},
    {ControlKind::Edit, IDC_SECONDS, "", 21, 34, 31, 15,
     TABSTOP | platform::ES_READONLY | platform::ES_AUTOHSCROLL},
    {ControlKind::UpDown, IDC_SPIN, "Spin1", 52, 33, 10, 16,
     platform::UDS_SETBUDDYINT | platform::UDS_AUTOBUDDY | platform::UDS_ARROWKEYS},
    {ControlKind::Text, IDC_STATIC, "Do you want to record sound as well?", 13, 55, 124, 13},
    {ControlKind::AutoCheckBox, IDC_SOUND, "I want sound in film.", 22, 70, 92, 11, TABSTOP},
};

// About box, 100. The author lines stand in the band left of the picture.
constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::Icon, IDC_STATIC, "", 11, 17, 21, 20, 0, 0, IDR_MAINFRAME},
    {ControlKind::Text, IDC_STATIC, "Vistrel Version 1.0", 45, 15, 102, 8},
    {ControlKind::DefPushButton, 1, "OK", 178, 7, 50, 14, TABSTOP},
    {ControlKind::Picture, IDC_STATIC, "", 155, 30, 59, 77, 0, 0, IDB_ABOUT},
    {ControlKind::Text, IDC_STATIC, "A small webcam tool:", 47, 30, 97, 9},
    {ControlKind::Text, IDC_STATIC, "live picture, snapshots", 47, 40, 97, 9},
    {ControlKind::Text, IDC_STATIC, "as .bmp and short", 47, 50, 97, 9},
    {ControlKind::Text, IDC_STATIC, "movies as .avi.", 47, 60, 97, 9},
    {ControlKind::Text, IDC_STATIC, "Written by the", 47, 80, 97, 9},
    {ControlKind::Text, IDC_STATIC, "Vistrel developers.", 47, 90, 97, 9},
};

// Help box, 135.
constexpr ControlTemplate kHelpControls[] = {
    {ControlKind::DefPushButton, 1, "OK", 72, 189, 50, 14, TABSTOP},
    {ControlKind::Icon, IDC_STATIC, "", 13, 13, 20, 20, 0, 0, IDI_HELP},
    {ControlKind::Text, IDC_STATIC,
     "In order to capture you must have a digital camera driver installed on the computer.", 41, 37,
     126, 25},
    {ControlKind::Text, IDC_STATIC,
     "This software can use any  camera that installed on the computer (if you have", 39, 66, 131,
     24},
    {ControlKind::Text, IDC_STATIC,
     "more than one camera, you need to set the chosen camera to be the default one). ", 37, 88,
     137, 20},
    {ControlKind::Text, IDC_STATIC, "The supported formats are: *.bmp or *.avi files. ", 38, 113,
     127, 17},
    {ControlKind::Text, IDC_STATIC,
     "Settings button - Makes you able to choose your favorite resolution and pixels depth.", 39,
     135, 132, 18},
    {ControlKind::Text, IDC_STATIC, "You can save a picture only after you take a snepshot.", 37,
     157, 135, 18},
};

// The high half adds up window-style bits: 0x8000 popup, 0x1000 visible, 0x00C0 caption, 0x0008
// system menu and 0x0002 minimise box make 0x90CA. The low half, 0x00C0, is the same in all four
// styles: 0x80 is the modal frame and 0x40 says that the template names its own font.
constexpr std::uint32_t kMainStyle = 0x90CA00C0;  // popup, visible, caption, sysmenu, minimise
// Without the system-menu bit the title bar has no close box, so YES and NO are the buttons that
// end the dialog.
constexpr std::uint32_t kSaveStyle = 0x90C000C0;  // popup, visible, caption, no system menu
// The main window's style less the minimise bit: 0x90CA - 0x0002 = 0x90C8.
constexpr std::uint32_t kTimeStyle = 0x90C800C0;  // popup, visible, caption, system menu
// The visible bit is left out, 0x90C8 - 0x1000 = 0x80C8, so the template alone does not put the
// box on the screen.
constexpr std::uint32_t kBoxStyle = 0x80C800C0;   // popup, caption, system menu, modal frame

// Positions and sizes are in dialog units, which scale with the font, so a unit in the 10-point
// help box covers more pixels than in the 8-point dialogs. A control must fit inside its dialog:
// EXIT ends at 276 + 50 = 326 of 341 across and 206 + 15 = 221 of 234 down. Control ids need to be
// unique only within one dialog, as 1003 is both Preview and NO. CSaveDlg repeats 134 as a
// literal, so IDD_SAVE cannot be renumbered alone.
const DialogTemplate kDialogs[] = {
    {IDD_VISTREL_DIALOG, "Vistrel", 0, 0, 341, 234, kMainStyle, platform::WS_EX_APPWINDOW,
     "MS Sans Serif", 8, kMainControls},
    {IDD_SAVE, "Saving picture as Bitmap file", 0, 0, 189, 114, kSaveStyle, 0, "MS Sans Serif", 8,
     kSaveControls},
    {IDD_TIME, "Pick movie length (in seconds)", 0, 0, 186, 118, kTimeStyle, 0, "MS Sans Serif", 8,
     kTimeControls},
    {IDD_ABOUTBOX, "About Vistrel", 0, 0, 235, 121, kBoxStyle, 0, "MS Sans Serif", 8,
     kAboutControls},
    {IDD_HELP, "Help", 0, 0, 187, 210, kBoxStyle, 0, "MS Sans Serif", 10, kHelpControls},
};

// The ampersand is not displayed; it makes the A the entry's keyboard letter.
const platform::StringResource kStrings[] = {
    {IDS_ABOUTBOX, "&About Vistrel..."},
};

// One icon id with two files, for a large and a small size. The leading ":/" makes these Qt
// resource paths, so the names are looked up among the program's resources and not on disk.
constexpr std::string_view kMainIcon[] = {":/res/images/icon128-32.png",
                                          ":/res/images/icon128-16.png"};
constexpr std::string_view kHelpIcon[] = {":/res/images/icon132.png"};
constexpr std::string_view kSplash[] = {":/res/images/splash130.bmp"};
constexpr std::string_view kAbout[] = {":/res/images/about133.bmp"};

const platform::ImageResource kIcons[] = {
    {IDR_MAINFRAME, kMainIcon},
    {IDI_HELP, kHelpIcon},
};
const platform::ImageResource kBitmaps[] = {
    {IDB_SPLASH, kSplash},
    {IDB_ABOUT, kAbout},
};

// The members are filled by position. kBitmaps and kIcons have the same type, so swapping them
// would still compile but put the pictures in the wrong lists. The arrays stand above the table
// because objects in one file are initialised in the order of their definitions.
const platform::ResourceTable kTable{
    kDialogs,
    kStrings,
    kBitmaps,
    kIcons,
    {
        VISTREL_VERSION_NUMBERS,    // FileVersion
        VISTREL_VERSION_NUMBERS,    // ProductVersion
        "",                         // CompanyName
        "Vistrel MFC Application",  // FileDescription
        "Vistrel",                  // InternalName
        "",                         // LegalTrademarks
        "Vistrel.EXE",              // OriginalFilename
        "Vistrel Application",      // ProductName
    },
};

}  // namespace

// The table has internal linkage, so other files reach it through this function. The reference
// stays valid until the program ends.
const platform::ResourceTable& VistrelResources() {
    return kTable;
}
