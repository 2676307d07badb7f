/*
 * Chooses the text to show for a camera control and for the entries of its menus. Two constant
 * tables map the ids and menu values of standard V4L2 controls to English texts. ShownName and
 * ShownItem each search one table, and a hit goes through InTheLanguage, which translates the text
 * or falls back on what the driver said. A miss gives the driver's text unchanged, so a control
 * without a row here still gets its label.
 */
#include "ControlNames.h"

#include <linux/videodev2.h>

#include <cstdint>

#include "platform/language/Translate.h"

namespace platform::videocap {

namespace {

// The name is the untranslated text, which is also the key that Tr looks up.
struct Named {
    std::uint32_t id;
    const char* name;
};

// TRANSLATE_NOOP marks a text for the translation tools and leaves it untranslated, so the table
// can be constexpr. The context in each row must stay the same as the one InTheLanguage passes to
// Tr, or the translation is not found. Rows are matched by id.
constexpr Named kControls[] = {
    {V4L2_CID_BRIGHTNESS, TRANSLATE_NOOP("platform::videocap::Controls", "Brightness")},
    {V4L2_CID_CONTRAST, TRANSLATE_NOOP("platform::videocap::Controls", "Contrast")},
    {V4L2_CID_SATURATION, TRANSLATE_NOOP("platform::videocap::Controls", "Saturation")},
    {V4L2_CID_HUE, TRANSLATE_NOOP("platform::videocap::Controls", "Hue")},
    {V4L2_CID_AUTO_WHITE_BALANCE,
     TRANSLATE_NOOP("platform::videocap::Controls", "White Balance, Automatic")},
    {V4L2_CID_DO_WHITE_BALANCE, TRANSLATE_NOOP("platform::videocap::Controls", "Do White Balance")},
    {V4L2_CID_RED_BALANCE, TRANSLATE_NOOP("platform::videocap::Controls", "Red Balance")},
    {V4L2_CID_BLUE_BALANCE, TRANSLATE_NOOP("platform::videocap::Controls", "Blue Balance")},
    {V4L2_CID_GAMMA, TRANSLATE_NOOP("platform::videocap::Controls", "Gamma")},
    {V4L2_CID_EXPOSURE, TRANSLATE_NOOP("platform::videocap::Controls", "Exposure")},
    {V4L2_CID_AUTOGAIN, TRANSLATE_NOOP("platform::videocap::Controls", "Gain, Automatic")},
    {V4L2_CID_GAIN, TRANSLATE_NOOP("platform::videocap::Controls", "Gain")},
    {V4L2_CID_HFLIP, TRANSLATE_NOOP("platform::videocap::Controls", "Horizontal Flip")},
    {V4L2_CID_VFLIP, TRANSLATE_NOOP("platform::videocap::Controls", "Vertical Flip")},
    {V4L2_CID_POWER_LINE_FREQUENCY,
     TRANSLATE_NOOP("platform::videocap::Controls", "Power Line Frequency")},
    {V4L2_CID_HUE_AUTO, TRANSLATE_NOOP("platform::videocap::Controls", "Hue, Automatic")},
    {V4L2_CID_WHITE_BALANCE_TEMPERATURE,
     TRANSLATE_NOOP("platform::videocap::Controls", "White Balance Temperature")},
    {V4L2_CID_SHARPNESS, TRANSLATE_NOOP("platform::videocap::Controls", "Sharpness")},
    {V4L2_CID_BACKLIGHT_COMPENSATION,
     TRANSLATE_NOOP("platform::videocap::Controls", "Backlight Compensation")},
    {V4L2_CID_AUTOBRIGHTNESS,
     TRANSLATE_NOOP("platform::videocap::Controls", "Brightness, Automatic")},
    {V4L2_CID_COLORFX, TRANSLATE_NOOP("platform::videocap::Controls", "Color Effects")},
    {V4L2_CID_ROTATE, TRANSLATE_NOOP("platform::videocap::Controls", "Rotate")},
    {V4L2_CID_EXPOSURE_AUTO, TRANSLATE_NOOP("platform::videocap::Controls", "Auto Exposure")},
    {V4L2_CID_EXPOSURE_ABSOLUTE,
     TRANSLATE_NOOP("platform::videocap::Controls", "Exposure Time, Absolute")},
    {V4L2_CID_EXPOSURE_AUTO_PRIORITY,
     TRANSLATE_NOOP("platform::videocap::Controls", "Exposure, Dynamic Framerate")},
    {V4L2_CID_AUTO_EXPOSURE_BIAS,
     TRANSLATE_NOOP("platform::videocap::Controls", "Auto Exposure, Bias")},
    {V4L2_CID_PAN_RELATIVE, TRANSLATE_NOOP("platform::videocap::Controls", "Pan, Relative")},
    {V4L2_CID_TILT_RELATIVE, TRANSLATE_NOOP("platform::videocap::Controls", "Tilt, Relative")},
    {V4L2_CID_PAN_RESET, TRANSLATE_NOOP("platform::videocap::Controls", "Pan, Reset")},
    {V4L2_CID_TILT_RESET, TRANSLATE_NOOP("platform::videocap::Controls", "Tilt, Reset")},
    {V4L2_CID_PAN_ABSOLUTE, TRANSLATE_NOOP("platform::videocap::Controls", "Pan, Absolute")},
    {V4L2_CID_TILT_ABSOLUTE, TRANSLATE_NOOP("platform::videocap::Controls", "Tilt, Absolute")},
    {V4L2_CID_FOCUS_ABSOLUTE, TRANSLATE_NOOP("platform::videocap::Controls", "Focus, Absolute")},
    {V4L2_CID_FOCUS_RELATIVE, TRANSLATE_NOOP("platform::videocap::Controls", "Focus, Relative")},
    {V4L2_CID_FOCUS_AUTO,
     TRANSLATE_NOOP("platform::videocap::Controls", "Focus, Automatic Continuous")},
    {V4L2_CID_ZOOM_ABSOLUTE, TRANSLATE_NOOP("platform::videocap::Controls", "Zoom, Absolute")},
    {V4L2_CID_ZOOM_RELATIVE, TRANSLATE_NOOP("platform::videocap::Controls", "Zoom, Relative")},
    {V4L2_CID_ZOOM_CONTINUOUS, TRANSLATE_NOOP("platform::videocap::Controls", "Zoom, Continuous")},
    {V4L2_CID_IRIS_ABSOLUTE, TRANSLATE_NOOP("platform::videocap::Controls", "Iris, Absolute")},
    {V4L2_CID_IRIS_RELATIVE, TRANSLATE_NOOP("platform::videocap::Controls", "Iris, Relative")},
    {V4L2_CID_PRIVACY, TRANSLATE_NOOP("platform::videocap::Controls", "Privacy")},
    {V4L2_CID_WIDE_DYNAMIC_RANGE,
     TRANSLATE_NOOP("platform::videocap::Controls", "Wide Dynamic Range")},
    {V4L2_CID_IMAGE_STABILIZATION,
     TRANSLATE_NOOP("platform::videocap::Controls", "Image Stabilization")},
    {V4L2_CID_ISO_SENSITIVITY, TRANSLATE_NOOP("platform::videocap::Controls", "ISO Sensitivity")},
    {V4L2_CID_SCENE_MODE, TRANSLATE_NOOP("platform::videocap::Controls", "Scene Mode")},
};

// An entry is known by its control and value together, since a value means something only within
// its control: 1 is 50 Hz for the power line frequency but Manual Mode for the automatic exposure.
struct Item {
    std::uint32_t id;
    int value;
    const char* text;
};

// Covers the menus of two controls. Entries of other menus, and values without a row here, keep
// the driver's text.
constexpr Item kItems[] = {
    {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CID_POWER_LINE_FREQUENCY_DISABLED,
     TRANSLATE_NOOP("platform::videocap::Controls", "Disabled")},
    {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CID_POWER_LINE_FREQUENCY_50HZ,
     TRANSLATE_NOOP("platform::videocap::Controls", "50 Hz")},
    {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CID_POWER_LINE_FREQUENCY_60HZ,
     TRANSLATE_NOOP("platform::videocap::Controls", "60 Hz")},
    {V4L2_CID_POWER_LINE_FREQUENCY, V4L2_CID_POWER_LINE_FREQUENCY_AUTO,
     TRANSLATE_NOOP("platform::videocap::Controls", "Auto")},
    {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_AUTO,
     TRANSLATE_NOOP("platform::videocap::Controls", "Auto Mode")},
    {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL,
     TRANSLATE_NOOP("platform::videocap::Controls", "Manual Mode")},
    {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_SHUTTER_PRIORITY,
     TRANSLATE_NOOP("platform::videocap::Controls", "Shutter Priority Mode")},
    {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_APERTURE_PRIORITY,
     TRANSLATE_NOOP("platform::videocap::Controls", "Aperture Priority Mode")},
};

// The language's word for a standard text, or the driver's where it has none.
std::string InTheLanguage(const char* standard, const std::string& driverText) {
    // Looked up at each call and not stored, so the answer follows what Tr gives at that time.
    std::string shown = Tr("platform::videocap::Controls", standard);
    // This compares characters, not pointers, as shown is a std::string. If a driver calls
    // brightness "Luma" and Tr gives "Helligkeit", that is shown; if Tr gives "Brightness" back,
    // "Luma" is. A translation spelled exactly like the standard text therefore counts as none.
    return shown != standard ? shown : driverText;
}

}  // namespace

// The id alone decides which row applies. The driver's name is not compared with anything, so an
// unusual spelling of it does not keep a standard control from being translated.
std::string ShownName(const Control& c) {
    for (const Named& n : kControls) {
        if (n.id == c.id) {
            return InTheLanguage(n.name, c.name);
        }
    }
    // Reached for an id that is not in the table, such as a control private to one driver.
    return c.name;
}

// Works as ShownName does, but needs both the control's id and the value to match. The value is
// the menu index that QueryControls stores with each item, not the row's position in a list, which
// can differ where the menu has holes.
std::string ShownItem(const Control& c, int value, const std::string& text) {
    for (const Item& item : kItems) {
        if (item.id == c.id && item.value == value) {
            return InTheLanguage(item.text, text);
        }
    }
    // No row fits, as with integer menus, whose text is the number QueryControls wrote out.
    return text;
}

}  // namespace platform::videocap
