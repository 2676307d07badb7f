/*
 * Checks the exact bytes CSaveDlg::WriteBitmapFile puts in a file, and what it leaves behind when
 * it replaces a file or fails. The tests that save go through Write, which selects the bitmap into
 * a memory context, and then read the result back with ReadFile and BmpHeaders. Each of them has a
 * TempFolder of its own, so a listing of the folder also reveals stray files. The header
 * arithmetic for unusual plane and bit counts is tested directly, without a file.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "Fixtures.h"
#include "platform/files/Paths.h"
#include "snapshot/SaveDlg.h"
#include "tests/common/ScopedEnv.h"

using namespace platform;

namespace {

// The context is a local here, so it outlives the writer's use of its handle. An empty bitmap is
// passed on unchecked, which the failure test relies on.
HRESULT Write(const std::string& path, const HBitmap& bitmap, SaveFailure* failure = nullptr) {
    FrameContext context(bitmap);
    return CSaveDlg::WriteBitmapFile(path.c_str(), bitmap, context.dc.GetSafeHdc(), failure);
}

TEST(WriteBitmapFile, LaysOutA320By240BitmapAtEveryDepth) {
    // Rows are filled to a multiple of 4 bytes, and the pixels start at 54 + 4 * clrUsed. At 4
    // bits: 320 / 2 = 160 bytes a row, 160 * 240 = 38400 in all, an offset of 54 + 4 * 16 = 118
    // and a file of 38518 bytes. The 16-bit file carries a table of 65536 entries, hence its
    // offset of 262198.
    const struct {
        int bpp;
        std::uint32_t rowSize, sizeImage, clrUsed, offBits, fileSize;
    } rows[] = {
        {1, 40, 9600, 2, 62, 9662},        {4, 160, 38400, 16, 118, 38518},
        {8, 320, 76800, 256, 1078, 77878}, {16, 640, 153600, 65536, 262198, 415798},
        {24, 960, 230400, 0, 54, 230454},  {32, 1280, 307200, 0, 54, 307254},
    };
    TempFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bpp);
        const QImage picture = TestPicture(row.bpp, 320, 240);
        const std::string path = folder / ("snap" + std::to_string(row.bpp) + ".bmp");
        ASSERT_EQ(Write(path, HBitmap::FromImage(picture, row.bpp)), S_OK);

        const std::string bytes = ReadFile(path);
        // Stays all zeros when the file is shorter than 54 bytes, so a truncated file fails the
        // checks below instead of being read past its end.
        const BmpHeaders h(bytes);
        EXPECT_EQ(bytes.size(), row.fileSize);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(h.file.bfSize, row.fileSize);
        EXPECT_EQ(h.file.bfReserved1, 0);
        EXPECT_EQ(h.file.bfReserved2, 0);
        EXPECT_EQ(h.file.bfOffBits, row.offBits);
        EXPECT_EQ(h.info.biSize, 40u);
        EXPECT_EQ(h.info.biWidth, 320);
        EXPECT_EQ(h.info.biHeight, 240);
        EXPECT_EQ(h.info.biPlanes, 1);
        EXPECT_EQ(h.info.biBitCount, row.bpp);
        EXPECT_EQ(h.info.biCompression, BI_RGB);
        EXPECT_EQ(h.info.biSizeImage, row.sizeImage);
        EXPECT_EQ(h.info.biSizeImage / 240, row.rowSize);
        EXPECT_EQ(h.info.biXPelsPerMeter, 0);
        EXPECT_EQ(h.info.biYPelsPerMeter, 0);
        EXPECT_EQ(h.info.biClrUsed, row.clrUsed);
        EXPECT_EQ(h.info.biClrImportant, 0u);

        // The colour table: the bitmap's colours, blue green red, then zeros.
        for (std::uint32_t i = 0; i < row.clrUsed; ++i) {
            const std::size_t at = 54 + 4 * i;
            // A picture may have fewer colours than the table has entries, or no colour table at
            // all, in which case colorCount() is 0. The entries left over must be zero.
            const QRgb want = int(i) < picture.colorCount() ? picture.color(int(i)) : 0;
            ASSERT_EQ(std::uint8_t(bytes[at]), qBlue(want)) << "entry " << i;
            ASSERT_EQ(std::uint8_t(bytes[at + 1]), qGreen(want)) << "entry " << i;
            ASSERT_EQ(std::uint8_t(bytes[at + 2]), qRed(want)) << "entry " << i;
            ASSERT_EQ(bytes[at + 3], 0) << "entry " << i;
        }
    }
    // One file for each depth and nothing else, such as a leftover temporary file.
    EXPECT_EQ(folder.Names().size(), 6u);
}

TEST(WriteBitmapFile, FillsNarrowRowsOutToFourBytes) {
    TempFolder folder;
    // 24 bits, one pixel wide: 3 bytes of colour, 1 of fill, bottom row first.
    QImage column(1, 5, QImage::Format_RGB888);
    for (int y = 0; y < 5; ++y) {
        // Each channel follows its own formula, so swapped channels or lines taken in the wrong
        // order change the bytes.
        column.setPixel(0, y, qRgb(10 * y, 20 + y, 200 - y));
    }
    ASSERT_EQ(Write(folder / "column.bmp", HBitmap::FromImage(column)), S_OK);
    std::string bytes = ReadFile(folder / "column.bmp");
    EXPECT_EQ(BmpHeaders(bytes).info.biSizeImage, 20u);
    ASSERT_EQ(bytes.size(), 54u + 20u);
    for (int row = 0; row < 5; ++row) {
        const int line = 4 - row;
        const std::size_t at = 54 + 4 * std::size_t(row);
        EXPECT_EQ(std::uint8_t(bytes[at]), 200 - line);
        EXPECT_EQ(std::uint8_t(bytes[at + 1]), 20 + line);
        EXPECT_EQ(std::uint8_t(bytes[at + 2]), 10 * line);
        EXPECT_EQ(bytes[at + 3], 0);
    }

    // 1 bit, 33 pixels wide: 5 bytes of pixels, 3 of fill.
    QImage mono(33, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(0);
    mono.setPixel(32, 0, 1);  // the top line's last pixel
    ASSERT_EQ(Write(folder / "mono.bmp", HBitmap::FromImage(mono)), S_OK);
    bytes = ReadFile(folder / "mono.bmp");
    EXPECT_EQ(BmpHeaders(bytes).info.biSizeImage, 24u);
    ASSERT_EQ(bytes.size(), 62u + 24u);
    const std::string rows = bytes.substr(62);
    // The pixels start at 54 + 2 * 4 = 62. The two lower lines come first as 16 zero bytes, then
    // the top line: 4 bytes for pixels 0 to 31, and pixel 32 as the highest bit of the fifth byte,
    // 0x80, before the fill.
    EXPECT_EQ(rows, std::string(16, '\0') + std::string(4, '\0') + '\x80' + std::string(3, '\0'));
}

TEST(WriteBitmapFile, FetchesEveryLineOfATallBitmap) {
    // Taller than 16 bits can count: every line must reach the file.
    constexpr int kHeight = 70000;
    QImage tall(1, kHeight, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        table.append(qRgb(i, i, i));
    }
    tall.setColorTable(table);
    for (int y = 0; y < kHeight; ++y) {
        tall.setPixel(0, y, uint(y % 251));
    }
    TempFolder folder;
    ASSERT_EQ(Write(folder / "tall.bmp", HBitmap::FromImage(tall)), S_OK);
    const std::string bytes = ReadFile(folder / "tall.bmp");
    ASSERT_EQ(bytes.size(), 54u + 1024u + 4u * kHeight);
    for (int row = 0; row < kHeight; ++row) {
        ASSERT_EQ(std::uint8_t(bytes[1078 + 4 * std::size_t(row)]), (kHeight - 1 - row) % 251)
            << "row " << row;
    }
}

TEST(WriteBitmapFile, StoresTheBitmapsOwnBitCountBesideTheRoundedDepth) {
    // Planes times bits is rounded up to the next of 4, 8, 16, 24 and 32, except that exactly 1
    // stays 1; a product of 0 gives 4.
    const struct {
        std::uint16_t planes, bits, depth;
    } ladder[] = {
        {1, 0, 4},   {1, 1, 1},   {1, 2, 4},   {1, 3, 4},   {1, 4, 4},    {1, 5, 8},
        {1, 7, 8},   {1, 8, 8},   {1, 9, 16},  {1, 15, 16}, {1, 16, 16},  {1, 17, 24},
        {1, 24, 24}, {1, 25, 32}, {1, 32, 32}, {2, 4, 8},   {8, 8193, 8},  // cut to 16 bits: 8
    };
    for (const auto& c : ladder) {
        EXPECT_EQ(RoundedDepth(c.planes, c.bits), c.depth) << c.planes << " x " << c.bits;
    }

    // The header keeps planes and bits as the bitmap gives them, while the image size and colour
    // count follow the rounded depth. Two planes of 4 bits make depth 8: 320 bytes a row and 256
    // colours.
    const struct {
        std::uint16_t planes, bits;
        std::uint32_t sizeImage, clrUsed;
    } odd[] = {
        {1, 15, 640 * 240, 65536},  // D 16
        {2, 4, 320 * 240, 256},     // D 8
        {1, 2, 160 * 240, 16},      // D 4
    };
    for (const auto& c : odd) {
        BITMAP bm;
        bm.bmWidth = 320;
        bm.bmHeight = 240;
        bm.bmPlanes = c.planes;
        bm.bmBitsPixel = c.bits;
        const BITMAPINFOHEADER header = InfoHeaderFor(bm);
        EXPECT_EQ(header.biPlanes, c.planes);
        EXPECT_EQ(header.biBitCount, c.bits);
        EXPECT_EQ(header.biSizeImage, c.sizeImage);
        EXPECT_EQ(header.biClrUsed, c.clrUsed);
        const BITMAPFILEHEADER file = FileHeaderFor(header);
        EXPECT_EQ(file.bfOffBits, 54 + 4 * c.clrUsed);
        EXPECT_EQ(file.bfSize, 54 + 4 * c.clrUsed + c.sizeImage);
    }
}

TEST(WriteBitmapFile, ReplacesAnExistingFileWhateverItsSize) {
    TempFolder folder;
    const std::string path = folder / "snap.bmp";
    const HBitmap bitmap = HBitmap::FromImage(TestPicture(1, 320, 240), 1);
    // One old file is longer than the new 9662 bytes and one is shorter. Overwriting the long one
    // in place without cutting it would leave a tail of x bytes.
    for (const std::size_t oldSize : {std::size_t(1) << 20, std::size_t(10)}) {
        WriteFile(path, std::string(oldSize, 'x'));
        ASSERT_EQ(Write(path, bitmap), S_OK);
        const std::string bytes = ReadFile(path);
        EXPECT_EQ(bytes.size(), 9662u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(bytes.find('x', 62), std::string::npos);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"snap.bmp"});
    }
}

TEST(WriteBitmapFile, TheSnapshotItReplacesGoesToTheTrash) {
    TempFolder folder;
    // Both variables point into the temporary folder, so the trash used is the test's own and its
    // contents can be checked.
    ScopedEnv home("HOME", folder.Path().c_str());
    ScopedEnv data("XDG_DATA_HOME", (folder / "data").c_str());
    const std::string path = folder / "snap.bmp";
    // The three pictures differ in width or depth, which tells them apart later. The second write
    // moves the first file to the trash as snap.bmp; the third moves the second, and as that name
    // is taken there, it becomes snap.2.bmp.
    ASSERT_EQ(Write(path, HBitmap::FromImage(TestPicture(24, 32, 16))), S_OK);
    const std::string first = ReadFile(path);
    ASSERT_EQ(Write(path, HBitmap::FromImage(TestPicture(24, 16, 16))), S_OK);
    ASSERT_EQ(Write(path, HBitmap::FromImage(TestPicture(8, 16, 16))), S_OK);

    EXPECT_EQ(BmpHeaders(ReadFile(path)).info.biBitCount, 8) << "the newest where it always was";
    const std::string trash = folder / "data/Trash";
    EXPECT_EQ(ReadFile(trash + "/files/snap.bmp"), first);
    EXPECT_EQ(BmpHeaders(ReadFile(trash + "/files/snap.2.bmp")).info.biWidth, 16);
    for (const char* entry : {"/info/snap.bmp.trashinfo", "/info/snap.2.bmp.trashinfo"}) {
        // The newlines on both sides make this match a whole line, so a longer path that merely
        // contains this one does not pass.
        EXPECT_NE(ReadFile(trash + entry).find("\nPath=" + path + "\n"), std::string::npos)
            << entry;
    }
}

TEST(WriteBitmapFile, FailsWithoutAFileAndSaysWhy) {
    TempFolder folder;
    // Leaves drive Q: without a folder, as the second case needs, whatever was mapped before.
    ClearDriveMappings();
    const HBitmap bitmap = HBitmap::FromImage(TestPicture(8, 16, 16));
    const std::string existing = folder / "old.bmp";
    WriteFile(existing, "old");
    const struct {
        std::string path;
        HBitmap bitmap;
        std::string sentence;
    } cases[] = {
        {folder / "nope/snap.bmp", bitmap,
         "Could not save " + folder.Path() + "/nope/snap.bmp: the folder does not exist."},
        {"Q:\\snap.bmp", bitmap,
         "Could not save Q:\\snap.bmp: drive Q: is not mapped to a folder."},
        {existing, HBitmap(), "Could not save " + existing + ": there is no picture to save."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        SaveFailure failure;
        EXPECT_EQ(Write(c.path, c.bitmap, &failure), E_FAIL);
        EXPECT_EQ(failure.Sentence(), c.sentence);
    }
    // The last case aimed at this file with no picture to save, so the old contents show that the
    // refusal came before the file was touched.
    EXPECT_EQ(ReadFile(existing), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.bmp"});

    // No context to fetch through: nothing is written either.
    EXPECT_EQ(CSaveDlg::WriteBitmapFile(existing.c_str(), bitmap, nullptr), E_FAIL);
    EXPECT_EQ(ReadFile(existing), "old");
}

TEST(WriteBitmapFile, AWriteThatFailsMidwayLeavesTheOldFile) {
    TempFolder folder;
    const std::string path = folder / "snap.bmp";
    WriteFile(path, "the old picture");
    const HBitmap bitmap = HBitmap::FromImage(TestPicture(32, 320, 240));

    // Files may grow to 100 000 bytes: the pixel rows stop a third of the way.
    rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    rlimit small = old;
    small.rlim_cur = 100000;
    // The signal's default action would end the test process. Ignored, it lets the write return an
    // error, so this has to come before the limit is lowered.
    auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveFailure failure;
    // The result is only stored here and checked once the limit and the handler are restored, so
    // that a failed check cannot leave later tests under the limit.
    const HRESULT status = Write(path, bitmap, &failure);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(status, E_FAIL);
    EXPECT_EQ(failure.Sentence(), "Could not save " + path + ": file too large.");
    EXPECT_EQ(ReadFile(path), "the old picture");
    // The full file would need 307254 bytes, so the write had begun; what it had produced must be
    // gone again.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"snap.bmp"});
}

}  // namespace
