// Watches the CLIPBOARD selection of the X display for a while, as a
// clipboard manager does: each time the selection changes owner it is told
// (XFixes) and, with --fetch, asks the new owner for the content in that
// format, as a manager keeping a history would. Prints what it saw:
//
//   changes N fetches M bytes B
//
//   clipboard-reader SECONDS [--fetch TARGET]

#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Set once by main before the helpers below use it.
xcb_connection_t* c;

// Asks the server for the atom and waits for the answer. An unknown name is created, since
// only-if-exists is 0; the result is 0 only if the request fails.
xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : 0;
    std::free(r);
    return atom;
}

// Takes a waiting event first, because poll sees only the socket and would sleep on an event xcb
// has already read. May return null before `ms` is over, when what arrived was not an event, so
// the caller has to work out the time left again.
xcb_generic_event_t* WaitEvent(int ms) {
    if (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
        return e;
    }
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    if (poll(&fd, 1, ms) <= 0) {
        return nullptr;
    }
    return xcb_poll_for_event(c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: clipboard-reader SECONDS [--fetch TARGET]\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    // Without a format after it, --fetch is ignored and changes are only counted.
    const char* fetch = argc >= 4 && std::string(argv[2]) == "--fetch" ? argv[3] : nullptr;

    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "clipboard-reader: cannot reach the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t clipboard = Atom("CLIPBOARD");
    const xcb_atom_t property = Atom("CLIPBOARD_READER");
    const xcb_atom_t incr = Atom("INCR");
    const xcb_atom_t target = fetch ? Atom(fetch) : 0;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "clipboard-reader: the display has no XFixes\n");
        return 1;
    }
    // XFixes expects a client to state its version before other requests; the reply itself is not
    // needed.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    const xcb_window_t window = xcb_generate_id(c);
    // Needed for content sent in pieces: each piece is announced as a property change on this
    // window.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_xfixes_select_selection_input(c, window, clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    // Requests wait in a buffer; unflushed, the selection would not be watched while the loop
    // sleeps.
    xcb_flush(c);

    long changes = 0, fetches = 0, bytes = 0;
    // True between an INCR answer and its empty last piece. Writing the INCR property raises a
    // property event too, but that comes before the selection answer, while this is still false,
    // and is passed over.
    bool incremental = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Takes the property's value, deleted; returns its length.
    auto take = [&](xcb_atom_t* type) {
        // The 1 asks for deletion after reading, which is also the signal for an owner sending in
        // pieces to write the next one. The length counts four-byte units, so 1 << 24 allows 64
        // MiB.
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
            nullptr);
        long n = r ? xcb_get_property_value_length(r) : 0;
        *type = r ? r->type : 0;
        std::free(r);
        return n;
    };
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        xcb_generic_event_t* e = WaitEvent(int(left.count()));
        if (!e) {
            continue;
        }
        // The top bit marks events sent by another client, as selection answers are; left in, they
        // would match no type.
        const std::uint8_t type = e->response_type & 0x7f;
        if (type == ext->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
            auto* n = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(e);
            // No owner means the selection was given up: there is nobody to ask, and it does not
            // count as a change.
            if (n->owner != XCB_NONE) {
                ++changes;
                if (target) {
                    xcb_convert_selection(c, window, clipboard, target, property, n->timestamp);
                    xcb_flush(c);
                }
            }
        } else if (type == XCB_SELECTION_NOTIFY) {
            auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(e);
            // An owner that cannot supply the format answers with no property; neither fetches nor
            // bytes grow.
            if (n->property != XCB_NONE) {
                xcb_atom_t t;
                const long got = take(&t);
                // INCR announces pieces and its value is only a size hint, so it is not added to
                // the bytes. Taking it has already started the transfer.
                if (t == incr) {
                    incremental = true;
                } else {
                    bytes += got;
                    ++fetches;
                }
            }
        } else if (type == XCB_PROPERTY_NOTIFY && incremental) {
            auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
            // Deleting the property in take() raises an event as well; read as a piece, it would
            // look empty and end the transfer early.
            if (n->atom == property && n->state == XCB_PROPERTY_NEW_VALUE) {
                xcb_atom_t t;
                const long got = take(&t);
                bytes += got;
                // An empty piece closes the transfer, which counts as one fetch: pieces of 60000,
                // 500 and 0 bytes add 60500 bytes and 1 fetch.
                if (got == 0) {
                    incremental = false;
                    ++fetches;
                }
            }
        }
        std::free(e);
    }
    std::printf("changes %ld fetches %ld bytes %ld\n", changes, fetches, bytes);
    xcb_disconnect(c);
    return 0;
}
