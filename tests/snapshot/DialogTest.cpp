#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "Fixtures.h"
#include "platform/files/Paths.h"
#include "res/resource.h"
#include "snapshot/SaveDlg.h"
#include "tests/common/SlowFlush.h"

using namespace platform;

namespace {

TEST(SavePath, BuildsThePathFromTheTypedName) {
    ClearDriveMappings();
    ASSERT_TRUE(MapDrive('C', "/home/ana"));
    ASSERT_TRUE(MapDrive('D', "/media/d"));
    const std::string name22(22, 'n');
    const std::string name40(40, 'l');
    const struct {
        std::string name, path, native;
    } cases[] = {
        {"snap", "C:\\snap.bmp", "/home/ana/snap.bmp"},
        {"D:\\pics\\cat", "D:\\pics\\cat.bmp", "/media/d/pics/cat.bmp"},
        {"x.bmp", "C:\\x.bmp.bmp", "/home/ana/x.bmp.bmp"},
        {"", "C:\\.bmp", "/home/ana/.bmp"},
        {name22, "C:\\" + name22 + ".bmp", "/home/ana/" + name22 + ".bmp"},  // 29 characters
        {name40, "C:\\" + name40 + ".bmp", "/home/ana/" + name40 + ".bmp"},  // longer: whole
        {"D:cat", "C:\\D:cat.bmp", "/home/ana/D:cat.bmp"},  // a drive alone is no path
        {"pics/cat", "pics/cat.bmp", "pics/cat.bmp"},       // "/" marks a path here
        {"/tmp/cat", "/tmp/cat.bmp", "/tmp/cat.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SavePath(c.name);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(MapPath(path).path, c.native);
    }
    EXPECT_EQ(SavePath(name22).size(), 29u);
    ClearDriveMappings();
}

// The main window's part: a window to own the dialog, and the frozen frame.
class SaveDialog : public testing::Test {
protected:
    void SetUp() override {
        ClearDriveMappings();
        ASSERT_TRUE(MapDrive('C', folder.Path()));
        ASSERT_TRUE(main.CreateEx(0, "main", WS_POPUP, Rect{0, 0, 200, 100}, nullptr, 0));
        Freeze(TestPicture(24, 40, 30));
    }
    void TearDown() override {
        dlg.DestroyWindow();
        main.DestroyWindow();
        ClearDriveMappings();
    }

    // A Snapshot: a new frame is held and the dialog may open.
    void Freeze(const QImage& picture) {
        frame.Detach();
        hFrame = HBitmap::FromImage(picture);
        frame.Attach(hFrame);
        dlg.m_bMayOpen = true;
    }
    void Save() { dlg.OfferFrame(&main, frame, hFrame); }
    bool Shown() const { return IsWindow(dlg.GetSafeHwnd()); }
    std::string BoxText() const { return dlg.GetDlgItemText(IDC_NAME); }

    // Presses a button; returns the text of the message box it showed, if any.
    std::string Press(UINT id) {
        std::string shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text().toStdString();
                box->accept();
            }
        });
        dlg.SendDlgItemMessage(id, BM_CLICK, 0, 0);
        QApplication::processEvents();
        return shown;
    }

    TempFolder folder;
    Window main;
    CSaveDlg dlg{&main};
    Bitmap frame;
    HBitmap hFrame;
};

TEST_F(SaveDialog, OpensOnlyForAnUnsavedSnapshotAndKeepsTheName) {
    dlg.m_bMayOpen = false;
    Save();
    EXPECT_FALSE(Shown()) << "no snapshot to save";
    EXPECT_EQ(dlg.m_hBitmap, hFrame) << "the frame is handed over all the same";
    EXPECT_EQ(dlg.m_dc.SelectedBitmap(), &frame);

    dlg.m_bMayOpen = true;
    Save();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(BoxText(), "");

    // NO: shown again on the next SAVE, the typed text not taken.
    dlg.SetDlgItemText(IDC_NAME, "typed, then NO");
    EXPECT_EQ(Press(IDC_NO), "");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(dlg.m_bMayOpen);
    EXPECT_EQ(dlg.m_strName, "");
    Save();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(BoxText(), "");

    // SAVE while open: the same window with its text, the newer frame taken.
    dlg.SetDlgItemText(IDC_NAME, "snap");
    const Hwnd window = dlg.GetSafeHwnd();
    Freeze(TestPicture(32, 64, 48));
    Save();
    EXPECT_EQ(dlg.GetSafeHwnd(), window);
    EXPECT_EQ(BoxText(), "snap");

    // YES: written in the root of C:, the latest frame; SAVE then shows nothing.
    EXPECT_EQ(Press(IDC_YES), "");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(dlg.m_bMayOpen);
    EXPECT_EQ(dlg.m_strName, "snap");
    const BmpHeaders written(ReadFile(folder / "snap.bmp"));
    EXPECT_EQ(written.info.biWidth, 64);
    EXPECT_EQ(written.info.biBitCount, 32);
    Save();
    EXPECT_FALSE(Shown());

    // The next snapshot: the box holds the name of the last YES.
    Freeze(TestPicture(8, 10, 10));
    Save();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(BoxText(), "snap");
}

TEST_F(SaveDialog, AFailedSaveSaysWhyAndTheSnapshotStaysSaveable) {
    Save();
    ASSERT_TRUE(Shown());
    const std::string typed = folder.Path() + "/nope/pic";
    dlg.SetDlgItemText(IDC_NAME, typed);
    EXPECT_EQ(Press(IDC_YES), "Could not save " + typed + ".bmp: the folder does not exist.");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(dlg.m_bMayOpen);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});

    // SAVE again: the dialog, with the name to mend.
    Save();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(BoxText(), typed);
    dlg.SetDlgItemText(IDC_NAME, "D:\\pic");
    EXPECT_EQ(Press(IDC_YES), "Could not save D:\\pic.bmp: drive D: is not mapped to a folder.");
    EXPECT_TRUE(dlg.m_bMayOpen);

    // A pasted line break: refused, and shown where it is.
    Save();
    dlg.SetDlgItemText(IDC_NAME, "pic\nx");
    EXPECT_EQ(Press(IDC_YES), "Could not save " + folder.Path() +
                                  "/pic\uFFFDx.bmp: the name contains a line break or another "
                                  "control character.");
    EXPECT_TRUE(dlg.m_bMayOpen);

    Save();
    dlg.SetDlgItemText(IDC_NAME, "pic");
    EXPECT_EQ(Press(IDC_YES), "");
    EXPECT_FALSE(dlg.m_bMayOpen);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"pic.bmp"});
}

// YES holds the program until the file is written, as before; the windows
// paint meanwhile, however long the disk takes to flush it.
TEST_F(SaveDialog, TheWindowsPaintWhileTheFileIsFlushed) {
    main.ShowWindow(true);
    Save();
    dlg.SetDlgItemText(IDC_NAME, "quick");
    ASSERT_EQ(Press(IDC_YES), "");
    Freeze(TestPicture(24, 40, 30));
    Save();
    dlg.SetDlgItemText(IDC_NAME, "slow");
    {
        FlushWaitsForAPaint disk(main.Widget());
        dlg.SendDlgItemMessage(IDC_YES, BM_CLICK, 0, 0);
        EXPECT_EQ(disk.FlushesWithoutAPaint(), 0) << "the window froze during the flush";
        EXPECT_GT(disk.Flushes(), 0);
        EXPECT_EQ(ReadFile(folder / "slow.bmp"), ReadFile(folder / "quick.bmp"))
            << "the file is whole when YES returns";
    }
    EXPECT_FALSE(dlg.m_bMayOpen);
}

}  // namespace
