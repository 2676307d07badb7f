// What the sound player asks of the wave service and the MCI sequencer, in
// order, for each kind of request.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "PulseFixture.h"
#include "RecordingBackend.h"
#include "sound/SoundPlayer.h"

namespace {

namespace fs = std::filesystem;

// The expected log entries, spelled exactly as RecordingBackend writes them: a null name becomes
// NULL and the flags appear as lower-case hex without leading zeros.
const std::string kPurge = "PlaySoundA(NULL, 0x40)";
const std::string kStopMidi = "stop MidiDemo";
const std::string kCloseAll = "close all";
const std::string kPlayMidi = "play MidiDemo from 0";
std::string Wave(const std::string& name) {
    return "PlaySoundA(" + name + ", 0x20001)";
}
// Must stay identical to the text RecordingBackend::SendString builds from failingOpens. If the
// two drifted apart, the failing cases would get success instead of an error.
std::string Open(const std::string& name) {
    return "open \"" + name + "\" type sequencer alias MidiDemo";
}

// Runs in a directory of its own, so that requests name files there.
class SoundPlayerTest : public ::testing::Test {
protected:
    // The old directory is saved before the change so that TearDown can go back. c_szMidiFile is
    // static and outlives each player, so a name left by an earlier test could turn a first open
    // into a mere restart.
    void SetUp() override {
        old_ = fs::current_path();
        fs::current_path(dir_.Path());
        CSoundPlayer::c_szMidiFile.clear();
    }
    // Runs before the fixture's members are destroyed, so the process has left the directory by
    // the time dir_ goes.
    void TearDown() override { fs::current_path(old_); }

    // A bare name such as "tune.mid" has an empty parent path; making it absolute first gives
    // create_directories a real directory.
    static void Touch(const fs::path& path) {
        fs::create_directories(fs::absolute(path).parent_path());
        std::ofstream(path) << "x";
    }

    TempFolder dir_;
    fs::path old_;
    // Installs itself as the back end when constructed. Declared before player_, it is in place
    // before the player exists and is destroyed after it.
    vtest::RecordingBackend backend_;
    CSoundPlayer player_;
};

struct Stop {};
using Request = std::variant<std::string, Stop>;  // Play(name), or Stop()

// One player's run: the requests made in turn, the file names whose open command is refused, and
// the full log expected at the end.
struct SequenceCase {
    const char* what;
    std::vector<Request> requests;
    std::vector<std::string> failingOpens;
    std::vector<std::string> expected;
};

TEST_F(SoundPlayerTest, SendsTheCommandsInOrder) {
    // 200 + 1 + 204 = 405 characters in all, split by a slash so that each part stays within the
    // 255 bytes that common file systems allow for a name.
    const std::string longName = std::string(200, 'd') + "/" + std::string(200, 'e') + ".mid";
    const std::vector<std::string> firstTune = {kPurge, kStopMidi, kCloseAll, Open("tune.mid"),
                                                kPlayMidi};
    // Takes the first list by value, so appending to it leaves firstTune intact for the other
    // cases.
    auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<SequenceCase> cases = {
        {"the first MIDI name opens the file", {"tune.mid"}, {}, firstTune},
        {"the same name again restarts it without reopening",
         {"tune.mid", "tune.mid"},
         {},
         then(firstTune, {kPurge, kStopMidi, kPlayMidi})},
        {"a name differing in case reopens",
         {"tune.mid", "TUNE.MID"},
         {},
         then(firstTune, {kPurge, kStopMidi, kCloseAll, Open("TUNE.MID"), kPlayMidi})},
        {"a wave after a MIDI stops it without closing; the MIDI then restarts",
         {"tune.mid", "hi.wav", "tune.mid"},
         {},
         then(firstTune, {kPurge, kStopMidi, Wave("hi.wav"), kPurge, kStopMidi, kPlayMidi})},
        {"Stop with nothing playing makes both requests", {Stop{}}, {}, {kPurge, kStopMidi}},
        {"a failed open sends no play, and the same name is tried again",
         {"bad.mid", "bad.mid"},
         {"bad.mid"},
         {kPurge, kStopMidi, kCloseAll, Open("bad.mid"), kPurge, kStopMidi, kCloseAll,
          Open("bad.mid")}},
        {"after a failed open the earlier name, closed by it, is opened again",
         {"tune.mid", "bad.mid", "tune.mid"},
         {"bad.mid"},
         then(then(firstTune, {kPurge, kStopMidi, kCloseAll, Open("bad.mid")}),
              {kPurge, kStopMidi, kCloseAll, Open("tune.mid"), kPlayMidi})},
        {"a name of any length goes whole into the open command",
         {longName, longName},
         {},
         {kPurge, kStopMidi, kCloseAll, Open(longName), kPlayMidi, kPurge, kStopMidi, kPlayMidi}},
    };
    // Play asks for nothing when the file is missing, so every name used must exist. That includes
    // bad.mid, whose failure comes from the back end and not from the disk.
    for (const char* name : {"tune.mid", "TUNE.MID", "hi.wav", "bad.mid"}) {
        Touch(name);
    }
    Touch(longName);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would find tune.mid still remembered from the first and
        // would log a restart where an open is expected.
        CSoundPlayer::c_szMidiFile.clear();
        backend_.log.clear();
        backend_.failingOpens = {c.failingOpens.begin(), c.failingOpens.end()};
        for (const auto& request : c.requests) {
            if (const auto* name = std::get_if<std::string>(&request)) {
                player_.Play(name->c_str());
            } else {
                player_.Stop();
            }
        }
        // Comparing the whole log also catches surplus requests and a wrong order.
        EXPECT_EQ(backend_.log, c.expected);
    }
}

enum class Path { Wave, Midi, None };

// The kind says what is put on disk under the name before Play is called, and the path says which
// requests must follow.
struct NameCase {
    const char* name;
    enum { File, Directory, Missing } kind;
    Path path;
};

// Letter case in the extension must not matter, yet the name has to reach the command as given. In
// "my.sounds/hi" the last dot belongs to the directory, so what follows it is no known extension.
TEST_F(SoundPlayerTest, ChoosesThePathByTheLastDot) {
    const std::vector<NameCase> cases = {
        {"HI.WAV", NameCase::File, Path::Wave},
        {"hi.Wav", NameCase::File, Path::Wave},
        {"tune.MIDI", NameCase::File, Path::Midi},
        {"tune.Mid", NameCase::File, Path::Midi},
        {"tune.rmi", NameCase::File, Path::Midi},
        {"tune", NameCase::File, Path::None},
        {"tune.", NameCase::File, Path::None},
        {"tune.mp3", NameCase::File, Path::None},
        {"hi.wave", NameCase::File, Path::None},
        {"x.wav", NameCase::Directory, Path::None},
        {"my.sounds/hi", NameCase::File, Path::None},
        {"my.sounds/hi.wav", NameCase::File, Path::Wave},
        {"goodbye.wav", NameCase::Missing, Path::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A Missing name matches neither branch, so nothing is created for it.
        if (c.kind == NameCase::File) {
            Touch(c.name);
        } else if (c.kind == NameCase::Directory) {
            fs::create_directories(c.name);
        }
        CSoundPlayer::c_szMidiFile.clear();
        backend_.log.clear();
        player_.Play(c.name);
        switch (c.path) {
            case Path::Wave:
                EXPECT_EQ(backend_.log,
                          (std::vector<std::string>{kPurge, kStopMidi, Wave(c.name)}));
                break;
            case Path::Midi:
                EXPECT_EQ(backend_.log, (std::vector<std::string>{kPurge, kStopMidi, kCloseAll,
                                                                  Open(c.name), kPlayMidi}));
                break;
            case Path::None:
                // Nothing is asked, so whatever sounds goes on sounding.
                EXPECT_EQ(backend_.log, std::vector<std::string>{});
                break;
        }
    }
}

}  // namespace
