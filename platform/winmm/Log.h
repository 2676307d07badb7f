#pragma once

#include "platform/trace/Trace.h"

// Traces of the sound layer.
Q_DECLARE_LOGGING_CATEGORY(lcWinmm)
