// A window's picture on a real X display, where repaints that cover their
// area go straight to the screen: what the screen shows is what the window
// composed through Qt would show, each repaint paints once, and an exposure
// brings back the newest picture, not one from Qt's backing store.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gdi.h"
#include "platform/toolkit/Dialog.h"
#include "platform/toolkit/PaintContexts.h"
#include "platform/toolkit/Resources.h"
#include "tests/common/PaintCounter.h"
#include "tests/common/ProgramSetUp.h"

using namespace platform;

namespace {

constexpr ControlTemplate kControls[] = {
    {ControlKind::GroupBox, 1000, "Box", 10, 10, 120, 90, 0},
    {ControlKind::DefPushButton, 1, "OK", 140, 10, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kDialog = {901, "Picture",       0, 0,        200, 110, 0x90CA00C0,
                                    0,   "MS Sans Serif", 8, kControls};
const DialogTemplate kDialogs[] = {kDialog};
ResourceTable g_resources{kDialogs, {}, {}, {}, {}};
const bool kSetUp = ProgramSetUp([] { SetResources(&g_resources); });

// Paints a picture over the group box, as the live picture does: stretched
// to the box's rectangle, or to its left half only, with a line of text.
class PictureDlg : public Dialog {
public:
    PictureDlg() : Dialog(901) {}
    Rect area;
    QImage picture;
    bool leftHalfOnly = false;
    int paints = 0;
    std::function<void()> body;

    void Show(const QImage& image, bool half = false) {
        picture = image;
        leftHalfOnly = half;
        InvalidateRect(&area, false);
        UpdateWindow();
    }

protected:
    bool Init() override {
        Dialog::Init();
        area = GetDlgItem(1000)->GetWindowRect();
        ScreenToClient(&area);
        QTimer::singleShot(0, [this] {
            body();
            EndDialog(1);
        });
        return true;
    }
    void Paint() {
        ++paints;
        PaintDC dc(this);
        if (picture.isNull()) {
            return;
        }
        HBitmap handle = HBitmap::FromImage(picture);
        Bitmap bitmap;
        bitmap.Attach(handle);
        DC mem;
        mem.CreateCompatibleDC(&dc);
        mem.SelectObject(&bitmap);
        const int width = leftHalfOnly ? area.Width() / 2 : area.Width();
        dc.StretchBlt(area.left, area.top, width, area.Height(), &mem, 0, 0, picture.width(),
                      picture.height(), SRCCOPY);
        dc.SetTextColor(Rgb(0, 0, 0));
        dc.DrawText("Picture text", Rect{area.left, area.top, area.right, area.top + 20},
                    DT_CENTER | DT_SINGLELINE);
        bitmap.Detach();
    }
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry entries[] = {OnMessage(WM_PAINT, &PictureDlg::Paint)};
        static const MessageMap map{Dialog::GetMessageMap(), entries};
        return &map;
    }
};

QImage Pattern(QColor a, QColor b) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(a);
    QPainter painter(&image);
    painter.fillRect(QRect(8, 8, 24, 16), b);
    painter.fillRect(QRect(40, 30, 3, 3), Qt::white);
    return image;
}

QImage Region(const QImage& image, const Rect& r) {
    return image.copy(r.left, r.top, r.Width(), r.Height()).convertToFormat(QImage::Format_RGB32);
}

// The window as the X server holds it.
QImage OnScreen(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The window as Qt composes it.
QImage Composed(QWidget* window) {
    return window->grab().toImage();
}

}  // namespace

TEST(PictureOnScreen, RepaintsShowWhatQtWouldComposeAndPaintOnce) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "needs an X display";
    struct Step {
        const char* name;
        QImage picture;
        bool half;
    };
    const Step steps[] = {
        {"first picture", Pattern(Qt::red, Qt::blue), false},
        {"over a picture", Pattern(Qt::green, Qt::yellow), false},
        {"half of it", Pattern(Qt::cyan, Qt::magenta), true},
        {"whole again", Pattern(Qt::darkBlue, Qt::gray), false},
        {"and again", Pattern(Qt::darkRed, Qt::darkGreen), false},
    };
    PictureDlg dlg;
    dlg.body = [&] {
        QWidget* window = dlg.Widget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        PaintCounter boxPaints;
        dlg.GetDlgItem(1000)->Widget()->installEventFilter(&boxPaints);
        QApplication::processEvents();  // what showing the window left to paint
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            boxPaints.paints = 0;
            dlg.paints = 0;
            dlg.Show(step.picture, step.half);
            QApplication::processEvents();
            // Painted once, and not again later from the queue; a picture
            // that does not cover the box is composed with it, a second time.
            EXPECT_EQ(dlg.paints, step.half ? 2 : 1);
            const bool overAPicture = &step != &steps[0] && !step.half && !(&step)[-1].half;
            if (overAPicture) {
                EXPECT_EQ(boxPaints.paints, 0);  // nothing beneath was painted again
            }
            const QImage screen = Region(OnScreen(window), dlg.area);
            const QImage composed = Region(Composed(window), dlg.area);
            EXPECT_EQ(screen, composed);
            EXPECT_EQ(screen.pixelColor(2, screen.height() - 2), step.picture.pixelColor(0, 0));
        }
    };
    dlg.DoModal();
}

TEST(PictureOnScreen, AnExposureShowsTheNewestPicture) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "needs an X display";
    PictureDlg dlg;
    dlg.body = [&] {
        QWidget* window = dlg.Widget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        dlg.Show(Pattern(Qt::red, Qt::blue));  // composed: in Qt's backing store
        const QImage newest = Pattern(Qt::green, Qt::yellow);
        dlg.Show(newest);  // put on the screen only
        QApplication::processEvents();
        QBackingStore* store = window->backingStore();
        auto* stored = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(Region(*stored, dlg.area).pixelColor(2, dlg.area.Height() - 2), QColor(Qt::red));

        // Another window over the picture, then gone: the X server asks for
        // what it uncovered.
        QWidget above(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        above.setAutoFillBackground(true);
        above.setGeometry(QRect(window->mapToGlobal(QPoint(dlg.area.left, dlg.area.top)),
                                QSize(dlg.area.Width(), dlg.area.Height())));
        above.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&above));
        above.hide();
        QTest::qWait(300);

        const QImage screen = Region(OnScreen(window), dlg.area);
        EXPECT_EQ(screen.pixelColor(2, screen.height() - 2), QColor(Qt::green));
        EXPECT_EQ(screen, Region(Composed(window), dlg.area));
    };
    dlg.DoModal();
}
