// Counts a program's JPEG decodes (TurboJPEG's, and those made row by row
// through the library's own interface, from start to finish), the processor
// time they take on the thread that makes them, and the pictures it puts on
// the X server from shared memory, for the live bench: preloaded
// (LD_PRELOAD=libdecode_counter.so), it keeps three numbers in the file
// $DECODE_COUNTER names, mapped shared so that counting costs no system call:
// decodes so far, their nanoseconds of thread time, and pictures put, as
// native 64-bit integers (`od -A n -t u8 FILE`). The pictures a second stand
// for the program's ticks without its timing trace, which costs a tenth of
// what the program does at 1280x720.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <turbojpeg.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <atomic>
#include <cstdint>
#include <cstdio>  // before jpeglib.h, which needs FILE
#include <cstdlib>
#include <ctime>

#include <jpeglib.h>

namespace {

struct Counts {
    std::atomic<std::uint64_t> decodes;
    std::atomic<std::uint64_t> nanoseconds;
    std::atomic<std::uint64_t> puts;
};

Counts* Shared() {
    static Counts* counts = [] {
        const char* path = std::getenv("DECODE_COUNTER");
        const int fd = path ? open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
        if (fd < 0 || ftruncate(fd, sizeof(Counts)) != 0) {
            return static_cast<Counts*>(nullptr);
        }
        void* at = mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        return at == MAP_FAILED ? nullptr : static_cast<Counts*>(at);
    }();
    return counts;
}

std::uint64_t ThreadNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::uint64_t(t.tv_sec) * 1'000'000'000u + std::uint64_t(t.tv_nsec);
}

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void Count(std::uint64_t start) {
    if (Counts* counts = Shared()) {
        counts->nanoseconds += ThreadNs() - start;
        ++counts->decodes;
    }
}

template <typename F, typename... Args>
int Counted(F real, Args... args) {
    const std::uint64_t start = ThreadNs();
    const int result = real(args...);
    Count(start);
    return result;
}

// The library's own function: where the library came with a plug-in (a
// GStreamer element's, opened for that plug-in alone), from there.
template <typename F>
F RealJpeg(const char* name) {
    if (F real = Real<F>(name)) {
        return real;
    }
    void* library = dlopen("libjpeg.so.62", RTLD_LAZY);
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

// When the row decode under way on this thread started; 0 for none.
thread_local std::uint64_t rowsStart = 0;

void RowsEnded() {
    if (rowsStart != 0) {
        Count(rowsStart);
        rowsStart = 0;
    }
}

}  // namespace

extern "C" {

DLLEXPORT int tjDecompressToYUVPlanes(tjhandle handle, const unsigned char* jpegBuf,
                                      unsigned long jpegSize, unsigned char** dstPlanes, int width,
                                      int* strides, int height, int flags) {
    using Fn = int (*)(tjhandle, const unsigned char*, unsigned long, unsigned char**, int, int*,
                       int, int);
    static const Fn real = Real<Fn>("tjDecompressToYUVPlanes");
    return Counted(real, handle, jpegBuf, jpegSize, dstPlanes, width, strides, height, flags);
}

DLLEXPORT int tjDecompress2(tjhandle handle, const unsigned char* jpegBuf, unsigned long jpegSize,
                            unsigned char* dstBuf, int width, int pitch, int height,
                            int pixelFormat, int flags) {
    using Fn = int (*)(tjhandle, const unsigned char*, unsigned long, unsigned char*, int, int, int,
                       int, int);
    static const Fn real = Real<Fn>("tjDecompress2");
    return Counted(real, handle, jpegBuf, jpegSize, dstBuf, width, pitch, height, pixelFormat,
                   flags);
}

boolean jpeg_start_decompress(j_decompress_ptr info) {
    using Fn = boolean (*)(j_decompress_ptr);
    static const Fn real = RealJpeg<Fn>("jpeg_start_decompress");
    rowsStart = ThreadNs();
    return real(info);
}

boolean jpeg_finish_decompress(j_decompress_ptr info) {
    using Fn = boolean (*)(j_decompress_ptr);
    static const Fn real = RealJpeg<Fn>("jpeg_finish_decompress");
    const boolean result = real(info);
    RowsEnded();
    return result;
}

void jpeg_abort_decompress(j_decompress_ptr info) {
    using Fn = void (*)(j_decompress_ptr);
    static const Fn real = RealJpeg<Fn>("jpeg_abort_decompress");
    real(info);
    RowsEnded();
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    std::uint16_t totalWidth, std::uint16_t totalHeight,
                                    std::uint16_t srcX, std::uint16_t srcY, std::uint16_t srcWidth,
                                    std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY,
                                    std::uint8_t depth, std::uint8_t format, std::uint8_t sendEvent,
                                    xcb_shm_seg_t shmseg, std::uint32_t offset) {
    using Fn = decltype(&xcb_shm_put_image);
    static const Fn real = Real<Fn>("xcb_shm_put_image");
    if (Counts* counts = Shared()) {
        ++counts->puts;
    }
    return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
                dstY, depth, format, sendEvent, shmseg, offset);
}
}
