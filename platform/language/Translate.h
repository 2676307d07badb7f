#pragma once

// Texts in the user's language. A text is written in English where it is
// used and looked up under a context (a class, a table) in the catalogues
// loaded at start; where none has it, the English text is what shows.
// `scripts/update-translations` finds every text marked with Tr or
// TRANSLATE_NOOP and writes it into the catalogues.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the catalogues where it is written down, in a table or a
// template, for the place that shows it to translate under the same context.
#define TRANSLATE_NOOP(context, text) text

namespace platform {

// `text` in the user's language, as UTF-8. A translation that is empty, or
// that has other numbered places (%1, %2, ...) than `text`, is not used.
std::string Tr(const char* context, const char* text);

// The same for a text that is not written where it is translated (a
// template's caption, a table's entry).
std::string TranslateText(std::string_view context, std::string_view text);

// `sentence` with each numbered place %1 ... %9 replaced by the argument of
// that number, wherever the translation puts it; what the arguments hold is
// never read as a place itself.
std::string Fill(std::string_view sentence, std::initializer_list<std::string_view> args);

}  // namespace platform
