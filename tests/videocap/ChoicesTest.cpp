// The arithmetic of what is kept between runs: the text of a mode, the group
// each camera's choices go in, what still fits the camera, and the labels the
// camera list shows.

#include <gtest/gtest.h>

#include <QSettings>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/videocap/cameras/Choices.h"
#include "platform/videocap/cameras/Formats.h"
#include "platform/videocap/cameras/Labels.h"
#include "tests/common/TempFolder.h"

using namespace platform::videocap;

namespace {

constexpr std::uint32_t kYuyv = Fourcc('Y', 'U', 'Y', 'V');
constexpr std::uint32_t kMjpeg = Fourcc('M', 'J', 'P', 'G');

// Takes a text apart and, when it parses, writes it again: the three good rows must come back
// character for character, and the nine bad ones must give no mode at all. The bad rows cover a
// missing part, a zero or negative number, a zero denominator, text left over and a wrong
// separator. A rate of 0/1 is still good, so zero is refused in the size and the denominator but
// not in the numerator.
TEST(ModeText, ReadsBackWhatItWritesAndNothingElse) {
    const struct {
        const char* text;
        std::optional<VideoMode> mode;
    } rows[] = {
        {"YUYV 640x480 30/1", VideoMode{kYuyv, 640, 480, {30, 1}}},
        {"MJPG 1280x720 30000/1001", VideoMode{kMjpeg, 1280, 720, {30000, 1001}}},
        {"YUYV 320x240 0/1", VideoMode{kYuyv, 320, 240, {0, 1}}},  // the device's own rate
        {"", std::nullopt},
        {"YUYV 640x480", std::nullopt},
        {"YUYV 640x480 30", std::nullopt},
        {"YUYV 0x480 30/1", std::nullopt},
        {"YUYV 640x-480 30/1", std::nullopt},
        {"YUYV 640x480 -30/1", std::nullopt},
        {"YUYV 640x480 30/0", std::nullopt},
        {"YUYV 640x480 30/1 and more", std::nullopt},
        {"YUYV 640 480 30/1", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<VideoMode> mode = ParseMode(row.text);
        // An ASSERT leaves the test on a mismatch, so past this line both sides hold a mode or
        // neither does, and row.mode can be dereferenced below.
        ASSERT_EQ(mode.has_value(), row.mode.has_value());
        if (mode) {
            EXPECT_EQ(*mode, *row.mode);
            EXPECT_EQ(mode->rate.num, row.mode->rate.num) << "the rate as written, not reduced";
            EXPECT_EQ(ModeText(*mode), row.text);
        }
    }
}

// Keys that differ only where an INI group name cannot hold them as they are.
const std::vector<std::string> kLookAlikes = {
    "v4l2:usb-0000:00:14.0-1|HD Webcam",         "v4l2:usb-0000:00:14.0-1|HD_Webcam",
    "v4l2:usb-0000:00:14.0-1|HD:Webcam",         "v4l2:usb-0000_00_14.0-1|HD Webcam",
    "v4l2:usb-0000:00:14.0-1|HD Webcam\xc3\xa9", "v4l2:usb-0000:00:14.0-1|HD Webcam\xc3\xa8",
};

// Group names must differ wherever the keys do, even by a space against an underscore or by the
// last byte of an accented letter. A simple replacement of awkward characters would fold the first
// four look-alikes into one name.
TEST(ChoicesGroup, NoTwoCamerasShareOne) {
    EXPECT_EQ(ChoicesGroup("test"), "camera-test");
    std::set<std::string> groups;
    for (const std::string& key : kLookAlikes) {
        SCOPED_TRACE(key);
        const std::string group = ChoicesGroup(key);
        // The insertion reports false when the name is in the set already, which means two keys
        // were given the same group.
        EXPECT_TRUE(groups.insert(group).second) << group << " is taken already";
        // Letters, digits, '-', '.' and '_' are what QSettings writes into an INI group name
        // unescaped, so a name made of these alone stands in the file as it is.
        EXPECT_EQ(group.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789-._"),
                  std::string::npos)
            << group;
    }
}

// Where earlier versions kept a camera's choices, as they named it.
QString LegacyGroup(const std::string& key) {
    // Replacing bytes by '_' loses what they were: "v4l2:usb-0000:00:14.0-1|HD Webcam" becomes
    // "camera-v4l2_usb-0000_00_14.0-1_HD_Webcam", and so does the same key with "HD_Webcam". The
    // migration test below depends on that collision.
    QString group = "camera-";
    for (char c : key) {
        // The cast matters where char is signed: bytes of a non-ASCII name would be negative
        // there, and std::isalnum is undefined for those.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
        group += plain ? QChar(c) : QChar('_');
    }
    return group;
}

// Gives the look-alike cameras different values and reads them back through a second Choices, so a
// value that landed in another camera's group shows up as a wrong number.
TEST(Choices, EachCameraReadsBackItsOwn) {
    TempFolder dir;
    const std::string file = dir / "vistrel.ini";
    {
        // The block ends the writing object before the reading one is made.
        Choices kept(file);
        for (std::size_t i = 0; i < kLookAlikes.size(); ++i) {
            const int n = int(i) + 1;
            // Values follow from the position: the first camera gets 160x120 at 1/1, depth 1 and
            // control value 101, the sixth 960x720 at 6/1, depth 6 and 106.
            kept.SetMode(kLookAlikes[i], VideoMode{kYuyv, 160 * n, 120 * n, {n, 1}});
            kept.SetCopyDepth(kLookAlikes[i], n);
            kept.SetControl(kLookAlikes[i], 0x980900, 100 + n);
        }
        // The third camera is chosen although the sixth was the last to have values set, so
        // Camera() has to return what SetCamera was given and not the camera touched last.
        kept.SetCamera(kLookAlikes[2]);
    }
    const Choices kept(file);  // as the next run reads them
    EXPECT_EQ(kept.Camera(), kLookAlikes[2]);
    for (std::size_t i = 0; i < kLookAlikes.size(); ++i) {
        SCOPED_TRACE(kLookAlikes[i]);
        const int n = int(i) + 1;
        EXPECT_EQ(kept.Mode(kLookAlikes[i]), (VideoMode{kYuyv, 160 * n, 120 * n, {n, 1}}));
        EXPECT_EQ(kept.CopyDepth(kLookAlikes[i]), n);
        EXPECT_EQ(kept.Controls(kLookAlikes[i]),
                  (std::map<std::uint32_t, int>{{0x980900, 100 + n}}));
    }
    EXPECT_FALSE(kept.Mode("v4l2:usb-0000:00:14.0-1|HD.Webcam")) << "a camera never kept";
}

// Each row goes through three stages on one file: an old group is written by hand, Choices reads
// it without changing anything, then a new choice is made and the outcome is read back. The old
// group may be used for a camera only if its "name" entry equals that camera's key, because the
// group name alone fits both `camera` and `other`.
TEST(Choices, ReadsWhatAnEarlierVersionKeptWhereItSaysWhose) {
    const std::string camera = "v4l2:usb-0000:00:14.0-1|HD Webcam";
    const std::string other = "v4l2:usb-0000:00:14.0-1|HD_Webcam";  // the same old group
    const struct {
        const char* what;
        const char* name;  // the old group's "name"; none when null
        bool camerasOwn;   // what it holds is `camera`'s
    } rows[] = {
        {"the camera's own", camera.c_str(), true},
        {"another camera's, which shared the group", other.c_str(), false},
        {"a group that does not say whose it is", nullptr, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new folder for each row keeps what one row wrote from reaching the next.
        TempFolder dir;
        const std::string file = dir / "vistrel.ini";
        {
            // As an earlier version wrote it.
            QSettings old(QString::fromStdString(file), QSettings::IniFormat);
            // The old values go in through plain QSettings, whose destructor writes them out at
            // the end of this block, before Choices opens the file.
            const QString group = LegacyGroup(camera);
            if (row.name) {
                old.setValue(group + "/name", row.name);
            }
            old.setValue(group + "/mode", "YUYV 640x360 30/1");
            old.setValue(group + "/depth", 24);
            // A control's id is the entry's name in hexadecimal without a prefix, so this is the
            // 0x980900 looked for below.
            old.setValue(group + "/controls/980900", 200);
        }
        const VideoMode mode{kYuyv, 640, 360, {30, 1}};
        const std::map<std::uint32_t, int> controls{{0x980900, 200}};
        {
            const Choices kept(file);
            // Comparing the result of == with camerasOwn covers both cases: the old value must be
            // found when the group is the camera's, and must not be returned when it isn't. An
            // empty mode compares unequal to any mode.
            EXPECT_EQ(kept.Mode(camera) == mode, row.camerasOwn);
            EXPECT_EQ(kept.CopyDepth(camera) == 24, row.camerasOwn);
            EXPECT_EQ(kept.Controls(camera) == controls, row.camerasOwn);
            // The null check has to come first, since comparing a std::string with a null pointer
            // is undefined. The second == compares the text, not the addresses.
            if (row.name && row.name == other) {
                EXPECT_EQ(kept.Mode(other), mode) << "the camera that wrote it last reads it";
            }
        }
        // A new choice moves what was kept into the camera's own group.
        {
            Choices kept(file);
            // The id differs from the old 0x980900, so an old value lost in the move can't be
            // hidden by the new one.
            kept.SetControl(camera, 0x980901, 7);
        }
        const Choices kept(file);
        // Where the group was the camera's own, both controls are expected, 0x980900 at 200 and
        // 0x980901 at 7. Otherwise just the new one is, with nothing taken over from the other
        // camera.
        std::map<std::uint32_t, int> now{{0x980901, 7}};
        if (row.camerasOwn) {
            now.insert(controls.begin(), controls.end());
        }
        EXPECT_EQ(kept.Controls(camera), now);
        EXPECT_EQ(kept.Mode(camera) == mode, row.camerasOwn);
        EXPECT_EQ(kept.CopyDepth(camera) == 24, row.camerasOwn);
        const QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
        // Looks at the file's groups directly, because Choices doesn't tell where a value came
        // from. A group that may belong to another camera must survive, or that camera would lose
        // its choices.
        EXPECT_EQ(settings.childGroups().contains(LegacyGroup(camera)), !row.camerasOwn)
            << "the old group stays only while it is not the camera's";
    }
}

// A kept value may be used again only if the control still exists, can be set, and takes that
// value.
TEST(KeptValueFits, OnlyWhatTheControlTakesNow) {
    using Kind = Control::Kind;
    // Ids are one more than the index, so id 3 in the rows below means controls[2]; id 9 matches
    // none.
    std::vector<Control> controls(5);
    controls[0] = {1, Kind::Integer, "Brightness", 0, 255, 1, 128, false, false, {}};
    controls[1] = {2, Kind::Boolean, "Auto", 0, 1, 1, 1, false, false, {}};
    // The range is 0 to 3 but the items are 0 and 2, so a range check alone would wrongly accept
    // 1.
    controls[2] = {3, Kind::Menu, "Power line", 0,     3,
                   1, 1,          false,        false, {{0, "Off"}, {2, "60 Hz"}}};
    // The kept value 50 lies inside 0 to 100, so it is the read-only flag that has to refuse it.
    controls[3] = {4, Kind::Integer, "Exposure", 0, 100, 1, 50, true, false, {}};
    // The value 0 is within this range of 0 to 0; a button is refused for its kind, as it has no
    // value to restore.
    controls[4] = {5, Kind::Button, "Reset", 0, 0, 1, 0, false, false, {}};
    const struct {
        const char* what;
        std::uint32_t id;
        int value;
        bool fits;
    } rows[] = {
        {"inside the range", 1, 200, true},
        {"at the lower end", 1, 0, true},
        {"at the upper end", 1, 255, true},
        {"below the range", 1, -1, false},
        {"above the range", 1, 256, false},
        {"a switch", 2, 1, true},
        {"a switch out of range", 2, 2, false},
        {"a menu's item", 3, 2, true},
        {"a hole in a menu", 3, 1, false},
        {"read-only", 4, 50, false},
        {"a button", 5, 0, false},
        {"a control the camera no longer has", 9, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(KeptValueFits(controls, row.id, row.value), row.fits);
    }
}

// Format, size and rate must match together in one entry. YUYV, 1280x720 and 30/1 all occur in the
// list, yet YUYV offers that size at 10/1 only, so the combination is refused. Rates are compared
// by value: 60/2 passes for 30/1.
TEST(Offers, TheKeptModeOnlyAsTheCameraOffersIt) {
    const std::vector<PixelFormat> formats = {
        {kYuyv, "YUYV", {{640, 480, {{30, 1}, {15, 1}}}, {1280, 720, {{10, 1}}}}},
        {kMjpeg, "MJPG", {{1280, 720, {{30, 1}}}}},
    };
    const struct {
        const char* what;
        VideoMode mode;
        bool offered;
    } rows[] = {
        {"as offered", {kYuyv, 640, 480, {30, 1}}, true},
        {"another rate of that size", {kYuyv, 640, 480, {15, 1}}, true},
        {"the same rate written otherwise", {kYuyv, 640, 480, {60, 2}}, true},
        {"a rate not offered", {kYuyv, 640, 480, {25, 1}}, false},
        {"a size not offered", {kYuyv, 800, 600, {30, 1}}, false},
        {"a rate of another format", {kYuyv, 1280, 720, {30, 1}}, false},
        {"a format not offered", {Fourcc('N', 'V', '1', '2'), 640, 480, {30, 1}}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Offers(formats, row.mode), row.offered);
    }
    // Even the mode accepted in the first row is refused when the camera lists no formats.
    EXPECT_FALSE(Offers({}, rows[0].mode));
}

// The node is added to labels that occur more than once and to no others, so "vivid" stays plain
// between two "HD Webcam" entries.
TEST(CameraLabels, CamerasThatShareALabelAreToldApartByTheirNodes) {
    const struct {
        const char* what;
        std::vector<std::string> cards;
        std::vector<std::string> labels;
    } rows[] = {
        {"all different", {"vivid", "HD Webcam"}, {"vivid", "HD Webcam"}},
        {"two the same",
         {"HD Webcam", "vivid", "HD Webcam"},
         {"HD Webcam (/dev/video0)", "vivid", "HD Webcam (/dev/video2)"}},
        {"three the same",
         {"Cam", "Cam", "Cam"},
         {"Cam (/dev/video0)", "Cam (/dev/video1)", "Cam (/dev/video2)"}},
        {"none", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<Camera> cameras;
        for (std::size_t i = 0; i < row.cards.size(); ++i) {
            // The node number is the camera's place in the row, which is why the third card is
            // expected with /dev/video2.
            cameras.push_back(
                {"v4l2:" + std::to_string(i), row.cards[i], "/dev/video" + std::to_string(i)});
        }
        // Labels are changed in place and the cameras keep their order, so the results can be
        // compared by position.
        TellLabelsApart(cameras);
        std::vector<std::string> labels;
        for (const Camera& c : cameras) {
            labels.push_back(c.label);
        }
        EXPECT_EQ(labels, row.labels);
    }
}

}  // namespace
