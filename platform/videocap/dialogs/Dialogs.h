#pragma once

// The drivers' own dialogs. Both are modal and return when the user closes them.

class QWidget;

namespace platform::videocap {

class Driver;

// The camera behind driver 0, chosen from those present, and every setting the
// camera offers, changed live; Reset goes back to its defaults. `driver` is
// driver 0 as connected, or null when no camera is there.
void RunSourceDialog(Driver* driver, QWidget* parent);
// The streaming mode (camera format, frame size, frame rate) and the depth of
// copied frames; OK keeps them with the driver for the rest of the process.
void RunFormatDialog(Driver& driver, QWidget* parent);

// Gives a dialog the process-wide dialog colours.
void ApplyDialogColours(QWidget* dialog);

}  // namespace platform::videocap
