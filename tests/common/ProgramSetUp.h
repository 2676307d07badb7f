#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Runs `setUp` once in a test program, after its QApplication exists and
// before the first test. At namespace scope:
//     const bool kSetUp = ProgramSetUp([] { ... });
inline bool ProgramSetUp(std::function<void()> setUp) {
    struct Once : testing::Environment {
        explicit Once(std::function<void()> f) : f_(std::move(f)) {}
        void SetUp() override { f_(); }
        std::function<void()> f_;
    };
    testing::AddGlobalTestEnvironment(new Once(std::move(setUp)));  // owned by the framework
    return true;
}
