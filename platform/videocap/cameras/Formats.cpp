/*
 * Translates between V4L2 pixel format codes and GStreamer caps through one table, and chooses or
 * checks modes among those a device lists. Lookups by code go through Find, so a code without a
 * row has no caps, is not compressed and has preference 0, which makes DefaultMode pass it over.
 * SizesInRange turns a size range into a plain list, with the rates left empty for the caller to
 * fill. The functions keep no state between calls.
 */
#include "Formats.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

namespace platform::videocap {

namespace {

// A row's preference must stay above 0, since 0 is the answer for codes without a row.
struct KnownFormat {
    std::uint32_t fourcc;
    const char* caps;
    int preference;
};

// The pixel formats we stream, with the caps v4l2src gives them.
constexpr std::array kKnown{
    KnownFormat{Fourcc('Y', 'U', 'Y', 'V'), "video/x-raw,format=YUY2", 100},
    KnownFormat{Fourcc('U', 'Y', 'V', 'Y'), "video/x-raw,format=UYVY", 95},
    KnownFormat{Fourcc('Y', 'V', 'Y', 'U'), "video/x-raw,format=YVYU", 90},
    KnownFormat{Fourcc('N', 'V', '1', '2'), "video/x-raw,format=NV12", 90},
    KnownFormat{Fourcc('N', 'V', '2', '1'), "video/x-raw,format=NV21", 85},
    KnownFormat{Fourcc('Y', 'U', '1', '2'), "video/x-raw,format=I420", 88},
    KnownFormat{Fourcc('Y', 'V', '1', '2'), "video/x-raw,format=YV12", 85},
    KnownFormat{Fourcc('N', 'V', '1', '6'), "video/x-raw,format=NV16", 80},
    KnownFormat{Fourcc('4', '2', '2', 'P'), "video/x-raw,format=Y42B", 80},
    KnownFormat{Fourcc('R', 'G', 'B', '3'), "video/x-raw,format=RGB", 75},
    KnownFormat{Fourcc('B', 'G', 'R', '3'), "video/x-raw,format=BGR", 75},
    // Frames already in the layout we keep: no conversion, but the frames
    // are the device's own buffers (see Driver).
    KnownFormat{Fourcc('X', 'R', '2', '4'), "video/x-raw,format=BGRx", 70},
    KnownFormat{Fourcc('B', 'G', 'R', '4'), "video/x-raw,format=BGRx", 70},
    KnownFormat{Fourcc('B', 'X', '2', '4'), "video/x-raw,format=xRGB", 70},
    KnownFormat{Fourcc('R', 'G', 'B', '4'), "video/x-raw,format=xRGB", 70},
    KnownFormat{Fourcc('X', 'B', '2', '4'), "video/x-raw,format=RGBx", 70},
    KnownFormat{Fourcc('R', 'X', '2', '4'), "video/x-raw,format=xBGR", 70},
    KnownFormat{Fourcc('R', 'G', 'B', 'P'), "video/x-raw,format=RGB16", 65},
    KnownFormat{Fourcc('M', 'J', 'P', 'G'), "image/jpeg", 50},
    KnownFormat{Fourcc('J', 'P', 'E', 'G'), "image/jpeg", 45},
    KnownFormat{Fourcc('G', 'R', 'E', 'Y'), "video/x-raw,format=GRAY8", 20},
};

// The pointer leads into the constant table, so it stays valid and is not to be freed; null for an
// unknown code.
const KnownFormat* Find(std::uint32_t fourcc) {
    for (const KnownFormat& k : kKnown) {
        if (k.fourcc == fourcc) {
            return &k;
        }
    }
    return nullptr;
}

}  // namespace

std::string FourccText(std::uint32_t fourcc) {
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, the order in which Fourcc packs them: 0x56595559 reads "YUYV".
        char c = char((fourcc >> (8 * i)) & 0xFF);
        // Bytes from 128 up are negative where char is signed and fail the first test; where it is
        // unsigned they fail the second.
        text[std::size_t(i)] = (c >= 32 && c < 127) ? c : '?';
    }
    return text;
}

std::optional<std::string> CapsForFourcc(std::uint32_t fourcc) {
    if (const KnownFormat* k = Find(fourcc)) {
        return std::string(k->caps);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> FourccOfCaps(const std::string& caps) {
    // Row order decides between rows with the same caps: "video/x-raw,format=BGRx" gives XR24, so
    // BGR4 does not survive a round trip. The whole text must match, so caps with a size or rate
    // appended find nothing.
    for (const KnownFormat& k : kKnown) {
        if (caps == k.caps) {
            return k.fourcc;
        }
    }
    return std::nullopt;
}

bool IsCompressed(std::uint32_t fourcc) {
    const KnownFormat* k = Find(fourcc);
    return k && std::string_view(k->caps) == "image/jpeg";
}

int FourccPreference(std::uint32_t fourcc) {
    const KnownFormat* k = Find(fourcc);
    return k ? k->preference : 0;
}

// Each size of a known format enters one candidate, at its best rate, and the highest rank wins.
// Area is compared before preference: MJPG at 640x480 and 30 fps (true, 307200, 50, 30) beats YUYV
// at 320x240 and 30 fps (true, 76800, 100, 30).
std::optional<VideoMode> DefaultMode(const std::vector<PixelFormat>& formats) {
    constexpr int kMaxArea = 640 * 480;
    constexpr double kMinFps = 15.0, kMaxFps = 30.0;
    // Ranked by (fits the goal, area, format preference, rate).
    using Rank = std::tuple<bool, long, int, double>;
    std::optional<VideoMode> best;
    Rank bestRank{};
    for (const PixelFormat& f : formats) {
        const int preference = FourccPreference(f.fourcc);
        if (preference == 0) {
            continue;
        }
        for (const FrameSize& s : f.sizes) {
            const long area = long(s.width) * s.height;
            // Fastest rate up to the goal, else the slowest above it.
            std::optional<FrameRate> rate;
            for (const FrameRate& r : s.rates) {
                // The small margin absorbs rounding in the division. Rates of 60, 30 and 15 give
                // 30; with only 60 and 50, the loop below gives 50.
                if (r.Fps() <= kMaxFps + 1e-6 && (!rate || r.Fps() > rate->Fps())) {
                    rate = r;
                }
            }
            if (!rate) {
                for (const FrameRate& r : s.rates) {
                    if (!rate || r.Fps() < rate->Fps()) {
                        rate = r;
                    }
                }
            }
            // A size without rates cannot be a candidate.
            if (!rate) {
                continue;
            }
            // Too slow counts as a miss as well: 640x480 at 10 fps ranks (false, -307200, ...),
            // below 320x240 at 15 fps.
            const bool fits = area <= kMaxArea && rate->Fps() >= kMinFps - 1e-6;
            // Past the goal, smaller is better.
            Rank rank{fits, fits ? area : -area, preference, rate->Fps()};
            // The first candidate must be taken unseen: the initial rank holds area 0, which would
            // beat the negative area of one that misses the goal. On a full tie the earlier one
            // stays.
            if (!best || rank > bestRank) {
                best = VideoMode{f.fourcc, s.width, s.height, *rate};
                bestRank = rank;
            }
        }
    }
    return best;
}

// The table runs from small to large area, so the result keeps the smallest-first order that
// FrameSize lists have.
std::vector<FrameSize> SizesInRange(int minW, int maxW, int stepW, int minH, int maxH, int stepH) {
    static constexpr std::array<std::pair<int, int>, 10> kCommon{{{160, 120},
                                                                  {320, 240},
                                                                  {352, 288},
                                                                  {640, 360},
                                                                  {640, 480},
                                                                  {800, 600},
                                                                  {1024, 768},
                                                                  {1280, 720},
                                                                  {1920, 1080},
                                                                  {3840, 2160}}};
    auto fits = [](int v, int lo, int hi, int step) {
        // Steps count from the low end, not from zero: with lo 32 and step 16, 320 passes (288 is
        // 18 steps) and 360 does not. A step of 0 or 1 accepts the whole range and avoids a
        // division by zero.
        return v >= lo && v <= hi && (step <= 1 || (v - lo) % step == 0);
    };
    std::vector<FrameSize> sizes;
    for (auto [w, h] : kCommon) {
        if (fits(w, minW, maxW, stepW) && fits(h, minH, maxH, stepH)) {
            sizes.push_back({w, h, {}});
        }
    }
    // A reversed range, or one starting at 0 or below, yields an empty list when no usual size
    // fits.
    if (sizes.empty() && minW > 0 && minH > 0 && maxW >= minW && maxH >= minH) {
        // None of the usual ones: the largest size on the steps.
        auto largest = [](int lo, int hi, int step) {
            // Integer division drops the partial step: 100 to 250 by 40 gives 100 + 3 * 40 = 220.
            return step > 1 ? lo + (hi - lo) / step * step : hi;
        };
        sizes.push_back({largest(minW, maxW, stepW), largest(minH, maxH, stepH), {}});
    }
    return sizes;
}

bool Offers(const std::vector<PixelFormat>& formats, const VideoMode& mode) {
    return std::any_of(formats.begin(), formats.end(), [&](const PixelFormat& f) {
        return f.fourcc == mode.fourcc &&
               std::any_of(f.sizes.begin(), f.sizes.end(), [&](const FrameSize& size) {
                   // Sizes must match exactly, while rates compare as fractions, so 60/2 matches
                   // 30/1.
                   return size.width == mode.width && size.height == mode.height &&
                          std::find(size.rates.begin(), size.rates.end(), mode.rate) !=
                              size.rates.end();
               });
    });
}

}  // namespace platform::videocap
