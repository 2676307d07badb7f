#pragma once

// The lookup behind Tr: the application's translators once it exists, the
// loaded catalogues before that.

#include <QString>

namespace platform {

// A null string where no catalogue has the text.
QString LookUp(const char* context, const char* text);

}  // namespace platform
