#include <gtest/gtest.h>

#include <QApplication>

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Resources.h"
#include "res/Resources.h"

int main(int argc, char** argv) {
    // Test discovery runs without the test environment; nothing here needs a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    platform::PrepareToolkit();
    platform::SetResources(&VistrelResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
