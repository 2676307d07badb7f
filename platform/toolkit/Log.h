#pragma once

#include "platform/trace/Trace.h"

// Traces of the toolkit, one category for each of its subsystems (defined in
// Log.cpp).
Q_DECLARE_LOGGING_CATEGORY(lcClipboard)  // the clipboard, and its watch on X
Q_DECLARE_LOGGING_CATEGORY(lcSurface)    // pictures put straight onto a window
Q_DECLARE_LOGGING_CATEGORY(lcTiming)     // how long each timer tick takes
