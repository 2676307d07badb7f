#pragma once

#include "platform/toolkit/Resources.h"
#include "res/resource.h"

// The program's resource table: dialog templates, string, pictures, icons and
// the version block.
const platform::ResourceTable& VistrelResources();
