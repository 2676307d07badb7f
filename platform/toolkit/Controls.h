#pragma once

// The controls of dialogs (private to the layer).

#include <memory>

#include "DialogTemplate.h"
#include "Window.h"

class QWidget;
class QFont;

namespace platform {

class Dialog;

// Makes the control a template entry describes, as a child of the dialog's
// widget; `previous` is the control made just before it (an up-down's buddy).
std::unique_ptr<Window> CreateControl(const ControlTemplate& t, Dialog* dialog, QWidget* parent,
                                      const Rect& pixels, Window* previous);

}  // namespace platform
