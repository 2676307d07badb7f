// The Help and About boxes: every text as the program states it, every text
// whole inside its control, and the ways a box closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "info/HelpDlg.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Dialog.h"
#include "platform/toolkit/Resources.h"
#include "res/Resources.h"
#include "tests/common/ProgramSetUp.h"
#include "tests/common/TestApp.h"

using namespace platform;

namespace {

// The texts of a box's static text controls, in template order.
std::vector<QLabel*> Texts(const Dialog& dlg) {
    std::vector<QLabel*> texts;
    for (QObject* child : dlg.Widget()->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        // A label with a pixmap counts as an image control, so Texts and Image share the labels
        // out between them; a label with neither picture nor text still counts here.
        if (label && label->pixmap().isNull()) {
            texts.push_back(label);
        }
    }
    return texts;
}

// Takes the first direct child label that has a pixmap, or gives null when the box has none.
QLabel* Image(const Dialog& dlg) {
    for (QObject* child : dlg.Widget()->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (label && !label->pixmap().isNull()) {
            return label;
        }
    }
    return nullptr;
}

// Every text, drawn as its label draws it (its font, wrapped at its width,
// from the top left), leaves no ink outside the label: nothing is cut.
void ExpectEveryTextFits(const Dialog& dlg) {
    for (QLabel* label : Texts(dlg)) {
        const QSize size = label->size();
        QImage ink(size * 3, QImage::Format_RGB32);
        ink.fill(Qt::white);
        {
            QPainter painter(&ink);
            painter.setFont(label->font());
            painter.setPen(Qt::black);
            // The rectangle has the label's width, so lines break where the label breaks them, but
            // the height of the whole ink picture: a fourth line in a label three lines high is
            // drawn below the label instead of being cut off.
            painter.drawText(QRect(QPoint(0, 0), QSize(size.width(), ink.height())),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        }
        QRect inked;
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                if (ink.pixel(x, y) != qRgb(255, 255, 255)) {
                    // The null rectangle at the start adds nothing to a union, so inked ends as
                    // the smallest rectangle round every pixel that is not white, faint edges
                    // included.
                    inked |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_FALSE(inked.isEmpty()) << label->text().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(inked))
            << label->text().toStdString() << ": ink reaches " << inked.right() + 1 << " x "
            << inked.bottom() + 1 << " in " << size.width() << " x " << size.height();
    }
}

// Gives null both for an id the box does not have and for a control that is no push button.
QPushButton* Button(const Dialog& dlg, UINT id) {
    Window* item = dlg.GetDlgItem(id);
    return item ? qobject_cast<QPushButton*>(item->Widget()) : nullptr;
}

}  // namespace

TEST(HelpBox, EveryTextAsTheProgramStatesItAndWholeInItsControl) {
    CHelpDlg dlg(nullptr);
    ASSERT_TRUE(dlg.Create(IDD_HELP));
    EXPECT_EQ(dlg.GetWindowText(), "Help");
    ASSERT_NE(Button(dlg, IDOK), nullptr);
    EXPECT_EQ(Button(dlg, IDOK)->text(), "OK");

    const char* const expected[] = {
        "In order to capture you must have a digital camera driver installed on the computer.",
        "This software can use any  camera that installed on the computer (if you have",
        "more than one camera, you need to set the chosen camera to be the default one). ",
        "The supported formats are: *.bmp or *.avi files. ",
        "Settings button - Makes you able to choose your favorite resolution and pixels depth.",
        "You can save a picture only after you take a snepshot.",
    };
    std::vector<QLabel*> texts = Texts(dlg);
    // An ASSERT, since the loop indexes expected by the number of labels.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The comparison is exact: the double space in "any  camera", the trailing spaces and the
        // spelling "snepshot" belong to the expected texts.
        EXPECT_EQ(texts[i]->text().toStdString(), expected[i]);
        // 10 points at 96 dots to the inch come to 13.3 pixels, a whole 13.
        EXPECT_EQ(texts[i]->font().pixelSize(), 13);  // 10 points, where the others have 8
    }
    ExpectEveryTextFits(dlg);

    QLabel* icon = Image(dlg);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
}

TEST(AboutBox, EveryTextWholeInItsControlAndTheAuthorLinesInTheirBand) {
    Dialog dlg(IDD_ABOUTBOX);
    ASSERT_TRUE(dlg.Create(IDD_ABOUTBOX));
    EXPECT_EQ(dlg.GetWindowText(), "About Vistrel");
    std::vector<QLabel*> texts = Texts(dlg);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text(), "Vistrel Version 1.0");
    ExpectEveryTextFits(dlg);

    // The picture at its own size.
    QLabel* picture = nullptr;
    for (QObject* child : dlg.Widget()->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        // A label without a picture has a null pixmap of 0 by 0 and cannot match.
        if (label && label->pixmap().size() == QSize(88, 125)) {
            picture = label;
        }
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(88, 125));
    EXPECT_TRUE(dlg.Widget()->rect().contains(picture->geometry()));

    // In dialog units: left of the picture, below the version line.
    const DialogTemplate* t = FindDialogTemplate(IDD_ABOUTBOX);
    ASSERT_NE(t, nullptr);
    int authorLines = 0;
    // Reads the template and not the labels, because the bounds are in dialog units while a
    // widget's geometry is in pixels. The right edge is x + cx: a control that begins at 47 may be
    // 97 wide at most, as 47 + 97 = 144.
    for (const ControlTemplate& c : t->controls) {
        if (c.kind != ControlKind::Text || c.text == "Vistrel Version 1.0") {
            continue;
        }
        ++authorLines;
        EXPECT_GE(c.x, 47) << c.text;
        EXPECT_LE(c.x + c.cx, 144) << c.text;
        EXPECT_GE(c.y, 27) << c.text;
        EXPECT_LE(c.y + c.cy, 108) << c.text;
    }
    // With no such control the loop would check nothing and the test would still pass.
    EXPECT_GT(authorLines, 0);
}

TEST(HelpBox, EscapeTheCloseBoxAndOkCloseTheBoxOnly) {
    Window main;
    ASSERT_TRUE(main.CreateEx(0, "Main", WS_POPUP | WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0));
    Application::Instance()->m_pMainWnd = &main;

    struct Case {
        const char* how;
        std::function<void(QWidget* box, QPushButton* ok)> close;
        std::intptr_t result;
    };
    const Case cases[] = {
        {"Escape", [](QWidget* box, QPushButton*) { QTest::keyClick(box, Qt::Key_Escape); },
         IDCANCEL},
        {"close box",
         [](QWidget* box, QPushButton*) {
             QCloseEvent close;
             QApplication::sendEvent(box, &close);
         },
         IDCANCEL},
        {"OK", [](QWidget*, QPushButton* ok) { QTest::mouseClick(ok, Qt::LeftButton); }, IDOK},
    };
    for (const Case& c : cases) {
        QObject guard;  // the timers go with this case
        CHelpDlg dlg(nullptr);
        // DoModal below blocks until the box closes, so the closing action is queued first and
        // runs from the box's own event loop.
        QTimer::singleShot(0, &guard, [&] {
            if (dlg.Widget()) {
                c.close(dlg.Widget(), Button(dlg, IDOK));
            }
        });
        // When the box closes in time, guard takes this timer away unfired. Otherwise -7, which is
        // neither IDOK nor IDCANCEL, ends the loop and makes the result check fail instead of
        // hanging the run.
        QTimer::singleShot(2000, &guard, [&] {
            if (dlg.Widget()) {
                dlg.EndDialog(-7);  // did not close: end the run so the test goes on
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.how;
        EXPECT_FALSE(dlg.GetSafeHwnd()) << c.how;
        EXPECT_TRUE(IsWindow(main.GetSafeHwnd())) << c.how;
        EXPECT_TRUE(main.IsWindowVisible()) << c.how;
    }
    // main is local to this test, so the application must not keep a pointer to it afterwards.
    Application::Instance()->m_pMainWnd = nullptr;
}

namespace {

TestApp testApp;
// Objects at namespace scope in one file are initialised in the order they stand, so testApp
// exists before this initialiser runs.
const bool kSetUp = ProgramSetUp([] { SetResources(&VistrelResources()); });

}  // namespace
