#pragma once

// The catalogues of the user's language, chosen as the desktop's programs
// choose them: from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first
// language that has a catalogue wins, and English (the texts as written)
// where one asks for English first or none has a catalogue.

#include <string>
#include <vector>

namespace platform {

// Loads `name`_<language>.qm from `folder`, with Qt's own catalogue for the
// texts Qt draws, for the first of `languages` (codes such as "de-DE" or
// "pt_BR", best first) that has one; `languages` empty asks the desktop. A
// missing or damaged catalogue is passed over, with a trace. Returns the
// language loaded ("de", "pt_BR"), or empty for English. What was loaded
// before is unloaded first. The catalogues serve lookups at once, and the
// application from the time InstallCatalogues runs until it ends.
std::string LoadCatalogues(const std::string& name, const std::string& folder,
                           const std::vector<std::string>& languages = {});

// Hands the loaded catalogues to the application object once it exists.
void InstallCatalogues();

// The desktop's languages, best first, as Qt reads them from the environment.
std::vector<std::string> DesktopLanguages();

}  // namespace platform
