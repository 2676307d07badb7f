// A camera that only PipeWire offers, for the PipeWire VM tests: a Video/Source
// node sending Motion-JPEG or YUY2 frames of a moving picture at a steady rate,
// as a desktop's camera service would.
//
//   pipewire_camera NAME DESCRIPTION mjpg|yuy2 WIDTHxHEIGHT@FPS [HOSTILE]
//
// The node is called NAME and shown as DESCRIPTION. HOSTILE makes it a
// camera that lies about where its frames are, as no camera should: every
// third buffer's chunk puts the data just past the buffer's memory (past),
// runs over its end (overrun) or lies 1 GiB beyond it (far); `only` sends
// nothing but such buffers; `silent` connects and never sends a buffer. The frames are made once
// at start (one second of them, in a loop); each tick of the timer fills one
// buffer the stream gives back and sends it. A consumer that keeps every
// buffer costs ticks, never the stream: a buffer is sent again once it comes
// back. A stream that fails (a link the session manager made anew and could
// not agree on, say) is connected again, as a camera service keeps offering
// its camera: the node comes back under the same name; SIGUSR1 connects it
// again the same way at any time. Runs until SIGTERM or SIGINT, or until the
// daemon goes.
//
// The buffers' memory is this program's own, a memfd each, as a camera's
// are: the consumer maps it by its descriptor, so that a frame it keeps
// outlives the stream's buffers, which go whenever the link renegotiates.
// Memory the daemon lays out instead reaches pipewiresrc as plain pointers
// into the stream's mapping, and a frame kept then is unmapped under it.

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/utils/result.h>
#include <sys/mman.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Hostile { None, Past, Overrun, Far, Only, Silent };

struct Options {
    Hostile hostile = Hostile::None;
    std::string name;
    std::string description;
    bool jpeg = false;
    int width = 0;
    int height = 0;
    int fps = 0;
};

bool Parse(int argc, char** argv, Options& o) {
    if (argc != 5 && argc != 6) {
        return false;
    }
    if (argc == 6) {
        const std::map<std::string, Hostile> modes = {{"past", Hostile::Past},
                                                      {"overrun", Hostile::Overrun},
                                                      {"far", Hostile::Far},
                                                      {"only", Hostile::Only},
                                                      {"silent", Hostile::Silent}};
        const auto mode = modes.find(argv[5]);
        if (mode == modes.end()) {
            return false;
        }
        o.hostile = mode->second;
    }
    o.name = argv[1];
    o.description = argv[2];
    const std::string format = argv[3];
    if (format != "mjpg" && format != "yuy2") {
        return false;
    }
    o.jpeg = format == "mjpg";
    char end = 0;
    return std::sscanf(argv[4], "%dx%d@%d%c", &o.width, &o.height, &o.fps, &end) == 3 &&
           o.width > 0 && o.width % 2 == 0 && o.height > 0 && o.fps > 0;
}

using Frame = std::vector<std::uint8_t>;

// One second of a moving picture as RGB: a square crossing a gradient.
std::vector<Frame> Pictures(const Options& o) {
    std::vector<Frame> frames;
    // At 320x240@30 the square is 60 pixels wide, and its left edge goes from 0 in frame 0 through
    // 134 in frame 15 to 260 in frame 29, flush with the right side. At 1 fps the divisor is held
    // at 1, so nothing divides by zero.
    const int side = std::max(8, o.height / 4);
    for (int i = 0; i < o.fps; ++i) {
        Frame rgb(std::size_t(o.width) * o.height * 3);
        const int left = (o.width - side) * i / std::max(1, o.fps - 1);
        const int top = (o.height - side) / 2;
        for (int y = 0; y < o.height; ++y) {
            for (int x = 0; x < o.width; ++x) {
                std::uint8_t* p = &rgb[(std::size_t(y) * o.width + x) * 3];
                const bool inside = x >= left && x < left + side && y >= top && y < top + side;
                p[0] = inside ? 250 : std::uint8_t(x * 255 / o.width);
                p[1] = inside ? 220 : std::uint8_t(y * 255 / o.height);
                p[2] = inside ? 40 : 128;
            }
        }
        frames.push_back(std::move(rgb));
    }
    return frames;
}

std::uint8_t Clamp(int v) {
    return std::uint8_t(std::clamp(v, 0, 255));
}

// Packs each two neighbouring pixels into four bytes, Y0 U Y1 V: each keeps its own brightness,
// and the two share the colour of their average. It relies on the even width that Parse demands,
// or a pair would straddle two rows.
Frame Yuy2(const Frame& rgb, int width, int height) {
    Frame out(std::size_t(width) * height * 2);
    for (std::size_t px = 0; px < std::size_t(width) * height; px += 2) {
        const std::uint8_t* a = &rgb[px * 3];
        const std::uint8_t* b = a + 3;
        const auto luma = [](const std::uint8_t* p) {
            // Integer arithmetic in 1/256 steps, where 128 rounds, giving limited-range luma:
            // black becomes 16 and white 235. Two pixels of the square's colour (250, 220, 40)
            // come out as the bytes 195, 45, 195, 154.
            return Clamp(((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8) + 16);
        };
        const int r = (a[0] + b[0]) / 2, g = (a[1] + b[1]) / 2, bl = (a[2] + b[2]) / 2;
        std::uint8_t* q = &out[px * 2];
        q[0] = luma(a);
        q[1] = Clamp(((-38 * r - 74 * g + 112 * bl + 128) >> 8) + 128);
        q[2] = luma(b);
        q[3] = Clamp(((112 * r - 94 * g - 18 * bl + 128) >> 8) + 128);
    }
    return out;
}

// Replaces each RGB frame by its JPEG in place. Sizes then differ from frame to frame, which is
// why main looks for the largest afterwards. On failure the frames before the failing one are
// already encoded, so the set is of no use and main gives up.
bool Jpegs(std::vector<Frame>& frames, int width, int height) {
    const std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitCompress(), tjDestroy);
    if (!tj) {
        return false;
    }
    for (Frame& frame : frames) {
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        // With a null pointer and no flags the library allocates the output itself, so it must be
        // released with tjFree, on failure too. The pitch of 0 means rows without padding.
        if (tjCompress2(tj.get(), frame.data(), width, 0, height, TJPF_RGB, &jpeg, &size,
                        TJSAMP_422, 80, 0) != 0) {
            tjFree(jpeg);
            return false;
        }
        frame.assign(jpeg, jpeg + size);
        tjFree(jpeg);
    }
    return true;
}

// One buffer's memory, shared by its descriptor.
class SharedMemory {
public:
    // Any failing step leaves data_ at MAP_FAILED, which is what Ok tests; the destructor then
    // undoes just the steps that succeeded. The new file is empty until ftruncate gives it its
    // size, and touching a mapping beyond the file's end would raise SIGBUS.
    explicit SharedMemory(std::size_t size) : size_(size) {
        fd_ = memfd_create("pipewire_camera", MFD_CLOEXEC);
        if (fd_ >= 0 && ftruncate(fd_, off_t(size)) == 0) {
            data_ = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
        }
    }
    // The object owns a descriptor and a mapping; a copy would close and unmap them twice.
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() {
        if (data_ != MAP_FAILED) {
            munmap(data_, size_);
        }
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    bool Ok() const { return data_ != MAP_FAILED; }
    int Fd() const { return fd_; }
    void* Data() const { return data_; }

private:
    std::size_t size_;
    int fd_ = -1;
    void* data_ = MAP_FAILED;
};

struct LoopDeleter {
    void operator()(pw_main_loop* l) const { pw_main_loop_destroy(l); }
};
struct StreamDeleter {
    void operator()(pw_stream* s) const { pw_stream_destroy(s); }
};

struct Camera {
    Options options;
    std::vector<Frame> frames;
    std::size_t largest = 0;
    // Declared before the stream, so as to outlive it: the stream gives its
    // buffers back as it goes.
    std::map<pw_buffer*, std::unique_ptr<SharedMemory>> memory;
    std::unique_ptr<pw_main_loop, LoopDeleter> loop;
    std::unique_ptr<pw_stream, StreamDeleter> stream;
    spa_source* timer = nullptr;
    spa_source* retry = nullptr;  // connects a failed stream again
    std::uint64_t sent = 0;
    int failures = 0;           // in a row, without streaming between
    bool stopping = false;      // asked to: the stream's end is no failure then
    bool reconnecting = false;  // the stream is let go of to connect it again
    int status = 0;

    pw_loop* Loop() const { return pw_main_loop_get_loop(loop.get()); }

    // Starts or stops the frame timer. A first expiry of zero would disarm it, so starting uses 1
    // ns, meaning almost at once, and stopping passes zeros. The period is split because tv_nsec
    // must stay below a second: 30 fps gives 0 s and 33333333 ns, 1 fps gives 1 s and 0 ns.
    void Tick(bool on) {
        const long period = on ? 1000000000L / options.fps : 0;
        timespec first{0, on ? 1 : 0};
        timespec every{period / 1000000000L, period % 1000000000L};
        pw_loop_update_timer(Loop(), timer, &first, &every, false);
    }

    // Where a hostile camera says the `sent`th frame lies, for a buffer of
    // `maxsize` bytes; none for a frame where it is.
    std::optional<std::uint32_t> BadOffset(std::uint32_t maxsize, std::uint32_t size) const {
        Hostile kind = options.hostile;
        if (kind == Hostile::Only) {
            kind = std::array{Hostile::Past, Hostile::Overrun, Hostile::Far}[sent % 3];
        } else if (sent % 3 != 2) {
            return std::nullopt;
        }
        switch (kind) {
            case Hostile::Past:
                return maxsize + 4096;
            case Hostile::Overrun:
                return maxsize - size / 2;
            case Hostile::Far:
                return maxsize + (1u << 30);
            default:
                return std::nullopt;
        }
    }

    void Send() {
        if (options.hostile == Hostile::Silent) {
            return;
        }
        pw_buffer* b = pw_stream_dequeue_buffer(stream.get());
        if (!b) {
            return;  // all of them out: this tick goes
        }
        spa_buffer* buf = b->buffer;
        spa_data& d = buf->datas[0];
        const Frame& frame = frames[sent % frames.size()];
        if (!d.data || d.maxsize < frame.size()) {
            d.chunk->size = 0;
        } else {
            std::memcpy(d.data, frame.data(), frame.size());
            d.chunk->size = std::uint32_t(frame.size());
            d.chunk->offset = BadOffset(d.maxsize, d.chunk->size).value_or(0);
            d.chunk->stride = options.jpeg ? 0 : options.width * 2;
        }
        if (auto* h = static_cast<spa_meta_header*>(
                spa_buffer_find_meta_data(buf, SPA_META_Header, sizeof(spa_meta_header)))) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            h->pts = SPA_TIMESPEC_TO_NSEC(&now);
            h->flags = 0;
            h->seq = sent;
            h->dts_offset = 0;
        }
        ++sent;
        pw_stream_queue_buffer(stream.get(), b);
    }

    // Both the size announced in OnFormat and the memory made in OnAddBuffer come from here, so
    // they agree. Raw frames have a fixed size, 153600 bytes at 320x240; JPEGs vary, so the
    // biggest one counts.
    std::size_t BufferSize() const {
        return options.jpeg ? largest : std::size_t(options.width) * options.height * 2;
    }

    void OnAddBuffer(pw_buffer* b) {
        spa_data& d = b->buffer->datas[0];
        // On entry the type is a mask of the kinds of memory allowed for this buffer; further down
        // it is overwritten with the one kind chosen.
        if (!(d.type & (1u << SPA_DATA_MemFd))) {
            return;  // left without memory: Send skips it
        }
        auto m = std::make_unique<SharedMemory>(BufferSize());
        if (!m->Ok()) {
            std::fprintf(stderr, "pipewire_camera: no memory for a buffer: %s\n",
                         std::strerror(errno));
            return;
        }
        d.type = SPA_DATA_MemFd;
        d.flags = SPA_DATA_FLAG_READWRITE;
        d.fd = m->Fd();
        d.mapoffset = 0;
        d.maxsize = std::uint32_t(BufferSize());
        d.data = m->Data();
        memory[b] = std::move(m);
    }

    // Clears the pointer and descriptor before erasing the entry, which unmaps and closes them.
    // For a buffer that never got memory the erase does nothing.
    void OnRemoveBuffer(pw_buffer* b) {
        spa_data& d = b->buffer->datas[0];
        d.data = nullptr;
        d.fd = -1;
        memory.erase(b);
    }

    // Answers an agreed format with what the buffers must be: 8 preferred, 2 to 16 accepted, one
    // block each, in memfd memory only, to match OnAddBuffer. A null format means that it was
    // cleared, and needs no answer.
    void OnFormat(const spa_pod* format) {
        if (!format) {
            return;
        }
        const int size = int(BufferSize());
        const int stride = options.jpeg ? 0 : options.width * 2;
        std::uint8_t storage[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof storage);
        const spa_pod* params[2];
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(8, 2, 16), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1),
            SPA_PARAM_BUFFERS_size, SPA_POD_Int(size), SPA_PARAM_BUFFERS_stride,
            SPA_POD_Int(stride), SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int(1 << SPA_DATA_MemFd)));
        params[1] = static_cast<const spa_pod*>(
            spa_pod_builder_add_object(&b, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta,
                                       SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
                                       SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
        pw_stream_update_params(stream.get(), params, 2);
    }

    void OnState(pw_stream_state old, pw_stream_state state, const char* error) {
        if (stopping || reconnecting) {
            return;
        }
        Tick(state == PW_STREAM_STATE_STREAMING);
        if (state == PW_STREAM_STATE_STREAMING && old != PW_STREAM_STATE_STREAMING) {
            // One line each time a consumer's stream (re)starts, for the tests.
            std::printf("pipewire_camera: streaming\n");
            std::fflush(stdout);
            failures = 0;
        }
        if (state == PW_STREAM_STATE_ERROR && ++failures <= kRetries) {
            std::fprintf(stderr, "pipewire_camera: the stream failed (%s): connecting it again\n",
                         error ? error : "no reason given");
            timespec soon{0, 200000000L};
            pw_loop_update_timer(Loop(), retry, &soon, nullptr, false);
        } else if (state == PW_STREAM_STATE_ERROR ||
                   (state == PW_STREAM_STATE_UNCONNECTED && old != PW_STREAM_STATE_UNCONNECTED)) {
            std::fprintf(stderr, "pipewire_camera: the stream ended: %s\n",
                         error ? error : "disconnected");
            status = 1;
            pw_main_loop_quit(loop.get());
        }
    }

    // Offers the node's one format on a new connection of the stream.
    int Connect() {
        spa_rectangle size =
            SPA_RECTANGLE(std::uint32_t(options.width), std::uint32_t(options.height));
        spa_fraction rate = SPA_FRACTION(std::uint32_t(options.fps), 1);
        std::uint8_t storage[1024];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(storage, sizeof storage);
        const spa_pod* format;
        if (options.jpeg) {
            format = static_cast<const spa_pod*>(spa_pod_builder_add_object(
                &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
                SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
                SPA_POD_Id(SPA_MEDIA_SUBTYPE_mjpg), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
                SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)));
        } else {
            format = static_cast<const spa_pod*>(spa_pod_builder_add_object(
                &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
                SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
                SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
                SPA_POD_Id(SPA_VIDEO_FORMAT_YUY2), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
                SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)));
        }
        return pw_stream_connect(
            stream.get(), PW_DIRECTION_OUTPUT, PW_ID_ANY,
            pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_ALLOC_BUFFERS), &format, 1);
    }

    void Reconnect() {
        reconnecting = true;
        Tick(false);
        pw_stream_disconnect(stream.get());
        reconnecting = false;
        if (const int res = Connect(); res < 0) {
            std::fprintf(stderr, "pipewire_camera: cannot connect again: %s\n", spa_strerror(res));
            status = 1;
            pw_main_loop_quit(loop.get());
        }
    }

    static constexpr int kRetries = 5;
};

// The table the stream calls through; the data pointer is the Camera given to
// pw_stream_new_simple. The lambdas capture nothing, as they must to become plain C function
// pointers.
const pw_stream_events kEvents = [] {
    pw_stream_events e{};
    e.version = PW_VERSION_STREAM_EVENTS;
    e.state_changed = [](void* data, pw_stream_state old, pw_stream_state state,
                         const char* error) {
        static_cast<Camera*>(data)->OnState(old, state, error);
    };
    e.param_changed = [](void* data, std::uint32_t id, const spa_pod* param) {
        if (id == SPA_PARAM_Format) {
            static_cast<Camera*>(data)->OnFormat(param);
        }
    };
    e.add_buffer = [](void* data, pw_buffer* b) { static_cast<Camera*>(data)->OnAddBuffer(b); };
    e.remove_buffer = [](void* data, pw_buffer* b) {
        static_cast<Camera*>(data)->OnRemoveBuffer(b);
    };
    e.process = [](void* data) { static_cast<Camera*>(data)->Send(); };
    return e;
}();

}  // namespace

int main(int argc, char** argv) {
    Camera cam;
    if (!Parse(argc, argv, cam.options)) {
        std::fprintf(stderr,
                     "usage: pipewire_camera NAME DESCRIPTION mjpg|yuy2 WxH@FPS "
                     "[past|overrun|far|only|silent]\n");
        return 2;
    }
    const Options& o = cam.options;
    cam.frames = Pictures(o);
    if (o.jpeg) {
        if (!Jpegs(cam.frames, o.width, o.height)) {
            std::fprintf(stderr, "pipewire_camera: could not encode the frames\n");
            return 1;
        }
    } else {
        for (Frame& f : cam.frames) {
            f = Yuy2(f, o.width, o.height);
        }
    }
    for (const Frame& f : cam.frames) {
        cam.largest = std::max(cam.largest, f.size());
    }

    pw_init(&argc, &argv);
    cam.loop.reset(pw_main_loop_new(nullptr));
    if (!cam.loop) {
        std::fprintf(stderr, "pipewire_camera: no main loop\n");
        return 1;
    }
    const auto quit = [](void* data, int) {
        pw_main_loop_quit(static_cast<Camera*>(data)->loop.get());
    };
    pw_loop_add_signal(cam.Loop(), SIGTERM, quit, &cam);
    pw_loop_add_signal(cam.Loop(), SIGINT, quit, &cam);
    pw_loop_add_signal(
        cam.Loop(), SIGUSR1,
        [](void* data, int) {
            static_cast<Camera*>(data)->Reconnect();
            std::printf("pipewire_camera: connected again\n");
            std::fflush(stdout);
        },
        &cam);
    cam.timer = pw_loop_add_timer(
        cam.Loop(),
        [](void* data, std::uint64_t) {
            pw_stream_trigger_process(static_cast<Camera*>(data)->stream.get());
        },
        &cam);
    cam.retry = pw_loop_add_timer(
        cam.Loop(), [](void* data, std::uint64_t) { static_cast<Camera*>(data)->Reconnect(); },
        &cam);

    pw_properties* props = pw_properties_new(
        PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
        "Capture", PW_KEY_MEDIA_ROLE, "Camera", PW_KEY_NODE_NAME, o.name.c_str(),
        PW_KEY_NODE_DESCRIPTION, o.description.c_str(), nullptr);
    cam.stream.reset(pw_stream_new_simple(cam.Loop(), o.name.c_str(), props, &kEvents, &cam));
    if (!cam.stream) {
        std::fprintf(stderr, "pipewire_camera: no stream: %s\n", std::strerror(errno));
        return 1;
    }

    const int res = cam.Connect();
    if (res < 0) {
        std::fprintf(stderr, "pipewire_camera: cannot connect: %s\n", spa_strerror(res));
        return 1;
    }
    pw_main_loop_run(cam.loop.get());
    cam.stopping = true;
    pw_loop_destroy_source(cam.Loop(), cam.retry);
    pw_loop_destroy_source(cam.Loop(), cam.timer);
    cam.stream.reset();
    cam.loop.reset();
    pw_deinit();
    return cam.status;
}
