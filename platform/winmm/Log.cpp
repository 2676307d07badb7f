/*
 * Defines the one logging category that the sound layer's traces use.
 */
#include "Log.h"

TRACE_CATEGORY(lcWinmm, "platform.winmm")
