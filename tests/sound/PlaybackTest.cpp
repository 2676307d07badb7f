// Sounds really played, as a private sound server's null sink heard them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MidiFile.h"
#include "PulseFixture.h"
#include "sound/SoundPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSound = 0.05;     // a peak above this is something heard
constexpr double kSilence = 0.003;  // below this, nothing (-50 dBFS)

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Start()) << server_.Error();
        server_.UseInThisProcess();
        ASSERT_TRUE(recording_.Start()) << recording_.Error();
    }

    // Waits until the recording holds `seconds`; the time it ends at then,
    // after which anything heard came later.
    double Recorded(double seconds) {
        double end = 0;
        recording_.WaitFor(0, 1.0, [&](const vtest::SoFar& so) {
            end = so.end;
            return so.end >= seconds;
        });
        return end;
    }
    // Waits until something louder than `threshold` is heard from `from` on;
    // the time it was first heard, or -1.
    double Heard(double from, double threshold) {
        double first = -1;
        recording_.WaitFor(from, threshold, [&](const vtest::SoFar& so) {
            first = so.loud.first;
            return so.Heard();
        });
        return first;
    }
    // Waits until, from `from` on, something louder than `threshold` was heard
    // and then nothing for `seconds`.
    bool QuietAgain(double from, double threshold, double seconds) {
        return recording_.WaitFor(from, threshold,
                                  [&](const vtest::SoFar& so) { return so.QuietFor(seconds); });
    }
    double Peak(double from, double to = -1) {
        return vtest::PeakAmplitude(recording_.Path(), from, to);
    }
    std::string InServerDir(const char* name) { return (server_.Directory() / name).string(); }

    vtest::PulseServer server_;
    vtest::MonitorRecording recording_{server_};
    CSoundPlayer player_;
};

TEST_F(PlaybackTest, AWavePlaysWhole) {
    const std::string effect = VTEST_SOUNDS_DIR "/hi.wav";
    const double length = vtest::FindLoudSpan(effect, 0.01).Length();
    const double from = Recorded(0.2);
    player_.Play(effect.c_str());
    ASSERT_TRUE(QuietAgain(from, 0.01, 0.5)) << "nothing heard, or it does not end";
    recording_.Stop();
    const auto heard = vtest::FindLoudSpan(recording_.Path(), 0.01);
    EXPECT_GE(heard.first, from);
    EXPECT_GT(heard.Length(), length - 0.1);
    EXPECT_GT(Peak(from), 0.3);  // the effect peaks at -3 dBFS
}

TEST_F(PlaybackTest, StopCutsAPlayingWave) {
    const std::string tone = InServerDir("tone.wav");
    ASSERT_EQ(std::system(("sox -n -r 44100 -b 16 -c 1 '" + tone +
                           "' synth 4 sine 440 vol 0.5 fade q 0.01 4 0.01")
                              .c_str()),
              0);
    const double from = Recorded(0.2);
    player_.Play(tone.c_str());
    const double start = Heard(from, kSilence);
    ASSERT_NE(start, -1) << "the tone is not heard";
    // Half a second into the tone.
    ASSERT_TRUE(recording_.WaitFor(start, kSilence,
                                   [&](const vtest::SoFar& so) { return so.end >= start + 0.5; }));
    player_.Stop();
    ASSERT_TRUE(QuietAgain(start, kSilence, 0.5)) << "the tone goes on";
    recording_.Stop();
    const auto heard = vtest::FindLoudSpan(recording_.Path(), kSilence);
    EXPECT_EQ(heard.first, start) << "sound before the tone";
    EXPECT_LT(heard.last, start + 3.0);  // uncut, it would sound for four seconds
    EXPECT_GT(Peak(start, start + 0.5), 0.3);
}

TEST_F(PlaybackTest, AMidiFileSoundsStopsAndStartsAgainFromItsBeginning) {
    // Two notes, then four seconds of rest: sound only in the first second.
    const std::string tune = InServerDir("tune.mid");
    ASSERT_TRUE(vtest::WriteMidiFile(tune, {60, 67}, 4));
    const double from = Recorded(0.2);
    player_.Play(tune.c_str());
    const double first = Heard(from, kSound);
    ASSERT_NE(first, -1) << "the tune is not heard";
    // The notes are over: the rest plays.
    ASSERT_TRUE(QuietAgain(first, kSound, 0.3));
    player_.Stop();  // in the rest, so a resume would stay silent
    const double stopped = recording_.Seconds();
    double quiet = -1;  // where the recording stands once it is quiet
    ASSERT_TRUE(recording_.WaitFor(stopped, kSilence, [&](const vtest::SoFar& so) {
        quiet = so.end;
        return so.end - std::max(stopped, so.loud.last) >= 0.3;
    })) << "no silence after the stop";
    player_.Play(tune.c_str());
    EXPECT_NE(Heard(quiet, kSound), -1) << "played again, the tune starts from its beginning";
    recording_.Stop();
}

TEST_F(PlaybackTest, AWaveStartedJustBeforeTheProcessEndsPlaysToItsEnd) {
    const std::string effect = VTEST_SOUNDS_DIR "/goodbye.wav";
    const double length = vtest::FindLoudSpan(effect, 0.01).Length();
    ASSERT_GT(length, 0.5);
    vtest::ChildProcess probe;
    ASSERT_TRUE(probe.Start({VTEST_PROBE, effect}, server_.Environment()));
    ASSERT_NE(probe.Wait(std::chrono::seconds(10)), -1);
    ASSERT_TRUE(QuietAgain(0, 0.01, 0.3)) << "nothing heard";
    recording_.Stop();
    EXPECT_GT(vtest::FindLoudSpan(recording_.Path(), 0.01).Length(), length - 0.1);
}

TEST(NoSoundServer, PlayAndStopAreSilentAndDoNotHang) {
    TempFolder dir;
    const std::string tune = dir / "tune.mid";
    const std::string output = dir / "output.txt";
    ASSERT_TRUE(vtest::WriteMidiFile(tune));
    vtest::ChildProcess probe;
    ASSERT_TRUE(probe.Start({VTEST_PROBE, VTEST_SOUNDS_DIR "/hi.wav", "wait:700", tune, "wait:700",
                             "stop", VTEST_SOUNDS_DIR "/goodbye.wav"},
                            {"PULSE_SERVER=unix:" + (dir / "nowhere"),
                             // Debug builds' own traces are not the noise looked for.
                             "QT_LOGGING_RULES=platform.winmm.debug=false"},
                            output));
    const int status = probe.Wait(std::chrono::seconds(30));
    ASSERT_NE(status, -1) << "the process hangs";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::ifstream file(output);
    const std::string printed{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(printed, "");
}

TEST(SilentSoundServer, NothingWaitsForItAndTheProcessEndsPromptly) {
    TempFolder dir;
    vtest::SilentServer server(dir / "native");
    ASSERT_TRUE(server.Listening());
    // The farewell is asked for while the greeting still waits for the server.
    vtest::ChildProcess probe;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(probe.Start({VTEST_PROBE, VTEST_SOUNDS_DIR "/hi.wav", "wait:300", "stop",
                             VTEST_SOUNDS_DIR "/goodbye.wav"},
                            server.Environment()));
    const int status = probe.Wait(std::chrono::seconds(90));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_NE(status, -1) << "the process hangs";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // It ends in under 2 s here; a process that waited for the server took a minute.
    EXPECT_LT(seconds, 10.0);
}

}  // namespace
