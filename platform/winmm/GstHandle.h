#pragma once

// Owning handles for GStreamer objects. Each handle holds exactly one
// reference; how it got it is said where it is made.

#include <gst/gst.h>

#include <memory>
#include <utility>

namespace platform::winmm {

template <typename T>
class GstPtr {
public:
    GstPtr() = default;
    GstPtr(const GstPtr&) = delete;
    GstPtr& operator=(const GstPtr&) = delete;
    GstPtr(GstPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    GstPtr& operator=(GstPtr&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    ~GstPtr() { reset(); }

    // Takes over a full reference (what *_get_bus and gst_bin_get_by_name give).
    static GstPtr Adopt(T* object) { return GstPtr(object); }
    // Takes a newly made, floating object (element factories, parse_launch).
    static GstPtr Sink(T* object) {
        if (object) {
            gst_object_ref_sink(object);
        }
        return GstPtr(object);
    }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() {
        if (object_) {
            gst_object_unref(std::exchange(object_, nullptr));
        }
    }

private:
    explicit GstPtr(T* object) : object_(object) {}
    T* object_ = nullptr;
};

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

}  // namespace platform::winmm
