#pragma once

// Another program's clipboard on an X display, followed and read without ever
// making the caller wait: a connection and a thread of their own watch who owns
// the CLIPBOARD selection and fetch the owner's picture when asked. An owner
// that does not answer costs that thread a short wait, nobody else anything.

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::xcb {

class ClipboardWatch {
public:
    // Who owns the clipboard since the change numbered `generation`; window 0
    // when nobody does.
    struct Owner {
        std::uint64_t generation = 0;
        std::uint32_t window = 0;
    };
    // Both are called on the watch's own thread.
    using OwnerChanged = std::function<void(Owner)>;
    using PictureRead = std::function<void(std::uint64_t generation, QImage)>;

    // Connects to the named display (DISPLAY's when empty) and reports the
    // current owner at once; none when the display cannot be reached.
    static std::unique_ptr<ClipboardWatch> Start(const QByteArray& display, OwnerChanged changed,
                                                 PictureRead read);
    ~ClipboardWatch();
    ClipboardWatch(const ClipboardWatch&) = delete;
    ClipboardWatch& operator=(const ClipboardWatch&) = delete;

    // Asks for the picture the owner of that generation holds. PictureRead
    // answers once: with a null image when the owner holds no picture, refused
    // or did not answer in time. A generation that is no longer the newest is
    // not read (a new owner has been reported meanwhile).
    void Fetch(std::uint64_t generation);

    // How long one step of a read may wait for the owner.
    static constexpr int kAnswerMs = 2000;

    struct Impl;

private:
    explicit ClipboardWatch(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::xcb
