#pragma once

// A camera setting the source dialog shows (private to the layer).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::videocap {

struct Control {
    enum class Kind { Integer, Boolean, Menu, Button };
    std::uint32_t id = 0;
    Kind kind = Kind::Integer;
    std::string name;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int defaultValue = 0;
    bool readOnly = false;
    bool inactive = false;                           // e.g. manual gain while auto gain is on
    std::vector<std::pair<int, std::string>> items;  // menus: value and text
};

}  // namespace platform::videocap
