#pragma once

#include "platform/trace/Trace.h"

// Traces of the language part: catalogues passed over, translations not used.
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
