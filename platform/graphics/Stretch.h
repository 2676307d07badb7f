#pragma once

// Pictures made smaller ahead of a stretch. A source of frames that knows the
// size a context stretches them to can make that copy where the frame is still
// fresh in memory; the context then draws the copy one to one.

#include <QImage>
#include <QSize>
#include <vector>

namespace platform {

// The size whole opaque pictures of `source` size were last stretched down to
// (DC::StretchBlt onto a context without scaling of its own), or an empty size
// when the last such stretch did not make them smaller, or none was seen. Safe
// to call from any thread.
//
// Keyed by the source's size alone: what it answers is a guess that is only
// ever used when it fits. A copy made at a size the next stretch does not ask
// for is not drawn (DC::StretchBlt checks the copy's size against the
// destination and stretches the whole picture instead), so two pictures of one
// size shown at different sizes cost time, never a wrong picture.
QSize ShownSizeFor(QSize source);

// The picture stretched to `size` exactly as DC::StretchBlt stretches all of
// it onto a context without scaling of its own: nearest-neighbour sampling, in
// the RGB32 format. A null image for a null picture or an empty size.
QImage StretchedImage(const QImage& image, QSize size);

// Which column and row of a picture of `source` size each pixel of its
// StretchedImage to `size` takes: pixel (x, y) is the source's (columns[x],
// rows[y]). Empty for empty sizes, and for sizes whose stretch does not sample
// columns and rows independently of each other or is too large to tell.
struct StretchSamples {
    std::vector<int> columns, rows;
};
StretchSamples StretchSamplesFor(QSize source, QSize size);

namespace detail {
// Written by DC::StretchBlt: an empty `shown` forgets the size.
void RecordStretch(QSize source, QSize shown);
}  // namespace detail

}  // namespace platform
