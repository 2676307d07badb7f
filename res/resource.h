#pragma once

// Resource ids.

// Dialog templates
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_VISTREL_DIALOG = 102;
inline constexpr unsigned IDD_SAVE = 134;
inline constexpr unsigned IDD_HELP = 135;
inline constexpr unsigned IDD_TIME = 136;

// Strings
inline constexpr unsigned IDS_ABOUTBOX = 101;

// Icons and bitmaps
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDB_SPLASH = 130;
inline constexpr unsigned IDI_HELP = 132;
inline constexpr unsigned IDB_ABOUT = 133;

// Main window controls
inline constexpr unsigned IDC_PICTURE = 1000;
inline constexpr unsigned IDC_SETTINGS = 1002;
inline constexpr unsigned IDC_PREVIEW = 1003;
inline constexpr unsigned IDC_SNAPSHOT = 1004;
inline constexpr unsigned IDC_VIDEO = 1005;
inline constexpr unsigned IDC_SAVE = 1006;
inline constexpr unsigned IDC_STOP = 1007;
inline constexpr unsigned IDC_ABOUT = 2;
inline constexpr unsigned IDC_HELPBOX = 3;

// Save dialog controls
inline constexpr unsigned IDC_NO = 1003;
inline constexpr unsigned IDC_YES = 1004;
inline constexpr unsigned IDC_NAME = 1005;

// Recording dialog controls
inline constexpr unsigned IDC_SECONDS = 1007;
inline constexpr unsigned IDC_SPIN = 1009;
inline constexpr unsigned IDC_SOUND = 1010;

// The window-menu entry that opens the About box
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
