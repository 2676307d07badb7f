#pragma once

#include <QtGlobal>

// Test programs make their windows on Qt's offscreen platform unless the run
// asks for another; test discovery runs without the test environment, so the
// program sets it itself, before its QApplication exists.
inline void UseOffscreenPlatformUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}
