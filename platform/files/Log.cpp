/*
 * Defines the trace category that the file layer's code logs under.
 */
#include "Log.h"

TRACE_CATEGORY(lcFiles, "platform.files")
