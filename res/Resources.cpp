// The resource script: dialog templates, the system-menu string, pictures,
// icons and the version block.

#include "res/Resources.h"

#include <array>
#include <string_view>

#include "platform/language/Translate.h"
#include "platform/toolkit/Window.h"
#include "res/Version.h"

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

// Short name for the style that lets the Tab key stop at a control; plain texts, icons and
// pictures leave it out. The order of the rows matters as well: in a Win32 template Tab visits
// controls in that order, and UDS_AUTOBUDDY makes an up-down control serve the control just before
// it. The IDC_SPIN row must therefore stay directly after IDC_SECONDS, or the arrows would drive
// another control.
constexpr std::uint32_t TABSTOP = platform::WS_TABSTOP;

// Main window, 102.
constexpr ControlTemplate kMainControls[] = {
    {ControlKind::DefPushButton, 1, TRANSLATE_NOOP("Resources", "EXIT"), 276, 206, 50, 15, TABSTOP},
    {ControlKind::PushButton, IDC_SETTINGS, TRANSLATE_NOOP("Resources", "Settings"), 277, 23, 50,
     14, TABSTOP},
    //: The frame around the live picture. The English word is misspelt; a translation need not be.
    {ControlKind::GroupBox, IDC_PICTURE, TRANSLATE_NOOP("Resources", "Your Pictue..."), 24, 20, 240,
     183, 0, platform::WS_EX_CLIENTEDGE | platform::WS_EX_DLGMODALFRAME},
    {ControlKind::PushButton, IDC_PREVIEW, TRANSLATE_NOOP("Resources", "Preview"), 276, 47, 50, 14,
     TABSTOP},
    {ControlKind::PushButton, IDC_SNAPSHOT, TRANSLATE_NOOP("Resources", "Snapshot"), 276, 71, 50,
     14, TABSTOP},
    {ControlKind::PushButton, IDC_VIDEO, TRANSLATE_NOOP("Resources", "VIDEO(*.avi)"), 275, 97, 50,
     14, TABSTOP},
    {ControlKind::DefPushButton, IDC_ABOUT, TRANSLATE_NOOP("Resources", "ABOUT"), 86, 206, 50, 15,
     TABSTOP},
    {ControlKind::DefPushButton, IDC_HELPBOX, TRANSLATE_NOOP("Resources", "HELP"), 24, 206, 50, 15,
     TABSTOP},
    {ControlKind::PushButton, IDC_SAVE, TRANSLATE_NOOP("Resources", "SAVE"), 275, 124, 50, 14,
     TABSTOP},
    {ControlKind::PushButton, IDC_STOP, TRANSLATE_NOOP("Resources", "STOP"), 275, 152, 50, 14,
     TABSTOP},
};

// Save dialog, 134.
constexpr ControlTemplate kSaveControls[] = {
    {ControlKind::DefPushButton, IDC_YES, TRANSLATE_NOOP("Resources", "YES"), 130, 86, 36, 14,
     TABSTOP},
    {ControlKind::PushButton, IDC_NO, TRANSLATE_NOOP("Resources", "NO"), 26, 86, 36, 14, TABSTOP},
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP("Resources", "Do you want to save this picture?"), 23, 17, 139, 11},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "If yes - Enter FULL path:"), 24,
     28, 142, 11},
    {ControlKind::Edit, IDC_NAME, "", 25, 41, 93, 12, TABSTOP | platform::ES_AUTOHSCROLL},
    {ControlKind::Text, IDC_STATIC, ".bmp", 119, 43, 30, 9},
    {ControlKind::Text, IDC_STATIC,
     "---------------------------------------------------------------------------------", 15, 54,
     161, 10},
    //: This line and the next are one sentence, broken over two lines.
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP("Resources", "Attention: If Only Name Is Given, The Pic. Will "), 25, 63, 151,
     9},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "Be Saved in the Root of C:\\"), 25,
     72, 147, 10},
};

// Recording dialog, 136.
constexpr ControlTemplate kTimeControls[] = {
    {ControlKind::DefPushButton, 1, TRANSLATE_NOOP("Resources", "Record"), 123, 17, 50, 14,
     TABSTOP},
    {ControlKind::PushButton, 2, TRANSLATE_NOOP("Resources", "Cancel"), 123, 89, 50, 14, TABSTOP},
    //: Short for seconds, after the movie length.
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "Sec."), 66, 37, 28, 11},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "Please set the movie length:"), 13,
     18, 91, 13},
    {ControlKind::Edit, IDC_SECONDS, "", 21, 34, 31, 15,
     TABSTOP | platform::ES_READONLY | platform::ES_AUTOHSCROLL},
    {ControlKind::UpDown, IDC_SPIN, "Spin1", 52, 33, 10, 16,
     platform::UDS_SETBUDDYINT | platform::UDS_AUTOBUDDY | platform::UDS_ARROWKEYS},
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP("Resources", "Do you want to record sound as well?"), 13, 55, 124, 13},
    {ControlKind::AutoCheckBox, IDC_SOUND, TRANSLATE_NOOP("Resources", "I want sound in film."), 22,
     70, 92, 11, TABSTOP},
};

// About box, 100. The author lines stand in the band left of the picture.
constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::Icon, IDC_STATIC, "", 11, 17, 21, 20, 0, 0, IDR_MAINFRAME},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "Vistrel Version 1.0"), 45, 15, 102,
     8},
    {ControlKind::DefPushButton, 1, TRANSLATE_NOOP("Resources", "OK"), 178, 7, 50, 14, TABSTOP},
    {ControlKind::Picture, IDC_STATIC, "", 155, 30, 59, 77, 0, 0, IDB_ABOUT},
    //: This line and the next three are one sentence, one line each.
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "A small webcam tool:"), 47, 30, 97,
     9},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "live picture, snapshots"), 47, 40,
     97, 9},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "as .bmp and short"), 47, 50, 97,
     9},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "movies as .avi."), 47, 60, 97, 9},
    //: This line and the next are one sentence.
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "Written by the"), 47, 80, 97, 9},
    {ControlKind::Text, IDC_STATIC, TRANSLATE_NOOP("Resources", "Vistrel developers."), 47, 90, 97,
     9},
};

// Help box, 135.
constexpr ControlTemplate kHelpControls[] = {
    {ControlKind::DefPushButton, 1, TRANSLATE_NOOP("Resources", "OK"), 72, 189, 50, 14, TABSTOP},
    {ControlKind::Icon, IDC_STATIC, "", 13, 13, 20, 20, 0, 0, IDI_HELP},
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP(
         "Resources",
         "In order to capture you must have a digital camera driver installed on the computer."),
     41, 37, 126, 25},
    //: This text and the next are one sentence, broken over two texts.
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP(
         "Resources",
         "This software can use any  camera that installed on the computer (if you have"),
     39, 66, 131, 24},
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP(
         "Resources",
         "more than one camera, you need to set the chosen camera to be the default one). "),
     37, 88, 137, 20},
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP("Resources", "The supported formats are: *.bmp or *.avi files. "), 38, 113, 127,
     17},
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP(
         "Resources",
         "Settings button - Makes you able to choose your favorite resolution and pixels depth."),
     39, 135, 132, 18},
    //: The English "snepshot" is misspelt; a translation need not be.
    {ControlKind::Text, IDC_STATIC,
     TRANSLATE_NOOP("Resources", "You can save a picture only after you take a snepshot."), 37, 157,
     135, 18},
};

// The parts add up as 0x80000000 popup, 0x10000000 visible, 0x00C00000 caption, 0x00080000 system
// menu and 0x00020000 minimise box, which gives 0x90CA0000; the low 0xC0 is common to all four
// styles. The main window alone has the minimise bit.
constexpr std::uint32_t kMainStyle = 0x90CA00C0;  // popup, visible, caption, sysmenu, minimise
// This is kTimeStyle less the system menu bit: 0x90C800C0 - 0x00080000 = 0x90C000C0. Without that
// bit a Win32 title bar has no close box, which leaves the answer to the YES and NO buttons.
constexpr std::uint32_t kSaveStyle = 0x90C000C0;  // popup, visible, caption, no system menu
// This is kMainStyle less the minimise bit: 0x90CA00C0 - 0x00020000 = 0x90C800C0.
constexpr std::uint32_t kTimeStyle = 0x90C800C0;  // popup, visible, caption, system menu
// Shared by the About and Help boxes, so a change here alters both. It is kTimeStyle less the
// visible bit, 0x90C800C0 - 0x10000000, so the template does not itself ask to be shown.
constexpr std::uint32_t kBoxStyle = 0x80C800C0;   // popup, caption, system menu, modal frame

// Each row ties a dialog's ID to its title, position, size, styles, font and control list; a list
// that no row names is never shown. Controls have to fit the size given here: EXIT in the main
// window starts at 276 and is 50 wide, so it ends at 326 of 341, and OK in the Help box ends at
// 189 + 14 = 203 of 210. Check these sums when a size or a control changes. Help uses a font size
// of 10, the others 8.
const DialogTemplate kDialogs[] = {
    //: The main window's title, the program's name.
    {IDD_VISTREL_DIALOG, TRANSLATE_NOOP("Resources", "Vistrel"), 0, 0, 341, 234, kMainStyle,
     platform::WS_EX_APPWINDOW, "MS Sans Serif", 8, kMainControls},
    {IDD_SAVE, TRANSLATE_NOOP("Resources", "Saving picture as Bitmap file"), 0, 0, 189, 114,
     kSaveStyle, 0, "MS Sans Serif", 8, kSaveControls},
    {IDD_TIME, TRANSLATE_NOOP("Resources", "Pick movie length (in seconds)"), 0, 0, 186, 118,
     kTimeStyle, 0, "MS Sans Serif", 8, kTimeControls},
    {IDD_ABOUTBOX, TRANSLATE_NOOP("Resources", "About Vistrel"), 0, 0, 235, 121, kBoxStyle, 0,
     "MS Sans Serif", 8, kAboutControls},
    {IDD_HELP, TRANSLATE_NOOP("Resources", "Help"), 0, 0, 187, 210, kBoxStyle, 0, "MS Sans Serif",
     10, kHelpControls},
};

// The ampersand is not shown as text in a menu: it underlines the letter after it, here the A, and
// makes that the access key. A translation should keep one ampersand, before a letter that suits
// its own wording.
const platform::StringResource kStrings[] = {
    {IDS_ABOUTBOX, TRANSLATE_NOOP("Resources", "&About Vistrel...")},
};

// One icon ID may stand for several files, here a 32 and a 16 variant going by their names. Paths
// that begin with ":/" are looked up in Qt's resource system and not on disk, so a renamed picture
// must be renamed in the resource collection as well.
constexpr std::string_view kMainIcon[] = {":/res/images/icon128-32.png",
                                          ":/res/images/icon128-16.png"};
// An array even for a single file, since every image row takes a list of names.
constexpr std::string_view kHelpIcon[] = {":/res/images/icon132.png"};
// No dialog template above shows this picture; other code can get at it only through its
// IDB_SPLASH row in kBitmaps.
constexpr std::string_view kSplash[] = {":/res/images/splash130.bmp"};
// Fills the picture control of the About box, which spans 155 to 214 across. The text lines beside
// it end at 47 + 97 = 144, so a wider picture control must not grow to the left by more than 11.
constexpr std::string_view kAbout[] = {":/res/images/about133.bmp"};

// The About box shows IDR_MAINFRAME and the Help box shows IDI_HELP, each by the ID at the end of
// its icon control's row. An ID changed here must be changed there too. The name arrays have
// static storage, so a row that holds only a view of one stays valid.
const platform::ImageResource kIcons[] = {
    {IDR_MAINFRAME, kMainIcon},
    {IDI_HELP, kHelpIcon},
};
// Kept apart from the icons because Win32 treats the two as different resource types, each with
// its own IDs.
const platform::ImageResource kBitmaps[] = {
    {IDB_SPLASH, kSplash},
    {IDB_ABOUT, kAbout},
};

// Fields are filled by position. kBitmaps comes before kIcons, and both are arrays of
// ImageResource, so the compiler may well not notice if they are swapped. The version strings
// depend on position too: dropping the LegalTrademarks row would move "Vistrel.EXE" into its
// place. The closing "Resources" is the same word that each TRANSLATE_NOOP in these tables gives
// as its context, so the two must be changed together.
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
    "Resources",
};

}  // namespace

// The one way into these tables from outside, as everything above has internal linkage. The tables
// are const and not all constexpr, so static initialisers in other files should not count on
// finding them filled.
const platform::ResourceTable& VistrelResources() {
    // A reference to the single table, not a copy: it stays valid until the program's statics are
    // destroyed, and callers can only read it.
    return kTable;
}
