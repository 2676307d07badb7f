/*
 * Defines the logging category that the language part traces through.
 */
#include "Log.h"

TRACE_CATEGORY(lcLanguage, "platform.language")
