#pragma once

// The display servers of the session, as far as they can be asked before the
// toolkit starts.

namespace platform {

// Whether the X display that DISPLAY names takes a connection: one is made and
// closed again, as the toolkit's X platform would do first.
bool XDisplayReachable();

}  // namespace platform
