/*
 * Defines the one logging category that the layer's debug output uses.
 */
#include "Log.h"

TRACE_CATEGORY(lcVideocap, "platform.videocap")
