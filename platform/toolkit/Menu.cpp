/*
 * Appends menu entries in order; a separator's id is stored as 0.
 */
#include "Menu.h"

namespace platform {

bool Menu::AppendMenu(UINT flags, UINT id, std::string_view text) {
    items_.push_back({flags, (flags & MF_SEPARATOR) ? 0 : id, std::string(text)});
    return true;
}

}  // namespace platform
