#pragma once

// What the toolkit's X11 parts share (private to the toolkit): the owners of
// what xcb hands out (platform/posix), and the connection Qt's windows live on.

#include <xcb/xcb.h>

#include <QGuiApplication>

#include "platform/posix/Xcb.h"

namespace platform::x11 {

// Qt's own connection to the X server, which its windows belong to; none on
// any other platform.
inline xcb_connection_t* QtConnection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace platform::x11
