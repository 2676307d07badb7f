#pragma once

// Qt's accessibility bridge talks to the D-Bus session bus, and through it to
// the accessibility bus (AT-SPI), on the main thread as the application
// starts, and waits without end for a bus that takes connections and never
// answers (a stopped daemon): no window would come. So the program looks at
// both first, each for a bounded time, and starts without the bridge where
// one stays silent.

#include <chrono>
#include <string_view>

namespace platform {

enum class BusAnswer {
    Answers,  // it greeted back (or refused us, which is an answer too)
    Silent,   // it took the connection and said nothing within the time
    Absent,   // nothing to connect to there
};

// Connects to the first Unix socket a D-Bus address names ("unix:path=..."
// or "unix:abstract=...", several separated by ';') and says Hello, waiting
// at most `wait` in all. An address of another transport counts as answering:
// it is not looked at.
BusAnswer ProbeBus(std::string_view address, std::chrono::milliseconds wait);

// Looks at the session bus and the accessibility bus it names, each within
// `wait`; where one takes the connection and stays silent, points the bridge
// at no bus (AT_SPI_BUS_ADDRESS), so that the program starts without it, and
// traces why. A silent session bus is left out altogether
// (DBUS_SESSION_BUS_ADDRESS): Qt's theme waits for it too. Call before the
// toolkit starts.
void SkipSilentAccessibilityBus(std::chrono::milliseconds wait);

}  // namespace platform
