#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/toolkit/Application.h"
#include "platform/videocap/Driver.h"
#include "tests/common/Offscreen.h"

int main(int argc, char** argv) {
    UseOffscreenPlatformUnlessAsked();
    // Driver 0 is the test pattern, except next to a real device (see VividTest).
    if (qEnvironmentVariableIsEmpty("VISTREL_VIVID")) {
        platform::videocap::SetFirstDriverSource("test");
    }
    QApplication app(argc, argv);
    platform::PrepareToolkit();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
