// The main window with the test-pattern camera: its layout and window menu,
// the live picture's states, the frame pump through the clipboard, and what
// another program may leave on the clipboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>

#include "mainwnd/VistrelDlg.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Menu.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/stream/Driver.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "snapshot/SaveDlg.h"
#include "tests/common/MainWindow.h"
#include "tests/common/PaintCounter.h"
#include "tests/common/ProgramSetUp.h"
#include "tests/common/TestApp.h"

using namespace platform;

namespace {

// Closes the clipboard again before returning, so the callers hold only a handle, which they
// compare with m_hFrame.
HBitmap ClipboardBitmap() {
    OpenClipboard(Hwnd());
    HBitmap bitmap = GetClipboardData(CF_BITMAP);
    CloseClipboard();
    return bitmap;
}

// Waits until the frame pump holds a frame, at most `ms`.
bool WaitForFrame(CVistrelDlg& dlg, int ms = 3000) {
    // qWaitFor keeps running the event loop, so the window's timers go on ticking while this
    // waits. It returns as soon as m_hFrame is set, at once if a frame is already held, and false
    // when the time runs out.
    return QTest::qWaitFor([&] { return bool(dlg.m_hFrame); }, ms);
}

// grab() renders the widget afresh, so this tells what a repaint would give, not what was last
// painted; OnScreen reads the latter. Picture coordinates are used directly as image pixels, which
// holds at a device pixel ratio of 1. For the rectangle {36, 30, 396, 305} the point is (216,
// 167).
QColor PictureCentre(CVistrelDlg& dlg) {
    QImage shot = dlg.Widget()->grab().toImage();
    Rect r = dlg.m_rcPicture;
    return shot.pixelColor((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// What the window shows now, as it was painted into its backing store, not
// drawn afresh.
QImage OnScreen(CVistrelDlg& dlg) {
    QBackingStore* store = dlg.Widget()->backingStore();
    // The cast yields null when the store paints into something other than a QImage, and the
    // caller then gets a null image. The deep copy keeps the shot unchanged by later painting.
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    return image ? image->copy() : QImage();
}

// Driver 0 a node that is no camera, for one test.
struct NoCamera {
    // The destructor puts back "test", the source the program's set-up chose, so later tests get
    // the pattern even when this one fails. Tests declare it before calling WithMainWindow, so the
    // drivers are reset only after that call has ended.
    NoCamera() { Use("/dev/null"); }
    ~NoCamera() { Use("test"); }
    static void Use(const char* source) {
        platform::videocap::SetFirstDriverSource(source);
        platform::videocap::ResetDrivers();
    }
};

// A point of the picture above the status line's band.
QColor PictureUpper(CVistrelDlg& dlg) {
    QImage shot = dlg.Widget()->grab().toImage();
    Rect r = dlg.m_rcPicture;
    // A quarter of the way down: for {36, 30, 396, 305} that is 30 + 275 / 4 = 98, at x = 216.
    return shot.pixelColor((r.left + r.right) / 2, r.top + r.Height() / 4);
}

}  // namespace

TEST(MainWindow, WindowMenuEndsWithTheAboutEntry) {
    WithMainWindow([](CVistrelDlg& dlg) {
        Menu* menu = dlg.GetSystemMenu(false);
        ASSERT_NE(menu, nullptr);
        int n = menu->GetMenuItemCount();
        // Fatal on failure, because the lines below index the last two entries.
        ASSERT_GE(n, 2);
        EXPECT_EQ(menu->GetItem(n - 2).flags, MF_SEPARATOR);
        EXPECT_EQ(menu->GetItem(n - 1).id, 16u);
        EXPECT_EQ(menu->GetItem(n - 1).text, "&About Vistrel...");
        EXPECT_EQ(dlg.m_rcPicture, (Rect{36, 30, 396, 305}));
    });
}

TEST(MainWindow, MinimisedIconIsCentredTruncatingTowardZero) {
    struct Row {
        int width;
        int x;
    };
    // The expected values follow (width - 32 + 1) / 2 in integer division: 36 gives 5 / 2 = 2 and
    // 37 gives 6 / 2 = 3. Width 30 gives -1 / 2 = 0, where rounding down would give -1; 29 gives
    // -2 / 2 = -1.
    for (Row row : {Row{36, 2}, Row{37, 3}, Row{30, 0}, Row{29, -1}}) {
        EXPECT_EQ(CenteredIconOrigin(row.width, row.width, 32, 32), (Point{row.x, row.x}))
            << row.width;
    }
}

// Every state of the live picture against every event.
TEST(LivePicture, TransitionTable) {
    enum class State { Idle, Live, Frozen };
    enum class Event { Preview, Snapshot, Stop, Tick1 };
    // How m_hCapWnd compares with its value just before the event: the same handle, a null handle,
    // or a living window other than the earlier one.
    enum class Window { Kept, None, New };
    struct Row {
        State from;
        Event event;
        bool previewing, frozen, pumping;
        int mayOpen;
        Window capture;
    };
    // Snapshot in the idle state changes nothing. Once a snapshot has set mayOpen, going back to
    // the live picture leaves it set; in these rows it is STOP that clears it.
    const Row rows[] = {
        {State::Idle, Event::Preview, true, false, true, 0, Window::New},
        {State::Live, Event::Preview, true, false, true, 0, Window::Kept},
        {State::Frozen, Event::Preview, true, false, true, 1, Window::Kept},
        {State::Idle, Event::Snapshot, false, false, false, 0, Window::None},
        {State::Live, Event::Snapshot, true, true, false, 1, Window::Kept},
        {State::Frozen, Event::Snapshot, true, true, false, 1, Window::Kept},
        {State::Idle, Event::Stop, false, false, false, 0, Window::None},
        {State::Live, Event::Stop, false, false, false, 0, Window::None},
        {State::Frozen, Event::Stop, false, false, false, 0, Window::None},
        {State::Idle, Event::Tick1, false, false, false, 0, Window::None},
        {State::Frozen, Event::Tick1, true, true, false, 1, Window::Kept},
    };
    for (const Row& row : rows) {
        // The trace prints the enumerators' numbers: "2 / 3" is Frozen with Tick1.
        SCOPED_TRACE(testing::Message() << int(row.from) << " / " << int(row.event));
        // Each row gets a main window of its own, so no state carries over. A failed ASSERT leaves
        // only this lambda, and the remaining rows still run.
        WithMainWindow([&](CVistrelDlg& dlg) {
            // Frozen is reached through Live: preview, wait for a frame, then snapshot. Without
            // the wait the snapshot could come before there is a frame to keep, and the comparison
            // of m_hFrame at the end would prove nothing.
            if (row.from != State::Idle) {
                dlg.OnPreview();
                ASSERT_TRUE(WaitForFrame(dlg));
            }
            if (row.from == State::Frozen) {
                dlg.OnSnapshot();
            }
            // Taken after the starting state is reached and before the event. From Idle there is
            // no capture window yet, which is why the STOP check below tests `before` first.
            Hwnd before = dlg.m_hCapWnd;
            HBitmap frame = dlg.m_hFrame;
            switch (row.event) {
                case Event::Preview:
                    dlg.OnPreview();
                    break;
                case Event::Snapshot:
                    dlg.OnSnapshot();
                    break;
                case Event::Stop:
                    dlg.OnStop();
                    break;
                case Event::Tick1:
                    // SendMessage handles the tick before it returns, so the result can be checked
                    // without waiting for the timer.
                    dlg.SendMessage(WM_TIMER, 1, 0);
                    break;
            }
            EXPECT_EQ(dlg.m_bPreviewing, row.previewing);
            EXPECT_EQ(dlg.m_bFrozen, row.frozen);
            // Timer 1 is the frame pump: it runs while the picture is live and is off when frozen
            // or stopped.
            EXPECT_EQ(dlg.HasTimer(1), row.pumping);
            EXPECT_EQ(int(dlg.m_pSaveDlg->m_bMayOpen), row.mayOpen);
            switch (row.capture) {
                case Window::Kept:
                    EXPECT_EQ(dlg.m_hCapWnd, before);
                    break;
                case Window::None:
                    EXPECT_FALSE(dlg.m_hCapWnd);
                    break;
                case Window::New:
                    EXPECT_TRUE(IsWindow(dlg.m_hCapWnd));
                    EXPECT_NE(dlg.m_hCapWnd, before);
                    break;
            }
            if (row.event == Event::Stop) {
                EXPECT_FALSE(dlg.m_hFrame);
                if (before) {
                    EXPECT_TRUE(IsWindow(before));  // let go, not destroyed
                }
            }
            // STOP drops the frame, and Preview starts the pump again, which may replace it. That
            // leaves Snapshot and Tick1 to keep the very same handle.
            if (row.from == State::Frozen && row.event != Event::Stop &&
                row.event != Event::Preview) {
                EXPECT_EQ(dlg.m_hFrame, frame);  // the frozen frame stays
            }
        });
    }
}

TEST(LivePicture, ClipboardHoldsTheCurrentFrameWhileLive) {
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitForFrame(dlg));
        HBitmap first = dlg.m_hFrame;
        // Each new frame arrives under another handle, so a changed handle shows that the pump is
        // running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(dlg.m_hFrame == first); }, 2000));
        // No events are processed between the wait and this line, so no tick can replace the frame
        // between the two reads.
        EXPECT_EQ(ClipboardBitmap(), dlg.m_hFrame);
        BITMAP bm{};
        ASSERT_GT(GetObject(dlg.m_hFrame, sizeof bm, &bm), 0);
        EXPECT_GT(bm.bmWidth, 0);
        EXPECT_EQ(bm.bmBitsPixel, 32);
        // The picture fills the picture rectangle: no background colour at its centre.
        EXPECT_NE(PictureCentre(dlg), QColor(50, 50, 200));
    });
}

TEST(LivePicture, FrozenPictureSurvivesAnotherProgramsClipboard) {
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitForFrame(dlg));
        dlg.OnSnapshot();
        QColor frozen = PictureCentre(dlg);
        // A deep copy, so the later comparison is of pixels and would also notice a frame
        // overwritten in place under the same handle.
        QImage held = dlg.m_hFrame.Image().copy();

        QGuiApplication::clipboard()->setText("someone else's text");
        // Runs the event loop for a while, so that anything reacting to the clipboard's change or
        // to a timer has its chance to disturb the picture.
        QTest::qWait(200);
        // Invalidating and updating forces a repaint now that the clipboard holds only text, so
        // the picture has to come from the frame the window kept.
        dlg.InvalidateRect(&dlg.m_rcPicture, false);
        dlg.UpdateWindow();

        EXPECT_EQ(PictureCentre(dlg), frozen);
        ASSERT_TRUE(dlg.m_hFrame);
        EXPECT_EQ(dlg.m_hFrame.Image(), held);
    });
}

// Settings works through a capture window of its own: the live picture's
// window stays connected and the picture goes on changing.
TEST(LivePicture, SettingsWhileLiveLeavesTheLiveWindowConnected) {
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitForFrame(dlg));
        Hwnd live = dlg.m_hCapWnd;
        int dialogsClosed = 0;
        // OnSettings does not return while its dialogs are open, so they must be closed from
        // inside their own event loops. The timer is started beforehand and closes whichever modal
        // window is active at each tick, counting only ticks that found one.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->close();
                ++dialogsClosed;
            }
        });
        closer.start(100);
        dlg.OnSettings();
        closer.stop();
        EXPECT_EQ(dialogsClosed, 2);  // the source dialog, then the format dialog
        EXPECT_EQ(dlg.m_hCapWnd, live);
        // The handle is read after the dialogs have closed, so a change from here on shows the
        // pump still delivering.
        HBitmap before = dlg.m_hFrame;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(dlg.m_hFrame == before); }, 2000));
    });
}

TEST(LivePicture, AutomaticStartRestartsAnEarlierPreviewWithANewWindow) {
    WithMainWindow([](CVistrelDlg& dlg) {
        // Timer 2 is the automatic start. Its tick is sent by hand below, which spares the test
        // the four seconds.
        dlg.SetTimer(2, 4000);
        dlg.OnPreview();
        Hwnd earlier = dlg.m_hCapWnd;
        ASSERT_TRUE(IsWindow(earlier));
        dlg.SendMessage(WM_TIMER, 2, 0);
        EXPECT_TRUE(dlg.m_bPreviewing);
        EXPECT_FALSE(dlg.m_bFrozen);
        EXPECT_TRUE(IsWindow(dlg.m_hCapWnd));
        EXPECT_NE(dlg.m_hCapWnd, earlier);
        EXPECT_TRUE(IsWindow(earlier));  // let go, never destroyed
        // The automatic start happens once: its tick also ends timer 2.
        EXPECT_FALSE(dlg.HasTimer(2));
        EXPECT_TRUE(WaitForFrame(dlg));
    });
}

// Without a camera, the picture shows whatever bitmap the clipboard holds, and
// the status line says why; none of what another program may leave there
// stalls or breaks a tick.
TEST(LivePicture, ForeignClipboardContents) {
    NoCamera noCamera;

    QImage indexed(40, 30, QImage::Format_Indexed8);
    indexed.setColorCount(2);
    indexed.setColor(0, qRgb(255, 0, 0));
    indexed.setColor(1, qRgb(0, 255, 0));
    // Fills with index 1, which the colour table makes green. The expected green centre therefore
    // shows that the table was applied.
    indexed.fill(1);
    QImage rgb16(50, 20, QImage::Format_RGB16);
    rgb16.fill(QColor(255, 255, 0));
    // At four bytes a pixel this is 192,000,000 bytes, far larger than the picture it is scaled
    // into.
    QImage big(8000, 6000, QImage::Format_RGB32);
    big.fill(QColor(0, 0, 255));
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(QColor(255, 255, 255));

    struct Case {
        const char* name;
        std::function<void()> put;
        // Whether the tick should leave a frame in m_hFrame.
        bool bitmap;
        QColor centre;
    };
    const Case cases[] = {
        {"nothing", [] { QGuiApplication::clipboard()->clear(); }, false, QColor(50, 50, 200)},
        {"text", [] { QGuiApplication::clipboard()->setText("hello"); }, false,
         QColor(50, 50, 200)},
        {"1x1", [&] { QGuiApplication::clipboard()->setImage(tiny); }, true, QColor(255, 255, 255)},
        {"8000x6000", [&] { QGuiApplication::clipboard()->setImage(big); }, true,
         QColor(0, 0, 255)},
        {"indexed", [&] { QGuiApplication::clipboard()->setImage(indexed); }, true,
         QColor(0, 255, 0)},
        {"16-bit", [&] { QGuiApplication::clipboard()->setImage(rgb16); }, true,
         QColor(255, 255, 0)},
    };
    WithMainWindow([&](CVistrelDlg& dlg) {
        dlg.OnPreview();
        // Even without a camera the preview makes its capture window; only the source of frames is
        // absent.
        ASSERT_TRUE(IsWindow(dlg.m_hCapWnd));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.put();
            // The tick is sent directly after the clipboard is filled, so what is checked below
            // belongs to this case.
            dlg.SendMessage(WM_TIMER, 1, 0);
            EXPECT_EQ(bool(dlg.m_hFrame), c.bitmap);
            EXPECT_EQ(dlg.m_strStatus,
                      "No camera found. Connect one, or choose Test picture in Settings.");
            // Without a bitmap the box shows through: its fill is a shade off the background.
            QColor centre = PictureUpper(dlg);
            EXPECT_NEAR(centre.red(), c.centre.red(), 4) << c.name;
            EXPECT_NEAR(centre.green(), c.centre.green(), 4) << c.name;
            EXPECT_NEAR(centre.blue(), c.centre.blue(), 4) << c.name;
        }
    });
}

// A frame covers the whole picture rectangle on the screen, the box's border
// and caption included. A tick that draws a frame over a frame paints nothing
// beneath it; without a frame, and after STOP, the box shows again.
TEST(LivePicture, TicksPaintThePictureOverTheBoxAndNothingBeneath) {
    // With no camera, the pictures come from the clipboard alone, and each step decides exactly
    // what the next tick finds.
    NoCamera noCamera;
    const auto solid = [](QColor colour) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    const QColor red(255, 0, 0), green(0, 255, 0);
    struct Step {
        const char* name;
        QImage picture;  // null: the clipboard holds none
        // True when the step before left a frame showing, so the box beneath need not be painted.
        // It is false for the first frame and for the one after "none".
        bool overAFrame;
    };
    const Step steps[] = {
        {"first frame", solid(red), false},
        {"the same again", solid(red), true},
        {"another", solid(green), true},
        {"none", QImage(), false},
        {"a frame after none", solid(green), false},
    };
    WithMainWindow([&](CVistrelDlg& dlg) {
        // The backing store is read directly below, so the window must have been shown and painted
        // before the first step.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.Widget()));
        QWidget* box = dlg.GetDlgItem(IDC_PICTURE)->Widget();
        PaintCounter boxPaints;
        box->installEventFilter(&boxPaints);
        dlg.OnPreview();
        const Rect r = dlg.m_rcPicture;
        // Above the middle, where the status line says there is no camera.
        const QPoint centre((r.left + r.right) / 2, r.top + r.Height() / 4);
        // Corners, the border's line and the caption's first letters.
        const QPoint edges[] = {{r.left, r.top},          {r.right - 1, r.top},
                                {r.left, r.bottom - 1},   {r.right - 1, r.bottom - 1},
                                {r.left + 1, centre.y()}, {r.left + 12, r.top + 4}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.picture.isNull()) {
                QGuiApplication::clipboard()->clear();
            } else {
                QGuiApplication::clipboard()->setImage(step.picture);
            }
            // Reset after the clipboard is set, so that the count covers this step's tick alone.
            boxPaints.paints = 0;
            dlg.SendMessage(WM_TIMER, 1, 0);
            // Read with no event loop run in between: the tick must have finished its painting by
            // the time SendMessage returns.
            const QImage shot = OnScreen(dlg);
            if (step.picture.isNull()) {
                EXPECT_GT(boxPaints.paints, 0);
                EXPECT_NEAR(shot.pixelColor(centre).blue(), 200, 4);
                EXPECT_NEAR(shot.pixelColor(centre).red(), 50, 4);
                continue;
            }
            const QColor colour = step.picture.pixelColor(0, 0);
            EXPECT_EQ(shot.pixelColor(centre), colour);
            for (QPoint p : edges) {
                EXPECT_EQ(shot.pixelColor(p), colour) << p.x() << "," << p.y();
            }
            // In the other steps the box may be painted first, with the frame then drawn over it,
            // so their count is left unchecked.
            if (step.overAFrame) {
                EXPECT_EQ(boxPaints.paints, 0);
            }
        }
        dlg.OnStop();
        const QImage shot = OnScreen(dlg);
        // The last frame was pure green, whose red is 0, so a red near 50 shows that the box is
        // back.
        EXPECT_NEAR(shot.pixelColor(centre).red(), 50, 4);
        EXPECT_NE(shot.pixelColor(QPoint(r.left, r.top)), green);
    });
}

TEST(LivePicture, NoCaptureWindowEndsTheProcessWithStatusOne) {
    // The statement runs in a child process, because the expected result is the end of the process
    // itself.
    EXPECT_EXIT(
        {
            CVistrelDlg dlg;  // no window: a capture window cannot be made on it
            QTimer::singleShot(200, [] {
                // OnPreview blocks in its message box, and this single shot fires in the box's
                // event loop. It accepts only a box with exactly this text; for any other message
                // the box stays open and the process does not end by this route.
                if (QWidget* box = QApplication::activeModalWidget()) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    if (message && message->text() == "Error Cammera is not connected!") {
                        message->accept();
                    }
                }
            });
            dlg.OnPreview();
        },
        testing::ExitedWithCode(1), "");
}

TEST(MainWindow, ExitEndsTheModalRunWithOne) {
    CVistrelDlg dlg;
    // Queued before DoModal and delivered once its event loop runs, since DoModal does not return
    // until the dialog ends.
    QTimer::singleShot(0, [&] { dlg.SendMessage(WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(dlg.DoModal(), 1);
    // The two dialogs the main window holds are gone, and their pointers cleared, by the time
    // DoModal returns.
    EXPECT_EQ(dlg.m_pSaveDlg, nullptr);
    EXPECT_EQ(dlg.m_pTimeDlg, nullptr);
}

namespace {

// Defined before kSetUp, whose function uses it.
TestApp testApp;
const bool kSetUp = ProgramSetUp([] {
    // The first colour is the background that the tests compare with as QColor(50, 50, 200);
    // change them together.
    testApp.SetDialogBkColor(Rgb(50, 50, 200), Rgb(190, 190, 190));
    SetResources(&VistrelResources());
    platform::videocap::SetFirstDriverSource("test");
    // In this style the death test's child starts the program anew and runs up to the statement,
    // instead of carrying on from a fork of a process that may already have threads.
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
});

}  // namespace
