// How long the sound player's requests take to return to the caller. The
// sounds themselves go to whatever output the machine has (none is fine).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "sound/SoundPlayer.h"
#include "tests/sound/MidiFile.h"

namespace {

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
