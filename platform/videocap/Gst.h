#pragma once

// Owning handles for GStreamer objects (private to the layer). A handle holds
// one reference and drops it when it goes. How it got that reference is said
// where it is made: Adopt takes over a reference the caller already owns (what
// gst_*_get_* and the constructors of non-floating objects return), Sink takes
// a new element whose reference is still floating, Ref adds a reference of its
// own to an object someone else keeps.

#include <gst/gst.h>

#include <utility>

namespace platform::gst {

template <typename T>
struct Traits;

#define PLATFORM_GST_OBJECT_TRAITS(Type)                    \
    template <>                                             \
    struct Traits<Type> {                                   \
        static void Ref(Type* p) { gst_object_ref(p); }     \
        static void Unref(Type* p) { gst_object_unref(p); } \
    };
PLATFORM_GST_OBJECT_TRAITS(GstElement)
PLATFORM_GST_OBJECT_TRAITS(GstBus)
PLATFORM_GST_OBJECT_TRAITS(GstPad)
PLATFORM_GST_OBJECT_TRAITS(GstElementFactory)
#undef PLATFORM_GST_OBJECT_TRAITS

#define PLATFORM_GST_MINI_OBJECT_TRAITS(Type)                                     \
    template <>                                                                   \
    struct Traits<Type> {                                                         \
        static void Ref(Type* p) { gst_mini_object_ref(GST_MINI_OBJECT(p)); }     \
        static void Unref(Type* p) { gst_mini_object_unref(GST_MINI_OBJECT(p)); } \
    };
PLATFORM_GST_MINI_OBJECT_TRAITS(GstSample)
PLATFORM_GST_MINI_OBJECT_TRAITS(GstCaps)
PLATFORM_GST_MINI_OBJECT_TRAITS(GstMessage)
PLATFORM_GST_MINI_OBJECT_TRAITS(GstBuffer)
#undef PLATFORM_GST_MINI_OBJECT_TRAITS

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(const Handle& other) : p_(other.p_) {
        if (p_) {
            Traits<T>::Ref(p_);
        }
    }
    Handle(Handle&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Handle() { Reset(); }

    static Handle Adopt(T* p) {
        Handle h;
        h.p_ = p;
        return h;
    }
    static Handle Ref(T* p) {
        Handle h;
        h.p_ = p;
        if (p) {
            Traits<T>::Ref(p);
        }
        return h;
    }

    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void Reset() {
        if (T* p = std::exchange(p_, nullptr)) {
            Traits<T>::Unref(p);
        }
    }

private:
    T* p_ = nullptr;
};

using Element = Handle<GstElement>;
using Bus = Handle<GstBus>;
using Pad = Handle<GstPad>;
using Factory = Handle<GstElementFactory>;
using Sample = Handle<GstSample>;
using Caps = Handle<GstCaps>;
using Message = Handle<GstMessage>;
using Buffer = Handle<GstBuffer>;

// A new element with its floating reference sunk into the handle.
inline Element Sink(GstElement* p) {
    return p ? Element::Adopt(GST_ELEMENT(gst_object_ref_sink(p))) : Element();
}

// Makes an element from its factory; none when the plugin is missing.
inline Element Make(const char* factory, const char* name = nullptr) {
    return Sink(gst_element_factory_make(factory, name));
}

}  // namespace platform::gst
