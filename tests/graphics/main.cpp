/*
 * Runs this binary's tests, settling Qt's platform before QGuiApplication, which loads it.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/common/Offscreen.h"

int main(int argc, char** argv) {
    UseOffscreenPlatformUnlessAsked();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
