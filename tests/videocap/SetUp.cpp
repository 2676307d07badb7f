#include <QtGlobal>

#include "platform/videocap/Cameras.h"
#include "tests/common/ProgramSetUp.h"

namespace {

// Driver 0 is the test pattern, except next to a real device (see VividTest).
const bool kSetUp = ProgramSetUp([] {
    if (qEnvironmentVariableIsEmpty("VISTREL_VIVID")) {
        platform::videocap::SetFirstDriverSource("test");
    }
});

}  // namespace
