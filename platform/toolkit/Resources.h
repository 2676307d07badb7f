#pragma once

// The program's resources: dialog templates, strings, pictures, icons and its
// version block, looked up by id.

#include <span>
#include <string>
#include <string_view>

#include "DialogTemplate.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Icon.h"

namespace platform {

struct StringResource {
    UINT id;
    std::string_view text;
};

// An image resource: a file embedded in the program (a Qt resource path).
// An icon may have several images, one file each.
struct ImageResource {
    UINT id;
    std::span<const std::string_view> files;
};

struct VersionBlock {
    std::string_view fileVersion;     // "1, 0, 0, 1"
    std::string_view productVersion;  // "1, 0, 0, 1"
    std::string_view companyName;
    std::string_view fileDescription;
    std::string_view internalName;
    std::string_view legalTrademarks;
    std::string_view originalFilename;
    std::string_view productName;
};

struct ResourceTable {
    std::span<const DialogTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const ImageResource> bitmaps;
    std::span<const ImageResource> icons;
    VersionBlock version;
    // The context the dialogs' and strings' texts are translated under.
    std::string_view translationContext = {};
};

// The program installs its table once, before any window is made.
void SetResources(const ResourceTable* table);
const ResourceTable* GetResources();

// A dialog's template with its caption and texts in the user's language.
const DialogTemplate* FindDialogTemplate(UINT id);
std::string LoadString(UINT id);  // translated; empty when there is no such string
HBitmap LoadBitmap(UINT id);      // none when it cannot be loaded
HIcon LoadIcon(UINT id);          // none when it cannot be loaded

}  // namespace platform
