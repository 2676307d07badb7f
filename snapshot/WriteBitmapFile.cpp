#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/files/FileError.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "platform/language/Translate.h"
#include "platform/toolkit/Aside.h"
#include "snapshot/SaveDlg.h"

using namespace platform;

std::string SaveFailure::Sentence() const {
    return FailureSentence("save", where, reason);
}

namespace {

HRESULT Fail(SaveFailure* failure, std::string where, std::string reason) {
    if (failure != nullptr) {
        *failure = SaveFailure{std::move(where), std::move(reason)};
    }
    return E_FAIL;
}

// Where a file that was never created would have gone.
std::string Where(const char* fileName) {
    return DisplayPath(fileName);
}

}  // namespace

HRESULT CSaveDlg::WriteBitmapFile(const char* fileName, const HBitmap& hBitmap, HDC hDC,
                                  SaveFailure* failure) {
    BITMAP bm;
    if (GetObject(hBitmap, sizeof(BITMAP), &bm) == 0) {
        return Fail(failure, Where(fileName), Tr("CSaveDlg", "there is no picture to save"));
    }
    const BITMAPINFOHEADER header = InfoHeaderFor(bm);
    if (header.biSizeImage == 0) {
        return Fail(failure, Where(fileName), Tr("CSaveDlg", "the picture is too large"));
    }

    // The header block (header and colour table, zero-filled) and the pixel
    // buffer; both are ours and go when we return, after the file is closed.
    std::vector<std::uint8_t> block;
    std::unique_ptr<std::uint8_t[]> pixels;
    try {
        block.assign(sizeof(BITMAPINFOHEADER) + 4 * std::size_t(header.biClrUsed), 0);
        pixels = std::make_unique_for_overwrite<std::uint8_t[]>(header.biSizeImage);
    } catch (const std::bad_alloc&) {
        return Fail(failure, Where(fileName), Tr("CSaveDlg", "there is not enough memory"));
    }
    std::memcpy(block.data(), &header, sizeof header);
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());

    // Every line, however tall the bitmap.
    if (GetDIBits(hDC, hBitmap, 0, std::uint32_t(header.biHeight), pixels.get(), info,
                  DIB_RGB_COLORS) == 0) {
        return Fail(failure, Where(fileName), Tr("CSaveDlg", "the picture could not be read"));
    }

    // Only now, with the pixels in memory, is the file started. Its flush may
    // take long: the windows paint meanwhile, and the thread waits for it.
    SafeFile file = SafeFile::Create(fileName);
    const BITMAPINFOHEADER& fetched = info->bmiHeader;
    const BITMAPFILEHEADER fileHeader = FileHeaderFor(fetched);
    const std::size_t blockBytes =
        std::min(block.size(), sizeof(BITMAPINFOHEADER) + 4 * std::size_t(fetched.biClrUsed));
    const std::size_t pixelBytes = std::min(fetched.biSizeImage, header.biSizeImage);
    if (!file.IsOpen() || !file.Write(&fileHeader, sizeof fileHeader) ||
        !file.Write(block.data(), blockBytes) || !file.Write(pixels.get(), pixelBytes) ||
        !RunAside([&file] { return file.Commit(); })) {
        return Fail(failure, file.Where(), Reason(file.Error()));
    }
    return S_OK;
}
