#pragma once

#include <QImage>
#include <cstring>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Dib.h"
#include "platform/graphics/Gdi.h"
#include "tests/common/TempFolder.h"
#include "tests/common/TestPicture.h"

// The memory context SAVE hands the writer, with the frame selected.
struct FrameContext {
    platform::Bitmap frame;
    platform::DC dc;
    explicit FrameContext(const platform::HBitmap& bitmap) {
        frame.Attach(bitmap);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&frame);
    }
};

// The headers at the front of a .bmp file.
struct BmpHeaders {
    platform::BITMAPFILEHEADER file;
    platform::BITMAPINFOHEADER info;
    explicit BmpHeaders(const std::string& bytes) {
        std::memset(this, 0, sizeof *this);
        if (bytes.size() >= 54) {
            std::memcpy(&file, bytes.data(), 14);
            std::memcpy(&info, bytes.data() + 14, 40);
        }
    }
};
