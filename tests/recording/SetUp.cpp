#include <gst/gst.h>

#include "platform/toolkit/Resources.h"
#include "platform/videocap/Cameras.h"
#include "res/Resources.h"
#include "tests/common/OwnDataHome.h"
#include "tests/common/ProgramSetUp.h"

namespace {

const bool kSetUp = ProgramSetUp([] {
    platform::videocap::SetFirstDriverSource("test");  // driver 0 is the test pattern
    gst_init(nullptr, nullptr);                        // for the cameras the tests make themselves
    platform::SetResources(&VistrelResources());
});
const bool kOwnDataHome = UseOwnDataHome();

}  // namespace
