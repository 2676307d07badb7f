#pragma once

#include "platform/toolkit/Application.h"

// The application object of a test program: its start-up does nothing, and
// the tests make their windows themselves.
class TestApp : public platform::Application {
public:
    bool Startup() override { return false; }
};
