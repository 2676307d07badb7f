#pragma once

// A frame around the control that has the keyboard focus (a button, a list, a
// slider; text fields have their caret), drawn on the window's own background
// in the window's text colour. The Fusion style marks focus
// with a thin line in the selection colour, which is lost against a coloured
// dialog background; this ring is there whatever the background.

namespace platform {

// Starts following the keyboard focus of the whole application; once is
// enough, further calls change nothing. Needs the QApplication.
void ShowKeyboardFocus();

}  // namespace platform
