#pragma once

// The hook that passes the input of every widget, as message records, through
// Application::PreDispatch (private to the layer).

namespace platform {

// Starts passing input through the pre-dispatch hook; once is enough, further
// calls change nothing. Needs the QApplication.
void InstallMessageHook();

}  // namespace platform
