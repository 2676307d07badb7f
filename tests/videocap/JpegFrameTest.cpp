/*
 * Encodes small flat pictures in memory, damages copies of the bytes in different ways, and checks
 * which ones the parser accepts and with what size. Bytes after a complete frame must not matter,
 * while a frame that is incomplete or malformed must give no size.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <vector>

#include "platform/videocap/recording/JpegFrame.h"

using platform::videocap::JpegSize;
using platform::videocap::WholeJpegSize;

namespace {

std::vector<std::uint8_t> Jpeg(int width, int height, const char* format = "JPG") {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, format);
    return {bytes.begin(), bytes.end()};
}

TEST(JpegFrame, TellsWholeFramesAndTheirSizeFromTheirMarkers) {
    const std::vector<std::uint8_t> good = Jpeg(320, 240);
    // The stale copy below starts at byte 100, so a failed or tiny encoding has to stop the test
    // here.
    ASSERT_GT(good.size(), 100u);
    std::vector<std::uint8_t> padded = good;
    padded.insert(padded.end(), 64, 0);
    // A reused buffer: a whole frame, then what an older, larger one left.
    std::vector<std::uint8_t> stale = good;
    // This tail ends in a second end marker, so the frame's end cannot be found by looking at the
    // last bytes.
    stale.insert(stale.end(), good.begin() + 100, good.end());
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + long(good.size() / 2));
    std::vector<std::uint8_t> noise(good.size());
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = std::uint8_t(i * 131 + 7);
    }
    // A JPEG's end marker is its last two bytes, FF D9; everything before them stays intact.
    std::vector<std::uint8_t> noEnd = good;
    noEnd.resize(noEnd.size() - 2);
    // Bytes 4 and 5 hold the first segment's big-endian length, which becomes 65535.
    std::vector<std::uint8_t> badLength = good;
    badLength[5] = 0xFF;  // the first segment claims more than the frame holds
    badLength[4] = 0xFF;
    const std::vector<std::uint8_t> png = Jpeg(320, 240, "PNG");

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::optional<JpegSize> size;
    } rows[] = {
        {"whole", good, JpegSize{320, 240}},
        {"another size", Jpeg(64, 48), JpegSize{64, 48}},
        {"padded with zeros after its end", padded, JpegSize{320, 240}},
        {"stale bytes after its end", stale, JpegSize{320, 240}},
        {"cut short", cut, std::nullopt},
        {"without its end marker", noEnd, std::nullopt},
        {"a segment longer than the frame", badLength, std::nullopt},
        {"random bytes", noise, std::nullopt},
        {"another format", png, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // For the empty row the pointer may be null and the length is 0.
        EXPECT_EQ(WholeJpegSize(row.bytes.data(), row.bytes.size()), row.size);
    }
}

}  // namespace
