#include <gtest/gtest.h>

#include "app/DisplayPlatform.h"

TEST(DisplayPlatform, XWhereTheSessionHasItWaylandWithoutAndAnOutrightChoiceStays) {
    const struct {
        bool chosen, wayland, x;
        const char* platform;
    } cases[] = {
        {false, true, true, "xcb"},       // Wayland session with XWayland
        {false, true, false, "wayland"},  // Wayland alone
        {false, false, true, ""},         // X11 session: the toolkit's own default
        {true, true, true, ""},           // QT_QPA_PLATFORM or -platform given
        {true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << c.wayland << c.x);
        EXPECT_EQ(app::PlatformFor({c.chosen, c.wayland, c.x}), c.platform);
    }
}
