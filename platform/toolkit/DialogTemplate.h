#pragma once

// Dialog templates: a dialog's caption, frame, font and controls, with
// positions and sizes in dialog units.

#include <cstdint>
#include <span>
#include <string_view>

#include "Message.h"

namespace platform {

enum class ControlKind {
    PushButton,
    DefPushButton,
    GroupBox,
    Text,          // static text, left-aligned, wraps at its width
    Edit,          // edit box
    UpDown,        // up-down control ("msctls_updown32")
    AutoCheckBox,  // check box that toggles itself
    Icon,          // static showing an icon resource
    Picture,       // static showing a bitmap resource
};

inline constexpr UINT IDC_STATIC = 0xFFFF;

// Control styles the layer understands.
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x80;
inline constexpr std::uint32_t ES_READONLY = 0x800;
inline constexpr std::uint32_t UDS_WRAP = 0x1;
inline constexpr std::uint32_t UDS_SETBUDDYINT = 0x2;
inline constexpr std::uint32_t UDS_ALIGNRIGHT = 0x4;
inline constexpr std::uint32_t UDS_AUTOBUDDY = 0x10;
inline constexpr std::uint32_t UDS_ARROWKEYS = 0x20;

struct ControlTemplate {
    ControlKind kind;
    UINT id;
    std::string_view text;
    int x, y, cx, cy;
    std::uint32_t style = 0;  // control-specific styles, and WS_TABSTOP
    std::uint32_t exStyle = 0;
    UINT resource = 0;  // the icon or bitmap of an Icon or Picture control
};

struct DialogTemplate {
    UINT id;
    std::string_view caption;
    int x, y, cx, cy;
    std::uint32_t style;
    std::uint32_t exStyle;
    std::string_view font;
    int pointSize;
    std::span<const ControlTemplate> controls;
};

}  // namespace platform
