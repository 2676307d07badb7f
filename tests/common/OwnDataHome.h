#pragma once

#include <gtest/gtest.h>

#include "tests/common/ScopedEnv.h"
#include "tests/common/TempFolder.h"

// Points XDG_DATA_HOME, and so the trash that replaced files go to, at a
// folder of the test program's own for its whole run: no test leaves
// anything in the user's trash. At namespace scope:
//     const bool kOwnDataHome = UseOwnDataHome();
inline bool UseOwnDataHome() {
    struct OwnDataHome : testing::Environment {
        TempFolder folder;
        ScopedEnv data{"XDG_DATA_HOME", folder.Path().c_str()};
    };
    testing::AddGlobalTestEnvironment(new OwnDataHome);  // owned by the framework
    return true;
}
