/*
 * Runs the tests inside a QApplication and returns GoogleTest's result as the exit code.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Resources.h"
#include "res/Resources.h"
#include "tests/common/Offscreen.h"

int main(int argc, char** argv) {
    // Comes first because the QApplication constructor loads the platform plugin.
    UseOffscreenPlatformUnlessAsked();
    QApplication app(argc, argv);
    platform::PrepareToolkit();
    platform::SetResources(&VistrelResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
