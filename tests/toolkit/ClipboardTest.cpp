// The clipboard's sharing rules, on the in-process desktop clipboard of the
// offscreen platform: what other programs find there, and how often they are
// told of new content. Content set through QClipboard directly stands for
// another program's copy.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>

#include "platform/toolkit/Clipboard.h"

using namespace platform;

namespace {

const QString kHint = QStringLiteral("x-kde-passwordManagerHint");

HBitmap Picture(QColor colour) {
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(colour);
    return HBitmap::FromImage(image);
}

HBitmap Read() {
    OpenClipboard(Hwnd());
    HBitmap bitmap = GetClipboardData(CF_BITMAP);
    CloseClipboard();
    return bitmap;
}

void Set(const HBitmap& bitmap) {
    OpenClipboard(Hwnd());
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
}

void Publish(const HBitmap& bitmap) {
    OpenClipboard(Hwnd());
    PublishClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
}

// The picture a reader of another program gets as PNG.
QImage Pasted() {
    return QImage::fromData(QGuiApplication::clipboard()->mimeData()->data("image/png"), "PNG");
}

class ClipboardSharing : public ::testing::Test {
protected:
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        SetDesktopSharing(DesktopSharing::WhileUnclaimed);
    }
    void TearDown() override { SetDesktopSharing(DesktopSharing::TakeOver); }
};

}  // namespace

TEST_F(ClipboardSharing, AnotherProgramsContentStaysWhileTheProgramsOwnGoesOn) {
    QGuiApplication::clipboard()->setText("copied elsewhere");
    for (QColor c : {Qt::red, Qt::green, Qt::blue}) {
        HBitmap frame = Picture(c);
        Set(frame);
        EXPECT_EQ(Read(), frame);  // the program's clipboard still carries its frames
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied elsewhere");
    }

    // A copy the user asks for replaces it, unmarked.
    HBitmap frozen = Picture(Qt::yellow);
    Publish(frozen);
    EXPECT_EQ(Read(), frozen);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->hasFormat("image/png"));
    EXPECT_FALSE(data->hasFormat(kHint));
    EXPECT_EQ(Pasted().pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(ClipboardSharing, AnEmptyClipboardIsTakenOnceAndServesTheNewestPicture) {
    QSignalSpy announced(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    Set(Picture(Qt::red));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->data(kHint), "secret");
    EXPECT_EQ(Pasted().pixelColor(0, 0), QColor(Qt::red));

    // Encoded once per picture: two readers share one encoding.
    const QByteArray first = data->data("image/png");
    EXPECT_EQ(data->data("image/png").constData(), first.constData());

    Set(Picture(Qt::green));
    Set(Picture(Qt::blue));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData(), data);
    EXPECT_EQ(Pasted().pixelColor(0, 0), QColor(Qt::blue));
    const QImage bmp = QImage::fromData(data->data("image/bmp"), "BMP");
    EXPECT_EQ(bmp.pixelColor(0, 0), QColor(Qt::blue));

    // Someone else's copy ends it; once they have gone, the clipboard is free again.
    QGuiApplication::clipboard()->setText("copied elsewhere");
    Set(Picture(Qt::red));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied elsewhere");
    QGuiApplication::clipboard()->clear();
    Set(Picture(Qt::green));
    EXPECT_EQ(Pasted().pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(ClipboardSharing, AnotherProgramsPictureIsReadAndNotPublishedBackAsOurs) {
    QImage theirs(10, 10, QImage::Format_RGB32);
    theirs.fill(Qt::magenta);
    QGuiApplication::clipboard()->setImage(theirs);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    HBitmap read = Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Image().pixelColor(5, 5), QColor(Qt::magenta));

    Publish(read);  // a snapshot of what the clipboard showed
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData(), data);
}

TEST(ClipboardTakeOver, EveryCopyIsAnnounced) {
    QSignalSpy announced(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QGuiApplication::clipboard()->setText("copied elsewhere");
    Set(Picture(Qt::red));
    Set(Picture(Qt::green));
    EXPECT_EQ(announced.count(), 3);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kHint));
    EXPECT_EQ(Pasted().pixelColor(0, 0), QColor(Qt::green));
}

namespace {

// A picture whose pixels are made when read is offered to other programs
// without being made; the first program to paste it makes it, once.
TEST_F(ClipboardSharing, APictureMadeWhenReadIsMadeOnlyForAReader) {
    int made = 0;
    const auto deferred = [&made](QColor colour) {
        return HBitmap::Deferred({32, 24}, [&made, colour] {
            ++made;
            QImage image(32, 24, QImage::Format_RGB32);
            image.fill(colour);
            return image;
        });
    };
    Set(deferred(Qt::red));  // live frames
    Set(deferred(Qt::green));
    Publish(deferred(Qt::blue));  // a snapshot
    EXPECT_TRUE(Read());
    EXPECT_EQ(made, 0) << "made with nobody pasting it";
    EXPECT_EQ(Pasted().pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->data("image/bmp").isEmpty());
    EXPECT_EQ(made, 1) << "made again for another format";
}

}  // namespace
