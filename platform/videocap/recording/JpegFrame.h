#pragma once

// What a JPEG frame's markers say, read without decoding it (private to the
// layer): whether it is whole, and its size.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::videocap {

struct JpegSize {
    int width = 0;
    int height = 0;
    bool operator==(const JpegSize&) const = default;
};

// The size of the one image `data` holds when it is whole: it starts with a
// start-of-image marker, its segments up to the first scan are complete and
// include a frame header, and its coded data reaches an end-of-image marker
// (bytes after it allowed). Nothing otherwise: random bytes, a frame cut
// short, an empty buffer.
std::optional<JpegSize> WholeJpegSize(const std::uint8_t* data, std::size_t size);

}  // namespace platform::videocap
