// Texts in the user's language: which catalogue a list of languages picks,
// what a lookup gives for a good, a doubtful and a missing translation, the
// numbered places, that a damaged catalogue leaves English, and the
// program's windows and the camera's settings in German.
#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/language/Catalogues.h"
#include "platform/language/Translate.h"
#include "platform/toolkit/Resources.h"
#include "platform/videocap/dialogs/ControlNames.h"
#include "res/Resources.h"
#include "tests/common/TempFolder.h"

using namespace platform;

namespace {

const std::string kFixtures = VTEST_CATALOGUES;

class Language : public ::testing::Test {
protected:
    void TearDown() override { LoadCatalogues("fixture", kFixtures, {"en"}); }
};

TEST(Fill, PutsEachArgumentWhereItsNumberStands) {
    struct Case {
        std::string sentence;
        std::vector<std::string_view> args;
        std::string expected;
    } cases[] = {
        {"Could not save %1: %2.",
         {"/a.bmp", "the disk is full"},
         "Could not save /a.bmp: the disk is full."},
        {"%2 konnte: %1", {"eins", "zwei"}, "zwei konnte: eins"},
        {"%1 and %1", {"x"}, "x and x"},
        // What an argument holds is never read as a place.
        {"%1 %2", {"%2", "b"}, "%2 b"},
        // A place without its argument, and signs that are no place, stay.
        {"%3 of 100% %", {"a"}, "%3 of 100% %"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        std::string got;
        if (c.args.size() == 1) {
            got = Fill(c.sentence, {c.args[0]});
        } else {
            got = Fill(c.sentence, {c.args[0], c.args[1]});
        }
        EXPECT_EQ(got, c.expected) << c.sentence;
    }
}

TEST_F(Language, ATranslationIsUsedOnlyWithTheTextsPlaces) {
    ASSERT_EQ(LoadCatalogues("fixture", kFixtures, {"de-DE"}), "de");
    const struct {
        const char* text;
        std::string expected;
    } cases[] = {
        {"Hello", "Hallo"},
        {"Could not save %1: %2.", "%1 konnte nicht gespeichert werden: %2."},
        {"Save %1 as %2", "Save %1 as %2"},  // the translation lost a place
        {"Plain", "Plain"},                  // the translation added one
        {"Not yet", "Not yet"},              // unfinished: not in the catalogue
        {"Never translated", "Never translated"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tr("Fixture", c.text), c.expected) << c.text;
    }
    EXPECT_EQ(Tr("Other context", "Hello"), "Hello");
}

TEST_F(Language, TheFirstLanguageWithACatalogueWinsAndEnglishStopsTheSearch) {
    const struct {
        std::vector<std::string> languages;
        std::string expected;
    } cases[] = {
        {{"de-DE"}, "de"},          {{"de-AT", "en"}, "de"}, {{"de_CH"}, "de"},
        {{"fr-FR", "de"}, "de"},  // no catalogue for French here
        {{"en-US", "de-DE"}, ""},   {{"en_GB"}, ""},         {{"C", "de"}, ""},
        {{"xx-YY", "de"}, "de"},    {{"xx_YY.garbage"}, ""}, {{"", ":", " ", "de"}, "de"},
        {{"zh-Hans-CN", "ar"}, ""},
    };
    for (const auto& c : cases) {
        std::string asked;
        for (const std::string& l : c.languages) {
            asked += "'" + l + "' ";
        }
        EXPECT_EQ(LoadCatalogues("fixture", kFixtures, c.languages), c.expected) << asked;
        EXPECT_EQ(Tr("Fixture", "Hello"), c.expected.empty() ? "Hello" : "Hallo") << asked;
    }
}

TEST_F(Language, ADamagedOrMissingCatalogueLeavesEnglish) {
    const std::string good = ReadFile(kFixtures + "/fixture_de.qm");
    ASSERT_GT(good.size(), 64u);
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"not a catalogue", std::string(200, 'x')},
        {"cut short", good.substr(0, good.size() / 2)},
        {"only its header", good.substr(0, 16)},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        WriteFile(folder / "fixture_de.qm", c.content);
        EXPECT_EQ(LoadCatalogues("fixture", folder.Path(), {"de"}), "") << c.what;
        EXPECT_EQ(Tr("Fixture", "Hello"), "Hello") << c.what;
    }
    TempFolder empty;
    EXPECT_EQ(LoadCatalogues("fixture", empty.Path(), {"de"}), "");
    EXPECT_EQ(LoadCatalogues("fixture", empty / "no such folder", {"de"}), "");
    std::filesystem::create_directory(empty / "fixture_de.qm");
    EXPECT_EQ(LoadCatalogues("fixture", empty.Path(), {"de"}), "");
    EXPECT_EQ(Tr("Fixture", "Hello"), "Hello");
}

// A catalogue with bytes changed anywhere may be read or passed over, but
// never crashes a lookup nor gives an empty text.
TEST_F(Language, ACatalogueWithChangedBytesGivesNoEmptyText) {
    const std::string good = ReadFile(kFixtures + "/fixture_de.qm");
    TempFolder folder;
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const unsigned char change : {0x01, 0x80, 0xFF}) {
            std::string bad = good;
            bad[at] = char(bad[at] ^ change);
            WriteFile(folder / "fixture_de.qm", bad);
            LoadCatalogues("fixture", folder.Path(), {"de"});
            for (const char* text : {"Hello", "Could not save %1: %2.", "Save %1 as %2", "Entry"}) {
                EXPECT_FALSE(Tr("Fixture", text).empty()) << "byte " << at << ", " << text;
            }
        }
    }
}

// The dialogs' texts follow the language: a template found after a change of
// language has the new texts, one found before keeps its own.
TEST_F(Language, TemplatesAndStringsFollowTheLanguage) {
    const ControlTemplate controls[] = {
        {ControlKind::PushButton, 1, "Button", 0, 0, 50, 14},
        {ControlKind::Text, 2, "", 0, 20, 50, 14},
    };
    const DialogTemplate dialogs[] = {
        {7, "Caption", 0, 0, 100, 50, 0, 0, "MS Sans Serif", 8, controls},
    };
    const StringResource strings[] = {{9, "Entry"}};
    const ResourceTable table{dialogs, strings, {}, {}, {}, "FixtureTemplates"};
    const ResourceTable* before = GetResources();
    SetResources(&table);

    const DialogTemplate* english = FindDialogTemplate(7);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->caption, "Caption");
    EXPECT_EQ(LoadString(9), "Entry");

    ASSERT_EQ(LoadCatalogues("fixture", kFixtures, {"de"}), "de");
    const DialogTemplate* german = FindDialogTemplate(7);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->caption, "Titel");
    ASSERT_EQ(german->controls.size(), 2u);
    EXPECT_EQ(german->controls[0].text, "Knopf");
    EXPECT_EQ(german->controls[1].text, "");
    EXPECT_EQ(german->controls[0].cx, 50);
    EXPECT_EQ(LoadString(9), "Eintrag");
    EXPECT_EQ(english->caption, "Caption");

    LoadCatalogues("fixture", kFixtures, {"en"});
    EXPECT_EQ(FindDialogTemplate(7)->caption, "Caption");
    SetResources(before);
}

// Arabic turns the application right to left through its catalogue; English
// turns it back.
TEST_F(Language, TheProgramsArabicCatalogueTurnsTheLayoutRightToLeft) {
    const std::string program = VTEST_PROGRAM_CATALOGUES;
    ASSERT_EQ(LoadCatalogues("vistrel", program, {"ar"}), "ar");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ASSERT_EQ(LoadCatalogues("vistrel", program, {"de"}), "de");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    LoadCatalogues("vistrel", program, {"en"});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace

namespace {

// The program's own windows in German, from its resources and its catalogue.
TEST_F(Language, TheProgramsWindowsReadTheirCatalogue) {
    const ResourceTable* before = GetResources();
    SetResources(&VistrelResources());
    ASSERT_EQ(LoadCatalogues("vistrel", VTEST_PROGRAM_CATALOGUES, {"de-DE"}), "de");
    const DialogTemplate* main = FindDialogTemplate(IDD_VISTREL_DIALOG);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->controls[0].text, "BEENDEN");
    EXPECT_EQ(LoadString(IDS_ABOUTBOX), "&Über Vistrel...");
    LoadCatalogues("vistrel", VTEST_PROGRAM_CATALOGUES, {"en"});
    EXPECT_EQ(FindDialogTemplate(IDD_VISTREL_DIALOG)->controls[0].text, "EXIT");
    EXPECT_EQ(LoadString(IDS_ABOUTBOX), "&About Vistrel...");
    SetResources(before);
}

// V4L2's standard controls are named in the language by their id; English,
// and a name a driver makes up, show what the driver gives.
TEST_F(Language, StandardCameraControlsAreNamedByTheirId) {
    using videocap::Control;
    const auto control = [](std::uint32_t id, const char* name) {
        Control c;
        c.id = id;
        c.name = name;
        return c;
    };
    const struct {
        Control control;
        std::string english, german;
    } names[] = {
        {control(V4L2_CID_BRIGHTNESS, "Brightness"), "Brightness", "Helligkeit"},
        // The driver's own wording of a standard control.
        {control(V4L2_CID_AUTO_WHITE_BALANCE, "White Balance Temperature, Auto"),
         "White Balance Temperature, Auto", "Weißabgleich, automatisch"},
        {control(V4L2_CID_POWER_LINE_FREQUENCY, "Power Line Frequency"), "Power Line Frequency",
         "Netzfrequenz"},
        {control(V4L2_CID_USER_BASE + 0x1000, "Vendor Magic"), "Vendor Magic", "Vendor Magic"},
    };
    const Control power = control(V4L2_CID_POWER_LINE_FREQUENCY, "Power Line Frequency");
    const Control gain = control(V4L2_CID_GAIN, "Gain");
    const struct {
        const Control* control;
        int value;
        const char* text;
        std::string english, german;
    } items[] = {
        {&power, V4L2_CID_POWER_LINE_FREQUENCY_DISABLED, "Disabled", "Disabled", "Aus"},
        {&power, V4L2_CID_POWER_LINE_FREQUENCY_AUTO, "Auto", "Auto", "Automatisch"},
        {&power, 7, "Seven", "Seven", "Seven"},
        {&gain, 0, "Disabled", "Disabled", "Disabled"},
    };
    for (const bool german : {false, true}) {
        LoadCatalogues("vistrel", VTEST_PROGRAM_CATALOGUES, {german ? "de" : "en"});
        for (const auto& n : names) {
            EXPECT_EQ(videocap::ShownName(n.control), german ? n.german : n.english)
                << n.control.name;
        }
        for (const auto& i : items) {
            EXPECT_EQ(videocap::ShownItem(*i.control, i.value, i.text),
                      german ? i.german : i.english)
                << i.control->name << " " << i.text;
        }
    }
}

}  // namespace
