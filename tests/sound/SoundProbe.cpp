// Plays what its arguments say, then ends: a file name is played, "stop"
// stops, "wait:N" waits N milliseconds. For tests that watch a whole process.

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "sound/SoundPlayer.h"

int main(int argc, char** argv) {
    CSoundPlayer player;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "stop") {
            player.Stop();
        } else if (arg.rfind("wait:", 0) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(arg.substr(5))));
        } else {
            player.Play(argv[i]);
        }
    }
    return 0;
}
