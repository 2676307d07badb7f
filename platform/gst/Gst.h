#pragma once

// Owners for GStreamer and GLib objects, for the layer's use. A handle holds
// one reference and drops it when it goes. How it got that reference is said
// where it is made: Adopt takes over a reference the caller already owns (what
// gst_*_get_* and the constructors of non-floating objects return), Sink takes
// a new object whose reference is still floating, Ref adds a reference of its
// own to an object someone else keeps. Error and String own what GLib hands
// out through a pointer to fill in (a GError, a g_malloc'd string); Structure
// and DeviceList own what is handed out whole, with no count of references (a
// GstStructure, a list of devices with a reference each).

#include <gst/gst.h>

#include <utility>

namespace platform::gst {

template <typename T>
struct Traits;

// What a reference means for GObject-based objects and for mini objects.
template <typename T>
struct ObjectTraits {
    static void Ref(T* p) { gst_object_ref(p); }
    static void Unref(T* p) { gst_object_unref(p); }
};
template <typename T>
struct MiniObjectTraits {
    static void Ref(T* p) { gst_mini_object_ref(GST_MINI_OBJECT(p)); }
    static void Unref(T* p) { gst_mini_object_unref(GST_MINI_OBJECT(p)); }
};

#define PLATFORM_GST_OBJECT_TRAITS(Type) \
    template <>                          \
    struct Traits<Type> : ObjectTraits<Type> {};
PLATFORM_GST_OBJECT_TRAITS(GstElement)
PLATFORM_GST_OBJECT_TRAITS(GstBus)
PLATFORM_GST_OBJECT_TRAITS(GstPad)
PLATFORM_GST_OBJECT_TRAITS(GstElementFactory)
PLATFORM_GST_OBJECT_TRAITS(GstClock)
PLATFORM_GST_OBJECT_TRAITS(GstDevice)
PLATFORM_GST_OBJECT_TRAITS(GstDeviceProvider)
PLATFORM_GST_OBJECT_TRAITS(GstDeviceProviderFactory)
PLATFORM_GST_OBJECT_TRAITS(GstAllocator)
PLATFORM_GST_OBJECT_TRAITS(GstBufferPool)
PLATFORM_GST_OBJECT_TRAITS(GstObject)
#undef PLATFORM_GST_OBJECT_TRAITS

#define PLATFORM_GST_MINI_OBJECT_TRAITS(Type) \
    template <>                               \
    struct Traits<Type> : MiniObjectTraits<Type> {};
PLATFORM_GST_MINI_OBJECT_TRAITS(GstSample)
PLATFORM_GST_MINI_OBJECT_TRAITS(GstCaps)
PLATFORM_GST_MINI_OBJECT_TRAITS(GstMessage)
PLATFORM_GST_MINI_OBJECT_TRAITS(GstBuffer)
#undef PLATFORM_GST_MINI_OBJECT_TRAITS

// GLib's own reference-counted types, by their functions.
template <typename T, T* (*RefOf)(T*), void (*UnrefOf)(T*)>
struct GlibTraits {
    static void Ref(T* p) { RefOf(p); }
    static void Unref(T* p) { UnrefOf(p); }
};
template <>
struct Traits<GMainContext> : GlibTraits<GMainContext, g_main_context_ref, g_main_context_unref> {};
template <>
struct Traits<GMainLoop> : GlibTraits<GMainLoop, g_main_loop_ref, g_main_loop_unref> {};
template <>
struct Traits<GSource> : GlibTraits<GSource, g_source_ref, g_source_unref> {};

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
using Clock = Handle<GstClock>;
using Device = Handle<GstDevice>;
using DeviceProvider = Handle<GstDeviceProvider>;
using DeviceProviderFactory = Handle<GstDeviceProviderFactory>;
using Allocator = Handle<GstAllocator>;
using BufferPool = Handle<GstBufferPool>;
using Object = Handle<GstObject>;
using MainContext = Handle<GMainContext>;
using MainLoop = Handle<GMainLoop>;
using Source = Handle<GSource>;

// A new object with its floating reference sunk into the handle.
template <typename T>
Handle<T> Sink(T* p) {
    return p ? Handle<T>::Adopt(static_cast<T*>(gst_object_ref_sink(p))) : Handle<T>();
}

// Owns what a GLib call hands out through a `T**`: pass Out() to the call.
template <typename T, void (*Free)(T*)>
class Filled {
public:
    Filled() = default;
    Filled(const Filled&) = delete;
    Filled& operator=(const Filled&) = delete;
    Filled(Filled&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Filled& operator=(Filled&& other) noexcept {
        if (this != &other) {
            Reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    ~Filled() { Reset(); }

    // Takes over what a call returned whole.
    static Filled Adopt(T* p) {
        Filled f;
        f.p_ = p;
        return f;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Frees what it held; the call it is passed to fills it anew.
    T** Out() {
        Reset();
        return &p_;
    }
    void Reset() {
        if (T* p = std::exchange(p_, nullptr)) {
            Free(p);
        }
    }

private:
    T* p_ = nullptr;
};

inline void FreeError(GError* error) {
    g_error_free(error);
}
inline void FreeString(gchar* text) {
    g_free(text);
}
inline void FreeStructure(GstStructure* s) {
    gst_structure_free(s);
}
inline void FreeDeviceList(GList* devices) {
    g_list_free_full(devices, gst_object_unref);
}
using Error = Filled<GError, FreeError>;
using String = Filled<gchar, FreeString>;
using Structure = Filled<GstStructure, FreeStructure>;
using DeviceList = Filled<GList, FreeDeviceList>;

// The text of an error, or "" for none.
inline const char* MessageOf(const Error& error) {
    return error ? error->message : "";
}
// A string GLib filled in, or "" for none.
inline const char* TextOf(const String& text) {
    return text ? text.get() : "";
}

// Makes an element from its factory; none when the plugin is missing.
inline Element Make(const char* factory, const char* name = nullptr) {
    return Sink(gst_element_factory_make(factory, name));
}

}  // namespace platform::gst
