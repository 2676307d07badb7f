#pragma once

#include <string>
#include <vector>

#include "Message.h"

namespace platform {

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// A menu: entries in order, each a separator or a command with its text.
class Menu {
public:
    struct Item {
        UINT flags;
        UINT id;
        std::string text;
    };

    bool AppendMenu(UINT flags, UINT id = 0, std::string_view text = {});
    int GetMenuItemCount() const { return int(items_.size()); }
    const Item& GetItem(int index) const { return items_[index]; }
    const std::vector<Item>& Items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace platform
