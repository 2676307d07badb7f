#pragma once

// Message tables: each window class lists (message, control id) -> member
// handler; what a class does not handle goes to its base class's table, and
// what no table handles goes to the window's default processing.

#include <cstddef>
#include <span>

#include "Message.h"
#include "platform/graphics/Icon.h"

namespace platform {

class Window;

enum class HandlerKind {
    Void,        // void ()
    Timer,       // void (UINT_PTR id)
    SysCommand,  // void (UINT id, LPARAM lParam)
    Icon,        // HIcon ()
};

using GenericHandler = void (Window::*)();

struct MessageMapEntry {
    UINT message;
    UINT id;  // the control id of a WM_COMMAND; unused otherwise
    HandlerKind kind;
    GenericHandler handler;
};

struct MessageMap {
    const MessageMap* base;  // null for the root
    std::span<const MessageMapEntry> entries;
};

template <class T>
MessageMapEntry OnCommand(UINT id, void (T::*handler)()) {
    return {WM_COMMAND, id, HandlerKind::Void, static_cast<GenericHandler>(handler)};
}

template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)()) {
    return {message, 0, HandlerKind::Void, static_cast<GenericHandler>(handler)};
}

template <class T>
MessageMapEntry OnTimer(void (T::*handler)(std::uintptr_t)) {
    using Base = void (Window::*)(std::uintptr_t);
    return {WM_TIMER, 0, HandlerKind::Timer,
            reinterpret_cast<GenericHandler>(static_cast<Base>(handler))};
}

template <class T>
MessageMapEntry OnSysCommand(void (T::*handler)(UINT, LPARAM)) {
    using Base = void (Window::*)(UINT, LPARAM);
    return {WM_SYSCOMMAND, 0, HandlerKind::SysCommand,
            reinterpret_cast<GenericHandler>(static_cast<Base>(handler))};
}

template <class T>
MessageMapEntry OnQueryDragIcon(HIcon (T::*handler)()) {
    using Base = HIcon (Window::*)();
    return {WM_QUERYDRAGICON, 0, HandlerKind::Icon,
            reinterpret_cast<GenericHandler>(static_cast<Base>(handler))};
}

}  // namespace platform
