// The splash window: when it shows, what it looks like, which messages hide
// it and are dropped, and how it goes away.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialog.h"
#include "platform/toolkit/PaintContexts.h"
#include "platform/toolkit/Resources.h"
#include "res/Resources.h"
#include "splash/SplashWnd.h"
#include "tests/common/ProgramSetUp.h"
#include "tests/common/TestApp.h"

using namespace platform;

namespace {

// As the program's application object does: the splash sees every message first.
class SplashApp : public TestApp {
public:
    // Returning true drops the message before the base class can act on it, for instance by
    // turning Enter into a press of the default button.
    bool PreDispatch(Msg* msg) override {
        if (CSplashWnd::FilterMessage(msg)) {
            return true;
        }
        return Application::PreDispatch(msg);
    }
};

// Stands in for the main window: a top-level window that counts its paints.
class PaintCounter : public Window {
public:
    int paints = 0;

protected:
    void OnPaint() {
        PaintDC dc(this);
        ++paints;
    }
    // The map links to the base class's map, so messages without an entry here are still looked up
    // there. Both statics are built once, on the first call.
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry entries[] = {OnMessage(WM_PAINT, &PaintCounter::OnPaint)};
        static const MessageMap map{Window::GetMessageMap(), entries};
        return &map;
    }
};

// A dialog with a default button and another one, counting their commands.
constexpr UINT kDefaultId = 1001;
constexpr UINT kOtherId = 1002;
// The ids tie each button to its handler in ButtonsDlg::GetMessageMap. Both buttons end at x 60
// and y 44 of a 120 by 60 dialog, which leaves the lower right corner free for presses on the
// background.
constexpr ControlTemplate kButtons[] = {
    {ControlKind::DefPushButton, kDefaultId, "Default", 10, 10, 50, 14, WS_TABSTOP},
    {ControlKind::PushButton, kOtherId, "Other", 10, 30, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kButtonsDialog = {900, "Buttons",       0, 0,       120, 60, 0x90CA00C0,
                                           0,   "MS Sans Serif", 8, kButtons};
// Goes into the resource table at the end of the file, which is how Create finds the dialog by its
// id.
const DialogTemplate kDialogs[] = {kButtonsDialog};

class ButtonsDlg : public Dialog {
public:
    ButtonsDlg() : Dialog(kButtonsDialog.id) {}
    // An entry appears when a handler runs, but also when a test reads a count with []. A check
    // that the map is empty therefore holds only if no such read came before it.
    std::map<UINT, int> commands;

protected:
    void OnDefault() { ++commands[kDefaultId]; }
    void OnOther() { ++commands[kOtherId]; }
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry entries[] = {
            OnCommand(kDefaultId, &ButtonsDlg::OnDefault),
            OnCommand(kOtherId, &ButtonsDlg::OnOther),
        };
        static const MessageMap map{Dialog::GetMessageMap(), entries};
        return &map;
    }
};

// Null when no splash exists, so tests can compare the result without looking at c_pSplashWnd
// first.
QWidget* SplashWidget() {
    return CSplashWnd::c_pSplashWnd ? CSplashWnd::c_pSplashWnd->Widget() : nullptr;
}

QRect WorkArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Runs the event loop until `done` holds or `ms` have passed; returns `done()`.
bool WaitUntil(const std::function<bool()>& done, int ms) {
    // Events are handled in slices of about 5 ms, so timers and paints go on running during the
    // wait. The condition is asked once more at the end, so one that comes true in the last slice
    // still counts.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QTest::qWait(5);
    }
    return done();
}

// What the process writes to its diagnostic output while it lives.
class StderrCapture {
public:
    // Descriptor 2 is duplicated before it is redirected, since that copy is the only way back.
    // The flush sends text already buffered to the old output and keeps it out of the capture.
    StderrCapture() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    // The real output must be back before the temporary file is closed. After a call to Text the
    // first step does nothing.
    ~StderrCapture() {
        Restore();
        std::fclose(file_);
    }
    // Ends the capture: later output goes to the real stream, and a second call returns the same
    // text again. The character is held in an int so that a 0xFF byte is not mistaken for EOF.
    std::string Text() {
        Restore();
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) {
            text += char(c);
        }
        return text;
    }

private:
    // The flush comes first so that text still buffered lands in the file and not on the real
    // output. Setting saved_ to -1 makes further calls harmless.
    void Restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
    }
    std::FILE* file_;
    int saved_;
};

class SplashTest : public ::testing::Test {
protected:
    // The main window fills the work area, so a splash centred there lies over it. QRect's right
    // and bottom name the last pixel inside: an area 800 wide from 0 has right 799, hence the + 1
    // for an exclusive edge.
    void SetUp() override {
        CSplashWnd::Enable(true);
        const QRect area = WorkArea();
        ASSERT_TRUE(main_.CreateEx(0, "Main", WS_POPUP | WS_VISIBLE,
                                   {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                                   nullptr, 0));
        main_.UpdateWindow();
        Application::Instance()->m_pMainWnd = &main_;
    }
    // A test may end with its splash still showing, so it is destroyed here, which must also reset
    // c_pSplashWnd. The main window pointer is cleared because main_ goes with the fixture.
    void TearDown() override {
        if (CSplashWnd::c_pSplashWnd) {
            CSplashWnd::c_pSplashWnd->DestroyWindow();
        }
        EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
        Application::Instance()->m_pMainWnd = nullptr;
        CSplashWnd::Enable(false);
    }

    PaintCounter main_;
};

}  // namespace

TEST_F(SplashTest, ShowsItsPictureUnscaledInABorderlessWindowCentredOnTheWorkArea) {
    // At start the owner is not yet visible, so the splash centres on the screen.
    Window owner;
    ASSERT_TRUE(owner.CreateEx(0, "Owner", WS_POPUP, {0, 0, 200, 100}, nullptr, 0));

    // One minute is far longer than the test runs, so the timeout cannot remove the splash
    // halfway. The other tests that use 60000 rely on the same.
    CSplashWnd::Show(60000, IDB_SPLASH, &owner);

    QWidget* w = SplashWidget();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->parentWidget(), owner.Widget());  // owned: kept in front of its owner
    EXPECT_EQ(w->size(), QSize(413, 297));
    EXPECT_EQ(w->frameGeometry().center(), WorkArea().center());
    BITMAP bm{};
    ASSERT_NE(CSplashWnd::c_pSplashWnd->m_picture.GetBitmap(&bm), 0);
    EXPECT_EQ(bm.bmWidth, 413);
    EXPECT_EQ(bm.bmHeight, 297);
    EXPECT_EQ(bm.bmBitsPixel, 24);

    // Both images are brought to one pixel format, so the comparison is about colours and size and
    // not about how each is stored. Any scaling or offset would show up as a difference.
    const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = LoadBitmap(IDB_SPLASH).Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, picture);
}

TEST_F(SplashTest, PressesHideItAndAreDroppedEverythingElsePasses) {
    struct Case {
        UINT message;
        bool hides;
    };
    const Case cases[] = {
        {WM_KEYDOWN, true},       {WM_SYSKEYDOWN, true},    {WM_LBUTTONDOWN, true},
        {WM_RBUTTONDOWN, true},   {WM_MBUTTONDOWN, true},   {WM_NCLBUTTONDOWN, true},
        {WM_NCRBUTTONDOWN, true}, {WM_NCMBUTTONDOWN, true}, {WM_KEYUP, false},
        {WM_SYSKEYUP, false},     {WM_MOUSEMOVE, false},    {WM_NCMOUSEMOVE, false},
        {WM_LBUTTONUP, false},    {WM_RBUTTONUP, false},    {WM_MBUTTONUP, false},
        {WM_NCLBUTTONUP, false},  {WM_NCRBUTTONUP, false},  {WM_NCMBUTTONUP, false},
        {WM_TIMER, false},        {WM_PAINT, false},        {WM_COMMAND, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        CSplashWnd::Show(60000, IDB_SPLASH, &main_);
        ASSERT_NE(CSplashWnd::c_pSplashWnd, nullptr);
        // Taken while the splash exists, because c_pSplashWnd may be null after the filter has run
        // and IsWindow still needs the handle.
        const Hwnd splash = CSplashWnd::c_pSplashWnd->GetSafeHwnd();
        // Whichever window the message is for: the splash, the main window, none.
        const Hwnd targets[] = {splash, main_.GetSafeHwnd(), Hwnd()};
        // The targets rotate with the cases: WM_KEYDOWN goes to the splash, WM_SYSKEYDOWN to the
        // main window, WM_LBUTTONDOWN to no window, WM_RBUTTONDOWN to the splash again.
        const Msg msg{targets[n++ % 3], c.message, 0, 0};

        EXPECT_EQ(CSplashWnd::FilterMessage(&msg), c.hides) << c.message;
        EXPECT_EQ(CSplashWnd::c_pSplashWnd == nullptr, c.hides) << c.message;
        EXPECT_EQ(IsWindow(splash), !c.hides) << c.message;
        // A message that passes leaves the splash up. It has to go here, or the next Show would
        // keep this window instead of making a new one.
        if (CSplashWnd::c_pSplashWnd) {
            CSplashWnd::c_pSplashWnd->DestroyWindow();  // the object goes with its window
            EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
        }
    }

    // With the splash gone, every message passes, presses included.
    for (const Case& c : cases) {
        const Msg msg{main_.GetSafeHwnd(), c.message, 0, 0};
        EXPECT_FALSE(CSplashWnd::FilterMessage(&msg)) << c.message;
    }
}

TEST_F(SplashTest, HidingRepaintsTheMainWindowAtOnce) {
    CSplashWnd::Show(60000, IDB_SPLASH, &main_);
    ASSERT_NE(CSplashWnd::c_pSplashWnd, nullptr);
    // Lets paints already due happen now, so that they are part of the count taken below and
    // cannot pass for the repaint under test.
    QTest::qWait(20);
    main_.UpdateWindow();
    const int before = main_.paints;
    const Msg press{main_.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0};
    EXPECT_TRUE(CSplashWnd::FilterMessage(&press));
    // No event loop runs between the two readings, so a higher count can only come from inside
    // FilterMessage.
    EXPECT_GT(main_.paints, before);  // painted inside the call, not by the queue later
}

TEST_F(SplashTest, GoesByItselfAfterItsTimeout) {
    QElapsedTimer shown;
    // Started before Show, so the measured time includes the splash's whole life and the lower
    // bound of 200 ms holds without a margin.
    shown.start();
    CSplashWnd::Show(200, IDB_SPLASH, &main_);
    ASSERT_NE(CSplashWnd::c_pSplashWnd, nullptr);
    EXPECT_TRUE(CSplashWnd::c_pSplashWnd->HasTimer(1));
    // A QPointer turns null when its widget is deleted, which proves that the window was destroyed
    // and not merely hidden.
    QPointer<QWidget> w = SplashWidget();
    EXPECT_TRUE(WaitUntil([] { return CSplashWnd::c_pSplashWnd == nullptr; }, 3000));
    EXPECT_GE(shown.elapsed(), 200);
    EXPECT_TRUE(w.isNull());
}

TEST_F(SplashTest, GoesThreeSecondsAfterItAppearedWithoutInput) {
    QElapsedTimer shown;
    shown.start();
    CSplashWnd::Show(3000, IDB_SPLASH, &main_);
    ASSERT_NE(CSplashWnd::c_pSplashWnd, nullptr);
    EXPECT_TRUE(WaitUntil([] { return CSplashWnd::c_pSplashWnd == nullptr; }, 6000));
    EXPECT_GE(shown.elapsed(), 3000);
}

TEST_F(SplashTest, ASecondShowMakesNoSecondWindowAndDoesNotLengthenTheFirst) {
    QElapsedTimer shown;
    shown.start();
    CSplashWnd::Show(300, IDB_SPLASH, &main_);
    CSplashWnd* first = CSplashWnd::c_pSplashWnd;
    ASSERT_NE(first, nullptr);
    // Counted with the first splash already up, so an extra window from the second Show would
    // raise the number.
    const auto windows = QApplication::topLevelWidgets().size();
    QTest::qWait(100);

    CSplashWnd::Show(20000, IDB_SPLASH, &main_);
    EXPECT_EQ(CSplashWnd::c_pSplashWnd, first);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    // The limit of 5000 ms lies well between the two timeouts: the first splash ends near 300 ms,
    // while one prolonged by the second Show would last beyond 20000 ms and fail here.
    EXPECT_TRUE(WaitUntil([] { return CSplashWnd::c_pSplashWnd == nullptr; }, 5000));
    EXPECT_LT(shown.elapsed(), 5000);
}

TEST_F(SplashTest, APictureOrWindowFailureLeavesNoSplashAndALaterShowTriesAgain) {
    const auto windows = QApplication::topLevelWidgets().size();
    {
        // Each capture lives in its own block, so the real output is back before the next step,
        // even if a check fails.
        StderrCapture err;
        CSplashWnd::Show(60000, 9999, &main_);  // no such picture: no window, no trace
        EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
        EXPECT_EQ(err.Text(), "");
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);

    {
        // An owner whose window is gone: the window cannot be made.
        Window gone;
        // The owner above never had CreateEx called, so it has no window to offer as a parent.
        StderrCapture err;
        CSplashWnd::Show(60000, IDB_SPLASH, &gone);
        EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
#ifdef DEBUG_TRACE
        // Only builds with DEBUG_TRACE report the failed window, whereas a missing picture is
        // silent in both kinds of build.
        EXPECT_NE(err.Text().find("Failed to create splash screen."), std::string::npos)
            << err.Text();
#else
        EXPECT_EQ(err.Text(), "");
#endif
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);

    // Shows that neither failure left a stale pointer behind, which would make this Show do
    // nothing.
    CSplashWnd::Show(60000, IDB_SPLASH, &main_);
    EXPECT_NE(SplashWidget(), nullptr);
}

TEST_F(SplashTest, DisabledItShowsNothingAndFiltersNothing) {
    const auto windows = QApplication::topLevelWidgets().size();
    // The same press serves both halves: it passes while no splash exists and is dropped once one
    // is showing.
    const Msg press{main_.GetSafeHwnd(), WM_KEYDOWN, 0, 0};
    CSplashWnd::Enable(false);
    CSplashWnd::Show(60000, IDB_SPLASH, &main_);
    EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_FALSE(CSplashWnd::FilterMessage(&press));

    // The permission only guards Show: a showing splash stays and still filters.
    CSplashWnd::Enable(true);
    CSplashWnd::Show(60000, IDB_SPLASH, &main_);
    ASSERT_NE(CSplashWnd::c_pSplashWnd, nullptr);
    CSplashWnd::Enable(false);
    EXPECT_NE(CSplashWnd::c_pSplashWnd, nullptr);
    EXPECT_TRUE(CSplashWnd::FilterMessage(&press));
}

TEST_F(SplashTest, GoesWithItsOwner) {
    auto owner = std::make_unique<Window>();
    ASSERT_TRUE(owner->CreateEx(0, "Owner", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, nullptr, 0));
    CSplashWnd::Show(60000, IDB_SPLASH, owner.get());
    ASSERT_NE(CSplashWnd::c_pSplashWnd, nullptr);
    // Destroying the owner must also reset c_pSplashWnd; otherwise the Show below would take the
    // old splash for one still showing.
    owner->DestroyWindow();
    EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
    CSplashWnd::Show(60000, IDB_SPLASH, &main_);
    EXPECT_NE(CSplashWnd::c_pSplashWnd, nullptr);
}

// Real input, through the toolkit's message hook and the application's
// pre-dispatch, into a dialog that is the main window.
class SplashInputTest : public ::testing::Test {
protected:
    // The dialog is both the main window and the splash's owner. It has to be created first, since
    // Show fails for an owner without a window.
    void SetUp() override {
        CSplashWnd::Enable(true);
        ASSERT_TRUE(dlg_.Create(kButtonsDialog.id));
        Application::Instance()->m_pMainWnd = &dlg_;
        CSplashWnd::Show(60000, IDB_SPLASH, &dlg_);
        ASSERT_NE(CSplashWnd::c_pSplashWnd, nullptr);
    }
    void TearDown() override {
        if (CSplashWnd::c_pSplashWnd) {
            CSplashWnd::c_pSplashWnd->DestroyWindow();
        }
        Application::Instance()->m_pMainWnd = nullptr;
        CSplashWnd::Enable(false);
    }
    // The id must be one from kButtons, as the item found is used without a null check.
    QPushButton* Button(UINT id) {
        return qobject_cast<QPushButton*>(dlg_.GetDlgItem(id)->Widget());
    }

    ButtonsDlg dlg_;
};

TEST_F(SplashInputTest, TheFirstClickOnAButtonOnlyHidesTheSplash) {
    // A click is a press and a release. The press is dropped with the splash, so the button sees
    // at most a release, which makes no command; the second click finds no splash and counts.
    QTest::mouseClick(Button(kOtherId), Qt::LeftButton);
    EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
    EXPECT_EQ(dlg_.commands[kOtherId], 0);

    QTest::mouseClick(Button(kOtherId), Qt::LeftButton);
    EXPECT_EQ(dlg_.commands[kOtherId], 1);
}

TEST_F(SplashInputTest, EnterPressesNoDefaultButtonWhileTheSplashShows) {
    QTest::keyClick(dlg_.Widget(), Qt::Key_Return);
    EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr);
    EXPECT_EQ(dlg_.commands[kDefaultId], 0);

    // With the splash gone, the same key now reaches the dialog and presses its default button
    // once.
    QTest::keyClick(dlg_.Widget(), Qt::Key_Return);
    EXPECT_EQ(dlg_.commands[kDefaultId], 1);
}

// Presses as the window system delivers them, to the splash itself or to
// the dialog's background, where a right press would open the window menu.
TEST_F(SplashInputTest, APressOnTheSplashOrTheBackgroundOnlyHidesTheSplash) {
    struct Case {
        const char* where;
        Qt::MouseButton button;
        bool onSplash;
    };
    const Case cases[] = {
        {"left on the splash", Qt::LeftButton, true},
        {"right on the splash", Qt::RightButton, true},
        {"middle on the splash", Qt::MiddleButton, true},
        {"right on the background", Qt::RightButton, false},
    };
    for (const Case& c : cases) {
        // The press in the previous round hid the splash, so all rounds but the first need a new
        // one.
        if (!CSplashWnd::c_pSplashWnd) {
            CSplashWnd::Show(60000, IDB_SPLASH, &dlg_);
        }
        ASSERT_NE(SplashWidget(), nullptr) << c.where;
        QWidget* target = c.onSplash ? SplashWidget() : dlg_.Widget();
        // Presses are sent to the native window, which must be on screen before it can take them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(target)) << c.where;
        QWindow* window = target->windowHandle();
        // Five pixels in from the lower right corner, clear of both buttons when the target is the
        // dialog.
        const QPoint at(target->width() - 5, target->height() - 5);

        bool menuOpened = false;
        QObject guard;
        // Armed before the press, so it can close a menu even if that menu runs its own event loop
        // inside mousePress. The guard is the timer's context: when it goes at the end of the
        // round, a call still pending is cancelled and cannot write to menuOpened.
        QTimer::singleShot(300, &guard, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuOpened = true;
                popup->close();
            }
        });
        QTest::mousePress(window, c.button, {}, at);
        EXPECT_EQ(CSplashWnd::c_pSplashWnd, nullptr) << c.where;
        // The splash's window was destroyed by the press, so its pointer may no longer be used.
        // Only the dialog's window is still there to take a release.
        if (!c.onSplash) {
            QTest::mouseRelease(window, c.button, {}, at);
        }
        // Longer than the timer's 300 ms, so the look for a menu has happened before the result is
        // checked.
        QTest::qWait(350);
        EXPECT_FALSE(menuOpened) << c.where;
        EXPECT_TRUE(dlg_.commands.empty()) << c.where;
    }
}

namespace {

// Globals in one file are initialised from top to bottom, so the application object and the table
// exist before kSetUp is evaluated.
SplashApp testApp;
ResourceTable resources;
const bool kSetUp = ProgramSetUp([] {
    const ResourceTable& vistrel = VistrelResources();
    // Combines this file's dialog with the program's own bitmaps and icons, so IDB_SPLASH names
    // the real picture. The table is a global because SetResources is given its address.
    resources = {kDialogs, {}, vistrel.bitmaps, vistrel.icons, {}};
    SetResources(&resources);
});

}  // namespace
