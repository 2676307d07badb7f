#pragma once

#include "platform/trace/Trace.h"

// Traces of the file layer.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
