// Message boxes: plain text that may break inside a long path, shortened
// where it would not fit the screen.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "Application.h"
#include "Window.h"

namespace platform {

namespace {

// Lines of a message break only at blanks and a few signs, so a long path
// would run past the box. In a word too long for a line, an invisible break
// opportunity goes after each folder separator and into every long run
// without one.
constexpr qsizetype kLongWord = 60;
constexpr qsizetype kUnbrokenRun = 40;
constexpr QChar kMayBreakHere = QChar(0x200B);  // zero width space

QString BreakableWord(QStringView word) {
    if (word.size() <= kLongWord) {
        return word.toString();
    }
    QString result;
    qsizetype run = 0;
    for (const QChar c : word) {
        if (++run > kUnbrokenRun) {
            result += kMayBreakHere;
            run = 1;
        }
        result += c;
        if (c == u'\\' || c == u'/') {
            result += kMayBreakHere;
            run = 0;
        }
    }
    return result;
}

QString BreakableText(const QString& text) {
    QString result;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i].isSpace()) {
            result += BreakableWord(QStringView(text).mid(start, i - start));
            if (i < text.size()) {
                result += text[i];
            }
            start = i + 1;
        }
    }
    return result;
}

// A message taller than the screen would hide its button: the box shortens
// what it shows, keeping the ends, where a name's folder, its file and the
// sentence's reason are. The longest words lose their middles first (a long
// path, a long run without blanks), down to a few characters each; if that is
// not enough, the text as a whole loses its middle.
constexpr qsizetype kShortestWord = 16;
constexpr QChar kLeftOut = QChar(0x2026);  // horizontal ellipsis

QString ElidedMiddle(QStringView text, qsizetype keep) {
    if (text.size() <= keep) {
        return text.toString();
    }
    qsizetype head = (keep + 1) / 2;
    qsizetype tail = text.size() - (keep - head);
    // A character made of two code units stays whole, on either side.
    if (head > 0 && text[head - 1].isHighSurrogate()) {
        --head;
    }
    if (tail < text.size() && text[tail].isLowSurrogate()) {
        ++tail;
    }
    return text.left(head).toString() + kLeftOut + text.mid(tail).toString();
}

QString WithWordsAtMost(const QString& text, qsizetype longest) {
    QString result;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i].isSpace()) {
            result += ElidedMiddle(QStringView(text).mid(start, i - start), longest);
            if (i < text.size()) {
                result += text[i];
            }
            start = i + 1;
        }
    }
    return result;
}

qsizetype LongestWord(const QString& text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The largest n in [low, high] for which fits(n) holds, fits being true for
// all n up to some point; low when none does.
template <typename Fits>
qsizetype LargestFitting(qsizetype low, qsizetype high, Fits fits) {
    while (low < high) {
        const qsizetype mid = low + (high - low + 1) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

class MessageBoxOnScreen : public QMessageBox {
public:
    MessageBoxOnScreen(QWidget* parent, QString text)
        : QMessageBox(parent), text_(std::move(text)) {
        // A file name is shown as it is, never read as markup.
        setTextFormat(Qt::PlainText);
        setText(BreakableText(text_));
    }

protected:
    // The box takes its size as it is shown; it is fitted then, before it
    // reaches the screen.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!on) {
            return;
        }
        // The window manager's title bar comes on top of the box.
        const int room = on->availableGeometry().height() -
                         style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const auto fits = [&](const QString& shown) {
            setText(BreakableText(shown));  // sizes the box anew while it is visible
            return height() <= room;
        };
        if (height() <= room) {
            return;
        }
        const qsizetype longest = LongestWord(text_);
        const qsizetype words =
            LargestFitting(std::min(kShortestWord, longest), longest,
                           [&](qsizetype n) { return fits(WithWordsAtMost(text_, n)); });
        const QString shorter = WithWordsAtMost(text_, words);
        if (fits(shorter)) {
            return;
        }
        const qsizetype keep = LargestFitting(
            0, shorter.size(), [&](qsizetype n) { return fits(ElidedMiddle(shorter, n)); });
        fits(ElidedMiddle(shorter, keep));
    }

private:
    QString text_;
};

// Ctrl+C on a message box copies its text as it was given, without the marks
// that let it break.
class CopiesPlainText : public QObject {
public:
    CopiesPlainText(QWidget* box, QString text) : box_(box), text_(std::move(text)) {
        box_->installEventFilter(this);
    }
    ~CopiesPlainText() override { box_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(text_);
            return true;
        }
        return false;
    }

private:
    QWidget* box_;
    QString text_;
};

}  // namespace

int MessageBox(Window* owner, std::string_view text, std::string_view caption, UINT) {
    QWidget* parent = owner && IsWindow(owner->GetSafeHwnd()) ? owner->Widget() : nullptr;
    const QString plain = QString::fromUtf8(text.data(), qsizetype(text.size()));
    MessageBoxOnScreen box(parent, plain);
    box.setIcon(QMessageBox::NoIcon);
    CopiesPlainText copies(&box, plain);
    const Application* app = Application::Instance();
    std::string title = caption.empty() && app ? app->AppName() : std::string(caption);
    box.setWindowTitle(QString::fromStdString(title));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, no stock picture
    box.setPalette(Application::DialogPalette(box.palette()));
    box.exec();
    return int(IDOK);
}

}  // namespace platform
