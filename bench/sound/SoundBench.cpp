// How long the sound player takes: from a request to the first sound heard on
// a private sound server (started here), and how long a request takes to
// return to its caller.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "sound/SoundPlayer.h"
#include "tests/sound/MidiFile.h"
#include "tests/sound/PulseFixture.h"

namespace {

// From Play to the first sound at a private sound server's sink, measured on
// its monitor. The first request of a process also starts GStreamer.
void PlayToSound(benchmark::State& state, const char* name) {
    static vtest::PulseServer server;
    static const bool started = server.Start();
    if (!started) {
        state.SkipWithError(server.Error().c_str());
        return;
    }
    server.UseInThisProcess();
    CSoundPlayer player;
    for (auto _ : state) {
        vtest::MonitorRecording recording(server);
        if (!recording.Start()) {
            state.SkipWithError(recording.Error().c_str());
            return;
        }
        const double asked = recording.Seconds();
        player.Play(name);
        while (recording.Seconds() < asked + 1.0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        player.Stop();
        recording.Stop();
        const auto span = vtest::FindLoudSpan(recording.Path(), 0.001);
        if (span.first < 0) {
            state.SkipWithError("nothing was heard");
            return;
        }
        state.SetIterationTime(span.first - asked);
    }
}

void BM_FirstPlayToSound(benchmark::State& state) {
    PlayToSound(state, VBENCH_SOUNDS_DIR "/hi.wav");
}
BENCHMARK(BM_FirstPlayToSound)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WavePlayToSound(benchmark::State& state) {
    PlayToSound(state, VBENCH_SOUNDS_DIR "/hi.wav");
}
BENCHMARK(BM_WavePlayToSound)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MidiPlayToSound(benchmark::State& state) {
    // A new name every time, so that each request opens its file.
    static int count = 0;
    const std::string tune = (std::filesystem::temp_directory_path() /
                              ("vbench-tune-" + std::to_string(count++) + ".mid"))
                                 .string();
    vtest::WriteMidiFile(tune);
    PlayToSound(state, tune.c_str());
}
BENCHMARK(BM_MidiPlayToSound)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlayWave(benchmark::State& state) {
    CSoundPlayer player;
    for (auto _ : state) {
        player.Play(VBENCH_SOUNDS_DIR "/hi.wav");
    }
    player.Stop();
}
BENCHMARK(BM_PlayWave)->Repetitions(5)->ReportAggregatesOnly(true);

// Two MIDI files in turn, so that every request closes one and opens the other.
void BM_PlayMidiReopening(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string tunes[] = {(dir / "vbench-a.mid").string(), (dir / "vbench-b.mid").string()};
    for (const auto& tune : tunes) {
        vtest::WriteMidiFile(tune);
    }
    CSoundPlayer player;
    int i = 0;
    for (auto _ : state) {
        player.Play(tunes[i++ & 1].c_str());
    }
    player.Stop();
}
BENCHMARK(BM_PlayMidiReopening)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
