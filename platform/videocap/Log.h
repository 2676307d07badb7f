#pragma once

#include "platform/trace/Trace.h"

// Traces of the capture layer.
Q_DECLARE_LOGGING_CATEGORY(lcVideocap)
