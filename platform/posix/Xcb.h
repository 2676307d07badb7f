#pragma once

// Owners for what xcb hands out: its replies, errors and events, and
// connections of our own to an X server. Users link xcb themselves.

#include <xcb/xcb.h>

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

}  // namespace platform::x11
