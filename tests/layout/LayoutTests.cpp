// Every window of the program, in English, in a pseudo-language whose texts
// are 40 % longer and in every catalogue the build made: no text is cut, no
// two controls overlap, none runs past the window's edge. A right-to-left
// window is the left-to-right one mirrored, with its picture the right way
// round. The rule that makes room, on rectangles.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "info/HelpDlg.h"
#include "mainwnd/VistrelDlg.h"
#include "platform/graphics/Bitmap.h"
#include "platform/toolkit/Resources.h"
#include "platform/toolkit/Room.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/CaptureParms.h"
#include "platform/videocap/recording/Progress.h"
#include "recording/TimeDlg.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "snapshot/SaveDlg.h"
#include "tests/common/MainWindow.h"
#include "tests/common/OwnDataHome.h"
#include "tests/common/ProgramSetUp.h"
#include "tests/common/TestApp.h"
#include "tests/layout/Checks.h"
#include "tests/layout/Pseudo.h"

using namespace platform;
using layout_checks::Faults;

namespace {

// ---- the windows ------------------------------------------------------------------

using Visit = std::function<void(const std::string& name, QWidget* window)>;

// Runs `open`, which blocks in a window's own run; `visit` sees the window
// that came up, which `close` then ends.
void WhileUp(const std::string& name, const Visit& visit, const std::function<QWidget*()>& find,
             const std::function<void(QWidget*)>& close, const std::function<void()>& open) {
    // Stays false when `find` returns null, so a window that never came up is reported once `open`
    // has returned.
    bool seen = false;
    // Queued before `open` is called, because `open` does not return until the window ends: the
    // zero timer fires inside the event loop that `open` runs. Queued after it, the timer would
    // find the window already gone. `open` therefore has to run an event loop of its own.
    QTimer::singleShot(0, [&] {
        QWidget* w = find();
        if (w) {
            seen = true;
            visit(name, w);
            // Closing comes after the visit and is what lets `open` return; `w` must not be used
            // past this point.
            close(w);
        }
    });
    open();
    EXPECT_TRUE(seen) << name << " did not come up";
}

QWidget* ActiveModal() {
    return QApplication::activeModalWidget();
}

void CloseWidget(QWidget* w) {
    w->close();
}

// Every window a user meets, each while it is up.
void VisitEveryWindow(const Visit& visit) {
    // One main window stays up for the whole round. A complete round calls `visit` ten times, the
    // number the test of every window expects, so a window added here has to be counted there too.
    WithMainWindow([&](CVistrelDlg& dlg) {
        visit("main", dlg.Widget());

        // The menu is a popup and not a modal dialog, hence the search by `activePopupWidget` here
        // and by `activeModalWidget` for the dialogs further down.
        WhileUp(
            "system menu", visit, [] { return QApplication::activePopupWidget(); }, CloseWidget,
            [&] { dlg.OpenSystemMenu(); });

        // This dialog and the next do not block after `Create`, so they are visited directly,
        // without `WhileUp`, and destroyed by hand before the next window is opened.
        dlg.m_pSaveDlg->Create(IDD_SAVE, &dlg);
        visit("save", dlg.m_pSaveDlg->Widget());
        dlg.m_pSaveDlg->DestroyWindow();

        dlg.m_pTimeDlg->Create(IDD_TIME, &dlg);
        visit("movie length", dlg.m_pTimeDlg->Widget());
        dlg.m_pTimeDlg->DestroyWindow();

        // Ended through its own object with `EndDialog`, which finishes the `DoModal` run; the
        // widget handed to the closing function is not needed.
        CAboutDlg about;
        WhileUp(
            "about", visit, ActiveModal, [&](QWidget*) { about.EndDialog(IDOK); },
            [&] { about.DoModal(); });
        CHelpDlg help(nullptr);
        WhileUp(
            "help", visit, ActiveModal, [&](QWidget*) { help.EndDialog(IDOK); },
            [&] { help.DoModal(); });

        // The path is put in after the translation, so the sentence grows with the language while
        // the file name in it stays the same.
        const std::string sentence =
            QCoreApplication::translate("Vistrel", "Could not save %1: the folder does not exist.")
                .arg("C:\\snaps\\holiday.bmp")
                .toStdString();
        WhileUp("message box", visit, ActiveModal, CloseWidget,
                [&] { MessageBox(&dlg, sentence); });

        // Settings runs the camera's source dialog, then its format dialog.
        QStringList seen;
        // `OnSettings` runs two dialogs in turn before it returns, so one single shot would meet
        // only the first. A repeating timer keeps looking while either of them is up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(ActiveModal());
            if (dialog && dialog->isVisible() && !seen.contains(dialog->objectName())) {
                // Noted before the visit, so that a later tick that finds the same dialog still up
                // neither visits nor rejects it a second time.
                seen << dialog->objectName();
                visit(
                    dialog->objectName() == "videoSourceDialog" ? "camera source" : "camera format",
                    dialog);
                // Rejecting ends this dialog's run. The format dialog has to come up even after
                // the source dialog was rejected, as the expectation below wants both.
                dialog->reject();
            }
        });
        poll.start(10);
        dlg.OnSettings();
        poll.stop();
        // The lists are compared in order: a missing dialog, an extra one or the two swapped all
        // fail here.
        EXPECT_EQ(seen, (QStringList{"videoSourceDialog", "videoFormatDialog"}));

        // A recording's progress, its line as long as at the end of a movie.
        videocap::ProgressWindow progress(dlg.Widget(), VK_ESCAPE);
        progress.SetProgress(20, 20);
        // `show` returns at once, so the window is visited directly and goes away with `progress`
        // at the end of the block.
        progress.show();
        visit("recording", &progress);
    });
}

// With VISTREL_LAYOUT_SHOTS set, each window is saved there as a picture.
void SaveShot(const std::string& language, const std::string& name, QWidget* w) {
    const QString folder = qEnvironmentVariable("VISTREL_LAYOUT_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    // Spaces become hyphens in the whole name: "English mirrored" and "movie length" give
    // English-mirrored-movie-length.png.
    QString file = QString::fromStdString(language + "-" + name + ".png").replace(' ', '-');
    w->grab().save(folder + "/" + file);
}

// ---- the languages ----------------------------------------------------------------

struct Language {
    std::string name;
    std::string catalogue;  // a compiled catalogue, or none for English and the pseudo-language
    // This flag and the next default to false, so a catalogue's entry needs only its name and
    // path.
    bool pseudo = false;
    bool mirrored = false;  // right to left whatever the catalogue says
};

// English and the pseudo-language, each also right to left, and the program's
// compiled catalogues in the build tree (Qt's own are in the system, not here).
std::vector<Language> Languages() {
    std::vector<Language> all{{"English", "", false, false},
                              {"English mirrored", "", false, true},
                              {"pseudo", "", true, false},
                              {"pseudo mirrored", "", true, true}};
    // With an error code the directory walk reports failure instead of throwing. A build directory
    // that cannot be opened gives the end iterator at once, which leaves the four languages above.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(VISTREL_BUILD_DIR, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        if (it->path().extension() == ".qm") {
            // The file name without its extension names the language, so de.qm in any subfolder
            // becomes "de". These names end up in the test names, where two alike would clash.
            all.push_back({it->path().stem().string(), it->path().string()});
        }
    }
    return all;
}

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const Language& language, std::ostream* os) {
    *os << language.name;
}

std::string LanguageName(const testing::TestParamInfo<Language>& info) {
    std::string name;
    for (char c : info.param.name) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so "English
        // mirrored" becomes "English_mirrored". The cast matters because `isalnum` is undefined
        // for negative values, which a plain `char` can hold.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// A language on for as long as it lives.
class LanguageOn {
public:
    // The pseudo-language goes before a catalogue, and plain English installs no translator at
    // all, so the source texts show. Windows made while this object lives take their texts from
    // it, so it has to exist before they are opened.
    explicit LanguageOn(const Language& language) {
        if (language.pseudo) {
            translator_ = std::make_unique<layout_checks::PseudoLanguage>();
        } else if (!language.catalogue.empty()) {
            translator_ = std::make_unique<QTranslator>();
            // A constructor cannot return the failure, so it is kept for the test to check through
            // `Loaded`.
            loaded_ = translator_->load(QString::fromStdString(language.catalogue));
        }
        if (translator_) {
            QCoreApplication::installTranslator(translator_.get());
        }
        // Without this the direction stays automatic, and Qt takes it from the installed
        // translator; a right-to-left catalogue needs no flag here.
        if (language.mirrored) {
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        }
    }
    ~LanguageOn() {
        // Undoes the constructor so that the next test starts from the defaults. The translator is
        // taken out here, while it still exists; the `unique_ptr` member frees it only after this
        // body.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        if (translator_) {
            QCoreApplication::removeTranslator(translator_.get());
        }
    }
    LanguageOn(const LanguageOn&) = delete;
    LanguageOn& operator=(const LanguageOn&) = delete;
    // Tells whether a translator was made, not whether its catalogue could be read.
    bool Translates() const { return translator_ != nullptr; }
    bool Loaded() const { return loaded_; }

private:
    std::unique_ptr<QTranslator> translator_;
    // Starts true so that languages without a catalogue count as loaded; only a failed `load`
    // clears it.
    bool loaded_ = true;
};

class EveryWindow : public testing::TestWithParam<Language> {};

// What the main window's buttons say.
std::vector<QString> MainWindowTexts() {
    std::vector<QString> texts;
    WithMainWindow([&](CVistrelDlg& dlg) {
        // The search goes through all levels of children in a fixed order, so the lists of two
        // runs can be compared as wholes.
        for (auto* button : dlg.Widget()->findChildren<QAbstractButton*>()) {
            texts.push_back(button->text());
        }
    });
    return texts;
}

TEST_P(EveryWindow, TextsFitAndNoControlsOverlap) {
    const Language& language = GetParam();
    // Read before `on` is made; afterwards both lists would be in the same language and every
    // translated case would be skipped.
    const std::vector<QString> english = MainWindowTexts();
    const LanguageOn on(language);
    ASSERT_TRUE(on.Loaded()) << language.catalogue;
    // Only a language with a translator can be skipped, so "English mirrored", whose texts equal
    // the English ones by design, is still checked.
    if (on.Translates() && MainWindowTexts() == english) {
        GTEST_SKIP() << "the main window's texts are not translated (yet)";
    }
    int visited = 0;
    VisitEveryWindow([&](const std::string& name, QWidget* w) {
        ++visited;
        SaveShot(language.name, name, w);
        // Each fault is a failure of its own that does not stop the round, so one run lists all
        // faults of all windows.
        for (const std::string& fault : Faults(w)) {
            ADD_FAILURE() << language.name << ", " << name << " (" << w->width() << "x"
                          << w->height() << "): " << fault;
        }
    });
    // Guards against passing because windows were left out: main, system menu, save, movie length,
    // about, help, message box, two camera dialogs and recording make ten.
    EXPECT_EQ(visited, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, testing::ValuesIn(Languages()), LanguageName);

// ---- right to left ----------------------------------------------------------------

struct MainWindowLayout {
    int width = 0;
    // Kept in the order of the window's children, so the same index means the same control in both
    // directions.
    std::vector<QRect> controls;
    Rect picture;
    QImage shot;
};

// The main window with a still picture, left half red and right half blue.
MainWindowLayout MainWindowIn(Qt::LayoutDirection direction) {
    // Set before the window is made, so that it is laid out in this direction from the start.
    QGuiApplication::setLayoutDirection(direction);
    MainWindowLayout seen;
    WithMainWindow([&](CVistrelDlg& dlg) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 48; ++y) {
            for (int x = 32; x < 64; ++x) {
                picture.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        dlg.m_hFrame = HBitmap::FromImage(picture);
        dlg.m_frame.Attach(dlg.m_hFrame);
        dlg.m_bPreviewing = true;
        dlg.m_bFrozen = true;
        QWidget* w = dlg.Widget();
        seen.width = w->width();
        for (QObject* child : w->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            // Children that let the mouse through are left out, as `Inspect` leaves them out.
            if (control && !control->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                seen.controls.push_back(control->geometry());
            }
        }
        seen.picture = dlg.m_rcPicture;
        // Has to be taken while the frame is still attached; the two lines after it undo the
        // preview before the window ends.
        seen.shot = w->grab().toImage();
        dlg.m_bPreviewing = false;
        dlg.m_frame.Detach();
    });
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    return seen;
}

TEST(RightToLeft, MainWindowIsMirroredButNotItsPicture) {
    const MainWindowLayout ltr = MainWindowIn(Qt::LeftToRight);
    const MainWindowLayout rtl = MainWindowIn(Qt::RightToLeft);
    ASSERT_EQ(rtl.width, ltr.width);
    // The loop below indexes both lists by `i`, so unequal sizes must stop the test here.
    ASSERT_EQ(rtl.controls.size(), ltr.controls.size());
    // Keeps the loop from passing on an empty or nearly empty window.
    ASSERT_GE(ltr.controls.size(), 10u);
    for (std::size_t i = 0; i < ltr.controls.size(); ++i) {
        const QRect& l = ltr.controls[i];
        // In a window 300 wide, a control at x 10 that is 50 wide must move to 300 - 10 - 50 =
        // 240, with its height and size unchanged.
        EXPECT_EQ(rtl.controls[i],
                  QRect(ltr.width - l.x() - l.width(), l.y(), l.width(), l.height()))
            << "control " << i;
    }
    // No 1 is taken off, as `right` counts as one past the last column: a picture from 10 to 170
    // in a window 300 wide starts at 130 when mirrored.
    EXPECT_EQ(rtl.picture.left, ltr.width - ltr.picture.right);
    EXPECT_EQ(rtl.picture.top, ltr.picture.top);
    EXPECT_EQ(rtl.picture.Width(), ltr.picture.Width());
    // The picture's left half is still on its left.
    for (const MainWindowLayout* seen : {&ltr, &rtl}) {
        const Rect& p = seen->picture;
        // The shot is in device pixels and the picture's place in window coordinates: at a ratio
        // of 1.5, x 40 is column 60 of the shot.
        const qreal scale = seen->shot.devicePixelRatio();
        const auto at = [&](int x, int y) {
            return seen->shot.pixel(int(x * scale), int(y * scale));
        };
        // Samples a quarter in from each side, far from the border between the colours: for a
        // picture from 10 to 170 these are 50 and 130, with the border at 90.
        const int y = p.top + p.Height() / 4;
        EXPECT_EQ(at(p.left + p.Width() / 4, y), qRgb(255, 0, 0));
        EXPECT_EQ(at(p.right - p.Width() / 4, y), qRgb(0, 0, 255));
    }
}

// The system menu opens from the window's leading corner and a message box
// puts its button where the direction puts it: both flip with the direction.
TEST(RightToLeft, SystemMenuAndMessageBoxFlip) {
    struct Seen {
        // These two are in screen coordinates, while `button` is in the message box's own.
        QRect window, menu;
        bool menuMirrored = false;
        QRect button;
        int boxWidth = 0;
        bool boxMirrored = false;
    };
    const auto seenIn = [](Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        Seen seen;
        WithMainWindow([&](CVistrelDlg& dlg) {
            seen.window = QRect(dlg.Widget()->mapToGlobal(QPoint()), dlg.Widget()->size());
            // As in `WhileUp`, the timer is queued first and fires while the menu holds the
            // thread.
            QTimer::singleShot(0, [&] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    seen.menu = menu->geometry();
                    seen.menuMirrored = menu->isRightToLeft();
                    menu->close();
                }
            });
            dlg.OpenSystemMenu();
            // Queued only once the menu's run is over; earlier it could fire in the menu's event
            // loop and find no message box.
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    QAbstractButton* ok = box->button(QMessageBox::Ok);
                    // `mapTo` gives the place in the box however deep the button is nested, where
                    // its own position would be relative to its direct parent.
                    seen.button = QRect(ok->mapTo(box, QPoint()), ok->size());
                    seen.boxWidth = box->width();
                    seen.boxMirrored = box->isRightToLeft();
                    box->close();
                }
            });
            MessageBox(&dlg, "The camera was disconnected.");
        });
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        return seen;
    };
    const Seen ltr = seenIn(Qt::LeftToRight);
    const Seen rtl = seenIn(Qt::RightToLeft);
    EXPECT_FALSE(ltr.menuMirrored);
    EXPECT_TRUE(rtl.menuMirrored);
    // A screen narrower than the window (a high scale factor on a small
    // screen) keeps the menu on it instead.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The corners are compared only when the whole window lies on the screen.
    if (screen->availableGeometry().contains(ltr.window)) {
        EXPECT_EQ(ltr.menu.left(), ltr.window.left());
        EXPECT_EQ(rtl.menu.right(), rtl.window.right());
    }
    EXPECT_FALSE(ltr.boxMirrored);
    EXPECT_TRUE(rtl.boxMirrored);
    // The width is still 0 if no message box was found, and the comparisons below would then mean
    // nothing.
    ASSERT_GT(ltr.boxWidth, 0);
    EXPECT_EQ(rtl.boxWidth, ltr.boxWidth);
    const QRect& b = ltr.button;
    // Mirrored within the box: a button 80 wide at x 200 in a box 300 wide must be at 20.
    EXPECT_EQ(rtl.button, QRect(ltr.boxWidth - b.x() - b.width(), b.y(), b.width(), b.height()));
}

struct Columns {
    // `first` and `last` are both inside the label; `first` greater than `last` means nothing was
    // drawn.
    int first, last, width;
};

// The columns of a button where its icon and text draw.
Columns LabelColumns(Qt::LayoutDirection direction) {
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    // Draws the same button with or without its label. Pixels that differ between the two belong
    // to the icon or the text, whatever the style draws for the button itself.
    const auto shot = [&](bool label) {
        QPushButton button;
        button.setFixedSize(120, 30);
        if (label) {
            button.setIcon(QIcon(icon));
            button.setText("Cancel");
        }
        return button.grab().toImage();
    };
    QGuiApplication::setLayoutDirection(direction);
    const QImage bare = shot(false), drawn = shot(true);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    // Starts reversed so that the first differing pixel sets both ends.
    Columns c{drawn.width(), -1, drawn.width()};
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != bare.pixel(x, y)) {
                c.first = std::min(c.first, x);
                c.last = std::max(c.last, x);
            }
        }
    }
    return c;
}

// A button's icon and text stay together, centred, right to left as left to
// right.
TEST(RightToLeft, ButtonKeepsItsTextBesideItsIcon) {
    const Columns ltr = LabelColumns(Qt::LeftToRight);
    const Columns rtl = LabelColumns(Qt::RightToLeft);
    // Fails when the label drew nothing, as `first` is then the width and `last` is -1.
    ASSERT_LT(ltr.first, ltr.last);
    ASSERT_EQ(rtl.width, ltr.width);
    // Glyphs sit a pixel or two differently in their boxes.
    EXPECT_NEAR(rtl.first, ltr.width - 1 - ltr.last, 2);
    // Columns are inclusive, hence the 1 taken off: in 120 columns, a label from 30 to 80 mirrors
    // to 39 to 89, each end giving the other.
    EXPECT_NEAR(rtl.last, ltr.width - 1 - ltr.first, 2);
}

// ---- the rule -----------------------------------------------------------------------

TEST(MakeRoom, GrowsWhatNeedsItAndMovesWhatIsBesideAndBelow) {
    struct Case {
        const char* what;
        std::vector<PlacedControl> controls;
        QSize client;
        // Expected places, in the order of `controls`.
        std::vector<QRect> rects;
        QSize grown;
    };
    // Without `needs` a control needs just the size it has. Controls of the same `kind` 1 in the
    // last case share a width: one needs 70, so the other goes from 50 to 70 as well.
    const auto at = [](int x, int y, int w, int h, QSize needs = {}, bool frame = false,
                       int kind = 0) {
        return PlacedControl{QRect(x, y, w, h), needs.isEmpty() ? QSize(w, h) : needs, frame, kind,
                             std::nullopt};
    };
    // The ink is relative to its control. In the case of a text that fills its box, the first text
    // ends at 10 + 26 = 36 and the second starts at 25 + 2 = 27, so the second control moves down
    // 9, to 34. An empty ink means that nothing is drawn, unlike no ink given at all.
    const auto inked = [](PlacedControl c, QRect ink) {
        c.ink = ink;
        return c;
    };
    // The window keeps its margin: in the "wider" case the first control grows by 30, its
    // neighbour moves from 70 to 100 and ends at 140, and the old margin of 10 makes the window
    // 150. In the chain, growths of 5 and 20 add up, so the third control goes from 40 to 65.
    const Case cases[] = {
        {"everything fits: nothing moves, overlaps as they were",
         {at(10, 10, 50, 20), at(55, 10, 50, 20), at(10, 25, 95, 20)},
         {120, 60},
         {{10, 10, 50, 20}, {55, 10, 50, 20}, {10, 25, 95, 20}},
         {120, 60}},
        {"wider: the control beside moves, the window grows by what passes its margin",
         {at(10, 10, 50, 20, {80, 20}), at(70, 10, 40, 20)},
         {120, 40},
         {{10, 10, 80, 20}, {100, 10, 40, 20}},
         {150, 40}},
        {"taller: the control below moves, a control beside it does not",
         {at(10, 10, 50, 20, {50, 40}), at(10, 40, 50, 20), at(70, 40, 30, 20)},
         {110, 70},
         {{10, 10, 50, 40}, {10, 60, 50, 20}, {70, 40, 30, 20}},
         {110, 90}},
        {"overlapping in the template: once the first grows, the second clears it",
         {at(10, 10, 50, 20, {50, 30}), at(10, 25, 50, 20)},
         {70, 55},
         {{10, 10, 50, 30}, {10, 40, 50, 20}},
         {70, 70}},
        {"overlapping in the template, a text that fills its box: what is below clears the text",
         {inked(at(10, 10, 50, 30), {0, 0, 50, 26}), inked(at(10, 25, 50, 20), {0, 2, 40, 13}),
          inked(at(10, 50, 50, 20), {0, 0, 50, 13})},
         {70, 80},
         {{10, 10, 50, 30}, {10, 34, 50, 20}, {10, 59, 50, 20}},
         {70, 89}},
        {"overlapping in the template, texts that keep apart: nothing moves",
         {inked(at(10, 10, 50, 30), {0, 0, 50, 13}), inked(at(10, 25, 50, 20), {0, 2, 40, 13}),
          inked(at(10, 25, 50, 20), {})},
         {70, 60},
         {{10, 10, 50, 30}, {10, 25, 50, 20}, {10, 25, 50, 20}},
         {70, 60}},
        {"a twentieth too narrow: it takes the room beside it, moving only what it reaches",
         {at(0, 0, 100, 10, {104, 10}), at(110, 0, 20, 10), at(0, 20, 100, 10, {104, 10}),
          at(102, 20, 20, 10)},
         {140, 30},
         {{0, 0, 104, 10}, {110, 0, 20, 10}, {0, 20, 104, 10}, {104, 20, 20, 10}},
         {140, 30}},
        {"room to spare: the window keeps its size",
         {at(10, 10, 50, 20, {70, 20}), at(10, 40, 150, 20)},
         {170, 70},
         {{10, 10, 70, 20}, {10, 40, 150, 20}},
         {170, 70}},
        {"a chain: each moves by all the growth before it",
         {at(0, 0, 10, 10, {15, 10}), at(20, 0, 10, 10, {30, 10}), at(40, 0, 10, 10)},
         {60, 10},
         {{0, 0, 15, 10}, {25, 0, 30, 10}, {65, 0, 10, 10}},
         {85, 10}},
        {"a frame grows round what it holds, and what it holds moves with it",
         {at(0, 0, 30, 10, {40, 10}), at(40, 0, 100, 60, {}, true), at(50, 10, 40, 10, {60, 10})},
         {150, 70},
         {{0, 0, 40, 10}, {50, 0, 120, 60}, {60, 10, 60, 10}},
         {180, 70}},
        {"a column of buttons keeps one width",
         {at(100, 0, 50, 20, {70, 20}, false, 1), at(101, 30, 50, 20, {}, false, 1),
          at(10, 30, 80, 20)},
         {160, 60},
         {{100, 0, 70, 20}, {101, 30, 70, 20}, {10, 30, 80, 20}},
         {180, 60}},
    };
    for (const Case& c : cases) {
        const Room room = MakeRoom(c.controls, c.client);
        // Compared as a whole list, so a control that moved without need fails as much as one that
        // did not move.
        EXPECT_EQ(room.rects, c.rects) << c.what;
        EXPECT_EQ(room.client, c.grown) << c.what;
    }
}

}  // namespace

namespace {

// Has to stand before `kSetUp`: objects of one file are made in the order they are written, and
// the set-up uses this one.
TestApp testApp;
// A constant only so that its initialiser registers the set-up before `main` runs.
const bool kSetUp = ProgramSetUp([] {
    testApp.SetDialogBkColor(Rgb(50, 50, 200), Rgb(190, 190, 190));  // as the program
    SetResources(&VistrelResources());
    platform::videocap::SetFirstDriverSource("test");
});
// Initialised for the sake of the call, which thus happens before any test opens a window.
const bool kOwnDataHome = UseOwnDataHome();

}  // namespace
