#pragma once

// Message tables: each window class lists (message, control id) -> member
// handler; what a class does not handle goes to its base class's table, and
// what no table handles goes to the window's default processing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "Message.h"
#include "platform/graphics/Icon.h"

namespace platform {

class Window;

// The shapes a handler may have.
using VoidHandler = void (Window::*)();
using TimerHandler = void (Window::*)(std::uintptr_t id);
using SysCommandHandler = void (Window::*)(UINT id, LPARAM lParam);
using IconHandler = HIcon (Window::*)();
using Handler = std::variant<VoidHandler, TimerHandler, SysCommandHandler, IconHandler>;

struct MessageMapEntry {
    UINT message;
    UINT id;  // the control id of a WM_COMMAND; unused otherwise
    Handler handler;
};

struct MessageMap {
    const MessageMap* base;  // null for the root
    std::span<const MessageMapEntry> entries;
};

template <class T>
MessageMapEntry OnCommand(UINT id, void (T::*handler)()) {
    return {WM_COMMAND, id, static_cast<VoidHandler>(handler)};
}

template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)()) {
    return {message, 0, static_cast<VoidHandler>(handler)};
}

template <class T>
MessageMapEntry OnTimer(void (T::*handler)(std::uintptr_t)) {
    return {WM_TIMER, 0, static_cast<TimerHandler>(handler)};
}

template <class T>
MessageMapEntry OnSysCommand(void (T::*handler)(UINT, LPARAM)) {
    return {WM_SYSCOMMAND, 0, static_cast<SysCommandHandler>(handler)};
}

template <class T>
MessageMapEntry OnQueryDragIcon(HIcon (T::*handler)()) {
    return {WM_QUERYDRAGICON, 0, static_cast<IconHandler>(handler)};
}

}  // namespace platform
