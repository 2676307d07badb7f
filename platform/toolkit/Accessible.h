#pragma once

// What screen readers see of the layer's windows (private to the layer).
// Qt's own accessibility covers buttons, check boxes, texts and edit boxes;
// this adds what a dialog template says beyond the widgets:
// - a top-level window is a frame (a window of its own in the task bar, one
//   that nothing owns, or one made without a template) or a dialog (an owned
//   template window), named by its caption; only its controls and child
//   windows are its children, not the layer's drawing surfaces;
// - an edit box is named by the static text just before it in the template,
//   the label convention of dialog templates, or else by its own caption;
// - an up-down control is one spin button with its position and range, named
//   as its buddy is and tied to it, not two arrow buttons;
// - a static text of only dashes or line characters is a separator;
// - a message box is an alert whose text is its description.

class QWidget;

namespace platform {

struct ControlTemplate;

// Installs the layer's accessibility for every window made from now on.
void InstallAccessibility();

// Describes a control a template made, right after its widget is made and
// before it holds any text; `previous` is the widget of the control made just
// before it in the template, or null.
void DescribeControl(const ControlTemplate& t, QWidget* widget, QWidget* previous);

// An up-down control's position changed.
void SpinValueChanged(QWidget* spin, int value);

}  // namespace platform
