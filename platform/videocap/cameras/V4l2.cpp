/*
 * Wraps the V4L2 ioctls in plain functions that find capture nodes, test and identify them, list
 * their modes, and read or set their controls. Functions given a path open or stat the node
 * themselves, while those given a descriptor leave opening and closing to the caller. The listings
 * of formats, sizes, rates and controls share one pattern: they ask the driver for successive
 * entries and take a failing ioctl as the end of the list. Nothing is kept between calls, so a
 * result describes the device at that moment.
 */
#include "V4l2.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/videocap/Log.h"

namespace platform::v4l2 {

namespace {

// Repeats a call that a signal interrupted, so callers can take a failure as the driver's answer.
// Other errors come back as -1 with errno as ioctl set it, which Probe and SetControl read.
int Xioctl(int fd, unsigned long request, void* arg) {
    int r;
    do {
        r = ::ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

// The text may fill its array with no closing zero, so the length is capped at n.
std::string Text(const __u8* s, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(s),
                       strnlen(reinterpret_cast<const char*>(s), n));
}

std::vector<videocap::FrameRate> Rates(int fd, std::uint32_t fourcc, int w, int h) {
    std::vector<videocap::FrameRate> rates;
    v4l2_frmivalenum iv{};
    iv.pixel_format = fourcc;
    iv.width = std::uint32_t(w);
    iv.height = std::uint32_t(h);
    for (iv.index = 0; Xioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &iv) == 0; ++iv.index) {
        if (iv.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            // An interval of n/d seconds is d/n frames a second.
            if (iv.discrete.numerator && iv.discrete.denominator) {
                // The halves change places: an interval of 1001/30000 s becomes the rate
                // 30000/1001, about 29.97. An interval with a zero in either half is skipped.
                rates.push_back({int(iv.discrete.denominator), int(iv.discrete.numerator)});
            }
            continue;
        }
        // A range: offer the usual rates that lie inside it.
        const double slowest = iv.stepwise.max.numerator
                                   ? double(iv.stepwise.max.denominator) / iv.stepwise.max.numerator
                                   : 0.0;
        // The longest interval gives the slowest rate and the shortest the fastest. A range from
        // 1/30 s to 1/5 s gives 30 and 5, so the loop below keeps 30, 25, 20, 15, 10 and 5 and
        // drops 60.
        const double fastest = iv.stepwise.min.numerator
                                   ? double(iv.stepwise.min.denominator) / iv.stepwise.min.numerator
                                   : 0.0;
        for (int fps : {60, 30, 25, 20, 15, 10, 5}) {
            // The small margin keeps a rate at the very edge of the range that rounding in the
            // division might push out.
            if (fps <= fastest + 1e-6 && fps >= slowest - 1e-6) {
                rates.push_back({fps, 1});
            }
        }
        // A range is told in a single entry, so there is no further index to ask for.
        break;
    }
    // The sort has to come first, as unique drops equal rates only where they are neighbours.
    std::sort(rates.begin(), rates.end(),
              [](const auto& a, const auto& b) { return a.Fps() > b.Fps(); });
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    return rates;
}

}  // namespace

Fd Open(const std::string& path) {
    return Fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

bool IsVideoCapture(int fd) {
    v4l2_capability cap{};
    if (Xioctl(fd, VIDIOC_QUERYCAP, &cap) != 0) {
        return false;
    }
    // capabilities describes the whole physical device and device_caps this node alone. A camera's
    // metadata node can belong to a device that captures video without doing so itself, so the
    // node's own set is used where the driver fills it in.
    const std::uint32_t caps =
        (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    return (caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING);
}

Availability Probe(const std::string& path) {
    Fd fd = Open(path);
    // Every failure to open counts as Missing, a refused permission as much as an absent node.
    if (!fd) {
        qCDebug(lcVideocap) << "cannot open" << path.c_str() << ":" << std::strerror(errno);
        return Availability::Missing;
    }
    if (!IsVideoCapture(fd.get())) {
        qCDebug(lcVideocap) << path.c_str() << "is not a video-capture device";
        return Availability::NotCapture;
    }
    // Asking for no buffers changes nothing, but fails while another handle
    // owns the device's buffers.
    v4l2_requestbuffers req{};
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    req.count = 0;
    // Errors other than EBUSY do not count against the device, which is then reported as Ready.
    if (Xioctl(fd.get(), VIDIOC_REQBUFS, &req) != 0 && errno == EBUSY) {
        qCDebug(lcVideocap) << path.c_str() << "is busy";
        return Availability::Busy;
    }
    return Availability::Ready;
}

std::vector<std::string> CaptureNodes() {
    std::vector<std::pair<int, std::string>> nodes;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev", ec)) {
        const std::string name = entry.path().filename().string();
        // Takes "video" followed by digits alone: video0 passes, a bare "video" does not. This
        // also gives stoi below at least one digit to read.
        if (name.size() <= 5 || name.compare(0, 5, "video") != 0 ||
            !std::all_of(name.begin() + 5, name.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        Fd fd = Open(entry.path().string());
        if (fd && IsVideoCapture(fd.get())) {
            // The number is kept beside the path so that video2 sorts before video10, which a sort
            // by text would reverse.
            nodes.emplace_back(std::stoi(name.substr(5)), entry.path().string());
        }
    }
    std::sort(nodes.begin(), nodes.end());
    std::vector<std::string> paths;
    for (auto& [n, path] : nodes) {
        paths.push_back(std::move(path));
    }
    return paths;
}

std::string CardName(const std::string& path) {
    Fd fd = Open(path);
    v4l2_capability cap{};
    if (!fd || Xioctl(fd.get(), VIDIOC_QUERYCAP, &cap) != 0) {
        return {};
    }
    return Text(cap.card, sizeof cap.card);
}

std::optional<Identity> Identify(const std::string& path) {
    Fd fd = Open(path);
    v4l2_capability cap{};
    // The handle is tested first, so no ioctl is made on a node that did not open.
    if (!fd || Xioctl(fd.get(), VIDIOC_QUERYCAP, &cap) != 0) {
        return std::nullopt;
    }
    return Identity{Text(cap.card, sizeof cap.card), Text(cap.bus_info, sizeof cap.bus_info)};
}

// stat follows links, so a link and its target give the same device number. If either name cannot
// be examined or is not a character device, the names themselves are compared.
bool SameDevice(const std::string& a, const std::string& b) {
    struct stat sa = {};
    struct stat sb = {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) {
        return a == b;
    }
    return S_ISCHR(sa.st_mode) && S_ISCHR(sb.st_mode) ? sa.st_rdev == sb.st_rdev : a == b;
}

// Goes by device number and not by name, so a descriptor opened through a link counts too. The
// numbers are handed out without ownership; whoever opened them still closes them.
std::vector<int> DescriptorsOn(const std::string& path) {
    std::vector<int> fds;
    struct stat node = {};
    if (::stat(path.c_str(), &node) != 0 || !S_ISCHR(node.st_mode)) {
        return fds;
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const int fd = std::stoi(name);
        struct stat st = {};
        // The descriptor that reads this very directory is listed as well, but fails the
        // character-device test. One closed in the meantime fails fstat.
        if (::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == node.st_rdev) {
            fds.push_back(fd);
        }
    }
    return fds;
}

std::vector<videocap::PixelFormat> EnumerateFormats(int fd) {
    std::vector<videocap::PixelFormat> formats;
    v4l2_fmtdesc desc{};
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (desc.index = 0; Xioctl(fd, VIDIOC_ENUM_FMT, &desc) == 0; ++desc.index) {
        videocap::PixelFormat format;
        format.fourcc = desc.pixelformat;
        format.description = Text(desc.description, sizeof desc.description);
        v4l2_frmsizeenum fs{};
        fs.pixel_format = desc.pixelformat;
        for (fs.index = 0; Xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &fs) == 0; ++fs.index) {
            if (fs.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                format.sizes.push_back({int(fs.discrete.width), int(fs.discrete.height), {}});
                continue;
            }
            const auto& s = fs.stepwise;
            format.sizes =
                videocap::SizesInRange(int(s.min_width), int(s.max_width), int(s.step_width),
                                       int(s.min_height), int(s.max_height), int(s.step_height));
            break;
        }
        for (videocap::FrameSize& size : format.sizes) {
            size.rates = Rates(fd, format.fourcc, size.width, size.height);
            if (size.rates.empty()) {
                // A numerator of 0 marks a rate left to the camera, which the format dialog puts
                // into words.
                size.rates.push_back({0, 1});  // the device does not say; take its own
            }
        }
        // Ordered by area: 640 x 480 (307200) comes before 1280 x 720 (921600).
        std::sort(format.sizes.begin(), format.sizes.end(), [](const auto& a, const auto& b) {
            return long(a.width) * a.height < long(b.width) * b.height;
        });
        formats.push_back(std::move(format));
    }
    return formats;
}

std::vector<videocap::Control> QueryControls(int fd) {
    using videocap::Control;
    std::vector<Control> controls;
    v4l2_queryctrl q{};
    // With this flag the driver answers with the first control above the given id, so starting
    // from 0 walks them in rising order.
    q.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    while (Xioctl(fd, VIDIOC_QUERYCTRL, &q) == 0) {
        const std::uint32_t id = q.id;
        Control c;
        c.id = id;
        c.name = Text(q.name, sizeof q.name);
        c.minimum = q.minimum;
        c.maximum = q.maximum;
        c.step = q.step ? int(q.step) : 1;
        c.defaultValue = q.default_value;
        c.readOnly = q.flags & V4L2_CTRL_FLAG_READ_ONLY;
        c.inactive = q.flags & V4L2_CTRL_FLAG_INACTIVE;
        bool shown = !(q.flags & V4L2_CTRL_FLAG_DISABLED);
        switch (q.type) {
            case V4L2_CTRL_TYPE_INTEGER:
                c.kind = Control::Kind::Integer;
                break;
            case V4L2_CTRL_TYPE_BOOLEAN:
                c.kind = Control::Kind::Boolean;
                break;
            case V4L2_CTRL_TYPE_BUTTON:
                c.kind = Control::Kind::Button;
                break;
            case V4L2_CTRL_TYPE_MENU:
            case V4L2_CTRL_TYPE_INTEGER_MENU: {
                c.kind = Control::Kind::Menu;
                v4l2_querymenu m{};
                m.id = id;
                for (int i = q.minimum; i <= q.maximum; ++i) {
                    m.index = std::uint32_t(i);
                    if (Xioctl(fd, VIDIOC_QUERYMENU, &m) != 0) {
                        continue;  // holes in a menu are allowed
                    }
                    // The index is stored with the text because it is the control's value, and
                    // holes make it differ from the position in the list. Integer menus have
                    // numbers in place of names, so those are written out.
                    c.items.emplace_back(i, q.type == V4L2_CTRL_TYPE_MENU
                                                ? Text(m.name, sizeof m.name)
                                                : std::to_string(m.value));
                }
                shown = shown && !c.items.empty();
                break;
            }
            default:
                shown = false;  // control classes, strings, 64-bit and compound values
                break;
        }
        if (shown) {
            controls.push_back(std::move(c));
        }
        // Cleared so that nothing of the last answer goes back to the driver. The id saved above
        // is what moves the walk on; without it the loop would start over.
        q = {};
        q.id = id | V4L2_CTRL_FLAG_NEXT_CTRL;
    }
    return controls;
}

std::optional<int> GetControl(int fd, std::uint32_t id) {
    v4l2_control c{};
    c.id = id;
    if (Xioctl(fd, VIDIOC_G_CTRL, &c) != 0) {
        return std::nullopt;
    }
    return c.value;
}

// The driver may adjust the value it is given, and what it took is not passed back here;
// GetControl reads it.
bool SetControl(int fd, std::uint32_t id, int value) {
    v4l2_control c{};
    c.id = id;
    c.value = value;
    if (Xioctl(fd, VIDIOC_S_CTRL, &c) != 0) {
        qCDebug(lcVideocap) << "setting control" << Qt::hex << id
                            << "failed:" << std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace platform::v4l2
