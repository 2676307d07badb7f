// The window toolkit layer against what the program relies on: templates laid
// out from dialog units, the cancel and close paths, timers, the pre-dispatch
// hook and the window menu.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <cmath>
#include <functional>

#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialog.h"
#include "platform/toolkit/Menu.h"
#include "platform/toolkit/Resources.h"
#include "res/Resources.h"
#include "tests/common/ProgramSetUp.h"
#include "tests/common/TestApp.h"

using namespace platform;

namespace {

// Drives real dialogs, timers, message boxes and menus with synthetic Qt input and checks what
// comes back. Most tests open a counting dialog modally and do their work from a zero timer inside
// the modal loop, because the call that opens the window does not return until it is closed. Two
// things are shared by the tests: the application object, with its message filter and dialog
// colours, and the current resource table. A test that changes one of these sets it back at its
// end, since later tests open their dialogs from the small table defined here.
class FilteringApp : public TestApp {
public:
    // The filter is tested before it is called, because calling an empty std::function throws;
    // with none set, no message is swallowed.
    bool PreDispatch(Msg* msg) override { return filter && filter(*msg); }
    std::function<bool(const Msg&)> filter;
};
// Null until the set-up callback at the end of the file has run, so only code inside a running
// test may use it.
FilteringApp* g_testApp = nullptr;

// A dialog that counts its commands and ticks.
constexpr ControlTemplate kControls[] = {
    {ControlKind::DefPushButton, 1, "OK", 10, 10, 50, 14, WS_TABSTOP},
    {ControlKind::PushButton, 1001, "Press", 10, 30, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kDialog = {900, "Test",          0, 0,        120, 60, 0x90CA00C0,
                                    0,   "MS Sans Serif", 8, kControls};

// The counters are public so that a test body can read and reset them between steps of one modal
// run.
class CountingDlg : public Dialog {
public:
    CountingDlg() : Dialog(900) {}
    int cancels = 0;
    int presses = 0;
    // One entry per tick, holding the timer's id in order of arrival: the size is the number of
    // ticks and front() tells which timer came first.
    std::vector<std::uintptr_t> ticks;
    std::function<void()> onInit;

protected:
    bool Init() override {
        Dialog::Init();
        if (onInit) {
            onInit();
        }
        return true;
    }
    // The base handler is not called, so a cancel is counted and the dialog stays open; a run of
    // this dialog has to be ended by EndDialog or the OK command.
    void OnCancel() override { ++cancels; }
    void OnPress() { ++presses; }
    void OnTick(std::uintptr_t id) { ticks.push_back(id); }
    // The map is chained to the base dialog's, so a command with no entry here, such as IDOK,
    // still gets the base handling. Both statics are built on the first call and shared by all
    // instances.
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry entries[] = {
            OnCommand(1001, &CountingDlg::OnPress),
            OnTimer(&CountingDlg::OnTick),
        };
        static const MessageMap map{Dialog::GetMessageMap(), entries};
        return &map;
    }
};

const DialogTemplate kDialogs[] = {kDialog};
// Holds dialog 900 and nothing else. Tests that need the program's own templates install
// VistrelResources() first and put this table back before they end.
ResourceTable g_testResources{kDialogs, {}, {}, {}, {}};

// Runs `body` inside a modal run of a CountingDlg and returns the run's result.
std::intptr_t RunModal(CountingDlg& dlg, std::function<void()> body) {
    // The body is posted from Init with a zero timer, so it runs once the modal loop turns and not
    // while the dialog is still being set up. An ASSERT that fails in the body leaves only the
    // body, and EndDialog still ends the run. The handle is checked first because the body may
    // have destroyed the window already. A result of 42 thus means that nothing else ended the run
    // earlier.
    dlg.onInit = [&dlg, body] {
        QTimer::singleShot(0, [&dlg, body] {
            body();
            if (dlg.GetSafeHwnd()) {
                dlg.EndDialog(42);
            }
        });
    };
    return dlg.DoModal();
}

}  // namespace

TEST(DialogLayout, MainWindowTemplateInPixels) {
    SetResources(&VistrelResources());
    const DialogTemplate* t = FindDialogTemplate(102);
    ASSERT_NE(t, nullptr);
    BaseUnits units = MeasureBaseUnits(TemplateFont(t->font, t->pointSize));
    // Liberation Sans at 8 points has the base units the templates were drawn for.
    EXPECT_EQ(units.x, 6);
    EXPECT_EQ(units.y, 12);
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height, so 6 by 12 gives 1.5 pixels each way. For the EXIT button, 276 x 1.5 = 414 and
    // 206 x 1.5 = 309, while its bottom edge, 221 x 1.5 = 331.5, is rounded up to 332.
    Rect client = MapDialogRect({0, 0, t->cx, t->cy}, units);
    EXPECT_EQ(client, (Rect{0, 0, 512, 351}));
    // The EXIT button: 276, 206, 50 x 15 dialog units.
    EXPECT_EQ(MapDialogRect({276, 206, 326, 221}, units), (Rect{414, 309, 489, 332}));

    struct Probe : Dialog {
        Probe() : Dialog(102) {}
        Rect exit, picture;
        // Measures the real controls and ends the dialog from within Init, so DoModal returns 1
        // with no input. GetWindowRect gives screen coordinates, which must be turned into client
        // ones before they can be compared with the mapped template rectangles.
        bool Init() override {
            exit = GetDlgItem(1)->GetWindowRect();
            ScreenToClient(&exit);
            picture = GetDlgItem(1000)->GetWindowRect();
            ScreenToClient(&picture);
            EndDialog(1);
            return true;
        }
    } probe;
    EXPECT_EQ(probe.DoModal(), 1);
    EXPECT_EQ(probe.exit, (Rect{414, 309, 489, 332}));
    EXPECT_EQ(probe.picture, (Rect{36, 30, 396, 305}));
    SetResources(&g_testResources);
}

TEST(DialogLayout, EveryCaptionFitsItsButton) {
    SetResources(&VistrelResources());
    for (const DialogTemplate& t : VistrelResources().dialogs) {
        QFont font = TemplateFont(t.font, t.pointSize);
        BaseUnits units = MeasureBaseUnits(font);
        QFontMetrics metrics(font);
        for (const ControlTemplate& c : t.controls) {
            if (c.kind != ControlKind::PushButton && c.kind != ControlKind::DefPushButton) {
                continue;
            }
            Rect px = MapDialogRect({c.x, c.y, c.x + c.cx, c.y + c.cy}, units);
            // The text is passed with its length, so it need not end in a null. It is measured as
            // written: an ampersand that marks an access key would count as a character, which
            // makes the check stricter.
            int needed = metrics.horizontalAdvance(QString::fromUtf8(c.text.data(), c.text.size()));
            // Asks for more than 8 pixels beyond the caption. At 1.5 pixels a unit, a button 50
            // units wide has 75 pixels, so a caption of 66 passes (74 < 75) and one of 67 does
            // not.
            EXPECT_LT(needed + 8, px.Width()) << t.id << " " << c.text;
            EXPECT_LE(metrics.height(), px.Height()) << t.id << " " << c.text;
        }
    }
    SetResources(&g_testResources);
}

// Every static text of every template shows whole: a one-line text on its
// line, a wrapping text within its control's height.
TEST(DialogLayout, EveryTextShowsWhole) {
    SetResources(&VistrelResources());
    for (const DialogTemplate& t : VistrelResources().dialogs) {
        struct Probe : Dialog {
            explicit Probe(UINT id) : Dialog(id) {}
            std::vector<std::string> cut;
            bool Init() override {
                for (QLabel* label : Widget()->findChildren<QLabel*>()) {
                    // A rule of hyphens is meant to run the whole width and is cut there.
                    if (label->text().isEmpty() ||
                        label->text().count('-') == label->text().size()) {
                        continue;
                    }
                    QFontMetrics metrics(label->font());
                    // The text is laid out at the label's own width in a rectangle far taller than
                    // needed, so the resulting height is what the text wants and not what the
                    // control allows.
                    QRect need = metrics.boundingRect(
                        QRect(0, 0, label->width(), 10000),
                        Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0),
                        label->text());
                    // A wrapping label can only run out of height, and gets one pixel of
                    // tolerance; a label on one line can only run out of width, and gets none.
                    bool fits = label->wordWrap()
                                    ? need.height() <= label->height() + 1
                                    : metrics.horizontalAdvance(label->text()) <= label->width();
                    if (!fits) {
                        cut.push_back(label->text().toStdString());
                    }
                }
                EndDialog(1);
                return true;
            }
        } probe(t.id);
        probe.DoModal();
        EXPECT_TRUE(probe.cut.empty()) << t.id << ": " << (probe.cut.empty() ? "" : probe.cut[0]);
    }
    SetResources(&g_testResources);
}

// WCAG's contrast ratio of two colours (1 to 21).
double Contrast(QColor a, QColor b) {
    auto luminance = [](QColor c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every control that takes the keyboard focus in the program's dialogs, on the
// program's blue: Tab walks them in template order, and the focused one has a
// frame all round it, close outside its edge, that was not there before and
// stands out from the background (3:1, what a person sees at arm's length).
TEST(KeyboardFocus, EveryButtonOfEveryDialogShowsAFrameInTemplateOrder) {
    SetResources(&VistrelResources());
    // These colours belong to the application and outlast the dialog, so they are set back after
    // the loop. The background below must stay the same blue, because the contrast is measured
    // against it.
    g_testApp->SetDialogBkColor(Rgb(50, 50, 200), Rgb(190, 190, 190));
    const QColor background(50, 50, 200);
    for (const DialogTemplate& t : VistrelResources().dialogs) {
        struct Probe : Dialog {
            Probe(const DialogTemplate& t, QColor background)
                : Dialog(t.id), t(t), bg(background) {}
            const DialogTemplate& t;
            QColor bg;
            std::vector<std::string> faults;
            bool Init() override {
                // The check waits for the modal loop, since it moves the focus and processes
                // events, and then ends the run itself.
                QTimer::singleShot(0, [this] {
                    Check();
                    EndDialog(1);
                });
                return true;
            }
            void Check() {
                QWidget* host = Widget();
                std::vector<QWidget*> stops;
                // The template's order is the expected Tab order: the walk below compares the
                // focus after each Tab with the next entry of this list.
                for (const ControlTemplate& c : t.controls) {
                    if (c.style & WS_TABSTOP) {
                        stops.push_back(GetDlgItem(c.id)->Widget());
                    }
                }
                // A dialog without tab stops has nothing to check, and front() on an empty vector
                // is undefined.
                if (stops.empty()) {
                    return;
                }
                host->activateWindow();
                stops.front()->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                // The reference picture is taken with the focus on the dialog itself, so that a
                // ring shows up later as a difference. It has to be taken before the walk starts,
                // and the focus is then given back to the first stop.
                const QImage unfocused = [&] {
                    // Nothing of the dialog focused: the same picture without any ring.
                    host->setFocus();
                    QApplication::processEvents();
                    return host->grab().toImage();
                }();
                stops.front()->setFocus(Qt::TabFocusReason);
                for (std::size_t i = 0; i < stops.size(); ++i) {
                    QApplication::processEvents();
                    QWidget* w = stops[i];
                    const std::string name = std::to_string(t.id) + " control " +
                                             std::to_string(i) + " (" +
                                             w->metaObject()->className() + ")";
                    // After a miss the focus is put where it should have been, so one wrong step
                    // is reported once and the controls after it are still checked.
                    if (QApplication::focusWidget() != w) {
                        faults.push_back(name + ": Tab did not reach it in template order");
                        w->setFocus(Qt::TabFocusReason);
                        QApplication::processEvents();
                    }
                    // Only buttons are checked for a frame; other tab stops are checked for their
                    // place in the order alone.
                    if (qobject_cast<QAbstractButton*>(w)) {
                        const QImage focused = host->grab().toImage();
                        if (!Framed(unfocused, focused, w->geometry())) {
                            faults.push_back(name + ": no visible focus frame");
                        }
                    }
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
            }
            // On each side, somewhere within 6 pixels outside the middle of the
            // edge, a pixel that changed and contrasts with the background.
            bool Framed(const QImage& before, const QImage& after, QRect r) const {
                // Each side is a starting pixel just outside the edge and a step leading away from
                // it. QRect's right() and bottom() are the last pixels inside, hence the + 1. For
                // a button covering x from 414 up to but not including 489, the left side looks at
                // 413 down to 408 and the right side at 489 up to 494.
                const QPoint mid = r.center();
                const QPoint sides[4][2] = {{{r.left() - 1, mid.y()}, {-1, 0}},
                                            {{r.right() + 1, mid.y()}, {1, 0}},
                                            {{mid.x(), r.top() - 1}, {0, -1}},
                                            {{mid.x(), r.bottom() + 1}, {0, 1}}};
                for (const auto& [start, step] : sides) {
                    bool seen = false;
                    for (int d = 0; d < 6 && !seen; ++d) {
                        const QPoint p = start + step * d;
                        // Stops at the border of the picture, where there is no pixel to read; a
                        // side with nothing found by then counts as unframed.
                        if (!after.rect().contains(p)) {
                            break;
                        }
                        // Both conditions are needed: a changed pixel may be too faint, and a
                        // contrasting one may have been there without the focus. The blue has a
                        // luminance of about 0.07, so even black reaches only about 0.12 / 0.05 =
                        // 2.4; a ring has to be lighter than the background to reach 3.
                        seen = before.pixel(p) != after.pixel(p) &&
                               Contrast(after.pixelColor(p), bg) >= 3.0;
                    }
                    if (!seen) {
                        return false;
                    }
                }
                return true;
            }
        } probe(t, background);
        probe.DoModal();
        for (const std::string& fault : probe.faults) {
            ADD_FAILURE() << fault;
        }
    }
    g_testApp->SetDialogBkColor(Rgb(240, 240, 240), Rgb(0, 0, 0));
    SetResources(&g_testResources);
}

TEST(Dialog, EscapeCloseBoxAndAltF4RaiseCancelAndNeverEndTheWindow) {
    CountingDlg dlg;
    std::intptr_t result = RunModal(dlg, [&] {
        QWidget* w = dlg.Widget();
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();  // the close box and Alt+F4 both arrive as a close request
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        EXPECT_TRUE(IsWindow(dlg.GetSafeHwnd()));
        EXPECT_TRUE(w->isVisible());
    });
    // Escape, close() and the close event sent by hand each raise one cancel. The 42 below shows
    // that none of them ended the run: RunModal did.
    EXPECT_EQ(dlg.cancels, 3);
    EXPECT_EQ(result, 42);
}

TEST(Dialog, OkEndsTheModalRunWithOne) {
    CountingDlg dlg;
    std::intptr_t result = -5;
    // Sets the hook directly instead of using RunModal, so that the OK command is the only thing
    // here that ends the run.
    dlg.onInit = [&dlg] {
        QTimer::singleShot(0, [&dlg] { dlg.SendMessage(WM_COMMAND, IDOK, 0); });
    };
    result = dlg.DoModal();
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(dlg.GetSafeHwnd());
}

TEST(Dialog, EnterRaisesTheFocusedOrDefaultButton) {
    CountingDlg dlg;
    RunModal(dlg, [&] {
        QWidget* press = dlg.GetDlgItem(1001)->Widget();
        press->setFocus();
        QTest::keyClick(press, Qt::Key_Return);
        // The focused button wins over the default one: had Enter gone to OK, the count would
        // still be 0.
        EXPECT_EQ(dlg.presses, 1);
    });
}

// A press that reaches a dialog's button behind a modal box (as a screen
// reader's press action does) is dropped; once the box is gone it counts.
TEST(Dialog, AButtonBehindAModalBoxTakesNoPress) {
    CountingDlg dlg;
    RunModal(dlg, [&] {
        auto* press = qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1001)->Widget());
        ASSERT_NE(press, nullptr);
        QMessageBox box(QMessageBox::Information, "Vistrel", "A box", QMessageBox::Ok,
                        dlg.Widget());
        // Posted before exec(), which blocks until the box is closed, so the click happens while
        // the box is up. click() is a direct call, which Qt's own blocking of input to windows
        // behind a modal one does not stop.
        QTimer::singleShot(0, [&] {
            press->click();
            box.close();
        });
        box.exec();
        // Still 0 after the box has gone, so the press was dropped and not kept for later; the
        // next click then counts as 1 and not 2.
        EXPECT_EQ(dlg.presses, 0);
        press->click();
        EXPECT_EQ(dlg.presses, 1);
    });
}

TEST(Timers, RestartKillAndNoPileUp) {
    CountingDlg dlg;
    RunModal(dlg, [&] {
        // Setting a running id again restarts its period: the tick comes a whole
        // period after the second set, not after the first.
        dlg.SetTimer(7, 200);
        QTest::qWait(100);
        dlg.SetTimer(7, 200);
        QElapsedTimer sinceRestart;
        sinceRestart.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.ticks.empty(); }, 3000));
        EXPECT_GE(sinceRestart.elapsed(), 190);
        EXPECT_EQ(dlg.ticks.front(), 7u);

        // A busy thread gets one tick afterwards, not one per missed period.
        dlg.SetTimer(7, 20);
        dlg.ticks.clear();
        QElapsedTimer busy;
        busy.start();
        // Spins without processing events for 300 ms, fifteen periods of the 20 ms timer. The
        // single processEvents() that follows must deliver exactly one tick for all of them.
        while (busy.elapsed() < 300) {
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.ticks.size(), 1u);

        // A killed timer ticks no more, also when a tick was due.
        busy.restart();
        while (busy.elapsed() < 50) {
        }
        // After 50 ms of spinning a 20 ms timer is overdue, but its tick has not been delivered.
        // The wait that follows spans six periods, so both the overdue tick and later ones would
        // show.
        dlg.KillTimer(7);
        dlg.ticks.clear();
        QTest::qWait(120);
        EXPECT_TRUE(dlg.ticks.empty());
    });
}

TEST(PreDispatch, ASwallowedPressReachesNoButton) {
    CountingDlg dlg;
    std::vector<Msg> seen;
    // Records every message offered to the hook but swallows only the button press; the release
    // goes through, and without its press it must not count as a click.
    g_testApp->filter = [&](const Msg& m) {
        seen.push_back(m);
        return m.message == WM_LBUTTONDOWN;
    };
    RunModal(dlg, [&] {
        Window* press = dlg.GetDlgItem(1001);
        QTest::mouseClick(press->Widget(), Qt::LeftButton);
        EXPECT_EQ(dlg.presses, 0);
        // Cleared while the dialog still runs, so the second click shows that the same button
        // works once nothing is swallowed. The filter also refers to locals of this test and must
        // not outlive it.
        g_testApp->filter = nullptr;
        QTest::mouseClick(press->Widget(), Qt::LeftButton);
        EXPECT_EQ(dlg.presses, 1);
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().message, WM_LBUTTONDOWN);
    EXPECT_TRUE(seen.front().hwnd);  // the button's own handle
}

TEST(WindowMenu, StandardEntriesThenAppendedOnes) {
    CountingDlg dlg;
    RunModal(dlg, [&] {
        Menu* menu = dlg.GetSystemMenu(false);
        ASSERT_NE(menu, nullptr);
        int standard = menu->GetMenuItemCount();
        EXPECT_GE(standard, 2);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, 16, "&About");
        // Appended entries go to the end, so they are found by counting back from the new total,
        // whatever number of standard entries there is.
        EXPECT_EQ(menu->GetItem(menu->GetMenuItemCount() - 2).flags, MF_SEPARATOR);
        EXPECT_EQ(menu->GetItem(menu->GetMenuItemCount() - 1).id, 16u);
    });
}

TEST(MessageBox, ALongPathWrapsInsideTheBoxAndCopiesAsItWas) {
    const std::string texts[] = {
        "Could not save D:\\pics\\holidays2026\\summerbythelakewiththewholefamily\\"
        "verylongfoldernamewithoutanyspaces\\snapshot.bmp: drive D: is not mapped to a folder.",
        "Could not save /home/ana/" + std::string(200, 'n') +
            ".bmp: that is not a valid file name.",
        "Could not save D:\\pic.bmp: drive D: is not mapped to a folder.",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        int widest = 0, room = 0, boxWidth = 0;
        QString shown, copied;
        // Posted first because MessageBox returns only after the box is closed. The lambda runs
        // inside the box's own loop, takes its measurements and accepts the box, so the locals it
        // writes to are still alive.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_TRUE(label);
            // The text laid out as the label lays it out.
            room = label->contentsRect().width();
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            // WordWrap breaks only where a break is allowed. A long piece with no such place keeps
            // its full width on one line, and its natural width then exceeds the room, which is
            // what the check after the box looks for.
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room);
                widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
            }
            layout.endLayout();
            boxWidth = box->width();
            shown = box->text();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            box->accept();
        });
        MessageBox(nullptr, text);
        EXPECT_LE(widest, room) << "a line runs past the box";
        EXPECT_LE(boxWidth, QGuiApplication::primaryScreen()->availableGeometry().width());
        // The copy must equal the original text exactly, so anything added to the shown text to
        // let it wrap may not reach the clipboard.
        EXPECT_EQ(copied.toStdString(), text);
        EXPECT_FALSE(shown.contains(QChar(0x2026))) << "a message that fits was shortened";
    }
}

// Qt's offscreen screen is 800 pixels tall: a message of 10,000 characters makes
// a box some thousands of pixels tall, its button off the screen, unless it
// shows the message's ends only. It copies it whole.
TEST(MessageBox, AHugeMessageStaysOnTheScreen) {
    const std::string end = ".bmp: that is not a valid file name.";
    std::string words;
    // Adds eight characters a round, so it stops after 1250 rounds at exactly 10,000. This gives a
    // text with many places to wrap, beside the unbroken one and the one made of slashes and two
    // very long names.
    while (words.size() < 10000) {
        words += "holiday ";
    }
    const std::string texts[] = {
        "Could not save /home/ana/" + std::string(10000, 'n') + end,
        "Could not save /home/ana/" + words + end,
        "Could not save " + std::string(100, '/') + "pictures" + std::string(5000, 'x') + "/" +
            std::string(5000, 'y') + end,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        int height = 0, room = 0;
        QString shown, copied;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            height = box->frameGeometry().height();
            room = box->screen()->availableGeometry().height();
            // Zero-width spaces are taken out before the two ends are compared, so that invisible
            // break points do not make the comparison fail.
            shown = box->text().remove(QChar(0x200B));
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            box->accept();
        });
        MessageBox(nullptr, text);
        EXPECT_LE(height, room);
        EXPECT_TRUE(shown.startsWith("Could not save ")) << shown.left(40).toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromStdString(end))) << shown.right(40).toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << "nothing left out";
        EXPECT_EQ(copied.toStdString(), text);
    }
}

TEST(Handles, DeadHandlesStayDead) {
    Hwnd handle;
    {
        CountingDlg dlg;
        RunModal(dlg, [&] { handle = dlg.GetSafeHwnd(); });
    }
    // The copied handle keeps its value after the dialog has gone, so a handle that is not null
    // says nothing about a live window; IsWindow does. A message sent to it must come back as 0
    // without touching the destroyed object.
    EXPECT_TRUE(handle);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(SendMessage(handle, WM_COMMAND, 1001, 0), 0);
    EXPECT_FALSE(IsWindow(Hwnd()));
}

// Others watch a window's widget go as well (Qt's accessibility cache does):
// the window cuts only its own tie, whether its object goes first or it is
// destroyed while its widget takes a click.
TEST(Handles, OthersWatchingAWidgetStillSeeItGo) {
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "destroyed during a click" : "the object goes first");
        auto window = std::make_unique<Window>();
        ASSERT_TRUE(
            window->CreateEx(0, "Watched", WS_POPUP | WS_VISIBLE, Rect{0, 0, 80, 60}, nullptr, 0));
        int seen = 0;
        QObject::connect(window->Widget(), &QObject::destroyed, [&seen] { ++seen; });
        if (byClick) {
            // Destroys the window from the pre-dispatch hook, while Qt is still delivering the
            // press to its widget. The result of DestroyWindow becomes the answer, so a successful
            // destroy also swallows the press.
            g_testApp->filter = [&window](const Msg& msg) {
                return msg.message == WM_LBUTTONDOWN && window->DestroyWindow();
            };
            QTest::mouseClick(window->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
            g_testApp->filter = nullptr;
            EXPECT_FALSE(window->GetSafeHwnd());
            // The handle is empty at once, but a widget given to deleteLater goes only when its
            // deferred delete is delivered. No event loop runs here, so that is done by hand
            // before the count is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            window.reset();
        }
        // Exactly one: 0 would mean that the outside observer was disconnected or the widget was
        // left alive.
        EXPECT_EQ(seen, 1);
    }
}

namespace {

// Defined before kSetUp because objects of one file are constructed in order, so the application
// exists before the callback that points to it is handed over.
FilteringApp testApp;
const bool kSetUp = ProgramSetUp([] {
    g_testApp = &testApp;
    SetResources(&g_testResources);
});

}  // namespace
