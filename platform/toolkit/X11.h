#pragma once

// What the toolkit's X11 parts share (private to the toolkit): owners for what
// xcb hands out and for connections of our own, and the connection Qt's
// windows live on.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace platform::x11 {

// xcb's replies, errors and events are the caller's to free().
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;
using Event = Reply<xcb_generic_event_t>;

// A connection of our own to an X server, closed when it goes. xcb hands one
// out even when it cannot connect: xcb_connection_has_error tells.
struct DisconnectDeleter {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, DisconnectDeleter>;
inline Connection Connect(const char* display, int* screen = nullptr) {
    return Connection(xcb_connect(display, screen));
}

// Qt's own connection to the X server, which its windows belong to; none on
// any other platform.
inline xcb_connection_t* QtConnection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace platform::x11
