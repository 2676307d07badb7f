/*
 * Runs the recording tests as one GoogleTest program, choosing the Qt platform before the
 * application object exists and setting up the test-pattern driver, GStreamer and the toolkit's
 * resources before the first test starts.
 */
#include <gtest/gtest.h>

#include <gst/gst.h>

#include <QApplication>

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Resources.h"
#include "platform/videocap/Driver.h"
#include "res/Resources.h"
#include "tests/common/Offscreen.h"

int main(int argc, char** argv) {
    UseOffscreenPlatformUnlessAsked();
    platform::videocap::SetFirstDriverSource("test");  // driver 0 is the test pattern
    gst_init(&argc, &argv);                            // for the cameras the tests make themselves
    QApplication app(argc, argv);
    platform::PrepareToolkit();
    platform::SetResources(&VistrelResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
