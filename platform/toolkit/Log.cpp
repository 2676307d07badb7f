#include "Log.h"

TRACE_CATEGORY(lcClipboard, "platform.toolkit.clipboard")
TRACE_CATEGORY(lcSurface, "platform.toolkit.surface")
// Off unless asked for (QT_LOGGING_RULES="platform.toolkit.timing.debug=true"),
// debug builds included: it prints a line at every tick.
Q_LOGGING_CATEGORY(lcTiming, "platform.toolkit.timing", QtWarningMsg)
