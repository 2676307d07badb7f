#pragma once

#include <QLoggingCategory>

// Traces of the capture layer; on by default only in debug builds.
Q_DECLARE_LOGGING_CATEGORY(lcVideocap)
