#pragma once

// Trace categories. Each part of the layer traces what it keeps silent under
// Qt logging categories of its own, "platform.<part>", or
// "platform.<part>.<subsystem>" where a part has several, with qCDebug. Each
// is defined once: in the file that uses it, or, where several do, in the
// part's Log.cpp, declared in its Log.h. A debug
// build shows those messages; any other build stays silent until the
// environment turns a category on, for example
//     QT_LOGGING_RULES='platform.videocap.debug=true'
// The program's own folders define their categories the same way.

#include <QLoggingCategory>

#ifdef DEBUG_TRACE
#define TRACE_CATEGORY(name, id) Q_LOGGING_CATEGORY(name, id, QtDebugMsg)
#else
#define TRACE_CATEGORY(name, id) Q_LOGGING_CATEGORY(name, id, QtWarningMsg)
#endif
