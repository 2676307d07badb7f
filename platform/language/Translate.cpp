/*
 * Turns English texts into the user's language and puts arguments into their numbered places. Tr
 * asks LookUp for a translation and falls back to the English text unless the answer is usable;
 * TranslateText brings string views into the form Tr takes. Fill works on its own on a finished
 * sentence, so a text is translated first and filled afterwards.
 */
#include "Translate.h"

#include <QByteArray>
#include <bitset>

#include "Loaded.h"
#include "Log.h"

namespace platform {

namespace {

bool IsPlace(std::u16string_view text, std::size_t i) {
    return text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9';
}

// The numbered places a text has, %1 to %9.
std::bitset<10> Places(std::u16string_view text) {
    // A set, so order and repeats do not count: "%2 of %1" matches "%1 of %2". Bit 0 stays clear.
    std::bitset<10> places;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlace(text, i)) {
            places.set(std::size_t(text[i + 1] - u'0'));
        }
    }
    return places;
}

std::u16string_view View(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), std::size_t(s.size())};
}

}  // namespace

std::string Tr(const char* context, const char* text) {
    const QString translated = LookUp(context, text);
    if (translated.isEmpty()) {
        return text;
    }
    const QString source = QString::fromUtf8(text);
    if (translated == source) {
        return text;
    }
    if (Places(View(translated)) != Places(View(source))) {
        qCDebug(lcLanguage) << "the translation of" << source << "in" << context
                            << "has other places than the text; the text is used";
        return text;
    }
    return translated.toStdString();
}

std::string TranslateText(std::string_view context, std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // A view need not end in a zero byte, which Tr's pointers rely on; the copies add one.
    const QByteArray c(context.data(), qsizetype(context.size()));
    const QByteArray t(text.data(), qsizetype(text.size()));
    return Tr(c.constData(), t.constData());
}

std::string Fill(std::string_view sentence, std::initializer_list<std::string_view> args) {
    std::string result;
    result.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char c = sentence[i];
        if (c == '%' && i + 1 < sentence.size() && sentence[i + 1] >= '1' &&
            sentence[i + 1] <= '9') {
            const std::size_t n = std::size_t(sentence[i + 1] - '1');
            // A place without an argument stays as written: with two arguments, %3 gives n = 2, so
            // the percent sign and then the 3 are copied.
            if (n < args.size()) {
                result.append(*(args.begin() + n));
                ++i;
                continue;
            }
        }
        result.push_back(c);
    }
    return result;
}

}  // namespace platform
