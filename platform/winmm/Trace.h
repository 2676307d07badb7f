#pragma once

// Debug builds trace what the sound layer keeps silent.

#ifdef DEBUG_TRACE
#include <QLoggingCategory>
Q_DECLARE_LOGGING_CATEGORY(lcWinmm)
#define WINMM_TRACE(...) qCDebug(lcWinmm, __VA_ARGS__)
#else
#define WINMM_TRACE(...) ((void)0)
#endif
