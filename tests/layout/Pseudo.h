#pragma once

// A pseudo-language: every text 40 % longer, its letters accented, the added
// part in words of wide letters. Placeholders (%1), accelerators (&) and a menu entry's
// shortcut (after a tab) stay as they are.

#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cmath>

namespace layout_checks {

inline QString Accented(QChar c) {
    static const QString lower = QString::fromUtf8("áƀçďéƒĝĥîĵķľṁñöþǫŕšţûṽŵẋýž");
    static const QString upper = QString::fromUtf8("ÅƁÇĎÉƑĜĤÎĴĶĽṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
    if (c >= u'a' && c <= u'z') {
        return lower.mid(c.unicode() - u'a', 1);
    }
    if (c >= u'A' && c <= u'Z') {
        return upper.mid(c.unicode() - u'A', 1);
    }
    return c;
}

inline QString Pseudo(const QString& english) {
    // A text without letters (a rule of dashes, a number) is no language's.
    if (std::none_of(english.begin(), english.end(), [](QChar c) { return c.isLetter(); })) {
        return english;
    }
    const qsizetype tab = english.indexOf(u'\t');
    const QString text = tab < 0 ? english : english.left(tab);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            result += text[i];
            result += text[++i];
        } else {
            result += Accented(text[i]);
        }
    }
    // The added part in words of five, so that wrapped lines break as
    // they would in a language of longer words.
    static const QString wide = QString::fromUtf8("ŴŒÆḾŴ");
    const qsizetype added = qsizetype(std::ceil(0.4 * double(text.size())));
    for (qsizetype i = 0; i < added; ++i) {
        result += i % 6 == 0 ? QChar(u' ') : wide[i % 6 - 1];
    }
    return tab < 0 ? result : result + english.mid(tab);
}

class PseudoLanguage : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return source ? Pseudo(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace layout_checks
