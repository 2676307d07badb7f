/*
 * Does its set-up through the initialisers of two constants, which run in declaration order.
 */
#include "platform/toolkit/Resources.h"
#include "res/Resources.h"
#include "tests/common/OwnDataHome.h"
#include "tests/common/ProgramSetUp.h"

namespace {

const bool kSetUp = ProgramSetUp([] { platform::SetResources(&VistrelResources()); });
const bool kOwnDataHome = UseOwnDataHome();

}  // namespace
