// The ways into the About and Help boxes from the main window: the ABOUT and
// HELP buttons, Escape and the close box, and the window menu's commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "mainwnd/VistrelDlg.h"
#include "platform/toolkit/Application.h"
#include "res/resource.h"
#include "tests/common/TempFolder.h"
#include "tests/sound/RecordingBackend.h"

using namespace platform;

namespace {

bool CheerPlayed(const std::vector<std::string>& log) {
    for (const std::string& entry : log) {
        // With position 0, rfind matches at the start of the entry only; the arguments after the
        // file name do not matter.
        if (entry.rfind("PlaySoundA(cheer.wav,", 0) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(WaysIn, EachOpensItsBoxWithOrWithoutTheCheer) {
    // The sound effects are looked up in the current directory.
    TempFolder dir;
    for (const char* name : {"hi.wav", "cheer.wav"}) {
        WriteFile(dir / name, "");
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.Path()));
    vtest::RecordingBackend sounds;
    struct Case {
        const char* how;
        std::function<void(CVistrelDlg&)> act;
        const char* box;  // the caption of the box that opens, or null
        bool cheer;
    };
    // The id is captured by value because the returned function is used after this call has ended.
    auto sysCommand = [](UINT id) {
        return [id](CVistrelDlg& dlg) { dlg.SendMessage(WM_SYSCOMMAND, id, 0); };
    };
    // System commands 16, 17 and 31 open About while 15 and 32 open nothing: with the low four
    // bits cleared they are 16, 16, 16, 0 and 32.
    const Case cases[] = {
        {"ABOUT", [](CVistrelDlg& dlg) { dlg.SendMessage(WM_COMMAND, IDC_ABOUT, 0); },
         "About Vistrel", true},
        {"Escape", [](CVistrelDlg& dlg) { QTest::keyClick(dlg.Widget(), Qt::Key_Escape); },
         "About Vistrel", true},
        {"close box",
         [](CVistrelDlg& dlg) {
             QCloseEvent close;
             QApplication::sendEvent(dlg.Widget(), &close);
         },
         "About Vistrel", true},
        {"system command 15", sysCommand(15), nullptr, false},
        {"system command 16", sysCommand(16), "About Vistrel", false},
        {"system command 17", sysCommand(17), "About Vistrel", false},
        {"system command 31", sysCommand(31), "About Vistrel", false},
        {"system command 32", sysCommand(32), nullptr, false},
        {"HELP", [](CVistrelDlg& dlg) { dlg.SendMessage(WM_COMMAND, IDC_HELPBOX, 0); }, "Help",
         false},
    };

    CVistrelDlg dlg;
    Application::Instance()->m_pMainWnd = &dlg;
    // Queued before DoModal, which blocks: all the cases run one after another inside the main
    // window's single modal loop.
    QTimer::singleShot(0, [&] {
        dlg.KillTimer(2);  // no camera here: the automatic start stays off
        for (const Case& c : cases) {
            sounds.log.clear();
            std::string opened;
            bool cheerBeforeOpening = false;
            QObject guard;
            // An open box holds up c.act(dlg) until it closes, so this is queued first: it fires
            // in the box's loop, notes the caption and the sounds so far, and closes the box. When
            // no box opens it fires in the wait below, finds at most the main window and leaves
            // opened empty.
            QTimer::singleShot(0, &guard, [&] {
                if (QWidget* box = QApplication::activeModalWidget(); box && box != dlg.Widget()) {
                    opened = box->windowTitle().toStdString();
                    cheerBeforeOpening = CheerPlayed(sounds.log);
                    QTest::keyClick(box, Qt::Key_Escape);
                }
            });
            c.act(dlg);
            QTest::qWait(20);

            EXPECT_EQ(opened, c.box ? c.box : "") << c.how;
            EXPECT_EQ(cheerBeforeOpening, c.cheer) << c.how;
            // Looked at again once the box has closed, to catch a cheer that comes late.
            EXPECT_EQ(CheerPlayed(sounds.log), c.cheer) << c.how;
            EXPECT_TRUE(dlg.IsWindowVisible()) << c.how;  // the box closed, the main window stays
        }
        // Escape and the close box open About here instead of ending the window, so the loop is
        // ended by this call.
        dlg.EndDialog(1);
    });
    dlg.DoModal();
    Application::Instance()->m_pMainWnd = nullptr;
    // The current directory belongs to the whole process, so later tests would otherwise start in
    // the temporary folder.
    QDir::setCurrent(previous);
}
