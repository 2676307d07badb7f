// The multimedia layer's answers: MCI command texts, the wave call's results
// and the attribute query. Sounds go nowhere: no sound server is reachable.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/winmm/FileAttributes.h"
#include "platform/winmm/Winmm.h"
#include "tests/sound/MidiFile.h"
#include "tests/sound/PulseFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Feeds command strings, sound names and paths to the multimedia calls and checks the codes they
// return. Each test gets a fresh folder, which SetUp fills with good, broken and oddly named files
// before the test body runs. Opened devices are known by alias and outlive the call that opened
// them, so TearDown closes them all while the folder still exists.
class WinmmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("PULSE_SERVER", "unix:/nonexistent/socket", 1);
        ASSERT_TRUE(vtest::WriteMidiFile(Path("tune.mid")));
        fs::create_directories(Path("my tunes"));
        ASSERT_TRUE(vtest::WriteMidiFile(Path("my tunes/tune one.mid")));
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test opens the file.
        std::ofstream(Path("junk.mid")) << "this is no MIDI file";
        // The same tune in a RIFF "RMID" form.
        std::ifstream in(Path("tune.mid"), std::ios::binary);
        const std::string smf{std::istreambuf_iterator<char>(in), {}};
        // Lowest byte first, as RIFF sizes need: 300 (0x12C) becomes 2C 01 00 00.
        auto le32 = [](std::size_t n) {
            return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
        };
        const std::string chunk = "data" + le32(smf.size()) + smf;
        // The RIFF size counts the four letters of "RMID" plus the whole data chunk, but not its
        // own eight-byte header. A 100-byte tune makes a 108-byte chunk, a size field of 112 and a
        // 120-byte file.
        std::ofstream(Path("tune.rmi"), std::ios::binary)
            << "RIFF" << le32(4 + chunk.size()) << "RMID" << chunk;
        // Needs sox on the PATH; without it the assertion fails every test of this fixture,
        // including those that play no wave.
        ASSERT_EQ(
            std::system(
                ("sox -n -r 44100 -b 16 -c 1 '" + Path("hi.wav") + "' synth 0.2 sine 440").c_str()),
            0);
    }
    void TearDown() override { mciSendStringA("close all", nullptr, 0, nullptr); }

    std::string Path(const char* name) const { return dir_ / name; }
    static MCIERROR Send(const std::string& command) {
        return mciSendStringA(command.c_str(), nullptr, 0, nullptr);
    }

    TempFolder dir_;
};

TEST_F(WinmmTest, AnswersWhatItCannotDoWithAnError) {
    struct Case {
        std::string command;
        MCIERROR expected;
    };
    // No row opens anything successfully, so alias a never exists. The rows that play a therefore
    // show that the command's wording is judged before the alias is looked up.
    const std::vector<Case> cases = {
        {"play nothing from 0", MCIERR_UNKNOWN_DEVICE},
        {"stop nothing", MCIERR_UNKNOWN_DEVICE},
        {"close nothing", MCIERR_UNKNOWN_DEVICE},
        {"open \"" + Path("missing.mid") + "\" type sequencer alias a", MCIERR_CANNOT_OPEN_FILE},
        {"open \"" + Path("junk.mid") + "\" type sequencer alias a", MCIERR_CANNOT_OPEN_FILE},
        {"open \"" + Path("my tunes") + "\" type sequencer alias a", MCIERR_CANNOT_OPEN_FILE},
        {"open \"" + Path("tune.mid") + "\" type waveaudio alias a", MCIERR_UNSUPPORTED_DEVICE},
        {"open \"" + Path("tune.mid") + " type sequencer alias a", MCIERR_BAD_SYNTAX},
        {"open \"" + Path("tune.mid") + "\" type sequencer alias", MCIERR_BAD_SYNTAX},
        {"play a from soon", MCIERR_BAD_SYNTAX},
        {"play a wait", MCIERR_UNSUPPORTED_FUNCTION},
        {"rewind a", MCIERR_UNKNOWN_COMMAND},
        {"", MCIERR_UNKNOWN_COMMAND},
        {"close all", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Send(c.command), c.expected) << c.command;
    }
}

TEST_F(WinmmTest, ASequencerLivesFromOpenToClose) {
    const std::string open = "open \"" + Path("tune.mid") + "\" type sequencer alias MidiDemo";
    EXPECT_EQ(Send(open), 0u);
    // Differs from the open alias only in case, so the clash shows that aliases ignore case.
    EXPECT_EQ(Send("open \"" + Path("tune.mid") + "\" type sequencer alias mididemo"),
              MCIERR_NAME_IN_USE);
    // Filled beforehand so that the empty reply below proves the call wrote a terminator.
    char reply[8] = "xxxxxxx";
    EXPECT_EQ(mciSendStringA("PLAY MidiDemo FROM 0", reply, sizeof reply, nullptr), 0u);
    EXPECT_STREQ(reply, "");
    EXPECT_EQ(Send("stop mididemo"), 0u);
    EXPECT_EQ(Send("play MidiDemo from 0"), 0u);
    EXPECT_EQ(Send("open \"" + Path("my tunes/tune one.mid") + "\" type sequencer alias b"), 0u);
    EXPECT_EQ(Send("close b"), 0u);
    // The path is unquoted here, so this relies on the temporary folder's path having no spaces.
    EXPECT_EQ(Send("open " + Path("tune.rmi") + " type sequencer alias c"), 0u);
    EXPECT_EQ(Send("stop b"), MCIERR_UNKNOWN_DEVICE);
    // MidiDemo and c are still open at this point; b is already gone.
    EXPECT_EQ(Send("close all"), 0u);
    EXPECT_EQ(Send("stop MidiDemo"), MCIERR_UNKNOWN_DEVICE);
    EXPECT_EQ(Send(open), 0u);  // the name is free again
}

TEST_F(WinmmTest, PlaySoundStartsOnlyWhatItCanRead) {
    EXPECT_TRUE(PlaySoundA(Path("hi.wav").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(PlaySoundA(Path("missing.wav").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    // The folder exists, so existence alone is not enough for success.
    EXPECT_FALSE(PlaySoundA(Path("my tunes").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    // Waiting for the end is not offered; the caller learns so.
    EXPECT_FALSE(PlaySoundA(Path("hi.wav").c_str(), nullptr, SND_FILENAME));
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, SND_PURGE));
}

TEST_F(WinmmTest, FileAttributes) {
    const std::string readOnly = Path("read-only.wav");
    // Written before the chmod, since mode 0444 would normally refuse opening it for writing.
    std::ofstream(readOnly) << "x";
    ::chmod(readOnly.c_str(), 0444);
    EXPECT_EQ(GetFileAttributesA(Path("tune.mid").c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesA(readOnly.c_str()), FILE_ATTRIBUTE_READONLY);
    // Masked, so other attribute bits on a folder do not matter, unlike the exact matches above.
    EXPECT_EQ(GetFileAttributesA(Path("my tunes").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA(Path("missing.mid").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(""), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
