#pragma once

// The look of the program's widgets: Fusion, with a push button's icon and
// text kept together in a right-to-left window too.

class QStyle;

namespace platform {

QStyle* MakeStyle();

}  // namespace platform
