/*
 * A background thread with its own X connection tracks who owns the CLIPBOARD selection and reads
 * pictures from that owner. Start sets up atoms and windows, then leaves everything to Run, whose
 * loop turns X events, wake-ups and deadlines into steps. Each reported owner gets a new
 * generation number; Fetch only stores such a number and wakes the thread. A read asks for TARGETS
 * first, then for the preferred picture type on offer, and takes the data whole or in INCR pieces.
 * A picture or a failure is handed over by Finish, while a new owner drops the read unanswered.
 */
#include "ClipboardXcb.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "Log.h"
#include "X11.h"
#include "platform/posix/Fd.h"

namespace platform::xcb {

namespace {

using Clock = std::chrono::steady_clock;

// Without XFixes the owner is asked for this often.
constexpr int kOwnerPollMs = 250;
// A picture larger than this is not read.
constexpr std::size_t kMaxPictureBytes = std::size_t(256) << 20;

// Picture formats in the order they are preferred, as X names them.
constexpr std::array kPictureTargets = {
    "image/png",
    "image/bmp",
    "image/x-bmp",
    "image/x-MS-bmp",
    "image/jpeg",
    "image/gif",
    "image/x-portable-pixmap",
    "image/ppm",
};

using x11::Event;
using x11::Reply;

}  // namespace

struct ClipboardWatch::Impl {
    x11::Connection c;
    xcb_window_t root = 0;
    xcb_visualid_t visual = 0;
    Fd wake;  // wakes the thread up from its poll
    std::thread thread;
    // Once Run has started, other threads change only stop, wanted and the eventfd, hence the
    // atomics. The owner and read state below is used by that thread alone and needs no lock.
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> wanted{0};
    OwnerChanged changed;
    PictureRead read;

    // Atoms.
    xcb_atom_t clipboard = 0, targets = 0, incr = 0;
    // Reads take turns with these properties of the requestor window, so that
    // a late answer to a read given up is told from the answer awaited.
    std::array<xcb_atom_t, 4> properties{};
    xcb_window_t requestor = 0;
    std::array<xcb_atom_t, kPictureTargets.size()> pictures{};
    std::optional<std::uint8_t> xfixesEvent;

    // The owner, as last reported, and the time it took the clipboard.
    std::uint64_t generation = 0;
    xcb_window_t owner = 0;
    xcb_timestamp_t since = XCB_CURRENT_TIME;
    Clock::time_point nextOwnerPoll{};

    // The read under way, if any. The requestor window outlives every read:
    // an owner answering a read given up must not find it gone, which many
    // programs do not survive.
    struct Read {
        std::uint64_t generation = 0;
        xcb_atom_t property = 0;
        xcb_atom_t target = 0;
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        // SelectionNotify moves a read through Targets (the list of types) and Data (the picture
        // itself). Incremental follows only when Data was answered with INCR, and is driven by
        // PropertyNotify.
        enum Step { Targets, Data, Incremental } step = Targets;
        QByteArray bytes;
        Clock::time_point deadline;
    };
    std::optional<Read> current;
    std::uint64_t lastRead = 0;  // the newest generation answered or begun

    // Run uses the members until it returns, so it is joined before they are destroyed. stop is
    // set before the wake-up, or the thread could wake, find it unset and sleep again. Must not
    // happen inside a callback: those run on this thread, and a thread cannot join itself.
    ~Impl() {
        if (thread.joinable()) {
            stop = true;
            Wake();
            thread.join();
        }
    }

    void Wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(wake.get(), &one, sizeof one);
    }

    bool Connect(const QByteArray& display) {
        if (!OpenScreen(display) || !InternAtoms()) {
            return false;
        }
        MakeRequestor();
        WatchOwnerChanges();
        if (!xfixesEvent) {
            qCDebug(lcClipboard) << "no XFixes; asking for the owner every" << kOwnerPollMs << "ms";
        }
        xcb_flush(c.get());
        wake.Reset(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
        return bool(wake);
    }

    bool OpenScreen(const QByteArray& display) {
        int screenNumber = 0;
        c = x11::Connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
        if (xcb_connection_has_error(c.get())) {
            return false;
        }
        // The screens can only be walked in order: for display :0.1 the number is 1 and one step
        // leads to the second screen. rem at 0 means there is no such screen.
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c.get()));
        for (int i = 0; i < screenNumber && it.rem; ++i) {
            xcb_screen_next(&it);
        }
        if (!it.rem) {
            return false;
        }
        root = it.data->root;
        visual = it.data->root_visual;
        return true;
    }

    // All asked for before any answer is awaited: one round trip.
    bool InternAtoms() {
        auto intern = [&](const char* name) {
            return xcb_intern_atom(c.get(), 0, std::uint16_t(std::strlen(name)), name);
        };
        const xcb_intern_atom_cookie_t cClipboard = intern("CLIPBOARD");
        const xcb_intern_atom_cookie_t cTargets = intern("TARGETS");
        const xcb_intern_atom_cookie_t cIncr = intern("INCR");
        std::array<xcb_intern_atom_cookie_t, 4> cProperties;
        for (std::size_t i = 0; i < cProperties.size(); ++i) {
            const std::string name = "_PLATFORM_CLIPBOARD_READ_" + std::to_string(i);
            cProperties[i] = intern(name.c_str());
        }
        std::array<xcb_intern_atom_cookie_t, kPictureTargets.size()> cPictures;
        for (std::size_t i = 0; i < kPictureTargets.size(); ++i) {
            cPictures[i] = intern(kPictureTargets[i]);
        }
        auto atom = [&](xcb_intern_atom_cookie_t cookie) -> xcb_atom_t {
            Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c.get(), cookie, nullptr));
            return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        };
        clipboard = atom(cClipboard);
        targets = atom(cTargets);
        incr = atom(cIncr);
        for (std::size_t i = 0; i < properties.size(); ++i) {
            properties[i] = atom(cProperties[i]);
            if (!properties[i]) {
                return false;
            }
        }
        // A picture atom that could not be had stays 0 and is skipped when the owner's types are
        // matched; the other atoms are required.
        for (std::size_t i = 0; i < kPictureTargets.size(); ++i) {
            pictures[i] = atom(cPictures[i]);
        }
        return clipboard && targets && incr;
    }

    void MakeRequestor() {
        requestor = xcb_generate_id(c.get());
        // PropertyNotify on this window announces the pieces of an INCR transfer; without the mask
        // such a read would run into its deadline. SelectionNotify needs no mask, as the owner
        // sends it straight to this window.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c.get(), XCB_COPY_FROM_PARENT, requestor, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, visual, XCB_CW_EVENT_MASK, &mask);
    }

    // Where XFixes is there, it tells of every new owner; without it, the
    // owner is asked for now and then.
    void WatchOwnerChanges() {
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c.get(), &xcb_xfixes_id);
        if (!ext || !ext->present) {
            return;
        }
        Reply<xcb_xfixes_query_version_reply_t> v(xcb_xfixes_query_version_reply(
            c.get(),
            xcb_xfixes_query_version(c.get(), XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        if (!v || v->major_version < 1) {
            return;
        }
        const xcb_window_t watcher = xcb_generate_id(c.get());
        xcb_create_window(c.get(), XCB_COPY_FROM_PARENT, watcher, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_xfixes_select_selection_input(
            c.get(), watcher, clipboard,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xfixesEvent = std::uint8_t(ext->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    }

    xcb_window_t QueryOwner() {
        Reply<xcb_get_selection_owner_reply_t> r(xcb_get_selection_owner_reply(
            c.get(), xcb_get_selection_owner(c.get(), clipboard), nullptr));
        return r ? r->owner : 0;
    }

    // A generation begins only here. The first call, from Run, makes it 1, so the 0 that wanted
    // starts with asks for nothing. A read under way is dropped without calling read, since its
    // picture belonged to the former owner.
    void OwnerIs(xcb_window_t window, xcb_timestamp_t time) {
        owner = window;
        since = time;
        ++generation;
        Abandon();
        changed(Owner{generation, window});
    }

    void Abandon() { current.reset(); }

    void Finish(QImage image) {
        // Copied before Abandon clears it. The image argument is complete by now, so callers may
        // build it from current->bytes, but they must not touch current after this call.
        const std::uint64_t g = current ? current->generation : 0;
        Abandon();
        read(g, std::move(image));
    }

    // Run calls this for the newest generation while no read is under way. lastRead is set first,
    // so a generation is read at most once, whatever comes of it. With no owner the answer is a
    // null image straight away.
    void Begin(std::uint64_t g) {
        lastRead = g;
        if (!owner) {
            read(g, QImage());
            return;
        }
        Read r;
        r.generation = g;
        // Generation 5 uses properties[1], 6 uses properties[2], and properties[1] comes round
        // again with 9. Deleting it below clears what an earlier read may have left there.
        r.property = properties[g % properties.size()];
        r.time = since;
        r.target = targets;
        xcb_delete_property(c.get(), requestor, r.property);
        xcb_convert_selection(c.get(), requestor, clipboard, targets, r.property, r.time);
        xcb_flush(c.get());
        r.deadline = Clock::now() + std::chrono::milliseconds(kAnswerMs);
        current = std::move(r);
    }

    // The whole property, deleted once read; nullopt when it cannot be read.
    struct Value {
        xcb_atom_t type = 0;
        std::uint8_t format = 0;
        QByteArray bytes;
    };
    // Asks for up to 4 MiB at a time, which is 1048576 units: a 10 MiB property takes offsets 0,
    // 1048576 and 2097152. A chunk with more to follow is full, so dividing n by 4 loses nothing.
    // Deletion waits until all is read, because an INCR owner takes it as the cue for the next
    // piece. A property that does not exist gives an empty value of type 0, not nullopt.
    std::optional<Value> TakeProperty(xcb_atom_t property) {
        Value v;
        std::uint32_t offset = 0;  // in 32-bit units
        while (true) {
            Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
                c.get(),
                xcb_get_property(c.get(), 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, offset,
                                 (4u << 20) / 4),
                nullptr));
            if (!r) {
                return std::nullopt;
            }
            v.type = r->type;
            v.format = r->format;
            const int n = xcb_get_property_value_length(r.get());
            v.bytes.append(static_cast<const char*>(xcb_get_property_value(r.get())), n);
            if (std::size_t(v.bytes.size()) > kMaxPictureBytes) {
                return std::nullopt;
            }
            if (r->bytes_after == 0) {
                break;
            }
            offset += std::uint32_t(n) / 4;
        }
        xcb_delete_property(c.get(), requestor, property);
        xcb_flush(c.get());
        return v;
    }

    void OnSelectionNotify(const xcb_selection_notify_event_t& e) {
        // An answer to a read given up names another property or, refusing,
        // another time (owners echo the time asked with).
        if (!current || e.requestor != requestor || e.target != current->target ||
            (e.property != XCB_ATOM_NONE ? e.property != current->property
                                         : e.time != current->time)) {
            return;
        }
        if (e.property == XCB_ATOM_NONE) {
            Finish(QImage());  // refused, or nothing to convert
            return;
        }
        std::optional<Value> v = TakeProperty(current->property);
        if (!v) {
            Finish(QImage());
            return;
        }
        if (current->step == Read::Targets) {
            xcb_atom_t chosen = 0;
            if (v->format == 32) {
                const auto* atoms = reinterpret_cast<const xcb_atom_t*>(v->bytes.constData());
                const std::size_t count = std::size_t(v->bytes.size()) / sizeof(xcb_atom_t);
                // The outer loop follows the order of kPictureTargets, not the owner's: an owner
                // listing image/jpeg before image/png still gets asked for image/png. Once chosen
                // is set, the inner loop no longer runs.
                for (xcb_atom_t wanted : pictures) {
                    for (std::size_t i = 0; i < count && !chosen; ++i) {
                        if (wanted && atoms[i] == wanted) {
                            chosen = wanted;
                        }
                    }
                }
            }
            if (!chosen) {
                Finish(QImage());  // text, or some other kind of content
                return;
            }
            // The property can serve again, as TakeProperty has just deleted it. With target
            // changed, a repeated answer to TARGETS fails the check at the top.
            current->step = Read::Data;
            current->target = chosen;
            xcb_convert_selection(c.get(), requestor, clipboard, chosen, current->property,
                                  current->time);
            xcb_flush(c.get());
            current->deadline = Clock::now() + std::chrono::milliseconds(kAnswerMs);
        } else if (v->type == incr) {
            // Deleting the property (done above) asks for the first piece.
            current->step = Read::Incremental;
            current->deadline = Clock::now() + std::chrono::milliseconds(kAnswerMs);
        } else {
            Finish(QImage::fromData(v->bytes));
        }
    }

    // The notice for the INCR marker itself arrives while step is still Data and is passed over;
    // our own deletions carry another state. TakeProperty deletes each piece, which asks the owner
    // for the next, and an empty piece ends the transfer.
    void OnPropertyNotify(const xcb_property_notify_event_t& e) {
        if (!current || current->step != Read::Incremental || e.window != requestor ||
            e.atom != current->property || e.state != XCB_PROPERTY_NEW_VALUE) {
            return;
        }
        std::optional<Value> v = TakeProperty(current->property);
        if (!v) {
            Finish(QImage());
        } else if (v->bytes.isEmpty()) {
            Finish(QImage::fromData(current->bytes));  // the last piece
        } else {
            current->bytes.append(v->bytes);
            if (std::size_t(current->bytes.size()) > kMaxPictureBytes) {
                Finish(QImage());
                return;
            }
            // Renewed with each piece, so a large picture may take longer than kAnswerMs in all
            // while the owner keeps delivering.
            current->deadline = Clock::now() + std::chrono::milliseconds(kAnswerMs);
        }
    }

    void Handle(xcb_generic_event_t* e) {
        // The top bit marks events sent by a client, as SelectionNotify is by the owner; left in,
        // it would keep that event from matching. Errors have type 0 and are passed over.
        const std::uint8_t type = e->response_type & 0x7f;
        if (xfixesEvent && type == *xfixesEvent) {
            const auto* n = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(e);
            if (n->selection == clipboard) {
                OwnerIs(n->owner, n->selection_timestamp);
            }
        } else if (type == XCB_SELECTION_NOTIFY) {
            OnSelectionNotify(*reinterpret_cast<xcb_selection_notify_event_t*>(e));
        } else if (type == XCB_PROPERTY_NOTIFY) {
            OnPropertyNotify(*reinterpret_cast<xcb_property_notify_event_t*>(e));
        }
    }

    void Run() {
        OwnerIs(QueryOwner(), XCB_CURRENT_TIME);
        nextOwnerPoll = Clock::now() + std::chrono::milliseconds(kOwnerPollMs);
        while (!stop) {
            // The queue is emptied before poll because xcb may have read events into it while
            // waiting for a reply, and the socket would then show nothing to read.
            while (const Event e{xcb_poll_for_event(c.get())}) {
                Handle(e.get());
            }
            if (xcb_connection_has_error(c.get())) {
                qCDebug(lcClipboard) << "the display connection is gone";
                return;
            }
            // Only the newest generation is served: if the owner has moved on to 4, a Fetch(3)
            // starts nothing. wanted keeps its value afterwards, and lastRead stops it from being
            // served again on the next turn.
            const std::uint64_t w = wanted.load();
            if (w == generation && w > lastRead && !current) {
                Begin(w);
                continue;  // a refusal may already be waiting
            }

            const Clock::time_point now = Clock::now();
            if (current && now >= current->deadline) {
                qCDebug(lcClipboard) << "owner" << Qt::hex << owner
                                     << "did not answer; left alone until the owner changes";
                Finish(QImage());
                continue;
            }
            if (!xfixesEvent && now >= nextOwnerPoll) {
                if (const xcb_window_t o = QueryOwner(); o != owner) {
                    OwnerIs(o, XCB_CURRENT_TIME);
                }
                nextOwnerPoll = now + std::chrono::milliseconds(kOwnerPollMs);
                continue;
            }
            // The nearer of the two times, or none: with XFixes and no read the thread sleeps
            // until an event or a Wake. The checks above have dealt with times already due, so the
            // difference is positive; poll would take a negative one as no limit.
            std::optional<Clock::time_point> until;
            if (current) {
                until = current->deadline;
            }
            if (!xfixesEvent && (!until || nextOwnerPoll < *until)) {
                until = nextOwnerPoll;
            }
            int timeout = -1;
            if (until) {
                // Rounded up: 0.4 ms left becomes 1, where rounding down would give 0 and keep the
                // loop spinning until the deadline.
                timeout = int(std::chrono::ceil<std::chrono::milliseconds>(*until - now).count());
            }
            pollfd fds[2] = {{xcb_get_file_descriptor(c.get()), POLLIN, 0},
                             {wake.get(), POLLIN, 0}};
            ::poll(fds, 2, timeout);
            if (fds[1].revents & POLLIN) {
                std::uint64_t count;
                // Sets the counter back to 0; otherwise poll would return at once from then on.
                [[maybe_unused]] ssize_t n = ::read(wake.get(), &count, sizeof count);
            }
        }
    }
};

ClipboardWatch::ClipboardWatch(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ClipboardWatch::~ClipboardWatch() = default;

std::unique_ptr<ClipboardWatch> ClipboardWatch::Start(const QByteArray& display,
                                                      OwnerChanged changed, PictureRead read) {
    auto impl = std::make_unique<Impl>();
    if (!impl->Connect(display)) {
        qCDebug(lcClipboard) << "cannot watch the clipboard of display" << display;
        return nullptr;
    }
    // The callbacks are in place before the thread starts, because Run reports the owner right
    // away, perhaps before Start returns. Moving impl later leaves p valid, as the object itself
    // stays where it is.
    impl->changed = std::move(changed);
    impl->read = std::move(read);
    Impl* p = impl.get();
    impl->thread = std::thread([p] { p->Run(); });
    return std::unique_ptr<ClipboardWatch>(new ClipboardWatch(std::move(impl)));
}

void ClipboardWatch::Fetch(std::uint64_t generation) {
    // Stored before the wake-up, so the thread finds the number when it wakes. A second call
    // before then replaces the first.
    impl_->wanted = generation;
    impl_->Wake();
}

}  // namespace platform::xcb
