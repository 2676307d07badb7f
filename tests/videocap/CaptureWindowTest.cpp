// Capture windows on the test-pattern driver (driver 0 here).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QSlider>
#include <cstring>
#include <optional>

#include "Helpers.h"
#include "platform/graphics/Stretch.h"
#include "platform/videocap/stream/Driver.h"
#include "platform/videocap/stream/TestPattern.h"

using namespace platform;
using namespace testing_videocap;
using videocap::Branch;
using videocap::DriverAt;

namespace {

// Drives capture windows by message against driver 0 and judges the outcome by reply codes, the
// driver's connection count and streaming state, and the bitmap that lands on the clipboard. Each
// test gets a fresh parent window, makes its capture windows beneath it, connects, waits for a
// frame and copies it. The driver outlives the single test, so tests that change its size, copy
// depth or controls put the defaults back before they end. Teardown destroys the parent first and
// then expects no connection to be left.
class CaptureWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsEmpty("VISTREL_VIVID")) {
            // The skip leaves SetUp before parent_ is made; the test body doesn't run, but
            // TearDown does, with parent_ still null.
            GTEST_SKIP() << "driver 0 is a real device in this run";
        }
        parent_ = MakeParent();
        ASSERT_TRUE(parent_->GetSafeHwnd());
    }
    void TearDown() override {
        parent_.reset();  // takes its capture windows with it
        if (videocap::Driver* d = DriverAt(0)) {
            EXPECT_EQ(d->Connections(), 0) << "a capture window outlived its parent";
        }
    }
    std::unique_ptr<Window> parent_;
};

TEST_F(CaptureWindowTest, IsAHiddenChildOfALiveParentOnly) {
    Hwnd cap = MakeCaptureWindow(*parent_, 11011);
    ASSERT_TRUE(IsWindow(cap));
    Window* window = Window::FromHandle(cap);
    EXPECT_EQ(window->GetParent(), parent_.get());
    EXPECT_EQ(window->GetDlgCtrlID(), 11011u);
    parent_->ShowWindow(true);
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_EQ(window->GetWindowRect().Width(), 320);

    // Creation is refused both for a null parent handle and for one whose window is already
    // destroyed. The second handle is read before DestroyWindow, so a once valid value is what
    // gets passed.
    EXPECT_FALSE(capCreateCaptureWindowA("Capture Window", WS_CHILD, 0, 0, 10, 10, Hwnd(), 1));
    auto gone = MakeParent();
    Hwnd dead = gone->GetSafeHwnd();
    gone->DestroyWindow();
    EXPECT_FALSE(capCreateCaptureWindowA("Capture Window", WS_CHILD, 0, 0, 10, 10, dead, 1));
}

TEST_F(CaptureWindowTest, GoesWithItsParentAndLetsTheDriverGo) {
    // Uses a parent of its own, because it has to destroy the parent in mid-test and look at the
    // driver straight afterwards, with no disconnect message sent.
    auto parent = MakeParent();
    Hwnd cap = MakeCaptureWindow(*parent);
    ASSERT_TRUE(Send(cap, WM_CAP_DRIVER_CONNECT, 0));
    EXPECT_TRUE(DriverAt(0)->Streaming());
    parent->DestroyWindow();
    EXPECT_FALSE(IsWindow(cap));
    EXPECT_EQ(DriverAt(0)->Connections(), 0);
    EXPECT_FALSE(DriverAt(0)->Streaming());
}

TEST_F(CaptureWindowTest, ConnectGrabCopyStopDisconnect) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    EXPECT_EQ(Send(cap, WM_CAP_GRAB_FRAME), 0) << "grabbed without a driver";
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    EXPECT_EQ(DriverAt(0)->Connections(), 1);
    ASSERT_TRUE(GrabSoon(cap));
    ASSERT_EQ(Send(cap, WM_CAP_EDIT_COPY), 1);
    HBitmap copied = ClipboardBitmap();
    ASSERT_TRUE(copied);
    // 640 x 480 at 32 bits is the driver's default mode, so this holds only while tests that
    // choose another size or depth restore it.
    EXPECT_EQ(copied.Image().width(), 640);
    EXPECT_EQ(copied.Image().height(), 480);
    EXPECT_EQ(copied.BitsPerPixel(), 32);

    EXPECT_EQ(Send(cap, WM_CAP_STOP), 1);
    EXPECT_EQ(Send(cap, WM_CAP_DRIVER_DISCONNECT), 1);
    EXPECT_EQ(DriverAt(0)->Connections(), 0);
    EXPECT_FALSE(DriverAt(0)->Streaming());
    EXPECT_EQ(Send(cap, WM_CAP_GRAB_FRAME), 0);

    // Disconnected, it has no frame to copy: the clipboard keeps what it holds.
    QImage mine(8, 8, QImage::Format_RGB32);
    // The 8 x 8 picture is a marker: no frame here has that size, so finding it on the clipboard
    // after the refused copy proves nothing was written over it.
    mine.fill(Qt::red);
    PutOnClipboard(mine);
    EXPECT_EQ(Send(cap, WM_CAP_EDIT_COPY), 0);
    EXPECT_EQ(ClipboardBitmap().Image().size(), QSize(8, 8));

    // The window can connect again.
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    EXPECT_TRUE(GrabSoon(cap));
    Send(cap, WM_CAP_DRIVER_DISCONNECT);
}

// Sends the copy straight after connecting, with no grab in between. Being connected isn't enough
// for a copy: it must return 0 and leave the 8 x 8 marker in place.
TEST_F(CaptureWindowTest, ConnectedWithoutAFrameLeavesTheClipboard) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    QImage mine(8, 8, QImage::Format_RGB32);
    mine.fill(Qt::green);
    PutOnClipboard(mine);
    EXPECT_EQ(Send(cap, WM_CAP_EDIT_COPY), 0);
    EXPECT_EQ(ClipboardBitmap().Image().size(), QSize(8, 8));
}

TEST_F(CaptureWindowTest, TwoWindowsShareOneDriver) {
    Hwnd a = MakeCaptureWindow(*parent_, 1);
    Hwnd b = MakeCaptureWindow(*parent_, 2);
    ASSERT_EQ(Send(a, WM_CAP_DRIVER_CONNECT, 0), 1);
    ASSERT_EQ(Send(b, WM_CAP_DRIVER_CONNECT, 0), 1);
    // Connections are counted per window, not per driver: two windows give 2, and the stream ends
    // only when the count is back at zero.
    EXPECT_EQ(DriverAt(0)->Connections(), 2);
    ASSERT_TRUE(GrabSoon(a));
    ASSERT_TRUE(GrabSoon(b));

    // The first one going leaves the stream running for the second.
    Send(a, WM_CAP_DRIVER_DISCONNECT);
    EXPECT_TRUE(DriverAt(0)->Streaming());
    ASSERT_TRUE(GrabSoon(b));
    EXPECT_TRUE(NewFramesKeepComing(b));
    Send(b, WM_CAP_DRIVER_DISCONNECT);
    EXPECT_FALSE(DriverAt(0)->Streaming());
}

// What Settings does beside a live picture: a window of its own connects, runs
// both dialogs and disconnects; the live window's stream goes on unbroken.
TEST_F(CaptureWindowTest, DialogsOfASecondWindowLeaveTheLiveOneStreaming) {
    Hwnd live = MakeCaptureWindow(*parent_, 11011);
    ASSERT_EQ(Send(live, WM_CAP_DRIVER_CONNECT, 0), 1);
    ASSERT_TRUE(GrabSoon(live));
    // A branch of the live stream tells when that stream ends.
    const std::unique_ptr<Branch> stream = DriverAt(0)->AttachBranch({}, nullptr, GST_SECOND);
    ASSERT_TRUE(stream);

    Hwnd settings = MakeCaptureWindow(*parent_, 1);
    ASSERT_EQ(Send(settings, WM_CAP_DRIVER_CONNECT, 0), 1);
    // The callback has to be set up before the message is sent, since Send doesn't return until
    // the modal dialog has closed. The same order holds wherever a dialog is opened in these
    // tests.
    WhenModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("close")->click(); });
    EXPECT_EQ(Send(settings, WM_CAP_DLG_VIDEOSOURCE), 1);
    // Accepts the format dialog without touching it. Choosing the same format again must count as
    // no change, or the live window's stream would be torn down and rebuilt.
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_EQ(Send(settings, WM_CAP_DLG_VIDEOFORMAT), 1);
    Send(settings, WM_CAP_DRIVER_DISCONNECT);

    EXPECT_TRUE(stream->Live()) << "an unchanged format restarted the stream";
    EXPECT_TRUE(NewFramesKeepComing(live)) << "the live picture stopped";
    Send(live, WM_CAP_DRIVER_DISCONNECT);
}

// Makes every list box hold its popup's view from the moment it is placed, as
// Qt 6.8's do from the start: the popup is a window of its own.
class EagerPopups : public QObject {
public:
    EagerPopups() { qApp->installEventFilter(this); }
    ~EagerPopups() override { qApp->removeEventFilter(this); }
    // Watches the whole application, since the filter sits on qApp. ChildAdded can arrive while a
    // child is still being constructed, when the cast to QComboBox fails; it succeeds for a
    // finished list box that is given its parent later, as a layout does. Asking for view() makes
    // Qt create the popup at that point. Returning false lets the event go on to its receiver.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            if (auto* combo = qobject_cast<QComboBox*>(static_cast<QChildEvent*>(e)->child())) {
                combo->view();
            }
        }
        return false;
    }
};

// Lives outside the test because qInstallMessageHandler takes a plain function pointer, so the
// handler lambda can't capture a local list. It is cleared at the start of each pass.
QStringList g_tabOrderWarnings;

// Tab walks the source dialog as it reads, from the camera list through the
// camera's settings to Reset and Close, and comes round to the list again,
// whether or not its list boxes already hold their popups.
TEST_F(CaptureWindowTest, SourceDialogTabsThroughEverythingInReadingOrder) {
    for (const bool eager : {false, true}) {
        SCOPED_TRACE(eager ? "list boxes hold their popups" : "popups made when opened");
        // The optional ties the event filter to one pass of the loop. It must be in place before
        // the source dialog is built, which happens inside Send below.
        std::optional<EagerPopups> popups;
        if (eager) {
            popups.emplace();
        }
        g_tabOrderWarnings.clear();
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                // Qt warns from setTabOrder when the two widgets aren't in the same window, which
                // is what happens if a popup's widget gets into the ordering. Other messages are
                // dropped while this handler is installed.
                if (text.contains("setTabOrder")) {
                    g_tabOrderWarnings << text;
                }
            });
        Hwnd cap = MakeCaptureWindow(*parent_);
        ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
        QStringList order;
        int settings = 0;
        WhenModal([&](QWidget* dialog) {
            QWidget* first = dialog->findChild<QWidget*>("camera");
            QWidget* w = first;
            // Follows Qt's circular focus chain from the camera list until it returns there,
            // noting only widgets that Tab would stop at. The body runs before the test, as the
            // walk starts on the widget that also ends it. The limit of 100 counts noted widgets,
            // not steps.
            do {
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && w->isEnabled()) {
                    const QString name = w->objectName();
                    // Widgets other than the three known ones are noted as a star and counted as
                    // settings. A camera list, two controls and the two buttons give "camera * *
                    // reset close" with settings at 2.
                    order << (name == "camera" || name == "reset" || name == "close" ? name : "*");
                    settings += name.isEmpty() || order.back() == "*";
                }
                w = w->nextInFocusChain();
            } while (w && w != first && order.size() < 100);
            dialog->findChild<QPushButton*>("close")->click();
        });
        EXPECT_EQ(Send(cap, WM_CAP_DLG_VIDEOSOURCE), 1);
        Send(cap, WM_CAP_DRIVER_DISCONNECT);
        qInstallMessageHandler(before);
        EXPECT_TRUE(g_tabOrderWarnings.isEmpty()) << g_tabOrderWarnings.join("\n").toStdString();
        // Keeps front() and mid() below within the list, and also fails if the dialog never opened
        // and the order stayed empty.
        ASSERT_GE(order.size(), 3);
        EXPECT_EQ(order.front(), "camera");
        EXPECT_EQ(order.mid(order.size() - 2), (QStringList{"reset", "close"}))
            << order.join(" ").toStdString();
        EXPECT_GT(settings, 0) << "the test pattern's settings are not on the way";
    }
}

TEST_F(CaptureWindowTest, MissingDriverFailsSilently) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    EXPECT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 9), 0);
    EXPECT_EQ(Send(cap, WM_CAP_GRAB_FRAME), 0);
    EXPECT_EQ(Send(cap, WM_CAP_EDIT_COPY), 0);
    // Without a driver the format dialog shows nothing; the source dialog
    // still offers the cameras to choose from.
    QStringList shown;
    WhenModal([&](QWidget* dialog) { shown << dialog->objectName(); });
    // Returns 1 although the connection to driver 9 failed: having tried to connect is enough for
    // the source dialog. The idle window below, which never tried, gets 0 for the same message.
    EXPECT_EQ(Send(cap, WM_CAP_DLG_VIDEOSOURCE), 1);
    EXPECT_EQ(Send(cap, WM_CAP_DLG_VIDEOFORMAT), 0);
    QApplication::processEvents();
    EXPECT_EQ(shown, QStringList{"videoSourceDialog"});
    EXPECT_EQ(Send(cap, WM_CAP_DRIVER_DISCONNECT), 0);

    // Never connected at all, it has nothing to offer.
    Hwnd idle = MakeCaptureWindow(*parent_);
    EXPECT_EQ(Send(idle, WM_CAP_DLG_VIDEOSOURCE), 0);
}

TEST_F(CaptureWindowTest, SequenceSetupBeforeConnecting) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    unsigned char raw[sizeof(CAPTUREPARMS)];
    // Fills the buffer with a value unlike the defaults, so that a byte the window leaves
    // unwritten shows up in the comparison.
    std::memset(raw, 0xCD, sizeof raw);
    ASSERT_EQ(Send(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof raw, LPARAM(raw)), 1);
    const CAPTUREPARMS defaults;
    EXPECT_EQ(std::memcmp(raw, &defaults, sizeof raw), 0) << "not all 96 bytes were filled";
    CAPTUREPARMS parms;
    // Copied out rather than cast, since a plain byte array needn't be aligned for the structure.
    std::memcpy(&parms, raw, sizeof parms);
    // 66667 microseconds per frame is about 15 frames a second (1,000,000 / 66,667).
    EXPECT_EQ(parms.dwRequestMicroSecPerFrame, 66667u);
    EXPECT_EQ(parms.fCaptureAudio, 0u);
    EXPECT_EQ(parms.fLimitEnabled, 0u);
    EXPECT_EQ(parms.dwAbortKey, VK_ESCAPE);

    // What is handed back governs what the window reports next.
    parms.fLimitEnabled = 1;
    parms.wTimeLimit = 7;
    parms.fCaptureAudio = 1;
    ASSERT_EQ(Send(cap, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms)), 1);
    CAPTUREPARMS back;
    Send(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof back, LPARAM(&back));
    EXPECT_EQ(std::memcmp(&parms, &back, sizeof parms), 0);
    // A record too short is refused, not read past its end.
    EXPECT_EQ(Send(cap, WM_CAP_SET_SEQUENCE_SETUP, 8, LPARAM(&parms)), 0);
    // The size is right but the record pointer is null, which must be refused with 0 as well.
    EXPECT_EQ(Send(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, 0), 0);

    EXPECT_EQ(Send(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, 0), 0);
    EXPECT_EQ(Send(cap, WM_CAP_STOP), 1) << "nothing under way is nothing to stop";
}

// The format dialog's choice of size and depth, then EDIT_COPY's bitmap.
TEST_F(CaptureWindowTest, CopyHasTheSizeAndDepthChosen) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    bool shown = false;
    WhenModal([&](QWidget* dialog) {
        shown = true;
        auto* size = dialog->findChild<QComboBox*>("size");
        auto* depth = dialog->findChild<QComboBox*>("depth");
        // A failed ASSERT leaves only this lambda, not the test. That is why shown is set first
        // and checked again after the dialog.
        ASSERT_TRUE(size && depth);
        size->setCurrentIndex(size->findText("320 x 240"));
        depth->setCurrentIndex(depth->findData(8));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(Send(cap, WM_CAP_DLG_VIDEOFORMAT), 1);
    ASSERT_TRUE(shown);
    videocap::Driver* driver = DriverAt(0);
    ASSERT_TRUE(driver->Streaming()) << "the stream did not restart in the new size";

    struct Case {
        int depth;
        QImage::Format format;
    };
    // The order matters. Depth 8 comes first because the dialog has just chosen it, and the loop
    // leaves it alone so that the dialog's own choice is tested. Later depths are set on the
    // driver directly, while it streams. Depth 1 comes last, and the second window further down
    // expects to find it.
    for (Case c : {Case{8, QImage::Format_Indexed8}, Case{32, QImage::Format_RGB32},
                   Case{24, QImage::Format_RGB888}, Case{16, QImage::Format_RGB16},
                   Case{1, QImage::Format_Mono}}) {
        SCOPED_TRACE(c.depth);
        if (c.depth != 8) {
            driver->SetCopyDepth(c.depth);
        }
        ASSERT_TRUE(GrabSoon(cap));
        ASSERT_EQ(Send(cap, WM_CAP_EDIT_COPY), 1);
        HBitmap bitmap = ClipboardBitmap();
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap.BitsPerPixel(), c.depth);
        EXPECT_EQ(bitmap.Image().size(), QSize(320, 240));
        if (c.depth == 8) {
            // Grey: every colour of the table has equal parts.
            const QRgb some = bitmap.Image().pixel(100, 100);
            EXPECT_TRUE(qRed(some) == qGreen(some) && qGreen(some) == qBlue(some));
        }
    }

    // The choice stays with the driver for the next connection.
    Send(cap, WM_CAP_DRIVER_DISCONNECT);
    Hwnd other = MakeCaptureWindow(*parent_, 2);
    ASSERT_EQ(Send(other, WM_CAP_DRIVER_CONNECT, 0), 1);
    ASSERT_TRUE(GrabSoon(other));
    Send(other, WM_CAP_EDIT_COPY);
    EXPECT_EQ(ClipboardBitmap().Image().size(), QSize(320, 240));
    EXPECT_EQ(ClipboardBitmap().BitsPerPixel(), 1);

    // Back to the defaults for the other tests.
    driver->SetCopyDepth(32);
    driver->SetMode({videocap::Fourcc('X', 'R', '2', '4'), 640, 480, {30, 1}});
    Send(other, WM_CAP_DRIVER_DISCONNECT);
}

TEST_F(CaptureWindowTest, CopyCarriesTheFrameReducedForThePictureAtItsOwnDepthOnly) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    videocap::Driver* driver = DriverAt(0);
    // Grabs a new frame and returns what the copy puts on the clipboard. It uses EXPECT because
    // the fatal ASSERT macros return without a value and can't stand in a lambda that returns a
    // bitmap.
    auto copied = [&] {
        EXPECT_TRUE(GrabSoon(cap));
        EXPECT_EQ(Send(cap, WM_CAP_EDIT_COPY), 1);
        return ClipboardBitmap();
    };
    const QSize size = copied().Image().size();
    ASSERT_FALSE(size.isEmpty());
    // Smaller than the frame both ways, and not quite in proportion: from 640 x 480 the width
    // shrinks by about 1.78 and the height by about 1.75, so a mix-up of the two factors would
    // show.
    const QSize shown(360, 274);
    ShowStretched(size, shown);
    HBitmap bitmap;
    QElapsedTimer clock;
    clock.start();
    // Frames reduced for an earlier stretch may still come first.
    while ((bitmap = copied()).Reduced().size() != shown && clock.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(bitmap.Reduced().size(), shown);
    EXPECT_EQ(bitmap.Image().size(), size) << "the clipboard holds the whole frame";
    EXPECT_EQ(bitmap.BitsPerPixel(), 32);
    // The reduced picture that travels with the copy must match, pixel for pixel, what stretching
    // the full frame would give; otherwise using it in place of a stretch would change the
    // display.
    EXPECT_TRUE(bitmap.Reduced() == StretchedImage(bitmap.Image(), shown));

    driver->SetCopyDepth(24);
    bitmap = copied();
    EXPECT_EQ(bitmap.BitsPerPixel(), 24);
    EXPECT_EQ(bitmap.Image().size(), size);
    // At 24 bits the copied frame is converted, and a reduction made from the unconverted frame
    // wouldn't belong to it, so the bitmap must carry none.
    EXPECT_TRUE(bitmap.Reduced().isNull()) << "a copy of the frame before its conversion";
    driver->SetCopyDepth(32);
    ShowStretched(size, size);  // no longer shown smaller, for the other tests
}

TEST_F(CaptureWindowTest, SourceDialogChangesTheTestPatternLive) {
    using videocap::TestPatternDriver;
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    ASSERT_TRUE(GrabSoon(cap));
    videocap::Driver* driver = DriverAt(0);
    int seenWhileOpen = 0;
    WhenModal([&](QWidget* dialog) {
        auto* brightness = dialog->findChild<QSlider*>("Brightness");
        auto* pattern = dialog->findChild<QComboBox*>("Pattern");
        ASSERT_TRUE(brightness && pattern);
        brightness->setValue(60);
        // Read inside the callback, with the dialog still open, to show that moving the slider
        // reaches the driver at once. A control without a value reads as 0 and so fails the check
        // for 60.
        seenWhileOpen = driver->ControlValue(TestPatternDriver::kBrightness).value_or(0);
        pattern->setCurrentIndex(pattern->findText("Colour bars"));
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand to act as the user.
        emit pattern->activated(pattern->currentIndex());
        dialog->findChild<QPushButton*>("close")->click();
    });
    EXPECT_EQ(Send(cap, WM_CAP_DLG_VIDEOSOURCE), 1);
    EXPECT_EQ(seenWhileOpen, 60) << "the change did not apply while the dialog was open";
    EXPECT_EQ(driver->ControlValue(TestPatternDriver::kPattern), 1);

    // Colour bars, brighter: the top-left bar is a light grey-white at most.
    QElapsedTimer clock;
    clock.start();
    QRgb corner = 0;
    // Frames made before the change may still arrive, so this grabs and copies until the corner
    // turns bright, for two seconds at most. On a timeout, corner keeps the last pixel read and
    // the check below decides.
    while (clock.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        Send(cap, WM_CAP_GRAB_FRAME);
        Send(cap, WM_CAP_EDIT_COPY);
        corner = ClipboardBitmap().Image().pixel(5, 5);
        if (qRed(corner) > 230 && qGreen(corner) > 230 && qBlue(corner) > 230) {
            break;
        }
    }
    EXPECT_GT(qRed(corner), 230);

    WhenModal([&](QWidget* dialog) {
        dialog->findChild<QPushButton*>("reset")->click();
        // The slider has to follow the reset while the dialog is open; the driver's own values are
        // checked after it closes. Resetting also leaves the shared driver at its defaults for
        // whichever test comes next.
        EXPECT_EQ(dialog->findChild<QSlider*>("Brightness")->value(), 0);
    });
    Send(cap, WM_CAP_DLG_VIDEOSOURCE);
    EXPECT_EQ(driver->ControlValue(TestPatternDriver::kBrightness), 0);
    EXPECT_EQ(driver->ControlValue(TestPatternDriver::kPattern), 0);
}

}  // namespace
