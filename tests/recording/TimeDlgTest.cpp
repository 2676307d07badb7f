// The recording dialog: its fields from one opening to the next, the spin's
// bounds, and what Record tells the user, on the test-pattern camera.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "Movie.h"
#include "capture/Capture.h"
#include "platform/toolkit/Window.h"
#include "recording/TimeDlg.h"
#include "res/resource.h"

using namespace platform;
using namespace testing_recording;

namespace {

// Accepts every message box as it comes up, keeping its text.
class MessageBoxes {
public:
    // Polls with a timer because a modal message box runs its own event loop inside the call that
    // shows it: the timer still fires there and closes the box, so a Press() waiting on it can
    // return. The object must therefore exist before the button is pressed.
    MessageBoxes() {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                // An accepted box is hidden but may still be listed as a top-level widget, so the
                // visibility check keeps its text from being stored twice.
                if (box && box->isVisible()) {
                    texts_.push_back(box->text().toStdString());
                    box->accept();
                }
            }
        });
        timer_.start();
    }
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    QTimer timer_;
    std::vector<std::string> texts_;
};

class TimeDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent_ = std::make_unique<Window>();
        parent_->CreateEx(0, "main", WS_POPUP, Rect{0, 0, 600, 400}, nullptr, 0);
        dlg_ = std::make_unique<CTimeDlg>(parent_.get());
    }

    // What VIDEO does: a capture window for the recording, and the dialog.
    void Open() {
        dlg_->m_hCapWnd = capCreateCaptureWindowA(kCaptureWindowName, kCaptureWindowStyle, 10, 10,
                                                  360, 300, parent_->GetSafeHwnd(), 1);
        // Closing the dialog destroys its window but not the CTimeDlg object, so a later Open()
        // creates a new window on the same object, whose members carry the choices over.
        if (!dlg_->GetSafeHwnd()) {
            ASSERT_TRUE(dlg_->Create(IDD_TIME, parent_.get()));
        }
    }

    QWidget* Item(UINT id) const { return dlg_->GetDlgItem(id)->Widget(); }
    std::string Seconds() const { return dlg_->GetDlgItemText(IDC_SECONDS); }
    bool Ticked() const { return dlg_->IsDlgButtonChecked(IDC_SOUND) == BST_CHECKED; }
    // Clicks the spin's up (+1) or down (-1) arrow `times` times.
    void Spin(int direction, int times) {
        // Relies on the up arrow being found first and the down arrow second; the count check
        // stops the clicks if the spin is built differently.
        const auto arrows = Item(IDC_SPIN)->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        QToolButton* arrow = direction > 0 ? arrows[0] : arrows[1];
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(arrow, Qt::LeftButton);
        }
    }
    void Press(UINT id) { dlg_->SendMessage(WM_COMMAND, id, 0); }

    // Members are destroyed in reverse order: the dialog goes before the parent it points to, and
    // the drive goes last.
    DriveC drive_;
    std::unique_ptr<Window> parent_;
    std::unique_ptr<CTimeDlg> dlg_;
};

TEST_F(TimeDlgTest, SpinStaysWithinOneAndTwenty) {
    Open();
    EXPECT_EQ(Seconds(), "1") << "first opening";
    EXPECT_FALSE(Ticked());
    Spin(-1, 2);
    EXPECT_EQ(Seconds(), "1") << "no wrap below 1";
    // From 1, 25 clicks would reach 26; the value stops at 20 after 19 of them and the other six
    // change nothing.
    Spin(+1, 25);
    EXPECT_EQ(Seconds(), "20") << "no wrap above 20";
    QTest::keyClick(Item(IDC_SECONDS), Qt::Key_Down);
    EXPECT_EQ(Seconds(), "19");
    QTest::keyClick(Item(IDC_SECONDS), Qt::Key_Up);
    // The first Up goes from 19 to 20, the second meets the upper bound.
    QTest::keyClick(Item(IDC_SECONDS), Qt::Key_Up);
    EXPECT_EQ(Seconds(), "20");
    EXPECT_TRUE(static_cast<QLineEdit*>(Item(IDC_SECONDS))->isReadOnly());
    Press(IDCANCEL);
    EXPECT_FALSE(dlg_->GetSafeHwnd());
}

TEST_F(TimeDlgTest, RecordKeepsItsChoicesForTheNextOpeningAndCancelKeepsNone) {
    MessageBoxes boxes;
    // A file already in place shows that the recording replaces it: Probe() below must find a real
    // movie, not this text.
    drive_.Write("MyVideo.avi", "the old movie");
    Open();
    Spin(+1, 6);
    QTest::mouseClick(Item(IDC_SOUND), Qt::LeftButton);
    ASSERT_TRUE(Ticked());
    // Copied now because the dialog clears m_hCapWnd as it closes.
    const Hwnd recorded = dlg_->m_hCapWnd;
    Press(IDOK);  // records 7 s, tells where, closes

    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Your Video has filmed successfuly!\n It's in C:\\MyVideo.avi!");
    EXPECT_FALSE(dlg_->GetSafeHwnd());
    EXPECT_FALSE(dlg_->m_hCapWnd);
    EXPECT_FALSE(IsWindow(recorded));  // its capture window went with it
    std::optional<Movie> movie = Probe(drive_.Path("MyVideo.avi"));
    ASSERT_TRUE(movie);
    EXPECT_NEAR(movie->duration, 7.0, 1.0 / 30);
    EXPECT_TRUE(movie->audio);

    Open();
    EXPECT_EQ(Seconds(), "7");
    EXPECT_TRUE(Ticked());
    // Takes the box from 7 to 3, and the click below unticks the sound; Cancel must drop both,
    // leaving 7 and 1 in the members.
    Spin(-1, 4);
    QTest::mouseClick(Item(IDC_SOUND), Qt::LeftButton);
    const Hwnd cancelled = dlg_->m_hCapWnd;
    Press(IDCANCEL);
    EXPECT_FALSE(IsWindow(cancelled));
    EXPECT_EQ(dlg_->m_nSeconds, 7);
    EXPECT_EQ(dlg_->m_bSound, 1);
    Open();
    EXPECT_EQ(Seconds(), "7");
    EXPECT_TRUE(Ticked());
    Press(IDCANCEL);
}

TEST_F(TimeDlgTest, AFailedRecordingSaysWhatFailedAndCloses) {
    MessageBoxes boxes;
    {
        SCOPED_TRACE("the folder of drive C: is gone");
        const std::string gone = drive_.Path("gone").toStdString();
        // Points C: at a folder that was never created, so the save fails; the message names this
        // mapped path, not C:\.
        MapDrive('C', gone);
        Open();
        Press(IDOK);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0],
                  "Could not save " + gone + "/MyVideo.avi: the folder does not exist.");
        EXPECT_FALSE(dlg_->GetSafeHwnd());
        // Maps C: back to the existing folder, so the next block fails only for want of a capture
        // window.
        MapDrive('C', drive_.Path("").toStdString());
    }
    {
        SCOPED_TRACE("no capture window");
        drive_.Write("MyVideo.avi", "the old movie");
        ASSERT_TRUE(dlg_->Create(IDD_TIME, parent_.get()));  // Record without VIDEO's window
        Press(IDOK);
        // The same MessageBoxes serves both blocks, so the count goes on from the first failure
        // and the new text is at index 1.
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[1], "Could not record the movie: no capture window could be made.");
        EXPECT_FALSE(dlg_->GetSafeHwnd());
        // The failure must come before the existing movie is touched.
        EXPECT_EQ(drive_.Read("MyVideo.avi"), "the old movie");
    }
}

}  // namespace
