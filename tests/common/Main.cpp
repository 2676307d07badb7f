// The main() of the test programs that show windows: Qt's offscreen platform
// unless the run asks for another, a QApplication with the toolkit set up on
// it, then the tests. What one program needs besides (resources, an
// application object, the camera behind driver 0) it sets up in a
// testing::Environment of its own, registered with ProgramSetUp.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/toolkit/Application.h"
#include "tests/common/Offscreen.h"

int main(int argc, char** argv) {
    UseOffscreenPlatformUnlessAsked();
    QApplication app(argc, argv);
    platform::PrepareToolkit();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
