// A clipboard manager as desktops run them, reduced to what costs the owner:
// it watches the CLIPBOARD selection through XFixes and, at every change of
// owner, fetches the content as image/png (INCR transfers included), the way
// a manager keeps a copy for when the owner goes. Runs until SIGINT/SIGTERM,
// then prints how many fetches it made and how many bytes they brought.
//   clipboard_manager [TARGET]      (TARGET defaults to image/png)

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <poll.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/posix/Xcb.h"

namespace {

using platform::x11::Reply;

// XFixes reports a new owner, Ask requests the content, the owner's SelectionNotify leads to
// ReadProperty, and for INCR transfers PropertyNotify events bring further reads until Done closes
// the fetch. One fetch runs at a time because the answers share one property on one window. Run
// drives all of this on a single thread, and the signal handlers only set the flag that its loop
// tests.
volatile std::sig_atomic_t g_stop = 0;

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

class Manager {
public:
    Manager(xcb_connection_t* c, const char* target) : c_(c) {
        clipboard_ = Intern(c, "CLIPBOARD");
        target_ = Intern(c, target);
        property_ = Intern(c, "VISTREL_BENCH_FETCH");
        incr_ = Intern(c, "INCR");
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window_ = xcb_generate_id(c);
        // INCR chunks are announced by PropertyNotify on the requesting window, so without this
        // mask a large transfer would stall after its first reply.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK,
                          &events);
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xfixes_id);
        if (!ext || !ext->present) {
            std::fprintf(stderr, "clipboard_manager: the X server has no XFixes\n");
            std::exit(1);
        }
        // The server assigns extension event numbers at run time, so Handle adds this base to the
        // XFixes event code.
        fixesEvent_ = ext->first_event;
        // XFixes requires version negotiation before its other requests; the reply itself is not
        // used.
        Reply<xcb_xfixes_query_version_reply_t> v(xcb_xfixes_query_version_reply(
            c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        xcb_xfixes_select_selection_input(c, window_, clipboard_,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
        xcb_flush(c);
    }

    void Run() {
        const int fd = xcb_get_file_descriptor(c_);
        while (!g_stop) {
            pollfd p{fd, POLLIN, 0};
            // The timeout bounds how long a signal arriving just before poll goes unnoticed. A
            // timeout also falls through to the drain below, which picks up events that xcb queued
            // while waiting for a reply and that the descriptor no longer announces.
            if (poll(&p, 1, 200) < 0) {
                continue;  // a signal
            }
            while (const platform::x11::Event e{xcb_poll_for_event(c_)}) {
                Handle(e.get());
            }
            if (xcb_connection_has_error(c_)) {
                break;
            }
        }
        std::printf("owner changes %ld, fetches %ld, bytes %lld\n", changes_, fetches_,
                    static_cast<long long>(bytes_));
    }

private:
    void Handle(xcb_generic_event_t* e) {
        // The top bit marks events sent with SendEvent, as selection owners send SelectionNotify:
        // 159 & 0x7f gives 31.
        const std::uint8_t type = e->response_type & 0x7f;
        if (type == fixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
            auto* n = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(e);
            if (n->owner != XCB_WINDOW_NONE && n->owner != window_) {
                ++changes_;
                if (fetching_) {
                    // A flag, not a count: three changes during one fetch lead to a single further
                    // fetch, of the latest content.
                    pending_ = true;  // fetch again once this one is in
                } else {
                    Ask();
                }
            }
        } else if (type == XCB_SELECTION_NOTIFY) {
            auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(e);
            if (n->property == XCB_ATOM_NONE) {
                Done();  // refused
            } else {
                ReadProperty(true);
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
            // Deleting the property raises this event too, hence the state test. Before INCR is
            // active, a new value is left to SelectionNotify, which would otherwise be read twice.
            if (incrActive_ && n->atom == property_ && n->state == XCB_PROPERTY_NEW_VALUE) {
                ReadProperty(false);
            }
        }
    }

    void Ask() {
        fetching_ = true;
        xcb_convert_selection(c_, window_, clipboard_, target_, property_, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    void ReadProperty(bool first) {
        // The limit is in 32-bit units, so 1 GiB. Delete takes effect only when the whole value
        // was read, and is the owner's cue to write the next INCR chunk.
        Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
            c_, xcb_get_property(c_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 28),
            nullptr));
        xcb_flush(c_);
        if (!r) {
            Done();
            return;
        }
        const int length = xcb_get_property_value_length(r.get());
        if (first && r->type == incr_) {
            incrActive_ = true;  // deleting the property asked for the first chunk
            return;
        }
        bytes_ += length;
        // An empty chunk ends an INCR transfer: chunks of 65536, 1000 and 0 bytes add 66536 and
        // count as one fetch.
        if (!first && length > 0) {
            return;  // more chunks to come
        }
        Done();
    }

    // Refusals and failed reads end here as well, so they count as fetches. The flags are cleared
    // before Ask, which sets fetching_ again.
    void Done() {
        ++fetches_;
        fetching_ = false;
        incrActive_ = false;
        if (pending_) {
            pending_ = false;
            Ask();
        }
    }

    xcb_connection_t* c_;
    xcb_atom_t clipboard_, target_, property_, incr_;
    xcb_window_t window_;
    std::uint8_t fixesEvent_ = 0;
    bool fetching_ = false, pending_ = false, incrActive_ = false;
    long changes_ = 0, fetches_ = 0;
    std::int64_t bytes_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    const platform::x11::Connection c = platform::x11::Connect(nullptr);
    if (xcb_connection_has_error(c.get())) {
        std::fprintf(stderr, "clipboard_manager: cannot open the display\n");
        return 1;
    }
    Manager manager(c.get(), argc > 1 ? argv[1] : "image/png");
    manager.Run();
    return 0;
}
