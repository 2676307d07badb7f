/*
 * Gives callers an image to draw in and sends its pixels straight to a window over the X11
 * connection. Open accepts only windows whose pixel layout matches the image, so that no
 * conversion is needed. A caller then draws into what Canvas returns and calls Put, for each
 * picture in turn. The pixels live in memory shared with the X server where that works, and
 * otherwise in a plain buffer sent in requests. With shared memory the server may still be reading
 * after Put returns, so Canvas waits for it before handing the image out again.
 */
#include "DirectSurface.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "Log.h"
#include "X11.h"

namespace platform {

namespace {

using x11::QtConnection;
using x11::Reply;

// The visual's description, from the server's setup.
const xcb_visualtype_t* FindVisual(xcb_connection_t* c, xcb_visualid_t id, std::uint8_t depth) {
    // Visuals are grouped by depth within each screen, so other depths are skipped whole.
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(c)); screens.rem;
         xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            if (depths.data->depth != depth) {
                continue;
            }
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id) {
                    return visuals.data;
                }
            }
        }
    }
    return nullptr;
}

// Whether the server keeps pixels of this depth as 32-bit words, low byte first.
bool WordsOfDepth(xcb_connection_t* c, std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return false;
    }
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            // Depth counts only the significant bits: pixels of depth 24 may be stored in 24 or 32
            // bits. The padding matters as well, since rows are sent as exactly width * 4 bytes.
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
        }
    }
    return false;
}

// A System V shared memory segment the X server reads too.
class SharedSegment {
public:
    // Returns null on failure, with whatever was acquired so far released again.
    static std::unique_ptr<SharedSegment> Attach(xcb_connection_t* c, std::size_t bytes) {
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0) {
            return nullptr;
        }
        void* at = shmat(id, nullptr, 0);
        // shmat reports failure as -1, not as a null pointer.
        if (at == reinterpret_cast<void*>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return nullptr;
        }
        const xcb_shm_seg_t seg = xcb_generate_id(c);
        // The checked request waits for the server's verdict, which is an error when it cannot
        // reach this memory, as on another machine. The wait also ensures that the server has
        // attached before the id is removed.
        Reply<xcb_generic_error_t> error(
            xcb_request_check(c, xcb_shm_attach_checked(c, seg, std::uint32_t(id), 0)));
        // Gone as soon as both sides let go of it, even should we crash.
        shmctl(id, IPC_RMID, nullptr);
        if (error) {
            shmdt(at);
            return nullptr;
        }
        return std::make_unique<SharedSegment>(c, seg, at, bytes);
    }
    // The server must be done with the pixels by now; Impl::Settle sees to that. The flush keeps
    // the detach request from lingering in the output buffer while the server holds on to the
    // memory.
    ~SharedSegment() {
        xcb_shm_detach(c_, seg_);
        xcb_flush(c_);
        shmdt(data_);
    }
    SharedSegment(xcb_connection_t* c, xcb_shm_seg_t seg, void* data, std::size_t bytes)
        : c_(c), seg_(seg), data_(data), bytes_(bytes) {}
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;
    xcb_shm_seg_t Id() const { return seg_; }
    uchar* Data() const { return static_cast<uchar*>(data_); }
    std::size_t Size() const { return bytes_; }

private:
    xcb_connection_t* c_;
    xcb_shm_seg_t seg_;
    void* data_;
    std::size_t bytes_;
};

}  // namespace

struct DirectSurface::Impl {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    std::uint8_t depth = 0;
    bool shared = false;  // whether the server takes pictures from shared memory
    std::unique_ptr<SharedSegment> segment;
    std::vector<uchar> memory;  // the canvas without shared memory
    QImage canvas;
    std::optional<xcb_get_input_focus_cookie_t> pending;  // answered once a put is read

    // Waits for the server before the segment goes. gc stays 0 when Open gives up early, so there
    // is nothing to free then.
    ~Impl() {
        Settle();
        segment.reset();
        if (gc) {
            xcb_free_gc(c, gc);
            xcb_flush(c);
        }
    }

    // The server answers requests in order: once it answers the one sent
    // after a put, it is done with the shared memory.
    void Settle() {
        if (pending) {
            // The reply's content does not matter, only the wait for it. A cookie can be redeemed
            // once, so it is cleared afterwards.
            Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c, *pending, nullptr));
            pending.reset();
        }
    }
};

// Null means that the caller has to draw some other way. The window must be top-level, already
// have a native id, and have a pixel ratio of 1, so that Qt's coordinates are also the server's
// pixels.
std::unique_ptr<DirectSurface> DirectSurface::Open(QWidget* window) {
    xcb_connection_t* c = QtConnection();
    if (!c || !window || !window->isWindow() || !window->internalWinId() ||
        window->devicePixelRatio() != 1.0) {
        return nullptr;
    }
    auto d = std::make_unique<Impl>();
    d->c = c;
    d->window = xcb_window_t(window->internalWinId());
    // Both requests go out before either reply is awaited, which costs one round trip instead of
    // two.
    const auto attributesCookie = xcb_get_window_attributes(c, d->window);
    const auto geometryCookie = xcb_get_geometry(c, d->window);
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    if (!attributes || !geometry) {
        return nullptr;
    }
    d->depth = geometry->depth;
    const xcb_visualtype_t* visual = FindVisual(c, attributes->visual, d->depth);
    // These masks describe words of the form 0xRRGGBB, the layout of QImage::Format_RGB32 on a
    // little-endian machine.
    if (d->depth != 24 || !visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR ||
        visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff ||
        !WordsOfDepth(c, d->depth)) {
        qCDebug(lcSurface) << "no direct pictures on a window of depth" << d->depth;
        return nullptr;
    }
    d->gc = xcb_generate_id(c);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, d->gc, d->window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    // The extension being present does not prove that memory can be shared; the first attach in
    // Canvas settles that.
    d->shared = shm && shm->present;
    return std::make_unique<DirectSurface>(std::move(d));
}

DirectSurface::DirectSurface(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}

DirectSurface::~DirectSurface() = default;

// The image belongs to this object and its pointer must not be deleted. An empty size gives null.
QImage* DirectSurface::Canvas(QSize size, QPoint dpi) {
    if (size.isEmpty()) {
        return nullptr;
    }
    // Comes before any return of the image, since drawing now could change pixels the server is
    // still reading from the last Put.
    d_->Settle();
    const int dpmX = qRound(dpi.x() / 0.0254);
    const int dpmY = qRound(dpi.y() / 0.0254);
    if (d_->canvas.size() == size && d_->canvas.dotsPerMeterX() == dpmX &&
        d_->canvas.dotsPerMeterY() == dpmY) {
        return &d_->canvas;
    }
    // The old image points into the buffer that may be released or moved below, so it is dropped
    // first.
    d_->canvas = QImage();
    const std::size_t bytes = std::size_t(size.width()) * 4 * std::size_t(size.height());
    uchar* pixels = nullptr;
    if (d_->shared) {
        // A segment that is large enough is kept. Going from 800 x 600 (1,920,000 bytes) to 640 x
        // 480 (1,228,800 bytes) reuses it, while growing replaces it.
        if (!d_->segment || d_->segment->Size() < bytes) {
            d_->segment.reset();
            d_->segment = SharedSegment::Attach(d_->c, bytes);
            if (!d_->segment) {
                qCDebug(lcSurface) << "no shared memory with the X server; pictures go by the wire";
                // Stays off for the life of this surface, so later calls do not retry the attach.
                d_->shared = false;
            }
        }
        if (d_->segment) {
            pixels = d_->segment->Data();
        }
    }
    if (!pixels) {
        d_->memory.resize(bytes);
        pixels = d_->memory.data();
    }
    // The image only borrows the pixels, and its stride is given outright because Put relies on
    // rows of width * 4 bytes.
    d_->canvas =
        QImage(pixels, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
    return &d_->canvas;
}

// Sends the whole canvas with its top left corner at the given window position; does nothing
// before the first Canvas.
void DirectSurface::Put(QPoint at) {
    const QImage& canvas = d_->canvas;
    if (canvas.isNull()) {
        return;
    }
    const auto width = std::uint16_t(canvas.width());
    const auto height = std::uint16_t(canvas.height());
    const auto x = std::int16_t(at.x());
    const auto y = std::int16_t(at.y());
    if (d_->segment) {
        xcb_shm_put_image(d_->c, d_->window, d_->gc, width, height, 0, 0, width, height, x, y,
                          d_->depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, d_->segment->Id(), 0);
        // Sent right behind the picture, as a marker. Its reply is left for Settle, so Put itself
        // does not wait.
        d_->pending = xcb_get_input_focus(d_->c);
    } else {
        // In bands that each fit in one request.
        const std::size_t rowBytes = std::size_t(width) * 4;
        // The limit is counted in 4-byte units, and 64 bytes are set aside for the request header.
        // With a limit of 65535 units and a width of 800, (262140 - 64) / 3200 gives 81 rows, so
        // 600 rows take seven full bands and one of 33.
        const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(d_->c)) * 4;
        const int rows = int(std::max<std::size_t>(1, (maxBytes - 64) / rowBytes));
        for (int top = 0; top < height; top += rows) {
            const int band = std::min(rows, height - top);
            // No marker is needed here, because xcb has taken the pixels by the time the call
            // returns.
            xcb_put_image(d_->c, XCB_IMAGE_FORMAT_Z_PIXMAP, d_->window, d_->gc, width,
                          std::uint16_t(band), x, std::int16_t(y + top), 0, d_->depth,
                          std::uint32_t(rowBytes * std::size_t(band)), canvas.constScanLine(top));
        }
    }
    // Without this the requests could sit in xcb's output buffer and the picture would appear
    // late.
    xcb_flush(d_->c);
}

}  // namespace platform
